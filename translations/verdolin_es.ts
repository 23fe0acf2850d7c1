<?xml version="1.0" encoding="utf-8"?>
<!DOCTYPE TS>
<TS version="2.1" language="es" sourcelanguage="ru_RU">
<context>
    <name>About</name>
    <message>
        <source>О программе...</source>
        <translation>Acerca de Verdolin</translation>
    </message>
    <message>
        <source>для Microsoft Windows 9x/Me/NT/2000/XP</source>
        <translation>para Windows 9x/Me/NT/2000/XP</translation>
    </message>
    <message>
        <source>Версия 1.03</source>
        <translation>Versión 1.03</translation>
    </message>
    <message>
        <source>© 2026 Команда Verdolin</source>
        <translation>© 2026 El equipo Verdolin</translation>
    </message>
    <message>
        <source>Логическая игра «Быки и коровы» против компьютера</source>
        <translation>«Toros y vacas», un juego de lógica contra la máquina</translation>
    </message>
    <message>
        <source>Программирование и дизайн: команда Verdolin</source>
        <translation>Programación y diseño: el equipo Verdolin</translation>
    </message>
    <message>
        <source>Тестирование: команда Verdolin</source>
        <translation>Pruebas: el equipo Verdolin</translation>
    </message>
    <message>
        <source>Программа бесплатная: вы можете свободно пользоваться ею и делиться ею с другими. Она предоставляется «как есть», без каких-либо гарантий; авторы не отвечают за последствия её использования.</source>
        <translation>Este programa es gratuito: puedes usarlo libremente y compartirlo con otros. Se ofrece «tal cual», sin ninguna garantía; sus autores no se hacen responsables de las consecuencias de su uso.</translation>
    </message>
    <message>
        <source>Используйте на свой страх и риск и не забудьте обновить базы вашего антивируса. Всего хорошего.</source>
        <translation>Úsalo bajo tu propia responsabilidad y no olvides actualizar tu antivirus. ¡Que te vaya bien!</translation>
    </message>
    <message>
        <source>OK   </source>
        <translation>Aceptar </translation>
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
        <translation>¿Un té?</translation>
    </message>
    <message>
        <source>               Мозг             </source>
        <extracomment>The spaces make the highlighted name bar span the Brain&apos;s column.</extracomment>
        <translation>             Cerebro          </translation>
    </message>
    <message>
        <source>Сюда вводите вариант числа</source>
        <translation>Escribe aquí tu intento</translation>
    </message>
    <message>
        <source>Сюда вводите число быков в варианте Мозга</source>
        <translation>Escribe aquí cuántos toros tiene el intento del Cerebro</translation>
    </message>
    <message>
        <source>Сюда вводите число коров в варианте Мозга</source>
        <translation>Escribe aquí cuántas vacas tiene el intento del Cerebro</translation>
    </message>
    <message>
        <source>&amp;Игра</source>
        <translation>&amp;Juego</translation>
    </message>
    <message>
        <source>&amp;Новая Игра</source>
        <translation>&amp;Nueva partida</translation>
    </message>
    <message>
        <source>Начать новую игру</source>
        <translation>Empezar una partida nueva</translation>
    </message>
    <message>
        <source>&amp;Выход</source>
        <translation>&amp;Salir</translation>
    </message>
    <message>
        <source>Выход из программы</source>
        <translation>Salir del juego</translation>
    </message>
    <message>
        <source>П&amp;анель</source>
        <translation>&amp;Libreta</translation>
    </message>
    <message>
        <source>Вызов панели (для вашего удобства)</source>
        <translation>Abrir la libreta (para apuntar tus deducciones)</translation>
    </message>
    <message>
        <source>&amp;Помощь</source>
        <translation>&amp;Ayuda</translation>
    </message>
    <message>
        <source>&amp;Описание игры</source>
        <translation>&amp;Reglas del juego</translation>
    </message>
    <message>
        <source>Вызов описания игры</source>
        <translation>Mostrar las reglas del juego</translation>
    </message>
    <message>
        <source>О &amp;программе...</source>
        <translation>&amp;Acerca de Verdolin</translation>
    </message>
    <message>
        <source>Это ваше имя</source>
        <translation>Este es tu nombre</translation>
    </message>
    <message>
        <source>Счет</source>
        <translation>Marcador</translation>
    </message>
    <message>
        <source>быков  коров</source>
        <extracomment>The heads over the bulls field and the cows field, side by side.</extracomment>
        <translation>toros  vacas</translation>
    </message>
    <message>
        <source>Число :</source>
        <translation>Intento:</translation>
    </message>
    <message>
        <source>Вариант Мозга</source>
        <translation>Intento del Cerebro</translation>
    </message>
    <message>
        <source>Ваши ответы на варианты Мозга</source>
        <translation>Tus respuestas a los intentos del Cerebro</translation>
    </message>
    <message>
        <source>Ответы Мозга на ваши варианты</source>
        <translation>Respuestas del Cerebro a tus intentos</translation>
    </message>
    <message>
        <source>ОК   </source>
        <translation>Aceptar </translation>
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
        <translation>Uso: verdolin [opciones]
Toros y vacas contra la máquina: encuentra su número de cuatro cifras antes
de que descubra el tuyo.  El juego habla el primer idioma del escritorio que
conoce, y ruso si no conoce ninguno (LANGUAGE=en verdolin lo abre en inglés).
Idiomas del juego: %1.

Opciones:
  -h, --help     Muestra esta ayuda y sale.
  -v, --version  Muestra la versión y la licencia, y sale.

También se aceptan las opciones estándar de Qt, como -platform, -style o
-display.  Ninguna opción cambia el juego.
</translation>
    </message>
    <message>
        <source>русский</source>
        <extracomment>The name of the language of this translation, in the language itself and as it is written inside a sentence: English, Deutsch, français.</extracomment>
        <translation>español</translation>
    </message>
    <message>
        <source>© 2026 команда Verdolin
Лицензия: MIT &lt;https://opensource.org/licenses/MIT&gt;
Это свободная программа: вы можете изменять и распространять её.
Никаких гарантий в той мере, в какой это допускает закон.
</source>
        <translation>© 2026 el equipo de Verdolin
Licencia: MIT &lt;https://opensource.org/licenses/MIT&gt;
Este programa es libre: puedes modificarlo y redistribuirlo.
Sin ninguna garantía, en la medida en que lo permita la ley.
</translation>
    </message>
    <message>
        <source>Справка: verdolin --help.</source>
        <extracomment>After the reason the command line was refused, on the same line.</extracomment>
        <translation>Ayuda: verdolin --help.</translation>
    </message>
    <message>
        <source>Неизвестный параметр «%1».</source>
        <translation>Opción desconocida «%1».</translation>
    </message>
    <message>
        <source>Лишний аргумент «%1»: игра не принимает аргументов.</source>
        <translation>Argumento de más «%1»: el juego no admite argumentos.</translation>
    </message>
    <message>
        <source>Нет значения после «%1».</source>
        <translation>Falta un valor después de «%1».</translation>
    </message>
    <message>
        <source>Лишнее значение после «%1».</source>
        <translation>Valor de más después de «%1».</translation>
    </message>
    <message>
        <source>не удаётся открыть окно: нет графического дисплея (заданы ли DISPLAY или WAYLAND_DISPLAY?)</source>
        <translation>no se puede abrir una ventana: no hay pantalla gráfica (¿se ha definido DISPLAY o WAYLAND_DISPLAY?)</translation>
    </message>
    <message>
        <source>%1=%2: в таком масштабе окна не нарисовать; укажите число от %3 до %4.</source>
        <extracomment>%1=%2: an environment variable and what it holds (QT_SCALE_FACTOR=nan); %3 and %4: the smallest and the largest scale, written as the variable takes them (1, 10).</extracomment>
        <translation>%1=%2: las ventanas no se pueden dibujar a esa escala; indica un número del %3 al %4.</translation>
    </message>
    <message>
        <source>экран просит масштаб %1, а окна рисуются только в масштабе от %2 до %3.</source>
        <extracomment>%1: the scale the screen asks for (16, 0.5); %2 and %3: the smallest and the largest scale the windows are drawn at (1, 10).</extracomment>
        <translation>la pantalla pide una escala de %1, pero las ventanas solo se pueden dibujar a una escala del %2 al %3.</translation>
    </message>
    <message>
        <source>Окна рисуются в масштабе от %1 до %2: в этих пределах должны лежать
QT_SCALE_FACTOR, каждый множитель QT_SCREEN_SCALE_FACTORS и масштаб экрана.
</source>
        <extracomment>Follows verdolin --help, lines of at most 80 characters; the names of the variables stay as they are. %1 and %2: the smallest and the largest scale (1, 10).</extracomment>
        <translation>Las ventanas se dibujan a una escala del %1 al %2: QT_SCALE_FACTOR, cada factor
de QT_SCREEN_SCALE_FACTORS y la escala de la pantalla deben estar en ese rango.
</translation>
    </message>
    <message>
        <source>нет платформы Qt «%1»; есть платформы: %2.</source>
        <extracomment>%1: the platform asked for with -platform or QT_QPA_PLATFORM; %2: the platforms there are, by their names (offscreen, wayland, xcb).</extracomment>
        <translation>no hay ninguna plataforma de Qt «%1»; las que hay son: %2.</translation>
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
        <translation>Ejemplo</translation>
    </message>
    <message>
        <source>Пусть Мозг загадал число &quot;1234&quot;.</source>
        <translation>El Cerebro eligió «1234».</translation>
    </message>
    <message>
        <source>Вот таблица соответствий вариантов чисел  количеству быков  и  коров :</source>
        <translation>Esto es lo que dan algunos intentos en toros y vacas:</translation>
    </message>
    <message>
        <source>5678 - 0б.0к. 9856 - 0б.0к.</source>
        <translation>5678 - 0t.0v. 9856 - 0t.0v.</translation>
    </message>
    <message>
        <source>здесь вообще нет цифр 1,2,3 или 4.</source>
        <translation>aquí no hay ni 1, ni 2, ni 3, ni 4.</translation>
    </message>
    <message>
        <source>1234 - 4б.0к.</source>
        <translation>1234 - 4t.0v.</translation>
    </message>
    <message>
        <source>число совпадает с загаданным.</source>
        <translation>es el número del Cerebro.</translation>
    </message>
    <message>
        <source>4321 - 0б.4к. 3412 - 0б.4к.</source>
        <translation>4321 - 0t.4v. 3412 - 0t.4v.</translation>
    </message>
    <message>
        <source>все цифры данного числа присутствуют в загаданном,  но  ни одна не совпадает по местоположению.</source>
        <translation>todas las cifras del intento están en el número del Cerebro, pero ninguna en su lugar.</translation>
    </message>
    <message>
        <source>1268 - 2б.0к.</source>
        <translation>1268 - 2t.0v.</translation>
    </message>
    <message>
        <source>1 и 2 совпадают по местоположению, а 6 и 8 отсутствуют в загаданном.</source>
        <translation>1 y 2 están en su lugar, 6 y 8 no están en el número.</translation>
    </message>
    <message>
        <source>1742 - 1б.2к.</source>
        <translation>1742 - 1t.2v.</translation>
    </message>
    <message>
        <source>1 совпадает по местоположению, 4 и 2 просто присутствуют. 7 - отсутствует.</source>
        <translation>1 está en su lugar, 4 y 2 están en el número pero en otro lugar, 7 no está.</translation>
    </message>
    <message>
        <source>OK   </source>
        <translation>Aceptar </translation>
    </message>
</context>
<context>
    <name>Help</name>
    <message>
        <source>Правила игры</source>
        <translation>Reglas del juego</translation>
    </message>
    <message>
        <source>Ответ Мозга на ваш вариант</source>
        <translation>El Cerebro responde a tu intento</translation>
    </message>
    <message>
        <source>Сюда вводите число, которе поможет вам отгадать число мозга</source>
        <translation>Escribe aquí un intento para acercarte al número del Cerebro</translation>
    </message>
    <message>
        <source>Ваше имя</source>
        <translation>Nombre</translation>
    </message>
    <message>
        <source>Счет</source>
        <translation>Marcador</translation>
    </message>
    <message>
        <source>Кто зеленый - тому и принадлежит ход </source>
        <translation>Quien está en verde tiene el turno</translation>
    </message>
    <message>
        <source>Вариант числа - его дает Мозг, пытаясь отгадать ваше число</source>
        <translation>El intento que hace el Cerebro para adivinar tu número</translation>
    </message>
    <message>
        <source>Сюда вводите ваш ответ на вариант Мозга</source>
        <translation>Escribe aquí tu respuesta al intento del Cerebro</translation>
    </message>
    <message>
        <source>Это для контроля</source>
        <translation>Para llevar la cuenta</translation>
    </message>
    <message>
        <source>Это окно дает подсказки и комментарии</source>
        <translation>Aquí salen pistas y&#xa0;comentarios</translation>
    </message>
    <message>
        <source>Сюда я ввел загаданное мной число</source>
        <translation>Aquí apunté mi número secreto</translation>
    </message>
    <message>
        <source>В эти 4 поля я ввожу цифры, которые отгадал</source>
        <translation>En estas 4&#xa0;casillas apunto las cifras que adiviné</translation>
    </message>
    <message>
        <source>Зеленым я помечаю отгаданные цифры, серым отсутствующие, а красным... когда как</source>
        <translation>En verde marco las cifras acertadas, en gris las que no están y en rojo… depende</translation>
    </message>
    <message>
        <source>Пример использования Панели</source>
        <translation>Ejemplo de uso de la libreta</translation>
    </message>
    <message>
        <source>пример</source>
        <translation>ejemplo</translation>
    </message>
    <message>
        <source>Правила  можно  понять  быстрее  посмотрев</source>
        <extracomment>The link &quot;пример&quot; and a full stop follow on the same line.</extracomment>
        <translation>Las   reglas   se   entienden   mejor   con   este</translation>
    </message>
    <message>
        <source>Назначение некоторых объектов</source>
        <translation>Para qué sirve cada elemento</translation>
    </message>
    <message>
        <source>Мозг  и  вы  загадываете по четырехзначному числу.  В загаданном числе не должно быть нуля,  и  цифры не должны  повторяться.  Цель игры - отгадать  число  противника.  Победит  тот,  кто   первый   это</source>
        <extracomment>Exactly three lines on the page; the next text goes on from the fourth.</extracomment>
        <translation>Cada uno, el Cerebro y tú, elige un número de cuatro cifras. El número no puede tener ningún cero, y sus cifras no pueden repetirse. El objetivo del juego es adivinar el número del rival, y gana quien lo consiga primero. Las</translation>
    </message>
    <message>
        <source>сделает.   Правила  игры  допускают  ничью.  Ничья   будет,  если  вы отгадали  числа  друг-друга  за  одинаковое  число  ходов. </source>
        <translation>reglas permiten empatar: hay empate si cada uno adivina el número del otro en el mismo número de jugadas.</translation>
    </message>
    <message>
        <source>Итак,   вы   загадали   число.   Мозг  ходит  первым   и   сообщает  вам вариант  числа.   Вы   сравниваете  его  с  загаданным   и  сообщаете количество быков и коров.</source>
        <translation>Así que ya tienes tu número. El Cerebro juega primero y te dice su intento. Tú lo comparas con tu número secreto y le dices cuántos toros y cuántas vacas tiene.</translation>
    </message>
    <message>
        <source>Один  бык  означает, что  какая-то цифра  в  вашем  варианте числа присутствует    и    совпадает    по    местоположению   с   цифрой    в загаданном   Мозгом  числе.   Одна  корова  означает,  что  какая-то</source>
        <extracomment>Exactly three lines on the page; the next text goes on from the fourth.</extracomment>
        <translation>Un toro significa que una de las cifras de tu intento está también en el número del Cerebro, y en el mismo lugar. Una vaca significa que una de las cifras de tu intento está también en el número del Cerebro, pero en otro</translation>
    </message>
    <message>
        <source>цифра     в     вашем      варианте      числа      присутствует     в    числе загаданном   Мозгом,  но  по местоположению  с  ней  не  совпадает.</source>
        <translation>lugar.</translation>
    </message>
    <message>
        <source>Помимо  всего прочего,  в  программе  предусмотрена  панель.  Она предназначена  исключительно  для  вашего  удобства   и  никак  не  влияет на  ход  игры.  Сюда  вы  можете поместить загаданное  вами </source>
        <extracomment>Exactly three lines on the page; the next text goes on from the fourth.</extracomment>
        <translation>Además, el juego tiene una libreta. Está ahí solo para tu comodidad y no influye en la partida. Puedes apuntar en ella tu número secreto (el Cerebro no lo verá), automatizar tus respuestas a los intentos del Cerebro (el botón</translation>
    </message>
    <message>
        <source>число (Мозг его там не увидит), автоматизировать ваши ответы на варианты мозга (кнопка &quot;Авто&quot;),  а так-же помечать цифры,  которые вы  уже  отгадали,  отсутствующие цифры  и  т.д.    А  вообще,  панель вы  можете  использовать  как  вам  угодно.</source>
        <translation>«Auto») y marcar las cifras ya acertadas, las que no están, etc. En fin, puedes usar la libreta como quieras.</translation>
    </message>
    <message>
        <source>Значок игры: зелёная рогатая голова</source>
        <translation>Icono del juego: una cabeza verde con cuernos</translation>
    </message>
    <message>
        <source>Название игры: Verdolin</source>
        <translation>Nombre del juego: Verdolin</translation>
    </message>
    <message>
        <source>Главное окно посреди игры, с подписями: ваше имя, счёт, ход Мозга, его вариант числа 4186 и ваш ответ на него, оба столбца ходов и окно подсказок</source>
        <translation>La ventana principal en plena partida, con notas: tu nombre, el marcador, el turno del Cerebro, su intento 4186 y tu respuesta, las dos columnas de jugadas y el recuadro de mensajes</translation>
    </message>
    <message>
        <source>Панель во время игры, с подписями: загаданное число 6814, цифра 5 в третьем поле, цифры, помеченные цветом, и кнопка «Авто»</source>
        <translation>La libreta durante una partida, con notas: el número secreto 6814, la cifra 5 en la tercera casilla, las cifras marcadas con colores y el botón «Auto»</translation>
    </message>
    <message>
        <source>При нажатии этой кнопки, компьютер сравнивает       ваше число              с вариантом   мозга,    определяет число быков и коров, и записывает их в соответствующие поля.</source>
        <extracomment>The wide gaps end the third and the fifth line, where the picture&apos;s leader lines to the number field and the button start.</extracomment>
        <translation>Con un clic en este botón, el juego compara                    tu número                    con el intento                    del Cerebro,                    cuenta los toros y&#xa0;las vacas y&#xa0;los escribe en sus casillas.</translation>
    </message>
</context>
<context>
    <name>Message</name>
    <message>
        <source>Чтобы начать игру выберете пункт &quot;Новая Игра&quot; в меню &quot;Игра&quot;.</source>
        <translation>Para empezar, elige «Nueva partida» en el menú «Juego».</translation>
    </message>
    <message>
        <source>Мозг выдал свой вариант числа. Сколько в нем быков и коров?</source>
        <translation>El Cerebro ha dado su intento. ¿Cuántos toros y&#xa0;vacas tiene?</translation>
    </message>
    <message>
        <source>Уверены?  Тогда нажмите &quot;ОК&quot;.  Иначе нажмите &quot;Отмена&quot;.</source>
        <translation>¿Seguro? Entonces pulsa «Aceptar». Si no, pulsa «Cancelar».</translation>
    </message>
    <message>
        <source>Сумма быков и коров не может превышать 4-х!   Смотрите правила игры.</source>
        <translation>¡Toros y vacas no pueden sumar más de 4! Mira las reglas del juego.</translation>
    </message>
    <message>
        <source>Введите вариант числа. Мозг ответит вам сколько в нем быков и коров.</source>
        <translation>Escribe tu intento. El Cerebro te dirá cuántos toros y vacas tiene.</translation>
    </message>
    <message>
        <source>Цифры не должны повторяться!</source>
        <translation>¡Las cifras no pueden repetirse!</translation>
    </message>
    <message>
        <source>Мозг отгадал ваше число.</source>
        <translation>El Cerebro ha adivinado tu número.</translation>
    </message>
    <message>
        <source>Мозг проиграл - вы общипали его как цыпленка!</source>
        <translation>El Cerebro ha perdido: ¡lo has desplumado como a&#xa0;un pollo!</translation>
    </message>
    <message>
        <source>В этот раз Мозгу повезло, и он выиграл. Но так будет не всегда...</source>
        <translation>Esta vez el Cerebro ha tenido suerte y ha ganado. Pero no siempre será así…</translation>
    </message>
    <message>
        <source>Ничья - Победила Дружба!</source>
        <translation>Empate: ¡gana la amistad!</translation>
    </message>
    <message>
        <source>Вы где-то неправильно сообщили количество быков и коров.</source>
        <translation>Alguna de tus respuestas de toros y vacas era incorrecta.</translation>
    </message>
</context>
<context>
    <name>Outcome</name>
    <message>
        <source>Хотите сыграть еще раз?</source>
        <translation>¿Quieres jugar otra vez?</translation>
    </message>
    <message>
        <source>Да   </source>
        <translation>Sí   </translation>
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
        <translation>Derrota…</translation>
    </message>
    <message>
        <source>Вы проиграли</source>
        <translation>Has perdido</translation>
    </message>
    <message>
        <source>Число Мозга:</source>
        <translation>Su número:</translation>
    </message>
</context>
<context>
    <name>Panel</name>
    <message>
        <source>Панель</source>
        <translation>Libreta</translation>
    </message>
    <message>
        <source>Сюда вы можете поместить ваше число</source>
        <translation>Aquí puedes apuntar tu número</translation>
    </message>
    <message>
        <source>Сюда вы можете поместить одну цифру</source>
        <translation>Aquí puedes apuntar una cifra</translation>
    </message>
    <message>
        <source>Ваше число</source>
        <translation>Tu número</translation>
    </message>
    <message>
        <source>Поле %1</source>
        <translation>Casilla %1</translation>
    </message>
    <message>
        <source>Вопросительный знак</source>
        <translation>Signo de interrogación</translation>
    </message>
    <message>
        <source>Восклицательный знак</source>
        <translation>Signo de exclamación</translation>
    </message>
    <message>
        <source>Звёздочка</source>
        <translation>Asterisco</translation>
    </message>
    <message>
        <source>Очистка</source>
        <translation>Borrar</translation>
    </message>
    <message>
        <source>Авто</source>
        <translation>Auto</translation>
    </message>
    <message>
        <source>Закрыть</source>
        <translation>Cerrar</translation>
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
            <numerusform>%n toro</numerusform>
            <numerusform>%n toros</numerusform>
        </translation>
    </message>
    <message>
        <source>пока пусто</source>
        <translation>Todavía nada</translation>
    </message>
    <message>
        <source>у вас %1, у Мозга %2</source>
        <translation>tú %1, el Cerebro %2</translation>
    </message>
    <message>
        <source>синяя</source>
        <translation>azul</translation>
    </message>
    <message>
        <source>серая</source>
        <translation>gris</translation>
    </message>
    <message>
        <source>зелёная</source>
        <translation>verde</translation>
    </message>
    <message>
        <source>красная</source>
        <translation>roja</translation>
    </message>
    <message>
        <source>Вариант Мозга: %1. %2</source>
        <translation>Intento del Cerebro: %1. %2</translation>
    </message>
    <message>
        <source>Ответ Мозга: %1.</source>
        <translation>Respuesta del Cerebro: %1.</translation>
    </message>
    <message>
        <source>Ваш вариант: %1.</source>
        <translation>Tu intento: %1.</translation>
    </message>
    <message>
        <source>Счёт: %1.</source>
        <translation>Marcador: %1.</translation>
    </message>
    <message>
        <source>Ваш ход.</source>
        <translation>Te toca.</translation>
    </message>
    <message>
        <source>Ход Мозга.</source>
        <translation>Le toca al Cerebro.</translation>
    </message>
    <message>
        <source>%1, ваш ход</source>
        <translation>%1, te toca</translation>
    </message>
    <message>
        <source>Мозг, ход Мозга</source>
        <translation>Cerebro, le toca</translation>
    </message>
    <message>
        <source>Мозг</source>
        <translation>Cerebro</translation>
    </message>
    <message>
        <source>Счёт: %1</source>
        <translation>Marcador: %1</translation>
    </message>
    <message>
        <source>Вариант Мозга: %1</source>
        <translation>Intento del Cerebro: %1</translation>
    </message>
    <message>
        <source>нет</source>
        <translation>ninguno</translation>
    </message>
    <message>
        <source>Число быков: %1</source>
        <translation>Toros: %1</translation>
    </message>
    <message>
        <source>не введено</source>
        <translation>sin escribir</translation>
    </message>
    <message>
        <source>Число коров: %1</source>
        <translation>Vacas: %1</translation>
    </message>
    <message>
        <source>Ваш вариант: %1</source>
        <translation>Tu intento: %1</translation>
    </message>
    <message>
        <source>пусто</source>
        <translation>vacío</translation>
    </message>
    <message>
        <source>Число Мозга: %1</source>
        <translation>Número del Cerebro: %1</translation>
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
        <translation>¡Bienvenido!</translation>
    </message>
    <message>
        <source>Введите ваше имя</source>
        <translation>Escribe tu nombre</translation>
    </message>
    <message>
        <source>OK   </source>
        <translation>Aceptar </translation>
    </message>
</context>
<context>
    <name>Win</name>
    <message>
        <source>Победа!</source>
        <translation>¡Victoria!</translation>
    </message>
    <message>
        <source>Вы победили!</source>
        <translation>¡Has ganado!</translation>
    </message>
</context>
<context>
    <name>YourError</name>
    <message>
        <source>Вы где-то ошиблись!</source>
        <translation>¡Hay un error!</translation>
    </message>
    <message>
        <source>(проверьте ваши ответы)</source>
        <translation>(revisa tus respuestas)</translation>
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
        <translation>¡Te ha pillado!</translation>
    </message>
    <message>
        <source>Ваше число :  </source>
        <translation>Tu número:  </translation>
    </message>
    <message>
        <source>У вас остался последний ход!</source>
        <translation>¡Te queda una última jugada!</translation>
    </message>
    <message>
        <source>Если сейчас вы не отгадаете</source>
        <translation>Si no adivinas su número</translation>
    </message>
    <message>
        <source>число, то вы проиграете</source>
        <translation>ahora, habrás perdido</translation>
    </message>
    <message>
        <source>OK  </source>
        <translation>Aceptar </translation>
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
        <translation>Toros y vacas</translation>
    </message>
    <message>
        <source>Guess the computer&apos;s four-digit number before it guesses yours</source>
        <translation>Adivina el número de cuatro cifras de la máquina antes de que descubra el tuyo</translation>
    </message>
    <message>
        <source>bulls;cows;number;guess;logic;</source>
        <extracomment>Words a player may look for the game by, each ended by a semicolon; as many as the language needs.</extracomment>
        <translation>toros;vacas;picas;fijas;número;adivinar;lógica;</translation>
    </message>
    <message>
        <source>Bulls and cows against the computer</source>
        <translation>Toros y vacas contra la máquina</translation>
    </message>
    <message>
        <source>You and the computer each hide a four-digit number with different digits from 1 to 9 and take turns guessing the other&apos;s number. Every guess is answered with bulls, right digits in the right place, and cows, right digits in another place.</source>
        <translation>Cada uno, la máquina y tú, esconde un número de cuatro cifras distintas del 1 al 9 y, por turnos, intenta adivinar el del otro. Cada intento recibe como respuesta toros, cifras correctas en su lugar, y vacas, cifras correctas en otro lugar.</translation>
    </message>
    <message>
        <source>Whoever finds the other&apos;s number first wins. A notepad panel keeps track of your own number and of the digits you have ruled out.</source>
        <translation>Gana quien encuentre primero el número del otro. Una libreta guarda tu número y las cifras que ya has descartado.</translation>
    </message>
    <message>
        <source>The game speaks the desktop&apos;s language where it knows it, and Russian where it does not.</source>
        <translation>El juego habla el idioma que pide el escritorio, si lo conoce, y ruso si no.</translation>
    </message>
    <message>
        <source>bulls</source>
        <translation>toros</translation>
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
        <translation>adivinar</translation>
    </message>
    <message>
        <source>logic</source>
        <translation>lógica</translation>
    </message>
</context>
</TS>
