#include "look/fonts.h"

#include <QFontDatabase>
#include <QLineEdit>
#include <QStringList>

#include <iterator>

#include "look/firstshow.h"

namespace look {

namespace {

// The designed faces and the installed families of the same character
// widths that stand in for them: with Liberation Sans and Serif the fixed
// boxes of the windows hold their texts as designed.
struct StandIn {
    const char *designed;
    const char *installed;
};
constexpr StandIn StandIns[] = {
    {"MS Sans Serif", "Liberation Sans"},
    {"Arial", "Liberation Sans"},
    {"Times New Roman", "Liberation Serif"},
};

// The family each designed face is asked for by, once
// InstallFontSubstitutes() has looked; until then the designed name.
QString askedFamily[std::size(StandIns)];

// The family tried after the stand-in for the letters the stand-ins lack,
// as DrawScript() chose it; none while it is empty.
QString scriptFamily;

QFont MakeFont(const char *family, int pixels, bool bold)
{
    QFont font(Family(QString::fromLatin1(family)));
    if (!scriptFamily.isEmpty())
        font.setFamilies({font.family(), scriptFamily});
    font.setPixelSize(pixels);
    font.setBold(bold);
    return font;
}

} // namespace

QString Family(const QString &designed)
{
    for (std::size_t i = 0; i < std::size(StandIns); ++i)
        if (designed == QLatin1String(StandIns[i].designed))
            return askedFamily[i].isEmpty() ? designed : askedFamily[i];
    return designed;
}

QFont Sans(int pixels, bool bold, bool underline)
{
    QFont font = MakeFont("MS Sans Serif", pixels, bold);
    font.setUnderline(underline);
    return font;
}

QFont Times(int pixels, bool bold) { return MakeFont("Times New Roman", pixels, bold); }

QFont Arial(int pixels, bool bold) { return MakeFont("Arial", pixels, bold); }

void InstallFontSubstitutes()
{
    // An installed stand-in is asked for by its own name, so that it is
    // found at the first look: asked for by a designed name, the font
    // would be found only after fontconfig had sorted every installed font
    // as a fallback for the missing name.  Where a stand-in is not
    // installed, the designed name stays and a substitution names the
    // stand-in.
    const QStringList installed = QFontDatabase::families();
    for (std::size_t i = 0; i < std::size(StandIns); ++i) {
        const QString designed = QString::fromLatin1(StandIns[i].designed);
        const QString standIn = QString::fromLatin1(StandIns[i].installed);
        if (installed.contains(standIn)) {
            askedFamily[i] = standIn;
        } else {
            askedFamily[i] = designed;
            QFont::insertSubstitution(designed, standIn);
        }
    }
}

void SetFieldFont(QLineEdit *field, const QFont &font)
{
    new AtFirstShow(field, nullptr, AtFirstShow::Hold::FontChanges);
    field->setFont(font);
}

} // namespace look

namespace look {

void DrawScript(QLocale::Script script)
{
    // Liberation draws Latin, Cyrillic, Greek and Hebrew.  Arabic's letters
    // (Persian's too) would otherwise come from whatever fontconfig sorts
    // first.  DejaVu Sans's lines are as high as Liberation's, so that the
    // page's paragraphs go on from line to line as designed; the Arabic
    // faces made for screens (Noto's, KACST's) are a third higher.
    scriptFamily = script == QLocale::ArabicScript ? QStringLiteral("DejaVu Sans") : QString();
}

} // namespace look
