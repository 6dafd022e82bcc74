// The gate's numbers in each language's words: every number the gate can ask (its sums add
// two numbers from 21 to 99, its products one from 11 to 25 and one from 5 to 9), held against
// ICU's spell-out rules, and the forms each language is known to be tricky with.
#include "services/NumberWords.h"

#include <gtest/gtest.h>
#include <unicode/rbnf.h>
#include <unicode/unistr.h>

#include <memory>
#include <string>

namespace {

const char* const kLanguages[] = {"de", "fr", "es", "it", "pt_BR", "nl", "pl"};

// ICU's words for n, without the soft hyphens it puts between the parts of a long word.
std::string icuWords(const char* language, int n) {
    UErrorCode status = U_ZERO_ERROR;
    icu::RuleBasedNumberFormat format(icu::URBNF_SPELLOUT, icu::Locale(language), status);
    if (U_FAILURE(status)) return "(no ICU rules: " + std::string(u_errorName(status)) + ")";
    icu::UnicodeString words;
    format.format(n, words);
    words.findAndReplace(icu::UnicodeString(static_cast<UChar>(0x00AD)), icu::UnicodeString());
    std::string out;
    words.toUTF8String(out);
    return out;
}

TEST(NumberWords, EveryNumberTheGateAsksIsWrittenAsIcuSpellsIt) {
    for (const char* language : kLanguages)
        for (int n = 5; n <= 99; ++n)
            EXPECT_EQ(rt::numberInWords(n, language), icuWords(language, n))
                << language << " " << n;
}

TEST(NumberWords, TheFormsEachLanguageIsKnownForAreRight) {
    const struct {
        const char* language;
        int n;
        const char* words;
    } cases[] = {
        {"de", 21, "einundzwanzig"},     {"de", 30, "dreißig"},
        {"de", 97, "siebenundneunzig"},  {"fr", 21, "vingt-et-un"},
        {"fr", 71, "soixante-et-onze"},  {"fr", 77, "soixante-dix-sept"},
        {"fr", 80, "quatre-vingts"},     {"fr", 81, "quatre-vingt-un"},
        {"fr", 91, "quatre-vingt-onze"}, {"es", 22, "veintidós"},
        {"es", 16, "dieciséis"},         {"es", 45, "cuarenta y cinco"},
        {"it", 21, "ventuno"},           {"it", 23, "ventitré"},
        {"it", 38, "trentotto"},         {"pt_BR", 21, "vinte e um"},
        {"pt_BR", 16, "dezesseis"},      {"nl", 22, "tweeëntwintig"},
        {"nl", 21, "eenentwintig"},      {"nl", 80, "tachtig"},
        {"pl", 45, "czterdzieści pięć"}, {"pl", 19, "dziewiętnaście"},
        {"pt", 33, "trinta e três"},     {"de_AT", 25, "fünfundzwanzig"},
    };
    for (const auto& c : cases) EXPECT_EQ(rt::numberInWords(c.n, c.language), c.words) << c.n;
}

TEST(NumberWords, EnglishAndUnknownLanguagesSpeakEnglish) {
    EXPECT_EQ(rt::numberInWords(45, "en"), "forty-five");
    EXPECT_EQ(rt::numberInWords(113, "sv"), "one hundred and thirteen");
    EXPECT_EQ(rt::numberInWords(150, "de"), "150") << "beyond the words kept for a language";
}

}  // namespace
