/*
 * Fixed data, not behaviour: it pairs a dragged object with a receiver and names the step function
 * that carries the scene on once the contact's move ends, so washing, cutting and cream hand over
 * to one another through it.
 */
#include "stages/ingredients/ContactTable.h"

#include "stages/ingredients/CreamSteps.h"
#include "stages/ingredients/CuttingSteps.h"
#include "stages/ingredients/WashingSteps.h"

namespace contact_table {

const std::array<Row, 5>& rows() {
    using W = Washingmanager;
    // The two names together are the key, since "net" and "Container" each stand in two rows, and
    // "container" differs from "Container" by case. The milk row leaves its receiver open because
    // the essence has to reach the same "Container" afterwards. As a local static the table is
    // built on the first call, and the returned reference stays valid.
    static const std::array<Row, 5> table{{
        {.dragged = "net",
         .receiver = "Trolley",
         .indicator = &W::netInd,
         .closesReceiver = true,
         .movesNet = true,
         .end = {312, 96, 0},
         .seconds = 0.04f,
         .then = &washing_steps::netOnTrolley},
        {.dragged = "net",
         .receiver = "container",
         .indicator = &W::Net2Ind,
         .closesReceiver = true,
         .movesNet = true,
         .end = {445, 491, 0},
         .seconds = 0.6f,
         .then = &washing_steps::netInContainer},
        {.dragged = "basket",
         .receiver = "Wash Container",
         .indicator = &W::BasketInd,
         .closesReceiver = true,
         .movesNet = false,
         .end = {421, 318, 0},
         .seconds = 0.7f,
         .then = &cutting_steps::basketOnCutter},
        {.dragged = "Milk",
         .receiver = "Container",
         .indicator = &W::MilkInd,
         .closesReceiver = false,
         .movesNet = false,
         .end = {-427, 310, 0},
         .seconds = 0.8f,
         .then = &cream_steps::milkPours},
        {.dragged = "Essence",
         .receiver = "Container",
         .indicator = &W::EssenceInd,
         .closesReceiver = true,
         .movesNet = false,
         .end = {400, 366, 0},
         .seconds = 0.8f,
         .then = &cream_steps::essencePours},
    }};
    return table;
}

}  // namespace contact_table
