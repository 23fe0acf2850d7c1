// The program in each of its built-in languages: which language the
// desktop's languages choose, the texts of every window and the sentences a
// screen reader hears, no letter foreign to the language's script, every
// text inside its control's box, and Qt's own menus in the same language.
// CTest runs it on a Russian and a C desktop and on a desktop in each other
// built-in language; VERDOLIN_TEST_LANGUAGE names the language that desktop
// must get.  Russian's texts are pinned here word for word; another
// language's are what its translation makes of the Russian ones, so that a
// new language needs no row of its own.

#include <QAbstractButton>
#include <QAction>
#include <QFontMetrics>
#include <QGlyphRun>
#include <QLabel>
#include <QLineEdit>
#include <QMenu>
#include <QPushButton>
#include <QScrollBar>
#include <QSet>
#include <QTextLayout>
#include <QtTest>

#include <QDir>
#include <QLibraryInfo>
#include <QLocale>
#include <QTranslator>

#include "forms/announce.h"
#include "forms/language.h"
#include "forms/main.h"
#include "forms/texts.h"
#include "forms/welcome.h"
#include "tests/harness.h"

using namespace Qt::StringLiterals;

namespace {

// The built-in languages, as the build lists them.
QStringList BuiltIn()
{
    return QStringLiteral(VERDOLIN_LANGUAGES).split(u',');
}

QString Expected()
{
    return qEnvironmentVariable("VERDOLIN_TEST_LANGUAGE");
}
bool Russian()
{
    return Expected() == Language::Default;
}

// The running language's translation, read on its own: what the program's
// texts must read in that language.
const QTranslator &Translation()
{
    static QTranslator translation;
    static const bool loaded = translation.load(u"verdolin_"_s + Expected(), u":/i18n"_s);
    Q_UNUSED(loaded);
    return translation;
}

// A text of the program, by its context and its Russian source, as the
// running language must show it; `count` fills a count's form (%n).  In
// Russian it is the source (its counts take the Russian forms); a text
// another language's translation lacks comes out marked, so that the
// comparison fails and names it.
QString Tr(const char *context, const char *russian, int count = -1)
{
    QString text = Translation().translate(context, russian, nullptr, count);
    if (text.isEmpty() && Russian())
        text = QString::fromUtf8(russian);
    if (text.isEmpty())
        return u"<untranslated in %1: %2 \"%3\">"_s.arg(Expected(), QString::fromLatin1(context),
                                                        QString::fromUtf8(russian));
    return count < 0 ? text : text.replace(u"%n"_s, QString::number(count));
}

// A count of bulls, of cows, and both, as the screen reader says them.
QString BullsSaid(int bulls)
{
    return Tr("Spoken", "%n быков", bulls);
}
QString CowsSaid(int cows)
{
    return Tr("Spoken", "%n коров", cows);
}
QString AnswerSaid(int bulls, int cows)
{
    return BullsSaid(bulls) + u", "_s + CowsSaid(cows);
}

using harness::AllMessages;
using harness::Entry;
using harness::MiddleOfGame;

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
    QStringList said{Spoken::MessageLine(state),
                     Spoken::AnswerSoFar(state),
                     Spoken::GuessSoFar(state),
                     Spoken::ScoreSaid(state),
                     Spoken::TurnSaid(match::Side::Player),
                     Spoken::TurnSaid(match::Side::Brain)};
    for (const match::Entry &entry : state.playerHistory)
        said << Spoken::BrainAnswered(entry);
    return said;
}

// The scripts the running language is written in: that of its own name,
// as its translation gives it ("русский", "English", "日本語"), and for
// Japanese, whose name is written in Chinese characters, its two kana.
using Scripts = QList<QChar::Script>;
Scripts OwnScript()
{
    const QString name = Tr("CommandLine", "русский");
    const auto letter = std::find_if(name.begin(), name.end(), [](QChar c) { return c.isLetter(); });
    if (letter == name.end())
        return {};
    Scripts own{letter->script()};
    if (QLocale(Expected()).script() == QLocale::JapaneseScript)
        own << QChar::Script_Hiragana << QChar::Script_Katakana;
    return own;
}

// The letters of `text` foreign to the scripts `own`.  The Latin letters of
// the names every language shows (Verdolin, ICQ, OK, the addresses) belong
// to every script, and so do the letters every script shares (the kana's
// mark of a long sound, ー).
QString ForeignLetters(const QString &text, const Scripts &own)
{
    QString foreign;
    for (QChar c : text)
        if (c.isLetter() && !own.contains(c.script()) && c.script() != QChar::Script_Latin
            && c.script() != QChar::Script_Common && c.script() != QChar::Script_Inherited)
            foreign += c;
    return foreign;
}

bool HasLetterOf(const QString &text, const Scripts &own)
{
    return std::any_of(text.begin(), text.end(), [&own](QChar c) { return c.isLetter() && own.contains(c.script()); });
}

} // namespace

// The characters of `text` in the order they stand on the screen from
// left to right, laid out as `label` lays out its text (in its font and
// direction); characters that draw nothing, such as the bidi isolates,
// are left out.
QString Visual(const QString &text, const QLabel *label)
{
    QTextLayout layout(text, label->font());
    QTextOption option;
    option.setTextDirection(label->layoutDirection());
    layout.setTextOption(option);
    layout.beginLayout();
    layout.createLine().setLineWidth(100000);
    layout.endLayout();
    std::vector<std::pair<qreal, QChar>> placed;
    for (int at = 0; at < text.size(); ++at) {
        QRectF glyphs;
        for (const QGlyphRun &run : layout.glyphRuns(at, 1))
            glyphs |= run.boundingRect();
        if (glyphs.width() > 0)
            placed.emplace_back(glyphs.center().x(), text.at(at));
    }
    std::stable_sort(placed.begin(), placed.end(), [](const auto &a, const auto &b) { return a.first < b.first; });
    QString visual;
    for (const auto &[x, c] : placed)
        visual += c;
    return visual;
}

QString Visual(const QLabel *label)
{
    return Visual(label->text(), label);
}

class TestLanguages : public QObject
{
    Q_OBJECT

private slots:
    void initTestCase()
    {
        QVERIFY2(BuiltIn().contains(Expected()),
                 qPrintable(u"VERDOLIN_TEST_LANGUAGE must be a built-in language: "_s + BuiltIn().join(u' ')));
        // A language other than Russian has its translation.
        QVERIFY2(Russian() || !Translation().isEmpty(), qPrintable(u"no translation verdolin_"_s + Expected()));
        harness::CreateProgramWindows();
    }

    // Every test starts from a fresh world: windows never shown, a match
    // before its first game under the default name, an empty notepad.
    void init() { harness::FreshWorld(); }

    // The first of the desktop's languages with a translation wins; a
    // region or a script falls back to its language, a variant without a
    // translation to the one its players read; none of them known: Russian.  A
    // row names the languages it prefers, in order: the first of them that
    // is built in is chosen, Russian if none is.
    void chosenLanguage_data()
    {
        QTest::addColumn<QStringList>("uiLanguages");
        QTest::addColumn<QStringList>("preferred");
        QTest::newRow("English, American")
            << QStringList{u"en-US"_s, u"en-Latn-US"_s, u"en"_s} << QStringList{u"en_US"_s, u"en"_s};
        QTest::newRow("English, British, region only")
            << QStringList{u"en-GB"_s, u"en-Latn-GB"_s} << QStringList{u"en_GB"_s, u"en"_s};
        QTest::newRow("Russian") << QStringList{u"ru-RU"_s, u"ru"_s} << QStringList{u"ru"_s};
        QTest::newRow("German, then English")
            << QStringList{u"de-DE"_s, u"de"_s, u"en"_s} << QStringList{u"de_DE"_s, u"de"_s, u"en"_s};
        QTest::newRow("Russian before English") << QStringList{u"ru"_s, u"en"_s} << QStringList{u"ru"_s};
        QTest::newRow("German alone") << QStringList{u"de-DE"_s, u"de"_s} << QStringList{u"de_DE"_s, u"de"_s};
        QTest::newRow("C") << QStringList{u"C"_s} << QStringList{};
        QTest::newRow("nothing") << QStringList{} << QStringList{};
        // A name that reaches a translation's file by a path is no language.
        QTest::newRow("a path to the English file") << QStringList{u"x/../verdolin_en"_s, u"./en"_s} << QStringList{};
        // A variant without a translation of its own reaches a built-in
        // variant its players read, where that is built in, before the
        // desktop's next language; a script between language and region is
        // passed over.
        QTest::newRow("Portuguese from Portugal")
            << QStringList{u"pt-PT"_s, u"pt-Latn-PT"_s, u"pt"_s} << QStringList{u"pt_PT"_s, u"pt"_s, u"pt_BR"_s};
        QTest::newRow("Portuguese from Portugal, then English")
            << QStringList{u"pt-PT"_s, u"en"_s} << QStringList{u"pt_PT"_s, u"pt_BR"_s, u"en"_s};
        QTest::newRow("Brazilian Portuguese with its script")
            << QStringList{u"pt-Latn-BR"_s} << QStringList{u"pt_BR"_s};
        QTest::newRow("Norwegian Bokmål")
            << QStringList{u"nb-NO"_s, u"nb"_s} << QStringList{u"nb_NO"_s, u"nb"_s, u"nn"_s};
        QTest::newRow("Norwegian") << QStringList{u"no"_s, u"de"_s} << QStringList{u"no"_s, u"nn"_s, u"de"_s};
        QTest::newRow("Chinese") << QStringList{u"zh"_s} << QStringList{u"zh"_s, u"zh_CN"_s};
        QTest::newRow("Chinese of Singapore")
            << QStringList{u"zh-SG"_s, u"zh-Hans-SG"_s, u"zh"_s} << QStringList{u"zh_SG"_s, u"zh_CN"_s};
        QTest::newRow("Chinese of Hong Kong")
            << QStringList{u"zh-HK"_s, u"zh-Hant-HK"_s, u"zh"_s} << QStringList{u"zh_HK"_s, u"zh_TW"_s, u"zh_CN"_s};
        QTest::newRow("Chinese of Macau, with its script")
            << QStringList{u"zh-Hant-MO"_s, u"zh"_s} << QStringList{u"zh_MO"_s, u"zh_TW"_s, u"zh_CN"_s};
        QTest::newRow("Traditional Chinese") << QStringList{u"zh-Hant"_s} << QStringList{u"zh_TW"_s, u"zh_CN"_s};
        QTest::newRow("Chinese of Taiwan, with its script")
            << QStringList{u"zh-Hant-TW"_s} << QStringList{u"zh_TW"_s, u"zh"_s, u"zh_CN"_s};
        // Each built-in language alone, and with a region before it; a
        // language whose code names its region already (zh_TW) has none
        // more.
        for (const QString &language : BuiltIn()) {
            QTest::addRow("%s alone", qPrintable(language)) << QStringList{language} << QStringList{language};
            if (language.contains(u'_'))
                continue;
            QTest::addRow("%s with a region", qPrintable(language))
                << QStringList{language + u"-ZZ"_s, u"x-unknown"_s} << QStringList{language};
        }
    }

    void chosenLanguage()
    {
        QFETCH(QStringList, uiLanguages);
        QFETCH(QStringList, preferred);
        // The translations built in: one per built-in language.
        QStringList files;
        for (const QString &language : BuiltIn())
            files << u"verdolin_"_s + language + u".qm"_s;
        files.sort();
        QCOMPARE(QDir(u":/i18n"_s).entryList({u"verdolin_*.qm"_s}, QDir::Files), files);
        const auto built = std::find_if(preferred.cbegin(), preferred.cend(),
                                        [](const QString &language) { return BuiltIn().contains(language); });
        QCOMPARE(Language::Choose(uiLanguages), built == preferred.cend() ? Language::Default : *built);
    }

    // The desktop this run stands for gets its language.
    void languageOfTheDesktop() { QCOMPARE(harness::Translators().current(), Expected()); }

    // The fixed texts of every window, and the board's in typical states:
    // in Russian the row's text, in another language its translation.  A
    // row without a context is the same in every language.
    void windowTexts_data()
    {
        QTest::addColumn<QString>("window");
        QTest::addColumn<QString>("control"); // empty: the window's caption
        QTest::addColumn<QString>("russian");
        QTest::addColumn<QString>("translated");
        auto row = [](const char *window, const char *control, const char *context, const char *russian) {
            QTest::addRow("%s %s", window, *control ? control : "caption")
                << QString::fromLatin1(window) << QString::fromLatin1(control) << QString::fromUtf8(russian)
                << (context ? Tr(context, russian) : QString::fromUtf8(russian));
        };
        row("FormMain", "", nullptr, "Verdolin");
        row("FormMain", "MMenuFile", "Board", "&Игра");
        row("FormMain", "MenuNew", "Board", "&Новая Игра");
        row("FormMain", "MenuExit", "Board", "&Выход");
        row("FormMain", "MMenuPanel", "Board", "П&анель");
        row("FormMain", "MMenuHelp", "Board", "&Помощь");
        row("FormMain", "MenuHelp", "Board", "&Описание игры");
        row("FormMain", "MenuAbout", "Board", "О &программе...");
        // The player's name, as a run of its own direction (look::Isolated).
        QTest::addRow("FormMain LabelHuman")
            << u"FormMain"_s << u"LabelHuman"_s << u"Хочу Чаю"_s << look::Isolated(Tr("Board", "Хочу Чаю"));
        row("FormMain", "LabelComputer", "Board", "               Мозг             ");
        row("FormMain", "LabelComputerBC", "Board", "быков  коров");
        row("FormMain", "LabelCompuerNumber", "Board", "Число :");
        row("FormMain", "BitBtnOK", "Board", "ОК   ");
        row("FormMain", "BitBtnNo", "Board", "Отмена ");
        row("FormMain", "LabelTalker", "Message", "Чтобы начать игру выберете пункт \"Новая Игра\" в меню \"Игра\".");
        row("FormPanel", "", "Panel", "Панель");
        row("FormPanel", "BitBtnDelete", "Panel", "Очистка");
        row("FormPanel", "BitBtnAuto", "Panel", "Авто");
        row("FormPanel", "BitBtnPanelClose", "Panel", "Закрыть");
        row("FormWin", "", "Win", "Победа!");
        row("FormWin", "LabelWin1", "Win", "Вы победили!");
        row("FormWin", "LabelWin2", "Outcome", "Хотите сыграть еще раз?");
        row("FormWin", "BitBtnWinYes", "Outcome", "Да   ");
        row("FormWin", "BitBtnWinNo", "Outcome", "Нет  ");
        row("FormOver", "", "Over", "Проигрыш...");
        row("FormOver", "LabelOver1", "Over", "Вы проиграли");
        row("FormOver", "LabelNumberL", "Over", "Число Мозга:");
        row("FormCompromis", "LabelCompromis1", "Compromis", "Ничья!");
        row("FormYourError", "LabelYourError1", "YourError", "Вы где-то ошиблись!");
        row("FormYourError", "LabelYourError2", "YourError", "(проверьте ваши ответы)");
        row("FormYourError", "BitBtnYourErrorNo", "YourError", "Нет");
        row("FormYourNumber", "", "YourNumber", "Мозг отгадал число!");
        row("FormYourNumber", "LabelYourNumber0", "YourNumber", "Ваше число :  ");
        row("FormYourNumber", "LabelOneStep1", "YourNumber", "У вас остался последний ход!");
        row("FormWelcome", "", "Welcome", "Добро пожаловать!");
        row("FormWelcome", "LabelWellcome", "Welcome", "Введите ваше имя");
        row("FormAbout", "", "About", "О программе...");
        row("FormAbout", "LabelVersion", "About", "Версия 1.03");
        row("FormHelp", "", "Help", "Правила игры");
        row("FormHelp", "LabelHelpExample", "Help", "пример");
        row("FormHelp", "LabelHelpMain4", "Help", "Счет");
        row("FormExample", "", "Example", "Пример");
        row("FormExample", "Label11", "Example", "1742 - 1б.2к.");
    }

    void windowTexts()
    {
        QFETCH(QString, window);
        QFETCH(QString, control);
        QFETCH(QString, russian);
        QFETCH(QString, translated);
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
        QCOMPARE(shown, Russian() ? russian : translated);
    }

    // Each fixed text shows where its key says, on the windows as they are
    // made: "Caption" as its window's caption; a control's, a menu's or an
    // item's name on it (what it shows, its tooltip, or what a picture
    // shows in words); the name and ":Hint" as an item's status hint, and
    // ":Name" as the name a screen reader hears.  A key that no window asks
    // for, or that two rows share, would leave its text unseen.
    void fixedTextsWhereTheirKeysSay()
    {
        QSet<QByteArray> keys;
        for (const Texts::FixedText &row : Texts::FixedTexts()) {
            const QByteArray key = QByteArray(row.window) + ' ' + row.name;
            QVERIFY2(!keys.contains(key), "two rows for " + key);
            keys.insert(key);
            QWidget *window = harness::Window(QString::fromLatin1(row.window));
            QVERIFY2(window, "no window for " + key);
            const QString text = Texts::Of(row.window, row.name);
            QVERIFY2(!text.isEmpty(), "no text for " + key);
            const QByteArray name(row.name);
            if (name == "Caption") {
                QCOMPARE(window->windowTitle(), text);
                continue;
            }
            const qsizetype colon = name.indexOf(':');
            const QByteArray control = colon < 0 ? name : name.left(colon);
            QObject *object = window->findChild<QObject *>(QString::fromLatin1(control));
            QVERIFY2(object, "no control for " + key);
            auto *action = qobject_cast<QAction *>(object);
            auto *widget = qobject_cast<QWidget *>(object);
            QStringList shown;
            if (colon >= 0) {
                const QByteArray role = name.mid(colon + 1);
                QVERIFY2(role == "Hint" || role == "Name", "an unknown role: " + key);
                if (role == "Hint")
                    shown << (action ? action->statusTip() : widget->statusTip());
                else if (widget)
                    shown << widget->accessibleName();
            } else if (action) {
                shown << action->text();
            } else if (auto *menu = qobject_cast<QMenu *>(object)) {
                shown << menu->title();
            } else if (widget) {
                shown << widget->toolTip() << widget->accessibleName();
                if (auto *label = qobject_cast<QLabel *>(widget))
                    shown << label->text();
                if (auto *button = qobject_cast<QAbstractButton *>(widget))
                    shown << button->text();
            }
            QVERIFY2(shown.contains(text), qPrintable(QString::fromLatin1(key) + u": \""_s + text + u"\" is not in \""_s
                                                      + shown.join(u"\", \""_s) + u'"'));
        }
    }

    // Each translated fixed text is in the language's translation under its
    // row's context: a row written with another context than the one its
    // source is marked with (and so translated under) finds no translation.
    void fixedTextsTranslated()
    {
        if (Russian())
            QSKIP("Russian is the texts' own language");
        for (const Texts::FixedText &row : Texts::FixedTexts()) {
            if (row.context)
                QVERIFY2(!Translation().translate(row.context, row.source).isEmpty(),
                         qPrintable(QString::fromLatin1(row.window) + u' ' + QString::fromLatin1(row.name) + u": \""_s
                                    + QString::fromUtf8(row.source) + u"\" untranslated in "_s + row.context));
        }
    }

    // The board's histories abbreviate each answer.
    void histories()
    {
        harness::Game().match.load(MiddleOfGame(match::Message::BrainAsks));
        auto history = [](const QString &gap, std::initializer_list<match::Entry> entries) {
            QString text;
            for (const match::Entry &entry : entries)
                text += QString::fromStdString(entry.guess) + gap
                        + Tr("Board", "%1б.%2к.").arg(entry.bulls).arg(entry.cows) + u' ';
            return text;
        };
        const QString brain = harness::Find<QLabel>(harness::Board(), "LabelC1")->text();
        const QString player = harness::Find<QLabel>(harness::Board(), "LabelH1")->text();
        if (Russian()) {
            QCOMPARE(brain, u"5492   0б.1к. 2768   0б.2к. 8231   1б.2к. 6389   4б.0к. "_s);
            QCOMPARE(player, u"5678  1б.1к. 1234  0б.0к. 3192  2б.0к. 3517  1б.3к. "_s);
        }
        QCOMPARE(brain, history(u"   "_s,
                                {Entry("5492", 0, 1), Entry("2768", 0, 2), Entry("8231", 1, 2), Entry("6389", 4, 0)}));
        QCOMPARE(player, history(u"  "_s,
                                 {Entry("5678", 1, 1), Entry("1234", 0, 0), Entry("3192", 2, 0), Entry("3517", 1, 3)}));
    }

    // What the screen reader says and the names it reads, with the forms
    // of counts that the translations give.  Each row has the Russian
    // sentence word for word and the same sentence put together from the
    // translation's pieces: in Russian both must be what is said, in another
    // language the second.
    void spoken_data()
    {
        QTest::addColumn<QString>("said");
        QTest::addColumn<QString>("russian");
        QTest::addColumn<QString>("translated");
        namespace Spoken = Texts::Spoken;
        using match::Message;
        using match::Side;
        auto at = [](Message message) {
            match::State state = MiddleOfGame(message);
            state.playerName = "Tea";
            return state;
        };
        auto row = [](const char *name, const QString &said, const QString &russian, const QString &translated) {
            QTest::newRow(name) << said << russian << translated;
        };
        const QString startLine = Tr("Message", "Чтобы начать игру выберете пункт \"Новая Игра\" в меню \"Игра\".");
        match::State start = at(Message::Start);
        row("start", Spoken::MessageLine(start), u"Чтобы начать игру выберете пункт \"Новая Игра\" в меню \"Игра\"."_s,
            startLine);
        row("the Brain's guess", Spoken::TurnSaid(Side::Brain) + u' ' + Spoken::MessageLine(at(Message::BrainAsks)),
            u"Ход Мозга. Вариант Мозга: 4 1 8 6. Мозг выдал свой вариант числа. Сколько в нем быков и коров?"_s,
            Tr("Spoken", "Ход Мозга.") + u' '
                + Tr("Spoken", "Вариант Мозга: %1. %2")
                      .arg(u"4 1 8 6"_s, Tr("Message", "Мозг выдал свой вариант числа. Сколько в нем быков и коров?")));
        match::State bullsOnly = at(Message::BrainAsks);
        bullsOnly.cows.reset();
        row("bulls keyed", Spoken::AnswerSoFar(bullsOnly), u"3 быка."_s, BullsSaid(3) + u'.');
        row("cows keyed", Spoken::AnswerSoFar(start) + u' ' + Spoken::MessageLine(at(Message::Confirm)),
            u"3 быка, 2 коровы. Уверены?  Тогда нажмите \"ОК\".  Иначе нажмите \"Отмена\"."_s,
            AnswerSaid(3, 2) + u". "_s + Tr("Message", "Уверены?  Тогда нажмите \"ОК\".  Иначе нажмите \"Отмена\"."));
        row("sum refused", Spoken::MessageLine(at(Message::SumRefusal)),
            u"Сумма быков и коров не может превышать 4-х!   Смотрите правила игры."_s,
            Tr("Message", "Сумма быков и коров не может превышать 4-х!   Смотрите правила игры."));
        row("the player's move",
            Spoken::TurnSaid(Side::Player) + u' ' + Spoken::MessageLine(at(Message::PlayerGuesses)),
            u"Ваш ход. Введите вариант числа. Мозг ответит вам сколько в нем быков и коров."_s,
            Tr("Spoken", "Ваш ход.") + u' '
                + Tr("Message", "Введите вариант числа. Мозг ответит вам сколько в нем быков и коров."));
        row("repeat refused", Spoken::MessageLine(at(Message::RepeatRefusal)), u"Цифры не должны повторяться!"_s,
            Tr("Message", "Цифры не должны повторяться!"));
        row("guess keyed", Spoken::GuessSoFar(start), u"Ваш вариант: 1 2."_s,
            Tr("Spoken", "Ваш вариант: %1.").arg(u"1 2"_s));
        row("the Brain's answer", Spoken::BrainAnswered(start.playerHistory.front()),
            u"Ответ Мозга: 5 6 7 8: 1 бык, 1 корова."_s,
            Tr("Spoken", "Ответ Мозга: %1.").arg(u"5 6 7 8: "_s + AnswerSaid(1, 1)));
        row("found", Spoken::MessageLine(at(Message::BrainFound)), u"Мозг отгадал ваше число."_s,
            Tr("Message", "Мозг отгадал ваше число."));
        row("won", Spoken::MessageLine(at(Message::PlayerWon)), u"Мозг проиграл - вы общипали его как цыпленка!"_s,
            Tr("Message", "Мозг проиграл - вы общипали его как цыпленка!"));
        row("lost", Spoken::MessageLine(at(Message::BrainWon)),
            u"В этот раз Мозгу повезло, и он выиграл. Но так будет не всегда..."_s,
            Tr("Message", "В этот раз Мозгу повезло, и он выиграл. Но так будет не всегда..."));
        row("draw", Spoken::MessageLine(at(Message::Draw)), u"Ничья - Победила Дружба!"_s,
            Tr("Message", "Ничья - Победила Дружба!"));
        row("contradiction", Spoken::MessageLine(at(Message::Contradiction)),
            u"Вы где-то неправильно сообщили количество быков и коров."_s,
            Tr("Message", "Вы где-то неправильно сообщили количество быков и коров."));
        const QString score = Tr("Spoken", "у вас %1, у Мозга %2").arg(1).arg(2);
        row("score", Spoken::ScoreSaid(start), u"Счёт: у вас 1, у Мозга 2."_s, Tr("Spoken", "Счёт: %1.").arg(score));
        row("score's name", Spoken::ScoreName(start), u"Счёт: у вас 1, у Мозга 2"_s,
            Tr("Spoken", "Счёт: %1").arg(score));
        match::State playerToMove = start;
        playerToMove.highlighted = Side::Player;
        row("player's name", Spoken::PlayerName(playerToMove), u"Tea, ваш ход"_s,
            Tr("Spoken", "%1, ваш ход").arg(u"Tea"_s));
        row("Brain's name", Spoken::BrainName(start), u"Мозг, ход Мозга"_s, Tr("Spoken", "Мозг, ход Мозга"));
        row("Brain's name, the player to move", Spoken::BrainName(playerToMove), u"Мозг"_s, Tr("Spoken", "Мозг"));
        row("guess's name", Spoken::BrainGuessName(start), u"Вариант Мозга: 4 1 8 6"_s,
            Tr("Spoken", "Вариант Мозга: %1").arg(u"4 1 8 6"_s));
        row("no guess's name", Spoken::BrainGuessName(match::State{}), u"Вариант Мозга: нет"_s,
            Tr("Spoken", "Вариант Мозга: %1").arg(Tr("Spoken", "нет")));
        row("bulls' name", Spoken::BullsName(start), u"Число быков: 3"_s, Tr("Spoken", "Число быков: %1").arg(3));
        row("cows' name, none", Spoken::CowsName(match::State{}), u"Число коров: не введено"_s,
            Tr("Spoken", "Число коров: %1").arg(Tr("Spoken", "не введено")));
        row("guess field's name", Spoken::GuessName(match::State{}), u"Ваш вариант: пусто"_s,
            Tr("Spoken", "Ваш вариант: %1").arg(Tr("Spoken", "пусто")));
        row("answers' name", Spoken::BrainHistoryName(start),
            u"Ваши ответы на варианты Мозга. 5 4 9 2: 0 быков, 1 корова. 2 7 6 8: 0 быков, 2 коровы. "
            "8 2 3 1: 1 бык, 2 коровы. 6 3 8 9: 4 быка, 0 коров."_s,
            Tr("Board", "Ваши ответы на варианты Мозга") + u". 5 4 9 2: "_s + AnswerSaid(0, 1) + u". 2 7 6 8: "_s
                + AnswerSaid(0, 2) + u". 8 2 3 1: "_s + AnswerSaid(1, 2) + u". 6 3 8 9: "_s + AnswerSaid(4, 0) + u'.');
        row("empty guesses' name", Spoken::PlayerHistoryName(match::State{}),
            u"Ответы Мозга на ваши варианты. пока пусто."_s,
            Tr("Board", "Ответы Мозга на ваши варианты") + u". "_s + Tr("Spoken", "пока пусто") + u'.');
        row("the Brain's number", Spoken::BrainNumberName(start), u"Число Мозга: 1 2 3 4"_s,
            Tr("Spoken", "Число Мозга: %1").arg(u"1 2 3 4"_s));
        row("mark", Spoken::MarkName(1, match::Mark::Navy), u"Цифра 1, синяя"_s,
            Tr("Spoken", "Цифра %1, %2").arg(u"1"_s, Tr("Spoken", "синяя")));
        row("marks",
            Spoken::MarkName(9, match::Mark::Lime) + u"; "_s + Spoken::MarkName(2, match::Mark::Grey) + u"; "_s
                + Spoken::MarkName(3, match::Mark::Red),
            u"Цифра 9, зелёная; Цифра 2, серая; Цифра 3, красная"_s,
            Tr("Spoken", "Цифра %1, %2").arg(u"9"_s, Tr("Spoken", "зелёная")) + u"; "_s
                + Tr("Spoken", "Цифра %1, %2").arg(u"2"_s, Tr("Spoken", "серая")) + u"; "_s
                + Tr("Spoken", "Цифра %1, %2").arg(u"3"_s, Tr("Spoken", "красная")));
        // Counts beyond the game's, for the rules of each language's forms.
        row("11 and 21", Spoken::Answer(11, 21), u"11 быков, 21 корова"_s, AnswerSaid(11, 21));
        row("22 and 25", Spoken::Answer(22, 25), u"22 быка, 25 коров"_s, AnswerSaid(22, 25));
        row("0 to 4 bulls",
            Spoken::Bulls(0) + u"; "_s + Spoken::Bulls(1) + u"; "_s + Spoken::Bulls(2) + u"; "_s + Spoken::Bulls(4),
            u"0 быков; 1 бык; 2 быка; 4 быка"_s,
            BullsSaid(0) + u"; "_s + BullsSaid(1) + u"; "_s + BullsSaid(2) + u"; "_s + BullsSaid(4));
    }

    void spoken()
    {
        QFETCH(QString, said);
        QFETCH(QString, russian);
        QFETCH(QString, translated);
        if (Russian())
            QCOMPARE(translated, russian);
        QCOMPARE(said, Russian() ? russian : translated);
    }

    // The panel's fields and marks are named for a screen reader.
    void panelNames()
    {
        // The rules window has labels of the same names: only the panel's.
        const QString slot = harness::Find<QLineEdit>(harness::Panel(), "EditPanel1")->accessibleName();
        const QString number = harness::Find<QLineEdit>(harness::Panel(), "EditPanelYour")->accessibleName();
        const QString mark = Announce::NameOf(harness::Find<QLabel>(harness::Panel(), "LabelPanel1"));
        if (Russian()) {
            QCOMPARE(slot, u"Поле 1"_s);
            QCOMPARE(number, u"Ваше число"_s);
            QCOMPARE(mark, u"Цифра 1, синяя"_s);
        }
        QCOMPARE(slot, Tr("Panel", "Поле %1").arg(1));
        QCOMPARE(number, Tr("Panel", "Ваше число"));
        QCOMPARE(mark, Tr("Spoken", "Цифра %1, %2").arg(u"1"_s, Tr("Spoken", "синяя")));
    }

    // Nothing a player sees or hears is written in a script foreign to the
    // language, such as Russian left in a Latin-script language: every
    // window's texts and names and every sentence, in every message and a
    // game's typical states.
    void noForeignLetters()
    {
        const Scripts own = OwnScript();
        QVERIFY(!own.isEmpty() && !own.contains(QChar::Script_Unknown));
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
            QVERIFY2(ForeignLetters(text, own).isEmpty(), qPrintable(text));
        QVERIFY(texts.size() > 200);
    }

    // Qt's own texts follow the program: a text field's context menu and
    // a scroll bar's in the running language, as Qt's own translation for it
    // has them (Qt's texts are English: an English desktop gets them as
    // they are).
    void qtMenus()
    {
        QTranslator qt;
        const bool translated = qt.load(u"qtbase_"_s + Expected(), QLibraryInfo::path(QLibraryInfo::TranslationsPath));
        const bool english = QLocale(Expected()).language() == QLocale::English;
        QVERIFY2(translated || english, qPrintable(u"Qt has no translation qtbase_"_s + Expected()));
        auto qtText = [&qt](const char *context, const char *text) {
            const QString translation = qt.translate(context, text);
            return translation.isEmpty() ? QString::fromLatin1(text) : translation;
        };
        auto *field = harness::Find<QLineEdit>(harness::Welcome(), "EditWelcome");
        std::unique_ptr<QMenu> menu(field->createStandardContextMenu());
        QStringList items;
        for (QAction *action : menu->actions())
            if (!action->isSeparator())
                items << action->text();
        QCOMPARE(items.size(), 7);
        QCOMPARE(items.first().section(u'\t', 0, 0), qtText("QLineEdit", "&Undo"));
        QCOMPARE(QScrollBar::tr("Scroll here"), qtText("QScrollBar", "Scroll here"));
        if (!english)
            QVERIFY(qtText("QLineEdit", "&Undo") != u"&Undo"_s);
        const Scripts own = OwnScript();
        for (const QString &item : std::as_const(items)) {
            QVERIFY2(ForeignLetters(item, own).isEmpty(), qPrintable(item));
            QVERIFY2(HasLetterOf(item, own), qPrintable(item));
        }
    }

    // A right-to-left language's windows are mirrored as Qt mirrors a
    // right-to-left program, and a left-to-right language's are not: the
    // application's direction is the one Qt's translation gives the
    // language, and every window is the mirror image of the same window
    // built from left to right.  Each control stands as far from its
    // parent's right edge as it stands from the left one there, but for the
    // groups that keep their order from left to right, the keypads (the
    // panel's marks too) and the four slots of a number's digits: such a
    // group takes its mirrored place as a whole, each of its controls at
    // its own place inside it.
    void mirroredWindows()
    {
        const Qt::LayoutDirection own = QLocale(Expected()).textDirection();
        QCOMPARE(QGuiApplication::layoutDirection(), own);
        QStringList keypad{u"Button0"_s};
        QStringList panelKeys{u"BitBtnQuestion"_s, u"BitBtnPanelOh"_s, u"BitBtnPanelPoint"_s, u"BitBtnDelete"_s};
        QStringList marks;
        for (int d = 1; d <= 9; ++d) {
            keypad << u"Button%1"_s.arg(d);
            panelKeys << u"ButtonPanel%1"_s.arg(d);
            marks << u"LabelPanel%1"_s.arg(d);
        }
        const QStringList places{u"EditPanel1"_s, u"EditPanel2"_s, u"EditPanel3"_s, u"EditPanel4"_s};
        const QHash<QString, QList<QStringList>> inOrder{{u"FormMain"_s, {keypad}},
                                                         {u"FormPanel"_s, {panelKeys, marks, places}}};

        // Every control of every window, shown, by its window and its name.
        struct Placed {
            QRect box;
            int parentWidth;
        };
        const auto place = [](Qt::LayoutDirection direction) {
            QGuiApplication::setLayoutDirection(direction);
            harness::FreshWorld();
            QHash<QString, Placed> placed;
            for (QWidget *window : harness::Windows()) {
                window->show();
                QCoreApplication::processEvents();
                for (QWidget *control : window->findChildren<QWidget *>()) {
                    if (control->isWindow() || control->objectName().isEmpty()
                        || control->objectName().startsWith(u"qt_"_s) || !control->isVisibleTo(window))
                        continue;
                    placed.insert(window->objectName() + u'/' + control->objectName(),
                                  {control->geometry(), control->parentWidget()->width()});
                }
                window->hide();
            }
            return placed;
        };
        const QHash<QString, Placed> leftToRight = place(Qt::LeftToRight);
        const QHash<QString, Placed> rightToLeft = place(Qt::RightToLeft);
        QGuiApplication::setLayoutDirection(own);
        harness::FreshWorld();

        const auto mirrored = [](QRect box, int width) {
            return QRect(width - box.x() - box.width(), box.y(), box.width(), box.height());
        };
        QStringList wrong;
        for (auto it = leftToRight.cbegin(); it != leftToRight.cend(); ++it) {
            const QString window = it.key().section(u'/', 0, 0);
            const QString name = it.key().section(u'/', 1);
            QRect expected = mirrored(it->box, it->parentWidth);
            for (const QStringList &group : inOrder.value(window)) {
                if (!group.contains(name))
                    continue;
                QRect whole;
                for (const QString &member : group)
                    whole |= leftToRight.value(window + u'/' + member).box;
                expected = it->box.translated(mirrored(whole, it->parentWidth).topLeft() - whole.topLeft());
            }
            const Placed shown = rightToLeft.value(it.key(), {QRect(), -1});
            if (shown.parentWidth != it->parentWidth || shown.box != expected)
                wrong << u"%1 at %2,%3 %4x%5 instead of %6,%7 %8x%9"_s.arg(it.key())
                             .arg(shown.box.x())
                             .arg(shown.box.y())
                             .arg(shown.box.width())
                             .arg(shown.box.height())
                             .arg(expected.x())
                             .arg(expected.y())
                             .arg(expected.width())
                             .arg(expected.height());
        }
        QVERIFY(leftToRight.size() > 150);
        QCOMPARE(rightToLeft.size(), leftToRight.size());
        QVERIFY2(wrong.isEmpty(), qPrintable(wrong.join(u'\n')));
    }

    // A text that mixes the language's words with digits and Latin letters
    // reads in the order its parts are meant, in either direction, and
    // nothing reorders a number: a history entry's number stands at the
    // side its reading starts from, before its answer; the score shows the
    // player's count on the player's side of the board (the right one in a
    // mirrored board); the version and a name with digits and marks at its
    // ends keep their characters in their order.
    void mixedTextsReadInOrder()
    {
        const bool mirrored = QGuiApplication::isRightToLeft();
        match::State state = MiddleOfGame(match::Message::PlayerGuesses);
        state.playerName = "2 Ali!";
        state.playerWins = 2;
        state.brainWins = 7;
        state.brainHistory = {harness::Entry("8561", 1, 3)};
        state.playerHistory = {harness::Entry("4186", 0, 4)};
        harness::Game().match.load(state);
        const auto label = [](const char *name) { return harness::Find<QLabel>(harness::Board(), name); };

        for (const char *history : {"LabelC1", "LabelH1"}) {
            const QString shown = Visual(label(history));
            const QString number = QString::fromLatin1(history == std::string_view("LabelC1") ? "8561" : "4186");
            const QString answer =
                Visual(Texts::Abbreviated(number == u"8561"_s ? 1 : 0, number == u"8561"_s ? 3 : 4), label(history));
            QVERIFY2(shown.contains(number), qPrintable(shown));
            QVERIFY2(shown.contains(answer), qPrintable(shown));
            const bool numberFirst = mirrored ? shown.indexOf(number) > shown.indexOf(answer)
                                              : shown.indexOf(number) < shown.indexOf(answer);
            QVERIFY2(numberFirst, qPrintable(shown));
        }
        const QString score = Visual(label("LabelScore"));
        QCOMPARE(score, mirrored ? u"7 : 2"_s : u"2 : 7"_s);
        QVERIFY2(Visual(label("LabelHuman")).contains(u"2 Ali!"_s), qPrintable(Visual(label("LabelHuman"))));
        const QString version = Visual(harness::Find<QLabel>(harness::About(), "LabelVersion"));
        QVERIFY2(version.contains(u"1.03"_s), qPrintable(version));
    }
};

QTEST_MAIN(TestLanguages)
#include "test_languages.moc"
