// The language of the words shown: chosen from the flag or the system, looked up in the
// catalogues the build made from po/, English where there is none.
#include "services/Translation.h"

#include <gtest/gtest.h>

#include <cstdlib>
#include <map>
#include <optional>
#include <string>
#include <vector>

#include "services/GateQuestion.h"

namespace {

// Sets the locale variables for one test and puts them back after it; the language goes
// back to English.
class TranslationTest : public testing::Test {
protected:
    // Clears the locale variables so that the machine's own settings cannot decide a case. Each
    // old value is copied into a string first, because the pointer from getenv may not outlive a
    // later setenv or unsetenv.
    void SetUp() override {
        for (const char* name : kNames) {
            const char* v = std::getenv(name);
            saved_[name] = v ? std::optional<std::string>(v) : std::nullopt;
            unsetenv(name);
        }
    }
    // The environment and the chosen language belong to the whole process, not to the fixture, so
    // without this both would leak into tests that run later. A variable that was unset is unset
    // again rather than set to "".
    void TearDown() override {
        for (const auto& [name, value] : saved_) {
            if (value)
                setenv(name.c_str(), value->c_str(), 1);
            else
                unsetenv(name.c_str());
        }
        rt::useLanguage("en", SCOOP_LOCALE_DIR, log_);
    }
    // A case may set only variables named here: others would be neither cleared between cases nor
    // restored at the end.
    static constexpr const char* kNames[] = {"LANGUAGE", "LC_ALL", "LC_MESSAGES", "LANG"};
    // nullopt means the variable was not set, which is not the same as set to an empty string.
    std::map<std::string, std::optional<std::string>> saved_;
    rt::Log log_;
};

// A flag beats the environment; LC_ALL beats LC_MESSAGES, which beats LANG. LANGUAGE may hold a
// list, so "pl:en" beside LANG=de_DE gives "pl". The encoding is cut off, the country stays:
// "nl_NL.UTF-8" gives "nl_NL".
TEST_F(TranslationTest, TheLanguageComesFromTheFlagThenTheSystem) {
    const struct {
        const char* flag;
        std::map<std::string, std::string> env;
        const char* expected;
    } cases[] = {
        {"de", {}, "de"},
        {"fr_FR.UTF-8", {{"LANG", "de_DE.UTF-8"}}, "fr_FR"},
        {"pt_BR", {}, "pt_BR"},
        {"", {{"LANG", "nl_NL.UTF-8"}}, "nl_NL"},
        {"", {{"LANG", "de_DE.UTF-8"}, {"LC_MESSAGES", "it_IT.UTF-8"}}, "it_IT"},
        {"", {{"LC_MESSAGES", "it_IT"}, {"LC_ALL", "es_ES.UTF-8"}}, "es_ES"},
        {"", {{"LANG", "de_DE"}, {"LANGUAGE", "pl:en"}}, "pl"},
        {"", {{"LANG", "C.UTF-8"}}, "en"},
        {"", {{"LANG", "POSIX"}}, "en"},
        {"", {}, "en"},
        // What would reach outside the catalogues' folder is no language.
        {"", {{"LANG", "../../../etc/x"}}, "en"},
        {"de/../../x", {}, "en"},
    };
    for (const auto& c : cases) {
        // Without this, LC_ALL from the es_ES row would still be set for the rows after it.
        for (const char* name : kNames) unsetenv(name);
        for (const auto& [name, value] : c.env) setenv(name.c_str(), value.c_str(), 1);
        EXPECT_EQ(rt::requestedLanguage(c.flag), c.expected) << "flag '" << c.flag << "'";
    }
}

TEST_F(TranslationTest, LanguageCodes) {
    for (const char* good : {"de", "pt_BR", "fr_FR.UTF-8", "ca_ES@valencia", "fil"})
        EXPECT_TRUE(rt::isLanguageCode(good)) << good;
    for (const char* bad : {"", "d", "deutsch", "de/x", "../de", "de_DE/..", "de DE", "C"})
        EXPECT_FALSE(rt::isLanguageCode(bad)) << bad;
}

// Italian and Dutch keep the English word "Privacy", so that check alone could not tell their
// catalogues from the fallback; "Rate" and the longer question can.
TEST_F(TranslationTest, EveryLanguageShowsItsOwnWordsForTheGrownUps) {
    const struct {
        const char* language;
        const char* privacy;
        const char* rate;
    } cases[] = {
        {"de", "Datenschutz", "Bewerten"},   {"fr", "Confidentialité", "Noter"},
        {"es", "Privacidad", "Valorar"},     {"it", "Privacy", "Valuta"},
        {"pt_BR", "Privacidade", "Avaliar"}, {"nl", "Privacy", "Beoordelen"},
        {"pl", "Prywatność", "Oceń"},
    };
    for (const auto& c : cases) {
        // The result is the language really in use, "en" after a fallback, so the checks below
        // mean nothing unless it matches.
        ASSERT_EQ(rt::useLanguage(c.language, SCOOP_LOCALE_DIR, log_), c.language);
        EXPECT_EQ(rt::currentLanguage(), c.language);
        EXPECT_EQ(rt::translate("Privacy"), c.privacy) << c.language;
        EXPECT_EQ(rt::translate("Rate"), c.rate) << c.language;
        EXPECT_NE(rt::translate("Do you like this game?"), "Do you like this game?") << c.language;
        EXPECT_EQ(rt::translate("a text nobody translated"), "a text nobody translated");
        // An empty label stays empty: gettext would answer it with the catalogue's header.
        EXPECT_EQ(rt::translate(""), "") << c.language;
    }
}

// The line count is checked as a running total: one for sv, a second for the folder without
// catalogues, and still two after de_AT and en_GB, which must succeed silently.
TEST_F(TranslationTest, AMissingCatalogueFallsBackToEnglishWithOneLine) {
    std::vector<std::string> lines;
    log_.addSink([&lines](rt::LogLevel, std::string_view line) { lines.emplace_back(line); });
    EXPECT_EQ(rt::useLanguage("sv", SCOOP_LOCALE_DIR, log_), "en");
    EXPECT_EQ(rt::translate("Privacy"), "Privacy");
    ASSERT_EQ(lines.size(), 1u);
    EXPECT_NE(lines[0].find("language sv"), std::string::npos) << lines[0];
    EXPECT_EQ(rt::useLanguage("de", "/nonexistent/locale", log_), "en");
    EXPECT_EQ(lines.size(), 2u);
    // A country without a catalogue of its own takes its language's.
    EXPECT_EQ(rt::useLanguage("de_AT", SCOOP_LOCALE_DIR, log_), "de");
    EXPECT_EQ(rt::translate("Privacy"), "Datenschutz");
    // English needs no catalogue.
    EXPECT_EQ(rt::useLanguage("en_GB", SCOOP_LOCALE_DIR, log_), "en");
    EXPECT_EQ(rt::translate("Privacy"), "Privacy");
    EXPECT_EQ(lines.size(), 2u);
}

TEST_F(TranslationTest, TheGateAsksInTheLanguageWithItsNumberWords) {
    for (const char* language : {"de", "fr", "es", "it", "pt_BR", "nl", "pl"}) {
        ASSERT_EQ(rt::useLanguage(language, SCOOP_LOCALE_DIR, log_), language);
        // Every question the gate can ask, by its text: no two share one, so a question's
        // text tells its numbers, and its answer must be theirs.
        std::map<std::string, int> answers;
        // 21 to 99 is 79 numbers and 11 to 25 is 15, so 6241 sums and 75 products make 6316 texts.
        // Two equal texts would share a map key and lower the size. These ranges must cover
        // whatever makeGateQuestion can draw, or the lookup below fails.
        for (int a = 21; a <= 99; ++a)
            for (int b = 21; b <= 99; ++b) answers[rt::gateQuestionText(a, b, false)] = a + b;
        for (int a = 11; a <= 25; ++a)
            for (int b = 5; b <= 9; ++b) answers[rt::gateQuestionText(a, b, true)] = a * b;
        EXPECT_EQ(answers.size(), 79u * 79u + 15u * 5u) << language << ": two questions alike";
        // The fixed seed makes a failure repeatable, with the same draws for each language.
        rt::SplitMix random(7);
        for (int i = 0; i < 40; ++i) {
            const rt::GateQuestion q = rt::makeGateQuestion(random);
            const auto known = answers.find(q.text);
            ASSERT_NE(known, answers.end()) << language << ": " << q.text;
            EXPECT_EQ(q.answer, known->second) << q.text;
            // Catches a question whose frame stayed English.
            EXPECT_EQ(q.text.find("What is"), std::string::npos) << q.text;
        }
    }
    rt::useLanguage("de", SCOOP_LOCALE_DIR, log_);
    // German puts the units before the tens, so 68 is "achtundsechzig", and 21 starts with "ein",
    // not "eins".
    EXPECT_EQ(rt::gateQuestionText(68, 45, false),
              "Wie viel ist achtundsechzig plus fünfundvierzig?");
    EXPECT_EQ(rt::gateQuestionText(21, 7, true), "Wie viel ist einundzwanzig mal sieben?");
    // Going back to English must drop the German words already in use.
    rt::useLanguage("en", SCOOP_LOCALE_DIR, log_);
    EXPECT_EQ(rt::gateQuestionText(68, 45, false), "What is sixty-eight plus forty-five?");
}

}  // namespace
