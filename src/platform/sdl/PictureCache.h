#pragma once
// Our SVG pictures (assets/<name>.svg) as textures of one renderer. Each picture is rasterised
// by SDL_image the first time it is drawn, at the size it is drawn (at least its own size at
// the window's scale), and kept; it is drawn again from the texture, and rasterised anew when
// it is shown much larger than its texture, when it has been shown steadily at another size
// (then at exactly that size, so it is copied pixel for pixel), or when the window's scale
// changes. A name without a file is logged once and reads null.
//
// Pictures are made on worker threads (PictureBaker). With a frame budget (the window) a frame
// waits for its pictures only as long as the budget allows: a picture not made by then is
// drawn from the frame it arrives in (its look() is `coming` until then), so a scene's first
// frame never waits for all of its pictures. Without one (pictures into files, tests) every
// frame waits for all of them. When the scene changes, the textures the new scene's first
// frame does not show are let go (the pictures on disk stay), and so is a texture not shown
// for kIdleFrames frames (a fade or a panel that has gone); either is made again if shown.
//
// What the renderer needs to draw cheaply comes with the texture (look()): whether every pixel
// is opaque (drawn without blending, and what it covers need not be drawn at all), and for a
// picture that is one plain rectangle of one colour over its whole size, that colour: it is
// drawn as a tinted rectangle and never rasterised.
#include <SDL.h>

#include <chrono>
#include <cstdint>
#include <deque>
#include <filesystem>
#include <map>
#include <memory>
#include <optional>
#include <string>
#include <string_view>
#include <vector>

#include "engine/Log.h"
#include "engine/Math.h"
#include "engine/ParticleSystem.h"
#include "platform/sdl/DiskPictureCache.h"
#include "platform/sdl/PictureBaker.h"
#include "platform/sdl/ScenePictureLog.h"

namespace rt::sdl {

class PictureCache {
public:
    PictureCache(SDL_Renderer* renderer, std::string assetDir, Log& log);
    ~PictureCache();
    PictureCache(const PictureCache&) = delete;
    PictureCache& operator=(const PictureCache&) = delete;

    // Output pixels per unit of the game's 1500 x 1000 screen layout: pictures are first
    // rasterised at their own size (the SVG's width and height, in those units) times this.
    void setScale(float pixelsPerUnit);

    // A texture of the picture at least about w x h pixels; null for a name without a file.
    SDL_Texture* picture(std::string_view name, float widthPx, float heightPx);
    // How to draw the picture at about w x h pixels: a texture, whether it is opaque, and a
    // tint to multiply the item's colour by (a plain picture's colour; white otherwise).
    // texture is null for a name without a file.
    struct Look {
        SDL_Texture* texture = nullptr;
        bool opaque = false;
        Color tint = Color::white();
        bool coming = false;  // being made: nothing is drawn for it until it arrives
    };
    Look look(std::string_view name, float widthPx, float heightPx);
    bool has(const std::string& name);
    // A white rounded box of about w x h pixels, with a soft rim: the stand-in for a
    // picture that is missing (tinted with the item's colour).
    SDL_Texture* roundedBox(float widthPx, float heightPx);
    // Keeps rasterised pictures in this folder too, and reads them back from it (empty: no
    // folder). Off until set.
    void setDiskCache(const std::filesystem::path& folder);
    // The file a picture of this width is kept in; waits for the files under way (tests).
    std::filesystem::path diskFileFor(const std::string& name, int width);
    void waitForWorkers();

    // Makes every picture of this list that needs making (a frame's), side by side on worker
    // threads, so the frame waits for the slowest one instead of for all of them in turn.
    struct Want {
        std::string_view name;  // the caller's, alive while the call runs
        float widthPx = 0, heightPx = 0;
    };
    void prepare(const std::vector<Want>& wants);
    // Makes these pictures ahead, on the workers, into the disk cache only: a later scene
    // that shows them reads them instead of rasterising them.
    void ahead(const std::vector<Want>& wants);
    // The scene being drawn, once at the start of every frame drawn: the pictures made for it
    // are noted beside the disk cache, and when it changes, the pictures of the scenes that
    // followed it before are made ahead.
    void showScene(int scene);

    // How long a frame may spend waiting for and installing its pictures; 0 (the default):
    // every frame waits for all of them.
    void setFrameBudget(double milliseconds) { budgetMs_ = milliseconds; }
    // Begins a frame: installs the pictures made since the last one (as the budget allows) and
    // returns a number that changes whenever a picture arrives, for the frame's signature.
    std::uint64_t beginFrame();
    std::uint64_t generation() const { return generation_; }
    static constexpr std::uint64_t kIdleFrames = 300;  // drawn frames: 5 s at 60 a second
    // The pixels of the textures held now, in bytes.
    std::size_t textureBytes() const;

    // White, for plain colour quads.
    SDL_Texture* white();
    // A white particle shape about `px` pixels across.
    SDL_Texture* particle(ParticleShape shape);

    // The picture's own size in scene units, from its SVG; false when it has no file.
    bool naturalSize(const std::string& name, float& w, float& h);

private:
    struct Entry {
        bool loaded = false;
        bool missing = false;
        std::shared_ptr<const std::string> svg;
        float naturalW = 100, naturalH = 100;
        std::optional<Color> plain;  // one rectangle of one colour over the whole picture
        SDL_Texture* texture = nullptr;
        bool opaque = false;  // every pixel of the texture
        int w = 0, h = 0;
        float askedW = 0, askedH = 0;   // the size it was last drawn at
        int steady = 0;                 // frames drawn at that size in a row
        int pending = 0;                // the width being made for it (0: none)
        std::uint64_t seenInScene = 0;  // the scene visit that last showed it
        std::uint64_t seenInFrame = 0;  // the frame drawn (showScene) that last showed it
    };
    Entry& entry(std::string_view name);
    SDL_Texture* rasterise(const std::string& svg, int w, int h, bool* opaque = nullptr);
    SDL_Texture* textureOf(SDL_Surface* surface, bool* opaque);

    SDL_Renderer* renderer_;
    std::string assetDir_;
    Log& log_;
    float scale_ = 1;
    std::map<std::string, Entry, std::less<>> entries_;
    std::map<std::pair<int, int>, SDL_Texture*> boxes_;
    std::map<int, SDL_Texture*> particles_;
    SDL_Texture* white_ = nullptr;
    int widthToMake(const Entry& e, float widthPx, float heightPx) const;
    void install(Entry& e, PictureBaker::Baked& baked);
    PictureBaker& baker();
    // Installs what has arrived and waits for what is under way, as the frame's budget allows.
    void settle();
    void installArrived(std::chrono::steady_clock::time_point until);
    void letGoOfUnseen();
    void letGo(Entry& e);

    std::uint64_t frame_ = 0;  // frames drawn
    double budgetMs_ = 0;
    std::chrono::steady_clock::time_point frameStart_;
    std::deque<PictureBaker::Baked> arrived_;  // made, not installed yet
    int installedThisFrame_ = 0;
    int pendingCount_ = 0;  // entries with a width being made
    std::uint64_t generation_ = 0;
    int scene_ = -1;
    std::uint64_t sceneVisit_ = 1;
    bool sceneChanged_ = false;

    DiskPictureCache disk_{{}};
    std::unique_ptr<ScenePictureLog> scenes_;
    std::unique_ptr<PictureBaker> baker_;
    bool keepFailureTold_ = false;  // a picture could not be kept on disk: said once
};

// The one line told when a picture could not be kept on disk, for errno `error`: "the picture
// cache is full (...)" on a full disk or quota, else what stops it.
std::string diskKeepProblem(int error, const std::filesystem::path& folder);
// Reads width and height (else the viewBox) of an SVG document; false when it has neither (a
// size in per cent is none), or when they are not above zero.
bool svgNaturalSize(const std::string& svg, float& w, float& h);
// The colour of an SVG document that draws one rectangle without a stroke or rounded corners
// over the whole of its w x h (fill "#rgb" or "#rrggbb", with fill-opacity or opacity);
// nothing for any other document.
std::optional<Color> svgPlainColour(const std::string& svg, float w, float h);

}  // namespace rt::sdl
