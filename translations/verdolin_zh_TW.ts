<?xml version="1.0" encoding="utf-8"?>
<!DOCTYPE TS>
<TS version="2.1" language="zh_TW" sourcelanguage="ru_RU">
<context>
    <name>About</name>
    <message>
        <source>О программе...</source>
        <translation>關於 Verdolin</translation>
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
        <translation>© 2026 Verdolin 團隊</translation>
    </message>
    <message>
        <source>Логическая игра «Быки и коровы» против компьютера</source>
        <translation>與電腦對戰的推理遊戲「猜數字」（1A2B）</translation>
    </message>
    <message>
        <source>Программирование и дизайн: команда Verdolin</source>
        <translation>程式設計與美術：Verdolin 團隊</translation>
    </message>
    <message>
        <source>Тестирование: команда Verdolin</source>
        <translation>測試：Verdolin 團隊</translation>
    </message>
    <message>
        <source>Программа бесплатная: вы можете свободно пользоваться ею и делиться ею с другими. Она предоставляется «как есть», без каких-либо гарантий; авторы не отвечают за последствия её использования.</source>
        <translation>本程式是免費軟體：你可以隨意使用，也可以與他人分享。本程式依「現狀」提供，不做任何保證；作者對使用本程式造成的任何後果概不負責。</translation>
    </message>
    <message>
        <source>Используйте на свой страх и риск и не забудьте обновить базы вашего антивируса. Всего хорошего.</source>
        <translation>使用風險自負，別忘了隨時更新防毒軟體。祝一切順利！</translation>
    </message>
    <message>
        <source>OK   </source>
        <translation>確定</translation>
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
        <translation>               大腦              </translation>
    </message>
    <message>
        <source>Сюда вводите вариант числа</source>
        <translation>在這裡輸入你猜的數</translation>
    </message>
    <message>
        <source>Сюда вводите число быков в варианте Мозга</source>
        <translation>在這裡輸入大腦這次猜測有幾個A</translation>
    </message>
    <message>
        <source>Сюда вводите число коров в варианте Мозга</source>
        <translation>在這裡輸入大腦這次猜測有幾個B</translation>
    </message>
    <message>
        <source>&amp;Игра</source>
        <translation>遊戲(&amp;G)</translation>
    </message>
    <message>
        <source>&amp;Новая Игра</source>
        <translation>新遊戲(&amp;N)</translation>
    </message>
    <message>
        <source>Начать новую игру</source>
        <translation>開始新遊戲</translation>
    </message>
    <message>
        <source>&amp;Выход</source>
        <translation>結束(&amp;Q)</translation>
    </message>
    <message>
        <source>Выход из программы</source>
        <translation>結束遊戲</translation>
    </message>
    <message>
        <source>П&amp;анель</source>
        <translation>面板(&amp;P)</translation>
    </message>
    <message>
        <source>Вызов панели (для вашего удобства)</source>
        <translation>開啟面板（方便記錄）</translation>
    </message>
    <message>
        <source>&amp;Помощь</source>
        <translation>說明(&amp;H)</translation>
    </message>
    <message>
        <source>&amp;Описание игры</source>
        <translation>玩法(&amp;H)</translation>
    </message>
    <message>
        <source>Вызов описания игры</source>
        <translation>顯示遊戲規則</translation>
    </message>
    <message>
        <source>О &amp;программе...</source>
        <translation>關於 Verdolin(&amp;A)</translation>
    </message>
    <message>
        <source>Это ваше имя</source>
        <translation>這是你的名字</translation>
    </message>
    <message>
        <source>Счет</source>
        <translation>比數</translation>
    </message>
    <message>
        <source>быков  коров</source>
        <extracomment>The heads over the bulls field and the cows field, side by side.</extracomment>
        <translation>      A   B</translation>
    </message>
    <message>
        <source>Число :</source>
        <translation>猜測：</translation>
    </message>
    <message>
        <source>Вариант Мозга</source>
        <translation>大腦的猜測</translation>
    </message>
    <message>
        <source>Ваши ответы на варианты Мозга</source>
        <translation>你對大腦猜測的回答</translation>
    </message>
    <message>
        <source>Ответы Мозга на ваши варианты</source>
        <translation>大腦對你猜測的回答</translation>
    </message>
    <message>
        <source>ОК   </source>
        <translation>確定</translation>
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
        <translation>用法：verdolin [選項]
與電腦對戰的猜數字（1A2B）：在電腦猜中你的數之前，先猜出電腦的四位數。
遊戲使用桌面語言中它認得的第一種語言，一種都不認得時使用俄語
（LANGUAGE=en verdolin 以英語啟動）。
遊戲的語言：%1。

選項：
  -h, --help     顯示這份說明並結束。
  -v, --version  顯示版本和授權條款並結束。

也接受 Qt 的標準選項，例如 -platform、-style 或 -display。
任何選項都不會改變遊戲。
</translation>
    </message>
    <message>
        <source>русский</source>
        <extracomment>The name of the language of this translation, in the language itself and as it is written inside a sentence: English, Deutsch, français.</extracomment>
        <translation>繁體中文</translation>
    </message>
    <message>
        <source>© 2026 команда Verdolin
Лицензия: MIT &lt;https://opensource.org/licenses/MIT&gt;
Это свободная программа: вы можете изменять и распространять её.
Никаких гарантий в той мере, в какой это допускает закон.
</source>
        <translation>© 2026 Verdolin 團隊
授權條款：MIT &lt;https://opensource.org/licenses/MIT&gt;
這是自由軟體：你可以自由修改和重新散布它。
在法律允許的範圍內，不提供任何擔保。
</translation>
    </message>
    <message>
        <source>Справка: verdolin --help.</source>
        <extracomment>After the reason the command line was refused, on the same line.</extracomment>
        <translation>詳情請執行「verdolin --help」。</translation>
    </message>
    <message>
        <source>Неизвестный параметр «%1».</source>
        <translation>未知的選項「%1」。</translation>
    </message>
    <message>
        <source>Лишний аргумент «%1»: игра не принимает аргументов.</source>
        <translation>多餘的引數「%1」：遊戲不接受引數。</translation>
    </message>
    <message>
        <source>Нет значения после «%1».</source>
        <translation>「%1」後面缺少值。</translation>
    </message>
    <message>
        <source>Лишнее значение после «%1».</source>
        <translation>「%1」後面有多餘的值。</translation>
    </message>
    <message>
        <source>не удаётся открыть окно: нет графического дисплея (заданы ли DISPLAY или WAYLAND_DISPLAY?)</source>
        <translation>無法開啟視窗：沒有可用的圖形顯示器（是否設定了 DISPLAY 或 WAYLAND_DISPLAY？）</translation>
    </message>
    <message>
        <source>%1=%2: в таком масштабе окна не нарисовать; укажите число от %3 до %4.</source>
        <extracomment>%1=%2: an environment variable and what it holds (QT_SCALE_FACTOR=nan); %3 and %4: the smallest and the largest scale, written as the variable takes them (1, 10).</extracomment>
        <translation>%1=%2：無法以此縮放比例繪製視窗；請給出 %3 到 %4 之間的數。</translation>
    </message>
    <message>
        <source>экран просит масштаб %1, а окна рисуются только в масштабе от %2 до %3.</source>
        <extracomment>%1: the scale the screen asks for (16, 0.5); %2 and %3: the smallest and the largest scale the windows are drawn at (1, 10).</extracomment>
        <translation>螢幕要求縮放比例 %1，但視窗只能以 %2 到 %3 的比例繪製。</translation>
    </message>
    <message>
        <source>Окна рисуются в масштабе от %1 до %2: в этих пределах должны лежать
QT_SCALE_FACTOR, каждый множитель QT_SCREEN_SCALE_FACTORS и масштаб экрана.
</source>
        <extracomment>Follows verdolin --help, lines of at most 80 characters; the names of the variables stay as they are. %1 and %2: the smallest and the largest scale (1, 10).</extracomment>
        <translation>視窗以 %1 到 %2 的縮放比例繪製：QT_SCALE_FACTOR、QT_SCREEN_SCALE_FACTORS
中的每個因子以及螢幕自身的縮放比例都必須在此範圍內。
</translation>
    </message>
    <message>
        <source>нет платформы Qt «%1»; есть платформы: %2.</source>
        <extracomment>%1: the platform asked for with -platform or QT_QPA_PLATFORM; %2: the platforms there are, by their names (offscreen, wayland, xcb).</extracomment>
        <translation>沒有 Qt 平臺「%1」；可用的平臺有：%2。</translation>
    </message>
</context>
<context>
    <name>Compromis</name>
    <message>
        <source>Ничья!</source>
        <translation>平手！</translation>
    </message>
</context>
<context>
    <name>Example</name>
    <message>
        <source>Пример</source>
        <translation>範例</translation>
    </message>
    <message>
        <source>Пусть Мозг загадал число &quot;1234&quot;.</source>
        <translation>假設大腦的數是1234。</translation>
    </message>
    <message>
        <source>Вот таблица соответствий вариантов чисел  количеству быков  и  коров :</source>
        <translation>下面是幾個猜測各得幾A幾B：</translation>
    </message>
    <message>
        <source>5678 - 0б.0к. 9856 - 0б.0к.</source>
        <translation>5678 – 0A0B 9856 – 0A0B</translation>
    </message>
    <message>
        <source>здесь вообще нет цифр 1,2,3 или 4.</source>
        <translation>兩個數裡都沒有1、2、3、4。</translation>
    </message>
    <message>
        <source>1234 - 4б.0к.</source>
        <translation>1234 – 4A0B</translation>
    </message>
    <message>
        <source>число совпадает с загаданным.</source>
        <translation>正是大腦的數。</translation>
    </message>
    <message>
        <source>4321 - 0б.4к. 3412 - 0б.4к.</source>
        <translation>4321 – 0A4B 3412 – 0A4B</translation>
    </message>
    <message>
        <source>все цифры данного числа присутствуют в загаданном,  но  ни одна не совпадает по местоположению.</source>
        <translation>每個數字都在大腦的數裡，但位置都不對。</translation>
    </message>
    <message>
        <source>1268 - 2б.0к.</source>
        <translation>1268 – 2A0B</translation>
    </message>
    <message>
        <source>1 и 2 совпадают по местоположению, а 6 и 8 отсутствуют в загаданном.</source>
        <translation>1和2位置正確，6和8根本不在大腦的數裡。</translation>
    </message>
    <message>
        <source>1742 - 1б.2к.</source>
        <translation>1742 – 1A2B</translation>
    </message>
    <message>
        <source>1 совпадает по местоположению, 4 и 2 просто присутствуют. 7 - отсутствует.</source>
        <translation>1位置正確，4和2在數裡但位置不對，7不在數裡。</translation>
    </message>
    <message>
        <source>OK   </source>
        <translation>確定</translation>
    </message>
</context>
<context>
    <name>Help</name>
    <message>
        <source>Правила игры</source>
        <translation>遊戲規則</translation>
    </message>
    <message>
        <source>Ответ Мозга на ваш вариант</source>
        <translation>大腦對你猜測的回答</translation>
    </message>
    <message>
        <source>Сюда вводите число, которе поможет вам отгадать число мозга</source>
        <translation>在這裡輸入猜測，逐步逼近大腦的數</translation>
    </message>
    <message>
        <source>Ваше имя</source>
        <translation>你的名字</translation>
    </message>
    <message>
        <source>Счет</source>
        <translation>比數</translation>
    </message>
    <message>
        <source>Кто зеленый - тому и принадлежит ход </source>
        <translation>誰是綠色就輪到誰</translation>
    </message>
    <message>
        <source>Вариант числа - его дает Мозг, пытаясь отгадать ваше число</source>
        <translation>大腦為猜出你的數而給出的猜測</translation>
    </message>
    <message>
        <source>Сюда вводите ваш ответ на вариант Мозга</source>
        <translation>在這裡輸入你對大腦猜測的回答</translation>
    </message>
    <message>
        <source>Это для контроля</source>
        <translation>用於核對</translation>
    </message>
    <message>
        <source>Это окно дает подсказки и комментарии</source>
        <translation>這裡顯示提示和說明</translation>
    </message>
    <message>
        <source>Сюда я ввел загаданное мной число</source>
        <translation>我在這裡輸入了自己想的數</translation>
    </message>
    <message>
        <source>В эти 4 поля я ввожу цифры, которые отгадал</source>
        <translation>我在這4格裡輸入已猜中的數字</translation>
    </message>
    <message>
        <source>Зеленым я помечаю отгаданные цифры, серым отсутствующие, а красным... когда как</source>
        <translation>猜中的數字我標成綠色，沒有的標成灰色，紅色嘛……隨心情</translation>
    </message>
    <message>
        <source>Пример использования Панели</source>
        <translation>面板使用範例</translation>
    </message>
    <message>
        <source>пример</source>
        <translation>範例</translation>
    </message>
    <message>
        <source>Правила  можно  понять  быстрее  посмотрев</source>
        <extracomment>The link &quot;пример&quot; and a full stop follow on the same line.</extracomment>
        <translation>想看看規則在遊戲中怎麼用，請看這個</translation>
    </message>
    <message>
        <source>Назначение некоторых объектов</source>
        <translation>一些控制項的用途</translation>
    </message>
    <message>
        <source>Мозг  и  вы  загадываете по четырехзначному числу.  В загаданном числе не должно быть нуля,  и  цифры не должны  повторяться.  Цель игры - отгадать  число  противника.  Победит  тот,  кто   первый   это</source>
        <extracomment>Exactly three lines on the page; the next text goes on from the fourth.</extracomment>
        <translation>大腦和你各想一個四位數，數中不能有0，每個數字也不能重複出現。遊戲的目標是猜出對手的數，誰先猜中，誰就獲勝。遊戲規則也允許平手：如果你們雙方用同樣的步數</translation>
    </message>
    <message>
        <source>сделает.   Правила  игры  допускают  ничью.  Ничья   будет,  если  вы отгадали  числа  друг-друга  за  одинаковое  число  ходов. </source>
        <translation>猜中了對方的數，就是平手。</translation>
    </message>
    <message>
        <source>Итак,   вы   загадали   число.   Мозг  ходит  первым   и   сообщает  вам вариант  числа.   Вы   сравниваете  его  с  загаданным   и  сообщаете количество быков и коров.</source>
        <translation>那麼，你已經想好了一個數。大腦先走，告訴你它的猜測。你把它和自己的數比較，然後告訴大腦它得了幾A幾B。</translation>
    </message>
    <message>
        <source>Один  бык  означает, что  какая-то цифра  в  вашем  варианте числа присутствует    и    совпадает    по    местоположению   с   цифрой    в загаданном   Мозгом  числе.   Одна  корова  означает,  что  какая-то</source>
        <extracomment>Exactly three lines on the page; the next text goes on from the fourth.</extracomment>
        <translation>1A表示：你的猜測中有一個數字也出現在大腦想好的數裡，而且它所在的位置也完全相同。1B則表示：你的猜測中有一個數字也出現在大腦想好的數裡，但是</translation>
    </message>
    <message>
        <source>цифра     в     вашем      варианте      числа      присутствует     в    числе загаданном   Мозгом,  но  по местоположению  с  ней  не  совпадает.</source>
        <translation>所在的位置不同。</translation>
    </message>
    <message>
        <source>Помимо  всего прочего,  в  программе  предусмотрена  панель.  Она предназначена  исключительно  для  вашего  удобства   и  никак  не  влияет на  ход  игры.  Сюда  вы  можете поместить загаданное  вами </source>
        <extracomment>Exactly three lines on the page; the next text goes on from the fourth.</extracomment>
        <translation>此外，遊戲還提供一個面板。它只是為了方便你，對遊戲進行沒有任何影響。你可以把自己的數放在這裡（大腦看不到），讓它自動回答大腦的猜測（「自動」</translation>
    </message>
    <message>
        <source>число (Мозг его там не увидит), автоматизировать ваши ответы на варианты мозга (кнопка &quot;Авто&quot;),  а так-же помечать цифры,  которые вы  уже  отгадали,  отсутствующие цифры  и  т.д.    А  вообще,  панель вы  можете  использовать  как  вам  угодно.</source>
        <translation>按鈕），還可以標記已經猜中的數字、不存在的數字等等。總之，面板你想怎麼用都行。</translation>
    </message>
    <message>
        <source>Значок игры: зелёная рогатая голова</source>
        <translation>遊戲圖示：長角的綠色腦袋</translation>
    </message>
    <message>
        <source>Название игры: Verdolin</source>
        <translation>遊戲名稱：Verdolin</translation>
    </message>
    <message>
        <source>Главное окно посреди игры, с подписями: ваше имя, счёт, ход Мозга, его вариант числа 4186 и ваш ответ на него, оба столбца ходов и окно подсказок</source>
        <translation>遊戲中的主視窗，標註了：你的名字、比數、大腦的回合、它的猜測4186和你的回答、雙方的猜測欄以及提示欄</translation>
    </message>
    <message>
        <source>Панель во время игры, с подписями: загаданное число 6814, цифра 5 в третьем поле, цифры, помеченные цветом, и кнопка «Авто»</source>
        <translation>遊戲中的面板，標註了：想好的數6814、第三格裡的數字5、標上顏色的數字，以及「自動」按鈕</translation>
    </message>
    <message>
        <source>При нажатии этой кнопки, компьютер сравнивает       ваше число              с вариантом   мозга,    определяет число быков и коров, и записывает их в соответствующие поля.</source>
        <extracomment>The wide gaps end the third and the fifth line, where the picture&apos;s leader lines to the number field and the button start.</extracomment>
        <translation>按下這個按鈕，電腦會把你的數和大腦的猜測比較，數出幾A幾B，並填入相應的格子。</translation>
    </message>
</context>
<context>
    <name>Message</name>
    <message>
        <source>Чтобы начать игру выберете пункт &quot;Новая Игра&quot; в меню &quot;Игра&quot;.</source>
        <translation>要開始遊戲，請在「遊戲」選單中選擇「新遊戲」。</translation>
    </message>
    <message>
        <source>Мозг выдал свой вариант числа. Сколько в нем быков и коров?</source>
        <translation>大腦給出了它的猜測。它得了幾A幾B？</translation>
    </message>
    <message>
        <source>Уверены?  Тогда нажмите &quot;ОК&quot;.  Иначе нажмите &quot;Отмена&quot;.</source>
        <translation>確定嗎？是就按「確定」，否則按「取消」。</translation>
    </message>
    <message>
        <source>Сумма быков и коров не может превышать 4-х!   Смотрите правила игры.</source>
        <translation>A和B加起來不能超過4！請看遊戲規則。</translation>
    </message>
    <message>
        <source>Введите вариант числа. Мозг ответит вам сколько в нем быков и коров.</source>
        <translation>請輸入你的猜測。大腦會告訴你它得了幾A幾B。</translation>
    </message>
    <message>
        <source>Цифры не должны повторяться!</source>
        <translation>數字不能重複！</translation>
    </message>
    <message>
        <source>Мозг отгадал ваше число.</source>
        <translation>大腦猜中了你的數。</translation>
    </message>
    <message>
        <source>Мозг проиграл - вы общипали его как цыпленка!</source>
        <translation>大腦輸了——你把它打得落花流水！</translation>
    </message>
    <message>
        <source>В этот раз Мозгу повезло, и он выиграл. Но так будет не всегда...</source>
        <translation>這次大腦運氣好，贏了。但不會每次都這麼走運！</translation>
    </message>
    <message>
        <source>Ничья - Победила Дружба!</source>
        <translation>平手——友誼第一！</translation>
    </message>
    <message>
        <source>Вы где-то неправильно сообщили количество быков и коров.</source>
        <translation>你在某次回答中把A或B的個數報錯了。</translation>
    </message>
</context>
<context>
    <name>Outcome</name>
    <message>
        <source>Хотите сыграть еще раз?</source>
        <translation>還想再玩一局嗎？</translation>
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
        <translation>失敗</translation>
    </message>
    <message>
        <source>Вы проиграли</source>
        <translation>你輸了</translation>
    </message>
    <message>
        <source>Число Мозга:</source>
        <translation>大腦的數：</translation>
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
        <translation>你可以把自己的數放在這裡</translation>
    </message>
    <message>
        <source>Сюда вы можете поместить одну цифру</source>
        <translation>你可以在這裡放一個數字</translation>
    </message>
    <message>
        <source>Ваше число</source>
        <translation>你的數</translation>
    </message>
    <message>
        <source>Поле %1</source>
        <translation>第 %1 格</translation>
    </message>
    <message>
        <source>Вопросительный знак</source>
        <translation>問號</translation>
    </message>
    <message>
        <source>Восклицательный знак</source>
        <translation>感嘆號</translation>
    </message>
    <message>
        <source>Звёздочка</source>
        <translation>星號</translation>
    </message>
    <message>
        <source>Очистка</source>
        <translation>清除</translation>
    </message>
    <message>
        <source>Авто</source>
        <translation>自動</translation>
    </message>
    <message>
        <source>Закрыть</source>
        <translation>關閉</translation>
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
        <translation>還沒有</translation>
    </message>
    <message>
        <source>у вас %1, у Мозга %2</source>
        <translation>你 %1，大腦 %2</translation>
    </message>
    <message>
        <source>синяя</source>
        <translation>藍色</translation>
    </message>
    <message>
        <source>серая</source>
        <translation>灰色</translation>
    </message>
    <message>
        <source>зелёная</source>
        <translation>綠色</translation>
    </message>
    <message>
        <source>красная</source>
        <translation>紅色</translation>
    </message>
    <message>
        <source>Вариант Мозга: %1. %2</source>
        <translation>大腦的猜測：%1。%2</translation>
    </message>
    <message>
        <source>Ответ Мозга: %1.</source>
        <translation>大腦的回答：%1。</translation>
    </message>
    <message>
        <source>Ваш вариант: %1.</source>
        <translation>你的猜測：%1。</translation>
    </message>
    <message>
        <source>Счёт: %1.</source>
        <translation>比數：%1。</translation>
    </message>
    <message>
        <source>Ваш ход.</source>
        <translation>輪到你了。</translation>
    </message>
    <message>
        <source>Ход Мозга.</source>
        <translation>輪到大腦了。</translation>
    </message>
    <message>
        <source>%1, ваш ход</source>
        <translation>%1，輪到你</translation>
    </message>
    <message>
        <source>Мозг, ход Мозга</source>
        <translation>大腦，輪到大腦</translation>
    </message>
    <message>
        <source>Мозг</source>
        <translation>大腦</translation>
    </message>
    <message>
        <source>Счёт: %1</source>
        <translation>比數：%1</translation>
    </message>
    <message>
        <source>Вариант Мозга: %1</source>
        <translation>大腦的猜測：%1</translation>
    </message>
    <message>
        <source>нет</source>
        <translation>無</translation>
    </message>
    <message>
        <source>Число быков: %1</source>
        <translation>A：%1</translation>
    </message>
    <message>
        <source>не введено</source>
        <translation>未輸入</translation>
    </message>
    <message>
        <source>Число коров: %1</source>
        <translation>B：%1</translation>
    </message>
    <message>
        <source>Ваш вариант: %1</source>
        <translation>你的猜測：%1</translation>
    </message>
    <message>
        <source>пусто</source>
        <translation>空</translation>
    </message>
    <message>
        <source>Число Мозга: %1</source>
        <translation>大腦的數：%1</translation>
    </message>
    <message>
        <source>Цифра %1, %2</source>
        <translation>數字 %1，%2</translation>
    </message>
</context>
<context>
    <name>Welcome</name>
    <message>
        <source>Добро пожаловать!</source>
        <translation>歡迎！</translation>
    </message>
    <message>
        <source>Введите ваше имя</source>
        <translation>請輸入你的名字</translation>
    </message>
    <message>
        <source>OK   </source>
        <translation>確定</translation>
    </message>
</context>
<context>
    <name>Win</name>
    <message>
        <source>Победа!</source>
        <translation>勝利！</translation>
    </message>
    <message>
        <source>Вы победили!</source>
        <translation>你贏了！</translation>
    </message>
</context>
<context>
    <name>YourError</name>
    <message>
        <source>Вы где-то ошиблись!</source>
        <translation>你哪裡弄錯了！</translation>
    </message>
    <message>
        <source>(проверьте ваши ответы)</source>
        <translation>（請檢查你的回答）</translation>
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
        <translation>大腦猜中了！</translation>
    </message>
    <message>
        <source>Ваше число :  </source>
        <translation>你的數：</translation>
    </message>
    <message>
        <source>У вас остался последний ход!</source>
        <translation>你還剩最後一步！</translation>
    </message>
    <message>
        <source>Если сейчас вы не отгадаете</source>
        <translation>如果這一步你沒猜中</translation>
    </message>
    <message>
        <source>число, то вы проиграете</source>
        <translation>大腦的數，你就輸了</translation>
    </message>
    <message>
        <source>OK  </source>
        <translation>確定</translation>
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
        <translation>猜數字</translation>
    </message>
    <message>
        <source>Guess the computer&apos;s four-digit number before it guesses yours</source>
        <translation>在電腦猜中你的數之前，先猜出它的四位數</translation>
    </message>
    <message>
        <source>bulls;cows;number;guess;logic;</source>
        <extracomment>Words a player may look for the game by, each ended by a semicolon; as many as the language needs.</extracomment>
        <translation>猜數字;1A2B;數字;猜;推理;益智;</translation>
    </message>
    <message>
        <source>Bulls and cows against the computer</source>
        <translation>與電腦對戰的猜數字</translation>
    </message>
    <message>
        <source>You and the computer each hide a four-digit number with different digits from 1 to 9 and take turns guessing the other&apos;s number. Every guess is answered with bulls, right digits in the right place, and cows, right digits in another place.</source>
        <translation>你和電腦各藏一個由1到9中不同數字組成的四位數，輪流猜對方的數。每次猜測都會得到幾A幾B的回答：A是數字和位置都對，B是數字對但位置不對。</translation>
    </message>
    <message>
        <source>Whoever finds the other&apos;s number first wins. A notepad panel keeps track of your own number and of the digits you have ruled out.</source>
        <translation>先猜出對方數字的一方獲勝。記事面板可以幫你記下自己的數和已經排除的數字。</translation>
    </message>
    <message>
        <source>The game speaks the desktop&apos;s language where it knows it, and Russian where it does not.</source>
        <translation>遊戲會使用桌面的語言（如果它認得的話），否則使用俄語。</translation>
    </message>
    <message>
        <source>bulls</source>
        <translation>1A2B</translation>
    </message>
    <message>
        <source>cows</source>
        <translation>猜數字</translation>
    </message>
    <message>
        <source>number</source>
        <translation>數字</translation>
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
