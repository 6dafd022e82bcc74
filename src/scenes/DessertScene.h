#pragma once
// What the dessert scenes share around their stage: the play HUD (camera, run-wide objects,
// settings panel), the wipe "CutScene", the celebration "Ribbons", effects, and the small
// shows that the press-by-press desserts (DessertSteps) are made of.
//
// Layers: panels (backgrounds, trays) on "Default" order 0, the dessert itself on a canvas
// above them ("Dessert", order 5), the scene's buttons and hints on the HUD (UI), the wipe on
// "Overlay".
#include <string>
#include <vector>

#include "runtime/GameObject.h"
#include "runtime/Math.h"
#include "runtime/ParticleSystem.h"
#include "runtime/Runtime.h"
#include "scenes/PlayHud.h"
#include "stages/desserts/DessertSteps.h"

namespace scenes::dessert {

struct Frame {
    PlayHud hud;
    rt::GameObject* cutScene;  // filled image, fill 0 at start
    rt::ParticleSystem* ribbons;
};
Frame addFrame(rt::Runtime& rt);

// A dessert canvas above the panels, on screen in canvas units.
rt::GameObject& dessertCanvas(rt::Runtime& rt, const std::string& name);

// Effects.
rt::EmitterSettings ribbons();
rt::EmitterSettings stars(rt::Color color);
rt::EmitterSettings crumbs(rt::Color color);

// Flavour colours.
inline const rt::Color kStrawberry = rt::Color::rgb(0xff6f9c);
inline const rt::Color kMango = rt::Color::rgb(0xffb03b);
inline const rt::Color kGrape = rt::Color::rgb(0xa070e0);

// Shows of DessertSteps. Pieces are hidden until their step: `arrive` shows each piece at
// `rest + from` and brings it to `rest` (local) with a little bounce, all at once; `eat` makes
// pieces smaller until they are gone and hides them; `spoonful` dips the spoon to `dip` (local
// to the spoon's parent), runs `bite` there and brings the spoon back to `spoonRest`.
struct Piece {
    rt::GameObject* piece;
    rt::Vec3 rest;
};
DessertSteps::Show arrive(const std::vector<Piece>& pieces, rt::Vec3 from, float seconds = 0.8f);
DessertSteps::Show arrive(rt::GameObject& piece, rt::Vec3 rest, rt::Vec3 from,
                          float seconds = 0.8f);
DessertSteps::Show eat(const std::vector<rt::GameObject*>& pieces);
DessertSteps::Show eat(rt::GameObject& piece);
DessertSteps::Show spoonful(rt::GameObject& spoon, rt::Vec3 spoonRest, rt::Vec3 dip,
                            DessertSteps::Show bite);

// One step of a phase: the button, its hint, the sound and the show.
DessertSteps::Step step(rt::GameObject& button, rt::GameObject* hint, const std::string& sound,
                        DessertSteps::Show show, rt::ParticleSystem* burst = nullptr,
                        bool stopSoundAtEnd = false);

// Binds a button to DessertSteps::Press of (phase, step).
void bindPress(rt::GameObject& button, DessertSteps& steps, int phase, int step);

}  // namespace scenes::dessert
