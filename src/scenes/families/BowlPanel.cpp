/*
 * Builds a bowl panel from its BowlPanel row. layBowl makes the step panel, bowl and filling and
 * gathers them in a Laid, which the later steps fill in: layShows the pictures in the bowl,
 * layThing the objects on the counter, layMix and laySpoon the parts of the stir. wire and
 * stirLast then hand those pointers to the gesture helpers, so a piece has to be laid before it is
 * wired. The laying order only changes when each piece is made, and so what draws in front.
 */
#include "scenes/families/BowlPanel.h"
#include "engine/Log.h"
#include "engine/World.h"
#include "scenes/SceneWorld.h"

namespace scenes::cooking_kit {
namespace {

using kitchen::Gesture;

constexpr float kBowlHeight = 210;

// A panel being laid out: its pieces so far, by put where they belong to one.
struct Laid {
    // Laid borrows the runtime and the row, so it must not outlive the bowlPanel call that made
    // it.
    rt::Runtime& rt;
    const BowlPanel& def;
    Step step;
    rt::GameObject* bowl = nullptr;
    rt::GameObject* filling = nullptr;
    std::vector<rt::GameObject*> shows{};   // what each thing shows in the bowl (none: the filling)
    std::vector<rt::GameObject*> things{};  // what each thing is on the counter (none: a cut)
    rt::GameObject* mix = nullptr;
    rt::GameObject* spoon = nullptr;
};

rt::GameObject& picture(rt::Runtime& rt, rt::GameObject& parent, const BowlPicture& p) {
    return later(rt, parent,
                 {.name = p.name, .at = p.at, .art = p.art, .size = p.size, .tint = p.tint});
}

Laid layBowl(rt::Runtime& rt, const BowlPanel& def, rt::GameObject& next) {
    Laid l{.rt = rt, .def = def, .step = step(rt, def.panel, 1, def.shown, next)};
    l.bowl = &mixingBowl(rt, *l.step.panel, def.bowl);
    l.filling = &picture(
        rt, *l.bowl,
        {.name = def.filling.name, .at = {0, 46, 0}, .size = {300, 64}, .tint = def.filling.tint});
    if (def.filling.shown) l.filling->setActive(true);
    sparklesOn(l.step, *l.bowl);
    // Both lists have one slot per put and share its index. A null slot is a normal case that wire
    // and moveOntoFilling allow for.
    l.shows.resize(def.puts.size(), nullptr);
    l.things.resize(def.puts.size(), nullptr);
    return l;
}

void layShows(Laid& l, std::size_t k) {
    const Put& p = l.def.puts[k];
    if (!p.shows) return;
    // InBowlThenMoved counts as in the bowl here, since its `at` is measured from the bowl;
    // moveOntoFilling changes the parent later.
    rt::GameObject& in = p.lies == Lies::OnFilling ? *l.filling : *l.bowl;
    l.shows[k] = &picture(l.rt, in, *p.shows);
}

void layThing(Laid& l, std::size_t k) {
    const Put& p = l.def.puts[k];
    if (p.how == Gesture::Swipe) return;  // a cut lays its own board and thing as it is wired
    rt::GameObject& panel = *l.step.panel;
    const rt::Vec3 at =
        p.stand ? standOn(l.rt, panel, *p.stand, p.x, p.size.y, p.name) : onCounter(p.x, p.size.y);
    l.things[k] = &carried(l.rt, panel, {.name = p.name, .at = at, .art = p.art, .size = p.size});
}

// Touch `k`: the thing goes into the bowl, and what it shows there shows.
void wire(Laid& l, std::size_t k) {
    const Put& p = l.def.puts[k];
    const int touch = static_cast<int>(k);
    // A put with no picture of its own shows the filling instead, so several such puts share one.
    rt::GameObject* shows = l.shows[k] ? l.shows[k] : l.filling;
    switch (p.how) {
        case Gesture::Pour:
            pour(l.rt, l.step,
                 {.bottle = *l.things[k],
                  .into = *l.bowl,
                  .touch = touch,
                  .fill = shows,
                  .stream = &stream(l.rt, *l.things[k], p.stream, p.spout),
                  .sound = board(p.sound)});
            break;
        case Gesture::Swipe:
            // A cut has no entry in things, so cutInto gets the row's own name, picture, size and
            // place.
            cutInto(l.rt, l.step, p.lies == Lies::OnFilling ? *l.filling : *l.bowl, p.name, p.art,
                    p.size, p.x, p.piecesAt, touch, board(p.sound));
            break;
        case Gesture::Carry:
            drop(l.rt, l.step,
                 {.thing = *l.things[k],
                  .spot = *l.bowl,
                  .touch = touch,
                  .sound = board(p.sound),
                  .reveal = shows});
            break;
        default:
            // The put keeps its number in the touch order, but nothing is wired to it; the thing
            // still lies on the counter.
            worldOf(l.rt).log().info(std::string("kitchen: ") + l.def.panel + " cannot put \"" +
                                     p.name + "\" into its bowl with that gesture");
            break;
    }
}

void inTurn(Laid& l) {
    for (std::size_t k = 0; k < l.def.puts.size(); ++k) {
        layThing(l, k);
        layShows(l, k);
        wire(l, k);
    }
}

void layMix(Laid& l) {
    if (l.def.stir) l.mix = &picture(l.rt, *l.bowl, l.def.stir->mix);
}

void laySpoon(Laid& l) {
    if (l.def.stir) l.spoon = &spoonIn(l.rt, *l.bowl, l.def.stir->spoon);
}

// What lies in the bowl but goes with the filling is moved onto it, staying where it shows.
void moveOntoFilling(Laid& l) {
    for (std::size_t k = 0; k < l.def.puts.size(); ++k) {
        const Put& p = l.def.puts[k];
        if (p.lies != Lies::InBowlThenMoved) continue;
        // A put without `shows` is looked up by name among the bowl's children: one called
        // "Carrot" is sought as "CarrotInBowl". When neither is there, the put is skipped.
        rt::Transform* in = l.shows[k] ? &l.shows[k]->transform()
                                       : l.bowl->transform().find(std::string(p.name) + "InBowl");
        if (in) in->setParent(&l.filling->transform(), true);
    }
}

// The last touch: the bowl stirred, the filling (and what lies on it) turning into the mix.
void stirLast(Laid& l) {
    if (!l.def.stir) return;
    // The puts take touches 0 to n - 1, so the stir is touch n: with three puts it is touch 3.
    stir(l.rt, l.step,
         {.bowl = *l.bowl,
          .touch = static_cast<int>(l.def.puts.size()),
          .spoon = l.spoon,
          .mix = l.mix,
          .conceal = l.filling,
          .sound = board(&SoundManager_Own::Jug_sound)});
}

}  // namespace

Put sauceJar(const char* name) {
    return {.how = Gesture::Pour,
            .name = name,
            .art = "kitchen/sauce_jar",
            .size = {132, 176},
            .x = -420,
            .sound = &SoundManager_Own::Pouring_Sound,
            .stream = kSauceRed,
            .spout = {0, 85, 0}};
}

rt::GameObject& mixingBowl(rt::Runtime& rt, rt::GameObject& panel, const std::string& name) {
    return kit::prop(rt, &panel,
                     {.name = name,
                      .at = onCounter(0, kBowlHeight),
                      .art = "kitchen/bowl",
                      .size = {390, kBowlHeight},
                      .collider = {360, 220}});
}

rt::GameObject& spoonIn(rt::Runtime& rt, rt::GameObject& bowl, const std::string& name,
                        rt::Vec3 at) {
    return kit::prop(
        rt, &bowl,
        {.name = name, .at = at, .art = "kitchen/spoon", .size = {63, 198}, .turn = 200});
}

Step bowlPanel(rt::Runtime& rt, const BowlPanel& def, rt::GameObject& next) {
    Laid l = layBowl(rt, def, next);
    switch (def.laying) {
        case Laying::BowlFirst:
            for (std::size_t k = 0; k < def.puts.size(); ++k) layShows(l, k);
            // Made after the shows, the mix draws over those lying in the bowl; with MixFirst it
            // lies behind them.
            layMix(l);
            laySpoon(l);
            for (std::size_t k = 0; k < def.puts.size(); ++k) layThing(l, k);
            // Wiring comes last because wire dereferences things[k] for a pour or a carry.
            for (std::size_t k = 0; k < def.puts.size(); ++k) wire(l, k);
            break;
        case Laying::MixFirst:
            layMix(l);
            inTurn(l);
            laySpoon(l);
            break;
        case Laying::InTurn:
            inTurn(l);
            layMix(l);
            laySpoon(l);
            break;
    }
    // Has to follow the wiring, since a cut lays its pieces there. Once on the filling, they are
    // hidden together with it by the stir.
    moveOntoFilling(l);
    if (!def.moment.pictures.empty()) l.step.task->beforeNext = kit::momentFirst(rt, def.moment);
    stirLast(l);
    return l.step;
}

}  // namespace scenes::cooking_kit
