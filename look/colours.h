// The colours and the widget style every window is drawn in: the named
// colours, the light system colours pinned against desktop themes, and the
// text colour of a control.
#pragma once

#include <QColor>

class QWidget;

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

// The light system colours and the widget style every window is drawn with,
// made the application's own, so that no desktop theme, colour scheme or
// default style (QT_STYLE_OVERRIDE) changes a window, its menus or its
// hints.  With `keepStyle` the style already chosen (one the player asked
// for with -style) stays, and only the colours are the program's.  Runs
// once, after the application object exists and before any window is built.
void PinSystemLook(bool keepStyle = false);

// A control's text colour (its palette's WindowText; a push button's
// ButtonText).
QColor TextColour(const QWidget *widget);
// Sets the text colour of the active and inactive states; a disabled
// control keeps the style's grey.
void SetTextColour(QWidget *widget, const QColor &colour);

} // namespace look
