<?xml version="1.0" encoding="utf-8"?>
<!DOCTYPE TS>
<TS version="2.1" language="fr" sourcelanguage="ru_RU">
<context>
    <name>About</name>
    <message>
        <source>О программе...</source>
        <translation>À propos de Verdolin</translation>
    </message>
    <message>
        <source>для Microsoft Windows 9x/Me/NT/2000/XP</source>
        <translation>sous Windows 9x/Me/NT/2000/XP</translation>
    </message>
    <message>
        <source>Версия 1.03</source>
        <translation>Version 1.03</translation>
    </message>
    <message>
        <source>© 2026 Команда Verdolin</source>
        <translation>© 2026 L’équipe Verdolin</translation>
    </message>
    <message>
        <source>Логическая игра «Быки и коровы» против компьютера</source>
        <translation>«&#xa0;Taureaux et vaches&#xa0;», un jeu de logique contre l’ordinateur</translation>
    </message>
    <message>
        <source>Программирование и дизайн: команда Verdolin</source>
        <translation>Programmation et conception&#xa0;: l’équipe Verdolin</translation>
    </message>
    <message>
        <source>Тестирование: команда Verdolin</source>
        <translation>Tests&#xa0;: l’équipe Verdolin</translation>
    </message>
    <message>
        <source>Программа бесплатная: вы можете свободно пользоваться ею и делиться ею с другими. Она предоставляется «как есть», без каких-либо гарантий; авторы не отвечают за последствия её использования.</source>
        <translation>Ce programme est gratuit&#xa0;: vous pouvez l’utiliser librement et le partager avec d’autres. Il est fourni «&#xa0;tel quel&#xa0;», sans aucune garantie&#x202f;; ses auteurs déclinent toute responsabilité quant aux suites de son utilisation.</translation>
    </message>
    <message>
        <source>Используйте на свой страх и риск и не забудьте обновить базы вашего антивируса. Всего хорошего.</source>
        <translation>Utilisez-le à vos risques et périls, et n’oubliez pas de mettre à jour votre antivirus. Bonne continuation&#x202f;!</translation>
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
        <translation>%1t.%2v.</translation>
    </message>
    <message>
        <source>Хочу Чаю</source>
        <extracomment>At most 8 characters, as the player&apos;s name box is narrow.</extracomment>
        <translation>Un thé&#x202f;?</translation>
    </message>
    <message>
        <source>               Мозг             </source>
        <extracomment>The spaces make the highlighted name bar span the Brain&apos;s column.</extracomment>
        <translation>            Cerveau          </translation>
    </message>
    <message>
        <source>Сюда вводите вариант числа</source>
        <translation>Tapez ici votre essai</translation>
    </message>
    <message>
        <source>Сюда вводите число быков в варианте Мозга</source>
        <translation>Tapez ici le nombre de taureaux de l’essai du Cerveau</translation>
    </message>
    <message>
        <source>Сюда вводите число коров в варианте Мозга</source>
        <translation>Tapez ici le nombre de vaches de l’essai du Cerveau</translation>
    </message>
    <message>
        <source>&amp;Игра</source>
        <translation>&amp;Jeu</translation>
    </message>
    <message>
        <source>&amp;Новая Игра</source>
        <translation>&amp;Nouvelle partie</translation>
    </message>
    <message>
        <source>Начать новую игру</source>
        <translation>Commencer une nouvelle partie</translation>
    </message>
    <message>
        <source>&amp;Выход</source>
        <translation>&amp;Quitter</translation>
    </message>
    <message>
        <source>Выход из программы</source>
        <translation>Quitter le jeu</translation>
    </message>
    <message>
        <source>П&amp;анель</source>
        <translation>&amp;Bloc-notes</translation>
    </message>
    <message>
        <source>Вызов панели (для вашего удобства)</source>
        <translation>Ouvrir le bloc-notes (pour y noter vos déductions)</translation>
    </message>
    <message>
        <source>&amp;Помощь</source>
        <translation>&amp;Aide</translation>
    </message>
    <message>
        <source>&amp;Описание игры</source>
        <translation>&amp;Règles du jeu</translation>
    </message>
    <message>
        <source>Вызов описания игры</source>
        <translation>Afficher les règles du jeu</translation>
    </message>
    <message>
        <source>О &amp;программе...</source>
        <translation>À &amp;propos de Verdolin</translation>
    </message>
    <message>
        <source>Это ваше имя</source>
        <translation>Voici votre nom</translation>
    </message>
    <message>
        <source>Счет</source>
        <translation>Score</translation>
    </message>
    <message>
        <source>быков  коров</source>
        <extracomment>The heads over the bulls field and the cows field, side by side.</extracomment>
        <translation>taur.  vach.</translation>
    </message>
    <message>
        <source>Число :</source>
        <translation>Essai&#xa0;:</translation>
    </message>
    <message>
        <source>Вариант Мозга</source>
        <translation>Essai du Cerveau</translation>
    </message>
    <message>
        <source>Ваши ответы на варианты Мозга</source>
        <translation>Vos réponses aux essais du Cerveau</translation>
    </message>
    <message>
        <source>Ответы Мозга на ваши варианты</source>
        <translation>Réponses du Cerveau à vos essais</translation>
    </message>
    <message>
        <source>ОК   </source>
        <translation>OK   </translation>
    </message>
    <message>
        <source>Отмена </source>
        <translation>Annuler </translation>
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
        <translation>Utilisation&#xa0;: verdolin [options]
Taureaux et vaches contre l’ordinateur&#xa0;: trouvez son nombre à quatre
chiffres avant qu’il ne trouve le vôtre.  Le jeu parle la première des langues
du bureau qu’il connaît, et le russe sinon (LANGUAGE=en verdolin le lance en
anglais).
Langues du jeu&#xa0;: %1.

Options&#xa0;:
  -h, --help     Afficher cette aide et quitter.
  -v, --version  Afficher la version et la licence, puis quitter.

Les options standard de Qt, comme -platform, -style ou -display, sont aussi
acceptées.  Aucune option ne change le jeu.
</translation>
    </message>
    <message>
        <source>русский</source>
        <extracomment>The name of the language of this translation, in the language itself and as it is written inside a sentence: English, Deutsch, français.</extracomment>
        <translation>français</translation>
    </message>
    <message>
        <source>© 2026 команда Verdolin
Лицензия: MIT &lt;https://opensource.org/licenses/MIT&gt;
Это свободная программа: вы можете изменять и распространять её.
Никаких гарантий в той мере, в какой это допускает закон.
</source>
        <translation>© 2026 l’équipe Verdolin
Licence&#xa0;: MIT &lt;https://opensource.org/licenses/MIT&gt;
Ce programme est libre&#xa0;: vous pouvez le modifier et le redistribuer.
Aucune garantie, dans les limites permises par la loi.
</translation>
    </message>
    <message>
        <source>Справка: verdolin --help.</source>
        <extracomment>After the reason the command line was refused, on the same line.</extracomment>
        <translation>Aide&#xa0;: verdolin --help.</translation>
    </message>
    <message>
        <source>Неизвестный параметр «%1».</source>
        <translation>Option inconnue «&#xa0;%1&#xa0;».</translation>
    </message>
    <message>
        <source>Лишний аргумент «%1»: игра не принимает аргументов.</source>
        <translation>Argument en trop «&#xa0;%1&#xa0;»&#xa0;: le jeu n’accepte aucun argument.</translation>
    </message>
    <message>
        <source>Нет значения после «%1».</source>
        <translation>Valeur manquante après «&#xa0;%1&#xa0;».</translation>
    </message>
    <message>
        <source>Лишнее значение после «%1».</source>
        <translation>Valeur en trop après «&#xa0;%1&#xa0;».</translation>
    </message>
    <message>
        <source>не удаётся открыть окно: нет графического дисплея (заданы ли DISPLAY или WAYLAND_DISPLAY?)</source>
        <translation>impossible d’ouvrir une fenêtre&#xa0;: aucun affichage graphique (DISPLAY ou WAYLAND_DISPLAY est-il défini&#x202f;?)</translation>
    </message>
    <message>
        <source>%1=%2: в таком масштабе окна не нарисовать; укажите число от %3 до %4.</source>
        <extracomment>%1=%2: an environment variable and what it holds (QT_SCALE_FACTOR=nan); %3 and %4: the smallest and the largest scale, written as the variable takes them (1, 10).</extracomment>
        <translation>%1=%2&#xa0;: les fenêtres ne peuvent pas être dessinées à cette échelle&#x202f;; indiquez un nombre de %3 à %4.</translation>
    </message>
    <message>
        <source>экран просит масштаб %1, а окна рисуются только в масштабе от %2 до %3.</source>
        <extracomment>%1: the scale the screen asks for (16, 0.5); %2 and %3: the smallest and the largest scale the windows are drawn at (1, 10).</extracomment>
        <translation>l’écran demande une échelle de %1, mais les fenêtres ne peuvent être dessinées qu’à une échelle de %2 à %3.</translation>
    </message>
    <message>
        <source>Окна рисуются в масштабе от %1 до %2: в этих пределах должны лежать
QT_SCALE_FACTOR, каждый множитель QT_SCREEN_SCALE_FACTORS и масштаб экрана.
</source>
        <extracomment>Follows verdolin --help, lines of at most 80 characters; the names of the variables stay as they are. %1 and %2: the smallest and the largest scale (1, 10).</extracomment>
        <translation>Les fenêtres sont dessinées à une échelle de %1 à %2&#xa0;: QT_SCALE_FACTOR,
chaque facteur de QT_SCREEN_SCALE_FACTORS et l’échelle de l’écran doivent
rester dans ces limites.
</translation>
    </message>
    <message>
        <source>нет платформы Qt «%1»; есть платформы: %2.</source>
        <extracomment>%1: the platform asked for with -platform or QT_QPA_PLATFORM; %2: the platforms there are, by their names (offscreen, wayland, xcb).</extracomment>
        <translation>aucune plateforme Qt «&#xa0;%1&#xa0;»&#x202f;; plateformes disponibles&#xa0;: %2.</translation>
    </message>
</context>
<context>
    <name>Compromis</name>
    <message>
        <source>Ничья!</source>
        <translation>Égalité</translation>
    </message>
</context>
<context>
    <name>Example</name>
    <message>
        <source>Пример</source>
        <translation>Exemple</translation>
    </message>
    <message>
        <source>Пусть Мозг загадал число &quot;1234&quot;.</source>
        <translation>Le Cerveau a choisi «&#xa0;1234&#xa0;».</translation>
    </message>
    <message>
        <source>Вот таблица соответствий вариантов чисел  количеству быков  и  коров :</source>
        <translation>Voici ce que donnent quelques essais en taureaux et en vaches&#xa0;:</translation>
    </message>
    <message>
        <source>5678 - 0б.0к. 9856 - 0б.0к.</source>
        <translation>5678 - 0t.0v. 9856 - 0t.0v.</translation>
    </message>
    <message>
        <source>здесь вообще нет цифр 1,2,3 или 4.</source>
        <translation>ni 1, ni 2, ni 3, ni 4&#xa0;dans ces essais.</translation>
    </message>
    <message>
        <source>1234 - 4б.0к.</source>
        <translation>1234 - 4t.0v.</translation>
    </message>
    <message>
        <source>число совпадает с загаданным.</source>
        <translation>c’est le nombre du Cerveau.</translation>
    </message>
    <message>
        <source>4321 - 0б.4к. 3412 - 0б.4к.</source>
        <translation>4321 - 0t.4v. 3412 - 0t.4v.</translation>
    </message>
    <message>
        <source>все цифры данного числа присутствуют в загаданном,  но  ни одна не совпадает по местоположению.</source>
        <translation>tous les chiffres de l’essai sont dans le nombre du Cerveau, mais aucun n’est à sa place.</translation>
    </message>
    <message>
        <source>1268 - 2б.0к.</source>
        <translation>1268 - 2t.0v.</translation>
    </message>
    <message>
        <source>1 и 2 совпадают по местоположению, а 6 и 8 отсутствуют в загаданном.</source>
        <translation>1 et 2 sont à leur place, 6 et 8 ne figurent pas dans le nombre.</translation>
    </message>
    <message>
        <source>1742 - 1б.2к.</source>
        <translation>1742 - 1t.2v.</translation>
    </message>
    <message>
        <source>1 совпадает по местоположению, 4 и 2 просто присутствуют. 7 - отсутствует.</source>
        <translation>1 est à sa place, 4 et 2 sont dans le nombre mais ailleurs, 7 n’y est pas.</translation>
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
        <translation>Règles du jeu</translation>
    </message>
    <message>
        <source>Ответ Мозга на ваш вариант</source>
        <translation>Réponse du Cerveau à votre essai</translation>
    </message>
    <message>
        <source>Сюда вводите число, которе поможет вам отгадать число мозга</source>
        <translation>Tapez ici un essai pour cerner le nombre du Cerveau</translation>
    </message>
    <message>
        <source>Ваше имя</source>
        <translation>Votre nom</translation>
    </message>
    <message>
        <source>Счет</source>
        <translation>Score</translation>
    </message>
    <message>
        <source>Кто зеленый - тому и принадлежит ход </source>
        <translation>Celui qui est en vert doit jouer</translation>
    </message>
    <message>
        <source>Вариант числа - его дает Мозг, пытаясь отгадать ваше число</source>
        <translation>L’essai que fait le Cerveau pour trouver votre nombre</translation>
    </message>
    <message>
        <source>Сюда вводите ваш ответ на вариант Мозга</source>
        <translation>Tapez ici votre réponse à&#xa0;l’essai du Cerveau</translation>
    </message>
    <message>
        <source>Это для контроля</source>
        <translation>Pour suivre la partie</translation>
    </message>
    <message>
        <source>Это окно дает подсказки и комментарии</source>
        <translation>Ici s’affichent conseils et commentaires</translation>
    </message>
    <message>
        <source>Сюда я ввел загаданное мной число</source>
        <translation>Ici, j’ai noté mon nombre secret</translation>
    </message>
    <message>
        <source>В эти 4 поля я ввожу цифры, которые отгадал</source>
        <translation>Dans ces 4&#xa0;cases, je note les chiffres trouvés</translation>
    </message>
    <message>
        <source>Зеленым я помечаю отгаданные цифры, серым отсутствующие, а красным... когда как</source>
        <translation>En vert, je marque les chiffres trouvés, en gris les absents, et en rouge… ça dépend</translation>
    </message>
    <message>
        <source>Пример использования Панели</source>
        <translation>Exemple d’utilisation du bloc-notes</translation>
    </message>
    <message>
        <source>пример</source>
        <translation>exemple</translation>
    </message>
    <message>
        <source>Правила  можно  понять  быстрее  посмотрев</source>
        <extracomment>The link &quot;пример&quot; and a full stop follow on the same line.</extracomment>
        <translation>Les  règles  se  comprennent  mieux  avec  cet</translation>
    </message>
    <message>
        <source>Назначение некоторых объектов</source>
        <translation>À quoi servent les commandes</translation>
    </message>
    <message>
        <source>Мозг  и  вы  загадываете по четырехзначному числу.  В загаданном числе не должно быть нуля,  и  цифры не должны  повторяться.  Цель игры - отгадать  число  противника.  Победит  тот,  кто   первый   это</source>
        <extracomment>Exactly three lines on the page; the next text goes on from the fourth.</extracomment>
        <translation>Le Cerveau et vous choisissez chacun un nombre de quatre chiffres. Ce nombre ne doit pas contenir de zéro, et ses chiffres doivent tous être différents. Le but du jeu est de trouver le nombre de l’adversaire, et le</translation>
    </message>
    <message>
        <source>сделает.   Правила  игры  допускают  ничью.  Ничья   будет,  если  вы отгадали  числа  друг-друга  за  одинаковое  число  ходов. </source>
        <translation>premier qui y parvient gagne. Les règles admettent le match nul&#xa0;: il y&#xa0;a&#xa0;égalité si chacun trouve le nombre de l’autre en autant de coups.</translation>
    </message>
    <message>
        <source>Итак,   вы   загадали   число.   Мозг  ходит  первым   и   сообщает  вам вариант  числа.   Вы   сравниваете  его  с  загаданным   и  сообщаете количество быков и коров.</source>
        <translation>Vous avez donc choisi votre nombre. Le Cerveau joue le premier et vous propose un essai. Vous le comparez avec votre nombre et lui dites combien il contient de taureaux et de vaches.</translation>
    </message>
    <message>
        <source>Один  бык  означает, что  какая-то цифра  в  вашем  варианте числа присутствует    и    совпадает    по    местоположению   с   цифрой    в загаданном   Мозгом  числе.   Одна  корова  означает,  что  какая-то</source>
        <extracomment>Exactly three lines on the page; the next text goes on from the fourth.</extracomment>
        <translation>Un taureau signifie qu’un des chiffres de votre essai figure aussi dans le nombre du Cerveau, et à la même place. Une vache signifie qu’un des chiffres de votre essai figure aussi dans le nombre du Cerveau, mais à une</translation>
    </message>
    <message>
        <source>цифра     в     вашем      варианте      числа      присутствует     в    числе загаданном   Мозгом,  но  по местоположению  с  ней  не  совпадает.</source>
        <translation>autre place.</translation>
    </message>
    <message>
        <source>Помимо  всего прочего,  в  программе  предусмотрена  панель.  Она предназначена  исключительно  для  вашего  удобства   и  никак  не  влияет на  ход  игры.  Сюда  вы  можете поместить загаданное  вами </source>
        <extracomment>Exactly three lines on the page; the next text goes on from the fourth.</extracomment>
        <translation>Le jeu offre en outre un bloc-notes. Il est là uniquement pour vous faciliter la tâche et n’a aucun effet sur la partie. Vous pouvez y inscrire votre nombre secret (le Cerveau ne le verra pas), automatiser vos réponses aux essais du</translation>
    </message>
    <message>
        <source>число (Мозг его там не увидит), автоматизировать ваши ответы на варианты мозга (кнопка &quot;Авто&quot;),  а так-же помечать цифры,  которые вы  уже  отгадали,  отсутствующие цифры  и  т.д.    А  вообще,  панель вы  можете  использовать  как  вам  угодно.</source>
        <translation>Cerveau (le bouton «&#xa0;Auto&#xa0;»), marquer les chiffres déjà trouvés, ceux qui sont absents, etc. Bref, servez-vous-en comme bon vous semble.</translation>
    </message>
    <message>
        <source>Значок игры: зелёная рогатая голова</source>
        <translation>Icône du jeu&#xa0;: une tête verte à cornes</translation>
    </message>
    <message>
        <source>Название игры: Verdolin</source>
        <translation>Nom du jeu&#xa0;: Verdolin</translation>
    </message>
    <message>
        <source>Главное окно посреди игры, с подписями: ваше имя, счёт, ход Мозга, его вариант числа 4186 и ваш ответ на него, оба столбца ходов и окно подсказок</source>
        <translation>La fenêtre principale en cours de partie, avec des légendes&#xa0;: votre nom, le score, le tour du Cerveau, son essai 4186 et votre réponse, les deux colonnes de coups et la zone des messages</translation>
    </message>
    <message>
        <source>Панель во время игры, с подписями: загаданное число 6814, цифра 5 в третьем поле, цифры, помеченные цветом, и кнопка «Авто»</source>
        <translation>Le bloc-notes en cours de partie, avec des légendes&#xa0;: le nombre secret 6814, le chiffre 5 dans la troisième case, les chiffres marqués en couleur et le bouton «&#xa0;Auto&#xa0;»</translation>
    </message>
    <message>
        <source>При нажатии этой кнопки, компьютер сравнивает       ваше число              с вариантом   мозга,    определяет число быков и коров, и записывает их в соответствующие поля.</source>
        <extracomment>The wide gaps end the third and the fifth line, where the picture&apos;s leader lines to the number field and the button start.</extracomment>
        <translation>Si vous appuyez sur ce bouton, le jeu compare            votre nombre              avec l’essai du            Cerveau,             compte les taureaux et les vaches, et les inscrit dans leurs cases.</translation>
    </message>
</context>
<context>
    <name>Message</name>
    <message>
        <source>Чтобы начать игру выберете пункт &quot;Новая Игра&quot; в меню &quot;Игра&quot;.</source>
        <translation>Pour commencer, choisissez «&#xa0;Nouvelle partie&#xa0;» dans le menu «&#xa0;Jeu&#xa0;».</translation>
    </message>
    <message>
        <source>Мозг выдал свой вариант числа. Сколько в нем быков и коров?</source>
        <translation>Le Cerveau a fait son essai. Combien y a-t-il de taureaux et de vaches&#x202f;?</translation>
    </message>
    <message>
        <source>Уверены?  Тогда нажмите &quot;ОК&quot;.  Иначе нажмите &quot;Отмена&quot;.</source>
        <translation>C’est bien ça&#x202f;? Alors appuyez sur «&#xa0;OK&#xa0;». Sinon, sur «&#xa0;Annuler&#xa0;».</translation>
    </message>
    <message>
        <source>Сумма быков и коров не может превышать 4-х!   Смотрите правила игры.</source>
        <translation>Taureaux et vaches ne peuvent dépasser 4 au total&#x202f;! Consultez les règles du jeu.</translation>
    </message>
    <message>
        <source>Введите вариант числа. Мозг ответит вам сколько в нем быков и коров.</source>
        <translation>Entrez votre essai. Le Cerveau vous dira combien il contient de taureaux et de vaches.</translation>
    </message>
    <message>
        <source>Цифры не должны повторяться!</source>
        <translation>Les chiffres ne doivent pas se répéter&#x202f;!</translation>
    </message>
    <message>
        <source>Мозг отгадал ваше число.</source>
        <translation>Le Cerveau a trouvé votre nombre.</translation>
    </message>
    <message>
        <source>Мозг проиграл - вы общипали его как цыпленка!</source>
        <translation>Le Cerveau a perdu&#xa0;: vous l’avez plumé comme un pigeon&#x202f;!</translation>
    </message>
    <message>
        <source>В этот раз Мозгу повезло, и он выиграл. Но так будет не всегда...</source>
        <translation>Cette fois, le Cerveau a eu de la chance et a gagné. Mais ce ne sera pas toujours le cas…</translation>
    </message>
    <message>
        <source>Ничья - Победила Дружба!</source>
        <translation>Match nul&#xa0;: l’amitié l’emporte&#x202f;!</translation>
    </message>
    <message>
        <source>Вы где-то неправильно сообщили количество быков и коров.</source>
        <translation>Une de vos réponses en taureaux et vaches était fausse.</translation>
    </message>
</context>
<context>
    <name>Outcome</name>
    <message>
        <source>Хотите сыграть еще раз?</source>
        <translation>Voulez-vous rejouer&#x202f;?</translation>
    </message>
    <message>
        <source>Да   </source>
        <translation>Oui  </translation>
    </message>
    <message>
        <source>Нет  </source>
        <translation>Non  </translation>
    </message>
</context>
<context>
    <name>Over</name>
    <message>
        <source>Проигрыш...</source>
        <translation>Défaite…</translation>
    </message>
    <message>
        <source>Вы проиграли</source>
        <translation>C’est perdu</translation>
    </message>
    <message>
        <source>Число Мозга:</source>
        <translation>Son nombre&#xa0;:</translation>
    </message>
</context>
<context>
    <name>Panel</name>
    <message>
        <source>Панель</source>
        <translation>Bloc-notes</translation>
    </message>
    <message>
        <source>Сюда вы можете поместить ваше число</source>
        <translation>Vous pouvez noter ici votre nombre</translation>
    </message>
    <message>
        <source>Сюда вы можете поместить одну цифру</source>
        <translation>Vous pouvez noter ici un chiffre</translation>
    </message>
    <message>
        <source>Ваше число</source>
        <translation>Votre nombre</translation>
    </message>
    <message>
        <source>Поле %1</source>
        <translation>Case %1</translation>
    </message>
    <message>
        <source>Вопросительный знак</source>
        <translation>Point d’interrogation</translation>
    </message>
    <message>
        <source>Восклицательный знак</source>
        <translation>Point d’exclamation</translation>
    </message>
    <message>
        <source>Звёздочка</source>
        <translation>Astérisque</translation>
    </message>
    <message>
        <source>Очистка</source>
        <translation>Effacer</translation>
    </message>
    <message>
        <source>Авто</source>
        <translation>Auto</translation>
    </message>
    <message>
        <source>Закрыть</source>
        <translation>Fermer</translation>
    </message>
</context>
<context>
    <name>Spoken</name>
    <message numerus="yes">
        <source>%n коров</source>
        <translation>
            <numerusform>%n vache</numerusform>
            <numerusform>%n vaches</numerusform>
        </translation>
    </message>
    <message numerus="yes">
        <source>%n быков</source>
        <translation>
            <numerusform>%n taureau</numerusform>
            <numerusform>%n taureaux</numerusform>
        </translation>
    </message>
    <message>
        <source>пока пусто</source>
        <translation>Vide pour l’instant</translation>
    </message>
    <message>
        <source>у вас %1, у Мозга %2</source>
        <translation>vous %1, le Cerveau %2</translation>
    </message>
    <message>
        <source>синяя</source>
        <translation>bleu</translation>
    </message>
    <message>
        <source>серая</source>
        <translation>gris</translation>
    </message>
    <message>
        <source>зелёная</source>
        <translation>vert</translation>
    </message>
    <message>
        <source>красная</source>
        <translation>rouge</translation>
    </message>
    <message>
        <source>Вариант Мозга: %1. %2</source>
        <translation>Essai du Cerveau&#xa0;: %1. %2</translation>
    </message>
    <message>
        <source>Ответ Мозга: %1.</source>
        <translation>Réponse du Cerveau&#xa0;: %1.</translation>
    </message>
    <message>
        <source>Ваш вариант: %1.</source>
        <translation>Votre essai&#xa0;: %1.</translation>
    </message>
    <message>
        <source>Счёт: %1.</source>
        <translation>Score&#xa0;: %1.</translation>
    </message>
    <message>
        <source>Ваш ход.</source>
        <translation>À vous de jouer.</translation>
    </message>
    <message>
        <source>Ход Мозга.</source>
        <translation>Au Cerveau de jouer.</translation>
    </message>
    <message>
        <source>%1, ваш ход</source>
        <translation>%1, à vous de jouer</translation>
    </message>
    <message>
        <source>Мозг, ход Мозга</source>
        <translation>Cerveau, à lui de jouer</translation>
    </message>
    <message>
        <source>Мозг</source>
        <translation>Cerveau</translation>
    </message>
    <message>
        <source>Счёт: %1</source>
        <translation>Score&#xa0;: %1</translation>
    </message>
    <message>
        <source>Вариант Мозга: %1</source>
        <translation>Essai du Cerveau&#xa0;: %1</translation>
    </message>
    <message>
        <source>нет</source>
        <translation>aucun</translation>
    </message>
    <message>
        <source>Число быков: %1</source>
        <translation>Taureaux&#xa0;: %1</translation>
    </message>
    <message>
        <source>не введено</source>
        <translation>non saisi</translation>
    </message>
    <message>
        <source>Число коров: %1</source>
        <translation>Vaches&#xa0;: %1</translation>
    </message>
    <message>
        <source>Ваш вариант: %1</source>
        <translation>Votre essai&#xa0;: %1</translation>
    </message>
    <message>
        <source>пусто</source>
        <translation>vide</translation>
    </message>
    <message>
        <source>Число Мозга: %1</source>
        <translation>Nombre du Cerveau&#xa0;: %1</translation>
    </message>
    <message>
        <source>Цифра %1, %2</source>
        <translation>Chiffre %1, %2</translation>
    </message>
</context>
<context>
    <name>Welcome</name>
    <message>
        <source>Добро пожаловать!</source>
        <translation>Bienvenue&#x202f;!</translation>
    </message>
    <message>
        <source>Введите ваше имя</source>
        <translation>Entrez votre nom</translation>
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
        <translation>Victoire&#x202f;!</translation>
    </message>
    <message>
        <source>Вы победили!</source>
        <translation>Bravo, gagné&#x202f;!</translation>
    </message>
</context>
<context>
    <name>YourError</name>
    <message>
        <source>Вы где-то ошиблись!</source>
        <translation>Une erreur&#x202f;!</translation>
    </message>
    <message>
        <source>(проверьте ваши ответы)</source>
        <translation>(vérifiez vos réponses)</translation>
    </message>
    <message>
        <source>Нет</source>
        <translation>Non</translation>
    </message>
</context>
<context>
    <name>YourNumber</name>
    <message>
        <source>Мозг отгадал число!</source>
        <translation>Trouvé&#x202f;!</translation>
    </message>
    <message>
        <source>Ваше число :  </source>
        <translation>Votre nombre&#xa0;:</translation>
    </message>
    <message>
        <source>У вас остался последний ход!</source>
        <translation>Il vous reste un dernier coup&#x202f;!</translation>
    </message>
    <message>
        <source>Если сейчас вы не отгадаете</source>
        <translation>Si vous manquez son nombre</translation>
    </message>
    <message>
        <source>число, то вы проиграете</source>
        <translation>cette fois, vous perdez</translation>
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
        <translation>Taureaux et vaches</translation>
    </message>
    <message>
        <source>Guess the computer&apos;s four-digit number before it guesses yours</source>
        <translation>Trouvez le nombre à quatre chiffres de l’ordinateur avant qu’il ne trouve le vôtre</translation>
    </message>
    <message>
        <source>bulls;cows;number;guess;logic;</source>
        <extracomment>Words a player may look for the game by, each ended by a semicolon; as many as the language needs.</extracomment>
        <translation>taureaux;vaches;nombre;deviner;logique;</translation>
    </message>
    <message>
        <source>Bulls and cows against the computer</source>
        <translation>Taureaux et vaches contre l’ordinateur</translation>
    </message>
    <message>
        <source>You and the computer each hide a four-digit number with different digits from 1 to 9 and take turns guessing the other&apos;s number. Every guess is answered with bulls, right digits in the right place, and cows, right digits in another place.</source>
        <translation>L’ordinateur et vous cachez chacun un nombre de quatre chiffres différents, de 1 à 9, et cherchez tour à tour celui de l’autre. Chaque essai reçoit sa réponse en taureaux, les bons chiffres à la bonne place, et en vaches, les bons chiffres à une autre place.</translation>
    </message>
    <message>
        <source>Whoever finds the other&apos;s number first wins. A notepad panel keeps track of your own number and of the digits you have ruled out.</source>
        <translation>Le premier qui trouve le nombre de l’autre gagne. Un bloc-notes garde la trace de votre nombre et des chiffres que vous avez écartés.</translation>
    </message>
    <message>
        <source>The game speaks the desktop&apos;s language where it knows it, and Russian where it does not.</source>
        <translation>Le jeu parle la langue que demande le bureau, s’il la connaît, et le russe sinon.</translation>
    </message>
    <message>
        <source>bulls</source>
        <translation>taureaux</translation>
    </message>
    <message>
        <source>cows</source>
        <translation>vaches</translation>
    </message>
    <message>
        <source>number</source>
        <translation>nombre</translation>
    </message>
    <message>
        <source>guess</source>
        <translation>deviner</translation>
    </message>
    <message>
        <source>logic</source>
        <translation>logique</translation>
    </message>
</context>
</TS>
