// Which language the program speaks: the first of the desktop's languages
// that it has a translation for, Russian (the design's language) where it
// has none.  Qt's own texts (the line edits' context menus, the scroll
// bars' menus) follow the same language.
#pragma once

#include <QString>
#include <QStringList>

#include <memory>

class QTranslator;

namespace Language {

// The design's language, and the one spoken where the desktop asks for a
// language without a translation (C, POSIX, German, ...).
inline const QString Default = QStringLiteral("ru");

// The languages built in, as codes, the design's first.
QStringList BuiltIn();

// The first of `uiLanguages` (as QLocale::uiLanguages() gives them:
// "en-GB", "de") that has a translation, as a code; a tag with a region
// falls back to its language.  Default where none has one.
QString Choose(const QStringList &uiLanguages);

// Makes `language` the language of every text made from now on: the
// program's translation and Qt's own.  Replaces what an earlier call
// installed.
void Install(const QString &language);

// The program's translation into `language` on its own, installed
// nowhere: for the texts made before the application object exists (the
// command line's), which ask it directly.  Russian's holds only the forms
// of its counts.
std::unique_ptr<QTranslator> Translation(const QString &language);

// The language installed last; Default before any.
QString Current();

// The pictures with words in them (the rules page's annotated windows) are
// drawn once per language: `name` in the design's language ("helpmain"),
// `name` and the language's code in another ("helpmain-en").
QString PictureName(const QString &name, const QString &language);
// The picture with words `name` in the current language, or the design's
// where that language has none.
QString Picture(const QString &name);

} // namespace Language
