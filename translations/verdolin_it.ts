<?xml version="1.0" encoding="utf-8"?>
<!DOCTYPE TS>
<TS version="2.1" language="it" sourcelanguage="ru_RU">
<context>
    <name>About</name>
    <message>
        <source>О программе...</source>
        <translation>Informazioni su Verdolin</translation>
    </message>
    <message>
        <source>для Microsoft Windows 9x/Me/NT/2000/XP</source>
        <translation>per Microsoft Windows 9x/Me/NT/2000/XP</translation>
    </message>
    <message>
        <source>Версия 1.03</source>
        <translation>Vers. 1.03</translation>
    </message>
    <message>
        <source>© 2026 Команда Verdolin</source>
        <translation>© 2026 Il team di Verdolin</translation>
    </message>
    <message>
        <source>Логическая игра «Быки и коровы» против компьютера</source>
        <translation>«Tori e mucche», gioco di logica contro il computer</translation>
    </message>
    <message>
        <source>Программирование и дизайн: команда Verdolin</source>
        <translation>Programmazione e grafica: il team di Verdolin</translation>
    </message>
    <message>
        <source>Тестирование: команда Verdolin</source>
        <translation>Test: il team di Verdolin</translation>
    </message>
    <message>
        <source>Программа бесплатная: вы можете свободно пользоваться ею и делиться ею с другими. Она предоставляется «как есть», без каких-либо гарантий; авторы не отвечают за последствия её использования.</source>
        <translation>Questo programma è&#xa0;gratuito: puoi usarlo liberamente e&#xa0;condividerlo con altri. Viene fornito «così com’è», senza alcuna garanzia; gli autori non rispondono delle conseguenze del suo uso.</translation>
    </message>
    <message>
        <source>Используйте на свой страх и риск и не забудьте обновить базы вашего антивируса. Всего хорошего.</source>
        <translation>Usalo a&#xa0;tuo rischio e&#xa0;pericolo, e&#xa0;non dimenticare di aggiornare il tuo antivirus. Buon divertimento!</translation>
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
        <translation>%1T%2M</translation>
    </message>
    <message>
        <source>Хочу Чаю</source>
        <extracomment>At most 8 characters, as the player&apos;s name box is narrow.</extracomment>
        <translation>Pausa tè</translation>
    </message>
    <message>
        <source>               Мозг             </source>
        <extracomment>The spaces make the highlighted name bar span the Brain&apos;s column.</extracomment>
        <translation>            Cervello         </translation>
    </message>
    <message>
        <source>Сюда вводите вариант числа</source>
        <translation>Scrivi qui il tuo tentativo</translation>
    </message>
    <message>
        <source>Сюда вводите число быков в варианте Мозга</source>
        <translation>Scrivi qui quanti tori ha il tentativo del Cervello</translation>
    </message>
    <message>
        <source>Сюда вводите число коров в варианте Мозга</source>
        <translation>Scrivi qui quante mucche ha il tentativo del Cervello</translation>
    </message>
    <message>
        <source>&amp;Игра</source>
        <translation>&amp;Partita</translation>
    </message>
    <message>
        <source>&amp;Новая Игра</source>
        <translation>&amp;Nuova partita</translation>
    </message>
    <message>
        <source>Начать новую игру</source>
        <translation>Inizia una nuova partita</translation>
    </message>
    <message>
        <source>&amp;Выход</source>
        <translation>&amp;Esci</translation>
    </message>
    <message>
        <source>Выход из программы</source>
        <translation>Esci dal gioco</translation>
    </message>
    <message>
        <source>П&amp;анель</source>
        <translation>&amp;Blocco note</translation>
    </message>
    <message>
        <source>Вызов панели (для вашего удобства)</source>
        <translation>Apri il blocco note (per annotare le tue deduzioni)</translation>
    </message>
    <message>
        <source>&amp;Помощь</source>
        <translation>&amp;Aiuto</translation>
    </message>
    <message>
        <source>&amp;Описание игры</source>
        <translation>&amp;Regole del gioco</translation>
    </message>
    <message>
        <source>Вызов описания игры</source>
        <translation>Mostra le regole del gioco</translation>
    </message>
    <message>
        <source>О &amp;программе...</source>
        <translation>&amp;Informazioni su Verdolin</translation>
    </message>
    <message>
        <source>Это ваше имя</source>
        <translation>Questo è il tuo nome</translation>
    </message>
    <message>
        <source>Счет</source>
        <translation>Punteggio</translation>
    </message>
    <message>
        <source>быков  коров</source>
        <extracomment>The heads over the bulls field and the cows field, side by side.</extracomment>
        <translation>tori  mucche</translation>
    </message>
    <message>
        <source>Число :</source>
        <translation>Prova:</translation>
    </message>
    <message>
        <source>Вариант Мозга</source>
        <translation>Tentativo del Cervello</translation>
    </message>
    <message>
        <source>Ваши ответы на варианты Мозга</source>
        <translation>Le tue risposte ai tentativi del Cervello</translation>
    </message>
    <message>
        <source>Ответы Мозга на ваши варианты</source>
        <translation>Risposte del Cervello ai tuoi tentativi</translation>
    </message>
    <message>
        <source>ОК   </source>
        <translation>OK   </translation>
    </message>
    <message>
        <source>Отмена </source>
        <translation>Annulla </translation>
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
        <translation>Uso: verdolin [opzioni]
Tori e mucche contro il computer: trova il numero di quattro cifre del
computer prima che lui trovi il tuo.  Il gioco parla la prima lingua del
desktop che conosce, e il russo se non ne conosce nessuna (LANGUAGE=en
verdolin lo avvia in inglese).
Lingue del gioco: %1.

Opzioni:
  -h, --help     Mostra questo aiuto ed esce.
  -v, --version  Mostra la versione e la licenza ed esce.

Sono accettate anche le opzioni standard di Qt, come -platform, -style o
-display.  Nessuna opzione cambia il gioco.
</translation>
    </message>
    <message>
        <source>русский</source>
        <extracomment>The name of the language of this translation, in the language itself and as it is written inside a sentence: English, Deutsch, français.</extracomment>
        <translation>italiano</translation>
    </message>
    <message>
        <source>© 2026 команда Verdolin
Лицензия: MIT &lt;https://opensource.org/licenses/MIT&gt;
Это свободная программа: вы можете изменять и распространять её.
Никаких гарантий в той мере, в какой это допускает закон.
</source>
        <translation>Copyright (C) 2026 il team di Verdolin
Licenza: MIT &lt;https://opensource.org/licenses/MIT&gt;
Questo è software libero: puoi modificarlo e ridistribuirlo.
Non c’è ALCUNA GARANZIA, nei limiti consentiti dalla legge.
</translation>
    </message>
    <message>
        <source>Справка: verdolin --help.</source>
        <extracomment>After the reason the command line was refused, on the same line.</extracomment>
        <translation>Usa «verdolin --help» per maggiori informazioni.</translation>
    </message>
    <message>
        <source>Неизвестный параметр «%1».</source>
        <translation>Opzione sconosciuta «%1».</translation>
    </message>
    <message>
        <source>Лишний аргумент «%1»: игра не принимает аргументов.</source>
        <translation>Argomento inatteso «%1»: il gioco non accetta argomenti.</translation>
    </message>
    <message>
        <source>Нет значения после «%1».</source>
        <translation>Manca un valore dopo «%1».</translation>
    </message>
    <message>
        <source>Лишнее значение после «%1».</source>
        <translation>Valore inatteso dopo «%1».</translation>
    </message>
    <message>
        <source>не удаётся открыть окно: нет графического дисплея (заданы ли DISPLAY или WAYLAND_DISPLAY?)</source>
        <translation>impossibile aprire una finestra: nessun display grafico utilizzabile (DISPLAY o WAYLAND_DISPLAY sono impostati?)</translation>
    </message>
    <message>
        <source>%1=%2: в таком масштабе окна не нарисовать; укажите число от %3 до %4.</source>
        <extracomment>%1=%2: an environment variable and what it holds (QT_SCALE_FACTOR=nan); %3 and %4: the smallest and the largest scale, written as the variable takes them (1, 10).</extracomment>
        <translation>%1=%2: a questa scala le finestre non si possono disegnare; indica un numero da %3 a %4.</translation>
    </message>
    <message>
        <source>экран просит масштаб %1, а окна рисуются только в масштабе от %2 до %3.</source>
        <extracomment>%1: the scale the screen asks for (16, 0.5); %2 and %3: the smallest and the largest scale the windows are drawn at (1, 10).</extracomment>
        <translation>lo schermo chiede una scala di %1, ma le finestre si disegnano solo a una scala da %2 a %3.</translation>
    </message>
    <message>
        <source>Окна рисуются в масштабе от %1 до %2: в этих пределах должны лежать
QT_SCALE_FACTOR, каждый множитель QT_SCREEN_SCALE_FACTORS и масштаб экрана.
</source>
        <extracomment>Follows verdolin --help, lines of at most 80 characters; the names of the variables stay as they are. %1 and %2: the smallest and the largest scale (1, 10).</extracomment>
        <translation>Le finestre si disegnano a una scala da %1 a %2: QT_SCALE_FACTOR, ogni
fattore di QT_SCREEN_SCALE_FACTORS e la scala dello schermo devono restare
in questi limiti.
</translation>
    </message>
    <message>
        <source>нет платформы Qt «%1»; есть платформы: %2.</source>
        <extracomment>%1: the platform asked for with -platform or QT_QPA_PLATFORM; %2: the platforms there are, by their names (offscreen, wayland, xcb).</extracomment>
        <translation>non esiste la piattaforma Qt «%1»; le piattaforme disponibili sono: %2.</translation>
    </message>
</context>
<context>
    <name>Compromis</name>
    <message>
        <source>Ничья!</source>
        <translation>Patta!</translation>
    </message>
</context>
<context>
    <name>Example</name>
    <message>
        <source>Пример</source>
        <translation>Esempio</translation>
    </message>
    <message>
        <source>Пусть Мозг загадал число &quot;1234&quot;.</source>
        <translation>Il Cervello ha scelto «1234».</translation>
    </message>
    <message>
        <source>Вот таблица соответствий вариантов чисел  количеству быков  и  коров :</source>
        <translation>Ecco cosa danno alcuni tentativi in tori e&#xa0;mucche:</translation>
    </message>
    <message>
        <source>5678 - 0б.0к. 9856 - 0б.0к.</source>
        <translation>5678 - 0T0M 9856 - 0T0M</translation>
    </message>
    <message>
        <source>здесь вообще нет цифр 1,2,3 или 4.</source>
        <translation>qui non ci sono né 1, né 2, né 3, né 4.</translation>
    </message>
    <message>
        <source>1234 - 4б.0к.</source>
        <translation>1234 - 4T0M</translation>
    </message>
    <message>
        <source>число совпадает с загаданным.</source>
        <translation>è&#xa0;il numero del Cervello.</translation>
    </message>
    <message>
        <source>4321 - 0б.4к. 3412 - 0б.4к.</source>
        <translation>4321 - 0T4M 3412 - 0T4M</translation>
    </message>
    <message>
        <source>все цифры данного числа присутствуют в загаданном,  но  ни одна не совпадает по местоположению.</source>
        <translation>tutte le cifre del tentativo sono nel numero del Cervello, ma nessuna al suo posto.</translation>
    </message>
    <message>
        <source>1268 - 2б.0к.</source>
        <translation>1268 - 2T0M</translation>
    </message>
    <message>
        <source>1 и 2 совпадают по местоположению, а 6 и 8 отсутствуют в загаданном.</source>
        <translation>1&#xa0;e&#xa0;2&#xa0;sono al loro posto, 6&#xa0;e&#xa0;8&#xa0;non sono nel numero.</translation>
    </message>
    <message>
        <source>1742 - 1б.2к.</source>
        <translation>1742 - 1T2M</translation>
    </message>
    <message>
        <source>1 совпадает по местоположению, 4 и 2 просто присутствуют. 7 - отсутствует.</source>
        <translation>1&#xa0;è&#xa0;al suo posto, 4&#xa0;e&#xa0;2&#xa0;sono nel numero ma altrove, 7&#xa0;non c’è.</translation>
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
        <translation>Regole del gioco</translation>
    </message>
    <message>
        <source>Ответ Мозга на ваш вариант</source>
        <translation>Risposta del Cervello al tuo tentativo</translation>
    </message>
    <message>
        <source>Сюда вводите число, которе поможет вам отгадать число мозга</source>
        <translation>Scrivi qui i&#xa0;tentativi sul numero del Cervello</translation>
    </message>
    <message>
        <source>Ваше имя</source>
        <translation>Nome</translation>
    </message>
    <message>
        <source>Счет</source>
        <translation>Punti</translation>
    </message>
    <message>
        <source>Кто зеленый - тому и принадлежит ход </source>
        <translation>Tocca a&#xa0;chi è&#xa0;in verde</translation>
    </message>
    <message>
        <source>Вариант числа - его дает Мозг, пытаясь отгадать ваше число</source>
        <translation>Il tentativo che fa il Cervello per indovinare il tuo numero</translation>
    </message>
    <message>
        <source>Сюда вводите ваш ответ на вариант Мозга</source>
        <translation>Scrivi qui la tua risposta al tentativo del Cervello</translation>
    </message>
    <message>
        <source>Это для контроля</source>
        <translation>Per tenere il conto</translation>
    </message>
    <message>
        <source>Это окно дает подсказки и комментарии</source>
        <translation>Qui compaiono suggerimenti e&#xa0;commenti</translation>
    </message>
    <message>
        <source>Сюда я ввел загаданное мной число</source>
        <translation>Qui ho scritto il mio numero segreto</translation>
    </message>
    <message>
        <source>В эти 4 поля я ввожу цифры, которые отгадал</source>
        <translation>In queste 4&#xa0;caselle scrivo le cifre che ho indovinato</translation>
    </message>
    <message>
        <source>Зеленым я помечаю отгаданные цифры, серым отсутствующие, а красным... когда как</source>
        <translation>In verde segno le cifre indovinate, in grigio quelle assenti, e&#xa0;in rosso… dipende</translation>
    </message>
    <message>
        <source>Пример использования Панели</source>
        <translation>Esempio d’uso del blocco note</translation>
    </message>
    <message>
        <source>пример</source>
        <translation>esempio</translation>
    </message>
    <message>
        <source>Правила  можно  понять  быстрее  посмотрев</source>
        <extracomment>The link &quot;пример&quot; and a full stop follow on the same line.</extracomment>
        <translation>Le   regole   si   capiscono   meglio   con   questo</translation>
    </message>
    <message>
        <source>Назначение некоторых объектов</source>
        <translation>A&#xa0;cosa servono alcuni elementi</translation>
    </message>
    <message>
        <source>Мозг  и  вы  загадываете по четырехзначному числу.  В загаданном числе не должно быть нуля,  и  цифры не должны  повторяться.  Цель игры - отгадать  число  противника.  Победит  тот,  кто   первый   это</source>
        <extracomment>Exactly three lines on the page; the next text goes on from the fourth.</extracomment>
        <translation>Il Cervello e&#xa0;tu pensate ciascuno un numero di quattro cifre. Il numero non deve contenere zeri, e&#xa0;le cifre non devono ripetersi. Lo scopo del gioco è&#xa0;indovinare il numero dell’avversario: vince chi ci riesce per primo. Le</translation>
    </message>
    <message>
        <source>сделает.   Правила  игры  допускают  ничью.  Ничья   будет,  если  вы отгадали  числа  друг-друга  за  одинаковое  число  ходов. </source>
        <translation>regole ammettono il pareggio: si pareggia se ognuno indovina il numero dell’altro nello stesso numero di mosse.</translation>
    </message>
    <message>
        <source>Итак,   вы   загадали   число.   Мозг  ходит  первым   и   сообщает  вам вариант  числа.   Вы   сравниваете  его  с  загаданным   и  сообщаете количество быков и коров.</source>
        <translation>Dunque, hai pensato il tuo numero. Il Cervello muove per primo e&#xa0;ti dice il suo tentativo. Tu lo confronti con il tuo numero e&#xa0;gli dici quanti tori e&#xa0;quante mucche contiene.</translation>
    </message>
    <message>
        <source>Один  бык  означает, что  какая-то цифра  в  вашем  варианте числа присутствует    и    совпадает    по    местоположению   с   цифрой    в загаданном   Мозгом  числе.   Одна  корова  означает,  что  какая-то</source>
        <extracomment>Exactly three lines on the page; the next text goes on from the fourth.</extracomment>
        <translation>Un toro significa che una delle cifre del tuo tentativo è&#xa0;anche nel numero del Cervello, e&#xa0;nello stesso posto. Una mucca significa che una delle cifre del tuo tentativo è&#xa0;anche nel numero del Cervello, ma in un</translation>
    </message>
    <message>
        <source>цифра     в     вашем      варианте      числа      присутствует     в    числе загаданном   Мозгом,  но  по местоположению  с  ней  не  совпадает.</source>
        <translation>altro posto.</translation>
    </message>
    <message>
        <source>Помимо  всего прочего,  в  программе  предусмотрена  панель.  Она предназначена  исключительно  для  вашего  удобства   и  никак  не  влияет на  ход  игры.  Сюда  вы  можете поместить загаданное  вами </source>
        <extracomment>Exactly three lines on the page; the next text goes on from the fourth.</extracomment>
        <translation>Inoltre, il gioco ha un blocco note. Serve solo per tua comodità e&#xa0;non influisce sulla partita. Puoi scriverci il tuo numero segreto (il Cervello non lo vedrà), automatizzare le risposte ai tentativi del Cervello (il pulsante</translation>
    </message>
    <message>
        <source>число (Мозг его там не увидит), автоматизировать ваши ответы на варианты мозга (кнопка &quot;Авто&quot;),  а так-же помечать цифры,  которые вы  уже  отгадали,  отсутствующие цифры  и  т.д.    А  вообще,  панель вы  можете  использовать  как  вам  угодно.</source>
        <translation>«Auto») e&#xa0;segnare le cifre già indovinate, quelle assenti e&#xa0;così via. Insomma, usa il blocco note come preferisci.</translation>
    </message>
    <message>
        <source>Значок игры: зелёная рогатая голова</source>
        <translation>Icona del gioco: una testa verde con le corna</translation>
    </message>
    <message>
        <source>Название игры: Verdolin</source>
        <translation>Nome del gioco: Verdolin</translation>
    </message>
    <message>
        <source>Главное окно посреди игры, с подписями: ваше имя, счёт, ход Мозга, его вариант числа 4186 и ваш ответ на него, оба столбца ходов и окно подсказок</source>
        <translation>La finestra principale a&#xa0;metà partita, con le note: il tuo nome, il punteggio, la mossa del Cervello, il suo tentativo 4186&#xa0;e&#xa0;la tua risposta, le due colonne delle mosse e&#xa0;il riquadro dei messaggi</translation>
    </message>
    <message>
        <source>Панель во время игры, с подписями: загаданное число 6814, цифра 5 в третьем поле, цифры, помеченные цветом, и кнопка «Авто»</source>
        <translation>Il blocco note durante una partita, con le note: il numero segreto 6814, la cifra 5&#xa0;nella terza casella, le cifre segnate a&#xa0;colori e&#xa0;il pulsante «Auto»</translation>
    </message>
    <message>
        <source>При нажатии этой кнопки, компьютер сравнивает       ваше число              с вариантом   мозга,    определяет число быков и коров, и записывает их в соответствующие поля.</source>
        <extracomment>The wide gaps end the third and the fifth line, where the picture&apos;s leader lines to the number field and the button start.</extracomment>
        <translation>Premendo questo pulsante, il computer confronta                    il tuo numero                    con il tentativo                    del Cervello,                    conta i&#xa0;tori e&#xa0;le mucche e&#xa0;li scrive nelle loro caselle.</translation>
    </message>
</context>
<context>
    <name>Message</name>
    <message>
        <source>Чтобы начать игру выберете пункт &quot;Новая Игра&quot; в меню &quot;Игра&quot;.</source>
        <translation>Per iniziare, scegli «Nuova partita» nel menu «Partita».</translation>
    </message>
    <message>
        <source>Мозг выдал свой вариант числа. Сколько в нем быков и коров?</source>
        <translation>Il Cervello ha fatto il suo tentativo. Quanti tori e&#xa0;quante mucche contiene?</translation>
    </message>
    <message>
        <source>Уверены?  Тогда нажмите &quot;ОК&quot;.  Иначе нажмите &quot;Отмена&quot;.</source>
        <translation>Sicuro? Allora premi «OK». Altrimenti premi «Annulla».</translation>
    </message>
    <message>
        <source>Сумма быков и коров не может превышать 4-х!   Смотрите правила игры.</source>
        <translation>Tori e&#xa0;mucche non possono superare 4&#xa0;in tutto! Vedi le regole del gioco.</translation>
    </message>
    <message>
        <source>Введите вариант числа. Мозг ответит вам сколько в нем быков и коров.</source>
        <translation>Scrivi il tuo tentativo. Il Cervello ti dirà quanti tori e&#xa0;quante mucche contiene.</translation>
    </message>
    <message>
        <source>Цифры не должны повторяться!</source>
        <translation>Le cifre non devono ripetersi!</translation>
    </message>
    <message>
        <source>Мозг отгадал ваше число.</source>
        <translation>Il Cervello ha indovinato il tuo numero.</translation>
    </message>
    <message>
        <source>Мозг проиграл - вы общипали его как цыпленка!</source>
        <translation>Il Cervello ha perso: l’hai spennato come un pollo!</translation>
    </message>
    <message>
        <source>В этот раз Мозгу повезло, и он выиграл. Но так будет не всегда...</source>
        <translation>Stavolta il Cervello è&#xa0;stato fortunato e&#xa0;ha vinto. Ma non andrà sempre così…</translation>
    </message>
    <message>
        <source>Ничья - Победила Дружба!</source>
        <translation>Pareggio: vince l’amicizia!</translation>
    </message>
    <message>
        <source>Вы где-то неправильно сообщили количество быков и коров.</source>
        <translation>In una delle tue risposte hai sbagliato i&#xa0;tori o&#xa0;le mucche.</translation>
    </message>
</context>
<context>
    <name>Outcome</name>
    <message>
        <source>Хотите сыграть еще раз?</source>
        <translation>Vuoi giocare ancora?</translation>
    </message>
    <message>
        <source>Да   </source>
        <translation>Sì   </translation>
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
        <translation>Sconfitta…</translation>
    </message>
    <message>
        <source>Вы проиграли</source>
        <translation>Hai perso</translation>
    </message>
    <message>
        <source>Число Мозга:</source>
        <translation>Il suo numero:</translation>
    </message>
</context>
<context>
    <name>Panel</name>
    <message>
        <source>Панель</source>
        <translation>Blocco note</translation>
    </message>
    <message>
        <source>Сюда вы можете поместить ваше число</source>
        <translation>Qui puoi annotare il tuo numero</translation>
    </message>
    <message>
        <source>Сюда вы можете поместить одну цифру</source>
        <translation>Qui puoi annotare una cifra</translation>
    </message>
    <message>
        <source>Ваше число</source>
        <translation>Il tuo numero</translation>
    </message>
    <message>
        <source>Поле %1</source>
        <translation>Casella %1</translation>
    </message>
    <message>
        <source>Вопросительный знак</source>
        <translation>Punto interrogativo</translation>
    </message>
    <message>
        <source>Восклицательный знак</source>
        <translation>Punto esclamativo</translation>
    </message>
    <message>
        <source>Звёздочка</source>
        <translation>Asterisco</translation>
    </message>
    <message>
        <source>Очистка</source>
        <translation>Pulisci</translation>
    </message>
    <message>
        <source>Авто</source>
        <translation>Auto</translation>
    </message>
    <message>
        <source>Закрыть</source>
        <translation>Chiudi</translation>
    </message>
</context>
<context>
    <name>Spoken</name>
    <message numerus="yes">
        <source>%n коров</source>
        <translation>
            <numerusform>%n mucca</numerusform>
            <numerusform>%n mucche</numerusform>
        </translation>
    </message>
    <message numerus="yes">
        <source>%n быков</source>
        <translation>
            <numerusform>%n toro</numerusform>
            <numerusform>%n tori</numerusform>
        </translation>
    </message>
    <message>
        <source>пока пусто</source>
        <translation>Ancora niente</translation>
    </message>
    <message>
        <source>у вас %1, у Мозга %2</source>
        <translation>tu %1, il Cervello %2</translation>
    </message>
    <message>
        <source>синяя</source>
        <translation>blu</translation>
    </message>
    <message>
        <source>серая</source>
        <translation>grigia</translation>
    </message>
    <message>
        <source>зелёная</source>
        <translation>verde</translation>
    </message>
    <message>
        <source>красная</source>
        <translation>rossa</translation>
    </message>
    <message>
        <source>Вариант Мозга: %1. %2</source>
        <translation>Tentativo del Cervello: %1. %2</translation>
    </message>
    <message>
        <source>Ответ Мозга: %1.</source>
        <translation>Risposta del Cervello: %1.</translation>
    </message>
    <message>
        <source>Ваш вариант: %1.</source>
        <translation>Il tuo tentativo: %1.</translation>
    </message>
    <message>
        <source>Счёт: %1.</source>
        <translation>Punteggio: %1.</translation>
    </message>
    <message>
        <source>Ваш ход.</source>
        <translation>Tocca a te.</translation>
    </message>
    <message>
        <source>Ход Мозга.</source>
        <translation>Tocca al Cervello.</translation>
    </message>
    <message>
        <source>%1, ваш ход</source>
        <translation>%1, tocca a te</translation>
    </message>
    <message>
        <source>Мозг, ход Мозга</source>
        <translation>Cervello, tocca a lui</translation>
    </message>
    <message>
        <source>Мозг</source>
        <translation>Cervello</translation>
    </message>
    <message>
        <source>Счёт: %1</source>
        <translation>Punteggio: %1</translation>
    </message>
    <message>
        <source>Вариант Мозга: %1</source>
        <translation>Tentativo del Cervello: %1</translation>
    </message>
    <message>
        <source>нет</source>
        <translation>nessuno</translation>
    </message>
    <message>
        <source>Число быков: %1</source>
        <translation>Tori: %1</translation>
    </message>
    <message>
        <source>не введено</source>
        <translation>non inserito</translation>
    </message>
    <message>
        <source>Число коров: %1</source>
        <translation>Mucche: %1</translation>
    </message>
    <message>
        <source>Ваш вариант: %1</source>
        <translation>Il tuo tentativo: %1</translation>
    </message>
    <message>
        <source>пусто</source>
        <translation>vuoto</translation>
    </message>
    <message>
        <source>Число Мозга: %1</source>
        <translation>Numero del Cervello: %1</translation>
    </message>
    <message>
        <source>Цифра %1, %2</source>
        <translation>Cifra %1, %2</translation>
    </message>
</context>
<context>
    <name>Welcome</name>
    <message>
        <source>Добро пожаловать!</source>
        <translation>Benvenuto!</translation>
    </message>
    <message>
        <source>Введите ваше имя</source>
        <translation>Scrivi il tuo nome</translation>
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
        <translation>Vittoria!</translation>
    </message>
    <message>
        <source>Вы победили!</source>
        <translation>Hai vinto!</translation>
    </message>
</context>
<context>
    <name>YourError</name>
    <message>
        <source>Вы где-то ошиблись!</source>
        <translation>C’è un errore!</translation>
    </message>
    <message>
        <source>(проверьте ваши ответы)</source>
        <translation>(controlla le tue risposte)</translation>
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
        <translation>Beccato!</translation>
    </message>
    <message>
        <source>Ваше число :  </source>
        <translation>Il tuo numero:  </translation>
    </message>
    <message>
        <source>У вас остался последний ход!</source>
        <translation>Ti resta un’ultima mossa!</translation>
    </message>
    <message>
        <source>Если сейчас вы не отгадаете</source>
        <translation>Se adesso non indovini</translation>
    </message>
    <message>
        <source>число, то вы проиграете</source>
        <translation>il suo numero, hai perso</translation>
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
        <translation>Tori e mucche</translation>
    </message>
    <message>
        <source>Guess the computer&apos;s four-digit number before it guesses yours</source>
        <translation>Indovina il numero di quattro cifre del computer prima che lui indovini il tuo</translation>
    </message>
    <message>
        <source>bulls;cows;number;guess;logic;</source>
        <extracomment>Words a player may look for the game by, each ended by a semicolon; as many as the language needs.</extracomment>
        <translation>tori;mucche;numero;indovinare;logica;</translation>
    </message>
    <message>
        <source>Bulls and cows against the computer</source>
        <translation>Tori e mucche contro il computer</translation>
    </message>
    <message>
        <source>You and the computer each hide a four-digit number with different digits from 1 to 9 and take turns guessing the other&apos;s number. Every guess is answered with bulls, right digits in the right place, and cows, right digits in another place.</source>
        <translation>Tu e il computer nascondete ciascuno un numero di quattro cifre diverse da 1 a 9 e a turno cercate di indovinare quello dell’altro. A ogni tentativo si risponde con i tori, cifre giuste al posto giusto, e con le mucche, cifre giuste in un altro posto.</translation>
    </message>
    <message>
        <source>Whoever finds the other&apos;s number first wins. A notepad panel keeps track of your own number and of the digits you have ruled out.</source>
        <translation>Vince chi trova per primo il numero dell’altro. Un blocco note tiene traccia del tuo numero e delle cifre che hai già escluso.</translation>
    </message>
    <message>
        <source>The game speaks the desktop&apos;s language where it knows it, and Russian where it does not.</source>
        <translation>Il gioco parla la lingua del desktop se la conosce, e il russo altrimenti.</translation>
    </message>
    <message>
        <source>bulls</source>
        <translation>tori</translation>
    </message>
    <message>
        <source>cows</source>
        <translation>mucche</translation>
    </message>
    <message>
        <source>number</source>
        <translation>numero</translation>
    </message>
    <message>
        <source>guess</source>
        <translation>indovinare</translation>
    </message>
    <message>
        <source>logic</source>
        <translation>logica</translation>
    </message>
</context>
</TS>
