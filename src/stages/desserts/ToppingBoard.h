#pragma once
// The toppings a child puts on a dessert, one by one and anywhere on it. Each source on the
// tray is carried with a Drag and let go; let go over a part of the dessert (a scoop), a copy of
// its picture sticks there, as a child of that part, so it stays where it was dropped, goes
// where the part goes and is eaten with it. Let go anywhere else, nothing sticks and the source
// is back on its tray as always. Any topping, as many as the child likes up to `maxToppings`:
// none is wrong. The first one to stick shows the way on and hides the hint that shows how.
//
// Units: a part's `size` is the box of its round drop area (an ellipse) in its own local
// units, centred on the part.
#include <string>
#include <vector>

#include "engine/Copyable.h"
#include "engine/GameObject.h"
#include "engine/Handle.h"
#include "engine/Math.h"

// What the child has put on so far: a copy starts with nothing stuck.
struct ToppingBoardProgress {
    int stuck_ = 0;
    std::vector<rt::Vec3> lastAt_;  // each source's world position while carried
};

class ToppingBoard : public rt::Copyable<ToppingBoard>,
                     private rt::FreshOnCopy<ToppingBoardProgress> {
public:
    struct Source {
        rt::Handle<rt::GameObject> thing;  // carries a Drag and a collider
        std::string art;                   // the picture that sticks
        rt::Vec2 size{};                   // of the stuck picture, in the part's units
    };
    struct Part {
        rt::Handle<rt::GameObject> part;
        rt::Vec2 size{};
        // A topping sits no lower than this (local y): below it the part is hidden (in a cup),
        // so a topping dropped there sits on the part's edge above it.
        float lowest = -1e9f;
    };

    std::vector<Source> sources;
    std::vector<Part> parts;
    rt::Handle<rt::GameObject> wayOn;     // shown once a topping sticks
    rt::Handle<rt::GameObject> dragHint;  // hidden once a topping sticks
    int maxToppings = 24;

    // Sticks source `source`'s topping at the world point `world` when that lies on a part
    // (where parts overlap, the one drawn over the others); the topping stuck, or null.
    rt::GameObject* drop(std::size_t source, rt::Vec3 world);
    int stuck() const { return stuck_; }

protected:
    void start() override;
    void update() override;
};
