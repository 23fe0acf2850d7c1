#include "forms/help.h"

#include <QKeyEvent>
#include <QLabel>
#include <QMouseEvent>
#include <QPalette>
#include <QScrollArea>
#include <QScrollBar>

#include <span>
#include <utility>

#include "forms/example.h"
#include "forms/tables.h"
#include "forms/texts.h"
#include "look/colours.h"
#include "look/controls.h"
#include "look/fonts.h"
#include "look/pictures.h"
#include "look/table.h"
#include "look/window.h"

namespace {

constexpr int PageHeight = 1388; // down to the bottom of the panel picture

// The scroll box scrolls its page with the wheel, the arrows and Page Up /
// Page Down on its own; Home and End go to the top and the bottom.
class RulesScrollBox : public QScrollArea
{
public:
    using QScrollArea::QScrollArea;

protected:
    void keyPressEvent(QKeyEvent *event) override
    {
        if (event->key() == Qt::Key_Home || event->key() == Qt::Key_End) {
            verticalScrollBar()->triggerAction(event->key() == Qt::Key_Home ? QAbstractSlider::SliderToMinimum
                                                                            : QAbstractSlider::SliderToMaximum);
            event->accept();
            return;
        }
        QScrollArea::keyPressEvent(event);
    }
};

} // namespace

// The page, in paint order: a later control is drawn over an earlier one.
// Headings, the paragraphs and the link line paint the page's white behind
// their text (Opaque); the first two paragraphs leave the page showing
// through.  The notes around the two pictures wrap at their width and take
// the height their text needs.
std::span<const look::Control> Tables::Help()
{
    using namespace look;
    constexpr Face text{13};
    constexpr Face heading{13, true};
    constexpr Face link{13, true, true};
    constexpr Face note{11};
    constexpr int Line = Fixed | Opaque;
    constexpr int Note = AutoSize | WordWrap;
    constexpr int NoteRight = AutoSize | WordWrap | RightAligned;
    static const Control controls[] = {
        {"ImageIcon", {12, 8, 32, 32}, Kind::Icon, {}, {}, TopLeft},
        {"LabelHelpRules", {220, 64, 105, 16}, Kind::Label, heading, Green, Line, White},
        // The picture of the main window is wider and taller than its frame
        // and shows centred: its margins are cut evenly on both sides.  Both
        // are drawn when the page first shows them, from the notes below.
        {"ImageHelpMain", {56, 480, 437, 376}, Kind::Drawn, {}, {}, Centred},
        {"ImageHelpPanel", {0, 1130, 547, 258}, Kind::Drawn, {}, {}, Centred},

        // Notes on the main window's picture.  "Ваше имя" and "Счет" stand
        // on one line each: their boxes are as wide as the words in this
        // face, the score's as the longest word a translation calls the
        // score by (Ukrainian «Рахунок»); the picture is bare white to its
        // right.
        {"LabelHelpMain1", {12, 666, 50, 13}, Kind::Label, note, Black, Note},
        {"LabelHelpMain2", {10, 568, 74, 13}, Kind::Label, note, Black, Note},
        {"LabelHelpMain3", {10, 544, 52, 13}, Kind::Label, note, Black, Note},
        {"LabelHelpMain4", {286, 492, 48, 13}, Kind::Label, note, Black, Note},
        {"LabelHelpMain5", {390, 480, 101, 13}, Kind::Label, note, Black, Note},
        {"LabelHelpMain6", {473, 520, 58, 13}, Kind::Label, note, Black, NoteRight},
        {"LabelHelpMain7", {471, 628, 59, 13}, Kind::Label, note, Black, NoteRight},
        {"LabelHelpMain8", {482, 730, 47, 13}, Kind::Label, note, Black, NoteRight},
        {"LabelHelpMain9", {460, 802, 69, 13}, Kind::Label, note, Black, NoteRight},

        // Notes on the panel's picture.
        {"LabelHelpPanel1", {12, 1154, 66, 13}, Kind::Label, note, Black, Note},
        {"LabelHelpPanel2", {455, 1142, 74, 13}, Kind::Label, note, Black, NoteRight},
        {"LabelHelpPanel3", {448, 1274, 81, 13}, Kind::Label, note, Black, NoteRight},

        {"LabelHelpPanelTitle", {156, 1101, 236, 16}, Kind::Label, heading, Green, Line, White},

        // The line that ends in the link: "... посмотрев пример."
        {"LabelHelpExample", {350, 339, 56, 16}, Kind::Label, link, Blue, Line | Link, White},
        {"LabelHelpLabelExample", {50, 340, 295, 16}, Kind::Label, text, Black, Line, White},
        {"LabelHelpPoint", {408, 341, 3, 16}, Kind::Label, text, Black, Line, White},

        {"LabelHelpMainPic", {146, 438, 250, 16}, Kind::Label, heading, Green, Line, White},

        // The rules.  A paired paragraph's first label holds exactly three
        // lines and its second label starts where a fourth line would, so
        // the last sentence runs on from one label into the next.
        {"LabelRules1", {50, 94, 447, 83}, Kind::Label, text, Black, WordWrap, White},
        {"LabelRules2", {50, 141, 445, 36}, Kind::Label, text, Black, WordWrap, White},
        {"LabelRules3", {50, 186, 447, 49}, Kind::Label, text, Black, WordWrap | Opaque, White},
        {"LabelRules4", {50, 248, 447, 87}, Kind::Label, text, Black, WordWrap | Opaque, White},
        {"LabelRules5", {50, 296, 449, 33}, Kind::Label, text, Black, WordWrap | Opaque, White},

        {"LabelPanel1", {48, 914, 449, 49}, Kind::Label, text, Black, WordWrap | Opaque, White},
        {"LabelPanel2", {48, 962, 449, 67}, Kind::Label, text, Black, WordWrap | Opaque, White},

        {"ImageRules", {154, 10, 229, 43}, Kind::Picture, {}, {}, TopLeft, {}, Glyph::None, "title"},

        // A fixed box: the wide gaps in its text leave room for the two
        // leader lines of the picture that start inside it.
        {"LabelHelpPanel4", {12, 1211, 103, 165}, Kind::Label, note, Black, WordWrap},
    };
    return controls;
}

TFormHelp::TFormHelp() : look::FixedWindow("FormHelp", Texts::Of("FormHelp", "Caption"), QSize(566, 384))
{
    move(334, 251);

    auto *ScrollBoxHelpRules = new RulesScrollBox(this);
    ScrollBoxHelpRules->setObjectName(QStringLiteral("ScrollBoxHelpRules"));
    ScrollBoxHelpRules->setGeometry(look::Placed(this, {0, 0, 567, 385}));
    ScrollBoxHelpRules->setHorizontalScrollBarPolicy(Qt::ScrollBarAlwaysOff);
    ScrollBoxHelpRules->setVerticalScrollBarPolicy(Qt::ScrollBarAsNeeded);
    ScrollBoxHelpRules->verticalScrollBar()->setTracking(true);
    ScrollBoxHelpRules->setFocusPolicy(Qt::StrongFocus);
    // The page takes the viewport's width and keeps its own height.
    ScrollBoxHelpRules->setWidgetResizable(true);

    auto *Page = new QWidget;
    Page->setObjectName(QStringLiteral("PageHelpRules"));
    Page->setFixedHeight(PageHeight);
    Page->setFont(look::Sans(11));
    QPalette palette = Page->palette();
    palette.setColor(QPalette::Window, look::White);
    palette.setColor(QPalette::WindowText, look::Black);
    Page->setPalette(palette);
    Page->setAutoFillBackground(true);

    // The page takes the viewport's width only once it is in the box: a
    // right-to-left page, whose controls are placed mirrored, is given that
    // width now.
    if (Page->isRightToLeft())
        Page->resize(ScrollBoxHelpRules->maximumViewportSize().width()
                         - ScrollBoxHelpRules->verticalScrollBar()->sizeHint().width(),
                     PageHeight);
    look::Build(Page, "FormHelp", Tables::Help(), Texts::Of);
    // The two annotated pictures are drawn at the page's first show of them.
    look::SetDrawnPicture(look::Find<QLabel>(Page, "ImageHelpMain"), Annotated::MainSize,
                          [this](qreal ratio) { return takePicture(&Annotated::Pictures::main, ratio); });
    look::SetDrawnPicture(look::Find<QLabel>(Page, "ImageHelpPanel"), Annotated::PanelSize,
                          [this](qreal ratio) { return takePicture(&Annotated::Pictures::panel, ratio); });
    LabelHelpExample = look::Find<QLabel>(Page, "LabelHelpExample");
    LabelHelpExample->installEventFilter(this);

    ScrollBoxHelpRules->setWidget(Page);
    ScrollBoxHelpRules->setFocus();

    m_example = std::make_unique<TFormExample>();
}

TFormHelp::~TFormHelp() = default;

QPixmap TFormHelp::takePicture(QPixmap Annotated::Pictures::*picture, qreal ratio)
{
    // Both are drawn at once, from the same windows, at the first label's
    // first show; each label then holds its own, and the page keeps none.
    if (!m_pictures)
        m_pictures = Annotated::Draw(this, ratio);
    QPixmap taken = std::exchange((*m_pictures).*picture, QPixmap());
    if (m_pictures->main.isNull() && m_pictures->panel.isNull())
        m_pictures.reset();
    return taken;
}

void TFormHelp::LabelHelpExampleClick()
{
    m_example->show();
    m_example->raise();
    m_example->activateWindow();
}

bool TFormHelp::eventFilter(QObject *watched, QEvent *event)
{
    // The link acts as a click: a left press on it, released over it.
    if (watched == LabelHelpExample) {
        if (event->type() == QEvent::MouseButtonPress) {
            m_linkPressed = static_cast<QMouseEvent *>(event)->button() == Qt::LeftButton;
        } else if (event->type() == QEvent::MouseButtonRelease) {
            const auto *mouse = static_cast<QMouseEvent *>(event);
            const bool click = m_linkPressed && mouse->button() == Qt::LeftButton
                               && LabelHelpExample->rect().contains(mouse->position().toPoint());
            m_linkPressed = false;
            if (click)
                LabelHelpExampleClick();
        }
    }
    return QWidget::eventFilter(watched, event);
}
