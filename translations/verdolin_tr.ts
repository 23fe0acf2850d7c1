<?xml version="1.0" encoding="utf-8"?>
<!DOCTYPE TS>
<TS version="2.1" language="tr" sourcelanguage="ru_RU">
<context>
    <name>About</name>
    <message>
        <source>О программе...</source>
        <translation>Verdolin Hakkında</translation>
    </message>
    <message>
        <source>для Microsoft Windows 9x/Me/NT/2000/XP</source>
        <translation>Microsoft Windows 9x/Me/NT/2000/XP için</translation>
    </message>
    <message>
        <source>Версия 1.03</source>
        <translation>Sürüm 1.03</translation>
    </message>
    <message>
        <source>© 2026 Команда Verdolin</source>
        <translation>© 2026&#xa0;Verdolin Ekibi</translation>
    </message>
    <message>
        <source>Логическая игра «Быки и коровы» против компьютера</source>
        <translation>Bilgisayara karşı “Sayı Bulmaca” mantık oyunu</translation>
    </message>
    <message>
        <source>Программирование и дизайн: команда Verdolin</source>
        <translation>Programlama ve tasarım: Verdolin ekibi</translation>
    </message>
    <message>
        <source>Тестирование: команда Verdolin</source>
        <translation>Test: Verdolin ekibi</translation>
    </message>
    <message>
        <source>Программа бесплатная: вы можете свободно пользоваться ею и делиться ею с другими. Она предоставляется «как есть», без каких-либо гарантий; авторы не отвечают за последствия её использования.</source>
        <translation>Bu program ücretsizdir: dilediğiniz gibi kullanabilir ve başkalarıyla paylaşabilirsiniz. Program “olduğu gibi”, hiçbir garanti olmaksızın sunulur; yazarlar, kullanımından doğacak sonuçlardan sorumlu değildir.</translation>
    </message>
    <message>
        <source>Используйте на свой страх и риск и не забудьте обновить базы вашего антивируса. Всего хорошего.</source>
        <translation>Kullanım riski size aittir; antivirüs programınızın veri tabanını güncellemeyi de unutmayın. Her şey gönlünüzce olsun!</translation>
    </message>
    <message>
        <source>OK   </source>
        <translation>Tamam   </translation>
    </message>
</context>
<context>
    <name>Board</name>
    <message>
        <source>%1б.%2к.</source>
        <extracomment>A history entry&apos;s answer, bulls then cows, abbreviated to fit the history&apos;s column: 4186 0б.4к.</extracomment>
        <translation>+%1&#xa0;-%2</translation>
    </message>
    <message>
        <source>Хочу Чаю</source>
        <extracomment>At most 8 characters, as the player&apos;s name box is narrow.</extracomment>
        <translation>Bir çay!</translation>
    </message>
    <message>
        <source>               Мозг             </source>
        <extracomment>The spaces make the highlighted name bar span the Brain&apos;s column.</extracomment>
        <translation>               Beyin             </translation>
    </message>
    <message>
        <source>Сюда вводите вариант числа</source>
        <translation>Tahmininizi buraya yazın</translation>
    </message>
    <message>
        <source>Сюда вводите число быков в варианте Мозга</source>
        <translation>Beyin’in tahminindeki artı sayısını buraya yazın</translation>
    </message>
    <message>
        <source>Сюда вводите число коров в варианте Мозга</source>
        <translation>Beyin’in tahminindeki eksi sayısını buraya yazın</translation>
    </message>
    <message>
        <source>&amp;Игра</source>
        <translation>&amp;Oyun</translation>
    </message>
    <message>
        <source>&amp;Новая Игра</source>
        <translation>&amp;Yeni Oyun</translation>
    </message>
    <message>
        <source>Начать новую игру</source>
        <translation>Yeni bir oyun başlat</translation>
    </message>
    <message>
        <source>&amp;Выход</source>
        <translation>Çı&amp;k</translation>
    </message>
    <message>
        <source>Выход из программы</source>
        <translation>Programdan çık</translation>
    </message>
    <message>
        <source>П&amp;анель</source>
        <translation>&amp;Panel</translation>
    </message>
    <message>
        <source>Вызов панели (для вашего удобства)</source>
        <translation>Paneli aç (işinizi kolaylaştırmak için)</translation>
    </message>
    <message>
        <source>&amp;Помощь</source>
        <translation>&amp;Yardım</translation>
    </message>
    <message>
        <source>&amp;Описание игры</source>
        <translation>Oyunun &amp;Kuralları</translation>
    </message>
    <message>
        <source>Вызов описания игры</source>
        <translation>Oyunun kurallarını göster</translation>
    </message>
    <message>
        <source>О &amp;программе...</source>
        <translation>Verdolin &amp;Hakkında</translation>
    </message>
    <message>
        <source>Это ваше имя</source>
        <translation>Bu sizin adınız</translation>
    </message>
    <message>
        <source>Счет</source>
        <translation>Skor</translation>
    </message>
    <message>
        <source>быков  коров</source>
        <extracomment>The heads over the bulls field and the cows field, side by side.</extracomment>
        <translation>   artı   eksi</translation>
    </message>
    <message>
        <source>Число :</source>
        <translation>Sayı:</translation>
    </message>
    <message>
        <source>Вариант Мозга</source>
        <translation>Beyin’in tahmini</translation>
    </message>
    <message>
        <source>Ваши ответы на варианты Мозга</source>
        <translation>Beyin’in tahminlerine verdiğiniz cevaplar</translation>
    </message>
    <message>
        <source>Ответы Мозга на ваши варианты</source>
        <translation>Beyin’in tahminlerinize verdiği cevaplar</translation>
    </message>
    <message>
        <source>ОК   </source>
        <translation>Tamam </translation>
    </message>
    <message>
        <source>Отмена </source>
        <translation>İptal </translation>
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
        <translation>Kullanım: verdolin [seçenekler]
Bilgisayara karşı sayı bulmaca: bilgisayarın dört basamaklı sayısını, o
sizinkini bulmadan önce bulun.  Oyun, masaüstünün dillerinden bildiği ilk
dili konuşur; hiçbirini bilmiyorsa Rusça konuşur (LANGUAGE=en verdolin onu
İngilizce başlatır).
Oyunun dilleri: %1.

Seçenekler:
  -h, --help     Bu yardımı göster ve çık.
  -v, --version  Sürümü ve lisansı göster ve çık.

-platform, -style veya -display gibi standart Qt seçenekleri de kabul
edilir.  Hiçbir seçenek oyunu değiştirmez.
</translation>
    </message>
    <message>
        <source>русский</source>
        <extracomment>The name of the language of this translation, in the language itself and as it is written inside a sentence: English, Deutsch, français.</extracomment>
        <translation>Türkçe</translation>
    </message>
    <message>
        <source>© 2026 команда Verdolin
Лицензия: MIT &lt;https://opensource.org/licenses/MIT&gt;
Это свободная программа: вы можете изменять и распространять её.
Никаких гарантий в той мере, в какой это допускает закон.
</source>
        <translation>© 2026 Verdolin ekibi
Lisans: MIT &lt;https://opensource.org/licenses/MIT&gt;
Bu özgür bir yazılımdır: değiştirmekte ve yeniden dağıtmakta özgürsünüz.
Yasaların izin verdiği ölçüde HİÇBİR GARANTİ yoktur.
</translation>
    </message>
    <message>
        <source>Справка: verdolin --help.</source>
        <extracomment>After the reason the command line was refused, on the same line.</extracomment>
        <translation>Ayrıntılar için: verdolin --help.</translation>
    </message>
    <message>
        <source>Неизвестный параметр «%1».</source>
        <translation>Bilinmeyen seçenek: “%1”.</translation>
    </message>
    <message>
        <source>Лишний аргумент «%1»: игра не принимает аргументов.</source>
        <translation>Fazla argüman: “%1”; oyun argüman almaz.</translation>
    </message>
    <message>
        <source>Нет значения после «%1».</source>
        <translation>“%1” sonrasında değer eksik.</translation>
    </message>
    <message>
        <source>Лишнее значение после «%1».</source>
        <translation>“%1” sonrasında fazladan değer var.</translation>
    </message>
    <message>
        <source>не удаётся открыть окно: нет графического дисплея (заданы ли DISPLAY или WAYLAND_DISPLAY?)</source>
        <translation>pencere açılamıyor: kullanılabilir bir grafik ekran yok (DISPLAY ya da WAYLAND_DISPLAY ayarlı mı?)</translation>
    </message>
    <message>
        <source>%1=%2: в таком масштабе окна не нарисовать; укажите число от %3 до %4.</source>
        <extracomment>%1=%2: an environment variable and what it holds (QT_SCALE_FACTOR=nan); %3 and %4: the smallest and the largest scale, written as the variable takes them (1, 10).</extracomment>
        <translation>%1=%2: pencereler bu ölçekte çizilemez; %3 ile %4 arasında bir sayı verin.</translation>
    </message>
    <message>
        <source>экран просит масштаб %1, а окна рисуются только в масштабе от %2 до %3.</source>
        <extracomment>%1: the scale the screen asks for (16, 0.5); %2 and %3: the smallest and the largest scale the windows are drawn at (1, 10).</extracomment>
        <translation>ekran %1 ölçeğini istiyor, ancak pencereler yalnızca %2 ile %3 arasındaki ölçeklerde çizilebilir.</translation>
    </message>
    <message>
        <source>Окна рисуются в масштабе от %1 до %2: в этих пределах должны лежать
QT_SCALE_FACTOR, каждый множитель QT_SCREEN_SCALE_FACTORS и масштаб экрана.
</source>
        <extracomment>Follows verdolin --help, lines of at most 80 characters; the names of the variables stay as they are. %1 and %2: the smallest and the largest scale (1, 10).</extracomment>
        <translation>Pencereler %1 ile %2 arasındaki ölçeklerde çizilir: QT_SCALE_FACTOR,
QT_SCREEN_SCALE_FACTORS içindeki her çarpan ve ekranın ölçeği bu aralıkta
olmalıdır.
</translation>
    </message>
    <message>
        <source>нет платформы Qt «%1»; есть платформы: %2.</source>
        <extracomment>%1: the platform asked for with -platform or QT_QPA_PLATFORM; %2: the platforms there are, by their names (offscreen, wayland, xcb).</extracomment>
        <translation>“%1” adında bir Qt platformu yok; var olan platformlar: %2.</translation>
    </message>
</context>
<context>
    <name>Compromis</name>
    <message>
        <source>Ничья!</source>
        <translation>Pata!</translation>
    </message>
</context>
<context>
    <name>Example</name>
    <message>
        <source>Пример</source>
        <translation>Örnek</translation>
    </message>
    <message>
        <source>Пусть Мозг загадал число &quot;1234&quot;.</source>
        <translation>Diyelim ki Beyin 1234&#xa0;sayısını tuttu.</translation>
    </message>
    <message>
        <source>Вот таблица соответствий вариантов чисел  количеству быков  и  коров :</source>
        <translation>Bazı tahminler ve cevapları:</translation>
    </message>
    <message>
        <source>5678 - 0б.0к. 9856 - 0б.0к.</source>
        <translation>5678:&#xa0;+0&#xa0;-0 9856:&#xa0;+0&#xa0;-0</translation>
    </message>
    <message>
        <source>здесь вообще нет цифр 1,2,3 или 4.</source>
        <translation>burada 1, 2, 3&#xa0;ve 4&#xa0;hiç yok.</translation>
    </message>
    <message>
        <source>1234 - 4б.0к.</source>
        <translation>1234:&#xa0;+4&#xa0;-0</translation>
    </message>
    <message>
        <source>число совпадает с загаданным.</source>
        <translation>bu, tutulan sayının ta kendisi.</translation>
    </message>
    <message>
        <source>4321 - 0б.4к. 3412 - 0б.4к.</source>
        <translation>4321:&#xa0;+0&#xa0;-4 3412:&#xa0;+0&#xa0;-4</translation>
    </message>
    <message>
        <source>все цифры данного числа присутствуют в загаданном,  но  ни одна не совпадает по местоположению.</source>
        <translation>bu sayının bütün rakamları tutulan sayıda var, ama hiçbiri doğru yerde değil.</translation>
    </message>
    <message>
        <source>1268 - 2б.0к.</source>
        <translation>1268:&#xa0;+2&#xa0;-0</translation>
    </message>
    <message>
        <source>1 и 2 совпадают по местоположению, а 6 и 8 отсутствуют в загаданном.</source>
        <translation>1&#xa0;ve&#xa0;2&#xa0;doğru yerde, 6&#xa0;ve&#xa0;8&#xa0;ise tutulan sayıda yok.</translation>
    </message>
    <message>
        <source>1742 - 1б.2к.</source>
        <translation>1742:&#xa0;+1&#xa0;-2</translation>
    </message>
    <message>
        <source>1 совпадает по местоположению, 4 и 2 просто присутствуют. 7 - отсутствует.</source>
        <translation>1&#xa0;doğru yerde, 4&#xa0;ve&#xa0;2&#xa0;sayıda var ama başka yerde, 7&#xa0;hiç yok.</translation>
    </message>
    <message>
        <source>OK   </source>
        <translation>Tamam   </translation>
    </message>
</context>
<context>
    <name>Help</name>
    <message>
        <source>Правила игры</source>
        <translation>Oyun Kuralları</translation>
    </message>
    <message>
        <source>Ответ Мозга на ваш вариант</source>
        <translation>Beyin’in cevapları</translation>
    </message>
    <message>
        <source>Сюда вводите число, которе поможет вам отгадать число мозга</source>
        <translation>Beyin’in sayısını bulmanıza yardım edecek tahmini buraya yazın</translation>
    </message>
    <message>
        <source>Ваше имя</source>
        <translation>Adınız</translation>
    </message>
    <message>
        <source>Счет</source>
        <translation>Skor</translation>
    </message>
    <message>
        <source>Кто зеленый - тому и принадлежит ход </source>
        <translation>Sıra yeşil olanda </translation>
    </message>
    <message>
        <source>Вариант числа - его дает Мозг, пытаясь отгадать ваше число</source>
        <translation>Beyin’in, sizin sayınızı bulmak için yaptığı tahmin</translation>
    </message>
    <message>
        <source>Сюда вводите ваш ответ на вариант Мозга</source>
        <translation>Beyin’in tahminine cevabınızı buraya yazın</translation>
    </message>
    <message>
        <source>Это для контроля</source>
        <translation>Takip etmek için</translation>
    </message>
    <message>
        <source>Это окно дает подсказки и комментарии</source>
        <translation>Bu kutuda ipuçları ve yorumlar çıkar</translation>
    </message>
    <message>
        <source>Сюда я ввел загаданное мной число</source>
        <translation>Tuttuğum sayıyı buraya yazdım</translation>
    </message>
    <message>
        <source>В эти 4 поля я ввожу цифры, которые отгадал</source>
        <translation>Bulduğum rakamları bu 4&#xa0;kutuya yazıyorum</translation>
    </message>
    <message>
        <source>Зеленым я помечаю отгаданные цифры, серым отсутствующие, а красным... когда как</source>
        <translation>Bulduğum rakamları yeşille, olmayanları griyle, kırmızıyla da... duruma göre işaretliyorum</translation>
    </message>
    <message>
        <source>Пример использования Панели</source>
        <translation>Panelin kullanımına bir örnek</translation>
    </message>
    <message>
        <source>пример</source>
        <translation>örnek</translation>
    </message>
    <message>
        <source>Правила  можно  понять  быстрее  посмотрев</source>
        <extracomment>The link &quot;пример&quot; and a full stop follow on the same line.</extracomment>
        <translation>Kuralları daha çabuk kavramak için şuna bakın:</translation>
    </message>
    <message>
        <source>Назначение некоторых объектов</source>
        <translation>Ana pencerede ne nedir</translation>
    </message>
    <message>
        <source>Мозг  и  вы  загадываете по четырехзначному числу.  В загаданном числе не должно быть нуля,  и  цифры не должны  повторяться.  Цель игры - отгадать  число  противника.  Победит  тот,  кто   первый   это</source>
        <extracomment>Exactly three lines on the page; the next text goes on from the fourth.</extracomment>
        <translation>Beyin de siz de dört basamaklı birer sayı tutarsınız. Tutulan sayıda sıfır olamaz ve aynı rakam iki kez kullanılamaz. Oyunun amacı, rakibinizin tuttuğu sayıyı bulmaktır; sayıyı önce bulan kazanır. Kurallar beraberliğe de izin verir:</translation>
    </message>
    <message>
        <source>сделает.   Правила  игры  допускают  ничью.  Ничья   будет,  если  вы отгадали  числа  друг-друга  за  одинаковое  число  ходов. </source>
        <translation>ikiniz de birbirinizin sayısını aynı sayıda hamlede bulursanız oyun berabere biter.</translation>
    </message>
    <message>
        <source>Итак,   вы   загадали   число.   Мозг  ходит  первым   и   сообщает  вам вариант  числа.   Вы   сравниваете  его  с  загаданным   и  сообщаете количество быков и коров.</source>
        <translation>Sayınızı tuttuktan sonra Beyin ilk hamleyi yapar ve size bir tahmin söyler. Siz bu tahmini kendi sayınızla karşılaştırır, tahminde kaç artı ve kaç eksi olduğunu söylersiniz.</translation>
    </message>
    <message>
        <source>Один  бык  означает, что  какая-то цифра  в  вашем  варианте числа присутствует    и    совпадает    по    местоположению   с   цифрой    в загаданном   Мозгом  числе.   Одна  корова  означает,  что  какая-то</source>
        <extracomment>Exactly three lines on the page; the next text goes on from the fourth.</extracomment>
        <translation>Bir artı, tahmininizdeki rakamlardan birinin Beyin’in tuttuğu sayıda bulunduğu ve aynı yerde durduğu anlamına gelir. Bir eksi ise tahmininizdeki rakamlardan birinin Beyin’in tuttuğu sayıda bulunduğu, ama başka bir yerde durduğu</translation>
    </message>
    <message>
        <source>цифра     в     вашем      варианте      числа      присутствует     в    числе загаданном   Мозгом,  но  по местоположению  с  ней  не  совпадает.</source>
        <translation>anlamına gelir.</translation>
    </message>
    <message>
        <source>Помимо  всего прочего,  в  программе  предусмотрена  панель.  Она предназначена  исключительно  для  вашего  удобства   и  никак  не  влияет на  ход  игры.  Сюда  вы  можете поместить загаданное  вами </source>
        <extracomment>Exactly three lines on the page; the next text goes on from the fourth.</extracomment>
        <translation>Bunların yanı sıra programda bir panel de var. Panel yalnızca işinizi kolaylaştırmak içindir ve oyunun gidişini hiçbir şekilde etkilemez. Panele kendi tuttuğunuz sayıyı yazabilir (Beyin onu orada göremez), Beyin’in tahminlerine </translation>
    </message>
    <message>
        <source>число (Мозг его там не увидит), автоматизировать ваши ответы на варианты мозга (кнопка &quot;Авто&quot;),  а так-же помечать цифры,  которые вы  уже  отгадали,  отсутствующие цифры  и  т.д.    А  вообще,  панель вы  можете  использовать  как  вам  угодно.</source>
        <translation>cevaplarınızı otomatik verdirebilir (“Otomatik” düğmesi), bulduğunuz rakamları, sayıda olmayan rakamları vb. işaretleyebilirsiniz. Kısacası paneli dilediğiniz gibi kullanabilirsiniz.</translation>
    </message>
    <message>
        <source>Значок игры: зелёная рогатая голова</source>
        <translation>Oyunun simgesi: yeşil, boynuzlu bir kafa</translation>
    </message>
    <message>
        <source>Название игры: Verdolin</source>
        <translation>Oyunun adı: Verdolin</translation>
    </message>
    <message>
        <source>Главное окно посреди игры, с подписями: ваше имя, счёт, ход Мозга, его вариант числа 4186 и ваш ответ на него, оба столбца ходов и окно подсказок</source>
        <translation>Oyunun ortasında ana pencere, açıklamalarla: adınız, skor, Beyin’in hamlesi, onun 4186&#xa0;tahmini ve sizin buna cevabınız, iki hamle sütunu ve ipucu kutusu</translation>
    </message>
    <message>
        <source>Панель во время игры, с подписями: загаданное число 6814, цифра 5 в третьем поле, цифры, помеченные цветом, и кнопка «Авто»</source>
        <translation>Oyun sırasında panel, açıklamalarla: tutulan sayı 6814, üçüncü kutudaki 5&#xa0;rakamı, renkle işaretlenmiş rakamlar ve “Otomatik” düğmesi</translation>
    </message>
    <message>
        <source>При нажатии этой кнопки, компьютер сравнивает       ваше число              с вариантом   мозга,    определяет число быков и коров, и записывает их в соответствующие поля.</source>
        <extracomment>The wide gaps end the third and the fifth line, where the picture&apos;s leader lines to the number field and the button start.</extracomment>
        <translation>Bu düğmeye bastığınızda bilgisayar       sayınızı              Beyin’in   tahminiyle karşılaştırır, artıları ve eksileri sayar ve ilgili kutulara yazar.</translation>
    </message>
</context>
<context>
    <name>Message</name>
    <message>
        <source>Чтобы начать игру выберете пункт &quot;Новая Игра&quot; в меню &quot;Игра&quot;.</source>
        <translation>Oyuna başlamak için “Oyun” menüsünden “Yeni Oyun”u seçin.</translation>
    </message>
    <message>
        <source>Мозг выдал свой вариант числа. Сколько в нем быков и коров?</source>
        <translation>Beyin tahminini söyledi. Bu tahminde kaç artı, kaç eksi var?</translation>
    </message>
    <message>
        <source>Уверены?  Тогда нажмите &quot;ОК&quot;.  Иначе нажмите &quot;Отмена&quot;.</source>
        <translation>Emin misiniz? Öyleyse “Tamam”a basın. Değilse “İptal”e basın.</translation>
    </message>
    <message>
        <source>Сумма быков и коров не может превышать 4-х!   Смотрите правила игры.</source>
        <translation>Artı ile eksinin toplamı 4’ten fazla olamaz! Oyunun kurallarına bakın.</translation>
    </message>
    <message>
        <source>Введите вариант числа. Мозг ответит вам сколько в нем быков и коров.</source>
        <translation>Tahmininizi girin. Beyin, tahmininizde kaç artı ve kaç eksi olduğunu söyleyecek.</translation>
    </message>
    <message>
        <source>Цифры не должны повторяться!</source>
        <translation>Rakamlar tekrarlanamaz!</translation>
    </message>
    <message>
        <source>Мозг отгадал ваше число.</source>
        <translation>Beyin sayınızı buldu.</translation>
    </message>
    <message>
        <source>Мозг проиграл - вы общипали его как цыпленка!</source>
        <translation>Beyin kaybetti – onu kaz gibi yoldunuz!</translation>
    </message>
    <message>
        <source>В этот раз Мозгу повезло, и он выиграл. Но так будет не всегда...</source>
        <translation>Bu sefer Beyin’in şansı yaver gitti ve kazandı. Ama hep böyle olmayacak...</translation>
    </message>
    <message>
        <source>Ничья - Победила Дружба!</source>
        <translation>Berabere – dostluk kazandı!</translation>
    </message>
    <message>
        <source>Вы где-то неправильно сообщили количество быков и коров.</source>
        <translation>Bir yerde artı ve eksi sayısını yanlış söylediniz.</translation>
    </message>
</context>
<context>
    <name>Outcome</name>
    <message>
        <source>Хотите сыграть еще раз?</source>
        <translation>Tekrar oynar mısınız?</translation>
    </message>
    <message>
        <source>Да   </source>
        <translation>Evet </translation>
    </message>
    <message>
        <source>Нет  </source>
        <translation>Hayır</translation>
    </message>
</context>
<context>
    <name>Over</name>
    <message>
        <source>Проигрыш...</source>
        <translation>Yenilgi...</translation>
    </message>
    <message>
        <source>Вы проиграли</source>
        <translation>Kaybettiniz</translation>
    </message>
    <message>
        <source>Число Мозга:</source>
        <translation>Beyin’in sayısı:</translation>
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
        <translation>Sayınızı buraya yazabilirsiniz</translation>
    </message>
    <message>
        <source>Сюда вы можете поместить одну цифру</source>
        <translation>Buraya bir rakam yazabilirsiniz</translation>
    </message>
    <message>
        <source>Ваше число</source>
        <translation>Sayınız</translation>
    </message>
    <message>
        <source>Поле %1</source>
        <translation>Kutu %1</translation>
    </message>
    <message>
        <source>Вопросительный знак</source>
        <translation>Soru işareti</translation>
    </message>
    <message>
        <source>Восклицательный знак</source>
        <translation>Ünlem işareti</translation>
    </message>
    <message>
        <source>Звёздочка</source>
        <translation>Yıldız</translation>
    </message>
    <message>
        <source>Очистка</source>
        <translation>Temizle</translation>
    </message>
    <message>
        <source>Авто</source>
        <translation>Otomatik</translation>
    </message>
    <message>
        <source>Закрыть</source>
        <translation>Kapat</translation>
    </message>
</context>
<context>
    <name>Spoken</name>
    <message numerus="yes">
        <source>%n коров</source>
        <translation>
            <numerusform>%n eksi</numerusform>
        </translation>
    </message>
    <message numerus="yes">
        <source>%n быков</source>
        <translation>
            <numerusform>%n artı</numerusform>
        </translation>
    </message>
    <message>
        <source>пока пусто</source>
        <translation>henüz boş</translation>
    </message>
    <message>
        <source>у вас %1, у Мозга %2</source>
        <translation>siz %1, Beyin %2</translation>
    </message>
    <message>
        <source>синяя</source>
        <translation>mavi</translation>
    </message>
    <message>
        <source>серая</source>
        <translation>gri</translation>
    </message>
    <message>
        <source>зелёная</source>
        <translation>yeşil</translation>
    </message>
    <message>
        <source>красная</source>
        <translation>kırmızı</translation>
    </message>
    <message>
        <source>Вариант Мозга: %1. %2</source>
        <translation>Beyin’in tahmini: %1. %2</translation>
    </message>
    <message>
        <source>Ответ Мозга: %1.</source>
        <translation>Beyin’in cevabı: %1.</translation>
    </message>
    <message>
        <source>Ваш вариант: %1.</source>
        <translation>Tahmininiz: %1.</translation>
    </message>
    <message>
        <source>Счёт: %1.</source>
        <translation>Skor: %1.</translation>
    </message>
    <message>
        <source>Ваш ход.</source>
        <translation>Sıra sizde.</translation>
    </message>
    <message>
        <source>Ход Мозга.</source>
        <translation>Sıra Beyin’de.</translation>
    </message>
    <message>
        <source>%1, ваш ход</source>
        <translation>%1, sıra sizde</translation>
    </message>
    <message>
        <source>Мозг, ход Мозга</source>
        <translation>Beyin, sıra Beyin’de</translation>
    </message>
    <message>
        <source>Мозг</source>
        <translation>Beyin</translation>
    </message>
    <message>
        <source>Счёт: %1</source>
        <translation>Skor: %1</translation>
    </message>
    <message>
        <source>Вариант Мозга: %1</source>
        <translation>Beyin’in tahmini: %1</translation>
    </message>
    <message>
        <source>нет</source>
        <translation>yok</translation>
    </message>
    <message>
        <source>Число быков: %1</source>
        <translation>Artı: %1</translation>
    </message>
    <message>
        <source>не введено</source>
        <translation>girilmedi</translation>
    </message>
    <message>
        <source>Число коров: %1</source>
        <translation>Eksi: %1</translation>
    </message>
    <message>
        <source>Ваш вариант: %1</source>
        <translation>Tahmininiz: %1</translation>
    </message>
    <message>
        <source>пусто</source>
        <translation>boş</translation>
    </message>
    <message>
        <source>Число Мозга: %1</source>
        <translation>Beyin’in sayısı: %1</translation>
    </message>
    <message>
        <source>Цифра %1, %2</source>
        <translation>Rakam %1, %2</translation>
    </message>
</context>
<context>
    <name>Welcome</name>
    <message>
        <source>Добро пожаловать!</source>
        <translation>Hoş geldiniz!</translation>
    </message>
    <message>
        <source>Введите ваше имя</source>
        <translation>Adınızı girin</translation>
    </message>
    <message>
        <source>OK   </source>
        <translation>Tamam   </translation>
    </message>
</context>
<context>
    <name>Win</name>
    <message>
        <source>Победа!</source>
        <translation>Zafer!</translation>
    </message>
    <message>
        <source>Вы победили!</source>
        <translation>Kazandınız!</translation>
    </message>
</context>
<context>
    <name>YourError</name>
    <message>
        <source>Вы где-то ошиблись!</source>
        <translation>Yanıldınız!</translation>
    </message>
    <message>
        <source>(проверьте ваши ответы)</source>
        <translation>(cevaplarınızı kontrol edin)</translation>
    </message>
    <message>
        <source>Нет</source>
        <translation>Hayır</translation>
    </message>
</context>
<context>
    <name>YourNumber</name>
    <message>
        <source>Мозг отгадал число!</source>
        <translation>Beyin buldu!</translation>
    </message>
    <message>
        <source>Ваше число :  </source>
        <translation>Sayınız:  </translation>
    </message>
    <message>
        <source>У вас остался последний ход!</source>
        <translation>Son bir hamle hakkınız kaldı!</translation>
    </message>
    <message>
        <source>Если сейчас вы не отгадаете</source>
        <translation>Sayıyı şimdi bulamazsanız</translation>
    </message>
    <message>
        <source>число, то вы проиграете</source>
        <translation>oyunu Beyin kazanır</translation>
    </message>
    <message>
        <source>OK  </source>
        <translation>Tamam  </translation>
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
        <translation>Sayı Bulmaca</translation>
    </message>
    <message>
        <source>Guess the computer&apos;s four-digit number before it guesses yours</source>
        <translation>Bilgisayarın dört basamaklı sayısını, o sizinkini bulmadan önce bulun</translation>
    </message>
    <message>
        <source>bulls;cows;number;guess;logic;</source>
        <extracomment>Words a player may look for the game by, each ended by a semicolon; as many as the language needs.</extracomment>
        <translation>sayı;bulmaca;artı;eksi;tahmin;mantık;boğa;inek;</translation>
    </message>
    <message>
        <source>Bulls and cows against the computer</source>
        <translation>Bilgisayara karşı sayı bulmaca</translation>
    </message>
    <message>
        <source>You and the computer each hide a four-digit number with different digits from 1 to 9 and take turns guessing the other&apos;s number. Every guess is answered with bulls, right digits in the right place, and cows, right digits in another place.</source>
        <translation>Siz ve bilgisayar, 1’den 9’a kadar farklı rakamlardan oluşan dört basamaklı birer sayı tutar ve sırayla birbirinizin sayısını tahmin edersiniz. Her tahmin artı ve eksilerle cevaplanır: artı doğru yerdeki doğru rakam, eksi ise başka yerdeki doğru rakamdır.</translation>
    </message>
    <message>
        <source>Whoever finds the other&apos;s number first wins. A notepad panel keeps track of your own number and of the digits you have ruled out.</source>
        <translation>Diğerinin sayısını ilk bulan kazanır. Bir not paneli, kendi sayınızı ve elediğiniz rakamları takip etmenizi sağlar.</translation>
    </message>
    <message>
        <source>The game speaks the desktop&apos;s language where it knows it, and Russian where it does not.</source>
        <translation>Oyun, biliyorsa masaüstünün dilini, bilmiyorsa Rusça konuşur.</translation>
    </message>
    <message>
        <source>bulls</source>
        <translation>artı</translation>
    </message>
    <message>
        <source>cows</source>
        <translation>eksi</translation>
    </message>
    <message>
        <source>number</source>
        <translation>sayı</translation>
    </message>
    <message>
        <source>guess</source>
        <translation>tahmin</translation>
    </message>
    <message>
        <source>logic</source>
        <translation>mantık</translation>
    </message>
</context>
</TS>
