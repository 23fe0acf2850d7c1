#include "forms/outcome.h"

#include <QLabel>
#include <QPushButton>

#include <initializer_list>
#include <optional>
#include <string>

#include "forms/announce.h"
#include "forms/texts.h"
#include "look/colours.h"
#include "look/controls.h"
#include "look/fonts.h"
#include "look/pictures.h"

// One row of bold text; it sizes itself to its text.
struct OutcomeRow {
    const char *name;
    QRect geometry;
    QString (*text)();   // nullptr: the number the dialog shows
    int pixels;
    QColor colour;       // invalid: the window's own text colour
};

struct OutcomeButton {
    const char *name;
    QRect geometry;
    QString (*text)();
};

struct TOutcomeDialog::Shape {
    match::Outcome outcome;
    const char *name;   // the window's object name
    QString (*caption)();
    QSize client;
    std::initializer_list<OutcomeRow> rows;
    // The number row's number and what it shows for a screen reader, where
    // the dialog has a number row.
    std::string (*number)(const match::State &) = nullptr;
    std::optional<Announce::Shows> spoken = std::nullopt;
    OutcomeButton yes;
    OutcomeButton no = {};   // none without a name
};

namespace {

using Shape = TOutcomeDialog::Shape;
using look::Black;
using look::Blue;
using match::Outcome;

// The outcome table: one row for each outcome the match waits on.
const Shape Shapes[] = {
    {
        .outcome = Outcome::BrainFound,
        .name = "FormYourNumber",
        .caption = [] { return Texts::Of("FormYourNumber", "Caption"); },
        .client = QSize(216, 132),
        .rows = {{"LabelYourNumber0", QRect(32, 10, 122, 20), [] { return Texts::Of("FormYourNumber", "LabelYourNumber0"); }, 16, Black},
                 {"LabelYourNumber", QRect(148, 10, 41, 20), nullptr, 16, Blue},
                 {"LabelOneStep1", QRect(18, 36, 182, 13), [] { return Texts::Of("FormYourNumber", "LabelOneStep1"); }, 11, Black},
                 {"LabelOneStep2", QRect(20, 54, 177, 13), [] { return Texts::Of("FormYourNumber", "LabelOneStep2"); }, 11, Black},
                 {"LabelOneStep3", QRect(36, 70, 148, 13), [] { return Texts::Of("FormYourNumber", "LabelOneStep3"); }, 11, Black}},
        .number = [](const match::State &state) { return state.brainGuess.text; },
        .spoken = Announce::Shows::FoundNumber,
        .yes = {"BitBtnYourNumberOK", QRect(64, 96, 91, 25), [] { return Texts::Of("FormYourNumber", "BitBtnYourNumberOK"); }}},

    {
        .outcome = Outcome::Contradiction,
        .name = "FormYourError",
        .caption = [] { return Texts::Of("FormYourError", "Caption"); },
        .client = QSize(215, 118),
        .rows = {{"LabelYourError1", QRect(18, 10, 180, 20), [] { return Texts::Of("FormYourError", "LabelYourError1"); }, 16, Black},
                 {"LabelYourError2", QRect(32, 36, 151, 13), [] { return Texts::Of("FormYourError", "LabelYourError2"); }, 11, Black},
                 {"LabelYourError3", QRect(32, 56, 155, 13), [] { return Texts::Of("FormYourError", "LabelYourError3"); }, 11, Black}},
        .yes = {"BitBtnYourErrorYes", QRect(28, 82, 77, 25), [] { return Texts::Of("FormYourError", "BitBtnYourErrorYes"); }},
        .no = {"BitBtnYourErrorNo", QRect(114, 82, 75, 25), [] { return Texts::Of("FormYourError", "BitBtnYourErrorNo"); }}},

    {
        .outcome = Outcome::PlayerWon,
        .name = "FormWin",
        .caption = [] { return Texts::Of("FormWin", "Caption"); },
        .client = QSize(195, 103),
        .rows = {{"LabelWin1", QRect(40, 10, 118, 20), [] { return Texts::Of("FormWin", "LabelWin1"); }, 16, Blue},
                 {"LabelWin2", QRect(18, 40, 155, 13), [] { return Texts::Of("FormWin", "LabelWin2"); }, 11, Black}},
        .yes = {"BitBtnWinYes", QRect(18, 66, 75, 25), [] { return Texts::Of("FormWin", "BitBtnWinYes"); }},
        .no = {"BitBtnWinNo", QRect(102, 66, 75, 25), [] { return Texts::Of("FormWin", "BitBtnWinNo"); }}},

    {
        .outcome = Outcome::Draw,
        .name = "FormCompromis",
        .caption = [] { return Texts::Of("FormCompromis", "Caption"); },
        .client = QSize(196, 101),
        .rows = {{"LabelCompromis1", QRect(66, 12, 59, 20), [] { return Texts::Of("FormCompromis", "LabelCompromis1"); }, 16, Black},
                 {"LabelCompromis2", QRect(20, 40, 155, 13), [] { return Texts::Of("FormCompromis", "LabelCompromis2"); }, 11, Black}},
        .yes = {"BitBtnCompromisYes", QRect(20, 66, 75, 25), [] { return Texts::Of("FormCompromis", "BitBtnCompromisYes"); }},
        .no = {"BitBtnCompromisNo", QRect(102, 66, 75, 25), [] { return Texts::Of("FormCompromis", "BitBtnCompromisNo"); }}},

    {
        .outcome = Outcome::BrainWon,
        .name = "FormOver",
        .caption = [] { return Texts::Of("FormOver", "Caption"); },
        .client = QSize(196, 124),
        .rows = {{"LabelOver1", QRect(40, 16, 119, 20), [] { return Texts::Of("FormOver", "LabelOver1"); }, 16, Black},
                 {"LabelNumberL", QRect(28, 40, 100, 16), [] { return Texts::Of("FormOver", "LabelNumberL"); }, 13, QColor()},
                 {"LabelNumber", QRect(128, 38, 41, 20), nullptr, 16, Blue},
                 {"LabelOver2", QRect(22, 64, 155, 13), [] { return Texts::Of("FormOver", "LabelOver2"); }, 11, Black}},
        .number = [](const match::State &state) { return state.brainSecret.text; },
        .spoken = Announce::Shows::BrainNumber,
        .yes = {"BitBtnOverYes", QRect(20, 86, 75, 25), [] { return Texts::Of("FormOver", "BitBtnOverYes"); }},
        .no = {"BitBtnOverNo", QRect(104, 86, 75, 25), [] { return Texts::Of("FormOver", "BitBtnOverNo"); }}},
};

} // namespace

std::vector<std::unique_ptr<TOutcomeDialog>> TOutcomeDialog::MakeAll(Announce::Announcer &announcer)
{
    std::vector<std::unique_ptr<TOutcomeDialog>> dialogs;
    for (const Shape &shape : Shapes)
        dialogs.emplace_back(new TOutcomeDialog(shape, announcer));
    return dialogs;
}

match::Outcome TOutcomeDialog::outcome() const { return m_shape.outcome; }

QString TOutcomeDialog::NumberOf(const match::State &state) const
{
    return m_shape.number ? Texts::Number(m_shape.number(state)) : QString();
}

TOutcomeDialog::TOutcomeDialog(const Shape &shape, Announce::Announcer &announcer)
    : look::FixedDialog(shape.name, shape.caption(), shape.client, look::Centre::FirstShow), m_shape(shape)
{
    using namespace look;
    for (const OutcomeRow &row : shape.rows) {
        const QColor colour = row.colour.isValid() ? row.colour : palette().color(QPalette::WindowText);
        QLabel *label = MakeLabel(this, row.name, row.geometry, row.text ? row.text() : QString(),
                                  Sans(row.pixels, true), colour, AutoSize);
        if (!row.text) {
            // Told of before it shows a number, so that a screen reader
            // meets its spoken name from the first.
            m_number = label;
            announcer.Tell(label, *shape.spoken);
            label->setText(QStringLiteral("1234"));
            look::Fit(label);
        }
    }
    m_yes = MakeButton(this, shape.yes.name, shape.yes.geometry, shape.yes.text(), Sans(11, true),
                       Navy, Glyph::Tick);
    connect(m_yes, &QPushButton::clicked, this, &TOutcomeDialog::BitBtnYesClick);
    if (shape.no.name) {
        QPushButton *no = MakeButton(this, shape.no.name, shape.no.geometry, shape.no.text(),
                                     Sans(11, true), Maroon, Glyph::Cross);
        setTabOrder(m_yes, no);
        connect(no, &QPushButton::clicked, this, &TOutcomeDialog::BitBtnNoClick);
    }
}

TOutcomeDialog::Answer TOutcomeDialog::Ask(const QString &number)
{
    m_numberShown = number;
    // A screen reader keeps what it learnt of a row while the dialog was
    // hidden ("not showing" among it) until it hears that the row shows,
    // and Orca 48 reads a dialog that a key opened as it handles that key,
    // which may be before: it left out every row it knew.  Each row is
    // renewed now, while nothing is said of it until it shows, so that the
    // screen reader asks it afresh.
    for (QLabel *row : findChildren<QLabel *>(Qt::FindDirectChildrenOnly))
        Announce::Renew(row);
    m_answer = Answer::Yes;
    exec();
    return m_answer;
}

void TOutcomeDialog::FormShow()
{
    // The number is set once the rows show, so that what a screen reader
    // hears of its change it hears of the renewed row, showing.
    if (m_number && m_numberShown) {
        m_number->setText(*m_numberShown);
        look::Fit(m_number);
    }
    m_numberShown.reset();
    m_yes->setFocus();
}

void TOutcomeDialog::BitBtnYesClick() { accept(); }

void TOutcomeDialog::BitBtnNoClick()
{
    m_answer = Answer::No;
    accept();
}
