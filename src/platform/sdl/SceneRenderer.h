#pragma once
// Draws the runtime's scene into a rectangle of an SDL renderer: the camera's background,
// then sprite renderers, UI images (filled images with their fill amount, colour and alpha),
// text labels and particle effects in sorting order, then the overlay quads. Objects with an
// enabled Animator are drawn with its pose on top of their transform.
//
// Drawing is kept cheap for a software renderer: what an opaque picture covers is not drawn,
// opaque pictures are copied without blending, and a picture drawn at its texture's own size
// is copied pixel for pixel instead of smoothed. On SDL's software renderer, pictures shown
// scaled, turned, mirrored or tinted are made so once and kept (KeptPictures) instead of
// being made so anew in every frame. On every renderer that draws into textures, the items
// that have looked the same for 30 frames and touch nothing drawn one by one under them are
// drawn once into a still layer of the output's size, copied in opaque in every frame and
// drawn again only when one of them changes; the other items are drawn over it in order. Over
// the renderer's largest texture (at most 8192 pixels a side) the layer is made smaller and
// drawn scaled.
//
// prepare() collects the frame and returns a signature of everything it would draw: when the
// signature is the one of the last drawn frame, the picture would not change, and the window
// may skip drawing it.
#include <SDL.h>

#include <cmath>
#include <cstdint>
#include <string>
#include <string_view>
#include <vector>

#include "engine/DrawList.h"
#include "engine/Math.h"
#include "platform/sdl/KeptPictures.h"
#include "platform/sdl/PictureCache.h"
#include "platform/sdl/TextCache.h"

namespace rt {
class Camera;
class Runtime;
class GameObject;
class Text;
}  // namespace rt

namespace rt::sdl {

class ParticleWorld;

class SceneRenderer {
public:
    SceneRenderer(SDL_Renderer* renderer, std::string assetDir, Log& log);
    ~SceneRenderer();
    SceneRenderer(const SceneRenderer&) = delete;
    SceneRenderer& operator=(const SceneRenderer&) = delete;

    // Collects what the runtime shows now; returns its signature.
    std::uint64_t prepare(const Runtime& runtime, const ParticleWorld& particles,
                          const SDL_Rect& picture);
    // Draws what prepare() collected into `picture` (renderer output pixels). With `bars`
    // the rest of the output is filled with a deeper shade of the background.
    void draw(const Runtime& runtime, const ParticleWorld& particles, const SDL_Rect& picture,
              bool bars = true);

    // Draws `texture` upright into `at` (output pixels), tinted by `color`, the way the scene's
    // own pictures are drawn: on SDL's software renderer a picture shown at another size than
    // its texture's, or tinted, comes from a kept copy made once at that size and tint, so a
    // card at rest (an ad, the parental gate) costs one plain copy per picture. For the
    // window's layers, after draw().
    void drawFlat(SDL_Texture* texture, const SDL_FRect& at, Color color, bool opaque = false);

    PictureCache& pictures() { return pictures_; }

    // For tests: the still layer is made no wider or taller than `side`, as on a renderer whose
    // largest texture is that big; its size now (0 x 0 before it is first made).
    void setLayerLimit(int side) { layerLimitForTests_ = side; }
    SDL_Point layerSize() const { return {layerW_, layerH_}; }
    TextCache& texts() { return texts_; }
    // The still layer's pixel format (unknown before it is first made).
    Uint32 layerPixelFormat() const {
        Uint32 format = SDL_PIXELFORMAT_UNKNOWN;
        if (layer_) SDL_QueryTexture(layer_, &format, nullptr, nullptr, nullptr);
        return format;
    }
    // How many times the still layer has been drawn (again): a diagnostic of its cost.
    int stillLayerDraws() const { return layerDraws_; }
    // How many kept copies (KeptPictures) have been made so far: another diagnostic.
    std::size_t keptCopiesMade() const { return kept_.made(); }

private:
    // To a 1/256 of a pixel: a rounding error of the float scales never moves an edge across
    // a pixel when the output is cut to whole pixels.
    static float snap(float px) { return std::round(px * 256.f) / 256.f; }
    struct View {
        float left = 0, top = 0;  // picture corner, output pixels
        float w = 0, h = 0;       // picture size
        float sx = 1, sy = 1;     // pixels per scene unit
        Vec3 eye;
        float halfW = 750, halfH = 500;
        SDL_FPoint toPixels(float x, float y) const {
            return {snap(left + (x - eye.x + halfW) * sx), snap(top + (halfH - (y - eye.y)) * sy)};
        }
    };
    struct Placement {
        SDL_FPoint center;   // output pixels
        float w = 0, h = 0;  // output pixels, unrotated
        float angle = 0;     // degrees, clockwise on screen
        bool flipX = false, flipY = false;
    };
    View makeView(const Camera* cam, const SDL_Rect& picture) const;
    Placement place(const GameObject& object, Vec2 size) const;
    void drawSprite(const DrawItem& item);
    void drawImage(const DrawItem& item);
    void drawText(const DrawItem& item);
    void drawParticles(const DrawItem& item, const ParticleWorld& particles);
    void drawOverlay(const Runtime& runtime);
    using Look = PictureCache::Look;
    void drawPicture(const Look& look, const Placement& p, Color color);
    // A rectangle of one colour (a plain picture, upright).
    void fillPlain(const SDL_FRect& rect, Color color, bool opaque);
    // The texture as a kept copy at the placement's size, angle and colour (KeptPictures),
    // copied pixel for pixel; false when none is made (yet). `atOnce`: made the first time,
    // with the colour applied as it is drawn (particles).
    bool drawKept(SDL_Texture* texture, const Placement& p, Color color, bool opaque, bool atOnce);
    // On SDL's software renderer, a see-through plain rectangle (a panel's veil) from copies of
    // a strip of its colour; false when it is filled the usual way.
    bool fillSeeThrough(const SDL_FRect& rect, Color color);
    void drawRadial(SDL_Texture* texture, const Placement& p, Color color, float fill);
    Look pictureOrBox(const std::string& name, const Placement& p);
    // A sprite or image drawn whole over its box: its colour, placement and picture name (empty:
    // a plain quad); false for anything else (a box with round corners, an image part filled,
    // a locked button, text, particles).
    bool wholePicture(const DrawItem& item, Color& color, Placement& p,
                      std::string_view& name) const;
    // The item as an opaque picture over the whole of the view, if it is one: what is drawn
    // before it is hidden.
    bool coversView(const DrawItem& item);
    void prepareFrame(const Runtime& runtime);
    void fillBackground(const SDL_Rect& picture);
    // The output around the picture in a deeper shade of the background; all of the output
    // when `whole` (the picture is drawn over it).
    void fillBars(const SDL_Rect& picture, bool whole);
    void drawItem(const DrawItem& item, const ParticleWorld& particles);
    // The output pixels the item may touch (its turned box, a little wider), clipped to the
    // view; empty when it draws nothing.
    SDL_Rect boundsOf(const DrawItem& item, const ParticleWorld& particles);
    // The box from (x0, y0) to (x1, y1) out to whole pixels, within the view; empty outside it.
    SDL_Rect inView(float x0, float y0, float x1, float y1) const;
    // The label's texture and where it goes; null when it draws nothing.
    const TextCache::Label* placeText(const Text& label, Placement& out);
    // Chooses the items from `first` on that the still layer holds (inLayer_): those that have
    // looked the same for a while and touch no pixel of an item before them that is drawn one
    // by one (a moving one, or a still one over a moving one), so drawing them first, into the
    // layer, gives the same picture. Returns how many.
    std::size_t chooseStillItems(std::size_t first);
    // Where the item is an opaque picture, upright and unfaded, surely covering every pixel
    // of `inside`; false when it is not one.
    bool opaqueInside(const DrawItem& item, SDL_Rect& inside);
    // Marks in hidden_ the items from `first` on that an opaque picture drawn after them
    // covers whole: they are not drawn.
    void hideCovered(std::size_t first);
    // The items of inLayer_, over the background fill when `fill`, from the still layer (drawn
    // into it again when any of them changed); false when there is no layer to draw with.
    bool drawStillLayer(const SDL_Rect& picture, std::size_t first, bool fill,
                        const ParticleWorld& particles);

    SDL_Renderer* renderer_;
    PictureCache pictures_;
    TextCache texts_;
    KeptPictures kept_;
    bool software_ = false;      // SDL's software renderer: kept copies from kept_
    bool layerDrawing_ = false;  // the renderer draws into textures: a still layer
    std::vector<DrawItem> items_;
    std::vector<PictureCache::Want> wants_;
    std::vector<const OverlayQuad*> overlay_;  // this frame's, deepest first
    struct ItemLook {
        std::uint64_t serial = 0, signature = 0;
        int stillFrames = 0;  // frames it has looked the same, up to the layer's wait
    };
    std::vector<ItemLook> itemLooks_;  // items_'s, by place
    std::vector<ItemLook> lastLooks_;  // the last frame's, by serial
    std::vector<char> inLayer_;        // items_'s: drawn into the still layer this frame
    std::vector<SDL_Rect> oneByOne_;   // where this frame's items drawn one by one may draw
    std::vector<SDL_Rect> bounds_;     // items_'s boundsOf, from the first drawn
    std::vector<char> hidden_;         // items_'s: covered whole by an opaque picture over it
    std::vector<SDL_Rect> covers_;     // what the opaque pictures over an item cover
    // The largest side of the still layer: the renderer's largest texture, at most 8192.
    int layerLimit() const;
    // The still layer's pixel format: the one it is copied into.
    Uint32 layerFormat() const;
    int layerLimitForTests_ = 0;
    SDL_Texture* layer_ = nullptr;  // the still layer: the output's size, or less (layerLimit)
    int layerW_ = 0, layerH_ = 0;
    std::uint64_t layerSignature_ = 0;  // of what it holds
    int layerDraws_ = 0;
    static constexpr int kStripRows = 32;
    SDL_Texture* strip_ = nullptr;  // fillSeeThrough's rows of one colour
    int stripW_ = 0;
    SDL_Color stripColor_{};
    bool stripColorSet_ = false;
    std::vector<Uint32> stripPixels_;
    View view_;
    Color background_;
};

}  // namespace rt::sdl
