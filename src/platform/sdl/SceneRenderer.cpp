#include "platform/sdl/SceneRenderer.h"

#include <algorithm>
#include <cmath>
#include <cstring>

#include "engine/Animator.h"
#include "engine/Button.h"
#include "engine/Camera.h"
#include "engine/GameObject.h"
#include "engine/Image.h"
#include "engine/ParticleSystem.h"
#include "engine/SpriteRenderer.h"
#include "engine/Text.h"
#include "platform/sdl/ParticleSim.h"
#include "runtime/Runtime.h"
#include "services/Translation.h"

namespace rt::sdl {
namespace {

constexpr float kParticleDegrees = 6;
// On the software renderer, particle sizes go in steps of about 9 % and a ribbon's flutter in
// eight: a child cannot tell them apart, and a scene's particles need a few hundred kept copies,
// made once each, instead of a new one for most particles in every frame.
constexpr float kParticleSizeStep = 1.09f;
constexpr float kFlutterSteps = 7;

float onSizeSteps(float px) {
    if (px <= 1) return px;
    const float k = std::log(kParticleSizeStep);
    return std::exp(std::round(std::log(px) / k) * k);
}
// Frames an item must look the same before it joins the still layer: longer than the picture
// cache takes to remake a picture shown steadily at a new size, so the layer holds the final
// raster.
constexpr int kStillFrames = 30;
// The still layer's largest side when the renderer names no limit (SDL's software renderer):
// far above any screen, far below a window of 32767 x 32767 (4 GB at full size).
constexpr int kLayerMaxSide = 8192;

Uint8 channel(float v) {
    return static_cast<Uint8>(std::lround(std::clamp(v, 0.f, 1.f) * 255));
}

// The bars around the game's 3:2 picture: a deeper shade of the scene's background; on the
// web page the page's own pink (packaging/web/shell.html), so the picture sits on the page
// instead of between two darker stripes.
Color barColour(Color background) {
#ifdef __EMSCRIPTEN__
    (void)background;
    return Color::rgb(0xffd6e7);
#else
    constexpr float kDeeper = 0.78f;
    return {background.r * kDeeper, background.g * kDeeper, background.b * kDeeper, 1};
#endif
}

// A button that cannot be pressed now is drawn greyed out, so a child sees it is resting.
bool lockedButton(const GameObject& object) {
    const Button* b = object.getComponent<Button>();
    return b && !b->interactable;
}

Animator::Pose poseOf(const GameObject& object) {
    if (const Animator* a = object.getComponent<Animator>())
        if (a->isActiveAndEnabled()) return a->pose();
    return {};
}

// FNV-1a over the values that decide what a frame shows.
class Signature {
public:
    template <class T>
    void add(const T& value) {
        unsigned char bytes[sizeof(T)];
        std::memcpy(bytes, &value, sizeof(T));
        for (unsigned char b : bytes) mix(b);
    }
    void add(const std::string& s) {
        add(s.size());
        for (char c : s) mix(static_cast<unsigned char>(c));
    }
    void add(Color c) { add(c.r), add(c.g), add(c.b), add(c.a); }
    void add(Vec2 v) { add(v.x), add(v.y); }
    void add(Vec3 v) { add(v.x), add(v.y), add(v.z); }
    std::uint64_t value() const { return h_; }

private:
    void mix(unsigned char b) {
        h_ ^= b;
        h_ *= 0x100000001b3ull;
    }
    std::uint64_t h_ = 0xcbf29ce484222325ull;
};

}  // namespace

SceneRenderer::SceneRenderer(SDL_Renderer* renderer, std::string assetDir, Log& log)
    : renderer_(renderer),
      pictures_(renderer, assetDir, log),
      texts_(renderer, log, assetDir.empty() ? std::string() : assetDir + "/fonts"),
      kept_(renderer) {
    SDL_RendererInfo info;
    software_ = SDL_GetRendererInfo(renderer, &info) == 0 && info.name &&
                std::strcmp(info.name, "software") == 0;
    layerDrawing_ = SDL_RenderTargetSupported(renderer) == SDL_TRUE;
}

SceneRenderer::~SceneRenderer() {
    if (layer_) SDL_DestroyTexture(layer_);
    if (strip_) SDL_DestroyTexture(strip_);
}

bool SceneRenderer::fillSeeThrough(const SDL_FRect& rect, Color color) {
    // SDL's software renderer blends a filled rectangle pixel by pixel in plain C, about 20
    // instructions a pixel: a panel's veil over the whole picture cost more than the rest of
    // the frame. An opaque strip of the colour in the output's own format, copied in rows with
    // the alpha as the copy's, is blended by SDL's fast copy of one format into the same one.
    constexpr float kLeastArea = 128 * 128;  // smaller rectangles are filled the usual way
    if (rect.w * rect.h < kLeastArea) return false;
    const int x0 = static_cast<int>(std::lround(rect.x));
    const int y0 = static_cast<int>(std::lround(rect.y));
    const int x1 = static_cast<int>(std::lround(rect.x + rect.w));
    const int y1 = static_cast<int>(std::lround(rect.y + rect.h));
    const int w = x1 - x0;
    if (w <= 0 || y1 <= y0) return true;
    const SDL_Color rgb{channel(color.r), channel(color.g), channel(color.b), 255};
    if (!strip_ || stripW_ < w) {
        if (strip_) SDL_DestroyTexture(strip_);
        stripW_ = std::max(w, 256);
        strip_ = SDL_CreateTexture(renderer_, layerFormat(), SDL_TEXTUREACCESS_STATIC, stripW_,
                                   kStripRows);
        if (!strip_) {
            stripW_ = 0;
            return false;
        }
        stripColorSet_ = false;
    }
    if (!stripColorSet_ || rgb.r != stripColor_.r || rgb.g != stripColor_.g ||
        rgb.b != stripColor_.b) {
        Uint32 format = SDL_PIXELFORMAT_UNKNOWN;
        SDL_QueryTexture(strip_, &format, nullptr, nullptr, nullptr);
        SDL_PixelFormat* pf = SDL_AllocFormat(format);
        if (!pf) return false;
        stripPixels_.assign(static_cast<std::size_t>(stripW_) * kStripRows,
                            SDL_MapRGBA(pf, rgb.r, rgb.g, rgb.b, 255));
        SDL_FreeFormat(pf);
        SDL_UpdateTexture(strip_, nullptr, stripPixels_.data(), stripW_ * 4);
        stripColor_ = rgb;
        stripColorSet_ = true;
    }
    SDL_SetTextureBlendMode(strip_, SDL_BLENDMODE_BLEND);
    SDL_SetTextureColorMod(strip_, 255, 255, 255);
    SDL_SetTextureAlphaMod(strip_, channel(color.a));
    for (int y = y0; y < y1; y += kStripRows) {
        const int h = std::min(kStripRows, y1 - y);
        const SDL_Rect from{0, 0, w, h}, to{x0, y, w, h};
        SDL_RenderCopy(renderer_, strip_, &from, &to);
    }
    return true;
}

SceneRenderer::View SceneRenderer::makeView(const Camera* cam, const SDL_Rect& picture) const {
    View v;
    v.left = static_cast<float>(picture.x);
    v.top = static_cast<float>(picture.y);
    v.w = static_cast<float>(std::max(1, picture.w));
    v.h = static_cast<float>(std::max(1, picture.h));
    float ortho = 500, aspect = 1.5f;
    if (cam) {
        ortho = std::max(1e-3f, cam->orthographicSize);
        aspect = std::max(1e-3f, cam->aspect);
        v.eye = cam->transform().position();
    }
    v.halfH = ortho;
    v.halfW = ortho * aspect;
    v.sx = v.w / (2 * v.halfW);
    v.sy = v.h / (2 * v.halfH);
    return v;
}

namespace {

// What an item looks like this frame, as one number: the same number, the same look.
std::uint64_t itemSignature(const Runtime& runtime, const ParticleWorld& particles,
                            const DrawItem& item) {
    Signature one;
    const GameObject& go = item.component->gameObject();
    const Transform& t = go.transform();
    one.add(item.kind), one.add(item.component->ref().serial);
    one.add(t.position()), one.add(t.lossyScale()), one.add(t.eulerAngles().z);
    const Animator::Pose pose = poseOf(go);
    one.add(pose.rotation), one.add(pose.scale), one.add(pose.lift);
    switch (item.kind) {
        case DrawKind::Sprite: {
            const auto& s = static_cast<const SpriteRenderer&>(*item.component);
            one.add(s.sprite.name), one.add(s.size), one.add(s.color), one.add(s.flipX);
            break;
        }
        case DrawKind::Image: {
            const auto& i = static_cast<const Image&>(*item.component);
            one.add(i.sprite.name), one.add(i.size), one.add(i.color), one.add(i.filled);
            one.add(i.fillMethod), one.add(i.fillAmount()), one.add(lockedButton(go));
            break;
        }
        case DrawKind::Text: {
            const auto& x = static_cast<const Text&>(*item.component);
            one.add(x.text), one.add(x.fontSize), one.add(x.color), one.add(x.size);
            break;
        }
        case DrawKind::Particles: {
            const auto& ps = static_cast<const ParticleSystem&>(*item.component);
            if (const ParticleField* f = particles.field(ps); f && !f->idle()) {
                // Moving particles: every frame is new.
                one.add(runtime.time().frameCount);
            }
            break;
        }
    }
    return one.value();
}

}  // namespace

std::uint64_t SceneRenderer::prepare(const Runtime& runtime, const ParticleWorld& particles,
                                     const SDL_Rect& picture) {
    collectDrawList(runtime.world(), items_);
    const Camera* cam = runtime.mainCamera();
    view_ = makeView(cam, picture);
    background_ = cam ? cam->background : Camera().background;

    Signature sig;
    sig.add(picture.x), sig.add(picture.y), sig.add(picture.w), sig.add(picture.h);
    sig.add(view_.eye), sig.add(view_.sx), sig.add(view_.sy), sig.add(background_);
    sig.add(pictures_.beginFrame());  // a picture that arrives is a change
    // Each item's own signature, and how many frames it has looked the same (matched by its
    // component, so an item appearing or going away does not start the others again).
    itemLooks_.resize(items_.size());
    for (std::size_t n = 0; n < items_.size(); ++n) {
        const DrawItem& item = items_[n];
        const std::uint64_t signature = itemSignature(runtime, particles, item);
        ItemLook& look = itemLooks_[n];
        const std::uint64_t serial = item.component->ref().serial;
        const auto before =
            std::lower_bound(lastLooks_.begin(), lastLooks_.end(), serial,
                             [](const ItemLook& l, std::uint64_t s) { return l.serial < s; });
        const bool same = before != lastLooks_.end() && before->serial == serial &&
                          before->signature == signature;
        look.stillFrames = same ? std::min(before->stillFrames + 1, kStillFrames) : 0;
        look.serial = serial;
        look.signature = signature;
        sig.add(signature);
    }
    lastLooks_.assign(itemLooks_.begin(), itemLooks_.end());
    std::sort(lastLooks_.begin(), lastLooks_.end(),
              [](const ItemLook& a, const ItemLook& b) { return a.serial < b.serial; });
    for (const OverlayQuad& q : runtime.overlay()) {
        sig.add(q.texture.name), sig.add(q.color), sig.add(q.depth);
    }
    return sig.value();
}

void SceneRenderer::draw(const Runtime& runtime, const ParticleWorld& particles,
                         const SDL_Rect& picture, bool bars) {
    // Pictures are drawn at the sizes of the game's 1500 x 1000 screen layout (a canvas unit
    // each), whatever the camera's world units are: rasterise them at the window's scale.
    pictures_.setScale(std::min(view_.w / 1500.f, view_.h / 1000.f));
    pictures_.showScene(runtime.activeSceneIndex());
    prepareFrame(runtime);
    SDL_SetRenderDrawBlendMode(renderer_, SDL_BLENDMODE_BLEND);
    SDL_RenderSetClipRect(renderer_, &picture);
    // An opaque picture over the whole view (a scene's background) hides what comes before it.
    std::size_t first = items_.size();
    while (first > 0 && !coversView(items_[first - 1])) --first;
    const bool fill = first == 0;
    if (!fill) --first;
    // The items from there on that have looked the same for a while (walls, shelves, counters,
    // cards at rest) are drawn once into the still layer, and the layer is copied in every
    // frame until one of them changes; the others are drawn over it one by one.
    bounds_.resize(items_.size());
    for (std::size_t i = first; i < items_.size(); ++i) bounds_[i] = boundsOf(items_[i], particles);
    hideCovered(first);
    inLayer_.assign(items_.size(), 0);
    std::size_t still = 0;
    if (layerDrawing_ && SDL_GetRenderTarget(renderer_) == nullptr) still = chooseStillItems(first);
    const bool layered = still >= 2 && drawStillLayer(picture, first, fill, particles);
    // The layer covers the whole picture: only the bars around it are left to fill.
    if (bars) fillBars(picture, !layered);
    if (!layered) {
        std::fill(inLayer_.begin(), inLayer_.end(), 0);
        if (fill) fillBackground(picture);
    }
    // The items were collected by prepare() in this same frame: no step ran in between, so
    // every component they point at is still alive.
    for (std::size_t i = first; i < items_.size(); ++i)
        if (!inLayer_[i] && !hidden_[i]) drawItem(items_[i], particles);
    drawOverlay(runtime);
    SDL_RenderSetClipRect(renderer_, nullptr);
    texts_.endFrame();
    kept_.endFrame();
}

void SceneRenderer::fillBars(const SDL_Rect& picture, bool whole) {
    const Color bar = barColour(background_);
    SDL_RenderSetClipRect(renderer_, nullptr);
    SDL_SetRenderDrawColor(renderer_, channel(bar.r), channel(bar.g), channel(bar.b), 255);
    if (whole) {
        SDL_RenderClear(renderer_);
    } else {
        int outW = 0, outH = 0;
        SDL_GetRendererOutputSize(renderer_, &outW, &outH);
        const int right = picture.x + picture.w, bottom = picture.y + picture.h;
        const SDL_Rect around[] = {{0, 0, outW, picture.y},
                                   {0, bottom, outW, outH - bottom},
                                   {0, picture.y, picture.x, picture.h},
                                   {right, picture.y, outW - right, picture.h}};
        SDL_SetRenderDrawBlendMode(renderer_, SDL_BLENDMODE_NONE);
        for (const SDL_Rect& r : around)
            if (r.w > 0 && r.h > 0) SDL_RenderFillRect(renderer_, &r);
        SDL_SetRenderDrawBlendMode(renderer_, SDL_BLENDMODE_BLEND);
    }
    SDL_RenderSetClipRect(renderer_, &picture);
}

void SceneRenderer::fillBackground(const SDL_Rect& picture) {
    SDL_SetRenderDrawBlendMode(renderer_, SDL_BLENDMODE_NONE);
    SDL_SetRenderDrawColor(renderer_, channel(background_.r), channel(background_.g),
                           channel(background_.b), 255);
    SDL_RenderFillRect(renderer_, &picture);
    SDL_SetRenderDrawBlendMode(renderer_, SDL_BLENDMODE_BLEND);
}

void SceneRenderer::drawItem(const DrawItem& item, const ParticleWorld& particles) {
    switch (item.kind) {
        case DrawKind::Sprite:
            drawSprite(item);
            break;
        case DrawKind::Image:
            drawImage(item);
            break;
        case DrawKind::Text:
            drawText(item);
            break;
        case DrawKind::Particles:
            drawParticles(item, particles);
            break;
    }
}

namespace {

bool overlap(const SDL_Rect& a, const SDL_Rect& b) {
    return a.w > 0 && a.h > 0 && b.w > 0 && b.h > 0 && a.x < b.x + b.w && b.x < a.x + a.w &&
           a.y < b.y + b.h && b.y < a.y + a.h;
}

// A moving item's box out to a coarse grid: the still items next to it stay in the layer, or
// out of it, while it moves a little, instead of the layer being drawn again at every step.
SDL_Rect toGrid(const SDL_Rect& r) {
    constexpr int kCell = 8;
    if (r.w <= 0 || r.h <= 0) return r;
    const int x0 = r.x / kCell * kCell, y0 = r.y / kCell * kCell;
    const int x1 = (r.x + r.w + kCell - 1) / kCell * kCell;
    const int y1 = (r.y + r.h + kCell - 1) / kCell * kCell;
    return {x0, y0, x1 - x0, y1 - y0};
}

}  // namespace

SDL_Rect SceneRenderer::boundsOf(const DrawItem& item, const ParticleWorld& particles) {
    // Copies land on whole pixels and may be a pixel or two larger than placed (a picture
    // made for about its size, a kept turned copy): a few pixels of margin.
    constexpr float kMargin = 4;
    float x0 = 0, y0 = 0, x1 = 0, y1 = 0;
    auto add = [&](const Placement& p, bool firstBox) {
        const float rad = p.angle * kDegToRad;
        const float c = std::fabs(std::cos(rad)), s = std::fabs(std::sin(rad));
        const float hw = p.w / 2 * c + p.h / 2 * s, hh = p.w / 2 * s + p.h / 2 * c;
        if (firstBox) {
            x0 = p.center.x - hw, x1 = p.center.x + hw, y0 = p.center.y - hh, y1 = p.center.y + hh;
        } else {
            x0 = std::min(x0, p.center.x - hw), x1 = std::max(x1, p.center.x + hw);
            y0 = std::min(y0, p.center.y - hh), y1 = std::max(y1, p.center.y + hh);
        }
    };
    switch (item.kind) {
        case DrawKind::Sprite: {
            const auto& sr = static_cast<const SpriteRenderer&>(*item.component);
            if (sr.sprite.empty() || sr.color.a <= 0) return {};
            add(place(sr.gameObject(), sr.size), true);
            break;
        }
        case DrawKind::Image: {
            const auto& img = static_cast<const Image&>(*item.component);
            if (img.color.a <= 0 || (img.filled && img.fillAmount() <= 0)) return {};
            add(place(img.gameObject(), img.size), true);
            break;
        }
        case DrawKind::Text: {
            Placement p;
            if (!placeText(static_cast<const Text&>(*item.component), p)) return {};
            add(p, true);
            break;
        }
        case DrawKind::Particles: {
            const auto& ps = static_cast<const ParticleSystem&>(*item.component);
            const ParticleField* field = particles.field(ps);
            if (!field || field->particles().empty()) return {};
            bool firstBox = true;
            for (const Particle& q : field->particles()) {
                // Every shape, turned any way, lies within a square of 1.6 times its size.
                Placement p;
                p.center = view_.toPixels(q.pos.x, q.pos.y);
                p.w = p.h = q.currentSize(field->shape()) * view_.sy * 1.6f * 1.5f;
                add(p, firstBox);
                firstBox = false;
            }
            break;
        }
    }
    return inView(x0 - kMargin, y0 - kMargin, x1 + kMargin, y1 + kMargin);
}

SDL_Rect SceneRenderer::inView(float x0, float y0, float x1, float y1) const {
    const SDL_Rect r{static_cast<int>(std::floor(x0)), static_cast<int>(std::floor(y0)), 0, 0};
    const int right = static_cast<int>(std::ceil(x1));
    const int bottom = static_cast<int>(std::ceil(y1));
    const SDL_Rect box{r.x, r.y, right - r.x, bottom - r.y};
    const SDL_Rect view{static_cast<int>(view_.left), static_cast<int>(view_.top),
                        static_cast<int>(std::ceil(view_.w)), static_cast<int>(std::ceil(view_.h))};
    SDL_Rect clipped{};
    if (!SDL_IntersectRect(&box, &view, &clipped)) return {};
    return clipped;
}

bool SceneRenderer::wholePicture(const DrawItem& item, Color& color, Placement& p,
                                 std::string_view& name) const {
    if (item.kind == DrawKind::Sprite) {
        const auto& sr = static_cast<const SpriteRenderer&>(*item.component);
        if (sr.sprite.empty()) return false;  // a box with round corners
        color = sr.color, name = sr.sprite.name, p = place(sr.gameObject(), sr.size);
        return true;
    }
    if (item.kind == DrawKind::Image) {
        const auto& img = static_cast<const Image&>(*item.component);
        if ((img.filled && img.fillAmount() < 1) || lockedButton(img.gameObject())) return false;
        color = img.color, p = place(img.gameObject(), img.size);
        if (!img.sprite.empty()) name = img.sprite.name;
        return true;
    }
    return false;
}

bool SceneRenderer::opaqueInside(const DrawItem& item, SDL_Rect& inside) {
    Color color;
    Placement p;
    std::string_view name;
    if (!wholePicture(item, color, p, name)) return false;
    if (color.a < 1 || std::fabs(std::remainder(p.angle, 360.f)) > 1e-3f) return false;
    if (!name.empty()) {
        const Look look = pictures_.look(name, p.w, p.h);
        if (!look.texture || !look.opaque || look.tint.a < 1) return false;
    }
    // A picture may land a pixel or two inside its placement (one made for about its size,
    // or smoothed at its edges): only what lies well inside is surely covered.
    constexpr float kInset = 2;
    const int x0 = static_cast<int>(std::ceil(p.center.x - p.w / 2 + kInset));
    const int y0 = static_cast<int>(std::ceil(p.center.y - p.h / 2 + kInset));
    const int x1 = static_cast<int>(std::floor(p.center.x + p.w / 2 - kInset));
    const int y1 = static_cast<int>(std::floor(p.center.y + p.h / 2 - kInset));
    if (x1 <= x0 || y1 <= y0) return false;
    inside = {x0, y0, x1 - x0, y1 - y0};
    return true;
}

void SceneRenderer::hideCovered(std::size_t first) {
    hidden_.assign(items_.size(), 0);
    covers_.clear();
    for (std::size_t i = items_.size(); i-- > first;) {
        const SDL_Rect& b = bounds_[i];
        if (b.w > 0 && b.h > 0) {
            for (const SDL_Rect& c : covers_) {
                if (b.x >= c.x && b.y >= c.y && b.x + b.w <= c.x + c.w && b.y + b.h <= c.y + c.h) {
                    hidden_[i] = 1;
                    break;
                }
            }
        }
        SDL_Rect inside;
        if (!hidden_[i] && opaqueInside(items_[i], inside)) covers_.push_back(inside);
    }
}

std::size_t SceneRenderer::chooseStillItems(std::size_t first) {
    oneByOne_.clear();
    std::size_t count = 0;
    for (std::size_t i = first; i < items_.size(); ++i) {
        if (hidden_[i]) continue;
        const bool still =
            items_[i].kind != DrawKind::Particles && itemLooks_[i].stillFrames >= kStillFrames;
        const SDL_Rect& box = bounds_[i];
        bool free = still;
        for (const SDL_Rect& r : oneByOne_) {
            if (!free) break;
            free = !overlap(box, r);
        }
        if (free) {
            inLayer_[i] = 1;
            ++count;
        } else if (box.w > 0 && box.h > 0) {
            oneByOne_.push_back(still ? box : toGrid(box));
        }
    }
    return count;
}

bool SceneRenderer::drawStillLayer(const SDL_Rect& picture, std::size_t first, bool fill,
                                   const ParticleWorld& particles) {
    Signature sig;
    sig.add(picture.x), sig.add(picture.y), sig.add(picture.w), sig.add(picture.h);
    sig.add(background_), sig.add(fill), sig.add(first);
    sig.add(pictures_.generation());  // a picture that arrived is drawn into it
    for (std::size_t i = first; i < items_.size(); ++i)
        if (inLayer_[i]) sig.add(i), sig.add(itemLooks_[i].signature);
    int outW = 0, outH = 0;
    SDL_GetRendererOutputSize(renderer_, &outW, &outH);
    // The layer is the output's size up to the largest texture the renderer makes; above it
    // (a window of 32767 x 32767) it is made smaller and drawn scaled.
    const int limit = layerLimit();
    const float scale =
        std::min({1.f, static_cast<float>(limit) / static_cast<float>(std::max(outW, 1)),
                  static_cast<float>(limit) / static_cast<float>(std::max(outH, 1))});
    const int wantW =
        std::clamp(static_cast<int>(std::ceil(static_cast<float>(outW) * scale)), 1, limit);
    const int wantH =
        std::clamp(static_cast<int>(std::ceil(static_cast<float>(outH) * scale)), 1, limit);
    if (!layer_ || layerW_ != wantW || layerH_ != wantH) {
        if (layer_) SDL_DestroyTexture(layer_);
        layer_ =
            SDL_CreateTexture(renderer_, layerFormat(), SDL_TEXTUREACCESS_TARGET, wantW, wantH);
        layerW_ = wantW, layerH_ = wantH;
        layerSignature_ = 0;
        if (!layer_) return false;
        SDL_SetTextureScaleMode(layer_, scale < 1 ? SDL_ScaleModeLinear : SDL_ScaleModeNearest);
    }
    if (layerSignature_ != sig.value() || layerSignature_ == 0) {
        if (SDL_SetRenderTarget(renderer_, layer_) != 0) return false;
        // Drawn in output pixels, made smaller by the renderer on the way in.
        SDL_RenderSetScale(renderer_, scale, scale);
        SDL_RenderSetClipRect(renderer_, &picture);
        if (fill) fillBackground(picture);
        for (std::size_t i = first; i < items_.size(); ++i)
            if (inLayer_[i]) drawItem(items_[i], particles);
        SDL_RenderSetScale(renderer_, 1, 1);
        SDL_SetRenderTarget(renderer_, nullptr);
        SDL_RenderSetClipRect(renderer_, &picture);
        layerSignature_ = sig.value();
        ++layerDraws_;
    }
    SDL_SetTextureBlendMode(layer_, SDL_BLENDMODE_NONE);  // the view's background is opaque
    if (scale >= 1) {
        SDL_RenderCopy(renderer_, layer_, &picture, &picture);
        return true;
    }
    const int left = static_cast<int>(std::floor(static_cast<float>(picture.x) * scale));
    const int top = static_cast<int>(std::floor(static_cast<float>(picture.y) * scale));
    const int right = std::min(
        wantW, static_cast<int>(std::ceil(static_cast<float>(picture.x + picture.w) * scale)));
    const int bottom = std::min(
        wantH, static_cast<int>(std::ceil(static_cast<float>(picture.y + picture.h) * scale)));
    const SDL_Rect from{left, top, std::max(1, right - left), std::max(1, bottom - top)};
    SDL_RenderCopy(renderer_, layer_, &from, &picture);
    return true;
}

Uint32 SceneRenderer::layerFormat() const {
    // The layer is opaque: in the format of what it is copied into, the copy is a plain copy
    // of rows instead of a conversion of every pixel in every frame. SDL's software renderer
    // draws into the window's own surface; another renderer names the format it prefers first.
    if (software_) {
        if (SDL_Window* window = SDL_RenderGetWindow(renderer_)) {
            const Uint32 format = SDL_GetWindowPixelFormat(window);
            if (format != SDL_PIXELFORMAT_UNKNOWN && !SDL_ISPIXELFORMAT_INDEXED(format) &&
                SDL_BYTESPERPIXEL(format) == 4)
                return format;
        }
        return SDL_PIXELFORMAT_ARGB8888;
    }
    SDL_RendererInfo info{};
    if (SDL_GetRendererInfo(renderer_, &info) == 0 && info.num_texture_formats > 0 &&
        !SDL_ISPIXELFORMAT_FOURCC(info.texture_formats[0]) &&
        SDL_BYTESPERPIXEL(info.texture_formats[0]) == 4)
        return info.texture_formats[0];
    return SDL_PIXELFORMAT_ARGB8888;
}

int SceneRenderer::layerLimit() const {
    SDL_RendererInfo info{};
    int side = kLayerMaxSide;
    if (SDL_GetRendererInfo(renderer_, &info) == 0) {
        if (info.max_texture_width > 0) side = std::min(side, info.max_texture_width);
        if (info.max_texture_height > 0) side = std::min(side, info.max_texture_height);
    }
    if (layerLimitForTests_ > 0) side = std::min(side, layerLimitForTests_);
    return side;
}

void SceneRenderer::prepareFrame(const Runtime& runtime) {
    // Every picture the frame shows, made side by side before the first is drawn.
    wants_.clear();
    for (const DrawItem& item : items_) {
        if (item.kind == DrawKind::Sprite) {
            const auto& s = static_cast<const SpriteRenderer&>(*item.component);
            if (s.sprite.empty() || s.color.a <= 0) continue;
            const Placement p = place(s.gameObject(), s.size);
            wants_.push_back({s.sprite.name, p.w, p.h});
        } else if (item.kind == DrawKind::Image) {
            const auto& img = static_cast<const Image&>(*item.component);
            if (img.sprite.empty() || img.color.a <= 0) continue;
            const Placement p = place(img.gameObject(), img.size);
            wants_.push_back({img.sprite.name, p.w, p.h});
        }
    }
    for (const OverlayQuad& q : runtime.overlay())
        if (!q.texture.empty()) wants_.push_back({q.texture.name, view_.w, view_.h});
    pictures_.prepare(wants_);
}

bool SceneRenderer::coversView(const DrawItem& item) {
    Color color;
    Placement p;
    std::string_view name;
    if (!wholePicture(item, color, p, name)) return false;
    if (color.a < 1 || std::fmod(std::fabs(p.angle), 360.f) > 1e-3f) return false;
    const float left = p.center.x - p.w / 2, top = p.center.y - p.h / 2;
    if (left > view_.left + 0.01f || top > view_.top + 0.01f ||
        left + p.w < view_.left + view_.w - 0.01f || top + p.h < view_.top + view_.h - 0.01f)
        return false;
    if (name.empty()) return true;  // a plain quad of the item's colour
    const Look look = pictures_.look(name, p.w, p.h);
    return look.texture && look.opaque;
}

SceneRenderer::Placement SceneRenderer::place(const GameObject& object, Vec2 size) const {
    const Transform& t = object.transform();
    const Vec3 p = t.position();
    const Vec3 s = t.lossyScale();
    const Animator::Pose pose = poseOf(object);
    Placement out;
    out.center = view_.toPixels(p.x, p.y + pose.lift * std::fabs(s.y));
    out.w = snap(std::fabs(size.x * s.x) * pose.scale * view_.sx);
    out.h = snap(std::fabs(size.y * s.y) * pose.scale * view_.sy);
    out.angle = -(t.eulerAngles().z + pose.rotation);
    out.flipX = s.x < 0;
    out.flipY = s.y < 0;
    return out;
}

void SceneRenderer::fillPlain(const SDL_FRect& rect, Color color, bool opaque) {
    if (software_ && !(opaque && color.a >= 1) && fillSeeThrough(rect, color)) return;
    SDL_SetRenderDrawBlendMode(renderer_,
                               opaque && color.a >= 1 ? SDL_BLENDMODE_NONE : SDL_BLENDMODE_BLEND);
    SDL_SetRenderDrawColor(renderer_, channel(color.r), channel(color.g), channel(color.b),
                           channel(color.a));
    SDL_RenderFillRectF(renderer_, &rect);
    SDL_SetRenderDrawBlendMode(renderer_, SDL_BLENDMODE_BLEND);
}

void SceneRenderer::drawPicture(const Look& look, const Placement& p, Color color) {
    SDL_Texture* texture = look.texture;
    color = {color.r * look.tint.r, color.g * look.tint.g, color.b * look.tint.b,
             color.a * look.tint.a};
    if (!texture || p.w < 0.5f || p.h < 0.5f || color.a <= 0) return;
    const bool upright = std::fabs(std::remainder(p.angle, 360.f)) < 0.5f;
    const bool flipped = p.flipX || p.flipY;
    if (texture == pictures_.white() && upright) {
        // A plain colour is a filled rectangle: far cheaper than a stretched, tinted copy.
        fillPlain({p.center.x - p.w / 2, p.center.y - p.h / 2, p.w, p.h}, color, look.opaque);
        return;
    }
    int tw = 0, th = 0;
    SDL_QueryTexture(texture, nullptr, nullptr, &tw, &th);
    // Upright and within a pixel or two of its texture's size (a picture made for the size it
    // is shown at), a texture is copied pixel for pixel, onto whole pixels.
    const bool ownSize = texture != pictures_.white() &&
                         std::fabs(static_cast<float>(tw) - p.w) < 2.5f &&
                         std::fabs(static_cast<float>(th) - p.h) < 2.5f;
    if (software_ && texture != pictures_.white()) {
        // What SDL's software renderer would scale, turn, mirror or tint in every frame
        // comes from a kept copy made once.
        const bool tinted = (channel(color.r) & channel(color.g) & channel(color.b)) != 255 ||
                            channel(color.a) != 255;
        if (!upright || flipped || !ownSize || tinted) {
            Placement shown = p;
            if (upright && ownSize)
                shown.w = static_cast<float>(tw), shown.h = static_cast<float>(th);
            if (drawKept(texture, shown, color, look.opaque, false)) return;
        }
    }
    SDL_SetTextureColorMod(texture, channel(color.r), channel(color.g), channel(color.b));
    SDL_SetTextureAlphaMod(texture, channel(color.a));
    SDL_SetTextureBlendMode(texture,
                            look.opaque && color.a >= 1 ? SDL_BLENDMODE_NONE : SDL_BLENDMODE_BLEND);
    SDL_FRect dst{p.center.x - p.w / 2, p.center.y - p.h / 2, p.w, p.h};
    if (texture != pictures_.white()) {
        if (upright && ownSize) {
            dst = {std::round(p.center.x - static_cast<float>(tw) / 2),
                   std::round(p.center.y - static_cast<float>(th) / 2), static_cast<float>(tw),
                   static_cast<float>(th)};
            SDL_SetTextureScaleMode(texture, SDL_ScaleModeNearest);
        } else {
            SDL_SetTextureScaleMode(texture, SDL_ScaleModeLinear);
        }
    }
    const int flip = (p.flipX ? SDL_FLIP_HORIZONTAL : 0) | (p.flipY ? SDL_FLIP_VERTICAL : 0);
    if (upright && flip == 0) {
        SDL_RenderCopyF(renderer_, texture, nullptr, &dst);
        return;
    }
    SDL_RenderCopyExF(renderer_, texture, nullptr, &dst,
                      upright ? 0.0 : static_cast<double>(p.angle), nullptr,
                      static_cast<SDL_RendererFlip>(flip));
}

void SceneRenderer::drawFlat(SDL_Texture* texture, const SDL_FRect& at, Color color, bool opaque) {
    Placement p;
    p.center = {at.x + at.w / 2, at.y + at.h / 2};
    p.w = at.w, p.h = at.h;
    drawPicture({texture, opaque, Color::white()}, p, color);
}

bool SceneRenderer::drawKept(SDL_Texture* texture, const Placement& p, Color color, bool opaque,
                             bool atOnce) {
    const SDL_Color mod{channel(color.r), channel(color.g), channel(color.b), channel(color.a)};
    KeptPictures::Ask ask;
    ask.w = static_cast<int>(std::lround(p.w));
    ask.h = static_cast<int>(std::lround(p.h));
    ask.degrees = p.angle;
    ask.flipX = p.flipX, ask.flipY = p.flipY;
    ask.atOnce = atOnce;
    // A steady tint is made into the copy; one that changes every frame (a particle's fade)
    // is applied as it is drawn.
    if (!atOnce) ask.tint = mod;
    const KeptPictures::Turned turned = kept_.get(texture, ask);
    if (!turned.texture) return false;
    SDL_SetTextureColorMod(turned.texture, atOnce ? mod.r : 255, atOnce ? mod.g : 255,
                           atOnce ? mod.b : 255);
    SDL_SetTextureAlphaMod(turned.texture, atOnce ? mod.a : 255);
    const bool straight = std::fabs(std::remainder(p.angle, 360.f)) < 0.5f;
    SDL_SetTextureBlendMode(turned.texture, opaque && straight && mod.a == 255
                                                ? SDL_BLENDMODE_NONE
                                                : SDL_BLENDMODE_BLEND);
    const SDL_Rect dst{static_cast<int>(std::lround(p.center.x - static_cast<float>(turned.w) / 2)),
                       static_cast<int>(std::lround(p.center.y - static_cast<float>(turned.h) / 2)),
                       turned.w, turned.h};
    SDL_RenderCopy(renderer_, turned.texture, nullptr, &dst);
    return true;
}

SceneRenderer::Look SceneRenderer::pictureOrBox(const std::string& name, const Placement& p) {
    const Look look = pictures_.look(name, p.w, p.h);
    if (look.texture || look.coming) return look;
    return {pictures_.roundedBox(p.w, p.h), false, Color::white()};
}

void SceneRenderer::drawSprite(const DrawItem& item) {
    const auto& s = static_cast<const SpriteRenderer&>(*item.component);
    if (s.sprite.empty() || s.color.a <= 0) return;
    Placement p = place(s.gameObject(), s.size);
    p.flipX = p.flipX != s.flipX;
    Color c = s.color;
    drawPicture(pictureOrBox(s.sprite.name, p), p, c);
}

void SceneRenderer::drawImage(const DrawItem& item) {
    const auto& img = static_cast<const Image&>(*item.component);
    if (img.color.a <= 0) return;
    const Placement p = place(img.gameObject(), img.size);
    Color c = img.color;
    if (lockedButton(img.gameObject())) c = {c.r * 0.6f, c.g * 0.6f, c.b * 0.6f, c.a * 0.55f};
    const Look look = img.sprite.empty() ? Look{pictures_.white(), true, Color::white()}
                                         : pictureOrBox(img.sprite.name, p);
    SDL_Texture* tex = look.texture;
    if (!tex) return;
    const float fill = img.filled ? img.fillAmount() : 1.f;
    if (fill <= 0) return;
    if (fill >= 1) {
        drawPicture(look, p, c);
        return;
    }
    c = {c.r * look.tint.r, c.g * look.tint.g, c.b * look.tint.b, c.a * look.tint.a};
    int tw = 0, th = 0;
    SDL_QueryTexture(tex, nullptr, nullptr, &tw, &th);
    SDL_SetTextureColorMod(tex, channel(c.r), channel(c.g), channel(c.b));
    SDL_SetTextureAlphaMod(tex, channel(c.a));
    SDL_SetTextureBlendMode(tex, SDL_BLENDMODE_BLEND);
    if (tex != pictures_.white()) SDL_SetTextureScaleMode(tex, SDL_ScaleModeLinear);
    const double angle = static_cast<double>(p.angle);
    switch (img.fillMethod) {
        case FillMethod::Horizontal: {
            // The left part shows; it turns about the centre of the whole image.
            const SDL_Rect src{
                0, 0, std::max(1, static_cast<int>(std::lround(static_cast<float>(tw) * fill))),
                th};
            const SDL_FRect dst{p.center.x - p.w / 2, p.center.y - p.h / 2, p.w * fill, p.h};
            const SDL_FPoint pivot{p.w / 2, p.h / 2};
            SDL_RenderCopyExF(renderer_, tex, &src, &dst, angle, &pivot, SDL_FLIP_NONE);
            break;
        }
        case FillMethod::Vertical: {
            // The bottom part shows, rising as the image fills.
            const int srcH =
                std::max(1, static_cast<int>(std::lround(static_cast<float>(th) * fill)));
            const SDL_Rect src{0, th - srcH, tw, srcH};
            const SDL_FRect dst{p.center.x - p.w / 2, p.center.y + p.h / 2 - p.h * fill, p.w,
                                p.h * fill};
            const SDL_FPoint pivot{p.w / 2, p.h * fill - p.h / 2};
            SDL_RenderCopyExF(renderer_, tex, &src, &dst, angle, &pivot, SDL_FLIP_NONE);
            break;
        }
        case FillMethod::Radial:
            drawRadial(tex, p, c, fill);
            break;
    }
}

void SceneRenderer::drawRadial(SDL_Texture* texture, const Placement& p, Color color, float fill) {
    // A fan from the centre, clockwise from twelve o'clock, through the picture's corners.
    constexpr float kTau = 6.2831853f;
    const float hw = p.w / 2, hh = p.h / 2;
    const float end = fill * kTau;
    std::vector<float> angles;
    const int steps = 72;
    for (int i = 0; i <= steps; ++i) {
        const float a = kTau * static_cast<float>(i) / static_cast<float>(steps);
        if (a >= end) break;
        angles.push_back(a);
    }
    const float corners[] = {std::atan2(hw, hh), kTau / 2 - std::atan2(hw, hh),
                             kTau / 2 + std::atan2(hw, hh), kTau - std::atan2(hw, hh)};
    for (float a : corners)
        if (a < end) angles.push_back(a);
    angles.push_back(end);
    std::sort(angles.begin(), angles.end());

    const float rad = p.angle * kDegToRad;  // clockwise on screen
    const float cs = std::cos(rad), sn = std::sin(rad);
    const SDL_Color col{channel(color.r), channel(color.g), channel(color.b), channel(color.a)};
    auto vertex = [&](float lx, float ly) {  // local pixels, y down
        SDL_Vertex v;
        v.position = {p.center.x + lx * cs - ly * sn, p.center.y + lx * sn + ly * cs};
        v.color = col;
        v.tex_coord = {0.5f + lx / p.w, 0.5f + ly / p.h};
        return v;
    };
    std::vector<SDL_Vertex> verts;
    verts.push_back(vertex(0, 0));
    for (float a : angles) {
        const float dx = std::sin(a), dy = -std::cos(a);
        const float k = 1 / std::max(std::fabs(dx) / hw, std::fabs(dy) / hh);
        verts.push_back(vertex(dx * k, dy * k));
    }
    std::vector<int> indices;
    for (std::size_t i = 1; i + 1 < verts.size(); ++i) {
        indices.push_back(0);
        indices.push_back(static_cast<int>(i));
        indices.push_back(static_cast<int>(i + 1));
    }
    SDL_SetTextureColorMod(texture, 255, 255, 255);
    SDL_SetTextureAlphaMod(texture, 255);
    SDL_SetTextureBlendMode(texture, SDL_BLENDMODE_BLEND);
    SDL_RenderGeometry(renderer_, texture, verts.data(), static_cast<int>(verts.size()),
                       indices.data(), static_cast<int>(indices.size()));
}

const TextCache::Label* SceneRenderer::placeText(const Text& label, Placement& out) {
    if (label.text.empty() || label.color.a <= 0) return nullptr;
    const GameObject& go = label.gameObject();
    const Placement box = place(go, label.size);
    const float scaleY = std::fabs(go.transform().lossyScale().y) * poseOf(go).scale;
    const float pixels = snap(label.fontSize * scaleY * view_.sy);
    const TextCache::Label* rendered = texts_.label(translate(label.text), pixels, box.w);
    if (!rendered) return nullptr;
    const float k = pixels / static_cast<float>(rendered->pixelSize);
    out = box;
    out.w = static_cast<float>(rendered->w) * k;
    out.h = static_cast<float>(rendered->h) * k;
    out.flipX = out.flipY = false;
    return rendered;
}

void SceneRenderer::drawText(const DrawItem& item) {
    const auto& label = static_cast<const Text&>(*item.component);
    Placement p;
    if (const TextCache::Label* rendered = placeText(label, p))
        drawPicture({rendered->texture, false, Color::white()}, p, label.color);
}

void SceneRenderer::drawParticles(const DrawItem& item, const ParticleWorld& particles) {
    const auto& ps = static_cast<const ParticleSystem&>(*item.component);
    const ParticleField* field = particles.field(ps);
    if (!field || field->particles().empty()) return;
    const ParticleShape shape = field->shape();
    SDL_Texture* tex = pictures_.particle(shape);
    if (!tex) return;
    for (const Particle& q : field->particles()) {
        float size = q.currentSize(shape) * view_.sy;
        if (software_) size = onSizeSteps(size);
        Placement p;
        p.center = view_.toPixels(q.pos.x, q.pos.y);
        // Round shapes look the same at every angle: drawn upright, never turned.
        const bool round = shape == ParticleShape::Circle || shape == ParticleShape::Puff;
        p.angle = round ? 0 : -q.angle;
        switch (shape) {
            case ParticleShape::Ribbon: {
                p.w = size * 0.5f;
                float flutter = std::fabs(std::cos(q.age * 9 + q.spin * 0.02f));
                if (software_) flutter = std::round(flutter * kFlutterSteps) / kFlutterSteps;
                p.h = size * (0.3f + 0.7f * flutter);
                break;
            }
            case ParticleShape::Drop:
                p.w = size * 1.6f;
                p.h = size;
                break;
            default:
                p.w = p.h = size;
        }
        Color c = q.color;
        c.a *= q.alpha(shape);
        if (c.a <= 0 || p.w < 0.5f || p.h < 0.5f) continue;
        // On the software renderer every particle is a kept copy at its size, turned in
        // steps a child cannot tell apart: copied pixel for pixel, never scaled or turned.
        if (software_) {
            p.angle = std::round(p.angle / kParticleDegrees) * kParticleDegrees;
            // A ribbon (a rounded bar about its centre) looks the same turned half way round.
            if (shape == ParticleShape::Ribbon) {
                p.angle = std::fmod(p.angle, 180.f);
                if (p.angle < 0) p.angle += 180;
            }
            if (drawKept(tex, p, c, false, true)) continue;
        }
        drawPicture({tex, false, Color::white()}, p, c);
    }
}

void SceneRenderer::drawOverlay(const Runtime& runtime) {
    overlay_.clear();
    for (const OverlayQuad& q : runtime.overlay()) overlay_.push_back(&q);
    std::stable_sort(
        overlay_.begin(), overlay_.end(),
        [](const OverlayQuad* a, const OverlayQuad* b) { return a->depth > b->depth; });
    Placement p;
    p.center = {view_.left + view_.w / 2, view_.top + view_.h / 2};
    p.w = view_.w;
    p.h = view_.h;
    for (const OverlayQuad* quad : overlay_) {
        const OverlayQuad& q = *quad;
        Color c = q.color;
        const Look look = q.texture.empty() ? Look{pictures_.white(), true, Color::white()}
                                            : pictureOrBox(q.texture.name, p);
        drawPicture(look, p, c);
    }
}

}  // namespace rt::sdl
