// Pictures of scenes drawn off-screen by SDL's software renderer.
#include <gtest/gtest.h>
#include <unistd.h>

#include <filesystem>
#include <set>

#include "engine/Canvas.h"
#include "engine/GameObject.h"
#include "engine/Image.h"
#include "engine/ParticleSystem.h"
#include "engine/SpriteRenderer.h"
#include "engine/Text.h"
#include "platform/sdl/OffscreenPictures.h"
#include "platform/sdl/ParticleSim.h"
#include "platform/sdl/SceneRenderer.h"
#include "services/Preferences.h"
#include "shell/SceneIndex.h"
#include "support/Harness.h"

namespace {

using testing_support::Harness;

std::vector<Uint32> pixels(SDL_Surface* s) {
    std::vector<Uint32> out;
    if (!s) return out;
    SDL_LockSurface(s);
    for (int y = 0; y < s->h; ++y) {
        const auto* row =
            reinterpret_cast<const Uint32*>(static_cast<const Uint8*>(s->pixels) + y * s->pitch);
        out.insert(out.end(), row, row + s->w);
    }
    SDL_UnlockSurface(s);
    return out;
}

double changedShare(const std::vector<Uint32>& a, const std::vector<Uint32>& b) {
    if (a.size() != b.size() || a.empty()) return 1;
    std::size_t n = 0;
    for (std::size_t i = 0; i < a.size(); ++i) n += a[i] != b[i];
    return static_cast<double>(n) / static_cast<double>(a.size());
}

std::size_t distinctColours(const std::vector<Uint32>& p) {
    std::set<Uint32> c;
    for (std::size_t i = 0; i < p.size(); i += 97) c.insert(p[i] & 0xf0f0f0u);
    return c.size();
}

struct Scene0 {
    Harness h{true};
    rt::sdl::OffscreenPictures pictures{h.rt().log(), SCOOP_ASSET_DIR};
    rt::sdl::ParticleWorld particles;

    // A later launch: the privacy note dismisses itself and the menu shows.
    Scene0() {
        h.rt().prefs().setInt("StartPolicy", 100);
        h.load(scene::MainMenu);
    }
    void frames(int n) {
        for (int i = 0; i < n; ++i) {
            h.frame();
            particles.advance(h.rt(), h.rt().time().deltaTime);
        }
    }
    std::vector<Uint32> picture() { return pixels(pictures.render(h.rt(), particles)); }
};

TEST(Render, TheMainMenuIsAFullPictureAndAPanelChangesIt) {
    Scene0 s;
    ASSERT_TRUE(s.pictures.ok());
    s.frames(120);
    const std::vector<Uint32> menu = s.picture();
    ASSERT_EQ(menu.size(), 1500u * 1000u);
    EXPECT_GT(distinctColours(menu), 40u) << "the picture is blank or nearly so";
    EXPECT_TRUE(s.pictures.savePng(testing::TempDir() + "scene0.png"));

    // The menu's settings panel, opened as its button opens it.
    rt::GameObject& panel = s.h.object("SettingPanel");
    ASSERT_FALSE(panel.activeInHierarchy());
    s.frames(1);
    const std::vector<Uint32> closed = s.picture();
    EXPECT_LT(changedShare(menu, closed), 0.05) << "an inactive panel shows";
    panel.setActive(true);
    s.frames(1);
    const std::vector<Uint32> open = s.picture();
    EXPECT_GT(changedShare(closed, open), 0.9) << "opening the panel hardly changed the picture";
    EXPECT_TRUE(s.pictures.savePng(testing::TempDir() + "scene0-settings.png"));
}

// Share of pixels that differ by more than a shade in some channel.
double clearlyChangedShare(const std::vector<Uint32>& a, const std::vector<Uint32>& b) {
    if (a.size() != b.size() || a.empty()) return 1;
    std::size_t n = 0;
    for (std::size_t i = 0; i < a.size(); ++i) {
        for (int shift : {0, 8, 16}) {
            const int d =
                static_cast<int>((a[i] >> shift) & 0xff) - static_cast<int>((b[i] >> shift) & 0xff);
            if (d > 48 || d < -48) {
                ++n;
                break;
            }
        }
    }
    return static_cast<double>(n) / static_cast<double>(a.size());
}

TEST(Render, AStillSceneDrawnFromKeptCopiesAndTheStillLayerLooksTheSame) {
    Scene0 s;
    ASSERT_TRUE(s.pictures.ok());
    s.frames(120);
    // The first picture is drawn the plain way; after 40 more of the same scene, what has not
    // changed comes from kept copies and the still layer.
    const std::vector<Uint32> first = s.picture();
    for (int i = 0; i < 40; ++i) s.picture();
    const std::vector<Uint32> kept = s.picture();
    EXPECT_LT(clearlyChangedShare(first, kept), 0.005);

    // A panel opened over it shows at once, and closed again, the menu is back.
    rt::GameObject& panel = s.h.object("SettingPanel");
    panel.setActive(true);
    s.frames(1);
    const std::vector<Uint32> open = s.picture();
    EXPECT_GT(changedShare(kept, open), 0.9);
    panel.setActive(false);
    s.frames(1);
    EXPECT_LT(clearlyChangedShare(first, s.picture()), 0.005);
}

// The still layer holds what has not changed for a while, drawn before everything else: a
// still item over a moving one must stay over it, and a still item that touches nothing
// moving still shows.
TEST(Render, StillItemsOverAMovingOneKeepTheirOrder) {
    Scene0 s;
    ASSERT_TRUE(s.pictures.ok());
    struct Square {
        const char* name;
        rt::Vec3 at;  // world units: 100 pixels each, from the middle of the screen
        float side;   // pixels
        Uint32 rgb;
        int order;
    };
    const Square squares[] = {
        {"Moving", {0, 0, 0}, 200, 0xff0000, 1},       // pixels 650..850, 400..600
        {"StillOver", {1, 0, 0}, 200, 0x0000ff, 2},    // 750..950: over the right half of it
        {"StillApart", {-4, 2, 0}, 100, 0x00ff00, 3},  // 300..400, 250..350: far from it
    };
    rt::GameObject* moving = nullptr;
    for (const Square& q : squares) {
        auto& go = s.h.rt().createObject(q.name);
        go.transform().setPosition(q.at);
        go.transform().setLocalScale({0.01f, 0.01f, 0.01f});  // canvas units, as in the scenes
        auto& canvas = go.addComponent<rt::Canvas>();
        canvas.sortingLayerName = "Overlay";  // above the menu
        canvas.sortingOrder = q.order;
        auto& img = go.addComponent<rt::Image>();
        img.size = {q.side, q.side};
        img.color = rt::Color::rgb(q.rgb);
        if (!moving) moving = &go;
    }
    auto at = [](const std::vector<Uint32>& p, int x, int y) {
        return p[static_cast<std::size_t>(y) * 1500 + static_cast<std::size_t>(x)] & 0xffffffu;
    };
    std::vector<Uint32> last;
    for (int i = 0; i < 60; ++i) {
        // Back and forth by a pixel: never still, never out of its place.
        moving->transform().setPosition({i % 2 ? 0.01f : 0.f, 0, 0});
        s.frames(1);
        last = s.picture();
    }
    EXPECT_EQ(at(last, 700, 500), 0xff0000u) << std::hex << at(last, 700, 500);
    EXPECT_EQ(at(last, 800, 500), 0x0000ffu)
        << "the still square went under the moving one: " << std::hex << at(last, 800, 500);
    EXPECT_EQ(at(last, 900, 500), 0x0000ffu) << std::hex << at(last, 900, 500);
    EXPECT_EQ(at(last, 350, 300), 0x00ff00u) << std::hex << at(last, 350, 300);
    // The same frame drawn afresh, with nothing kept, looks the same.
    rt::sdl::OffscreenPictures fresh{s.h.rt().log(), SCOOP_ASSET_DIR};
    EXPECT_LT(clearlyChangedShare(pixels(fresh.render(s.h.rt(), s.particles)), last), 0.005);
}

// Something that keeps moving is drawn one by one over the still layer, which is then drawn
// once and kept: the layer is not drawn again in every frame because of it.
TEST(Render, AThingThatKeepsMovingNeverJoinsTheStillLayer) {
    Scene0 s;
    ASSERT_TRUE(s.pictures.ok());
    auto& go = s.h.rt().createObject("Moving");
    go.transform().setLocalScale({0.01f, 0.01f, 0.01f});
    auto& canvas = go.addComponent<rt::Canvas>();
    canvas.sortingLayerName = "Overlay";
    auto& img = go.addComponent<rt::Image>();
    img.size = {120, 120};
    img.color = rt::Color::rgb(0xff0000);
    auto drawsOver = [&](int frames, float step) {
        const int before = s.pictures.sceneRenderer()->stillLayerDraws();
        for (int i = 0; i < frames; ++i) {
            const rt::Vec3 p = go.transform().position();
            go.transform().setPosition({p.x > 5 ? -5 : p.x + step, 0, 0});
            s.frames(1);
            s.picture();
        }
        return s.pictures.sceneRenderer()->stillLayerDraws() - before;
    };
    drawsOver(90, 0.03f);  // long enough for the rest of the menu to be still
    // A second at a steady glide of 3 pixels a frame, then one at a crawl of 1.
    for (const float step : {0.03f, 0.01f}) {
        const int draws = drawsOver(60, step);
        EXPECT_LT(draws, 10) << "the still layer was drawn " << draws
                             << " times in 60 frames of a thing moving " << step * 100
                             << " px a frame";
    }
}

// What an opaque picture covers whole is not drawn; what sticks out of it still shows.
TEST(Render, APictureCoveredWholeIsLeftOutAndOneThatSticksOutShows) {
    Scene0 s;
    struct Square {
        const char* name;
        float x, side;  // world units from the middle (100 pixels each); pixels
        Uint32 rgb;
        float alpha;
        int order;
    };
    const Square squares[] = {
        {"Under", 0, 200, 0xff0000, 1, 1},              // 650..850: inside the cover
        {"SticksOut", 2.5f, 200, 0x00ff00, 1, 2},       // 900..1100: half out of it
        {"Cover", 0, 400, 0x0000ff, 1, 3},              // 550..950, opaque
        {"SeeThrough", -3.5f, 300, 0xffffff, 0.5f, 4},  // 250..550: over nothing covered
        {"UnderGlass", -3.5f, 100, 0xff00ff, 1, 0},     // under the half-clear one: shows
    };
    for (const Square& q : squares) {
        auto& go = s.h.rt().createObject(q.name);
        go.transform().setPosition({q.x, 0, 0});
        go.transform().setLocalScale({0.01f, 0.01f, 0.01f});
        auto& canvas = go.addComponent<rt::Canvas>();
        canvas.sortingLayerName = "Overlay";
        canvas.sortingOrder = q.order;
        auto& img = go.addComponent<rt::Image>();
        img.size = {q.side, q.side};
        img.color = rt::Color::rgb(q.rgb);
        img.color.a = q.alpha;
    }
    for (int frames : {1, 40}) {  // drawn the plain way, then with the still layer
        std::vector<Uint32> p;
        for (int i = 0; i < frames; ++i) {
            s.frames(1);
            p = s.picture();
        }
        auto at = [&](int x, int y) {
            return p[static_cast<std::size_t>(y) * 1500 + static_cast<std::size_t>(x)] & 0xffffffu;
        };
        SCOPED_TRACE(frames);
        EXPECT_EQ(at(750, 500), 0x0000ffu) << std::hex << at(750, 500);
        EXPECT_EQ(at(1050, 500), 0x00ff00u) << std::hex << at(1050, 500);
        const Uint32 glass = at(400, 500);
        EXPECT_GT(glass >> 16 & 0xff, 0xc0u) << std::hex << glass;
        EXPECT_LT(glass >> 8 & 0xff, 0xc0u)
            << "the square under the glass is gone: " << std::hex << glass;
    }
}

// A window wider than the game's 3:2 picture shows bars beside it, in every frame: also once
// the picture comes from the still layer and only the bars around it are filled.
TEST(Render, TheBarsBesideThePictureAreFilledInEveryFrame) {
    Scene0 s;
    SDL_Surface* out = SDL_CreateRGBSurfaceWithFormat(0, 1400, 600, 32, SDL_PIXELFORMAT_ARGB8888);
    ASSERT_NE(out, nullptr);
    SDL_Renderer* renderer = SDL_CreateSoftwareRenderer(out);
    ASSERT_NE(renderer, nullptr);
    {
        rt::sdl::SceneRenderer scene(renderer, SCOOP_ASSET_DIR, s.h.rt().log());
        const SDL_Rect picture{250, 0, 900, 600};
        std::vector<Uint32> first;
        for (int i = 0; i < 60; ++i) {
            // What the bars held before (a picture drawn there earlier) must not stay.
            SDL_RenderFlush(renderer);
            SDL_SetClipRect(out, nullptr);  // the renderer leaves its own clip on the surface
            SDL_FillRect(out, nullptr, 0xffff00ffu);
            s.frames(1);
            scene.prepare(s.h.rt(), s.particles, picture);
            scene.draw(s.h.rt(), s.particles, picture, true);
            SDL_RenderPresent(renderer);
            const std::vector<Uint32> now = pixels(out);
            if (first.empty()) first = now;
            for (const auto& [x, y] : {std::pair{10, 300}, std::pair{249, 10}, std::pair{1150, 590},
                                       std::pair{1399, 0}}) {
                const Uint32 bar = now[static_cast<std::size_t>(y) * 1400 + x] & 0xffffffu;
                ASSERT_NE(bar, 0xff00ffu) << "frame " << i << ": bar at " << x << "," << y;
                ASSERT_EQ(bar, first[static_cast<std::size_t>(y) * 1400 + x] & 0xffffffu)
                    << "frame " << i << ": bar at " << x << "," << y;
            }
            ASSERT_NE(now[300 * 1400 + 700] & 0xffffffu, 0xff00ffu) << "frame " << i;
        }
    }
    SDL_DestroyRenderer(renderer);
    SDL_FreeSurface(out);
}

// A window larger than the renderer's largest texture (32767 x 32767 on a big desktop) gets a
// still layer of that largest size, drawn scaled: the picture looks as it does with a full
// layer, and no texture larger than the renderer makes is ever asked for.
TEST(Render, AStillLayerOverTheLargestTextureIsMadeSmallerAndDrawnScaled) {
    Scene0 s;
    s.frames(120);
    struct Drawn {
        std::vector<Uint32> pixels;
        SDL_Point layer;
    };
    const SDL_Rect picture{0, 0, 900, 600};
    auto draw = [&](int limit) {
        SDL_Surface* out =
            SDL_CreateRGBSurfaceWithFormat(0, 900, 600, 32, SDL_PIXELFORMAT_ARGB8888);
        SDL_Renderer* renderer = out ? SDL_CreateSoftwareRenderer(out) : nullptr;
        Drawn drawn;
        if (!renderer) return drawn;
        {
            rt::sdl::SceneRenderer scene(renderer, SCOOP_ASSET_DIR, s.h.rt().log());
            if (limit) scene.setLayerLimit(limit);
            for (int i = 0; i < 60; ++i) {  // long enough for the still items to join the layer
                scene.prepare(s.h.rt(), s.particles, picture);
                scene.draw(s.h.rt(), s.particles, picture, true);
                SDL_RenderPresent(renderer);
            }
            drawn.layer = scene.layerSize();
            drawn.pixels = pixels(out);
        }
        SDL_DestroyRenderer(renderer);
        SDL_FreeSurface(out);
        return drawn;
    };
    const Drawn full = draw(0);
    const Drawn capped = draw(450);
    ASSERT_FALSE(full.pixels.empty());
    EXPECT_EQ(full.layer.x, 900);
    EXPECT_EQ(full.layer.y, 600);
    EXPECT_EQ(capped.layer.x, 450) << "the layer is not at the largest texture's size";
    EXPECT_EQ(capped.layer.y, 300);
    EXPECT_GT(distinctColours(capped.pixels), 40u) << "the scaled layer drew a blank picture";
    // Drawn at half the size and scaled up: the edges soften, nothing moves or goes missing.
    EXPECT_LT(clearlyChangedShare(full.pixels, capped.pixels), 0.03);
}

TEST(Render, AFilledImageShowsItsFillAmount) {
    Scene0 s;
    auto& go = s.h.rt().createObject("Bar");
    go.transform().setLocalScale({0.01f, 0.01f, 0.01f});         // canvas units, as in the scenes
    go.addComponent<rt::Canvas>().sortingLayerName = "Overlay";  // above the menu
    auto& bar = go.addComponent<rt::Image>();
    bar.sprite = rt::Sprite{"ui/bar_fill"};
    bar.size = {688, 42};
    bar.filled = true;
    const std::size_t row = 500 * 1500;  // the bar's middle row, across the screen
    bar.setFillAmount(0);
    s.frames(1);
    const auto empty = s.picture();
    bar.setFillAmount(0.5f);
    s.frames(1);
    const auto half = s.picture();
    // The left half of the bar (x 406..750) changed, the right half (750..1094) did not.
    EXPECT_GT(
        changedShare(std::vector<Uint32>(empty.begin() + row + 420, empty.begin() + row + 740),
                     std::vector<Uint32>(half.begin() + row + 420, half.begin() + row + 740)),
        0.9);
    EXPECT_EQ(
        changedShare(std::vector<Uint32>(empty.begin() + row + 760, empty.begin() + row + 1080),
                     std::vector<Uint32>(half.begin() + row + 760, half.begin() + row + 1080)),
        0.0);
    bar.fillMethod = rt::FillMethod::Radial;
    s.frames(1);
    EXPECT_GT(changedShare(half, s.picture()), 0.0) << "a radial fill drew like a horizontal one";
}

TEST(Render, PlayedEffectsAndTextShow) {
    Scene0 s;
    s.frames(1);
    const auto before = s.picture();
    // Placed like the scenes' own objects: world units, and canvas units below a 0.01 scale.
    const rt::Vec3 canvasScale{0.01f, 0.01f, 0.01f};
    auto& go = s.h.rt().createObject("Stars");
    go.transform().setPosition({-4, -2, 0});
    go.transform().setLocalScale(canvasScale);
    auto& ps = go.addComponent<rt::ParticleSystem>();
    ps.emitter.shape = rt::ParticleShape::Star;
    ps.emitter.size = 30;
    ps.play();
    auto& label = s.h.rt().createObject("Label");
    label.transform().setPosition({4, -3, 0});
    label.transform().setLocalScale(canvasScale);
    label.addComponent<rt::Text>().text = "Yum!";
    s.frames(10);
    const auto after = s.picture();
    auto changedIn = [&](int x0, int x1, int y0, int y1) {
        int n = 0;
        for (int y = y0; y < y1; ++y)
            for (int x = x0; x < x1; ++x) {
                const std::size_t i =
                    static_cast<std::size_t>(y) * 1500 + static_cast<std::size_t>(x);
                n += before[i] != after[i];
            }
        return n;
    };
    EXPECT_GT(changedIn(100, 600, 400, 1000), 500) << "no stars around the emitter";
    EXPECT_GT(changedIn(1050, 1250, 760, 840), 200) << "no label";
}

TEST(Render, AMissingPictureIsABoxAndLoggedOnce) {
    Scene0 s;
    s.h.clearLog();
    auto& go = s.h.rt().createObject("Mystery");
    go.transform().setLocalScale({0.01f, 0.01f, 0.01f});  // canvas units, as in the scenes
    auto& sr = go.addComponent<rt::SpriteRenderer>();
    sr.sprite = rt::Sprite{"ui/no_such_picture"};
    sr.size = {200, 200};
    sr.color = rt::Color::rgb(0xff0000);
    sr.sortingLayerName = "Overlay";  // above the menu
    s.frames(1);
    const auto p1 = s.picture();
    s.frames(1);
    s.picture();
    int lines = 0;
    for (const std::string& l : s.h.logLines())
        lines += l.find("no_such_picture") != std::string::npos;
    EXPECT_EQ(lines, 1);
    const Uint32 centre = p1[500 * 1500 + 750];
    EXPECT_EQ(centre & 0xffffffu, 0xff0000u) << std::hex << centre;
    // A name that tries to leave the asset folder is refused the same way.
    sr.sprite = rt::Sprite{"../CMakeLists"};
    s.frames(1);
    EXPECT_EQ(s.picture()[500 * 1500 + 750] & 0xffffffu, 0xff0000u);
    sr.sprite = rt::Sprite{"ui/../../CMakeLists"};
    s.frames(1);
    EXPECT_EQ(s.picture()[500 * 1500 + 750] & 0xffffffu, 0xff0000u);
}

TEST(Render, TheRecorderWritesAPictureOfEverySceneVisited) {
    const std::filesystem::path dir =
        std::filesystem::path(testing::TempDir()) / ("scoop-shots-" + std::to_string(::getpid()));
    std::filesystem::remove_all(dir);
    Harness h(true);
    rt::sdl::ParticleWorld particles;
    rt::sdl::ScreenshotRecorder recorder(h.rt(), dir.string(), std::nullopt, SCOOP_ASSET_DIR);
    ASSERT_TRUE(recorder.ok());
    recorder.watch(h.rt(), particles);
    auto run = [&](int frames) {
        for (int i = 0; i < frames; ++i) {
            h.frame();
            recorder.afterFrame(h.rt(), particles);
        }
    };
    h.load(scene::MainMenu);
    run(30);  // left after half a second: its picture is taken as it goes
    h.rt().loadScene(scene::Loading);
    run(130);
    recorder.finish(h.rt(), particles);
    ASSERT_EQ(recorder.written().size(), 2u);
    for (const char* name : {"scene-0-0.MainMenu.png", "scene-1-1.Loading.png"}) {
        EXPECT_TRUE(std::filesystem::exists(dir / name)) << name;
        EXPECT_GT(std::filesystem::file_size(dir / name), 10000u) << name;
    }
    std::filesystem::remove_all(dir);
}

}  // namespace

// In a window, the still layer is made in the window's own pixel format, so copying it in is a
// plain copy of rows in every frame, and the picture looks as one drawn afresh.
TEST(Render, TheStillLayerIsInTheWindowsOwnFormatAndLooksTheSame) {
    ASSERT_EQ(SDL_InitSubSystem(SDL_INIT_VIDEO), 0) << SDL_GetError();
    Scene0 s;
    SDL_Window* window = SDL_CreateWindow("", 0, 0, 1500, 1000, SDL_WINDOW_HIDDEN);
    ASSERT_NE(window, nullptr) << SDL_GetError();
    SDL_Renderer* renderer = SDL_CreateRenderer(window, -1, SDL_RENDERER_SOFTWARE);
    ASSERT_NE(renderer, nullptr) << SDL_GetError();
    const Uint32 windowFormat = SDL_GetWindowPixelFormat(window);
    {
        rt::sdl::SceneRenderer scene(renderer, SCOOP_ASSET_DIR, s.h.rt().log());
        const SDL_Rect picture{0, 0, 1500, 1000};
        std::vector<Uint32> shown(1500u * 1000u);
        for (int i = 0; i < 60; ++i) {
            s.frames(1);
            scene.prepare(s.h.rt(), s.particles, picture);
            scene.draw(s.h.rt(), s.particles, picture, true);
            SDL_RenderFlush(renderer);
            ASSERT_EQ(SDL_RenderReadPixels(renderer, &picture, SDL_PIXELFORMAT_ARGB8888,
                                           shown.data(), 1500 * 4),
                      0);
            SDL_RenderPresent(renderer);
        }
        EXPECT_GT(scene.stillLayerDraws(), 0) << "the menu never made a still layer";
        EXPECT_EQ(SDL_GetPixelFormatName(scene.layerPixelFormat()),
                  std::string(SDL_GetPixelFormatName(windowFormat)));
        rt::sdl::OffscreenPictures fresh{s.h.rt().log(), SCOOP_ASSET_DIR};
        EXPECT_LT(clearlyChangedShare(pixels(fresh.render(s.h.rt(), s.particles)), shown), 0.005);
    }
    SDL_DestroyRenderer(renderer);
    SDL_DestroyWindow(window);
    SDL_QuitSubSystem(SDL_INIT_VIDEO);
}

// A see-through veil over the whole picture (a panel's) darkens what is under it by its alpha,
// in the plain way and with the still layer alike; what lies over it keeps its colour.
TEST(Render, ASeeThroughVeilBlendsWhatIsUnderItByItsAlpha) {
    Scene0 s;
    ASSERT_TRUE(s.pictures.ok());
    s.frames(2);
    const std::vector<Uint32> bare = s.picture();
    struct Square {
        const char* name;
        float x, w, h;  // world units from the middle (100 pixels each); pixels
        Uint32 rgb;
        float alpha;
        int order;
    };
    const Square squares[] = {
        {"Under", -3, 200, 200, 0xff0000, 1, 1},       // 250..450
        {"Veil", 0, 1500, 1000, 0x000000, 0.5f, 2},    // the whole picture, half see-through
        {"WhiteVeil", 0, 1500, 1000, 0xffffff, 0, 3},  // none yet
        {"Over", 3, 200, 200, 0x00ff00, 1, 4},         // 850..1050
    };
    rt::Image* whiteVeil = nullptr;
    for (const Square& q : squares) {
        auto& go = s.h.rt().createObject(q.name);
        go.transform().setPosition({q.x, 0, 0});
        go.transform().setLocalScale({0.01f, 0.01f, 0.01f});
        auto& canvas = go.addComponent<rt::Canvas>();
        canvas.sortingLayerName = "Overlay";
        canvas.sortingOrder = q.order;
        auto& img = go.addComponent<rt::Image>();
        img.size = {q.w, q.h};
        img.color = rt::Color::rgb(q.rgb);
        img.color.a = q.alpha;
        if (std::string(q.name) == "WhiteVeil") whiteVeil = &img;
    }
    auto near = [](Uint32 got, Uint32 want) {
        for (int shift : {0, 8, 16}) {
            const int d =
                static_cast<int>((got >> shift) & 0xff) - static_cast<int>((want >> shift) & 0xff);
            if (d > 3 || d < -3) return false;
        }
        return true;
    };
    auto half = [](Uint32 c) { return (c >> 1) & 0x7f7f7fu; };
    for (int frames : {1, 40}) {  // drawn the plain way, then with the still layer
        std::vector<Uint32> p;
        for (int i = 0; i < frames; ++i) {
            s.frames(1);
            p = s.picture();
        }
        auto at = [](const std::vector<Uint32>& v, int x, int y) {
            return v[static_cast<std::size_t>(y) * 1500 + static_cast<std::size_t>(x)] & 0xffffffu;
        };
        SCOPED_TRACE(frames);
        EXPECT_PRED2(near, at(p, 350, 500), 0x7f0000u) << std::hex << at(p, 350, 500);
        EXPECT_EQ(at(p, 950, 500), 0x00ff00u) << std::hex << at(p, 950, 500);
        // Away from the squares, the menu at half its brightness (a still part of it, at the
        // bottom left, and a corner).
        for (const auto& [x, y] : {std::pair{40, 980}, std::pair{1490, 990}, std::pair{600, 900}})
            EXPECT_PRED2(near, at(p, x, y), half(at(bare, x, y)))
                << x << "," << y << ": " << std::hex << at(p, x, y) << " over " << at(bare, x, y);
    }
    // A white veil at a quarter over it: a quarter of the way from the dark picture to white.
    whiteVeil->color.a = 0.25f;
    s.frames(1);
    const std::vector<Uint32> p = s.picture();
    const Uint32 dark = 0x7f0000u;
    const Uint32 got = p[500 * 1500 + 350] & 0xffffffu;
    const Uint32 want = ((0x7f + (0xff - 0x7f) / 4) << 16) | ((0xff / 4) << 8) | (0xff / 4);
    EXPECT_PRED2(near, got, want) << std::hex << got << " from " << dark;
}

// Particles on the software renderer come from kept copies at steps of size, flutter and angle
// a child cannot tell apart: a steady stream of fluttering ribbons needs its copies made in its
// first seconds, and after that hardly a new one, so a steady frame makes (and allocates) next
// to nothing for them.
TEST(Render, ASteadyStreamOfParticlesStopsMakingNewCopies) {
    Scene0 s;
    ASSERT_TRUE(s.pictures.ok());
    s.frames(40);  // the menu's own copies made
    for (int i = 0; i < 40; ++i) s.picture();
    struct Stream {
        rt::ParticleShape shape;
        float x;     // world units
        float size;  // as the game's ribbons and fireworks
    };
    for (const Stream& st :
         {Stream{rt::ParticleShape::Ribbon, -3, 26}, Stream{rt::ParticleShape::Star, 3, 22}}) {
        auto& go = s.h.rt().createObject("Stream");
        go.transform().setPosition({st.x, 2, 0});
        go.transform().setLocalScale({0.01f, 0.01f, 0.01f});
        auto& ps = go.addComponent<rt::ParticleSystem>();
        ps.emitter.kind = rt::EmitterKind::Flow;
        ps.emitter.shape = st.shape;
        ps.emitter.count = 40;  // a second
        ps.emitter.lifetime = 2;
        ps.emitter.size = st.size;
        ps.emitter.duration = 1e6f;
        ps.play();
    }
    rt::sdl::SceneRenderer& scene = *s.pictures.sceneRenderer();
    auto madeInASecond = [&] {
        const std::size_t before = scene.keptCopiesMade();
        for (int i = 0; i < 60; ++i) {
            s.frames(1);
            s.picture();
        }
        return scene.keptCopiesMade() - before;
    };
    const std::size_t first = madeInASecond();
    EXPECT_GT(first, 20u) << "the particles were not drawn from kept copies";
    for (int i = 0; i < 6; ++i) madeInASecond();
    // About 160 particles in flight, drawn 60 times a second: 9,600 copies drawn a second.
    const std::size_t late = madeInASecond();
    EXPECT_LT(late, 100u) << "in the first second " << first << " copies were made";
}
