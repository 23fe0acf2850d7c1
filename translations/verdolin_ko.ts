<?xml version="1.0" encoding="utf-8"?>
<!DOCTYPE TS>
<TS version="2.1" language="ko" sourcelanguage="ru_RU">
<context>
    <name>About</name>
    <message>
        <source>О программе...</source>
        <translation>Verdolin 정보</translation>
    </message>
    <message>
        <source>для Microsoft Windows 9x/Me/NT/2000/XP</source>
        <translation>Windows 9x/Me/NT/2000/XP용</translation>
    </message>
    <message>
        <source>Версия 1.03</source>
        <translation>버전 1.03</translation>
    </message>
    <message>
        <source>© 2026 Команда Verdolin</source>
        <translation>© 2026 Verdolin 팀</translation>
    </message>
    <message>
        <source>Логическая игра «Быки и коровы» против компьютера</source>
        <translation>컴퓨터와 겨루는 추리 게임 ‘숫자야구’</translation>
    </message>
    <message>
        <source>Программирование и дизайн: команда Verdolin</source>
        <translation>프로그래밍 및&#xa0;디자인: Verdolin 팀</translation>
    </message>
    <message>
        <source>Тестирование: команда Verdolin</source>
        <translation>테스트: Verdolin 팀</translation>
    </message>
    <message>
        <source>Программа бесплатная: вы можете свободно пользоваться ею и делиться ею с другими. Она предоставляется «как есть», без каких-либо гарантий; авторы не отвечают за последствия её использования.</source>
        <translation>이&#xa0;프로그램은 무료입니다. 마음껏 사용하고 다른 사람과 나눠도 됩니다. 어떠한 보증도 없이 “있는 그대로” 제공되며, 사용으로 생긴 결과에 대해 제작자는 책임지지 않습니다.</translation>
    </message>
    <message>
        <source>Используйте на свой страх и риск и не забудьте обновить базы вашего антивируса. Всего хорошего.</source>
        <translation>사용에 따른 책임은 본인에게 있습니다. 백신도 최신으로 유지하세요. 행운을 빕니다!</translation>
    </message>
    <message>
        <source>OK   </source>
        <translation>확인</translation>
    </message>
</context>
<context>
    <name>Board</name>
    <message>
        <source>%1б.%2к.</source>
        <extracomment>A history entry&apos;s answer, bulls then cows, abbreviated to fit the history&apos;s column: 4186 0б.4к.</extracomment>
        <translation>%1S%2B</translation>
    </message>
    <message>
        <source>Хочу Чаю</source>
        <extracomment>At most 8 characters, as the player&apos;s name box is narrow.</extracomment>
        <translation>차&#xa0;한잔</translation>
    </message>
    <message>
        <source>               Мозг             </source>
        <extracomment>The spaces make the highlighted name bar span the Brain&apos;s column.</extracomment>
        <translation>               두뇌              </translation>
    </message>
    <message>
        <source>Сюда вводите вариант числа</source>
        <translation>여기에 추측한 숫자를 입력합니다</translation>
    </message>
    <message>
        <source>Сюда вводите число быков в варианте Мозга</source>
        <translation>두뇌의 추측에 대한 스트라이크 수를 여기에 입력합니다</translation>
    </message>
    <message>
        <source>Сюда вводите число коров в варианте Мозга</source>
        <translation>두뇌의 추측에 대한 볼&#xa0;수를 여기에 입력합니다</translation>
    </message>
    <message>
        <source>&amp;Игра</source>
        <translation>게임(&amp;G)</translation>
    </message>
    <message>
        <source>&amp;Новая Игра</source>
        <translation>새&#xa0;게임(&amp;N)</translation>
    </message>
    <message>
        <source>Начать новую игру</source>
        <translation>새&#xa0;게임을 시작합니다</translation>
    </message>
    <message>
        <source>&amp;Выход</source>
        <translation>끝내기(&amp;Q)</translation>
    </message>
    <message>
        <source>Выход из программы</source>
        <translation>게임을 끝냅니다</translation>
    </message>
    <message>
        <source>П&amp;анель</source>
        <translation>패널(&amp;P)</translation>
    </message>
    <message>
        <source>Вызов панели (для вашего удобства)</source>
        <translation>패널을 엽니다(기록용)</translation>
    </message>
    <message>
        <source>&amp;Помощь</source>
        <translation>도움말(&amp;H)</translation>
    </message>
    <message>
        <source>&amp;Описание игры</source>
        <translation>게임 방법(&amp;H)</translation>
    </message>
    <message>
        <source>Вызов описания игры</source>
        <translation>게임 규칙을 봅니다</translation>
    </message>
    <message>
        <source>О &amp;программе...</source>
        <translation>Verdolin 정보(&amp;A)</translation>
    </message>
    <message>
        <source>Это ваше имя</source>
        <translation>내&#xa0;이름입니다</translation>
    </message>
    <message>
        <source>Счет</source>
        <translation>점수</translation>
    </message>
    <message>
        <source>быков  коров</source>
        <extracomment>The heads over the bulls field and the cows field, side by side.</extracomment>
        <translation>      S   B</translation>
    </message>
    <message>
        <source>Число :</source>
        <translation>추측:</translation>
    </message>
    <message>
        <source>Вариант Мозга</source>
        <translation>두뇌의 추측</translation>
    </message>
    <message>
        <source>Ваши ответы на варианты Мозга</source>
        <translation>두뇌의 추측에 대한 내&#xa0;답</translation>
    </message>
    <message>
        <source>Ответы Мозга на ваши варианты</source>
        <translation>내&#xa0;추측에 대한 두뇌의 답</translation>
    </message>
    <message>
        <source>ОК   </source>
        <translation>확인</translation>
    </message>
    <message>
        <source>Отмена </source>
        <translation>취소</translation>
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
        <translation>사용법: verdolin [옵션]
컴퓨터와 겨루는 숫자야구: 컴퓨터가 내 숫자를 맞히기 전에 컴퓨터의 네 자리
숫자를 먼저 맞히세요. 게임은 데스크톱 언어 중 아는 첫 번째 언어로 표시되며,
아는 언어가 없으면 러시아어로 표시됩니다(LANGUAGE=en verdolin은 영어로
실행합니다).
게임 언어: %1.

옵션:
  -h, --help     이 도움말을 표시하고 끝냅니다.
  -v, --version  버전과 라이선스를 표시하고 끝냅니다.

-platform, -style, -display 같은 Qt 표준 옵션도 사용할 수 있습니다.
어떤 옵션도 게임을 바꾸지 않습니다.
</translation>
    </message>
    <message>
        <source>русский</source>
        <extracomment>The name of the language of this translation, in the language itself and as it is written inside a sentence: English, Deutsch, français.</extracomment>
        <translation>한국어</translation>
    </message>
    <message>
        <source>© 2026 команда Verdolin
Лицензия: MIT &lt;https://opensource.org/licenses/MIT&gt;
Это свободная программа: вы можете изменять и распространять её.
Никаких гарантий в той мере, в какой это допускает закон.
</source>
        <translation>© 2026 Verdolin 팀
라이선스: MIT &lt;https://opensource.org/licenses/MIT&gt;
이 프로그램은 자유 소프트웨어입니다. 자유롭게 수정하고 재배포할 수 있습니다.
법이 허용하는 범위에서 어떠한 보증도 하지 않습니다.
</translation>
    </message>
    <message>
        <source>Справка: verdolin --help.</source>
        <extracomment>After the reason the command line was refused, on the same line.</extracomment>
        <translation>자세한 내용은 ‘verdolin --help’를 참고하세요.</translation>
    </message>
    <message>
        <source>Неизвестный параметр «%1».</source>
        <translation>알&#xa0;수&#xa0;없는 옵션 ‘%1’입니다.</translation>
    </message>
    <message>
        <source>Лишний аргумент «%1»: игра не принимает аргументов.</source>
        <translation>불필요한 인수 ‘%1’: 게임은 인수를 받지 않습니다.</translation>
    </message>
    <message>
        <source>Нет значения после «%1».</source>
        <translation>‘%1’ 뒤에 값이 없습니다.</translation>
    </message>
    <message>
        <source>Лишнее значение после «%1».</source>
        <translation>‘%1’ 뒤에 불필요한 값이 있습니다.</translation>
    </message>
    <message>
        <source>не удаётся открыть окно: нет графического дисплея (заданы ли DISPLAY или WAYLAND_DISPLAY?)</source>
        <translation>창을 열&#xa0;수&#xa0;없습니다: 사용할 수&#xa0;있는 그래픽 디스플레이가 없습니다(DISPLAY나 WAYLAND_DISPLAY가 설정되어 있나요?)</translation>
    </message>
    <message>
        <source>%1=%2: в таком масштабе окна не нарисовать; укажите число от %3 до %4.</source>
        <extracomment>%1=%2: an environment variable and what it holds (QT_SCALE_FACTOR=nan); %3 and %4: the smallest and the largest scale, written as the variable takes them (1, 10).</extracomment>
        <translation>%1=%2: 이&#xa0;배율로는 창을 그릴 수&#xa0;없습니다. %3에서 %4 사이의 숫자를 지정하세요.</translation>
    </message>
    <message>
        <source>экран просит масштаб %1, а окна рисуются только в масштабе от %2 до %3.</source>
        <extracomment>%1: the scale the screen asks for (16, 0.5); %2 and %3: the smallest and the largest scale the windows are drawn at (1, 10).</extracomment>
        <translation>화면이 배율 %1을(를) 요구하지만 창은 %2에서 %3 사이의 배율로만 그릴 수&#xa0;있습니다.</translation>
    </message>
    <message>
        <source>Окна рисуются в масштабе от %1 до %2: в этих пределах должны лежать
QT_SCALE_FACTOR, каждый множитель QT_SCREEN_SCALE_FACTORS и масштаб экрана.
</source>
        <extracomment>Follows verdolin --help, lines of at most 80 characters; the names of the variables stay as they are. %1 and %2: the smallest and the largest scale (1, 10).</extracomment>
        <translation>창은 %1에서 %2 사이의 배율로 그려집니다: QT_SCALE_FACTOR,
QT_SCREEN_SCALE_FACTORS의 각 배율과 화면 배율이 이 범위 안에 있어야 합니다.
</translation>
    </message>
    <message>
        <source>нет платформы Qt «%1»; есть платформы: %2.</source>
        <extracomment>%1: the platform asked for with -platform or QT_QPA_PLATFORM; %2: the platforms there are, by their names (offscreen, wayland, xcb).</extracomment>
        <translation>Qt 플랫폼 ‘%1’이(가) 없습니다. 사용할 수&#xa0;있는 플랫폼: %2.</translation>
    </message>
</context>
<context>
    <name>Compromis</name>
    <message>
        <source>Ничья!</source>
        <translation>무승부!</translation>
    </message>
</context>
<context>
    <name>Example</name>
    <message>
        <source>Пример</source>
        <translation>예시</translation>
    </message>
    <message>
        <source>Пусть Мозг загадал число &quot;1234&quot;.</source>
        <translation>두뇌의 숫자를 1234라 하자.</translation>
    </message>
    <message>
        <source>Вот таблица соответствий вариантов чисел  количеству быков  и  коров :</source>
        <translation>추측별 스트라이크와 볼:</translation>
    </message>
    <message>
        <source>5678 - 0б.0к. 9856 - 0б.0к.</source>
        <translation>5678 – 0S0B 9856 – 0S0B</translation>
    </message>
    <message>
        <source>здесь вообще нет цифр 1,2,3 или 4.</source>
        <translation>1~4가 하나도 없습니다.</translation>
    </message>
    <message>
        <source>1234 - 4б.0к.</source>
        <translation>1234 – 4S0B</translation>
    </message>
    <message>
        <source>число совпадает с загаданным.</source>
        <translation>바로 두뇌의 숫자.</translation>
    </message>
    <message>
        <source>4321 - 0б.4к. 3412 - 0б.4к.</source>
        <translation>4321 – 0S4B 3412 – 0S4B</translation>
    </message>
    <message>
        <source>все цифры данного числа присутствуют в загаданном,  но  ни одна не совпадает по местоположению.</source>
        <translation>모든 숫자가 두뇌의 숫자에 있지만, 자리가 맞는 숫자는 없습니다.</translation>
    </message>
    <message>
        <source>1268 - 2б.0к.</source>
        <translation>1268 – 2S0B</translation>
    </message>
    <message>
        <source>1 и 2 совпадают по местоположению, а 6 и 8 отсутствуют в загаданном.</source>
        <translation>1과 2는 자리가 맞고, 6과 8은 아예 없습니다.</translation>
    </message>
    <message>
        <source>1742 - 1б.2к.</source>
        <translation>1742 – 1S2B</translation>
    </message>
    <message>
        <source>1 совпадает по местоположению, 4 и 2 просто присутствуют. 7 - отсутствует.</source>
        <translation>1은 자리가 맞고, 4와 2는 자리만 다르며, 7은 없습니다.</translation>
    </message>
    <message>
        <source>OK   </source>
        <translation>확인</translation>
    </message>
</context>
<context>
    <name>Help</name>
    <message>
        <source>Правила игры</source>
        <translation>게임 규칙</translation>
    </message>
    <message>
        <source>Ответ Мозга на ваш вариант</source>
        <translation>두뇌가 준&#xa0;답</translation>
    </message>
    <message>
        <source>Сюда вводите число, которе поможет вам отгадать число мозга</source>
        <translation>여기에 추측을 입력해 두뇌의 숫자를 좁혀 갑니다</translation>
    </message>
    <message>
        <source>Ваше имя</source>
        <translation>내&#xa0;이름</translation>
    </message>
    <message>
        <source>Счет</source>
        <translation>점수</translation>
    </message>
    <message>
        <source>Кто зеленый - тому и принадлежит ход </source>
        <translation>초록색인 쪽의 차례입니다</translation>
    </message>
    <message>
        <source>Вариант числа - его дает Мозг, пытаясь отгадать ваше число</source>
        <translation>두뇌가 맞히려고 내놓는 추측</translation>
    </message>
    <message>
        <source>Сюда вводите ваш ответ на вариант Мозга</source>
        <translation>두뇌의 추측에 대한 답을 여기에 넣습니다</translation>
    </message>
    <message>
        <source>Это для контроля</source>
        <translation>확인용</translation>
    </message>
    <message>
        <source>Это окно дает подсказки и комментарии</source>
        <translation>힌트와 설명이 나오는 칸입니다</translation>
    </message>
    <message>
        <source>Сюда я ввел загаданное мной число</source>
        <translation>여기에 내가 정한 숫자를 넣었습니다</translation>
    </message>
    <message>
        <source>В эти 4 поля я ввожу цифры, которые отгадал</source>
        <translation>이&#xa0;네&#xa0;칸에 맞힌 숫자를 넣습니다</translation>
    </message>
    <message>
        <source>Зеленым я помечаю отгаданные цифры, серым отсутствующие, а красным... когда как</source>
        <translation>맞힌 숫자는 초록색, 없는 숫자는 회색, 빨간색은… 그때그때 다릅니다</translation>
    </message>
    <message>
        <source>Пример использования Панели</source>
        <translation>패널 사용 예시</translation>
    </message>
    <message>
        <source>пример</source>
        <translation>예시</translation>
    </message>
    <message>
        <source>Правила  можно  понять  быстрее  посмотрев</source>
        <extracomment>The link &quot;пример&quot; and a full stop follow on the same line.</extracomment>
        <translation>게임에서 규칙이 어떻게 쓰이는지 보려면 이</translation>
    </message>
    <message>
        <source>Назначение некоторых объектов</source>
        <translation>주요 컨트롤의 용도</translation>
    </message>
    <message>
        <source>Мозг  и  вы  загадываете по четырехзначному числу.  В загаданном числе не должно быть нуля,  и  цифры не должны  повторяться.  Цель игры - отгадать  число  противника.  Победит  тот,  кто   первый   это</source>
        <extracomment>Exactly three lines on the page; the next text goes on from the fourth.</extracomment>
        <translation>두뇌와 나는 각자 네&#xa0;자리 숫자를 정합니다. 숫자에 0이 있으면 안&#xa0;되고, 같은 숫자를 두&#xa0;번&#xa0;쓸&#xa0;수도 없습니다. 게임의 목표는 상대의 숫자를 맞히는 것이며, 먼저 맞히는 쪽이 이깁니다. 무승부도 있습니다.</translation>
    </message>
    <message>
        <source>сделает.   Правила  игры  допускают  ничью.  Ничья   будет,  если  вы отгадали  числа  друг-друга  за  одинаковое  число  ходов. </source>
        <translation>서로의 숫자를 같은 횟수 만에 맞히면 무승부입니다.</translation>
    </message>
    <message>
        <source>Итак,   вы   загадали   число.   Мозг  ходит  первым   и   сообщает  вам вариант  числа.   Вы   сравниваете  его  с  загаданным   и  сообщаете количество быков и коров.</source>
        <translation>자, 숫자를 정했습니다. 두뇌가 먼저 추측을 말합니다. 그&#xa0;추측을 내&#xa0;숫자와 비교해서 스트라이크와 볼이 몇&#xa0;개인지 두뇌에게 알려 줍니다.</translation>
    </message>
    <message>
        <source>Один  бык  означает, что  какая-то цифра  в  вашем  варианте числа присутствует    и    совпадает    по    местоположению   с   цифрой    в загаданном   Мозгом  числе.   Одна  корова  означает,  что  какая-то</source>
        <extracomment>Exactly three lines on the page; the next text goes on from the fourth.</extracomment>
        <translation>스트라이크 하나는 내&#xa0;추측의 숫자 하나가 두뇌가 정한 숫자에도 있고 자리도 같다는 뜻입니다. 볼&#xa0;하나는 내&#xa0;추측의 숫자 하나가 두뇌가 정한 숫자에도 있지만</translation>
    </message>
    <message>
        <source>цифра     в     вашем      варианте      числа      присутствует     в    числе загаданном   Мозгом,  но  по местоположению  с  ней  не  совпадает.</source>
        <translation>자리가 다르다는 뜻입니다.</translation>
    </message>
    <message>
        <source>Помимо  всего прочего,  в  программе  предусмотрена  панель.  Она предназначена  исключительно  для  вашего  удобства   и  никак  не  влияет на  ход  игры.  Сюда  вы  можете поместить загаданное  вами </source>
        <extracomment>Exactly three lines on the page; the next text goes on from the fourth.</extracomment>
        <translation>이&#xa0;밖에도 게임에는 패널이 있습니다. 패널은 오직 편의를 위한 것으로 게임 진행에는 아무 영향도 없습니다. 여기에 내&#xa0;숫자를 넣어 두거나(두뇌는 보지 못합니다), </translation>
    </message>
    <message>
        <source>число (Мозг его там не увидит), автоматизировать ваши ответы на варианты мозга (кнопка &quot;Авто&quot;),  а так-же помечать цифры,  которые вы  уже  отгадали,  отсутствующие цифры  и  т.д.    А  вообще,  панель вы  можете  использовать  как  вам  угодно.</source>
        <translation>두뇌의 추측에 대한 답을 자동으로 내거나(‘자동’ 버튼), 이미 맞힌 숫자나 없는 숫자 등을 표시할 수&#xa0;있습니다. 한마디로, 패널은 마음대로 쓰면 됩니다.</translation>
    </message>
    <message>
        <source>Значок игры: зелёная рогатая голова</source>
        <translation>게임 아이콘: 뿔&#xa0;달린 초록색 머리</translation>
    </message>
    <message>
        <source>Название игры: Verdolin</source>
        <translation>게임 이름: Verdolin</translation>
    </message>
    <message>
        <source>Главное окно посреди игры, с подписями: ваше имя, счёт, ход Мозга, его вариант числа 4186 и ваш ответ на него, оба столбца ходов и окно подсказок</source>
        <translation>게임 중인 메인 창. 설명: 내&#xa0;이름, 점수, 두뇌의 차례, 두뇌의 추측 4186과 그에 대한 내&#xa0;답, 두&#xa0;추측 열, 힌트 칸</translation>
    </message>
    <message>
        <source>Панель во время игры, с подписями: загаданное число 6814, цифра 5 в третьем поле, цифры, помеченные цветом, и кнопка «Авто»</source>
        <translation>게임 중인 패널. 설명: 정한 숫자 6814, 셋째 칸의 숫자 5, 색으로 표시한 숫자, ‘자동’ 버튼</translation>
    </message>
    <message>
        <source>При нажатии этой кнопки, компьютер сравнивает       ваше число              с вариантом   мозга,    определяет число быков и коров, и записывает их в соответствующие поля.</source>
        <extracomment>The wide gaps end the third and the fifth line, where the picture&apos;s leader lines to the number field and the button start.</extracomment>
        <translation>이&#xa0;버튼을 누르면&#xa0;컴퓨터가 내&#xa0;숫자와 두뇌의&#xa0;추측을 서로&#xa0;비교해서 스트라이크와 볼을 세어 칸에 적습니다.</translation>
    </message>
</context>
<context>
    <name>Message</name>
    <message>
        <source>Чтобы начать игру выберете пункт &quot;Новая Игра&quot; в меню &quot;Игра&quot;.</source>
        <translation>게임을 시작하려면 ‘게임’ 메뉴에서 ‘새&#xa0;게임’을 고르세요.</translation>
    </message>
    <message>
        <source>Мозг выдал свой вариант числа. Сколько в нем быков и коров?</source>
        <translation>두뇌가 추측을 내놓았습니다. 스트라이크와 볼은 몇&#xa0;개인가요?</translation>
    </message>
    <message>
        <source>Уверены?  Тогда нажмите &quot;ОК&quot;.  Иначе нажмите &quot;Отмена&quot;.</source>
        <translation>확실한가요? 그러면 ‘확인’을, 아니면 ‘취소’를 누르세요.</translation>
    </message>
    <message>
        <source>Сумма быков и коров не может превышать 4-х!   Смотрите правила игры.</source>
        <translation>스트라이크와 볼의 합은 4를 넘을 수&#xa0;없습니다! 규칙을 보세요.</translation>
    </message>
    <message>
        <source>Введите вариант числа. Мозг ответит вам сколько в нем быков и коров.</source>
        <translation>추측한 숫자를 입력하세요. 두뇌가 스트라이크와 볼이 몇&#xa0;개인지 알려 줍니다.</translation>
    </message>
    <message>
        <source>Цифры не должны повторяться!</source>
        <translation>같은 숫자를 두&#xa0;번&#xa0;쓸&#xa0;수&#xa0;없습니다!</translation>
    </message>
    <message>
        <source>Мозг отгадал ваше число.</source>
        <translation>두뇌가 내&#xa0;숫자를 맞혔습니다.</translation>
    </message>
    <message>
        <source>Мозг проиграл - вы общипали его как цыпленка!</source>
        <translation>두뇌의 패배! 완벽하게 이겼습니다!</translation>
    </message>
    <message>
        <source>В этот раз Мозгу повезло, и он выиграл. Но так будет не всегда...</source>
        <translation>이번에는 두뇌가 운이 좋아 이겼습니다. 늘&#xa0;그렇게 운이 좋지는 않을 겁니다!</translation>
    </message>
    <message>
        <source>Ничья - Победила Дружба!</source>
        <translation>무승부 - 우정의 승리!</translation>
    </message>
    <message>
        <source>Вы где-то неправильно сообщили количество быков и коров.</source>
        <translation>어느 답에선가 스트라이크나 볼의 수를 잘못 알려 주었습니다.</translation>
    </message>
</context>
<context>
    <name>Outcome</name>
    <message>
        <source>Хотите сыграть еще раз?</source>
        <translation>한&#xa0;판&#xa0;더&#xa0;하시겠습니까?</translation>
    </message>
    <message>
        <source>Да   </source>
        <translation>예</translation>
    </message>
    <message>
        <source>Нет  </source>
        <translation>아니요</translation>
    </message>
</context>
<context>
    <name>Over</name>
    <message>
        <source>Проигрыш...</source>
        <translation>패배</translation>
    </message>
    <message>
        <source>Вы проиграли</source>
        <translation>졌습니다</translation>
    </message>
    <message>
        <source>Число Мозга:</source>
        <translation>두뇌의 숫자:</translation>
    </message>
</context>
<context>
    <name>Panel</name>
    <message>
        <source>Панель</source>
        <translation>패널</translation>
    </message>
    <message>
        <source>Сюда вы можете поместить ваше число</source>
        <translation>여기에 내&#xa0;숫자를 넣어 둘&#xa0;수&#xa0;있습니다</translation>
    </message>
    <message>
        <source>Сюда вы можете поместить одну цифру</source>
        <translation>여기에 숫자 하나를 넣어 둘&#xa0;수&#xa0;있습니다</translation>
    </message>
    <message>
        <source>Ваше число</source>
        <translation>내&#xa0;숫자</translation>
    </message>
    <message>
        <source>Поле %1</source>
        <translation>%1번 칸</translation>
    </message>
    <message>
        <source>Вопросительный знак</source>
        <translation>물음표</translation>
    </message>
    <message>
        <source>Восклицательный знак</source>
        <translation>느낌표</translation>
    </message>
    <message>
        <source>Звёздочка</source>
        <translation>별표</translation>
    </message>
    <message>
        <source>Очистка</source>
        <translation>지우기</translation>
    </message>
    <message>
        <source>Авто</source>
        <translation>자동</translation>
    </message>
    <message>
        <source>Закрыть</source>
        <translation>닫기</translation>
    </message>
</context>
<context>
    <name>Spoken</name>
    <message numerus="yes">
        <source>%n коров</source>
        <translation>
            <numerusform>%n 볼</numerusform>
        </translation>
    </message>
    <message numerus="yes">
        <source>%n быков</source>
        <translation>
            <numerusform>%n 스트라이크</numerusform>
        </translation>
    </message>
    <message>
        <source>пока пусто</source>
        <translation>아직 없음</translation>
    </message>
    <message>
        <source>у вас %1, у Мозга %2</source>
        <translation>나&#xa0;%1, 두뇌 %2</translation>
    </message>
    <message>
        <source>синяя</source>
        <translation>파란색</translation>
    </message>
    <message>
        <source>серая</source>
        <translation>회색</translation>
    </message>
    <message>
        <source>зелёная</source>
        <translation>초록색</translation>
    </message>
    <message>
        <source>красная</source>
        <translation>빨간색</translation>
    </message>
    <message>
        <source>Вариант Мозга: %1. %2</source>
        <translation>두뇌의 추측: %1. %2</translation>
    </message>
    <message>
        <source>Ответ Мозга: %1.</source>
        <translation>두뇌의 답: %1.</translation>
    </message>
    <message>
        <source>Ваш вариант: %1.</source>
        <translation>내&#xa0;추측: %1.</translation>
    </message>
    <message>
        <source>Счёт: %1.</source>
        <translation>점수: %1.</translation>
    </message>
    <message>
        <source>Ваш ход.</source>
        <translation>내&#xa0;차례입니다.</translation>
    </message>
    <message>
        <source>Ход Мозга.</source>
        <translation>두뇌의 차례입니다.</translation>
    </message>
    <message>
        <source>%1, ваш ход</source>
        <translation>%1, 내&#xa0;차례</translation>
    </message>
    <message>
        <source>Мозг, ход Мозга</source>
        <translation>두뇌, 두뇌의 차례</translation>
    </message>
    <message>
        <source>Мозг</source>
        <translation>두뇌</translation>
    </message>
    <message>
        <source>Счёт: %1</source>
        <translation>점수: %1</translation>
    </message>
    <message>
        <source>Вариант Мозга: %1</source>
        <translation>두뇌의 추측: %1</translation>
    </message>
    <message>
        <source>нет</source>
        <translation>없음</translation>
    </message>
    <message>
        <source>Число быков: %1</source>
        <translation>스트라이크: %1</translation>
    </message>
    <message>
        <source>не введено</source>
        <translation>입력 안&#xa0;됨</translation>
    </message>
    <message>
        <source>Число коров: %1</source>
        <translation>볼: %1</translation>
    </message>
    <message>
        <source>Ваш вариант: %1</source>
        <translation>내&#xa0;추측: %1</translation>
    </message>
    <message>
        <source>пусто</source>
        <translation>비어 있음</translation>
    </message>
    <message>
        <source>Число Мозга: %1</source>
        <translation>두뇌의 숫자: %1</translation>
    </message>
    <message>
        <source>Цифра %1, %2</source>
        <translation>숫자 %1, %2</translation>
    </message>
</context>
<context>
    <name>Welcome</name>
    <message>
        <source>Добро пожаловать!</source>
        <translation>환영합니다!</translation>
    </message>
    <message>
        <source>Введите ваше имя</source>
        <translation>이름을 입력하세요</translation>
    </message>
    <message>
        <source>OK   </source>
        <translation>확인</translation>
    </message>
</context>
<context>
    <name>Win</name>
    <message>
        <source>Победа!</source>
        <translation>승리!</translation>
    </message>
    <message>
        <source>Вы победили!</source>
        <translation>이겼습니다!</translation>
    </message>
</context>
<context>
    <name>YourError</name>
    <message>
        <source>Вы где-то ошиблись!</source>
        <translation>어딘가 틀렸습니다!</translation>
    </message>
    <message>
        <source>(проверьте ваши ответы)</source>
        <translation>(답을 확인해 보세요)</translation>
    </message>
    <message>
        <source>Нет</source>
        <translation>아니요</translation>
    </message>
</context>
<context>
    <name>YourNumber</name>
    <message>
        <source>Мозг отгадал число!</source>
        <translation>두뇌가 맞혔습니다!</translation>
    </message>
    <message>
        <source>Ваше число :  </source>
        <translation>내&#xa0;숫자:  </translation>
    </message>
    <message>
        <source>У вас остался последний ход!</source>
        <translation>마지막 한&#xa0;번이 남았습니다!</translation>
    </message>
    <message>
        <source>Если сейчас вы не отгадаете</source>
        <translation>이번에 두뇌의 숫자를</translation>
    </message>
    <message>
        <source>число, то вы проиграете</source>
        <translation>못&#xa0;맞히면 집니다</translation>
    </message>
    <message>
        <source>OK  </source>
        <translation>확인</translation>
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
        <translation>숫자야구</translation>
    </message>
    <message>
        <source>Guess the computer&apos;s four-digit number before it guesses yours</source>
        <translation>컴퓨터보다 먼저 상대의 네 자리 숫자를 맞히세요</translation>
    </message>
    <message>
        <source>bulls;cows;number;guess;logic;</source>
        <extracomment>Words a player may look for the game by, each ended by a semicolon; as many as the language needs.</extracomment>
        <translation>숫자야구;스트라이크;볼;숫자;추측;추리;</translation>
    </message>
    <message>
        <source>Bulls and cows against the computer</source>
        <translation>컴퓨터와 겨루는 숫자야구</translation>
    </message>
    <message>
        <source>You and the computer each hide a four-digit number with different digits from 1 to 9 and take turns guessing the other&apos;s number. Every guess is answered with bulls, right digits in the right place, and cows, right digits in another place.</source>
        <translation>나와 컴퓨터는 1부터 9까지 서로 다른 숫자로 된 네 자리 숫자를 하나씩 숨기고, 번갈아 상대의 숫자를 추측합니다. 추측마다 스트라이크(숫자와 자리가 모두 맞음)와 볼(숫자는 맞지만 자리가 다름)로 답합니다.</translation>
    </message>
    <message>
        <source>Whoever finds the other&apos;s number first wins. A notepad panel keeps track of your own number and of the digits you have ruled out.</source>
        <translation>상대의 숫자를 먼저 맞히는 쪽이 이깁니다. 메모 패널에 내 숫자와 이미 제외한 숫자를 적어 둘 수 있습니다.</translation>
    </message>
    <message>
        <source>The game speaks the desktop&apos;s language where it knows it, and Russian where it does not.</source>
        <translation>게임은 데스크톱 언어를 알면 그 언어로, 모르면 러시아어로 표시됩니다.</translation>
    </message>
    <message>
        <source>bulls</source>
        <translation>스트라이크</translation>
    </message>
    <message>
        <source>cows</source>
        <translation>볼</translation>
    </message>
    <message>
        <source>number</source>
        <translation>숫자</translation>
    </message>
    <message>
        <source>guess</source>
        <translation>추측</translation>
    </message>
    <message>
        <source>logic</source>
        <translation>추리</translation>
    </message>
</context>
</TS>
