// Scene-data faults in the ingredient stages: a missing reference is a log line naming it and
// its step is skipped; nothing crashes, and where the missing thing is only for show the stage
// still plays through.
#include <gtest/gtest.h>

#include <functional>
#include <string>

#include "FruitProcessingPlay.h"
#include "shell/SceneIndex.h"
#include "stages/ingredients/DeliveryVans.h"

namespace {

using namespace stage_play;

bool loggedContaining(Harness& h, const std::string& part) {
    for (const std::string& line : h.logLines())
        if (line.find(part) != std::string::npos) return true;
    return false;
}

TEST(MissingReferences, AFruitSceneWithoutOneOfItsShowPiecesStillPlaysThrough) {
    struct Case {
        const char* field;
        std::function<void(Washingmanager&)> clear;
    };
    const Case cases[] = {
        {"netInd", [](Washingmanager& m) { m.netInd.reset(); }},
        {"Net2Ind", [](Washingmanager& m) { m.Net2Ind.reset(); }},
        {"BasketInd", [](Washingmanager& m) { m.BasketInd.reset(); }},
        {"MilkInd", [](Washingmanager& m) { m.MilkInd.reset(); }},
        {"EssenceInd", [](Washingmanager& m) { m.EssenceInd.reset(); }},
        {"Blade", [](Washingmanager& m) { m.Blade.reset(); }},
        {"settingBtn", [](Washingmanager& m) { m.settingBtn.reset(); }},
        {"CutScene", [](Washingmanager& m) { m.CutScene.reset(); }},
        {"fireworks", [](Washingmanager& m) { m.fireworks.reset(); }},
        {"ribbons", [](Washingmanager& m) { m.ribbons.reset(); }},
        {"milks", [](Washingmanager& m) { m.milks.reset(); }},
        {"Essence", [](Washingmanager& m) { m.Essence.reset(); }},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.field);
        FruitPlay p(scene::Strawberry);
        c.clear(p.record());
        p.washing();
        p.cutting();
        p.cream();
        EXPECT_TRUE(
            loggedContaining(p.h, std::string("missing reference: Washingmanager.") + c.field));
        EXPECT_TRUE(p.h.errors().empty());
    }
}

// A cutting piece that lost its picture and its cut look: both are logged, the other pieces are
// cut and the cutting-done button still comes.
TEST(MissingReferences, ACuttingPieceWithoutItsImagesIsLoggedAndTheCuttingGoesOn) {
    FruitPlay p(scene::Strawberry);
    rt::GameObject& piece = p.cuttingPiece(3);
    p.h.rt().destroy(*piece.getComponent<rt::Image>());
    p.h.rt().destroy(piece.transform().child(0)->gameObject());
    p.washing();
    p.cutting();
    EXPECT_TRUE(p.h.logged("missing reference: image of " + piece.name()));
    EXPECT_TRUE(p.h.logged("missing reference: cut look of " + piece.name()));
    EXPECT_EQ(alpha(p.h, "Puree"), 1);
    EXPECT_FALSE(piece.activeSelf());
    EXPECT_TRUE(p.h.errors().empty());
}

TEST(MissingReferences, AVanWhoseGroupLostAGoodNamesTheGroupAndStillLoads) {
    Harness h(true);
    h.load(scene::FruitDelivery);
    auto* van = h.rt().findObjectOfType<FruitVan>();
    ASSERT_NE(van, nullptr);
    van->Mangoes.emplace_back(nullptr);
    h.seconds(2);
    drop(h, "Magoes", "van");
    h.seconds(1.5);
    EXPECT_TRUE(h.logged("missing reference: FruitVan.Mangoes"));
    EXPECT_EQ(van->Counter, 1);
    EXPECT_TRUE(h.errors().empty());
}

}  // namespace
