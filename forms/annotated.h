// The rules page's two annotated pictures: the main window in the middle of
// a game and the panel beside it, each in a window frame, with thin leader
// lines from the page's notes to the controls they are about.  They are
// drawn from the program's own windows, made for the pictures alone, so
// they speak the language the program speaks and are as sharp as the
// screen is dense.
#pragma once

#include <QPixmap>

class QWidget;

namespace Annotated {

// The sizes of the two pictures, in window pixels.
inline constexpr QSize MainSize{547, 390};
inline constexpr QSize PanelSize{547, 258};

struct Pictures {
    QPixmap main;  // the main window, MainSize
    QPixmap panel; // the panel, PanelSize
};

// Both pictures at `ratio` device pixels to a window pixel.  The leader
// lines start at the notes of the rules page `help` (LabelHelpMain1 ..
// LabelHelpMain9, LabelHelpPanel1 .. LabelHelpPanel4), which may be
// hidden.  The program's own windows and the match it plays are untouched.
Pictures Draw(const QWidget *help, qreal ratio);

} // namespace Annotated
