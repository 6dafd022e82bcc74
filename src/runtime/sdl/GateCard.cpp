/*
 * Draws the parental gate over the game and sums up its state in one number. Layout boxes are in
 * the gate's own units; gateBoxOnScreen maps them into the picture's rectangle, and font sizes
 * scale with the picture's height. Drawing runs from back to front: dimmed window, card, texts,
 * answer field, keys. Textures come from the scene renderer's picture and text caches.
 */
#include "runtime/sdl/GateCard.h"

#include <algorithm>
#include <cmath>
#include <functional>
#include <string>

#include "runtime/Translation.h"
#include "runtime/sdl/SceneRenderer.h"

namespace rt::sdl {
namespace {

using Key = ParentalGate::Key;

// Colour and alpha modulation stay on a texture after a draw, so both are set before each copy;
// otherwise a shared texture would show the tint of its previous use.
void tint(SDL_Texture* t, Uint32 rgb) {
    SDL_SetTextureColorMod(t, static_cast<Uint8>(rgb >> 16), static_cast<Uint8>(rgb >> 8),
                           static_cast<Uint8>(rgb));
    SDL_SetTextureAlphaMod(t, 255);
}

void box(SDL_Renderer* r, SceneRenderer& scene, const SDL_FRect& at, Uint32 rgb) {
    if (SDL_Texture* t = scene.pictures().roundedBox(at.w, at.h)) {
        tint(t, rgb);
        SDL_RenderCopyF(r, t, nullptr, &at);
    }
}

// A label centred in `at`, `px` pixels high, wrapped at the box's width, in the player's
// language.
void text(SDL_Renderer* r, SceneRenderer& scene, const std::string& s, const SDL_FRect& at,
          float px, Uint32 rgb) {
    const TextCache::Label* l = scene.texts().label(translate(s), px, at.w);
    if (!l) return;
    // The label may have been rasterised at another size than asked, so its bounds are scaled to
    // match: with pixelSize 50 and px 40, k is 0.8 and a label 200 wide is drawn 160 wide.
    const float k = px / static_cast<float>(l->pixelSize);
    const float w = static_cast<float>(l->w) * k, h = static_cast<float>(l->h) * k;
    const SDL_FRect to{at.x + (at.w - w) / 2, at.y + (at.h - h) / 2, w, h};
    tint(l->texture, rgb);
    SDL_RenderCopyF(r, l->texture, nullptr, &to);
}

}  // namespace

// Each axis has its own factor. A picture half of kWidth wide halves x and the width, and then
// picture.x shifts the box past the left margin.
SDL_FRect gateBoxOnScreen(const ParentalGate::Box& b, const SDL_Rect& picture) {
    const float kx = static_cast<float>(picture.w) / ParentalGate::kWidth;
    const float ky = static_cast<float>(picture.h) / ParentalGate::kHeight;
    return {static_cast<float>(picture.x) + b.x * kx, static_cast<float>(picture.y) + b.y * ky,
            b.w * kx, b.h * ky};
}

void drawParentalGate(SDL_Renderer* r, SceneRenderer& scene, const ParentalGate& gate,
                      const SDL_Rect& window, const SDL_Rect& picture) {
    if (!gate.up()) return;
    SDL_SetRenderDrawBlendMode(r, SDL_BLENDMODE_BLEND);
    SDL_SetRenderDrawColor(r, 20, 10, 40, 200);
    // Covers the whole window and not just the picture, so the margins around it are dimmed too.
    // Alpha 200 of 255 lets about a fifth of the scene show through.
    const SDL_Rect all{0, 0, window.w, window.h};
    SDL_RenderFillRect(r, &all);

    const float unit = static_cast<float>(picture.h) / ParentalGate::kHeight;
    // The card is drawn as the game's other panels are: a rounded board with a thick rim and
    // its title band (ui/gate_card, drawn at the layout's card box).
    const ParentalGate::Box cardBox = ParentalGate::card();
    const SDL_FRect card = gateBoxOnScreen(cardBox, picture);
    if (SDL_Texture* t = scene.pictures().picture("ui/gate_card", card.w, card.h)) {
        tint(t, 0xffffff);
        SDL_RenderCopyF(r, t, nullptr, &card);
    } else {
        box(r, scene, card, 0xfff8ee);
    }
    text(r, scene, N_("For grown-ups"),
         gateBoxOnScreen({cardBox.x + 40, cardBox.y + 26, cardBox.w - 220, 114}, picture),
         56 * unit, 0xffffff);
    // The 40 units at the left and the 80 taken off the width leave equal margins of 40; the title
    // above leaves 180 at its right.
    text(r, scene, gate.question(),
         gateBoxOnScreen({cardBox.x + 40, cardBox.y + 150, cardBox.w - 80, 88}, picture), 40 * unit,
         0x3a2a5c);

    const SDL_FRect shown = gateBoxOnScreen(ParentalGate::display(), picture);
    box(r, scene, shown, 0xffffff);
    // Missing digits show as underscores, so the field tells how many are still expected. If
    // kAnswerDigits were 2, a typed "4" would become "4_" and then "4 _".
    std::string digits = gate.typed();
    while (digits.size() < static_cast<std::size_t>(ParentalGate::kAnswerDigits)) digits += '_';
    std::string spaced;
    for (char c : digits) spaced += std::string(spaced.empty() ? "" : " ") + c;
    text(r, scene, spaced, shown, 64 * unit, 0x3a2a5c);

    for (int k = 0; k < ParentalGate::kKeyCount; ++k) {
        // Relies on the Key values running from 0 to kKeyCount - 1 without gaps.
        const auto key = static_cast<Key>(k);
        const SDL_FRect at = gateBoxOnScreen(ParentalGate::box(key), picture);
        const bool pressed = gate.pressedKey() == key;
        if (key == Key::Close) {
            if (SDL_Texture* t = scene.pictures().picture("ui/close", at.w, at.h)) {
                // Modulation multiplies the picture's colours, so white leaves them unchanged and
                // 0xcccccc darkens them to 80 percent while pressed.
                tint(t, pressed ? 0xcccccc : 0xffffff);
                SDL_RenderCopyF(r, t, nullptr, &at);
            } else {
                box(r, scene, at, 0xe8505b);
                text(r, scene, ParentalGate::label(key), at, 50 * unit, 0xffffff);
            }
            continue;
        }
        const Uint32 colour = key == Key::Enter   ? 0x4caf50
                              : key == Key::Erase ? 0xffa62b
                                                  : 0x3e8ef7;
        box(r, scene, at, pressed ? 0x2a2a4a : colour);
        text(r, scene, ParentalGate::label(key), at, 56 * unit, 0xffffff);
    }
}

// Folds the question, the typed digits and the pressed key into one number, so a differing result
// means the gate's state changed. It is 0 while the gate is down. Window and picture sizes are not
// part of it.
unsigned long long GateCard::signature() const {
    if (!gate_.up()) return 0;
    unsigned long long s = std::hash<std::string>{}(gate_.question());
    s = s * 31 + std::hash<std::string>{}(gate_.typed());
    s = s * 31 +
        (gate_.pressedKey() ? static_cast<unsigned long long>(*gate_.pressedKey()) + 1 : 0);
    return s * 31 + 1;
}

}  // namespace rt::sdl
