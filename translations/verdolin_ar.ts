<?xml version="1.0" encoding="utf-8"?>
<!DOCTYPE TS>
<TS version="2.1" language="ar" sourcelanguage="ru_RU">
<context>
    <name>About</name>
    <message>
        <source>О программе...</source>
        <translation>عن Verdolin</translation>
    </message>
    <message>
        <source>для Microsoft Windows 9x/Me/NT/2000/XP</source>
        <translation>لـ Microsoft Windows 9x/Me/NT/2000/XP</translation>
    </message>
    <message>
        <source>Версия 1.03</source>
        <translation>الإصدار 1.03</translation>
    </message>
    <message>
        <source>© 2026 Команда Verdolin</source>
        <translation>© 2026 فريق Verdolin</translation>
    </message>
    <message>
        <source>Логическая игра «Быки и коровы» против компьютера</source>
        <translation>«ثيران وأبقار»، لعبة منطقية ضد الحاسوب</translation>
    </message>
    <message>
        <source>Программирование и дизайн: команда Verdolin</source>
        <translation>البرمجة والتصميم: فريق Verdolin</translation>
    </message>
    <message>
        <source>Тестирование: команда Verdolin</source>
        <translation>الاختبار: فريق Verdolin</translation>
    </message>
    <message>
        <source>Программа бесплатная: вы можете свободно пользоваться ею и делиться ею с другими. Она предоставляется «как есть», без каких-либо гарантий; авторы не отвечают за последствия её использования.</source>
        <translation>هذا البرنامج مجاني: لك أن تستخدمه وتشاركه مع غيرك كما تشاء. وهو يُقدَّم «كما هو» دون أي ضمان، ولا يتحمّل مؤلفوه أي مسؤولية عن عواقب استخدامه.</translation>
    </message>
    <message>
        <source>Используйте на свой страх и риск и не забудьте обновить базы вашего антивируса. Всего хорошего.</source>
        <translation>استخدمه على مسؤوليتك، ولا تنسَ تحديث برنامج مكافحة الفيروسات لديك. مع أطيب التمنيات!</translation>
    </message>
    <message>
        <source>OK   </source>
        <translation>حسنًا   </translation>
    </message>
</context>
<context>
    <name>Board</name>
    <message>
        <source>%1б.%2к.</source>
        <extracomment>A history entry&apos;s answer, bulls then cows, abbreviated to fit the history&apos;s column: 4186 0б.4к.</extracomment>
        <translation>%1ثـ%2بـ</translation>
    </message>
    <message>
        <source>Хочу Чаю</source>
        <extracomment>At most 8 characters, as the player&apos;s name box is narrow.</extracomment>
        <translation>عاشق شاي</translation>
    </message>
    <message>
        <source>               Мозг             </source>
        <extracomment>The spaces make the highlighted name bar span the Brain&apos;s column.</extracomment>
        <translation>               الدماغ             </translation>
    </message>
    <message>
        <source>Сюда вводите вариант числа</source>
        <translation>اكتب تخمينك هنا</translation>
    </message>
    <message>
        <source>Сюда вводите число быков в варианте Мозга</source>
        <translation>اكتب هنا عدد الثيران في تخمين الدماغ</translation>
    </message>
    <message>
        <source>Сюда вводите число коров в варианте Мозга</source>
        <translation>اكتب هنا عدد الأبقار في تخمين الدماغ</translation>
    </message>
    <message>
        <source>&amp;Игра</source>
        <translation>&amp;لعبة</translation>
    </message>
    <message>
        <source>&amp;Новая Игра</source>
        <translation>لعبة &amp;جديدة</translation>
    </message>
    <message>
        <source>Начать новую игру</source>
        <translation>ابدأ لعبة جديدة</translation>
    </message>
    <message>
        <source>&amp;Выход</source>
        <translation>أ&amp;نهِ</translation>
    </message>
    <message>
        <source>Выход из программы</source>
        <translation>أنهِ اللعبة</translation>
    </message>
    <message>
        <source>П&amp;анель</source>
        <translation>الل&amp;وحة</translation>
    </message>
    <message>
        <source>Вызов панели (для вашего удобства)</source>
        <translation>افتح اللوحة (لتساعدك على المتابعة)</translation>
    </message>
    <message>
        <source>&amp;Помощь</source>
        <translation>م&amp;ساعدة</translation>
    </message>
    <message>
        <source>&amp;Описание игры</source>
        <translation>&amp;طريقة اللعب</translation>
    </message>
    <message>
        <source>Вызов описания игры</source>
        <translation>اعرض قواعد اللعبة</translation>
    </message>
    <message>
        <source>О &amp;программе...</source>
        <translation>&amp;عن Verdolin</translation>
    </message>
    <message>
        <source>Это ваше имя</source>
        <translation>هذا اسمك</translation>
    </message>
    <message>
        <source>Счет</source>
        <translation>النتيجة</translation>
    </message>
    <message>
        <source>быков  коров</source>
        <extracomment>The heads over the bulls field and the cows field, side by side.</extracomment>
        <translation>ثيران  أبقار</translation>
    </message>
    <message>
        <source>Число :</source>
        <translation>العدد:</translation>
    </message>
    <message>
        <source>Вариант Мозга</source>
        <translation>تخمين الدماغ</translation>
    </message>
    <message>
        <source>Ваши ответы на варианты Мозга</source>
        <translation>إجاباتك عن تخمينات الدماغ</translation>
    </message>
    <message>
        <source>Ответы Мозга на ваши варианты</source>
        <translation>إجابات الدماغ عن تخميناتك</translation>
    </message>
    <message>
        <source>ОК   </source>
        <translation>حسنًا   </translation>
    </message>
    <message>
        <source>Отмена </source>
        <translation>إلغاء </translation>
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
        <translation>الاستخدام: verdolin [خيارات]
ثيران وأبقار ضد الحاسوب: اعثر على عدد الحاسوب ذي الأرقام الأربعة قبل أن
يعثر على عددك.  تتحدث اللعبة بأول لغة تعرفها من لغات سطح المكتب،
وبالروسية إن لم تعرف أيًّا منها (LANGUAGE=en verdolin يشغّلها بالإنجليزية).
لغات اللعبة: %1.

الخيارات:
  -h, --help     اعرض هذه المساعدة واخرج.
  -v, --version  اعرض الإصدار والترخيص واخرج.

تُقبل أيضًا خيارات Qt القياسية، مثل -platform أو -style أو -display.
لا يغيّر أي خيار شيئًا في اللعبة.
</translation>
    </message>
    <message>
        <source>русский</source>
        <extracomment>The name of the language of this translation, in the language itself and as it is written inside a sentence: English, Deutsch, français.</extracomment>
        <translation>العربية</translation>
    </message>
    <message>
        <source>© 2026 команда Verdolin
Лицензия: MIT &lt;https://opensource.org/licenses/MIT&gt;
Это свободная программа: вы можете изменять и распространять её.
Никаких гарантий в той мере, в какой это допускает закон.
</source>
        <translation>حقوق النشر (C) 2026 فريق Verdolin
الترخيص: MIT &lt;https://opensource.org/licenses/MIT&gt;
هذا برنامج حر: لك أن تعدّله وتعيد توزيعه.
لا يوجد أي ضمان، في الحدود التي يسمح بها القانون.
</translation>
    </message>
    <message>
        <source>Справка: verdolin --help.</source>
        <extracomment>After the reason the command line was refused, on the same line.</extracomment>
        <translation>جرّب «verdolin --help» لمزيد من المعلومات.</translation>
    </message>
    <message>
        <source>Неизвестный параметр «%1».</source>
        <translation>خيار غير معروف «%1».</translation>
    </message>
    <message>
        <source>Лишний аргумент «%1»: игра не принимает аргументов.</source>
        <translation>وسيط غير متوقع «%1»: اللعبة لا تقبل أي وسيط.</translation>
    </message>
    <message>
        <source>Нет значения после «%1».</source>
        <translation>لا قيمة بعد «%1».</translation>
    </message>
    <message>
        <source>Лишнее значение после «%1».</source>
        <translation>قيمة غير متوقعة بعد «%1».</translation>
    </message>
    <message>
        <source>не удаётся открыть окно: нет графического дисплея (заданы ли DISPLAY или WAYLAND_DISPLAY?)</source>
        <translation>تعذّر فتح نافذة: لا توجد شاشة رسومية صالحة (هل ضُبط DISPLAY أو WAYLAND_DISPLAY؟)</translation>
    </message>
    <message>
        <source>%1=%2: в таком масштабе окна не нарисовать; укажите число от %3 до %4.</source>
        <extracomment>%1=%2: an environment variable and what it holds (QT_SCALE_FACTOR=nan); %3 and %4: the smallest and the largest scale, written as the variable takes them (1, 10).</extracomment>
        <translation>%1=%2 ليس مقياسًا يمكن رسم النوافذ به؛ حدّد عددًا من %3 إلى %4.</translation>
    </message>
    <message>
        <source>экран просит масштаб %1, а окна рисуются только в масштабе от %2 до %3.</source>
        <extracomment>%1: the scale the screen asks for (16, 0.5); %2 and %3: the smallest and the largest scale the windows are drawn at (1, 10).</extracomment>
        <translation>تطلب الشاشة المقياس %1، لكن النوافذ لا تُرسم إلا بمقياس من %2 إلى %3.</translation>
    </message>
    <message>
        <source>Окна рисуются в масштабе от %1 до %2: в этих пределах должны лежать
QT_SCALE_FACTOR, каждый множитель QT_SCREEN_SCALE_FACTORS и масштаб экрана.
</source>
        <extracomment>Follows verdolin --help, lines of at most 80 characters; the names of the variables stay as they are. %1 and %2: the smallest and the largest scale (1, 10).</extracomment>
        <translation>تُرسم النوافذ بمقياس من %1 إلى %2: يجب أن يقع QT_SCALE_FACTOR وكل عامل
في QT_SCREEN_SCALE_FACTORS ومقياس الشاشة نفسه ضمن هذا المدى.
</translation>
    </message>
    <message>
        <source>нет платформы Qt «%1»; есть платформы: %2.</source>
        <extracomment>%1: the platform asked for with -platform or QT_QPA_PLATFORM; %2: the platforms there are, by their names (offscreen, wayland, xcb).</extracomment>
        <translation>لا توجد منصة Qt باسم «%1»؛ المنصات الموجودة: %2.</translation>
    </message>
</context>
<context>
    <name>Compromis</name>
    <message>
        <source>Ничья!</source>
        <translation>تعادل!</translation>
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
        <translation>لنقل إن عدد الدماغ 1234.</translation>
    </message>
    <message>
        <source>Вот таблица соответствий вариантов чисел  количеству быков  и  коров :</source>
        <translation>ما تحرزه بعض التخمينات من ثيران وأبقار:</translation>
    </message>
    <message>
        <source>5678 - 0б.0к. 9856 - 0б.0к.</source>
        <translation>5678 – 0ثـ0بـ 9856 – 0ثـ0بـ</translation>
    </message>
    <message>
        <source>здесь вообще нет цифр 1,2,3 или 4.</source>
        <translation>ليس في أيٍّ منهما 1&#xa0;أو 2&#xa0;أو 3&#xa0;أو&#xa0;4.</translation>
    </message>
    <message>
        <source>1234 - 4б.0к.</source>
        <translation>1234 – 4ثـ0بـ</translation>
    </message>
    <message>
        <source>число совпадает с загаданным.</source>
        <translation>هذا هو عدد الدماغ.</translation>
    </message>
    <message>
        <source>4321 - 0б.4к. 3412 - 0б.4к.</source>
        <translation>4321 – 0ثـ4بـ 3412 – 0ثـ4بـ</translation>
    </message>
    <message>
        <source>все цифры данного числа присутствуют в загаданном,  но  ни одна не совпадает по местоположению.</source>
        <translation>كل أرقام التخمين موجودة في عدد الدماغ، لكن لا رقم منها في مكانه.</translation>
    </message>
    <message>
        <source>1268 - 2б.0к.</source>
        <translation>1268 – 2ثـ0بـ</translation>
    </message>
    <message>
        <source>1 и 2 совпадают по местоположению, а 6 и 8 отсутствуют в загаданном.</source>
        <translation>1 و2 في مكانيهما، أما 6 و8 فليسا في العدد أصلًا.</translation>
    </message>
    <message>
        <source>1742 - 1б.2к.</source>
        <translation>1742 – 1ثـ2بـ</translation>
    </message>
    <message>
        <source>1 совпадает по местоположению, 4 и 2 просто присутствуют. 7 - отсутствует.</source>
        <translation>1 في مكانه، و4 و2 في العدد لكن في مكان آخر، و7 ليس فيه.</translation>
    </message>
    <message>
        <source>OK   </source>
        <translation>حسنًا   </translation>
    </message>
</context>
<context>
    <name>Help</name>
    <message>
        <source>Правила игры</source>
        <translation>قواعد اللعبة</translation>
    </message>
    <message>
        <source>Ответ Мозга на ваш вариант</source>
        <translation>إجابة الدماغ عن تخمينك</translation>
    </message>
    <message>
        <source>Сюда вводите число, которе поможет вам отгадать число мозга</source>
        <translation>اكتب هنا تخمينًا يقرّبك من عدد الدماغ</translation>
    </message>
    <message>
        <source>Ваше имя</source>
        <translation>الاسم</translation>
    </message>
    <message>
        <source>Счет</source>
        <translation>النتيجة</translation>
    </message>
    <message>
        <source>Кто зеленый - тому и принадлежит ход </source>
        <translation>الدور لمن لونه أخضر</translation>
    </message>
    <message>
        <source>Вариант числа - его дает Мозг, пытаясь отгадать ваше число</source>
        <translation>تخمين الدماغ وهو يحاول معرفة عددك</translation>
    </message>
    <message>
        <source>Сюда вводите ваш ответ на вариант Мозга</source>
        <translation>اكتب هنا إجابتك عن تخمين الدماغ</translation>
    </message>
    <message>
        <source>Это для контроля</source>
        <translation>للمتابعة</translation>
    </message>
    <message>
        <source>Это окно дает подсказки и комментарии</source>
        <translation>هنا تظهر التلميحات والتعليقات</translation>
    </message>
    <message>
        <source>Сюда я ввел загаданное мной число</source>
        <translation>هنا كتبتُ العدد الذي اخترته</translation>
    </message>
    <message>
        <source>В эти 4 поля я ввожу цифры, которые отгадал</source>
        <translation>في هذه الخانات الأربع أكتب الأرقام التي عرفتها</translation>
    </message>
    <message>
        <source>Зеленым я помечаю отгаданные цифры, серым отсутствующие, а красным... когда как</source>
        <translation>أعلّم الأرقام التي عرفتها بالأخضر، والغائبة بالرمادي، والأحمر… كما يحلو لي</translation>
    </message>
    <message>
        <source>Пример использования Панели</source>
        <translation>مثال على استخدام اللوحة</translation>
    </message>
    <message>
        <source>пример</source>
        <translation>المثال</translation>
    </message>
    <message>
        <source>Правила  можно  понять  быстрее  посмотрев</source>
        <extracomment>The link &quot;пример&quot; and a full stop follow on the same line.</extracomment>
        <translation>لتفهم القواعد أسرع، ألقِ نظرة على</translation>
    </message>
    <message>
        <source>Назначение некоторых объектов</source>
        <translation>عمل بعض العناصر</translation>
    </message>
    <message>
        <source>Мозг  и  вы  загадываете по четырехзначному числу.  В загаданном числе не должно быть нуля,  и  цифры не должны  повторяться.  Цель игры - отгадать  число  противника.  Победит  тот,  кто   первый   это</source>
        <extracomment>Exactly three lines on the page; the next text goes on from the fourth.</extracomment>
        <translation>يختار كلٌّ من الدماغ وأنت عددًا من أربعة أرقام، لا صفر فيه ولا يتكرر فيه رقم. هدف اللعبة أن تعرف عدد خصمك، والفائز من يعرفه أولًا. وتسمح القواعد بالتعادل: إذا عرف كلٌّ منكما</translation>
    </message>
    <message>
        <source>сделает.   Правила  игры  допускают  ничью.  Ничья   будет,  если  вы отгадали  числа  друг-друга  за  одинаковое  число  ходов. </source>
        <translation>عدد الآخر في العدد نفسه من الأدوار، انتهت اللعبة بالتعادل.</translation>
    </message>
    <message>
        <source>Итак,   вы   загадали   число.   Мозг  ходит  первым   и   сообщает  вам вариант  числа.   Вы   сравниваете  его  с  загаданным   и  сообщаете количество быков и коров.</source>
        <translation>إذن، اخترتَ عددك. يبدأ الدماغ ويخبرك بتخمينه. فتقارن التخمين بعددك وتخبر الدماغ كم فيه من ثيران وأبقار.</translation>
    </message>
    <message>
        <source>Один  бык  означает, что  какая-то цифра  в  вашем  варианте числа присутствует    и    совпадает    по    местоположению   с   цифрой    в загаданном   Мозгом  числе.   Одна  корова  означает,  что  какая-то</source>
        <extracomment>Exactly three lines on the page; the next text goes on from the fourth.</extracomment>
        <translation>الثور الواحد يعني أن أحد أرقام تخمينك موجود أيضًا في العدد الذي اختاره الدماغ، وفي المكان نفسه. والبقرة الواحدة تعني أن أحد أرقام تخمينك موجود أيضًا في العدد الذي اختاره الدماغ، لكن في</translation>
    </message>
    <message>
        <source>цифра     в     вашем      варианте      числа      присутствует     в    числе загаданном   Мозгом,  но  по местоположению  с  ней  не  совпадает.</source>
        <translation>مكان آخر.</translation>
    </message>
    <message>
        <source>Помимо  всего прочего,  в  программе  предусмотрена  панель.  Она предназначена  исключительно  для  вашего  удобства   и  никак  не  влияет на  ход  игры.  Сюда  вы  можете поместить загаданное  вами </source>
        <extracomment>Exactly three lines on the page; the next text goes on from the fourth.</extracomment>
        <translation>وفوق ذلك كله، في اللعبة لوحة. وُضعت لراحتك فقط ولا تؤثر في سير اللعبة. يمكنك أن تضع فيها عددك (لن يراه الدماغ هناك)، وأن تجعل إجاباتك عن تخمينات الدماغ آلية (الزر «تلقائي»)،</translation>
    </message>
    <message>
        <source>число (Мозг его там не увидит), автоматизировать ваши ответы на варианты мозга (кнопка &quot;Авто&quot;),  а так-же помечать цифры,  которые вы  уже  отгадали,  отсутствующие цифры  и  т.д.    А  вообще,  панель вы  можете  использовать  как  вам  угодно.</source>
        <translation>وأن تعلّم الأرقام التي عرفتها والأرقام الغائبة وغير ذلك. باختصار، استخدم اللوحة كما تشاء.</translation>
    </message>
    <message>
        <source>Значок игры: зелёная рогатая голова</source>
        <translation>أيقونة اللعبة: رأس أخضر بقرنين</translation>
    </message>
    <message>
        <source>Название игры: Verdolin</source>
        <translation>اسم اللعبة: Verdolin</translation>
    </message>
    <message>
        <source>Главное окно посреди игры, с подписями: ваше имя, счёт, ход Мозга, его вариант числа 4186 и ваш ответ на него, оба столбца ходов и окно подсказок</source>
        <translation>النافذة الرئيسية في منتصف لعبة، مع شروح لاسمك والنتيجة ودور الدماغ وتخمينه 4186 وإجابتك عنه وعمودي الأدوار ومربع التلميحات</translation>
    </message>
    <message>
        <source>Панель во время игры, с подписями: загаданное число 6814, цифра 5 в третьем поле, цифры, помеченные цветом, и кнопка «Авто»</source>
        <translation>اللوحة أثناء اللعب، مع شروح للعدد المختار 6814 والرقم 5 في الخانة الثالثة والأرقام المعلّمة بالألوان والزر «تلقائي»</translation>
    </message>
    <message>
        <source>При нажатии этой кнопки, компьютер сравнивает       ваше число              с вариантом   мозга,    определяет число быков и коров, и записывает их в соответствующие поля.</source>
        <extracomment>The wide gaps end the third and the fifth line, where the picture&apos;s leader lines to the number field and the button start.</extracomment>
        <translation>عند الضغط على هذا&#x2028;الزر، يقارن الحاسوب&#x2028;عددك&#x2028;بتخمين&#x2028;الدماغ، ويعدّ&#x2028;الثيران&#x2028;والأبقار، ويكتبها&#x2028;في حقولها.</translation>
    </message>
</context>
<context>
    <name>Message</name>
    <message>
        <source>Чтобы начать игру выберете пункт &quot;Новая Игра&quot; в меню &quot;Игра&quot;.</source>
        <translation>لتبدأ اللعب، اختر «لعبة جديدة» من قائمة «لعبة».</translation>
    </message>
    <message>
        <source>Мозг выдал свой вариант числа. Сколько в нем быков и коров?</source>
        <translation>قدّم الدماغ تخمينه. كم فيه من ثيران وأبقار؟</translation>
    </message>
    <message>
        <source>Уверены?  Тогда нажмите &quot;ОК&quot;.  Иначе нажмите &quot;Отмена&quot;.</source>
        <translation>متأكد؟ إذن اضغط «حسنًا». وإلا فاضغط «إلغاء».</translation>
    </message>
    <message>
        <source>Сумма быков и коров не может превышать 4-х!   Смотрите правила игры.</source>
        <translation>لا يمكن أن يزيد مجموع الثيران والأبقار على 4! راجع القواعد.</translation>
    </message>
    <message>
        <source>Введите вариант числа. Мозг ответит вам сколько в нем быков и коров.</source>
        <translation>أدخل تخمينك. سيخبرك الدماغ كم فيه من ثيران وأبقار.</translation>
    </message>
    <message>
        <source>Цифры не должны повторяться!</source>
        <translation>لا يجوز أن يتكرر أي رقم!</translation>
    </message>
    <message>
        <source>Мозг отгадал ваше число.</source>
        <translation>عرف الدماغ عددك.</translation>
    </message>
    <message>
        <source>Мозг проиграл - вы общипали его как цыпленка!</source>
        <translation>خسر الدماغ، لقد تفوّقت عليه تمامًا!</translation>
    </message>
    <message>
        <source>В этот раз Мозгу повезло, и он выиграл. Но так будет не всегда...</source>
        <translation>حالف الحظ الدماغ هذه المرة ففاز. لكن الحظ لن يحالفه دائمًا!</translation>
    </message>
    <message>
        <source>Ничья - Победила Дружба!</source>
        <translation>تعادل: فازت الصداقة!</translation>
    </message>
    <message>
        <source>Вы где-то неправильно сообщили количество быков и коров.</source>
        <translation>أخطأت في عدد الثيران أو الأبقار في إحدى إجاباتك.</translation>
    </message>
</context>
<context>
    <name>Outcome</name>
    <message>
        <source>Хотите сыграть еще раз?</source>
        <translation>هل تريد اللعب مرة أخرى؟</translation>
    </message>
    <message>
        <source>Да   </source>
        <translation>نعم  </translation>
    </message>
    <message>
        <source>Нет  </source>
        <translation>لا   </translation>
    </message>
</context>
<context>
    <name>Over</name>
    <message>
        <source>Проигрыш...</source>
        <translation>خسارة</translation>
    </message>
    <message>
        <source>Вы проиграли</source>
        <translation>خسرت!</translation>
    </message>
    <message>
        <source>Число Мозга:</source>
        <translation>عدد الدماغ:</translation>
    </message>
</context>
<context>
    <name>Panel</name>
    <message>
        <source>Панель</source>
        <translation>اللوحة</translation>
    </message>
    <message>
        <source>Сюда вы можете поместить ваше число</source>
        <translation>يمكنك وضع عددك هنا</translation>
    </message>
    <message>
        <source>Сюда вы можете поместить одну цифру</source>
        <translation>يمكنك وضع رقم واحد هنا</translation>
    </message>
    <message>
        <source>Ваше число</source>
        <translation>عددك</translation>
    </message>
    <message>
        <source>Поле %1</source>
        <translation>الخانة %1</translation>
    </message>
    <message>
        <source>Вопросительный знак</source>
        <translation>علامة استفهام</translation>
    </message>
    <message>
        <source>Восклицательный знак</source>
        <translation>علامة تعجب</translation>
    </message>
    <message>
        <source>Звёздочка</source>
        <translation>نجمة</translation>
    </message>
    <message>
        <source>Очистка</source>
        <translation>مسح</translation>
    </message>
    <message>
        <source>Авто</source>
        <translation>تلقائي</translation>
    </message>
    <message>
        <source>Закрыть</source>
        <translation>إغلاق</translation>
    </message>
</context>
<context>
    <name>Spoken</name>
    <message numerus="yes">
        <source>%n коров</source>
        <translation>
            <numerusform>%n بقرة</numerusform>
            <numerusform>بقرة واحدة</numerusform>
            <numerusform>بقرتان</numerusform>
            <numerusform>%n بقرات</numerusform>
            <numerusform>%n بقرة</numerusform>
            <numerusform>%n بقرة</numerusform>
        </translation>
    </message>
    <message numerus="yes">
        <source>%n быков</source>
        <translation>
            <numerusform>%n ثور</numerusform>
            <numerusform>ثور واحد</numerusform>
            <numerusform>ثوران</numerusform>
            <numerusform>%n ثيران</numerusform>
            <numerusform>%n ثورًا</numerusform>
            <numerusform>%n ثور</numerusform>
        </translation>
    </message>
    <message>
        <source>пока пусто</source>
        <translation>لا شيء بعد</translation>
    </message>
    <message>
        <source>у вас %1, у Мозга %2</source>
        <translation>أنت %1، والدماغ %2</translation>
    </message>
    <message>
        <source>синяя</source>
        <translation>أزرق</translation>
    </message>
    <message>
        <source>серая</source>
        <translation>رمادي</translation>
    </message>
    <message>
        <source>зелёная</source>
        <translation>أخضر</translation>
    </message>
    <message>
        <source>красная</source>
        <translation>أحمر</translation>
    </message>
    <message>
        <source>Вариант Мозга: %1. %2</source>
        <translation>تخمين الدماغ: %1. %2</translation>
    </message>
    <message>
        <source>Ответ Мозга: %1.</source>
        <translation>إجابة الدماغ: %1.</translation>
    </message>
    <message>
        <source>Ваш вариант: %1.</source>
        <translation>تخمينك: %1.</translation>
    </message>
    <message>
        <source>Счёт: %1.</source>
        <translation>النتيجة: %1.</translation>
    </message>
    <message>
        <source>Ваш ход.</source>
        <translation>دورك.</translation>
    </message>
    <message>
        <source>Ход Мозга.</source>
        <translation>دور الدماغ.</translation>
    </message>
    <message>
        <source>%1, ваш ход</source>
        <translation>%1، دورك</translation>
    </message>
    <message>
        <source>Мозг, ход Мозга</source>
        <translation>الدماغ، دور الدماغ</translation>
    </message>
    <message>
        <source>Мозг</source>
        <translation>الدماغ</translation>
    </message>
    <message>
        <source>Счёт: %1</source>
        <translation>النتيجة: %1</translation>
    </message>
    <message>
        <source>Вариант Мозга: %1</source>
        <translation>تخمين الدماغ: %1</translation>
    </message>
    <message>
        <source>нет</source>
        <translation>لا يوجد</translation>
    </message>
    <message>
        <source>Число быков: %1</source>
        <translation>عدد الثيران: %1</translation>
    </message>
    <message>
        <source>не введено</source>
        <translation>لم يُدخَل</translation>
    </message>
    <message>
        <source>Число коров: %1</source>
        <translation>عدد الأبقار: %1</translation>
    </message>
    <message>
        <source>Ваш вариант: %1</source>
        <translation>تخمينك: %1</translation>
    </message>
    <message>
        <source>пусто</source>
        <translation>فارغ</translation>
    </message>
    <message>
        <source>Число Мозга: %1</source>
        <translation>عدد الدماغ: %1</translation>
    </message>
    <message>
        <source>Цифра %1, %2</source>
        <translation>الرقم %1، %2</translation>
    </message>
</context>
<context>
    <name>Welcome</name>
    <message>
        <source>Добро пожаловать!</source>
        <translation>أهلًا وسهلًا!</translation>
    </message>
    <message>
        <source>Введите ваше имя</source>
        <translation>أدخل اسمك</translation>
    </message>
    <message>
        <source>OK   </source>
        <translation>حسنًا   </translation>
    </message>
</context>
<context>
    <name>Win</name>
    <message>
        <source>Победа!</source>
        <translation>فوز!</translation>
    </message>
    <message>
        <source>Вы победили!</source>
        <translation>أحسنت!</translation>
    </message>
</context>
<context>
    <name>YourError</name>
    <message>
        <source>Вы где-то ошиблись!</source>
        <translation>أخطأت!</translation>
    </message>
    <message>
        <source>(проверьте ваши ответы)</source>
        <translation>(راجع إجاباتك)</translation>
    </message>
    <message>
        <source>Нет</source>
        <translation>لا</translation>
    </message>
</context>
<context>
    <name>YourNumber</name>
    <message>
        <source>Мозг отгадал число!</source>
        <translation>عرف الدماغ عددك!</translation>
    </message>
    <message>
        <source>Ваше число :  </source>
        <translation>عددك:  </translation>
    </message>
    <message>
        <source>У вас остался последний ход!</source>
        <translation>بقي لك دور أخير!</translation>
    </message>
    <message>
        <source>Если сейчас вы не отгадаете</source>
        <translation>إن لم تعرف عدد الدماغ</translation>
    </message>
    <message>
        <source>число, то вы проиграете</source>
        <translation>هذه المرة، فستخسر اللعبة</translation>
    </message>
    <message>
        <source>OK  </source>
        <translation>حسنًا  </translation>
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
        <translation>ثيران وأبقار</translation>
    </message>
    <message>
        <source>Guess the computer&apos;s four-digit number before it guesses yours</source>
        <translation>خمّن عدد الحاسوب ذا الأرقام الأربعة قبل أن يخمّن عددك</translation>
    </message>
    <message>
        <source>bulls;cows;number;guess;logic;</source>
        <extracomment>Words a player may look for the game by, each ended by a semicolon; as many as the language needs.</extracomment>
        <translation>ثيران;أبقار;عدد;تخمين;منطق;</translation>
    </message>
    <message>
        <source>Bulls and cows against the computer</source>
        <translation>ثيران وأبقار ضد الحاسوب</translation>
    </message>
    <message>
        <source>You and the computer each hide a four-digit number with different digits from 1 to 9 and take turns guessing the other&apos;s number. Every guess is answered with bulls, right digits in the right place, and cows, right digits in another place.</source>
        <translation>يخفي كلٌّ منك ومن الحاسوب عددًا من أربعة أرقام مختلفة من 1 إلى 9، وتتناوبان على تخمين عدد الآخر. ويُجاب عن كل تخمين بالثيران، وهي الأرقام الصحيحة في المكان الصحيح، وبالأبقار، وهي الأرقام الصحيحة في مكان آخر.</translation>
    </message>
    <message>
        <source>Whoever finds the other&apos;s number first wins. A notepad panel keeps track of your own number and of the digits you have ruled out.</source>
        <translation>يفوز من يعرف عدد الآخر أولًا. وتحفظ لوحة للملاحظات عددك والأرقام التي استبعدتها.</translation>
    </message>
    <message>
        <source>The game speaks the desktop&apos;s language where it knows it, and Russian where it does not.</source>
        <translation>تتحدث اللعبة بلغة سطح المكتب إن كانت تعرفها، وبالروسية إن لم تكن تعرفها.</translation>
    </message>
    <message>
        <source>bulls</source>
        <translation>ثيران</translation>
    </message>
    <message>
        <source>cows</source>
        <translation>أبقار</translation>
    </message>
    <message>
        <source>number</source>
        <translation>عدد</translation>
    </message>
    <message>
        <source>guess</source>
        <translation>تخمين</translation>
    </message>
    <message>
        <source>logic</source>
        <translation>منطق</translation>
    </message>
</context>
</TS>
