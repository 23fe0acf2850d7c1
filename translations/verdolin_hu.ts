<?xml version="1.0" encoding="utf-8"?>
<!DOCTYPE TS>
<TS version="2.1" language="hu" sourcelanguage="ru_RU">
<context>
    <name>About</name>
    <message>
        <source>О программе...</source>
        <translation>A&#xa0;Verdolin névjegye</translation>
    </message>
    <message>
        <source>для Microsoft Windows 9x/Me/NT/2000/XP</source>
        <translation>Microsoft Windows 9x/Me/NT/2000/XP-re</translation>
    </message>
    <message>
        <source>Версия 1.03</source>
        <translation>Verzió: 1.03</translation>
    </message>
    <message>
        <source>© 2026 Команда Verdolin</source>
        <translation>© 2026&#xa0;a&#xa0;Verdolin csapata</translation>
    </message>
    <message>
        <source>Логическая игра «Быки и коровы» против компьютера</source>
        <translation>„Bikák és tehenek” – logikai játék a&#xa0;számítógép ellen</translation>
    </message>
    <message>
        <source>Программирование и дизайн: команда Verdolin</source>
        <translation>Programozás és tervezés: a&#xa0;Verdolin csapata</translation>
    </message>
    <message>
        <source>Тестирование: команда Verdolin</source>
        <translation>Tesztelés: a&#xa0;Verdolin csapata</translation>
    </message>
    <message>
        <source>Программа бесплатная: вы можете свободно пользоваться ею и делиться ею с другими. Она предоставляется «как есть», без каких-либо гарантий; авторы не отвечают за последствия её использования.</source>
        <translation>A&#xa0;program ingyenes: szabadon használhatja, és megoszthatja másokkal. „Ahogy van” alapon, mindenféle garancia nélkül adjuk; a&#xa0;szerzők nem felelnek a&#xa0;használatából eredő következményekért.</translation>
    </message>
    <message>
        <source>Используйте на свой страх и риск и не забудьте обновить базы вашего антивируса. Всего хорошего.</source>
        <translation>Használja saját felelősségére, és ne felejtse el frissíteni a&#xa0;víruskeresője adatbázisát. Minden jót!</translation>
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
        <translation>%1b.%2t.</translation>
    </message>
    <message>
        <source>Хочу Чаю</source>
        <extracomment>At most 8 characters, as the player&apos;s name box is narrow.</extracomment>
        <translation>Egy teát</translation>
    </message>
    <message>
        <source>               Мозг             </source>
        <extracomment>The spaces make the highlighted name bar span the Brain&apos;s column.</extracomment>
        <translation>                 Agy                </translation>
    </message>
    <message>
        <source>Сюда вводите вариант числа</source>
        <translation>Ide írja a&#xa0;tippjét</translation>
    </message>
    <message>
        <source>Сюда вводите число быков в варианте Мозга</source>
        <translation>Ide írja, hány bika van az Agy tippjében</translation>
    </message>
    <message>
        <source>Сюда вводите число коров в варианте Мозга</source>
        <translation>Ide írja, hány tehén van az Agy tippjében</translation>
    </message>
    <message>
        <source>&amp;Игра</source>
        <translation>&amp;Játék</translation>
    </message>
    <message>
        <source>&amp;Новая Игра</source>
        <translation>Ú&amp;j játék</translation>
    </message>
    <message>
        <source>Начать новую игру</source>
        <translation>Új játék indítása</translation>
    </message>
    <message>
        <source>&amp;Выход</source>
        <translation>&amp;Kilépés</translation>
    </message>
    <message>
        <source>Выход из программы</source>
        <translation>Kilépés a&#xa0;programból</translation>
    </message>
    <message>
        <source>П&amp;анель</source>
        <translation>&amp;Panel</translation>
    </message>
    <message>
        <source>Вызов панели (для вашего удобства)</source>
        <translation>A&#xa0;panel megnyitása (az Ön kényelméért)</translation>
    </message>
    <message>
        <source>&amp;Помощь</source>
        <translation>&amp;Súgó</translation>
    </message>
    <message>
        <source>&amp;Описание игры</source>
        <translation>&amp;Játékszabályok</translation>
    </message>
    <message>
        <source>Вызов описания игры</source>
        <translation>A&#xa0;játékszabályok megjelenítése</translation>
    </message>
    <message>
        <source>О &amp;программе...</source>
        <translation>&amp;Névjegy</translation>
    </message>
    <message>
        <source>Это ваше имя</source>
        <translation>Ez az Ön neve</translation>
    </message>
    <message>
        <source>Счет</source>
        <translation>Állás</translation>
    </message>
    <message>
        <source>быков  коров</source>
        <extracomment>The heads over the bulls field and the cows field, side by side.</extracomment>
        <translation> bika    tehén</translation>
    </message>
    <message>
        <source>Число :</source>
        <translation>Tipp:</translation>
    </message>
    <message>
        <source>Вариант Мозга</source>
        <translation>Az Agy tippje</translation>
    </message>
    <message>
        <source>Ваши ответы на варианты Мозга</source>
        <translation>Az Ön válaszai az Agy tippjeire</translation>
    </message>
    <message>
        <source>Ответы Мозга на ваши варианты</source>
        <translation>Az Agy válaszai az Ön tippjeire</translation>
    </message>
    <message>
        <source>ОК   </source>
        <translation>OK   </translation>
    </message>
    <message>
        <source>Отмена </source>
        <translation>Mégse </translation>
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
        <translation>Használat: verdolin [kapcsolók]
Bikák és tehenek a számítógép ellen: találja ki a számítógép négyjegyű
számát, mielőtt az kitalálja az Önét.  A játék az asztali környezet nyelvei
közül az elsőn beszél, amelyet ismer, egyébként oroszul (a LANGUAGE=en
verdolin parancs angolul indítja).
A játék nyelvei: %1.

Kapcsolók:
  -h, --help     A súgó megjelenítése és kilépés.
  -v, --version  A verzió és a licenc megjelenítése és kilépés.

A Qt szabványos kapcsolóit is elfogadja, például a -platform, a -style vagy a
-display kapcsolót.  Egyik kapcsoló sem változtat a játékon.
</translation>
    </message>
    <message>
        <source>русский</source>
        <extracomment>The name of the language of this translation, in the language itself and as it is written inside a sentence: English, Deutsch, français.</extracomment>
        <translation>magyar</translation>
    </message>
    <message>
        <source>© 2026 команда Verdolin
Лицензия: MIT &lt;https://opensource.org/licenses/MIT&gt;
Это свободная программа: вы можете изменять и распространять её.
Никаких гарантий в той мере, в какой это допускает закон.
</source>
        <translation>© 2026 a Verdolin csapata
Licenc: MIT &lt;https://opensource.org/licenses/MIT&gt;
Ez szabad szoftver: szabadon módosíthatja és terjesztheti.
NINCS GARANCIA, a törvény által megengedett mértékig.
</translation>
    </message>
    <message>
        <source>Справка: verdolin --help.</source>
        <extracomment>After the reason the command line was refused, on the same line.</extracomment>
        <translation>Súgó: verdolin --help.</translation>
    </message>
    <message>
        <source>Неизвестный параметр «%1».</source>
        <translation>Ismeretlen kapcsoló: „%1”.</translation>
    </message>
    <message>
        <source>Лишний аргумент «%1»: игра не принимает аргументов.</source>
        <translation>Fölösleges argumentum: „%1”; a játék nem fogad el argumentumot.</translation>
    </message>
    <message>
        <source>Нет значения после «%1».</source>
        <translation>„%1” után hiányzik az érték.</translation>
    </message>
    <message>
        <source>Лишнее значение после «%1».</source>
        <translation>„%1” után fölösleges érték áll.</translation>
    </message>
    <message>
        <source>не удаётся открыть окно: нет графического дисплея (заданы ли DISPLAY или WAYLAND_DISPLAY?)</source>
        <translation>nem nyitható meg ablak: nincs használható grafikus megjelenítő (be van állítva a DISPLAY vagy a WAYLAND_DISPLAY?)</translation>
    </message>
    <message>
        <source>%1=%2: в таком масштабе окна не нарисовать; укажите число от %3 до %4.</source>
        <extracomment>%1=%2: an environment variable and what it holds (QT_SCALE_FACTOR=nan); %3 and %4: the smallest and the largest scale, written as the variable takes them (1, 10).</extracomment>
        <translation>%1=%2: ekkora nagyításban az ablakok nem rajzolhatók meg; %3 és %4 közötti számot adjon meg.</translation>
    </message>
    <message>
        <source>экран просит масштаб %1, а окна рисуются только в масштабе от %2 до %3.</source>
        <extracomment>%1: the scale the screen asks for (16, 0.5); %2 and %3: the smallest and the largest scale the windows are drawn at (1, 10).</extracomment>
        <translation>a képernyő %1 nagyítást kér, de az ablakok csak %2 és %3 közötti nagyításban rajzolhatók meg.</translation>
    </message>
    <message>
        <source>Окна рисуются в масштабе от %1 до %2: в этих пределах должны лежать
QT_SCALE_FACTOR, каждый множитель QT_SCREEN_SCALE_FACTORS и масштаб экрана.
</source>
        <extracomment>Follows verdolin --help, lines of at most 80 characters; the names of the variables stay as they are. %1 and %2: the smallest and the largest scale (1, 10).</extracomment>
        <translation>Az ablakok %1 és %2 közötti nagyításban rajzolhatók meg: ebbe a tartományba kell
esnie a QT_SCALE_FACTOR értékének, a QT_SCREEN_SCALE_FACTORS minden szorzójának
és a képernyő nagyításának.
</translation>
    </message>
    <message>
        <source>нет платформы Qt «%1»; есть платформы: %2.</source>
        <extracomment>%1: the platform asked for with -platform or QT_QPA_PLATFORM; %2: the platforms there are, by their names (offscreen, wayland, xcb).</extracomment>
        <translation>nincs „%1” nevű Qt platform; a meglévő platformok: %2.</translation>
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
        <translation>Példa</translation>
    </message>
    <message>
        <source>Пусть Мозг загадал число &quot;1234&quot;.</source>
        <translation>Legyen az Agy száma 1234.</translation>
    </message>
    <message>
        <source>Вот таблица соответствий вариантов чисел  количеству быков  и  коров :</source>
        <translation>Íme néhány tipp, és hány bika és tehén van bennük:</translation>
    </message>
    <message>
        <source>5678 - 0б.0к. 9856 - 0б.0к.</source>
        <translation>5678 - 0b.0t. 9856 - 0b.0t.</translation>
    </message>
    <message>
        <source>здесь вообще нет цифр 1,2,3 или 4.</source>
        <translation>itt nincs se 1, se 2, se 3, se 4.</translation>
    </message>
    <message>
        <source>1234 - 4б.0к.</source>
        <translation>1234 - 4b.0t.</translation>
    </message>
    <message>
        <source>число совпадает с загаданным.</source>
        <translation>ez maga a&#xa0;gondolt szám.</translation>
    </message>
    <message>
        <source>4321 - 0б.4к. 3412 - 0б.4к.</source>
        <translation>4321 - 0b.4t. 3412 - 0b.4t.</translation>
    </message>
    <message>
        <source>все цифры данного числа присутствуют в загаданном,  но  ни одна не совпадает по местоположению.</source>
        <translation>a&#xa0;szám minden számjegye megvan a&#xa0;gondolt számban, de egyik sincs a&#xa0;helyén.</translation>
    </message>
    <message>
        <source>1268 - 2б.0к.</source>
        <translation>1268 - 2b.0t.</translation>
    </message>
    <message>
        <source>1 и 2 совпадают по местоположению, а 6 и 8 отсутствуют в загаданном.</source>
        <translation>az 1&#xa0;és a&#xa0;2&#xa0;a&#xa0;helyén van, a&#xa0;6&#xa0;és a&#xa0;8&#xa0;nincs meg a&#xa0;gondolt számban.</translation>
    </message>
    <message>
        <source>1742 - 1б.2к.</source>
        <translation>1742 - 1b.2t.</translation>
    </message>
    <message>
        <source>1 совпадает по местоположению, 4 и 2 просто присутствуют. 7 - отсутствует.</source>
        <translation>az 1&#xa0;a&#xa0;helyén van, a&#xa0;4&#xa0;és a&#xa0;2&#xa0;megvan, de máshol, a&#xa0;7&#xa0;nincs meg.</translation>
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
        <translation>Játékszabályok</translation>
    </message>
    <message>
        <source>Ответ Мозга на ваш вариант</source>
        <translation>Az Agy válasza az Ön tippjére</translation>
    </message>
    <message>
        <source>Сюда вводите число, которе поможет вам отгадать число мозга</source>
        <translation>Ide írja a&#xa0;tippjét, hogy kitalálja az Agy számát</translation>
    </message>
    <message>
        <source>Ваше имя</source>
        <translation>Név</translation>
    </message>
    <message>
        <source>Счет</source>
        <translation>Állás</translation>
    </message>
    <message>
        <source>Кто зеленый - тому и принадлежит ход </source>
        <translation>Aki zöld, az lép </translation>
    </message>
    <message>
        <source>Вариант числа - его дает Мозг, пытаясь отгадать ваше число</source>
        <translation>Az Agy tippje, amellyel az Ön számát keresi</translation>
    </message>
    <message>
        <source>Сюда вводите ваш ответ на вариант Мозга</source>
        <translation>Ide írja a&#xa0;válaszát az Agy tippjére</translation>
    </message>
    <message>
        <source>Это для контроля</source>
        <translation>Hogy kövesse</translation>
    </message>
    <message>
        <source>Это окно дает подсказки и комментарии</source>
        <translation>Ez a&#xa0;mező súg és magyaráz</translation>
    </message>
    <message>
        <source>Сюда я ввел загаданное мной число</source>
        <translation>Ide írtam a&#xa0;gondolt számomat</translation>
    </message>
    <message>
        <source>В эти 4 поля я ввожу цифры, которые отгадал</source>
        <translation>Ebbe a&#xa0;4&#xa0;mezőbe írom a&#xa0;kitalált számjegyeket</translation>
    </message>
    <message>
        <source>Зеленым я помечаю отгаданные цифры, серым отсутствующие, а красным... когда как</source>
        <translation>Zölddel jelölöm a&#xa0;kitalált számjegyeket, szürkével a&#xa0;hiányzókat, pirossal pedig... ahogy jön</translation>
    </message>
    <message>
        <source>Пример использования Панели</source>
        <translation>Példa a&#xa0;panel használatára</translation>
    </message>
    <message>
        <source>пример</source>
        <translation>példát</translation>
    </message>
    <message>
        <source>Правила  можно  понять  быстрее  посмотрев</source>
        <extracomment>The link &quot;пример&quot; and a full stop follow on the same line.</extracomment>
        <translation>A&#xa0;szabályok gyorsabban érthetők, ha megnézi a</translation>
    </message>
    <message>
        <source>Назначение некоторых объектов</source>
        <translation>Mi mire való a&#xa0;főablakban</translation>
    </message>
    <message>
        <source>Мозг  и  вы  загадываете по четырехзначному числу.  В загаданном числе не должно быть нуля,  и  цифры не должны  повторяться.  Цель игры - отгадать  число  противника.  Победит  тот,  кто   первый   это</source>
        <extracomment>Exactly three lines on the page; the next text goes on from the fourth.</extracomment>
        <translation>Ön és az Agy is gondol egy-egy négyjegyű számot. A&#xa0;gondolt számban nem lehet nulla, és a&#xa0;számjegyek nem ismétlődhetnek. A&#xa0;játék célja kitalálni az ellenfél számát, és az nyer, aki ezt elsőként teszi meg. A&#xa0;szabályok</translation>
    </message>
    <message>
        <source>сделает.   Правила  игры  допускают  ничью.  Ничья   будет,  если  вы отгадали  числа  друг-друга  за  одинаковое  число  ходов. </source>
        <translation>a&#xa0;döntetlent is megengedik: döntetlen az eredmény, ha Ön és az Agy ugyanannyi lépésből találja ki a&#xa0;másik számát.</translation>
    </message>
    <message>
        <source>Итак,   вы   загадали   число.   Мозг  ходит  первым   и   сообщает  вам вариант  числа.   Вы   сравниваете  его  с  загаданным   и  сообщаете количество быков и коров.</source>
        <translation>Tehát Ön gondolt egy számot. Az Agy kezd, és megmondja a&#xa0;tippjét. Ön összeveti a&#xa0;saját számával, és megmondja, hány bika és hány tehén van benne.</translation>
    </message>
    <message>
        <source>Один  бык  означает, что  какая-то цифра  в  вашем  варианте числа присутствует    и    совпадает    по    местоположению   с   цифрой    в загаданном   Мозгом  числе.   Одна  корова  означает,  что  какая-то</source>
        <extracomment>Exactly three lines on the page; the next text goes on from the fourth.</extracomment>
        <translation>Egy bika azt jelenti, hogy a&#xa0;tipp valamelyik számjegye megvan az Agy által gondolt számban, és ugyanazon a&#xa0;helyen is áll. Egy tehén azt jelenti, hogy a&#xa0;tipp valamelyik számjegye megvan az Agy által gondolt számban, de</translation>
    </message>
    <message>
        <source>цифра     в     вашем      варианте      числа      присутствует     в    числе загаданном   Мозгом,  но  по местоположению  с  ней  не  совпадает.</source>
        <translation>máshol áll.</translation>
    </message>
    <message>
        <source>Помимо  всего прочего,  в  программе  предусмотрена  панель.  Она предназначена  исключительно  для  вашего  удобства   и  никак  не  влияет на  ход  игры.  Сюда  вы  можете поместить загаданное  вами </source>
        <extracomment>Exactly three lines on the page; the next text goes on from the fourth.</extracomment>
        <translation>Mindezeken felül a&#xa0;programban van egy panel is. Ez csak az Ön kényelmét szolgálja, és semmilyen hatással nincs a&#xa0;játék menetére. Ide beírhatja a&#xa0;saját gondolt számát (az Agy nem látja), automatizálhatja a&#xa0;válaszait az Agy </translation>
    </message>
    <message>
        <source>число (Мозг его там не увидит), автоматизировать ваши ответы на варианты мозга (кнопка &quot;Авто&quot;),  а так-же помечать цифры,  которые вы  уже  отгадали,  отсутствующие цифры  и  т.д.    А  вообще,  панель вы  можете  использовать  как  вам  угодно.</source>
        <translation>tippjeire (az „Auto” gomb), és megjelölheti a&#xa0;már kitalált számjegyeket, a&#xa0;hiányzó számjegyeket stb. Egyszóval a&#xa0;panelt úgy használja, ahogy csak akarja.</translation>
    </message>
    <message>
        <source>Значок игры: зелёная рогатая голова</source>
        <translation>A&#xa0;játék ikonja: zöld, szarvas fej</translation>
    </message>
    <message>
        <source>Название игры: Verdolin</source>
        <translation>A&#xa0;játék neve: Verdolin</translation>
    </message>
    <message>
        <source>Главное окно посреди игры, с подписями: ваше имя, счёт, ход Мозга, его вариант числа 4186 и ваш ответ на него, оба столбца ходов и окно подсказок</source>
        <translation>A&#xa0;főablak játék közben, feliratokkal: az Ön neve, az állás, az Agy lépése, a&#xa0;4186-os tippje és az Ön válasza rá, a&#xa0;lépések két oszlopa és a&#xa0;tanácsok mezője</translation>
    </message>
    <message>
        <source>Панель во время игры, с подписями: загаданное число 6814, цифра 5 в третьем поле, цифры, помеченные цветом, и кнопка «Авто»</source>
        <translation>A&#xa0;panel játék közben, feliratokkal: a&#xa0;gondolt szám (6814), az 5-ös a&#xa0;harmadik mezőben, a&#xa0;színnel megjelölt számjegyek és az „Auto” gomb</translation>
    </message>
    <message>
        <source>При нажатии этой кнопки, компьютер сравнивает       ваше число              с вариантом   мозга,    определяет число быков и коров, и записывает их в соответствующие поля.</source>
        <extracomment>The wide gaps end the third and the fifth line, where the picture&apos;s leader lines to the number field and the button start.</extracomment>
        <translation>Ha megnyomja ezt a&#xa0;gombot, a&#xa0;számítógép          összeveti az Ön számát              az&#xa0;Agy          tippjével, megszámolja a&#xa0;bikákat és a&#xa0;teheneket, és beírja őket a&#xa0;mezőikbe.</translation>
    </message>
</context>
<context>
    <name>Message</name>
    <message>
        <source>Чтобы начать игру выберете пункт &quot;Новая Игра&quot; в меню &quot;Игра&quot;.</source>
        <translation>A&#xa0;játék indításához válassza a&#xa0;„Játék” menü „Új játék” pontját.</translation>
    </message>
    <message>
        <source>Мозг выдал свой вариант числа. Сколько в нем быков и коров?</source>
        <translation>Az Agy megmondta a&#xa0;tippjét. Hány bika és hány tehén van benne?</translation>
    </message>
    <message>
        <source>Уверены?  Тогда нажмите &quot;ОК&quot;.  Иначе нажмите &quot;Отмена&quot;.</source>
        <translation>Biztos benne? Akkor nyomja meg az „OK” gombot. Ha nem, a&#xa0;„Mégse” gombot.</translation>
    </message>
    <message>
        <source>Сумма быков и коров не может превышать 4-х!   Смотрите правила игры.</source>
        <translation>A&#xa0;bikák és tehenek összege nem lehet több 4-nél! Lásd a&#xa0;játékszabályokat.</translation>
    </message>
    <message>
        <source>Введите вариант числа. Мозг ответит вам сколько в нем быков и коров.</source>
        <translation>Írja be a&#xa0;tippjét. Az Agy megmondja, hány bika és hány tehén van benne.</translation>
    </message>
    <message>
        <source>Цифры не должны повторяться!</source>
        <translation>A&#xa0;számjegyek nem ismétlődhetnek!</translation>
    </message>
    <message>
        <source>Мозг отгадал ваше число.</source>
        <translation>Az Agy kitalálta az Ön számát.</translation>
    </message>
    <message>
        <source>Мозг проиграл - вы общипали его как цыпленка!</source>
        <translation>Az Agy vesztett – úgy megkopasztotta, mint egy csirkét!</translation>
    </message>
    <message>
        <source>В этот раз Мозгу повезло, и он выиграл. Но так будет не всегда...</source>
        <translation>Most az Agynak szerencséje volt, és nyert. De ez nem lesz mindig így...</translation>
    </message>
    <message>
        <source>Ничья - Победила Дружба!</source>
        <translation>Döntetlen – győzött a&#xa0;barátság!</translation>
    </message>
    <message>
        <source>Вы где-то неправильно сообщили количество быков и коров.</source>
        <translation>Valahol rosszul adta meg a&#xa0;bikák és tehenek számát.</translation>
    </message>
</context>
<context>
    <name>Outcome</name>
    <message>
        <source>Хотите сыграть еще раз?</source>
        <translation>Szeretne még egyet játszani?</translation>
    </message>
    <message>
        <source>Да   </source>
        <translation>Igen </translation>
    </message>
    <message>
        <source>Нет  </source>
        <translation>Nem  </translation>
    </message>
</context>
<context>
    <name>Over</name>
    <message>
        <source>Проигрыш...</source>
        <translation>Vereség...</translation>
    </message>
    <message>
        <source>Вы проиграли</source>
        <translation>Ön vesztett</translation>
    </message>
    <message>
        <source>Число Мозга:</source>
        <translation>Az Agy száma:</translation>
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
        <translation>Ide beírhatja a&#xa0;számát</translation>
    </message>
    <message>
        <source>Сюда вы можете поместить одну цифру</source>
        <translation>Ide beírhat egy számjegyet</translation>
    </message>
    <message>
        <source>Ваше число</source>
        <translation>Az Ön száma</translation>
    </message>
    <message>
        <source>Поле %1</source>
        <translation>%1. mező</translation>
    </message>
    <message>
        <source>Вопросительный знак</source>
        <translation>Kérdőjel</translation>
    </message>
    <message>
        <source>Восклицательный знак</source>
        <translation>Felkiáltójel</translation>
    </message>
    <message>
        <source>Звёздочка</source>
        <translation>Csillag</translation>
    </message>
    <message>
        <source>Очистка</source>
        <translation>Törlés</translation>
    </message>
    <message>
        <source>Авто</source>
        <translation>Auto</translation>
    </message>
    <message>
        <source>Закрыть</source>
        <translation>Bezárás</translation>
    </message>
</context>
<context>
    <name>Spoken</name>
    <message numerus="yes">
        <source>%n коров</source>
        <translation>
            <numerusform>%n tehén</numerusform>
        </translation>
    </message>
    <message numerus="yes">
        <source>%n быков</source>
        <translation>
            <numerusform>%n bika</numerusform>
        </translation>
    </message>
    <message>
        <source>пока пусто</source>
        <translation>még üres</translation>
    </message>
    <message>
        <source>у вас %1, у Мозга %2</source>
        <translation>Ön %1, az Agy %2</translation>
    </message>
    <message>
        <source>синяя</source>
        <translation>kék</translation>
    </message>
    <message>
        <source>серая</source>
        <translation>szürke</translation>
    </message>
    <message>
        <source>зелёная</source>
        <translation>zöld</translation>
    </message>
    <message>
        <source>красная</source>
        <translation>piros</translation>
    </message>
    <message>
        <source>Вариант Мозга: %1. %2</source>
        <translation>Az Agy tippje: %1. %2</translation>
    </message>
    <message>
        <source>Ответ Мозга: %1.</source>
        <translation>Az Agy válasza: %1.</translation>
    </message>
    <message>
        <source>Ваш вариант: %1.</source>
        <translation>Az Ön tippje: %1.</translation>
    </message>
    <message>
        <source>Счёт: %1.</source>
        <translation>Állás: %1.</translation>
    </message>
    <message>
        <source>Ваш ход.</source>
        <translation>Ön lép.</translation>
    </message>
    <message>
        <source>Ход Мозга.</source>
        <translation>Az Agy lép.</translation>
    </message>
    <message>
        <source>%1, ваш ход</source>
        <translation>%1, Ön lép</translation>
    </message>
    <message>
        <source>Мозг, ход Мозга</source>
        <translation>Agy, az Agy lép</translation>
    </message>
    <message>
        <source>Мозг</source>
        <translation>Agy</translation>
    </message>
    <message>
        <source>Счёт: %1</source>
        <translation>Állás: %1</translation>
    </message>
    <message>
        <source>Вариант Мозга: %1</source>
        <translation>Az Agy tippje: %1</translation>
    </message>
    <message>
        <source>нет</source>
        <translation>nincs</translation>
    </message>
    <message>
        <source>Число быков: %1</source>
        <translation>Bikák száma: %1</translation>
    </message>
    <message>
        <source>не введено</source>
        <translation>nincs megadva</translation>
    </message>
    <message>
        <source>Число коров: %1</source>
        <translation>Tehenek száma: %1</translation>
    </message>
    <message>
        <source>Ваш вариант: %1</source>
        <translation>Az Ön tippje: %1</translation>
    </message>
    <message>
        <source>пусто</source>
        <translation>üres</translation>
    </message>
    <message>
        <source>Число Мозга: %1</source>
        <translation>Az Agy száma: %1</translation>
    </message>
    <message>
        <source>Цифра %1, %2</source>
        <translation>Számjegy: %1, %2</translation>
    </message>
</context>
<context>
    <name>Welcome</name>
    <message>
        <source>Добро пожаловать!</source>
        <translation>Üdvözöljük!</translation>
    </message>
    <message>
        <source>Введите ваше имя</source>
        <translation>Adja meg a&#xa0;nevét</translation>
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
        <translation>Győzelem!</translation>
    </message>
    <message>
        <source>Вы победили!</source>
        <translation>Ön nyert!</translation>
    </message>
</context>
<context>
    <name>YourError</name>
    <message>
        <source>Вы где-то ошиблись!</source>
        <translation>Hibázott!</translation>
    </message>
    <message>
        <source>(проверьте ваши ответы)</source>
        <translation>(ellenőrizze a&#xa0;válaszait)</translation>
    </message>
    <message>
        <source>Нет</source>
        <translation>Nem</translation>
    </message>
</context>
<context>
    <name>YourNumber</name>
    <message>
        <source>Мозг отгадал число!</source>
        <translation>Az Agy kitalálta!</translation>
    </message>
    <message>
        <source>Ваше число :  </source>
        <translation>Az Ön száma:  </translation>
    </message>
    <message>
        <source>У вас остался последний ход!</source>
        <translation>Még egy lépése maradt!</translation>
    </message>
    <message>
        <source>Если сейчас вы не отгадаете</source>
        <translation>Ha most nem találja ki</translation>
    </message>
    <message>
        <source>число, то вы проиграете</source>
        <translation>a&#xa0;számot, veszít</translation>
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
        <translation>Bikák és tehenek</translation>
    </message>
    <message>
        <source>Guess the computer&apos;s four-digit number before it guesses yours</source>
        <translation>Találja ki a számítógép négyjegyű számát, mielőtt az kitalálja az Önét</translation>
    </message>
    <message>
        <source>bulls;cows;number;guess;logic;</source>
        <extracomment>Words a player may look for the game by, each ended by a semicolon; as many as the language needs.</extracomment>
        <translation>bika;tehén;szám;tipp;logika;</translation>
    </message>
    <message>
        <source>Bulls and cows against the computer</source>
        <translation>Bikák és tehenek a számítógép ellen</translation>
    </message>
    <message>
        <source>You and the computer each hide a four-digit number with different digits from 1 to 9 and take turns guessing the other&apos;s number. Every guess is answered with bulls, right digits in the right place, and cows, right digits in another place.</source>
        <translation>Ön és a számítógép egy-egy négyjegyű számot gondol, 1-től 9-ig különböző számjegyekkel, és felváltva próbálják kitalálni a másikét. Minden tippre bikákkal és tehenekkel felel a másik: a bika jó számjegy a jó helyen, a tehén jó számjegy rossz helyen.</translation>
    </message>
    <message>
        <source>Whoever finds the other&apos;s number first wins. A notepad panel keeps track of your own number and of the digits you have ruled out.</source>
        <translation>Az nyer, aki elsőként találja meg a másik számát. Egy jegyzetpanelen követheti a saját számát és a már kizárt számjegyeket.</translation>
    </message>
    <message>
        <source>The game speaks the desktop&apos;s language where it knows it, and Russian where it does not.</source>
        <translation>A játék az asztali környezet nyelvén beszél, ha ismeri, egyébként oroszul.</translation>
    </message>
    <message>
        <source>bulls</source>
        <translation>bika</translation>
    </message>
    <message>
        <source>cows</source>
        <translation>tehén</translation>
    </message>
    <message>
        <source>number</source>
        <translation>szám</translation>
    </message>
    <message>
        <source>guess</source>
        <translation>tipp</translation>
    </message>
    <message>
        <source>logic</source>
        <translation>logika</translation>
    </message>
</context>
</TS>
