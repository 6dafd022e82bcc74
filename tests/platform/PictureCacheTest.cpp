// What the window's picture cache knows about a picture: plain-colour pictures, opaque ones,
// and rasterised pictures kept on disk for the next launch.
#include "platform/sdl/PictureCache.h"
#include "platform/sdl/ScenePictureLog.h"

#include <SDL_image.h>
#include <gtest/gtest.h>

#include <filesystem>
#include <fstream>

namespace {

namespace fs = std::filesystem;

// The cases share one opening tag and differ only in what stands inside it, so a wrong answer
// points at the shape or attribute named in the trace. Where plain is false, colour stays {} and
// is not compared.
TEST(PlainPictures, OneRectangleOfOneColourOverTheWholePictureIsPlain) {
    struct Case {
        const char* what;
        const char* svg;
        bool plain;
        rt::Color colour;
    };
    // The tag opens an svg element of 100 x 50 and leaves it open; the text of a case has to close
    // it.
    const char* head = "<svg xmlns='http://www.w3.org/2000/svg' width='100' height='50'>";
    const Case cases[] = {
        {"a veil",
         "<!-- dark --><rect x='0' y='0' width='100' height='50' fill='#2a1a40' "
         "fill-opacity='0.5'/></svg>",
         true,
         {0x2a / 255.f, 0x1a / 255.f, 0x40 / 255.f, 0.5f}},
        {"short colour, no position",
         "<rect width='100' height='50' fill='#fff'/></svg>",
         true,
         {1, 1, 1, 1}},
        {"rounded corners", "<rect width='100' height='50' rx='4' fill='#fff'/></svg>", false, {}},
        {"a stroke", "<rect width='100' height='50' fill='#fff' stroke='#000'/></svg>", false, {}},
        {"not the whole picture", "<rect width='90' height='50' fill='#fff'/></svg>", false, {}},
        {"two shapes",
         "<rect width='100' height='50' fill='#fff'/><circle cx='5' cy='5' r='5'/></svg>",
         false,
         {}},
        {"a gradient", "<rect width='100' height='50' fill='url(#g)'/></svg>", false, {}},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.what);
        // The size passed in matches the one in head. A rectangle 90 wide therefore leaves a strip
        // 10 wide uncovered and is not plain.
        const std::optional<rt::Color> got =
            rt::sdl::svgPlainColour(std::string(head) + c.svg, 100, 50);
        // An assertion, because the checks below read the colour through got. A mismatch ends the
        // whole test, so later cases are not tried.
        ASSERT_EQ(got.has_value(), c.plain);
        if (!got) continue;
        // One step of an 8-bit channel is about 0.0039, so a colour even one level off fails: 0x2a
        // is 42, and 42 / 255 is about 0.1647.
        EXPECT_NEAR(got->r, c.colour.r, 1e-4);
        EXPECT_NEAR(got->g, c.colour.g, 1e-4);
        EXPECT_NEAR(got->b, c.colour.b, 1e-4);
        EXPECT_NEAR(got->a, c.colour.a, 1e-4);
    }
}

// A renderer without a window, drawing into a surface in memory. The surface is declared first
// because the renderer's initialiser uses it. Tests declare this before their cache, so the cache
// is destroyed while the renderer that its textures belong to still exists.
struct SoftwareTarget {
    SDL_Surface* surface = SDL_CreateRGBSurfaceWithFormat(0, 64, 64, 32, SDL_PIXELFORMAT_RGBA32);
    SDL_Renderer* renderer = SDL_CreateSoftwareRenderer(surface);
    ~SoftwareTarget() {
        // The renderer draws into the surface, so it has to go first.
        SDL_DestroyRenderer(renderer);
        SDL_FreeSurface(surface);
    }
};

// Three pictures cover three answers of look: a plain colour that needs no texture of its own, a
// rasterised picture that is opaque, and a rasterised one with see-through parts.
TEST(PlainPictures, TheVeilIsDrawnAsATintedRectangleAndABackgroundIsOpaque) {
    SoftwareTarget target;
    ASSERT_TRUE(target.renderer) << SDL_GetError();
    rt::Log log;
    rt::sdl::PictureCache cache(target.renderer, SCOOP_ASSET_DIR, log);
    cache.setScale(0.05f);  // a small window
    const rt::sdl::PictureCache::Look veil = cache.look("ui/dim", 150, 100);
    // A plain-colour picture borrows the cache's shared white texture and carries its colour in
    // tint. With a tint alpha of 0.55 it cannot count as opaque.
    EXPECT_EQ(veil.texture, cache.white());
    EXPECT_FALSE(veil.opaque);
    EXPECT_NEAR(veil.tint.a, 0.55f, 1e-3);
    const rt::sdl::PictureCache::Look kitchen = cache.look("bg/kitchen", 150, 100);
    ASSERT_TRUE(kitchen.texture);
    // A detailed picture must not be mistaken for a plain colour, or it would be drawn as one flat
    // box.
    EXPECT_NE(kitchen.texture, cache.white());
    EXPECT_TRUE(kitchen.opaque) << "a full-screen background has no see-through pixel";
    const rt::sdl::PictureCache::Look hand = cache.look("ui/hand", 50, 50);
    ASSERT_TRUE(hand.texture);
    EXPECT_FALSE(hand.opaque);
    int w = 0, h = 0;
    // The kitchen's texture is queried after the hand was looked up, so it must outlive later
    // calls to look.
    SDL_QueryTexture(kitchen.texture, nullptr, nullptr, &w, &h);
    EXPECT_EQ(w, 150) << "first rasterised at the size it is drawn";
}

// Three caches, one after the other on the same folder, stand for three launches. The first
// rasterises and keeps the file, the second must read it, and the third finds it spoilt. Each
// lives in its own block, so it is gone before the next one starts.
TEST(DiskPictures, ALaterLaunchReadsThePictureKeptByTheFirst) {
    SoftwareTarget target;
    ASSERT_TRUE(target.renderer) << SDL_GetError();
    rt::Log log;
    const fs::path folder = fs::path(testing::TempDir()) / "scoop-disk-pictures";
    // Files left by an earlier run would let the first cache read a picture where it is meant to
    // make one.
    fs::remove_all(folder);
    std::string svg;
    {
        // Read as binary so that the text equals the file byte for byte: the name of the kept file
        // depends on it, as the added space below shows.
        std::ifstream in(fs::path(SCOOP_ASSET_DIR) / "ui/hand.svg", std::ios::binary);
        svg.assign(std::istreambuf_iterator<char>(in), {});
    }
    fs::path file;
    // These outlive the block because the red square has to be made at exactly the size of the
    // kept picture.
    int w = 0, h = 0;
    {
        rt::sdl::PictureCache first(target.renderer, SCOOP_ASSET_DIR, log);
        first.setScale(0.05f);
        first.setDiskCache(folder);
        SDL_Texture* made = first.picture("ui/hand", 40, 40);
        ASSERT_TRUE(made);
        // The width is taken from the texture itself, since the file name depends on the width and
        // the height is not the 40 asked for.
        SDL_QueryTexture(made, nullptr, nullptr, &w, &h);
        // Wait before looking for the file, so that the check does not depend on how fast a worker
        // is.
        first.waitForWorkers();
        file = first.diskFileFor("ui/hand", w);
        EXPECT_TRUE(fs::exists(file)) << file;
        // Another size, or the picture edited, is another file.
        const rt::sdl::DiskPictureCache disk(folder);
        // A separate object given the same folder, name, width and source arrives at the same
        // path. Nothing private to the first cache goes into the name, which is what lets a later
        // launch find the file.
        EXPECT_EQ(disk.fileFor("ui/hand", w, svg), file);
        EXPECT_NE(disk.fileFor("ui/hand", w + 1, svg), file);
        EXPECT_NE(disk.fileFor("ui/hand", w, svg + " "), file);
    }
    // Put a red square where the kept picture is: the next launch shows what it finds there.
    SDL_Surface* red = SDL_CreateRGBSurfaceWithFormat(0, w, h, 32, SDL_PIXELFORMAT_RGBA32);
    // Alpha 255 everywhere is the point here: the real hand has see-through pixels, so the opaque
    // flag tells which of the two was read.
    SDL_FillRect(red, nullptr, SDL_MapRGBA(red->format, 255, 0, 0, 255));
    ASSERT_EQ(IMG_SavePNG(red, file.c_str()), 0);
    SDL_FreeSurface(red);
    {
        rt::sdl::PictureCache second(target.renderer, SCOOP_ASSET_DIR, log);
        second.setScale(0.05f);
        second.setDiskCache(folder);
        // Same scale and same size as in the first launch, so the same file name is looked for.
        const rt::sdl::PictureCache::Look look = second.look("ui/hand", 40, 40);
        ASSERT_TRUE(look.texture);
        EXPECT_TRUE(look.opaque) << "the kept file was not the one read";
    }
    // A file that cannot be read is rasterised anew.
    std::ofstream(file, std::ios::binary | std::ios::trunc) << "not a picture";
    {
        // The temporary stream above closed at the end of its statement, so the spoilt text is on
        // disk before this cache starts.
        rt::sdl::PictureCache third(target.renderer, SCOOP_ASSET_DIR, log);
        third.setScale(0.05f);
        third.setDiskCache(folder);
        const rt::sdl::PictureCache::Look look = third.look("ui/hand", 40, 40);
        ASSERT_TRUE(look.texture);
        // See-through again, so this is the hand made from its source and not the red square.
        EXPECT_FALSE(look.opaque);
    }
    fs::remove_all(folder);
}

// A frame with a budget draws what is made by then and the rest from the frame it arrives in.
TEST(PicturesOnABudget, APictureNotMadeInTimeIsComingAndArrivesInALaterFrame) {
    SoftwareTarget target;
    ASSERT_TRUE(target.renderer) << SDL_GetError();
    rt::Log log;
    rt::sdl::PictureCache cache(target.renderer, SCOOP_ASSET_DIR, log);
    cache.setScale(0.05f);
    cache.setFrameBudget(8);
    // Its frame's time is long spent (no frame begun since the cache was made): nothing waits.
    const rt::sdl::PictureCache::Look first = cache.look("bg/kitchen", 150, 100);
    // With a budget set, look may return without a texture. A caller has to read coming to tell a
    // picture under way from one that cannot be had.
    EXPECT_FALSE(first.texture);
    EXPECT_TRUE(first.coming) << "a picture under way is drawn as nothing, not as a stand-in box";
    const rt::sdl::PictureCache::Look again = cache.look("bg/kitchen", 150, 100);
    EXPECT_TRUE(again.coming) << "asked again in the same frame, it is still the one under way";
    // Makes the arrival certain, whatever the speed of the machine.
    cache.waitForWorkers();
    // Read after the workers are done and before the next frame begins, so the change seen below
    // comes from beginFrame and not from the work finishing.
    const std::uint64_t before = cache.generation();
    const std::uint64_t signature = cache.beginFrame();
    EXPECT_NE(signature, before) << "the frame it arrives in is a new picture";
    const rt::sdl::PictureCache::Look arrived = cache.look("bg/kitchen", 150, 100);
    ASSERT_TRUE(arrived.texture);
    EXPECT_FALSE(arrived.coming);
    EXPECT_TRUE(arrived.opaque);
    int w = 0, h = 0;
    SDL_QueryTexture(arrived.texture, nullptr, nullptr, &w, &h);
    EXPECT_EQ(w, 150);
    // The look in between does not change the signature either; equal signatures mean that no
    // picture came in.
    EXPECT_EQ(cache.beginFrame(), signature) << "nothing new arrived";
    // A name without a file is never coming: it is drawn as the stand-in.
    EXPECT_FALSE(cache.look("no/such/picture", 10, 10).coming);
}

TEST(PicturesOfAScene, TheTexturesTheNextScenesFirstFrameDoesNotShowAreLetGo) {
    SoftwareTarget target;
    ASSERT_TRUE(target.renderer) << SDL_GetError();
    rt::Log log;
    rt::sdl::PictureCache cache(target.renderer, SCOOP_ASSET_DIR, log);
    cache.setScale(0.05f);
    using Want = rt::sdl::PictureCache::Want;
    cache.showScene(3);
    cache.prepare({Want{"bg/kitchen", 150, 100}, Want{"ui/hand", 40, 40}});
    // The hand is 160 x 180: 40 wide, it is 45 high.
    const std::size_t hand = 40u * 45 * 4, both = 150u * 100 * 4 + hand;
    // At 4 bytes a pixel the kitchen takes 150 x 100 x 4 = 60000 and the hand 40 x 45 x 4 = 7200,
    // 67200 together. The hand was asked for at 40 high, but its height follows its own shape: 180
    // x 40 / 160 = 45.
    EXPECT_EQ(cache.textureBytes(), both);
    cache.showScene(3);  // the same scene's next frame keeps everything
    cache.prepare({Want{"ui/hand", 40, 40}});
    EXPECT_EQ(cache.textureBytes(), both);
    cache.showScene(4);
    // The new scene's first prepare says what it shows; the kitchen is not in the list and is let
    // go, which leaves 7200 bytes.
    cache.prepare({Want{"ui/hand", 40, 40}});
    EXPECT_EQ(cache.textureBytes(), hand) << "the kitchen belonged to the scene before";
    // No budget is set in this test, so look makes the picture before it returns.
    const rt::sdl::PictureCache::Look kitchen = cache.look("bg/kitchen", 150, 100);
    ASSERT_TRUE(kitchen.texture) << "a picture let go is made again when it is shown";
    EXPECT_EQ(cache.textureBytes(), both);
}

// Time is counted in drawn frames, 60 to the second. The hand is named once at the start, the
// kitchen in each drawn frame, and the byte count tells whether the hand is still held.
TEST(PicturesOfAScene, ATextureNotShownForFiveSecondsIsLetGo) {
    SoftwareTarget target;
    ASSERT_TRUE(target.renderer) << SDL_GetError();
    rt::Log log;
    rt::sdl::PictureCache cache(target.renderer, SCOOP_ASSET_DIR, log);
    cache.setScale(0.05f);
    using Want = rt::sdl::PictureCache::Want;
    cache.showScene(3);
    cache.beginFrame();
    cache.prepare({Want{"bg/kitchen", 150, 100}, Want{"ui/hand", 40, 40}});  // a hint shown once
    const std::size_t kitchen = 150u * 100 * 4;
    // One drawn frame: begin it, name the same scene, prepare the kitchen only. The hand grows
    // older with each of them.
    auto frames = [&](int n) {
        for (int i = 0; i < n; ++i) {
            cache.beginFrame();
            cache.showScene(3);
            cache.prepare({Want{"bg/kitchen", 150, 100}});
        }
    };
    frames(240);  // four seconds
    EXPECT_GT(cache.textureBytes(), kitchen) << "the hint is kept a while";
    // A still picture is not drawn again: frames that begin and draw nothing count for nothing.
    for (int i = 0; i < 600; ++i) cache.beginFrame();
    // These 600 frames would be ten seconds, twice the limit, yet the hand is still there because
    // nothing was prepared in them.
    EXPECT_GT(cache.textureBytes(), kitchen);
    frames(360);  // six more
    // Drawn frames now add up to 240 + 360 = 600, ten seconds, which is past the five allowed.
    EXPECT_EQ(cache.textureBytes(), kitchen) << "the hint has gone, the kitchen shown stays";
}

}  // namespace

namespace {

// The log notes which pictures a scene made and which scene followed it. On entering a scene, show
// returns the pictures of the one expected next, so they can be made ahead.
TEST(ScenePictures, ALaterLaunchKnowsThePicturesOfTheSceneThatComesNext) {
    const fs::path folder = fs::path(testing::TempDir()) / "scoop-scene-pictures";
    fs::remove_all(folder);
    fs::create_directories(folder);
    using Log = rt::sdl::ScenePictureLog;
    {
        Log first(folder);
        EXPECT_TRUE(first.show(1, 906).empty()) << "nothing is known on the first launch";
        // Noted under the scene shown last, here scene 1.
        first.made("bg/loading", 1359);
        EXPECT_TRUE(first.show(1, 906).empty()) << "the same scene again is no change";
        EXPECT_TRUE(first.show(3, 906).empty());
        first.made("bg/street", 1359);
        first.made("vehicles/van", 400);
        first.made("bg/street", 1359);  // noted once
        // The pair 1 then 3 is already usable within the same launch.
        EXPECT_FALSE(first.show(1, 906).empty()) << "scene 3 followed scene 1";
    }
    {
        Log second(folder);
        const std::vector<Log::Picture> ahead = second.show(1, 906);
        // These belong to scene 3, although scene 1 is entered; scene 1's own bg/loading is not
        // among them. They come in the order they were made, with the repeated street once.
        const std::vector<Log::Picture> expected = {{"bg/street", 1359}, {"vehicles/van", 400}};
        EXPECT_EQ(ahead, expected);
        // Another window size knows none of those widths.
        Log third(folder);
        EXPECT_TRUE(third.show(1, 700).empty());
    }
    // The file name holds the scene and the second argument of show. Three calls to made in scene
    // 3 left two lines.
    std::ifstream in(folder / "scene-3-906.txt");
    int lines = 0;
    for (std::string line; std::getline(in, line);) ++lines;
    EXPECT_EQ(lines, 2);
    fs::remove_all(folder);
}

}  // namespace

namespace {

// Broken picture files are drawn as plain boxes, said in one line each, and leave nothing
// behind: in the sanitizer build the leak check at exit holds the picture threads to it too.
TEST(BrokenPictures, AreBoxesWithOneLineEachAndLeakNothing) {
    const fs::path folder = fs::path(testing::TempDir()) / "scoop-broken-pictures";
    fs::remove_all(folder);
    fs::create_directories(folder / "broken");
    struct Case {
        const char* name;
        std::string text;
        bool drawn;  // the loader makes something of it
    };
    const std::string head = "<svg xmlns='http://www.w3.org/2000/svg' ";
    // The length 13 given for the garbage takes in the literal's closing zero byte, so the file
    // ends in one.
    const std::vector<Case> cases = {
        {"empty", "", false},
        {"garbage", std::string("\x01\x02\xff garbage\n", 13), false},
        {"png", "\x89PNG\r\n\x1a\n\x00\x00\x00\rIHDR", false},
        {"html", "<?xml version='1.0'?><html><body>not a picture</body></html>", false},
        {"cut before the tag ends", "<?xml version='1.0'?><sv", false},
        {"no size", head + "><rect width='10' height='10'/></svg>", false},
        {"zero size", head + "width='0' height='0'></svg>", false},
        {"size in per cent", head + "width='100%' height='100%'></svg>", false},
        {"a broken number", head + "width='.' height='.'></svg>", false},
        {"cut inside a shape", head + "width='40' height='40'><rect x='0' width='4", true},
        {"an unknown element", head + "width='40' height='40'><blob/></svg>", true},
    };
    for (const Case& c : cases) {
        // The stream closes at the end of each pass, so the files are complete before the cache
        // reads them.
        std::ofstream out(folder / "broken" / (std::string(c.name) + ".svg"), std::ios::binary);
        out << c.text;
    }
    SoftwareTarget target;
    ASSERT_TRUE(target.renderer) << SDL_GetError();
    rt::Log log;
    std::vector<std::string> lines;
    log.addSink([&](rt::LogLevel, std::string_view line) { lines.emplace_back(line); });
    {
        // The block destroys the cache before the total is checked, so anything it logs on the way
        // out is counted too.
        rt::sdl::PictureCache cache(target.renderer, folder.string(), log);
        cache.setScale(0.05f);
        // Asked for in several frames and sizes, as a scene would.
        for (int frame = 0; frame < 3; ++frame) {
            cache.beginFrame();
            // Widths of 40, 50 and 60 in turn: a failure must be remembered by name, not by size,
            // or the log would repeat it.
            for (const Case& c : cases)
                cache.look(std::string("broken/") + c.name, 40.f + 10.f * static_cast<float>(frame),
                           40);
            cache.waitForWorkers();
        }
        // Takes in what the workers finished last, so nothing may still be coming below.
        cache.beginFrame();
        for (const Case& c : cases) {
            SCOPED_TRACE(c.name);
            const auto look = cache.look(std::string("broken/") + c.name, 40, 40);
            EXPECT_FALSE(look.coming);
            EXPECT_EQ(look.texture != nullptr, c.drawn);
            const std::size_t told =
                std::count_if(lines.begin(), lines.end(), [&](const std::string& line) {
                    // The quotes around the name make the match exact.
                    return line.find(std::string("'broken/") + c.name + "'") != std::string::npos;
                });
            EXPECT_EQ(told, c.drawn ? 0u : 1u);
        }
    }
    // Of the 11 cases two are drawn, which leaves nine lines. Counting the whole log also catches
    // a line that names no picture.
    EXPECT_EQ(lines.size(), 9u);
    fs::remove_all(folder);
}

}  // namespace
