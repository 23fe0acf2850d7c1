<?xml version="1.0" encoding="utf-8"?>
<!DOCTYPE TS>
<TS version="2.1" language="pt_BR" sourcelanguage="ru_RU">
<context>
    <name>About</name>
    <message>
        <source>О программе...</source>
        <translation>Sobre o Verdolin</translation>
    </message>
    <message>
        <source>для Microsoft Windows 9x/Me/NT/2000/XP</source>
        <translation>no Microsoft Windows 9x/Me/NT/2000/XP</translation>
    </message>
    <message>
        <source>Версия 1.03</source>
        <translation>Versão 1.03</translation>
    </message>
    <message>
        <source>© 2026 Команда Verdolin</source>
        <translation>© 2026 Equipe Verdolin</translation>
    </message>
    <message>
        <source>Логическая игра «Быки и коровы» против компьютера</source>
        <translation>“Touros e vacas”, jogo de lógica contra o computador</translation>
    </message>
    <message>
        <source>Программирование и дизайн: команда Verdolin</source>
        <translation>Programação e design: equipe Verdolin</translation>
    </message>
    <message>
        <source>Тестирование: команда Verdolin</source>
        <translation>Testes: equipe Verdolin</translation>
    </message>
    <message>
        <source>Программа бесплатная: вы можете свободно пользоваться ею и делиться ею с другими. Она предоставляется «как есть», без каких-либо гарантий; авторы не отвечают за последствия её использования.</source>
        <translation>Este programa é&#xa0;gratuito: você pode usá-lo à&#xa0;vontade e&#xa0;compartilhá-lo com outras pessoas. Ele é&#xa0;fornecido “como está”, sem garantia de nenhum tipo; os autores não se responsabilizam pelas consequências do seu uso.</translation>
    </message>
    <message>
        <source>Используйте на свой страх и риск и не забудьте обновить базы вашего антивируса. Всего хорошего.</source>
        <translation>Use por sua conta e&#xa0;risco e&#xa0;não se esqueça de manter o&#xa0;seu antivírus atualizado. Tudo de bom!</translation>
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
        <translation>%1T%2V</translation>
    </message>
    <message>
        <source>Хочу Чаю</source>
        <extracomment>At most 8 characters, as the player&apos;s name box is narrow.</extracomment>
        <translation>Um café?</translation>
    </message>
    <message>
        <source>               Мозг             </source>
        <extracomment>The spaces make the highlighted name bar span the Brain&apos;s column.</extracomment>
        <translation>             Cérebro          </translation>
    </message>
    <message>
        <source>Сюда вводите вариант числа</source>
        <translation>Digite aqui o&#xa0;seu palpite</translation>
    </message>
    <message>
        <source>Сюда вводите число быков в варианте Мозга</source>
        <translation>Digite aqui quantos touros tem o&#xa0;palpite do Cérebro</translation>
    </message>
    <message>
        <source>Сюда вводите число коров в варианте Мозга</source>
        <translation>Digite aqui quantas vacas tem o&#xa0;palpite do Cérebro</translation>
    </message>
    <message>
        <source>&amp;Игра</source>
        <translation>Jo&amp;go</translation>
    </message>
    <message>
        <source>&amp;Новая Игра</source>
        <translation>&amp;Novo jogo</translation>
    </message>
    <message>
        <source>Начать новую игру</source>
        <translation>Começar um novo jogo</translation>
    </message>
    <message>
        <source>&amp;Выход</source>
        <translation>Sai&amp;r</translation>
    </message>
    <message>
        <source>Выход из программы</source>
        <translation>Sair do jogo</translation>
    </message>
    <message>
        <source>П&amp;анель</source>
        <translation>&amp;Bloco de notas</translation>
    </message>
    <message>
        <source>Вызов панели (для вашего удобства)</source>
        <translation>Abrir o&#xa0;bloco de notas (para anotar suas deduções)</translation>
    </message>
    <message>
        <source>&amp;Помощь</source>
        <translation>Aj&amp;uda</translation>
    </message>
    <message>
        <source>&amp;Описание игры</source>
        <translation>&amp;Regras do jogo</translation>
    </message>
    <message>
        <source>Вызов описания игры</source>
        <translation>Mostrar as regras do jogo</translation>
    </message>
    <message>
        <source>О &amp;программе...</source>
        <translation>&amp;Sobre o Verdolin</translation>
    </message>
    <message>
        <source>Это ваше имя</source>
        <translation>Este é o seu nome</translation>
    </message>
    <message>
        <source>Счет</source>
        <translation>Placar</translation>
    </message>
    <message>
        <source>быков  коров</source>
        <extracomment>The heads over the bulls field and the cows field, side by side.</extracomment>
        <translation>touros  vacas</translation>
    </message>
    <message>
        <source>Число :</source>
        <translation>Palpite:</translation>
    </message>
    <message>
        <source>Вариант Мозга</source>
        <translation>Palpite do Cérebro</translation>
    </message>
    <message>
        <source>Ваши ответы на варианты Мозга</source>
        <translation>Suas respostas aos palpites do Cérebro</translation>
    </message>
    <message>
        <source>Ответы Мозга на ваши варианты</source>
        <translation>Respostas do Cérebro aos seus palpites</translation>
    </message>
    <message>
        <source>ОК   </source>
        <translation>OK   </translation>
    </message>
    <message>
        <source>Отмена </source>
        <translation>Cancelar </translation>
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
        <translation>Uso: verdolin [opções]
Touros e vacas contra o computador: descubra o número de quatro algarismos
do computador antes que ele descubra o seu.  O jogo fala o primeiro idioma
da área de trabalho que conhece, e russo quando não conhece nenhum deles
(LANGUAGE=en verdolin o inicia em inglês).
Idiomas do jogo: %1.

Opções:
  -h, --help     Mostra esta ajuda e sai.
  -v, --version  Mostra a versão e a licença e sai.

As opções padrão do Qt, como -platform, -style ou -display, também são
aceitas.  Nenhuma opção muda o jogo.
</translation>
    </message>
    <message>
        <source>русский</source>
        <extracomment>The name of the language of this translation, in the language itself and as it is written inside a sentence: English, Deutsch, français.</extracomment>
        <translation>português do Brasil</translation>
    </message>
    <message>
        <source>© 2026 команда Verdolin
Лицензия: MIT &lt;https://opensource.org/licenses/MIT&gt;
Это свободная программа: вы можете изменять и распространять её.
Никаких гарантий в той мере, в какой это допускает закон.
</source>
        <translation>Copyright (C) 2026 Equipe Verdolin
Licença: MIT &lt;https://opensource.org/licenses/MIT&gt;
Este é um software livre: você pode alterá-lo e redistribuí-lo.
NÃO HÁ GARANTIA, na máxima extensão permitida pela lei.
</translation>
    </message>
    <message>
        <source>Справка: verdolin --help.</source>
        <extracomment>After the reason the command line was refused, on the same line.</extracomment>
        <translation>Tente “verdolin --help” para mais informações.</translation>
    </message>
    <message>
        <source>Неизвестный параметр «%1».</source>
        <translation>Opção desconhecida “%1”.</translation>
    </message>
    <message>
        <source>Лишний аргумент «%1»: игра не принимает аргументов.</source>
        <translation>Argumento inesperado “%1”: o jogo não aceita argumentos.</translation>
    </message>
    <message>
        <source>Нет значения после «%1».</source>
        <translation>Falta um valor depois de “%1”.</translation>
    </message>
    <message>
        <source>Лишнее значение после «%1».</source>
        <translation>Valor inesperado depois de “%1”.</translation>
    </message>
    <message>
        <source>не удаётся открыть окно: нет графического дисплея (заданы ли DISPLAY или WAYLAND_DISPLAY?)</source>
        <translation>não foi possível abrir uma janela: nenhuma tela gráfica disponível (DISPLAY ou WAYLAND_DISPLAY está definido?)</translation>
    </message>
    <message>
        <source>%1=%2: в таком масштабе окна не нарисовать; укажите число от %3 до %4.</source>
        <extracomment>%1=%2: an environment variable and what it holds (QT_SCALE_FACTOR=nan); %3 and %4: the smallest and the largest scale, written as the variable takes them (1, 10).</extracomment>
        <translation>%1=%2: as janelas não podem ser desenhadas nessa escala; informe um número de %3 a %4.</translation>
    </message>
    <message>
        <source>экран просит масштаб %1, а окна рисуются только в масштабе от %2 до %3.</source>
        <extracomment>%1: the scale the screen asks for (16, 0.5); %2 and %3: the smallest and the largest scale the windows are drawn at (1, 10).</extracomment>
        <translation>a tela pede uma escala de %1, mas as janelas só podem ser desenhadas numa escala de %2 a %3.</translation>
    </message>
    <message>
        <source>Окна рисуются в масштабе от %1 до %2: в этих пределах должны лежать
QT_SCALE_FACTOR, каждый множитель QT_SCREEN_SCALE_FACTORS и масштаб экрана.
</source>
        <extracomment>Follows verdolin --help, lines of at most 80 characters; the names of the variables stay as they are. %1 and %2: the smallest and the largest scale (1, 10).</extracomment>
        <translation>As janelas são desenhadas numa escala de %1 a %2: QT_SCALE_FACTOR, cada
fator de QT_SCREEN_SCALE_FACTORS e a escala da tela precisam ficar nesse
intervalo.
</translation>
    </message>
    <message>
        <source>нет платформы Qt «%1»; есть платформы: %2.</source>
        <extracomment>%1: the platform asked for with -platform or QT_QPA_PLATFORM; %2: the platforms there are, by their names (offscreen, wayland, xcb).</extracomment>
        <translation>não existe a plataforma Qt “%1”; as plataformas disponíveis são: %2.</translation>
    </message>
</context>
<context>
    <name>Compromis</name>
    <message>
        <source>Ничья!</source>
        <translation>Empate</translation>
    </message>
</context>
<context>
    <name>Example</name>
    <message>
        <source>Пример</source>
        <translation>Exemplo</translation>
    </message>
    <message>
        <source>Пусть Мозг загадал число &quot;1234&quot;.</source>
        <translation>O&#xa0;Cérebro escolheu “1234”.</translation>
    </message>
    <message>
        <source>Вот таблица соответствий вариантов чисел  количеству быков  и  коров :</source>
        <translation>Veja quanto alguns palpites dão em touros e&#xa0;vacas:</translation>
    </message>
    <message>
        <source>5678 - 0б.0к. 9856 - 0б.0к.</source>
        <translation>5678 - 0T0V 9856 - 0T0V</translation>
    </message>
    <message>
        <source>здесь вообще нет цифр 1,2,3 или 4.</source>
        <translation>aqui não há 1, 2, 3&#xa0;nem 4.</translation>
    </message>
    <message>
        <source>1234 - 4б.0к.</source>
        <translation>1234 - 4T0V</translation>
    </message>
    <message>
        <source>число совпадает с загаданным.</source>
        <translation>é&#xa0;o&#xa0;número do Cérebro.</translation>
    </message>
    <message>
        <source>4321 - 0б.4к. 3412 - 0б.4к.</source>
        <translation>4321 - 0T4V 3412 - 0T4V</translation>
    </message>
    <message>
        <source>все цифры данного числа присутствуют в загаданном,  но  ни одна не совпадает по местоположению.</source>
        <translation>todos os algarismos do palpite estão no número do Cérebro, mas nenhum no lugar certo.</translation>
    </message>
    <message>
        <source>1268 - 2б.0к.</source>
        <translation>1268 - 2T0V</translation>
    </message>
    <message>
        <source>1 и 2 совпадают по местоположению, а 6 и 8 отсутствуют в загаданном.</source>
        <translation>1&#xa0;e&#xa0;2&#xa0;estão no lugar certo, 6&#xa0;e&#xa0;8&#xa0;não estão no número.</translation>
    </message>
    <message>
        <source>1742 - 1б.2к.</source>
        <translation>1742 - 1T2V</translation>
    </message>
    <message>
        <source>1 совпадает по местоположению, 4 и 2 просто присутствуют. 7 - отсутствует.</source>
        <translation>1&#xa0;está no lugar certo, 4&#xa0;e&#xa0;2&#xa0;estão no número, mas em outro lugar, 7&#xa0;não está.</translation>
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
        <translation>Regras do jogo</translation>
    </message>
    <message>
        <source>Ответ Мозга на ваш вариант</source>
        <translation>Resposta do Cérebro ao seu palpite</translation>
    </message>
    <message>
        <source>Сюда вводите число, которе поможет вам отгадать число мозга</source>
        <translation>Digite aqui um palpite para chegar ao número do Cérebro</translation>
    </message>
    <message>
        <source>Ваше имя</source>
        <translation>Seu nome</translation>
    </message>
    <message>
        <source>Счет</source>
        <translation>Placar</translation>
    </message>
    <message>
        <source>Кто зеленый - тому и принадлежит ход </source>
        <translation>Quem está em verde tem a&#xa0;vez</translation>
    </message>
    <message>
        <source>Вариант числа - его дает Мозг, пытаясь отгадать ваше число</source>
        <translation>O&#xa0;palpite que o&#xa0;Cérebro dá tentando descobrir o&#xa0;seu número</translation>
    </message>
    <message>
        <source>Сюда вводите ваш ответ на вариант Мозга</source>
        <translation>Digite aqui a&#xa0;sua resposta ao palpite do Cérebro</translation>
    </message>
    <message>
        <source>Это для контроля</source>
        <translation>Para conferir</translation>
    </message>
    <message>
        <source>Это окно дает подсказки и комментарии</source>
        <translation>Aqui aparecem dicas e&#xa0;comentários</translation>
    </message>
    <message>
        <source>Сюда я ввел загаданное мной число</source>
        <translation>Aqui anotei o&#xa0;meu número secreto</translation>
    </message>
    <message>
        <source>В эти 4 поля я ввожу цифры, которые отгадал</source>
        <translation>Nestas 4&#xa0;casas anoto os algarismos que descobri</translation>
    </message>
    <message>
        <source>Зеленым я помечаю отгаданные цифры, серым отсутствующие, а красным... когда как</source>
        <translation>Em verde marco os algarismos certos, em cinza os que não estão, e&#xa0;em vermelho… depende</translation>
    </message>
    <message>
        <source>Пример использования Панели</source>
        <translation>Exemplo de uso do bloco de notas</translation>
    </message>
    <message>
        <source>пример</source>
        <translation>exemplo</translation>
    </message>
    <message>
        <source>Правила  можно  понять  быстрее  посмотрев</source>
        <extracomment>The link &quot;пример&quot; and a full stop follow on the same line.</extracomment>
        <translation>As   regras   ficam   mais   claras   com   este</translation>
    </message>
    <message>
        <source>Назначение некоторых объектов</source>
        <translation>Para que servem alguns elementos</translation>
    </message>
    <message>
        <source>Мозг  и  вы  загадываете по четырехзначному числу.  В загаданном числе не должно быть нуля,  и  цифры не должны  повторяться.  Цель игры - отгадать  число  противника.  Победит  тот,  кто   первый   это</source>
        <extracomment>Exactly three lines on the page; the next text goes on from the fourth.</extracomment>
        <translation>Você e&#xa0;o&#xa0;Cérebro escolhem, cada um, um número de quatro algarismos, sem zero e&#xa0;sem algarismos repetidos. O&#xa0;objetivo do jogo é&#xa0;descobrir o&#xa0;número do adversário, e&#xa0;vence quem conseguir isso primeiro. As</translation>
    </message>
    <message>
        <source>сделает.   Правила  игры  допускают  ничью.  Ничья   будет,  если  вы отгадали  числа  друг-друга  за  одинаковое  число  ходов. </source>
        <translation>regras permitem empate: há empate se cada um descobrir o&#xa0;número do outro no mesmo número de jogadas.</translation>
    </message>
    <message>
        <source>Итак,   вы   загадали   число.   Мозг  ходит  первым   и   сообщает  вам вариант  числа.   Вы   сравниваете  его  с  загаданным   и  сообщаете количество быков и коров.</source>
        <translation>Então, você já escolheu o&#xa0;seu número. O&#xa0;Cérebro joga primeiro e&#xa0;diz o&#xa0;palpite dele. Você compara o&#xa0;palpite com o&#xa0;seu número e&#xa0;diz quantos touros e&#xa0;quantas vacas ele tem.</translation>
    </message>
    <message>
        <source>Один  бык  означает, что  какая-то цифра  в  вашем  варианте числа присутствует    и    совпадает    по    местоположению   с   цифрой    в загаданном   Мозгом  числе.   Одна  корова  означает,  что  какая-то</source>
        <extracomment>Exactly three lines on the page; the next text goes on from the fourth.</extracomment>
        <translation>Um touro significa que um algarismo do seu palpite também está no número do Cérebro, e&#xa0;na mesma posição. Uma vaca significa que um algarismo do seu palpite também está no número do Cérebro, mas em outra</translation>
    </message>
    <message>
        <source>цифра     в     вашем      варианте      числа      присутствует     в    числе загаданном   Мозгом,  но  по местоположению  с  ней  не  совпадает.</source>
        <translation>posição.</translation>
    </message>
    <message>
        <source>Помимо  всего прочего,  в  программе  предусмотрена  панель.  Она предназначена  исключительно  для  вашего  удобства   и  никак  не  влияет на  ход  игры.  Сюда  вы  можете поместить загаданное  вами </source>
        <extracomment>Exactly three lines on the page; the next text goes on from the fourth.</extracomment>
        <translation>Além disso, o&#xa0;jogo tem um bloco de notas, só para a&#xa0;sua comodidade, que não influi no jogo. Nele você pode anotar o&#xa0;seu número secreto (o&#xa0;Cérebro não o&#xa0;vê), automatizar as respostas aos palpites do Cérebro (o&#xa0;botão</translation>
    </message>
    <message>
        <source>число (Мозг его там не увидит), автоматизировать ваши ответы на варианты мозга (кнопка &quot;Авто&quot;),  а так-же помечать цифры,  которые вы  уже  отгадали,  отсутствующие цифры  и  т.д.    А  вообще,  панель вы  можете  использовать  как  вам  угодно.</source>
        <translation>“Auto”) e&#xa0;marcar os algarismos já descobertos, os que não estão no número etc. Enfim, use o&#xa0;bloco de notas como quiser.</translation>
    </message>
    <message>
        <source>Значок игры: зелёная рогатая голова</source>
        <translation>Ícone do jogo: uma cabeça verde com chifres</translation>
    </message>
    <message>
        <source>Название игры: Verdolin</source>
        <translation>Nome do jogo: Verdolin</translation>
    </message>
    <message>
        <source>Главное окно посреди игры, с подписями: ваше имя, счёт, ход Мозга, его вариант числа 4186 и ваш ответ на него, оба столбца ходов и окно подсказок</source>
        <translation>A&#xa0;janela principal no meio de um jogo, com notas: o&#xa0;seu nome, o&#xa0;placar, a&#xa0;vez do Cérebro, o&#xa0;palpite dele 4186&#xa0;e&#xa0;a&#xa0;sua resposta, as duas colunas de jogadas e&#xa0;a&#xa0;caixa de mensagens</translation>
    </message>
    <message>
        <source>Панель во время игры, с подписями: загаданное число 6814, цифра 5 в третьем поле, цифры, помеченные цветом, и кнопка «Авто»</source>
        <translation>O&#xa0;bloco de notas durante um jogo, com notas: o&#xa0;número secreto 6814, o&#xa0;algarismo 5&#xa0;na terceira casa, os algarismos marcados com cores e&#xa0;o&#xa0;botão “Auto”</translation>
    </message>
    <message>
        <source>При нажатии этой кнопки, компьютер сравнивает       ваше число              с вариантом   мозга,    определяет число быков и коров, и записывает их в соответствующие поля.</source>
        <extracomment>The wide gaps end the third and the fifth line, where the picture&apos;s leader lines to the number field and the button start.</extracomment>
        <translation>Ao clicar neste botão, o&#xa0;computador compara                    o&#xa0;seu número                    com o&#xa0;palpite                    do Cérebro,                    conta os touros e&#xa0;as vacas e&#xa0;os escreve nos campos certos.</translation>
    </message>
</context>
<context>
    <name>Message</name>
    <message>
        <source>Чтобы начать игру выберете пункт &quot;Новая Игра&quot; в меню &quot;Игра&quot;.</source>
        <translation>Para começar, escolha “Novo jogo” no menu “Jogo”.</translation>
    </message>
    <message>
        <source>Мозг выдал свой вариант числа. Сколько в нем быков и коров?</source>
        <translation>O&#xa0;Cérebro deu o&#xa0;palpite dele. Quantos touros e&#xa0;vacas ele tem?</translation>
    </message>
    <message>
        <source>Уверены?  Тогда нажмите &quot;ОК&quot;.  Иначе нажмите &quot;Отмена&quot;.</source>
        <translation>Tem certeza? Então clique em “OK”. Se não, clique em “Cancelar”.</translation>
    </message>
    <message>
        <source>Сумма быков и коров не может превышать 4-х!   Смотрите правила игры.</source>
        <translation>Touros e&#xa0;vacas não podem somar mais de 4! Veja as regras do jogo.</translation>
    </message>
    <message>
        <source>Введите вариант числа. Мозг ответит вам сколько в нем быков и коров.</source>
        <translation>Digite o&#xa0;seu palpite. O&#xa0;Cérebro vai dizer quantos touros e&#xa0;vacas ele tem.</translation>
    </message>
    <message>
        <source>Цифры не должны повторяться!</source>
        <translation>Os algarismos não podem se repetir!</translation>
    </message>
    <message>
        <source>Мозг отгадал ваше число.</source>
        <translation>O&#xa0;Cérebro descobriu o&#xa0;seu número.</translation>
    </message>
    <message>
        <source>Мозг проиграл - вы общипали его как цыпленка!</source>
        <translation>O&#xa0;Cérebro perdeu: você o&#xa0;depenou como um frango!</translation>
    </message>
    <message>
        <source>В этот раз Мозгу повезло, и он выиграл. Но так будет не всегда...</source>
        <translation>Desta vez o&#xa0;Cérebro teve sorte e&#xa0;ganhou. Mas nem sempre vai ser assim…</translation>
    </message>
    <message>
        <source>Ничья - Победила Дружба!</source>
        <translation>Empate: a&#xa0;amizade venceu!</translation>
    </message>
    <message>
        <source>Вы где-то неправильно сообщили количество быков и коров.</source>
        <translation>Você errou os touros ou as vacas em alguma resposta.</translation>
    </message>
</context>
<context>
    <name>Outcome</name>
    <message>
        <source>Хотите сыграть еще раз?</source>
        <translation>Quer jogar de novo?</translation>
    </message>
    <message>
        <source>Да   </source>
        <translation>Sim  </translation>
    </message>
    <message>
        <source>Нет  </source>
        <translation>Não  </translation>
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
        <translation>Você perdeu</translation>
    </message>
    <message>
        <source>Число Мозга:</source>
        <translation>Número dele:</translation>
    </message>
</context>
<context>
    <name>Panel</name>
    <message>
        <source>Панель</source>
        <translation>Bloco de notas</translation>
    </message>
    <message>
        <source>Сюда вы можете поместить ваше число</source>
        <translation>Aqui você pode anotar o&#xa0;seu número</translation>
    </message>
    <message>
        <source>Сюда вы можете поместить одну цифру</source>
        <translation>Aqui você pode anotar um algarismo</translation>
    </message>
    <message>
        <source>Ваше число</source>
        <translation>Seu número</translation>
    </message>
    <message>
        <source>Поле %1</source>
        <translation>Casa %1</translation>
    </message>
    <message>
        <source>Вопросительный знак</source>
        <translation>Ponto de interrogação</translation>
    </message>
    <message>
        <source>Восклицательный знак</source>
        <translation>Ponto de exclamação</translation>
    </message>
    <message>
        <source>Звёздочка</source>
        <translation>Asterisco</translation>
    </message>
    <message>
        <source>Очистка</source>
        <translation>Limpar</translation>
    </message>
    <message>
        <source>Авто</source>
        <translation>Auto</translation>
    </message>
    <message>
        <source>Закрыть</source>
        <translation>Fechar</translation>
    </message>
</context>
<context>
    <name>Spoken</name>
    <message numerus="yes">
        <source>%n коров</source>
        <translation>
            <numerusform>%n vaca</numerusform>
            <numerusform>%n vacas</numerusform>
        </translation>
    </message>
    <message numerus="yes">
        <source>%n быков</source>
        <translation>
            <numerusform>%n touro</numerusform>
            <numerusform>%n touros</numerusform>
        </translation>
    </message>
    <message>
        <source>пока пусто</source>
        <translation>Nada ainda</translation>
    </message>
    <message>
        <source>у вас %1, у Мозга %2</source>
        <translation>você %1, o Cérebro %2</translation>
    </message>
    <message>
        <source>синяя</source>
        <translation>azul</translation>
    </message>
    <message>
        <source>серая</source>
        <translation>cinza</translation>
    </message>
    <message>
        <source>зелёная</source>
        <translation>verde</translation>
    </message>
    <message>
        <source>красная</source>
        <translation>vermelho</translation>
    </message>
    <message>
        <source>Вариант Мозга: %1. %2</source>
        <translation>Palpite do Cérebro: %1. %2</translation>
    </message>
    <message>
        <source>Ответ Мозга: %1.</source>
        <translation>Resposta do Cérebro: %1.</translation>
    </message>
    <message>
        <source>Ваш вариант: %1.</source>
        <translation>Seu palpite: %1.</translation>
    </message>
    <message>
        <source>Счёт: %1.</source>
        <translation>Placar: %1.</translation>
    </message>
    <message>
        <source>Ваш ход.</source>
        <translation>Sua vez.</translation>
    </message>
    <message>
        <source>Ход Мозга.</source>
        <translation>Vez do Cérebro.</translation>
    </message>
    <message>
        <source>%1, ваш ход</source>
        <translation>%1, sua vez</translation>
    </message>
    <message>
        <source>Мозг, ход Мозга</source>
        <translation>Cérebro, vez dele</translation>
    </message>
    <message>
        <source>Мозг</source>
        <translation>Cérebro</translation>
    </message>
    <message>
        <source>Счёт: %1</source>
        <translation>Placar: %1</translation>
    </message>
    <message>
        <source>Вариант Мозга: %1</source>
        <translation>Palpite do Cérebro: %1</translation>
    </message>
    <message>
        <source>нет</source>
        <translation>nenhum</translation>
    </message>
    <message>
        <source>Число быков: %1</source>
        <translation>Touros: %1</translation>
    </message>
    <message>
        <source>не введено</source>
        <translation>não digitado</translation>
    </message>
    <message>
        <source>Число коров: %1</source>
        <translation>Vacas: %1</translation>
    </message>
    <message>
        <source>Ваш вариант: %1</source>
        <translation>Seu palpite: %1</translation>
    </message>
    <message>
        <source>пусто</source>
        <translation>vazio</translation>
    </message>
    <message>
        <source>Число Мозга: %1</source>
        <translation>Número do Cérebro: %1</translation>
    </message>
    <message>
        <source>Цифра %1, %2</source>
        <translation>Algarismo %1, %2</translation>
    </message>
</context>
<context>
    <name>Welcome</name>
    <message>
        <source>Добро пожаловать!</source>
        <translation>Bem-vindo!</translation>
    </message>
    <message>
        <source>Введите ваше имя</source>
        <translation>Digite o seu nome</translation>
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
        <translation>Vitória!</translation>
    </message>
    <message>
        <source>Вы победили!</source>
        <translation>Você venceu!</translation>
    </message>
</context>
<context>
    <name>YourError</name>
    <message>
        <source>Вы где-то ошиблись!</source>
        <translation>Algo errado!</translation>
    </message>
    <message>
        <source>(проверьте ваши ответы)</source>
        <translation>(confira as suas respostas)</translation>
    </message>
    <message>
        <source>Нет</source>
        <translation>Não</translation>
    </message>
</context>
<context>
    <name>YourNumber</name>
    <message>
        <source>Мозг отгадал число!</source>
        <translation>Te peguei!</translation>
    </message>
    <message>
        <source>Ваше число :  </source>
        <translation>Seu número:  </translation>
    </message>
    <message>
        <source>У вас остался последний ход!</source>
        <translation>Você tem só mais uma jogada!</translation>
    </message>
    <message>
        <source>Если сейчас вы не отгадаете</source>
        <translation>Se agora você não descobrir</translation>
    </message>
    <message>
        <source>число, то вы проиграете</source>
        <translation>o&#xa0;número dele, vai perder</translation>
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
        <translation>Touros e vacas</translation>
    </message>
    <message>
        <source>Guess the computer&apos;s four-digit number before it guesses yours</source>
        <translation>Descubra o número de quatro algarismos do computador antes que ele descubra o seu</translation>
    </message>
    <message>
        <source>bulls;cows;number;guess;logic;</source>
        <extracomment>Words a player may look for the game by, each ended by a semicolon; as many as the language needs.</extracomment>
        <translation>touros;vacas;número;palpite;lógica;</translation>
    </message>
    <message>
        <source>Bulls and cows against the computer</source>
        <translation>Touros e vacas contra o computador</translation>
    </message>
    <message>
        <source>You and the computer each hide a four-digit number with different digits from 1 to 9 and take turns guessing the other&apos;s number. Every guess is answered with bulls, right digits in the right place, and cows, right digits in another place.</source>
        <translation>Cada um, você e o computador, esconde um número de quatro algarismos diferentes de 1 a 9, e vocês tentam, um de cada vez, descobrir o número do outro. Cada palpite é respondido com touros, algarismos certos no lugar certo, e vacas, algarismos certos em outro lugar.</translation>
    </message>
    <message>
        <source>Whoever finds the other&apos;s number first wins. A notepad panel keeps track of your own number and of the digits you have ruled out.</source>
        <translation>Vence quem descobrir primeiro o número do outro. Um bloco de notas guarda o seu próprio número e os algarismos que você já descartou.</translation>
    </message>
    <message>
        <source>The game speaks the desktop&apos;s language where it knows it, and Russian where it does not.</source>
        <translation>O jogo fala o idioma da área de trabalho quando o conhece, e russo quando não.</translation>
    </message>
    <message>
        <source>bulls</source>
        <translation>touros</translation>
    </message>
    <message>
        <source>cows</source>
        <translation>vacas</translation>
    </message>
    <message>
        <source>number</source>
        <translation>número</translation>
    </message>
    <message>
        <source>guess</source>
        <translation>palpite</translation>
    </message>
    <message>
        <source>logic</source>
        <translation>lógica</translation>
    </message>
</context>
</TS>
