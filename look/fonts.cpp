#include "look/fonts.h"

#include <QApplication>
#include <QFontDatabase>
#include <QLineEdit>
#include <QLocale>
#include <QStringList>
#include <QToolTip>

#include <algorithm>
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

// The face that draws each East Asian script, in the shapes its readers
// know (a Chinese character is drawn one way in Japan, another in China and
// in Taiwan), for every designed face, and the size its words are drawn at
// where the design's is smaller.  These are the free counterparts of the
// faces those desktops drew their windows in at 12 and 13 pixels (MS
// Gothic, Dotum, SimSun and MingLiU, whose hand-drawn screen bitmaps begin
// there), each at the least size of at least LegibleEastAsian at which its
// lines stand 13 pixels apart, as the design's 11-pixel lines do: the
// design's wrapped boxes (13, 26, 39 pixels high, a paragraph running on
// from the fourth line of another) hold them as they hold the design's.  A
// face of taller lines (Noto Sans CJK's are 1.45 of its size) would push
// the second and third lines of those texts out of their boxes.  In a text
// of the script's words the face draws the digits and Latin letters too,
// so that a line keeps the face's height; a text of digits and Latin
// letters alone keeps the design's face and size (Legible).  Named rather
// than left to fontconfig's fallback, which picks a face by the desktop's
// locale, not by the language the program speaks.
struct EastAsianFace {
    QLocale::Script script;
    const char *face; // the family; beside it, the Debian package that brings it
    int pixels;       // the least size of its words
    // Laid out by the face's own measures, not by hinted ones: a hinted
    // face's ascent and descent are each rounded to whole pixels (Qt 6.8),
    // and Dotum's (10.3 and 2.5 at 13 pixels) would lose a pixel of its
    // line.
    bool unhinted = false;
};
constexpr EastAsianFace EastAsian[] = {
    {QLocale::JapaneseScript, "IPAGothic", 12},            // fonts-ipafont-gothic
    {QLocale::KoreanScript, "Baekmuk Dotum", 13, true},    // fonts-baekmuk
    {QLocale::SimplifiedHanScript, "AR PL UMing CN", 13},  // fonts-arphic-uming
    {QLocale::TraditionalHanScript, "AR PL UMing TW", 13}, // fonts-arphic-uming
};
static_assert(std::all_of(std::begin(EastAsian), std::end(EastAsian),
                          [](const EastAsianFace &f) { return f.pixels >= LegibleEastAsian; }));

// The face of the running language's script, once WriteIn() has named an
// East Asian language; none for every other.
const EastAsianFace *eastAsian = nullptr;

// The family tried after the stand-in for the letters the stand-ins lack,
// as WriteIn() chose it; none while it is empty.
QString scriptFamily;

QFont MakeFont(const char *family, int pixels, bool bold)
{
    QFont font(Family(QString::fromLatin1(family)));
    if (eastAsian) {
        // The script's face draws what the designed face lacks.
        font.setFamilies({Family(QString::fromLatin1(family)), QString::fromLatin1(eastAsian->face)});
    } else if (!scriptFamily.isEmpty()) {
        font.setFamilies({font.family(), scriptFamily});
    }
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

QFont Times(int pixels, bool bold)
{
    return MakeFont("Times New Roman", pixels, bold);
}

QFont Arial(int pixels, bool bold)
{
    return MakeFont("Arial", pixels, bold);
}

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

void WriteIn(const QString &language)
{
    const QLocale::Script script = QLocale(language).script();
    // Liberation draws Latin, Cyrillic, Greek and Hebrew.  Arabic's letters
    // (Persian's too) would otherwise come from whatever fontconfig sorts
    // first.  DejaVu Sans's lines are as high as Liberation's, so that the
    // page's paragraphs go on from line to line as designed; the Arabic
    // faces made for screens (Noto's, KACST's) are a third higher.
    scriptFamily = script == QLocale::ArabicScript ? QStringLiteral("DejaVu Sans") : QString();
    const auto faces = std::find_if(std::begin(EastAsian), std::end(EastAsian),
                                    [script](const EastAsianFace &f) { return f.script == script; });
    eastAsian = faces == std::end(EastAsian) ? nullptr : faces;
    // The drop-down menus (the board's, a field's own) and the hints are
    // windows of their own, drawn in the application's face rather than
    // their window's: they get the script's face too.
    if (eastAsian) {
        const QFont words = Legible(Sans(11));
        QApplication::setFont(words, "QMenu");
        QToolTip::setFont(words);
    }
}

QFont Legible(QFont font)
{
    if (!eastAsian)
        return font;
    // The script's face first, the designed face's stand-in after it.
    QStringList families = font.families();
    const QString own = QString::fromLatin1(eastAsian->face);
    families.removeAll(own);
    families.prepend(own);
    font.setFamilies(families);
    if (font.pixelSize() > 0 && font.pixelSize() < eastAsian->pixels)
        font.setPixelSize(eastAsian->pixels);
    if (eastAsian->unhinted)
        font.setHintingPreference(QFont::PreferNoHinting);
    return font;
}

QFont Legible(QFont font, const QString &text)
{
    const auto eastAsianCharacter = [](char32_t c) {
        switch (QChar::script(c)) {
        case QChar::Script_Han:
        case QChar::Script_Hiragana:
        case QChar::Script_Katakana:
        case QChar::Script_Hangul:
        case QChar::Script_Bopomofo:
            return true;
        default:
            // The ideographic punctuation (、。「」), the full-width forms
            // (（）：！) and the kana's mark of a long sound (ー).
            return (c >= 0x3000 && c <= 0x303F) || (c >= 0xFF00 && c <= 0xFFEF) || c == 0x30FC;
        }
    };
    const QList<uint> characters = text.toUcs4();
    if (!eastAsian || std::none_of(characters.cbegin(), characters.cend(), eastAsianCharacter))
        return font;
    return Legible(font);
}

void SetFieldFont(QLineEdit *field, const QFont &font)
{
    new AtFirstShow(field, nullptr, AtFirstShow::Hold::FontChanges);
    field->setFont(font);
}

} // namespace look
