<?xml version="1.0" encoding="utf-8"?>
<!DOCTYPE TS>
<TS version="2.1" language="gd" sourcelanguage="ru_RU">
<context>
    <name>About</name>
    <message>
        <source>О программе...</source>
        <translation>Mu Verdolin</translation>
    </message>
    <message>
        <source>для Microsoft Windows 9x/Me/NT/2000/XP</source>
        <translation>do Microsoft Windows 9x/Me/NT/2000/XP</translation>
    </message>
    <message>
        <source>Версия 1.03</source>
        <translation>Eagran 1.03</translation>
    </message>
    <message>
        <source>© 2026 Команда Verdolin</source>
        <translation>© 2026 Sgioba Verdolin</translation>
    </message>
    <message>
        <source>Логическая игра «Быки и коровы» против компьютера</source>
        <translation>Tairbh is bà, geama loidige an aghaidh a’ choimpiutair</translation>
    </message>
    <message>
        <source>Программирование и дизайн: команда Verdolin</source>
        <translation>Prògramadh is dealbhadh: sgioba Verdolin</translation>
    </message>
    <message>
        <source>Тестирование: команда Verdolin</source>
        <translation>Deuchainn: sgioba Verdolin</translation>
    </message>
    <message>
        <source>Программа бесплатная: вы можете свободно пользоваться ею и делиться ею с другими. Она предоставляется «как есть», без каких-либо гарантий; авторы не отвечают за последствия её использования.</source>
        <translation>Tha am prògram saor: faodaidh tu a&#xa0;chleachdadh is a&#xa0;cho-roinneadh le càch mar as toil leat. Tha e&#xa0;’ga thoirt seachad mar a&#xa0;tha e, gun bharantas sam bith, agus chan eil na h-ùghdaran an urra ri buaidh sam bith a&#xa0;thig às a&#xa0;chleachdadh.</translation>
    </message>
    <message>
        <source>Используйте на свой страх и риск и не забудьте обновить базы вашего антивируса. Всего хорошего.</source>
        <translation>Cleachd e&#xa0;air do chunnart fhèin, is na dìochuimhnich am bathar an aghaidh bhìorasan agad ùrachadh. Gach soirbheas!</translation>
    </message>
    <message>
        <source>OK   </source>
        <translation>Ceart  </translation>
    </message>
</context>
<context>
    <name>Board</name>
    <message>
        <source>%1б.%2к.</source>
        <extracomment>A history entry&apos;s answer, bulls then cows, abbreviated to fit the history&apos;s column: 4186 0б.4к.</extracomment>
        <translation>%1t%2b</translation>
    </message>
    <message>
        <source>Хочу Чаю</source>
        <extracomment>At most 8 characters, as the player&apos;s name box is narrow.</extracomment>
        <translation>Strùpag</translation>
    </message>
    <message>
        <source>               Мозг             </source>
        <extracomment>The spaces make the highlighted name bar span the Brain&apos;s column.</extracomment>
        <translation>          An Eanchainn        </translation>
    </message>
    <message>
        <source>Сюда вводите вариант числа</source>
        <translation>Cuir do thomhas a-steach an-seo</translation>
    </message>
    <message>
        <source>Сюда вводите число быков в варианте Мозга</source>
        <translation>Cuir an-seo co mheud tarbh a&#xa0;tha ann an tomhas na h-Eanchainne</translation>
    </message>
    <message>
        <source>Сюда вводите число коров в варианте Мозга</source>
        <translation>Cuir an-seo co mheud bò a&#xa0;tha ann an tomhas na h-Eanchainne</translation>
    </message>
    <message>
        <source>&amp;Игра</source>
        <translation>&amp;Geama</translation>
    </message>
    <message>
        <source>&amp;Новая Игра</source>
        <translation>&amp;Geama ùr</translation>
    </message>
    <message>
        <source>Начать новую игру</source>
        <translation>Tòisich air geama ùr</translation>
    </message>
    <message>
        <source>&amp;Выход</source>
        <translation>&amp;Fàg an-seo</translation>
    </message>
    <message>
        <source>Выход из программы</source>
        <translation>Fàg an geama</translation>
    </message>
    <message>
        <source>П&amp;анель</source>
        <translation>&amp;Panail</translation>
    </message>
    <message>
        <source>Вызов панели (для вашего удобства)</source>
        <translation>Seall am panail (mar chuideachadh dhut)</translation>
    </message>
    <message>
        <source>&amp;Помощь</source>
        <translation>Cob&amp;hair</translation>
    </message>
    <message>
        <source>&amp;Описание игры</source>
        <translation>&amp;Riaghailtean a’ gheama</translation>
    </message>
    <message>
        <source>Вызов описания игры</source>
        <translation>Seall riaghailtean a’ gheama</translation>
    </message>
    <message>
        <source>О &amp;программе...</source>
        <translation>&amp;Mu Verdolin</translation>
    </message>
    <message>
        <source>Это ваше имя</source>
        <translation>Seo an t-ainm agad</translation>
    </message>
    <message>
        <source>Счет</source>
        <translation>Sgòr</translation>
    </message>
    <message>
        <source>быков  коров</source>
        <extracomment>The heads over the bulls field and the cows field, side by side.</extracomment>
        <translation>tairbh     bà</translation>
    </message>
    <message>
        <source>Число :</source>
        <translation>Tomhas</translation>
    </message>
    <message>
        <source>Вариант Мозга</source>
        <translation>Tomhas na h-Eanchainne</translation>
    </message>
    <message>
        <source>Ваши ответы на варианты Мозга</source>
        <translation>Na freagairtean agad do thomhasan na h-Eanchainne</translation>
    </message>
    <message>
        <source>Ответы Мозга на ваши варианты</source>
        <translation>Freagairtean na h-Eanchainne do na tomhasan agad</translation>
    </message>
    <message>
        <source>ОК   </source>
        <translation>Ceart  </translation>
    </message>
    <message>
        <source>Отмена </source>
        <translation>Sguir dheth </translation>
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
        <translation>Cleachdadh: verdolin [roghainnean]
Tairbh is bà an aghaidh a’ choimpiutair: lorg àireamh ceithir-fhigearach a’
choimpiutair mus lorg e an tè agadsa.  Bruidhnidh an geama a’ chiad chànan
dhen deasg as aithne dha, agus Ruisis mur aithne dha gin dhiubh (tòisichidh
LANGUAGE=en verdolin e sa Bheurla).
Cànain a’ gheama: %1.

Roghainnean:
  -h, --help     Seall a’ chobhair seo is fàg.
  -v, --version  Seall an tionndadh is an ceadachas is fàg.

Gabhar ri roghainnean bunaiteach Qt cuideachd, mar -platform, -style no
-display.  Chan atharraich roghainn sam bith an geama.
</translation>
    </message>
    <message>
        <source>русский</source>
        <extracomment>The name of the language of this translation, in the language itself and as it is written inside a sentence: English, Deutsch, français.</extracomment>
        <translation>Gàidhlig</translation>
    </message>
    <message>
        <source>© 2026 команда Verdolin
Лицензия: MIT &lt;https://opensource.org/licenses/MIT&gt;
Это свободная программа: вы можете изменять и распространять её.
Никаких гарантий в той мере, в какой это допускает закон.
</source>
        <translation>© 2026 Sgioba Verdolin
Ceadachas: MIT &lt;https://opensource.org/licenses/MIT&gt;
Seo bathar-bog saor: faodaidh tu atharrachadh is a sgaoileadh.
Chan eil BARANTAS sam bith ann, cho fad ’s a cheadaicheas an lagh.
</translation>
    </message>
    <message>
        <source>Справка: verdolin --help.</source>
        <extracomment>After the reason the command line was refused, on the same line.</extracomment>
        <translation>Cobhair: verdolin --help.</translation>
    </message>
    <message>
        <source>Неизвестный параметр «%1».</source>
        <translation>Roghainn neo-aithnichte “%1”.</translation>
    </message>
    <message>
        <source>Лишний аргумент «%1»: игра не принимает аргументов.</source>
        <translation>Argamaid a&#xa0;bharrachd “%1”: cha ghabh an geama ri argamaid sam bith.</translation>
    </message>
    <message>
        <source>Нет значения после «%1».</source>
        <translation>Chan eil luach an dèidh “%1”.</translation>
    </message>
    <message>
        <source>Лишнее значение после «%1».</source>
        <translation>Luach a&#xa0;bharrachd an dèidh “%1”.</translation>
    </message>
    <message>
        <source>не удаётся открыть окно: нет графического дисплея (заданы ли DISPLAY или WAYLAND_DISPLAY?)</source>
        <translation>cha ghabh uinneag fhosgladh: chan eil uidheam-taisbeanaidh grafaigeach ann (an deach DISPLAY no WAYLAND_DISPLAY a&#xa0;shuidheachadh?)</translation>
    </message>
    <message>
        <source>%1=%2: в таком масштабе окна не нарисовать; укажите число от %3 до %4.</source>
        <extracomment>%1=%2: an environment variable and what it holds (QT_SCALE_FACTOR=nan); %3 and %4: the smallest and the largest scale, written as the variable takes them (1, 10).</extracomment>
        <translation>%1=%2: cha ghabh na h-uinneagan a&#xa0;tharraing aig an sgèile seo; thoir àireamh o %3 gu %4.</translation>
    </message>
    <message>
        <source>экран просит масштаб %1, а окна рисуются только в масштабе от %2 до %3.</source>
        <extracomment>%1: the scale the screen asks for (16, 0.5); %2 and %3: the smallest and the largest scale the windows are drawn at (1, 10).</extracomment>
        <translation>tha an sgrìn ag iarraidh sgèile %1, ach cha ghabh na h-uinneagan a&#xa0;tharraing ach aig sgèile o %2 gu %3.</translation>
    </message>
    <message>
        <source>Окна рисуются в масштабе от %1 до %2: в этих пределах должны лежать
QT_SCALE_FACTOR, каждый множитель QT_SCREEN_SCALE_FACTORS и масштаб экрана.
</source>
        <extracomment>Follows verdolin --help, lines of at most 80 characters; the names of the variables stay as they are. %1 and %2: the smallest and the largest scale (1, 10).</extracomment>
        <translation>Tha na h-uinneagan ’gan tarraing aig sgèile o %1 gu %2: feumaidh QT_SCALE_FACTOR,
gach factar ann an QT_SCREEN_SCALE_FACTORS agus sgèile na sgrìn fhèin a bhith
san raon seo.
</translation>
    </message>
    <message>
        <source>нет платформы Qt «%1»; есть платформы: %2.</source>
        <extracomment>%1: the platform asked for with -platform or QT_QPA_PLATFORM; %2: the platforms there are, by their names (offscreen, wayland, xcb).</extracomment>
        <translation>chan eil ùrlar Qt “%1” ann; seo na h-ùrlaran a&#xa0;th’ ann: %2.</translation>
    </message>
</context>
<context>
    <name>Compromis</name>
    <message>
        <source>Ничья!</source>
        <translation>Ionann!</translation>
    </message>
</context>
<context>
    <name>Example</name>
    <message>
        <source>Пример</source>
        <translation>Eisimpleir</translation>
    </message>
    <message>
        <source>Пусть Мозг загадал число &quot;1234&quot;.</source>
        <translation>Thagh an Eanchainn 1234.</translation>
    </message>
    <message>
        <source>Вот таблица соответствий вариантов чисел  количеству быков  и  коров :</source>
        <translation>Seo na tairbh is bà a&#xa0;gheibh cuid a&#xa0;thomhasan:</translation>
    </message>
    <message>
        <source>5678 - 0б.0к. 9856 - 0б.0к.</source>
        <translation>5678 – 0t0b 9856 – 0t0b</translation>
    </message>
    <message>
        <source>здесь вообще нет цифр 1,2,3 или 4.</source>
        <translation>chan eil 1, 2, 3&#xa0;no 4 annta idir.</translation>
    </message>
    <message>
        <source>1234 - 4б.0к.</source>
        <translation>1234 – 4t0b</translation>
    </message>
    <message>
        <source>число совпадает с загаданным.</source>
        <translation>seo àireamh na h-Eanchainne.</translation>
    </message>
    <message>
        <source>4321 - 0б.4к. 3412 - 0б.4к.</source>
        <translation>4321 – 0t4b 3412 – 0t4b</translation>
    </message>
    <message>
        <source>все цифры данного числа присутствуют в загаданном,  но  ни одна не совпадает по местоположению.</source>
        <translation>tha gach figear dhen tomhas ann an àireamh na h-Eanchainne, ach chan eil gin dhiubh na àite fhèin.</translation>
    </message>
    <message>
        <source>1268 - 2б.0к.</source>
        <translation>1268 – 2t0b</translation>
    </message>
    <message>
        <source>1 и 2 совпадают по местоположению, а 6 и 8 отсутствуют в загаданном.</source>
        <translation>tha 1 is 2 nan àite fhèin, is chan eil 6 is 8&#xa0;san àireamh idir.</translation>
    </message>
    <message>
        <source>1742 - 1б.2к.</source>
        <translation>1742 – 1t2b</translation>
    </message>
    <message>
        <source>1 совпадает по местоположению, 4 и 2 просто присутствуют. 7 - отсутствует.</source>
        <translation>tha 1 na àite, tha 4 is 2 innte ach ann an àite eile, is chan eil 7 innte.</translation>
    </message>
    <message>
        <source>OK   </source>
        <translation>Ceart  </translation>
    </message>
</context>
<context>
    <name>Help</name>
    <message>
        <source>Правила игры</source>
        <translation>Riaghailtean</translation>
    </message>
    <message>
        <source>Ответ Мозга на ваш вариант</source>
        <translation>Freagairt dhut</translation>
    </message>
    <message>
        <source>Сюда вводите число, которе поможет вам отгадать число мозга</source>
        <translation>Cuir tomhas an-seo a&#xa0;bheir nas fhaisge thu air àireamh na h-Eanchainne</translation>
    </message>
    <message>
        <source>Ваше имя</source>
        <translation>D’ ainm</translation>
    </message>
    <message>
        <source>Счет</source>
        <translation>Sgòr</translation>
    </message>
    <message>
        <source>Кто зеленый - тому и принадлежит ход </source>
        <translation>Tha an cothrom aig an fhear a&#xa0;tha uaine </translation>
    </message>
    <message>
        <source>Вариант числа - его дает Мозг, пытаясь отгадать ваше число</source>
        <translation>An tomhas a&#xa0;nì an Eanchainn is i&#xa0;a’ feuchainn ri d’ àireamh a&#xa0;lorg</translation>
    </message>
    <message>
        <source>Сюда вводите ваш ответ на вариант Мозга</source>
        <translation>Cuir do fhreagairt do thomhas na h-Eanchainne an-seo</translation>
    </message>
    <message>
        <source>Это для контроля</source>
        <translation>Mar thaic dhut</translation>
    </message>
    <message>
        <source>Это окно дает подсказки и комментарии</source>
        <translation>Bheir am bogsa seo sanasan is beachdan dhut</translation>
    </message>
    <message>
        <source>Сюда я ввел загаданное мной число</source>
        <translation>An-seo, chuir mi a-steach an àireamh a&#xa0;thagh mi</translation>
    </message>
    <message>
        <source>В эти 4 поля я ввожу цифры, которые отгадал</source>
        <translation>Sna 4&#xa0;raointean seo, cuiridh mi a-steach na figearan a&#xa0;lorg mi</translation>
    </message>
    <message>
        <source>Зеленым я помечаю отгаданные цифры, серым отсутствующие, а красным... когда как</source>
        <translation>Comharraichidh mi na figearan a&#xa0;lorg mi le uaine, an fheadhainn a&#xa0;tha a&#xa0;dhìth le liath, agus le dearg… mar a&#xa0;thogras mi</translation>
    </message>
    <message>
        <source>Пример использования Панели</source>
        <translation>Am panail ’ga chleachdadh</translation>
    </message>
    <message>
        <source>пример</source>
        <translation>seo</translation>
    </message>
    <message>
        <source>Правила  можно  понять  быстрее  посмотрев</source>
        <extracomment>The link &quot;пример&quot; and a full stop follow on the same line.</extracomment>
        <translation>Gus na riaghailtean a&#xa0;thuigsinn, seall air</translation>
    </message>
    <message>
        <source>Назначение некоторых объектов</source>
        <translation>Dè tha cuid dhe na nithean a’ dèanamh</translation>
    </message>
    <message>
        <source>Мозг  и  вы  загадываете по четырехзначному числу.  В загаданном числе не должно быть нуля,  и  цифры не должны  повторяться.  Цель игры - отгадать  число  противника.  Победит  тот,  кто   первый   это</source>
        <extracomment>Exactly three lines on the page; the next text goes on from the fourth.</extracomment>
        <translation>Smaoinichidh an Eanchainn is thusa air àireamh ceithir-fhigearach gun neoni is gun fhigear dà thuras. ’S e&#xa0;an t-amas àireamh a&#xa0;chèile a&#xa0;thomhas, is buannaichidh an neach as luaithe. Ma thomhaiseas sibh àireamhan a&#xa0;chèile</translation>
    </message>
    <message>
        <source>сделает.   Правила  игры  допускают  ничью.  Ничья   будет,  если  вы отгадали  числа  друг-друга  за  одинаковое  число  ходов. </source>
        <translation>san aon uiread de ghluasadan, bidh an geama co-ionann.</translation>
    </message>
    <message>
        <source>Итак,   вы   загадали   число.   Мозг  ходит  первым   и   сообщает  вам вариант  числа.   Вы   сравниваете  его  с  загаданным   и  сообщаете количество быков и коров.</source>
        <translation>Mar sin, tha thu air smaoineachadh air d’ àireamh. Gluaisidh an Eanchainn an toiseach is innsidh i&#xa0;a&#xa0;tomhas dhut. Coimeasaidh tu an tomhas ri d’ àireamh is innsidh tu dhi co mheud tarbh is bò a&#xa0;th’ ann.</translation>
    </message>
    <message>
        <source>Один  бык  означает, что  какая-то цифра  в  вашем  варианте числа присутствует    и    совпадает    по    местоположению   с   цифрой    в загаданном   Мозгом  числе.   Одна  корова  означает,  что  какая-то</source>
        <extracomment>Exactly three lines on the page; the next text goes on from the fourth.</extracomment>
        <translation>Tha aon tarbh a’ ciallachadh gu bheil figear dhen tomhas agad ann an àireamh na h-Eanchainne is san aon àite. Tha aon bhò a’ ciallachadh gu bheil figear dhen tomhas agad ann an àireamh na h-Eanchainne, ach</translation>
    </message>
    <message>
        <source>цифра     в     вашем      варианте      числа      присутствует     в    числе загаданном   Мозгом,  но  по местоположению  с  ней  не  совпадает.</source>
        <translation>ann an àite eile.</translation>
    </message>
    <message>
        <source>Помимо  всего прочего,  в  программе  предусмотрена  панель.  Она предназначена  исключительно  для  вашего  удобства   и  никак  не  влияет на  ход  игры.  Сюда  вы  можете поместить загаданное  вами </source>
        <extracomment>Exactly three lines on the page; the next text goes on from the fourth.</extracomment>
        <translation>Tha panail aig a’ gheama. Tha e&#xa0;ann mar chuideachadh dhut is cha toir e&#xa0;buaidh air a’ gheama. Faodaidh tu d’ àireamh a&#xa0;chur ann (chan fhaic an Eanchainn i), do fhreagairtean obrachadh a-mach (am putan “Auto”) </translation>
    </message>
    <message>
        <source>число (Мозг его там не увидит), автоматизировать ваши ответы на варианты мозга (кнопка &quot;Авто&quot;),  а так-же помечать цифры,  которые вы  уже  отгадали,  отсутствующие цифры  и  т.д.    А  вообще,  панель вы  можете  использовать  как  вам  угодно.</source>
        <translation>agus comharra a&#xa0;chur air na figearan a&#xa0;lorg thu mu thràth, na figearan a&#xa0;tha a&#xa0;dhìth is mar sin air adhart. Ann am facal, cleachd am panail mar as toil leat.</translation>
    </message>
    <message>
        <source>Значок игры: зелёная рогатая голова</source>
        <translation>Ìomhaigheag a’ gheama: ceann uaine le adhaircean</translation>
    </message>
    <message>
        <source>Название игры: Verdolin</source>
        <translation>Ainm a’ gheama: Verdolin</translation>
    </message>
    <message>
        <source>Главное окно посреди игры, с подписями: ваше имя, счёт, ход Мозга, его вариант числа 4186 и ваш ответ на него, оба столбца ходов и окно подсказок</source>
        <translation>A’ phrìomh-uinneag am meadhan geama, le notaichean air d’ ainm, an sgòr, cothrom na h-Eanchainne, a&#xa0;tomhas 4186 is do fhreagairt dha, an dà cholbh de ghluasadan is bogsa nan sanas</translation>
    </message>
    <message>
        <source>Панель во время игры, с подписями: загаданное число 6814, цифра 5 в третьем поле, цифры, помеченные цветом, и кнопка «Авто»</source>
        <translation>Am panail rè geama, le notaichean air an àireamh a&#xa0;chaidh a&#xa0;thaghadh, 6814, am figear 5 san treas raon, na figearan le dath orra agus am putan “Auto”</translation>
    </message>
    <message>
        <source>При нажатии этой кнопки, компьютер сравнивает       ваше число              с вариантом   мозга,    определяет число быков и коров, и записывает их в соответствующие поля.</source>
        <extracomment>The wide gaps end the third and the fifth line, where the picture&apos;s leader lines to the number field and the button start.</extracomment>
        <translation>Nuair a&#xa0;bhriogas tu air a’ phutan seo, coimeasaidh an coimpiutair            d’ àireamh              ri tomhas   na h-Eanchainne, cunntaidh e&#xa0;na tairbh is bà is sgrìobhaidh e&#xa0;iad sna raointean aca.</translation>
    </message>
</context>
<context>
    <name>Message</name>
    <message>
        <source>Чтобы начать игру выберете пункт &quot;Новая Игра&quot; в меню &quot;Игра&quot;.</source>
        <translation>Airson geama a&#xa0;thòiseachadh, tagh “Geama ùr” sa chlàr-taice “Geama”.</translation>
    </message>
    <message>
        <source>Мозг выдал свой вариант числа. Сколько в нем быков и коров?</source>
        <translation>Rinn an Eanchainn a&#xa0;tomhas. Co mheud tarbh is bò a&#xa0;th’ ann?</translation>
    </message>
    <message>
        <source>Уверены?  Тогда нажмите &quot;ОК&quot;.  Иначе нажмите &quot;Отмена&quot;.</source>
        <translation>Cinnteach? Briog air “Ceart” ma-thà. Mur eil, briog air “Sguir dheth”.</translation>
    </message>
    <message>
        <source>Сумма быков и коров не может превышать 4-х!   Смотрите правила игры.</source>
        <translation>Chan fhaod còrr is 4 tairbh is bà a&#xa0;bhith ann còmhla! Seall na riaghailtean.</translation>
    </message>
    <message>
        <source>Введите вариант числа. Мозг ответит вам сколько в нем быков и коров.</source>
        <translation>Cuir a-steach do thomhas. Innsidh an Eanchainn dhut co mheud tarbh is bò a&#xa0;th’ ann.</translation>
    </message>
    <message>
        <source>Цифры не должны повторяться!</source>
        <translation>Chan fhaod figear nochdadh dà thuras!</translation>
    </message>
    <message>
        <source>Мозг отгадал ваше число.</source>
        <translation>Thomhais an Eanchainn d’ àireamh.</translation>
    </message>
    <message>
        <source>Мозг проиграл - вы общипали его как цыпленка!</source>
        <translation>Chaill an Eanchainn – chuir thu às a&#xa0;rian i!</translation>
    </message>
    <message>
        <source>В этот раз Мозгу повезло, и он выиграл. Но так будет не всегда...</source>
        <translation>Bha an t-àdh air an Eanchainn is bhuannaich i&#xa0;an turas seo. Ach cha bhi e&#xa0;mar sin an-còmhnaidh…</translation>
    </message>
    <message>
        <source>Ничья - Победила Дружба!</source>
        <translation>Co-ionann – ’s e&#xa0;an càirdeas a&#xa0;bhuannaich!</translation>
    </message>
    <message>
        <source>Вы где-то неправильно сообщили количество быков и коров.</source>
        <translation>Thug thu seachad an àireamh cheàrr de thairbh is bà àiteigin.</translation>
    </message>
</context>
<context>
    <name>Outcome</name>
    <message>
        <source>Хотите сыграть еще раз?</source>
        <translation>A&#xa0;bheil geama eile a&#xa0;dhìth?</translation>
    </message>
    <message>
        <source>Да   </source>
        <translation>Tha  </translation>
    </message>
    <message>
        <source>Нет  </source>
        <translation>Chan eil </translation>
    </message>
</context>
<context>
    <name>Over</name>
    <message>
        <source>Проигрыш...</source>
        <translation>Call</translation>
    </message>
    <message>
        <source>Вы проиграли</source>
        <translation>Chaill thu</translation>
    </message>
    <message>
        <source>Число Мозга:</source>
        <translation>Bha aice:</translation>
    </message>
</context>
<context>
    <name>Panel</name>
    <message>
        <source>Панель</source>
        <translation>Panail</translation>
    </message>
    <message>
        <source>Сюда вы можете поместить ваше число</source>
        <translation>Faodaidh tu d’ àireamh a&#xa0;chur an-seo</translation>
    </message>
    <message>
        <source>Сюда вы можете поместить одну цифру</source>
        <translation>Faodaidh tu aon fhigear a&#xa0;chur an-seo</translation>
    </message>
    <message>
        <source>Ваше число</source>
        <translation>D’ àireamh</translation>
    </message>
    <message>
        <source>Поле %1</source>
        <translation>Raon %1</translation>
    </message>
    <message>
        <source>Вопросительный знак</source>
        <translation>Comharra-ceiste</translation>
    </message>
    <message>
        <source>Восклицательный знак</source>
        <translation>Clisg-phuing</translation>
    </message>
    <message>
        <source>Звёздочка</source>
        <translation>Reultag</translation>
    </message>
    <message>
        <source>Очистка</source>
        <translation>Falamhaich</translation>
    </message>
    <message>
        <source>Авто</source>
        <translation>Auto</translation>
    </message>
    <message>
        <source>Закрыть</source>
        <translation>Dùin</translation>
    </message>
</context>
<context>
    <name>Spoken</name>
    <message numerus="yes">
        <source>%n коров</source>
        <translation>
            <numerusform>%n bhò</numerusform>
            <numerusform>%n bhoin</numerusform>
            <numerusform>%n bà</numerusform>
            <numerusform>%n bò</numerusform>
        </translation>
    </message>
    <message numerus="yes">
        <source>%n быков</source>
        <translation>
            <numerusform>%n tarbh</numerusform>
            <numerusform>%n tharbh</numerusform>
            <numerusform>%n tairbh</numerusform>
            <numerusform>%n tarbh</numerusform>
        </translation>
    </message>
    <message>
        <source>пока пусто</source>
        <translation>chan eil càil ann fhathast</translation>
    </message>
    <message>
        <source>у вас %1, у Мозга %2</source>
        <translation>thusa %1, an Eanchainn %2</translation>
    </message>
    <message>
        <source>синяя</source>
        <translation>gorm</translation>
    </message>
    <message>
        <source>серая</source>
        <translation>liath</translation>
    </message>
    <message>
        <source>зелёная</source>
        <translation>uaine</translation>
    </message>
    <message>
        <source>красная</source>
        <translation>dearg</translation>
    </message>
    <message>
        <source>Вариант Мозга: %1. %2</source>
        <translation>Tomhas na h-Eanchainne: %1. %2</translation>
    </message>
    <message>
        <source>Ответ Мозга: %1.</source>
        <translation>Freagairt na h-Eanchainne: %1.</translation>
    </message>
    <message>
        <source>Ваш вариант: %1.</source>
        <translation>Do thomhas: %1.</translation>
    </message>
    <message>
        <source>Счёт: %1.</source>
        <translation>Sgòr: %1.</translation>
    </message>
    <message>
        <source>Ваш ход.</source>
        <translation>Do chothrom.</translation>
    </message>
    <message>
        <source>Ход Мозга.</source>
        <translation>Cothrom na h-Eanchainne.</translation>
    </message>
    <message>
        <source>%1, ваш ход</source>
        <translation>%1, do chothrom</translation>
    </message>
    <message>
        <source>Мозг, ход Мозга</source>
        <translation>Cothrom na h-Eanchainne</translation>
    </message>
    <message>
        <source>Мозг</source>
        <translation>An Eanchainn</translation>
    </message>
    <message>
        <source>Счёт: %1</source>
        <translation>Sgòr: %1</translation>
    </message>
    <message>
        <source>Вариант Мозга: %1</source>
        <translation>Tomhas na h-Eanchainne: %1</translation>
    </message>
    <message>
        <source>нет</source>
        <translation>chan eil gin</translation>
    </message>
    <message>
        <source>Число быков: %1</source>
        <translation>Tairbh: %1</translation>
    </message>
    <message>
        <source>не введено</source>
        <translation>cha deach a&#xa0;chur a-steach</translation>
    </message>
    <message>
        <source>Число коров: %1</source>
        <translation>Bà: %1</translation>
    </message>
    <message>
        <source>Ваш вариант: %1</source>
        <translation>Do thomhas: %1</translation>
    </message>
    <message>
        <source>пусто</source>
        <translation>falamh</translation>
    </message>
    <message>
        <source>Число Мозга: %1</source>
        <translation>Àireamh na h-Eanchainne: %1</translation>
    </message>
    <message>
        <source>Цифра %1, %2</source>
        <translation>Figear %1, %2</translation>
    </message>
</context>
<context>
    <name>Welcome</name>
    <message>
        <source>Добро пожаловать!</source>
        <translation>Fàilte!</translation>
    </message>
    <message>
        <source>Введите ваше имя</source>
        <translation>Sgrìobh d’ ainm</translation>
    </message>
    <message>
        <source>OK   </source>
        <translation>Ceart  </translation>
    </message>
</context>
<context>
    <name>Win</name>
    <message>
        <source>Победа!</source>
        <translation>Buaidh!</translation>
    </message>
    <message>
        <source>Вы победили!</source>
        <translation>Rinn thu e!</translation>
    </message>
</context>
<context>
    <name>YourError</name>
    <message>
        <source>Вы где-то ошиблись!</source>
        <translation>Mearachd!</translation>
    </message>
    <message>
        <source>(проверьте ваши ответы)</source>
        <translation>(dearbh na freagairtean)</translation>
    </message>
    <message>
        <source>Нет</source>
        <translation>Chan eil</translation>
    </message>
</context>
<context>
    <name>YourNumber</name>
    <message>
        <source>Мозг отгадал число!</source>
        <translation>Rug i&#xa0;ort!</translation>
    </message>
    <message>
        <source>Ваше число :  </source>
        <translation>D’ àireamh:  </translation>
    </message>
    <message>
        <source>У вас остался последний ход!</source>
        <translation>Tha aon ghluasad air fhàgail agad!</translation>
    </message>
    <message>
        <source>Если сейчас вы не отгадаете</source>
        <translation>Mura tomhais thu an àireamh</translation>
    </message>
    <message>
        <source>число, то вы проиграете</source>
        <translation>a-nis, caillidh tu an geama</translation>
    </message>
    <message>
        <source>OK  </source>
        <translation>Ceart </translation>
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
        <translation>Tairbh is bà</translation>
    </message>
    <message>
        <source>Guess the computer&apos;s four-digit number before it guesses yours</source>
        <translation>Tomhais àireamh ceithir-fhigearach a’ choimpiutair mus tomhais e&#xa0;an tè agadsa</translation>
    </message>
    <message>
        <source>bulls;cows;number;guess;logic;</source>
        <extracomment>Words a player may look for the game by, each ended by a semicolon; as many as the language needs.</extracomment>
        <translation>tairbh;bà;crodh;àireamh;tomhas;loidig;</translation>
    </message>
    <message>
        <source>Bulls and cows against the computer</source>
        <translation>Tairbh is bà an aghaidh a’ choimpiutair</translation>
    </message>
    <message>
        <source>You and the computer each hide a four-digit number with different digits from 1 to 9 and take turns guessing the other&apos;s number. Every guess is answered with bulls, right digits in the right place, and cows, right digits in another place.</source>
        <translation>Falaichidh tu fhèin is an coimpiutair àireamh ceithir-fhigearach an urra, le figearan eadar-dhealaichte o 1 gu 9, agus tomhaisidh sibh àireamh a&#xa0;chèile mu seach. Thèid gach tomhas a&#xa0;fhreagairt le tairbh, figearan ceart san àite cheart, agus bà, figearan ceart ann an àite eile.</translation>
    </message>
    <message>
        <source>Whoever finds the other&apos;s number first wins. A notepad panel keeps track of your own number and of the digits you have ruled out.</source>
        <translation>Buannaichidh an neach a&#xa0;lorgas àireamh an neach eile an toiseach. Cumaidh panail nota sùil air d’ àireamh fhèin agus air na figearan a&#xa0;chuir thu às an àireamh.</translation>
    </message>
    <message>
        <source>The game speaks the desktop&apos;s language where it knows it, and Russian where it does not.</source>
        <translation>Bruidhnidh an geama cànan an deasga ma tha e&#xa0;aithnichte dha, agus Ruisis mur eil.</translation>
    </message>
    <message>
        <source>bulls</source>
        <translation>tairbh</translation>
    </message>
    <message>
        <source>cows</source>
        <translation>bà</translation>
    </message>
    <message>
        <source>number</source>
        <translation>àireamh</translation>
    </message>
    <message>
        <source>guess</source>
        <translation>tomhas</translation>
    </message>
    <message>
        <source>logic</source>
        <translation>loidig</translation>
    </message>
</context>
</TS>
