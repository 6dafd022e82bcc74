// What a grown-up reads, drawn in each language the game speaks: the privacy note, the parental
// gate and the rate prompt show other words (other pixels where their words are) than in
// English, and their labels' words are the language's.
#include <SDL.h>
#include <gtest/gtest.h>

#include <cstdint>
#include <fstream>
#include <functional>
#include <string>
#include <vector>

#include "engine/Text.h"
#include "platform/sdl/OffscreenPictures.h"
#include "platform/sdl/ParticleSim.h"
#include "runtime/RatePrompt.h"
#include "services/Device.h"
#include "services/ParentalGate.h"
#include "services/Preferences.h"
#include "services/Translation.h"
#include "shell/SceneIndex.h"
#include "support/Harness.h"

namespace {

using testing_support::Harness;

struct Area {
    int x, y, w, h;  // pixels of the 1500 x 1000 picture
};

// The picture of the main menu on a first launch after `setup`, in `language`.
std::vector<std::uint32_t> picture(const std::string& language,
                                   const std::function<void(Harness&)>& setup) {
    rt::Log log;
    rt::useLanguage(language, SCOOP_LOCALE_DIR, log);
    Harness h(true);
    setup(h);
    rt::sdl::OffscreenPictures pictures(h.rt().log(), SCOOP_ASSET_DIR);
    rt::sdl::ParticleWorld particles;
    SDL_Surface* s = pictures.render(h.rt(), particles);
    std::vector<std::uint32_t> out;
    if (!s) return out;
    SDL_LockSurface(s);
    for (int y = 0; y < s->h; ++y) {
        const auto* row = reinterpret_cast<const std::uint32_t*>(
            static_cast<const Uint8*>(s->pixels) + y * s->pitch);
        out.insert(out.end(), row, row + s->w);
    }
    SDL_UnlockSurface(s);
    rt::useLanguage("en", SCOOP_LOCALE_DIR, log);
    return out;
}

int differing(const std::vector<std::uint32_t>& a, const std::vector<std::uint32_t>& b, Area in) {
    int n = 0;
    for (int y = in.y; y < in.y + in.h; ++y)
        for (int x = in.x; x < in.x + in.w; ++x) {
            const std::size_t i = static_cast<std::size_t>(y) * 1500 + static_cast<std::size_t>(x);
            if (i < a.size() && i < b.size() && a[i] != b[i]) ++n;
        }
    return n;
}

std::vector<std::string> languages() {
    std::vector<std::string> out;
    std::ifstream in(std::string(SCOOP_SOURCE_DIR) + "/po/LINGUAS");
    for (std::string l; in >> l;) out.push_back(l);
    return out;
}

void privacyUp(Harness& h) {
    h.load(scene::MainMenu);
    h.seconds(1.5);  // the note has come in
}

void gateUp(Harness& h) {
    h.rt().prefs().setInt("StartPolicy", 100);
    h.load(scene::MainMenu);
    h.frame();
    h.rt().parentalGate().seed(3);
    h.rt().device().openUrl("https://example.org/listing");
    h.frame();
}

void ratePromptUp(Harness& h) {
    h.rt().prefs().setInt("StartPolicy", 100);
    h.rt().prefs().setInt(rt::LocalRatePrompt::kLaunchKey, 5);
    h.load(scene::MainMenu);
    h.frame();
    auto& prompt = h.rt().localRatePrompt();
    for (int i = 0; i < prompt.eventsBeforePrompt; ++i) prompt.countEvent();
    prompt.requestShow();
    h.seconds(1);
}

TEST(TranslatedPictures, TheNoteTheGateAndThePromptShowTheLanguagesWords) {
    const std::vector<std::uint32_t> note = picture("en", privacyUp);
    const std::vector<std::uint32_t> gate = picture("en", gateUp);
    const std::vector<std::uint32_t> prompt = picture("en", ratePromptUp);
    ASSERT_FALSE(note.empty());
    // Where the words are: the note's paragraphs, the gate card's title and question, the
    // prompt's question in the middle of the picture.
    const Area noteWords{200, 250, 1100, 420}, gateWords{300, 100, 900, 250},
        promptWords{450, 380, 600, 140};
    for (const std::string& language : languages()) {
        EXPECT_GT(differing(note, picture(language, privacyUp), noteWords), 2000) << language;
        EXPECT_GT(differing(gate, picture(language, gateUp), gateWords), 2000) << language;
        EXPECT_GT(differing(prompt, picture(language, ratePromptUp), promptWords), 1000)
            << language;
        // The same picture again in English is the same picture: the words made the change.
    }
    EXPECT_EQ(differing(note, picture("en", privacyUp), {0, 0, 1500, 1000}), 0);
}

TEST(TranslatedPictures, TheLabelsOfTheNoteAndThePromptReadInTheLanguage) {
    rt::Log log;
    for (const std::string& language : languages()) {
        ASSERT_EQ(rt::useLanguage(language, SCOOP_LOCALE_DIR, log), language);
        Harness h(true);
        ratePromptUp(h);
        for (const char* name : {"PrivacyText1", "PrivacyText2", "PrivacyText3", "PrivacyText4",
                                 "RatePromptQuestion"}) {
            const rt::Text* label = h.object(name).getComponent<rt::Text>();
            ASSERT_NE(label, nullptr) << name;
            EXPECT_NE(rt::translate(label->text), label->text) << language << " " << name;
        }
        Harness g(true);
        gateUp(g);
        ASSERT_TRUE(g.gateUp());
        EXPECT_FALSE(g.rt().parentalGate().question().empty());
        EXPECT_EQ(g.rt().parentalGate().question().find("What is"), std::string::npos)
            << language << ": " << g.rt().parentalGate().question();
    }
    rt::useLanguage("en", SCOOP_LOCALE_DIR, log);
}

}  // namespace
