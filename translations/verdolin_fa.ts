<?xml version="1.0" encoding="utf-8"?>
<!DOCTYPE TS>
<TS version="2.1" language="fa" sourcelanguage="ru_RU">
<context>
    <name>About</name>
    <message>
        <source>О программе...</source>
        <translation>دربارهٔ Verdolin</translation>
    </message>
    <message>
        <source>для Microsoft Windows 9x/Me/NT/2000/XP</source>
        <translation>برای Microsoft Windows 9x/Me/NT/2000/XP</translation>
    </message>
    <message>
        <source>Версия 1.03</source>
        <translation>نسخهٔ 1.03</translation>
    </message>
    <message>
        <source>© 2026 Команда Verdolin</source>
        <translation>© 2026 گروه Verdolin</translation>
    </message>
    <message>
        <source>Логическая игра «Быки и коровы» против компьютера</source>
        <translation>«گاوهای نر و ماده»، بازی منطقی در برابر رایانه</translation>
    </message>
    <message>
        <source>Программирование и дизайн: команда Verdolin</source>
        <translation>برنامه‌نویسی و طراحی: گروه Verdolin</translation>
    </message>
    <message>
        <source>Тестирование: команда Verdolin</source>
        <translation>آزمایش: گروه Verdolin</translation>
    </message>
    <message>
        <source>Программа бесплатная: вы можете свободно пользоваться ею и делиться ею с другими. Она предоставляется «как есть», без каких-либо гарантий; авторы не отвечают за последствия её использования.</source>
        <translation>این برنامه رایگان است: می‌توانید هر طور که بخواهید از آن استفاده کنید و آن را با دیگران به اشتراک بگذارید. برنامه «همان‌طور که هست» و بدون هیچ ضمانتی ارائه می‌شود و نویسندگان مسئول هیچ پیامدی از استفادهٔ آن نیستند.</translation>
    </message>
    <message>
        <source>Используйте на свой страх и риск и не забудьте обновить базы вашего антивируса. Всего хорошего.</source>
        <translation>با مسئولیت خودتان از آن استفاده کنید و فراموش نکنید ضدویروستان را به‌روز نگه دارید. موفق باشید!</translation>
    </message>
    <message>
        <source>OK   </source>
        <translation>تأیید   </translation>
    </message>
</context>
<context>
    <name>Board</name>
    <message>
        <source>%1б.%2к.</source>
        <extracomment>A history entry&apos;s answer, bulls then cows, abbreviated to fit the history&apos;s column: 4186 0б.4к.</extracomment>
        <translation>%1ن%2م</translation>
    </message>
    <message>
        <source>Хочу Чаю</source>
        <extracomment>At most 8 characters, as the player&apos;s name box is narrow.</extracomment>
        <translation>عاشق چای</translation>
    </message>
    <message>
        <source>               Мозг             </source>
        <extracomment>The spaces make the highlighted name bar span the Brain&apos;s column.</extracomment>
        <translation>               مغز             </translation>
    </message>
    <message>
        <source>Сюда вводите вариант числа</source>
        <translation>حدس خود را اینجا بنویسید</translation>
    </message>
    <message>
        <source>Сюда вводите число быков в варианте Мозга</source>
        <translation>تعداد گاوهای نر حدس مغز را اینجا بنویسید</translation>
    </message>
    <message>
        <source>Сюда вводите число коров в варианте Мозга</source>
        <translation>تعداد گاوهای مادهٔ حدس مغز را اینجا بنویسید</translation>
    </message>
    <message>
        <source>&amp;Игра</source>
        <translation>&amp;بازی</translation>
    </message>
    <message>
        <source>&amp;Новая Игра</source>
        <translation>بازی &amp;جدید</translation>
    </message>
    <message>
        <source>Начать новую игру</source>
        <translation>شروع بازی جدید</translation>
    </message>
    <message>
        <source>&amp;Выход</source>
        <translation>&amp;خروج</translation>
    </message>
    <message>
        <source>Выход из программы</source>
        <translation>خروج از بازی</translation>
    </message>
    <message>
        <source>П&amp;анель</source>
        <translation>&amp;پنل</translation>
    </message>
    <message>
        <source>Вызов панели (для вашего удобства)</source>
        <translation>باز کردن پنل (برای کمک به پیگیری)</translation>
    </message>
    <message>
        <source>&amp;Помощь</source>
        <translation>&amp;راهنما</translation>
    </message>
    <message>
        <source>&amp;Описание игры</source>
        <translation>&amp;روش بازی</translation>
    </message>
    <message>
        <source>Вызов описания игры</source>
        <translation>نمایش قواعد بازی</translation>
    </message>
    <message>
        <source>О &amp;программе...</source>
        <translation>&amp;دربارهٔ Verdolin</translation>
    </message>
    <message>
        <source>Это ваше имя</source>
        <translation>این نام شماست</translation>
    </message>
    <message>
        <source>Счет</source>
        <translation>امتیاز</translation>
    </message>
    <message>
        <source>быков  коров</source>
        <extracomment>The heads over the bulls field and the cows field, side by side.</extracomment>
        <translation>نر  ماده</translation>
    </message>
    <message>
        <source>Число :</source>
        <translation>حدس:</translation>
    </message>
    <message>
        <source>Вариант Мозга</source>
        <translation>حدس مغز</translation>
    </message>
    <message>
        <source>Ваши ответы на варианты Мозга</source>
        <translation>پاسخ‌های شما به حدس‌های مغز</translation>
    </message>
    <message>
        <source>Ответы Мозга на ваши варианты</source>
        <translation>پاسخ‌های مغز به حدس‌های شما</translation>
    </message>
    <message>
        <source>ОК   </source>
        <translation>تأیید   </translation>
    </message>
    <message>
        <source>Отмена </source>
        <translation>انصراف </translation>
    </message>
</context>
<context>
    <name>CommandLine</name>
    <message>
        <source>Использование: verdolin [параметры]
Быки и коровы против компьютера: найдите четырёхзначное число компьютера
раньше, чем он найдёт ваше.  Игра говорит на первом из языков рабочего
стола, который знает, а на остальных по-русски (LANGUAGE=en verdolin
запускает её по-английски).
Языки игры: %1.

Параметры:
  -h, --help     Показать эту справку и выйти.
  -v, --version  Показать версию и лицензию и выйти.

Стандартные параметры Qt, такие как -platform, -style или -display, тоже
принимаются.  Ни один параметр не меняет игру.
</source>
        <extracomment>verdolin --help, lines of at most 80 characters; the options&apos; names stay as they are. %1: the game&apos;s languages, each by its own name.</extracomment>
        <translation>استفاده: verdolin [گزینه‌ها]
گاوهای نر و ماده در برابر رایانه: عدد چهاررقمی رایانه را پیدا کنید، پیش
از آنکه عدد شما را پیدا کند.  بازی به نخستین زبانی از زبان‌های میزکار که
می‌شناسد سخن می‌گوید، و اگر هیچ‌کدام را نشناسد به روسی (LANGUAGE=en verdolin
آن را به انگلیسی اجرا می‌کند).
زبان‌های بازی: %1.

گزینه‌ها:
  -h, --help     نمایش این راهنما و خروج.
  -v, --version  نمایش نسخه و پروانه و خروج.

گزینه‌های استاندارد Qt، مانند -platform، -style یا -display، هم پذیرفته
می‌شوند.  هیچ گزینه‌ای بازی را تغییر نمی‌دهد.
</translation>
    </message>
    <message>
        <source>русский</source>
        <extracomment>The name of the language of this translation, in the language itself and as it is written inside a sentence: English, Deutsch, français.</extracomment>
        <translation>فارسی</translation>
    </message>
    <message>
        <source>© 2026 команда Verdolin
Лицензия: MIT &lt;https://opensource.org/licenses/MIT&gt;
Это свободная программа: вы можете изменять и распространять её.
Никаких гарантий в той мере, в какой это допускает закон.
</source>
        <translation>حق نشر (C) 2026 گروه Verdolin
پروانه: MIT &lt;https://opensource.org/licenses/MIT&gt;
این نرم‌افزار آزاد است: می‌توانید آن را تغییر دهید و دوباره توزیع کنید.
تا جایی که قانون اجازه می‌دهد، هیچ ضمانتی وجود ندارد.
</translation>
    </message>
    <message>
        <source>Справка: verdolin --help.</source>
        <extracomment>After the reason the command line was refused, on the same line.</extracomment>
        <translation>برای اطلاعات بیشتر «verdolin --help» را ببینید.</translation>
    </message>
    <message>
        <source>Неизвестный параметр «%1».</source>
        <translation>گزینهٔ ناشناختهٔ «%1».</translation>
    </message>
    <message>
        <source>Лишний аргумент «%1»: игра не принимает аргументов.</source>
        <translation>آرگومان اضافی «%1»: بازی هیچ آرگومانی نمی‌پذیرد.</translation>
    </message>
    <message>
        <source>Нет значения после «%1».</source>
        <translation>پس از «%1» مقداری نیامده است.</translation>
    </message>
    <message>
        <source>Лишнее значение после «%1».</source>
        <translation>مقدار اضافی پس از «%1».</translation>
    </message>
    <message>
        <source>не удаётся открыть окно: нет графического дисплея (заданы ли DISPLAY или WAYLAND_DISPLAY?)</source>
        <translation>پنجره باز نمی‌شود: نمایشگر گرافیکی قابل استفاده‌ای نیست (آیا DISPLAY یا WAYLAND_DISPLAY تنظیم شده است؟)</translation>
    </message>
    <message>
        <source>%1=%2: в таком масштабе окна не нарисовать; укажите число от %3 до %4.</source>
        <extracomment>%1=%2: an environment variable and what it holds (QT_SCALE_FACTOR=nan); %3 and %4: the smallest and the largest scale, written as the variable takes them (1, 10).</extracomment>
        <translation>%1=%2 مقیاسی نیست که پنجره‌ها در آن کشیده شوند؛ عددی از %3 تا %4 بدهید.</translation>
    </message>
    <message>
        <source>экран просит масштаб %1, а окна рисуются только в масштабе от %2 до %3.</source>
        <extracomment>%1: the scale the screen asks for (16, 0.5); %2 and %3: the smallest and the largest scale the windows are drawn at (1, 10).</extracomment>
        <translation>صفحه‌نمایش مقیاس %1 را می‌خواهد، اما پنجره‌ها فقط در مقیاس %2 تا %3 کشیده می‌شوند.</translation>
    </message>
    <message>
        <source>Окна рисуются в масштабе от %1 до %2: в этих пределах должны лежать
QT_SCALE_FACTOR, каждый множитель QT_SCREEN_SCALE_FACTORS и масштаб экрана.
</source>
        <extracomment>Follows verdolin --help, lines of at most 80 characters; the names of the variables stay as they are. %1 and %2: the smallest and the largest scale (1, 10).</extracomment>
        <translation>پنجره‌ها در مقیاس %1 تا %2 کشیده می‌شوند: QT_SCALE_FACTOR، هر ضریب
در QT_SCREEN_SCALE_FACTORS و مقیاس خود صفحه‌نمایش باید در این بازه باشند.
</translation>
    </message>
    <message>
        <source>нет платформы Qt «%1»; есть платформы: %2.</source>
        <extracomment>%1: the platform asked for with -platform or QT_QPA_PLATFORM; %2: the platforms there are, by their names (offscreen, wayland, xcb).</extracomment>
        <translation>سکوی Qt با نام «%1» وجود ندارد؛ سکوهای موجود: %2.</translation>
    </message>
</context>
<context>
    <name>Compromis</name>
    <message>
        <source>Ничья!</source>
        <translation>مساوی</translation>
    </message>
</context>
<context>
    <name>Example</name>
    <message>
        <source>Пример</source>
        <translation>مثال</translation>
    </message>
    <message>
        <source>Пусть Мозг загадал число &quot;1234&quot;.</source>
        <translation>فرض کنید عدد مغز 1234 باشد.</translation>
    </message>
    <message>
        <source>Вот таблица соответствий вариантов чисел  количеству быков  и  коров :</source>
        <translation>امتیاز چند حدس به گاو نر و گاو ماده:</translation>
    </message>
    <message>
        <source>5678 - 0б.0к. 9856 - 0б.0к.</source>
        <translation>5678 – 0ن0م 9856 – 0ن0م</translation>
    </message>
    <message>
        <source>здесь вообще нет цифр 1,2,3 или 4.</source>
        <translation>در هیچ‌کدام 1، 2،&#xa0;3&#xa0;یا&#xa0;4 نیست.</translation>
    </message>
    <message>
        <source>1234 - 4б.0к.</source>
        <translation>1234 – 4ن0م</translation>
    </message>
    <message>
        <source>число совпадает с загаданным.</source>
        <translation>این همان عدد مغز است.</translation>
    </message>
    <message>
        <source>4321 - 0б.4к. 3412 - 0б.4к.</source>
        <translation>4321 – 0ن4م 3412 – 0ن4م</translation>
    </message>
    <message>
        <source>все цифры данного числа присутствуют в загаданном,  но  ни одна не совпадает по местоположению.</source>
        <translation>همهٔ رقم‌های حدس در عدد مغز هستند، اما هیچ‌کدام سر جای خود نیست.</translation>
    </message>
    <message>
        <source>1268 - 2б.0к.</source>
        <translation>1268 – 2ن0م</translation>
    </message>
    <message>
        <source>1 и 2 совпадают по местоположению, а 6 и 8 отсутствуют в загаданном.</source>
        <translation>1 و 2 سر جای خود هستند، و 6 و 8 اصلاً در عدد نیستند.</translation>
    </message>
    <message>
        <source>1742 - 1б.2к.</source>
        <translation>1742 – 1ن2م</translation>
    </message>
    <message>
        <source>1 совпадает по местоположению, 4 и 2 просто присутствуют. 7 - отсутствует.</source>
        <translation>1 سر جای خود است، 4 و 2 در عدد هستند ولی جای دیگر، و 7 در آن نیست.</translation>
    </message>
    <message>
        <source>OK   </source>
        <translation>تأیید   </translation>
    </message>
</context>
<context>
    <name>Help</name>
    <message>
        <source>Правила игры</source>
        <translation>قواعد بازی</translation>
    </message>
    <message>
        <source>Ответ Мозга на ваш вариант</source>
        <translation>پاسخ مغز به حدس شما</translation>
    </message>
    <message>
        <source>Сюда вводите число, которе поможет вам отгадать число мозга</source>
        <translation>حدسی را اینجا بنویسید که شما را به عدد مغز نزدیک کند</translation>
    </message>
    <message>
        <source>Ваше имя</source>
        <translation>نام</translation>
    </message>
    <message>
        <source>Счет</source>
        <translation>امتیاز</translation>
    </message>
    <message>
        <source>Кто зеленый - тому и принадлежит ход </source>
        <translation>هر که سبز است، نوبت اوست</translation>
    </message>
    <message>
        <source>Вариант числа - его дает Мозг, пытаясь отгадать ваше число</source>
        <translation>حدسی که مغز برای یافتن عدد شما می‌زند</translation>
    </message>
    <message>
        <source>Сюда вводите ваш ответ на вариант Мозга</source>
        <translation>پاسخ خود به حدس مغز را اینجا بنویسید</translation>
    </message>
    <message>
        <source>Это для контроля</source>
        <translation>برای پیگیری</translation>
    </message>
    <message>
        <source>Это окно дает подсказки и комментарии</source>
        <translation>این کادر راهنمایی و&#xa0;توضیح می‌دهد</translation>
    </message>
    <message>
        <source>Сюда я ввел загаданное мной число</source>
        <translation>اینجا عددی را که در نظر گرفتم نوشتم</translation>
    </message>
    <message>
        <source>В эти 4 поля я ввожу цифры, которые отгадал</source>
        <translation>در این 4 خانه رقم‌هایی را که یافته‌ام می‌نویسم</translation>
    </message>
    <message>
        <source>Зеленым я помечаю отгаданные цифры, серым отсутствующие, а красным... когда как</source>
        <translation>رقم‌های یافته را سبز، رقم‌های غایب را خاکستری و قرمز را… هر طور که دلم بخواهد علامت می‌زنم</translation>
    </message>
    <message>
        <source>Пример использования Панели</source>
        <translation>نمونه‌ای از کار با پنل</translation>
    </message>
    <message>
        <source>пример</source>
        <translation>مثال</translation>
    </message>
    <message>
        <source>Правила  можно  понять  быстрее  посмотрев</source>
        <extracomment>The link &quot;пример&quot; and a full stop follow on the same line.</extracomment>
        <translation>برای فهم سریع‌تر قواعد، نگاهی بیندازید به این</translation>
    </message>
    <message>
        <source>Назначение некоторых объектов</source>
        <translation>کار برخی از اجزا</translation>
    </message>
    <message>
        <source>Мозг  и  вы  загадываете по четырехзначному числу.  В загаданном числе не должно быть нуля,  и  цифры не должны  повторяться.  Цель игры - отгадать  число  противника.  Победит  тот,  кто   первый   это</source>
        <extracomment>Exactly three lines on the page; the next text goes on from the fourth.</extracomment>
        <translation>مغز و شما هر کدام عددی چهاررقمی در نظر می‌گیرید که صفر ندارد و هیچ رقمی در آن تکرار نمی‌شود. هدف بازی یافتن عدد حریف است و هر که زودتر آن را بیابد برنده است. قواعد مساوی را هم می‌پذیرند: اگر هر کدام</translation>
    </message>
    <message>
        <source>сделает.   Правила  игры  допускают  ничью.  Ничья   будет,  если  вы отгадали  числа  друг-друга  за  одинаковое  число  ходов. </source>
        <translation>عدد دیگری را در تعداد نوبت برابر بیابید، بازی مساوی می‌شود.</translation>
    </message>
    <message>
        <source>Итак,   вы   загадали   число.   Мозг  ходит  первым   и   сообщает  вам вариант  числа.   Вы   сравниваете  его  с  загаданным   и  сообщаете количество быков и коров.</source>
        <translation>خب، عددتان را در نظر گرفتید. مغز اول بازی می‌کند و حدسش را به شما می‌گوید. شما حدس را با عددتان مقایسه می‌کنید و به مغز می‌گویید چند گاو نر و چند گاو ماده دارد.</translation>
    </message>
    <message>
        <source>Один  бык  означает, что  какая-то цифра  в  вашем  варианте числа присутствует    и    совпадает    по    местоположению   с   цифрой    в загаданном   Мозгом  числе.   Одна  корова  означает,  что  какая-то</source>
        <extracomment>Exactly three lines on the page; the next text goes on from the fourth.</extracomment>
        <translation>یک گاو نر یعنی یکی از رقم‌های حدس شما در عددی که مغز در نظر گرفته هم هست، و در همان جا. یک گاو ماده یعنی یکی از رقم‌های حدس شما در عددی که مغز در نظر گرفته هم هست، اما در</translation>
    </message>
    <message>
        <source>цифра     в     вашем      варианте      числа      присутствует     в    числе загаданном   Мозгом,  но  по местоположению  с  ней  не  совпадает.</source>
        <translation>جای دیگری.</translation>
    </message>
    <message>
        <source>Помимо  всего прочего,  в  программе  предусмотрена  панель.  Она предназначена  исключительно  для  вашего  удобства   и  никак  не  влияет на  ход  игры.  Сюда  вы  можете поместить загаданное  вами </source>
        <extracomment>Exactly three lines on the page; the next text goes on from the fourth.</extracomment>
        <translation>افزون بر این‌ها، بازی یک پنل هم دارد. پنل فقط برای راحتی شماست و هیچ اثری بر روند بازی ندارد. می‌توانید عدد خود را در آن بگذارید (مغز آن را آنجا نمی‌بیند)، پاسخ‌هایتان به حدس‌های مغز را خودکار کنید (دکمهٔ «خودکار»)،</translation>
    </message>
    <message>
        <source>число (Мозг его там не увидит), автоматизировать ваши ответы на варианты мозга (кнопка &quot;Авто&quot;),  а так-же помечать цифры,  которые вы  уже  отгадали,  отсутствующие цифры  и  т.д.    А  вообще,  панель вы  можете  использовать  как  вам  угодно.</source>
        <translation>و رقم‌هایی را که یافته‌اید، رقم‌های غایب و غیره را علامت بزنید. خلاصه، پنل را هر طور که دوست دارید به کار ببرید.</translation>
    </message>
    <message>
        <source>Значок игры: зелёная рогатая голова</source>
        <translation>نماد بازی: سری سبز و شاخدار</translation>
    </message>
    <message>
        <source>Название игры: Verdolin</source>
        <translation>نام بازی: Verdolin</translation>
    </message>
    <message>
        <source>Главное окно посреди игры, с подписями: ваше имя, счёт, ход Мозга, его вариант числа 4186 и ваш ответ на него, оба столбца ходов и окно подсказок</source>
        <translation>پنجرهٔ اصلی در میانهٔ بازی، با توضیح نام شما، امتیاز، نوبت مغز، حدس او 4186 و پاسخ شما به آن، هر دو ستون حرکت‌ها و کادر راهنمایی</translation>
    </message>
    <message>
        <source>Панель во время игры, с подписями: загаданное число 6814, цифра 5 в третьем поле, цифры, помеченные цветом, и кнопка «Авто»</source>
        <translation>پنل در حین بازی، با توضیح عدد در نظر گرفته‌شده، 6814، رقم 5 در خانهٔ سوم، رقم‌های رنگی‌شده و دکمهٔ «خودکار»</translation>
    </message>
    <message>
        <source>При нажатии этой кнопки, компьютер сравнивает       ваше число              с вариантом   мозга,    определяет число быков и коров, и записывает их в соответствующие поля.</source>
        <extracomment>The wide gaps end the third and the fifth line, where the picture&apos;s leader lines to the number field and the button start.</extracomment>
        <translation>با زدن این دکمه،&#x2028;رایانه عدد شما را&#x2028;با حدس&#x2028;مغز&#x2028;مقایسه می‌کند،&#x2028;گاوهای&#x2028;نر و ماده را می‌شمارد&#x2028;و در خانه‌هایشان&#x2028;می‌نویسد.</translation>
    </message>
</context>
<context>
    <name>Message</name>
    <message>
        <source>Чтобы начать игру выберете пункт &quot;Новая Игра&quot; в меню &quot;Игра&quot;.</source>
        <translation>برای شروع بازی، «بازی جدید» را از منوی «بازی» انتخاب کنید.</translation>
    </message>
    <message>
        <source>Мозг выдал свой вариант числа. Сколько в нем быков и коров?</source>
        <translation>مغز حدسش را زد. چند گاو نر و چند گاو ماده دارد؟</translation>
    </message>
    <message>
        <source>Уверены?  Тогда нажмите &quot;ОК&quot;.  Иначе нажмите &quot;Отмена&quot;.</source>
        <translation>مطمئنید؟ پس «تأیید» را بزنید. وگرنه «انصراف» را بزنید.</translation>
    </message>
    <message>
        <source>Сумма быков и коров не может превышать 4-х!   Смотрите правила игры.</source>
        <translation>جمع گاوهای نر و ماده نمی‌تواند از 4 بیشتر شود! قواعد بازی را ببینید.</translation>
    </message>
    <message>
        <source>Введите вариант числа. Мозг ответит вам сколько в нем быков и коров.</source>
        <translation>حدس خود را وارد کنید. مغز می‌گوید چند گاو نر و&#xa0;چند گاو ماده دارد.</translation>
    </message>
    <message>
        <source>Цифры не должны повторяться!</source>
        <translation>رقم‌ها نباید تکرار شوند!</translation>
    </message>
    <message>
        <source>Мозг отгадал ваше число.</source>
        <translation>مغز عدد شما را پیدا کرد.</translation>
    </message>
    <message>
        <source>Мозг проиграл - вы общипали его как цыпленка!</source>
        <translation>مغز باخت؛ حسابی از پسش برآمدید!</translation>
    </message>
    <message>
        <source>В этот раз Мозгу повезло, и он выиграл. Но так будет не всегда...</source>
        <translation>این بار بخت با مغز یار بود و برد. ولی همیشه این‌طور نمی‌ماند!</translation>
    </message>
    <message>
        <source>Ничья - Победила Дружба!</source>
        <translation>مساوی؛ دوستی برنده شد!</translation>
    </message>
    <message>
        <source>Вы где-то неправильно сообщили количество быков и коров.</source>
        <translation>در یکی از پاسخ‌هایتان تعداد گاوهای نر یا ماده را اشتباه گفته‌اید.</translation>
    </message>
</context>
<context>
    <name>Outcome</name>
    <message>
        <source>Хотите сыграть еще раз?</source>
        <translation>می‌خواهید دوباره بازی کنید؟</translation>
    </message>
    <message>
        <source>Да   </source>
        <translation>بله  </translation>
    </message>
    <message>
        <source>Нет  </source>
        <translation>نه   </translation>
    </message>
</context>
<context>
    <name>Over</name>
    <message>
        <source>Проигрыш...</source>
        <translation>باخت</translation>
    </message>
    <message>
        <source>Вы проиграли</source>
        <translation>این بار نه!</translation>
    </message>
    <message>
        <source>Число Мозга:</source>
        <translation>عدد مغز:</translation>
    </message>
</context>
<context>
    <name>Panel</name>
    <message>
        <source>Панель</source>
        <translation>پنل</translation>
    </message>
    <message>
        <source>Сюда вы можете поместить ваше число</source>
        <translation>اینجا می‌توانید عدد خود را بگذارید</translation>
    </message>
    <message>
        <source>Сюда вы можете поместить одну цифру</source>
        <translation>اینجا می‌توانید یک رقم بگذارید</translation>
    </message>
    <message>
        <source>Ваше число</source>
        <translation>عدد شما</translation>
    </message>
    <message>
        <source>Поле %1</source>
        <translation>خانهٔ %1</translation>
    </message>
    <message>
        <source>Вопросительный знак</source>
        <translation>علامت سؤال</translation>
    </message>
    <message>
        <source>Восклицательный знак</source>
        <translation>علامت تعجب</translation>
    </message>
    <message>
        <source>Звёздочка</source>
        <translation>ستاره</translation>
    </message>
    <message>
        <source>Очистка</source>
        <translation>پاک کردن</translation>
    </message>
    <message>
        <source>Авто</source>
        <translation>خودکار</translation>
    </message>
    <message>
        <source>Закрыть</source>
        <translation>بستن</translation>
    </message>
</context>
<context>
    <name>Spoken</name>
    <message numerus="yes">
        <source>%n коров</source>
        <translation>
            <numerusform>%n گاو ماده</numerusform>
        </translation>
    </message>
    <message numerus="yes">
        <source>%n быков</source>
        <translation>
            <numerusform>%n گاو نر</numerusform>
        </translation>
    </message>
    <message>
        <source>пока пусто</source>
        <translation>هنوز خالی</translation>
    </message>
    <message>
        <source>у вас %1, у Мозга %2</source>
        <translation>شما %1، مغز %2</translation>
    </message>
    <message>
        <source>синяя</source>
        <translation>آبی</translation>
    </message>
    <message>
        <source>серая</source>
        <translation>خاکستری</translation>
    </message>
    <message>
        <source>зелёная</source>
        <translation>سبز</translation>
    </message>
    <message>
        <source>красная</source>
        <translation>قرمز</translation>
    </message>
    <message>
        <source>Вариант Мозга: %1. %2</source>
        <translation>حدس مغز: %1. %2</translation>
    </message>
    <message>
        <source>Ответ Мозга: %1.</source>
        <translation>پاسخ مغز: %1.</translation>
    </message>
    <message>
        <source>Ваш вариант: %1.</source>
        <translation>حدس شما: %1.</translation>
    </message>
    <message>
        <source>Счёт: %1.</source>
        <translation>امتیاز: %1.</translation>
    </message>
    <message>
        <source>Ваш ход.</source>
        <translation>نوبت شما.</translation>
    </message>
    <message>
        <source>Ход Мозга.</source>
        <translation>نوبت مغز.</translation>
    </message>
    <message>
        <source>%1, ваш ход</source>
        <translation>%1، نوبت شما</translation>
    </message>
    <message>
        <source>Мозг, ход Мозга</source>
        <translation>مغز، نوبت مغز</translation>
    </message>
    <message>
        <source>Мозг</source>
        <translation>مغز</translation>
    </message>
    <message>
        <source>Счёт: %1</source>
        <translation>امتیاز: %1</translation>
    </message>
    <message>
        <source>Вариант Мозга: %1</source>
        <translation>حدس مغز: %1</translation>
    </message>
    <message>
        <source>нет</source>
        <translation>هیچ</translation>
    </message>
    <message>
        <source>Число быков: %1</source>
        <translation>گاوهای نر: %1</translation>
    </message>
    <message>
        <source>не введено</source>
        <translation>وارد نشده</translation>
    </message>
    <message>
        <source>Число коров: %1</source>
        <translation>گاوهای ماده: %1</translation>
    </message>
    <message>
        <source>Ваш вариант: %1</source>
        <translation>حدس شما: %1</translation>
    </message>
    <message>
        <source>пусто</source>
        <translation>خالی</translation>
    </message>
    <message>
        <source>Число Мозга: %1</source>
        <translation>عدد مغز: %1</translation>
    </message>
    <message>
        <source>Цифра %1, %2</source>
        <translation>رقم %1، %2</translation>
    </message>
</context>
<context>
    <name>Welcome</name>
    <message>
        <source>Добро пожаловать!</source>
        <translation>خوش آمدید!</translation>
    </message>
    <message>
        <source>Введите ваше имя</source>
        <translation>نام خود را وارد کنید</translation>
    </message>
    <message>
        <source>OK   </source>
        <translation>تأیید   </translation>
    </message>
</context>
<context>
    <name>Win</name>
    <message>
        <source>Победа!</source>
        <translation>پیروزی!</translation>
    </message>
    <message>
        <source>Вы победили!</source>
        <translation>آفرین!</translation>
    </message>
</context>
<context>
    <name>YourError</name>
    <message>
        <source>Вы где-то ошиблись!</source>
        <translation>جایی اشتباه کردید!</translation>
    </message>
    <message>
        <source>(проверьте ваши ответы)</source>
        <translation>(پاسخ‌هایتان را بررسی کنید)</translation>
    </message>
    <message>
        <source>Нет</source>
        <translation>نه</translation>
    </message>
</context>
<context>
    <name>YourNumber</name>
    <message>
        <source>Мозг отгадал число!</source>
        <translation>مغز عدد را پیدا کرد!</translation>
    </message>
    <message>
        <source>Ваше число :  </source>
        <translation>عدد شما:  </translation>
    </message>
    <message>
        <source>У вас остался последний ход!</source>
        <translation>یک حرکت آخر برایتان مانده!</translation>
    </message>
    <message>
        <source>Если сейчас вы не отгадаете</source>
        <translation>اگر این بار عدد مغز را</translation>
    </message>
    <message>
        <source>число, то вы проиграете</source>
        <translation>پیدا نکنید، می‌بازید</translation>
    </message>
    <message>
        <source>OK  </source>
        <translation>تأیید  </translation>
    </message>
</context>
<context>
    <name></name>
    <message>
        <source>Verdolin</source>
        <extracomment>The game&apos;s name, written the same in every language.</extracomment>
        <translation>Verdolin</translation>
    </message>
    <message>
        <source>Bulls and Cows</source>
        <translation>گاوهای نر و ماده</translation>
    </message>
    <message>
        <source>Guess the computer&apos;s four-digit number before it guesses yours</source>
        <translation>عدد چهاررقمی رایانه را پیش از آنکه عدد شما را حدس بزند حدس بزنید</translation>
    </message>
    <message>
        <source>bulls;cows;number;guess;logic;</source>
        <extracomment>Words a player may look for the game by, each ended by a semicolon; as many as the language needs.</extracomment>
        <translation>گاو نر;گاو ماده;عدد;حدس;منطق;</translation>
    </message>
    <message>
        <source>Bulls and cows against the computer</source>
        <translation>گاوهای نر و ماده در برابر رایانه</translation>
    </message>
    <message>
        <source>You and the computer each hide a four-digit number with different digits from 1 to 9 and take turns guessing the other&apos;s number. Every guess is answered with bulls, right digits in the right place, and cows, right digits in another place.</source>
        <translation>شما و رایانه هر کدام عددی چهاررقمی با رقم‌های متفاوت از 1 تا 9 پنهان می‌کنید و به نوبت عدد دیگری را حدس می‌زنید. هر حدس با گاوهای نر، یعنی رقم‌های درست در جای درست، و گاوهای ماده، یعنی رقم‌های درست در جای دیگر، پاسخ داده می‌شود.</translation>
    </message>
    <message>
        <source>Whoever finds the other&apos;s number first wins. A notepad panel keeps track of your own number and of the digits you have ruled out.</source>
        <translation>هر که زودتر عدد دیگری را بیابد برنده است. یک پنل یادداشت، عدد خودتان و رقم‌هایی را که کنار گذاشته‌اید نگه می‌دارد.</translation>
    </message>
    <message>
        <source>The game speaks the desktop&apos;s language where it knows it, and Russian where it does not.</source>
        <translation>بازی اگر زبان میزکار را بشناسد به آن سخن می‌گوید، وگرنه به روسی.</translation>
    </message>
    <message>
        <source>bulls</source>
        <translation>گاو نر</translation>
    </message>
    <message>
        <source>cows</source>
        <translation>گاو ماده</translation>
    </message>
    <message>
        <source>number</source>
        <translation>عدد</translation>
    </message>
    <message>
        <source>guess</source>
        <translation>حدس</translation>
    </message>
    <message>
        <source>logic</source>
        <translation>منطق</translation>
    </message>
</context>
</TS>
