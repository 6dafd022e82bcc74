/*
 * Draws the parental gate from its current state, back to front: the dimmed window, the card, its
 * title and question, the typed digits, the keys and the focus frame. Positions come from the
 * gate's layout and pass through gateBoxOnScreen, while font sizes are scaled by the picture's
 * height. The helpers get their textures from the scene's caches and tint them as they draw.
 * GateCard's signature sums up the same state as one number.
 */
#include "platform/sdl/GateCard.h"

#include <algorithm>
#include <cmath>
#include <functional>
#include <string>
#include <string_view>

#include "platform/sdl/FocusRing.h"

#include "platform/sdl/SceneRenderer.h"
#include "services/Translation.h"

namespace rt::sdl {
namespace {

using Key = ParentalGate::Key;

// Splits 0xRRGGBB into channels from 0 to 1: 0xffa62b is 255, 166, 43 and becomes about 1, 0.65,
// 0.17, fully opaque.
Color colour(Uint32 rgb) {
    return {static_cast<float>((rgb >> 16) & 0xff) / 255.f,
            static_cast<float>((rgb >> 8) & 0xff) / 255.f, static_cast<float>(rgb & 0xff) / 255.f,
            1};
}

// Drawn as the scene's pictures are (SceneRenderer::drawFlat): the gate at rest is a few plain
// copies of pictures made once at their size and colour.
void box(SceneRenderer& scene, const SDL_FRect& at, Uint32 rgb) {
    if (SDL_Texture* t = scene.pictures().roundedBox(at.w, at.h))
        scene.drawFlat(t, at, colour(rgb));
}

// A label centred in `at`, `px` pixels high, wrapped at the box's width, in the player's
// language.
void text(SceneRenderer& scene, std::string_view s, const SDL_FRect& at, float px, Uint32 rgb) {
    const TextCache::Label* l = scene.texts().label(translate(s), px, at.w);
    if (!l) return;
    // The label's texture may have been made at another pixel size. With pixelSize 50 and px 40, k
    // is 0.8 and a texture 200 wide is drawn 160 wide.
    const float k = px / static_cast<float>(l->pixelSize);
    const float w = static_cast<float>(l->w) * k, h = static_cast<float>(l->h) * k;
    const SDL_FRect to{at.x + (at.w - w) / 2, at.y + (at.h - h) / 2, w, h};
    scene.drawFlat(l->texture, to, colour(rgb));
}

}  // namespace

// Scales each axis by itself, then adds the picture's corner: at twice the layout's width and with
// picture.x at 100, a box at x 30 lands at 160.
SDL_FRect gateBoxOnScreen(const ParentalGate::Box& b, const SDL_Rect& picture) {
    const float kx = static_cast<float>(picture.w) / ParentalGate::kWidth;
    const float ky = static_cast<float>(picture.h) / ParentalGate::kHeight;
    return {static_cast<float>(picture.x) + b.x * kx, static_cast<float>(picture.y) + b.y * ky,
            b.w * kx, b.h * ky};
}

void drawParentalGate(SDL_Renderer* r, SceneRenderer& scene, const ParentalGate& gate,
                      const SDL_Rect& window, const SDL_Rect& picture) {
    if (!gate.up()) return;
    // Without blending, the alpha of 200 would be ignored and the game hidden completely instead
    // of dimmed.
    SDL_SetRenderDrawBlendMode(r, SDL_BLENDMODE_BLEND);
    SDL_SetRenderDrawColor(r, 20, 10, 40, 200);
    const SDL_Rect all{0, 0, window.w, window.h};
    SDL_RenderFillRect(r, &all);

    const float unit = static_cast<float>(picture.h) / ParentalGate::kHeight;
    // The card is drawn as the game's other panels are: a rounded board with a thick rim and
    // its title band (ui/gate_card, drawn at the layout's card box).
    const ParentalGate::Box cardBox = ParentalGate::card();
    const SDL_FRect card = gateBoxOnScreen(cardBox, picture);
    if (SDL_Texture* t = scene.pictures().picture("ui/gate_card", card.w, card.h)) {
        scene.drawFlat(t, card, Color::white());
    } else {
        box(scene, card, 0xfff8ee);
    }
    text(scene, N_("For grown-ups"),
         gateBoxOnScreen({cardBox.x + 40, cardBox.y + 26, cardBox.w - 220, 114}, picture),
         56 * unit, 0xffffff);
    text(scene, gate.question(),
         gateBoxOnScreen({cardBox.x + 40, cardBox.y + 150, cardBox.w - 80, 88}, picture), 40 * unit,
         0x3a2a5c);

    const SDL_FRect shown = gateBoxOnScreen(ParentalGate::display(), picture);
    box(scene, shown, 0xffffff);
    // Places still to be typed show as underscores, so with three digits wanted and 4 typed the
    // display reads "4 _ _".
    std::string digits = gate.typed();
    while (digits.size() < static_cast<std::size_t>(ParentalGate::kAnswerDigits)) digits += '_';
    std::string spaced;
    for (char c : digits) spaced += std::string(spaced.empty() ? "" : " ") + c;
    text(scene, spaced, shown, 64 * unit, 0x3a2a5c);

    for (int k = 0; k < ParentalGate::kKeyCount; ++k) {
        const auto key = static_cast<Key>(k);
        const SDL_FRect at = gateBoxOnScreen(ParentalGate::box(key), picture);
        const bool pressed = gate.pressedKey() == key;
        if (key == Key::Close) {
            if (SDL_Texture* t = scene.pictures().picture("ui/close", at.w, at.h)) {
                // The tint multiplies the picture, so a pressed button is drawn at 80% of its
                // brightness.
                scene.drawFlat(t, at, colour(pressed ? 0xcccccc : 0xffffff));
            } else {
                box(scene, at, 0xe8505b);
                text(scene, ParentalGate::label(key), at, 50 * unit, 0xffffff);
            }
            continue;
        }
        // This local hides the colour function for the rest of the loop body. box and text take
        // the plain number and convert it themselves.
        const Uint32 colour = key == Key::Enter   ? 0x4caf50
                              : key == Key::Erase ? 0xffa62b
                                                  : 0x3e8ef7;
        box(scene, at, pressed ? 0x2a2a4a : colour);
        text(scene, ParentalGate::label(key), at, 56 * unit, 0xffffff);
    }
    // Drawn after the keys so that none covers it, and at least 3 pixels thick however small the
    // picture is.
    if (gate.focusShown())
        drawFocusFrame(r, gateBoxOnScreen(ParentalGate::box(gate.focusedKey()), picture),
                       std::max(3.f, 8 * unit));
}

// Covers the state that drawParentalGate reads, and is 0 while the gate is down. Any new state
// that changes the drawing has to be mixed in here too.
unsigned long long GateCard::signature() const {
    if (!gate_.up()) return 0;
    unsigned long long s = std::hash<std::string>{}(gate_.question());
    s = s * 31 + std::hash<std::string>{}(gate_.typed());
    // The added 1 keeps "no key pressed" apart from the key numbered 0.
    s = s * 31 +
        (gate_.pressedKey() ? static_cast<unsigned long long>(*gate_.pressedKey()) + 1 : 0);
    s = s * 31 + (gate_.focusShown() ? static_cast<unsigned long long>(gate_.focusedKey()) + 1 : 0);
    return s * 31 + 1;
}

}  // namespace rt::sdl
