// Pictures compiled into the program, the icons made of them, and the
// pictures labels show.  A picture file is read only when something is
// drawn with it: the icons read the size asked for, and a window's
// pictures are read at its first show.
#pragma once

#include <QIcon>
#include <QPixmap>
#include <QSize>
#include <QString>
#include <QStringList>

#include <functional>

class QLabel;

namespace look {

QIcon AppIcon(); // the horned head, every size drawn
// The horned head as every window hands it to the window system: only the
// sizes up to 64 x 64 that title bars, task bars and window switchers draw.
QIcon WindowIcon();
QPixmap Picture(const QString &name); // ":/pictures/<name>.png", read now
enum class Glyph { None, Tick, Cross };
// A two-state button picture: the left 16 x 16 image normal, the right one
// for the disabled state, on a transparent ground.
QIcon GlyphIcon(Glyph glyph);
// A picture shown by a label, put in at the label's first show (or first
// paint); until then the label holds a blank picture of the same size.  A
// picture larger than the label is cut to the part the label's alignment
// places in its frame, the same part at every screen density; one that
// fits goes in as it is, its pixels shared, not copied.  Two labels that
// show the same file share its pixels too.
void SetPicture(QLabel *label, const QString &name);
// A picture the program draws, of `size` window pixels, shown by a label
// as SetPicture shows a file: `draw` is asked for it at the label's first
// show, at the pixel ratio of the screen the label shows on.
void SetDrawnPicture(QLabel *label, QSize size, std::function<QPixmap(qreal ratio)> draw);
// The program's icon at `size`, shown by a label in the same way.
void SetIconPicture(QLabel *label, QSize size);
// The picture files read so far, in order ("tick.png", "clouds@2x.png").
QStringList PicturesRead();

} // namespace look
