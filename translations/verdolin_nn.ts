<?xml version="1.0" encoding="utf-8"?>
<!DOCTYPE TS>
<TS version="2.1" language="nn" sourcelanguage="ru_RU">
<context>
    <name>About</name>
    <message>
        <source>О программе...</source>
        <translation>Om Verdolin</translation>
    </message>
    <message>
        <source>для Microsoft Windows 9x/Me/NT/2000/XP</source>
        <translation>for Microsoft Windows 9x/Me/NT/2000/XP</translation>
    </message>
    <message>
        <source>Версия 1.03</source>
        <translation>Versjon 1.03</translation>
    </message>
    <message>
        <source>© 2026 Команда Verdolin</source>
        <translation>© 2026 Verdolin-laget</translation>
    </message>
    <message>
        <source>Логическая игра «Быки и коровы» против компьютера</source>
        <translation>Oksar og kyr – eit logikkspel mot datamaskina</translation>
    </message>
    <message>
        <source>Программирование и дизайн: команда Verdolin</source>
        <translation>Programmering og design: Verdolin-laget</translation>
    </message>
    <message>
        <source>Тестирование: команда Verdolin</source>
        <translation>Testing: Verdolin-laget</translation>
    </message>
    <message>
        <source>Программа бесплатная: вы можете свободно пользоваться ею и делиться ею с другими. Она предоставляется «как есть», без каких-либо гарантий; авторы не отвечают за последствия её использования.</source>
        <translation>Programmet er gratis: Du kan fritt bruka det og dela det med andre. Det kjem som det er, utan nokon form for garanti, og forfattarane står ikkje til ansvar for følgjene av at det vert brukt.</translation>
    </message>
    <message>
        <source>Используйте на свой страх и риск и не забудьте обновить базы вашего антивируса. Всего хорошего.</source>
        <translation>Bruk det på eige ansvar, og hugs å oppdatera antivirusprogrammet ditt. Ha det godt!</translation>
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
        <translation>%1o%2k</translation>
    </message>
    <message>
        <source>Хочу Чаю</source>
        <extracomment>At most 8 characters, as the player&apos;s name box is narrow.</extracomment>
        <translation>Kaffitid</translation>
    </message>
    <message>
        <source>               Мозг             </source>
        <extracomment>The spaces make the highlighted name bar span the Brain&apos;s column.</extracomment>
        <translation>            Hjernen          </translation>
    </message>
    <message>
        <source>Сюда вводите вариант числа</source>
        <translation>Skriv gjettinga di her</translation>
    </message>
    <message>
        <source>Сюда вводите число быков в варианте Мозга</source>
        <translation>Skriv talet på oksar i gjettinga til Hjernen her</translation>
    </message>
    <message>
        <source>Сюда вводите число коров в варианте Мозга</source>
        <translation>Skriv talet på kyr i gjettinga til Hjernen her</translation>
    </message>
    <message>
        <source>&amp;Игра</source>
        <translation>&amp;Spel</translation>
    </message>
    <message>
        <source>&amp;Новая Игра</source>
        <translation>&amp;Nytt spel</translation>
    </message>
    <message>
        <source>Начать новую игру</source>
        <translation>Start eit nytt spel</translation>
    </message>
    <message>
        <source>&amp;Выход</source>
        <translation>&amp;Avslutt</translation>
    </message>
    <message>
        <source>Выход из программы</source>
        <translation>Avslutt spelet</translation>
    </message>
    <message>
        <source>П&amp;анель</source>
        <translation>&amp;Panel</translation>
    </message>
    <message>
        <source>Вызов панели (для вашего удобства)</source>
        <translation>Vis panelet (til hjelp for deg)</translation>
    </message>
    <message>
        <source>&amp;Помощь</source>
        <translation>&amp;Hjelp</translation>
    </message>
    <message>
        <source>&amp;Описание игры</source>
        <translation>&amp;Spelereglar</translation>
    </message>
    <message>
        <source>Вызов описания игры</source>
        <translation>Vis spelereglane</translation>
    </message>
    <message>
        <source>О &amp;программе...</source>
        <translation>&amp;Om Verdolin</translation>
    </message>
    <message>
        <source>Это ваше имя</source>
        <translation>Dette er namnet ditt</translation>
    </message>
    <message>
        <source>Счет</source>
        <translation>Stilling</translation>
    </message>
    <message>
        <source>быков  коров</source>
        <extracomment>The heads over the bulls field and the cows field, side by side.</extracomment>
        <translation>oksar    kyr</translation>
    </message>
    <message>
        <source>Число :</source>
        <translation>Tal:</translation>
    </message>
    <message>
        <source>Вариант Мозга</source>
        <translation>Gjettinga til Hjernen</translation>
    </message>
    <message>
        <source>Ваши ответы на варианты Мозга</source>
        <translation>Svara dine på gjettingane til Hjernen</translation>
    </message>
    <message>
        <source>Ответы Мозга на ваши варианты</source>
        <translation>Svara frå Hjernen på gjettingane dine</translation>
    </message>
    <message>
        <source>ОК   </source>
        <translation>OK   </translation>
    </message>
    <message>
        <source>Отмена </source>
        <translation>Avbryt </translation>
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
        <translation>Bruk: verdolin [val]
Oksar og kyr mot datamaskina: Finn det firesifra talet til datamaskina før ho
finn ditt.  Spelet snakkar det første av skrivebordsspråka som det kan, og
russisk der det ikkje kan nokon av dei (LANGUAGE=en verdolin startar det på
engelsk).
Språka i spelet: %1.

Val:
  -h, --help     Vis denne hjelpa og avslutt.
  -v, --version  Vis versjon og lisens og avslutt.

Standardvala til Qt, som -platform, -style eller -display, vert òg godtekne.
Ingen val endrar spelet.
</translation>
    </message>
    <message>
        <source>русский</source>
        <extracomment>The name of the language of this translation, in the language itself and as it is written inside a sentence: English, Deutsch, français.</extracomment>
        <translation>nynorsk</translation>
    </message>
    <message>
        <source>© 2026 команда Verdolin
Лицензия: MIT &lt;https://opensource.org/licenses/MIT&gt;
Это свободная программа: вы можете изменять и распространять её.
Никаких гарантий в той мере, в какой это допускает закон.
</source>
        <translation>© 2026 Verdolin-laget
Lisens: MIT &lt;https://opensource.org/licenses/MIT&gt;
Dette er fri programvare: Du kan fritt endra og vidareformidla det.
Det finst INGA GARANTI, så langt lova tillèt det.
</translation>
    </message>
    <message>
        <source>Справка: verdolin --help.</source>
        <extracomment>After the reason the command line was refused, on the same line.</extracomment>
        <translation>Hjelp: verdolin --help.</translation>
    </message>
    <message>
        <source>Неизвестный параметр «%1».</source>
        <translation>Ukjent val «%1».</translation>
    </message>
    <message>
        <source>Лишний аргумент «%1»: игра не принимает аргументов.</source>
        <translation>Overflødig argument «%1»: Spelet tek ikkje imot argument.</translation>
    </message>
    <message>
        <source>Нет значения после «%1».</source>
        <translation>Manglar verdi etter «%1».</translation>
    </message>
    <message>
        <source>Лишнее значение после «%1».</source>
        <translation>Overflødig verdi etter «%1».</translation>
    </message>
    <message>
        <source>не удаётся открыть окно: нет графического дисплея (заданы ли DISPLAY или WAYLAND_DISPLAY?)</source>
        <translation>kan ikkje opna vindauge: ingen grafisk skjerm (er DISPLAY eller WAYLAND_DISPLAY sett?)</translation>
    </message>
    <message>
        <source>%1=%2: в таком масштабе окна не нарисовать; укажите число от %3 до %4.</source>
        <extracomment>%1=%2: an environment variable and what it holds (QT_SCALE_FACTOR=nan); %3 and %4: the smallest and the largest scale, written as the variable takes them (1, 10).</extracomment>
        <translation>%1=%2: Vindauga kan ikkje teiknast i denne skalaen; gje eit tal frå %3 til %4.</translation>
    </message>
    <message>
        <source>экран просит масштаб %1, а окна рисуются только в масштабе от %2 до %3.</source>
        <extracomment>%1: the scale the screen asks for (16, 0.5); %2 and %3: the smallest and the largest scale the windows are drawn at (1, 10).</extracomment>
        <translation>skjermen ber om skalaen %1, men vindauga kan berre teiknast i ein skala frå %2 til %3.</translation>
    </message>
    <message>
        <source>Окна рисуются в масштабе от %1 до %2: в этих пределах должны лежать
QT_SCALE_FACTOR, каждый множитель QT_SCREEN_SCALE_FACTORS и масштаб экрана.
</source>
        <extracomment>Follows verdolin --help, lines of at most 80 characters; the names of the variables stay as they are. %1 and %2: the smallest and the largest scale (1, 10).</extracomment>
        <translation>Vindauga vert teikna i ein skala frå %1 til %2: QT_SCALE_FACTOR, kvar faktor i
QT_SCREEN_SCALE_FACTORS og skalaen til skjermen må liggja innanfor dette.
</translation>
    </message>
    <message>
        <source>нет платформы Qt «%1»; есть платформы: %2.</source>
        <extracomment>%1: the platform asked for with -platform or QT_QPA_PLATFORM; %2: the platforms there are, by their names (offscreen, wayland, xcb).</extracomment>
        <translation>det finst ingen Qt-plattform «%1»; plattformene som finst, er: %2.</translation>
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
        <translation>Døme</translation>
    </message>
    <message>
        <source>Пусть Мозг загадал число &quot;1234&quot;.</source>
        <translation>Tenk deg at Hjernen har talet 1234.</translation>
    </message>
    <message>
        <source>Вот таблица соответствий вариантов чисел  количеству быков  и  коров :</source>
        <translation>Slik gjev nokre gjettingar oksar og kyr:</translation>
    </message>
    <message>
        <source>5678 - 0б.0к. 9856 - 0б.0к.</source>
        <translation>5678 – 0o0k 9856 – 0o0k</translation>
    </message>
    <message>
        <source>здесь вообще нет цифр 1,2,3 или 4.</source>
        <translation>her finst ikkje 1, 2, 3&#xa0;eller 4.</translation>
    </message>
    <message>
        <source>1234 - 4б.0к.</source>
        <translation>1234 – 4o0k</translation>
    </message>
    <message>
        <source>число совпадает с загаданным.</source>
        <translation>dette er talet til Hjernen.</translation>
    </message>
    <message>
        <source>4321 - 0б.4к. 3412 - 0б.4к.</source>
        <translation>4321 – 0o4k 3412 – 0o4k</translation>
    </message>
    <message>
        <source>все цифры данного числа присутствуют в загаданном,  но  ни одна не совпадает по местоположению.</source>
        <translation>alle sifra i gjettinga er i talet til Hjernen, men ingen står på rett plass.</translation>
    </message>
    <message>
        <source>1268 - 2б.0к.</source>
        <translation>1268 – 2o0k</translation>
    </message>
    <message>
        <source>1 и 2 совпадают по местоположению, а 6 и 8 отсутствуют в загаданном.</source>
        <translation>1 og 2 står på rett plass, og 6 og 8&#xa0;finst ikkje i talet.</translation>
    </message>
    <message>
        <source>1742 - 1б.2к.</source>
        <translation>1742 – 1o2k</translation>
    </message>
    <message>
        <source>1 совпадает по местоположению, 4 и 2 просто присутствуют. 7 - отсутствует.</source>
        <translation>1 står på rett plass, 4 og 2 er i talet, men på andre plassar, og 7 finst ikkje.</translation>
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
        <translation>Spelereglar</translation>
    </message>
    <message>
        <source>Ответ Мозга на ваш вариант</source>
        <translation>Svaret frå Hjernen</translation>
    </message>
    <message>
        <source>Сюда вводите число, которе поможет вам отгадать число мозга</source>
        <translation>Skriv ei gjetting her for å koma nærare talet til Hjernen</translation>
    </message>
    <message>
        <source>Ваше имя</source>
        <translation>Namn</translation>
    </message>
    <message>
        <source>Счет</source>
        <translation>Stilling</translation>
    </message>
    <message>
        <source>Кто зеленый - тому и принадлежит ход </source>
        <translation>Den som er grøn, har trekket </translation>
    </message>
    <message>
        <source>Вариант числа - его дает Мозг, пытаясь отгадать ваше число</source>
        <translation>Gjettinga Hjernen kjem med når han prøver å&#xa0;finna talet ditt</translation>
    </message>
    <message>
        <source>Сюда вводите ваш ответ на вариант Мозга</source>
        <translation>Skriv svaret ditt på gjettinga til Hjernen her</translation>
    </message>
    <message>
        <source>Это для контроля</source>
        <translation>Dette er til kontroll</translation>
    </message>
    <message>
        <source>Это окно дает подсказки и комментарии</source>
        <translation>Her kjem tips og kommentarar</translation>
    </message>
    <message>
        <source>Сюда я ввел загаданное мной число</source>
        <translation>Her skreiv eg talet eg tenkte på</translation>
    </message>
    <message>
        <source>В эти 4 поля я ввожу цифры, которые отгадал</source>
        <translation>I desse 4&#xa0;felta skriv eg sifra eg har funne</translation>
    </message>
    <message>
        <source>Зеленым я помечаю отгаданные цифры, серым отсутствующие, а красным... когда как</source>
        <translation>Med grønt merkjer eg sifra eg har funne, med grått dei som manglar, og med raudt … kva eg vil</translation>
    </message>
    <message>
        <source>Пример использования Панели</source>
        <translation>Døme på bruk av panelet</translation>
    </message>
    <message>
        <source>пример</source>
        <translation>dømet</translation>
    </message>
    <message>
        <source>Правила  можно  понять  быстрее  посмотрев</source>
        <extracomment>The link &quot;пример&quot; and a full stop follow on the same line.</extracomment>
        <translation>Reglane er lettare å skjøna når du har sett</translation>
    </message>
    <message>
        <source>Назначение некоторых объектов</source>
        <translation>Kva nokre av delane gjer</translation>
    </message>
    <message>
        <source>Мозг  и  вы  загадываете по четырехзначному числу.  В загаданном числе не должно быть нуля,  и  цифры не должны  повторяться.  Цель игры - отгадать  число  противника.  Победит  тот,  кто   первый   это</source>
        <extracomment>Exactly three lines on the page; the next text goes on from the fourth.</extracomment>
        <translation>Hjernen og du tenkjer kvar på eit firesifra tal utan null og utan at noko siffer går att. Målet med spelet er å gjetta talet til motstandaren, og den som klarer det først, vinn. Reglane tillèt uavgjort: Gjettar de</translation>
    </message>
    <message>
        <source>сделает.   Правила  игры  допускают  ничью.  Ничья   будет,  если  вы отгадали  числа  друг-друга  за  одинаковое  число  ходов. </source>
        <translation>tala til kvarandre på like mange trekk, vert spelet uavgjort.</translation>
    </message>
    <message>
        <source>Итак,   вы   загадали   число.   Мозг  ходит  первым   и   сообщает  вам вариант  числа.   Вы   сравниваете  его  с  загаданным   и  сообщаете количество быков и коров.</source>
        <translation>Du har altså tenkt på talet ditt. Hjernen trekkjer først og seier kva han gjettar. Du samanliknar gjettinga med talet ditt og seier til Hjernen kor mange oksar og kyr ho gjev.</translation>
    </message>
    <message>
        <source>Один  бык  означает, что  какая-то цифра  в  вашем  варианте числа присутствует    и    совпадает    по    местоположению   с   цифрой    в загаданном   Мозгом  числе.   Одна  корова  означает,  что  какая-то</source>
        <extracomment>Exactly three lines on the page; the next text goes on from the fourth.</extracomment>
        <translation>Ein okse tyder at eitt av sifra i gjettinga di òg finst i talet Hjernen har tenkt på, og står på same plass. Ei ku tyder at eitt av sifra i gjettinga di òg finst i talet Hjernen har tenkt på, men står på ein</translation>
    </message>
    <message>
        <source>цифра     в     вашем      варианте      числа      присутствует     в    числе загаданном   Мозгом,  но  по местоположению  с  ней  не  совпадает.</source>
        <translation>annan plass.</translation>
    </message>
    <message>
        <source>Помимо  всего прочего,  в  программе  предусмотрена  панель.  Она предназначена  исключительно  для  вашего  удобства   и  никак  не  влияет на  ход  игры.  Сюда  вы  можете поместить загаданное  вами </source>
        <extracomment>Exactly three lines on the page; the next text goes on from the fourth.</extracomment>
        <translation>I tillegg har spelet eit panel. Det er der berre for di skuld og verkar ikkje inn på spelet. Her kan du skriva ditt eige tal (Hjernen ser det ikkje), la svara dine på gjettingane til Hjernen reknast ut (knappen «Auto») </translation>
    </message>
    <message>
        <source>число (Мозг его там не увидит), автоматизировать ваши ответы на варианты мозга (кнопка &quot;Авто&quot;),  а так-же помечать цифры,  которые вы  уже  отгадали,  отсутствующие цифры  и  т.д.    А  вообще,  панель вы  можете  использовать  как  вам  угодно.</source>
        <translation>og merkja sifra du alt har funne, sifra som manglar, og så vidare. Kort sagt kan du bruka panelet som du vil.</translation>
    </message>
    <message>
        <source>Значок игры: зелёная рогатая голова</source>
        <translation>Ikonet til spelet: eit grønt hovud med horn</translation>
    </message>
    <message>
        <source>Название игры: Verdolin</source>
        <translation>Namnet på spelet: Verdolin</translation>
    </message>
    <message>
        <source>Главное окно посреди игры, с подписями: ваше имя, счёт, ход Мозга, его вариант числа 4186 и ваш ответ на него, оба столбца ходов и окно подсказок</source>
        <translation>Hovudvindauget midt i eit spel, med merknader om namnet ditt, stillinga, trekket til Hjernen, gjettinga hans 4186 og svaret ditt, begge kolonnane med trekk og tipsfeltet</translation>
    </message>
    <message>
        <source>Панель во время игры, с подписями: загаданное число 6814, цифра 5 в третьем поле, цифры, помеченные цветом, и кнопка «Авто»</source>
        <translation>Panelet under eit spel, med merknader om talet du tenkte på, 6814, sifferet 5 i det tredje feltet, sifra merkte med farge og knappen «Auto»</translation>
    </message>
    <message>
        <source>При нажатии этой кнопки, компьютер сравнивает       ваше число              с вариантом   мозга,    определяет число быков и коров, и записывает их в соответствующие поля.</source>
        <extracomment>The wide gaps end the third and the fifth line, where the picture&apos;s leader lines to the number field and the button start.</extracomment>
        <translation>Når du trykkjer på denne knappen, samanliknar datamaskina            talet ditt              med gjettinga   til Hjernen, tel oksar og kyr og skriv dei i&#xa0;felta sine.</translation>
    </message>
</context>
<context>
    <name>Message</name>
    <message>
        <source>Чтобы начать игру выберете пункт &quot;Новая Игра&quot; в меню &quot;Игра&quot;.</source>
        <translation>Vel «Nytt spel» i menyen «Spel» for å starta eit spel.</translation>
    </message>
    <message>
        <source>Мозг выдал свой вариант числа. Сколько в нем быков и коров?</source>
        <translation>Hjernen har gjetta. Kor mange oksar og kyr gjev det?</translation>
    </message>
    <message>
        <source>Уверены?  Тогда нажмите &quot;ОК&quot;.  Иначе нажмите &quot;Отмена&quot;.</source>
        <translation>Sikker? Trykk då på «OK». Elles trykkjer du på «Avbryt».</translation>
    </message>
    <message>
        <source>Сумма быков и коров не может превышать 4-х!   Смотрите правила игры.</source>
        <translation>Oksar og kyr kan til saman ikkje vera fleire enn 4! Sjå reglane.</translation>
    </message>
    <message>
        <source>Введите вариант числа. Мозг ответит вам сколько в нем быков и коров.</source>
        <translation>Skriv gjettinga di. Hjernen seier kor mange oksar og kyr ho gjev.</translation>
    </message>
    <message>
        <source>Цифры не должны повторяться!</source>
        <translation>Sifra kan ikkje gå att!</translation>
    </message>
    <message>
        <source>Мозг отгадал ваше число.</source>
        <translation>Hjernen har gjetta talet ditt.</translation>
    </message>
    <message>
        <source>Мозг проиграл - вы общипали его как цыпленка!</source>
        <translation>Hjernen tapte – du gjorde kål på han!</translation>
    </message>
    <message>
        <source>В этот раз Мозгу повезло, и он выиграл. Но так будет не всегда...</source>
        <translation>Denne gongen hadde Hjernen flaks og vann. Men slik går det ikkje alltid …</translation>
    </message>
    <message>
        <source>Ничья - Победила Дружба!</source>
        <translation>Uavgjort – venskapen vann!</translation>
    </message>
    <message>
        <source>Вы где-то неправильно сообщили количество быков и коров.</source>
        <translation>Ein stad har du gjeve feil tal på oksar og kyr.</translation>
    </message>
</context>
<context>
    <name>Outcome</name>
    <message>
        <source>Хотите сыграть еще раз?</source>
        <translation>Vil du spela ein gong til?</translation>
    </message>
    <message>
        <source>Да   </source>
        <translation>Ja   </translation>
    </message>
    <message>
        <source>Нет  </source>
        <translation>Nei  </translation>
    </message>
</context>
<context>
    <name>Over</name>
    <message>
        <source>Проигрыш...</source>
        <translation>Tap</translation>
    </message>
    <message>
        <source>Вы проиграли</source>
        <translation>Du tapte</translation>
    </message>
    <message>
        <source>Число Мозга:</source>
        <translation>Hjernen hadde:</translation>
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
        <translation>Her kan du skriva talet ditt</translation>
    </message>
    <message>
        <source>Сюда вы можете поместить одну цифру</source>
        <translation>Her kan du skriva eitt siffer</translation>
    </message>
    <message>
        <source>Ваше число</source>
        <translation>Talet ditt</translation>
    </message>
    <message>
        <source>Поле %1</source>
        <translation>Felt %1</translation>
    </message>
    <message>
        <source>Вопросительный знак</source>
        <translation>Spørsmålsteikn</translation>
    </message>
    <message>
        <source>Восклицательный знак</source>
        <translation>Utropsteikn</translation>
    </message>
    <message>
        <source>Звёздочка</source>
        <translation>Stjerne</translation>
    </message>
    <message>
        <source>Очистка</source>
        <translation>Tøm</translation>
    </message>
    <message>
        <source>Авто</source>
        <translation>Auto</translation>
    </message>
    <message>
        <source>Закрыть</source>
        <translation>Lukk</translation>
    </message>
</context>
<context>
    <name>Spoken</name>
    <message numerus="yes">
        <source>%n коров</source>
        <translation>
            <numerusform>%n ku</numerusform>
            <numerusform>%n kyr</numerusform>
        </translation>
    </message>
    <message numerus="yes">
        <source>%n быков</source>
        <translation>
            <numerusform>%n okse</numerusform>
            <numerusform>%n oksar</numerusform>
        </translation>
    </message>
    <message>
        <source>пока пусто</source>
        <translation>ingenting enno</translation>
    </message>
    <message>
        <source>у вас %1, у Мозга %2</source>
        <translation>du %1, Hjernen %2</translation>
    </message>
    <message>
        <source>синяя</source>
        <translation>blått</translation>
    </message>
    <message>
        <source>серая</source>
        <translation>grått</translation>
    </message>
    <message>
        <source>зелёная</source>
        <translation>grønt</translation>
    </message>
    <message>
        <source>красная</source>
        <translation>raudt</translation>
    </message>
    <message>
        <source>Вариант Мозга: %1. %2</source>
        <translation>Gjettinga til Hjernen: %1. %2</translation>
    </message>
    <message>
        <source>Ответ Мозга: %1.</source>
        <translation>Svaret frå Hjernen: %1.</translation>
    </message>
    <message>
        <source>Ваш вариант: %1.</source>
        <translation>Gjettinga di: %1.</translation>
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
        <translation>Hjernen har turen.</translation>
    </message>
    <message>
        <source>%1, ваш ход</source>
        <translation>%1, din tur</translation>
    </message>
    <message>
        <source>Мозг, ход Мозга</source>
        <translation>Hjernen har turen</translation>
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
        <translation>Gjettinga til Hjernen: %1</translation>
    </message>
    <message>
        <source>нет</source>
        <translation>inga</translation>
    </message>
    <message>
        <source>Число быков: %1</source>
        <translation>Oksar: %1</translation>
    </message>
    <message>
        <source>не введено</source>
        <translation>ikkje skrive inn</translation>
    </message>
    <message>
        <source>Число коров: %1</source>
        <translation>Kyr: %1</translation>
    </message>
    <message>
        <source>Ваш вариант: %1</source>
        <translation>Gjettinga di: %1</translation>
    </message>
    <message>
        <source>пусто</source>
        <translation>tom</translation>
    </message>
    <message>
        <source>Число Мозга: %1</source>
        <translation>Talet til Hjernen: %1</translation>
    </message>
    <message>
        <source>Цифра %1, %2</source>
        <translation>Siffer %1, %2</translation>
    </message>
</context>
<context>
    <name>Welcome</name>
    <message>
        <source>Добро пожаловать!</source>
        <translation>Velkomen!</translation>
    </message>
    <message>
        <source>Введите ваше имя</source>
        <translation>Skriv namnet ditt</translation>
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
        <translation>Siger!</translation>
    </message>
    <message>
        <source>Вы победили!</source>
        <translation>Du vann!</translation>
    </message>
</context>
<context>
    <name>YourError</name>
    <message>
        <source>Вы где-то ошиблись!</source>
        <translation>Du tok feil!</translation>
    </message>
    <message>
        <source>(проверьте ваши ответы)</source>
        <translation>(sjekk svara dine)</translation>
    </message>
    <message>
        <source>Нет</source>
        <translation>Nei</translation>
    </message>
</context>
<context>
    <name>YourNumber</name>
    <message>
        <source>Мозг отгадал число!</source>
        <translation>Du er avslørt!</translation>
    </message>
    <message>
        <source>Ваше число :  </source>
        <translation>Talet ditt:  </translation>
    </message>
    <message>
        <source>У вас остался последний ход!</source>
        <translation>Du har eitt trekk att!</translation>
    </message>
    <message>
        <source>Если сейчас вы не отгадаете</source>
        <translation>Gjettar du ikkje talet</translation>
    </message>
    <message>
        <source>число, то вы проиграете</source>
        <translation>no, så taper du spelet</translation>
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
        <translation>Oksar og kyr</translation>
    </message>
    <message>
        <source>Guess the computer&apos;s four-digit number before it guesses yours</source>
        <translation>Gjett det firesifra talet til datamaskina før ho gjettar ditt</translation>
    </message>
    <message>
        <source>bulls;cows;number;guess;logic;</source>
        <extracomment>Words a player may look for the game by, each ended by a semicolon; as many as the language needs.</extracomment>
        <translation>oksar;kyr;tal;gjetting;gjetta;logikk;tankespel;</translation>
    </message>
    <message>
        <source>Bulls and cows against the computer</source>
        <translation>Oksar og kyr mot datamaskina</translation>
    </message>
    <message>
        <source>You and the computer each hide a four-digit number with different digits from 1 to 9 and take turns guessing the other&apos;s number. Every guess is answered with bulls, right digits in the right place, and cows, right digits in another place.</source>
        <translation>Du og datamaskina gøymer kvar sitt firesifra tal med ulike siffer frå 1 til 9 og gjettar etter tur på talet til den andre. Kvar gjetting får svar i oksar, rette siffer på rett plass, og kyr, rette siffer på ein annan plass.</translation>
    </message>
    <message>
        <source>Whoever finds the other&apos;s number first wins. A notepad panel keeps track of your own number and of the digits you have ruled out.</source>
        <translation>Den som først finn talet til den andre, vinn. Eit notatpanel held styr på ditt eige tal og på sifra du har utelukka.</translation>
    </message>
    <message>
        <source>The game speaks the desktop&apos;s language where it knows it, and Russian where it does not.</source>
        <translation>Spelet snakkar språket til skrivebordet når det kan det, og elles russisk.</translation>
    </message>
    <message>
        <source>bulls</source>
        <translation>oksar</translation>
    </message>
    <message>
        <source>cows</source>
        <translation>kyr</translation>
    </message>
    <message>
        <source>number</source>
        <translation>tal</translation>
    </message>
    <message>
        <source>guess</source>
        <translation>gjetting</translation>
    </message>
    <message>
        <source>logic</source>
        <translation>logikk</translation>
    </message>
</context>
</TS>
