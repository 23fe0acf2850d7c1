<?xml version="1.0" encoding="utf-8"?>
<!DOCTYPE TS>
<TS version="2.1" language="en" sourcelanguage="ru_RU">
<context>
    <name>About</name>
    <message>
        <source>О программе...</source>
        <translation>About Verdolin</translation>
    </message>
    <message>
        <source>для Microsoft Windows 9x/Me/NT/2000/XP</source>
        <translation>for Microsoft Windows 9x/Me/NT/2000/XP</translation>
    </message>
    <message>
        <source>Версия 1.03</source>
        <translation>Version 1.03</translation>
    </message>
    <message>
        <source>© 2026 Команда Verdolin</source>
        <translation>© 2026 The Verdolin team</translation>
    </message>
    <message>
        <source>Логическая игра «Быки и коровы» против компьютера</source>
        <translation>Bulls and Cows, a logic game against the computer</translation>
    </message>
    <message>
        <source>Программирование и дизайн: команда Verdolin</source>
        <translation>Programming and design: the Verdolin team</translation>
    </message>
    <message>
        <source>Тестирование: команда Verdolin</source>
        <translation>Testing: the Verdolin team</translation>
    </message>
    <message>
        <source>Программа бесплатная: вы можете свободно пользоваться ею и делиться ею с другими. Она предоставляется «как есть», без каких-либо гарантий; авторы не отвечают за последствия её использования.</source>
        <translation>This program is free: you may use it and share it with others as you like. It comes “as is”, without warranty of any kind, and the authors accept no liability for any consequences of its use.</translation>
    </message>
    <message>
        <source>Используйте на свой страх и риск и не забудьте обновить базы вашего антивируса. Всего хорошего.</source>
        <translation>Use it at your own risk, and don’t forget to keep your antivirus up to date. All the best!</translation>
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
        <translation>%1b%2c</translation>
    </message>
    <message>
        <source>Хочу Чаю</source>
        <extracomment>At most 8 characters, as the player&apos;s name box is narrow.</extracomment>
        <translation>Tea Time</translation>
    </message>
    <message>
        <source>               Мозг             </source>
        <extracomment>The spaces make the highlighted name bar span the Brain&apos;s column.</extracomment>
        <translation>               Brain            </translation>
    </message>
    <message>
        <source>Сюда вводите вариант числа</source>
        <translation>Type your guess here</translation>
    </message>
    <message>
        <source>Сюда вводите число быков в варианте Мозга</source>
        <translation>Type the number of bulls in the Brain’s guess here</translation>
    </message>
    <message>
        <source>Сюда вводите число коров в варианте Мозга</source>
        <translation>Type the number of cows in the Brain’s guess here</translation>
    </message>
    <message>
        <source>&amp;Игра</source>
        <translation>&amp;Game</translation>
    </message>
    <message>
        <source>&amp;Новая Игра</source>
        <translation>&amp;New Game</translation>
    </message>
    <message>
        <source>Начать новую игру</source>
        <translation>Start a new game</translation>
    </message>
    <message>
        <source>&amp;Выход</source>
        <translation>&amp;Quit</translation>
    </message>
    <message>
        <source>Выход из программы</source>
        <translation>Quit the game</translation>
    </message>
    <message>
        <source>П&amp;анель</source>
        <translation>&amp;Panel</translation>
    </message>
    <message>
        <source>Вызов панели (для вашего удобства)</source>
        <translation>Open the panel (to help you keep track)</translation>
    </message>
    <message>
        <source>&amp;Помощь</source>
        <translation>&amp;Help</translation>
    </message>
    <message>
        <source>&amp;Описание игры</source>
        <translation>&amp;How to Play</translation>
    </message>
    <message>
        <source>Вызов описания игры</source>
        <translation>Show the rules of the game</translation>
    </message>
    <message>
        <source>О &amp;программе...</source>
        <translation>&amp;About Verdolin</translation>
    </message>
    <message>
        <source>Это ваше имя</source>
        <translation>This is your name</translation>
    </message>
    <message>
        <source>Счет</source>
        <translation>Score</translation>
    </message>
    <message>
        <source>быков  коров</source>
        <extracomment>The heads over the bulls field and the cows field, side by side.</extracomment>
        <translation>bulls   cows</translation>
    </message>
    <message>
        <source>Число :</source>
        <translation>Guess:</translation>
    </message>
    <message>
        <source>Вариант Мозга</source>
        <translation>The Brain’s guess</translation>
    </message>
    <message>
        <source>Ваши ответы на варианты Мозга</source>
        <translation>Your answers to the Brain’s guesses</translation>
    </message>
    <message>
        <source>Ответы Мозга на ваши варианты</source>
        <translation>The Brain’s answers to your guesses</translation>
    </message>
    <message>
        <source>ОК   </source>
        <translation>OK   </translation>
    </message>
    <message>
        <source>Отмена </source>
        <translation>Cancel </translation>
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
        <translation>Usage: verdolin [options]
Bulls and cows against the computer: find the computer’s four-digit number
before it finds yours.  The game speaks the first of the desktop’s languages
that it knows, and Russian where it knows none of them (LANGUAGE=en verdolin
starts it in English).
The game’s languages: %1.

Options:
  -h, --help     Print this help and exit.
  -v, --version  Print the version and the licence and exit.

Qt’s standard options, such as -platform, -style or -display, are accepted
as well.  No option changes the game.
</translation>
    </message>
    <message>
        <source>русский</source>
        <extracomment>The name of the language of this translation, in the language itself and as it is written inside a sentence: English, Deutsch, français.</extracomment>
        <translation>English</translation>
    </message>
    <message>
        <source>© 2026 команда Verdolin
Лицензия: MIT &lt;https://opensource.org/licenses/MIT&gt;
Это свободная программа: вы можете изменять и распространять её.
Никаких гарантий в той мере, в какой это допускает закон.
</source>
        <translation>Copyright (C) 2026 Verdolin team
License: MIT &lt;https://opensource.org/licenses/MIT&gt;
This is free software: you are free to change and redistribute it.
There is NO WARRANTY, to the extent permitted by law.
</translation>
    </message>
    <message>
        <source>Справка: verdolin --help.</source>
        <extracomment>After the reason the command line was refused, on the same line.</extracomment>
        <translation>Try ‘verdolin --help’ for more information.</translation>
    </message>
    <message>
        <source>Неизвестный параметр «%1».</source>
        <translation>Unknown option ‘%1’.</translation>
    </message>
    <message>
        <source>Лишний аргумент «%1»: игра не принимает аргументов.</source>
        <translation>Unexpected argument ‘%1’: the game takes none.</translation>
    </message>
    <message>
        <source>Нет значения после «%1».</source>
        <translation>Missing value after ‘%1’.</translation>
    </message>
    <message>
        <source>Лишнее значение после «%1».</source>
        <translation>Unexpected value after ‘%1’.</translation>
    </message>
    <message>
        <source>не удаётся открыть окно: нет графического дисплея (заданы ли DISPLAY или WAYLAND_DISPLAY?)</source>
        <translation>cannot open a window: no usable graphical display (is DISPLAY or WAYLAND_DISPLAY set?)</translation>
    </message>
    <message>
        <source>%1=%2: в таком масштабе окна не нарисовать; укажите число от %3 до %4.</source>
        <extracomment>%1=%2: an environment variable and what it holds (QT_SCALE_FACTOR=nan); %3 and %4: the smallest and the largest scale, written as the variable takes them (1, 10).</extracomment>
        <translation>%1=%2 is not a scale the windows can be drawn at; give a number from %3 to %4.</translation>
    </message>
    <message>
        <source>экран просит масштаб %1, а окна рисуются только в масштабе от %2 до %3.</source>
        <extracomment>%1: the scale the screen asks for (16, 0.5); %2 and %3: the smallest and the largest scale the windows are drawn at (1, 10).</extracomment>
        <translation>the screen asks for a scale of %1, but the windows can only be drawn at a scale from %2 to %3.</translation>
    </message>
    <message>
        <source>Окна рисуются в масштабе от %1 до %2: в этих пределах должны лежать
QT_SCALE_FACTOR, каждый множитель QT_SCREEN_SCALE_FACTORS и масштаб экрана.
</source>
        <extracomment>Follows verdolin --help, lines of at most 80 characters; the names of the variables stay as they are. %1 and %2: the smallest and the largest scale (1, 10).</extracomment>
        <translation>The windows are drawn at a scale from %1 to %2: QT_SCALE_FACTOR, every factor
in QT_SCREEN_SCALE_FACTORS and the screen’s own scale must lie in that range.
</translation>
    </message>
    <message>
        <source>нет платформы Qt «%1»; есть платформы: %2.</source>
        <extracomment>%1: the platform asked for with -platform or QT_QPA_PLATFORM; %2: the platforms there are, by their names (offscreen, wayland, xcb).</extracomment>
        <translation>there is no Qt platform ‘%1’; the platforms there are: %2.</translation>
    </message>
</context>
<context>
    <name>Compromis</name>
    <message>
        <source>Ничья!</source>
        <translation>A draw!</translation>
    </message>
</context>
<context>
    <name>Example</name>
    <message>
        <source>Пример</source>
        <translation>Example</translation>
    </message>
    <message>
        <source>Пусть Мозг загадал число &quot;1234&quot;.</source>
        <translation>Say the Brain’s number is 1234.</translation>
    </message>
    <message>
        <source>Вот таблица соответствий вариантов чисел  количеству быков  и  коров :</source>
        <translation>Here is what some guesses score in bulls and cows:</translation>
    </message>
    <message>
        <source>5678 - 0б.0к. 9856 - 0б.0к.</source>
        <translation>5678 – 0b0c 9856 – 0b0c</translation>
    </message>
    <message>
        <source>здесь вообще нет цифр 1,2,3 или 4.</source>
        <translation>there is no 1, 2, 3&#xa0;or 4 in either.</translation>
    </message>
    <message>
        <source>1234 - 4б.0к.</source>
        <translation>1234 – 4b0c</translation>
    </message>
    <message>
        <source>число совпадает с загаданным.</source>
        <translation>this is the Brain’s number.</translation>
    </message>
    <message>
        <source>4321 - 0б.4к. 3412 - 0б.4к.</source>
        <translation>4321 – 0b4c 3412 – 0b4c</translation>
    </message>
    <message>
        <source>все цифры данного числа присутствуют в загаданном,  но  ни одна не совпадает по местоположению.</source>
        <translation>every digit of the guess is in the Brain’s number, but none is in its place.</translation>
    </message>
    <message>
        <source>1268 - 2б.0к.</source>
        <translation>1268 – 2b0c</translation>
    </message>
    <message>
        <source>1 и 2 совпадают по местоположению, а 6 и 8 отсутствуют в загаданном.</source>
        <translation>1 and 2 are in their places, and 6 and 8&#xa0;are not in the number at all.</translation>
    </message>
    <message>
        <source>1742 - 1б.2к.</source>
        <translation>1742 – 1b2c</translation>
    </message>
    <message>
        <source>1 совпадает по местоположению, 4 и 2 просто присутствуют. 7 - отсутствует.</source>
        <translation>1 is in its place, 4 and 2 are in the number but elsewhere, and 7 is not in it.</translation>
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
        <translation>Game Rules</translation>
    </message>
    <message>
        <source>Ответ Мозга на ваш вариант</source>
        <translation>The Brain’s answer to your guess</translation>
    </message>
    <message>
        <source>Сюда вводите число, которе поможет вам отгадать число мозга</source>
        <translation>Type a guess here to close in on the Brain’s number</translation>
    </message>
    <message>
        <source>Ваше имя</source>
        <translation>Name</translation>
    </message>
    <message>
        <source>Счет</source>
        <translation>Score</translation>
    </message>
    <message>
        <source>Кто зеленый - тому и принадлежит ход </source>
        <translation>Whoever is green has the move </translation>
    </message>
    <message>
        <source>Вариант числа - его дает Мозг, пытаясь отгадать ваше число</source>
        <translation>The guess the Brain makes while trying to find your number</translation>
    </message>
    <message>
        <source>Сюда вводите ваш ответ на вариант Мозга</source>
        <translation>Type your answer to the Brain’s guess here</translation>
    </message>
    <message>
        <source>Это для контроля</source>
        <translation>To keep track</translation>
    </message>
    <message>
        <source>Это окно дает подсказки и комментарии</source>
        <translation>This box gives hints and comments</translation>
    </message>
    <message>
        <source>Сюда я ввел загаданное мной число</source>
        <translation>Here I typed the number I&#xa0;thought of</translation>
    </message>
    <message>
        <source>В эти 4 поля я ввожу цифры, которые отгадал</source>
        <translation>In these 4 slots I type the digits I have found</translation>
    </message>
    <message>
        <source>Зеленым я помечаю отгаданные цифры, серым отсутствующие, а красным... когда как</source>
        <translation>I mark the digits I have found green, the missing ones grey, and red… whatever I like</translation>
    </message>
    <message>
        <source>Пример использования Панели</source>
        <translation>An example of the panel at work</translation>
    </message>
    <message>
        <source>пример</source>
        <translation>example</translation>
    </message>
    <message>
        <source>Правила  можно  понять  быстрее  посмотрев</source>
        <extracomment>The link &quot;пример&quot; and a full stop follow on the same line.</extracomment>
        <translation>To see how the rules work in a game, look at this</translation>
    </message>
    <message>
        <source>Назначение некоторых объектов</source>
        <translation>What some of the controls do</translation>
    </message>
    <message>
        <source>Мозг  и  вы  загадываете по четырехзначному числу.  В загаданном числе не должно быть нуля,  и  цифры не должны  повторяться.  Цель игры - отгадать  число  противника.  Победит  тот,  кто   первый   это</source>
        <extracomment>Exactly three lines on the page; the next text goes on from the fourth.</extracomment>
        <translation>The Brain and you each think of a four-digit number with no zero in it and no digit used twice. The aim of the game is to guess your opponent’s number, and whoever does it first wins. The rules allow a draw: if you guess each</translation>
    </message>
    <message>
        <source>сделает.   Правила  игры  допускают  ничью.  Ничья   будет,  если  вы отгадали  числа  друг-друга  за  одинаковое  число  ходов. </source>
        <translation>other’s numbers in the same number of moves, the game is drawn.</translation>
    </message>
    <message>
        <source>Итак,   вы   загадали   число.   Мозг  ходит  первым   и   сообщает  вам вариант  числа.   Вы   сравниваете  его  с  загаданным   и  сообщаете количество быков и коров.</source>
        <translation>So, you have thought of your number. The Brain moves first and tells you its guess. You compare the guess with your number and tell the Brain how many bulls and cows it scores.</translation>
    </message>
    <message>
        <source>Один  бык  означает, что  какая-то цифра  в  вашем  варианте числа присутствует    и    совпадает    по    местоположению   с   цифрой    в загаданном   Мозгом  числе.   Одна  корова  означает,  что  какая-то</source>
        <extracomment>Exactly three lines on the page; the next text goes on from the fourth.</extracomment>
        <translation>One bull means that one of the digits of your guess is also in the number the Brain has thought of, and in the same place. One cow means that one of the digits of your guess is also in the number the Brain has thought of, but in a</translation>
    </message>
    <message>
        <source>цифра     в     вашем      варианте      числа      присутствует     в    числе загаданном   Мозгом,  но  по местоположению  с  ней  не  совпадает.</source>
        <translation>different place.</translation>
    </message>
    <message>
        <source>Помимо  всего прочего,  в  программе  предусмотрена  панель.  Она предназначена  исключительно  для  вашего  удобства   и  никак  не  влияет на  ход  игры.  Сюда  вы  можете поместить загаданное  вами </source>
        <extracomment>Exactly three lines on the page; the next text goes on from the fourth.</extracomment>
        <translation>Besides all this, the game has a panel. It is there purely for your convenience and has no effect on the game. You can put your own number in it (the Brain won’t see it there), automate your answers to the Brain’s guesses (the “Auto” </translation>
    </message>
    <message>
        <source>число (Мозг его там не увидит), автоматизировать ваши ответы на варианты мозга (кнопка &quot;Авто&quot;),  а так-же помечать цифры,  которые вы  уже  отгадали,  отсутствующие цифры  и  т.д.    А  вообще,  панель вы  можете  использовать  как  вам  угодно.</source>
        <translation>button), and mark the digits you have already found, the digits that are missing, and so on. In short, use the panel any way you like.</translation>
    </message>
    <message>
        <source>Значок игры: зелёная рогатая голова</source>
        <translation>The game’s icon: a green horned head</translation>
    </message>
    <message>
        <source>Название игры: Verdolin</source>
        <translation>The game’s name: Verdolin</translation>
    </message>
    <message>
        <source>Главное окно посреди игры, с подписями: ваше имя, счёт, ход Мозга, его вариант числа 4186 и ваш ответ на него, оба столбца ходов и окно подсказок</source>
        <translation>The main window in the middle of a game, with notes on your name, the score, the Brain’s move, its guess 4186 and your answer to it, both columns of moves and the hint box</translation>
    </message>
    <message>
        <source>Панель во время игры, с подписями: загаданное число 6814, цифра 5 в третьем поле, цифры, помеченные цветом, и кнопка «Авто»</source>
        <translation>The panel during a game, with notes on the number thought of, 6814, the digit 5 in the third slot, the digits marked in colour, and the “Auto” button</translation>
    </message>
    <message>
        <source>При нажатии этой кнопки, компьютер сравнивает       ваше число              с вариантом   мозга,    определяет число быков и коров, и записывает их в соответствующие поля.</source>
        <extracomment>The wide gaps end the third and the fifth line, where the picture&apos;s leader lines to the number field and the button start.</extracomment>
        <translation>When you press this button, the computer compares            your number              with the Brain’s   guess, counts the bulls and cows and writes them into their fields.</translation>
    </message>
</context>
<context>
    <name>Message</name>
    <message>
        <source>Чтобы начать игру выберете пункт &quot;Новая Игра&quot; в меню &quot;Игра&quot;.</source>
        <translation>To start a game, choose “New Game” in the “Game” menu.</translation>
    </message>
    <message>
        <source>Мозг выдал свой вариант числа. Сколько в нем быков и коров?</source>
        <translation>The Brain has made its guess. How many bulls and cows does it score?</translation>
    </message>
    <message>
        <source>Уверены?  Тогда нажмите &quot;ОК&quot;.  Иначе нажмите &quot;Отмена&quot;.</source>
        <translation>Sure? Then press “OK”. If not, press “Cancel”.</translation>
    </message>
    <message>
        <source>Сумма быков и коров не может превышать 4-х!   Смотрите правила игры.</source>
        <translation>Bulls and cows can’t add up to more than 4! See the rules.</translation>
    </message>
    <message>
        <source>Введите вариант числа. Мозг ответит вам сколько в нем быков и коров.</source>
        <translation>Enter your guess. The Brain will tell you how many bulls and cows it scores.</translation>
    </message>
    <message>
        <source>Цифры не должны повторяться!</source>
        <translation>No digit may appear twice!</translation>
    </message>
    <message>
        <source>Мозг отгадал ваше число.</source>
        <translation>The Brain has guessed your number.</translation>
    </message>
    <message>
        <source>Мозг проиграл - вы общипали его как цыпленка!</source>
        <translation>The Brain has lost. You ran rings around it!</translation>
    </message>
    <message>
        <source>В этот раз Мозгу повезло, и он выиграл. Но так будет не всегда...</source>
        <translation>The Brain got lucky and won this time. It won’t always be that lucky!</translation>
    </message>
    <message>
        <source>Ничья - Победила Дружба!</source>
        <translation>A draw: friendship wins!</translation>
    </message>
    <message>
        <source>Вы где-то неправильно сообщили количество быков и коров.</source>
        <translation>You got the bulls or cows wrong in one of your answers.</translation>
    </message>
</context>
<context>
    <name>Outcome</name>
    <message>
        <source>Хотите сыграть еще раз?</source>
        <translation>Do you want to play again?</translation>
    </message>
    <message>
        <source>Да   </source>
        <translation>Yes  </translation>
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
        <translation>Defeat</translation>
    </message>
    <message>
        <source>Вы проиграли</source>
        <translation>Not this time!</translation>
    </message>
    <message>
        <source>Число Мозга:</source>
        <translation>The Brain had:</translation>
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
        <translation>You can put your number here</translation>
    </message>
    <message>
        <source>Сюда вы можете поместить одну цифру</source>
        <translation>You can put one digit here</translation>
    </message>
    <message>
        <source>Ваше число</source>
        <translation>Your number</translation>
    </message>
    <message>
        <source>Поле %1</source>
        <translation>Slot %1</translation>
    </message>
    <message>
        <source>Вопросительный знак</source>
        <translation>Question mark</translation>
    </message>
    <message>
        <source>Восклицательный знак</source>
        <translation>Exclamation mark</translation>
    </message>
    <message>
        <source>Звёздочка</source>
        <translation>Asterisk</translation>
    </message>
    <message>
        <source>Очистка</source>
        <translation>Clear</translation>
    </message>
    <message>
        <source>Авто</source>
        <translation>Auto</translation>
    </message>
    <message>
        <source>Закрыть</source>
        <translation>Close</translation>
    </message>
</context>
<context>
    <name>Spoken</name>
    <message numerus="yes">
        <source>%n коров</source>
        <translation>
            <numerusform>%n cow</numerusform>
            <numerusform>%n cows</numerusform>
        </translation>
    </message>
    <message numerus="yes">
        <source>%n быков</source>
        <translation>
            <numerusform>%n bull</numerusform>
            <numerusform>%n bulls</numerusform>
        </translation>
    </message>
    <message>
        <source>пока пусто</source>
        <translation>None yet</translation>
    </message>
    <message>
        <source>у вас %1, у Мозга %2</source>
        <translation>you %1, the Brain %2</translation>
    </message>
    <message>
        <source>синяя</source>
        <translation>blue</translation>
    </message>
    <message>
        <source>серая</source>
        <translation>grey</translation>
    </message>
    <message>
        <source>зелёная</source>
        <translation>green</translation>
    </message>
    <message>
        <source>красная</source>
        <translation>red</translation>
    </message>
    <message>
        <source>Вариант Мозга: %1. %2</source>
        <translation>The Brain’s guess: %1. %2</translation>
    </message>
    <message>
        <source>Ответ Мозга: %1.</source>
        <translation>The Brain’s answer: %1.</translation>
    </message>
    <message>
        <source>Ваш вариант: %1.</source>
        <translation>Your guess: %1.</translation>
    </message>
    <message>
        <source>Счёт: %1.</source>
        <translation>Score: %1.</translation>
    </message>
    <message>
        <source>Ваш ход.</source>
        <translation>Your move.</translation>
    </message>
    <message>
        <source>Ход Мозга.</source>
        <translation>The Brain’s move.</translation>
    </message>
    <message>
        <source>%1, ваш ход</source>
        <translation>%1, your move</translation>
    </message>
    <message>
        <source>Мозг, ход Мозга</source>
        <translation>Brain to move</translation>
    </message>
    <message>
        <source>Мозг</source>
        <translation>Brain</translation>
    </message>
    <message>
        <source>Счёт: %1</source>
        <translation>Score: %1</translation>
    </message>
    <message>
        <source>Вариант Мозга: %1</source>
        <translation>The Brain’s guess: %1</translation>
    </message>
    <message>
        <source>нет</source>
        <translation>none</translation>
    </message>
    <message>
        <source>Число быков: %1</source>
        <translation>Bulls: %1</translation>
    </message>
    <message>
        <source>не введено</source>
        <translation>not entered</translation>
    </message>
    <message>
        <source>Число коров: %1</source>
        <translation>Cows: %1</translation>
    </message>
    <message>
        <source>Ваш вариант: %1</source>
        <translation>Your guess: %1</translation>
    </message>
    <message>
        <source>пусто</source>
        <translation>empty</translation>
    </message>
    <message>
        <source>Число Мозга: %1</source>
        <translation>The Brain’s number: %1</translation>
    </message>
    <message>
        <source>Цифра %1, %2</source>
        <translation>Digit %1, %2</translation>
    </message>
</context>
<context>
    <name>Welcome</name>
    <message>
        <source>Добро пожаловать!</source>
        <translation>Welcome!</translation>
    </message>
    <message>
        <source>Введите ваше имя</source>
        <translation>Enter your name</translation>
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
        <translation>Victory!</translation>
    </message>
    <message>
        <source>Вы победили!</source>
        <translation>Well played!</translation>
    </message>
</context>
<context>
    <name>YourError</name>
    <message>
        <source>Вы где-то ошиблись!</source>
        <translation>You slipped up!</translation>
    </message>
    <message>
        <source>(проверьте ваши ответы)</source>
        <translation>(check your answers)</translation>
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
        <translation>Found you out!</translation>
    </message>
    <message>
        <source>Ваше число :  </source>
        <translation>Your number:  </translation>
    </message>
    <message>
        <source>У вас остался последний ход!</source>
        <translation>You have one last move left!</translation>
    </message>
    <message>
        <source>Если сейчас вы не отгадаете</source>
        <translation>If you miss the Brain’s number</translation>
    </message>
    <message>
        <source>число, то вы проиграете</source>
        <translation>this time, you lose the game</translation>
    </message>
    <message>
        <source>OK  </source>
        <translation>OK  </translation>
    </message>
</context>
</TS>
