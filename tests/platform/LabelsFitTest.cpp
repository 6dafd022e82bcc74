// Every word the game shows fits where it is shown, in every language it speaks: the labels of
// every scene (with the rate prompt up), and the parental gate's title, keys and every question
// it can ask, laid out in the labels' font at their sizes as the window lays them out.
#include <SDL.h>
#include <SDL_ttf.h>
#include <gtest/gtest.h>

#include <algorithm>
#include <cctype>
#include <fstream>
#include <map>
#include <set>
#include <string>
#include <vector>

#include "engine/GameObject.h"
#include "engine/Text.h"
#include "engine/Transform.h"
#include "platform/sdl/TextCache.h"
#include "runtime/RatePrompt.h"
#include "services/GateQuestion.h"
#include "services/ParentalGate.h"
#include "services/Preferences.h"
#include "services/Translation.h"
#include "shell/SceneIndex.h"
#include "support/Harness.h"

namespace {

using testing_support::Harness;

struct Shown {
    std::string where, text;
    float fontSize;
    rt::Vec2 box;
};

void collect(const rt::Transform& t, const std::string& scene, std::vector<Shown>& out) {
    if (const auto* label = t.gameObject().getComponent<rt::Text>(); label && !label->text.empty())
        out.push_back(
            {scene + " " + t.gameObject().name(), label->text, label->fontSize, label->size});
    for (const rt::Transform* child : t.children()) collect(*child, scene, out);
}

// Every label of every scene, the privacy note and the rate prompt up in the menu.
std::vector<Shown> everyLabel() {
    std::vector<Shown> out;
    Harness h(true);
    h.rt().prefs().setInt(rt::LocalRatePrompt::kLaunchKey, 5);
    for (const scene::Row& row : scene::kRows) {
        h.load(row.index);
        h.frames(3);
        if (row.index == scene::MainMenu) {
            auto& prompt = h.rt().localRatePrompt();
            for (int i = 0; i < prompt.eventsBeforePrompt; ++i) prompt.countEvent();
            prompt.requestShow();
            h.frames(3);
        }
        for (const rt::Transform* root : h.rt().roots())
            collect(*root, "scene " + std::to_string(row.index), out);
    }
    return out;
}

std::vector<std::string> languages() {
    std::vector<std::string> out = {"en"};
    std::ifstream in(std::string(SCOOP_SOURCE_DIR) + "/po/LINGUAS");
    for (std::string l; in >> l;) out.push_back(l);
    return out;
}

class Fonts {
public:
    Fonts() {
        TTF_Init();
        surface_ = SDL_CreateRGBSurfaceWithFormat(0, 16, 16, 32, SDL_PIXELFORMAT_ARGB8888);
        renderer_ = SDL_CreateSoftwareRenderer(surface_);
        rt::Log log;
        rt::sdl::TextCache cache(renderer_, log, std::string(SCOOP_ASSET_DIR) + "/fonts");
        path_ = cache.fontPath();
    }
    ~Fonts() {
        for (auto& [size, font] : fonts_) TTF_CloseFont(font);
        SDL_DestroyRenderer(renderer_);
        SDL_FreeSurface(surface_);
        TTF_Quit();
    }
    bool ok() const { return !path_.empty(); }
    // The text's size laid out at `px` pixels, wrapped at `wrap`.
    rt::Vec2 measure(const std::string& text, float px, float wrap) {
        const int size = std::max(1, static_cast<int>(px + 0.5f));
        TTF_Font*& font = fonts_[size];
        if (!font) {
            font = TTF_OpenFont(path_.c_str(), size);
            TTF_SetFontWrappedAlign(font, TTF_WRAPPED_ALIGN_CENTER);
        }
        SDL_Surface* s = TTF_RenderUTF8_Blended_Wrapped(font, text.c_str(), {255, 255, 255, 255},
                                                        static_cast<Uint32>(wrap));
        if (!s) return {1e9f, 1e9f};
        const rt::Vec2 out{static_cast<float>(s->w), static_cast<float>(s->h)};
        SDL_FreeSurface(s);
        return out;
    }
    int width(const std::string& text, float px) {
        measure("x", px, 10000);
        int w = 0, h = 0;
        TTF_SizeUTF8(fonts_[std::max(1, static_cast<int>(px + 0.5f))], text.c_str(), &w, &h);
        return w;
    }

private:
    SDL_Surface* surface_ = nullptr;
    SDL_Renderer* renderer_ = nullptr;
    std::string path_;
    std::map<int, TTF_Font*> fonts_;
};

void expectFits(Fonts& fonts, const std::string& language, const Shown& s) {
    const std::string shown = rt::translate(s.text);
    const rt::Vec2 size = fonts.measure(shown, s.fontSize, s.box.x);
    EXPECT_LE(size.x, s.box.x + 1) << language << ", " << s.where << ": \"" << shown << "\"";
    EXPECT_LE(size.y, s.box.y + 1) << language << ", " << s.where << ": \"" << shown << "\" is "
                                   << size.y << " high in a box " << s.box.y << " high";
}

TEST(LabelsFit, EveryLabelOfEverySceneFitsItsBoxInEveryLanguage) {
    Fonts fonts;
    ASSERT_TRUE(fonts.ok()) << "no font for the labels";
    const std::vector<Shown> labels = everyLabel();
    ASSERT_GT(labels.size(), 20u);
    rt::Log log;
    for (const std::string& language : languages()) {
        ASSERT_EQ(rt::useLanguage(language, SCOOP_LOCALE_DIR, log), language);
        for (const Shown& s : labels) expectFits(fonts, language, s);
    }
    rt::useLanguage("en", SCOOP_LOCALE_DIR, log);
}

// A label with a letter in it is words; the game's own name stays as it is everywhere.
bool words(const std::string& text) {
    if (text == "Scoop Studio") return false;
    for (char c : text)
        if (std::isalpha(static_cast<unsigned char>(c))) return true;
    return false;
}

// The texts a language's .po file translates (its msgid with a msgstr that is not empty; a
// translation may read as the English does, "Privacy" in Dutch).
std::set<std::string> translatedIn(const std::string& language) {
    std::ifstream in(std::string(SCOOP_SOURCE_DIR) + "/po/" + language + ".po");
    std::set<std::string> out;
    std::string line, msgid, msgstr, *into = nullptr;
    auto quoted = [](const std::string& l) {
        const std::size_t a = l.find('"'), b = l.rfind('"');
        std::string s = a < b ? l.substr(a + 1, b - a - 1) : std::string();
        for (std::size_t i = s.find("\\\""); i != std::string::npos; i = s.find("\\\"", i))
            s.replace(i, 2, "\"");
        return s;
    };
    auto done = [&] {
        if (!msgid.empty() && !msgstr.empty()) out.insert(msgid);
        msgid.clear(), msgstr.clear(), into = nullptr;
    };
    while (std::getline(in, line)) {
        if (line.rfind("msgid ", 0) == 0) {
            done();
            msgid = quoted(line), into = &msgid;
        } else if (line.rfind("msgstr ", 0) == 0) {
            msgstr = quoted(line), into = &msgstr;
        } else if (!line.empty() && line[0] == '"' && into) {
            *into += quoted(line);
        } else {
            into = nullptr;
        }
    }
    done();
    return out;
}

TEST(LabelsFit, EveryWordOnScreenHasItsTranslationInEveryLanguage) {
    const std::vector<Shown> labels = everyLabel();
    for (const std::string& language : languages()) {
        if (language == "en") continue;
        const std::set<std::string> translated = translatedIn(language);
        ASSERT_GT(translated.size(), 10u) << language;
        for (const Shown& s : labels) {
            if (!words(s.text)) continue;
            EXPECT_TRUE(translated.count(s.text))
                << language << ", " << s.where << ": \"" << s.text
                << "\" has no translation (mark it N_(...) and run ./run pot)";
        }
    }
}

TEST(LabelsFit, TheGatesWordsFitItsCardInEveryLanguage) {
    Fonts fonts;
    ASSERT_TRUE(fonts.ok());
    // The card's title band and question line, and its OK key, as the gate card lays them out
    // (in the gate's own units).
    const rt::ParentalGate::Box card = rt::ParentalGate::card();
    const rt::ParentalGate::Box ok = rt::ParentalGate::box(rt::ParentalGate::Key::Enter);
    rt::Log log;
    for (const std::string& language : languages()) {
        ASSERT_EQ(rt::useLanguage(language, SCOOP_LOCALE_DIR, log), language);
        expectFits(fonts, language, {"gate title", "For grown-ups", 56, {card.w - 180, 130}});
        expectFits(fonts, language, {"gate OK key", "OK", 56, {ok.w, ok.h}});
        // The widest questions the gate can ask in this language: those of its widest
        // numbers' words, wrapped as the card wraps them.
        auto widest = [&](int from, int to, std::size_t count) {
            std::vector<std::pair<int, int>> words;
            for (int n = from; n <= to; ++n)
                words.emplace_back(fonts.width(rt::numberInWords(n, language), 40), n);
            std::sort(words.rbegin(), words.rend());
            words.resize(count);
            return words;
        };
        for (const auto& [wa, a] : widest(21, 99, 4))
            for (const auto& [wb, b] : widest(21, 99, 4))
                expectFits(
                    fonts, language,
                    {"gate question", rt::gateQuestionText(a, b, false), 40, {card.w - 80, 110}});
        for (const auto& [wa, a] : widest(11, 25, 3))
            for (const auto& [wb, b] : widest(5, 9, 2))
                expectFits(
                    fonts, language,
                    {"gate question", rt::gateQuestionText(a, b, true), 40, {card.w - 80, 110}});
    }
    rt::useLanguage("en", SCOOP_LOCALE_DIR, log);
}

}  // namespace
