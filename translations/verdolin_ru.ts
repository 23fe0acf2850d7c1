<?xml version="1.0" encoding="utf-8"?>
<!DOCTYPE TS>
<TS version="2.1" language="ru" sourcelanguage="ru_RU">
<context>
    <name>Spoken</name>
    <message numerus="yes">
        <source>%n коров</source>
        <translation>
            <numerusform>%n корова</numerusform>
            <numerusform>%n коровы</numerusform>
            <numerusform>%n коров</numerusform>
        </translation>
    </message>
    <message numerus="yes">
        <source>%n быков</source>
        <translation>
            <numerusform>%n бык</numerusform>
            <numerusform>%n быка</numerusform>
            <numerusform>%n быков</numerusform>
        </translation>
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
        <translation>Быки и коровы</translation>
    </message>
    <message>
        <source>Guess the computer&apos;s four-digit number before it guesses yours</source>
        <translation>Угадайте четырёхзначное число компьютера раньше, чем он угадает ваше</translation>
    </message>
    <message>
        <source>bulls;cows;number;guess;logic;</source>
        <extracomment>Words a player may look for the game by, each ended by a semicolon; as many as the language needs.</extracomment>
        <translation>быки;коровы;число;угадать;логика;</translation>
    </message>
    <message>
        <source>Bulls and cows against the computer</source>
        <translation>Быки и коровы против компьютера</translation>
    </message>
    <message>
        <source>You and the computer each hide a four-digit number with different digits from 1 to 9 and take turns guessing the other&apos;s number. Every guess is answered with bulls, right digits in the right place, and cows, right digits in another place.</source>
        <translation>Вы и компьютер загадываете по четырёхзначному числу из разных цифр от 1 до 9 и по очереди угадываете число соперника. На каждую попытку отвечают быками — верными цифрами на своих местах — и коровами — верными цифрами не на своих местах.</translation>
    </message>
    <message>
        <source>Whoever finds the other&apos;s number first wins. A notepad panel keeps track of your own number and of the digits you have ruled out.</source>
        <translation>Побеждает тот, кто первым найдёт число соперника. Панель-блокнот хранит ваше число и отмеченные цифры.</translation>
    </message>
    <message>
        <source>The game speaks the desktop&apos;s language where it knows it, and Russian where it does not.</source>
        <translation>Игра говорит на языке рабочего стола, если знает его, а иначе — по-русски.</translation>
    </message>
    <message>
        <source>bulls</source>
        <translation>быки</translation>
    </message>
    <message>
        <source>cows</source>
        <translation>коровы</translation>
    </message>
    <message>
        <source>number</source>
        <translation>число</translation>
    </message>
    <message>
        <source>guess</source>
        <translation>угадать</translation>
    </message>
    <message>
        <source>logic</source>
        <translation>логика</translation>
    </message>
</context>
</TS>
