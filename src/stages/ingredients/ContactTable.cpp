#include "stages/ingredients/ContactTable.h"

#include "stages/ingredients/CreamSteps.h"
#include "stages/ingredients/CuttingSteps.h"
#include "stages/ingredients/WashingSteps.h"

namespace contact_table {

const std::array<Row, 5>& rows() {
    using W = Washingmanager;
    // clang-format off
    static const std::array<Row, 5> table{{
        {"net", "Trolley", &W::netInd, true, true, {312, 96, 0}, 0.04f,
         &washing_steps::netOnTrolley},
        {"net", "container", &W::Net2Ind, true, true, {445, 491, 0}, 0.6f,
         &washing_steps::netInContainer},
        {"basket", "Wash Container", &W::BasketInd, true, false, {421, 318, 0}, 0.7f,
         &cutting_steps::basketOnCutter},
        {"Milk", "Container", &W::MilkInd, false, false, {-427, 310, 0}, 0.8f,
         &cream_steps::milkPours},
        {"Essence", "Container", &W::EssenceInd, true, false, {400, 366, 0}, 0.8f,
         &cream_steps::essencePours},
    }};
    // clang-format on
    return table;
}

}  // namespace contact_table
