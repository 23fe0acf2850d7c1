#include "forms/language.h"

#include <QCoreApplication>
#include <QFile>
#include <QLibraryInfo>
#include <QPointer>
#include <QTranslator>

#include "look/pictures.h"

namespace Language {

namespace {

// The build compiles translations/verdolin_<code>.ts into the resources here.
const QString Translations = QStringLiteral(":/i18n");
const QString Prefix = QStringLiteral("verdolin_");

QPointer<QTranslator> ProgramTexts;
QPointer<QTranslator> QtTexts;
QString Installed;

} // namespace

QStringList BuiltIn()
{
    // The build's list of the languages it compiles in.
    return QStringLiteral(VERDOLIN_LANGUAGES).split(u',');
}

QString Choose(const QStringList &uiLanguages)
{
    // Asked of each language in turn: a look at one file costs far less at
    // start-up than a listing of them all.  A code is letters and
    // underscores, as the file names have them, never a path.
    auto available = [](const QString &code) {
        if (code.isEmpty())
            return false;
        for (QChar c : code)
            if (!(c.isLetter() || c == u'_'))
                return false;
        return QFile::exists(Translations + u'/' + Prefix + code + QStringLiteral(".qm"));
    };
    for (QString tag : uiLanguages) {
        tag.replace(u'-', u'_');
        if (available(tag))
            return tag;
        const QString language = tag.section(u'_', 0, 0).toLower();
        if (available(language))
            return language;
    }
    return Default;
}

void Install(const QString &language)
{
    // Russian too has a translation: the forms of its plurals.
    if (!ProgramTexts) {
        ProgramTexts = new QTranslator(QCoreApplication::instance());
        QtTexts = new QTranslator(QCoreApplication::instance());
    }
    QCoreApplication::removeTranslator(ProgramTexts);
    QCoreApplication::removeTranslator(QtTexts);
    if (ProgramTexts->load(Prefix + language, Translations))
        QCoreApplication::installTranslator(ProgramTexts);
    // Qt ships its texts apart (Debian: qt6-translations-l10n); without
    // them its menus stay in English.
    if (QtTexts->load(QStringLiteral("qtbase_") + language, QLibraryInfo::path(QLibraryInfo::TranslationsPath)))
        QCoreApplication::installTranslator(QtTexts);
    Installed = language;
}

std::unique_ptr<QTranslator> Translation(const QString &language)
{
    auto translation = std::make_unique<QTranslator>();
    // Without a translation every text is its source, the Russian one.
    if (!translation->load(Prefix + language, Translations))
        return std::make_unique<QTranslator>();
    return translation;
}

QString Current()
{
    return Installed.isEmpty() ? Default : Installed;
}

QString PictureName(const QString &name, const QString &language)
{
    return language == Default ? name : name + u'-' + language;
}

QString Picture(const QString &name)
{
    const QString translated = PictureName(name, Current());
    return look::HasPicture(translated) ? translated : name;
}

} // namespace Language
