#pragma once
// The language of the few words the game shows (for grown-ups: the privacy note, the gate, the
// prompts, the panels' titles). Labels keep their English text; the window shows each one in
// the chosen language, looked up in the gettext catalogue "scoop-studio" (po/*.po, built into
// <locale folder>/<language>/LC_MESSAGES/scoop-studio.mo). A text with no translation shows
// in English.
#include <string>
#include <string_view>

#include "engine/Log.h"

// Marks an English text the game shows, for xgettext (po/): the text itself, unchanged.
#define N_(text) text

namespace rt {

// Whether `code` reads as a language: two or three letters, a country after "_" ("pt_BR"),
// and optionally a character set and a variant ("de_DE.UTF-8@euro").
bool isLanguageCode(const std::string& code);

// The language asked for: `code` when not empty ("de", "pt_BR", "fr_FR.UTF-8"), else the
// system's (the first of LANGUAGE, then LC_ALL, LC_MESSAGES, LANG), as a catalogue name ("de",
// "pt_BR"); "en" for English, C and POSIX, and for anything that does not read as a language.
std::string requestedLanguage(const std::string& code);

// Uses `language` from now on, with the catalogues in `localeFolder`. Falls back to English,
// with one line in the log, when there is no catalogue for it. Returns the language in use.
std::string useLanguage(const std::string& language, const std::string& localeFolder, Log& log);

// The language in use ("en" until useLanguage chose another).
const std::string& currentLanguage();

// `english` in the language in use; `english` itself when there is no translation.
std::string translate(std::string_view english);

}  // namespace rt
