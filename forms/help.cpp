#include "forms/help.h"

#include <QKeyEvent>
#include <QLabel>
#include <QMouseEvent>
#include <QPalette>
#include <QScrollArea>
#include <QScrollBar>

#include <utility>

#include "forms/example.h"
#include "forms/texts.h"
#include "look/colours.h"
#include "look/controls.h"
#include "look/fonts.h"
#include "look/pictures.h"
#include "look/window.h"

namespace {

constexpr int PageHeight = 1388;   // down to the bottom of the panel picture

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
            verticalScrollBar()->triggerAction(event->key() == Qt::Key_Home
                                                   ? QAbstractSlider::SliderToMinimum
                                                   : QAbstractSlider::SliderToMaximum);
            event->accept();
            return;
        }
        QScrollArea::keyPressEvent(event);
    }
};

// A picture on the page, the file `picture` or, without one, the program's
// icon: `alignment` places a pixmap that differs in size from its frame
// (centred pictures are cut evenly on both sides).
QLabel *makePicture(QWidget *page, const char *name, QRect geometry, const QString &picture,
                    Qt::Alignment alignment = Qt::AlignLeft | Qt::AlignTop)
{
    auto *image = new QLabel(page);
    image->setObjectName(QString::fromLatin1(name));
    image->setGeometry(geometry);
    image->setAlignment(alignment);
    if (picture.isEmpty())
        look::SetIconPicture(image, geometry.size());
    else
        look::SetPicture(image, picture);
    return image;
}

// A picture on the page that the program draws, `size` window pixels,
// centred in its frame.
QLabel *makeDrawn(QWidget *page, const char *name, QRect geometry, QSize size,
                  std::function<QPixmap(qreal ratio)> draw)
{
    auto *image = new QLabel(page);
    image->setObjectName(QString::fromLatin1(name));
    image->setGeometry(geometry);
    image->setAlignment(Qt::AlignCenter);
    look::SetDrawnPicture(image, size, std::move(draw));
    return image;
}

// Headings, the paragraphs and the link line paint the page's white behind
// their text; `transparent` leaves the page (or a picture) showing through.
QLabel *makeText(QWidget *page, const char *name, QRect geometry, const QString &text,
                 const QFont &font, const QColor &color, bool transparent, int flags = look::Fixed)
{
    if (!transparent)
        flags |= look::Opaque;
    return look::MakeLabel(page, name, geometry, text, font, color, flags, look::White);
}

// The notes around the two pictures wrap at their width and take the
// height their text needs.
QLabel *makeNote(QWidget *page, const char *name, QPoint topLeft, int width, const QString &text,
                 bool rightAligned)
{
    const int flags = look::AutoSize | look::WordWrap | (rightAligned ? look::RightAligned : 0);
    return look::MakeLabel(page, name, QRect(topLeft, QSize(width, 13)), text, look::Sans(11),
                           look::Black, flags);
}

} // namespace

TFormHelp::TFormHelp() : look::FixedWindow("FormHelp", Texts::Help::Caption(), QSize(566, 384))
{
    move(334, 251);

    ScrollBoxHelpRules = new RulesScrollBox(this);
    ScrollBoxHelpRules->setObjectName(QStringLiteral("ScrollBoxHelpRules"));
    ScrollBoxHelpRules->setGeometry(0, 0, 567, 385);
    ScrollBoxHelpRules->setHorizontalScrollBarPolicy(Qt::ScrollBarAlwaysOff);
    ScrollBoxHelpRules->setVerticalScrollBarPolicy(Qt::ScrollBarAsNeeded);
    ScrollBoxHelpRules->verticalScrollBar()->setTracking(true);
    ScrollBoxHelpRules->setFocusPolicy(Qt::StrongFocus);
    // The page takes the viewport's width and keeps its own height.
    ScrollBoxHelpRules->setWidgetResizable(true);

    Page = new QWidget;
    Page->setObjectName(QStringLiteral("PageHelpRules"));
    Page->setFixedHeight(PageHeight);
    Page->setFont(look::Sans(11));
    QPalette palette = Page->palette();
    palette.setColor(QPalette::Window, look::White);
    palette.setColor(QPalette::WindowText, look::Black);
    Page->setPalette(palette);
    Page->setAutoFillBackground(true);

    QWidget *page = Page;
    const QFont text = look::Sans(13);
    const QFont heading = look::Sans(13, true);
    const QFont note = look::Sans(11);

    // Created in paint order: a later control is drawn over an earlier one.
    ImageIcon = makePicture(page, "ImageIcon", QRect(12, 8, 32, 32), QString());
    LabelHelpRules = makeText(page, "LabelHelpRules", QRect(220, 64, 105, 16),
                              Texts::Help::LabelHelpRules(), heading, look::Green, false);
    // The picture of the main window is wider and taller than its frame and
    // shows centred: its margins are cut evenly on both sides.  Both are
    // drawn when the page first shows them, from the notes made below.
    ImageHelpMain = makeDrawn(page, "ImageHelpMain", QRect(56, 480, 437, 376), Annotated::MainSize,
                              [this](qreal ratio) { return TakePicture(&Annotated::Pictures::main, ratio); });
    ImageHelpPanel = makeDrawn(page, "ImageHelpPanel", QRect(0, 1130, 547, 258), Annotated::PanelSize,
                               [this](qreal ratio) { return TakePicture(&Annotated::Pictures::panel, ratio); });

    // Notes on the main window's picture.  "Ваше имя" and "Счет" stand on
    // one line each: their boxes are as wide as the words in this face, the
    // score's as the longest word a translation calls the score by
    // (Ukrainian «Рахунок»); the picture is bare white to its right.
    LabelHelpMain[1] = makeNote(page, "LabelHelpMain1", {12, 666}, 50,
                                Texts::Help::LabelHelpMain1(), false);
    LabelHelpMain[2] = makeNote(page, "LabelHelpMain2", {10, 568}, 74,
                                Texts::Help::LabelHelpMain2(),
                                false);
    LabelHelpMain[3] = makeNote(page, "LabelHelpMain3", {10, 544}, 52, Texts::Help::LabelHelpMain3(), false);
    LabelHelpMain[4] = makeNote(page, "LabelHelpMain4", {286, 492}, 48, Texts::Help::LabelHelpMain4(), false);
    LabelHelpMain[5] = makeNote(page, "LabelHelpMain5", {390, 480}, 101,
                                Texts::Help::LabelHelpMain5(), false);
    LabelHelpMain[6] = makeNote(page, "LabelHelpMain6", {473, 520}, 58,
                                Texts::Help::LabelHelpMain6(),
                                true);
    LabelHelpMain[7] = makeNote(page, "LabelHelpMain7", {471, 628}, 59,
                                Texts::Help::LabelHelpMain7(), true);
    LabelHelpMain[8] = makeNote(page, "LabelHelpMain8", {482, 730}, 47,
                                Texts::Help::LabelHelpMain8(), true);
    LabelHelpMain[9] = makeNote(page, "LabelHelpMain9", {460, 802}, 69,
                                Texts::Help::LabelHelpMain9(), true);

    // Notes on the panel's picture.
    LabelHelpPanel[1] = makeNote(page, "LabelHelpPanel1", {12, 1154}, 66,
                                 Texts::Help::LabelHelpPanel1(), false);
    LabelHelpPanel[2] = makeNote(page, "LabelHelpPanel2", {455, 1142}, 74,
                                 Texts::Help::LabelHelpPanel2(), true);
    LabelHelpPanel[3] = makeNote(page, "LabelHelpPanel3", {448, 1274}, 81,
                                 Texts::Help::LabelHelpPanel3(),
                                 true);

    LabelHelpPanelTitle = makeText(page, "LabelHelpPanelTitle", QRect(156, 1101, 236, 16),
                                   Texts::Help::LabelHelpPanelTitle(), heading, look::Green, false);

    // The line that ends in the link: "... посмотрев пример."
    LabelHelpExample = makeText(page, "LabelHelpExample", QRect(350, 339, 56, 16), Texts::Help::LabelHelpExample(),
                                look::Sans(13, true, true), look::Blue, false);
    LabelHelpExample->setCursor(Qt::PointingHandCursor);
    LabelHelpExample->installEventFilter(this);
    LabelHelpLabelExample = makeText(page, "LabelHelpLabelExample", QRect(50, 340, 295, 16),
                                     Texts::Help::LabelHelpLabelExample(), text,
                                     look::Black, false);
    LabelHelpPoint = makeText(page, "LabelHelpPoint", QRect(408, 341, 3, 16), QStringLiteral("."), text,
                              look::Black, false);

    LabelHelpMainPic = makeText(page, "LabelHelpMainPic", QRect(146, 438, 250, 16),
                                Texts::Help::LabelHelpMainPic(), heading, look::Green, false);

    // The rules.  A paired paragraph's first label holds exactly three lines
    // and its second label starts where a fourth line would, so the last
    // sentence runs on from one label into the next.
    LabelRules[1] = makeText(
        page, "LabelRules1", QRect(50, 94, 447, 83),
        Texts::Help::LabelRules1(),
        text, look::Black, true, look::WordWrap);
    LabelRules[2] = makeText(
        page, "LabelRules2", QRect(50, 141, 445, 36),
        Texts::Help::LabelRules2(),
        text, look::Black, true, look::WordWrap);
    LabelRules[3] = makeText(
        page, "LabelRules3", QRect(50, 186, 447, 49),
        Texts::Help::LabelRules3(),
        text, look::Black, false, look::WordWrap);
    LabelRules[4] = makeText(
        page, "LabelRules4", QRect(50, 248, 447, 87),
        Texts::Help::LabelRules4(),
        text, look::Black, false, look::WordWrap);
    LabelRules[5] = makeText(
        page, "LabelRules5", QRect(50, 296, 449, 33),
        Texts::Help::LabelRules5(),
        text, look::Black, false, look::WordWrap);

    LabelPanel1 = makeText(
        page, "LabelPanel1", QRect(48, 914, 449, 49),
        Texts::Help::LabelPanel1(),
        text, look::Black, false, look::WordWrap);
    LabelPanel2 = makeText(
        page, "LabelPanel2", QRect(48, 962, 449, 67),
        Texts::Help::LabelPanel2(),
        text, look::Black, false, look::WordWrap);

    ImageRules = makePicture(page, "ImageRules", QRect(154, 10, 229, 43), QStringLiteral("title"));

    // What the pictures show, in words.
    ImageIcon->setAccessibleName(Texts::Help::ImageIconName());
    ImageRules->setAccessibleName(Texts::Help::ImageRulesName());
    ImageHelpMain->setAccessibleName(
        Texts::Help::ImageHelpMainName());
    ImageHelpPanel->setAccessibleName(
        Texts::Help::ImageHelpPanelName());

    // A fixed box: the wide gaps in its text leave room for the two leader
    // lines of the picture that start inside it.
    LabelHelpPanel[4] = look::MakeLabel(
        page, "LabelHelpPanel4", QRect(12, 1211, 103, 165),
        Texts::Help::LabelHelpPanel4(),
        note, look::Black, look::WordWrap);

    ScrollBoxHelpRules->setWidget(Page);
    ScrollBoxHelpRules->setFocus();

    m_example = std::make_unique<TFormExample>();
}

TFormHelp::~TFormHelp() = default;

QPixmap TFormHelp::TakePicture(QPixmap Annotated::Pictures::*picture, qreal ratio)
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
