<?xml version="1.0" encoding="utf-8"?>
<!DOCTYPE TS>
<TS version="2.1" language="de" sourcelanguage="ru_RU">
<context>
    <name>About</name>
    <message>
        <source>О программе...</source>
        <translation>Über Verdolin</translation>
    </message>
    <message>
        <source>для Microsoft Windows 9x/Me/NT/2000/XP</source>
        <translation>für Microsoft Windows 9x/Me/NT/2000/XP</translation>
    </message>
    <message>
        <source>Версия 1.03</source>
        <translation>Version 1.03</translation>
    </message>
    <message>
        <source>© 2026 Команда Verdolin</source>
        <translation>© 2026 Das Verdolin-Team</translation>
    </message>
    <message>
        <source>Логическая игра «Быки и коровы» против компьютера</source>
        <translation>„Bullen und Kühe“ – das Denkspiel gegen den Computer</translation>
    </message>
    <message>
        <source>Программирование и дизайн: команда Verdolin</source>
        <translation>Programmierung und Design: das Verdolin-Team</translation>
    </message>
    <message>
        <source>Тестирование: команда Verdolin</source>
        <translation>Tests: das Verdolin-Team</translation>
    </message>
    <message>
        <source>Программа бесплатная: вы можете свободно пользоваться ею и делиться ею с другими. Она предоставляется «как есть», без каких-либо гарантий; авторы не отвечают за последствия её использования.</source>
        <translation>Dieses Programm ist kostenlos: Du darfst es frei benutzen und an andere weitergeben. Es wird so bereitgestellt, wie es ist, ohne jede Gewährleistung; die Autoren haften nicht für die Folgen seiner Nutzung.</translation>
    </message>
    <message>
        <source>Используйте на свой страх и риск и не забудьте обновить базы вашего антивируса. Всего хорошего.</source>
        <translation>Benutzung auf eigene Gefahr – und vergiss nicht, deinen Virenscanner auf den neuesten Stand zu bringen. Alles Gute!</translation>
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
        <translation>%1B%2K</translation>
    </message>
    <message>
        <source>Хочу Чаю</source>
        <extracomment>At most 8 characters, as the player&apos;s name box is narrow.</extracomment>
        <translation>Teepause</translation>
    </message>
    <message>
        <source>               Мозг             </source>
        <extracomment>The spaces make the highlighted name bar span the Brain&apos;s column.</extracomment>
        <translation>               Hirn             </translation>
    </message>
    <message>
        <source>Сюда вводите вариант числа</source>
        <translation>Hier gibst du deinen Tipp ein</translation>
    </message>
    <message>
        <source>Сюда вводите число быков в варианте Мозга</source>
        <translation>Hier gibst du ein, wie viele Bullen der Tipp des Hirns hat</translation>
    </message>
    <message>
        <source>Сюда вводите число коров в варианте Мозга</source>
        <translation>Hier gibst du ein, wie viele Kühe der Tipp des Hirns hat</translation>
    </message>
    <message>
        <source>&amp;Игра</source>
        <translation>&amp;Spiel</translation>
    </message>
    <message>
        <source>&amp;Новая Игра</source>
        <translation>&amp;Neues Spiel</translation>
    </message>
    <message>
        <source>Начать новую игру</source>
        <translation>Ein neues Spiel beginnen</translation>
    </message>
    <message>
        <source>&amp;Выход</source>
        <translation>&amp;Beenden</translation>
    </message>
    <message>
        <source>Выход из программы</source>
        <translation>Das Spiel beenden</translation>
    </message>
    <message>
        <source>П&amp;анель</source>
        <translation>&amp;Notizblock</translation>
    </message>
    <message>
        <source>Вызов панели (для вашего удобства)</source>
        <translation>Den Notizblock öffnen (als Gedächtnisstütze)</translation>
    </message>
    <message>
        <source>&amp;Помощь</source>
        <translation>&amp;Hilfe</translation>
    </message>
    <message>
        <source>&amp;Описание игры</source>
        <translation>&amp;Spielregeln</translation>
    </message>
    <message>
        <source>Вызов описания игры</source>
        <translation>Die Spielregeln anzeigen</translation>
    </message>
    <message>
        <source>О &amp;программе...</source>
        <translation>Ü&amp;ber Verdolin</translation>
    </message>
    <message>
        <source>Это ваше имя</source>
        <translation>Das ist dein Name</translation>
    </message>
    <message>
        <source>Счет</source>
        <translation>Punktestand</translation>
    </message>
    <message>
        <source>быков  коров</source>
        <extracomment>The heads over the bulls field and the cows field, side by side.</extracomment>
        <translation>Bullen  Kühe</translation>
    </message>
    <message>
        <source>Число :</source>
        <translation>Tipp:</translation>
    </message>
    <message>
        <source>Вариант Мозга</source>
        <translation>Tipp des Hirns</translation>
    </message>
    <message>
        <source>Ваши ответы на варианты Мозга</source>
        <translation>Deine Antworten auf die Tipps des Hirns</translation>
    </message>
    <message>
        <source>Ответы Мозга на ваши варианты</source>
        <translation>Antworten des Hirns auf deine Tipps</translation>
    </message>
    <message>
        <source>ОК   </source>
        <translation>OK   </translation>
    </message>
    <message>
        <source>Отмена </source>
        <translation>Abbrechen </translation>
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
        <translation>Aufruf: verdolin [Optionen]
Bullen und Kühe gegen den Computer: Finde die vierstellige Zahl des
Computers, bevor er deine findet.  Das Spiel spricht die erste Sprache des
Desktops, die es kennt, und sonst Russisch (LANGUAGE=en verdolin startet es
auf Englisch).
Sprachen des Spiels: %1.

Optionen:
  -h, --help     Diese Hilfe anzeigen und beenden.
  -v, --version  Version und Lizenz anzeigen und beenden.

Die Standardoptionen von Qt wie -platform, -style oder -display werden
ebenfalls angenommen.  Keine Option verändert das Spiel.
</translation>
    </message>
    <message>
        <source>русский</source>
        <extracomment>The name of the language of this translation, in the language itself and as it is written inside a sentence: English, Deutsch, français.</extracomment>
        <translation>Deutsch</translation>
    </message>
    <message>
        <source>© 2026 команда Verdolin
Лицензия: MIT &lt;https://opensource.org/licenses/MIT&gt;
Это свободная программа: вы можете изменять и распространять её.
Никаких гарантий в той мере, в какой это допускает закон.
</source>
        <translation>© 2026 Verdolin-Team
Lizenz: MIT &lt;https://opensource.org/licenses/MIT&gt;
Dies ist freie Software: Du darfst sie verändern und weitergeben.
Es gibt KEINE GARANTIE, soweit das Gesetz es zulässt.
</translation>
    </message>
    <message>
        <source>Справка: verdolin --help.</source>
        <extracomment>After the reason the command line was refused, on the same line.</extracomment>
        <translation>Hilfe: verdolin --help.</translation>
    </message>
    <message>
        <source>Неизвестный параметр «%1».</source>
        <translation>Unbekannte Option „%1“.</translation>
    </message>
    <message>
        <source>Лишний аргумент «%1»: игра не принимает аргументов.</source>
        <translation>Überzähliges Argument „%1“: Das Spiel nimmt keine Argumente an.</translation>
    </message>
    <message>
        <source>Нет значения после «%1».</source>
        <translation>Fehlender Wert nach „%1“.</translation>
    </message>
    <message>
        <source>Лишнее значение после «%1».</source>
        <translation>Überzähliger Wert nach „%1“.</translation>
    </message>
    <message>
        <source>не удаётся открыть окно: нет графического дисплея (заданы ли DISPLAY или WAYLAND_DISPLAY?)</source>
        <translation>Fenster kann nicht geöffnet werden: keine grafische Anzeige (ist DISPLAY oder WAYLAND_DISPLAY gesetzt?)</translation>
    </message>
    <message>
        <source>%1=%2: в таком масштабе окна не нарисовать; укажите число от %3 до %4.</source>
        <extracomment>%1=%2: an environment variable and what it holds (QT_SCALE_FACTOR=nan); %3 and %4: the smallest and the largest scale, written as the variable takes them (1, 10).</extracomment>
        <translation>%1=%2: In diesem Maßstab lassen sich die Fenster nicht zeichnen; gib eine Zahl von %3 bis %4 an.</translation>
    </message>
    <message>
        <source>экран просит масштаб %1, а окна рисуются только в масштабе от %2 до %3.</source>
        <extracomment>%1: the scale the screen asks for (16, 0.5); %2 and %3: the smallest and the largest scale the windows are drawn at (1, 10).</extracomment>
        <translation>der Bildschirm verlangt den Maßstab %1, die Fenster lassen sich aber nur in einem Maßstab von %2 bis %3 zeichnen.</translation>
    </message>
    <message>
        <source>Окна рисуются в масштабе от %1 до %2: в этих пределах должны лежать
QT_SCALE_FACTOR, каждый множитель QT_SCREEN_SCALE_FACTORS и масштаб экрана.
</source>
        <extracomment>Follows verdolin --help, lines of at most 80 characters; the names of the variables stay as they are. %1 and %2: the smallest and the largest scale (1, 10).</extracomment>
        <translation>Die Fenster werden in einem Maßstab von %1 bis %2 gezeichnet: In diesem Bereich
müssen QT_SCALE_FACTOR, jeder Faktor in QT_SCREEN_SCALE_FACTORS und der Maßstab
des Bildschirms liegen.
</translation>
    </message>
    <message>
        <source>нет платформы Qt «%1»; есть платформы: %2.</source>
        <extracomment>%1: the platform asked for with -platform or QT_QPA_PLATFORM; %2: the platforms there are, by their names (offscreen, wayland, xcb).</extracomment>
        <translation>keine Qt-Plattform „%1“; vorhanden sind: %2.</translation>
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
        <translation>Beispiel</translation>
    </message>
    <message>
        <source>Пусть Мозг загадал число &quot;1234&quot;.</source>
        <translation>Das Hirn denkt sich „1234“ aus.</translation>
    </message>
    <message>
        <source>Вот таблица соответствий вариантов чисел  количеству быков  и  коров :</source>
        <translation>Diese Tipps ergeben so viele Bullen und Kühe:</translation>
    </message>
    <message>
        <source>5678 - 0б.0к. 9856 - 0б.0к.</source>
        <translation>5678 - 0B0K 9856 - 0B0K</translation>
    </message>
    <message>
        <source>здесь вообще нет цифр 1,2,3 или 4.</source>
        <translation>hier kommt keine 1, 2, 3 oder 4 vor.</translation>
    </message>
    <message>
        <source>1234 - 4б.0к.</source>
        <translation>1234 - 4B0K</translation>
    </message>
    <message>
        <source>число совпадает с загаданным.</source>
        <translation>das ist genau die Zahl des Hirns.</translation>
    </message>
    <message>
        <source>4321 - 0б.4к. 3412 - 0б.4к.</source>
        <translation>4321 - 0B4K 3412 - 0B4K</translation>
    </message>
    <message>
        <source>все цифры данного числа присутствуют в загаданном,  но  ни одна не совпадает по местоположению.</source>
        <translation>alle Ziffern des Tipps kommen in der Zahl vor, aber keine steht an ihrer Stelle.</translation>
    </message>
    <message>
        <source>1268 - 2б.0к.</source>
        <translation>1268 - 2B0K</translation>
    </message>
    <message>
        <source>1 и 2 совпадают по местоположению, а 6 и 8 отсутствуют в загаданном.</source>
        <translation>1 und 2 stehen an ihrer Stelle, 6 und 8&#xa0;kommen in der Zahl nicht vor.</translation>
    </message>
    <message>
        <source>1742 - 1б.2к.</source>
        <translation>1742 - 1B2K</translation>
    </message>
    <message>
        <source>1 совпадает по местоположению, 4 и 2 просто присутствуют. 7 - отсутствует.</source>
        <translation>die 1 steht an ihrer Stelle, 4 und 2&#xa0;kommen nur vor, die 7 gar nicht.</translation>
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
        <translation>Spielregeln</translation>
    </message>
    <message>
        <source>Ответ Мозга на ваш вариант</source>
        <translation>Antwort des Hirns auf deinen Tipp</translation>
    </message>
    <message>
        <source>Сюда вводите число, которе поможет вам отгадать число мозга</source>
        <translation>Hier gibst du Tipps ein, um die Zahl des Hirns zu erraten</translation>
    </message>
    <message>
        <source>Ваше имя</source>
        <translation>Name</translation>
    </message>
    <message>
        <source>Счет</source>
        <translation>Stand</translation>
    </message>
    <message>
        <source>Кто зеленый - тому и принадлежит ход </source>
        <translation>Wer grün ist,            ist am Zug </translation>
    </message>
    <message>
        <source>Вариант числа - его дает Мозг, пытаясь отгадать ваше число</source>
        <translation>Der Tipp, mit dem das Hirn deine Zahl erraten will</translation>
    </message>
    <message>
        <source>Сюда вводите ваш ответ на вариант Мозга</source>
        <translation>Hier gibst du deine Antwort auf den Tipp des Hirns ein</translation>
    </message>
    <message>
        <source>Это для контроля</source>
        <translation>Zur Kontrolle</translation>
    </message>
    <message>
        <source>Это окно дает подсказки и комментарии</source>
        <translation>Hier stehen Hinweise und Kommentare</translation>
    </message>
    <message>
        <source>Сюда я ввел загаданное мной число</source>
        <translation>Hier habe ich meine Zahl notiert</translation>
    </message>
    <message>
        <source>В эти 4 поля я ввожу цифры, которые отгадал</source>
        <translation>In diese 4&#xa0;Felder trage ich gefundene Ziffern ein</translation>
    </message>
    <message>
        <source>Зеленым я помечаю отгаданные цифры, серым отсутствующие, а красным... когда как</source>
        <translation>Grün markiere ich gefundene Ziffern, grau fehlende und rot … je nachdem</translation>
    </message>
    <message>
        <source>Пример использования Панели</source>
        <translation>Beispiel: der Notizblock im Spiel</translation>
    </message>
    <message>
        <source>пример</source>
        <translation>Beispiel</translation>
    </message>
    <message>
        <source>Правила  можно  понять  быстрее  посмотрев</source>
        <extracomment>The link &quot;пример&quot; and a full stop follow on the same line.</extracomment>
        <translation>Noch anschaulicher werden die Regeln mit einem</translation>
    </message>
    <message>
        <source>Назначение некоторых объектов</source>
        <translation>Was die einzelnen Teile bedeuten</translation>
    </message>
    <message>
        <source>Мозг  и  вы  загадываете по четырехзначному числу.  В загаданном числе не должно быть нуля,  и  цифры не должны  повторяться.  Цель игры - отгадать  число  противника.  Победит  тот,  кто   первый   это</source>
        <extracomment>Exactly three lines on the page; the next text goes on from the fourth.</extracomment>
        <translation>Das Hirn und du, ihr denkt euch jeder eine vierstellige Zahl aus.  Die Zahl darf keine Null enthalten, und keine Ziffer darf doppelt vorkommen.  Ziel des Spiels ist es, die Zahl des Gegners zu erraten.  Wer das als Erster schafft,</translation>
    </message>
    <message>
        <source>сделает.   Правила  игры  допускают  ничью.  Ничья   будет,  если  вы отгадали  числа  друг-друга  за  одинаковое  число  ходов. </source>
        <translation>gewinnt.  Auch ein Remis ist möglich, wenn ihr beide die Zahl des anderen in gleich vielen Zügen erratet. </translation>
    </message>
    <message>
        <source>Итак,   вы   загадали   число.   Мозг  ходит  первым   и   сообщает  вам вариант  числа.   Вы   сравниваете  его  с  загаданным   и  сообщаете количество быков и коров.</source>
        <translation>Du hast dir also eine Zahl ausgedacht.  Das Hirn zieht zuerst und nennt dir seinen Tipp.  Du vergleichst ihn mit deiner Zahl und sagst dem Hirn, wie viele Bullen und Kühe der Tipp hat.</translation>
    </message>
    <message>
        <source>Один  бык  означает, что  какая-то цифра  в  вашем  варианте числа присутствует    и    совпадает    по    местоположению   с   цифрой    в загаданном   Мозгом  числе.   Одна  корова  означает,  что  какая-то</source>
        <extracomment>Exactly three lines on the page; the next text goes on from the fourth.</extracomment>
        <translation>Ein Bulle bedeutet:  Eine Ziffer deines Tipps kommt auch in der Zahl vor, die sich das Hirn ausgedacht hat, und zwar an derselben Stelle.  Eine Kuh bedeutet:  Eine Ziffer deines Tipps kommt auch in der Zahl des Hirns vor,</translation>
    </message>
    <message>
        <source>цифра     в     вашем      варианте      числа      присутствует     в    числе загаданном   Мозгом,  но  по местоположению  с  ней  не  совпадает.</source>
        <translation>aber an einer anderen Stelle.</translation>
    </message>
    <message>
        <source>Помимо  всего прочего,  в  программе  предусмотрена  панель.  Она предназначена  исключительно  для  вашего  удобства   и  никак  не  влияет на  ход  игры.  Сюда  вы  можете поместить загаданное  вами </source>
        <extracomment>Exactly three lines on the page; the next text goes on from the fourth.</extracomment>
        <translation>Außerdem hat das Spiel einen Notizblock.  Er ist nur für dich da und hat keinen Einfluss auf das Spiel.  Du kannst darin deine Zahl notieren (das Hirn sieht sie dort nicht), deine Antworten auf die Tipps des Hirns automatisch </translation>
    </message>
    <message>
        <source>число (Мозг его там не увидит), автоматизировать ваши ответы на варианты мозга (кнопка &quot;Авто&quot;),  а так-же помечать цифры,  которые вы  уже  отгадали,  отсутствующие цифры  и  т.д.    А  вообще,  панель вы  можете  использовать  как  вам  угодно.</source>
        <translation>eintragen lassen (mit der Schaltfläche „Auto“) und die Ziffern markieren, die du schon gefunden hast, die fehlenden und so weiter.  Und überhaupt:  Benutze den Notizblock, wie es dir gefällt.</translation>
    </message>
    <message>
        <source>Значок игры: зелёная рогатая голова</source>
        <translation>Symbol des Spiels: ein grüner Kopf mit Hörnern</translation>
    </message>
    <message>
        <source>Название игры: Verdolin</source>
        <translation>Name des Spiels: Verdolin</translation>
    </message>
    <message>
        <source>Главное окно посреди игры, с подписями: ваше имя, счёт, ход Мозга, его вариант числа 4186 и ваш ответ на него, оба столбца ходов и окно подсказок</source>
        <translation>Das Hauptfenster mitten im Spiel, beschriftet: dein Name, der Punktestand, das Hirn am Zug, sein Tipp 4186 und deine Antwort darauf, beide Spalten der Züge und das Hinweisfeld</translation>
    </message>
    <message>
        <source>Панель во время игры, с подписями: загаданное число 6814, цифра 5 в третьем поле, цифры, помеченные цветом, и кнопка «Авто»</source>
        <translation>Der Notizblock während eines Spiels, beschriftet: die ausgedachte Zahl 6814, die Ziffer 5 im dritten Feld, farbig markierte Ziffern und die Schaltfläche „Auto“</translation>
    </message>
    <message>
        <source>При нажатии этой кнопки, компьютер сравнивает       ваше число              с вариантом   мозга,    определяет число быков и коров, и записывает их в соответствующие поля.</source>
        <extracomment>The wide gaps end the third and the fifth line, where the picture&apos;s leader lines to the number field and the button start.</extracomment>
        <translation>Drückst du diese Schaltfläche, vergleicht                der Computer                deine Zahl                  mit dem                   Tipp des Hirns,               zählt die Bullen und Kühe und trägt sie in ihre Felder ein.</translation>
    </message>
</context>
<context>
    <name>Message</name>
    <message>
        <source>Чтобы начать игру выберете пункт &quot;Новая Игра&quot; в меню &quot;Игра&quot;.</source>
        <translation>Um ein Spiel zu beginnen, wähle „Neues Spiel“ im Menü „Spiel“.</translation>
    </message>
    <message>
        <source>Мозг выдал свой вариант числа. Сколько в нем быков и коров?</source>
        <translation>Das Hirn hat getippt. Wie viele Bullen und Kühe hat sein Tipp?</translation>
    </message>
    <message>
        <source>Уверены?  Тогда нажмите &quot;ОК&quot;.  Иначе нажмите &quot;Отмена&quot;.</source>
        <translation>Sicher? Dann drücke „OK“, sonst „Abbrechen“.</translation>
    </message>
    <message>
        <source>Сумма быков и коров не может превышать 4-х!   Смотрите правила игры.</source>
        <translation>Bullen und Kühe zusammen können nicht mehr als 4 sein! Siehe Spielregeln.</translation>
    </message>
    <message>
        <source>Введите вариант числа. Мозг ответит вам сколько в нем быков и коров.</source>
        <translation>Gib deinen Tipp ein. Das Hirn sagt dir, wie viele Bullen und Kühe er hat.</translation>
    </message>
    <message>
        <source>Цифры не должны повторяться!</source>
        <translation>Keine Ziffer darf doppelt vorkommen!</translation>
    </message>
    <message>
        <source>Мозг отгадал ваше число.</source>
        <translation>Das Hirn hat deine Zahl erraten.</translation>
    </message>
    <message>
        <source>Мозг проиграл - вы общипали его как цыпленка!</source>
        <translation>Das Hirn hat verloren – du hast es ausgenommen wie eine Weihnachtsgans!</translation>
    </message>
    <message>
        <source>В этот раз Мозгу повезло, и он выиграл. Но так будет не всегда...</source>
        <translation>Diesmal hatte das Hirn Glück und hat gewonnen. Aber nicht jedes Mal …</translation>
    </message>
    <message>
        <source>Ничья - Победила Дружба!</source>
        <translation>Remis – die Freundschaft hat gesiegt!</translation>
    </message>
    <message>
        <source>Вы где-то неправильно сообщили количество быков и коров.</source>
        <translation>Irgendwo hast du dich bei den Bullen und Kühen verzählt.</translation>
    </message>
</context>
<context>
    <name>Outcome</name>
    <message>
        <source>Хотите сыграть еще раз?</source>
        <translation>Willst du noch mal spielen?</translation>
    </message>
    <message>
        <source>Да   </source>
        <translation>Ja   </translation>
    </message>
    <message>
        <source>Нет  </source>
        <translation>Nein </translation>
    </message>
</context>
<context>
    <name>Over</name>
    <message>
        <source>Проигрыш...</source>
        <translation>Niederlage …</translation>
    </message>
    <message>
        <source>Вы проиграли</source>
        <translation>Leider verloren</translation>
    </message>
    <message>
        <source>Число Мозга:</source>
        <translation>Zahl des Hirns:</translation>
    </message>
</context>
<context>
    <name>Panel</name>
    <message>
        <source>Панель</source>
        <translation>Notizblock</translation>
    </message>
    <message>
        <source>Сюда вы можете поместить ваше число</source>
        <translation>Hier kannst du deine Zahl notieren</translation>
    </message>
    <message>
        <source>Сюда вы можете поместить одну цифру</source>
        <translation>Hier kannst du eine Ziffer notieren</translation>
    </message>
    <message>
        <source>Ваше число</source>
        <translation>Deine Zahl</translation>
    </message>
    <message>
        <source>Поле %1</source>
        <translation>Feld %1</translation>
    </message>
    <message>
        <source>Вопросительный знак</source>
        <translation>Fragezeichen</translation>
    </message>
    <message>
        <source>Восклицательный знак</source>
        <translation>Ausrufezeichen</translation>
    </message>
    <message>
        <source>Звёздочка</source>
        <translation>Sternchen</translation>
    </message>
    <message>
        <source>Очистка</source>
        <translation>Löschen</translation>
    </message>
    <message>
        <source>Авто</source>
        <translation>Auto</translation>
    </message>
    <message>
        <source>Закрыть</source>
        <translation>Schließen</translation>
    </message>
</context>
<context>
    <name>Spoken</name>
    <message numerus="yes">
        <source>%n коров</source>
        <translation>
            <numerusform>%n Kuh</numerusform>
            <numerusform>%n Kühe</numerusform>
        </translation>
    </message>
    <message numerus="yes">
        <source>%n быков</source>
        <translation>
            <numerusform>%n Bulle</numerusform>
            <numerusform>%n Bullen</numerusform>
        </translation>
    </message>
    <message>
        <source>пока пусто</source>
        <translation>Noch leer</translation>
    </message>
    <message>
        <source>у вас %1, у Мозга %2</source>
        <translation>du %1, das Hirn %2</translation>
    </message>
    <message>
        <source>синяя</source>
        <translation>blau</translation>
    </message>
    <message>
        <source>серая</source>
        <translation>grau</translation>
    </message>
    <message>
        <source>зелёная</source>
        <translation>grün</translation>
    </message>
    <message>
        <source>красная</source>
        <translation>rot</translation>
    </message>
    <message>
        <source>Вариант Мозга: %1. %2</source>
        <translation>Tipp des Hirns: %1. %2</translation>
    </message>
    <message>
        <source>Ответ Мозга: %1.</source>
        <translation>Antwort des Hirns: %1.</translation>
    </message>
    <message>
        <source>Ваш вариант: %1.</source>
        <translation>Dein Tipp: %1.</translation>
    </message>
    <message>
        <source>Счёт: %1.</source>
        <translation>Punktestand: %1.</translation>
    </message>
    <message>
        <source>Ваш ход.</source>
        <translation>Du bist am Zug.</translation>
    </message>
    <message>
        <source>Ход Мозга.</source>
        <translation>Das Hirn ist am Zug.</translation>
    </message>
    <message>
        <source>%1, ваш ход</source>
        <translation>%1, du bist am Zug</translation>
    </message>
    <message>
        <source>Мозг, ход Мозга</source>
        <translation>Hirn, am Zug</translation>
    </message>
    <message>
        <source>Мозг</source>
        <translation>Hirn</translation>
    </message>
    <message>
        <source>Счёт: %1</source>
        <translation>Punktestand: %1</translation>
    </message>
    <message>
        <source>Вариант Мозга: %1</source>
        <translation>Tipp des Hirns: %1</translation>
    </message>
    <message>
        <source>нет</source>
        <translation>keiner</translation>
    </message>
    <message>
        <source>Число быков: %1</source>
        <translation>Bullen: %1</translation>
    </message>
    <message>
        <source>не введено</source>
        <translation>nicht eingegeben</translation>
    </message>
    <message>
        <source>Число коров: %1</source>
        <translation>Kühe: %1</translation>
    </message>
    <message>
        <source>Ваш вариант: %1</source>
        <translation>Dein Tipp: %1</translation>
    </message>
    <message>
        <source>пусто</source>
        <translation>leer</translation>
    </message>
    <message>
        <source>Число Мозга: %1</source>
        <translation>Zahl des Hirns: %1</translation>
    </message>
    <message>
        <source>Цифра %1, %2</source>
        <translation>Ziffer %1, %2</translation>
    </message>
</context>
<context>
    <name>Welcome</name>
    <message>
        <source>Добро пожаловать!</source>
        <translation>Willkommen!</translation>
    </message>
    <message>
        <source>Введите ваше имя</source>
        <translation>Wie heißt du?</translation>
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
        <translation>Sieg!</translation>
    </message>
    <message>
        <source>Вы победили!</source>
        <translation>Glückwunsch!</translation>
    </message>
</context>
<context>
    <name>YourError</name>
    <message>
        <source>Вы где-то ошиблись!</source>
        <translation>Verzählt!</translation>
    </message>
    <message>
        <source>(проверьте ваши ответы)</source>
        <translation>(prüfe deine Antworten)</translation>
    </message>
    <message>
        <source>Нет</source>
        <translation>Nein</translation>
    </message>
</context>
<context>
    <name>YourNumber</name>
    <message>
        <source>Мозг отгадал число!</source>
        <translation>Das Hirn hat’s!</translation>
    </message>
    <message>
        <source>Ваше число :  </source>
        <translation>Deine Zahl:  </translation>
    </message>
    <message>
        <source>У вас остался последний ход!</source>
        <translation>Du hast nur noch einen Zug!</translation>
    </message>
    <message>
        <source>Если сейчас вы не отгадаете</source>
        <translation>Wenn du seine Zahl jetzt nicht</translation>
    </message>
    <message>
        <source>число, то вы проиграете</source>
        <translation>errätst, hast du verloren.</translation>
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
        <translation>Bullen und Kühe</translation>
    </message>
    <message>
        <source>Guess the computer&apos;s four-digit number before it guesses yours</source>
        <translation>Errate die vierstellige Zahl des Computers, bevor er deine errät</translation>
    </message>
    <message>
        <source>bulls;cows;number;guess;logic;</source>
        <extracomment>Words a player may look for the game by, each ended by a semicolon; as many as the language needs.</extracomment>
        <translation>Bullen;Kühe;Zahl;raten;Logik;</translation>
    </message>
    <message>
        <source>Bulls and cows against the computer</source>
        <translation>Bullen und Kühe gegen den Computer</translation>
    </message>
    <message>
        <source>You and the computer each hide a four-digit number with different digits from 1 to 9 and take turns guessing the other&apos;s number. Every guess is answered with bulls, right digits in the right place, and cows, right digits in another place.</source>
        <translation>Du und der Computer, ihr denkt euch je eine vierstellige Zahl mit verschiedenen Ziffern von 1 bis 9 aus und ratet abwechselnd die Zahl des anderen. Jeder Tipp wird mit Bullen beantwortet, richtigen Ziffern an der richtigen Stelle, und mit Kühen, richtigen Ziffern an einer anderen Stelle.</translation>
    </message>
    <message>
        <source>Whoever finds the other&apos;s number first wins. A notepad panel keeps track of your own number and of the digits you have ruled out.</source>
        <translation>Wer die Zahl des anderen zuerst findet, gewinnt. Ein Notizblock behält deine eigene Zahl und die Ziffern im Blick, die du schon ausgeschlossen hast.</translation>
    </message>
    <message>
        <source>The game speaks the desktop&apos;s language where it knows it, and Russian where it does not.</source>
        <translation>Das Spiel spricht die Sprache des Desktops, sofern es sie kennt, und sonst Russisch.</translation>
    </message>
    <message>
        <source>bulls</source>
        <translation>Bullen</translation>
    </message>
    <message>
        <source>cows</source>
        <translation>Kühe</translation>
    </message>
    <message>
        <source>number</source>
        <translation>Zahl</translation>
    </message>
    <message>
        <source>guess</source>
        <translation>raten</translation>
    </message>
    <message>
        <source>logic</source>
        <translation>Logik</translation>
    </message>
</context>
</TS>
