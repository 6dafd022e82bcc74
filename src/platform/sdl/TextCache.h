#pragma once
// Text labels as textures, rendered with SDL2_ttf in a rounded, friendly font from the
// Debian font packages the setup installs (Quicksand, else DejaVu Sans), looked for in the
// game's own fonts folder first (an installed game links them there). Labels are white;
// the renderer tints them with the label's colour. Font sizes go in small steps so a label
// that grows in a tween re-renders only a few times; a label not drawn for a while is let go.
// A font file that is there but cannot be opened (damaged) is passed over for the next one
// that opens, and that is logged once.
#include <SDL.h>
#include <SDL_ttf.h>

#include <functional>
#include <map>
#include <string>
#include <string_view>
#include <tuple>

#include "engine/Log.h"

namespace rt::sdl {

class TextCache {
public:
    // `fontFolder`: the game's own fonts, tried before the system's; empty for none.
    TextCache(SDL_Renderer* renderer, Log& log, const std::string& fontFolder = {});
    ~TextCache();
    TextCache(const TextCache&) = delete;
    TextCache& operator=(const TextCache&) = delete;

    struct Label {
        SDL_Texture* texture = nullptr;
        int w = 0, h = 0;   // texture pixels
        int pixelSize = 0;  // the size it was rendered at
    };
    // The text at about `pixelSize` pixels, wrapped at `wrapPx`; null when it cannot be drawn
    // (empty text, or no font on this machine).
    const Label* label(const std::string& text, float pixelSize, float wrapPx);
    // Lets go of the labels not asked for since the last call but a few.
    void endFrame();

    // The font file in use, empty when none was found.
    const std::string& fontPath() const { return fontPath_; }
    // The system's fonts looked for, best first; the game's fonts folder is searched for the
    // same file names before them.
    static const char* const* fontCandidates();

private:
    TTF_Font* font(int pixelSize);
    static constexpr int kProbeSize = 24;  // the size a font is tried at before it is chosen

    SDL_Renderer* renderer_;
    Log& log_;
    std::string fontPath_;
    bool ttfReady_ = false;
    bool sizeFailureTold_ = false;
    std::map<int, TTF_Font*> fonts_;
    struct Entry {
        Label label;
        std::uint64_t lastUsed = 0;
    };
    // Found by a view of the text: a label drawn again in every frame is not copied to look
    // it up.
    std::map<std::tuple<std::string, int, int>, Entry, std::less<>> labels_;
    std::uint64_t frame_ = 0;
};

}  // namespace rt::sdl
