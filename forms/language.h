// Which language the program speaks: the first of the desktop's languages
// that it has a translation for, Russian (the design's language) where it
// has none.  Qt's own texts (the line edits' context menus, the scroll
// bars' menus) follow the same language.
#pragma once

#include <QString>
#include <QStringList>
#include <QTranslator>

#include <memory>

namespace Language {

// The design's language, and the one spoken where the desktop asks for a
// language without a translation (C, POSIX, German, ...).
inline const QString Default = QStringLiteral("ru");

// The languages built in, as codes, the design's first.
QStringList BuiltIn();

// The first of `uiLanguages` (as QLocale::uiLanguages() gives them:
// "en-GB", "de", "zh-Hant-HK") that has a translation, as a code; a tag
// with a region or a script falls back to its language, and a variant
// without a translation to a built-in variant its players read (European
// Portuguese to Brazilian, Bokmål to Nynorsk, the Chinese of each region to
// its script's).  Default where none has one.
QString Choose(const QStringList &uiLanguages);

// The translations of one language, the program's and Qt's own, installed
// into the application for as long as they live.  Start-up owns them, as it
// owns the models and the windows.
class Translators
{
public:
    Translators() = default;
    ~Translators();
    Translators(const Translators &) = delete;
    Translators &operator=(const Translators &) = delete;

    // Makes `language` the language of every text made from now on.
    // Replaces what an earlier call installed.
    void install(const QString &language);

    // The language installed last; Default before any.
    const QString &current() const { return m_language; }

private:
    void remove();

    QTranslator m_program;
    QTranslator m_qt;
    QString m_language = Default;
};

// The program's translation into `language` on its own, installed
// nowhere: for the texts made before the application object exists (the
// command line's), which ask it directly.  Russian's holds only the forms
// of its counts.
std::unique_ptr<QTranslator> Translation(const QString &language);

} // namespace Language
