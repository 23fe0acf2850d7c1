<?xml version="1.0" encoding="utf-8"?>
<!DOCTYPE TS>
<TS version="2.1" language="nl" sourcelanguage="ru_RU">
<context>
    <name>About</name>
    <message>
        <source>О программе...</source>
        <translation>Info over Verdolin</translation>
    </message>
    <message>
        <source>для Microsoft Windows 9x/Me/NT/2000/XP</source>
        <translation>voor Microsoft Windows 9x/Me/NT/2000/XP</translation>
    </message>
    <message>
        <source>Версия 1.03</source>
        <translation>Versie 1.03</translation>
    </message>
    <message>
        <source>© 2026 Команда Verdolin</source>
        <translation>© 2026 Het Verdolin-team</translation>
    </message>
    <message>
        <source>Логическая игра «Быки и коровы» против компьютера</source>
        <translation>‘Stieren en koeien’, een denkspel tegen de computer</translation>
    </message>
    <message>
        <source>Программирование и дизайн: команда Verdolin</source>
        <translation>Programmering en ontwerp: het Verdolin-team</translation>
    </message>
    <message>
        <source>Тестирование: команда Verdolin</source>
        <translation>Testen: het Verdolin-team</translation>
    </message>
    <message>
        <source>Программа бесплатная: вы можете свободно пользоваться ею и делиться ею с другими. Она предоставляется «как есть», без каких-либо гарантий; авторы не отвечают за последствия её использования.</source>
        <translation>Dit programma is gratis: je mag het vrij gebruiken en met anderen delen. Het wordt geleverd ‘zoals het is’, zonder enige garantie; de makers zijn niet aansprakelijk voor de gevolgen van het gebruik ervan.</translation>
    </message>
    <message>
        <source>Используйте на свой страх и риск и не забудьте обновить базы вашего антивируса. Всего хорошего.</source>
        <translation>Gebruik op eigen risico, en vergeet niet je virusscanner bij te werken. Het beste!</translation>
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
        <translation>%1S%2K</translation>
    </message>
    <message>
        <source>Хочу Чаю</source>
        <extracomment>At most 8 characters, as the player&apos;s name box is narrow.</extracomment>
        <translation>Theetijd</translation>
    </message>
    <message>
        <source>               Мозг             </source>
        <extracomment>The spaces make the highlighted name bar span the Brain&apos;s column.</extracomment>
        <translation>               Brein            </translation>
    </message>
    <message>
        <source>Сюда вводите вариант числа</source>
        <translation>Typ hier je gok</translation>
    </message>
    <message>
        <source>Сюда вводите число быков в варианте Мозга</source>
        <translation>Typ hier hoeveel stieren de gok van het Brein heeft</translation>
    </message>
    <message>
        <source>Сюда вводите число коров в варианте Мозга</source>
        <translation>Typ hier hoeveel koeien de gok van het Brein heeft</translation>
    </message>
    <message>
        <source>&amp;Игра</source>
        <translation>&amp;Spel</translation>
    </message>
    <message>
        <source>&amp;Новая Игра</source>
        <translation>&amp;Nieuw spel</translation>
    </message>
    <message>
        <source>Начать новую игру</source>
        <translation>Een nieuw spel beginnen</translation>
    </message>
    <message>
        <source>&amp;Выход</source>
        <translation>A&amp;fsluiten</translation>
    </message>
    <message>
        <source>Выход из программы</source>
        <translation>Het spel afsluiten</translation>
    </message>
    <message>
        <source>П&amp;анель</source>
        <translation>&amp;Kladblok</translation>
    </message>
    <message>
        <source>Вызов панели (для вашего удобства)</source>
        <translation>Het kladblok openen (om bij te houden wat je weet)</translation>
    </message>
    <message>
        <source>&amp;Помощь</source>
        <translation>&amp;Help</translation>
    </message>
    <message>
        <source>&amp;Описание игры</source>
        <translation>&amp;Spelregels</translation>
    </message>
    <message>
        <source>Вызов описания игры</source>
        <translation>De spelregels tonen</translation>
    </message>
    <message>
        <source>О &amp;программе...</source>
        <translation>Info &amp;over Verdolin</translation>
    </message>
    <message>
        <source>Это ваше имя</source>
        <translation>Dit is je naam</translation>
    </message>
    <message>
        <source>Счет</source>
        <translation>Stand</translation>
    </message>
    <message>
        <source>быков  коров</source>
        <extracomment>The heads over the bulls field and the cows field, side by side.</extracomment>
        <translation>stier    koe</translation>
    </message>
    <message>
        <source>Число :</source>
        <translation>Getal:</translation>
    </message>
    <message>
        <source>Вариант Мозга</source>
        <translation>Gok van het Brein</translation>
    </message>
    <message>
        <source>Ваши ответы на варианты Мозга</source>
        <translation>Jouw antwoorden op de gokken van het Brein</translation>
    </message>
    <message>
        <source>Ответы Мозга на ваши варианты</source>
        <translation>Antwoorden van het Brein op jouw gokken</translation>
    </message>
    <message>
        <source>ОК   </source>
        <translation>OK   </translation>
    </message>
    <message>
        <source>Отмена </source>
        <translation>Annuleren </translation>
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
        <translation>Gebruik: verdolin [opties]
Stieren en koeien tegen de computer: vind het viercijferige getal van de
computer voordat hij het jouwe vindt.  Het spel spreekt de eerste taal van
het bureaublad die het kent, en Russisch als het er geen van kent
(LANGUAGE=en verdolin start het in het Engels).
Talen van het spel: %1.

Opties:
  -h, --help     Deze hulptekst tonen en afsluiten.
  -v, --version  De versie en de licentie tonen en afsluiten.

De standaardopties van Qt, zoals -platform, -style of -display, worden ook
geaccepteerd.  Geen enkele optie verandert het spel.
</translation>
    </message>
    <message>
        <source>русский</source>
        <extracomment>The name of the language of this translation, in the language itself and as it is written inside a sentence: English, Deutsch, français.</extracomment>
        <translation>Nederlands</translation>
    </message>
    <message>
        <source>© 2026 команда Verdolin
Лицензия: MIT &lt;https://opensource.org/licenses/MIT&gt;
Это свободная программа: вы можете изменять и распространять её.
Никаких гарантий в той мере, в какой это допускает закон.
</source>
        <translation>Copyright (C) 2026 Het Verdolin-team
Licentie: MIT &lt;https://opensource.org/licenses/MIT&gt;
Dit is vrije software: je mag het aanpassen en verder verspreiden.
Er is GEEN GARANTIE, voor zover de wet dat toestaat.
</translation>
    </message>
    <message>
        <source>Справка: verdolin --help.</source>
        <extracomment>After the reason the command line was refused, on the same line.</extracomment>
        <translation>Probeer ‘verdolin --help’ voor meer informatie.</translation>
    </message>
    <message>
        <source>Неизвестный параметр «%1».</source>
        <translation>Onbekende optie ‘%1’.</translation>
    </message>
    <message>
        <source>Лишний аргумент «%1»: игра не принимает аргументов.</source>
        <translation>Onverwacht argument ‘%1’: het spel neemt geen argumenten aan.</translation>
    </message>
    <message>
        <source>Нет значения после «%1».</source>
        <translation>Ontbrekende waarde na ‘%1’.</translation>
    </message>
    <message>
        <source>Лишнее значение после «%1».</source>
        <translation>Onverwachte waarde na ‘%1’.</translation>
    </message>
    <message>
        <source>не удаётся открыть окно: нет графического дисплея (заданы ли DISPLAY или WAYLAND_DISPLAY?)</source>
        <translation>kan geen venster openen: geen bruikbaar grafisch scherm (is DISPLAY of WAYLAND_DISPLAY ingesteld?)</translation>
    </message>
    <message>
        <source>%1=%2: в таком масштабе окна не нарисовать; укажите число от %3 до %4.</source>
        <extracomment>%1=%2: an environment variable and what it holds (QT_SCALE_FACTOR=nan); %3 and %4: the smallest and the largest scale, written as the variable takes them (1, 10).</extracomment>
        <translation>%1=%2: op die schaal kunnen de vensters niet getekend worden; geef een getal van %3 tot %4.</translation>
    </message>
    <message>
        <source>экран просит масштаб %1, а окна рисуются только в масштабе от %2 до %3.</source>
        <extracomment>%1: the scale the screen asks for (16, 0.5); %2 and %3: the smallest and the largest scale the windows are drawn at (1, 10).</extracomment>
        <translation>het scherm vraagt om schaal %1, maar de vensters kunnen alleen op een schaal van %2 tot %3 getekend worden.</translation>
    </message>
    <message>
        <source>Окна рисуются в масштабе от %1 до %2: в этих пределах должны лежать
QT_SCALE_FACTOR, каждый множитель QT_SCREEN_SCALE_FACTORS и масштаб экрана.
</source>
        <extracomment>Follows verdolin --help, lines of at most 80 characters; the names of the variables stay as they are. %1 and %2: the smallest and the largest scale (1, 10).</extracomment>
        <translation>De vensters worden getekend op een schaal van %1 tot %2: QT_SCALE_FACTOR, elke
factor in QT_SCREEN_SCALE_FACTORS en de schaal van het scherm moeten daarbinnen
liggen.
</translation>
    </message>
    <message>
        <source>нет платформы Qt «%1»; есть платформы: %2.</source>
        <extracomment>%1: the platform asked for with -platform or QT_QPA_PLATFORM; %2: the platforms there are, by their names (offscreen, wayland, xcb).</extracomment>
        <translation>er is geen Qt-platform ‘%1’; de platformen die er zijn: %2.</translation>
    </message>
</context>
<context>
    <name>Compromis</name>
    <message>
        <source>Ничья!</source>
        <translation>Gelijk!</translation>
    </message>
</context>
<context>
    <name>Example</name>
    <message>
        <source>Пример</source>
        <translation>Voorbeeld</translation>
    </message>
    <message>
        <source>Пусть Мозг загадал число &quot;1234&quot;.</source>
        <translation>Stel: het Brein koos ‘1234’.</translation>
    </message>
    <message>
        <source>Вот таблица соответствий вариантов чисел  количеству быков  и  коров :</source>
        <translation>Zo scoren een paar gokken in stieren en koeien:</translation>
    </message>
    <message>
        <source>5678 - 0б.0к. 9856 - 0б.0к.</source>
        <translation>5678 - 0S0K 9856 - 0S0K</translation>
    </message>
    <message>
        <source>здесь вообще нет цифр 1,2,3 или 4.</source>
        <translation>hier zit geen 1, 2, 3&#xa0;of 4&#xa0;in.</translation>
    </message>
    <message>
        <source>1234 - 4б.0к.</source>
        <translation>1234 - 4S0K</translation>
    </message>
    <message>
        <source>число совпадает с загаданным.</source>
        <translation>dit is het getal van het Brein.</translation>
    </message>
    <message>
        <source>4321 - 0б.4к. 3412 - 0б.4к.</source>
        <translation>4321 - 0S4K 3412 - 0S4K</translation>
    </message>
    <message>
        <source>все цифры данного числа присутствуют в загаданном,  но  ни одна не совпадает по местоположению.</source>
        <translation>alle cijfers van de gok zitten in het getal van het Brein, maar geen enkel staat op de goede plek.</translation>
    </message>
    <message>
        <source>1268 - 2б.0к.</source>
        <translation>1268 - 2S0K</translation>
    </message>
    <message>
        <source>1 и 2 совпадают по местоположению, а 6 и 8 отсутствуют в загаданном.</source>
        <translation>1&#xa0;en 2&#xa0;staan op hun plek, 6&#xa0;en 8&#xa0;zitten niet in het getal.</translation>
    </message>
    <message>
        <source>1742 - 1б.2к.</source>
        <translation>1742 - 1S2K</translation>
    </message>
    <message>
        <source>1 совпадает по местоположению, 4 и 2 просто присутствуют. 7 - отсутствует.</source>
        <translation>1&#xa0;staat op zijn plek, 4&#xa0;en 2&#xa0;zitten in het getal maar elders, 7&#xa0;zit er niet in.</translation>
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
        <translation>Spelregels</translation>
    </message>
    <message>
        <source>Ответ Мозга на ваш вариант</source>
        <translation>Antwoord van het Brein op jouw gok</translation>
    </message>
    <message>
        <source>Сюда вводите число, которе поможет вам отгадать число мозга</source>
        <translation>Typ hier een gok om het getal van het Brein te vinden</translation>
    </message>
    <message>
        <source>Ваше имя</source>
        <translation>Je naam</translation>
    </message>
    <message>
        <source>Счет</source>
        <translation>Stand</translation>
    </message>
    <message>
        <source>Кто зеленый - тому и принадлежит ход </source>
        <translation>Wie groen is, is aan zet</translation>
    </message>
    <message>
        <source>Вариант числа - его дает Мозг, пытаясь отгадать ваше число</source>
        <translation>De gok van het Brein terwijl het jouw getal probeert te vinden</translation>
    </message>
    <message>
        <source>Сюда вводите ваш ответ на вариант Мозга</source>
        <translation>Typ hier je antwoord op de gok van het Brein</translation>
    </message>
    <message>
        <source>Это для контроля</source>
        <translation>Om bij te houden</translation>
    </message>
    <message>
        <source>Это окно дает подсказки и комментарии</source>
        <translation>Hier staan tips en opmerkingen</translation>
    </message>
    <message>
        <source>Сюда я ввел загаданное мной число</source>
        <translation>Hier heb ik mijn geheime getal ingevuld</translation>
    </message>
    <message>
        <source>В эти 4 поля я ввожу цифры, которые отгадал</source>
        <translation>In deze 4&#xa0;vakjes vul ik de cijfers in die ik al weet</translation>
    </message>
    <message>
        <source>Зеленым я помечаю отгаданные цифры, серым отсутствующие, а красным... когда как</source>
        <translation>Groen markeer ik de gevonden cijfers, grijs de ontbrekende, en rood… hangt ervan af</translation>
    </message>
    <message>
        <source>Пример использования Панели</source>
        <translation>Voorbeeld van het kladblok in gebruik</translation>
    </message>
    <message>
        <source>пример</source>
        <translation>demo</translation>
    </message>
    <message>
        <source>Правила  можно  понять  быстрее  посмотрев</source>
        <extracomment>The link &quot;пример&quot; and a full stop follow on the same line.</extracomment>
        <translation>De   regels   worden   sneller   duidelijk   met   deze</translation>
    </message>
    <message>
        <source>Назначение некоторых объектов</source>
        <translation>Waar een paar onderdelen voor dienen</translation>
    </message>
    <message>
        <source>Мозг  и  вы  загадываете по четырехзначному числу.  В загаданном числе не должно быть нуля,  и  цифры не должны  повторяться.  Цель игры - отгадать  число  противника.  Победит  тот,  кто   первый   это</source>
        <extracomment>Exactly three lines on the page; the next text goes on from the fourth.</extracomment>
        <translation>Het Brein en jij bedenken elk een getal van vier cijfers. Er mag geen nul in zitten en geen cijfer mag twee keer voorkomen. Het doel van het spel is het getal van de tegenstander te raden, en wie dat als eerste lukt, wint. De</translation>
    </message>
    <message>
        <source>сделает.   Правила  игры  допускают  ничью.  Ничья   будет,  если  вы отгадали  числа  друг-друга  за  одинаковое  число  ходов. </source>
        <translation>regels staan een gelijkspel toe: het is gelijkspel als jullie elkaars getal in evenveel zetten raden.</translation>
    </message>
    <message>
        <source>Итак,   вы   загадали   число.   Мозг  ходит  первым   и   сообщает  вам вариант  числа.   Вы   сравниваете  его  с  загаданным   и  сообщаете количество быков и коров.</source>
        <translation>Je hebt dus een getal bedacht. Het Brein begint en geeft je zijn gok. Jij vergelijkt die met je getal en zegt hoeveel stieren en koeien erin zitten.</translation>
    </message>
    <message>
        <source>Один  бык  означает, что  какая-то цифра  в  вашем  варианте числа присутствует    и    совпадает    по    местоположению   с   цифрой    в загаданном   Мозгом  числе.   Одна  корова  означает,  что  какая-то</source>
        <extracomment>Exactly three lines on the page; the next text goes on from the fourth.</extracomment>
        <translation>Eén stier betekent dat een van de cijfers van je gok ook in het getal van het Brein zit, en op dezelfde plek. Eén koe betekent dat een van de cijfers van je gok ook in het getal van het Brein zit, maar op een</translation>
    </message>
    <message>
        <source>цифра     в     вашем      варианте      числа      присутствует     в    числе загаданном   Мозгом,  но  по местоположению  с  ней  не  совпадает.</source>
        <translation>andere plek.</translation>
    </message>
    <message>
        <source>Помимо  всего прочего,  в  программе  предусмотрена  панель.  Она предназначена  исключительно  для  вашего  удобства   и  никак  не  влияет на  ход  игры.  Сюда  вы  можете поместить загаданное  вами </source>
        <extracomment>Exactly three lines on the page; the next text goes on from the fourth.</extracomment>
        <translation>Verder heeft het spel een kladblok. Dat is er alleen voor jouw gemak en heeft geen invloed op het spel. Je kunt er je geheime getal in zetten (het Brein ziet het daar niet), je antwoorden automatisch laten invullen (de knop</translation>
    </message>
    <message>
        <source>число (Мозг его там не увидит), автоматизировать ваши ответы на варианты мозга (кнопка &quot;Авто&quot;),  а так-же помечать цифры,  которые вы  уже  отгадали,  отсутствующие цифры  и  т.д.    А  вообще,  панель вы  можете  использовать  как  вам  угодно.</source>
        <translation>‘Auto’) en de cijfers markeren die je al gevonden hebt, die ontbreken enzovoort. Kortom, gebruik het kladblok zoals je wilt.</translation>
    </message>
    <message>
        <source>Значок игры: зелёная рогатая голова</source>
        <translation>Pictogram van het spel: een groen hoofd met hoorns</translation>
    </message>
    <message>
        <source>Название игры: Verdolin</source>
        <translation>Naam van het spel: Verdolin</translation>
    </message>
    <message>
        <source>Главное окно посреди игры, с подписями: ваше имя, счёт, ход Мозга, его вариант числа 4186 и ваш ответ на него, оба столбца ходов и окно подсказок</source>
        <translation>Het hoofdvenster midden in een spel, met uitleg bij je naam, de stand, de zet van het Brein, zijn gok 4186&#xa0;en je antwoord erop, beide kolommen met zetten en het vak met tips</translation>
    </message>
    <message>
        <source>Панель во время игры, с подписями: загаданное число 6814, цифра 5 в третьем поле, цифры, помеченные цветом, и кнопка «Авто»</source>
        <translation>Het kladblok tijdens een spel, met uitleg bij het geheime getal 6814, het cijfer 5&#xa0;in het derde vakje, de gekleurde cijfers en de knop ‘Auto’</translation>
    </message>
    <message>
        <source>При нажатии этой кнопки, компьютер сравнивает       ваше число              с вариантом   мозга,    определяет число быков и коров, и записывает их в соответствующие поля.</source>
        <extracomment>The wide gaps end the third and the fifth line, where the picture&apos;s leader lines to the number field and the button start.</extracomment>
        <translation>Als je op deze knop drukt, vergelijkt de computer                    jouw getal                    met de gok                    van het Brein,                    telt de stieren en koeien en vult ze in de vakjes in.</translation>
    </message>
</context>
<context>
    <name>Message</name>
    <message>
        <source>Чтобы начать игру выберете пункт &quot;Новая Игра&quot; в меню &quot;Игра&quot;.</source>
        <translation>Kies ‘Nieuw spel’ in het menu ‘Spel’ om te beginnen.</translation>
    </message>
    <message>
        <source>Мозг выдал свой вариант числа. Сколько в нем быков и коров?</source>
        <translation>Het Brein heeft zijn gok gedaan. Hoeveel stieren en koeien zitten erin?</translation>
    </message>
    <message>
        <source>Уверены?  Тогда нажмите &quot;ОК&quot;.  Иначе нажмите &quot;Отмена&quot;.</source>
        <translation>Zeker? Druk dan op ‘OK’. Zo niet, druk op ‘Annuleren’.</translation>
    </message>
    <message>
        <source>Сумма быков и коров не может превышать 4-х!   Смотрите правила игры.</source>
        <translation>Stieren en koeien samen kunnen niet meer dan 4&#xa0;zijn! Zie de spelregels.</translation>
    </message>
    <message>
        <source>Введите вариант числа. Мозг ответит вам сколько в нем быков и коров.</source>
        <translation>Typ je gok. Het Brein zegt je hoeveel stieren en koeien erin zitten.</translation>
    </message>
    <message>
        <source>Цифры не должны повторяться!</source>
        <translation>Cijfers mogen niet twee keer voorkomen!</translation>
    </message>
    <message>
        <source>Мозг отгадал ваше число.</source>
        <translation>Het Brein heeft je getal geraden.</translation>
    </message>
    <message>
        <source>Мозг проиграл - вы общипали его как цыпленка!</source>
        <translation>Het Brein heeft verloren: je hebt het kaalgeplukt als een kip!</translation>
    </message>
    <message>
        <source>В этот раз Мозгу повезло, и он выиграл. Но так будет не всегда...</source>
        <translation>Deze keer had het Brein geluk en won het. Maar zo gaat het niet altijd…</translation>
    </message>
    <message>
        <source>Ничья - Победила Дружба!</source>
        <translation>Gelijkspel: de vriendschap wint!</translation>
    </message>
    <message>
        <source>Вы где-то неправильно сообщили количество быков и коров.</source>
        <translation>Je hebt ergens de stieren of koeien verkeerd opgegeven.</translation>
    </message>
</context>
<context>
    <name>Outcome</name>
    <message>
        <source>Хотите сыграть еще раз?</source>
        <translation>Wil je nog een keer spelen?</translation>
    </message>
    <message>
        <source>Да   </source>
        <translation>Ja   </translation>
    </message>
    <message>
        <source>Нет  </source>
        <translation>Nee  </translation>
    </message>
</context>
<context>
    <name>Over</name>
    <message>
        <source>Проигрыш...</source>
        <translation>Nederlaag…</translation>
    </message>
    <message>
        <source>Вы проиграли</source>
        <translation>Verloren!</translation>
    </message>
    <message>
        <source>Число Мозга:</source>
        <translation>Zijn getal:</translation>
    </message>
</context>
<context>
    <name>Panel</name>
    <message>
        <source>Панель</source>
        <translation>Kladblok</translation>
    </message>
    <message>
        <source>Сюда вы можете поместить ваше число</source>
        <translation>Hier kun je je getal neerzetten</translation>
    </message>
    <message>
        <source>Сюда вы можете поместить одну цифру</source>
        <translation>Hier kun je één cijfer neerzetten</translation>
    </message>
    <message>
        <source>Ваше число</source>
        <translation>Je getal</translation>
    </message>
    <message>
        <source>Поле %1</source>
        <translation>Vakje %1</translation>
    </message>
    <message>
        <source>Вопросительный знак</source>
        <translation>Vraagteken</translation>
    </message>
    <message>
        <source>Восклицательный знак</source>
        <translation>Uitroepteken</translation>
    </message>
    <message>
        <source>Звёздочка</source>
        <translation>Sterretje</translation>
    </message>
    <message>
        <source>Очистка</source>
        <translation>Wissen</translation>
    </message>
    <message>
        <source>Авто</source>
        <translation>Auto</translation>
    </message>
    <message>
        <source>Закрыть</source>
        <translation>Sluiten</translation>
    </message>
</context>
<context>
    <name>Spoken</name>
    <message numerus="yes">
        <source>%n коров</source>
        <translation>
            <numerusform>%n koe</numerusform>
            <numerusform>%n koeien</numerusform>
        </translation>
    </message>
    <message numerus="yes">
        <source>%n быков</source>
        <translation>
            <numerusform>%n stier</numerusform>
            <numerusform>%n stieren</numerusform>
        </translation>
    </message>
    <message>
        <source>пока пусто</source>
        <translation>Nog leeg</translation>
    </message>
    <message>
        <source>у вас %1, у Мозга %2</source>
        <translation>jij %1, het Brein %2</translation>
    </message>
    <message>
        <source>синяя</source>
        <translation>blauw</translation>
    </message>
    <message>
        <source>серая</source>
        <translation>grijs</translation>
    </message>
    <message>
        <source>зелёная</source>
        <translation>groen</translation>
    </message>
    <message>
        <source>красная</source>
        <translation>rood</translation>
    </message>
    <message>
        <source>Вариант Мозга: %1. %2</source>
        <translation>Gok van het Brein: %1. %2</translation>
    </message>
    <message>
        <source>Ответ Мозга: %1.</source>
        <translation>Antwoord van het Brein: %1.</translation>
    </message>
    <message>
        <source>Ваш вариант: %1.</source>
        <translation>Jouw gok: %1.</translation>
    </message>
    <message>
        <source>Счёт: %1.</source>
        <translation>Stand: %1.</translation>
    </message>
    <message>
        <source>Ваш ход.</source>
        <translation>Jij bent aan zet.</translation>
    </message>
    <message>
        <source>Ход Мозга.</source>
        <translation>Het Brein is aan zet.</translation>
    </message>
    <message>
        <source>%1, ваш ход</source>
        <translation>%1, jij bent aan zet</translation>
    </message>
    <message>
        <source>Мозг, ход Мозга</source>
        <translation>Brein, aan zet</translation>
    </message>
    <message>
        <source>Мозг</source>
        <translation>Brein</translation>
    </message>
    <message>
        <source>Счёт: %1</source>
        <translation>Stand: %1</translation>
    </message>
    <message>
        <source>Вариант Мозга: %1</source>
        <translation>Gok van het Brein: %1</translation>
    </message>
    <message>
        <source>нет</source>
        <translation>geen</translation>
    </message>
    <message>
        <source>Число быков: %1</source>
        <translation>Stieren: %1</translation>
    </message>
    <message>
        <source>не введено</source>
        <translation>niet ingevuld</translation>
    </message>
    <message>
        <source>Число коров: %1</source>
        <translation>Koeien: %1</translation>
    </message>
    <message>
        <source>Ваш вариант: %1</source>
        <translation>Jouw gok: %1</translation>
    </message>
    <message>
        <source>пусто</source>
        <translation>leeg</translation>
    </message>
    <message>
        <source>Число Мозга: %1</source>
        <translation>Getal van het Brein: %1</translation>
    </message>
    <message>
        <source>Цифра %1, %2</source>
        <translation>Cijfer %1, %2</translation>
    </message>
</context>
<context>
    <name>Welcome</name>
    <message>
        <source>Добро пожаловать!</source>
        <translation>Welkom!</translation>
    </message>
    <message>
        <source>Введите ваше имя</source>
        <translation>Typ je naam</translation>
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
        <translation>Overwinning!</translation>
    </message>
    <message>
        <source>Вы победили!</source>
        <translation>Gewonnen!</translation>
    </message>
</context>
<context>
    <name>YourError</name>
    <message>
        <source>Вы где-то ошиблись!</source>
        <translation>Foutje!</translation>
    </message>
    <message>
        <source>(проверьте ваши ответы)</source>
        <translation>(controleer je antwoorden)</translation>
    </message>
    <message>
        <source>Нет</source>
        <translation>Nee</translation>
    </message>
</context>
<context>
    <name>YourNumber</name>
    <message>
        <source>Мозг отгадал число!</source>
        <translation>Betrapt!</translation>
    </message>
    <message>
        <source>Ваше число :  </source>
        <translation>Je getal:  </translation>
    </message>
    <message>
        <source>У вас остался последний ход!</source>
        <translation>Je hebt nog één laatste zet!</translation>
    </message>
    <message>
        <source>Если сейчас вы не отгадаете</source>
        <translation>Als je zijn getal nu niet</translation>
    </message>
    <message>
        <source>число, то вы проиграете</source>
        <translation>raadt, heb je verloren</translation>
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
        <translation>Stieren en koeien</translation>
    </message>
    <message>
        <source>Guess the computer&apos;s four-digit number before it guesses yours</source>
        <translation>Raad het viercijferige getal van de computer voordat hij het jouwe raadt</translation>
    </message>
    <message>
        <source>bulls;cows;number;guess;logic;</source>
        <extracomment>Words a player may look for the game by, each ended by a semicolon; as many as the language needs.</extracomment>
        <translation>stieren;koeien;getal;raden;logica;denkspel;</translation>
    </message>
    <message>
        <source>Bulls and cows against the computer</source>
        <translation>Stieren en koeien tegen de computer</translation>
    </message>
    <message>
        <source>You and the computer each hide a four-digit number with different digits from 1 to 9 and take turns guessing the other&apos;s number. Every guess is answered with bulls, right digits in the right place, and cows, right digits in another place.</source>
        <translation>Jij en de computer verbergen elk een getal van vier verschillende cijfers van 1 tot 9 en raden om de beurt het getal van de ander. Elke gok krijgt als antwoord stieren, goede cijfers op de goede plek, en koeien, goede cijfers op een andere plek.</translation>
    </message>
    <message>
        <source>Whoever finds the other&apos;s number first wins. A notepad panel keeps track of your own number and of the digits you have ruled out.</source>
        <translation>Wie als eerste het getal van de ander vindt, wint. Een kladblok houdt je eigen getal bij en de cijfers die je al hebt uitgesloten.</translation>
    </message>
    <message>
        <source>The game speaks the desktop&apos;s language where it knows it, and Russian where it does not.</source>
        <translation>Het spel spreekt de taal van het bureaublad als het die kent, en anders Russisch.</translation>
    </message>
    <message>
        <source>bulls</source>
        <translation>stieren</translation>
    </message>
    <message>
        <source>cows</source>
        <translation>koeien</translation>
    </message>
    <message>
        <source>number</source>
        <translation>getal</translation>
    </message>
    <message>
        <source>guess</source>
        <translation>raden</translation>
    </message>
    <message>
        <source>logic</source>
        <translation>logica</translation>
    </message>
</context>
</TS>
