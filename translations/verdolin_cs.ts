<?xml version="1.0" encoding="utf-8"?>
<!DOCTYPE TS>
<TS version="2.1" language="cs" sourcelanguage="ru_RU">
<context>
    <name>About</name>
    <message>
        <source>О программе...</source>
        <translation>O&#xa0;aplikaci Verdolin</translation>
    </message>
    <message>
        <source>для Microsoft Windows 9x/Me/NT/2000/XP</source>
        <translation>pro Microsoft Windows 9x/Me/NT/2000/XP</translation>
    </message>
    <message>
        <source>Версия 1.03</source>
        <translation>Verze 1.03</translation>
    </message>
    <message>
        <source>© 2026 Команда Verdolin</source>
        <translation>© 2026&#xa0;Tým Verdolin</translation>
    </message>
    <message>
        <source>Логическая игра «Быки и коровы» против компьютера</source>
        <translation>Logická hra „Býci a&#xa0;krávy“ proti počítači</translation>
    </message>
    <message>
        <source>Программирование и дизайн: команда Verdolin</source>
        <translation>Programování a&#xa0;design: tým Verdolin</translation>
    </message>
    <message>
        <source>Тестирование: команда Verdolin</source>
        <translation>Testování: tým Verdolin</translation>
    </message>
    <message>
        <source>Программа бесплатная: вы можете свободно пользоваться ею и делиться ею с другими. Она предоставляется «как есть», без каких-либо гарантий; авторы не отвечают за последствия её использования.</source>
        <translation>Program je zdarma: můžete ho volně používat a&#xa0;sdílet s&#xa0;ostatními. Poskytuje se „tak, jak je“, bez jakýchkoli záruk; autoři neodpovídají za následky jeho použití.</translation>
    </message>
    <message>
        <source>Используйте на свой страх и риск и не забудьте обновить базы вашего антивируса. Всего хорошего.</source>
        <translation>Používáte ho na vlastní nebezpečí a&#xa0;nezapomeňte si aktualizovat antivirus. Mějte se hezky!</translation>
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
        <translation>Čajíček</translation>
    </message>
    <message>
        <source>               Мозг             </source>
        <extracomment>The spaces make the highlighted name bar span the Brain&apos;s column.</extracomment>
        <translation>              Mozek             </translation>
    </message>
    <message>
        <source>Сюда вводите вариант числа</source>
        <translation>Sem zadejte svůj tip</translation>
    </message>
    <message>
        <source>Сюда вводите число быков в варианте Мозга</source>
        <translation>Sem zadejte počet býků v tipu Mozku</translation>
    </message>
    <message>
        <source>Сюда вводите число коров в варианте Мозга</source>
        <translation>Sem zadejte počet krav v tipu Mozku</translation>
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
        <translation>Začít novou hru</translation>
    </message>
    <message>
        <source>&amp;Выход</source>
        <translation>&amp;Ukončit</translation>
    </message>
    <message>
        <source>Выход из программы</source>
        <translation>Ukončit program</translation>
    </message>
    <message>
        <source>П&amp;анель</source>
        <translation>&amp;Panel</translation>
    </message>
    <message>
        <source>Вызов панели (для вашего удобства)</source>
        <translation>Otevřít panel (pro vaše pohodlí)</translation>
    </message>
    <message>
        <source>&amp;Помощь</source>
        <translation>&amp;Nápověda</translation>
    </message>
    <message>
        <source>&amp;Описание игры</source>
        <translation>&amp;Pravidla hry</translation>
    </message>
    <message>
        <source>Вызов описания игры</source>
        <translation>Zobrazit pravidla hry</translation>
    </message>
    <message>
        <source>О &amp;программе...</source>
        <translation>&amp;O aplikaci...</translation>
    </message>
    <message>
        <source>Это ваше имя</source>
        <translation>Toto je vaše jméno</translation>
    </message>
    <message>
        <source>Счет</source>
        <translation>Skóre</translation>
    </message>
    <message>
        <source>быков  коров</source>
        <extracomment>The heads over the bulls field and the cows field, side by side.</extracomment>
        <translation>býků   krav</translation>
    </message>
    <message>
        <source>Число :</source>
        <translation>Číslo:</translation>
    </message>
    <message>
        <source>Вариант Мозга</source>
        <translation>Tip Mozku</translation>
    </message>
    <message>
        <source>Ваши ответы на варианты Мозга</source>
        <translation>Vaše odpovědi na tipy Mozku</translation>
    </message>
    <message>
        <source>Ответы Мозга на ваши варианты</source>
        <translation>Odpovědi Mozku na vaše tipy</translation>
    </message>
    <message>
        <source>ОК   </source>
        <translation>OK   </translation>
    </message>
    <message>
        <source>Отмена </source>
        <translation>Zrušit </translation>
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
        <translation>Použití: verdolin [volby]
Býci a krávy proti počítači: uhodněte čtyřmístné číslo počítače dřív, než on
uhodne vaše.  Hra mluví prvním z jazyků pracovního prostředí, který zná,
a nezná-li žádný z nich, mluví rusky (LANGUAGE=en verdolin ji spustí
anglicky).
Jazyky hry: %1.

Volby:
  -h, --help     Zobrazí tuto nápovědu a skončí.
  -v, --version  Zobrazí verzi a licenci a skončí.

Přijímají se i standardní volby Qt, například -platform, -style nebo
-display.  Žádná volba nemění hru.
</translation>
    </message>
    <message>
        <source>русский</source>
        <extracomment>The name of the language of this translation, in the language itself and as it is written inside a sentence: English, Deutsch, français.</extracomment>
        <translation>čeština</translation>
    </message>
    <message>
        <source>© 2026 команда Verdolin
Лицензия: MIT &lt;https://opensource.org/licenses/MIT&gt;
Это свободная программа: вы можете изменять и распространять её.
Никаких гарантий в той мере, в какой это допускает закон.
</source>
        <translation>© 2026 tým Verdolin
Licence: MIT &lt;https://opensource.org/licenses/MIT&gt;
Toto je svobodný software: můžete jej měnit a šířit.
Neposkytuje se ŽÁDNÁ ZÁRUKA v rozsahu, jaký povoluje zákon.
</translation>
    </message>
    <message>
        <source>Справка: verdolin --help.</source>
        <extracomment>After the reason the command line was refused, on the same line.</extracomment>
        <translation>Nápověda: verdolin --help.</translation>
    </message>
    <message>
        <source>Неизвестный параметр «%1».</source>
        <translation>Neznámá volba „%1“.</translation>
    </message>
    <message>
        <source>Лишний аргумент «%1»: игра не принимает аргументов.</source>
        <translation>Nadbytečný argument „%1“: hra nepřijímá žádné argumenty.</translation>
    </message>
    <message>
        <source>Нет значения после «%1».</source>
        <translation>Chybí hodnota za „%1“.</translation>
    </message>
    <message>
        <source>Лишнее значение после «%1».</source>
        <translation>Nadbytečná hodnota za „%1“.</translation>
    </message>
    <message>
        <source>не удаётся открыть окно: нет графического дисплея (заданы ли DISPLAY или WAYLAND_DISPLAY?)</source>
        <translation>nelze otevřít okno: není k dispozici grafický displej (je nastaveno DISPLAY nebo WAYLAND_DISPLAY?)</translation>
    </message>
    <message>
        <source>%1=%2: в таком масштабе окна не нарисовать; укажите число от %3 до %4.</source>
        <extracomment>%1=%2: an environment variable and what it holds (QT_SCALE_FACTOR=nan); %3 and %4: the smallest and the largest scale, written as the variable takes them (1, 10).</extracomment>
        <translation>%1=%2: v takovém měřítku okna vykreslit nelze; zadejte číslo od %3 do %4.</translation>
    </message>
    <message>
        <source>экран просит масштаб %1, а окна рисуются только в масштабе от %2 до %3.</source>
        <extracomment>%1: the scale the screen asks for (16, 0.5); %2 and %3: the smallest and the largest scale the windows are drawn at (1, 10).</extracomment>
        <translation>obrazovka žádá měřítko %1, ale okna se vykreslují jen v měřítku od %2 do %3.</translation>
    </message>
    <message>
        <source>Окна рисуются в масштабе от %1 до %2: в этих пределах должны лежать
QT_SCALE_FACTOR, каждый множитель QT_SCREEN_SCALE_FACTORS и масштаб экрана.
</source>
        <extracomment>Follows verdolin --help, lines of at most 80 characters; the names of the variables stay as they are. %1 and %2: the smallest and the largest scale (1, 10).</extracomment>
        <translation>Okna se vykreslují v měřítku od %1 do %2: v tomto rozsahu musí být
QT_SCALE_FACTOR, každý činitel v QT_SCREEN_SCALE_FACTORS i měřítko obrazovky.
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
        <translation>Příklad</translation>
    </message>
    <message>
        <source>Пусть Мозг загадал число &quot;1234&quot;.</source>
        <translation>Mozek si myslí číslo „1234“.</translation>
    </message>
    <message>
        <source>Вот таблица соответствий вариантов чисел  количеству быков  и  коров :</source>
        <translation>Tady je, kolik býků a&#xa0;krav dostanou různé tipy:</translation>
    </message>
    <message>
        <source>5678 - 0б.0к. 9856 - 0б.0к.</source>
        <translation>5678 – 0b0k 9856 – 0b0k</translation>
    </message>
    <message>
        <source>здесь вообще нет цифр 1,2,3 или 4.</source>
        <translation>žádná z&#xa0;číslic 1, 2, 3&#xa0;ani 4&#xa0;tu není.</translation>
    </message>
    <message>
        <source>1234 - 4б.0к.</source>
        <translation>1234 – 4b0k</translation>
    </message>
    <message>
        <source>число совпадает с загаданным.</source>
        <translation>to je přesně číslo Mozku.</translation>
    </message>
    <message>
        <source>4321 - 0б.4к. 3412 - 0б.4к.</source>
        <translation>4321 – 0b4k 3412 – 0b4k</translation>
    </message>
    <message>
        <source>все цифры данного числа присутствуют в загаданном,  но  ни одна не совпадает по местоположению.</source>
        <translation>všechny číslice tipu jsou v&#xa0;čísle Mozku, ale žádná nestojí na svém místě.</translation>
    </message>
    <message>
        <source>1268 - 2б.0к.</source>
        <translation>1268 – 2b0k</translation>
    </message>
    <message>
        <source>1 и 2 совпадают по местоположению, а 6 и 8 отсутствуют в загаданном.</source>
        <translation>1 a&#xa0;2&#xa0;stojí na svých místech, 6&#xa0;a&#xa0;8&#xa0;v&#xa0;čísle vůbec nejsou.</translation>
    </message>
    <message>
        <source>1742 - 1б.2к.</source>
        <translation>1742 – 1b2k</translation>
    </message>
    <message>
        <source>1 совпадает по местоположению, 4 и 2 просто присутствуют. 7 - отсутствует.</source>
        <translation>1 stojí na svém místě, 4&#xa0;a&#xa0;2&#xa0;v&#xa0;čísle jsou, ale jinde, a&#xa0;7&#xa0;v&#xa0;něm není.</translation>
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
        <translation>Pravidla hry</translation>
    </message>
    <message>
        <source>Ответ Мозга на ваш вариант</source>
        <translation>Odpověď Mozku na váš tip</translation>
    </message>
    <message>
        <source>Сюда вводите число, которе поможет вам отгадать число мозга</source>
        <translation>Sem zadejte tip na číslo Mozku</translation>
    </message>
    <message>
        <source>Ваше имя</source>
        <translation>Jméno</translation>
    </message>
    <message>
        <source>Счет</source>
        <translation>Skóre</translation>
    </message>
    <message>
        <source>Кто зеленый - тому и принадлежит ход </source>
        <translation>Kdo je zelený, ten je na tahu </translation>
    </message>
    <message>
        <source>Вариант числа - его дает Мозг, пытаясь отгадать ваше число</source>
        <translation>Tip, kterým Mozek hledá vaše číslo</translation>
    </message>
    <message>
        <source>Сюда вводите ваш ответ на вариант Мозга</source>
        <translation>Sem zadejte svou odpověď na tip Mozku</translation>
    </message>
    <message>
        <source>Это для контроля</source>
        <translation>Pro kontrolu</translation>
    </message>
    <message>
        <source>Это окно дает подсказки и комментарии</source>
        <translation>Zde se objevují rady a&#xa0;komentáře</translation>
    </message>
    <message>
        <source>Сюда я ввел загаданное мной число</source>
        <translation>Sem jsem zadal číslo, které jsem si myslel</translation>
    </message>
    <message>
        <source>В эти 4 поля я ввожу цифры, которые отгадал</source>
        <translation>Do těchto 4&#xa0;polí zadávám číslice, které jsem uhodl</translation>
    </message>
    <message>
        <source>Зеленым я помечаю отгаданные цифры, серым отсутствующие, а красным... когда как</source>
        <translation>Zeleně si značím uhodnuté číslice, šedě chybějící a&#xa0;červeně… jak se mi hodí</translation>
    </message>
    <message>
        <source>Пример использования Панели</source>
        <translation>Příklad použití panelu</translation>
    </message>
    <message>
        <source>пример</source>
        <translation>příklad</translation>
    </message>
    <message>
        <source>Правила  можно  понять  быстрее  посмотрев</source>
        <extracomment>The link &quot;пример&quot; and a full stop follow on the same line.</extracomment>
        <translation>Pravidla vám rychleji objasní tento</translation>
    </message>
    <message>
        <source>Назначение некоторых объектов</source>
        <translation>K&#xa0;čemu slouží některé prvky</translation>
    </message>
    <message>
        <source>Мозг  и  вы  загадываете по четырехзначному числу.  В загаданном числе не должно быть нуля,  и  цифры не должны  повторяться.  Цель игры - отгадать  число  противника.  Победит  тот,  кто   первый   это</source>
        <extracomment>Exactly three lines on the page; the next text goes on from the fourth.</extracomment>
        <translation>Mozek i&#xa0;vy si myslíte čtyřmístné číslo. V&#xa0;čísle nesmí být nula a&#xa0;číslice se nesmějí opakovat. Cílem hry je uhodnout číslo soupeře. Vyhrává ten, kdo to dokáže první. Pravidla připouštějí i&#xa0;remízu:</translation>
    </message>
    <message>
        <source>сделает.   Правила  игры  допускают  ничью.  Ничья   будет,  если  вы отгадали  числа  друг-друга  за  одинаковое  число  ходов. </source>
        <translation>ta nastane, když si navzájem uhodnete čísla na stejný počet tahů.</translation>
    </message>
    <message>
        <source>Итак,   вы   загадали   число.   Мозг  ходит  первым   и   сообщает  вам вариант  числа.   Вы   сравниваете  его  с  загаданным   и  сообщаете количество быков и коров.</source>
        <translation>Takže máte své číslo. Mozek táhne první a&#xa0;řekne vám svůj tip. Porovnáte ho se svým číslem a&#xa0;sdělíte mu počet býků a&#xa0;krav.</translation>
    </message>
    <message>
        <source>Один  бык  означает, что  какая-то цифра  в  вашем  варианте числа присутствует    и    совпадает    по    местоположению   с   цифрой    в загаданном   Мозгом  числе.   Одна  корова  означает,  что  какая-то</source>
        <extracomment>Exactly three lines on the page; the next text goes on from the fourth.</extracomment>
        <translation>Jeden býk znamená, že některá číslice vašeho tipu je i&#xa0;v&#xa0;čísle, které si myslí Mozek, a&#xa0;stojí na stejném místě. Jedna kráva znamená, že některá číslice vašeho tipu je i&#xa0;v&#xa0;čísle, které si myslí Mozek, ale</translation>
    </message>
    <message>
        <source>цифра     в     вашем      варианте      числа      присутствует     в    числе загаданном   Мозгом,  но  по местоположению  с  ней  не  совпадает.</source>
        <translation>na jiném místě.</translation>
    </message>
    <message>
        <source>Помимо  всего прочего,  в  программе  предусмотрена  панель.  Она предназначена  исключительно  для  вашего  удобства   и  никак  не  влияет на  ход  игры.  Сюда  вы  можете поместить загаданное  вами </source>
        <extracomment>Exactly three lines on the page; the next text goes on from the fourth.</extracomment>
        <translation>Hra má kromě toho panel. Slouží jen pro vaše pohodlí a&#xa0;nijak neovlivňuje průběh hry. Můžete do něj zapsat své číslo (Mozek ho tam neuvidí), nechat odpovídat na tipy Mozku automaticky</translation>
    </message>
    <message>
        <source>число (Мозг его там не увидит), автоматизировать ваши ответы на варианты мозга (кнопка &quot;Авто&quot;),  а так-же помечать цифры,  которые вы  уже  отгадали,  отсутствующие цифры  и  т.д.    А  вообще,  панель вы  можете  использовать  как  вам  угодно.</source>
        <translation>(tlačítko „Auto“) a&#xa0;také si značit číslice, které už jste uhodli, číslice, které v&#xa0;čísle nejsou, a&#xa0;tak dále. Zkrátka panel můžete používat, jak se vám zlíbí.</translation>
    </message>
    <message>
        <source>Значок игры: зелёная рогатая голова</source>
        <translation>Ikona hry: zelená rohatá hlava</translation>
    </message>
    <message>
        <source>Название игры: Verdolin</source>
        <translation>Název hry: Verdolin</translation>
    </message>
    <message>
        <source>Главное окно посреди игры, с подписями: ваше имя, счёт, ход Мозга, его вариант числа 4186 и ваш ответ на него, оба столбца ходов и окно подсказок</source>
        <translation>Hlavní okno během hry s&#xa0;popisky: vaše jméno, skóre, tah Mozku, jeho tip 4186&#xa0;a&#xa0;vaše odpověď na něj, oba sloupce tahů a&#xa0;okno s&#xa0;radami</translation>
    </message>
    <message>
        <source>Панель во время игры, с подписями: загаданное число 6814, цифра 5 в третьем поле, цифры, помеченные цветом, и кнопка «Авто»</source>
        <translation>Panel během hry s&#xa0;popisky: myšlené číslo 6814, číslice 5&#xa0;ve třetím poli, barevně označené číslice a&#xa0;tlačítko „Auto“</translation>
    </message>
    <message>
        <source>При нажатии этой кнопки, компьютер сравнивает       ваше число              с вариантом   мозга,    определяет число быков и коров, и записывает их в соответствующие поля.</source>
        <extracomment>The wide gaps end the third and the fifth line, where the picture&apos;s leader lines to the number field and the button start.</extracomment>
        <translation>Po stisknutí tohoto tlačítka počítač porovná                    vaše číslo                    s&#xa0;tipem                    Mozku,                    spočítá býky                    a&#xa0;krávy a&#xa0;zapíše je do příslušných polí.</translation>
    </message>
</context>
<context>
    <name>Message</name>
    <message>
        <source>Чтобы начать игру выберете пункт &quot;Новая Игра&quot; в меню &quot;Игра&quot;.</source>
        <translation>Hru začnete volbou „Nová hra“ v&#xa0;nabídce „Hra“.</translation>
    </message>
    <message>
        <source>Мозг выдал свой вариант числа. Сколько в нем быков и коров?</source>
        <translation>Mozek řekl svůj tip. Kolik je v&#xa0;něm býků a&#xa0;krav?</translation>
    </message>
    <message>
        <source>Уверены?  Тогда нажмите &quot;ОК&quot;.  Иначе нажмите &quot;Отмена&quot;.</source>
        <translation>Jste si jisti? Pak stiskněte „OK“. Jinak stiskněte „Zrušit“.</translation>
    </message>
    <message>
        <source>Сумма быков и коров не может превышать 4-х!   Смотрите правила игры.</source>
        <translation>Býků a&#xa0;krav dohromady nemůže být víc než 4! Viz pravidla hry.</translation>
    </message>
    <message>
        <source>Введите вариант числа. Мозг ответит вам сколько в нем быков и коров.</source>
        <translation>Zadejte svůj tip. Mozek vám odpoví, kolik je v&#xa0;něm býků a&#xa0;krav.</translation>
    </message>
    <message>
        <source>Цифры не должны повторяться!</source>
        <translation>Číslice se nesmějí opakovat!</translation>
    </message>
    <message>
        <source>Мозг отгадал ваше число.</source>
        <translation>Mozek uhodl vaše číslo.</translation>
    </message>
    <message>
        <source>Мозг проиграл - вы общипали его как цыпленка!</source>
        <translation>Mozek prohrál – oškubali jste ho jako kuře!</translation>
    </message>
    <message>
        <source>В этот раз Мозгу повезло, и он выиграл. Но так будет не всегда...</source>
        <translation>Tentokrát měl Mozek štěstí a&#xa0;vyhrál. Ale tak to nebude vždycky...</translation>
    </message>
    <message>
        <source>Ничья - Победила Дружба!</source>
        <translation>Remíza – vyhrálo přátelství!</translation>
    </message>
    <message>
        <source>Вы где-то неправильно сообщили количество быков и коров.</source>
        <translation>Někde jste špatně uvedli počet býků a&#xa0;krav.</translation>
    </message>
</context>
<context>
    <name>Outcome</name>
    <message>
        <source>Хотите сыграть еще раз?</source>
        <translation>Chcete hrát znovu?</translation>
    </message>
    <message>
        <source>Да   </source>
        <translation>Ano  </translation>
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
        <translation>Prohra...</translation>
    </message>
    <message>
        <source>Вы проиграли</source>
        <translation>Prohráli jste</translation>
    </message>
    <message>
        <source>Число Мозга:</source>
        <translation>Číslo Mozku:</translation>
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
        <translation>Sem si můžete zapsat své číslo</translation>
    </message>
    <message>
        <source>Сюда вы можете поместить одну цифру</source>
        <translation>Sem si můžete zapsat jednu číslici</translation>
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
        <translation>Otazník</translation>
    </message>
    <message>
        <source>Восклицательный знак</source>
        <translation>Vykřičník</translation>
    </message>
    <message>
        <source>Звёздочка</source>
        <translation>Hvězdička</translation>
    </message>
    <message>
        <source>Очистка</source>
        <translation>Vymazat</translation>
    </message>
    <message>
        <source>Авто</source>
        <translation>Auto</translation>
    </message>
    <message>
        <source>Закрыть</source>
        <translation>Zavřít</translation>
    </message>
</context>
<context>
    <name>Spoken</name>
    <message numerus="yes">
        <source>%n коров</source>
        <translation>
            <numerusform>%n kráva</numerusform>
            <numerusform>%n krávy</numerusform>
            <numerusform>%n krav</numerusform>
        </translation>
    </message>
    <message numerus="yes">
        <source>%n быков</source>
        <translation>
            <numerusform>%n býk</numerusform>
            <numerusform>%n býci</numerusform>
            <numerusform>%n býků</numerusform>
        </translation>
    </message>
    <message>
        <source>пока пусто</source>
        <translation>zatím prázdné</translation>
    </message>
    <message>
        <source>у вас %1, у Мозга %2</source>
        <translation>vy %1, Mozek %2</translation>
    </message>
    <message>
        <source>синяя</source>
        <translation>modrá</translation>
    </message>
    <message>
        <source>серая</source>
        <translation>šedá</translation>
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
        <translation>Tip Mozku: %1. %2</translation>
    </message>
    <message>
        <source>Ответ Мозга: %1.</source>
        <translation>Odpověď Mozku: %1.</translation>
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
        <translation>Jste na tahu.</translation>
    </message>
    <message>
        <source>Ход Мозга.</source>
        <translation>Na tahu je Mozek.</translation>
    </message>
    <message>
        <source>%1, ваш ход</source>
        <translation>%1, jste na tahu</translation>
    </message>
    <message>
        <source>Мозг, ход Мозга</source>
        <translation>Mozek, na tahu je Mozek</translation>
    </message>
    <message>
        <source>Мозг</source>
        <translation>Mozek</translation>
    </message>
    <message>
        <source>Счёт: %1</source>
        <translation>Skóre: %1</translation>
    </message>
    <message>
        <source>Вариант Мозга: %1</source>
        <translation>Tip Mozku: %1</translation>
    </message>
    <message>
        <source>нет</source>
        <translation>žádný</translation>
    </message>
    <message>
        <source>Число быков: %1</source>
        <translation>Počet býků: %1</translation>
    </message>
    <message>
        <source>не введено</source>
        <translation>nezadáno</translation>
    </message>
    <message>
        <source>Число коров: %1</source>
        <translation>Počet krav: %1</translation>
    </message>
    <message>
        <source>Ваш вариант: %1</source>
        <translation>Váš tip: %1</translation>
    </message>
    <message>
        <source>пусто</source>
        <translation>prázdné</translation>
    </message>
    <message>
        <source>Число Мозга: %1</source>
        <translation>Číslo Mozku: %1</translation>
    </message>
    <message>
        <source>Цифра %1, %2</source>
        <translation>Číslice %1, %2</translation>
    </message>
</context>
<context>
    <name>Welcome</name>
    <message>
        <source>Добро пожаловать!</source>
        <translation>Vítejte!</translation>
    </message>
    <message>
        <source>Введите ваше имя</source>
        <translation>Zadejte své jméno</translation>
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
        <translation>Vítězství!</translation>
    </message>
    <message>
        <source>Вы победили!</source>
        <translation>Vyhráli jste!</translation>
    </message>
</context>
<context>
    <name>YourError</name>
    <message>
        <source>Вы где-то ошиблись!</source>
        <translation>Někde je chyba!</translation>
    </message>
    <message>
        <source>(проверьте ваши ответы)</source>
        <translation>(zkontrolujte své odpovědi)</translation>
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
        <translation>Mozek uhodl!</translation>
    </message>
    <message>
        <source>Ваше число :  </source>
        <translation>Vaše číslo:  </translation>
    </message>
    <message>
        <source>У вас остался последний ход!</source>
        <translation>Zbývá vám poslední tah!</translation>
    </message>
    <message>
        <source>Если сейчас вы не отгадаете</source>
        <translation>Pokud teď neuhodnete</translation>
    </message>
    <message>
        <source>число, то вы проиграете</source>
        <translation>číslo, tak prohrajete</translation>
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
        <translation>Býci a krávy</translation>
    </message>
    <message>
        <source>Guess the computer&apos;s four-digit number before it guesses yours</source>
        <translation>Uhodněte čtyřmístné číslo počítače dřív, než on uhodne vaše</translation>
    </message>
    <message>
        <source>bulls;cows;number;guess;logic;</source>
        <extracomment>Words a player may look for the game by, each ended by a semicolon; as many as the language needs.</extracomment>
        <translation>býci;krávy;číslo;hádání;logika;hlavolam;</translation>
    </message>
    <message>
        <source>Bulls and cows against the computer</source>
        <translation>Býci a krávy proti počítači</translation>
    </message>
    <message>
        <source>You and the computer each hide a four-digit number with different digits from 1 to 9 and take turns guessing the other&apos;s number. Every guess is answered with bulls, right digits in the right place, and cows, right digits in another place.</source>
        <translation>Vy i počítač si myslíte čtyřmístné číslo z různých číslic od 1 do 9 a střídavě hádáte číslo soupeře. Každý tip dostane odpověď v podobě býků – správných číslic na správném místě – a krav – správných číslic na jiném místě.</translation>
    </message>
    <message>
        <source>Whoever finds the other&apos;s number first wins. A notepad panel keeps track of your own number and of the digits you have ruled out.</source>
        <translation>Vyhrává ten, kdo první najde číslo soupeře. Panel se zápisníkem uchová vaše číslo i vyloučené číslice.</translation>
    </message>
    <message>
        <source>The game speaks the desktop&apos;s language where it knows it, and Russian where it does not.</source>
        <translation>Hra mluví jazykem pracovního prostředí, pokud ho zná, jinak rusky.</translation>
    </message>
    <message>
        <source>bulls</source>
        <translation>býci</translation>
    </message>
    <message>
        <source>cows</source>
        <translation>krávy</translation>
    </message>
    <message>
        <source>number</source>
        <translation>číslo</translation>
    </message>
    <message>
        <source>guess</source>
        <translation>hádání</translation>
    </message>
    <message>
        <source>logic</source>
        <translation>logika</translation>
    </message>
</context>
</TS>
