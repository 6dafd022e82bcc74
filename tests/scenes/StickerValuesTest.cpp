// A sticker's preference value: what went into a dessert packs into a small integer and comes
// back out the same; the value of an older preference file (1) is a sticker earned with
// nothing recorded, and the book shows it as the sticker's own picture; a dessert with
// something recorded is drawn on a blank sticker from it.
#include <gtest/gtest.h>

#include <cstdlib>
#include <filesystem>
#include <fstream>
#include <memory>
#include <string>

#include "engine/Image.h"
#include "engine/Transform.h"
#include "scenes/effects/Stickers.h"
#include "services/Preferences.h"
#include "shell/SceneIndex.h"
#include "support/Harness.h"

namespace {

namespace st = scenes::stickers;
namespace fs = std::filesystem;
using testing_support::Harness;

TEST(StickerValues, WhatWentInPacksAndUnpacksTheSame) {
    // Creams are listed by place, so a gap in the middle (mango, none, strawberry) must survive
    // the round trip; toppings is a mask with one bit for each of six toppings, so 0b000101 is
    // toppings 0 and 2.
    const st::Made cases[] = {
        {},  // nothing recorded
        {.creams = {st::kStrawberry, st::kMango, st::kGrape}, .toppings = 0},
        {.creams = {st::kGrape, st::kGrape, st::kGrape}, .toppings = 0b111111},
        {.creams = {st::kMango, st::kNoCream, st::kStrawberry}, .toppings = 0b000101},
        {.creams = {st::kNoCream, st::kNoCream, st::kGrape}, .toppings = 0b100000},
    };
    for (const st::Made& m : cases) {
        const int v = st::pack(m);
        SCOPED_TRACE(v);
        EXPECT_GE(v, 1);
        // Bit 0 is set even when nothing is recorded, so an earned sticker can be told from a
        // stored 0.
        EXPECT_EQ(v % 2, 1) << "always odd";
        EXPECT_TRUE(st::unpack(v) == m);
    }
    // An older file's plain 1 therefore unpacks to an empty Made without any conversion.
    EXPECT_EQ(st::pack({}), 1) << "nothing recorded is the older files' value";
    // Different choices are different values.
    EXPECT_NE(st::pack(cases[1]), st::pack({.creams = {st::kMango, st::kStrawberry, st::kGrape}}));
    EXPECT_NE(st::pack(cases[1]), st::pack({.creams = cases[1].creams, .toppings = 1}));
}

TEST(StickerValues, ValuesPackCannotMakeReadAsNothingRecorded) {
    // Even numbers lack the low bit that pack sets; -1, -7 and 2147483647 are odd, so a parity
    // check alone would let them through and the range has to be checked too.
    for (const int v : {0, -1, -7, 2, 4, 1 << 20, 2147483647})
        EXPECT_TRUE(st::unpack(v) == st::Made{}) << v;
}

TEST(StickerValues, ThePicturesNameTheirCreamAndTopping) {
    // The lookup goes by picture name: a bite suffix still counts as its cream, while
    // scoop_mangosteen and fruit/mango must not pass for mango although the word is in them.
    const struct {
        const char* art;
        int cream;
    } creams[] = {
        {"desserts/scoop_strawberry", st::kStrawberry}, {"desserts/scoop_mango_bite1", st::kMango},
        {"desserts/scoop_grape_bite2", st::kGrape},     {"desserts/scoop_top", st::kNoCream},
        {"desserts/scoop_mangosteen", st::kNoCream},    {"fruit/mango", st::kNoCream}};
    for (const auto& c : creams) EXPECT_EQ(st::creamOf(c.art), c.cream) << c.art;
    // The index is the topping's bit number in the mask, from 0 for the cherry to 5 for the wafer;
    // -1 marks a picture that is no topping and must not be used as a shift.
    EXPECT_EQ(st::toppingOf("desserts/cherry"), 0);
    EXPECT_EQ(st::toppingOf("desserts/wafer"), 5);
    EXPECT_EQ(st::toppingOf("desserts/cone"), -1);
    EXPECT_EQ(st::scoopArt(st::kMango), "desserts/scoop_mango");
    EXPECT_EQ(st::scoopArt(st::kNoCream), "");
}

TEST(StickerValues, KeepingStoresTheNewestMakingAndSaysWhenTheStickerIsNew) {
    rt::MemoryPreferences prefs;
    const st::Made first{.creams = {st::kGrape, st::kGrape, st::kGrape}, .toppings = 1};
    // Creams and toppings both differ from the first making, so a merge of the two would show; 6
    // is bits 1 and 2.
    const st::Made second{.creams = {st::kMango, st::kStrawberry, st::kNoCream}, .toppings = 6};
    EXPECT_TRUE(st::keep(prefs, "Cone", first));
    EXPECT_TRUE(st::made(prefs, "Cone") == first);
    EXPECT_FALSE(st::keep(prefs, "Cone", second)) << "made again: not new";
    EXPECT_TRUE(st::made(prefs, "Cone") == second);
    EXPECT_FALSE(st::keep(prefs, "Pancake")) << "unknown";
    // Two makings of the cone and one refused name leave a single sticker counted.
    EXPECT_EQ(st::earnedCount(prefs), 1);
}

// Each test gets a folder of its own and starts the game on a preference file written there, so
// values are checked from the file's text through to the pictures in the book.
class StickerBookValues : public ::testing::Test {
protected:
    void SetUp() override {
        // mkdtemp replaces the X's in place, so it needs this writable string, which afterwards
        // holds the real folder name.
        std::string pattern = (fs::temp_directory_path() / "scoop-values-XXXXXX").string();
        ASSERT_NE(::mkdtemp(pattern.data()), nullptr);
        dir_ = pattern;
    }
    void TearDown() override { fs::remove_all(dir_); }
    // Opens the book on a launch of the game with a preference file of these lines.
    void openWith(Harness& h, std::unique_ptr<rt::FilePreferences>& prefs,
                  const std::string& lines) {
        {
            // The inner block closes the stream, so the whole file is written before
            // FilePreferences is created on it.
            std::ofstream out(dir_ / "preferences.txt");
            out << "scoop-studio preferences 1\nStartPolicy=100\nConsentSet=0\n"
                << lines << "end\n";
        }
        // The caller owns the preferences; the runtime is handed only a raw pointer, so each test
        // takes it back with setPrefs(nullptr) before its own pointer goes.
        prefs = std::make_unique<rt::FilePreferences>(dir_ / "preferences.txt", h.rt().log());
        h.rt().setPrefs(prefs.get());
        h.load(scene::MainMenu);
        h.frame();
        h.click("StickerBookButton");
        h.seconds(0.6);
    }
    static std::string art(Harness& h, const std::string& name) {
        return h.object(name).getComponent<rt::Image>()->sprite.name;
    }
    fs::path dir_;
};

TEST_F(StickerBookValues, AnOlderFilesStickersShowTheirOwnPictures) {
    Harness h(true);
    std::unique_ptr<rt::FilePreferences> prefs;
    // Today's six stickers, each with the value 1 of an older file.
    openWith(h, prefs,
             "Sticker.ChocolateCone=1\nSticker.Cone=1\nSticker.Cup=1\nSticker.Box=1\n"
             "Sticker.StoveDish=1\nSticker.BoilingDish=1\n");
    for (const char* s : {"ChocolateCone", "Cone", "Cup", "Box", "StoveDish", "BoilingDish"}) {
        EXPECT_EQ(art(h, std::string("Sticker") + s), st::find(s)->art) << s;
        EXPECT_EQ(h.rt().find(std::string(s) + "Drawing"), nullptr) << s;
    }
    for (const char* s : {"StrawberryCream", "MangoCream", "GrapeCream", "Memory"})
        EXPECT_EQ(art(h, std::string("Sticker") + s), std::string(st::find(s)->art) + "_outline");
    EXPECT_TRUE(h.errors().empty());
    // prefs is declared after h and so destroyed first; without this the harness would be torn
    // down holding a dangling pointer.
    h.rt().setPrefs(nullptr);
}

TEST_F(StickerBookValues, ADessertsStickerIsDrawnFromWhatWentIntoIt) {
    Harness h(true);
    std::unique_ptr<rt::FilePreferences> prefs;
    // 0b01001 sets bits 0 and 3, which the book draws as ConeTopping1 and ConeTopping4, since
    // object names count from 1.
    const st::Made cone{.creams = {st::kGrape, st::kStrawberry, st::kMango}, .toppings = 0b01001};
    openWith(h, prefs, "Sticker.Cone=" + std::to_string(st::pack(cone)) + "\n");
    EXPECT_EQ(art(h, "StickerCone"), "stickers/badge");
    const rt::GameObject* drawing = h.rt().find("ConeDrawing");
    ASSERT_NE(drawing, nullptr);
    EXPECT_TRUE(drawing->transform().isChildOf(h.object("StickerCone").transform()));
    EXPECT_EQ(art(h, "ConeHolder"), "desserts/cone");
    // Scoops follow the order of creams: entry 0, grape, is ConeScoop1.
    EXPECT_EQ(art(h, "ConeScoop1"), "desserts/scoop_grape");
    EXPECT_EQ(art(h, "ConeScoop2"), "desserts/scoop_strawberry");
    EXPECT_EQ(art(h, "ConeScoop3"), "desserts/scoop_mango");
    EXPECT_EQ(art(h, "ConeTopping1"), "desserts/cherry");
    EXPECT_EQ(art(h, "ConeTopping4"), "desserts/candy_star");
    for (const char* absent : {"ConeTopping2", "ConeTopping3", "ConeTopping5", "ConeTopping6"})
        EXPECT_EQ(h.rt().find(absent), nullptr) << absent;
    h.rt().setPrefs(nullptr);
}

TEST_F(StickerBookValues, TheStarsCountTheStickersEarnedOfAllTheBooksPlaces) {
    Harness h(true);
    std::unique_ptr<rt::FilePreferences> prefs;
    openWith(h, prefs, "Sticker.Cone=1\nSticker.MangoCream=1\nSticker.Memory=1\n");
    // A place for every sticker the game gives: three creams, four desserts, the memory win
    // and two dishes.
    int places = 0, filled = 0;
    // Stars are found by name from 1 until one is missing, so a gap in the numbering would end the
    // count early.
    for (int i = 1; h.rt().find("StickerStar" + std::to_string(i)); ++i) {
        ++places;
        filled += art(h, "StickerStar" + std::to_string(i)) == "icons/star" ? 1 : 0;
    }
    EXPECT_EQ(places, 10);
    EXPECT_EQ(static_cast<int>(st::all().size()), 10);
    EXPECT_EQ(filled, 3);
    h.rt().setPrefs(nullptr);
}

}  // namespace
