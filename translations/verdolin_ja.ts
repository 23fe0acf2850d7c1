<?xml version="1.0" encoding="utf-8"?>
<!DOCTYPE TS>
<TS version="2.1" language="ja" sourcelanguage="ru_RU">
<context>
    <name>About</name>
    <message>
        <source>О программе...</source>
        <translation>Verdolin について</translation>
    </message>
    <message>
        <source>для Microsoft Windows 9x/Me/NT/2000/XP</source>
        <translation>Windows 9x/Me/NT/2000/XP 用</translation>
    </message>
    <message>
        <source>Версия 1.03</source>
        <translation>バージョン 1.03</translation>
    </message>
    <message>
        <source>© 2026 Команда Verdolin</source>
        <translation>© 2026 Verdolin チーム</translation>
    </message>
    <message>
        <source>Логическая игра «Быки и коровы» против компьютера</source>
        <translation>コンピューターと対戦する推理ゲーム「ヒット・アンド・ブロー」</translation>
    </message>
    <message>
        <source>Программирование и дизайн: команда Verdolin</source>
        <translation>プログラムとデザイン：Verdolin チーム</translation>
    </message>
    <message>
        <source>Тестирование: команда Verdolin</source>
        <translation>テスト：Verdolin チーム</translation>
    </message>
    <message>
        <source>Программа бесплатная: вы можете свободно пользоваться ею и делиться ею с другими. Она предоставляется «как есть», без каких-либо гарантий; авторы не отвечают за последствия её использования.</source>
        <translation>このプログラムは無料です。自由に使ったり、ほかの人と共有したりできます。いかなる保証もない「現状のまま」で提供され、使用によって生じた結果について作者は一切責任を負いません。</translation>
    </message>
    <message>
        <source>Используйте на свой страх и риск и не забудьте обновить базы вашего антивируса. Всего хорошего.</source>
        <translation>ご利用は自己責任で。ウイルス対策ソフトも忘れずに最新にしておきましょう。それでは、お元気で！</translation>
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
        <translation>%1H%2B</translation>
    </message>
    <message>
        <source>Хочу Чаю</source>
        <extracomment>At most 8 characters, as the player&apos;s name box is narrow.</extracomment>
        <translation>お茶ほしい</translation>
    </message>
    <message>
        <source>               Мозг             </source>
        <extracomment>The spaces make the highlighted name bar span the Brain&apos;s column.</extracomment>
        <translation>              ブレイン             </translation>
    </message>
    <message>
        <source>Сюда вводите вариант числа</source>
        <translation>ここに予想する数を入力します</translation>
    </message>
    <message>
        <source>Сюда вводите число быков в варианте Мозга</source>
        <translation>ブレインの予想のヒット数をここに入力します</translation>
    </message>
    <message>
        <source>Сюда вводите число коров в варианте Мозга</source>
        <translation>ブレインの予想のブロー数をここに入力します</translation>
    </message>
    <message>
        <source>&amp;Игра</source>
        <translation>ゲーム(&amp;G)</translation>
    </message>
    <message>
        <source>&amp;Новая Игра</source>
        <translation>新しいゲーム(&amp;N)</translation>
    </message>
    <message>
        <source>Начать новую игру</source>
        <translation>新しいゲームを始めます</translation>
    </message>
    <message>
        <source>&amp;Выход</source>
        <translation>終了(&amp;Q)</translation>
    </message>
    <message>
        <source>Выход из программы</source>
        <translation>ゲームを終了します</translation>
    </message>
    <message>
        <source>П&amp;анель</source>
        <translation>パネル(&amp;P)</translation>
    </message>
    <message>
        <source>Вызов панели (для вашего удобства)</source>
        <translation>パネルを開きます（メモ用）</translation>
    </message>
    <message>
        <source>&amp;Помощь</source>
        <translation>ヘルプ(&amp;H)</translation>
    </message>
    <message>
        <source>&amp;Описание игры</source>
        <translation>遊び方(&amp;H)</translation>
    </message>
    <message>
        <source>Вызов описания игры</source>
        <translation>ゲームのルールを表示します</translation>
    </message>
    <message>
        <source>О &amp;программе...</source>
        <translation>Verdolin について(&amp;A)</translation>
    </message>
    <message>
        <source>Это ваше имя</source>
        <translation>あなたの名前です</translation>
    </message>
    <message>
        <source>Счет</source>
        <translation>スコア</translation>
    </message>
    <message>
        <source>быков  коров</source>
        <extracomment>The heads over the bulls field and the cows field, side by side.</extracomment>
        <translation>      H   B</translation>
    </message>
    <message>
        <source>Число :</source>
        <translation>予想：</translation>
    </message>
    <message>
        <source>Вариант Мозга</source>
        <translation>ブレインの予想</translation>
    </message>
    <message>
        <source>Ваши ответы на варианты Мозга</source>
        <translation>ブレインの予想へのあなたの答え</translation>
    </message>
    <message>
        <source>Ответы Мозга на ваши варианты</source>
        <translation>あなたの予想へのブレインの答え</translation>
    </message>
    <message>
        <source>ОК   </source>
        <translation>OK   </translation>
    </message>
    <message>
        <source>Отмена </source>
        <translation>キャンセル</translation>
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
        <translation>使い方: verdolin [オプション]
コンピューターと対戦するヒット・アンド・ブロー：コンピューターが
あなたの数を当てる前に、コンピューターの4桁の数を当ててください。
ゲームはデスクトップの言語のうち、対応している最初の言語で表示され、
どれにも対応していなければロシア語になります（LANGUAGE=en verdolin
で英語で起動します）。
ゲームの言語: %1。

オプション:
  -h, --help     このヘルプを表示して終了します。
  -v, --version  バージョンとライセンスを表示して終了します。

-platform、-style、-display など Qt の標準オプションも使えます。
どのオプションもゲームの内容は変えません。
</translation>
    </message>
    <message>
        <source>русский</source>
        <extracomment>The name of the language of this translation, in the language itself and as it is written inside a sentence: English, Deutsch, français.</extracomment>
        <translation>日本語</translation>
    </message>
    <message>
        <source>© 2026 команда Verdolin
Лицензия: MIT &lt;https://opensource.org/licenses/MIT&gt;
Это свободная программа: вы можете изменять и распространять её.
Никаких гарантий в той мере, в какой это допускает закон.
</source>
        <translation>© 2026 Verdolin チーム
ライセンス: MIT &lt;https://opensource.org/licenses/MIT&gt;
これはフリーソフトウェアです。自由に変更・再配布できます。
法律で認められる範囲で、一切の保証はありません。
</translation>
    </message>
    <message>
        <source>Справка: verdolin --help.</source>
        <extracomment>After the reason the command line was refused, on the same line.</extracomment>
        <translation>詳しくは「verdolin --help」を参照してください。</translation>
    </message>
    <message>
        <source>Неизвестный параметр «%1».</source>
        <translation>不明なオプション「%1」です。</translation>
    </message>
    <message>
        <source>Лишний аргумент «%1»: игра не принимает аргументов.</source>
        <translation>余分な引数「%1」：このゲームは引数を取りません。</translation>
    </message>
    <message>
        <source>Нет значения после «%1».</source>
        <translation>「%1」の後に値がありません。</translation>
    </message>
    <message>
        <source>Лишнее значение после «%1».</source>
        <translation>「%1」の後に余分な値があります。</translation>
    </message>
    <message>
        <source>не удаётся открыть окно: нет графического дисплея (заданы ли DISPLAY или WAYLAND_DISPLAY?)</source>
        <translation>ウィンドウを開けません：使えるディスプレイがありません（DISPLAY か WAYLAND_DISPLAY は設定されていますか？）</translation>
    </message>
    <message>
        <source>%1=%2: в таком масштабе окна не нарисовать; укажите число от %3 до %4.</source>
        <extracomment>%1=%2: an environment variable and what it holds (QT_SCALE_FACTOR=nan); %3 and %4: the smallest and the largest scale, written as the variable takes them (1, 10).</extracomment>
        <translation>%1=%2：この倍率ではウィンドウを描けません。%3 から %4 までの数を指定してください。</translation>
    </message>
    <message>
        <source>экран просит масштаб %1, а окна рисуются только в масштабе от %2 до %3.</source>
        <extracomment>%1: the scale the screen asks for (16, 0.5); %2 and %3: the smallest and the largest scale the windows are drawn at (1, 10).</extracomment>
        <translation>画面は倍率 %1 を求めていますが、ウィンドウは倍率 %2 から %3 までしか描けません。</translation>
    </message>
    <message>
        <source>Окна рисуются в масштабе от %1 до %2: в этих пределах должны лежать
QT_SCALE_FACTOR, каждый множитель QT_SCREEN_SCALE_FACTORS и масштаб экрана.
</source>
        <extracomment>Follows verdolin --help, lines of at most 80 characters; the names of the variables stay as they are. %1 and %2: the smallest and the largest scale (1, 10).</extracomment>
        <translation>ウィンドウは倍率 %1 から %2 までで描かれます。QT_SCALE_FACTOR、
QT_SCREEN_SCALE_FACTORS の各倍率、画面の倍率はこの範囲に収めてください。
</translation>
    </message>
    <message>
        <source>нет платформы Qt «%1»; есть платформы: %2.</source>
        <extracomment>%1: the platform asked for with -platform or QT_QPA_PLATFORM; %2: the platforms there are, by their names (offscreen, wayland, xcb).</extracomment>
        <translation>Qt のプラットフォーム「%1」はありません。使えるプラットフォーム: %2。</translation>
    </message>
</context>
<context>
    <name>Compromis</name>
    <message>
        <source>Ничья!</source>
        <translation>ドロー!</translation>
    </message>
</context>
<context>
    <name>Example</name>
    <message>
        <source>Пример</source>
        <translation>例</translation>
    </message>
    <message>
        <source>Пусть Мозг загадал число &quot;1234&quot;.</source>
        <translation>ブレインの数は1234とする。</translation>
    </message>
    <message>
        <source>Вот таблица соответствий вариантов чисел  количеству быков  и  коров :</source>
        <translation>予想ごとのヒットとブローの数は次のとおりです：</translation>
    </message>
    <message>
        <source>5678 - 0б.0к. 9856 - 0б.0к.</source>
        <translation>5678 – 0H0B 9856 – 0H0B</translation>
    </message>
    <message>
        <source>здесь вообще нет цифр 1,2,3 или 4.</source>
        <translation>1～4はどちらにもない。</translation>
    </message>
    <message>
        <source>1234 - 4б.0к.</source>
        <translation>1234 – 4H0B</translation>
    </message>
    <message>
        <source>число совпадает с загаданным.</source>
        <translation>ブレインの数そのもの。</translation>
    </message>
    <message>
        <source>4321 - 0б.4к. 3412 - 0б.4к.</source>
        <translation>4321 – 0H4B 3412 – 0H4B</translation>
    </message>
    <message>
        <source>все цифры данного числа присутствуют в загаданном,  но  ни одна не совпадает по местоположению.</source>
        <translation>どの数字もブレインの数にあるが、位置が合うものはない。</translation>
    </message>
    <message>
        <source>1268 - 2б.0к.</source>
        <translation>1268 – 2H0B</translation>
    </message>
    <message>
        <source>1 и 2 совпадают по местоположению, а 6 и 8 отсутствуют в загаданном.</source>
        <translation>1と2は位置も合っていて、6と8はブレインの数にない。</translation>
    </message>
    <message>
        <source>1742 - 1б.2к.</source>
        <translation>1742 – 1H2B</translation>
    </message>
    <message>
        <source>1 совпадает по местоположению, 4 и 2 просто присутствуют. 7 - отсутствует.</source>
        <translation>1は位置も合っている。4と2は数にあるが位置が違い、7は数にない。</translation>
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
        <translation>ゲームのルール</translation>
    </message>
    <message>
        <source>Ответ Мозга на ваш вариант</source>
        <translation>あなたの予想へのブレインの答え</translation>
    </message>
    <message>
        <source>Сюда вводите число, которе поможет вам отгадать число мозга</source>
        <translation>予想の入力欄</translation>
    </message>
    <message>
        <source>Ваше имя</source>
        <translation>名前</translation>
    </message>
    <message>
        <source>Счет</source>
        <translation>スコア</translation>
    </message>
    <message>
        <source>Кто зеленый - тому и принадлежит ход </source>
        <translation>緑色のほうの番です</translation>
    </message>
    <message>
        <source>Вариант числа - его дает Мозг, пытаясь отгадать ваше число</source>
        <translation>ブレインがあなたの数を当てようとして出す予想</translation>
    </message>
    <message>
        <source>Сюда вводите ваш ответ на вариант Мозга</source>
        <translation>ここにブレインの予想への答えを入力します</translation>
    </message>
    <message>
        <source>Это для контроля</source>
        <translation>確認用</translation>
    </message>
    <message>
        <source>Это окно дает подсказки и комментарии</source>
        <translation>ヒントやコメントが出る欄です</translation>
    </message>
    <message>
        <source>Сюда я ввел загаданное мной число</source>
        <translation>ここに自分の数を入れました</translation>
    </message>
    <message>
        <source>В эти 4 поля я ввожу цифры, которые отгадал</source>
        <translation>この4つの欄に当てた数字を入れます</translation>
    </message>
    <message>
        <source>Зеленым я помечаю отгаданные цифры, серым отсутствующие, а красным... когда как</source>
        <translation>当てた数字は緑、ない数字は灰色、赤は…そのときの気分で</translation>
    </message>
    <message>
        <source>Пример использования Панели</source>
        <translation>パネルの使用例</translation>
    </message>
    <message>
        <source>пример</source>
        <translation>例</translation>
    </message>
    <message>
        <source>Правила  можно  понять  быстрее  посмотрев</source>
        <extracomment>The link &quot;пример&quot; and a full stop follow on the same line.</extracomment>
        <translation>ゲームでのルールの使い方は、こちらの</translation>
    </message>
    <message>
        <source>Назначение некоторых объектов</source>
        <translation>主なコントロールの働き</translation>
    </message>
    <message>
        <source>Мозг  и  вы  загадываете по четырехзначному числу.  В загаданном числе не должно быть нуля,  и  цифры не должны  повторяться.  Цель игры - отгадать  число  противника.  Победит  тот,  кто   первый   это</source>
        <extracomment>Exactly three lines on the page; the next text goes on from the fourth.</extracomment>
        <translation>ブレインとあなたは、それぞれ4桁の数を決めます。0は使えず、同じ数字を2度使うこともできません。ゲームの目的は相手の数を当てることで、先に当てたほうが勝ちです。ルール上、引き分けもあります。お互いの</translation>
    </message>
    <message>
        <source>сделает.   Правила  игры  допускают  ничью.  Ничья   будет,  если  вы отгадали  числа  друг-друга  за  одинаковое  число  ходов. </source>
        <translation>数を同じ手数で当てたら引き分けです。</translation>
    </message>
    <message>
        <source>Итак,   вы   загадали   число.   Мозг  ходит  первым   и   сообщает  вам вариант  числа.   Вы   сравниваете  его  с  загаданным   и  сообщаете количество быков и коров.</source>
        <translation>では、あなたが数を決めたとしましょう。先手はブレインで、予想をひとつ出します。あなたはそれを自分の数と比べて、ヒットとブローがいくつあるかを答えます。</translation>
    </message>
    <message>
        <source>Один  бык  означает, что  какая-то цифра  в  вашем  варианте числа присутствует    и    совпадает    по    местоположению   с   цифрой    в загаданном   Мозгом  числе.   Одна  корова  означает,  что  какая-то</source>
        <extracomment>Exactly three lines on the page; the next text goes on from the fourth.</extracomment>
        <translation>ヒットがひとつとは、あなたの予想の数字のひとつがブレインの決めた数にもあり、位置も同じということです。ブローがひとつとは、あなたの予想の数字のひとつがブレインの決めた数にもあるが、</translation>
    </message>
    <message>
        <source>цифра     в     вашем      варианте      числа      присутствует     в    числе загаданном   Мозгом,  но  по местоположению  с  ней  не  совпадает.</source>
        <translation>位置が違うということです。</translation>
    </message>
    <message>
        <source>Помимо  всего прочего,  в  программе  предусмотрена  панель.  Она предназначена  исключительно  для  вашего  удобства   и  никак  не  влияет на  ход  игры.  Сюда  вы  можете поместить загаданное  вами </source>
        <extracomment>Exactly three lines on the page; the next text goes on from the fourth.</extracomment>
        <translation>このほか、ゲームにはパネルがあります。パネルはあなたの便利のためだけのもので、ゲームの進行には何の影響もありません。ここに自分の数を入れておいたり（ブレインには見えません）、</translation>
    </message>
    <message>
        <source>число (Мозг его там не увидит), автоматизировать ваши ответы на варианты мозга (кнопка &quot;Авто&quot;),  а так-же помечать цифры,  которые вы  уже  отгадали,  отсутствующие цифры  и  т.д.    А  вообще,  панель вы  можете  использовать  как  вам  угодно.</source>
        <translation>ブレインの予想への答えを自動で出したり（「自動」ボタン）、当てた数字やない数字に印を付けたりできます。要するに、パネルは好きなように使ってください。</translation>
    </message>
    <message>
        <source>Значок игры: зелёная рогатая голова</source>
        <translation>ゲームのアイコン：角のある緑色の頭</translation>
    </message>
    <message>
        <source>Название игры: Verdolin</source>
        <translation>ゲームの名前：Verdolin</translation>
    </message>
    <message>
        <source>Главное окно посреди игры, с подписями: ваше имя, счёт, ход Мозга, его вариант числа 4186 и ваш ответ на него, оба столбца ходов и окно подсказок</source>
        <translation>ゲーム中のメインウィンドウ。注釈：あなたの名前、スコア、ブレインの番、その予想4186とあなたの答え、両方の手の列、ヒント欄</translation>
    </message>
    <message>
        <source>Панель во время игры, с подписями: загаданное число 6814, цифра 5 в третьем поле, цифры, помеченные цветом, и кнопка «Авто»</source>
        <translation>ゲーム中のパネル。注釈：決めた数6814、3番目の欄の数字5、色で印を付けた数字、「自動」ボタン</translation>
    </message>
    <message>
        <source>При нажатии этой кнопки, компьютер сравнивает       ваше число              с вариантом   мозга,    определяет число быков и коров, и записывает их в соответствующие поля.</source>
        <extracomment>The wide gaps end the third and the fifth line, where the picture&apos;s leader lines to the number field and the button start.</extracomment>
        <translation>このボタンを押すと、コンピューターがあなたの数とブレインの予想を比べ、ヒットとブローを数えて欄に書き込みます。</translation>
    </message>
</context>
<context>
    <name>Message</name>
    <message>
        <source>Чтобы начать игру выберете пункт &quot;Новая Игра&quot; в меню &quot;Игра&quot;.</source>
        <translation>ゲームを始めるには「ゲーム」メニューの「新しいゲーム」を選んでください。</translation>
    </message>
    <message>
        <source>Мозг выдал свой вариант числа. Сколько в нем быков и коров?</source>
        <translation>ブレインが予想を出しました。ヒットとブローはいくつですか？</translation>
    </message>
    <message>
        <source>Уверены?  Тогда нажмите &quot;ОК&quot;.  Иначе нажмите &quot;Отмена&quot;.</source>
        <translation>よろしいですか？よければ「OK」を、違うなら「キャンセル」を押してください。</translation>
    </message>
    <message>
        <source>Сумма быков и коров не может превышать 4-х!   Смотрите правила игры.</source>
        <translation>ヒットとブローの合計は4を超えられません！ルールを見てください。</translation>
    </message>
    <message>
        <source>Введите вариант числа. Мозг ответит вам сколько в нем быков и коров.</source>
        <translation>予想を入力してください。ブレインがヒットとブローの数を答えます。</translation>
    </message>
    <message>
        <source>Цифры не должны повторяться!</source>
        <translation>同じ数字は2度使えません！</translation>
    </message>
    <message>
        <source>Мозг отгадал ваше число.</source>
        <translation>ブレインがあなたの数を当てました。</translation>
    </message>
    <message>
        <source>Мозг проиграл - вы общипали его как цыпленка!</source>
        <translation>ブレインの負け。あなたの完勝です！</translation>
    </message>
    <message>
        <source>В этот раз Мозгу повезло, и он выиграл. Но так будет не всегда...</source>
        <translation>今回はブレインの運が良くて勝ちました。でも、いつもこうとは限りません！</translation>
    </message>
    <message>
        <source>Ничья - Победила Дружба!</source>
        <translation>引き分け。友情の勝利です！</translation>
    </message>
    <message>
        <source>Вы где-то неправильно сообщили количество быков и коров.</source>
        <translation>どこかでヒットかブローの数を間違えて答えています。</translation>
    </message>
</context>
<context>
    <name>Outcome</name>
    <message>
        <source>Хотите сыграть еще раз?</source>
        <translation>もう一度遊びますか？</translation>
    </message>
    <message>
        <source>Да   </source>
        <translation>はい</translation>
    </message>
    <message>
        <source>Нет  </source>
        <translation>いいえ</translation>
    </message>
</context>
<context>
    <name>Over</name>
    <message>
        <source>Проигрыш...</source>
        <translation>負け</translation>
    </message>
    <message>
        <source>Вы проиграли</source>
        <translation>あなたの負け</translation>
    </message>
    <message>
        <source>Число Мозга:</source>
        <translation>ブレインの数：</translation>
    </message>
</context>
<context>
    <name>Panel</name>
    <message>
        <source>Панель</source>
        <translation>パネル</translation>
    </message>
    <message>
        <source>Сюда вы можете поместить ваше число</source>
        <translation>ここに自分の数を入れておけます</translation>
    </message>
    <message>
        <source>Сюда вы можете поместить одну цифру</source>
        <translation>ここに数字をひとつ入れておけます</translation>
    </message>
    <message>
        <source>Ваше число</source>
        <translation>あなたの数</translation>
    </message>
    <message>
        <source>Поле %1</source>
        <translation>欄 %1</translation>
    </message>
    <message>
        <source>Вопросительный знак</source>
        <translation>疑問符</translation>
    </message>
    <message>
        <source>Восклицательный знак</source>
        <translation>感嘆符</translation>
    </message>
    <message>
        <source>Звёздочка</source>
        <translation>アスタリスク</translation>
    </message>
    <message>
        <source>Очистка</source>
        <translation>クリア</translation>
    </message>
    <message>
        <source>Авто</source>
        <translation>自動</translation>
    </message>
    <message>
        <source>Закрыть</source>
        <translation>閉じる</translation>
    </message>
</context>
<context>
    <name>Spoken</name>
    <message numerus="yes">
        <source>%n коров</source>
        <translation>
            <numerusform>%n ブロー</numerusform>
        </translation>
    </message>
    <message numerus="yes">
        <source>%n быков</source>
        <translation>
            <numerusform>%n ヒット</numerusform>
        </translation>
    </message>
    <message>
        <source>пока пусто</source>
        <translation>まだありません</translation>
    </message>
    <message>
        <source>у вас %1, у Мозга %2</source>
        <translation>あなた %1、ブレイン %2</translation>
    </message>
    <message>
        <source>синяя</source>
        <translation>青</translation>
    </message>
    <message>
        <source>серая</source>
        <translation>灰色</translation>
    </message>
    <message>
        <source>зелёная</source>
        <translation>緑</translation>
    </message>
    <message>
        <source>красная</source>
        <translation>赤</translation>
    </message>
    <message>
        <source>Вариант Мозга: %1. %2</source>
        <translation>ブレインの予想：%1。%2</translation>
    </message>
    <message>
        <source>Ответ Мозга: %1.</source>
        <translation>ブレインの答え：%1。</translation>
    </message>
    <message>
        <source>Ваш вариант: %1.</source>
        <translation>あなたの予想：%1。</translation>
    </message>
    <message>
        <source>Счёт: %1.</source>
        <translation>スコア：%1。</translation>
    </message>
    <message>
        <source>Ваш ход.</source>
        <translation>あなたの番です。</translation>
    </message>
    <message>
        <source>Ход Мозга.</source>
        <translation>ブレインの番です。</translation>
    </message>
    <message>
        <source>%1, ваш ход</source>
        <translation>%1、あなたの番</translation>
    </message>
    <message>
        <source>Мозг, ход Мозга</source>
        <translation>ブレインの番</translation>
    </message>
    <message>
        <source>Мозг</source>
        <translation>ブレイン</translation>
    </message>
    <message>
        <source>Счёт: %1</source>
        <translation>スコア：%1</translation>
    </message>
    <message>
        <source>Вариант Мозга: %1</source>
        <translation>ブレインの予想：%1</translation>
    </message>
    <message>
        <source>нет</source>
        <translation>なし</translation>
    </message>
    <message>
        <source>Число быков: %1</source>
        <translation>ヒット：%1</translation>
    </message>
    <message>
        <source>не введено</source>
        <translation>未入力</translation>
    </message>
    <message>
        <source>Число коров: %1</source>
        <translation>ブロー：%1</translation>
    </message>
    <message>
        <source>Ваш вариант: %1</source>
        <translation>あなたの予想：%1</translation>
    </message>
    <message>
        <source>пусто</source>
        <translation>空</translation>
    </message>
    <message>
        <source>Число Мозга: %1</source>
        <translation>ブレインの数：%1</translation>
    </message>
    <message>
        <source>Цифра %1, %2</source>
        <translation>数字 %1、%2</translation>
    </message>
</context>
<context>
    <name>Welcome</name>
    <message>
        <source>Добро пожаловать!</source>
        <translation>ようこそ！</translation>
    </message>
    <message>
        <source>Введите ваше имя</source>
        <translation>お名前をどうぞ</translation>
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
        <translation>勝利！</translation>
    </message>
    <message>
        <source>Вы победили!</source>
        <translation>お見事！</translation>
    </message>
</context>
<context>
    <name>YourError</name>
    <message>
        <source>Вы где-то ошиблись!</source>
        <translation>どこか間違えた！</translation>
    </message>
    <message>
        <source>(проверьте ваши ответы)</source>
        <translation>（答えを確かめて）</translation>
    </message>
    <message>
        <source>Нет</source>
        <translation>いいえ</translation>
    </message>
</context>
<context>
    <name>YourNumber</name>
    <message>
        <source>Мозг отгадал число!</source>
        <translation>見破られた！</translation>
    </message>
    <message>
        <source>Ваше число :  </source>
        <translation>あなたの数：</translation>
    </message>
    <message>
        <source>У вас остался последний ход!</source>
        <translation>最後の一手が残っています！</translation>
    </message>
    <message>
        <source>Если сейчас вы не отгадаете</source>
        <translation>ここでブレインの数を</translation>
    </message>
    <message>
        <source>число, то вы проиграете</source>
        <translation>外したら負けです</translation>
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
        <translation>ヒット・アンド・ブロー</translation>
    </message>
    <message>
        <source>Guess the computer&apos;s four-digit number before it guesses yours</source>
        <translation>コンピューターより先に相手の4桁の数を当てよう</translation>
    </message>
    <message>
        <source>bulls;cows;number;guess;logic;</source>
        <extracomment>Words a player may look for the game by, each ended by a semicolon; as many as the language needs.</extracomment>
        <translation>ヒットアンドブロー;ヒット;ブロー;数字;数当て;推理;</translation>
    </message>
    <message>
        <source>Bulls and cows against the computer</source>
        <translation>コンピューターと対戦するヒット・アンド・ブロー</translation>
    </message>
    <message>
        <source>You and the computer each hide a four-digit number with different digits from 1 to 9 and take turns guessing the other&apos;s number. Every guess is answered with bulls, right digits in the right place, and cows, right digits in another place.</source>
        <translation>あなたとコンピューターは、1から9までの異なる数字でできた4桁の数をそれぞれ隠し、交互に相手の数を当て合います。予想にはヒット（数字も位置も合っている）とブロー（数字は合っているが位置が違う）の数で答えます。</translation>
    </message>
    <message>
        <source>Whoever finds the other&apos;s number first wins. A notepad panel keeps track of your own number and of the digits you have ruled out.</source>
        <translation>相手の数を先に当てたほうが勝ちです。メモ用のパネルで、自分の数や除外した数字を管理できます。</translation>
    </message>
    <message>
        <source>The game speaks the desktop&apos;s language where it knows it, and Russian where it does not.</source>
        <translation>ゲームはデスクトップの言語に対応していればその言語で、そうでなければロシア語で表示されます。</translation>
    </message>
    <message>
        <source>bulls</source>
        <translation>ヒット</translation>
    </message>
    <message>
        <source>cows</source>
        <translation>ブロー</translation>
    </message>
    <message>
        <source>number</source>
        <translation>数字</translation>
    </message>
    <message>
        <source>guess</source>
        <translation>数当て</translation>
    </message>
    <message>
        <source>logic</source>
        <translation>推理</translation>
    </message>
</context>
</TS>
