<?xml version="1.0" encoding="utf-8"?>
<!DOCTYPE TS>
<TS version="2.1" language="lv" sourcelanguage="ru_RU">
<context>
    <name>About</name>
    <message>
        <source>О программе...</source>
        <translation>Par Verdolin</translation>
    </message>
    <message>
        <source>для Microsoft Windows 9x/Me/NT/2000/XP</source>
        <translation>Microsoft Windows 9x/Me/NT/2000/XP vidē</translation>
    </message>
    <message>
        <source>Версия 1.03</source>
        <translation>Versija 1.03</translation>
    </message>
    <message>
        <source>© 2026 Команда Verdolin</source>
        <translation>© 2026&#xa0;Verdolin komanda</translation>
    </message>
    <message>
        <source>Логическая игра «Быки и коровы» против компьютера</source>
        <translation>Loģiska spēle „Buļļi un govis“ pret datoru</translation>
    </message>
    <message>
        <source>Программирование и дизайн: команда Verdolin</source>
        <translation>Programmēšana un dizains: Verdolin komanda</translation>
    </message>
    <message>
        <source>Тестирование: команда Verdolin</source>
        <translation>Testēšana: Verdolin komanda</translation>
    </message>
    <message>
        <source>Программа бесплатная: вы можете свободно пользоваться ею и делиться ею с другими. Она предоставляется «как есть», без каких-либо гарантий; авторы не отвечают за последствия её использования.</source>
        <translation>Programma ir bezmaksas: jūs varat to brīvi lietot un dalīties ar citiem. Tā tiek piedāvāta „tāda, kāda ir“, bez jebkādām garantijām; autori neatbild par tās lietošanas sekām.</translation>
    </message>
    <message>
        <source>Используйте на свой страх и риск и не забудьте обновить базы вашего антивируса. Всего хорошего.</source>
        <translation>Lietojiet uz savu risku un neaizmirstiet atjaunināt antivīrusa datubāzes. Visu labu!</translation>
    </message>
    <message>
        <source>OK   </source>
        <translation>Labi   </translation>
    </message>
</context>
<context>
    <name>Board</name>
    <message>
        <source>%1б.%2к.</source>
        <extracomment>A history entry&apos;s answer, bulls then cows, abbreviated to fit the history&apos;s column: 4186 0б.4к.</extracomment>
        <translation>%1b&#xa0;%2g</translation>
    </message>
    <message>
        <source>Хочу Чаю</source>
        <extracomment>At most 8 characters, as the player&apos;s name box is narrow.</extracomment>
        <translation>Tējiņu!</translation>
    </message>
    <message>
        <source>               Мозг             </source>
        <extracomment>The spaces make the highlighted name bar span the Brain&apos;s column.</extracomment>
        <translation>           Smadzenes          </translation>
    </message>
    <message>
        <source>Сюда вводите вариант числа</source>
        <translation>Šeit ievadiet savu minējumu</translation>
    </message>
    <message>
        <source>Сюда вводите число быков в варианте Мозга</source>
        <translation>Šeit ievadiet buļļu skaitu Smadzeņu minējumā</translation>
    </message>
    <message>
        <source>Сюда вводите число коров в варианте Мозга</source>
        <translation>Šeit ievadiet govju skaitu Smadzeņu minējumā</translation>
    </message>
    <message>
        <source>&amp;Игра</source>
        <translation>&amp;Spēle</translation>
    </message>
    <message>
        <source>&amp;Новая Игра</source>
        <translation>&amp;Jauna spēle</translation>
    </message>
    <message>
        <source>Начать новую игру</source>
        <translation>Sākt jaunu spēli</translation>
    </message>
    <message>
        <source>&amp;Выход</source>
        <translation>&amp;Iziet</translation>
    </message>
    <message>
        <source>Выход из программы</source>
        <translation>Iziet no programmas</translation>
    </message>
    <message>
        <source>П&amp;анель</source>
        <translation>&amp;Panelis</translation>
    </message>
    <message>
        <source>Вызов панели (для вашего удобства)</source>
        <translation>Atvērt paneli (jūsu ērtībai)</translation>
    </message>
    <message>
        <source>&amp;Помощь</source>
        <translation>&amp;Palīdzība</translation>
    </message>
    <message>
        <source>&amp;Описание игры</source>
        <translation>&amp;Spēles noteikumi</translation>
    </message>
    <message>
        <source>Вызов описания игры</source>
        <translation>Parādīt spēles noteikumus</translation>
    </message>
    <message>
        <source>О &amp;программе...</source>
        <translation>&amp;Par Verdolin</translation>
    </message>
    <message>
        <source>Это ваше имя</source>
        <translation>Šis ir jūsu vārds</translation>
    </message>
    <message>
        <source>Счет</source>
        <translation>Rezultāts</translation>
    </message>
    <message>
        <source>быков  коров</source>
        <extracomment>The heads over the bulls field and the cows field, side by side.</extracomment>
        <translation> buļļi   govis</translation>
    </message>
    <message>
        <source>Число :</source>
        <translation>Skaitlis:</translation>
    </message>
    <message>
        <source>Вариант Мозга</source>
        <translation>Smadzeņu minējums</translation>
    </message>
    <message>
        <source>Ваши ответы на варианты Мозга</source>
        <translation>Jūsu atbildes uz Smadzeņu minējumiem</translation>
    </message>
    <message>
        <source>Ответы Мозга на ваши варианты</source>
        <translation>Smadzeņu atbildes uz jūsu minējumiem</translation>
    </message>
    <message>
        <source>ОК   </source>
        <translation>Labi   </translation>
    </message>
    <message>
        <source>Отмена </source>
        <translation>Atcelt </translation>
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
        <translation>Lietojums: verdolin [opcijas]
Buļļi un govis pret datoru: atrodiet datora četrciparu skaitli, pirms tas
atrod jūsējo.  Spēle runā pirmajā no darbvirsmas valodām, ko tā zina, bet
citādi krieviski (LANGUAGE=en verdolin to palaiž angliski).
Spēles valodas: %1.

Opcijas:
  -h, --help     Parādīt šo palīdzību un iziet.
  -v, --version  Parādīt versiju un licenci un iziet.

Tiek pieņemtas arī Qt standarta opcijas, piemēram, -platform, -style vai
-display.  Neviena opcija spēli nemaina.
</translation>
    </message>
    <message>
        <source>русский</source>
        <extracomment>The name of the language of this translation, in the language itself and as it is written inside a sentence: English, Deutsch, français.</extracomment>
        <translation>latviešu</translation>
    </message>
    <message>
        <source>© 2026 команда Verdolin
Лицензия: MIT &lt;https://opensource.org/licenses/MIT&gt;
Это свободная программа: вы можете изменять и распространять её.
Никаких гарантий в той мере, в какой это допускает закон.
</source>
        <translation>© 2026 Verdolin komanda
Licence: MIT &lt;https://opensource.org/licenses/MIT&gt;
Šī ir brīva programmatūra: jūs drīkstat to mainīt un izplatīt.
Nekādu GARANTIJU, ciktāl to pieļauj likums.
</translation>
    </message>
    <message>
        <source>Справка: verdolin --help.</source>
        <extracomment>After the reason the command line was refused, on the same line.</extracomment>
        <translation>Palīdzība: verdolin --help.</translation>
    </message>
    <message>
        <source>Неизвестный параметр «%1».</source>
        <translation>Nezināma opcija „%1“.</translation>
    </message>
    <message>
        <source>Лишний аргумент «%1»: игра не принимает аргументов.</source>
        <translation>Lieks arguments „%1“: spēle nepieņem argumentus.</translation>
    </message>
    <message>
        <source>Нет значения после «%1».</source>
        <translation>Pēc „%1“ trūkst vērtības.</translation>
    </message>
    <message>
        <source>Лишнее значение после «%1».</source>
        <translation>Lieka vērtība pēc „%1“.</translation>
    </message>
    <message>
        <source>не удаётся открыть окно: нет графического дисплея (заданы ли DISPLAY или WAYLAND_DISPLAY?)</source>
        <translation>nevar atvērt logu: nav grafiskā displeja (vai ir iestatīts DISPLAY vai WAYLAND_DISPLAY?)</translation>
    </message>
    <message>
        <source>%1=%2: в таком масштабе окна не нарисовать; укажите число от %3 до %4.</source>
        <extracomment>%1=%2: an environment variable and what it holds (QT_SCALE_FACTOR=nan); %3 and %4: the smallest and the largest scale, written as the variable takes them (1, 10).</extracomment>
        <translation>%1=%2: šādā mērogā logus nevar uzzīmēt; norādiet skaitli no %3 līdz %4.</translation>
    </message>
    <message>
        <source>экран просит масштаб %1, а окна рисуются только в масштабе от %2 до %3.</source>
        <extracomment>%1: the scale the screen asks for (16, 0.5); %2 and %3: the smallest and the largest scale the windows are drawn at (1, 10).</extracomment>
        <translation>ekrāns prasa mērogu %1, bet logus var zīmēt tikai mērogā no %2 līdz %3.</translation>
    </message>
    <message>
        <source>Окна рисуются в масштабе от %1 до %2: в этих пределах должны лежать
QT_SCALE_FACTOR, каждый множитель QT_SCREEN_SCALE_FACTORS и масштаб экрана.
</source>
        <extracomment>Follows verdolin --help, lines of at most 80 characters; the names of the variables stay as they are. %1 and %2: the smallest and the largest scale (1, 10).</extracomment>
        <translation>Logi tiek zīmēti mērogā no %1 līdz %2: šajās robežās jābūt QT_SCALE_FACTOR,
katram QT_SCREEN_SCALE_FACTORS reizinātājam un ekrāna mērogam.
</translation>
    </message>
    <message>
        <source>нет платформы Qt «%1»; есть платформы: %2.</source>
        <extracomment>%1: the platform asked for with -platform or QT_QPA_PLATFORM; %2: the platforms there are, by their names (offscreen, wayland, xcb).</extracomment>
        <translation>nav Qt platformas „%1“; ir šādas platformas: %2.</translation>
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
        <translation>Piemērs</translation>
    </message>
    <message>
        <source>Пусть Мозг загадал число &quot;1234&quot;.</source>
        <translation>Teiksim, Smadzeņu skaitlis ir 1234.</translation>
    </message>
    <message>
        <source>Вот таблица соответствий вариантов чисел  количеству быков  и  коров :</source>
        <translation>Lūk, cik buļļu un govju dod daži minējumi:</translation>
    </message>
    <message>
        <source>5678 - 0б.0к. 9856 - 0б.0к.</source>
        <translation>5678 - 0b&#xa0;0g 9856 - 0b&#xa0;0g</translation>
    </message>
    <message>
        <source>здесь вообще нет цифр 1,2,3 или 4.</source>
        <translation>te nav neviena no cipariem 1–4.</translation>
    </message>
    <message>
        <source>1234 - 4б.0к.</source>
        <translation>1234 - 4b&#xa0;0g</translation>
    </message>
    <message>
        <source>число совпадает с загаданным.</source>
        <translation>tas ir iedomātais skaitlis.</translation>
    </message>
    <message>
        <source>4321 - 0б.4к. 3412 - 0б.4к.</source>
        <translation>4321 - 0b&#xa0;4g 3412 - 0b&#xa0;4g</translation>
    </message>
    <message>
        <source>все цифры данного числа присутствуют в загаданном,  но  ни одна не совпадает по местоположению.</source>
        <translation>visi šī skaitļa cipari ir iedomātajā skaitlī, bet neviens nav savā vietā.</translation>
    </message>
    <message>
        <source>1268 - 2б.0к.</source>
        <translation>1268 - 2b&#xa0;0g</translation>
    </message>
    <message>
        <source>1 и 2 совпадают по местоположению, а 6 и 8 отсутствуют в загаданном.</source>
        <translation>1&#xa0;un 2&#xa0;ir savās vietās, bet 6&#xa0;un&#xa0;8&#xa0;iedomātajā skaitlī nav.</translation>
    </message>
    <message>
        <source>1742 - 1б.2к.</source>
        <translation>1742 - 1b&#xa0;2g</translation>
    </message>
    <message>
        <source>1 совпадает по местоположению, 4 и 2 просто присутствуют. 7 - отсутствует.</source>
        <translation>1&#xa0;ir savā vietā, 4&#xa0;un 2&#xa0;skaitlī ir, bet citur, un&#xa0;7&#xa0;nav vispār.</translation>
    </message>
    <message>
        <source>OK   </source>
        <translation>Labi   </translation>
    </message>
</context>
<context>
    <name>Help</name>
    <message>
        <source>Правила игры</source>
        <translation>Noteikumi</translation>
    </message>
    <message>
        <source>Ответ Мозга на ваш вариант</source>
        <translation>Atbilde uz jūsu minējumu</translation>
    </message>
    <message>
        <source>Сюда вводите число, которе поможет вам отгадать число мозга</source>
        <translation>Šeit ievadiet skaitli, kas palīdzēs uzminēt Smadzeņu skaitli</translation>
    </message>
    <message>
        <source>Ваше имя</source>
        <translation>Vārds</translation>
    </message>
    <message>
        <source>Счет</source>
        <translation>Rezultāts</translation>
    </message>
    <message>
        <source>Кто зеленый - тому и принадлежит ход </source>
        <translation>Kurš zaļš, tam ir gājiens </translation>
    </message>
    <message>
        <source>Вариант числа - его дает Мозг, пытаясь отгадать ваше число</source>
        <translation>Smadzeņu minējums, ar ko tās cenšas uzminēt jūsu skaitli</translation>
    </message>
    <message>
        <source>Сюда вводите ваш ответ на вариант Мозга</source>
        <translation>Šeit ievadiet savu atbildi uz Smadzeņu minējumu</translation>
    </message>
    <message>
        <source>Это для контроля</source>
        <translation>Kontrolei</translation>
    </message>
    <message>
        <source>Это окно дает подсказки и комментарии</source>
        <translation>Šis lodziņš dod padomus un komentārus</translation>
    </message>
    <message>
        <source>Сюда я ввел загаданное мной число</source>
        <translation>Šeit ierakstīju savu skaitli</translation>
    </message>
    <message>
        <source>В эти 4 поля я ввожу цифры, которые отгадал</source>
        <translation>Šajos 4&#xa0;laukos rakstu ciparus, ko esmu uzminējis</translation>
    </message>
    <message>
        <source>Зеленым я помечаю отгаданные цифры, серым отсутствующие, а красным... когда как</source>
        <translation>Ar zaļu es atzīmēju uzminētos ciparus, ar pelēku – trūkstošos, bet ar sarkanu... kā kuru reizi</translation>
    </message>
    <message>
        <source>Пример использования Панели</source>
        <translation>Paneļa lietošanas piemērs</translation>
    </message>
    <message>
        <source>пример</source>
        <translation>piemēru</translation>
    </message>
    <message>
        <source>Правила  можно  понять  быстрее  посмотрев</source>
        <extracomment>The link &quot;пример&quot; and a full stop follow on the same line.</extracomment>
        <translation>Noteikumus varēsiet saprast ātrāk, ja apskatīsiet</translation>
    </message>
    <message>
        <source>Назначение некоторых объектов</source>
        <translation>Kas ir kas galvenajā logā</translation>
    </message>
    <message>
        <source>Мозг  и  вы  загадываете по четырехзначному числу.  В загаданном числе не должно быть нуля,  и  цифры не должны  повторяться.  Цель игры - отгадать  число  противника.  Победит  тот,  кто   первый   это</source>
        <extracomment>Exactly three lines on the page; the next text goes on from the fourth.</extracomment>
        <translation>Smadzenes un jūs katrs iedomājaties četrciparu skaitli. Iedomātajā skaitlī nedrīkst būt nulles, un cipari nedrīkst atkārtoties. Spēles mērķis ir uzminēt pretinieka skaitli. Uzvar tas, kurš to izdara pirmais. Noteikumi pieļauj arī</translation>
    </message>
    <message>
        <source>сделает.   Правила  игры  допускают  ничью.  Ничья   будет,  если  вы отгадали  числа  друг-друга  за  одинаковое  число  ходов. </source>
        <translation>neizšķirtu: tas ir tad, ja jūs uzminat viens otra skaitli ar vienādu gājienu skaitu.</translation>
    </message>
    <message>
        <source>Итак,   вы   загадали   число.   Мозг  ходит  первым   и   сообщает  вам вариант  числа.   Вы   сравниваете  его  с  загаданным   и  сообщаете количество быков и коров.</source>
        <translation>Tātad jūs esat iedomājies skaitli. Smadzenes iet pirmās un paziņo jums savu minējumu. Jūs to salīdzināt ar savu skaitli un pasakāt, cik tajā ir buļļu un govju.</translation>
    </message>
    <message>
        <source>Один  бык  означает, что  какая-то цифра  в  вашем  варианте числа присутствует    и    совпадает    по    местоположению   с   цифрой    в загаданном   Мозгом  числе.   Одна  корова  означает,  что  какая-то</source>
        <extracomment>Exactly three lines on the page; the next text goes on from the fourth.</extracomment>
        <translation>Viens bullis nozīmē, ka kāds no jūsu minējuma cipariem ir arī Smadzeņu iedomātajā skaitlī un stāv tieši tajā pašā vietā. Viena govs nozīmē, ka kāds no jūsu minējuma cipariem ir arī Smadzeņu iedomātajā skaitlī, bet stāv citā</translation>
    </message>
    <message>
        <source>цифра     в     вашем      варианте      числа      присутствует     в    числе загаданном   Мозгом,  но  по местоположению  с  ней  не  совпадает.</source>
        <translation>vietā.</translation>
    </message>
    <message>
        <source>Помимо  всего прочего,  в  программе  предусмотрена  панель.  Она предназначена  исключительно  для  вашего  удобства   и  никак  не  влияет на  ход  игры.  Сюда  вы  можете поместить загаданное  вами </source>
        <extracomment>Exactly three lines on the page; the next text goes on from the fourth.</extracomment>
        <translation>Turklāt programmā ir panelis. Tas ir tikai jūsu ērtībai un nekādi neietekmē spēles gaitu. Tajā varat ierakstīt savu iedomāto skaitli (Smadzenes to tur neredzēs), automatizēt savas atbildes uz Smadzeņu minējumiem (poga </translation>
    </message>
    <message>
        <source>число (Мозг его там не увидит), автоматизировать ваши ответы на варианты мозга (кнопка &quot;Авто&quot;),  а так-же помечать цифры,  которые вы  уже  отгадали,  отсутствующие цифры  и  т.д.    А  вообще,  панель вы  можете  использовать  как  вам  угодно.</source>
        <translation>„Auto“), kā arī atzīmēt ciparus, ko jau esat uzminējis, trūkstošos ciparus utt. Vārdu sakot, paneli varat lietot, kā vien vēlaties.</translation>
    </message>
    <message>
        <source>Значок игры: зелёная рогатая голова</source>
        <translation>Spēles ikona: zaļa ragaina galva</translation>
    </message>
    <message>
        <source>Название игры: Verdolin</source>
        <translation>Spēles nosaukums: Verdolin</translation>
    </message>
    <message>
        <source>Главное окно посреди игры, с подписями: ваше имя, счёт, ход Мозга, его вариант числа 4186 и ваш ответ на него, оба столбца ходов и окно подсказок</source>
        <translation>Galvenais logs spēles vidū ar norādēm: jūsu vārds, rezultāts, Smadzeņu gājiens, to minējums 4186&#xa0;un jūsu atbilde uz to, abas gājienu kolonnas un padomu lodziņš</translation>
    </message>
    <message>
        <source>Панель во время игры, с подписями: загаданное число 6814, цифра 5 в третьем поле, цифры, помеченные цветом, и кнопка «Авто»</source>
        <translation>Panelis spēles laikā ar norādēm: iedomātais skaitlis 6814, cipars 5&#xa0;trešajā laukā, ar krāsu atzīmētie cipari un poga „Auto“</translation>
    </message>
    <message>
        <source>При нажатии этой кнопки, компьютер сравнивает       ваше число              с вариантом   мозга,    определяет число быков и коров, и записывает их в соответствующие поля.</source>
        <extracomment>The wide gaps end the third and the fifth line, where the picture&apos;s leader lines to the number field and the button start.</extracomment>
        <translation>Nospiežot šo pogu, dators salīdzina       jūsu skaitli              ar Smadzeņu   minējumu, saskaita buļļus un govis un ieraksta tos attiecīgajos laukos.</translation>
    </message>
</context>
<context>
    <name>Message</name>
    <message>
        <source>Чтобы начать игру выберете пункт &quot;Новая Игра&quot; в меню &quot;Игра&quot;.</source>
        <translation>Lai sāktu spēli, izvēlnē „Spēle“ izvēlieties „Jauna spēle“.</translation>
    </message>
    <message>
        <source>Мозг выдал свой вариант числа. Сколько в нем быков и коров?</source>
        <translation>Smadzenes ir izteikušas savu minējumu. Cik tajā ir buļļu un govju?</translation>
    </message>
    <message>
        <source>Уверены?  Тогда нажмите &quot;ОК&quot;.  Иначе нажмите &quot;Отмена&quot;.</source>
        <translation>Vai tiešām? Tad spiediet „Labi“. Ja nē, spiediet „Atcelt“.</translation>
    </message>
    <message>
        <source>Сумма быков и коров не может превышать 4-х!   Смотрите правила игры.</source>
        <translation>Buļļu un govju kopā nevar būt vairāk par 4! Skatiet spēles noteikumus.</translation>
    </message>
    <message>
        <source>Введите вариант числа. Мозг ответит вам сколько в нем быков и коров.</source>
        <translation>Ievadiet savu minējumu. Smadzenes jums pateiks, cik tajā ir buļļu un govju.</translation>
    </message>
    <message>
        <source>Цифры не должны повторяться!</source>
        <translation>Cipari nedrīkst atkārtoties!</translation>
    </message>
    <message>
        <source>Мозг отгадал ваше число.</source>
        <translation>Smadzenes uzminēja jūsu skaitli.</translation>
    </message>
    <message>
        <source>Мозг проиграл - вы общипали его как цыпленка!</source>
        <translation>Smadzenes zaudēja – jūs tās noplūcāt kā cālīti!</translation>
    </message>
    <message>
        <source>В этот раз Мозгу повезло, и он выиграл. Но так будет не всегда...</source>
        <translation>Šoreiz Smadzenēm paveicās, un tās uzvarēja. Bet tā nebūs vienmēr...</translation>
    </message>
    <message>
        <source>Ничья - Победила Дружба!</source>
        <translation>Neizšķirts – uzvarēja draudzība!</translation>
    </message>
    <message>
        <source>Вы где-то неправильно сообщили количество быков и коров.</source>
        <translation>Kaut kur jūs nepareizi norādījāt buļļu un govju skaitu.</translation>
    </message>
</context>
<context>
    <name>Outcome</name>
    <message>
        <source>Хотите сыграть еще раз?</source>
        <translation>Vai vēlaties spēlēt vēlreiz?</translation>
    </message>
    <message>
        <source>Да   </source>
        <translation>Jā   </translation>
    </message>
    <message>
        <source>Нет  </source>
        <translation>Nē   </translation>
    </message>
</context>
<context>
    <name>Over</name>
    <message>
        <source>Проигрыш...</source>
        <translation>Zaudējums...</translation>
    </message>
    <message>
        <source>Вы проиграли</source>
        <translation>Jūs zaudējāt</translation>
    </message>
    <message>
        <source>Число Мозга:</source>
        <translation>Skaitlis bija:</translation>
    </message>
</context>
<context>
    <name>Panel</name>
    <message>
        <source>Панель</source>
        <translation>Panelis</translation>
    </message>
    <message>
        <source>Сюда вы можете поместить ваше число</source>
        <translation>Šeit varat ierakstīt savu skaitli</translation>
    </message>
    <message>
        <source>Сюда вы можете поместить одну цифру</source>
        <translation>Šeit varat ierakstīt vienu ciparu</translation>
    </message>
    <message>
        <source>Ваше число</source>
        <translation>Jūsu skaitlis</translation>
    </message>
    <message>
        <source>Поле %1</source>
        <translation>Lauks %1</translation>
    </message>
    <message>
        <source>Вопросительный знак</source>
        <translation>Jautājuma zīme</translation>
    </message>
    <message>
        <source>Восклицательный знак</source>
        <translation>Izsaukuma zīme</translation>
    </message>
    <message>
        <source>Звёздочка</source>
        <translation>Zvaigznīte</translation>
    </message>
    <message>
        <source>Очистка</source>
        <translation>Notīrīt</translation>
    </message>
    <message>
        <source>Авто</source>
        <translation>Auto</translation>
    </message>
    <message>
        <source>Закрыть</source>
        <translation>Aizvērt</translation>
    </message>
</context>
<context>
    <name>Spoken</name>
    <message numerus="yes">
        <source>%n коров</source>
        <translation>
            <numerusform>%n govs</numerusform>
            <numerusform>%n govis</numerusform>
            <numerusform>%n govju</numerusform>
        </translation>
    </message>
    <message numerus="yes">
        <source>%n быков</source>
        <translation>
            <numerusform>%n bullis</numerusform>
            <numerusform>%n buļļi</numerusform>
            <numerusform>%n buļļu</numerusform>
        </translation>
    </message>
    <message>
        <source>пока пусто</source>
        <translation>pagaidām tukšs</translation>
    </message>
    <message>
        <source>у вас %1, у Мозга %2</source>
        <translation>jums %1, Smadzenēm %2</translation>
    </message>
    <message>
        <source>синяя</source>
        <translation>zils</translation>
    </message>
    <message>
        <source>серая</source>
        <translation>pelēks</translation>
    </message>
    <message>
        <source>зелёная</source>
        <translation>zaļš</translation>
    </message>
    <message>
        <source>красная</source>
        <translation>sarkans</translation>
    </message>
    <message>
        <source>Вариант Мозга: %1. %2</source>
        <translation>Smadzeņu minējums: %1. %2</translation>
    </message>
    <message>
        <source>Ответ Мозга: %1.</source>
        <translation>Smadzeņu atbilde: %1.</translation>
    </message>
    <message>
        <source>Ваш вариант: %1.</source>
        <translation>Jūsu minējums: %1.</translation>
    </message>
    <message>
        <source>Счёт: %1.</source>
        <translation>Rezultāts: %1.</translation>
    </message>
    <message>
        <source>Ваш ход.</source>
        <translation>Jūsu gājiens.</translation>
    </message>
    <message>
        <source>Ход Мозга.</source>
        <translation>Smadzeņu gājiens.</translation>
    </message>
    <message>
        <source>%1, ваш ход</source>
        <translation>%1, jūsu gājiens</translation>
    </message>
    <message>
        <source>Мозг, ход Мозга</source>
        <translation>Smadzenes, Smadzeņu gājiens</translation>
    </message>
    <message>
        <source>Мозг</source>
        <translation>Smadzenes</translation>
    </message>
    <message>
        <source>Счёт: %1</source>
        <translation>Rezultāts: %1</translation>
    </message>
    <message>
        <source>Вариант Мозга: %1</source>
        <translation>Smadzeņu minējums: %1</translation>
    </message>
    <message>
        <source>нет</source>
        <translation>nav</translation>
    </message>
    <message>
        <source>Число быков: %1</source>
        <translation>Buļļu skaits: %1</translation>
    </message>
    <message>
        <source>не введено</source>
        <translation>nav ievadīts</translation>
    </message>
    <message>
        <source>Число коров: %1</source>
        <translation>Govju skaits: %1</translation>
    </message>
    <message>
        <source>Ваш вариант: %1</source>
        <translation>Jūsu minējums: %1</translation>
    </message>
    <message>
        <source>пусто</source>
        <translation>tukšs</translation>
    </message>
    <message>
        <source>Число Мозга: %1</source>
        <translation>Smadzeņu skaitlis: %1</translation>
    </message>
    <message>
        <source>Цифра %1, %2</source>
        <translation>Cipars %1, %2</translation>
    </message>
</context>
<context>
    <name>Welcome</name>
    <message>
        <source>Добро пожаловать!</source>
        <translation>Laipni lūdzam!</translation>
    </message>
    <message>
        <source>Введите ваше имя</source>
        <translation>Ievadiet savu vārdu</translation>
    </message>
    <message>
        <source>OK   </source>
        <translation>Labi   </translation>
    </message>
</context>
<context>
    <name>Win</name>
    <message>
        <source>Победа!</source>
        <translation>Uzvara!</translation>
    </message>
    <message>
        <source>Вы победили!</source>
        <translation>Jūs uzvarējāt!</translation>
    </message>
</context>
<context>
    <name>YourError</name>
    <message>
        <source>Вы где-то ошиблись!</source>
        <translation>Ir kļūda!</translation>
    </message>
    <message>
        <source>(проверьте ваши ответы)</source>
        <translation>(pārbaudiet savas atbildes)</translation>
    </message>
    <message>
        <source>Нет</source>
        <translation>Nē</translation>
    </message>
</context>
<context>
    <name>YourNumber</name>
    <message>
        <source>Мозг отгадал число!</source>
        <translation>Uzminēts!</translation>
    </message>
    <message>
        <source>Ваше число :  </source>
        <translation>Jūsu skaitlis:  </translation>
    </message>
    <message>
        <source>У вас остался последний ход!</source>
        <translation>Jums palicis pēdējais gājiens!</translation>
    </message>
    <message>
        <source>Если сейчас вы не отгадаете</source>
        <translation>Ja tagad neuzminēsiet</translation>
    </message>
    <message>
        <source>число, то вы проиграете</source>
        <translation>skaitli, jūs zaudēsiet</translation>
    </message>
    <message>
        <source>OK  </source>
        <translation>Labi  </translation>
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
        <translation>Buļļi un govis</translation>
    </message>
    <message>
        <source>Guess the computer&apos;s four-digit number before it guesses yours</source>
        <translation>Uzminiet datora četrciparu skaitli, pirms tas uzmin jūsējo</translation>
    </message>
    <message>
        <source>bulls;cows;number;guess;logic;</source>
        <extracomment>Words a player may look for the game by, each ended by a semicolon; as many as the language needs.</extracomment>
        <translation>buļļi;govis;skaitlis;minēšana;loģika;</translation>
    </message>
    <message>
        <source>Bulls and cows against the computer</source>
        <translation>Buļļi un govis pret datoru</translation>
    </message>
    <message>
        <source>You and the computer each hide a four-digit number with different digits from 1 to 9 and take turns guessing the other&apos;s number. Every guess is answered with bulls, right digits in the right place, and cows, right digits in another place.</source>
        <translation>Jūs un dators katrs iedomājaties četrciparu skaitli ar dažādiem cipariem no 1 līdz 9 un pamīšus minat otra skaitli. Uz katru minējumu atbild ar buļļiem – pareiziem cipariem pareizajā vietā – un govīm – pareiziem cipariem citā vietā.</translation>
    </message>
    <message>
        <source>Whoever finds the other&apos;s number first wins. A notepad panel keeps track of your own number and of the digits you have ruled out.</source>
        <translation>Uzvar tas, kurš pirmais atrod otra skaitli. Piezīmju panelī var sekot savam skaitlim un cipariem, kurus jau esat izslēdzis.</translation>
    </message>
    <message>
        <source>The game speaks the desktop&apos;s language where it knows it, and Russian where it does not.</source>
        <translation>Spēle runā darbvirsmas valodā, ja to zina, bet citādi – krieviski.</translation>
    </message>
    <message>
        <source>bulls</source>
        <translation>buļļi</translation>
    </message>
    <message>
        <source>cows</source>
        <translation>govis</translation>
    </message>
    <message>
        <source>number</source>
        <translation>skaitlis</translation>
    </message>
    <message>
        <source>guess</source>
        <translation>minēšana</translation>
    </message>
    <message>
        <source>logic</source>
        <translation>loģika</translation>
    </message>
</context>
</TS>
