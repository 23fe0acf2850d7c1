<?xml version="1.0" encoding="utf-8"?>
<!DOCTYPE TS>
<TS version="2.1" language="ca" sourcelanguage="ru_RU">
<context>
    <name>About</name>
    <message>
        <source>О программе...</source>
        <translation>Quant al Verdolin</translation>
    </message>
    <message>
        <source>для Microsoft Windows 9x/Me/NT/2000/XP</source>
        <translation>per a Windows 9x/Me/NT/2000/XP</translation>
    </message>
    <message>
        <source>Версия 1.03</source>
        <translation>Versió 1.03</translation>
    </message>
    <message>
        <source>© 2026 Команда Verdolin</source>
        <translation>© 2026 L’equip de Verdolin</translation>
    </message>
    <message>
        <source>Логическая игра «Быки и коровы» против компьютера</source>
        <translation>«Bous i vaques», joc de lògica contra l’ordinador</translation>
    </message>
    <message>
        <source>Программирование и дизайн: команда Verdolin</source>
        <translation>Programació i disseny: l’equip de Verdolin</translation>
    </message>
    <message>
        <source>Тестирование: команда Verdolin</source>
        <translation>Proves: l’equip de Verdolin</translation>
    </message>
    <message>
        <source>Программа бесплатная: вы можете свободно пользоваться ею и делиться ею с другими. Она предоставляется «как есть», без каких-либо гарантий; авторы не отвечают за последствия её использования.</source>
        <translation>Aquest programa és gratuït: el pots fer servir lliurement i&#xa0;compartir-lo amb altres persones. Es proporciona «tal com és», sense cap mena de garantia; els autors no es fan responsables de les conseqüències del seu ús.</translation>
    </message>
    <message>
        <source>Используйте на свой страх и риск и не забудьте обновить базы вашего антивируса. Всего хорошего.</source>
        <translation>Fes-lo servir sota la teva responsabilitat i&#xa0;no t’oblidis de mantenir l’antivirus al dia. Que vagi bé!</translation>
    </message>
    <message>
        <source>OK   </source>
        <translation>D’acord </translation>
    </message>
</context>
<context>
    <name>Board</name>
    <message>
        <source>%1б.%2к.</source>
        <extracomment>A history entry&apos;s answer, bulls then cows, abbreviated to fit the history&apos;s column: 4186 0б.4к.</extracomment>
        <translation>%1B%2V</translation>
    </message>
    <message>
        <source>Хочу Чаю</source>
        <extracomment>At most 8 characters, as the player&apos;s name box is narrow.</extracomment>
        <translation>Un cafè?</translation>
    </message>
    <message>
        <source>               Мозг             </source>
        <extracomment>The spaces make the highlighted name bar span the Brain&apos;s column.</extracomment>
        <translation>             Cervell          </translation>
    </message>
    <message>
        <source>Сюда вводите вариант числа</source>
        <translation>Escriu aquí el teu intent</translation>
    </message>
    <message>
        <source>Сюда вводите число быков в варианте Мозга</source>
        <translation>Escriu aquí quants bous té l’intent del Cervell</translation>
    </message>
    <message>
        <source>Сюда вводите число коров в варианте Мозга</source>
        <translation>Escriu aquí quantes vaques té l’intent del Cervell</translation>
    </message>
    <message>
        <source>&amp;Игра</source>
        <translation>&amp;Joc</translation>
    </message>
    <message>
        <source>&amp;Новая Игра</source>
        <translation>Partida &amp;nova</translation>
    </message>
    <message>
        <source>Начать новую игру</source>
        <translation>Comença una partida nova</translation>
    </message>
    <message>
        <source>&amp;Выход</source>
        <translation>&amp;Surt</translation>
    </message>
    <message>
        <source>Выход из программы</source>
        <translation>Surt del joc</translation>
    </message>
    <message>
        <source>П&amp;анель</source>
        <translation>&amp;Llibreta</translation>
    </message>
    <message>
        <source>Вызов панели (для вашего удобства)</source>
        <translation>Obre la llibreta (per apuntar-hi les teves deduccions)</translation>
    </message>
    <message>
        <source>&amp;Помощь</source>
        <translation>A&amp;juda</translation>
    </message>
    <message>
        <source>&amp;Описание игры</source>
        <translation>&amp;Regles del joc</translation>
    </message>
    <message>
        <source>Вызов описания игры</source>
        <translation>Mostra les regles del joc</translation>
    </message>
    <message>
        <source>О &amp;программе...</source>
        <translation>Qu&amp;ant al Verdolin</translation>
    </message>
    <message>
        <source>Это ваше имя</source>
        <translation>Aquest és el teu nom</translation>
    </message>
    <message>
        <source>Счет</source>
        <translation>Marcador</translation>
    </message>
    <message>
        <source>быков  коров</source>
        <extracomment>The heads over the bulls field and the cows field, side by side.</extracomment>
        <translation>bous  vaques</translation>
    </message>
    <message>
        <source>Число :</source>
        <translation>Intent:</translation>
    </message>
    <message>
        <source>Вариант Мозга</source>
        <translation>Intent del Cervell</translation>
    </message>
    <message>
        <source>Ваши ответы на варианты Мозга</source>
        <translation>Les teves respostes als intents del Cervell</translation>
    </message>
    <message>
        <source>Ответы Мозга на ваши варианты</source>
        <translation>Respostes del Cervell als teus intents</translation>
    </message>
    <message>
        <source>ОК   </source>
        <translation>D’acord </translation>
    </message>
    <message>
        <source>Отмена </source>
        <translation>Cancel·la </translation>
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
        <translation>Ús: verdolin [opcions]
Bous i vaques contra l’ordinador: troba el número de quatre xifres de
l’ordinador abans que ell trobi el teu.  El joc parla la primera llengua de
l’escriptori que coneix, i rus si no en coneix cap (LANGUAGE=en verdolin
l’inicia en anglès).
Llengües del joc: %1.

Opcions:
  -h, --help     Mostra aquesta ajuda i surt.
  -v, --version  Mostra la versió i la llicència i surt.

També s’accepten les opcions estàndard de Qt, com ara -platform, -style o
-display.  Cap opció no canvia el joc.
</translation>
    </message>
    <message>
        <source>русский</source>
        <extracomment>The name of the language of this translation, in the language itself and as it is written inside a sentence: English, Deutsch, français.</extracomment>
        <translation>català</translation>
    </message>
    <message>
        <source>© 2026 команда Verdolin
Лицензия: MIT &lt;https://opensource.org/licenses/MIT&gt;
Это свободная программа: вы можете изменять и распространять её.
Никаких гарантий в той мере, в какой это допускает закон.
</source>
        <translation>Copyright (C) 2026 L’equip de Verdolin
Llicència: MIT &lt;https://opensource.org/licenses/MIT&gt;
Això és programari lliure: ets lliure de modificar-lo i redistribuir-lo.
NO HI HA CAP GARANTIA, en la mesura que ho permeti la llei.
</translation>
    </message>
    <message>
        <source>Справка: verdolin --help.</source>
        <extracomment>After the reason the command line was refused, on the same line.</extracomment>
        <translation>Prova «verdolin --help» per a més informació.</translation>
    </message>
    <message>
        <source>Неизвестный параметр «%1».</source>
        <translation>Opció desconeguda «%1».</translation>
    </message>
    <message>
        <source>Лишний аргумент «%1»: игра не принимает аргументов.</source>
        <translation>Argument inesperat «%1»: el joc no admet arguments.</translation>
    </message>
    <message>
        <source>Нет значения после «%1».</source>
        <translation>Falta un valor després de «%1».</translation>
    </message>
    <message>
        <source>Лишнее значение после «%1».</source>
        <translation>Valor inesperat després de «%1».</translation>
    </message>
    <message>
        <source>не удаётся открыть окно: нет графического дисплея (заданы ли DISPLAY или WAYLAND_DISPLAY?)</source>
        <translation>no es pot obrir cap finestra: no hi ha cap pantalla gràfica disponible (s’ha definit DISPLAY o WAYLAND_DISPLAY?)</translation>
    </message>
    <message>
        <source>%1=%2: в таком масштабе окна не нарисовать; укажите число от %3 до %4.</source>
        <extracomment>%1=%2: an environment variable and what it holds (QT_SCALE_FACTOR=nan); %3 and %4: the smallest and the largest scale, written as the variable takes them (1, 10).</extracomment>
        <translation>%1=%2: les finestres no es poden dibuixar a aquesta escala; indica un nombre entre %3 i %4.</translation>
    </message>
    <message>
        <source>экран просит масштаб %1, а окна рисуются только в масштабе от %2 до %3.</source>
        <extracomment>%1: the scale the screen asks for (16, 0.5); %2 and %3: the smallest and the largest scale the windows are drawn at (1, 10).</extracomment>
        <translation>la pantalla demana una escala de %1, però les finestres només es poden dibuixar a una escala entre %2 i %3.</translation>
    </message>
    <message>
        <source>Окна рисуются в масштабе от %1 до %2: в этих пределах должны лежать
QT_SCALE_FACTOR, каждый множитель QT_SCREEN_SCALE_FACTORS и масштаб экрана.
</source>
        <extracomment>Follows verdolin --help, lines of at most 80 characters; the names of the variables stay as they are. %1 and %2: the smallest and the largest scale (1, 10).</extracomment>
        <translation>Les finestres es dibuixen a una escala entre %1 i %2: QT_SCALE_FACTOR, cada
factor de QT_SCREEN_SCALE_FACTORS i l’escala de la pantalla han d’estar dins
d’aquests límits.
</translation>
    </message>
    <message>
        <source>нет платформы Qt «%1»; есть платформы: %2.</source>
        <extracomment>%1: the platform asked for with -platform or QT_QPA_PLATFORM; %2: the platforms there are, by their names (offscreen, wayland, xcb).</extracomment>
        <translation>no hi ha cap plataforma Qt «%1»; les plataformes que hi ha són: %2.</translation>
    </message>
</context>
<context>
    <name>Compromis</name>
    <message>
        <source>Ничья!</source>
        <translation>Empat!</translation>
    </message>
</context>
<context>
    <name>Example</name>
    <message>
        <source>Пример</source>
        <translation>Exemple</translation>
    </message>
    <message>
        <source>Пусть Мозг загадал число &quot;1234&quot;.</source>
        <translation>El Cervell ha triat «1234».</translation>
    </message>
    <message>
        <source>Вот таблица соответствий вариантов чисел  количеству быков  и  коров :</source>
        <translation>Això és el que donen alguns intents en bous i&#xa0;vaques:</translation>
    </message>
    <message>
        <source>5678 - 0б.0к. 9856 - 0б.0к.</source>
        <translation>5678 - 0B0V 9856 - 0B0V</translation>
    </message>
    <message>
        <source>здесь вообще нет цифр 1,2,3 или 4.</source>
        <translation>aquí no hi ha ni 1, ni 2, ni 3, ni 4.</translation>
    </message>
    <message>
        <source>1234 - 4б.0к.</source>
        <translation>1234 - 4B0V</translation>
    </message>
    <message>
        <source>число совпадает с загаданным.</source>
        <translation>és el número del Cervell.</translation>
    </message>
    <message>
        <source>4321 - 0б.4к. 3412 - 0б.4к.</source>
        <translation>4321 - 0B4V 3412 - 0B4V</translation>
    </message>
    <message>
        <source>все цифры данного числа присутствуют в загаданном,  но  ни одна не совпадает по местоположению.</source>
        <translation>totes les xifres de l’intent són al número del Cervell, però cap no és al seu lloc.</translation>
    </message>
    <message>
        <source>1268 - 2б.0к.</source>
        <translation>1268 - 2B0V</translation>
    </message>
    <message>
        <source>1 и 2 совпадают по местоположению, а 6 и 8 отсутствуют в загаданном.</source>
        <translation>1&#xa0;i&#xa0;2&#xa0;són al seu lloc; 6&#xa0;i&#xa0;8&#xa0;no són al número.</translation>
    </message>
    <message>
        <source>1742 - 1б.2к.</source>
        <translation>1742 - 1B2V</translation>
    </message>
    <message>
        <source>1 совпадает по местоположению, 4 и 2 просто присутствуют. 7 - отсутствует.</source>
        <translation>1&#xa0;és al seu lloc, 4&#xa0;i&#xa0;2&#xa0;són al número però en un altre lloc, 7&#xa0;no hi és.</translation>
    </message>
    <message>
        <source>OK   </source>
        <translation>D’acord </translation>
    </message>
</context>
<context>
    <name>Help</name>
    <message>
        <source>Правила игры</source>
        <translation>Regles del joc</translation>
    </message>
    <message>
        <source>Ответ Мозга на ваш вариант</source>
        <translation>Resposta del Cervell al teu intent</translation>
    </message>
    <message>
        <source>Сюда вводите число, которе поможет вам отгадать число мозга</source>
        <translation>Escriu aquí un intent per acostar-te al número del Cervell</translation>
    </message>
    <message>
        <source>Ваше имя</source>
        <translation>Nom</translation>
    </message>
    <message>
        <source>Счет</source>
        <translation>Marcador</translation>
    </message>
    <message>
        <source>Кто зеленый - тому и принадлежит ход </source>
        <translation>Qui és en verd té el torn</translation>
    </message>
    <message>
        <source>Вариант числа - его дает Мозг, пытаясь отгадать ваше число</source>
        <translation>L’intent que fa el Cervell per endevinar el teu número</translation>
    </message>
    <message>
        <source>Сюда вводите ваш ответ на вариант Мозга</source>
        <translation>Escriu aquí la teva resposta a&#xa0;l’intent del Cervell</translation>
    </message>
    <message>
        <source>Это для контроля</source>
        <translation>Per controlar-ho</translation>
    </message>
    <message>
        <source>Это окно дает подсказки и комментарии</source>
        <translation>Aquí surten pistes i&#xa0;comentaris</translation>
    </message>
    <message>
        <source>Сюда я ввел загаданное мной число</source>
        <translation>Aquí he apuntat el meu número secret</translation>
    </message>
    <message>
        <source>В эти 4 поля я ввожу цифры, которые отгадал</source>
        <translation>En aquestes 4&#xa0;caselles apunto les xifres que he endevinat</translation>
    </message>
    <message>
        <source>Зеленым я помечаю отгаданные цифры, серым отсутствующие, а красным... когда как</source>
        <translation>En verd marco les xifres endevinades, en gris les que no hi són, i&#xa0;en vermell… depèn</translation>
    </message>
    <message>
        <source>Пример использования Панели</source>
        <translation>Exemple d’ús de la llibreta</translation>
    </message>
    <message>
        <source>пример</source>
        <translation>exemple</translation>
    </message>
    <message>
        <source>Правила  можно  понять  быстрее  посмотрев</source>
        <extracomment>The link &quot;пример&quot; and a full stop follow on the same line.</extracomment>
        <translation>Les   regles   s’entenen   millor   amb   aquest</translation>
    </message>
    <message>
        <source>Назначение некоторых объектов</source>
        <translation>Per a&#xa0;què serveix cada element</translation>
    </message>
    <message>
        <source>Мозг  и  вы  загадываете по четырехзначному числу.  В загаданном числе не должно быть нуля,  и  цифры не должны  повторяться.  Цель игры - отгадать  число  противника.  Победит  тот,  кто   первый   это</source>
        <extracomment>Exactly three lines on the page; the next text goes on from the fourth.</extracomment>
        <translation>Tant el Cervell com tu trieu un número de quatre xifres. El número no pot tenir cap zero, i&#xa0;les xifres no es poden repetir. L’objectiu del joc és endevinar el número del rival, i&#xa0;guanya qui ho aconsegueix primer. Les</translation>
    </message>
    <message>
        <source>сделает.   Правила  игры  допускают  ничью.  Ничья   будет,  если  вы отгадали  числа  друг-друга  за  одинаковое  число  ходов. </source>
        <translation>regles permeten l’empat: hi ha empat si cadascú endevina el número de l’altre en el mateix nombre de jugades.</translation>
    </message>
    <message>
        <source>Итак,   вы   загадали   число.   Мозг  ходит  первым   и   сообщает  вам вариант  числа.   Вы   сравниваете  его  с  загаданным   и  сообщаете количество быков и коров.</source>
        <translation>Doncs bé, ja has triat el teu número. El Cervell juga primer i&#xa0;et diu el seu intent. Tu el compares amb el teu número i&#xa0;li dius quants bous i&#xa0;quantes vaques té.</translation>
    </message>
    <message>
        <source>Один  бык  означает, что  какая-то цифра  в  вашем  варианте числа присутствует    и    совпадает    по    местоположению   с   цифрой    в загаданном   Мозгом  числе.   Одна  корова  означает,  что  какая-то</source>
        <extracomment>Exactly three lines on the page; the next text goes on from the fourth.</extracomment>
        <translation>Un bou vol dir que una de les xifres del teu intent també és al número del Cervell, i&#xa0;al mateix lloc. Una vaca vol dir que una de les xifres del teu intent també és al número del Cervell, però en un</translation>
    </message>
    <message>
        <source>цифра     в     вашем      варианте      числа      присутствует     в    числе загаданном   Мозгом,  но  по местоположению  с  ней  не  совпадает.</source>
        <translation>altre lloc.</translation>
    </message>
    <message>
        <source>Помимо  всего прочего,  в  программе  предусмотрена  панель.  Она предназначена  исключительно  для  вашего  удобства   и  никак  не  влияет на  ход  игры.  Сюда  вы  можете поместить загаданное  вами </source>
        <extracomment>Exactly three lines on the page; the next text goes on from the fourth.</extracomment>
        <translation>A&#xa0;més, el joc té una llibreta. Només hi és per a&#xa0;la teva comoditat i&#xa0;no influeix en la partida. Hi pots apuntar el teu número secret (el Cervell no el veurà), automatitzar les respostes als intents del Cervell (el botó</translation>
    </message>
    <message>
        <source>число (Мозг его там не увидит), автоматизировать ваши ответы на варианты мозга (кнопка &quot;Авто&quot;),  а так-же помечать цифры,  которые вы  уже  отгадали,  отсутствующие цифры  и  т.д.    А  вообще,  панель вы  можете  использовать  как  вам  угодно.</source>
        <translation>«Auto») i&#xa0;marcar les xifres ja endevinades, les que no hi són, etc. En fi, fes servir la llibreta com vulguis.</translation>
    </message>
    <message>
        <source>Значок игры: зелёная рогатая голова</source>
        <translation>Icona del joc: un cap verd amb banyes</translation>
    </message>
    <message>
        <source>Название игры: Verdolin</source>
        <translation>Nom del joc: Verdolin</translation>
    </message>
    <message>
        <source>Главное окно посреди игры, с подписями: ваше имя, счёт, ход Мозга, его вариант числа 4186 и ваш ответ на него, оба столбца ходов и окно подсказок</source>
        <translation>La finestra principal a&#xa0;mitja partida, amb notes: el teu nom, el marcador, el torn del Cervell, el seu intent 4186&#xa0;i&#xa0;la teva resposta, les dues columnes de jugades i&#xa0;el quadre de missatges</translation>
    </message>
    <message>
        <source>Панель во время игры, с подписями: загаданное число 6814, цифра 5 в третьем поле, цифры, помеченные цветом, и кнопка «Авто»</source>
        <translation>La llibreta durant una partida, amb notes: el número secret 6814, la xifra 5&#xa0;a&#xa0;la tercera casella, les xifres marcades amb colors i&#xa0;el botó «Auto»</translation>
    </message>
    <message>
        <source>При нажатии этой кнопки, компьютер сравнивает       ваше число              с вариантом   мозга,    определяет число быков и коров, и записывает их в соответствующие поля.</source>
        <extracomment>The wide gaps end the third and the fifth line, where the picture&apos;s leader lines to the number field and the button start.</extracomment>
        <translation>Quan prems aquest botó, l’ordinador compara                    el teu número                    amb l’intent                    del Cervell,                    compta bous i&#xa0;vaques i&#xa0;els escriu a&#xa0;les caselles.</translation>
    </message>
</context>
<context>
    <name>Message</name>
    <message>
        <source>Чтобы начать игру выберете пункт &quot;Новая Игра&quot; в меню &quot;Игра&quot;.</source>
        <translation>Per començar, tria «Partida nova» al menú «Joc».</translation>
    </message>
    <message>
        <source>Мозг выдал свой вариант числа. Сколько в нем быков и коров?</source>
        <translation>El Cervell ha fet el seu intent. Quants bous i&#xa0;vaques té?</translation>
    </message>
    <message>
        <source>Уверены?  Тогда нажмите &quot;ОК&quot;.  Иначе нажмите &quot;Отмена&quot;.</source>
        <translation>N’estàs segur? Doncs prem «D’acord». Si no, prem «Cancel·la».</translation>
    </message>
    <message>
        <source>Сумма быков и коров не может превышать 4-х!   Смотрите правила игры.</source>
        <translation>Els bous i&#xa0;les vaques no poden sumar més de 4! Mira les regles del joc.</translation>
    </message>
    <message>
        <source>Введите вариант числа. Мозг ответит вам сколько в нем быков и коров.</source>
        <translation>Escriu el teu intent. El Cervell et dirà quants bous i&#xa0;vaques té.</translation>
    </message>
    <message>
        <source>Цифры не должны повторяться!</source>
        <translation>Les xifres no es poden repetir!</translation>
    </message>
    <message>
        <source>Мозг отгадал ваше число.</source>
        <translation>El Cervell ha endevinat el teu número.</translation>
    </message>
    <message>
        <source>Мозг проиграл - вы общипали его как цыпленка!</source>
        <translation>El Cervell ha perdut: l’has plomat com un pollastre!</translation>
    </message>
    <message>
        <source>В этот раз Мозгу повезло, и он выиграл. Но так будет не всегда...</source>
        <translation>Aquesta vegada el Cervell ha tingut sort i&#xa0;ha guanyat. Però no sempre serà així…</translation>
    </message>
    <message>
        <source>Ничья - Победила Дружба!</source>
        <translation>Empat: guanya l’amistat!</translation>
    </message>
    <message>
        <source>Вы где-то неправильно сообщили количество быков и коров.</source>
        <translation>En alguna resposta t’has equivocat de bous o&#xa0;de vaques.</translation>
    </message>
</context>
<context>
    <name>Outcome</name>
    <message>
        <source>Хотите сыграть еще раз?</source>
        <translation>Vols tornar a&#xa0;jugar?</translation>
    </message>
    <message>
        <source>Да   </source>
        <translation>Sí   </translation>
    </message>
    <message>
        <source>Нет  </source>
        <translation>No   </translation>
    </message>
</context>
<context>
    <name>Over</name>
    <message>
        <source>Проигрыш...</source>
        <translation>Derrota…</translation>
    </message>
    <message>
        <source>Вы проиграли</source>
        <translation>Has perdut</translation>
    </message>
    <message>
        <source>Число Мозга:</source>
        <translation>El seu número:</translation>
    </message>
</context>
<context>
    <name>Panel</name>
    <message>
        <source>Панель</source>
        <translation>Llibreta</translation>
    </message>
    <message>
        <source>Сюда вы можете поместить ваше число</source>
        <translation>Aquí pots apuntar el teu número</translation>
    </message>
    <message>
        <source>Сюда вы можете поместить одну цифру</source>
        <translation>Aquí pots apuntar una xifra</translation>
    </message>
    <message>
        <source>Ваше число</source>
        <translation>El teu número</translation>
    </message>
    <message>
        <source>Поле %1</source>
        <translation>Casella %1</translation>
    </message>
    <message>
        <source>Вопросительный знак</source>
        <translation>Signe d’interrogació</translation>
    </message>
    <message>
        <source>Восклицательный знак</source>
        <translation>Signe d’exclamació</translation>
    </message>
    <message>
        <source>Звёздочка</source>
        <translation>Asterisc</translation>
    </message>
    <message>
        <source>Очистка</source>
        <translation>Neteja</translation>
    </message>
    <message>
        <source>Авто</source>
        <translation>Auto</translation>
    </message>
    <message>
        <source>Закрыть</source>
        <translation>Tanca</translation>
    </message>
</context>
<context>
    <name>Spoken</name>
    <message numerus="yes">
        <source>%n коров</source>
        <translation>
            <numerusform>%n vaca</numerusform>
            <numerusform>%n vaques</numerusform>
        </translation>
    </message>
    <message numerus="yes">
        <source>%n быков</source>
        <translation>
            <numerusform>%n bou</numerusform>
            <numerusform>%n bous</numerusform>
        </translation>
    </message>
    <message>
        <source>пока пусто</source>
        <translation>Encara res</translation>
    </message>
    <message>
        <source>у вас %1, у Мозга %2</source>
        <translation>tu %1, el Cervell %2</translation>
    </message>
    <message>
        <source>синяя</source>
        <translation>blava</translation>
    </message>
    <message>
        <source>серая</source>
        <translation>grisa</translation>
    </message>
    <message>
        <source>зелёная</source>
        <translation>verda</translation>
    </message>
    <message>
        <source>красная</source>
        <translation>vermella</translation>
    </message>
    <message>
        <source>Вариант Мозга: %1. %2</source>
        <translation>Intent del Cervell: %1. %2</translation>
    </message>
    <message>
        <source>Ответ Мозга: %1.</source>
        <translation>Resposta del Cervell: %1.</translation>
    </message>
    <message>
        <source>Ваш вариант: %1.</source>
        <translation>El teu intent: %1.</translation>
    </message>
    <message>
        <source>Счёт: %1.</source>
        <translation>Marcador: %1.</translation>
    </message>
    <message>
        <source>Ваш ход.</source>
        <translation>Et toca.</translation>
    </message>
    <message>
        <source>Ход Мозга.</source>
        <translation>Li toca al Cervell.</translation>
    </message>
    <message>
        <source>%1, ваш ход</source>
        <translation>%1, et toca</translation>
    </message>
    <message>
        <source>Мозг, ход Мозга</source>
        <translation>Cervell, li toca</translation>
    </message>
    <message>
        <source>Мозг</source>
        <translation>Cervell</translation>
    </message>
    <message>
        <source>Счёт: %1</source>
        <translation>Marcador: %1</translation>
    </message>
    <message>
        <source>Вариант Мозга: %1</source>
        <translation>Intent del Cervell: %1</translation>
    </message>
    <message>
        <source>нет</source>
        <translation>cap</translation>
    </message>
    <message>
        <source>Число быков: %1</source>
        <translation>Bous: %1</translation>
    </message>
    <message>
        <source>не введено</source>
        <translation>sense escriure</translation>
    </message>
    <message>
        <source>Число коров: %1</source>
        <translation>Vaques: %1</translation>
    </message>
    <message>
        <source>Ваш вариант: %1</source>
        <translation>El teu intent: %1</translation>
    </message>
    <message>
        <source>пусто</source>
        <translation>buit</translation>
    </message>
    <message>
        <source>Число Мозга: %1</source>
        <translation>Número del Cervell: %1</translation>
    </message>
    <message>
        <source>Цифра %1, %2</source>
        <translation>Xifra %1, %2</translation>
    </message>
</context>
<context>
    <name>Welcome</name>
    <message>
        <source>Добро пожаловать!</source>
        <translation>Benvingut!</translation>
    </message>
    <message>
        <source>Введите ваше имя</source>
        <translation>Escriu el teu nom</translation>
    </message>
    <message>
        <source>OK   </source>
        <translation>D’acord </translation>
    </message>
</context>
<context>
    <name>Win</name>
    <message>
        <source>Победа!</source>
        <translation>Victòria!</translation>
    </message>
    <message>
        <source>Вы победили!</source>
        <translation>Has guanyat!</translation>
    </message>
</context>
<context>
    <name>YourError</name>
    <message>
        <source>Вы где-то ошиблись!</source>
        <translation>Hi ha un error!</translation>
    </message>
    <message>
        <source>(проверьте ваши ответы)</source>
        <translation>(revisa les teves respostes)</translation>
    </message>
    <message>
        <source>Нет</source>
        <translation>No</translation>
    </message>
</context>
<context>
    <name>YourNumber</name>
    <message>
        <source>Мозг отгадал число!</source>
        <translation>T’he enxampat!</translation>
    </message>
    <message>
        <source>Ваше число :  </source>
        <translation>El teu número:  </translation>
    </message>
    <message>
        <source>У вас остался последний ход!</source>
        <translation>Et queda una última jugada!</translation>
    </message>
    <message>
        <source>Если сейчас вы не отгадаете</source>
        <translation>Si ara no endevines</translation>
    </message>
    <message>
        <source>число, то вы проиграете</source>
        <translation>el seu número, perdràs</translation>
    </message>
    <message>
        <source>OK  </source>
        <translation>D’acord</translation>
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
        <translation>Bous i vaques</translation>
    </message>
    <message>
        <source>Guess the computer&apos;s four-digit number before it guesses yours</source>
        <translation>Endevina el número de quatre xifres de l’ordinador abans que ell endevini el teu</translation>
    </message>
    <message>
        <source>bulls;cows;number;guess;logic;</source>
        <extracomment>Words a player may look for the game by, each ended by a semicolon; as many as the language needs.</extracomment>
        <translation>bous;vaques;número;endevinar;lògica;</translation>
    </message>
    <message>
        <source>Bulls and cows against the computer</source>
        <translation>Bous i vaques contra l’ordinador</translation>
    </message>
    <message>
        <source>You and the computer each hide a four-digit number with different digits from 1 to 9 and take turns guessing the other&apos;s number. Every guess is answered with bulls, right digits in the right place, and cows, right digits in another place.</source>
        <translation>Tu i l’ordinador amagueu cadascú un número de quatre xifres diferents de l’1 al 9 i, per torns, intenteu endevinar el número de l’altre. Cada intent es respon amb bous, xifres correctes al lloc correcte, i vaques, xifres correctes en un altre lloc.</translation>
    </message>
    <message>
        <source>Whoever finds the other&apos;s number first wins. A notepad panel keeps track of your own number and of the digits you have ruled out.</source>
        <translation>Guanya qui troba primer el número de l’altre. Una llibreta et permet apuntar el teu número i les xifres que ja has descartat.</translation>
    </message>
    <message>
        <source>The game speaks the desktop&apos;s language where it knows it, and Russian where it does not.</source>
        <translation>El joc parla la llengua de l’escriptori si la coneix, i rus si no.</translation>
    </message>
    <message>
        <source>bulls</source>
        <translation>bous</translation>
    </message>
    <message>
        <source>cows</source>
        <translation>vaques</translation>
    </message>
    <message>
        <source>number</source>
        <translation>número</translation>
    </message>
    <message>
        <source>guess</source>
        <translation>endevinar</translation>
    </message>
    <message>
        <source>logic</source>
        <translation>lògica</translation>
    </message>
</context>
</TS>
