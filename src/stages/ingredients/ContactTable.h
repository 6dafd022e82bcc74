#pragma once
// Which held object each receiver of a fruit-processing scene takes, and what follows. A row
// matches the dragged object's name and the receiver's name; an accepted contact hides the
// row's indicator's image, plays "Clicked", closes the dragged object's collider (and the
// receiver's, when the row says so), moves the row's object to its end (local) and goes on
// with the row's follow-up steps when the move ends.
#include <array>

#include "engine/Math.h"
#include "engine/Sequence.h"
#include "stages/ingredients/FruitStage.h"

namespace contact_table {

struct Row {
    const char* dragged;
    const char* receiver;
    Washingmanager::Ref Washingmanager::*indicator;
    bool closesReceiver;
    bool movesNet;  // the record's Net moves; otherwise the dragged object
    rt::Vec3 end;   // local
    float seconds;
    void (*then)(const FruitStage&, const Carried&);  // as the move ends
};

const std::array<Row, 5>& rows();

}  // namespace contact_table
