<?xml version="1.0" encoding="utf-8"?>
<!DOCTYPE TS>
<TS version="2.1" language="bg" sourcelanguage="ru_RU">
<context>
    <name>About</name>
    <message>
        <source>О программе...</source>
        <translation>Относно Verdolin</translation>
    </message>
    <message>
        <source>для Microsoft Windows 9x/Me/NT/2000/XP</source>
        <translation>за Microsoft Windows 9x/Me/NT/2000/XP</translation>
    </message>
    <message>
        <source>Версия 1.03</source>
        <translation>Версия 1.03</translation>
    </message>
    <message>
        <source>© 2026 Команда Verdolin</source>
        <translation>© 2026&#xa0;Екипът на Verdolin</translation>
    </message>
    <message>
        <source>Логическая игра «Быки и коровы» против компьютера</source>
        <translation>Логическа игра „Бикове и&#xa0;крави“ срещу компютъра</translation>
    </message>
    <message>
        <source>Программирование и дизайн: команда Verdolin</source>
        <translation>Програмиране и&#xa0;дизайн: екипът на Verdolin</translation>
    </message>
    <message>
        <source>Тестирование: команда Verdolin</source>
        <translation>Тестване: екипът на Verdolin</translation>
    </message>
    <message>
        <source>Программа бесплатная: вы можете свободно пользоваться ею и делиться ею с другими. Она предоставляется «как есть», без каких-либо гарантий; авторы не отвечают за последствия её использования.</source>
        <translation>Програмата е&#xa0;безплатна: можете свободно да я&#xa0;използвате и&#xa0;да я&#xa0;споделяте с&#xa0;други. Предоставя се „както е“, без никакви гаранции; авторите не носят отговорност за последствията от използването ѝ.</translation>
    </message>
    <message>
        <source>Используйте на свой страх и риск и не забудьте обновить базы вашего антивируса. Всего хорошего.</source>
        <translation>Използвайте я&#xa0;на свой риск и&#xa0;не забравяйте да обновите базата на антивирусната си програма. Всичко хубаво!</translation>
    </message>
    <message>
        <source>OK   </source>
        <translation>OK   </translation>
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
        <translation>Чаша чай</translation>
    </message>
    <message>
        <source>               Мозг             </source>
        <extracomment>The spaces make the highlighted name bar span the Brain&apos;s column.</extracomment>
        <translation>              Мозъкът           </translation>
    </message>
    <message>
        <source>Сюда вводите вариант числа</source>
        <translation>Тук въведете своя вариант</translation>
    </message>
    <message>
        <source>Сюда вводите число быков в варианте Мозга</source>
        <translation>Тук въведете броя на биковете във варианта на Мозъка</translation>
    </message>
    <message>
        <source>Сюда вводите число коров в варианте Мозга</source>
        <translation>Тук въведете броя на кравите във варианта на Мозъка</translation>
    </message>
    <message>
        <source>&amp;Игра</source>
        <translation>&amp;Игра</translation>
    </message>
    <message>
        <source>&amp;Новая Игра</source>
        <translation>&amp;Нова игра</translation>
    </message>
    <message>
        <source>Начать новую игру</source>
        <translation>Започване на нова игра</translation>
    </message>
    <message>
        <source>&amp;Выход</source>
        <translation>&amp;Изход</translation>
    </message>
    <message>
        <source>Выход из программы</source>
        <translation>Изход от програмата</translation>
    </message>
    <message>
        <source>П&amp;анель</source>
        <translation>&amp;Панел</translation>
    </message>
    <message>
        <source>Вызов панели (для вашего удобства)</source>
        <translation>Отваряне на панела (за ваше удобство)</translation>
    </message>
    <message>
        <source>&amp;Помощь</source>
        <translation>Помо&amp;щ</translation>
    </message>
    <message>
        <source>&amp;Описание игры</source>
        <translation>&amp;Как се играе</translation>
    </message>
    <message>
        <source>Вызов описания игры</source>
        <translation>Показване на правилата на играта</translation>
    </message>
    <message>
        <source>О &amp;программе...</source>
        <translation>&amp;Относно Verdolin</translation>
    </message>
    <message>
        <source>Это ваше имя</source>
        <translation>Това е&#xa0;вашето име</translation>
    </message>
    <message>
        <source>Счет</source>
        <translation>Резултат</translation>
    </message>
    <message>
        <source>быков  коров</source>
        <extracomment>The heads over the bulls field and the cows field, side by side.</extracomment>
        <translation>бикове крави</translation>
    </message>
    <message>
        <source>Число :</source>
        <translation>Число:</translation>
    </message>
    <message>
        <source>Вариант Мозга</source>
        <translation>Вариантът на Мозъка</translation>
    </message>
    <message>
        <source>Ваши ответы на варианты Мозга</source>
        <translation>Вашите отговори на вариантите на Мозъка</translation>
    </message>
    <message>
        <source>Ответы Мозга на ваши варианты</source>
        <translation>Отговорите на Мозъка на вашите варианти</translation>
    </message>
    <message>
        <source>ОК   </source>
        <translation>OK   </translation>
    </message>
    <message>
        <source>Отмена </source>
        <translation>Отказ </translation>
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
        <translation>Употреба: verdolin [параметри]
Бикове и крави срещу компютъра: открийте четирицифреното число на компютъра,
преди той да е открил вашето.  Играта говори на първия от езиците на
работния плот, който знае, а иначе на руски (LANGUAGE=en verdolin я пуска
на английски).
Езици на играта: %1.

Параметри:
  -h, --help     Показване на тази помощ и изход.
  -v, --version  Показване на версията и лиценза и изход.

Стандартните параметри на Qt, като -platform, -style или -display, също се
приемат.  Никой параметър не променя играта.
</translation>
    </message>
    <message>
        <source>русский</source>
        <extracomment>The name of the language of this translation, in the language itself and as it is written inside a sentence: English, Deutsch, français.</extracomment>
        <translation>български</translation>
    </message>
    <message>
        <source>© 2026 команда Verdolin
Лицензия: MIT &lt;https://opensource.org/licenses/MIT&gt;
Это свободная программа: вы можете изменять и распространять её.
Никаких гарантий в той мере, в какой это допускает закон.
</source>
        <translation>© 2026 екипът на Verdolin
Лиценз: MIT &lt;https://opensource.org/licenses/MIT&gt;
Това е свободен софтуер: можете да го променяте и разпространявате.
Не се дават НИКАКВИ ГАРАНЦИИ, доколкото законът позволява това.
</translation>
    </message>
    <message>
        <source>Справка: verdolin --help.</source>
        <extracomment>After the reason the command line was refused, on the same line.</extracomment>
        <translation>Повече информация: verdolin --help.</translation>
    </message>
    <message>
        <source>Неизвестный параметр «%1».</source>
        <translation>Непознат параметър „%1“.</translation>
    </message>
    <message>
        <source>Лишний аргумент «%1»: игра не принимает аргументов.</source>
        <translation>Излишен аргумент „%1“: играта не приема аргументи.</translation>
    </message>
    <message>
        <source>Нет значения после «%1».</source>
        <translation>Липсва стойност след „%1“.</translation>
    </message>
    <message>
        <source>Лишнее значение после «%1».</source>
        <translation>Излишна стойност след „%1“.</translation>
    </message>
    <message>
        <source>не удаётся открыть окно: нет графического дисплея (заданы ли DISPLAY или WAYLAND_DISPLAY?)</source>
        <translation>не може да се отвори прозорец: няма графичен дисплей (зададени ли са DISPLAY или WAYLAND_DISPLAY?)</translation>
    </message>
    <message>
        <source>%1=%2: в таком масштабе окна не нарисовать; укажите число от %3 до %4.</source>
        <extracomment>%1=%2: an environment variable and what it holds (QT_SCALE_FACTOR=nan); %3 and %4: the smallest and the largest scale, written as the variable takes them (1, 10).</extracomment>
        <translation>%1=%2: в такъв мащаб прозорците не могат да се начертаят; задайте число от %3 до %4.</translation>
    </message>
    <message>
        <source>экран просит масштаб %1, а окна рисуются только в масштабе от %2 до %3.</source>
        <extracomment>%1: the scale the screen asks for (16, 0.5); %2 and %3: the smallest and the largest scale the windows are drawn at (1, 10).</extracomment>
        <translation>екранът иска мащаб %1, а прозорците се чертаят само в мащаб от %2 до %3.</translation>
    </message>
    <message>
        <source>Окна рисуются в масштабе от %1 до %2: в этих пределах должны лежать
QT_SCALE_FACTOR, каждый множитель QT_SCREEN_SCALE_FACTORS и масштаб экрана.
</source>
        <extracomment>Follows verdolin --help, lines of at most 80 characters; the names of the variables stay as they are. %1 and %2: the smallest and the largest scale (1, 10).</extracomment>
        <translation>Прозорците се чертаят в мащаб от %1 до %2: в тези граници трябва да са
QT_SCALE_FACTOR, всеки множител в QT_SCREEN_SCALE_FACTORS и мащабът на екрана.
</translation>
    </message>
    <message>
        <source>нет платформы Qt «%1»; есть платформы: %2.</source>
        <extracomment>%1: the platform asked for with -platform or QT_QPA_PLATFORM; %2: the platforms there are, by their names (offscreen, wayland, xcb).</extracomment>
        <translation>няма платформа на Qt „%1“; налични платформи: %2.</translation>
    </message>
</context>
<context>
    <name>Compromis</name>
    <message>
        <source>Ничья!</source>
        <translation>Реми!</translation>
    </message>
</context>
<context>
    <name>Example</name>
    <message>
        <source>Пример</source>
        <translation>Пример</translation>
    </message>
    <message>
        <source>Пусть Мозг загадал число &quot;1234&quot;.</source>
        <translation>Нека Мозъкът е&#xa0;намислил 1234.</translation>
    </message>
    <message>
        <source>Вот таблица соответствий вариантов чисел  количеству быков  и  коров :</source>
        <translation>Ето колко бика и&#xa0;крави има в&#xa0;някои варианти:</translation>
    </message>
    <message>
        <source>5678 - 0б.0к. 9856 - 0б.0к.</source>
        <translation>5678 - 0б.0к. 9856 - 0б.0к.</translation>
    </message>
    <message>
        <source>здесь вообще нет цифр 1,2,3 или 4.</source>
        <translation>тук няма никоя от цифрите 1–4.</translation>
    </message>
    <message>
        <source>1234 - 4б.0к.</source>
        <translation>1234 - 4б.0к.</translation>
    </message>
    <message>
        <source>число совпадает с загаданным.</source>
        <translation>това е&#xa0;намисленото число.</translation>
    </message>
    <message>
        <source>4321 - 0б.4к. 3412 - 0б.4к.</source>
        <translation>4321 - 0б.4к. 3412 - 0б.4к.</translation>
    </message>
    <message>
        <source>все цифры данного числа присутствуют в загаданном,  но  ни одна не совпадает по местоположению.</source>
        <translation>всички цифри на числото ги има в&#xa0;намисленото, но нито една не е&#xa0;на мястото си.</translation>
    </message>
    <message>
        <source>1268 - 2б.0к.</source>
        <translation>1268 - 2б.0к.</translation>
    </message>
    <message>
        <source>1 и 2 совпадают по местоположению, а 6 и 8 отсутствуют в загаданном.</source>
        <translation>1&#xa0;и&#xa0;2&#xa0;са на местата си, а&#xa0;6&#xa0;и&#xa0;8&#xa0;ги няма в&#xa0;намисленото.</translation>
    </message>
    <message>
        <source>1742 - 1б.2к.</source>
        <translation>1742 - 1б.2к.</translation>
    </message>
    <message>
        <source>1 совпадает по местоположению, 4 и 2 просто присутствуют. 7 - отсутствует.</source>
        <translation>1&#xa0;е&#xa0;на мястото си, 4&#xa0;и&#xa0;2&#xa0;ги има, но на други места, а&#xa0;7&#xa0;липсва.</translation>
    </message>
    <message>
        <source>OK   </source>
        <translation>OK   </translation>
    </message>
</context>
<context>
    <name>Help</name>
    <message>
        <source>Правила игры</source>
        <translation>Как се играе</translation>
    </message>
    <message>
        <source>Ответ Мозга на ваш вариант</source>
        <translation>Отговор на Мозъка</translation>
    </message>
    <message>
        <source>Сюда вводите число, которе поможет вам отгадать число мозга</source>
        <translation>Тук въведете число, с&#xa0;което да отгатнете числото на Мозъка</translation>
    </message>
    <message>
        <source>Ваше имя</source>
        <translation>Името ви</translation>
    </message>
    <message>
        <source>Счет</source>
        <translation>Резултат</translation>
    </message>
    <message>
        <source>Кто зеленый - тому и принадлежит ход </source>
        <translation>Който е&#xa0;в&#xa0;зелено, той е&#xa0;на ход </translation>
    </message>
    <message>
        <source>Вариант числа - его дает Мозг, пытаясь отгадать ваше число</source>
        <translation>Вариантът на Мозъка, с&#xa0;който търси вашето число</translation>
    </message>
    <message>
        <source>Сюда вводите ваш ответ на вариант Мозга</source>
        <translation>Тук въведете отговора си на варианта на Мозъка</translation>
    </message>
    <message>
        <source>Это для контроля</source>
        <translation>За контрол</translation>
    </message>
    <message>
        <source>Это окно дает подсказки и комментарии</source>
        <translation>Това поле дава подсказки и&#xa0;коментари</translation>
    </message>
    <message>
        <source>Сюда я ввел загаданное мной число</source>
        <translation>Тук записах своето число</translation>
    </message>
    <message>
        <source>В эти 4 поля я ввожу цифры, которые отгадал</source>
        <translation>В&#xa0;тези 4&#xa0;полета пиша цифрите, които съм отгатнал</translation>
    </message>
    <message>
        <source>Зеленым я помечаю отгаданные цифры, серым отсутствующие, а красным... когда как</source>
        <translation>Със зелено отбелязвам отгатнатите цифри, със сиво липсващите, а&#xa0;с&#xa0;червено... както дойде</translation>
    </message>
    <message>
        <source>Пример использования Панели</source>
        <translation>Пример за използване на панела</translation>
    </message>
    <message>
        <source>пример</source>
        <translation>пример</translation>
    </message>
    <message>
        <source>Правила  можно  понять  быстрее  посмотрев</source>
        <extracomment>The link &quot;пример&quot; and a full stop follow on the same line.</extracomment>
        <translation>Правилата се разбират по-бързо, като видите</translation>
    </message>
    <message>
        <source>Назначение некоторых объектов</source>
        <translation>Какво е&#xa0;какво в&#xa0;главния прозорец</translation>
    </message>
    <message>
        <source>Мозг  и  вы  загадываете по четырехзначному числу.  В загаданном числе не должно быть нуля,  и  цифры не должны  повторяться.  Цель игры - отгадать  число  противника.  Победит  тот,  кто   первый   это</source>
        <extracomment>Exactly three lines on the page; the next text goes on from the fourth.</extracomment>
        <translation>Мозъкът и&#xa0;вие намисляте по едно четирицифрено число. В&#xa0;намисленото число не бива да има нула и&#xa0;цифрите не бива да се повтарят. Целта на играта е&#xa0;да отгатнете числото на противника. Печели този, който пръв</translation>
    </message>
    <message>
        <source>сделает.   Правила  игры  допускают  ничью.  Ничья   будет,  если  вы отгадали  числа  друг-друга  за  одинаковое  число  ходов. </source>
        <translation>успее. Правилата допускат и&#xa0;равенство: то настъпва, ако двамата отгатнете числото на другия с&#xa0;еднакъв брой ходове.</translation>
    </message>
    <message>
        <source>Итак,   вы   загадали   число.   Мозг  ходит  первым   и   сообщает  вам вариант  числа.   Вы   сравниваете  его  с  загаданным   и  сообщаете количество быков и коров.</source>
        <translation>И&#xa0;така, вие сте намислили число. Мозъкът играе пръв и&#xa0;ви казва своя вариант на числото. Вие го сравнявате с&#xa0;намисленото и&#xa0;казвате колко бика и&#xa0;крави има в&#xa0;него.</translation>
    </message>
    <message>
        <source>Один  бык  означает, что  какая-то цифра  в  вашем  варианте числа присутствует    и    совпадает    по    местоположению   с   цифрой    в загаданном   Мозгом  числе.   Одна  корова  означает,  что  какая-то</source>
        <extracomment>Exactly three lines on the page; the next text goes on from the fourth.</extracomment>
        <translation>Един бик означава, че някоя цифра от вашия вариант я&#xa0;има в&#xa0;числото, намислено от Мозъка, и&#xa0;тя е&#xa0;на същото място. Една крава означава, че някоя цифра от вашия вариант я&#xa0;има в&#xa0;числото, намислено от Мозъка,</translation>
    </message>
    <message>
        <source>цифра     в     вашем      варианте      числа      присутствует     в    числе загаданном   Мозгом,  но  по местоположению  с  ней  не  совпадает.</source>
        <translation>но на друго място.</translation>
    </message>
    <message>
        <source>Помимо  всего прочего,  в  программе  предусмотрена  панель.  Она предназначена  исключительно  для  вашего  удобства   и  никак  не  влияет на  ход  игры.  Сюда  вы  можете поместить загаданное  вами </source>
        <extracomment>Exactly three lines on the page; the next text goes on from the fourth.</extracomment>
        <translation>Освен всичко това, в&#xa0;програмата има и&#xa0;панел. Той е&#xa0;само за ваше удобство и&#xa0;по никакъв начин не влияе на хода на играта. В&#xa0;него можете да запишете намисленото от вас число (Мозъкът няма да го види там), </translation>
    </message>
    <message>
        <source>число (Мозг его там не увидит), автоматизировать ваши ответы на варианты мозга (кнопка &quot;Авто&quot;),  а так-же помечать цифры,  которые вы  уже  отгадали,  отсутствующие цифры  и  т.д.    А  вообще,  панель вы  можете  использовать  как  вам  угодно.</source>
        <translation>да автоматизирате отговорите си на вариантите на Мозъка (бутонът „Авто“), а&#xa0;също и&#xa0;да отбелязвате цифрите, които вече сте отгатнали, липсващите цифри и&#xa0;т.н. А&#xa0;изобщо можете да използвате панела както ви е&#xa0;удобно.</translation>
    </message>
    <message>
        <source>Значок игры: зелёная рогатая голова</source>
        <translation>Значка на играта: зелена рогата глава</translation>
    </message>
    <message>
        <source>Название игры: Verdolin</source>
        <translation>Име на играта: Verdolin</translation>
    </message>
    <message>
        <source>Главное окно посреди игры, с подписями: ваше имя, счёт, ход Мозга, его вариант числа 4186 и ваш ответ на него, оба столбца ходов и окно подсказок</source>
        <translation>Главният прозорец по време на игра, с&#xa0;надписи: вашето име, резултатът, ходът на Мозъка, неговият вариант 4186&#xa0;и&#xa0;вашият отговор на него, двете колони с&#xa0;ходове и&#xa0;полето с&#xa0;подсказки</translation>
    </message>
    <message>
        <source>Панель во время игры, с подписями: загаданное число 6814, цифра 5 в третьем поле, цифры, помеченные цветом, и кнопка «Авто»</source>
        <translation>Панелът по време на игра, с&#xa0;надписи: намисленото число 6814, цифрата 5&#xa0;в&#xa0;третото поле, оцветените цифри и&#xa0;бутонът „Авто“</translation>
    </message>
    <message>
        <source>При нажатии этой кнопки, компьютер сравнивает       ваше число              с вариантом   мозга,    определяет число быков и коров, и записывает их в соответствующие поля.</source>
        <extracomment>The wide gaps end the third and the fifth line, where the picture&apos;s leader lines to the number field and the button start.</extracomment>
        <translation>При натискане на този бутон компютърът сравнява       вашето число              с&#xa0;варианта     на Мозъка, преброява биковете и&#xa0;кравите и&#xa0;ги записва в&#xa0;съответните полета.</translation>
    </message>
</context>
<context>
    <name>Message</name>
    <message>
        <source>Чтобы начать игру выберете пункт &quot;Новая Игра&quot; в меню &quot;Игра&quot;.</source>
        <translation>За да започнете игра, изберете „Нова игра“ от менюто „Игра“.</translation>
    </message>
    <message>
        <source>Мозг выдал свой вариант числа. Сколько в нем быков и коров?</source>
        <translation>Мозъкът каза своя вариант на числото. Колко бика и&#xa0;крави има в&#xa0;него?</translation>
    </message>
    <message>
        <source>Уверены?  Тогда нажмите &quot;ОК&quot;.  Иначе нажмите &quot;Отмена&quot;.</source>
        <translation>Сигурни ли сте? Тогава натиснете „OK“. Иначе натиснете „Отказ“.</translation>
    </message>
    <message>
        <source>Сумма быков и коров не может превышать 4-х!   Смотрите правила игры.</source>
        <translation>Биковете и&#xa0;кравите заедно не могат да са повече от 4! Вижте правилата на играта.</translation>
    </message>
    <message>
        <source>Введите вариант числа. Мозг ответит вам сколько в нем быков и коров.</source>
        <translation>Въведете своя вариант. Мозъкът ще ви каже колко бика и&#xa0;крави има в&#xa0;него.</translation>
    </message>
    <message>
        <source>Цифры не должны повторяться!</source>
        <translation>Цифрите не бива да се повтарят!</translation>
    </message>
    <message>
        <source>Мозг отгадал ваше число.</source>
        <translation>Мозъкът отгатна вашето число.</translation>
    </message>
    <message>
        <source>Мозг проиграл - вы общипали его как цыпленка!</source>
        <translation>Мозъкът загуби – оскубахте го като пиле!</translation>
    </message>
    <message>
        <source>В этот раз Мозгу повезло, и он выиграл. Но так будет не всегда...</source>
        <translation>Този път Мозъкът имаше късмет и&#xa0;спечели. Но няма да е&#xa0;винаги така...</translation>
    </message>
    <message>
        <source>Ничья - Победила Дружба!</source>
        <translation>Равенство – победи приятелството!</translation>
    </message>
    <message>
        <source>Вы где-то неправильно сообщили количество быков и коров.</source>
        <translation>Някъде сте казали грешно колко са биковете и&#xa0;кравите.</translation>
    </message>
</context>
<context>
    <name>Outcome</name>
    <message>
        <source>Хотите сыграть еще раз?</source>
        <translation>Още една игра?</translation>
    </message>
    <message>
        <source>Да   </source>
        <translation>Да   </translation>
    </message>
    <message>
        <source>Нет  </source>
        <translation>Не   </translation>
    </message>
</context>
<context>
    <name>Over</name>
    <message>
        <source>Проигрыш...</source>
        <translation>Загуба...</translation>
    </message>
    <message>
        <source>Вы проиграли</source>
        <translation>Загубихте</translation>
    </message>
    <message>
        <source>Число Мозга:</source>
        <translation>Числото беше:</translation>
    </message>
</context>
<context>
    <name>Panel</name>
    <message>
        <source>Панель</source>
        <translation>Панел</translation>
    </message>
    <message>
        <source>Сюда вы можете поместить ваше число</source>
        <translation>Тук можете да запишете своето число</translation>
    </message>
    <message>
        <source>Сюда вы можете поместить одну цифру</source>
        <translation>Тук можете да запишете една цифра</translation>
    </message>
    <message>
        <source>Ваше число</source>
        <translation>Вашето число</translation>
    </message>
    <message>
        <source>Поле %1</source>
        <translation>Поле %1</translation>
    </message>
    <message>
        <source>Вопросительный знак</source>
        <translation>Въпросителен знак</translation>
    </message>
    <message>
        <source>Восклицательный знак</source>
        <translation>Удивителен знак</translation>
    </message>
    <message>
        <source>Звёздочка</source>
        <translation>Звездичка</translation>
    </message>
    <message>
        <source>Очистка</source>
        <translation>Изчистване</translation>
    </message>
    <message>
        <source>Авто</source>
        <translation>Авто</translation>
    </message>
    <message>
        <source>Закрыть</source>
        <translation>Затваряне</translation>
    </message>
</context>
<context>
    <name>Spoken</name>
    <message numerus="yes">
        <source>%n коров</source>
        <translation>
            <numerusform>%n крава</numerusform>
            <numerusform>%n крави</numerusform>
        </translation>
    </message>
    <message numerus="yes">
        <source>%n быков</source>
        <translation>
            <numerusform>%n бик</numerusform>
            <numerusform>%n бика</numerusform>
        </translation>
    </message>
    <message>
        <source>пока пусто</source>
        <translation>засега няма нищо</translation>
    </message>
    <message>
        <source>у вас %1, у Мозга %2</source>
        <translation>вие %1, Мозъкът %2</translation>
    </message>
    <message>
        <source>синяя</source>
        <translation>синя</translation>
    </message>
    <message>
        <source>серая</source>
        <translation>сива</translation>
    </message>
    <message>
        <source>зелёная</source>
        <translation>зелена</translation>
    </message>
    <message>
        <source>красная</source>
        <translation>червена</translation>
    </message>
    <message>
        <source>Вариант Мозга: %1. %2</source>
        <translation>Вариантът на Мозъка: %1. %2</translation>
    </message>
    <message>
        <source>Ответ Мозга: %1.</source>
        <translation>Отговорът на Мозъка: %1.</translation>
    </message>
    <message>
        <source>Ваш вариант: %1.</source>
        <translation>Вашият вариант: %1.</translation>
    </message>
    <message>
        <source>Счёт: %1.</source>
        <translation>Резултат: %1.</translation>
    </message>
    <message>
        <source>Ваш ход.</source>
        <translation>Ваш ход.</translation>
    </message>
    <message>
        <source>Ход Мозга.</source>
        <translation>Ход на Мозъка.</translation>
    </message>
    <message>
        <source>%1, ваш ход</source>
        <translation>%1, ваш ход</translation>
    </message>
    <message>
        <source>Мозг, ход Мозга</source>
        <translation>Мозъкът, ход на Мозъка</translation>
    </message>
    <message>
        <source>Мозг</source>
        <translation>Мозъкът</translation>
    </message>
    <message>
        <source>Счёт: %1</source>
        <translation>Резултат: %1</translation>
    </message>
    <message>
        <source>Вариант Мозга: %1</source>
        <translation>Вариантът на Мозъка: %1</translation>
    </message>
    <message>
        <source>нет</source>
        <translation>няма</translation>
    </message>
    <message>
        <source>Число быков: %1</source>
        <translation>Брой бикове: %1</translation>
    </message>
    <message>
        <source>не введено</source>
        <translation>не е въведен</translation>
    </message>
    <message>
        <source>Число коров: %1</source>
        <translation>Брой крави: %1</translation>
    </message>
    <message>
        <source>Ваш вариант: %1</source>
        <translation>Вашият вариант: %1</translation>
    </message>
    <message>
        <source>пусто</source>
        <translation>празно</translation>
    </message>
    <message>
        <source>Число Мозга: %1</source>
        <translation>Числото на Мозъка: %1</translation>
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
        <translation>Добре дошли!</translation>
    </message>
    <message>
        <source>Введите ваше имя</source>
        <translation>Въведете името си</translation>
    </message>
    <message>
        <source>OK   </source>
        <translation>OK   </translation>
    </message>
</context>
<context>
    <name>Win</name>
    <message>
        <source>Победа!</source>
        <translation>Победа!</translation>
    </message>
    <message>
        <source>Вы победили!</source>
        <translation>Победихте!</translation>
    </message>
</context>
<context>
    <name>YourError</name>
    <message>
        <source>Вы где-то ошиблись!</source>
        <translation>Сбъркахте!</translation>
    </message>
    <message>
        <source>(проверьте ваши ответы)</source>
        <translation>(проверете отговорите си)</translation>
    </message>
    <message>
        <source>Нет</source>
        <translation>Не</translation>
    </message>
</context>
<context>
    <name>YourNumber</name>
    <message>
        <source>Мозг отгадал число!</source>
        <translation>Мозъкът позна!</translation>
    </message>
    <message>
        <source>Ваше число :  </source>
        <translation>Числото ви:  </translation>
    </message>
    <message>
        <source>У вас остался последний ход!</source>
        <translation>Остава ви последен ход!</translation>
    </message>
    <message>
        <source>Если сейчас вы не отгадаете</source>
        <translation>Ако сега не отгатнете</translation>
    </message>
    <message>
        <source>число, то вы проиграете</source>
        <translation>числото, ще загубите</translation>
    </message>
    <message>
        <source>OK  </source>
        <translation>OK  </translation>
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
        <translation>Бикове и крави</translation>
    </message>
    <message>
        <source>Guess the computer&apos;s four-digit number before it guesses yours</source>
        <translation>Отгатнете четирицифреното число на компютъра, преди той да е отгатнал вашето</translation>
    </message>
    <message>
        <source>bulls;cows;number;guess;logic;</source>
        <extracomment>Words a player may look for the game by, each ended by a semicolon; as many as the language needs.</extracomment>
        <translation>бикове;крави;число;отгатване;логика;</translation>
    </message>
    <message>
        <source>Bulls and cows against the computer</source>
        <translation>Бикове и крави срещу компютъра</translation>
    </message>
    <message>
        <source>You and the computer each hide a four-digit number with different digits from 1 to 9 and take turns guessing the other&apos;s number. Every guess is answered with bulls, right digits in the right place, and cows, right digits in another place.</source>
        <translation>Вие и компютърът намисляте по едно четирицифрено число с различни цифри от 1 до 9 и се редувате да отгатвате числото на другия. На всеки опит се отговаря с бикове – верни цифри на вярното място, и с крави – верни цифри на друго място.</translation>
    </message>
    <message>
        <source>Whoever finds the other&apos;s number first wins. A notepad panel keeps track of your own number and of the digits you have ruled out.</source>
        <translation>Печели този, който пръв открие числото на другия. Панел за бележки пази вашето число и цифрите, които вече сте изключили.</translation>
    </message>
    <message>
        <source>The game speaks the desktop&apos;s language where it knows it, and Russian where it does not.</source>
        <translation>Играта говори на езика на работния плот, ако го знае, а иначе на руски.</translation>
    </message>
    <message>
        <source>bulls</source>
        <translation>бикове</translation>
    </message>
    <message>
        <source>cows</source>
        <translation>крави</translation>
    </message>
    <message>
        <source>number</source>
        <translation>число</translation>
    </message>
    <message>
        <source>guess</source>
        <translation>отгатване</translation>
    </message>
    <message>
        <source>logic</source>
        <translation>логика</translation>
    </message>
</context>
</TS>
