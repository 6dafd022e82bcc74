/*
 * Caches scaled, turned, mirrored and tinted copies of textures. get looks a copy up by its
 * source's serial and its shape. On a miss, makeNow decides whether the frame can afford it, then
 * readPixels fetches the scaled pixels, turn and tint work on them, and makeRoom clears space
 * before the result is stored. endFrame has to be called once a frame, because the work budget,
 * the memory of earlier asks and the removal of idle copies all depend on its frame count.
 */
#include "platform/sdl/KeptPictures.h"

#include <algorithm>
#include <cmath>

namespace rt::sdl {
namespace {

constexpr std::size_t kMaxKept = 6144;  // particles: many small ones
// 16 MiB, which at 4 bytes a pixel holds four copies of 1024 by 1024.
constexpr std::size_t kMaxBytes = 16u << 20;
constexpr int kMaxSide = 2048;
constexpr double kDegToRad = 3.14159265358979323846 / 180;

// Premultiplied channels of one pixel, for smooth sampling across transparent edges.
struct Premul {
    float a = 0, r = 0, g = 0, b = 0;
};

// Alpha becomes 0 to 1 while the colours stay on the 0 to 255 scale, weighted by alpha. straight
// relies on this when it divides them again.
Premul premul(Uint32 p) {
    const float a = static_cast<float>(p >> 24) / 255.f;
    return {a, static_cast<float>((p >> 16) & 0xff) * a, static_cast<float>((p >> 8) & 0xff) * a,
            static_cast<float>(p & 0xff) * a};
}

Uint32 straight(const Premul& q) {
    // Alpha that would round to 0 gives an empty pixel, which also avoids dividing by zero or
    // nearly zero.
    if (q.a <= 0.5f / 255.f) return 0;
    auto c = [&q](float v) {
        return static_cast<Uint32>(std::clamp(std::lround(v / q.a), 0l, 255l));
    };
    const Uint32 a = static_cast<Uint32>(std::clamp(std::lround(q.a * 255.f), 0l, 255l));
    return a << 24 | c(q.r) << 16 | c(q.g) << 8 | c(q.b);
}

// Each pixel's channels times the tint's (ARGB pixels).
void tint(std::vector<Uint32>& pixels, SDL_Color t) {
    // In the order of the ARGB bytes, so index c matches the shift 24 - 8 * c below.
    const Uint32 m[4] = {t.a, t.r, t.g, t.b};
    for (Uint32& px : pixels) {
        Uint32 v = 0;
        for (int c = 0; c < 4; ++c) {
            const Uint32 ch = (px >> (24 - 8 * c)) & 0xff;
            // Adding 127 rounds to the nearest value, and a factor of 255 leaves a channel
            // unchanged: 200 * 255 + 127 over 255 is 200 again.
            v |= ((ch * m[c] + 127) / 255) << (24 - 8 * c);
        }
        px = v;
    }
}

}  // namespace

std::size_t KeptPictures::KeyHash::operator()(const Key& k) const {
    std::size_t h = std::hash<std::uintptr_t>()(k.source);
    for (int v : {k.w, k.h, k.degrees, k.flips, static_cast<int>(k.tint)})
        h = h * 1000003u ^ std::hash<int>()(v);
    return h;
}

KeptPictures::KeptPictures(SDL_Renderer* renderer) : renderer_(renderer) {}

// Has to run while the renderer still exists, since SDL frees a renderer's textures along with it.
KeptPictures::~KeptPictures() {
    clear();
}

void KeptPictures::clear() {
    for (auto& [key, kept] : kept_) SDL_DestroyTexture(kept.turned.texture);
    kept_.clear();
    bytes_ = 0;
}

std::uintptr_t KeptPictures::serialOf(SDL_Texture* source) {
    // A texture made later at the address of a destroyed one has no serial yet: it never
    // finds the other's turned copies.
    auto serial = reinterpret_cast<std::uintptr_t>(SDL_GetTextureUserData(source));
    // The serial lives in the source texture's user data, so nothing else may store a value there.
    // 0 means not numbered yet, which is why nextSerial_ starts at 1.
    if (serial == 0) {
        serial = nextSerial_++;
        SDL_SetTextureUserData(source, reinterpret_cast<void*>(serial));
    }
    return serial;
}

// Works backwards: for every pixel of the result it finds the point of the source that lands there
// and blends the four pixels around it. This leaves no holes, which moving source pixels forwards
// could do.
std::vector<Uint32> KeptPictures::turn(const std::vector<Uint32>& pixels, int w, int h, int degrees,
                                       bool flipX, bool flipY, int& outW, int& outH) {
    if (degrees % 360 == 0 && !flipX && !flipY) {  // scaled or tinted only: as read
        outW = w, outH = h;
        return pixels;
    }
    const double rad = static_cast<double>(degrees) * kDegToRad;
    const float c = static_cast<float>(std::cos(rad)), s = static_cast<float>(std::sin(rad));
    const float fw = static_cast<float>(w), fh = static_cast<float>(h);
    // The bounds of the turned rectangle. The small subtraction stops rounding errors from adding
    // a pixel: 100 by 50 turned 90 degrees can come out as 50.000004 wide, which would otherwise
    // round up to 51 instead of 50.
    outW = std::max(1, static_cast<int>(std::ceil(std::fabs(fw * c) + std::fabs(fh * s) - 1e-3f)));
    outH = std::max(1, static_cast<int>(std::ceil(std::fabs(fw * s) + std::fabs(fh * c) - 1e-3f)));
    std::vector<Uint32> out(static_cast<std::size_t>(outW) * static_cast<std::size_t>(outH), 0);
    auto at = [&](int x, int y) -> Premul {
        if (x < 0 || y < 0 || x >= w || y >= h) return {};
        return premul(pixels[static_cast<std::size_t>(y) * static_cast<std::size_t>(w) +
                             static_cast<std::size_t>(x)]);
    };
    for (int y = 0; y < outH; ++y) {
        // Measured from pixel centre to picture centre, so the turn is about the middle: in a
        // result 50 high, row 0 is at -24.5.
        const float oy = static_cast<float>(y) + 0.5f - static_cast<float>(outH) / 2;
        for (int x = 0; x < outW; ++x) {
            const float ox = static_cast<float>(x) + 0.5f - static_cast<float>(outW) / 2;
            // Back from the screen into the (mirrored) picture: turned the other way.
            float lx = ox * c + oy * s, ly = -ox * s + oy * c;
            // Mirroring comes after undoing the turn, so in the finished copy the picture is
            // mirrored first and then turned.
            if (flipX) lx = -lx;
            if (flipY) ly = -ly;
            const float u = lx + fw / 2 - 0.5f, v = ly + fh / 2 - 0.5f;
            // Points a full pixel or more outside get nothing. Those less than a pixel outside
            // still blend with the transparent pixels that at returns there, which softens the
            // edges.
            if (u <= -1 || v <= -1 || u >= fw || v >= fh) continue;
            const int x0 = static_cast<int>(std::floor(u)), y0 = static_cast<int>(std::floor(v));
            const float tx = u - static_cast<float>(x0), ty = v - static_cast<float>(y0);
            const Premul p00 = at(x0, y0), p10 = at(x0 + 1, y0), p01 = at(x0, y0 + 1),
                         p11 = at(x0 + 1, y0 + 1);
            auto mix = [&](float Premul::*ch) {
                const float top = p00.*ch + (p10.*ch - p00.*ch) * tx;
                const float bottom = p01.*ch + (p11.*ch - p01.*ch) * tx;
                return top + (bottom - top) * ty;
            };
            out[static_cast<std::size_t>(y) * static_cast<std::size_t>(outW) +
                static_cast<std::size_t>(x)] =
                straight({mix(&Premul::a), mix(&Premul::r), mix(&Premul::g), mix(&Premul::b)});
        }
    }
    return out;
}

// Lets SDL do the scaling: the source is drawn over a temporary target of w by h pixels and read
// back from it.
bool KeptPictures::readPixels(SDL_Texture* source, int w, int h, std::vector<Uint32>& out) {
    SDL_Texture* target =
        SDL_CreateTexture(renderer_, SDL_PIXELFORMAT_ARGB8888, SDL_TEXTUREACCESS_TARGET, w, h);
    if (!target) return false;
    // What the frame being drawn has set, put back afterwards.
    SDL_Texture* before = SDL_GetRenderTarget(renderer_);
    SDL_Rect viewport, clip;
    SDL_RenderGetViewport(renderer_, &viewport);
    const bool clipped = SDL_RenderIsClipEnabled(renderer_) == SDL_TRUE;
    SDL_RenderGetClipRect(renderer_, &clip);
    Uint8 r = 0, g = 0, b = 0, a = 0;
    SDL_GetRenderDrawColor(renderer_, &r, &g, &b, &a);
    SDL_BlendMode blend = SDL_BLENDMODE_NONE;
    SDL_GetTextureBlendMode(source, &blend);

    bool ok = SDL_SetRenderTarget(renderer_, target) == 0;
    if (ok) {
        SDL_SetRenderDrawColor(renderer_, 0, 0, 0, 0);
        SDL_RenderClear(renderer_);
        // Neutral colour and alpha, so that whatever modulation the source carries does not end up
        // in the kept pixels. The tint asked for is applied later, by tint.
        SDL_SetTextureColorMod(source, 255, 255, 255);
        SDL_SetTextureAlphaMod(source, 255);
        SDL_SetTextureBlendMode(source, SDL_BLENDMODE_NONE);  // its pixels, alpha and all
        SDL_SetTextureScaleMode(source, SDL_ScaleModeLinear);
        out.assign(static_cast<std::size_t>(w) * static_cast<std::size_t>(h), 0);
        ok = SDL_RenderCopy(renderer_, source, nullptr, nullptr) == 0 &&
             SDL_RenderReadPixels(renderer_, nullptr, SDL_PIXELFORMAT_ARGB8888, out.data(),
                                  w * 4) == 0;
    }
    // The target goes back first, because the viewport and clip set next belong to the current
    // target.
    SDL_SetRenderTarget(renderer_, before);
    SDL_RenderSetViewport(renderer_, &viewport);
    SDL_RenderSetClipRect(renderer_, clipped ? &clip : nullptr);
    SDL_SetRenderDrawColor(renderer_, r, g, b, a);
    SDL_SetTextureBlendMode(source, blend);
    SDL_DestroyTexture(target);
    return ok;
}

void KeptPictures::makeRoom(std::size_t bytes) {
    if (kept_.size() < kMaxKept && bytes_ + bytes <= kMaxBytes) return;
    // The least recently drawn quarter goes at once, so a full cache is not searched at
    // every new picture.
    std::vector<std::uint64_t> uses;
    uses.reserve(kept_.size());
    for (const auto& [key, kept] : kept_) uses.push_back(kept.lastUse);
    // nth_element needs a valid position. kept_ cannot be empty here, as get refuses copies above
    // a quarter of kMaxBytes and an empty cache has room for any other.
    const auto cut = uses.begin() + static_cast<std::ptrdiff_t>(uses.size() / 4);
    std::nth_element(uses.begin(), cut, uses.end());
    const std::uint64_t oldest = *cut;
    for (auto it = kept_.begin(); it != kept_.end();) {
        // With uses 1 to 8, cut is index 2 and oldest is 3, so 1, 2 and 3 go. Entries also go for
        // as long as the new copy's bytes do not fit, whatever their last use.
        if (it->second.lastUse <= oldest || bytes_ + bytes > kMaxBytes) {
            SDL_DestroyTexture(it->second.turned.texture);
            bytes_ -= it->second.bytes;
            it = kept_.erase(it);
        } else {
            ++it;
        }
    }
}

void KeptPictures::endFrame() {
    ++frame_;
    madeThisFrame_ = 0;
    // The whole map is searched only every 60 frames, so a copy can outlive kIdleFrames a little:
    // one last drawn in frame 10 goes at frame 360.
    if (frame_ % 60 == 0) {
        for (auto it = kept_.begin(); it != kept_.end();) {
            if (it->second.lastFrame + kIdleFrames < frame_) {
                SDL_DestroyTexture(it->second.turned.texture);
                bytes_ -= it->second.bytes;
                it = kept_.erase(it);
            } else {
                ++it;
            }
        }
    }
    // Asks older than the frame just ended no longer count in makeNow, so dropping them loses
    // nothing.
    if (asked_.size() > kMaxKept) {
        for (auto it = asked_.begin(); it != asked_.end();)
            it = it->second + 1 < frame_ ? asked_.erase(it) : std::next(it);
    }
}

// The first copy of a frame passes the budget whatever its size, or one above kPixelsPerFrame
// would never be made. After that the sum counts: with 600,000 done, another 500,000 has to wait.
bool KeptPictures::makeNow(const Key& key, bool atOnce, std::size_t work) {
    // This frame's share of copies is made: this one is made in a frame after (asked for then).
    if (madeThisFrame_ > 0 && madeThisFrame_ + work > kPixelsPerFrame) {
        // Renews the ask, so a copy put off for lack of budget still qualifies in the next frame.
        if (!atOnce) asked_[key] = frame_;
        return false;
    }
    if (!atOnce) {
        auto [it, first] = asked_.try_emplace(key, frame_);
        // An ask from this frame or the one before counts; after a longer gap the wait starts
        // again.
        if (first || it->second + 1 < frame_) {
            it->second = frame_;
            return false;
        }
        asked_.erase(it);
    }
    madeThisFrame_ += work;
    return true;
}

// The cache keeps ownership of the texture. A later get, endFrame or clear may destroy it, so the
// caller should ask again each time it draws.
KeptPictures::Turned KeptPictures::get(SDL_Texture* source, const Ask& ask) {
    const int w = ask.w, h = ask.h;
    if (!source || w < 1 || h < 1 || w > kMaxSide || h > kMaxSide) return {};
    int d = static_cast<int>(std::lround(std::fmod(static_cast<double>(ask.degrees), 360.0)));
    // Brings the angle into 0 to 359, so equal directions share one copy: -90 becomes 270, and
    // 359.7, rounded to 360, becomes 0.
    d = ((d % 360) + 360) % 360;
    const SDL_Color t = ask.tint;
    // The tint is packed as RGBA here, unlike the ARGB pixels. It serves only for comparing and
    // hashing, and white is 0xffffffff in either order.
    const Key key{serialOf(source),
                  w,
                  h,
                  d,
                  (ask.flipX ? 1 : 0) | (ask.flipY ? 2 : 0),
                  Uint32{t.r} << 24 | Uint32{t.g} << 16 | Uint32{t.b} << 8 | t.a};
    ++uses_;
    if (auto it = kept_.find(key); it != kept_.end()) {
        // lastUse orders the copies for makeRoom, while lastFrame tells endFrame which are idle.
        it->second.lastUse = uses_;
        it->second.lastFrame = frame_;
        return it->second.turned;
    }
    const std::size_t work = static_cast<std::size_t>(w) * static_cast<std::size_t>(h) *
                             (d == 0 && !ask.flipX && !ask.flipY ? 1 : 3);
    if (!makeNow(key, ask.atOnce, work)) return {};
    std::vector<Uint32> pixels;
    if (!readPixels(source, w, h, pixels)) return {};
    Turned out;
    std::vector<Uint32> turned = turn(pixels, w, h, d, ask.flipX, ask.flipY, out.w, out.h);
    if (key.tint != 0xffffffffu) tint(turned, t);
    const std::size_t bytes = turned.size() * sizeof(Uint32);
    // The test is on the turned bounds: 1024 by 1024 just fits in 4 MiB, but turned by 45 degrees
    // it needs about 1449 by 1449 and is refused.
    if (bytes > kMaxBytes / 4) return {};
    out.texture = SDL_CreateTexture(renderer_, SDL_PIXELFORMAT_ARGB8888, SDL_TEXTUREACCESS_STATIC,
                                    out.w, out.h);
    if (!out.texture) return {};
    SDL_UpdateTexture(out.texture, nullptr, turned.data(), out.w * 4);
    SDL_SetTextureBlendMode(out.texture, SDL_BLENDMODE_BLEND);
    SDL_SetTextureScaleMode(out.texture, SDL_ScaleModeNearest);
    // Before the new entry is stored, so it cannot be thrown out itself and its bytes are not
    // counted twice.
    makeRoom(bytes);
    kept_[key] = {out, uses_, frame_, bytes};
    bytes_ += bytes;
    ++made_;
    return out;
}

}  // namespace rt::sdl
