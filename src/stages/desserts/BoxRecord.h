#pragma once
// What the child made of the ice-cream box, carried from filling and stamping it (scene 11) to
// serving it (scene 12): which flavours were poured into the tub and which prints were stamped
// on it, per flavour column (0 mango, 1 strawberry, 2 grape). Class-wide, reset for a new
// process; a new box begins when the box scene opens.
//
// BoxRecorder sits in the box scene beside its stage and writes the record as the child goes:
// a flavour counts as poured once any of its compartments has begun to fill, a print as
// stamped once its stamped picture shows. It only reads the scene, never changes it.
#include <array>

#include "engine/Component.h"
#include "engine/GameObject.h"
#include "engine/Handle.h"

struct BoxRecord {
    static constexpr int kFlavours = 3;
    bool recorded = false;  // false: nothing was made this run (serving shows a whole box)
    std::array<bool, kFlavours> poured{};
    std::array<bool, kFlavours> stamped{};

    // The box made in this run.
    static BoxRecord& made();
    static void ResetClassState();
};

class BoxRecorder : public rt::Component {
public:
    // Per flavour column: one of its compartments (a filled image) and its stamped print.
    std::array<rt::Handle<rt::GameObject>, BoxRecord::kFlavours> filling;
    std::array<rt::Handle<rt::GameObject>, BoxRecord::kFlavours> print;

protected:
    void start() override;
    void update() override;
};
