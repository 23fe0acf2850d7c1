// The program in each of its languages: which language the desktop's
// languages choose, the texts of every window and the sentences a screen
// reader hears in Russian and in English, no Russian letter in the English
// program, every text inside its control's box, and Qt's own menus in the
// same language.  CTest runs it on a Russian, a C and an English desktop;
// VERDOLIN_TEST_LANGUAGE names the language that desktop must get.

#include <QAbstractButton>
#include <QAction>
#include <QFontMetrics>
#include <QLabel>
#include <QLineEdit>
#include <QMenu>
#include <QPushButton>
#include <QScrollBar>
#include <QTextLayout>
#include <QtTest>

#include <QDir>

#include "forms/announce.h"
#include "forms/language.h"
#include "forms/main.h"
#include "forms/texts.h"
#include "forms/welcome.h"
#include "tests/harness.h"

using namespace Qt::StringLiterals;

namespace {

QString Expected() { return qEnvironmentVariable("VERDOLIN_TEST_LANGUAGE"); }
bool English() { return Expected() == u"en"_s; }

// The one of a row's two texts that the running language shows.
QString InLanguage(const QString &russian, const QString &english) { return English() ? english : russian; }

match::Entry Entry(const char *guess, int bulls, int cows) { return {guess, bulls, cows}; }

// A game in the middle: the Brain has shown 4186, the player keyed 3 bulls
// and 2 cows, both histories hold entries, the score is 1 : 2.
match::State MiddleOfGame(match::Message message)
{
    match::State state;
    state.turn = match::Side::Brain;
    state.highlighted = match::Side::Brain;
    state.playerName = harness::Game().match.state().playerName;
    state.brainGuess.set(engine::DigitsOf("4186"));
    state.brainSecret.set(engine::DigitsOf("1234"));
    state.shownGuess = "4186";
    state.bulls = 3;
    state.cows = 2;
    state.guess = "12";
    state.brainHistory = {Entry("5492", 0, 1), Entry("2768", 0, 2), Entry("8231", 1, 2), Entry("6389", 4, 0)};
    state.playerHistory = {Entry("5678", 1, 1), Entry("1234", 0, 0), Entry("3192", 2, 0), Entry("3517", 1, 3)};
    state.playerWins = 1;
    state.brainWins = 2;
    state.message = message;
    state.ok = true;
    state.cancel = true;
    return state;
}

// Every message the board's line can show.
const match::Message AllMessages[] = {
    match::Message::Start,     match::Message::BrainAsks,     match::Message::Confirm,
    match::Message::SumRefusal, match::Message::PlayerGuesses, match::Message::RepeatRefusal,
    match::Message::BrainFound, match::Message::PlayerWon,     match::Message::BrainWon,
    match::Message::Draw,       match::Message::Contradiction,
};

// Every text a player sees or hears of a window as it stands: captions,
// labels, buttons, fields, menus, hints and the names and descriptions a
// screen reader reads.
QStringList TextsOf(QWidget *window)
{
    QStringList texts{window->windowTitle()};
    QList<QWidget *> widgets = window->findChildren<QWidget *>();
    widgets.prepend(window);
    for (QWidget *widget : std::as_const(widgets)) {
        texts << widget->toolTip() << widget->statusTip() << widget->accessibleName()
              << widget->accessibleDescription();
        if (auto *label = qobject_cast<QLabel *>(widget))
            texts << label->text() << Announce::NameOf(label);
        if (auto *button = qobject_cast<QAbstractButton *>(widget))
            texts << button->text();
        if (auto *edit = qobject_cast<QLineEdit *>(widget))
            texts << edit->text() << edit->placeholderText();
        if (auto *menu = qobject_cast<QMenu *>(widget))
            texts << menu->title();
    }
    for (QAction *action : window->findChildren<QAction *>())
        texts << action->text() << action->statusTip() << action->toolTip() << action->whatsThis();
    texts.removeAll(QString());
    return texts;
}

QStringList AllWindowTexts()
{
    QStringList texts;
    for (QWidget *window : harness::Windows())
        texts << TextsOf(window);
    return texts;
}

// Every sentence the announcer makes of a state.
QStringList SpokenOf(const match::State &state)
{
    namespace Spoken = Texts::Spoken;
    QStringList said{Spoken::MessageLine(state), Spoken::AnswerSoFar(state), Spoken::GuessSoFar(state),
                     Spoken::ScoreSaid(state), Spoken::TurnSaid(match::Side::Player),
                     Spoken::TurnSaid(match::Side::Brain)};
    for (const match::Entry &entry : state.playerHistory)
        said << Spoken::BrainAnswered(entry);
    return said;
}

bool HasCyrillic(const QString &text)
{
    return std::any_of(text.begin(), text.end(), [](QChar c) { return c.unicode() >= 0x400 && c.unicode() <= 0x52f; });
}

// The widest line a word-wrapped label lays its text out in; a single word
// wider than the box sticks out of it.
int WidestLine(const QLabel *label)
{
    QTextLayout layout(label->text(), label->font());
    QTextOption option;
    option.setWrapMode(QTextOption::WordWrap);
    layout.setTextOption(option);
    int widest = 0;
    layout.beginLayout();
    for (QTextLine line = layout.createLine(); line.isValid(); line = layout.createLine()) {
        line.setLineWidth(label->width());
        widest = std::max(widest, int(std::ceil(line.naturalTextWidth())));
    }
    layout.endLayout();
    return widest;
}

// The about window's lines in the window's own face, which the Russian
// program already draws wider than their boxes: another language's may be
// as wide as the Russian.
int RussianWidth(const QLabel *label)
{
    static const QHash<QString, QString (*)()> lines{
        {u"LabelVersion"_s, Texts::About::Version},     {u"LabelAboutWorker1"_s, Texts::About::Programming},
        {u"LabelAboutWorker2"_s, Texts::About::Testing}, {u"LabelAboutEmail"_s, Texts::About::Email},
        {u"LabelAboutICQ"_s, Texts::About::Icq},
    };
    const auto line = lines.constFind(label->objectName());
    if (line == lines.constEnd())
        return 0;
    harness::Translators().Install(Language::Default);
    const QString russian = (*line)();
    harness::Translators().Install(Expected());
    // Measured as the label measures itself.
    return label->fontMetrics().boundingRect(QRect(0, 0, 2000, 2000), Qt::AlignLeft | Qt::AlignTop, russian).width();
}

// What of a window's texts does not fit its control's box, measured in the
// control's own font; empty when everything fits.
QStringList Overflows(QWidget *window)
{
    QStringList wrong;
    for (QLabel *label : window->findChildren<QLabel *>()) {
        if (label->text().isEmpty() || !label->pixmap().isNull())
            continue;
        const QString name = window->objectName() + u'.' + label->objectName() + u": "_s + label->text();
        const QFontMetrics metrics(label->font());
        // A line too wide both in advance and in ink overflows: a label
        // sized to its text measures its advance, the rules' full stop has
        // a box as wide as its ink.
        const int oneLine =
            std::min(metrics.horizontalAdvance(label->text()), metrics.boundingRect(label->text()).width());
        if (label->wordWrap()
                ? label->heightForWidth(label->width()) > label->height() || WidestLine(label) > label->width()
                : oneLine > label->width() || metrics.height() > label->height())
            wrong << name;
        // A label that sizes itself to its text stays inside the box its
        // window gives it (the numbers' labels have none), and inside the
        // window.
        const int designed = std::max(label->property("designedWidth").toInt(), RussianWidth(label));
        if (designed > 0 && label->width() > designed)
            wrong << name + u" (wider than %1)"_s.arg(designed);
        if (label->parentWidget() == window && !window->rect().contains(label->geometry()))
            wrong << name + u" (outside its window)"_s;
    }
    for (QPushButton *button : window->findChildren<QPushButton *>()) {
        if (button->text().trimmed().isEmpty())
            continue;
        // The caption and its glyph inside the button's bevel (2 pixels a side).
        const int glyph = button->icon().isNull() ? 0 : button->iconSize().width() + 4;
        const QFontMetrics metrics(button->font());
        if (metrics.horizontalAdvance(button->text().trimmed()) + glyph > button->width() - 4
            || metrics.height() > button->height() - 4)
            wrong << window->objectName() + u'.' + button->objectName() + u": "_s + button->text();
    }
    return wrong;
}

} // namespace

class TestLanguages : public QObject
{
    Q_OBJECT

private slots:
    void initTestCase()
    {
        QVERIFY2(Expected() == u"ru"_s || Expected() == u"en"_s, "VERDOLIN_TEST_LANGUAGE must be ru or en");
        harness::CreateProgramWindows();
    }

    // Every test starts from a fresh world: windows never shown, a match
    // before its first game under the default name, an empty notepad.
    void init() { harness::FreshWorld(); }

    // The first of the desktop's languages with a translation wins; a
    // region falls back to its language; none of them known: Russian.
    void chosenLanguage_data()
    {
        QTest::addColumn<QStringList>("uiLanguages");
        QTest::addColumn<QString>("chosen");
        QTest::newRow("English, American") << QStringList{u"en-US"_s, u"en-Latn-US"_s, u"en"_s} << u"en"_s;
        QTest::newRow("English, British, region only") << QStringList{u"en-GB"_s, u"en-Latn-GB"_s} << u"en"_s;
        QTest::newRow("Russian") << QStringList{u"ru-RU"_s, u"ru"_s} << u"ru"_s;
        QTest::newRow("German, then English") << QStringList{u"de-DE"_s, u"de"_s, u"en"_s} << u"en"_s;
        QTest::newRow("Russian before English") << QStringList{u"ru"_s, u"en"_s} << u"ru"_s;
        QTest::newRow("German alone") << QStringList{u"de-DE"_s, u"de"_s} << u"ru"_s;
        QTest::newRow("C") << QStringList{u"C"_s} << u"ru"_s;
        QTest::newRow("nothing") << QStringList{} << u"ru"_s;
        // A name that reaches a translation's file by a path is no language.
        QTest::newRow("a path to the English file") << QStringList{u"x/../verdolin_en"_s, u"./en"_s} << u"ru"_s;
    }

    void chosenLanguage()
    {
        QFETCH(QStringList, uiLanguages);
        QFETCH(QString, chosen);
        // The translations built in.
        QCOMPARE(QDir(u":/i18n"_s).entryList({u"verdolin_*.qm"_s}, QDir::Files),
                 (QStringList{u"verdolin_en.qm"_s, u"verdolin_ru.qm"_s}));
        QCOMPARE(Language::Choose(uiLanguages), chosen);
    }

    // The desktop this run stands for gets its language.
    void languageOfTheDesktop() { QCOMPARE(harness::Translators().Current(), Expected()); }

    // The fixed texts of every window, and the board's in typical states.
    void windowTexts_data()
    {
        QTest::addColumn<QString>("window");
        QTest::addColumn<QString>("control");   // empty: the window's caption
        QTest::addColumn<QString>("russian");
        QTest::addColumn<QString>("english");
        auto row = [](const char *window, const char *control, const QString &russian, const QString &english) {
            QTest::addRow("%s %s", window, *control ? control : "caption")
                << QString::fromLatin1(window) << QString::fromLatin1(control) << russian << english;
        };
        row("FormMain", "", u"Verdolin"_s, u"Verdolin"_s);
        row("FormMain", "MMenuFile", u"&Игра"_s, u"&Game"_s);
        row("FormMain", "MenuNew", u"&Новая Игра"_s, u"&New Game"_s);
        row("FormMain", "MenuExit", u"&Выход"_s, u"E&xit"_s);
        row("FormMain", "MMenuPanel", u"П&анель"_s, u"&Panel"_s);
        row("FormMain", "MMenuHelp", u"&Помощь"_s, u"&Help"_s);
        row("FormMain", "MenuHelp", u"&Описание игры"_s, u"&How to Play"_s);
        row("FormMain", "MenuAbout", u"О &программе..."_s, u"&About..."_s);
        row("FormMain", "LabelHuman", u"Хочу Чаю"_s, u"Tea Time"_s);
        row("FormMain", "LabelComputer", u"               Мозг             "_s, u"               Brain            "_s);
        row("FormMain", "LabelComputerBC", u"быков  коров"_s, u"bulls   cows"_s);
        row("FormMain", "LabelCompuerNumber", u"Число :"_s, u"Guess :"_s);
        row("FormMain", "BitBtnOK", u"ОК   "_s, u"OK   "_s);
        row("FormMain", "BitBtnNo", u"Отмена "_s, u"Cancel "_s);
        row("FormMain", "LabelTalker", u"Чтобы начать игру выберете пункт \"Новая Игра\" в меню \"Игра\"."_s,
            u"To start a game, choose \"New Game\" in the \"Game\" menu."_s);
        row("FormPanel", "", u"Панель"_s, u"Panel"_s);
        row("FormPanel", "BitBtnDelete", u"Очистка"_s, u"Clear"_s);
        row("FormPanel", "BitBtnAuto", u"Авто"_s, u"Auto"_s);
        row("FormPanel", "BitBtnPanelClose", u"Закрыть"_s, u"Close"_s);
        row("FormWin", "", u"Победа!"_s, u"Victory!"_s);
        row("FormWin", "LabelWin1", u"Вы победили!"_s, u"You have won!"_s);
        row("FormWin", "LabelWin2", u"Хотите сыграть еще раз?"_s, u"Do you want to play again?"_s);
        row("FormWin", "BitBtnWinYes", u"Да   "_s, u"Yes  "_s);
        row("FormWin", "BitBtnWinNo", u"Нет  "_s, u"No   "_s);
        row("FormOver", "", u"Проигрыш..."_s, u"Defeat..."_s);
        row("FormOver", "LabelOver1", u"Вы проиграли"_s, u"You have lost"_s);
        row("FormOver", "LabelNumberL", u"Число Мозга:"_s, u"The Brain had:"_s);
        row("FormCompromis", "LabelCompromis1", u"Ничья!"_s, u"A draw!"_s);
        row("FormYourError", "LabelYourError1", u"Вы где-то ошиблись!"_s, u"You made a mistake!"_s);
        row("FormYourError", "LabelYourError2", u"(проверьте ваши ответы)"_s, u"(check your answers)"_s);
        row("FormYourError", "BitBtnYourErrorNo", u"Нет"_s, u"No"_s);
        row("FormYourNumber", "", u"Мозг отгадал число!"_s, u"The Brain guessed it!"_s);
        row("FormYourNumber", "LabelYourNumber0", u"Ваше число :  "_s, u"Your number:  "_s);
        row("FormYourNumber", "LabelOneStep1", u"У вас остался последний ход!"_s, u"You have one last move left!"_s);
        row("FormWelcome", "", u"Добро пожаловать!"_s, u"Welcome!"_s);
        row("FormWelcome", "LabelWellcome", u"Введите ваше имя"_s, u"Enter your name"_s);
        row("FormAbout", "", u"О программе..."_s, u"About..."_s);
        row("FormAbout", "LabelVersion", u"Версия 1.03"_s, u"Version 1.03"_s);
        row("FormHelp", "", u"Правила игры"_s, u"Game Rules"_s);
        row("FormHelp", "LabelHelpExample", u"пример"_s, u"example"_s);
        row("FormHelp", "LabelHelpMain4", u"Счет"_s, u"Wins"_s);
        row("FormExample", "", u"Пример"_s, u"Example"_s);
        row("FormExample", "Label11", u"1742 - 1б.2к."_s, u"1742 - 1b.2c"_s);
    }

    void windowTexts()
    {
        QFETCH(QString, window);
        QFETCH(QString, control);
        QFETCH(QString, russian);
        QFETCH(QString, english);
        QWidget *top = harness::Window(window);
        QVERIFY(top);
        QString shown;
        if (control.isEmpty()) {
            shown = top->windowTitle();
        } else {
            QObject *found = harness::Find<QObject>(top, control);
            if (auto *action = qobject_cast<QAction *>(found))
                shown = action->text();
            else if (auto *menu = qobject_cast<QMenu *>(found))
                shown = menu->title();
            else if (auto *label = qobject_cast<QLabel *>(found))
                shown = label->text();
            else if (auto *button = qobject_cast<QAbstractButton *>(found))
                shown = button->text();
            else
                QFAIL("the control shows no text");
        }
        QCOMPARE(shown, InLanguage(russian, english));
    }

    // The board's histories abbreviate each answer.
    void histories()
    {
        harness::Game().match.load(MiddleOfGame(match::Message::BrainAsks));
        QCOMPARE(harness::Find<QLabel>(harness::Board(), "LabelC1")->text(),
                 InLanguage(u"5492   0б.1к. 2768   0б.2к. 8231   1б.2к. 6389   4б.0к. "_s,
                            u"5492   0b.1c 2768   0b.2c 8231   1b.2c 6389   4b.0c "_s));
        QCOMPARE(harness::Find<QLabel>(harness::Board(), "LabelH1")->text(),
                 InLanguage(u"5678  1б.1к. 1234  0б.0к. 3192  2б.0к. 3517  1б.3к. "_s,
                            u"5678  1b.1c 1234  0b.0c 3192  2b.0c 3517  1b.3c "_s));
    }

    // What the screen reader says and the names it reads, with the forms
    // of counts that the translations give.
    void spoken_data()
    {
        QTest::addColumn<QString>("said");
        QTest::addColumn<QString>("russian");
        QTest::addColumn<QString>("english");
        namespace Spoken = Texts::Spoken;
        using match::Message;
        using match::Side;
        auto at = [](Message message) {
            match::State state = MiddleOfGame(message);
            state.playerName = "Tea";
            return state;
        };
        auto row = [](const char *name, const QString &said, const QString &russian, const QString &english) {
            QTest::newRow(name) << said << russian << english;
        };
        match::State start = at(Message::Start);
        row("start", Spoken::MessageLine(start),
            u"Чтобы начать игру выберете пункт \"Новая Игра\" в меню \"Игра\"."_s,
            u"To start a game, choose \"New Game\" in the \"Game\" menu."_s);
        row("the Brain's guess", Spoken::TurnSaid(Side::Brain) + u' ' + Spoken::MessageLine(at(Message::BrainAsks)),
            u"Ход Мозга. Вариант Мозга: 4 1 8 6. Мозг выдал свой вариант числа. Сколько в нем быков и коров?"_s,
            u"The Brain's move. The Brain's guess: 4 1 8 6. The Brain has made its guess. "
            "How many bulls and cows are in it?"_s);
        match::State bullsOnly = at(Message::BrainAsks);
        bullsOnly.cows.reset();
        row("bulls keyed", Spoken::AnswerSoFar(bullsOnly), u"3 быка."_s, u"3 bulls."_s);
        row("cows keyed", Spoken::AnswerSoFar(start) + u' ' + Spoken::MessageLine(at(Message::Confirm)),
            u"3 быка, 2 коровы. Уверены?  Тогда нажмите \"ОК\".  Иначе нажмите \"Отмена\"."_s,
            u"3 bulls, 2 cows. Sure?  Then press \"OK\".  If not, press \"Cancel\"."_s);
        row("sum refused", Spoken::MessageLine(at(Message::SumRefusal)),
            u"Сумма быков и коров не может превышать 4-х!   Смотрите правила игры."_s,
            u"Bulls and cows can't add up to more than 4!   See the rules."_s);
        row("the player's move", Spoken::TurnSaid(Side::Player) + u' ' + Spoken::MessageLine(at(Message::PlayerGuesses)),
            u"Ваш ход. Введите вариант числа. Мозг ответит вам сколько в нем быков и коров."_s,
            u"Your move. Enter your guess. The Brain will tell you how many bulls and cows are in it."_s);
        row("guess keyed", Spoken::GuessSoFar(start), u"Ваш вариант: 1 2."_s, u"Your guess: 1 2."_s);
        row("the Brain's answer", Spoken::BrainAnswered(start.playerHistory.front()),
            u"Ответ Мозга: 5 6 7 8: 1 бык, 1 корова."_s, u"The Brain's answer: 5 6 7 8: 1 bull, 1 cow."_s);
        row("found", Spoken::MessageLine(at(Message::BrainFound)), u"Мозг отгадал ваше число."_s,
            u"The Brain has guessed your number."_s);
        row("won", Spoken::MessageLine(at(Message::PlayerWon)), u"Мозг проиграл - вы общипали его как цыпленка!"_s,
            u"The Brain has lost - you plucked it like a chicken!"_s);
        row("lost", Spoken::MessageLine(at(Message::BrainWon)),
            u"В этот раз Мозгу повезло, и он выиграл. Но так будет не всегда..."_s,
            u"The Brain got lucky and won this time. But it won't always be so..."_s);
        row("draw", Spoken::MessageLine(at(Message::Draw)), u"Ничья - Победила Дружба!"_s,
            u"A draw - friendship wins!"_s);
        row("contradiction", Spoken::MessageLine(at(Message::Contradiction)),
            u"Вы где-то неправильно сообщили количество быков и коров."_s,
            u"Somewhere you gave the wrong number of bulls and cows."_s);
        row("score", Spoken::ScoreSaid(start), u"Счёт: у вас 1, у Мозга 2."_s, u"Score: you 1, the Brain 2."_s);
        row("score's name", Spoken::ScoreName(start), u"Счёт: у вас 1, у Мозга 2"_s, u"Score: you 1, the Brain 2"_s);
        match::State playerToMove = start;
        playerToMove.highlighted = Side::Player;
        row("player's name", Spoken::PlayerName(playerToMove),
            u"Tea, ваш ход"_s, u"Tea, your move"_s);
        row("Brain's name", Spoken::BrainName(start), u"Мозг, ход Мозга"_s, u"Brain, the Brain's move"_s);
        row("guess's name", Spoken::BrainGuessName(start), u"Вариант Мозга: 4 1 8 6"_s,
            u"The Brain's guess: 4 1 8 6"_s);
        row("no guess's name", Spoken::BrainGuessName(match::State{}), u"Вариант Мозга: нет"_s,
            u"The Brain's guess: none"_s);
        row("bulls' name", Spoken::BullsName(start), u"Число быков: 3"_s, u"Bulls: 3"_s);
        row("cows' name, none", Spoken::CowsName(match::State{}), u"Число коров: не введено"_s,
            u"Cows: not entered"_s);
        row("guess field's name", Spoken::GuessName(match::State{}), u"Ваш вариант: пусто"_s, u"Your guess: empty"_s);
        row("answers' name", Spoken::BrainHistoryName(start),
            u"Ваши ответы на варианты Мозга. 5 4 9 2: 0 быков, 1 корова. 2 7 6 8: 0 быков, 2 коровы. "
            "8 2 3 1: 1 бык, 2 коровы. 6 3 8 9: 4 быка, 0 коров."_s,
            u"Your answers to the Brain's guesses. 5 4 9 2: 0 bulls, 1 cow. 2 7 6 8: 0 bulls, 2 cows. "
            "8 2 3 1: 1 bull, 2 cows. 6 3 8 9: 4 bulls, 0 cows."_s);
        row("empty guesses' name", Spoken::PlayerHistoryName(match::State{}),
            u"Ответы Мозга на ваши варианты. пока пусто."_s, u"The Brain's answers to your guesses. empty so far."_s);
        row("the Brain's number", Spoken::BrainNumberName(start), u"Число Мозга: 1 2 3 4"_s,
            u"The Brain's number: 1 2 3 4"_s);
        row("mark", Spoken::MarkName(1, match::Mark::Navy), u"Цифра 1, синяя"_s, u"Digit 1, blue"_s);
        row("marks", Spoken::MarkName(9, match::Mark::Lime) + u"; "_s + Spoken::MarkName(2, match::Mark::Grey)
                         + u"; "_s + Spoken::MarkName(3, match::Mark::Red),
            u"Цифра 9, зелёная; Цифра 2, серая; Цифра 3, красная"_s, u"Digit 9, green; Digit 2, grey; Digit 3, red"_s);
        // Counts beyond the game's, for the rules of each language's forms.
        row("11 and 21", Spoken::Answer(11, 21), u"11 быков, 21 корова"_s, u"11 bulls, 21 cows"_s);
        row("22 and 25", Spoken::Answer(22, 25), u"22 быка, 25 коров"_s, u"22 bulls, 25 cows"_s);
    }

    void spoken()
    {
        QFETCH(QString, said);
        QFETCH(QString, russian);
        QFETCH(QString, english);
        QCOMPARE(said, InLanguage(russian, english));
    }

    // The panel's fields and marks are named for a screen reader.
    void panelNames()
    {
        // The rules window has labels of the same names: only the panel's.
        QCOMPARE(harness::Find<QLineEdit>(harness::Panel(), "EditPanel1")->accessibleName(),
                 InLanguage(u"Поле 1"_s, u"Slot 1"_s));
        QCOMPARE(harness::Find<QLineEdit>(harness::Panel(), "EditPanelYour")->accessibleName(),
                 InLanguage(u"Ваше число"_s, u"Your number"_s));
        const QLabel *mark = harness::Find<QLabel>(harness::Panel(), "LabelPanel1");
        QCOMPARE(Announce::NameOf(mark), InLanguage(u"Цифра 1, синяя"_s, u"Digit 1, blue"_s));
    }

    // Nothing a player of the English program sees or hears is in Russian:
    // every window's texts and names and every sentence, in every message
    // and a game's typical states.
    void noRussianInEnglish()
    {
        if (!English())
            QSKIP("for the English program");
        QStringList texts = AllWindowTexts();
        for (match::Message message : AllMessages) {
            const match::State state = MiddleOfGame(message);
            harness::Game().match.load(state);
            texts << TextsOf(harness::Board()) << SpokenOf(state);
        }
        for (int bulls = 0; bulls <= 4; ++bulls)
            for (int cows = 0; bulls + cows <= 4; ++cows)
                texts << Texts::Spoken::Answer(bulls, cows) << Texts::Abbreviated(bulls, cows);
        for (const QString &text : std::as_const(texts))
            QVERIFY2(!HasCyrillic(text), qPrintable(text));
        QVERIFY(texts.size() > 200);
    }

    // Every label's and button's text inside its box in the control's own
    // font, the board in every message and with full histories.
    void textsFitTheirBoxes()
    {
        QStringList wrong;
        for (QWidget *window : harness::Windows())
            wrong << Overflows(window);
        for (match::Message message : AllMessages) {
            match::State state = MiddleOfGame(message);
            // The widest answers fill each history.
            state.brainHistory.assign(5, Entry("4444", 4, 0));
            state.playerHistory.assign(5, Entry("4444", 0, 4));
            harness::Game().match.load(state);
            wrong << Overflows(harness::Board());
        }
        wrong.removeDuplicates();
        QVERIFY2(wrong.isEmpty(), qPrintable(wrong.join(u'\n')));
    }

    // Qt's own texts follow the program: a text field's context menu in
    // Russian on a Russian or C desktop, in English on an English one.
    void qtMenus()
    {
        auto *field = harness::Find<QLineEdit>(harness::Welcome(), "EditWelcome");
        std::unique_ptr<QMenu> menu(field->createStandardContextMenu());
        QStringList items;
        for (QAction *action : menu->actions())
            if (!action->isSeparator())
                items << action->text();
        QCOMPARE(items.size(), 7);
        const QString scroll = QScrollBar::tr("Scroll here");
        if (English()) {
            QCOMPARE(items.first().section(u'\t', 0, 0), u"&Undo"_s);
            QCOMPARE(scroll, u"Scroll here"_s);
        } else {
            for (const QString &item : std::as_const(items))
                QVERIFY2(HasCyrillic(item), qPrintable(item));
            QVERIFY2(HasCyrillic(scroll), qPrintable(scroll));
        }
    }
};

QTEST_MAIN(TestLanguages)
#include "test_languages.moc"
