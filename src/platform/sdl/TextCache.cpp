#include "platform/sdl/TextCache.h"

#include <algorithm>
#include <cmath>
#include <filesystem>
#include <fstream>
#include <vector>

namespace rt::sdl {
namespace {

int sizeStep(float px) {
    int s = 6;
    while (static_cast<float>(s) < px && s < 512) s = std::max(s + 1, s * 27 / 25);
    return std::min(s, 512);
}

}  // namespace

const char* const* TextCache::fontCandidates() {
    static const char* const candidates[] = {
        "/usr/share/fonts/truetype/quicksand/Quicksand-Bold.ttf",
        "/usr/share/fonts/truetype/dejavu/DejaVuSans-Bold.ttf",
        "/usr/share/fonts/truetype/dejavu/DejaVuSans.ttf",
        nullptr,
    };
    return candidates;
}

TextCache::TextCache(SDL_Renderer* renderer, Log& log, const std::string& fontFolder)
    : renderer_(renderer), log_(log) {
    std::vector<std::string> places;
    for (const char* const* c = fontCandidates(); *c && !fontFolder.empty(); ++c)
        places.push_back(fontFolder + "/" + std::filesystem::path(*c).filename().string());
    for (const char* const* c = fontCandidates(); *c; ++c) places.emplace_back(*c);
    std::vector<std::string> present;
    for (const std::string& place : places)
        if (std::ifstream(place).good()) present.push_back(place);
    if (present.empty()) {
        log_.info(
            "no font found (install fonts-quicksand or fonts-dejavu-core): labels are not drawn");
        return;
    }
    ttfReady_ = TTF_Init() == 0;  // counted: every TTF_Init has its TTF_Quit
    if (!ttfReady_) {
        log_.info(std::string("SDL_ttf could not start: ") + TTF_GetError());
        return;
    }
    // The first font that really opens: a damaged file is passed over for the next one, and
    // that is said once, not at every size a label asks for.
    std::string damaged, reason;
    for (const std::string& place : present) {
        TTF_Font* probe = TTF_OpenFont(place.c_str(), kProbeSize);
        if (!probe) {
            if (damaged.empty()) {
                damaged = place;
                reason = TTF_GetError();
            }
            continue;
        }
        TTF_SetFontWrappedAlign(probe, TTF_WRAPPED_ALIGN_CENTER);
        fontPath_ = place;
        fonts_[kProbeSize] = probe;
        break;
    }
    if (fontPath_.empty())
        log_.info("no font could be opened (" + damaged + ": " + reason +
                  "): labels are not drawn");
    else if (!damaged.empty())
        log_.info("font " + damaged + " could not be opened (" + reason + "); labels use " +
                  fontPath_ + " instead");
}

TextCache::~TextCache() {
    for (auto& [key, e] : labels_)
        if (e.label.texture) SDL_DestroyTexture(e.label.texture);
    for (auto& [size, f] : fonts_)
        if (f) TTF_CloseFont(f);
    if (ttfReady_) TTF_Quit();
}

TTF_Font* TextCache::font(int pixelSize) {
    auto it = fonts_.find(pixelSize);
    if (it != fonts_.end()) return it->second;
    TTF_Font* f = fontPath_.empty() ? nullptr : TTF_OpenFont(fontPath_.c_str(), pixelSize);
    if (f) {
        TTF_SetFontWrappedAlign(f, TTF_WRAPPED_ALIGN_CENTER);
    } else if (!fontPath_.empty() && !sizeFailureTold_) {
        sizeFailureTold_ = true;  // once: labels of other sizes may still be drawn
        log_.info("font " + fontPath_ + " could not be opened at " + std::to_string(pixelSize) +
                  " pixels: " + TTF_GetError());
    }
    fonts_[pixelSize] = f;
    return f;
}

const TextCache::Label* TextCache::label(const std::string& text, float pixelSize, float wrapPx) {
    if (text.empty() || !ttfReady_ || pixelSize < 1) return nullptr;
    const int size = sizeStep(pixelSize);
    // Wrap width at the rendered size.
    const int wrap = std::clamp(
        static_cast<int>(std::ceil(wrapPx * static_cast<float>(size) / pixelSize)), 0, 8192);
    auto it = labels_.find(std::make_tuple(std::string_view(text), size, wrap));
    if (it != labels_.end()) {
        it->second.lastUsed = frame_;
        return it->second.label.texture ? &it->second.label : nullptr;
    }
    Entry e;
    e.lastUsed = frame_;
    e.label.pixelSize = size;
    if (TTF_Font* f = font(size)) {
        // Centred lines are laid out across the whole wrap width: a label that fits on one
        // line is rendered at its own width instead, or a short word asked with a wide wrap
        // would be a texture thousands of pixels wide, nearly all of it transparent, blended
        // in every frame it is drawn.
        int oneLine = 0;
        const bool fits = text.find('\n') == std::string::npos &&
                          TTF_SizeUTF8(f, text.c_str(), &oneLine, nullptr) == 0 && oneLine <= wrap;
        SDL_Surface* s =
            fits ? TTF_RenderUTF8_Blended(f, text.c_str(), {255, 255, 255, 255})
                 : TTF_RenderUTF8_Blended_Wrapped(f, text.c_str(), SDL_Color{255, 255, 255, 255},
                                                  static_cast<Uint32>(wrap));
        if (s) {
            e.label.texture = SDL_CreateTextureFromSurface(renderer_, s);
            SDL_FreeSurface(s);
            if (e.label.texture) {
                SDL_SetTextureBlendMode(e.label.texture, SDL_BLENDMODE_BLEND);
                SDL_SetTextureScaleMode(e.label.texture, SDL_ScaleModeLinear);
                SDL_QueryTexture(e.label.texture, nullptr, nullptr, &e.label.w, &e.label.h);
            }
        }
    }
    auto [pos, inserted] = labels_.emplace(std::make_tuple(text, size, wrap), e);
    return pos->second.label.texture ? &pos->second.label : nullptr;
}

void TextCache::endFrame() {
    ++frame_;
    if (frame_ % 60 != 0) return;
    for (auto it = labels_.begin(); it != labels_.end();) {
        if (frame_ - it->second.lastUsed > 120) {
            if (it->second.label.texture) SDL_DestroyTexture(it->second.label.texture);
            it = labels_.erase(it);
        } else {
            ++it;
        }
    }
}

}  // namespace rt::sdl
