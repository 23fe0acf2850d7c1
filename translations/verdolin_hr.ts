<?xml version="1.0" encoding="utf-8"?>
<!DOCTYPE TS>
<TS version="2.1" language="hr" sourcelanguage="ru_RU">
<context>
    <name>About</name>
    <message>
        <source>О программе...</source>
        <translation>O&#xa0;programu Verdolin</translation>
    </message>
    <message>
        <source>для Microsoft Windows 9x/Me/NT/2000/XP</source>
        <translation>za Microsoft Windows 9x/Me/NT/2000/XP</translation>
    </message>
    <message>
        <source>Версия 1.03</source>
        <translation>Inačica 1.03</translation>
    </message>
    <message>
        <source>© 2026 Команда Verdolin</source>
        <translation>© 2026&#xa0;Tim Verdolin</translation>
    </message>
    <message>
        <source>Логическая игра «Быки и коровы» против компьютера</source>
        <translation>Logička igra „Bikovi i&#xa0;krave“ protiv računala</translation>
    </message>
    <message>
        <source>Программирование и дизайн: команда Verdolin</source>
        <translation>Programiranje i&#xa0;dizajn: tim Verdolin</translation>
    </message>
    <message>
        <source>Тестирование: команда Verdolin</source>
        <translation>Testiranje: tim Verdolin</translation>
    </message>
    <message>
        <source>Программа бесплатная: вы можете свободно пользоваться ею и делиться ею с другими. Она предоставляется «как есть», без каких-либо гарантий; авторы не отвечают за последствия её использования.</source>
        <translation>Program je besplatan: možete ga slobodno koristiti i&#xa0;dijeliti s&#xa0;drugima. Daje se „kakav jest“, bez ikakvih jamstava; autori ne odgovaraju za posljedice njegove upotrebe.</translation>
    </message>
    <message>
        <source>Используйте на свой страх и риск и не забудьте обновить базы вашего антивируса. Всего хорошего.</source>
        <translation>Koristite ga na vlastitu odgovornost i&#xa0;ne zaboravite ažurirati antivirusni program. Sve najbolje!</translation>
    </message>
    <message>
        <source>OK   </source>
        <translation>U&#xa0;redu</translation>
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
        <translation>Čajanka</translation>
    </message>
    <message>
        <source>               Мозг             </source>
        <extracomment>The spaces make the highlighted name bar span the Brain&apos;s column.</extracomment>
        <translation>              Mozak             </translation>
    </message>
    <message>
        <source>Сюда вводите вариант числа</source>
        <translation>Ovdje upišite svoj pokušaj</translation>
    </message>
    <message>
        <source>Сюда вводите число быков в варианте Мозга</source>
        <translation>Ovdje upišite broj bikova u pokušaju Mozga</translation>
    </message>
    <message>
        <source>Сюда вводите число коров в варианте Мозга</source>
        <translation>Ovdje upišite broj krava u pokušaju Mozga</translation>
    </message>
    <message>
        <source>&amp;Игра</source>
        <translation>&amp;Igra</translation>
    </message>
    <message>
        <source>&amp;Новая Игра</source>
        <translation>&amp;Nova igra</translation>
    </message>
    <message>
        <source>Начать новую игру</source>
        <translation>Započni novu igru</translation>
    </message>
    <message>
        <source>&amp;Выход</source>
        <translation>&amp;Izlaz</translation>
    </message>
    <message>
        <source>Выход из программы</source>
        <translation>Izlaz iz programa</translation>
    </message>
    <message>
        <source>П&amp;анель</source>
        <translation>P&amp;anel</translation>
    </message>
    <message>
        <source>Вызов панели (для вашего удобства)</source>
        <translation>Otvori panel (olakšava igru)</translation>
    </message>
    <message>
        <source>&amp;Помощь</source>
        <translation>&amp;Pomoć</translation>
    </message>
    <message>
        <source>&amp;Описание игры</source>
        <translation>&amp;Pravila igre</translation>
    </message>
    <message>
        <source>Вызов описания игры</source>
        <translation>Prikaži pravila igre</translation>
    </message>
    <message>
        <source>О &amp;программе...</source>
        <translation>&amp;O programu...</translation>
    </message>
    <message>
        <source>Это ваше имя</source>
        <translation>Ovo je vaše ime</translation>
    </message>
    <message>
        <source>Счет</source>
        <translation>Rezultat</translation>
    </message>
    <message>
        <source>быков  коров</source>
        <extracomment>The heads over the bulls field and the cows field, side by side.</extracomment>
        <translation>bikova  krava</translation>
    </message>
    <message>
        <source>Число :</source>
        <translation>Broj:</translation>
    </message>
    <message>
        <source>Вариант Мозга</source>
        <translation>Pokušaj Mozga</translation>
    </message>
    <message>
        <source>Ваши ответы на варианты Мозга</source>
        <translation>Vaši odgovori na pokušaje Mozga</translation>
    </message>
    <message>
        <source>Ответы Мозга на ваши варианты</source>
        <translation>Odgovori Mozga na vaše pokušaje</translation>
    </message>
    <message>
        <source>ОК   </source>
        <translation>U redu</translation>
    </message>
    <message>
        <source>Отмена </source>
        <translation>Odustani</translation>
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
        <translation>Uporaba: verdolin [mogućnosti]
Bikovi i krave protiv računala: pogodite četveroznamenkasti broj računala
prije nego što ono pogodi vaš.  Igra govori prvim jezikom radnog okruženja
koji zna, a ako ne zna nijedan od njih, govori ruski (LANGUAGE=en verdolin
pokreće je na engleskom).
Jezici igre: %1.

Mogućnosti:
  -h, --help     Prikaži ovu pomoć i izađi.
  -v, --version  Prikaži inačicu i licenciju i izađi.

Prihvaćaju se i standardne mogućnosti Qta, poput -platform, -style ili
-display.  Nijedna mogućnost ne mijenja igru.
</translation>
    </message>
    <message>
        <source>русский</source>
        <extracomment>The name of the language of this translation, in the language itself and as it is written inside a sentence: English, Deutsch, français.</extracomment>
        <translation>hrvatski</translation>
    </message>
    <message>
        <source>© 2026 команда Verdolin
Лицензия: MIT &lt;https://opensource.org/licenses/MIT&gt;
Это свободная программа: вы можете изменять и распространять её.
Никаких гарантий в той мере, в какой это допускает закон.
</source>
        <translation>© 2026 tim Verdolin
Licencija: MIT &lt;https://opensource.org/licenses/MIT&gt;
Ovo je slobodan softver: slobodno ga mijenjajte i dijelite.
Nema NIKAKVOG JAMSTVA u mjeri u kojoj to dopušta zakon.
</translation>
    </message>
    <message>
        <source>Справка: verdolin --help.</source>
        <extracomment>After the reason the command line was refused, on the same line.</extracomment>
        <translation>Pomoć: verdolin --help.</translation>
    </message>
    <message>
        <source>Неизвестный параметр «%1».</source>
        <translation>Nepoznata mogućnost „%1“.</translation>
    </message>
    <message>
        <source>Лишний аргумент «%1»: игра не принимает аргументов.</source>
        <translation>Suvišan argument „%1“: igra ne prima argumente.</translation>
    </message>
    <message>
        <source>Нет значения после «%1».</source>
        <translation>Nedostaje vrijednost nakon „%1“.</translation>
    </message>
    <message>
        <source>Лишнее значение после «%1».</source>
        <translation>Suvišna vrijednost nakon „%1“.</translation>
    </message>
    <message>
        <source>не удаётся открыть окно: нет графического дисплея (заданы ли DISPLAY или WAYLAND_DISPLAY?)</source>
        <translation>nije moguće otvoriti prozor: nema grafičkog zaslona (jesu li postavljeni DISPLAY ili WAYLAND_DISPLAY?)</translation>
    </message>
    <message>
        <source>%1=%2: в таком масштабе окна не нарисовать; укажите число от %3 до %4.</source>
        <extracomment>%1=%2: an environment variable and what it holds (QT_SCALE_FACTOR=nan); %3 and %4: the smallest and the largest scale, written as the variable takes them (1, 10).</extracomment>
        <translation>%1=%2: u tom mjerilu prozori se ne mogu iscrtati; navedite broj od %3 do %4.</translation>
    </message>
    <message>
        <source>экран просит масштаб %1, а окна рисуются только в масштабе от %2 до %3.</source>
        <extracomment>%1: the scale the screen asks for (16, 0.5); %2 and %3: the smallest and the largest scale the windows are drawn at (1, 10).</extracomment>
        <translation>zaslon traži mjerilo %1, a prozori se iscrtavaju samo u mjerilu od %2 do %3.</translation>
    </message>
    <message>
        <source>Окна рисуются в масштабе от %1 до %2: в этих пределах должны лежать
QT_SCALE_FACTOR, каждый множитель QT_SCREEN_SCALE_FACTORS и масштаб экрана.
</source>
        <extracomment>Follows verdolin --help, lines of at most 80 characters; the names of the variables stay as they are. %1 and %2: the smallest and the largest scale (1, 10).</extracomment>
        <translation>Prozori se iscrtavaju u mjerilu od %1 do %2: u tom rasponu moraju biti
QT_SCALE_FACTOR, svaki faktor u QT_SCREEN_SCALE_FACTORS i mjerilo zaslona.
</translation>
    </message>
    <message>
        <source>нет платформы Qt «%1»; есть платформы: %2.</source>
        <extracomment>%1: the platform asked for with -platform or QT_QPA_PLATFORM; %2: the platforms there are, by their names (offscreen, wayland, xcb).</extracomment>
        <translation>nema Qt platforme „%1“; dostupne platforme: %2.</translation>
    </message>
</context>
<context>
    <name>Compromis</name>
    <message>
        <source>Ничья!</source>
        <translation>Remi!</translation>
    </message>
</context>
<context>
    <name>Example</name>
    <message>
        <source>Пример</source>
        <translation>Primjer</translation>
    </message>
    <message>
        <source>Пусть Мозг загадал число &quot;1234&quot;.</source>
        <translation>Mozak je zamislio broj „1234“.</translation>
    </message>
    <message>
        <source>Вот таблица соответствий вариантов чисел  количеству быков  и  коров :</source>
        <translation>Evo koliko bikova i&#xa0;krava dobivaju neki pokušaji:</translation>
    </message>
    <message>
        <source>5678 - 0б.0к. 9856 - 0б.0к.</source>
        <translation>5678 – 0b0k 9856 – 0b0k</translation>
    </message>
    <message>
        <source>здесь вообще нет цифр 1,2,3 или 4.</source>
        <translation>tu nema znamenki 1, 2, 3&#xa0;ni 4.</translation>
    </message>
    <message>
        <source>1234 - 4б.0к.</source>
        <translation>1234 – 4b0k</translation>
    </message>
    <message>
        <source>число совпадает с загаданным.</source>
        <translation>to je upravo broj Mozga.</translation>
    </message>
    <message>
        <source>4321 - 0б.4к. 3412 - 0б.4к.</source>
        <translation>4321 – 0b4k 3412 – 0b4k</translation>
    </message>
    <message>
        <source>все цифры данного числа присутствуют в загаданном,  но  ни одна не совпадает по местоположению.</source>
        <translation>sve su znamenke pokušaja u&#xa0;broju Mozga, ali nijedna nije na svome mjestu.</translation>
    </message>
    <message>
        <source>1268 - 2б.0к.</source>
        <translation>1268 – 2b0k</translation>
    </message>
    <message>
        <source>1 и 2 совпадают по местоположению, а 6 и 8 отсутствуют в загаданном.</source>
        <translation>1 i&#xa0;2&#xa0;su na svojim mjestima, a&#xa0;6&#xa0;i&#xa0;8&#xa0;u&#xa0;broju uopće nema.</translation>
    </message>
    <message>
        <source>1742 - 1б.2к.</source>
        <translation>1742 – 1b2k</translation>
    </message>
    <message>
        <source>1 совпадает по местоположению, 4 и 2 просто присутствуют. 7 - отсутствует.</source>
        <translation>1 je na svome mjestu, 4&#xa0;i&#xa0;2&#xa0;su drugdje, a&#xa0;7&#xa0;nema uopće.</translation>
    </message>
    <message>
        <source>OK   </source>
        <translation>U&#xa0;redu</translation>
    </message>
</context>
<context>
    <name>Help</name>
    <message>
        <source>Правила игры</source>
        <translation>Pravila igre</translation>
    </message>
    <message>
        <source>Ответ Мозга на ваш вариант</source>
        <translation>Odgovor Mozga na vaš pokušaj</translation>
    </message>
    <message>
        <source>Сюда вводите число, которе поможет вам отгадать число мозга</source>
        <translation>Ovdje pogađate broj Mozga</translation>
    </message>
    <message>
        <source>Ваше имя</source>
        <translation>Vaše ime</translation>
    </message>
    <message>
        <source>Счет</source>
        <translation>Rezultat</translation>
    </message>
    <message>
        <source>Кто зеленый - тому и принадлежит ход </source>
        <translation>Tko je zelen, taj je na potezu </translation>
    </message>
    <message>
        <source>Вариант числа - его дает Мозг, пытаясь отгадать ваше число</source>
        <translation>Pokušaj kojim Mozak traži vaš broj</translation>
    </message>
    <message>
        <source>Сюда вводите ваш ответ на вариант Мозга</source>
        <translation>Ovdje upišite svoj odgovor na pokušaj Mozga</translation>
    </message>
    <message>
        <source>Это для контроля</source>
        <translation>Za kontrolu</translation>
    </message>
    <message>
        <source>Это окно дает подсказки и комментарии</source>
        <translation>Ovdje su savjeti i&#xa0;komentari</translation>
    </message>
    <message>
        <source>Сюда я ввел загаданное мной число</source>
        <translation>Ovdje sam upisao broj koji sam zamislio</translation>
    </message>
    <message>
        <source>В эти 4 поля я ввожу цифры, которые отгадал</source>
        <translation>U&#xa0;ova 4&#xa0;polja upisujem znamenke koje sam pogodio</translation>
    </message>
    <message>
        <source>Зеленым я помечаю отгаданные цифры, серым отсутствующие, а красным... когда как</source>
        <translation>Zelenom označavam pogođene znamenke, sivom one kojih nema, a&#xa0;crvenom… kako kad</translation>
    </message>
    <message>
        <source>Пример использования Панели</source>
        <translation>Primjer korištenja panela</translation>
    </message>
    <message>
        <source>пример</source>
        <translation>primjer</translation>
    </message>
    <message>
        <source>Правила  можно  понять  быстрее  посмотрев</source>
        <extracomment>The link &quot;пример&quot; and a full stop follow on the same line.</extracomment>
        <translation>Pravila će vam brže razjasniti ovaj</translation>
    </message>
    <message>
        <source>Назначение некоторых объектов</source>
        <translation>Čemu služe neki elementi</translation>
    </message>
    <message>
        <source>Мозг  и  вы  загадываете по четырехзначному числу.  В загаданном числе не должно быть нуля,  и  цифры не должны  повторяться.  Цель игры - отгадать  число  противника.  Победит  тот,  кто   первый   это</source>
        <extracomment>Exactly three lines on the page; the next text goes on from the fourth.</extracomment>
        <translation>Mozak i&#xa0;vi zamišljate po jedan četveroznamenkasti broj. U&#xa0;broju ne smije biti nule i&#xa0;znamenke se ne smiju ponavljati. Cilj igre je pogoditi protivnikov broj. Pobjeđuje onaj tko to prvi učini. Pravila dopuštaju</translation>
    </message>
    <message>
        <source>сделает.   Правила  игры  допускают  ничью.  Ничья   будет,  если  вы отгадали  числа  друг-друга  за  одинаковое  число  ходов. </source>
        <translation>i&#xa0;neriješen ishod: on nastaje ako jedan drugome pogodite broj u&#xa0;jednakom broju poteza.</translation>
    </message>
    <message>
        <source>Итак,   вы   загадали   число.   Мозг  ходит  первым   и   сообщает  вам вариант  числа.   Вы   сравниваете  его  с  загаданным   и  сообщаете количество быков и коров.</source>
        <translation>Dakle, zamislili ste broj. Mozak igra prvi i&#xa0;kaže vam svoj pokušaj. Vi ga usporedite sa svojim brojem i&#xa0;kažete mu broj bikova i&#xa0;krava.</translation>
    </message>
    <message>
        <source>Один  бык  означает, что  какая-то цифра  в  вашем  варианте числа присутствует    и    совпадает    по    местоположению   с   цифрой    в загаданном   Мозгом  числе.   Одна  корова  означает,  что  какая-то</source>
        <extracomment>Exactly three lines on the page; the next text goes on from the fourth.</extracomment>
        <translation>Jedan bik znači da se neka znamenka vašeg pokušaja nalazi i&#xa0;u&#xa0;broju koji je zamislio Mozak, i&#xa0;to na istom mjestu. Jedna krava znači da se neka znamenka vašeg pokušaja nalazi i&#xa0;u&#xa0;broju koji je zamislio Mozak, ali</translation>
    </message>
    <message>
        <source>цифра     в     вашем      варианте      числа      присутствует     в    числе загаданном   Мозгом,  но  по местоположению  с  ней  не  совпадает.</source>
        <translation>na drugom mjestu.</translation>
    </message>
    <message>
        <source>Помимо  всего прочего,  в  программе  предусмотрена  панель.  Она предназначена  исключительно  для  вашего  удобства   и  никак  не  влияет на  ход  игры.  Сюда  вы  можете поместить загаданное  вами </source>
        <extracomment>Exactly three lines on the page; the next text goes on from the fourth.</extracomment>
        <translation>Osim toga, igra ima panel. Služi samo za vašu udobnost i&#xa0;nimalo ne utječe na tijek igre. U&#xa0;njega možete upisati svoj broj (Mozak ga ondje neće vidjeti), prepustiti mu odgovaranje na pokušaje Mozga</translation>
    </message>
    <message>
        <source>число (Мозг его там не увидит), автоматизировать ваши ответы на варианты мозга (кнопка &quot;Авто&quot;),  а так-же помечать цифры,  которые вы  уже  отгадали,  отсутствующие цифры  и  т.д.    А  вообще,  панель вы  можете  использовать  как  вам  угодно.</source>
        <translation>(gumb „Auto“) te označavati znamenke koje ste već pogodili, znamenke kojih nema i&#xa0;tako dalje. Ukratko, panel možete koristiti kako god želite.</translation>
    </message>
    <message>
        <source>Значок игры: зелёная рогатая голова</source>
        <translation>Ikona igre: zelena rogata glava</translation>
    </message>
    <message>
        <source>Название игры: Verdolin</source>
        <translation>Naziv igre: Verdolin</translation>
    </message>
    <message>
        <source>Главное окно посреди игры, с подписями: ваше имя, счёт, ход Мозга, его вариант числа 4186 и ваш ответ на него, оба столбца ходов и окно подсказок</source>
        <translation>Glavni prozor usred igre s&#xa0;oznakama: vaše ime, rezultat, potez Mozga, njegov pokušaj 4186&#xa0;i&#xa0;vaš odgovor na njega, oba stupca poteza i&#xa0;prozor sa savjetima</translation>
    </message>
    <message>
        <source>Панель во время игры, с подписями: загаданное число 6814, цифра 5 в третьем поле, цифры, помеченные цветом, и кнопка «Авто»</source>
        <translation>Panel tijekom igre s&#xa0;oznakama: zamišljeni broj 6814, znamenka 5&#xa0;u&#xa0;trećem polju, znamenke označene bojom i&#xa0;gumb „Auto“</translation>
    </message>
    <message>
        <source>При нажатии этой кнопки, компьютер сравнивает       ваше число              с вариантом   мозга,    определяет число быков и коров, и записывает их в соответствующие поля.</source>
        <extracomment>The wide gaps end the third and the fifth line, where the picture&apos;s leader lines to the number field and the button start.</extracomment>
        <translation>Kad pritisnete ovaj gumb, računalo usporedi                    vaš broj                    s&#xa0;pokušajem Mozga,                    prebroji bikove i&#xa0;krave i&#xa0;upiše ih u&#xa0;odgovarajuća polja.</translation>
    </message>
</context>
<context>
    <name>Message</name>
    <message>
        <source>Чтобы начать игру выберете пункт &quot;Новая Игра&quot; в меню &quot;Игра&quot;.</source>
        <translation>Za početak igre odaberite „Nova igra“ u&#xa0;izborniku „Igra“.</translation>
    </message>
    <message>
        <source>Мозг выдал свой вариант числа. Сколько в нем быков и коров?</source>
        <translation>Mozak je odigrao svoj pokušaj. Koliko u&#xa0;njemu ima bikova i&#xa0;krava?</translation>
    </message>
    <message>
        <source>Уверены?  Тогда нажмите &quot;ОК&quot;.  Иначе нажмите &quot;Отмена&quot;.</source>
        <translation>Jeste li sigurni? Onda pritisnite „U&#xa0;redu“. Inače pritisnite „Odustani“.</translation>
    </message>
    <message>
        <source>Сумма быков и коров не может превышать 4-х!   Смотрите правила игры.</source>
        <translation>Bikova i&#xa0;krava zajedno ne može biti više od 4! Pogledajte pravila igre.</translation>
    </message>
    <message>
        <source>Введите вариант числа. Мозг ответит вам сколько в нем быков и коров.</source>
        <translation>Upišite svoj pokušaj. Mozak će vam reći koliko u&#xa0;njemu ima bikova i&#xa0;krava.</translation>
    </message>
    <message>
        <source>Цифры не должны повторяться!</source>
        <translation>Znamenke se ne smiju ponavljati!</translation>
    </message>
    <message>
        <source>Мозг отгадал ваше число.</source>
        <translation>Mozak je pogodio vaš broj.</translation>
    </message>
    <message>
        <source>Мозг проиграл - вы общипали его как цыпленка!</source>
        <translation>Mozak je izgubio – očerupali ste ga kao pile!</translation>
    </message>
    <message>
        <source>В этот раз Мозгу повезло, и он выиграл. Но так будет не всегда...</source>
        <translation>Ovaj je put Mozak imao sreće i&#xa0;pobijedio. Ali neće uvijek biti tako...</translation>
    </message>
    <message>
        <source>Ничья - Победила Дружба!</source>
        <translation>Neriješeno – pobijedilo je prijateljstvo!</translation>
    </message>
    <message>
        <source>Вы где-то неправильно сообщили количество быков и коров.</source>
        <translation>Negdje ste pogrešno naveli broj bikova i&#xa0;krava.</translation>
    </message>
</context>
<context>
    <name>Outcome</name>
    <message>
        <source>Хотите сыграть еще раз?</source>
        <translation>Želite li igrati ponovno?</translation>
    </message>
    <message>
        <source>Да   </source>
        <translation>Da   </translation>
    </message>
    <message>
        <source>Нет  </source>
        <translation>Ne   </translation>
    </message>
</context>
<context>
    <name>Over</name>
    <message>
        <source>Проигрыш...</source>
        <translation>Poraz...</translation>
    </message>
    <message>
        <source>Вы проиграли</source>
        <translation>Izgubili ste</translation>
    </message>
    <message>
        <source>Число Мозга:</source>
        <translation>Broj Mozga:</translation>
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
        <translation>Ovdje možete upisati svoj broj</translation>
    </message>
    <message>
        <source>Сюда вы можете поместить одну цифру</source>
        <translation>Ovdje možete upisati jednu znamenku</translation>
    </message>
    <message>
        <source>Ваше число</source>
        <translation>Vaš broj</translation>
    </message>
    <message>
        <source>Поле %1</source>
        <translation>Polje %1</translation>
    </message>
    <message>
        <source>Вопросительный знак</source>
        <translation>Upitnik</translation>
    </message>
    <message>
        <source>Восклицательный знак</source>
        <translation>Uskličnik</translation>
    </message>
    <message>
        <source>Звёздочка</source>
        <translation>Zvjezdica</translation>
    </message>
    <message>
        <source>Очистка</source>
        <translation>Očisti</translation>
    </message>
    <message>
        <source>Авто</source>
        <translation>Auto</translation>
    </message>
    <message>
        <source>Закрыть</source>
        <translation>Zatvori</translation>
    </message>
</context>
<context>
    <name>Spoken</name>
    <message numerus="yes">
        <source>%n коров</source>
        <translation>
            <numerusform>%n krava</numerusform>
            <numerusform>%n krave</numerusform>
            <numerusform>%n krava</numerusform>
        </translation>
    </message>
    <message numerus="yes">
        <source>%n быков</source>
        <translation>
            <numerusform>%n bik</numerusform>
            <numerusform>%n bika</numerusform>
            <numerusform>%n bikova</numerusform>
        </translation>
    </message>
    <message>
        <source>пока пусто</source>
        <translation>zasad prazno</translation>
    </message>
    <message>
        <source>у вас %1, у Мозга %2</source>
        <translation>vi %1, Mozak %2</translation>
    </message>
    <message>
        <source>синяя</source>
        <translation>plava</translation>
    </message>
    <message>
        <source>серая</source>
        <translation>siva</translation>
    </message>
    <message>
        <source>зелёная</source>
        <translation>zelena</translation>
    </message>
    <message>
        <source>красная</source>
        <translation>crvena</translation>
    </message>
    <message>
        <source>Вариант Мозга: %1. %2</source>
        <translation>Pokušaj Mozga: %1. %2</translation>
    </message>
    <message>
        <source>Ответ Мозга: %1.</source>
        <translation>Odgovor Mozga: %1.</translation>
    </message>
    <message>
        <source>Ваш вариант: %1.</source>
        <translation>Vaš pokušaj: %1.</translation>
    </message>
    <message>
        <source>Счёт: %1.</source>
        <translation>Rezultat: %1.</translation>
    </message>
    <message>
        <source>Ваш ход.</source>
        <translation>Vi ste na potezu.</translation>
    </message>
    <message>
        <source>Ход Мозга.</source>
        <translation>Mozak je na potezu.</translation>
    </message>
    <message>
        <source>%1, ваш ход</source>
        <translation>%1, vi ste na potezu</translation>
    </message>
    <message>
        <source>Мозг, ход Мозга</source>
        <translation>Mozak, Mozak je na potezu</translation>
    </message>
    <message>
        <source>Мозг</source>
        <translation>Mozak</translation>
    </message>
    <message>
        <source>Счёт: %1</source>
        <translation>Rezultat: %1</translation>
    </message>
    <message>
        <source>Вариант Мозга: %1</source>
        <translation>Pokušaj Mozga: %1</translation>
    </message>
    <message>
        <source>нет</source>
        <translation>nema</translation>
    </message>
    <message>
        <source>Число быков: %1</source>
        <translation>Broj bikova: %1</translation>
    </message>
    <message>
        <source>не введено</source>
        <translation>nije upisano</translation>
    </message>
    <message>
        <source>Число коров: %1</source>
        <translation>Broj krava: %1</translation>
    </message>
    <message>
        <source>Ваш вариант: %1</source>
        <translation>Vaš pokušaj: %1</translation>
    </message>
    <message>
        <source>пусто</source>
        <translation>prazno</translation>
    </message>
    <message>
        <source>Число Мозга: %1</source>
        <translation>Broj Mozga: %1</translation>
    </message>
    <message>
        <source>Цифра %1, %2</source>
        <translation>Znamenka %1, %2</translation>
    </message>
</context>
<context>
    <name>Welcome</name>
    <message>
        <source>Добро пожаловать!</source>
        <translation>Dobro došli!</translation>
    </message>
    <message>
        <source>Введите ваше имя</source>
        <translation>Upišite svoje ime</translation>
    </message>
    <message>
        <source>OK   </source>
        <translation>U redu</translation>
    </message>
</context>
<context>
    <name>Win</name>
    <message>
        <source>Победа!</source>
        <translation>Pobjeda!</translation>
    </message>
    <message>
        <source>Вы победили!</source>
        <translation>Pobijedili ste!</translation>
    </message>
</context>
<context>
    <name>YourError</name>
    <message>
        <source>Вы где-то ошиблись!</source>
        <translation>Nešto ne štima!</translation>
    </message>
    <message>
        <source>(проверьте ваши ответы)</source>
        <translation>(provjerite svoje odgovore)</translation>
    </message>
    <message>
        <source>Нет</source>
        <translation>Ne</translation>
    </message>
</context>
<context>
    <name>YourNumber</name>
    <message>
        <source>Мозг отгадал число!</source>
        <translation>Pogodak Mozga!</translation>
    </message>
    <message>
        <source>Ваше число :  </source>
        <translation>Vaš broj:  </translation>
    </message>
    <message>
        <source>У вас остался последний ход!</source>
        <translation>Ostao vam je posljednji potez!</translation>
    </message>
    <message>
        <source>Если сейчас вы не отгадаете</source>
        <translation>Ako sada ne pogodite</translation>
    </message>
    <message>
        <source>число, то вы проиграете</source>
        <translation>broj, izgubit ćete</translation>
    </message>
    <message>
        <source>OK  </source>
        <translation>U redu</translation>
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
        <translation>Bikovi i krave</translation>
    </message>
    <message>
        <source>Guess the computer&apos;s four-digit number before it guesses yours</source>
        <translation>Pogodite četveroznamenkasti broj računala prije nego što ono pogodi vaš</translation>
    </message>
    <message>
        <source>bulls;cows;number;guess;logic;</source>
        <extracomment>Words a player may look for the game by, each ended by a semicolon; as many as the language needs.</extracomment>
        <translation>bikovi;krave;broj;pogađanje;logika;mozgalica;</translation>
    </message>
    <message>
        <source>Bulls and cows against the computer</source>
        <translation>Bikovi i krave protiv računala</translation>
    </message>
    <message>
        <source>You and the computer each hide a four-digit number with different digits from 1 to 9 and take turns guessing the other&apos;s number. Every guess is answered with bulls, right digits in the right place, and cows, right digits in another place.</source>
        <translation>Vi i računalo zamišljate po jedan četveroznamenkasti broj od različitih znamenki od 1 do 9 i naizmjence pogađate protivnikov broj. Svaki pokušaj dobiva odgovor u bikovima – točnim znamenkama na pravom mjestu – i kravama – točnim znamenkama na drugom mjestu.</translation>
    </message>
    <message>
        <source>Whoever finds the other&apos;s number first wins. A notepad panel keeps track of your own number and of the digits you have ruled out.</source>
        <translation>Pobjeđuje onaj tko prvi pronađe protivnikov broj. Panel-bilježnica čuva vaš broj i znamenke koje ste isključili.</translation>
    </message>
    <message>
        <source>The game speaks the desktop&apos;s language where it knows it, and Russian where it does not.</source>
        <translation>Igra govori jezikom radnog okruženja ako ga zna, a inače ruski.</translation>
    </message>
    <message>
        <source>bulls</source>
        <translation>bikovi</translation>
    </message>
    <message>
        <source>cows</source>
        <translation>krave</translation>
    </message>
    <message>
        <source>number</source>
        <translation>broj</translation>
    </message>
    <message>
        <source>guess</source>
        <translation>pogađanje</translation>
    </message>
    <message>
        <source>logic</source>
        <translation>logika</translation>
    </message>
</context>
</TS>
