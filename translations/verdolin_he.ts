<?xml version="1.0" encoding="utf-8"?>
<!DOCTYPE TS>
<TS version="2.1" language="he" sourcelanguage="ru_RU">
<context>
    <name>About</name>
    <message>
        <source>О программе...</source>
        <translation>אודות Verdolin</translation>
    </message>
    <message>
        <source>для Microsoft Windows 9x/Me/NT/2000/XP</source>
        <translation>עבור Microsoft Windows 9x/Me/NT/2000/XP</translation>
    </message>
    <message>
        <source>Версия 1.03</source>
        <translation>גרסה 1.03</translation>
    </message>
    <message>
        <source>© 2026 Команда Verdolin</source>
        <translation>© 2026 צוות Verdolin</translation>
    </message>
    <message>
        <source>Логическая игра «Быки и коровы» против компьютера</source>
        <translation>בול פגיעה – משחק היגיון נגד המחשב</translation>
    </message>
    <message>
        <source>Программирование и дизайн: команда Verdolin</source>
        <translation>תכנות ועיצוב: צוות Verdolin</translation>
    </message>
    <message>
        <source>Тестирование: команда Verdolin</source>
        <translation>בדיקות: צוות Verdolin</translation>
    </message>
    <message>
        <source>Программа бесплатная: вы можете свободно пользоваться ею и делиться ею с другими. Она предоставляется «как есть», без каких-либо гарантий; авторы не отвечают за последствия её использования.</source>
        <translation>התוכנה חינמית: מותר להשתמש בה ולשתף אותה עם אחרים כרצונכם. היא מסופקת &quot;כמות שהיא&quot;, ללא אחריות מכל סוג, והמחברים אינם אחראים לשום תוצאה של השימוש בה.</translation>
    </message>
    <message>
        <source>Используйте на свой страх и риск и не забудьте обновить базы вашего антивируса. Всего хорошего.</source>
        <translation>השימוש על אחריותכם, ואל תשכחו לעדכן את האנטי־וירוס. כל טוב!</translation>
    </message>
    <message>
        <source>OK   </source>
        <translation>אישור   </translation>
    </message>
</context>
<context>
    <name>Board</name>
    <message>
        <source>%1б.%2к.</source>
        <extracomment>A history entry&apos;s answer, bulls then cows, abbreviated to fit the history&apos;s column: 4186 0б.4к.</extracomment>
        <translation>%1ב%2פ</translation>
    </message>
    <message>
        <source>Хочу Чаю</source>
        <extracomment>At most 8 characters, as the player&apos;s name box is narrow.</extracomment>
        <translation>רוצה תה</translation>
    </message>
    <message>
        <source>               Мозг             </source>
        <extracomment>The spaces make the highlighted name bar span the Brain&apos;s column.</extracomment>
        <translation>               המוח             </translation>
    </message>
    <message>
        <source>Сюда вводите вариант числа</source>
        <translation>הקלידו כאן את הניחוש</translation>
    </message>
    <message>
        <source>Сюда вводите число быков в варианте Мозга</source>
        <translation>הקלידו כאן את מספר הבולים בניחוש של המוח</translation>
    </message>
    <message>
        <source>Сюда вводите число коров в варианте Мозга</source>
        <translation>הקלידו כאן את מספר הפגיעות בניחוש של המוח</translation>
    </message>
    <message>
        <source>&amp;Игра</source>
        <translation>&amp;משחק</translation>
    </message>
    <message>
        <source>&amp;Новая Игра</source>
        <translation>משחק &amp;חדש</translation>
    </message>
    <message>
        <source>Начать новую игру</source>
        <translation>התחלת משחק חדש</translation>
    </message>
    <message>
        <source>&amp;Выход</source>
        <translation>י&amp;ציאה</translation>
    </message>
    <message>
        <source>Выход из программы</source>
        <translation>יציאה מהמשחק</translation>
    </message>
    <message>
        <source>П&amp;анель</source>
        <translation>&amp;לוח</translation>
    </message>
    <message>
        <source>Вызов панели (для вашего удобства)</source>
        <translation>פתיחת הלוח (לעזרה במעקב)</translation>
    </message>
    <message>
        <source>&amp;Помощь</source>
        <translation>&amp;עזרה</translation>
    </message>
    <message>
        <source>&amp;Описание игры</source>
        <translation>&amp;איך משחקים</translation>
    </message>
    <message>
        <source>Вызов описания игры</source>
        <translation>הצגת חוקי המשחק</translation>
    </message>
    <message>
        <source>О &amp;программе...</source>
        <translation>&amp;אודות Verdolin</translation>
    </message>
    <message>
        <source>Это ваше имя</source>
        <translation>זה השם שלכם</translation>
    </message>
    <message>
        <source>Счет</source>
        <translation>תוצאה</translation>
    </message>
    <message>
        <source>быков  коров</source>
        <extracomment>The heads over the bulls field and the cows field, side by side.</extracomment>
        <translation>בולים  פגיעות</translation>
    </message>
    <message>
        <source>Число :</source>
        <translation>ניחוש:</translation>
    </message>
    <message>
        <source>Вариант Мозга</source>
        <translation>הניחוש של המוח</translation>
    </message>
    <message>
        <source>Ваши ответы на варианты Мозга</source>
        <translation>התשובות שלכם לניחושי המוח</translation>
    </message>
    <message>
        <source>Ответы Мозга на ваши варианты</source>
        <translation>התשובות של המוח לניחושים שלכם</translation>
    </message>
    <message>
        <source>ОК   </source>
        <translation>אישור   </translation>
    </message>
    <message>
        <source>Отмена </source>
        <translation>ביטול </translation>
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
        <translation>שימוש: verdolin [אפשרויות]
בול פגיעה נגד המחשב: מצאו את המספר בן ארבע הספרות של המחשב לפני שהוא
ימצא את שלכם.  המשחק מדבר בשפה הראשונה משפות שולחן העבודה שהוא מכיר,
וברוסית אם אינו מכיר אף אחת מהן (LANGUAGE=en verdolin מפעיל אותו באנגלית).
שפות המשחק: %1.

אפשרויות:
  -h, --help     הצגת העזרה הזאת ויציאה.
  -v, --version  הצגת הגרסה והרישיון ויציאה.

גם האפשרויות הרגילות של Qt, כמו -platform, -style או -display, מתקבלות.
שום אפשרות אינה משנה את המשחק.
</translation>
    </message>
    <message>
        <source>русский</source>
        <extracomment>The name of the language of this translation, in the language itself and as it is written inside a sentence: English, Deutsch, français.</extracomment>
        <translation>עברית</translation>
    </message>
    <message>
        <source>© 2026 команда Verdolin
Лицензия: MIT &lt;https://opensource.org/licenses/MIT&gt;
Это свободная программа: вы можете изменять и распространять её.
Никаких гарантий в той мере, в какой это допускает закон.
</source>
        <translation>זכויות יוצרים (C) 2026 צוות Verdolin
רישיון: MIT &lt;https://opensource.org/licenses/MIT&gt;
זוהי תוכנה חופשית: מותר לשנות ולהפיץ אותה.
אין שום אחריות, במידה המותרת בחוק.
</translation>
    </message>
    <message>
        <source>Справка: verdolin --help.</source>
        <extracomment>After the reason the command line was refused, on the same line.</extracomment>
        <translation>לפרטים נוספים: “verdolin --help”.</translation>
    </message>
    <message>
        <source>Неизвестный параметр «%1».</source>
        <translation>אפשרות לא מוכרת “%1”.</translation>
    </message>
    <message>
        <source>Лишний аргумент «%1»: игра не принимает аргументов.</source>
        <translation>ארגומנט לא צפוי “%1”: המשחק אינו מקבל ארגומנטים.</translation>
    </message>
    <message>
        <source>Нет значения после «%1».</source>
        <translation>חסר ערך אחרי “%1”.</translation>
    </message>
    <message>
        <source>Лишнее значение после «%1».</source>
        <translation>ערך לא צפוי אחרי “%1”.</translation>
    </message>
    <message>
        <source>не удаётся открыть окно: нет графического дисплея (заданы ли DISPLAY или WAYLAND_DISPLAY?)</source>
        <translation>לא ניתן לפתוח חלון: אין תצוגה גרפית זמינה (האם DISPLAY או WAYLAND_DISPLAY מוגדרים?)</translation>
    </message>
    <message>
        <source>%1=%2: в таком масштабе окна не нарисовать; укажите число от %3 до %4.</source>
        <extracomment>%1=%2: an environment variable and what it holds (QT_SCALE_FACTOR=nan); %3 and %4: the smallest and the largest scale, written as the variable takes them (1, 10).</extracomment>
        <translation>%1=%2 אינו קנה מידה שאפשר לצייר בו את החלונות; יש לתת מספר מ־%3 עד %4.</translation>
    </message>
    <message>
        <source>экран просит масштаб %1, а окна рисуются только в масштабе от %2 до %3.</source>
        <extracomment>%1: the scale the screen asks for (16, 0.5); %2 and %3: the smallest and the largest scale the windows are drawn at (1, 10).</extracomment>
        <translation>המסך מבקש קנה מידה של %1, אבל אפשר לצייר את החלונות רק בקנה מידה מ־%2 עד %3.</translation>
    </message>
    <message>
        <source>Окна рисуются в масштабе от %1 до %2: в этих пределах должны лежать
QT_SCALE_FACTOR, каждый множитель QT_SCREEN_SCALE_FACTORS и масштаб экрана.
</source>
        <extracomment>Follows verdolin --help, lines of at most 80 characters; the names of the variables stay as they are. %1 and %2: the smallest and the largest scale (1, 10).</extracomment>
        <translation>החלונות מצוירים בקנה מידה מ־%1 עד %2: הערך של QT_SCALE_FACTOR, כל מקדם
ב־QT_SCREEN_SCALE_FACTORS וקנה המידה של המסך עצמו חייבים להיות בטווח הזה.
</translation>
    </message>
    <message>
        <source>нет платформы Qt «%1»; есть платформы: %2.</source>
        <extracomment>%1: the platform asked for with -platform or QT_QPA_PLATFORM; %2: the platforms there are, by their names (offscreen, wayland, xcb).</extracomment>
        <translation>אין פלטפורמת Qt בשם “%1”; הפלטפורמות הקיימות: %2.</translation>
    </message>
</context>
<context>
    <name>Compromis</name>
    <message>
        <source>Ничья!</source>
        <translation>תיקו!</translation>
    </message>
</context>
<context>
    <name>Example</name>
    <message>
        <source>Пример</source>
        <translation>דוגמה</translation>
    </message>
    <message>
        <source>Пусть Мозг загадал число &quot;1234&quot;.</source>
        <translation>נניח שהמספר של המוח הוא 1234.</translation>
    </message>
    <message>
        <source>Вот таблица соответствий вариантов чисел  количеству быков  и  коров :</source>
        <translation>כמה בולים ופגיעות מקבלים כמה ניחושים:</translation>
    </message>
    <message>
        <source>5678 - 0б.0к. 9856 - 0б.0к.</source>
        <translation>5678 – 0ב0פ 9856 – 0ב0פ</translation>
    </message>
    <message>
        <source>здесь вообще нет цифр 1,2,3 или 4.</source>
        <translation>אין באף אחד מהם 1, 2, 3 או&#xa0;4.</translation>
    </message>
    <message>
        <source>1234 - 4б.0к.</source>
        <translation>1234 – 4ב0פ</translation>
    </message>
    <message>
        <source>число совпадает с загаданным.</source>
        <translation>זה המספר של המוח.</translation>
    </message>
    <message>
        <source>4321 - 0б.4к. 3412 - 0б.4к.</source>
        <translation>4321 – 0ב4פ 3412 – 0ב4פ</translation>
    </message>
    <message>
        <source>все цифры данного числа присутствуют в загаданном,  но  ни одна не совпадает по местоположению.</source>
        <translation>כל ספרות הניחוש נמצאות במספר של המוח, אבל אף אחת אינה במקומה.</translation>
    </message>
    <message>
        <source>1268 - 2б.0к.</source>
        <translation>1268 – 2ב0פ</translation>
    </message>
    <message>
        <source>1 и 2 совпадают по местоположению, а 6 и 8 отсутствуют в загаданном.</source>
        <translation>1 ו־2 במקומן, ו־6 ו־8 אינן במספר בכלל.</translation>
    </message>
    <message>
        <source>1742 - 1б.2к.</source>
        <translation>1742 – 1ב2פ</translation>
    </message>
    <message>
        <source>1 совпадает по местоположению, 4 и 2 просто присутствуют. 7 - отсутствует.</source>
        <translation>1 במקומה, 4 ו־2 במספר אבל במקום אחר, ו־7 אינה בו.</translation>
    </message>
    <message>
        <source>OK   </source>
        <translation>אישור   </translation>
    </message>
</context>
<context>
    <name>Help</name>
    <message>
        <source>Правила игры</source>
        <translation>חוקי המשחק</translation>
    </message>
    <message>
        <source>Ответ Мозга на ваш вариант</source>
        <translation>התשובה של המוח לניחוש שלכם</translation>
    </message>
    <message>
        <source>Сюда вводите число, которе поможет вам отгадать число мозга</source>
        <translation>הקלידו כאן ניחוש שיקרב אתכם למספר של המוח</translation>
    </message>
    <message>
        <source>Ваше имя</source>
        <translation>שם</translation>
    </message>
    <message>
        <source>Счет</source>
        <translation>תוצאה</translation>
    </message>
    <message>
        <source>Кто зеленый - тому и принадлежит ход </source>
        <translation>מי שירוק – תורו לשחק</translation>
    </message>
    <message>
        <source>Вариант числа - его дает Мозг, пытаясь отгадать ваше число</source>
        <translation>הניחוש שהמוח נותן בניסיון למצוא את המספר שלכם</translation>
    </message>
    <message>
        <source>Сюда вводите ваш ответ на вариант Мозга</source>
        <translation>הקלידו כאן את התשובה שלכם לניחוש של המוח</translation>
    </message>
    <message>
        <source>Это для контроля</source>
        <translation>למעקב</translation>
    </message>
    <message>
        <source>Это окно дает подсказки и комментарии</source>
        <translation>כאן מופיעים רמזים והערות</translation>
    </message>
    <message>
        <source>Сюда я ввел загаданное мной число</source>
        <translation>כאן הקלדתי את המספר שבחרתי</translation>
    </message>
    <message>
        <source>В эти 4 поля я ввожу цифры, которые отгадал</source>
        <translation>בארבע המשבצות האלה אני מקליד את הספרות שמצאתי</translation>
    </message>
    <message>
        <source>Зеленым я помечаю отгаданные цифры, серым отсутствующие, а красным... когда как</source>
        <translation>את הספרות שמצאתי אני מסמן בירוק, את החסרות באפור, ובאדום… איך שבא לי</translation>
    </message>
    <message>
        <source>Пример использования Панели</source>
        <translation>דוגמה לשימוש בלוח</translation>
    </message>
    <message>
        <source>пример</source>
        <translation>בדוגמה</translation>
    </message>
    <message>
        <source>Правила  можно  понять  быстрее  посмотрев</source>
        <extracomment>The link &quot;пример&quot; and a full stop follow on the same line.</extracomment>
        <translation>כדי להבין את החוקים מהר יותר, כדאי להציץ</translation>
    </message>
    <message>
        <source>Назначение некоторых объектов</source>
        <translation>מה עושים כמה מהפקדים</translation>
    </message>
    <message>
        <source>Мозг  и  вы  загадываете по четырехзначному числу.  В загаданном числе не должно быть нуля,  и  цифры не должны  повторяться.  Цель игры - отгадать  число  противника.  Победит  тот,  кто   первый   это</source>
        <extracomment>Exactly three lines on the page; the next text goes on from the fourth.</extracomment>
        <translation>המוח ואתם בוחרים כל אחד מספר בן ארבע ספרות, בלי אפס ובלי ספרה שחוזרת פעמיים. מטרת המשחק היא לגלות את המספר של היריב, ומי שמגלה אותו ראשון מנצח. החוקים מאפשרים תיקו: אם כל אחד מכם מגלה את</translation>
    </message>
    <message>
        <source>сделает.   Правила  игры  допускают  ничью.  Ничья   будет,  если  вы отгадали  числа  друг-друга  за  одинаковое  число  ходов. </source>
        <translation>המספר של השני באותו מספר תורות, המשחק נגמר בתיקו.</translation>
    </message>
    <message>
        <source>Итак,   вы   загадали   число.   Мозг  ходит  первым   и   сообщает  вам вариант  числа.   Вы   сравниваете  его  с  загаданным   и  сообщаете количество быков и коров.</source>
        <translation>ובכן, בחרתם מספר. המוח משחק ראשון ואומר לכם את הניחוש שלו. אתם משווים את הניחוש למספר שלכם ואומרים למוח כמה בולים ופגיעות יש בו.</translation>
    </message>
    <message>
        <source>Один  бык  означает, что  какая-то цифра  в  вашем  варианте числа присутствует    и    совпадает    по    местоположению   с   цифрой    в загаданном   Мозгом  числе.   Одна  корова  означает,  что  какая-то</source>
        <extracomment>Exactly three lines on the page; the next text goes on from the fourth.</extracomment>
        <translation>בול אחד פירושו שאחת הספרות בניחוש שלכם נמצאת גם במספר שהמוח בחר, ובאותו מקום. פגיעה אחת פירושה שאחת הספרות בניחוש שלכם נמצאת גם במספר שהמוח בחר, אבל</translation>
    </message>
    <message>
        <source>цифра     в     вашем      варианте      числа      присутствует     в    числе загаданном   Мозгом,  но  по местоположению  с  ней  не  совпадает.</source>
        <translation>במקום אחר.</translation>
    </message>
    <message>
        <source>Помимо  всего прочего,  в  программе  предусмотрена  панель.  Она предназначена  исключительно  для  вашего  удобства   и  никак  не  влияет на  ход  игры.  Сюда  вы  можете поместить загаданное  вами </source>
        <extracomment>Exactly three lines on the page; the next text goes on from the fourth.</extracomment>
        <translation>מלבד כל זה, יש במשחק לוח. הוא נועד אך ורק לנוחותכם ואינו משפיע על מהלך המשחק. אפשר לשים בו את המספר שלכם (המוח לא יראה אותו שם), לתת למחשב לענות במקומכם על ניחושי המוח (הכפתור &quot;אוטו&quot;)</translation>
    </message>
    <message>
        <source>число (Мозг его там не увидит), автоматизировать ваши ответы на варианты мозга (кнопка &quot;Авто&quot;),  а так-же помечать цифры,  которые вы  уже  отгадали,  отсутствующие цифры  и  т.д.    А  вообще,  панель вы  можете  использовать  как  вам  угодно.</source>
        <translation>ולסמן ספרות שכבר מצאתם, ספרות חסרות וכן הלאה. בקיצור, השתמשו בלוח איך שתרצו.</translation>
    </message>
    <message>
        <source>Значок игры: зелёная рогатая голова</source>
        <translation>סמל המשחק: ראש ירוק עם קרניים</translation>
    </message>
    <message>
        <source>Название игры: Verdolin</source>
        <translation>שם המשחק: Verdolin</translation>
    </message>
    <message>
        <source>Главное окно посреди игры, с подписями: ваше имя, счёт, ход Мозга, его вариант числа 4186 и ваш ответ на него, оба столбца ходов и окно подсказок</source>
        <translation>החלון הראשי באמצע משחק, עם הערות על השם שלכם, התוצאה, התור של המוח, הניחוש שלו 4186 והתשובה שלכם עליו, שתי עמודות המהלכים ותיבת הרמזים</translation>
    </message>
    <message>
        <source>Панель во время игры, с подписями: загаданное число 6814, цифра 5 в третьем поле, цифры, помеченные цветом, и кнопка «Авто»</source>
        <translation>הלוח במהלך משחק, עם הערות על המספר שנבחר, 6814, הספרה 5 במשבצת השלישית, הספרות המסומנות בצבע והכפתור &quot;אוטו&quot;</translation>
    </message>
    <message>
        <source>При нажатии этой кнопки, компьютер сравнивает       ваше число              с вариантом   мозга,    определяет число быков и коров, и записывает их в соответствующие поля.</source>
        <extracomment>The wide gaps end the third and the fifth line, where the picture&apos;s leader lines to the number field and the button start.</extracomment>
        <translation>בלחיצה על הכפתור&#x2028;הזה המחשב משווה&#x2028;את המספר&#x2028;שלכם&#x2028;לניחוש של&#x2028;המוח,&#x2028;סופר את הבולים&#x2028;והפגיעות וכותב אותם&#x2028;בשדות שלהם.</translation>
    </message>
</context>
<context>
    <name>Message</name>
    <message>
        <source>Чтобы начать игру выберете пункт &quot;Новая Игра&quot; в меню &quot;Игра&quot;.</source>
        <translation>כדי להתחיל משחק, בחרו &quot;משחק חדש&quot; בתפריט &quot;משחק&quot;.</translation>
    </message>
    <message>
        <source>Мозг выдал свой вариант числа. Сколько в нем быков и коров?</source>
        <translation>המוח נתן את הניחוש שלו. כמה בולים ופגיעות יש בו?</translation>
    </message>
    <message>
        <source>Уверены?  Тогда нажмите &quot;ОК&quot;.  Иначе нажмите &quot;Отмена&quot;.</source>
        <translation>בטוחים? אז לחצו &quot;אישור&quot;. אחרת לחצו &quot;ביטול&quot;.</translation>
    </message>
    <message>
        <source>Сумма быков и коров не может превышать 4-х!   Смотрите правила игры.</source>
        <translation>סכום הבולים והפגיעות לא יכול לעלות על 4! עיינו בחוקים.</translation>
    </message>
    <message>
        <source>Введите вариант числа. Мозг ответит вам сколько в нем быков и коров.</source>
        <translation>הכניסו ניחוש. המוח יגיד לכם כמה בולים ופגיעות יש בו.</translation>
    </message>
    <message>
        <source>Цифры не должны повторяться!</source>
        <translation>אסור שספרה תחזור פעמיים!</translation>
    </message>
    <message>
        <source>Мозг отгадал ваше число.</source>
        <translation>המוח גילה את המספר שלכם.</translation>
    </message>
    <message>
        <source>Мозг проиграл - вы общипали его как цыпленка!</source>
        <translation>המוח הפסיד – עשיתם ממנו קציצות!</translation>
    </message>
    <message>
        <source>В этот раз Мозгу повезло, и он выиграл. Но так будет не всегда...</source>
        <translation>הפעם המוח היה בר מזל וניצח. אבל זה לא תמיד יהיה ככה!</translation>
    </message>
    <message>
        <source>Ничья - Победила Дружба!</source>
        <translation>תיקו – החברות ניצחה!</translation>
    </message>
    <message>
        <source>Вы где-то неправильно сообщили количество быков и коров.</source>
        <translation>טעיתם בבולים או בפגיעות באחת התשובות שלכם.</translation>
    </message>
</context>
<context>
    <name>Outcome</name>
    <message>
        <source>Хотите сыграть еще раз?</source>
        <translation>רוצים לשחק שוב?</translation>
    </message>
    <message>
        <source>Да   </source>
        <translation>כן  </translation>
    </message>
    <message>
        <source>Нет  </source>
        <translation>לא   </translation>
    </message>
</context>
<context>
    <name>Over</name>
    <message>
        <source>Проигрыш...</source>
        <translation>הפסד</translation>
    </message>
    <message>
        <source>Вы проиграли</source>
        <translation>לא הפעם!</translation>
    </message>
    <message>
        <source>Число Мозга:</source>
        <translation>מספר המוח:</translation>
    </message>
</context>
<context>
    <name>Panel</name>
    <message>
        <source>Панель</source>
        <translation>לוח</translation>
    </message>
    <message>
        <source>Сюда вы можете поместить ваше число</source>
        <translation>כאן אפשר לשים את המספר שלכם</translation>
    </message>
    <message>
        <source>Сюда вы можете поместить одну цифру</source>
        <translation>כאן אפשר לשים ספרה אחת</translation>
    </message>
    <message>
        <source>Ваше число</source>
        <translation>המספר שלכם</translation>
    </message>
    <message>
        <source>Поле %1</source>
        <translation>משבצת %1</translation>
    </message>
    <message>
        <source>Вопросительный знак</source>
        <translation>סימן שאלה</translation>
    </message>
    <message>
        <source>Восклицательный знак</source>
        <translation>סימן קריאה</translation>
    </message>
    <message>
        <source>Звёздочка</source>
        <translation>כוכבית</translation>
    </message>
    <message>
        <source>Очистка</source>
        <translation>ניקוי</translation>
    </message>
    <message>
        <source>Авто</source>
        <translation>אוטו</translation>
    </message>
    <message>
        <source>Закрыть</source>
        <translation>סגירה</translation>
    </message>
</context>
<context>
    <name>Spoken</name>
    <message numerus="yes">
        <source>%n коров</source>
        <translation>
            <numerusform>פגיעה אחת</numerusform>
            <numerusform>%n פגיעות</numerusform>
        </translation>
    </message>
    <message numerus="yes">
        <source>%n быков</source>
        <translation>
            <numerusform>בול אחד</numerusform>
            <numerusform>%n בולים</numerusform>
        </translation>
    </message>
    <message>
        <source>пока пусто</source>
        <translation>עדיין ריק</translation>
    </message>
    <message>
        <source>у вас %1, у Мозга %2</source>
        <translation>אתם %1, המוח %2</translation>
    </message>
    <message>
        <source>синяя</source>
        <translation>כחולה</translation>
    </message>
    <message>
        <source>серая</source>
        <translation>אפורה</translation>
    </message>
    <message>
        <source>зелёная</source>
        <translation>ירוקה</translation>
    </message>
    <message>
        <source>красная</source>
        <translation>אדומה</translation>
    </message>
    <message>
        <source>Вариант Мозга: %1. %2</source>
        <translation>הניחוש של המוח: %1. %2</translation>
    </message>
    <message>
        <source>Ответ Мозга: %1.</source>
        <translation>התשובה של המוח: %1.</translation>
    </message>
    <message>
        <source>Ваш вариант: %1.</source>
        <translation>הניחוש שלכם: %1.</translation>
    </message>
    <message>
        <source>Счёт: %1.</source>
        <translation>תוצאה: %1.</translation>
    </message>
    <message>
        <source>Ваш ход.</source>
        <translation>תורכם.</translation>
    </message>
    <message>
        <source>Ход Мозга.</source>
        <translation>תור המוח.</translation>
    </message>
    <message>
        <source>%1, ваш ход</source>
        <translation>%1, תורכם</translation>
    </message>
    <message>
        <source>Мозг, ход Мозга</source>
        <translation>המוח, תור המוח</translation>
    </message>
    <message>
        <source>Мозг</source>
        <translation>המוח</translation>
    </message>
    <message>
        <source>Счёт: %1</source>
        <translation>תוצאה: %1</translation>
    </message>
    <message>
        <source>Вариант Мозга: %1</source>
        <translation>הניחוש של המוח: %1</translation>
    </message>
    <message>
        <source>нет</source>
        <translation>אין</translation>
    </message>
    <message>
        <source>Число быков: %1</source>
        <translation>בולים: %1</translation>
    </message>
    <message>
        <source>не введено</source>
        <translation>לא הוזן</translation>
    </message>
    <message>
        <source>Число коров: %1</source>
        <translation>פגיעות: %1</translation>
    </message>
    <message>
        <source>Ваш вариант: %1</source>
        <translation>הניחוש שלכם: %1</translation>
    </message>
    <message>
        <source>пусто</source>
        <translation>ריק</translation>
    </message>
    <message>
        <source>Число Мозга: %1</source>
        <translation>המספר של המוח: %1</translation>
    </message>
    <message>
        <source>Цифра %1, %2</source>
        <translation>ספרה %1, %2</translation>
    </message>
</context>
<context>
    <name>Welcome</name>
    <message>
        <source>Добро пожаловать!</source>
        <translation>ברוכים הבאים!</translation>
    </message>
    <message>
        <source>Введите ваше имя</source>
        <translation>הכניסו את שמכם</translation>
    </message>
    <message>
        <source>OK   </source>
        <translation>אישור   </translation>
    </message>
</context>
<context>
    <name>Win</name>
    <message>
        <source>Победа!</source>
        <translation>ניצחון!</translation>
    </message>
    <message>
        <source>Вы победили!</source>
        <translation>כל הכבוד!</translation>
    </message>
</context>
<context>
    <name>YourError</name>
    <message>
        <source>Вы где-то ошиблись!</source>
        <translation>טעיתם איפשהו!</translation>
    </message>
    <message>
        <source>(проверьте ваши ответы)</source>
        <translation>(בדקו את התשובות שלכם)</translation>
    </message>
    <message>
        <source>Нет</source>
        <translation>לא</translation>
    </message>
</context>
<context>
    <name>YourNumber</name>
    <message>
        <source>Мозг отгадал число!</source>
        <translation>נתפסתם!</translation>
    </message>
    <message>
        <source>Ваше число :  </source>
        <translation>המספר שלכם:  </translation>
    </message>
    <message>
        <source>У вас остался последний ход!</source>
        <translation>נשאר לכם מהלך אחרון!</translation>
    </message>
    <message>
        <source>Если сейчас вы не отгадаете</source>
        <translation>אם הפעם לא תגלו</translation>
    </message>
    <message>
        <source>число, то вы проиграете</source>
        <translation>את המספר, תפסידו</translation>
    </message>
    <message>
        <source>OK  </source>
        <translation>אישור  </translation>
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
        <translation>בול פגיעה</translation>
    </message>
    <message>
        <source>Guess the computer&apos;s four-digit number before it guesses yours</source>
        <translation>נחשו את המספר בן ארבע הספרות של המחשב לפני שהוא ינחש את שלכם</translation>
    </message>
    <message>
        <source>bulls;cows;number;guess;logic;</source>
        <extracomment>Words a player may look for the game by, each ended by a semicolon; as many as the language needs.</extracomment>
        <translation>בולים;פגיעות;מספר;ניחוש;היגיון;</translation>
    </message>
    <message>
        <source>Bulls and cows against the computer</source>
        <translation>בול פגיעה נגד המחשב</translation>
    </message>
    <message>
        <source>You and the computer each hide a four-digit number with different digits from 1 to 9 and take turns guessing the other&apos;s number. Every guess is answered with bulls, right digits in the right place, and cows, right digits in another place.</source>
        <translation>אתם והמחשב מסתירים כל אחד מספר בן ארבע ספרות שונות מ־1 עד 9, ומנחשים לסירוגין את המספר של השני. על כל ניחוש עונים בבולים, ספרות נכונות במקום הנכון, ובפגיעות, ספרות נכונות במקום אחר.</translation>
    </message>
    <message>
        <source>Whoever finds the other&apos;s number first wins. A notepad panel keeps track of your own number and of the digits you have ruled out.</source>
        <translation>מי שמגלה ראשון את המספר של השני מנצח. לוח רשימות שומר את המספר שלכם ואת הספרות שכבר פסלתם.</translation>
    </message>
    <message>
        <source>The game speaks the desktop&apos;s language where it knows it, and Russian where it does not.</source>
        <translation>המשחק מדבר בשפת שולחן העבודה אם הוא מכיר אותה, וברוסית אם לא.</translation>
    </message>
    <message>
        <source>bulls</source>
        <translation>בולים</translation>
    </message>
    <message>
        <source>cows</source>
        <translation>פגיעות</translation>
    </message>
    <message>
        <source>number</source>
        <translation>מספר</translation>
    </message>
    <message>
        <source>guess</source>
        <translation>ניחוש</translation>
    </message>
    <message>
        <source>logic</source>
        <translation>היגיון</translation>
    </message>
</context>
</TS>
