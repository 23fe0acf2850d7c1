<?xml version="1.0" encoding="utf-8"?>
<!DOCTYPE TS>
<TS version="2.1" language="zh_CN" sourcelanguage="ru_RU">
<context>
    <name>About</name>
    <message>
        <source>О программе...</source>
        <translation>关于 Verdolin</translation>
    </message>
    <message>
        <source>для Microsoft Windows 9x/Me/NT/2000/XP</source>
        <translation>Windows 9x/Me/NT/2000/XP 版</translation>
    </message>
    <message>
        <source>Версия 1.03</source>
        <translation>版本 1.03</translation>
    </message>
    <message>
        <source>© 2026 Команда Verdolin</source>
        <translation>© 2026 Verdolin 团队</translation>
    </message>
    <message>
        <source>Логическая игра «Быки и коровы» против компьютера</source>
        <translation>与电脑对战的推理游戏“猜数字”（1A2B）</translation>
    </message>
    <message>
        <source>Программирование и дизайн: команда Verdolin</source>
        <translation>编程与设计：Verdolin 团队</translation>
    </message>
    <message>
        <source>Тестирование: команда Verdolin</source>
        <translation>测试：Verdolin 团队</translation>
    </message>
    <message>
        <source>Программа бесплатная: вы можете свободно пользоваться ею и делиться ею с другими. Она предоставляется «как есть», без каких-либо гарантий; авторы не отвечают за последствия её использования.</source>
        <translation>本程序是免费软件：你可以随意使用，也可以与他人分享。本程序按“原样”提供，不作任何保证；作者对使用本程序造成的任何后果概不负责。</translation>
    </message>
    <message>
        <source>Используйте на свой страх и риск и не забудьте обновить базы вашего антивируса. Всего хорошего.</source>
        <translation>使用风险自负，别忘了及时更新杀毒软件的病毒库。祝一切顺利！</translation>
    </message>
    <message>
        <source>OK   </source>
        <translation>确定</translation>
    </message>
</context>
<context>
    <name>Board</name>
    <message>
        <source>%1б.%2к.</source>
        <extracomment>A history entry&apos;s answer, bulls then cows, abbreviated to fit the history&apos;s column: 4186 0б.4к.</extracomment>
        <translation>%1A%2B</translation>
    </message>
    <message>
        <source>Хочу Чаю</source>
        <extracomment>At most 8 characters, as the player&apos;s name box is narrow.</extracomment>
        <translation>想喝茶</translation>
    </message>
    <message>
        <source>               Мозг             </source>
        <extracomment>The spaces make the highlighted name bar span the Brain&apos;s column.</extracomment>
        <translation>               大脑              </translation>
    </message>
    <message>
        <source>Сюда вводите вариант числа</source>
        <translation>在这里输入你猜的数</translation>
    </message>
    <message>
        <source>Сюда вводите число быков в варианте Мозга</source>
        <translation>在这里输入大脑这次猜测有几个A</translation>
    </message>
    <message>
        <source>Сюда вводите число коров в варианте Мозга</source>
        <translation>在这里输入大脑这次猜测有几个B</translation>
    </message>
    <message>
        <source>&amp;Игра</source>
        <translation>游戏(&amp;G)</translation>
    </message>
    <message>
        <source>&amp;Новая Игра</source>
        <translation>新游戏(&amp;N)</translation>
    </message>
    <message>
        <source>Начать новую игру</source>
        <translation>开始新游戏</translation>
    </message>
    <message>
        <source>&amp;Выход</source>
        <translation>退出(&amp;Q)</translation>
    </message>
    <message>
        <source>Выход из программы</source>
        <translation>退出游戏</translation>
    </message>
    <message>
        <source>П&amp;анель</source>
        <translation>面板(&amp;P)</translation>
    </message>
    <message>
        <source>Вызов панели (для вашего удобства)</source>
        <translation>打开面板（方便记录）</translation>
    </message>
    <message>
        <source>&amp;Помощь</source>
        <translation>帮助(&amp;H)</translation>
    </message>
    <message>
        <source>&amp;Описание игры</source>
        <translation>玩法(&amp;H)</translation>
    </message>
    <message>
        <source>Вызов описания игры</source>
        <translation>显示游戏规则</translation>
    </message>
    <message>
        <source>О &amp;программе...</source>
        <translation>关于 Verdolin(&amp;A)</translation>
    </message>
    <message>
        <source>Это ваше имя</source>
        <translation>这是你的名字</translation>
    </message>
    <message>
        <source>Счет</source>
        <translation>比分</translation>
    </message>
    <message>
        <source>быков  коров</source>
        <extracomment>The heads over the bulls field and the cows field, side by side.</extracomment>
        <translation>      A   B</translation>
    </message>
    <message>
        <source>Число :</source>
        <translation>猜测：</translation>
    </message>
    <message>
        <source>Вариант Мозга</source>
        <translation>大脑的猜测</translation>
    </message>
    <message>
        <source>Ваши ответы на варианты Мозга</source>
        <translation>你对大脑猜测的回答</translation>
    </message>
    <message>
        <source>Ответы Мозга на ваши варианты</source>
        <translation>大脑对你猜测的回答</translation>
    </message>
    <message>
        <source>ОК   </source>
        <translation>确定</translation>
    </message>
    <message>
        <source>Отмена </source>
        <translation>取消</translation>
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
        <translation>用法：verdolin [选项]
与电脑对战的猜数字（1A2B）：在电脑猜中你的数之前，先猜出电脑的四位数。
游戏使用桌面语言中它认识的第一种语言，一种都不认识时使用俄语
（LANGUAGE=en verdolin 以英语启动）。
游戏的语言：%1。

选项：
  -h, --help     显示此帮助并退出。
  -v, --version  显示版本和许可证并退出。

也接受 Qt 的标准选项，如 -platform、-style 或 -display。
任何选项都不会改变游戏。
</translation>
    </message>
    <message>
        <source>русский</source>
        <extracomment>The name of the language of this translation, in the language itself and as it is written inside a sentence: English, Deutsch, français.</extracomment>
        <translation>简体中文</translation>
    </message>
    <message>
        <source>© 2026 команда Verdolin
Лицензия: MIT &lt;https://opensource.org/licenses/MIT&gt;
Это свободная программа: вы можете изменять и распространять её.
Никаких гарантий в той мере, в какой это допускает закон.
</source>
        <translation>© 2026 Verdolin 团队
许可证：MIT &lt;https://opensource.org/licenses/MIT&gt;
这是自由软件：你可以自由修改和重新发布它。
在法律允许的范围内，不提供任何担保。
</translation>
    </message>
    <message>
        <source>Справка: verdolin --help.</source>
        <extracomment>After the reason the command line was refused, on the same line.</extracomment>
        <translation>详情请运行“verdolin --help”。</translation>
    </message>
    <message>
        <source>Неизвестный параметр «%1».</source>
        <translation>未知选项“%1”。</translation>
    </message>
    <message>
        <source>Лишний аргумент «%1»: игра не принимает аргументов.</source>
        <translation>多余的参数“%1”：游戏不接受参数。</translation>
    </message>
    <message>
        <source>Нет значения после «%1».</source>
        <translation>“%1”后面缺少值。</translation>
    </message>
    <message>
        <source>Лишнее значение после «%1».</source>
        <translation>“%1”后面有多余的值。</translation>
    </message>
    <message>
        <source>не удаётся открыть окно: нет графического дисплея (заданы ли DISPLAY или WAYLAND_DISPLAY?)</source>
        <translation>无法打开窗口：没有可用的图形显示（是否设置了 DISPLAY 或 WAYLAND_DISPLAY？）</translation>
    </message>
    <message>
        <source>%1=%2: в таком масштабе окна не нарисовать; укажите число от %3 до %4.</source>
        <extracomment>%1=%2: an environment variable and what it holds (QT_SCALE_FACTOR=nan); %3 and %4: the smallest and the largest scale, written as the variable takes them (1, 10).</extracomment>
        <translation>%1=%2：无法以此缩放比例绘制窗口；请给出 %3 到 %4 之间的数。</translation>
    </message>
    <message>
        <source>экран просит масштаб %1, а окна рисуются только в масштабе от %2 до %3.</source>
        <extracomment>%1: the scale the screen asks for (16, 0.5); %2 and %3: the smallest and the largest scale the windows are drawn at (1, 10).</extracomment>
        <translation>屏幕要求缩放比例 %1，但窗口只能以 %2 到 %3 的比例绘制。</translation>
    </message>
    <message>
        <source>Окна рисуются в масштабе от %1 до %2: в этих пределах должны лежать
QT_SCALE_FACTOR, каждый множитель QT_SCREEN_SCALE_FACTORS и масштаб экрана.
</source>
        <extracomment>Follows verdolin --help, lines of at most 80 characters; the names of the variables stay as they are. %1 and %2: the smallest and the largest scale (1, 10).</extracomment>
        <translation>窗口以 %1 到 %2 的缩放比例绘制：QT_SCALE_FACTOR、QT_SCREEN_SCALE_FACTORS
中的每个因子以及屏幕自身的缩放比例都必须在此范围内。
</translation>
    </message>
    <message>
        <source>нет платформы Qt «%1»; есть платформы: %2.</source>
        <extracomment>%1: the platform asked for with -platform or QT_QPA_PLATFORM; %2: the platforms there are, by their names (offscreen, wayland, xcb).</extracomment>
        <translation>没有 Qt 平台“%1”；可用的平台有：%2。</translation>
    </message>
</context>
<context>
    <name>Compromis</name>
    <message>
        <source>Ничья!</source>
        <translation>平局！</translation>
    </message>
</context>
<context>
    <name>Example</name>
    <message>
        <source>Пример</source>
        <translation>示例</translation>
    </message>
    <message>
        <source>Пусть Мозг загадал число &quot;1234&quot;.</source>
        <translation>假设大脑的数是1234。</translation>
    </message>
    <message>
        <source>Вот таблица соответствий вариантов чисел  количеству быков  и  коров :</source>
        <translation>下面是几个猜测各得几A几B：</translation>
    </message>
    <message>
        <source>5678 - 0б.0к. 9856 - 0б.0к.</source>
        <translation>5678 – 0A0B 9856 – 0A0B</translation>
    </message>
    <message>
        <source>здесь вообще нет цифр 1,2,3 или 4.</source>
        <translation>两个数里都没有1、2、3、4。</translation>
    </message>
    <message>
        <source>1234 - 4б.0к.</source>
        <translation>1234 – 4A0B</translation>
    </message>
    <message>
        <source>число совпадает с загаданным.</source>
        <translation>正是大脑的数。</translation>
    </message>
    <message>
        <source>4321 - 0б.4к. 3412 - 0б.4к.</source>
        <translation>4321 – 0A4B 3412 – 0A4B</translation>
    </message>
    <message>
        <source>все цифры данного числа присутствуют в загаданном,  но  ни одна не совпадает по местоположению.</source>
        <translation>每个数字都在大脑的数里，但位置都不对。</translation>
    </message>
    <message>
        <source>1268 - 2б.0к.</source>
        <translation>1268 – 2A0B</translation>
    </message>
    <message>
        <source>1 и 2 совпадают по местоположению, а 6 и 8 отсутствуют в загаданном.</source>
        <translation>1和2位置正确，6和8根本不在大脑的数里。</translation>
    </message>
    <message>
        <source>1742 - 1б.2к.</source>
        <translation>1742 – 1A2B</translation>
    </message>
    <message>
        <source>1 совпадает по местоположению, 4 и 2 просто присутствуют. 7 - отсутствует.</source>
        <translation>1位置正确，4和2在数里但位置不对，7不在数里。</translation>
    </message>
    <message>
        <source>OK   </source>
        <translation>确定</translation>
    </message>
</context>
<context>
    <name>Help</name>
    <message>
        <source>Правила игры</source>
        <translation>游戏规则</translation>
    </message>
    <message>
        <source>Ответ Мозга на ваш вариант</source>
        <translation>大脑对你猜测的回答</translation>
    </message>
    <message>
        <source>Сюда вводите число, которе поможет вам отгадать число мозга</source>
        <translation>在这里输入猜测，逐步逼近大脑的数</translation>
    </message>
    <message>
        <source>Ваше имя</source>
        <translation>你的名字</translation>
    </message>
    <message>
        <source>Счет</source>
        <translation>比分</translation>
    </message>
    <message>
        <source>Кто зеленый - тому и принадлежит ход </source>
        <translation>谁是绿色就轮到谁</translation>
    </message>
    <message>
        <source>Вариант числа - его дает Мозг, пытаясь отгадать ваше число</source>
        <translation>大脑为猜出你的数而给出的猜测</translation>
    </message>
    <message>
        <source>Сюда вводите ваш ответ на вариант Мозга</source>
        <translation>在这里输入你对大脑猜测的回答</translation>
    </message>
    <message>
        <source>Это для контроля</source>
        <translation>用于核对</translation>
    </message>
    <message>
        <source>Это окно дает подсказки и комментарии</source>
        <translation>这里显示提示和说明</translation>
    </message>
    <message>
        <source>Сюда я ввел загаданное мной число</source>
        <translation>我在这里输入了自己想的数</translation>
    </message>
    <message>
        <source>В эти 4 поля я ввожу цифры, которые отгадал</source>
        <translation>我在这4格里输入已猜中的数字</translation>
    </message>
    <message>
        <source>Зеленым я помечаю отгаданные цифры, серым отсутствующие, а красным... когда как</source>
        <translation>猜中的数字我标成绿色，没有的标成灰色，红色嘛……随心情</translation>
    </message>
    <message>
        <source>Пример использования Панели</source>
        <translation>面板使用示例</translation>
    </message>
    <message>
        <source>пример</source>
        <translation>示例</translation>
    </message>
    <message>
        <source>Правила  можно  понять  быстрее  посмотрев</source>
        <extracomment>The link &quot;пример&quot; and a full stop follow on the same line.</extracomment>
        <translation>想看看规则在游戏中怎么用，请看这个</translation>
    </message>
    <message>
        <source>Назначение некоторых объектов</source>
        <translation>一些控件的用途</translation>
    </message>
    <message>
        <source>Мозг  и  вы  загадываете по четырехзначному числу.  В загаданном числе не должно быть нуля,  и  цифры не должны  повторяться.  Цель игры - отгадать  число  противника.  Победит  тот,  кто   первый   это</source>
        <extracomment>Exactly three lines on the page; the next text goes on from the fourth.</extracomment>
        <translation>大脑和你各想一个四位数，数中不能有0，每个数字也不能重复出现。游戏的目标是猜出对手的数，谁先猜中，谁就获胜。游戏规则也允许平局：如果你们双方用同样的步数</translation>
    </message>
    <message>
        <source>сделает.   Правила  игры  допускают  ничью.  Ничья   будет,  если  вы отгадали  числа  друг-друга  за  одинаковое  число  ходов. </source>
        <translation>猜中了对方的数，就是平局。</translation>
    </message>
    <message>
        <source>Итак,   вы   загадали   число.   Мозг  ходит  первым   и   сообщает  вам вариант  числа.   Вы   сравниваете  его  с  загаданным   и  сообщаете количество быков и коров.</source>
        <translation>那么，你已经想好了一个数。大脑先走，告诉你它的猜测。你把它和自己的数比较，然后告诉大脑它得了几A几B。</translation>
    </message>
    <message>
        <source>Один  бык  означает, что  какая-то цифра  в  вашем  варианте числа присутствует    и    совпадает    по    местоположению   с   цифрой    в загаданном   Мозгом  числе.   Одна  корова  означает,  что  какая-то</source>
        <extracomment>Exactly three lines on the page; the next text goes on from the fourth.</extracomment>
        <translation>1A表示：你的猜测中有一个数字也出现在大脑想好的数里，而且它所在的位置也完全相同。1B则表示：你的猜测中有一个数字也出现在大脑想好的数里，但是</translation>
    </message>
    <message>
        <source>цифра     в     вашем      варианте      числа      присутствует     в    числе загаданном   Мозгом,  но  по местоположению  с  ней  не  совпадает.</source>
        <translation>所在的位置不同。</translation>
    </message>
    <message>
        <source>Помимо  всего прочего,  в  программе  предусмотрена  панель.  Она предназначена  исключительно  для  вашего  удобства   и  никак  не  влияет на  ход  игры.  Сюда  вы  можете поместить загаданное  вами </source>
        <extracomment>Exactly three lines on the page; the next text goes on from the fourth.</extracomment>
        <translation>此外，游戏还提供一个面板。它只是为了方便你，对游戏进程没有任何影响。你可以把自己的数放在这里（大脑看不到），让它自动回答大脑的猜测（“自动”</translation>
    </message>
    <message>
        <source>число (Мозг его там не увидит), автоматизировать ваши ответы на варианты мозга (кнопка &quot;Авто&quot;),  а так-же помечать цифры,  которые вы  уже  отгадали,  отсутствующие цифры  и  т.д.    А  вообще,  панель вы  можете  использовать  как  вам  угодно.</source>
        <translation>按钮），还可以标记已经猜中的数字、不存在的数字等等。总之，面板你想怎么用都行。</translation>
    </message>
    <message>
        <source>Значок игры: зелёная рогатая голова</source>
        <translation>游戏图标：长角的绿色脑袋</translation>
    </message>
    <message>
        <source>Название игры: Verdolin</source>
        <translation>游戏名称：Verdolin</translation>
    </message>
    <message>
        <source>Главное окно посреди игры, с подписями: ваше имя, счёт, ход Мозга, его вариант числа 4186 и ваш ответ на него, оба столбца ходов и окно подсказок</source>
        <translation>游戏中的主窗口，标注了：你的名字、比分、大脑的回合、它的猜测4186和你的回答、双方的猜测栏以及提示栏</translation>
    </message>
    <message>
        <source>Панель во время игры, с подписями: загаданное число 6814, цифра 5 в третьем поле, цифры, помеченные цветом, и кнопка «Авто»</source>
        <translation>游戏中的面板，标注了：想好的数6814、第三格里的数字5、标上颜色的数字，以及“自动”按钮</translation>
    </message>
    <message>
        <source>При нажатии этой кнопки, компьютер сравнивает       ваше число              с вариантом   мозга,    определяет число быков и коров, и записывает их в соответствующие поля.</source>
        <extracomment>The wide gaps end the third and the fifth line, where the picture&apos;s leader lines to the number field and the button start.</extracomment>
        <translation>按下这个按钮，电脑会把你的数和大脑的猜测比较，数出几A几B，并填入相应的格子。</translation>
    </message>
</context>
<context>
    <name>Message</name>
    <message>
        <source>Чтобы начать игру выберете пункт &quot;Новая Игра&quot; в меню &quot;Игра&quot;.</source>
        <translation>要开始游戏，请在“游戏”菜单中选择“新游戏”。</translation>
    </message>
    <message>
        <source>Мозг выдал свой вариант числа. Сколько в нем быков и коров?</source>
        <translation>大脑给出了它的猜测。它得了几A几B？</translation>
    </message>
    <message>
        <source>Уверены?  Тогда нажмите &quot;ОК&quot;.  Иначе нажмите &quot;Отмена&quot;.</source>
        <translation>确定吗？是就按“确定”，否则按“取消”。</translation>
    </message>
    <message>
        <source>Сумма быков и коров не может превышать 4-х!   Смотрите правила игры.</source>
        <translation>A和B加起来不能超过4！请看游戏规则。</translation>
    </message>
    <message>
        <source>Введите вариант числа. Мозг ответит вам сколько в нем быков и коров.</source>
        <translation>请输入你的猜测。大脑会告诉你它得了几A几B。</translation>
    </message>
    <message>
        <source>Цифры не должны повторяться!</source>
        <translation>数字不能重复！</translation>
    </message>
    <message>
        <source>Мозг отгадал ваше число.</source>
        <translation>大脑猜中了你的数。</translation>
    </message>
    <message>
        <source>Мозг проиграл - вы общипали его как цыпленка!</source>
        <translation>大脑输了——你把它打得落花流水！</translation>
    </message>
    <message>
        <source>В этот раз Мозгу повезло, и он выиграл. Но так будет не всегда...</source>
        <translation>这次大脑运气好，赢了。但不会每次都这么走运！</translation>
    </message>
    <message>
        <source>Ничья - Победила Дружба!</source>
        <translation>平局——友谊第一！</translation>
    </message>
    <message>
        <source>Вы где-то неправильно сообщили количество быков и коров.</source>
        <translation>你在某次回答中把A或B的个数报错了。</translation>
    </message>
</context>
<context>
    <name>Outcome</name>
    <message>
        <source>Хотите сыграть еще раз?</source>
        <translation>还想再玩一局吗？</translation>
    </message>
    <message>
        <source>Да   </source>
        <translation>是</translation>
    </message>
    <message>
        <source>Нет  </source>
        <translation>否</translation>
    </message>
</context>
<context>
    <name>Over</name>
    <message>
        <source>Проигрыш...</source>
        <translation>失败</translation>
    </message>
    <message>
        <source>Вы проиграли</source>
        <translation>你输了</translation>
    </message>
    <message>
        <source>Число Мозга:</source>
        <translation>大脑的数：</translation>
    </message>
</context>
<context>
    <name>Panel</name>
    <message>
        <source>Панель</source>
        <translation>面板</translation>
    </message>
    <message>
        <source>Сюда вы можете поместить ваше число</source>
        <translation>你可以把自己的数放在这里</translation>
    </message>
    <message>
        <source>Сюда вы можете поместить одну цифру</source>
        <translation>你可以在这里放一个数字</translation>
    </message>
    <message>
        <source>Ваше число</source>
        <translation>你的数</translation>
    </message>
    <message>
        <source>Поле %1</source>
        <translation>第 %1 格</translation>
    </message>
    <message>
        <source>Вопросительный знак</source>
        <translation>问号</translation>
    </message>
    <message>
        <source>Восклицательный знак</source>
        <translation>感叹号</translation>
    </message>
    <message>
        <source>Звёздочка</source>
        <translation>星号</translation>
    </message>
    <message>
        <source>Очистка</source>
        <translation>清除</translation>
    </message>
    <message>
        <source>Авто</source>
        <translation>自动</translation>
    </message>
    <message>
        <source>Закрыть</source>
        <translation>关闭</translation>
    </message>
</context>
<context>
    <name>Spoken</name>
    <message numerus="yes">
        <source>%n коров</source>
        <translation>
            <numerusform>%n B</numerusform>
        </translation>
    </message>
    <message numerus="yes">
        <source>%n быков</source>
        <translation>
            <numerusform>%n A</numerusform>
        </translation>
    </message>
    <message>
        <source>пока пусто</source>
        <translation>还没有</translation>
    </message>
    <message>
        <source>у вас %1, у Мозга %2</source>
        <translation>你 %1，大脑 %2</translation>
    </message>
    <message>
        <source>синяя</source>
        <translation>蓝色</translation>
    </message>
    <message>
        <source>серая</source>
        <translation>灰色</translation>
    </message>
    <message>
        <source>зелёная</source>
        <translation>绿色</translation>
    </message>
    <message>
        <source>красная</source>
        <translation>红色</translation>
    </message>
    <message>
        <source>Вариант Мозга: %1. %2</source>
        <translation>大脑的猜测：%1。%2</translation>
    </message>
    <message>
        <source>Ответ Мозга: %1.</source>
        <translation>大脑的回答：%1。</translation>
    </message>
    <message>
        <source>Ваш вариант: %1.</source>
        <translation>你的猜测：%1。</translation>
    </message>
    <message>
        <source>Счёт: %1.</source>
        <translation>比分：%1。</translation>
    </message>
    <message>
        <source>Ваш ход.</source>
        <translation>轮到你了。</translation>
    </message>
    <message>
        <source>Ход Мозга.</source>
        <translation>轮到大脑了。</translation>
    </message>
    <message>
        <source>%1, ваш ход</source>
        <translation>%1，轮到你</translation>
    </message>
    <message>
        <source>Мозг, ход Мозга</source>
        <translation>大脑，轮到大脑</translation>
    </message>
    <message>
        <source>Мозг</source>
        <translation>大脑</translation>
    </message>
    <message>
        <source>Счёт: %1</source>
        <translation>比分：%1</translation>
    </message>
    <message>
        <source>Вариант Мозга: %1</source>
        <translation>大脑的猜测：%1</translation>
    </message>
    <message>
        <source>нет</source>
        <translation>无</translation>
    </message>
    <message>
        <source>Число быков: %1</source>
        <translation>A：%1</translation>
    </message>
    <message>
        <source>не введено</source>
        <translation>未输入</translation>
    </message>
    <message>
        <source>Число коров: %1</source>
        <translation>B：%1</translation>
    </message>
    <message>
        <source>Ваш вариант: %1</source>
        <translation>你的猜测：%1</translation>
    </message>
    <message>
        <source>пусто</source>
        <translation>空</translation>
    </message>
    <message>
        <source>Число Мозга: %1</source>
        <translation>大脑的数：%1</translation>
    </message>
    <message>
        <source>Цифра %1, %2</source>
        <translation>数字 %1，%2</translation>
    </message>
</context>
<context>
    <name>Welcome</name>
    <message>
        <source>Добро пожаловать!</source>
        <translation>欢迎！</translation>
    </message>
    <message>
        <source>Введите ваше имя</source>
        <translation>请输入你的名字</translation>
    </message>
    <message>
        <source>OK   </source>
        <translation>确定</translation>
    </message>
</context>
<context>
    <name>Win</name>
    <message>
        <source>Победа!</source>
        <translation>胜利！</translation>
    </message>
    <message>
        <source>Вы победили!</source>
        <translation>你赢了！</translation>
    </message>
</context>
<context>
    <name>YourError</name>
    <message>
        <source>Вы где-то ошиблись!</source>
        <translation>你哪里弄错了！</translation>
    </message>
    <message>
        <source>(проверьте ваши ответы)</source>
        <translation>（请检查你的回答）</translation>
    </message>
    <message>
        <source>Нет</source>
        <translation>否</translation>
    </message>
</context>
<context>
    <name>YourNumber</name>
    <message>
        <source>Мозг отгадал число!</source>
        <translation>大脑猜中了！</translation>
    </message>
    <message>
        <source>Ваше число :  </source>
        <translation>你的数：</translation>
    </message>
    <message>
        <source>У вас остался последний ход!</source>
        <translation>你还剩最后一步！</translation>
    </message>
    <message>
        <source>Если сейчас вы не отгадаете</source>
        <translation>如果这一步你没猜中</translation>
    </message>
    <message>
        <source>число, то вы проиграете</source>
        <translation>大脑的数，你就输了</translation>
    </message>
    <message>
        <source>OK  </source>
        <translation>确定</translation>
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
        <translation>猜数字</translation>
    </message>
    <message>
        <source>Guess the computer&apos;s four-digit number before it guesses yours</source>
        <translation>在电脑猜中你的数之前，先猜出它的四位数</translation>
    </message>
    <message>
        <source>bulls;cows;number;guess;logic;</source>
        <extracomment>Words a player may look for the game by, each ended by a semicolon; as many as the language needs.</extracomment>
        <translation>猜数字;1A2B;数字;猜;推理;益智;</translation>
    </message>
    <message>
        <source>Bulls and cows against the computer</source>
        <translation>与电脑对战的猜数字</translation>
    </message>
    <message>
        <source>You and the computer each hide a four-digit number with different digits from 1 to 9 and take turns guessing the other&apos;s number. Every guess is answered with bulls, right digits in the right place, and cows, right digits in another place.</source>
        <translation>你和电脑各藏一个由1到9中不同数字组成的四位数，轮流猜对方的数。每次猜测都会得到几A几B的回答：A是数字和位置都对，B是数字对但位置不对。</translation>
    </message>
    <message>
        <source>Whoever finds the other&apos;s number first wins. A notepad panel keeps track of your own number and of the digits you have ruled out.</source>
        <translation>先猜出对方数字的一方获胜。记事面板可以帮你记下自己的数和已经排除的数字。</translation>
    </message>
    <message>
        <source>The game speaks the desktop&apos;s language where it knows it, and Russian where it does not.</source>
        <translation>游戏会使用桌面的语言（如果它认识的话），否则使用俄语。</translation>
    </message>
    <message>
        <source>bulls</source>
        <translation>1A2B</translation>
    </message>
    <message>
        <source>cows</source>
        <translation>猜数字</translation>
    </message>
    <message>
        <source>number</source>
        <translation>数字</translation>
    </message>
    <message>
        <source>guess</source>
        <translation>猜</translation>
    </message>
    <message>
        <source>logic</source>
        <translation>推理</translation>
    </message>
</context>
</TS>
