#include "forms/language.h"

#include <QCoreApplication>
#include <QFile>
#include <QLibraryInfo>
#include <QLocale>

#include "look/fonts.h"

namespace Language {

namespace {

// The build compiles translations/verdolin_<code>.ts into the resources here.
const QString Translations = QStringLiteral(":/i18n");
const QString Prefix = QStringLiteral("verdolin_");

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

Translators::~Translators()
{
    remove();
}

std::unique_ptr<QTranslator> Translation(const QString &language)
{
    auto translation = std::make_unique<QTranslator>();
    // Without a translation every text is its source, the Russian one.
    if (!translation->load(Prefix + language, Translations))
        return std::make_unique<QTranslator>();
    return translation;
}

void Translators::remove()
{
    // An application that has already gone took its translators with it.
    if (!QCoreApplication::instance())
        return;
    QCoreApplication::removeTranslator(&m_program);
    QCoreApplication::removeTranslator(&m_qt);
}

void Translators::Install(const QString &language)
{
    remove();
    // Russian too has a translation: the forms of its plurals.
    if (m_program.load(Prefix + language, Translations))
        QCoreApplication::installTranslator(&m_program);
    // Qt ships its texts apart (Debian: qt6-translations-l10n); without
    // them its menus stay in English.
    if (m_qt.load(QStringLiteral("qtbase_") + language, QLibraryInfo::path(QLibraryInfo::TranslationsPath)))
        QCoreApplication::installTranslator(&m_qt);
    m_language = language;
    look::DrawScript(QLocale(language).script());
}

} // namespace Language
