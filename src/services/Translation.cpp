#include "services/Translation.h"

#include <libintl.h>

#include <cctype>
#include <clocale>
#include <cstdlib>
#include <filesystem>
#include <system_error>

namespace rt {
namespace {

constexpr const char* kDomain = "scoop-studio";

std::string gLanguage = "en";
bool gCatalogue = false;

bool letters(std::string_view s, std::size_t from, std::size_t to) {
    if (to > s.size() || from >= to) return false;
    for (std::size_t i = from; i < to; ++i)
        if (!std::isalpha(static_cast<unsigned char>(s[i]))) return false;
    return true;
}

// "pt_BR.UTF-8@euro" -> "pt_BR"; "C", "POSIX", "" and what is no language -> "en". The name
// becomes part of a path: nothing but letters and one "_" gets there.
std::string catalogueName(const std::string& code) {
    if (code == "C" || code == "POSIX" || code.rfind("C.", 0) == 0 || !isLanguageCode(code))
        return "en";
    return code.substr(0, code.find_first_of(".@"));
}

// The catalogue's file for `language`, or for its language without the country ("de_AT" ->
// "de"); empty when neither is there.
std::string catalogueFor(const std::string& language, const std::string& folder) {
    std::error_code ec;
    for (const std::string& name : {language, language.substr(0, language.find('_'))}) {
        const std::filesystem::path file =
            std::filesystem::path(folder) / name / "LC_MESSAGES" / (std::string(kDomain) + ".mo");
        if (std::filesystem::is_regular_file(file, ec)) return name;
    }
    return {};
}

}  // namespace

bool isLanguageCode(const std::string& code) {
    const std::string_view name = std::string_view(code).substr(0, code.find_first_of(".@"));
    const std::size_t bar = name.find('_');
    const std::size_t language = bar == std::string_view::npos ? name.size() : bar;
    if (language < 2 || language > 3 || !letters(name, 0, language)) return false;
    if (bar != std::string_view::npos && !letters(name, bar + 1, name.size())) return false;
    const std::string_view rest = std::string_view(code).substr(name.size());
    for (char c : rest)
        if (!std::isalnum(static_cast<unsigned char>(c)) && c != '.' && c != '@' && c != '-' &&
            c != '_')
            return false;
    return true;
}

std::string requestedLanguage(const std::string& code) {
    if (!code.empty()) return catalogueName(code);
    // LANGUAGE is a list of the user's languages for messages ("de:en"): its first one.
    if (const char* list = std::getenv("LANGUAGE"); list && *list) {
        const std::string first = std::string(list).substr(0, std::string(list).find(':'));
        if (!first.empty()) return catalogueName(first);
    }
    for (const char* name : {"LC_ALL", "LC_MESSAGES", "LANG"})
        if (const char* value = std::getenv(name); value && *value) return catalogueName(value);
    return "en";
}

std::string useLanguage(const std::string& language, const std::string& localeFolder, Log& log) {
    gLanguage = "en";
    gCatalogue = false;
    if (language == "en" || language.rfind("en_", 0) == 0) return gLanguage;
    const std::string found = catalogueFor(language, localeFolder);
    if (found.empty()) {
        log.info("language " + language + ": no translation in " + localeFolder +
                 "; the words are in English");
        return gLanguage;
    }
#ifdef __GLIBC__
    // glibc takes the language from LANGUAGE, which it reads in any locale but "C": the
    // system may have no locale of that language installed, and needs none for messages.
    const char* messages = std::setlocale(LC_MESSAGES, "");
    if (!messages || std::string_view(messages) == "C" || std::string_view(messages) == "POSIX")
        std::setlocale(LC_MESSAGES, "C.UTF-8");
    setenv("LANGUAGE", found.c_str(), 1);
#else
    // Elsewhere (the page's C library) the locale's name is the catalogue's.
    std::setlocale(LC_MESSAGES, found.c_str());
#endif
    bindtextdomain(kDomain, localeFolder.c_str());
    bind_textdomain_codeset(kDomain, "UTF-8");
    textdomain(kDomain);  // also forgets what was looked up in the language before
    gLanguage = found;
    gCatalogue = true;
    return gLanguage;
}

const std::string& currentLanguage() {
    return gLanguage;
}

std::string translate(std::string_view english) {
    if (!gCatalogue || english.empty()) return std::string(english);
    const std::string key(english);
    return dgettext(kDomain, key.c_str());
}

}  // namespace rt
