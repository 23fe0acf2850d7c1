#include "forms/outcome.h"

#include <QLabel>
#include <QPushButton>

#include <initializer_list>
#include <string>

#include "forms/announce.h"
#include "forms/tables.h"
#include "forms/texts.h"
#include "look/colours.h"
#include "look/controls.h"
#include "look/pictures.h"
#include "look/table.h"

struct TOutcomeDialog::Shape {
    match::Outcome outcome;
    const char *name; // the window's object name; its caption is Texts::Of(name, "Caption")
    QSize client;
    // The dialog's controls, in paint order: its rows of bold text, which
    // size themselves to their texts, and its buttons.  The number row,
    // where there is one, is the Told label, told as what it shows.
    std::initializer_list<look::Control> controls;
    // The number row's number, where the dialog has a number row.
    std::string (*number)(const match::State &) = nullptr;
    const char *yes;
    const char *no = nullptr; // none without a name
};

namespace {

using Shape = TOutcomeDialog::Shape;
using look::Black;
using look::Blue;
using look::Kind;
using match::Outcome;

constexpr look::Face Large{16, true};
constexpr look::Face Middle{13, true};
constexpr look::Face Small{11, true};
constexpr int Row = look::AutoSize;

look::Control YesButton(const char *name, QRect box)
{
    return {name, box, Kind::Button, Small, look::Navy, look::Fixed, {}, look::Glyph::Tick};
}

look::Control NoButton(const char *name, QRect box)
{
    return {name, box, Kind::Button, Small, look::Maroon, look::Fixed, {}, look::Glyph::Cross};
}

// The outcome table: one row for each outcome the match waits on.
// clang-format off
const Shape Shapes[] = {
    {
        .outcome = Outcome::BrainFound,
        .name = "FormYourNumber",
        .client = QSize(216, 132),
        .controls = {{"LabelYourNumber0", {32, 10, 122, 20}, Kind::Label, Large, Black, Row},
                     look::Spoken({"LabelYourNumber", {148, 10, 41, 20}, Kind::Label, Large, Blue, Row},
                                  Announce::Shows::FoundNumber),
                     {"LabelOneStep1", {18, 36, 182, 13}, Kind::Label, Small, Black, Row},
                     {"LabelOneStep2", {20, 54, 177, 13}, Kind::Label, Small, Black, Row},
                     {"LabelOneStep3", {36, 70, 148, 13}, Kind::Label, Small, Black, Row},
                     YesButton("BitBtnYourNumberOK", {64, 96, 91, 25})},
        .number = [](const match::State &state) { return state.brainGuess.text; },
        .yes = "BitBtnYourNumberOK"},

    {
        .outcome = Outcome::Contradiction,
        .name = "FormYourError",
        .client = QSize(215, 118),
        .controls = {{"LabelYourError1", {18, 10, 180, 20}, Kind::Label, Large, Black, Row},
                     {"LabelYourError2", {32, 36, 151, 13}, Kind::Label, Small, Black, Row},
                     {"LabelYourError3", {32, 56, 155, 13}, Kind::Label, Small, Black, Row},
                     YesButton("BitBtnYourErrorYes", {28, 82, 77, 25}),
                     NoButton("BitBtnYourErrorNo", {114, 82, 75, 25})},
        .yes = "BitBtnYourErrorYes",
        .no = "BitBtnYourErrorNo"},

    {
        .outcome = Outcome::PlayerWon,
        .name = "FormWin",
        .client = QSize(195, 103),
        .controls = {{"LabelWin1", {40, 10, 118, 20}, Kind::Label, Large, Blue, Row},
                     {"LabelWin2", {18, 40, 155, 13}, Kind::Label, Small, Black, Row},
                     YesButton("BitBtnWinYes", {18, 66, 75, 25}),
                     NoButton("BitBtnWinNo", {102, 66, 75, 25})},
        .yes = "BitBtnWinYes",
        .no = "BitBtnWinNo"},

    {
        .outcome = Outcome::Draw,
        .name = "FormCompromis",
        .client = QSize(196, 101),
        .controls = {{"LabelCompromis1", {66, 12, 59, 20}, Kind::Label, Large, Black, Row},
                     {"LabelCompromis2", {20, 40, 155, 13}, Kind::Label, Small, Black, Row},
                     YesButton("BitBtnCompromisYes", {20, 66, 75, 25}),
                     NoButton("BitBtnCompromisNo", {102, 66, 75, 25})},
        .yes = "BitBtnCompromisYes",
        .no = "BitBtnCompromisNo"},

    {
        .outcome = Outcome::BrainWon,
        .name = "FormOver",
        .client = QSize(196, 124),
        .controls = {{"LabelOver1", {40, 16, 119, 20}, Kind::Label, Large, Black, Row},
                     // In the dialog's own text colour.
                     {"LabelNumberL", {28, 40, 100, 16}, Kind::Label, Middle, {}, Row},
                     look::Spoken({"LabelNumber", {128, 38, 41, 20}, Kind::Label, Large, Blue, Row},
                                  Announce::Shows::BrainNumber),
                     {"LabelOver2", {22, 64, 155, 13}, Kind::Label, Small, Black, Row},
                     YesButton("BitBtnOverYes", {20, 86, 75, 25}),
                     NoButton("BitBtnOverNo", {104, 86, 75, 25})},
        .number = [](const match::State &state) { return state.brainSecret.text; },
        .yes = "BitBtnOverYes",
        .no = "BitBtnOverNo"},
};
// clang-format on

} // namespace

std::span<const look::Control> Tables::Outcome(const QString &window)
{
    for (const Shape &shape : Shapes)
        if (window == QLatin1String(shape.name))
            return shape.controls;
    return {};
}

std::vector<std::unique_ptr<TOutcomeDialog>> TOutcomeDialog::makeAll(Announce::Announcer &announcer)
{
    std::vector<std::unique_ptr<TOutcomeDialog>> dialogs;
    for (const Shape &shape : Shapes)
        dialogs.emplace_back(new TOutcomeDialog(shape, announcer));
    return dialogs;
}

match::Outcome TOutcomeDialog::outcome() const
{
    return m_shape.outcome;
}

QString TOutcomeDialog::numberOf(const match::State &state) const
{
    return m_shape.number ? Texts::Number(m_shape.number(state)) : QString();
}

TOutcomeDialog::TOutcomeDialog(const Shape &shape, Announce::Announcer &announcer)
    : look::FixedDialog(shape.name, Texts::Of(shape.name, "Caption"), shape.client, look::Centre::FirstShow),
      m_shape(shape)
{
    using namespace look;
    // The number row is told of before it shows a number, so that a
    // screen reader meets its spoken name from the first.
    Build(this, shape.name, shape.controls, Texts::Of, [this, &announcer](QLabel *label, int told) {
        m_number = label;
        announcer.tell(label, Announce::Shows(told));
    });
    m_yes = Find<QPushButton>(this, shape.yes);
    connect(m_yes, &QPushButton::clicked, this, &TOutcomeDialog::BitBtnYesClick);
    if (shape.no) {
        auto *no = Find<QPushButton>(this, shape.no);
        setTabOrder(m_yes, no);
        connect(no, &QPushButton::clicked, this, &TOutcomeDialog::BitBtnNoClick);
    }
}

TOutcomeDialog::Answer TOutcomeDialog::ask(const QString &number)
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

void TOutcomeDialog::BitBtnYesClick()
{
    accept();
}

void TOutcomeDialog::BitBtnNoClick()
{
    // The answer travels in m_answer, not in the result of exec, which Ask ignores; that is why No
    // can close with accept as well.
    m_answer = Answer::No;
    accept();
}
