<?xml version="1.0" encoding="utf-8"?>
<!DOCTYPE TS>
<TS version="2.1" language="uk" sourcelanguage="ru_RU">
<context>
    <name>About</name>
    <message>
        <source>О программе...</source>
        <translation>Про програму</translation>
    </message>
    <message>
        <source>для Microsoft Windows 9x/Me/NT/2000/XP</source>
        <translation>для Microsoft Windows 9x/Me/NT/2000/XP</translation>
    </message>
    <message>
        <source>Версия 1.03</source>
        <translation>Версія 1.03</translation>
    </message>
    <message>
        <source>© 2026 Команда Verdolin</source>
        <translation>© 2026 Команда Verdolin</translation>
    </message>
    <message>
        <source>Логическая игра «Быки и коровы» против компьютера</source>
        <translation>Логічна гра «Бики та корови» проти комп’ютера</translation>
    </message>
    <message>
        <source>Программирование и дизайн: команда Verdolin</source>
        <translation>Програмування та дизайн: команда Verdolin</translation>
    </message>
    <message>
        <source>Тестирование: команда Verdolin</source>
        <translation>Тестування: команда Verdolin</translation>
    </message>
    <message>
        <source>Программа бесплатная: вы можете свободно пользоваться ею и делиться ею с другими. Она предоставляется «как есть», без каких-либо гарантий; авторы не отвечают за последствия её использования.</source>
        <translation>Програма безкоштовна: користуйтеся нею та діліться з іншими, скільки завгодно. Вона постачається «як є», без жодних гарантій; автори не відповідають за наслідки її використання.</translation>
    </message>
    <message>
        <source>Используйте на свой страх и риск и не забудьте обновить базы вашего антивируса. Всего хорошего.</source>
        <translation>Користуйтеся на власний ризик і не забудьте оновити антивірусні бази. Усього найкращого!</translation>
    </message>
    <message>
        <source>OK   </source>
        <translation>Гаразд </translation>
    </message>
</context>
<context>
    <name>Board</name>
    <message>
        <source>%1б.%2к.</source>
        <extracomment>A history entry&apos;s answer, bulls then cows, abbreviated to fit the history&apos;s column: 4186 0б.4к.</extracomment>
        <translation>%1б.%2к.</translation>
    </message>
    <message>
        <source>Хочу Чаю</source>
        <extracomment>At most 8 characters, as the player&apos;s name box is narrow.</extracomment>
        <translation>Чайку б</translation>
    </message>
    <message>
        <source>               Мозг             </source>
        <extracomment>The spaces make the highlighted name bar span the Brain&apos;s column.</extracomment>
        <translation>              Мозок             </translation>
    </message>
    <message>
        <source>Сюда вводите вариант числа</source>
        <translation>Сюди вводьте свій варіант числа</translation>
    </message>
    <message>
        <source>Сюда вводите число быков в варианте Мозга</source>
        <translation>Сюди вводьте кількість биків у варіанті Мозку</translation>
    </message>
    <message>
        <source>Сюда вводите число коров в варианте Мозга</source>
        <translation>Сюди вводьте кількість корів у варіанті Мозку</translation>
    </message>
    <message>
        <source>&amp;Игра</source>
        <translation>&amp;Гра</translation>
    </message>
    <message>
        <source>&amp;Новая Игра</source>
        <translation>&amp;Нова гра</translation>
    </message>
    <message>
        <source>Начать новую игру</source>
        <translation>Почати нову гру</translation>
    </message>
    <message>
        <source>&amp;Выход</source>
        <translation>Ви&amp;йти</translation>
    </message>
    <message>
        <source>Выход из программы</source>
        <translation>Вийти з гри</translation>
    </message>
    <message>
        <source>П&amp;анель</source>
        <translation>&amp;Панель</translation>
    </message>
    <message>
        <source>Вызов панели (для вашего удобства)</source>
        <translation>Відкрити панель (щоб було зручніше)</translation>
    </message>
    <message>
        <source>&amp;Помощь</source>
        <translation>&amp;Довідка</translation>
    </message>
    <message>
        <source>&amp;Описание игры</source>
        <translation>&amp;Як грати</translation>
    </message>
    <message>
        <source>Вызов описания игры</source>
        <translation>Показати правила гри</translation>
    </message>
    <message>
        <source>О &amp;программе...</source>
        <translation>&amp;Про програму</translation>
    </message>
    <message>
        <source>Это ваше имя</source>
        <translation>Це ваше ім’я</translation>
    </message>
    <message>
        <source>Счет</source>
        <translation>Рахунок</translation>
    </message>
    <message>
        <source>быков  коров</source>
        <extracomment>The heads over the bulls field and the cows field, side by side.</extracomment>
        <translation>биків   корів</translation>
    </message>
    <message>
        <source>Число :</source>
        <translation>Число:</translation>
    </message>
    <message>
        <source>Вариант Мозга</source>
        <translation>Варіант Мозку</translation>
    </message>
    <message>
        <source>Ваши ответы на варианты Мозга</source>
        <translation>Ваші відповіді на варіанти Мозку</translation>
    </message>
    <message>
        <source>Ответы Мозга на ваши варианты</source>
        <translation>Відповіді Мозку на ваші варіанти</translation>
    </message>
    <message>
        <source>ОК   </source>
        <translation>Гаразд </translation>
    </message>
    <message>
        <source>Отмена </source>
        <translation>Скасувати </translation>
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
        <translation>Використання: verdolin [параметри]
Бики та корови проти комп’ютера: знайдіть чотиризначне число комп’ютера
раніше, ніж він знайде ваше.  Гра говорить першою з мов робочого столу,
яку знає, а якщо не знає жодної, то російською (LANGUAGE=en verdolin
запускає її англійською).
Мови гри: %1.

Параметри:
  -h, --help     Показати цю довідку й вийти.
  -v, --version  Показати версію та ліцензію й вийти.

Стандартні параметри Qt, як-от -platform, -style чи -display, теж
приймаються.  Жоден параметр не змінює гру.
</translation>
    </message>
    <message>
        <source>русский</source>
        <extracomment>The name of the language of this translation, in the language itself and as it is written inside a sentence: English, Deutsch, français.</extracomment>
        <translation>українська</translation>
    </message>
    <message>
        <source>© 2026 команда Verdolin
Лицензия: MIT &lt;https://opensource.org/licenses/MIT&gt;
Это свободная программа: вы можете изменять и распространять её.
Никаких гарантий в той мере, в какой это допускает закон.
</source>
        <translation>© 2026 команда Verdolin
Ліцензія: MIT &lt;https://opensource.org/licenses/MIT&gt;
Це вільна програма: ви можете змінювати й поширювати її.
Жодних гарантій, наскільки це дозволяє закон.
</translation>
    </message>
    <message>
        <source>Справка: verdolin --help.</source>
        <extracomment>After the reason the command line was refused, on the same line.</extracomment>
        <translation>Довідка: verdolin --help.</translation>
    </message>
    <message>
        <source>Неизвестный параметр «%1».</source>
        <translation>Невідомий параметр «%1».</translation>
    </message>
    <message>
        <source>Лишний аргумент «%1»: игра не принимает аргументов.</source>
        <translation>Зайвий аргумент «%1»: гра не приймає аргументів.</translation>
    </message>
    <message>
        <source>Нет значения после «%1».</source>
        <translation>Немає значення після «%1».</translation>
    </message>
    <message>
        <source>Лишнее значение после «%1».</source>
        <translation>Зайве значення після «%1».</translation>
    </message>
    <message>
        <source>не удаётся открыть окно: нет графического дисплея (заданы ли DISPLAY или WAYLAND_DISPLAY?)</source>
        <translation>не вдається відкрити вікно: немає графічного дисплея (чи задано DISPLAY або WAYLAND_DISPLAY?)</translation>
    </message>
    <message>
        <source>%1=%2: в таком масштабе окна не нарисовать; укажите число от %3 до %4.</source>
        <extracomment>%1=%2: an environment variable and what it holds (QT_SCALE_FACTOR=nan); %3 and %4: the smallest and the largest scale, written as the variable takes them (1, 10).</extracomment>
        <translation>%1=%2: у такому масштабі вікна не намалювати; вкажіть число від %3 до %4.</translation>
    </message>
    <message>
        <source>экран просит масштаб %1, а окна рисуются только в масштабе от %2 до %3.</source>
        <extracomment>%1: the scale the screen asks for (16, 0.5); %2 and %3: the smallest and the largest scale the windows are drawn at (1, 10).</extracomment>
        <translation>екран просить масштаб %1, а вікна малюються лише в масштабі від %2 до %3.</translation>
    </message>
    <message>
        <source>Окна рисуются в масштабе от %1 до %2: в этих пределах должны лежать
QT_SCALE_FACTOR, каждый множитель QT_SCREEN_SCALE_FACTORS и масштаб экрана.
</source>
        <extracomment>Follows verdolin --help, lines of at most 80 characters; the names of the variables stay as they are. %1 and %2: the smallest and the largest scale (1, 10).</extracomment>
        <translation>Вікна малюються в масштабі від %1 до %2: у цих межах мають бути
QT_SCALE_FACTOR, кожен множник QT_SCREEN_SCALE_FACTORS і масштаб екрана.
</translation>
    </message>
    <message>
        <source>нет платформы Qt «%1»; есть платформы: %2.</source>
        <extracomment>%1: the platform asked for with -platform or QT_QPA_PLATFORM; %2: the platforms there are, by their names (offscreen, wayland, xcb).</extracomment>
        <translation>немає платформи Qt «%1»; є платформи: %2.</translation>
    </message>
</context>
<context>
    <name>Compromis</name>
    <message>
        <source>Ничья!</source>
        <translation>Нічия!</translation>
    </message>
</context>
<context>
    <name>Example</name>
    <message>
        <source>Пример</source>
        <translation>Приклад</translation>
    </message>
    <message>
        <source>Пусть Мозг загадал число &quot;1234&quot;.</source>
        <translation>Нехай Мозок загадав число 1234.</translation>
    </message>
    <message>
        <source>Вот таблица соответствий вариантов чисел  количеству быков  и  коров :</source>
        <translation>Ось скільки биків і корів дають різні варіанти:</translation>
    </message>
    <message>
        <source>5678 - 0б.0к. 9856 - 0б.0к.</source>
        <translation>5678 - 0б.0к. 9856 - 0б.0к.</translation>
    </message>
    <message>
        <source>здесь вообще нет цифр 1,2,3 или 4.</source>
        <translation>тут немає жодної з цифр 1, 2, 3, 4.</translation>
    </message>
    <message>
        <source>1234 - 4б.0к.</source>
        <translation>1234 - 4б.0к.</translation>
    </message>
    <message>
        <source>число совпадает с загаданным.</source>
        <translation>це і є загадане число.</translation>
    </message>
    <message>
        <source>4321 - 0б.4к. 3412 - 0б.4к.</source>
        <translation>4321 - 0б.4к. 3412 - 0б.4к.</translation>
    </message>
    <message>
        <source>все цифры данного числа присутствуют в загаданном,  но  ни одна не совпадает по местоположению.</source>
        <translation>усі цифри цього числа є в загаданому, але жодна не стоїть на своєму місці.</translation>
    </message>
    <message>
        <source>1268 - 2б.0к.</source>
        <translation>1268 - 2б.0к.</translation>
    </message>
    <message>
        <source>1 и 2 совпадают по местоположению, а 6 и 8 отсутствуют в загаданном.</source>
        <translation>1 і 2 стоять на своїх місцях, а&#xa0;6&#xa0;і&#xa0;8&#xa0;у&#xa0;загаданому числі немає.</translation>
    </message>
    <message>
        <source>1742 - 1б.2к.</source>
        <translation>1742 - 1б.2к.</translation>
    </message>
    <message>
        <source>1 совпадает по местоположению, 4 и 2 просто присутствуют. 7 - отсутствует.</source>
        <translation>1 стоїть на своєму місці, 4 і 2 є, але на інших місцях, 7 немає зовсім.</translation>
    </message>
    <message>
        <source>OK   </source>
        <translation>Гаразд </translation>
    </message>
</context>
<context>
    <name>Help</name>
    <message>
        <source>Правила игры</source>
        <translation>Правила гри</translation>
    </message>
    <message>
        <source>Ответ Мозга на ваш вариант</source>
        <translation>Відповідь Мозку на ваш варіант</translation>
    </message>
    <message>
        <source>Сюда вводите число, которе поможет вам отгадать число мозга</source>
        <translation>Сюди вводьте число, яке допоможе вам відгадати число Мозку</translation>
    </message>
    <message>
        <source>Ваше имя</source>
        <translation>Ваше ім’я</translation>
    </message>
    <message>
        <source>Счет</source>
        <translation>Рахунок</translation>
    </message>
    <message>
        <source>Кто зеленый - тому и принадлежит ход </source>
        <translation>Хто зелений, той і&#xa0;ходить </translation>
    </message>
    <message>
        <source>Вариант числа - его дает Мозг, пытаясь отгадать ваше число</source>
        <translation>Варіант Мозку&#xa0;— його спроба відгадати ваше число</translation>
    </message>
    <message>
        <source>Сюда вводите ваш ответ на вариант Мозга</source>
        <translation>Сюди вводьте вашу відповідь на варіант Мозку</translation>
    </message>
    <message>
        <source>Это для контроля</source>
        <translation>Щоб стежити за грою</translation>
    </message>
    <message>
        <source>Это окно дает подсказки и комментарии</source>
        <translation>Це вікно дає підказки й&#xa0;коментарі</translation>
    </message>
    <message>
        <source>Сюда я ввел загаданное мной число</source>
        <translation>Тут я&#xa0;записав своє число</translation>
    </message>
    <message>
        <source>В эти 4 поля я ввожу цифры, которые отгадал</source>
        <translation>У ці 4&#xa0;поля я&#xa0;вписую цифри, які відгадав</translation>
    </message>
    <message>
        <source>Зеленым я помечаю отгаданные цифры, серым отсутствующие, а красным... когда как</source>
        <translation>Зеленим я&#xa0;позначаю відгадані цифри, сірим&#xa0;— відсутні, а&#xa0;червоним... коли як</translation>
    </message>
    <message>
        <source>Пример использования Панели</source>
        <translation>Як користуватися панеллю</translation>
    </message>
    <message>
        <source>пример</source>
        <translation>приклад</translation>
    </message>
    <message>
        <source>Правила  можно  понять  быстрее  посмотрев</source>
        <extracomment>The link &quot;пример&quot; and a full stop follow on the same line.</extracomment>
        <translation>Правила стануть зрозуміліші, якщо переглянути</translation>
    </message>
    <message>
        <source>Назначение некоторых объектов</source>
        <translation>Що є що в головному вікні</translation>
    </message>
    <message>
        <source>Мозг  и  вы  загадываете по четырехзначному числу.  В загаданном числе не должно быть нуля,  и  цифры не должны  повторяться.  Цель игры - отгадать  число  противника.  Победит  тот,  кто   первый   это</source>
        <extracomment>Exactly three lines on the page; the next text goes on from the fourth.</extracomment>
        <translation>Ви й Мозок загадуєте по чотиризначному числу. Нуля в числі бути не може, і жодна цифра не повторюється. Мета гри&#xa0;— відгадати число суперника, і виграє той, хто зробить це першим. Правила допускають</translation>
    </message>
    <message>
        <source>сделает.   Правила  игры  допускают  ничью.  Ничья   будет,  если  вы отгадали  числа  друг-друга  за  одинаковое  число  ходов. </source>
        <translation>нічию: вона буде, якщо ви відгадали числа одне одного за однакову кількість ходів. </translation>
    </message>
    <message>
        <source>Итак,   вы   загадали   число.   Мозг  ходит  первым   и   сообщает  вам вариант  числа.   Вы   сравниваете  его  с  загаданным   и  сообщаете количество быков и коров.</source>
        <translation>Отже, ви загадали число. Мозок ходить першим і називає вам свій варіант. Ви порівнюєте його зі своїм числом і кажете, скільки в ньому биків і корів.</translation>
    </message>
    <message>
        <source>Один  бык  означает, что  какая-то цифра  в  вашем  варианте числа присутствует    и    совпадает    по    местоположению   с   цифрой    в загаданном   Мозгом  числе.   Одна  корова  означает,  что  какая-то</source>
        <extracomment>Exactly three lines on the page; the next text goes on from the fourth.</extracomment>
        <translation>Один бик означає, що якась цифра вашого варіанта є в числі, яке загадав Мозок, і стоїть на тому самому місці. Одна корова означає, що якась цифра вашого варіанта є в числі, яке загадав Мозок, але стоїть на</translation>
    </message>
    <message>
        <source>цифра     в     вашем      варианте      числа      присутствует     в    числе загаданном   Мозгом,  но  по местоположению  с  ней  не  совпадает.</source>
        <translation>іншому місці.</translation>
    </message>
    <message>
        <source>Помимо  всего прочего,  в  программе  предусмотрена  панель.  Она предназначена  исключительно  для  вашего  удобства   и  никак  не  влияет на  ход  игры.  Сюда  вы  можете поместить загаданное  вами </source>
        <extracomment>Exactly three lines on the page; the next text goes on from the fourth.</extracomment>
        <translation>Крім того, у грі є панель. Вона лише для вашої зручності й ніяк не впливає на хід гри. Сюди можна записати своє загадане число (Мозок його там не побачить), доручити панелі відповідати на варіанти Мозку</translation>
    </message>
    <message>
        <source>число (Мозг его там не увидит), автоматизировать ваши ответы на варианты мозга (кнопка &quot;Авто&quot;),  а так-же помечать цифры,  которые вы  уже  отгадали,  отсутствующие цифры  и  т.д.    А  вообще,  панель вы  можете  использовать  как  вам  угодно.</source>
        <translation>(кнопка «Авто»), а також позначати цифри, які ви вже відгадали, цифри, яких у числі немає, тощо. А взагалі панеллю можна користуватися як завгодно.</translation>
    </message>
    <message>
        <source>Значок игры: зелёная рогатая голова</source>
        <translation>Значок гри: зелена рогата голова</translation>
    </message>
    <message>
        <source>Название игры: Verdolin</source>
        <translation>Назва гри: Verdolin</translation>
    </message>
    <message>
        <source>Главное окно посреди игры, с подписями: ваше имя, счёт, ход Мозга, его вариант числа 4186 и ваш ответ на него, оба столбца ходов и окно подсказок</source>
        <translation>Головне вікно посеред гри, з підписами: ваше ім’я, рахунок, хід Мозку, його варіант числа 4186 і ваша відповідь на нього, обидва стовпці ходів і вікно підказок</translation>
    </message>
    <message>
        <source>Панель во время игры, с подписями: загаданное число 6814, цифра 5 в третьем поле, цифры, помеченные цветом, и кнопка «Авто»</source>
        <translation>Панель під час гри, з підписами: загадане число 6814, цифра 5 у третьому полі, цифри, позначені кольором, і кнопка «Авто»</translation>
    </message>
    <message>
        <source>При нажатии этой кнопки, компьютер сравнивает       ваше число              с вариантом   мозга,    определяет число быков и коров, и записывает их в соответствующие поля.</source>
        <extracomment>The wide gaps end the third and the fifth line, where the picture&apos;s leader lines to the number field and the button start.</extracomment>
        <translation>Натисніть цю кнопку, і комп’ютер порівняє              ваше число                 з варіантом      Мозку, порахує биків і корів і&#xa0;запише їх у&#xa0;відповідні поля.</translation>
    </message>
</context>
<context>
    <name>Message</name>
    <message>
        <source>Чтобы начать игру выберете пункт &quot;Новая Игра&quot; в меню &quot;Игра&quot;.</source>
        <translation>Щоб почати гру, виберіть «Нова гра» в меню «Гра».</translation>
    </message>
    <message>
        <source>Мозг выдал свой вариант числа. Сколько в нем быков и коров?</source>
        <translation>Мозок назвав свій варіант. Скільки в ньому биків і корів?</translation>
    </message>
    <message>
        <source>Уверены?  Тогда нажмите &quot;ОК&quot;.  Иначе нажмите &quot;Отмена&quot;.</source>
        <translation>Упевнені? Тоді натисніть «Гаразд». Якщо ні&#xa0;— «Скасувати».</translation>
    </message>
    <message>
        <source>Сумма быков и коров не может превышать 4-х!   Смотрите правила игры.</source>
        <translation>Биків і корів разом не може бути більше 4! Див. правила гри.</translation>
    </message>
    <message>
        <source>Введите вариант числа. Мозг ответит вам сколько в нем быков и коров.</source>
        <translation>Введіть свій варіант числа. Мозок скаже, скільки в ньому биків і корів.</translation>
    </message>
    <message>
        <source>Цифры не должны повторяться!</source>
        <translation>Цифри не повинні повторюватися!</translation>
    </message>
    <message>
        <source>Мозг отгадал ваше число.</source>
        <translation>Мозок відгадав ваше число.</translation>
    </message>
    <message>
        <source>Мозг проиграл - вы общипали его как цыпленка!</source>
        <translation>Мозок програв&#xa0;— ви обскубли його, як курча!</translation>
    </message>
    <message>
        <source>В этот раз Мозгу повезло, и он выиграл. Но так будет не всегда...</source>
        <translation>Цього разу Мозкові пощастило, і він виграв. Та так буде не завжди...</translation>
    </message>
    <message>
        <source>Ничья - Победила Дружба!</source>
        <translation>Нічия&#xa0;— перемогла дружба!</translation>
    </message>
    <message>
        <source>Вы где-то неправильно сообщили количество быков и коров.</source>
        <translation>Ви десь неправильно вказали кількість биків і&#xa0;корів.</translation>
    </message>
</context>
<context>
    <name>Outcome</name>
    <message>
        <source>Хотите сыграть еще раз?</source>
        <translation>Хочете зіграти ще раз?</translation>
    </message>
    <message>
        <source>Да   </source>
        <translation>Так  </translation>
    </message>
    <message>
        <source>Нет  </source>
        <translation>Ні   </translation>
    </message>
</context>
<context>
    <name>Over</name>
    <message>
        <source>Проигрыш...</source>
        <translation>Поразка...</translation>
    </message>
    <message>
        <source>Вы проиграли</source>
        <translation>Ви програли</translation>
    </message>
    <message>
        <source>Число Мозга:</source>
        <translation>Число Мозку:</translation>
    </message>
</context>
<context>
    <name>Panel</name>
    <message>
        <source>Панель</source>
        <translation>Панель</translation>
    </message>
    <message>
        <source>Сюда вы можете поместить ваше число</source>
        <translation>Сюди можна записати своє число</translation>
    </message>
    <message>
        <source>Сюда вы можете поместить одну цифру</source>
        <translation>Сюди можна записати одну цифру</translation>
    </message>
    <message>
        <source>Ваше число</source>
        <translation>Ваше число</translation>
    </message>
    <message>
        <source>Поле %1</source>
        <translation>Поле %1</translation>
    </message>
    <message>
        <source>Вопросительный знак</source>
        <translation>Знак питання</translation>
    </message>
    <message>
        <source>Восклицательный знак</source>
        <translation>Знак оклику</translation>
    </message>
    <message>
        <source>Звёздочка</source>
        <translation>Зірочка</translation>
    </message>
    <message>
        <source>Очистка</source>
        <translation>Очистити</translation>
    </message>
    <message>
        <source>Авто</source>
        <translation>Авто</translation>
    </message>
    <message>
        <source>Закрыть</source>
        <translation>Закрити</translation>
    </message>
</context>
<context>
    <name>Spoken</name>
    <message numerus="yes">
        <source>%n коров</source>
        <translation>
            <numerusform>%n корова</numerusform>
            <numerusform>%n корови</numerusform>
            <numerusform>%n корів</numerusform>
        </translation>
    </message>
    <message numerus="yes">
        <source>%n быков</source>
        <translation>
            <numerusform>%n бик</numerusform>
            <numerusform>%n бики</numerusform>
            <numerusform>%n биків</numerusform>
        </translation>
    </message>
    <message>
        <source>пока пусто</source>
        <translation>Поки що порожньо</translation>
    </message>
    <message>
        <source>у вас %1, у Мозга %2</source>
        <translation>ви %1, Мозок %2</translation>
    </message>
    <message>
        <source>синяя</source>
        <translation>синя</translation>
    </message>
    <message>
        <source>серая</source>
        <translation>сіра</translation>
    </message>
    <message>
        <source>зелёная</source>
        <translation>зелена</translation>
    </message>
    <message>
        <source>красная</source>
        <translation>червона</translation>
    </message>
    <message>
        <source>Вариант Мозга: %1. %2</source>
        <translation>Варіант Мозку: %1. %2</translation>
    </message>
    <message>
        <source>Ответ Мозга: %1.</source>
        <translation>Відповідь Мозку: %1.</translation>
    </message>
    <message>
        <source>Ваш вариант: %1.</source>
        <translation>Ваш варіант: %1.</translation>
    </message>
    <message>
        <source>Счёт: %1.</source>
        <translation>Рахунок: %1.</translation>
    </message>
    <message>
        <source>Ваш ход.</source>
        <translation>Ваш хід.</translation>
    </message>
    <message>
        <source>Ход Мозга.</source>
        <translation>Хід Мозку.</translation>
    </message>
    <message>
        <source>%1, ваш ход</source>
        <translation>%1, ваш хід</translation>
    </message>
    <message>
        <source>Мозг, ход Мозга</source>
        <translation>Мозок, його хід</translation>
    </message>
    <message>
        <source>Мозг</source>
        <translation>Мозок</translation>
    </message>
    <message>
        <source>Счёт: %1</source>
        <translation>Рахунок: %1</translation>
    </message>
    <message>
        <source>Вариант Мозга: %1</source>
        <translation>Варіант Мозку: %1</translation>
    </message>
    <message>
        <source>нет</source>
        <translation>немає</translation>
    </message>
    <message>
        <source>Число быков: %1</source>
        <translation>Биків: %1</translation>
    </message>
    <message>
        <source>не введено</source>
        <translation>не введено</translation>
    </message>
    <message>
        <source>Число коров: %1</source>
        <translation>Корів: %1</translation>
    </message>
    <message>
        <source>Ваш вариант: %1</source>
        <translation>Ваш варіант: %1</translation>
    </message>
    <message>
        <source>пусто</source>
        <translation>порожньо</translation>
    </message>
    <message>
        <source>Число Мозга: %1</source>
        <translation>Число Мозку: %1</translation>
    </message>
    <message>
        <source>Цифра %1, %2</source>
        <translation>Цифра %1, %2</translation>
    </message>
</context>
<context>
    <name>Welcome</name>
    <message>
        <source>Добро пожаловать!</source>
        <translation>Ласкаво просимо!</translation>
    </message>
    <message>
        <source>Введите ваше имя</source>
        <translation>Введіть своє ім’я</translation>
    </message>
    <message>
        <source>OK   </source>
        <translation>Гаразд </translation>
    </message>
</context>
<context>
    <name>Win</name>
    <message>
        <source>Победа!</source>
        <translation>Перемога!</translation>
    </message>
    <message>
        <source>Вы победили!</source>
        <translation>Ви перемогли!</translation>
    </message>
</context>
<context>
    <name>YourError</name>
    <message>
        <source>Вы где-то ошиблись!</source>
        <translation>Десь помилка!</translation>
    </message>
    <message>
        <source>(проверьте ваши ответы)</source>
        <translation>(перевірте свої відповіді)</translation>
    </message>
    <message>
        <source>Нет</source>
        <translation>Ні</translation>
    </message>
</context>
<context>
    <name>YourNumber</name>
    <message>
        <source>Мозг отгадал число!</source>
        <translation>Мозок вгадав!</translation>
    </message>
    <message>
        <source>Ваше число :  </source>
        <translation>Ваше число:  </translation>
    </message>
    <message>
        <source>У вас остался последний ход!</source>
        <translation>У вас залишився останній хід!</translation>
    </message>
    <message>
        <source>Если сейчас вы не отгадаете</source>
        <translation>Якщо зараз ви не відгадаєте</translation>
    </message>
    <message>
        <source>число, то вы проиграете</source>
        <translation>число, то програєте</translation>
    </message>
    <message>
        <source>OK  </source>
        <translation>Гаразд </translation>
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
        <translation>Бики та корови</translation>
    </message>
    <message>
        <source>Guess the computer&apos;s four-digit number before it guesses yours</source>
        <translation>Відгадайте чотиризначне число комп’ютера раніше, ніж він відгадає ваше</translation>
    </message>
    <message>
        <source>bulls;cows;number;guess;logic;</source>
        <extracomment>Words a player may look for the game by, each ended by a semicolon; as many as the language needs.</extracomment>
        <translation>бики;корови;число;відгадати;логіка;</translation>
    </message>
    <message>
        <source>Bulls and cows against the computer</source>
        <translation>Бики та корови проти комп’ютера</translation>
    </message>
    <message>
        <source>You and the computer each hide a four-digit number with different digits from 1 to 9 and take turns guessing the other&apos;s number. Every guess is answered with bulls, right digits in the right place, and cows, right digits in another place.</source>
        <translation>Ви і комп’ютер загадуєте по чотиризначному числу з різних цифр від 1 до 9 і по черзі відгадуєте число суперника. На кожну спробу відповідають биками — правильними цифрами на своїх місцях — і коровами — правильними цифрами не на своїх місцях.</translation>
    </message>
    <message>
        <source>Whoever finds the other&apos;s number first wins. A notepad panel keeps track of your own number and of the digits you have ruled out.</source>
        <translation>Виграє той, хто першим знайде число суперника. Панель-нотатник зберігає ваше число й позначені цифри.</translation>
    </message>
    <message>
        <source>The game speaks the desktop&apos;s language where it knows it, and Russian where it does not.</source>
        <translation>Гра говорить мовою робочого столу, якщо має її переклад, а інакше — російською.</translation>
    </message>
    <message>
        <source>bulls</source>
        <translation>бики</translation>
    </message>
    <message>
        <source>cows</source>
        <translation>корови</translation>
    </message>
    <message>
        <source>number</source>
        <translation>число</translation>
    </message>
    <message>
        <source>guess</source>
        <translation>відгадати</translation>
    </message>
    <message>
        <source>logic</source>
        <translation>логіка</translation>
    </message>
</context>
</TS>
