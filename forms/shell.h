// What every window of the program shares: the named colours and faces,
// the fixed-border window setup, the placement rule, and small factories
// for the fixed-position labels, buttons and bevels the windows are built of.
#pragma once

#include <QColor>
#include <QDialog>
#include <QFont>
#include <QFrame>
#include <QIcon>
#include <QLabel>
#include <QLineEdit>
#include <QPoint>
#include <QPushButton>
#include <QRect>
#include <QSize>
#include <QString>

class QKeyEvent;

namespace look {

// Named colours.
inline const QColor Black{0, 0, 0};
inline const QColor White{255, 255, 255};
inline const QColor Maroon{128, 0, 0};
inline const QColor Green{0, 128, 0};
inline const QColor Navy{0, 0, 128};
inline const QColor Blue{0, 0, 255};
inline const QColor Grey{128, 128, 128};
inline const QColor Lime{0, 255, 0};
inline const QColor Red{255, 0, 0};

// The design's faces at a character height in pixels.  The faces are mapped
// onto installed fonts of the same metrics by InstallFontSubstitutes().
QFont Sans(int pixels, bool bold = false, bool underline = false);   // "MS Sans Serif"
QFont Times(int pixels, bool bold = false);                          // "Times New Roman"
QFont Arial(int pixels, bool bold = false);                          // "Arial"
void InstallFontSubstitutes();
// The family a designed face is asked for by: the installed stand-in that
// InstallFontSubstitutes() found, else the designed name itself.
QString Family(const QString &designed);

// The light system colours and the widget style every window is drawn with,
// made the application's own, so that no desktop theme, colour scheme or
// default style (QT_STYLE_OVERRIDE) changes a window, its menus or its
// hints.  With `keepStyle` the style already chosen (one the player asked
// for with -style) stays, and only the colours are the program's.  Runs
// once, after the application object exists and before any window is built.
void PinSystemLook(bool keepStyle = false);

// Pictures compiled into the program.  A picture file is read only when
// something is drawn with it: the icons read the size asked for, and a
// window's pictures are read at its first show.
QIcon AppIcon();                  // the horned head, every window's icon
QPixmap Picture(const QString &name);   // ":/pictures/<name>.png", read now
enum class Glyph { None, Tick, Cross };
// A two-state button picture: the left 16 x 16 image normal, the right one
// for the disabled state, on a transparent ground.
QIcon GlyphIcon(Glyph glyph);
// A picture shown by a label, put in at the label's first show (or first
// paint); until then the label holds a blank picture of the same size.
void SetPicture(QLabel *label, const QString &name);
// A one-line field's face.  The field lays out its text in a face only
// when the face reaches it; that waits for the field's first show (or first
// paint), so that a window not yet on screen sets up no font for it.
void SetFieldFont(QLineEdit *field, const QFont &font);
// The program's icon at `size`, shown by a label in the same way.
void SetIconPicture(QLabel *label, QSize size);
// The picture files read so far, in order ("tick.png", "clouds@2x.png").
QStringList PicturesRead();

// Fixed single border, system menu, minimise and close boxes, no maximise
// box; the client area fixed at `client`; the program's icon and the
// window font ("MS Sans Serif" 11 px).  `dialog` selects dialog flags.
void SetupWindow(QWidget *window, const char *name, const QString &caption, QSize client,
                 bool dialog, bool stayOnTop = false);

// Where a window of outer size `outer` goes on a screen of size `screen`:
// each half truncated toward zero before subtracting; not clamped.
QPoint CenteredPosition(QSize outer, QSize screen);

// The placement rule, run from a window's show event.  With a flag it is
// the first-show variant (centres once, then the window keeps its place);
// with nullptr it centres at every show.
void CenterOnFirstShow(QWidget *window, bool *centeredOnce);

enum LabelFlag {
    Fixed = 0,        // keeps the given size
    AutoSize = 1,     // sizes itself to its text (call Fit() after setText)
    WordWrap = 2,
    Centred = 4,
    RightAligned = 8,
    Opaque = 16,      // paints its background colour
};

// A plain-text label at a client position.  `background` is the colour
// painted while the label is opaque (SetOpaque); invalid = the parent's.
QLabel *MakeLabel(QWidget *parent, const char *name, QRect geometry, const QString &text,
                  const QFont &font, const QColor &color, int flags = Fixed,
                  const QColor &background = QColor());

// Transparent labels let the parent show through; opaque ones fill their
// rectangle with the palette's Window colour.
void SetOpaque(QLabel *label, bool opaque);
bool IsOpaque(const QLabel *label);
// Re-sizes an AutoSize label to its current text, keeping its top-left.
void Fit(QLabel *label);
// The label's text colour (its palette's WindowText).
QColor TextColor(const QWidget *widget);
void SetTextColor(QWidget *widget, const QColor &color);

// A push button with an optional glyph left of the caption.  Enter presses
// it while it has the focus, as Space does.
QPushButton *MakeButton(QWidget *parent, const char *name, QRect geometry, const QString &caption,
                        const QFont &font, const QColor &color, Glyph glyph = Glyph::None);

enum class Bevel { TopLine, Frame, SunkenBox };
QFrame *MakeBevel(QWidget *parent, const char *name, QRect geometry, Bevel shape,
                  const QString &hint = QString());

// The characters that the keys without a printable character of their own
// type, as the windows' key routers take them.
inline constexpr char16_t Escape = 27;
inline constexpr char16_t Backspace = 8;
inline constexpr char16_t Enter = 13;   // Return and the keypad's Enter

// The character a key press types, the one input of every key router:
// Escape, Backspace and both Enter keys as the codes above, any other key
// as the single character of its text.  A key held with Ctrl or Alt is a
// command, not a character, and a key whose text is not one character
// types none: both give a null QChar.
QChar TypedChar(const QKeyEvent *key);

// A function every FixedDialog runs as it is shown, before it is on
// screen; nullptr for none.  The announcer sets it, to say what the board
// has still to say before the dialog opens over it.
void SetBeforeDialogShows(void (*hook)());

// A modal dialog of fixed size that centres itself when shown (every show
// without a flag), then runs its FormShow, and ignores the Escape key; the
// close box still ends it.  A dialog that Escape closes says so in the key
// router of its button.  Each show first runs the hook set above.
class FixedDialog : public QDialog
{
public:
    FixedDialog(const char *name, const QString &caption, QSize client, bool *centeredOnce);

protected:
    // What a dialog does each time it opens, after it has been placed.
    virtual void FormShow() {}
    void showEvent(QShowEvent *event) override;
    void keyPressEvent(QKeyEvent *event) override;

private:
    bool *m_centeredOnce;
};

} // namespace look
