#include "forms/language.h"

#include <QCoreApplication>
#include <QFile>
#include <QLibraryInfo>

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

namespace {

// Where the desktop's own variant of a language is not built in, the
// variant its players read as easily as their own, if that is built in:
// European (and African) Portuguese reads as Brazilian Portuguese does,
// Norwegian Bokmål's readers learn Nynorsk at school, and Chinese is
// Simplified in mainland China and Singapore, Traditional in Hong Kong and
// Macau.  A stand-in is tried right after its own tag, before the desktop's
// next language: the same language in another written standard is nearer
// to the player than a second language the desktop happens to list.
struct StandIn {
    QLatin1StringView tag;
    QLatin1StringView builtIn;
};
constexpr StandIn StandIns[] = {
    {QLatin1StringView("pt"), QLatin1StringView("pt_BR")},
    {QLatin1StringView("nb"), QLatin1StringView("nn")},
    {QLatin1StringView("no"), QLatin1StringView("nn")},
    {QLatin1StringView("zh_Hant"), QLatin1StringView("zh_TW")},
    {QLatin1StringView("zh_HK"), QLatin1StringView("zh_TW")},
    {QLatin1StringView("zh_MO"), QLatin1StringView("zh_TW")},
    {QLatin1StringView("zh"), QLatin1StringView("zh_CN")},
};

// The forms of a desktop's tag to look for, nearest first: the tag
// itself, its language with its region (a script left out), then ever
// shorter heads of it down to the language alone.  "zh-Hant-HK" gives
// zh_Hant_HK, zh_HK, zh_Hant, zh.
QStringList FormsOf(const QString &tag)
{
    QStringList parts = tag.split(u'_');
    parts.first() = parts.first().toLower();
    QStringList forms{parts.join(u'_')};
    if (parts.size() > 2)
        forms << parts.first() + u'_' + parts.last();
    for (qsizetype kept = parts.size() - 1; kept > 0; --kept)
        forms << parts.mid(0, kept).join(u'_');
    forms.removeDuplicates();
    return forms;
}

} // namespace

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
        const QStringList forms = FormsOf(tag);
        for (const QString &form : forms)
            if (available(form))
                return form;
        for (const QString &form : forms)
            for (const StandIn &standIn : StandIns)
                if (form == standIn.tag && available(standIn.builtIn))
                    return standIn.builtIn;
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

void Translators::install(const QString &language)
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
    // Before any face is made: the faces of the language's script.
    look::WriteIn(language);
}

} // namespace Language
