#pragma once
// What the dessert scenes share around their stage: the play HUD (camera, run-wide objects,
// settings panel), the wipe "CutScene", the celebration "Ribbons", effects, and the small
// shows that the press-by-press desserts (DessertSteps) are made of.
//
// Layers: panels (backgrounds, trays) on "Default" order 0, the dessert itself on a canvas
// above them ("Dessert", order 5), the scene's buttons and hints on the HUD (UI), the wipe on
// "Overlay".
#include <array>
#include <functional>
#include <string>
#include <vector>

#include "engine/GameObject.h"
#include "engine/Math.h"
#include "engine/ParticleSystem.h"
#include "scenes/panels/PlayHud.h"
#include "stages/desserts/DessertSteps.h"
#include "stages/desserts/ToppingBoard.h"

namespace rt {
class Runtime;
}

namespace scenes::dessert {

struct Frame {
    PlayHud hud;
    rt::GameObject* cutScene;  // filled image, fill 0 at start
    rt::ParticleSystem* ribbons;
};
Frame addFrame(rt::Runtime& rt, const std::optional<kit::FriendDef>& friendAt);

// A dessert canvas above the panels, on screen in canvas units.
rt::GameObject& dessertCanvas(rt::Runtime& rt, const std::string& name);

// A tray (an object without a picture, so its own position is free to slide) with a board
// picture of `boardSize` centred at `boardAt`, waiting at `start` (local to the panel).
rt::GameObject& tray(rt::Runtime& rt, rt::GameObject& panel, const std::string& name,
                     rt::Vec3 start, rt::Vec3 boardAt, rt::Vec2 boardSize);
// A button on a tray (or anywhere) that is locked until its step is offered.
rt::GameObject& stepButton(rt::Runtime& rt, rt::GameObject& parent, const std::string& name,
                           rt::Vec3 at, const std::string& art, rt::Vec2 size);
// A button without a picture of its own: a see-through hit area over a dessert.
rt::GameObject& hitArea(rt::Runtime& rt, rt::GameObject& parent, const std::string& name,
                        rt::Vec3 at, rt::Vec2 size);
// A thing pressed again and again, or one that moves once pressed (a spoon, a lid): a
// see-through hit area carrying its picture as a child, so the picture keeps its colours
// while the step's show runs.
rt::GameObject& tool(rt::Runtime& rt, rt::GameObject& parent, const std::string& name, rt::Vec3 at,
                     const std::string& art, rt::Vec2 size);
// A hidden piece of the dessert (shown by its step's show).
rt::GameObject& piece(rt::Runtime& rt, rt::GameObject& parent, const std::string& name, rt::Vec3 at,
                      const std::string& art, rt::Vec2 size, float turn = 0);
// The finishing button in the corner, with its tap hint, hidden until the dessert is done.
rt::GameObject& finishButton(rt::Runtime& rt, rt::GameObject& parent, const std::string& name,
                             rt::Vec3 at, const std::string& art, std::function<void()> onClick,
                             bool withHint = true);

// Effects (ribbons and stars: scenes/effects/Effects.h).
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

// A phase of things standing on a tray on the counter at the left of the screen (below the
// wall's shelves), pressed one after the other: each one's hint presses on it (a tap), and its
// step plays `sound` and `show`. The things keep their colours when locked. The tray waits off
// screen at the left and leaves there.
struct TrayItem {
    std::string name;
    std::string art;
    rt::Vec2 size;
    std::string sound;  // empty for none
    bool stopSoundAtEnd = false;
    DessertSteps::Show show;
};
DessertSteps::Phase trayPhase(rt::Runtime& rt, rt::GameObject& panel, rt::GameObject& hud,
                              const std::string& name, const std::vector<TrayItem>& items,
                              rt::ParticleSystem* burst);

// A phase of `count` steps on a tray of things where each step is a choice among all of them
// (which cream goes in this scoop): pressing thing `item` at step `step` shows
// `showOf(step, item)`. Step k's hint presses on the k-th thing (in turn); its sound is the
// first thing's.
using ChoiceShow = std::function<DessertSteps::Show(int step, std::size_t item)>;
DessertSteps::Phase choicePhase(rt::Runtime& rt, rt::GameObject& panel, rt::GameObject& hud,
                                const std::string& name, const std::vector<TrayItem>& items,
                                int count, const ChoiceShow& showOf, rt::ParticleSystem* burst);

// The creams a scoop can be filled with, in the order their tubs stand on the scoop tray.
struct Cream {
    const char* tub;
    const char* tubArt;
    const char* scoopArt;
};
const std::array<Cream, 3>& creams();
// The scoop tray's things: the cream tubs, each playing "cream" while it is pressed.
std::vector<TrayItem> creamTubs();
// The show of a scoop choice: at step k, `scoops[k]` takes the picture of the cream picked and
// drops from `from` (local, above it) onto `rests[k]`.
ChoiceShow scoopFill(const std::array<rt::GameObject*, 3>& scoops,
                     const std::array<rt::Vec3, 3>& rests, rt::Vec3 from);

// A phase where the child puts toppings on the dessert, any and as many as it likes
// (ToppingBoard): they wait on a tray on the counter and are carried onto `parts`, where they
// stick. A drag hint glides from the first topping to `hintTo`; once one sticks, the way on
// (a next button at `doneAt`, with its tap hint) shows, and pressing it ends the phase.
struct ToppingItem {
    std::string name;
    std::string art;
    rt::Vec2 size;       // on the tray
    rt::Vec2 stuckSize;  // on the dessert
};
struct ToppingPhase {
    DessertSteps::Phase phase;
    ToppingBoard* board;
};
ToppingPhase toppingPhase(rt::Runtime& rt, rt::GameObject& panel, rt::GameObject& hud,
                          const std::string& name, const std::vector<ToppingItem>& items,
                          const std::vector<ToppingBoard::Part>& parts, rt::Vec3 hintTo,
                          rt::Vec3 doneAt, rt::ParticleSystem* burst);

// Binds every step button of the phases to DessertSteps::PressButton, once each.
void bindButtons(DessertSteps& steps);

// The end of a dessert made from its phases: their buttons bound, the Complete button in the
// corner at `cornerAt` (back to the choice of desserts), the frame's cut scene, settings button
// and ribbons, and the reward: the friend happy and the celebration of `sticker`.
void finishSteps(rt::Runtime& rt, DessertSteps& steps, const Frame& frame, rt::Vec3 cornerAt,
                 const std::string& sticker);

}  // namespace scenes::dessert
