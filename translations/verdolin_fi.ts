<?xml version="1.0" encoding="utf-8"?>
<!DOCTYPE TS>
<TS version="2.1" language="fi" sourcelanguage="ru_RU">
<context>
    <name>About</name>
    <message>
        <source>О программе...</source>
        <translation>Tietoja Verdolinista</translation>
    </message>
    <message>
        <source>для Microsoft Windows 9x/Me/NT/2000/XP</source>
        <translation>Microsoft Windows 9x/Me/NT/2000/XP:lle</translation>
    </message>
    <message>
        <source>Версия 1.03</source>
        <translation>Versio 1.03</translation>
    </message>
    <message>
        <source>© 2026 Команда Verdolin</source>
        <translation>© 2026 Verdolin-tiimi</translation>
    </message>
    <message>
        <source>Логическая игра «Быки и коровы» против компьютера</source>
        <translation>Härät ja lehmät – logiikkapeli tietokonetta vastaan</translation>
    </message>
    <message>
        <source>Программирование и дизайн: команда Verdolin</source>
        <translation>Ohjelmointi ja suunnittelu: Verdolin-tiimi</translation>
    </message>
    <message>
        <source>Тестирование: команда Verdolin</source>
        <translation>Testaus: Verdolin-tiimi</translation>
    </message>
    <message>
        <source>Программа бесплатная: вы можете свободно пользоваться ею и делиться ею с другими. Она предоставляется «как есть», без каких-либо гарантий; авторы не отвечают за последствия её использования.</source>
        <translation>Ohjelma on ilmainen: saat käyttää sitä vapaasti ja jakaa sitä muille. Se toimitetaan sellaisenaan ilman minkäänlaista takuuta, eivätkä tekijät vastaa sen käytön seurauksista.</translation>
    </message>
    <message>
        <source>Используйте на свой страх и риск и не забудьте обновить базы вашего антивируса. Всего хорошего.</source>
        <translation>Käytä omalla vastuullasi, äläkä unohda päivittää virustorjuntaasi. Kaikkea hyvää!</translation>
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
        <translation>%1h%2l</translation>
    </message>
    <message>
        <source>Хочу Чаю</source>
        <extracomment>At most 8 characters, as the player&apos;s name box is narrow.</extracomment>
        <translation>Kahvia!</translation>
    </message>
    <message>
        <source>               Мозг             </source>
        <extracomment>The spaces make the highlighted name bar span the Brain&apos;s column.</extracomment>
        <translation>               Aivo             </translation>
    </message>
    <message>
        <source>Сюда вводите вариант числа</source>
        <translation>Kirjoita arvauksesi tähän</translation>
    </message>
    <message>
        <source>Сюда вводите число быков в варианте Мозга</source>
        <translation>Kirjoita tähän härkien määrä Aivon arvauksessa</translation>
    </message>
    <message>
        <source>Сюда вводите число коров в варианте Мозга</source>
        <translation>Kirjoita tähän lehmien määrä Aivon arvauksessa</translation>
    </message>
    <message>
        <source>&amp;Игра</source>
        <translation>&amp;Peli</translation>
    </message>
    <message>
        <source>&amp;Новая Игра</source>
        <translation>&amp;Uusi peli</translation>
    </message>
    <message>
        <source>Начать новую игру</source>
        <translation>Aloita uusi peli</translation>
    </message>
    <message>
        <source>&amp;Выход</source>
        <translation>&amp;Lopeta</translation>
    </message>
    <message>
        <source>Выход из программы</source>
        <translation>Lopeta peli</translation>
    </message>
    <message>
        <source>П&amp;анель</source>
        <translation>P&amp;aneeli</translation>
    </message>
    <message>
        <source>Вызов панели (для вашего удобства)</source>
        <translation>Näytä paneeli (sinun avuksesi)</translation>
    </message>
    <message>
        <source>&amp;Помощь</source>
        <translation>O&amp;hje</translation>
    </message>
    <message>
        <source>&amp;Описание игры</source>
        <translation>&amp;Pelin säännöt</translation>
    </message>
    <message>
        <source>Вызов описания игры</source>
        <translation>Näytä pelin säännöt</translation>
    </message>
    <message>
        <source>О &amp;программе...</source>
        <translation>&amp;Tietoja Verdolinista</translation>
    </message>
    <message>
        <source>Это ваше имя</source>
        <translation>Tämä on nimesi</translation>
    </message>
    <message>
        <source>Счет</source>
        <translation>Tilanne</translation>
    </message>
    <message>
        <source>быков  коров</source>
        <extracomment>The heads over the bulls field and the cows field, side by side.</extracomment>
        <translation>härät lehmät</translation>
    </message>
    <message>
        <source>Число :</source>
        <translation>Arvaus:</translation>
    </message>
    <message>
        <source>Вариант Мозга</source>
        <translation>Aivon arvaus</translation>
    </message>
    <message>
        <source>Ваши ответы на варианты Мозга</source>
        <translation>Vastauksesi Aivon arvauksiin</translation>
    </message>
    <message>
        <source>Ответы Мозга на ваши варианты</source>
        <translation>Aivon vastaukset arvauksiisi</translation>
    </message>
    <message>
        <source>ОК   </source>
        <translation>OK   </translation>
    </message>
    <message>
        <source>Отмена </source>
        <translation>Peru  </translation>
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
        <translation>Käyttö: verdolin [valitsimet]
Härät ja lehmät tietokonetta vastaan: löydä tietokoneen nelinumeroinen luku
ennen kuin se löytää sinun lukusi.  Peli puhuu ensimmäistä niistä työpöydän
kielistä, jotka se osaa, ja venäjää, jos se ei osaa niistä yhtäkään
(LANGUAGE=en verdolin käynnistää sen englanniksi).
Pelin kielet: %1.

Valitsimet:
  -h, --help     Näytä tämä ohje ja lopeta.
  -v, --version  Näytä versio ja lisenssi ja lopeta.

Myös Qt:n vakiovalitsimet, kuten -platform, -style tai -display, käyvät.
Mikään valitsin ei muuta peliä.
</translation>
    </message>
    <message>
        <source>русский</source>
        <extracomment>The name of the language of this translation, in the language itself and as it is written inside a sentence: English, Deutsch, français.</extracomment>
        <translation>suomi</translation>
    </message>
    <message>
        <source>© 2026 команда Verdolin
Лицензия: MIT &lt;https://opensource.org/licenses/MIT&gt;
Это свободная программа: вы можете изменять и распространять её.
Никаких гарантий в той мере, в какой это допускает закон.
</source>
        <translation>© 2026 Verdolin-tiimi
Lisenssi: MIT &lt;https://opensource.org/licenses/MIT&gt;
Tämä on vapaa ohjelma: saat muuttaa ja levittää sitä.
Takuuta EI OLE siinä määrin kuin laki sen sallii.
</translation>
    </message>
    <message>
        <source>Справка: verdolin --help.</source>
        <extracomment>After the reason the command line was refused, on the same line.</extracomment>
        <translation>Ohje: verdolin --help.</translation>
    </message>
    <message>
        <source>Неизвестный параметр «%1».</source>
        <translation>Tuntematon valitsin ”%1”.</translation>
    </message>
    <message>
        <source>Лишний аргумент «%1»: игра не принимает аргументов.</source>
        <translation>Ylimääräinen argumentti ”%1”: peli ei ota argumentteja.</translation>
    </message>
    <message>
        <source>Нет значения после «%1».</source>
        <translation>Arvo puuttuu kohdan ”%1” jälkeen.</translation>
    </message>
    <message>
        <source>Лишнее значение после «%1».</source>
        <translation>Ylimääräinen arvo kohdan ”%1” jälkeen.</translation>
    </message>
    <message>
        <source>не удаётся открыть окно: нет графического дисплея (заданы ли DISPLAY или WAYLAND_DISPLAY?)</source>
        <translation>ikkunaa ei voi avata: graafista näyttöä ei ole (onko DISPLAY tai WAYLAND_DISPLAY asetettu?)</translation>
    </message>
    <message>
        <source>%1=%2: в таком масштабе окна не нарисовать; укажите число от %3 до %4.</source>
        <extracomment>%1=%2: an environment variable and what it holds (QT_SCALE_FACTOR=nan); %3 and %4: the smallest and the largest scale, written as the variable takes them (1, 10).</extracomment>
        <translation>%1=%2: tässä mittakaavassa ikkunoita ei voi piirtää; anna luku väliltä %3–%4.</translation>
    </message>
    <message>
        <source>экран просит масштаб %1, а окна рисуются только в масштабе от %2 до %3.</source>
        <extracomment>%1: the scale the screen asks for (16, 0.5); %2 and %3: the smallest and the largest scale the windows are drawn at (1, 10).</extracomment>
        <translation>näyttö pyytää mittakaavaa %1, mutta ikkunat voi piirtää vain mittakaavassa %2–%3.</translation>
    </message>
    <message>
        <source>Окна рисуются в масштабе от %1 до %2: в этих пределах должны лежать
QT_SCALE_FACTOR, каждый множитель QT_SCREEN_SCALE_FACTORS и масштаб экрана.
</source>
        <extracomment>Follows verdolin --help, lines of at most 80 characters; the names of the variables stay as they are. %1 and %2: the smallest and the largest scale (1, 10).</extracomment>
        <translation>Ikkunat piirretään mittakaavassa %1–%2: muuttujan QT_SCALE_FACTOR, muuttujan
QT_SCREEN_SCALE_FACTORS jokaisen kertoimen ja näytön oman mittakaavan on oltava
tällä välillä.
</translation>
    </message>
    <message>
        <source>нет платформы Qt «%1»; есть платформы: %2.</source>
        <extracomment>%1: the platform asked for with -platform or QT_QPA_PLATFORM; %2: the platforms there are, by their names (offscreen, wayland, xcb).</extracomment>
        <translation>Qt-alustaa ”%1” ei ole; saatavilla ovat: %2.</translation>
    </message>
</context>
<context>
    <name>Compromis</name>
    <message>
        <source>Ничья!</source>
        <translation>Tasan!</translation>
    </message>
</context>
<context>
    <name>Example</name>
    <message>
        <source>Пример</source>
        <translation>Esimerkki</translation>
    </message>
    <message>
        <source>Пусть Мозг загадал число &quot;1234&quot;.</source>
        <translation>Oletetaan, että Aivon luku on 1234.</translation>
    </message>
    <message>
        <source>Вот таблица соответствий вариантов чисел  количеству быков  и  коров :</source>
        <translation>Näin monta härkää ja lehmää eri arvauksissa on:</translation>
    </message>
    <message>
        <source>5678 - 0б.0к. 9856 - 0б.0к.</source>
        <translation>5678 – 0h0l 9856 – 0h0l</translation>
    </message>
    <message>
        <source>здесь вообще нет цифр 1,2,3 или 4.</source>
        <translation>niissä ei ole numeroita 1–4.</translation>
    </message>
    <message>
        <source>1234 - 4б.0к.</source>
        <translation>1234 – 4h0l</translation>
    </message>
    <message>
        <source>число совпадает с загаданным.</source>
        <translation>tämä on Aivon luku.</translation>
    </message>
    <message>
        <source>4321 - 0б.4к. 3412 - 0б.4к.</source>
        <translation>4321 – 0h4l 3412 – 0h4l</translation>
    </message>
    <message>
        <source>все цифры данного числа присутствуют в загаданном,  но  ни одна не совпадает по местоположению.</source>
        <translation>kaikki arvauksen numerot ovat Aivon luvussa, mutta mikään ei ole paikallaan.</translation>
    </message>
    <message>
        <source>1268 - 2б.0к.</source>
        <translation>1268 – 2h0l</translation>
    </message>
    <message>
        <source>1 и 2 совпадают по местоположению, а 6 и 8 отсутствуют в загаданном.</source>
        <translation>1 ja 2 ovat paikoillaan, ja 6 ja 8&#xa0;puuttuvat luvusta kokonaan.</translation>
    </message>
    <message>
        <source>1742 - 1б.2к.</source>
        <translation>1742 – 1h2l</translation>
    </message>
    <message>
        <source>1 совпадает по местоположению, 4 и 2 просто присутствуют. 7 - отсутствует.</source>
        <translation>1 on paikallaan, 4 ja 2 ovat luvussa mutta eri paikoilla, ja 7 puuttuu siitä.</translation>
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
        <translation>Pelin säännöt</translation>
    </message>
    <message>
        <source>Ответ Мозга на ваш вариант</source>
        <translation>Aivon vastaus sinulle</translation>
    </message>
    <message>
        <source>Сюда вводите число, которе поможет вам отгадать число мозга</source>
        <translation>Kirjoita tähän arvaus, joka vie sinut lähemmäs Aivon lukua</translation>
    </message>
    <message>
        <source>Ваше имя</source>
        <translation>Nimesi</translation>
    </message>
    <message>
        <source>Счет</source>
        <translation>Tilanne</translation>
    </message>
    <message>
        <source>Кто зеленый - тому и принадлежит ход </source>
        <translation>Se, joka on vihreä, on vuorossa </translation>
    </message>
    <message>
        <source>Вариант числа - его дает Мозг, пытаясь отгадать ваше число</source>
        <translation>Aivon arvaus, kun se yrittää löytää lukusi</translation>
    </message>
    <message>
        <source>Сюда вводите ваш ответ на вариант Мозга</source>
        <translation>Kirjoita tähän vastauksesi Aivon arvaukseen</translation>
    </message>
    <message>
        <source>Это для контроля</source>
        <translation>Tämä on avuksi</translation>
    </message>
    <message>
        <source>Это окно дает подсказки и комментарии</source>
        <translation>Tässä ruudussa näkyy vihjeitä ja kommentteja</translation>
    </message>
    <message>
        <source>Сюда я ввел загаданное мной число</source>
        <translation>Tähän kirjoitin oman lukuni</translation>
    </message>
    <message>
        <source>В эти 4 поля я ввожу цифры, которые отгадал</source>
        <translation>Näihin 4&#xa0;kenttään kirjoitan numerot, jotka olen arvannut</translation>
    </message>
    <message>
        <source>Зеленым я помечаю отгаданные цифры, серым отсутствующие, а красным... когда как</source>
        <translation>Arvatut numerot merkitsen vihreällä, puuttuvat harmaalla ja punaisella… miten milloinkin</translation>
    </message>
    <message>
        <source>Пример использования Панели</source>
        <translation>Esimerkki paneelin käytöstä</translation>
    </message>
    <message>
        <source>пример</source>
        <translation>tästä</translation>
    </message>
    <message>
        <source>Правила  можно  понять  быстрее  посмотрев</source>
        <extracomment>The link &quot;пример&quot; and a full stop follow on the same line.</extracomment>
        <translation>Säännöt selviävät nopeammin esimerkistä: katso</translation>
    </message>
    <message>
        <source>Назначение некоторых объектов</source>
        <translation>Joidenkin osien tarkoitus</translation>
    </message>
    <message>
        <source>Мозг  и  вы  загадываете по четырехзначному числу.  В загаданном числе не должно быть нуля,  и  цифры не должны  повторяться.  Цель игры - отгадать  число  противника.  Победит  тот,  кто   первый   это</source>
        <extracomment>Exactly three lines on the page; the next text goes on from the fourth.</extracomment>
        <translation>Aivo ja sinä keksitte kumpikin nelinumeroisen luvun. Luvussa ei saa olla nollaa, eikä mikään numero saa toistua. Pelin tavoite on arvata vastustajan luku, ja se, joka onnistuu siinä ensin, voittaa. Säännöt sallivat myös</translation>
    </message>
    <message>
        <source>сделает.   Правила  игры  допускают  ничью.  Ничья   будет,  если  вы отгадали  числа  друг-друга  за  одинаковое  число  ходов. </source>
        <translation>tasapelin, jos arvaatte toistenne luvut yhtä monella siirrolla.</translation>
    </message>
    <message>
        <source>Итак,   вы   загадали   число.   Мозг  ходит  первым   и   сообщает  вам вариант  числа.   Вы   сравниваете  его  с  загаданным   и  сообщаете количество быков и коров.</source>
        <translation>Olet siis keksinyt lukusi. Aivo aloittaa ja kertoo sinulle arvauksensa. Vertaat arvausta omaan lukuusi ja kerrot Aivolle, montako härkää ja lehmää siinä on.</translation>
    </message>
    <message>
        <source>Один  бык  означает, что  какая-то цифра  в  вашем  варианте числа присутствует    и    совпадает    по    местоположению   с   цифрой    в загаданном   Мозгом  числе.   Одна  корова  означает,  что  какая-то</source>
        <extracomment>Exactly three lines on the page; the next text goes on from the fourth.</extracomment>
        <translation>Yksi härkä tarkoittaa, että jokin arvauksesi numero on myös Aivon keksimässä luvussa, ja samalla paikalla. Yksi lehmä tarkoittaa, että jokin arvauksesi numero on myös Aivon keksimässä luvussa, mutta</translation>
    </message>
    <message>
        <source>цифра     в     вашем      варианте      числа      присутствует     в    числе загаданном   Мозгом,  но  по местоположению  с  ней  не  совпадает.</source>
        <translation>eri paikalla.</translation>
    </message>
    <message>
        <source>Помимо  всего прочего,  в  программе  предусмотрена  панель.  Она предназначена  исключительно  для  вашего  удобства   и  никак  не  влияет на  ход  игры.  Сюда  вы  можете поместить загаданное  вами </source>
        <extracomment>Exactly three lines on the page; the next text goes on from the fourth.</extracomment>
        <translation>Lisäksi pelissä on paneeli. Se on pelkästään sinun avuksesi eikä vaikuta peliin mitenkään. Siihen voit kirjoittaa oman lukusi (Aivo ei näe sitä), antaa sen laskea vastauksesi Aivon arvauksiin (painike ”Auto”) </translation>
    </message>
    <message>
        <source>число (Мозг его там не увидит), автоматизировать ваши ответы на варианты мозга (кнопка &quot;Авто&quot;),  а так-же помечать цифры,  которые вы  уже  отгадали,  отсутствующие цифры  и  т.д.    А  вообще,  панель вы  можете  использовать  как  вам  угодно.</source>
        <translation>ja merkitä jo löytämäsi numerot, puuttuvat numerot ja niin edelleen. Lyhyesti sanottuna: käytä paneelia miten haluat.</translation>
    </message>
    <message>
        <source>Значок игры: зелёная рогатая голова</source>
        <translation>Pelin kuvake: vihreä sarvipää</translation>
    </message>
    <message>
        <source>Название игры: Verdolin</source>
        <translation>Pelin nimi: Verdolin</translation>
    </message>
    <message>
        <source>Главное окно посреди игры, с подписями: ваше имя, счёт, ход Мозга, его вариант числа 4186 и ваш ответ на него, оба столбца ходов и окно подсказок</source>
        <translation>Pääikkuna kesken pelin, selityksinä nimesi, tilanne, Aivon vuoro, sen arvaus 4186 ja vastauksesi siihen, molemmat siirtosarakkeet ja vihjeruutu</translation>
    </message>
    <message>
        <source>Панель во время игры, с подписями: загаданное число 6814, цифра 5 в третьем поле, цифры, помеченные цветом, и кнопка «Авто»</source>
        <translation>Paneeli pelin aikana, selityksinä keksitty luku 6814, numero 5 kolmannessa kentässä, värein merkityt numerot ja painike ”Auto”</translation>
    </message>
    <message>
        <source>При нажатии этой кнопки, компьютер сравнивает       ваше число              с вариантом   мозга,    определяет число быков и коров, и записывает их в соответствующие поля.</source>
        <extracomment>The wide gaps end the third and the fifth line, where the picture&apos;s leader lines to the number field and the button start.</extracomment>
        <translation>Kun painat tätä painiketta, tietokone vertaa            lukuasi              Aivon   arvaukseen, laskee härät ja lehmät ja kirjoittaa ne kenttiinsä.</translation>
    </message>
</context>
<context>
    <name>Message</name>
    <message>
        <source>Чтобы начать игру выберете пункт &quot;Новая Игра&quot; в меню &quot;Игра&quot;.</source>
        <translation>Aloita peli valitsemalla ”Uusi peli” valikosta ”Peli”.</translation>
    </message>
    <message>
        <source>Мозг выдал свой вариант числа. Сколько в нем быков и коров?</source>
        <translation>Aivo antoi arvauksensa. Montako härkää ja lehmää siinä on?</translation>
    </message>
    <message>
        <source>Уверены?  Тогда нажмите &quot;ОК&quot;.  Иначе нажмите &quot;Отмена&quot;.</source>
        <translation>Varma? Paina sitten ”OK”. Muuten paina ”Peru”.</translation>
    </message>
    <message>
        <source>Сумма быков и коров не может превышать 4-х!   Смотрите правила игры.</source>
        <translation>Härkiä ja lehmiä voi olla yhteensä enintään 4! Katso säännöt.</translation>
    </message>
    <message>
        <source>Введите вариант числа. Мозг ответит вам сколько в нем быков и коров.</source>
        <translation>Kirjoita arvauksesi. Aivo kertoo, montako härkää ja lehmää siinä on.</translation>
    </message>
    <message>
        <source>Цифры не должны повторяться!</source>
        <translation>Numerot eivät saa toistua!</translation>
    </message>
    <message>
        <source>Мозг отгадал ваше число.</source>
        <translation>Aivo arvasi lukusi.</translation>
    </message>
    <message>
        <source>Мозг проиграл - вы общипали его как цыпленка!</source>
        <translation>Aivo hävisi – veit sitä kuin pässiä narussa!</translation>
    </message>
    <message>
        <source>В этот раз Мозгу повезло, и он выиграл. Но так будет не всегда...</source>
        <translation>Tällä kertaa Aivolla kävi tuuri, ja se voitti. Mutta aina ei käy näin…</translation>
    </message>
    <message>
        <source>Ничья - Победила Дружба!</source>
        <translation>Tasapeli – ystävyys voitti!</translation>
    </message>
    <message>
        <source>Вы где-то неправильно сообщили количество быков и коров.</source>
        <translation>Annoit jossain väärän määrän härkiä ja lehmiä.</translation>
    </message>
</context>
<context>
    <name>Outcome</name>
    <message>
        <source>Хотите сыграть еще раз?</source>
        <translation>Haluatko pelata uudelleen?</translation>
    </message>
    <message>
        <source>Да   </source>
        <translation>Kyllä </translation>
    </message>
    <message>
        <source>Нет  </source>
        <translation>Ei   </translation>
    </message>
</context>
<context>
    <name>Over</name>
    <message>
        <source>Проигрыш...</source>
        <translation>Tappio</translation>
    </message>
    <message>
        <source>Вы проиграли</source>
        <translation>Hävisit</translation>
    </message>
    <message>
        <source>Число Мозга:</source>
        <translation>Aivon luku:</translation>
    </message>
</context>
<context>
    <name>Panel</name>
    <message>
        <source>Панель</source>
        <translation>Paneeli</translation>
    </message>
    <message>
        <source>Сюда вы можете поместить ваше число</source>
        <translation>Tähän voit kirjoittaa lukusi</translation>
    </message>
    <message>
        <source>Сюда вы можете поместить одну цифру</source>
        <translation>Tähän voit kirjoittaa yhden numeron</translation>
    </message>
    <message>
        <source>Ваше число</source>
        <translation>Lukusi</translation>
    </message>
    <message>
        <source>Поле %1</source>
        <translation>Kenttä %1</translation>
    </message>
    <message>
        <source>Вопросительный знак</source>
        <translation>Kysymysmerkki</translation>
    </message>
    <message>
        <source>Восклицательный знак</source>
        <translation>Huutomerkki</translation>
    </message>
    <message>
        <source>Звёздочка</source>
        <translation>Tähti</translation>
    </message>
    <message>
        <source>Очистка</source>
        <translation>Tyhjennä</translation>
    </message>
    <message>
        <source>Авто</source>
        <translation>Auto</translation>
    </message>
    <message>
        <source>Закрыть</source>
        <translation>Sulje</translation>
    </message>
</context>
<context>
    <name>Spoken</name>
    <message numerus="yes">
        <source>%n коров</source>
        <translation>
            <numerusform>%n lehmä</numerusform>
            <numerusform>%n lehmää</numerusform>
        </translation>
    </message>
    <message numerus="yes">
        <source>%n быков</source>
        <translation>
            <numerusform>%n härkä</numerusform>
            <numerusform>%n härkää</numerusform>
        </translation>
    </message>
    <message>
        <source>пока пусто</source>
        <translation>ei vielä mitään</translation>
    </message>
    <message>
        <source>у вас %1, у Мозга %2</source>
        <translation>sinä %1, Aivo %2</translation>
    </message>
    <message>
        <source>синяя</source>
        <translation>sininen</translation>
    </message>
    <message>
        <source>серая</source>
        <translation>harmaa</translation>
    </message>
    <message>
        <source>зелёная</source>
        <translation>vihreä</translation>
    </message>
    <message>
        <source>красная</source>
        <translation>punainen</translation>
    </message>
    <message>
        <source>Вариант Мозга: %1. %2</source>
        <translation>Aivon arvaus: %1. %2</translation>
    </message>
    <message>
        <source>Ответ Мозга: %1.</source>
        <translation>Aivon vastaus: %1.</translation>
    </message>
    <message>
        <source>Ваш вариант: %1.</source>
        <translation>Arvauksesi: %1.</translation>
    </message>
    <message>
        <source>Счёт: %1.</source>
        <translation>Tilanne: %1.</translation>
    </message>
    <message>
        <source>Ваш ход.</source>
        <translation>Sinun vuorosi.</translation>
    </message>
    <message>
        <source>Ход Мозга.</source>
        <translation>Aivon vuoro.</translation>
    </message>
    <message>
        <source>%1, ваш ход</source>
        <translation>%1, sinun vuorosi</translation>
    </message>
    <message>
        <source>Мозг, ход Мозга</source>
        <translation>Aivon vuoro</translation>
    </message>
    <message>
        <source>Мозг</source>
        <translation>Aivo</translation>
    </message>
    <message>
        <source>Счёт: %1</source>
        <translation>Tilanne: %1</translation>
    </message>
    <message>
        <source>Вариант Мозга: %1</source>
        <translation>Aivon arvaus: %1</translation>
    </message>
    <message>
        <source>нет</source>
        <translation>ei mitään</translation>
    </message>
    <message>
        <source>Число быков: %1</source>
        <translation>Härät: %1</translation>
    </message>
    <message>
        <source>не введено</source>
        <translation>ei syötetty</translation>
    </message>
    <message>
        <source>Число коров: %1</source>
        <translation>Lehmät: %1</translation>
    </message>
    <message>
        <source>Ваш вариант: %1</source>
        <translation>Arvauksesi: %1</translation>
    </message>
    <message>
        <source>пусто</source>
        <translation>tyhjä</translation>
    </message>
    <message>
        <source>Число Мозга: %1</source>
        <translation>Aivon luku: %1</translation>
    </message>
    <message>
        <source>Цифра %1, %2</source>
        <translation>Numero %1, %2</translation>
    </message>
</context>
<context>
    <name>Welcome</name>
    <message>
        <source>Добро пожаловать!</source>
        <translation>Tervetuloa!</translation>
    </message>
    <message>
        <source>Введите ваше имя</source>
        <translation>Kirjoita nimesi</translation>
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
        <translation>Voitto!</translation>
    </message>
    <message>
        <source>Вы победили!</source>
        <translation>Voitit!</translation>
    </message>
</context>
<context>
    <name>YourError</name>
    <message>
        <source>Вы где-то ошиблись!</source>
        <translation>Teit virheen!</translation>
    </message>
    <message>
        <source>(проверьте ваши ответы)</source>
        <translation>(tarkista vastauksesi)</translation>
    </message>
    <message>
        <source>Нет</source>
        <translation>Ei</translation>
    </message>
</context>
<context>
    <name>YourNumber</name>
    <message>
        <source>Мозг отгадал число!</source>
        <translation>Aivo arvasi!</translation>
    </message>
    <message>
        <source>Ваше число :  </source>
        <translation>Lukusi:  </translation>
    </message>
    <message>
        <source>У вас остался последний ход!</source>
        <translation>Sinulla on viimeinen siirto!</translation>
    </message>
    <message>
        <source>Если сейчас вы не отгадаете</source>
        <translation>Jos et nyt arvaa Aivon lukua,</translation>
    </message>
    <message>
        <source>число, то вы проиграете</source>
        <translation>niin häviät pelin</translation>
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
        <translation>Härät ja lehmät</translation>
    </message>
    <message>
        <source>Guess the computer&apos;s four-digit number before it guesses yours</source>
        <translation>Arvaa tietokoneen nelinumeroinen luku ennen kuin se arvaa sinun lukusi</translation>
    </message>
    <message>
        <source>bulls;cows;number;guess;logic;</source>
        <extracomment>Words a player may look for the game by, each ended by a semicolon; as many as the language needs.</extracomment>
        <translation>härät;lehmät;luku;arvaus;arvata;logiikka;päättely;</translation>
    </message>
    <message>
        <source>Bulls and cows against the computer</source>
        <translation>Härät ja lehmät tietokonetta vastaan</translation>
    </message>
    <message>
        <source>You and the computer each hide a four-digit number with different digits from 1 to 9 and take turns guessing the other&apos;s number. Every guess is answered with bulls, right digits in the right place, and cows, right digits in another place.</source>
        <translation>Sinä ja tietokone kätkette kumpikin nelinumeroisen luvun, jossa on eri numerot väliltä 1–9, ja arvaatte vuorotellen toistenne lukua. Jokaiseen arvaukseen vastataan härillä eli oikeilla numeroilla oikealla paikalla ja lehmillä eli oikeilla numeroilla eri paikalla.</translation>
    </message>
    <message>
        <source>Whoever finds the other&apos;s number first wins. A notepad panel keeps track of your own number and of the digits you have ruled out.</source>
        <translation>Se, joka löytää toisen luvun ensin, voittaa. Muistiinpanopaneeli pitää kirjaa omasta luvustasi ja numeroista, jotka olet jo sulkenut pois.</translation>
    </message>
    <message>
        <source>The game speaks the desktop&apos;s language where it knows it, and Russian where it does not.</source>
        <translation>Peli puhuu työpöydän kieltä, jos se osaa sen, ja muuten venäjää.</translation>
    </message>
    <message>
        <source>bulls</source>
        <translation>härät</translation>
    </message>
    <message>
        <source>cows</source>
        <translation>lehmät</translation>
    </message>
    <message>
        <source>number</source>
        <translation>luku</translation>
    </message>
    <message>
        <source>guess</source>
        <translation>arvaus</translation>
    </message>
    <message>
        <source>logic</source>
        <translation>logiikka</translation>
    </message>
</context>
</TS>
