// Scene data: every prop at rest stands on something or is held. A table per scene lists the
// props a child sees at rest and what each rests on: a surface of the scene's background (a
// counter's top, the pavement, the road, the floor) or the prop that holds it. Scenes of other
// stages add their own tables with the same helper (support/RestingProps.h).
#include <gtest/gtest.h>

#include <string>
#include <vector>

#include "FruitProcessingPlay.h"
#include "shell/SceneIndex.h"
#include "support/RestingProps.h"

namespace {

using namespace stage_play;
using testing_support::RestingProp;
using testing_support::Surface;

// The backgrounds' surfaces, in canvas units (y up), read off their pictures.
const Surface kPavement{"pavement", -750, 750, 20, -220};         // bg/street
const Surface kRoad{"road", -750, 750, -220, -500};               // bg/street
const Surface kKitchenCounter{"counter", -750, 750, -180, -236};  // bg/kitchen
const Surface kFloor{"floor", -750, 750, -440, -500};             // the bottom edge of a kitchen
const Surface kCookingCounter{"counter", -750, 750, -200, -256};  // bg/cooking
const Surface kMarble{"counter", -750, 750, -260, -500};          // bg/parlour: the marble top
const Surface kPlayroomFloor{"floor", -750, 750, -260, -500};     // bg/playroom

// The cutting machine's chute overhangs the machine to the right; its slanted underside, read
// off the machine's picture, runs from its spout at canvas (4, 60) up to its rim at (144, 242).
// The chute's stand must hold that underside: under the chute, the underside crossing the
// stand's picture just below its top (where its bracket is), not above it nor far below.
void expectChuteHeld(Harness& h) {
    const testing_support::ScreenBox stand = testing_support::pictureBox(h, "ChuteStand");
    const float middle = (stand.left + stand.right) / 2;
    EXPECT_GT(middle, 4) << "the stand is under the chute";
    EXPECT_LT(middle, 144) << "the stand is under the chute";
    const float underside = 60 + (middle - 4) * (242 - 60) / (144 - 4);
    EXPECT_LE(underside, stand.top) << "no gap between the stand and the chute";
    EXPECT_GE(underside, stand.top - 40) << "the stand does not poke up through the chute";
}

template <std::size_t N>
void expectAll(Harness& h, const RestingProp (&props)[N], std::initializer_list<Surface> s) {
    testing_support::expectResting(h, props, s);
}

TEST(LayoutResting, TheDeliveriesGoodsStandOnThePavementAndTheVanOnTheRoad) {
    struct Case {
        int scene;
        const char* van;
        const char* goods[3];
        const char* icons[3];
    };
    const Case cases[] = {
        {scene::FruitDelivery,
         "FruitVanBodyPicture",
         {"Strawberries", "Magoes", "Grapes"},
         {"StrawberryIcon", "MangoIcon", "GrapeIcon"}},
        {scene::MilkDelivery,
         "MilkVanBodyPicture",
         {"Milk Packs", "Bottles", "Essence"},
         {"CartonIcon", "BottleIcon", "EssenceIcon"}},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(scene::name(c.scene));
        Harness h(true);
        h.load(c.scene);
        h.seconds(2);  // the van has driven in and stopped
        const RestingProp props[] = {
            {c.van, "road"},           {c.goods[0], "pavement"},  {c.goods[1], "pavement"},
            {c.goods[2], "pavement"},  {c.icons[0], "IconSlots"}, {c.icons[1], "IconSlots"},
            {c.icons[2], "IconSlots"},
        };
        expectAll(h, props, {kPavement, kRoad});
        // The rule tells the two surfaces apart: a good is not on the road, the van not in
        // the slots of the icons.
        EXPECT_FALSE(testing_support::rests(h, {c.goods[0], "road"}, {kPavement, kRoad}));
        EXPECT_FALSE(testing_support::rests(h, {c.van, "IconSlots"}, {}));
    }
}

// The three fruit scenes share their layout; each panel is checked when its props have come to
// rest: the net on its hook, the fruit on the trolley and then in the tub's water, the basket
// and the cutter on the counter, the puree in the cutter, the bowl and its bottles on the
// marble.
TEST(LayoutResting, EachFruitScenesPropsStandOnTheCounterOrAreHeld) {
    for (const int scene : {scene::Strawberry, scene::Mango, scene::Grape}) {
        SCOPED_TRACE(scene::name(scene));
        FruitPlay p(scene);
        const auto each = [&](const std::vector<rt::Handle<rt::GameObject>>& pieces,
                              const std::string& holder) {
            for (const auto& piece : pieces)
                EXPECT_TRUE(testing_support::rests(p.h, {piece->name(), holder},
                                                   {kKitchenCounter, kFloor}));
        };

        p.netArrives();
        const RestingProp washing[] = {
            {"TubArt", "counter"},
            {"Trolley", "floor"},
            {"TrolleyCrate", "Trolley"},
            {"net", "NetHook", true},
        };
        expectAll(p.h, washing, {kKitchenCounter, kFloor});
        each(p.record().JumpStrawberries, "TrolleyCrate");
        p.netOntoTrolley();
        p.washingJumpsEnd();
        p.netIntoContainer();
        p.washed();
        each(p.record().JumpStrawberries, "TubArt");

        p.h.click("WashDoneButton");
        p.basketReady();
        const RestingProp cutting[] = {
            {"CutterBody", "counter"}, {"ChuteStand", "counter"}, {"basket", "counter"}};
        expectAll(p.h, cutting, {kCookingCounter});
        expectChuteHeld(p.h);
        for (const auto& piece : p.record().CuttingJumpStrawberries)
            EXPECT_TRUE(testing_support::rests(p.h, {piece->name(), "basket"}, {}));
        p.basketOntoCutter();
        p.cut();
        const RestingProp cut[] = {{"Puree", "CutterBody"}};
        expectAll(p.h, cut, {kCookingCounter});

        p.h.click("CuttingDoneButton");
        p.milkReady();
        const RestingProp cream[] = {{"Container", "counter"}, {"MilkArt", "counter"}};
        expectAll(p.h, cream, {kMarble});
        p.milkIntoBowl();
        p.essenceReady();
        const RestingProp essence[] = {{"Essence", "counter"}};
        expectAll(p.h, essence, {kMarble});
    }
}

TEST(LayoutResting, TheMemoryCardsLieOnTheirBoardAndTheBoardStandsOnTheFloor) {
    Harness h(true);
    h.load(scene::MemoryMatch);
    h.seconds(0.5);  // dealt
    std::vector<RestingProp> props{{"CardBoard", "floor"}};
    for (int i = 1; i <= 14; ++i) props.push_back({"Card" + std::to_string(i), "CardBoard"});
    for (const RestingProp& p : props) EXPECT_TRUE(testing_support::rests(h, p, {kPlayroomFloor}));
}

}  // namespace
