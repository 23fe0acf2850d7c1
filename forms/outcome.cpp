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
#include "look/table.h"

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
        .caption = Texts::YourNumber::Caption,
        .client = QSize(216, 132),
        .rows = {{"LabelYourNumber0", QRect(32, 10, 122, 20), Texts::YourNumber::YourNumber, 16, Black},
                 {"LabelYourNumber", QRect(148, 10, 41, 20), nullptr, 16, Blue},
                 {"LabelOneStep1", QRect(18, 36, 182, 13), Texts::YourNumber::OneStep1, 11, Black},
                 {"LabelOneStep2", QRect(20, 54, 177, 13), Texts::YourNumber::OneStep2, 11, Black},
                 {"LabelOneStep3", QRect(36, 70, 148, 13), Texts::YourNumber::OneStep3, 11, Black}},
        .number = [](const match::State &state) { return state.brainGuess.text; },
        .spoken = Announce::Shows::FoundNumber,
        .yes = {"BitBtnYourNumberOK", QRect(64, 96, 91, 25), Texts::YourNumber::Ok}},

    {
        .outcome = Outcome::Contradiction,
        .name = "FormYourError",
        .caption = Texts::YourError::Caption,
        .client = QSize(215, 118),
        .rows = {{"LabelYourError1", QRect(18, 10, 180, 20), Texts::YourError::Caption, 16, Black},
                 {"LabelYourError2", QRect(32, 36, 151, 13), Texts::YourError::CheckAnswers, 11, Black},
                 {"LabelYourError3", QRect(32, 56, 155, 13), Texts::Outcome::PlayAgain, 11, Black}},
        .yes = {"BitBtnYourErrorYes", QRect(28, 82, 77, 25), Texts::Outcome::Yes},
        .no = {"BitBtnYourErrorNo", QRect(114, 82, 75, 25), Texts::YourError::No}},

    {
        .outcome = Outcome::PlayerWon,
        .name = "FormWin",
        .caption = Texts::Win::Caption,
        .client = QSize(195, 103),
        .rows = {{"LabelWin1", QRect(40, 10, 118, 20), Texts::Win::Won, 16, Blue},
                 {"LabelWin2", QRect(18, 40, 155, 13), Texts::Outcome::PlayAgain, 11, Black}},
        .yes = {"BitBtnWinYes", QRect(18, 66, 75, 25), Texts::Outcome::Yes},
        .no = {"BitBtnWinNo", QRect(102, 66, 75, 25), Texts::Outcome::No}},

    {
        .outcome = Outcome::Draw,
        .name = "FormCompromis",
        .caption = Texts::Compromis::Caption,
        .client = QSize(196, 101),
        .rows = {{"LabelCompromis1", QRect(66, 12, 59, 20), Texts::Compromis::Caption, 16, Black},
                 {"LabelCompromis2", QRect(20, 40, 155, 13), Texts::Outcome::PlayAgain, 11, Black}},
        .yes = {"BitBtnCompromisYes", QRect(20, 66, 75, 25), Texts::Outcome::Yes},
        .no = {"BitBtnCompromisNo", QRect(102, 66, 75, 25), Texts::Outcome::No}},

    {
        .outcome = Outcome::BrainWon,
        .name = "FormOver",
        .caption = Texts::Over::Caption,
        .client = QSize(196, 124),
        .rows = {{"LabelOver1", QRect(40, 16, 119, 20), Texts::Over::Lost, 16, Black},
                 {"LabelNumberL", QRect(28, 40, 100, 16), Texts::Over::BrainNumber, 13, QColor()},
                 {"LabelNumber", QRect(128, 38, 41, 20), nullptr, 16, Blue},
                 {"LabelOver2", QRect(22, 64, 155, 13), Texts::Outcome::PlayAgain, 11, Black}},
        .number = [](const match::State &state) { return state.brainSecret.text; },
        .spoken = Announce::Shows::BrainNumber,
        .yes = {"BitBtnOverYes", QRect(20, 86, 75, 25), Texts::Outcome::Yes},
        .no = {"BitBtnOverNo", QRect(104, 86, 75, 25), Texts::Outcome::No}},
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
        QLabel *label = MakeLabel(this, row.name, Placed(this, row.geometry), row.text ? row.text() : QString(),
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
    m_yes = MakeButton(this, shape.yes.name, Placed(this, shape.yes.geometry), shape.yes.text(), Sans(11, true),
                       Navy, Glyph::Tick);
    connect(m_yes, &QPushButton::clicked, this, &TOutcomeDialog::BitBtnYesClick);
    if (shape.no.name) {
        QPushButton *no = MakeButton(this, shape.no.name, Placed(this, shape.no.geometry), shape.no.text(),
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
