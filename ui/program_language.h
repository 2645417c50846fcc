#pragma once

#include <QLocale>
#include <QString>
#include <QStringList>

#include "ui/shipped_languages.h"

namespace talvo {

// The player's language: the first of the desktop's user-interface languages
// (most wanted first, as DesktopUiLanguages or QLocale::uiLanguages() give
// them: "de_AT.UTF-8", "de-DE" or "de") that the game speaks, as the name of its catalogue ("de",
// "pt_BR"). A language the game ships in one country's form is given for every country
// ("pt-PT" and "pt" give "pt_BR"), except Chinese in traditional characters
// ("zh-TW", "zh-Hant"), which the simplified catalogue does not serve.
// English, or a list that reaches none of the shipped languages (a language
// the game does not ship), gives an empty string: the game's own English.
QString ChooseProgramLanguage(const QStringList& uiLanguages);

// What the choice of language reads from the process: the values of
// LANGUAGE, LC_ALL, LC_MESSAGES and LANG (empty when unset).
struct LanguageEnvironment {
    QString language;
    QString lcAll;
    QString lcMessages;
    QString lang;
};

// LANGUAGE, LC_ALL, LC_MESSAGES and LANG of this process.
LanguageEnvironment LanguageEnvironmentOfThisProcess();

// The desktop's user-interface languages as other desktop programs read them
// (gettext's rules), most wanted first: none when the locale that names the
// messages' language (LC_ALL, else LC_MESSAGES, else LANG) is unset, C or
// POSIX, in which case LANGUAGE is not read either; else the languages of
// LANGUAGE (a list separated by colons), then that locale ("de_AT.UTF-8").
QStringList DesktopUiLanguages(const LanguageEnvironment& environment);

// Installs the translations of the player's language, chosen from the
// desktop's languages of this process, for the game's texts, its rules' texts and Qt's own
// (the buttons of a message box, the menu of a text box, the names of keys).
// English loads nothing at all. Returns the language installed, or an empty
// string for English. Call once, after the application object is made and
// before any window is.
QString InstallProgramLanguage();

// A text of the game in the player's language before the application object
// exists (the start-up messages): the catalogue is read for this text alone.
QString StartUpText(const char* context, const char* source);

// The conventions of numbers and dates that go with the game's language
// (`language` as ChooseProgramLanguage gives it, empty for English): the
// desktop's own locale when it is of that language, so that its region's
// conventions stay, else the language's.
QLocale ProgramLocaleFor(const QString& language);

// The conventions of the language installed last (English before any).
// InstallLanguage also makes them Qt's default locale, so that every number
// and date a window shows follows the player's language.
QLocale ProgramLocale();

// Installs the translations of one shipped language; an empty or unknown
// language removes those installed before and goes back to English. False when
// the game's own translation could not be loaded.
bool InstallLanguage(const QString& language);

}  // namespace talvo
