#include "look/fonts.h"

#include <QFontDatabase>
#include <QLineEdit>
#include <QStringList>
#include <qpa/qplatformfontdatabase.h>

#include "look/firstshow.h"

namespace look {

namespace {

QFont face(const char *family, int pixels, bool bold)
{
    QFont font(QString::fromLatin1(family));
    font.setPixelSize(pixels);
    font.setBold(bold);
    return font;
}

} // namespace

QFont Sans(int pixels, bool bold, bool underline)
{
    QFont font = face("MS Sans Serif", pixels, bold);
    font.setUnderline(underline);
    return font;
}

QFont Times(int pixels, bool bold) { return face("Times New Roman", pixels, bold); }

QFont Arial(int pixels, bool bold) { return face("Arial", pixels, bold); }

void InstallFontSubstitutes()
{
    // Liberation Sans and Serif share the character widths of the designed
    // faces, so the fixed boxes of the windows hold their texts as designed.
    static const struct {
        const char *designed;
        const char *installed;
    } faces[] = {
        {"MS Sans Serif", "Liberation Sans"},
        {"Arial", "Liberation Sans"},
        {"Times New Roman", "Liberation Serif"},
    };
    // The designed names become other names of the installed families in
    // Qt's list of fonts, so a designed face is found at the first look.  A
    // plain substitution would find it only after fontconfig had sorted
    // every installed font as a fallback for the missing name.  Where a
    // stand-in is not installed, the substitution still names it.
    const QStringList installed = QFontDatabase::families();
    for (const auto &entry : faces) {
        const QString designed = QString::fromLatin1(entry.designed);
        const QString standIn = QString::fromLatin1(entry.installed);
        if (installed.contains(standIn))
            QPlatformFontDatabase::registerAliasToFontFamily(standIn, designed);
        else
            QFont::insertSubstitution(designed, standIn);
    }
}

void SetFieldFont(QLineEdit *field, const QFont &font)
{
    new AtFirstShow(field, nullptr, AtFirstShow::Hold::FontChanges);
    field->setFont(font);
}

} // namespace look
