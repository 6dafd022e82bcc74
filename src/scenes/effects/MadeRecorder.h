#pragma once
// Watches a dessert being made and notes what went into it, for its sticker (Stickers.h): the
// cream of each scoop ("Scoop1".."Scoop3", bottom to top, by their pictures) and the kinds of
// topping stuck on the dessert (pictures of objects named "...Topping<n>", or "Topping"). What it
// has seen stays noted when the dessert is eaten. It only reads the scene, never changes it.
#include <string_view>

#include "engine/Component.h"
#include "scenes/effects/Stickers.h"

class MadeRecorder : public rt::Component {
public:
    scenes::stickers::Made made;

protected:
    void update() override;

private:
    static constexpr int kEveryFrames = 4;
    int frames_ = 0;
};

namespace rt {
class Runtime;
}

namespace scenes::stickers {

// Adds the scene's recorder ("MadeRecorder").
MadeRecorder& recordMaking(rt::Runtime& rt);
// What went into the dessert of sticker `sticker` made in this scene: the recorder's notes
// (nothing without one) and, for the ice-cream box, the flavours poured into its tub.
Made madeHere(rt::Runtime& rt, std::string_view sticker);

}  // namespace scenes::stickers
