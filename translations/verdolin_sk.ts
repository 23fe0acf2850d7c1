<?xml version="1.0" encoding="utf-8"?>
<!DOCTYPE TS>
<TS version="2.1" language="sk" sourcelanguage="ru_RU">
<context>
    <name>About</name>
    <message>
        <source>О программе...</source>
        <translation>O&#xa0;aplikácii Verdolin</translation>
    </message>
    <message>
        <source>для Microsoft Windows 9x/Me/NT/2000/XP</source>
        <translation>pre Microsoft Windows 9x/Me/NT/2000/XP</translation>
    </message>
    <message>
        <source>Версия 1.03</source>
        <translation>Verzia 1.03</translation>
    </message>
    <message>
        <source>© 2026 Команда Verdolin</source>
        <translation>© 2026&#xa0;Tím Verdolin</translation>
    </message>
    <message>
        <source>Логическая игра «Быки и коровы» против компьютера</source>
        <translation>Logická hra „Býky a&#xa0;kravy“ proti počítaču</translation>
    </message>
    <message>
        <source>Программирование и дизайн: команда Verdolin</source>
        <translation>Programovanie a&#xa0;dizajn: tím Verdolin</translation>
    </message>
    <message>
        <source>Тестирование: команда Verdolin</source>
        <translation>Testovanie: tím Verdolin</translation>
    </message>
    <message>
        <source>Программа бесплатная: вы можете свободно пользоваться ею и делиться ею с другими. Она предоставляется «как есть», без каких-либо гарантий; авторы не отвечают за последствия её использования.</source>
        <translation>Program je zadarmo: môžete ho voľne používať a&#xa0;deliť sa oň s&#xa0;inými. Poskytuje sa „tak, ako je“, bez akýchkoľvek záruk; autori nezodpovedajú za následky jeho použitia.</translation>
    </message>
    <message>
        <source>Используйте на свой страх и риск и не забудьте обновить базы вашего антивируса. Всего хорошего.</source>
        <translation>Používate ho na vlastné riziko a&#xa0;nezabudnite si aktualizovať antivírus. Majte sa pekne!</translation>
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
        <translation>Na čajík</translation>
    </message>
    <message>
        <source>               Мозг             </source>
        <extracomment>The spaces make the highlighted name bar span the Brain&apos;s column.</extracomment>
        <translation>              Mozog             </translation>
    </message>
    <message>
        <source>Сюда вводите вариант числа</source>
        <translation>Sem zadajte svoj tip</translation>
    </message>
    <message>
        <source>Сюда вводите число быков в варианте Мозга</source>
        <translation>Sem zadajte počet býkov v tipe Mozgu</translation>
    </message>
    <message>
        <source>Сюда вводите число коров в варианте Мозга</source>
        <translation>Sem zadajte počet kráv v tipe Mozgu</translation>
    </message>
    <message>
        <source>&amp;Игра</source>
        <translation>&amp;Hra</translation>
    </message>
    <message>
        <source>&amp;Новая Игра</source>
        <translation>&amp;Nová hra</translation>
    </message>
    <message>
        <source>Начать новую игру</source>
        <translation>Začať novú hru</translation>
    </message>
    <message>
        <source>&amp;Выход</source>
        <translation>&amp;Koniec</translation>
    </message>
    <message>
        <source>Выход из программы</source>
        <translation>Ukončiť program</translation>
    </message>
    <message>
        <source>П&amp;анель</source>
        <translation>P&amp;anel</translation>
    </message>
    <message>
        <source>Вызов панели (для вашего удобства)</source>
        <translation>Otvoriť panel (pre vaše pohodlie)</translation>
    </message>
    <message>
        <source>&amp;Помощь</source>
        <translation>&amp;Pomocník</translation>
    </message>
    <message>
        <source>&amp;Описание игры</source>
        <translation>&amp;Pravidlá hry</translation>
    </message>
    <message>
        <source>Вызов описания игры</source>
        <translation>Zobraziť pravidlá hry</translation>
    </message>
    <message>
        <source>О &amp;программе...</source>
        <translation>&amp;O aplikácii...</translation>
    </message>
    <message>
        <source>Это ваше имя</source>
        <translation>Toto je vaše meno</translation>
    </message>
    <message>
        <source>Счет</source>
        <translation>Skóre</translation>
    </message>
    <message>
        <source>быков  коров</source>
        <extracomment>The heads over the bulls field and the cows field, side by side.</extracomment>
        <translation>býkov   kráv</translation>
    </message>
    <message>
        <source>Число :</source>
        <translation>Číslo:</translation>
    </message>
    <message>
        <source>Вариант Мозга</source>
        <translation>Tip Mozgu</translation>
    </message>
    <message>
        <source>Ваши ответы на варианты Мозга</source>
        <translation>Vaše odpovede na tipy Mozgu</translation>
    </message>
    <message>
        <source>Ответы Мозга на ваши варианты</source>
        <translation>Odpovede Mozgu na vaše tipy</translation>
    </message>
    <message>
        <source>ОК   </source>
        <translation>OK   </translation>
    </message>
    <message>
        <source>Отмена </source>
        <translation>Zrušiť </translation>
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
        <translation>Použitie: verdolin [voľby]
Býky a kravy proti počítaču: uhádnite štvorciferné číslo počítača skôr, ako
on uhádne vaše.  Hra hovorí prvým z jazykov pracovného prostredia, ktorý
pozná, a ak nepozná žiadny z nich, hovorí po rusky (LANGUAGE=en verdolin ju
spustí po anglicky).
Jazyky hry: %1.

Voľby:
  -h, --help     Zobrazí tohto pomocníka a skončí.
  -v, --version  Zobrazí verziu a licenciu a skončí.

Prijímajú sa aj štandardné voľby Qt, napríklad -platform, -style alebo
-display.  Žiadna voľba nemení hru.
</translation>
    </message>
    <message>
        <source>русский</source>
        <extracomment>The name of the language of this translation, in the language itself and as it is written inside a sentence: English, Deutsch, français.</extracomment>
        <translation>slovenčina</translation>
    </message>
    <message>
        <source>© 2026 команда Verdolin
Лицензия: MIT &lt;https://opensource.org/licenses/MIT&gt;
Это свободная программа: вы можете изменять и распространять её.
Никаких гарантий в той мере, в какой это допускает закон.
</source>
        <translation>© 2026 tím Verdolin
Licencia: MIT &lt;https://opensource.org/licenses/MIT&gt;
Toto je slobodný softvér: môžete ho meniť a šíriť.
Neposkytuje sa ŽIADNA ZÁRUKA v rozsahu, aký povoľuje zákon.
</translation>
    </message>
    <message>
        <source>Справка: verdolin --help.</source>
        <extracomment>After the reason the command line was refused, on the same line.</extracomment>
        <translation>Pomocník: verdolin --help.</translation>
    </message>
    <message>
        <source>Неизвестный параметр «%1».</source>
        <translation>Neznáma voľba „%1“.</translation>
    </message>
    <message>
        <source>Лишний аргумент «%1»: игра не принимает аргументов.</source>
        <translation>Nadbytočný argument „%1“: hra neprijíma žiadne argumenty.</translation>
    </message>
    <message>
        <source>Нет значения после «%1».</source>
        <translation>Chýba hodnota za „%1“.</translation>
    </message>
    <message>
        <source>Лишнее значение после «%1».</source>
        <translation>Nadbytočná hodnota za „%1“.</translation>
    </message>
    <message>
        <source>не удаётся открыть окно: нет графического дисплея (заданы ли DISPLAY или WAYLAND_DISPLAY?)</source>
        <translation>nedá sa otvoriť okno: nie je k dispozícii grafický displej (je nastavené DISPLAY alebo WAYLAND_DISPLAY?)</translation>
    </message>
    <message>
        <source>%1=%2: в таком масштабе окна не нарисовать; укажите число от %3 до %4.</source>
        <extracomment>%1=%2: an environment variable and what it holds (QT_SCALE_FACTOR=nan); %3 and %4: the smallest and the largest scale, written as the variable takes them (1, 10).</extracomment>
        <translation>%1=%2: v takej mierke sa okná vykresliť nedajú; zadajte číslo od %3 do %4.</translation>
    </message>
    <message>
        <source>экран просит масштаб %1, а окна рисуются только в масштабе от %2 до %3.</source>
        <extracomment>%1: the scale the screen asks for (16, 0.5); %2 and %3: the smallest and the largest scale the windows are drawn at (1, 10).</extracomment>
        <translation>obrazovka žiada mierku %1, ale okná sa vykresľujú len v mierke od %2 do %3.</translation>
    </message>
    <message>
        <source>Окна рисуются в масштабе от %1 до %2: в этих пределах должны лежать
QT_SCALE_FACTOR, каждый множитель QT_SCREEN_SCALE_FACTORS и масштаб экрана.
</source>
        <extracomment>Follows verdolin --help, lines of at most 80 characters; the names of the variables stay as they are. %1 and %2: the smallest and the largest scale (1, 10).</extracomment>
        <translation>Okná sa vykresľujú v mierke od %1 do %2: v tomto rozsahu musí byť
QT_SCALE_FACTOR, každý činiteľ v QT_SCREEN_SCALE_FACTORS aj mierka obrazovky.
</translation>
    </message>
    <message>
        <source>нет платформы Qt «%1»; есть платформы: %2.</source>
        <extracomment>%1: the platform asked for with -platform or QT_QPA_PLATFORM; %2: the platforms there are, by their names (offscreen, wayland, xcb).</extracomment>
        <translation>platforma Qt „%1“ neexistuje; dostupné platformy: %2.</translation>
    </message>
</context>
<context>
    <name>Compromis</name>
    <message>
        <source>Ничья!</source>
        <translation>Remíza</translation>
    </message>
</context>
<context>
    <name>Example</name>
    <message>
        <source>Пример</source>
        <translation>Príklad</translation>
    </message>
    <message>
        <source>Пусть Мозг загадал число &quot;1234&quot;.</source>
        <translation>Mozog si myslí číslo „1234“.</translation>
    </message>
    <message>
        <source>Вот таблица соответствий вариантов чисел  количеству быков  и  коров :</source>
        <translation>Toľko býkov a&#xa0;kráv dostanú niektoré tipy:</translation>
    </message>
    <message>
        <source>5678 - 0б.0к. 9856 - 0б.0к.</source>
        <translation>5678 – 0b0k 9856 – 0b0k</translation>
    </message>
    <message>
        <source>здесь вообще нет цифр 1,2,3 или 4.</source>
        <translation>žiadna z&#xa0;číslic 1, 2, 3&#xa0;ani 4&#xa0;tu nie je.</translation>
    </message>
    <message>
        <source>1234 - 4б.0к.</source>
        <translation>1234 – 4b0k</translation>
    </message>
    <message>
        <source>число совпадает с загаданным.</source>
        <translation>to je presne číslo Mozgu.</translation>
    </message>
    <message>
        <source>4321 - 0б.4к. 3412 - 0б.4к.</source>
        <translation>4321 – 0b4k 3412 – 0b4k</translation>
    </message>
    <message>
        <source>все цифры данного числа присутствуют в загаданном,  но  ни одна не совпадает по местоположению.</source>
        <translation>všetky číslice tipu sú v&#xa0;čísle Mozgu, ale žiadna nestojí na svojom mieste.</translation>
    </message>
    <message>
        <source>1268 - 2б.0к.</source>
        <translation>1268 – 2b0k</translation>
    </message>
    <message>
        <source>1 и 2 совпадают по местоположению, а 6 и 8 отсутствуют в загаданном.</source>
        <translation>1 a&#xa0;2&#xa0;stoja na svojich miestach, 6&#xa0;a&#xa0;8&#xa0;v&#xa0;čísle vôbec nie sú.</translation>
    </message>
    <message>
        <source>1742 - 1б.2к.</source>
        <translation>1742 – 1b2k</translation>
    </message>
    <message>
        <source>1 совпадает по местоположению, 4 и 2 просто присутствуют. 7 - отсутствует.</source>
        <translation>1 stojí na svojom mieste, 4&#xa0;a&#xa0;2&#xa0;v&#xa0;čísle sú, ale inde, a&#xa0;7&#xa0;v&#xa0;ňom nie je.</translation>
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
        <translation>Pravidlá hry</translation>
    </message>
    <message>
        <source>Ответ Мозга на ваш вариант</source>
        <translation>Odpoveď Mozgu na váš tip</translation>
    </message>
    <message>
        <source>Сюда вводите число, которе поможет вам отгадать число мозга</source>
        <translation>Sem zadajte tip na číslo Mozgu</translation>
    </message>
    <message>
        <source>Ваше имя</source>
        <translation>Meno</translation>
    </message>
    <message>
        <source>Счет</source>
        <translation>Skóre</translation>
    </message>
    <message>
        <source>Кто зеленый - тому и принадлежит ход </source>
        <translation>Kto je zelený, ten je na ťahu </translation>
    </message>
    <message>
        <source>Вариант числа - его дает Мозг, пытаясь отгадать ваше число</source>
        <translation>Tip, ktorým Mozog hľadá vaše číslo</translation>
    </message>
    <message>
        <source>Сюда вводите ваш ответ на вариант Мозга</source>
        <translation>Sem zadajte svoju odpoveď na tip Mozgu</translation>
    </message>
    <message>
        <source>Это для контроля</source>
        <translation>Na kontrolu</translation>
    </message>
    <message>
        <source>Это окно дает подсказки и комментарии</source>
        <translation>Tu sa objavujú rady a&#xa0;komentáre</translation>
    </message>
    <message>
        <source>Сюда я ввел загаданное мной число</source>
        <translation>Sem som zadal číslo, ktoré som si myslel</translation>
    </message>
    <message>
        <source>В эти 4 поля я ввожу цифры, которые отгадал</source>
        <translation>Do týchto 4&#xa0;polí zadávam číslice, ktoré som uhádol</translation>
    </message>
    <message>
        <source>Зеленым я помечаю отгаданные цифры, серым отсутствующие, а красным... когда как</source>
        <translation>Zelenou si značím uhádnuté číslice, sivou chýbajúce a&#xa0;červenou… ako kedy</translation>
    </message>
    <message>
        <source>Пример использования Панели</source>
        <translation>Príklad použitia panela</translation>
    </message>
    <message>
        <source>пример</source>
        <translation>príklad</translation>
    </message>
    <message>
        <source>Правила  можно  понять  быстрее  посмотрев</source>
        <extracomment>The link &quot;пример&quot; and a full stop follow on the same line.</extracomment>
        <translation>Pravidlá vám rýchlejšie objasní tento</translation>
    </message>
    <message>
        <source>Назначение некоторых объектов</source>
        <translation>Na čo slúžia niektoré prvky</translation>
    </message>
    <message>
        <source>Мозг  и  вы  загадываете по четырехзначному числу.  В загаданном числе не должно быть нуля,  и  цифры не должны  повторяться.  Цель игры - отгадать  число  противника.  Победит  тот,  кто   первый   это</source>
        <extracomment>Exactly three lines on the page; the next text goes on from the fourth.</extracomment>
        <translation>Mozog aj vy si myslíte štvorciferné číslo. V&#xa0;čísle nesmie byť nula a&#xa0;číslice sa nesmú opakovať. Cieľom hry je uhádnuť číslo súpera. Vyhráva ten, kto to dokáže prvý. Pravidlá pripúšťajú aj remízu:</translation>
    </message>
    <message>
        <source>сделает.   Правила  игры  допускают  ничью.  Ничья   будет,  если  вы отгадали  числа  друг-друга  за  одинаковое  число  ходов. </source>
        <translation>tá nastane, keď si navzájom uhádnete čísla na rovnaký počet ťahov.</translation>
    </message>
    <message>
        <source>Итак,   вы   загадали   число.   Мозг  ходит  первым   и   сообщает  вам вариант  числа.   Вы   сравниваете  его  с  загаданным   и  сообщаете количество быков и коров.</source>
        <translation>Takže máte svoje číslo. Mozog ťahá prvý a&#xa0;povie vám svoj tip. Porovnáte ho so svojím číslom a&#xa0;poviete mu počet býkov a&#xa0;kráv.</translation>
    </message>
    <message>
        <source>Один  бык  означает, что  какая-то цифра  в  вашем  варианте числа присутствует    и    совпадает    по    местоположению   с   цифрой    в загаданном   Мозгом  числе.   Одна  корова  означает,  что  какая-то</source>
        <extracomment>Exactly three lines on the page; the next text goes on from the fourth.</extracomment>
        <translation>Jeden býk znamená, že niektorá číslica vášho tipu je aj v&#xa0;čísle, ktoré si myslí Mozog, a&#xa0;stojí na rovnakom mieste. Jedna krava znamená, že niektorá číslica vášho tipu je aj v&#xa0;čísle, ktoré si myslí Mozog, ale</translation>
    </message>
    <message>
        <source>цифра     в     вашем      варианте      числа      присутствует     в    числе загаданном   Мозгом,  но  по местоположению  с  ней  не  совпадает.</source>
        <translation>na inom mieste.</translation>
    </message>
    <message>
        <source>Помимо  всего прочего,  в  программе  предусмотрена  панель.  Она предназначена  исключительно  для  вашего  удобства   и  никак  не  влияет на  ход  игры.  Сюда  вы  можете поместить загаданное  вами </source>
        <extracomment>Exactly three lines on the page; the next text goes on from the fourth.</extracomment>
        <translation>Hra má okrem toho panel. Slúži len pre vaše pohodlie a&#xa0;nijako neovplyvňuje priebeh hry. Môžete doň zapísať svoje číslo (Mozog ho tam neuvidí), nechať odpovedať na tipy Mozgu automaticky</translation>
    </message>
    <message>
        <source>число (Мозг его там не увидит), автоматизировать ваши ответы на варианты мозга (кнопка &quot;Авто&quot;),  а так-же помечать цифры,  которые вы  уже  отгадали,  отсутствующие цифры  и  т.д.    А  вообще,  панель вы  можете  использовать  как  вам  угодно.</source>
        <translation>(tlačidlo „Auto“) a&#xa0;tiež si značiť číslice, ktoré ste už uhádli, číslice, ktoré v&#xa0;čísle nie sú, a&#xa0;tak ďalej. Skrátka, panel môžete používať, ako sa vám páči.</translation>
    </message>
    <message>
        <source>Значок игры: зелёная рогатая голова</source>
        <translation>Ikona hry: zelená rohatá hlava</translation>
    </message>
    <message>
        <source>Название игры: Verdolin</source>
        <translation>Názov hry: Verdolin</translation>
    </message>
    <message>
        <source>Главное окно посреди игры, с подписями: ваше имя, счёт, ход Мозга, его вариант числа 4186 и ваш ответ на него, оба столбца ходов и окно подсказок</source>
        <translation>Hlavné okno počas hry s&#xa0;popismi: vaše meno, skóre, ťah Mozgu, jeho tip 4186&#xa0;a&#xa0;vaša odpoveď naň, oba stĺpce ťahov a&#xa0;okno s&#xa0;radami</translation>
    </message>
    <message>
        <source>Панель во время игры, с подписями: загаданное число 6814, цифра 5 в третьем поле, цифры, помеченные цветом, и кнопка «Авто»</source>
        <translation>Panel počas hry s&#xa0;popismi: myslené číslo 6814, číslica 5&#xa0;v&#xa0;treťom poli, farebne označené číslice a&#xa0;tlačidlo „Auto“</translation>
    </message>
    <message>
        <source>При нажатии этой кнопки, компьютер сравнивает       ваше число              с вариантом   мозга,    определяет число быков и коров, и записывает их в соответствующие поля.</source>
        <extracomment>The wide gaps end the third and the fifth line, where the picture&apos;s leader lines to the number field and the button start.</extracomment>
        <translation>Po stlačení tohto tlačidla počítač porovná                    vaše číslo                    s&#xa0;tipom                    Mozgu,                    spočíta býky                    a&#xa0;kravy a&#xa0;zapíše ich do príslušných polí.</translation>
    </message>
</context>
<context>
    <name>Message</name>
    <message>
        <source>Чтобы начать игру выберете пункт &quot;Новая Игра&quot; в меню &quot;Игра&quot;.</source>
        <translation>Hru začnete voľbou „Nová hra“ v&#xa0;ponuke „Hra“.</translation>
    </message>
    <message>
        <source>Мозг выдал свой вариант числа. Сколько в нем быков и коров?</source>
        <translation>Mozog povedal svoj tip. Koľko je v&#xa0;ňom býkov a&#xa0;kráv?</translation>
    </message>
    <message>
        <source>Уверены?  Тогда нажмите &quot;ОК&quot;.  Иначе нажмите &quot;Отмена&quot;.</source>
        <translation>Ste si istí? Potom stlačte „OK“. Inak stlačte „Zrušiť“.</translation>
    </message>
    <message>
        <source>Сумма быков и коров не может превышать 4-х!   Смотрите правила игры.</source>
        <translation>Býkov a&#xa0;kráv spolu nemôže byť viac ako 4! Pozrite si pravidlá hry.</translation>
    </message>
    <message>
        <source>Введите вариант числа. Мозг ответит вам сколько в нем быков и коров.</source>
        <translation>Zadajte svoj tip. Mozog vám odpovie, koľko je v&#xa0;ňom býkov a&#xa0;kráv.</translation>
    </message>
    <message>
        <source>Цифры не должны повторяться!</source>
        <translation>Číslice sa nesmú opakovať!</translation>
    </message>
    <message>
        <source>Мозг отгадал ваше число.</source>
        <translation>Mozog uhádol vaše číslo.</translation>
    </message>
    <message>
        <source>Мозг проиграл - вы общипали его как цыпленка!</source>
        <translation>Mozog prehral – oškubali ste ho ako kuriatko!</translation>
    </message>
    <message>
        <source>В этот раз Мозгу повезло, и он выиграл. Но так будет не всегда...</source>
        <translation>Tentoraz mal Mozog šťastie a&#xa0;vyhral. Ale tak to nebude vždy...</translation>
    </message>
    <message>
        <source>Ничья - Победила Дружба!</source>
        <translation>Remíza – zvíťazilo priateľstvo!</translation>
    </message>
    <message>
        <source>Вы где-то неправильно сообщили количество быков и коров.</source>
        <translation>Niekde ste nesprávne uviedli počet býkov a&#xa0;kráv.</translation>
    </message>
</context>
<context>
    <name>Outcome</name>
    <message>
        <source>Хотите сыграть еще раз?</source>
        <translation>Chcete hrať znova?</translation>
    </message>
    <message>
        <source>Да   </source>
        <translation>Áno  </translation>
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
        <translation>Prehra...</translation>
    </message>
    <message>
        <source>Вы проиграли</source>
        <translation>Prehrali ste</translation>
    </message>
    <message>
        <source>Число Мозга:</source>
        <translation>Číslo Mozgu:</translation>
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
        <translation>Sem si môžete zapísať svoje číslo</translation>
    </message>
    <message>
        <source>Сюда вы можете поместить одну цифру</source>
        <translation>Sem si môžete zapísať jednu číslicu</translation>
    </message>
    <message>
        <source>Ваше число</source>
        <translation>Vaše číslo</translation>
    </message>
    <message>
        <source>Поле %1</source>
        <translation>Pole %1</translation>
    </message>
    <message>
        <source>Вопросительный знак</source>
        <translation>Otáznik</translation>
    </message>
    <message>
        <source>Восклицательный знак</source>
        <translation>Výkričník</translation>
    </message>
    <message>
        <source>Звёздочка</source>
        <translation>Hviezdička</translation>
    </message>
    <message>
        <source>Очистка</source>
        <translation>Vymazať</translation>
    </message>
    <message>
        <source>Авто</source>
        <translation>Auto</translation>
    </message>
    <message>
        <source>Закрыть</source>
        <translation>Zavrieť</translation>
    </message>
</context>
<context>
    <name>Spoken</name>
    <message numerus="yes">
        <source>%n коров</source>
        <translation>
            <numerusform>%n krava</numerusform>
            <numerusform>%n kravy</numerusform>
            <numerusform>%n kráv</numerusform>
        </translation>
    </message>
    <message numerus="yes">
        <source>%n быков</source>
        <translation>
            <numerusform>%n býk</numerusform>
            <numerusform>%n býky</numerusform>
            <numerusform>%n býkov</numerusform>
        </translation>
    </message>
    <message>
        <source>пока пусто</source>
        <translation>zatiaľ prázdne</translation>
    </message>
    <message>
        <source>у вас %1, у Мозга %2</source>
        <translation>vy %1, Mozog %2</translation>
    </message>
    <message>
        <source>синяя</source>
        <translation>modrá</translation>
    </message>
    <message>
        <source>серая</source>
        <translation>sivá</translation>
    </message>
    <message>
        <source>зелёная</source>
        <translation>zelená</translation>
    </message>
    <message>
        <source>красная</source>
        <translation>červená</translation>
    </message>
    <message>
        <source>Вариант Мозга: %1. %2</source>
        <translation>Tip Mozgu: %1. %2</translation>
    </message>
    <message>
        <source>Ответ Мозга: %1.</source>
        <translation>Odpoveď Mozgu: %1.</translation>
    </message>
    <message>
        <source>Ваш вариант: %1.</source>
        <translation>Váš tip: %1.</translation>
    </message>
    <message>
        <source>Счёт: %1.</source>
        <translation>Skóre: %1.</translation>
    </message>
    <message>
        <source>Ваш ход.</source>
        <translation>Ste na ťahu.</translation>
    </message>
    <message>
        <source>Ход Мозга.</source>
        <translation>Na ťahu je Mozog.</translation>
    </message>
    <message>
        <source>%1, ваш ход</source>
        <translation>%1, ste na ťahu</translation>
    </message>
    <message>
        <source>Мозг, ход Мозга</source>
        <translation>Mozog, na ťahu je Mozog</translation>
    </message>
    <message>
        <source>Мозг</source>
        <translation>Mozog</translation>
    </message>
    <message>
        <source>Счёт: %1</source>
        <translation>Skóre: %1</translation>
    </message>
    <message>
        <source>Вариант Мозга: %1</source>
        <translation>Tip Mozgu: %1</translation>
    </message>
    <message>
        <source>нет</source>
        <translation>žiadny</translation>
    </message>
    <message>
        <source>Число быков: %1</source>
        <translation>Počet býkov: %1</translation>
    </message>
    <message>
        <source>не введено</source>
        <translation>nezadané</translation>
    </message>
    <message>
        <source>Число коров: %1</source>
        <translation>Počet kráv: %1</translation>
    </message>
    <message>
        <source>Ваш вариант: %1</source>
        <translation>Váš tip: %1</translation>
    </message>
    <message>
        <source>пусто</source>
        <translation>prázdne</translation>
    </message>
    <message>
        <source>Число Мозга: %1</source>
        <translation>Číslo Mozgu: %1</translation>
    </message>
    <message>
        <source>Цифра %1, %2</source>
        <translation>Číslica %1, %2</translation>
    </message>
</context>
<context>
    <name>Welcome</name>
    <message>
        <source>Добро пожаловать!</source>
        <translation>Vitajte!</translation>
    </message>
    <message>
        <source>Введите ваше имя</source>
        <translation>Zadajte svoje meno</translation>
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
        <translation>Víťazstvo!</translation>
    </message>
    <message>
        <source>Вы победили!</source>
        <translation>Vyhrali ste!</translation>
    </message>
</context>
<context>
    <name>YourError</name>
    <message>
        <source>Вы где-то ошиблись!</source>
        <translation>Niekde je chyba!</translation>
    </message>
    <message>
        <source>(проверьте ваши ответы)</source>
        <translation>(skontrolujte odpovede)</translation>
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
        <translation>Mozog uhádol!</translation>
    </message>
    <message>
        <source>Ваше число :  </source>
        <translation>Vaše číslo:  </translation>
    </message>
    <message>
        <source>У вас остался последний ход!</source>
        <translation>Zostáva vám posledný ťah!</translation>
    </message>
    <message>
        <source>Если сейчас вы не отгадаете</source>
        <translation>Ak teraz neuhádnete</translation>
    </message>
    <message>
        <source>число, то вы проиграете</source>
        <translation>číslo, tak prehráte</translation>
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
        <translation>Býky a kravy</translation>
    </message>
    <message>
        <source>Guess the computer&apos;s four-digit number before it guesses yours</source>
        <translation>Uhádnite štvorciferné číslo počítača skôr, ako on uhádne vaše</translation>
    </message>
    <message>
        <source>bulls;cows;number;guess;logic;</source>
        <extracomment>Words a player may look for the game by, each ended by a semicolon; as many as the language needs.</extracomment>
        <translation>býky;kravy;číslo;hádanie;logika;hlavolam;</translation>
    </message>
    <message>
        <source>Bulls and cows against the computer</source>
        <translation>Býky a kravy proti počítaču</translation>
    </message>
    <message>
        <source>You and the computer each hide a four-digit number with different digits from 1 to 9 and take turns guessing the other&apos;s number. Every guess is answered with bulls, right digits in the right place, and cows, right digits in another place.</source>
        <translation>Vy aj počítač si myslíte štvorciferné číslo z rôznych číslic od 1 do 9 a striedavo hádate číslo súpera. Každý tip dostane odpoveď v podobe býkov – správnych číslic na správnom mieste – a kráv – správnych číslic na inom mieste.</translation>
    </message>
    <message>
        <source>Whoever finds the other&apos;s number first wins. A notepad panel keeps track of your own number and of the digits you have ruled out.</source>
        <translation>Vyhráva ten, kto prvý nájde číslo súpera. Panel so zápisníkom uchová vaše číslo aj vylúčené číslice.</translation>
    </message>
    <message>
        <source>The game speaks the desktop&apos;s language where it knows it, and Russian where it does not.</source>
        <translation>Hra hovorí jazykom pracovného prostredia, ak ho pozná, inak po rusky.</translation>
    </message>
    <message>
        <source>bulls</source>
        <translation>býky</translation>
    </message>
    <message>
        <source>cows</source>
        <translation>kravy</translation>
    </message>
    <message>
        <source>number</source>
        <translation>číslo</translation>
    </message>
    <message>
        <source>guess</source>
        <translation>hádanie</translation>
    </message>
    <message>
        <source>logic</source>
        <translation>logika</translation>
    </message>
</context>
</TS>
