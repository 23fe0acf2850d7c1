<?xml version="1.0" encoding="utf-8"?>
<!DOCTYPE TS>
<TS version="2.1" language="da" sourcelanguage="ru_RU">
<context>
    <name>About</name>
    <message>
        <source>О программе...</source>
        <translation>Om Verdolin</translation>
    </message>
    <message>
        <source>для Microsoft Windows 9x/Me/NT/2000/XP</source>
        <translation>til Microsoft Windows 9x/Me/NT/2000/XP</translation>
    </message>
    <message>
        <source>Версия 1.03</source>
        <translation>Version 1.03</translation>
    </message>
    <message>
        <source>© 2026 Команда Verdolin</source>
        <translation>© 2026 Verdolin-holdet</translation>
    </message>
    <message>
        <source>Логическая игра «Быки и коровы» против компьютера</source>
        <translation>Tyre og køer – et logikspil mod computeren</translation>
    </message>
    <message>
        <source>Программирование и дизайн: команда Verdolin</source>
        <translation>Programmering og design: Verdolin-holdet</translation>
    </message>
    <message>
        <source>Тестирование: команда Verdolin</source>
        <translation>Test: Verdolin-holdet</translation>
    </message>
    <message>
        <source>Программа бесплатная: вы можете свободно пользоваться ею и делиться ею с другими. Она предоставляется «как есть», без каких-либо гарантий; авторы не отвечают за последствия её использования.</source>
        <translation>Programmet er gratis: Du må frit bruge det og dele det med andre. Det leveres, som det er, uden nogen form for garanti, og forfatterne hæfter ikke for følgerne af at bruge det.</translation>
    </message>
    <message>
        <source>Используйте на свой страх и риск и не забудьте обновить базы вашего антивируса. Всего хорошего.</source>
        <translation>Brug det på eget ansvar, og glem ikke at opdatere dit antivirusprogram. Hav det godt!</translation>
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
        <translation>%1t%2k</translation>
    </message>
    <message>
        <source>Хочу Чаю</source>
        <extracomment>At most 8 characters, as the player&apos;s name box is narrow.</extracomment>
        <translation>Te, tak</translation>
    </message>
    <message>
        <source>               Мозг             </source>
        <extracomment>The spaces make the highlighted name bar span the Brain&apos;s column.</extracomment>
        <translation>            Hjernen          </translation>
    </message>
    <message>
        <source>Сюда вводите вариант числа</source>
        <translation>Skriv dit gæt her</translation>
    </message>
    <message>
        <source>Сюда вводите число быков в варианте Мозга</source>
        <translation>Skriv antallet af tyre i Hjernens gæt her</translation>
    </message>
    <message>
        <source>Сюда вводите число коров в варианте Мозга</source>
        <translation>Skriv antallet af køer i Hjernens gæt her</translation>
    </message>
    <message>
        <source>&amp;Игра</source>
        <translation>&amp;Spil</translation>
    </message>
    <message>
        <source>&amp;Новая Игра</source>
        <translation>&amp;Nyt spil</translation>
    </message>
    <message>
        <source>Начать новую игру</source>
        <translation>Start et nyt spil</translation>
    </message>
    <message>
        <source>&amp;Выход</source>
        <translation>&amp;Afslut</translation>
    </message>
    <message>
        <source>Выход из программы</source>
        <translation>Afslut spillet</translation>
    </message>
    <message>
        <source>П&amp;анель</source>
        <translation>&amp;Panel</translation>
    </message>
    <message>
        <source>Вызов панели (для вашего удобства)</source>
        <translation>Vis panelet (en hjælp til dig)</translation>
    </message>
    <message>
        <source>&amp;Помощь</source>
        <translation>&amp;Hjælp</translation>
    </message>
    <message>
        <source>&amp;Описание игры</source>
        <translation>&amp;Spillets regler</translation>
    </message>
    <message>
        <source>Вызов описания игры</source>
        <translation>Vis spillets regler</translation>
    </message>
    <message>
        <source>О &amp;программе...</source>
        <translation>&amp;Om Verdolin</translation>
    </message>
    <message>
        <source>Это ваше имя</source>
        <translation>Dette er dit navn</translation>
    </message>
    <message>
        <source>Счет</source>
        <translation>Stilling</translation>
    </message>
    <message>
        <source>быков  коров</source>
        <extracomment>The heads over the bulls field and the cows field, side by side.</extracomment>
        <translation>tyre    køer</translation>
    </message>
    <message>
        <source>Число :</source>
        <translation>Gæt:</translation>
    </message>
    <message>
        <source>Вариант Мозга</source>
        <translation>Hjernens gæt</translation>
    </message>
    <message>
        <source>Ваши ответы на варианты Мозга</source>
        <translation>Dine svar på Hjernens gæt</translation>
    </message>
    <message>
        <source>Ответы Мозга на ваши варианты</source>
        <translation>Hjernens svar på dine gæt</translation>
    </message>
    <message>
        <source>ОК   </source>
        <translation>OK   </translation>
    </message>
    <message>
        <source>Отмена </source>
        <translation>Annuller </translation>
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
        <translation>Brug: verdolin [tilvalg]
Tyre og køer mod computeren: Find computerens firecifrede tal, før den finder
dit.  Spillet taler det første af skrivebordets sprog, som det kender, og
russisk, hvis det ikke kender nogen af dem (LANGUAGE=en verdolin starter det
på engelsk).
Spillets sprog: %1.

Tilvalg:
  -h, --help     Vis denne hjælp, og afslut.
  -v, --version  Vis version og licens, og afslut.

Qt&apos;s standardtilvalg, såsom -platform, -style eller -display, accepteres
også.  Intet tilvalg ændrer spillet.
</translation>
    </message>
    <message>
        <source>русский</source>
        <extracomment>The name of the language of this translation, in the language itself and as it is written inside a sentence: English, Deutsch, français.</extracomment>
        <translation>dansk</translation>
    </message>
    <message>
        <source>© 2026 команда Verdolin
Лицензия: MIT &lt;https://opensource.org/licenses/MIT&gt;
Это свободная программа: вы можете изменять и распространять её.
Никаких гарантий в той мере, в какой это допускает закон.
</source>
        <translation>© 2026 Verdolin-holdet
Licens: MIT &lt;https://opensource.org/licenses/MIT&gt;
Dette er fri software: Du må frit ændre og videregive det.
Der er INGEN GARANTI, i det omfang loven tillader det.
</translation>
    </message>
    <message>
        <source>Справка: verdolin --help.</source>
        <extracomment>After the reason the command line was refused, on the same line.</extracomment>
        <translation>Hjælp: verdolin --help.</translation>
    </message>
    <message>
        <source>Неизвестный параметр «%1».</source>
        <translation>Ukendt tilvalg »%1«.</translation>
    </message>
    <message>
        <source>Лишний аргумент «%1»: игра не принимает аргументов.</source>
        <translation>Overskydende argument »%1«: Spillet tager ingen argumenter.</translation>
    </message>
    <message>
        <source>Нет значения после «%1».</source>
        <translation>Der mangler en værdi efter »%1«.</translation>
    </message>
    <message>
        <source>Лишнее значение после «%1».</source>
        <translation>Overskydende værdi efter »%1«.</translation>
    </message>
    <message>
        <source>не удаётся открыть окно: нет графического дисплея (заданы ли DISPLAY или WAYLAND_DISPLAY?)</source>
        <translation>kan ikke åbne et vindue: ingen grafisk skærm (er DISPLAY eller WAYLAND_DISPLAY sat?)</translation>
    </message>
    <message>
        <source>%1=%2: в таком масштабе окна не нарисовать; укажите число от %3 до %4.</source>
        <extracomment>%1=%2: an environment variable and what it holds (QT_SCALE_FACTOR=nan); %3 and %4: the smallest and the largest scale, written as the variable takes them (1, 10).</extracomment>
        <translation>%1=%2: I den skala kan vinduerne ikke tegnes; angiv et tal fra %3 til %4.</translation>
    </message>
    <message>
        <source>экран просит масштаб %1, а окна рисуются только в масштабе от %2 до %3.</source>
        <extracomment>%1: the scale the screen asks for (16, 0.5); %2 and %3: the smallest and the largest scale the windows are drawn at (1, 10).</extracomment>
        <translation>skærmen beder om skalaen %1, men vinduerne kan kun tegnes i en skala fra %2 til %3.</translation>
    </message>
    <message>
        <source>Окна рисуются в масштабе от %1 до %2: в этих пределах должны лежать
QT_SCALE_FACTOR, каждый множитель QT_SCREEN_SCALE_FACTORS и масштаб экрана.
</source>
        <extracomment>Follows verdolin --help, lines of at most 80 characters; the names of the variables stay as they are. %1 and %2: the smallest and the largest scale (1, 10).</extracomment>
        <translation>Vinduerne tegnes i en skala fra %1 til %2: QT_SCALE_FACTOR, hver faktor i
QT_SCREEN_SCALE_FACTORS og skærmens egen skala skal ligge i det interval.
</translation>
    </message>
    <message>
        <source>нет платформы Qt «%1»; есть платформы: %2.</source>
        <extracomment>%1: the platform asked for with -platform or QT_QPA_PLATFORM; %2: the platforms there are, by their names (offscreen, wayland, xcb).</extracomment>
        <translation>der er ingen Qt-platform »%1«; de platforme, der findes, er: %2.</translation>
    </message>
</context>
<context>
    <name>Compromis</name>
    <message>
        <source>Ничья!</source>
        <translation>Remis!</translation>
    </message>
</context>
<context>
    <name>Example</name>
    <message>
        <source>Пример</source>
        <translation>Eksempel</translation>
    </message>
    <message>
        <source>Пусть Мозг загадал число &quot;1234&quot;.</source>
        <translation>Antag, at Hjernens tal er 1234.</translation>
    </message>
    <message>
        <source>Вот таблица соответствий вариантов чисел  количеству быков  и  коров :</source>
        <translation>Her er, hvad nogle gæt giver i tyre og køer:</translation>
    </message>
    <message>
        <source>5678 - 0б.0к. 9856 - 0б.0к.</source>
        <translation>5678 – 0t0k 9856 – 0t0k</translation>
    </message>
    <message>
        <source>здесь вообще нет цифр 1,2,3 или 4.</source>
        <translation>ingen af dem har 1, 2, 3&#xa0;eller 4.</translation>
    </message>
    <message>
        <source>1234 - 4б.0к.</source>
        <translation>1234 – 4t0k</translation>
    </message>
    <message>
        <source>число совпадает с загаданным.</source>
        <translation>det er Hjernens tal.</translation>
    </message>
    <message>
        <source>4321 - 0б.4к. 3412 - 0б.4к.</source>
        <translation>4321 – 0t4k 3412 – 0t4k</translation>
    </message>
    <message>
        <source>все цифры данного числа присутствуют в загаданном,  но  ни одна не совпадает по местоположению.</source>
        <translation>alle gættets cifre er i Hjernens tal, men ingen står på sin plads.</translation>
    </message>
    <message>
        <source>1268 - 2б.0к.</source>
        <translation>1268 – 2t0k</translation>
    </message>
    <message>
        <source>1 и 2 совпадают по местоположению, а 6 и 8 отсутствуют в загаданном.</source>
        <translation>1 og 2 står på deres pladser, og 6 og 8&#xa0;er slet ikke i tallet.</translation>
    </message>
    <message>
        <source>1742 - 1б.2к.</source>
        <translation>1742 – 1t2k</translation>
    </message>
    <message>
        <source>1 совпадает по местоположению, 4 и 2 просто присутствуют. 7 - отсутствует.</source>
        <translation>1 står på sin plads, 4 og 2 er i tallet, men et andet sted, og 7 er der ikke.</translation>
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
        <translation>Spillets regler</translation>
    </message>
    <message>
        <source>Ответ Мозга на ваш вариант</source>
        <translation>Hjernens svar på dit gæt</translation>
    </message>
    <message>
        <source>Сюда вводите число, которе поможет вам отгадать число мозга</source>
        <translation>Skriv et gæt her for at komme nærmere Hjernens tal</translation>
    </message>
    <message>
        <source>Ваше имя</source>
        <translation>Dit navn</translation>
    </message>
    <message>
        <source>Счет</source>
        <translation>Stilling</translation>
    </message>
    <message>
        <source>Кто зеленый - тому и принадлежит ход </source>
        <translation>Den, der er grøn, er i trækket </translation>
    </message>
    <message>
        <source>Вариант числа - его дает Мозг, пытаясь отгадать ваше число</source>
        <translation>Hjernens gæt, når den prøver at finde dit tal</translation>
    </message>
    <message>
        <source>Сюда вводите ваш ответ на вариант Мозга</source>
        <translation>Skriv dit svar på Hjernens gæt her</translation>
    </message>
    <message>
        <source>Это для контроля</source>
        <translation>Til at holde styr på spillet</translation>
    </message>
    <message>
        <source>Это окно дает подсказки и комментарии</source>
        <translation>Her får du tip og kommentarer</translation>
    </message>
    <message>
        <source>Сюда я ввел загаданное мной число</source>
        <translation>Her skrev jeg det tal, jeg tænkte på</translation>
    </message>
    <message>
        <source>В эти 4 поля я ввожу цифры, которые отгадал</source>
        <translation>I disse 4&#xa0;felter skriver jeg de cifre, jeg har fundet</translation>
    </message>
    <message>
        <source>Зеленым я помечаю отгаданные цифры, серым отсутствующие, а красным... когда как</source>
        <translation>Fundne cifre markerer jeg med grønt, dem, der mangler, med gråt, og med rødt … hvad jeg har lyst til</translation>
    </message>
    <message>
        <source>Пример использования Панели</source>
        <translation>Et eksempel på brug af panelet</translation>
    </message>
    <message>
        <source>пример</source>
        <translation>her</translation>
    </message>
    <message>
        <source>Правила  можно  понять  быстрее  посмотрев</source>
        <extracomment>The link &quot;пример&quot; and a full stop follow on the same line.</extracomment>
        <translation>Et eksempel gør reglerne lettere at forstå: se</translation>
    </message>
    <message>
        <source>Назначение некоторых объектов</source>
        <translation>Hvad nogle af tingene er til</translation>
    </message>
    <message>
        <source>Мозг  и  вы  загадываете по четырехзначному числу.  В загаданном числе не должно быть нуля,  и  цифры не должны  повторяться.  Цель игры - отгадать  число  противника.  Победит  тот,  кто   первый   это</source>
        <extracomment>Exactly three lines on the page; the next text goes on from the fourth.</extracomment>
        <translation>Hjernen og du tænker hver på et firecifret tal uden nul og uden at bruge et ciffer to gange. Målet med spillet er at gætte modstanderens tal, og den, der gør det først, vinder. Reglerne tillader uafgjort: Gætter I</translation>
    </message>
    <message>
        <source>сделает.   Правила  игры  допускают  ничью.  Ничья   будет,  если  вы отгадали  числа  друг-друга  за  одинаковое  число  ходов. </source>
        <translation>hinandens tal på lige mange træk, bliver spillet uafgjort.</translation>
    </message>
    <message>
        <source>Итак,   вы   загадали   число.   Мозг  ходит  первым   и   сообщает  вам вариант  числа.   Вы   сравниваете  его  с  загаданным   и  сообщаете количество быков и коров.</source>
        <translation>Du har altså tænkt på dit tal. Hjernen trækker først og fortæller dig sit gæt. Du sammenligner gættet med dit tal og fortæller Hjernen, hvor mange tyre og køer det giver.</translation>
    </message>
    <message>
        <source>Один  бык  означает, что  какая-то цифра  в  вашем  варианте числа присутствует    и    совпадает    по    местоположению   с   цифрой    в загаданном   Мозгом  числе.   Одна  корова  означает,  что  какая-то</source>
        <extracomment>Exactly three lines on the page; the next text goes on from the fourth.</extracomment>
        <translation>En tyr betyder, at et af cifrene i dit gæt også er i det tal, Hjernen har tænkt på, og står på samme plads. En ko betyder, at et af cifrene i dit gæt også er i det tal, Hjernen har tænkt på, men står på en</translation>
    </message>
    <message>
        <source>цифра     в     вашем      варианте      числа      присутствует     в    числе загаданном   Мозгом,  но  по местоположению  с  ней  не  совпадает.</source>
        <translation>anden plads.</translation>
    </message>
    <message>
        <source>Помимо  всего прочего,  в  программе  предусмотрена  панель.  Она предназначена  исключительно  для  вашего  удобства   и  никак  не  влияет на  ход  игры.  Сюда  вы  можете поместить загаданное  вами </source>
        <extracomment>Exactly three lines on the page; the next text goes on from the fourth.</extracomment>
        <translation>Derudover har spillet et panel. Det er der kun for din skyld og har ingen indflydelse på spillet. Her kan du skrive dit eget tal (Hjernen kan ikke se det), få dine svar på Hjernens gæt regnet ud (knappen »Auto«) </translation>
    </message>
    <message>
        <source>число (Мозг его там не увидит), автоматизировать ваши ответы на варианты мозга (кнопка &quot;Авто&quot;),  а так-же помечать цифры,  которые вы  уже  отгадали,  отсутствующие цифры  и  т.д.    А  вообще,  панель вы  можете  использовать  как  вам  угодно.</source>
        <translation>og markere de cifre, du allerede har fundet, dem, der mangler, og så videre. Kort sagt kan du bruge panelet, som du vil.</translation>
    </message>
    <message>
        <source>Значок игры: зелёная рогатая голова</source>
        <translation>Spillets ikon: et grønt hoved med horn</translation>
    </message>
    <message>
        <source>Название игры: Verdolin</source>
        <translation>Spillets navn: Verdolin</translation>
    </message>
    <message>
        <source>Главное окно посреди игры, с подписями: ваше имя, счёт, ход Мозга, его вариант числа 4186 и ваш ответ на него, оба столбца ходов и окно подсказок</source>
        <translation>Hovedvinduet midt i et spil med forklaringer til dit navn, stillingen, Hjernens træk, dens gæt 4186 og dit svar på det, begge kolonner med træk og feltet med tip</translation>
    </message>
    <message>
        <source>Панель во время игры, с подписями: загаданное число 6814, цифра 5 в третьем поле, цифры, помеченные цветом, и кнопка «Авто»</source>
        <translation>Panelet under et spil med forklaringer til det tal, du har tænkt på, 6814, cifret 5 i det tredje felt, de farvemarkerede cifre og knappen »Auto«</translation>
    </message>
    <message>
        <source>При нажатии этой кнопки, компьютер сравнивает       ваше число              с вариантом   мозга,    определяет число быков и коров, и записывает их в соответствующие поля.</source>
        <extracomment>The wide gaps end the third and the fifth line, where the picture&apos;s leader lines to the number field and the button start.</extracomment>
        <translation>Når du trykker på denne knap, sammenligner computeren            dit tal              med Hjernens   gæt, tæller tyre og køer og skriver dem i&#xa0;deres felter.</translation>
    </message>
</context>
<context>
    <name>Message</name>
    <message>
        <source>Чтобы начать игру выберете пункт &quot;Новая Игра&quot; в меню &quot;Игра&quot;.</source>
        <translation>Vælg »Nyt spil« i menuen »Spil« for at starte et spil.</translation>
    </message>
    <message>
        <source>Мозг выдал свой вариант числа. Сколько в нем быков и коров?</source>
        <translation>Hjernen har gættet. Hvor mange tyre og køer giver det?</translation>
    </message>
    <message>
        <source>Уверены?  Тогда нажмите &quot;ОК&quot;.  Иначе нажмите &quot;Отмена&quot;.</source>
        <translation>Sikker? Så tryk på »OK«. Hvis ikke, så tryk på »Annuller«.</translation>
    </message>
    <message>
        <source>Сумма быков и коров не может превышать 4-х!   Смотрите правила игры.</source>
        <translation>Tyre og køer kan tilsammen højst være 4! Se reglerne.</translation>
    </message>
    <message>
        <source>Введите вариант числа. Мозг ответит вам сколько в нем быков и коров.</source>
        <translation>Skriv dit gæt. Hjernen fortæller dig, hvor mange tyre og køer det giver.</translation>
    </message>
    <message>
        <source>Цифры не должны повторяться!</source>
        <translation>Et ciffer må ikke gentages!</translation>
    </message>
    <message>
        <source>Мозг отгадал ваше число.</source>
        <translation>Hjernen har gættet dit tal.</translation>
    </message>
    <message>
        <source>Мозг проиграл - вы общипали его как цыпленка!</source>
        <translation>Hjernen har tabt – du gjorde kål på den!</translation>
    </message>
    <message>
        <source>В этот раз Мозгу повезло, и он выиграл. Но так будет не всегда...</source>
        <translation>Hjernen var heldig og vandt denne gang. Men sådan går det ikke altid …</translation>
    </message>
    <message>
        <source>Ничья - Победила Дружба!</source>
        <translation>Uafgjort – venskabet vinder!</translation>
    </message>
    <message>
        <source>Вы где-то неправильно сообщили количество быков и коров.</source>
        <translation>Et sted har du givet et forkert antal tyre og køer.</translation>
    </message>
</context>
<context>
    <name>Outcome</name>
    <message>
        <source>Хотите сыграть еще раз?</source>
        <translation>Vil du spille igen?</translation>
    </message>
    <message>
        <source>Да   </source>
        <translation>Ja   </translation>
    </message>
    <message>
        <source>Нет  </source>
        <translation>Nej  </translation>
    </message>
</context>
<context>
    <name>Over</name>
    <message>
        <source>Проигрыш...</source>
        <translation>Nederlag</translation>
    </message>
    <message>
        <source>Вы проиграли</source>
        <translation>Du tabte</translation>
    </message>
    <message>
        <source>Число Мозга:</source>
        <translation>Hjernens tal:</translation>
    </message>
</context>
<context>
    <name>Panel</name>
    <message>
        <source>Панель</source>
        <translation>Panel</translation>
    </message>
    <message>
        <source>Сюда вы можете поместить ваше число</source>
        <translation>Her kan du skrive dit tal</translation>
    </message>
    <message>
        <source>Сюда вы можете поместить одну цифру</source>
        <translation>Her kan du skrive et ciffer</translation>
    </message>
    <message>
        <source>Ваше число</source>
        <translation>Dit tal</translation>
    </message>
    <message>
        <source>Поле %1</source>
        <translation>Felt %1</translation>
    </message>
    <message>
        <source>Вопросительный знак</source>
        <translation>Spørgsmålstegn</translation>
    </message>
    <message>
        <source>Восклицательный знак</source>
        <translation>Udråbstegn</translation>
    </message>
    <message>
        <source>Звёздочка</source>
        <translation>Stjerne</translation>
    </message>
    <message>
        <source>Очистка</source>
        <translation>Ryd</translation>
    </message>
    <message>
        <source>Авто</source>
        <translation>Auto</translation>
    </message>
    <message>
        <source>Закрыть</source>
        <translation>Luk</translation>
    </message>
</context>
<context>
    <name>Spoken</name>
    <message numerus="yes">
        <source>%n коров</source>
        <translation>
            <numerusform>%n ko</numerusform>
            <numerusform>%n køer</numerusform>
        </translation>
    </message>
    <message numerus="yes">
        <source>%n быков</source>
        <translation>
            <numerusform>%n tyr</numerusform>
            <numerusform>%n tyre</numerusform>
        </translation>
    </message>
    <message>
        <source>пока пусто</source>
        <translation>ingen endnu</translation>
    </message>
    <message>
        <source>у вас %1, у Мозга %2</source>
        <translation>du %1, Hjernen %2</translation>
    </message>
    <message>
        <source>синяя</source>
        <translation>blåt</translation>
    </message>
    <message>
        <source>серая</source>
        <translation>gråt</translation>
    </message>
    <message>
        <source>зелёная</source>
        <translation>grønt</translation>
    </message>
    <message>
        <source>красная</source>
        <translation>rødt</translation>
    </message>
    <message>
        <source>Вариант Мозга: %1. %2</source>
        <translation>Hjernens gæt: %1. %2</translation>
    </message>
    <message>
        <source>Ответ Мозга: %1.</source>
        <translation>Hjernens svar: %1.</translation>
    </message>
    <message>
        <source>Ваш вариант: %1.</source>
        <translation>Dit gæt: %1.</translation>
    </message>
    <message>
        <source>Счёт: %1.</source>
        <translation>Stilling: %1.</translation>
    </message>
    <message>
        <source>Ваш ход.</source>
        <translation>Din tur.</translation>
    </message>
    <message>
        <source>Ход Мозга.</source>
        <translation>Hjernens tur.</translation>
    </message>
    <message>
        <source>%1, ваш ход</source>
        <translation>%1, din tur</translation>
    </message>
    <message>
        <source>Мозг, ход Мозга</source>
        <translation>Hjernens tur</translation>
    </message>
    <message>
        <source>Мозг</source>
        <translation>Hjernen</translation>
    </message>
    <message>
        <source>Счёт: %1</source>
        <translation>Stilling: %1</translation>
    </message>
    <message>
        <source>Вариант Мозга: %1</source>
        <translation>Hjernens gæt: %1</translation>
    </message>
    <message>
        <source>нет</source>
        <translation>intet</translation>
    </message>
    <message>
        <source>Число быков: %1</source>
        <translation>Tyre: %1</translation>
    </message>
    <message>
        <source>не введено</source>
        <translation>ikke indtastet</translation>
    </message>
    <message>
        <source>Число коров: %1</source>
        <translation>Køer: %1</translation>
    </message>
    <message>
        <source>Ваш вариант: %1</source>
        <translation>Dit gæt: %1</translation>
    </message>
    <message>
        <source>пусто</source>
        <translation>tomt</translation>
    </message>
    <message>
        <source>Число Мозга: %1</source>
        <translation>Hjernens tal: %1</translation>
    </message>
    <message>
        <source>Цифра %1, %2</source>
        <translation>Ciffer %1, %2</translation>
    </message>
</context>
<context>
    <name>Welcome</name>
    <message>
        <source>Добро пожаловать!</source>
        <translation>Velkommen!</translation>
    </message>
    <message>
        <source>Введите ваше имя</source>
        <translation>Skriv dit navn</translation>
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
        <translation>Sejr!</translation>
    </message>
    <message>
        <source>Вы победили!</source>
        <translation>Du vandt!</translation>
    </message>
</context>
<context>
    <name>YourError</name>
    <message>
        <source>Вы где-то ошиблись!</source>
        <translation>Du tog fejl!</translation>
    </message>
    <message>
        <source>(проверьте ваши ответы)</source>
        <translation>(tjek dine svar)</translation>
    </message>
    <message>
        <source>Нет</source>
        <translation>Nej</translation>
    </message>
</context>
<context>
    <name>YourNumber</name>
    <message>
        <source>Мозг отгадал число!</source>
        <translation>Du er afsløret!</translation>
    </message>
    <message>
        <source>Ваше число :  </source>
        <translation>Dit tal:  </translation>
    </message>
    <message>
        <source>У вас остался последний ход!</source>
        <translation>Du har et sidste træk tilbage!</translation>
    </message>
    <message>
        <source>Если сейчас вы не отгадаете</source>
        <translation>Gætter du ikke tallet</translation>
    </message>
    <message>
        <source>число, то вы проиграете</source>
        <translation>nu, så taber du spillet</translation>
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
        <translation>Tyre og køer</translation>
    </message>
    <message>
        <source>Guess the computer&apos;s four-digit number before it guesses yours</source>
        <translation>Gæt computerens firecifrede tal, før den gætter dit</translation>
    </message>
    <message>
        <source>bulls;cows;number;guess;logic;</source>
        <extracomment>Words a player may look for the game by, each ended by a semicolon; as many as the language needs.</extracomment>
        <translation>tyre;køer;tal;gæt;logik;tænkespil;</translation>
    </message>
    <message>
        <source>Bulls and cows against the computer</source>
        <translation>Tyre og køer mod computeren</translation>
    </message>
    <message>
        <source>You and the computer each hide a four-digit number with different digits from 1 to 9 and take turns guessing the other&apos;s number. Every guess is answered with bulls, right digits in the right place, and cows, right digits in another place.</source>
        <translation>Du og computeren skjuler hver et firecifret tal med forskellige cifre fra 1 til 9 og gætter på skift hinandens tal. Hvert gæt besvares med tyre, rigtige cifre på den rigtige plads, og køer, rigtige cifre på en anden plads.</translation>
    </message>
    <message>
        <source>Whoever finds the other&apos;s number first wins. A notepad panel keeps track of your own number and of the digits you have ruled out.</source>
        <translation>Den, der først finder den andens tal, vinder. Et notatpanel holder styr på dit eget tal og på de cifre, du har udelukket.</translation>
    </message>
    <message>
        <source>The game speaks the desktop&apos;s language where it knows it, and Russian where it does not.</source>
        <translation>Spillet taler skrivebordets sprog, hvis det kender det, og ellers russisk.</translation>
    </message>
    <message>
        <source>bulls</source>
        <translation>tyre</translation>
    </message>
    <message>
        <source>cows</source>
        <translation>køer</translation>
    </message>
    <message>
        <source>number</source>
        <translation>tal</translation>
    </message>
    <message>
        <source>guess</source>
        <translation>gæt</translation>
    </message>
    <message>
        <source>logic</source>
        <translation>logik</translation>
    </message>
</context>
</TS>
