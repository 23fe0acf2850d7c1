<?xml version="1.0" encoding="utf-8"?>
<!DOCTYPE TS>
<TS version="2.1" language="pl" sourcelanguage="ru_RU">
<context>
    <name>About</name>
    <message>
        <source>О программе...</source>
        <translation>O&#xa0;programie Verdolin</translation>
    </message>
    <message>
        <source>для Microsoft Windows 9x/Me/NT/2000/XP</source>
        <translation>dla Microsoft Windows 9x/Me/NT/2000/XP</translation>
    </message>
    <message>
        <source>Версия 1.03</source>
        <translation>Wersja 1.03</translation>
    </message>
    <message>
        <source>© 2026 Команда Verdolin</source>
        <translation>© 2026&#xa0;Zespół Verdolin</translation>
    </message>
    <message>
        <source>Логическая игра «Быки и коровы» против компьютера</source>
        <translation>Gra logiczna „Byki i&#xa0;krowy” przeciwko komputerowi</translation>
    </message>
    <message>
        <source>Программирование и дизайн: команда Verdolin</source>
        <translation>Programowanie i&#xa0;projekt: zespół Verdolin</translation>
    </message>
    <message>
        <source>Тестирование: команда Verdolin</source>
        <translation>Testy: zespół Verdolin</translation>
    </message>
    <message>
        <source>Программа бесплатная: вы можете свободно пользоваться ею и делиться ею с другими. Она предоставляется «как есть», без каких-либо гарантий; авторы не отвечают за последствия её использования.</source>
        <translation>Program jest darmowy: możesz swobodnie z&#xa0;niego korzystać i&#xa0;dzielić się nim z&#xa0;innymi. Jest udostępniany „tak jak jest”, bez jakichkolwiek gwarancji; autorzy nie odpowiadają za skutki jego używania.</translation>
    </message>
    <message>
        <source>Используйте на свой страх и риск и не забудьте обновить базы вашего антивируса. Всего хорошего.</source>
        <translation>Używasz go na własne ryzyko – i&#xa0;nie zapomnij zaktualizować bazy antywirusa. Wszystkiego dobrego!</translation>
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
        <translation>%1b%2k</translation>
    </message>
    <message>
        <source>Хочу Чаю</source>
        <extracomment>At most 8 characters, as the player&apos;s name box is narrow.</extracomment>
        <translation>Herbatka</translation>
    </message>
    <message>
        <source>               Мозг             </source>
        <extracomment>The spaces make the highlighted name bar span the Brain&apos;s column.</extracomment>
        <translation>               Mózg             </translation>
    </message>
    <message>
        <source>Сюда вводите вариант числа</source>
        <translation>Tu wpisz swoją próbę</translation>
    </message>
    <message>
        <source>Сюда вводите число быков в варианте Мозга</source>
        <translation>Tu wpisz liczbę byków w próbie Mózgu</translation>
    </message>
    <message>
        <source>Сюда вводите число коров в варианте Мозга</source>
        <translation>Tu wpisz liczbę krów w próbie Mózgu</translation>
    </message>
    <message>
        <source>&amp;Игра</source>
        <translation>&amp;Gra</translation>
    </message>
    <message>
        <source>&amp;Новая Игра</source>
        <translation>&amp;Nowa gra</translation>
    </message>
    <message>
        <source>Начать новую игру</source>
        <translation>Zacznij nową grę</translation>
    </message>
    <message>
        <source>&amp;Выход</source>
        <translation>Za&amp;kończ</translation>
    </message>
    <message>
        <source>Выход из программы</source>
        <translation>Zamknij program</translation>
    </message>
    <message>
        <source>П&amp;анель</source>
        <translation>P&amp;anel</translation>
    </message>
    <message>
        <source>Вызов панели (для вашего удобства)</source>
        <translation>Otwórz panel (ułatwia grę)</translation>
    </message>
    <message>
        <source>&amp;Помощь</source>
        <translation>&amp;Pomoc</translation>
    </message>
    <message>
        <source>&amp;Описание игры</source>
        <translation>&amp;Zasady gry</translation>
    </message>
    <message>
        <source>Вызов описания игры</source>
        <translation>Pokaż zasady gry</translation>
    </message>
    <message>
        <source>О &amp;программе...</source>
        <translation>&amp;O programie...</translation>
    </message>
    <message>
        <source>Это ваше имя</source>
        <translation>To twoje imię</translation>
    </message>
    <message>
        <source>Счет</source>
        <translation>Wynik</translation>
    </message>
    <message>
        <source>быков  коров</source>
        <extracomment>The heads over the bulls field and the cows field, side by side.</extracomment>
        <translation>byków   krów</translation>
    </message>
    <message>
        <source>Число :</source>
        <translation>Liczba:</translation>
    </message>
    <message>
        <source>Вариант Мозга</source>
        <translation>Próba Mózgu</translation>
    </message>
    <message>
        <source>Ваши ответы на варианты Мозга</source>
        <translation>Twoje odpowiedzi na próby Mózgu</translation>
    </message>
    <message>
        <source>Ответы Мозга на ваши варианты</source>
        <translation>Odpowiedzi Mózgu na twoje próby</translation>
    </message>
    <message>
        <source>ОК   </source>
        <translation>OK   </translation>
    </message>
    <message>
        <source>Отмена </source>
        <translation>Anuluj </translation>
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
        <translation>Użycie: verdolin [opcje]
Byki i krowy przeciwko komputerowi: odgadnij czterocyfrową liczbę komputera,
zanim on odgadnie twoją.  Gra mówi w pierwszym z języków pulpitu, który zna,
a jeśli nie zna żadnego, po rosyjsku (LANGUAGE=en verdolin uruchamia ją
po angielsku).
Języki gry: %1.

Opcje:
  -h, --help     Wyświetla tę pomoc i kończy działanie.
  -v, --version  Wyświetla wersję i licencję i kończy działanie.

Przyjmowane są też standardowe opcje Qt, takie jak -platform, -style czy
-display.  Żadna opcja nie zmienia gry.
</translation>
    </message>
    <message>
        <source>русский</source>
        <extracomment>The name of the language of this translation, in the language itself and as it is written inside a sentence: English, Deutsch, français.</extracomment>
        <translation>polski</translation>
    </message>
    <message>
        <source>© 2026 команда Verdolin
Лицензия: MIT &lt;https://opensource.org/licenses/MIT&gt;
Это свободная программа: вы можете изменять и распространять её.
Никаких гарантий в той мере, в какой это допускает закон.
</source>
        <translation>© 2026 zespół Verdolin
Licencja: MIT &lt;https://opensource.org/licenses/MIT&gt;
To jest wolne oprogramowanie: można je zmieniać i rozpowszechniać.
Brak JAKIEJKOLWIEK GWARANCJI w zakresie dopuszczalnym przez prawo.
</translation>
    </message>
    <message>
        <source>Справка: verdolin --help.</source>
        <extracomment>After the reason the command line was refused, on the same line.</extracomment>
        <translation>Więcej informacji: verdolin --help.</translation>
    </message>
    <message>
        <source>Неизвестный параметр «%1».</source>
        <translation>Nieznana opcja „%1”.</translation>
    </message>
    <message>
        <source>Лишний аргумент «%1»: игра не принимает аргументов.</source>
        <translation>Zbędny argument „%1”: gra nie przyjmuje argumentów.</translation>
    </message>
    <message>
        <source>Нет значения после «%1».</source>
        <translation>Brak wartości po „%1”.</translation>
    </message>
    <message>
        <source>Лишнее значение после «%1».</source>
        <translation>Zbędna wartość po „%1”.</translation>
    </message>
    <message>
        <source>не удаётся открыть окно: нет графического дисплея (заданы ли DISPLAY или WAYLAND_DISPLAY?)</source>
        <translation>nie można otworzyć okna: brak ekranu graficznego (czy ustawiono DISPLAY lub WAYLAND_DISPLAY?)</translation>
    </message>
    <message>
        <source>%1=%2: в таком масштабе окна не нарисовать; укажите число от %3 до %4.</source>
        <extracomment>%1=%2: an environment variable and what it holds (QT_SCALE_FACTOR=nan); %3 and %4: the smallest and the largest scale, written as the variable takes them (1, 10).</extracomment>
        <translation>%1=%2: w tej skali nie da się narysować okien; podaj liczbę od %3 do %4.</translation>
    </message>
    <message>
        <source>экран просит масштаб %1, а окна рисуются только в масштабе от %2 до %3.</source>
        <extracomment>%1: the scale the screen asks for (16, 0.5); %2 and %3: the smallest and the largest scale the windows are drawn at (1, 10).</extracomment>
        <translation>ekran żąda skali %1, a okna można rysować tylko w skali od %2 do %3.</translation>
    </message>
    <message>
        <source>Окна рисуются в масштабе от %1 до %2: в этих пределах должны лежать
QT_SCALE_FACTOR, каждый множитель QT_SCREEN_SCALE_FACTORS и масштаб экрана.
</source>
        <extracomment>Follows verdolin --help, lines of at most 80 characters; the names of the variables stay as they are. %1 and %2: the smallest and the largest scale (1, 10).</extracomment>
        <translation>Okna są rysowane w skali od %1 do %2: w tym zakresie muszą się mieścić
QT_SCALE_FACTOR, każdy mnożnik QT_SCREEN_SCALE_FACTORS i skala ekranu.
</translation>
    </message>
    <message>
        <source>нет платформы Qt «%1»; есть платформы: %2.</source>
        <extracomment>%1: the platform asked for with -platform or QT_QPA_PLATFORM; %2: the platforms there are, by their names (offscreen, wayland, xcb).</extracomment>
        <translation>brak platformy Qt „%1”; dostępne platformy: %2.</translation>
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
        <translation>Przykład</translation>
    </message>
    <message>
        <source>Пусть Мозг загадал число &quot;1234&quot;.</source>
        <translation>Niech Mózg wymyśli liczbę „1234”.</translation>
    </message>
    <message>
        <source>Вот таблица соответствий вариантов чисел  количеству быков  и  коров :</source>
        <translation>Tyle byków i&#xa0;krów dostają te próby:</translation>
    </message>
    <message>
        <source>5678 - 0б.0к. 9856 - 0б.0к.</source>
        <translation>5678 – 0b0k 9856 – 0b0k</translation>
    </message>
    <message>
        <source>здесь вообще нет цифр 1,2,3 или 4.</source>
        <translation>nie ma tu żadnej z&#xa0;cyfr 1, 2, 3&#xa0;ani 4.</translation>
    </message>
    <message>
        <source>1234 - 4б.0к.</source>
        <translation>1234 – 4b0k</translation>
    </message>
    <message>
        <source>число совпадает с загаданным.</source>
        <translation>to właśnie liczba Mózgu.</translation>
    </message>
    <message>
        <source>4321 - 0б.4к. 3412 - 0б.4к.</source>
        <translation>4321 – 0b4k 3412 – 0b4k</translation>
    </message>
    <message>
        <source>все цифры данного числа присутствуют в загаданном,  но  ни одна не совпадает по местоположению.</source>
        <translation>każda cyfra próby jest w&#xa0;liczbie Mózgu, ale żadna nie stoi na swoim miejscu.</translation>
    </message>
    <message>
        <source>1268 - 2б.0к.</source>
        <translation>1268 – 2b0k</translation>
    </message>
    <message>
        <source>1 и 2 совпадают по местоположению, а 6 и 8 отсутствуют в загаданном.</source>
        <translation>1 i&#xa0;2&#xa0;stoją na swoich miejscach, a&#xa0;6&#xa0;i&#xa0;8&#xa0;w&#xa0;ogóle nie ma w&#xa0;liczbie.</translation>
    </message>
    <message>
        <source>1742 - 1б.2к.</source>
        <translation>1742 – 1b2k</translation>
    </message>
    <message>
        <source>1 совпадает по местоположению, 4 и 2 просто присутствуют. 7 - отсутствует.</source>
        <translation>1 stoi na swoim miejscu, 4&#xa0;i&#xa0;2&#xa0;są gdzie indziej, a&#xa0;7&#xa0;nie ma wcale.</translation>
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
        <translation>Zasady gry</translation>
    </message>
    <message>
        <source>Ответ Мозга на ваш вариант</source>
        <translation>Ocena twojej próby</translation>
    </message>
    <message>
        <source>Сюда вводите число, которе поможет вам отгадать число мозга</source>
        <translation>Tu wpisz próbę, która przybliży cię do liczby Mózgu</translation>
    </message>
    <message>
        <source>Ваше имя</source>
        <translation>Twoje imię</translation>
    </message>
    <message>
        <source>Счет</source>
        <translation>Wynik</translation>
    </message>
    <message>
        <source>Кто зеленый - тому и принадлежит ход </source>
        <translation>Kto jest zielony, ten ma ruch </translation>
    </message>
    <message>
        <source>Вариант числа - его дает Мозг, пытаясь отгадать ваше число</source>
        <translation>Próba Mózgu, który szuka twojej liczby</translation>
    </message>
    <message>
        <source>Сюда вводите ваш ответ на вариант Мозга</source>
        <translation>Tu wpisz swoją odpowiedź na próbę Mózgu</translation>
    </message>
    <message>
        <source>Это для контроля</source>
        <translation>Dla kontroli</translation>
    </message>
    <message>
        <source>Это окно дает подсказки и комментарии</source>
        <translation>Tu pojawiają się podpowiedzi i&#xa0;komentarze</translation>
    </message>
    <message>
        <source>Сюда я ввел загаданное мной число</source>
        <translation>Tu wpisałem liczbę, którą wymyśliłem</translation>
    </message>
    <message>
        <source>В эти 4 поля я ввожу цифры, которые отгадал</source>
        <translation>W&#xa0;te 4&#xa0;pola wpisuję cyfry, które odgadłem</translation>
    </message>
    <message>
        <source>Зеленым я помечаю отгаданные цифры, серым отсутствующие, а красным... когда как</source>
        <translation>Na zielono zaznaczam odgadnięte cyfry, na szaro brakujące, a&#xa0;na czerwono… różnie bywa</translation>
    </message>
    <message>
        <source>Пример использования Панели</source>
        <translation>Przykład użycia panelu</translation>
    </message>
    <message>
        <source>пример</source>
        <translation>przykład</translation>
    </message>
    <message>
        <source>Правила  можно  понять  быстрее  посмотрев</source>
        <extracomment>The link &quot;пример&quot; and a full stop follow on the same line.</extracomment>
        <translation>Zasady zrozumiesz szybciej, gdy obejrzysz ten</translation>
    </message>
    <message>
        <source>Назначение некоторых объектов</source>
        <translation>Do czego służą niektóre elementy</translation>
    </message>
    <message>
        <source>Мозг  и  вы  загадываете по четырехзначному числу.  В загаданном числе не должно быть нуля,  и  цифры не должны  повторяться.  Цель игры - отгадать  число  противника.  Победит  тот,  кто   первый   это</source>
        <extracomment>Exactly three lines on the page; the next text goes on from the fourth.</extracomment>
        <translation>Mózg i&#xa0;ty wymyślacie po jednej czterocyfrowej liczbie. W&#xa0;liczbie nie może być zera, a&#xa0;cyfry nie mogą się powtarzać. Celem gry jest odgadnięcie liczby przeciwnika. Wygrywa ten, kto zrobi to pierwszy. Zasady</translation>
    </message>
    <message>
        <source>сделает.   Правила  игры  допускают  ничью.  Ничья   будет,  если  вы отгадали  числа  друг-друга  за  одинаковое  число  ходов. </source>
        <translation>dopuszczają remis: jest nim, gdy odgadniecie nawzajem swoje liczby w&#xa0;tej samej liczbie ruchów.</translation>
    </message>
    <message>
        <source>Итак,   вы   загадали   число.   Мозг  ходит  первым   и   сообщает  вам вариант  числа.   Вы   сравниваете  его  с  загаданным   и  сообщаете количество быков и коров.</source>
        <translation>Masz już swoją liczbę? Mózg rusza pierwszy i&#xa0;podaje ci swoją próbę. Porównujesz ją ze swoją liczbą i&#xa0;mówisz mu, ile w&#xa0;niej byków i&#xa0;krów.</translation>
    </message>
    <message>
        <source>Один  бык  означает, что  какая-то цифра  в  вашем  варианте числа присутствует    и    совпадает    по    местоположению   с   цифрой    в загаданном   Мозгом  числе.   Одна  корова  означает,  что  какая-то</source>
        <extracomment>Exactly three lines on the page; the next text goes on from the fourth.</extracomment>
        <translation>Jeden byk oznacza, że któraś cyfra twojej próby jest w&#xa0;liczbie wymyślonej przez Mózg i&#xa0;stoi na tym samym miejscu. Jedna krowa oznacza, że któraś cyfra twojej próby jest w&#xa0;liczbie wymyślonej przez Mózg, ale</translation>
    </message>
    <message>
        <source>цифра     в     вашем      варианте      числа      присутствует     в    числе загаданном   Мозгом,  но  по местоположению  с  ней  не  совпадает.</source>
        <translation>na innym miejscu.</translation>
    </message>
    <message>
        <source>Помимо  всего прочего,  в  программе  предусмотрена  панель.  Она предназначена  исключительно  для  вашего  удобства   и  никак  не  влияет на  ход  игры.  Сюда  вы  можете поместить загаданное  вами </source>
        <extracomment>Exactly three lines on the page; the next text goes on from the fourth.</extracomment>
        <translation>Poza tym gra ma panel. Służy wyłącznie twojej wygodzie i&#xa0;w&#xa0;żaden sposób nie wpływa na przebieg gry. Możesz w&#xa0;nim zapisać swoją liczbę (Mózg jej tam nie zobaczy), zautomatyzować odpowiedzi na próby Mózgu</translation>
    </message>
    <message>
        <source>число (Мозг его там не увидит), автоматизировать ваши ответы на варианты мозга (кнопка &quot;Авто&quot;),  а так-же помечать цифры,  которые вы  уже  отгадали,  отсутствующие цифры  и  т.д.    А  вообще,  панель вы  можете  использовать  как  вам  угодно.</source>
        <translation>(przycisk „Auto”), a&#xa0;także zaznaczać cyfry już odgadnięte, cyfry nieobecne i&#xa0;tak dalej. Słowem, używaj panelu, jak ci się podoba.</translation>
    </message>
    <message>
        <source>Значок игры: зелёная рогатая голова</source>
        <translation>Ikona gry: zielona rogata głowa</translation>
    </message>
    <message>
        <source>Название игры: Verdolin</source>
        <translation>Nazwa gry: Verdolin</translation>
    </message>
    <message>
        <source>Главное окно посреди игры, с подписями: ваше имя, счёт, ход Мозга, его вариант числа 4186 и ваш ответ на него, оба столбца ходов и окно подсказок</source>
        <translation>Okno główne w&#xa0;trakcie gry, z&#xa0;opisami: twoje imię, wynik, ruch Mózgu, jego próba 4186&#xa0;i&#xa0;twoja odpowiedź na nią, obie kolumny ruchów i&#xa0;okno podpowiedzi</translation>
    </message>
    <message>
        <source>Панель во время игры, с подписями: загаданное число 6814, цифра 5 в третьем поле, цифры, помеченные цветом, и кнопка «Авто»</source>
        <translation>Panel w&#xa0;trakcie gry, z&#xa0;opisami: wymyślona liczba 6814, cyfra 5&#xa0;w&#xa0;trzecim polu, cyfry zaznaczone kolorem i&#xa0;przycisk „Auto”</translation>
    </message>
    <message>
        <source>При нажатии этой кнопки, компьютер сравнивает       ваше число              с вариантом   мозга,    определяет число быков и коров, и записывает их в соответствующие поля.</source>
        <extracomment>The wide gaps end the third and the fifth line, where the picture&apos;s leader lines to the number field and the button start.</extracomment>
        <translation>Po naciśnięciu tego przycisku komputer porównuje                    twoją liczbę                    z&#xa0;próbą Mózgu,                    liczy byki i&#xa0;krowy i&#xa0;wpisuje je w&#xa0;odpowiednie pola.</translation>
    </message>
</context>
<context>
    <name>Message</name>
    <message>
        <source>Чтобы начать игру выберете пункт &quot;Новая Игра&quot; в меню &quot;Игра&quot;.</source>
        <translation>Aby zacząć grę, wybierz „Nowa gra” z&#xa0;menu „Gra”.</translation>
    </message>
    <message>
        <source>Мозг выдал свой вариант числа. Сколько в нем быков и коров?</source>
        <translation>Mózg podał swoją próbę. Ile w&#xa0;niej byków i&#xa0;krów?</translation>
    </message>
    <message>
        <source>Уверены?  Тогда нажмите &quot;ОК&quot;.  Иначе нажмите &quot;Отмена&quot;.</source>
        <translation>Na pewno? To naciśnij „OK”. Jeśli nie, naciśnij „Anuluj”.</translation>
    </message>
    <message>
        <source>Сумма быков и коров не может превышать 4-х!   Смотрите правила игры.</source>
        <translation>Byków i&#xa0;krów razem nie może być więcej niż 4! Zajrzyj do zasad gry.</translation>
    </message>
    <message>
        <source>Введите вариант числа. Мозг ответит вам сколько в нем быков и коров.</source>
        <translation>Wpisz swoją próbę. Mózg odpowie ci, ile w&#xa0;niej byków i&#xa0;krów.</translation>
    </message>
    <message>
        <source>Цифры не должны повторяться!</source>
        <translation>Cyfry nie mogą się powtarzać!</translation>
    </message>
    <message>
        <source>Мозг отгадал ваше число.</source>
        <translation>Mózg odgadł twoją liczbę.</translation>
    </message>
    <message>
        <source>Мозг проиграл - вы общипали его как цыпленка!</source>
        <translation>Mózg przegrał – został oskubany jak kurczak!</translation>
    </message>
    <message>
        <source>В этот раз Мозгу повезло, и он выиграл. Но так будет не всегда...</source>
        <translation>Tym razem Mózg miał szczęście i&#xa0;wygrał. Ale nie zawsze tak będzie...</translation>
    </message>
    <message>
        <source>Ничья - Победила Дружба!</source>
        <translation>Remis – wygrała przyjaźń!</translation>
    </message>
    <message>
        <source>Вы где-то неправильно сообщили количество быков и коров.</source>
        <translation>Gdzieś w&#xa0;odpowiedziach pomyliły ci się byki i&#xa0;krowy.</translation>
    </message>
</context>
<context>
    <name>Outcome</name>
    <message>
        <source>Хотите сыграть еще раз?</source>
        <translation>Chcesz zagrać jeszcze raz?</translation>
    </message>
    <message>
        <source>Да   </source>
        <translation>Tak  </translation>
    </message>
    <message>
        <source>Нет  </source>
        <translation>Nie  </translation>
    </message>
</context>
<context>
    <name>Over</name>
    <message>
        <source>Проигрыш...</source>
        <translation>Porażka...</translation>
    </message>
    <message>
        <source>Вы проиграли</source>
        <translation>Nie tym razem!</translation>
    </message>
    <message>
        <source>Число Мозга:</source>
        <translation>Liczba Mózgu:</translation>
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
        <translation>Tu możesz zapisać swoją liczbę</translation>
    </message>
    <message>
        <source>Сюда вы можете поместить одну цифру</source>
        <translation>Tu możesz zapisać jedną cyfrę</translation>
    </message>
    <message>
        <source>Ваше число</source>
        <translation>Twoja liczba</translation>
    </message>
    <message>
        <source>Поле %1</source>
        <translation>Pole %1</translation>
    </message>
    <message>
        <source>Вопросительный знак</source>
        <translation>Znak zapytania</translation>
    </message>
    <message>
        <source>Восклицательный знак</source>
        <translation>Wykrzyknik</translation>
    </message>
    <message>
        <source>Звёздочка</source>
        <translation>Gwiazdka</translation>
    </message>
    <message>
        <source>Очистка</source>
        <translation>Wyczyść</translation>
    </message>
    <message>
        <source>Авто</source>
        <translation>Auto</translation>
    </message>
    <message>
        <source>Закрыть</source>
        <translation>Zamknij</translation>
    </message>
</context>
<context>
    <name>Spoken</name>
    <message numerus="yes">
        <source>%n коров</source>
        <translation>
            <numerusform>%n krowa</numerusform>
            <numerusform>%n krowy</numerusform>
            <numerusform>%n krów</numerusform>
        </translation>
    </message>
    <message numerus="yes">
        <source>%n быков</source>
        <translation>
            <numerusform>%n byk</numerusform>
            <numerusform>%n byki</numerusform>
            <numerusform>%n byków</numerusform>
        </translation>
    </message>
    <message>
        <source>пока пусто</source>
        <translation>na razie pusto</translation>
    </message>
    <message>
        <source>у вас %1, у Мозга %2</source>
        <translation>ty %1, Mózg %2</translation>
    </message>
    <message>
        <source>синяя</source>
        <translation>niebieska</translation>
    </message>
    <message>
        <source>серая</source>
        <translation>szara</translation>
    </message>
    <message>
        <source>зелёная</source>
        <translation>zielona</translation>
    </message>
    <message>
        <source>красная</source>
        <translation>czerwona</translation>
    </message>
    <message>
        <source>Вариант Мозга: %1. %2</source>
        <translation>Próba Mózgu: %1. %2</translation>
    </message>
    <message>
        <source>Ответ Мозга: %1.</source>
        <translation>Odpowiedź Mózgu: %1.</translation>
    </message>
    <message>
        <source>Ваш вариант: %1.</source>
        <translation>Twoja próba: %1.</translation>
    </message>
    <message>
        <source>Счёт: %1.</source>
        <translation>Wynik: %1.</translation>
    </message>
    <message>
        <source>Ваш ход.</source>
        <translation>Twój ruch.</translation>
    </message>
    <message>
        <source>Ход Мозга.</source>
        <translation>Ruch Mózgu.</translation>
    </message>
    <message>
        <source>%1, ваш ход</source>
        <translation>%1, twój ruch</translation>
    </message>
    <message>
        <source>Мозг, ход Мозга</source>
        <translation>Mózg, ruch Mózgu</translation>
    </message>
    <message>
        <source>Мозг</source>
        <translation>Mózg</translation>
    </message>
    <message>
        <source>Счёт: %1</source>
        <translation>Wynik: %1</translation>
    </message>
    <message>
        <source>Вариант Мозга: %1</source>
        <translation>Próba Mózgu: %1</translation>
    </message>
    <message>
        <source>нет</source>
        <translation>brak</translation>
    </message>
    <message>
        <source>Число быков: %1</source>
        <translation>Liczba byków: %1</translation>
    </message>
    <message>
        <source>не введено</source>
        <translation>nie wpisano</translation>
    </message>
    <message>
        <source>Число коров: %1</source>
        <translation>Liczba krów: %1</translation>
    </message>
    <message>
        <source>Ваш вариант: %1</source>
        <translation>Twoja próba: %1</translation>
    </message>
    <message>
        <source>пусто</source>
        <translation>pusto</translation>
    </message>
    <message>
        <source>Число Мозга: %1</source>
        <translation>Liczba Mózgu: %1</translation>
    </message>
    <message>
        <source>Цифра %1, %2</source>
        <translation>Cyfra %1, %2</translation>
    </message>
</context>
<context>
    <name>Welcome</name>
    <message>
        <source>Добро пожаловать!</source>
        <translation>Witaj!</translation>
    </message>
    <message>
        <source>Введите ваше имя</source>
        <translation>Wpisz swoje imię</translation>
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
        <translation>Zwycięstwo!</translation>
    </message>
    <message>
        <source>Вы победили!</source>
        <translation>Wygrywasz!</translation>
    </message>
</context>
<context>
    <name>YourError</name>
    <message>
        <source>Вы где-то ошиблись!</source>
        <translation>Gdzieś jest błąd!</translation>
    </message>
    <message>
        <source>(проверьте ваши ответы)</source>
        <translation>(sprawdź swoje odpowiedzi)</translation>
    </message>
    <message>
        <source>Нет</source>
        <translation>Nie</translation>
    </message>
</context>
<context>
    <name>YourNumber</name>
    <message>
        <source>Мозг отгадал число!</source>
        <translation>Mózg zgadł!</translation>
    </message>
    <message>
        <source>Ваше число :  </source>
        <translation>Twoja liczba:  </translation>
    </message>
    <message>
        <source>У вас остался последний ход!</source>
        <translation>Został ci ostatni ruch!</translation>
    </message>
    <message>
        <source>Если сейчас вы не отгадаете</source>
        <translation>Jeśli teraz nie odgadniesz</translation>
    </message>
    <message>
        <source>число, то вы проиграете</source>
        <translation>liczby, to przegrasz</translation>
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
        <translation>Byki i krowy</translation>
    </message>
    <message>
        <source>Guess the computer&apos;s four-digit number before it guesses yours</source>
        <translation>Odgadnij czterocyfrową liczbę komputera, zanim on odgadnie twoją</translation>
    </message>
    <message>
        <source>bulls;cows;number;guess;logic;</source>
        <extracomment>Words a player may look for the game by, each ended by a semicolon; as many as the language needs.</extracomment>
        <translation>byki;krowy;liczba;zgadywanie;logika;łamigłówka;</translation>
    </message>
    <message>
        <source>Bulls and cows against the computer</source>
        <translation>Byki i krowy przeciwko komputerowi</translation>
    </message>
    <message>
        <source>You and the computer each hide a four-digit number with different digits from 1 to 9 and take turns guessing the other&apos;s number. Every guess is answered with bulls, right digits in the right place, and cows, right digits in another place.</source>
        <translation>Ty i komputer wymyślacie po czterocyfrowej liczbie z różnych cyfr od 1 do 9 i na zmianę zgadujecie liczbę przeciwnika. Na każdą próbę pada odpowiedź w bykach – dobrych cyfrach na dobrym miejscu – i krowach – dobrych cyfrach na innym miejscu.</translation>
    </message>
    <message>
        <source>Whoever finds the other&apos;s number first wins. A notepad panel keeps track of your own number and of the digits you have ruled out.</source>
        <translation>Wygrywa ten, kto pierwszy znajdzie liczbę przeciwnika. Panel-notatnik przechowuje twoją liczbę i wykluczone cyfry.</translation>
    </message>
    <message>
        <source>The game speaks the desktop&apos;s language where it knows it, and Russian where it does not.</source>
        <translation>Gra mówi w języku pulpitu, jeśli go zna, a jeśli nie – po rosyjsku.</translation>
    </message>
    <message>
        <source>bulls</source>
        <translation>byki</translation>
    </message>
    <message>
        <source>cows</source>
        <translation>krowy</translation>
    </message>
    <message>
        <source>number</source>
        <translation>liczba</translation>
    </message>
    <message>
        <source>guess</source>
        <translation>zgadywanie</translation>
    </message>
    <message>
        <source>logic</source>
        <translation>logika</translation>
    </message>
</context>
</TS>
