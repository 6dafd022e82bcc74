// What the child makes in a kitchen is what is eaten: the two tacos filled in scene 15 are the
// ones the friend eats (each with its meat, lettuce and cheese), and the stew of scene 17 keeps
// the meat and the corn put in the pot, and the lettuce, lime and tomato put on it, from the
// pot to the bowl and into the bowl the child chose, until the friend eats it. The corn is the
// ear of corn boiled in scene 16.
#include <gtest/gtest.h>

#include <algorithm>
#include <map>
#include <string>
#include <vector>

#include "engine/Image.h"
#include "minigames/KitchenPlay.h"
#include "scenes/families/KitchenTouches.h"
#include "shell/SceneIndex.h"

namespace {

using kitchen_play::Harness;
using kitchen_play::Touch;

const rt::GameObject* shown(Harness& h, const char* name) {
    return h.rt().find(name);
}

std::vector<Touch> rowOf(std::span<const scenes::kitchen::Panel> panels, const char* panel) {
    for (const auto& p : panels)
        if (std::string(p.name) == panel) return p.touches;
    ADD_FAILURE() << "no row " << panel;
    return {};
}

// The pictures shown in `holder` (itself and everything under it), each object once.
std::vector<const rt::GameObject*> picturesIn(const rt::GameObject& holder) {
    std::vector<const rt::GameObject*> out;
    std::vector<const rt::Transform*> open{&holder.transform()};
    while (!open.empty()) {
        const rt::Transform* t = open.back();
        open.pop_back();
        const rt::GameObject& o = t->gameObject();
        if (!o.activeInHierarchy()) continue;
        if (const auto* img = o.getComponent<rt::Image>(); img && !img->sprite.name.empty())
            out.push_back(&o);
        for (const rt::Transform* c : t->children()) open.push_back(c);
    }
    std::sort(out.begin(), out.end());
    return out;
}

// How many of the pictures show each piece of art.
std::map<std::string, int> artOf(const std::vector<const rt::GameObject*>& pictures) {
    std::map<std::string, int> n;
    for (const rt::GameObject* p : pictures) ++n[p->getComponent<rt::Image>()->sprite.name];
    return n;
}

void nextStep(Harness& h, bool skip) {
    if (skip) h.object("next").setActive(true);
    kitchen_play::pressNext(h);
    h.frames(2);
}

TEST(KitchenDishKept, TheTwoTacosTheChildFilledAreTheOnesTheFriendEats) {
    Harness h(true);
    h.load(scene::Stove);
    h.frames(2);
    for (int k = 0; k < 7; ++k) nextStep(h, true);
    ASSERT_TRUE(shown(h, "TacoPreparation"));
    kitchen_play::playPanel(h, "TacoPreparation",
                            rowOf(scenes::kitchen::stove(), "TacoPreparation"));
    // Made: each shell holds the meat, the lettuce and two pinches of cheese.
    const std::map<std::string, int> filled{{"kitchen/taco_shell", 1},
                                            {"kitchen/meat", 1},
                                            {"kitchen/lettuce", 1},
                                            {"kitchen/bowl_fill", 2}};
    const char* tacos[] = {"FilledTaco1", "FilledTaco2"};
    std::map<std::string, std::vector<const rt::GameObject*>> made;
    for (const char* t : tacos) {
        SCOPED_TRACE(t);
        ASSERT_TRUE(shown(h, t));
        made[t] = picturesIn(*shown(h, t));
        EXPECT_EQ(artOf(made[t]), filled);
    }
    nextStep(h, false);
    ASSERT_TRUE(shown(h, "TabToEat"));
    const rt::GameObject* dish = shown(h, "Taco");
    ASSERT_TRUE(dish);
    // Served: the very same tacos, as they were made, and nothing else.
    std::vector<const rt::GameObject*> both = made["FilledTaco1"];
    both.insert(both.end(), made["FilledTaco2"].begin(), made["FilledTaco2"].end());
    std::sort(both.begin(), both.end());
    EXPECT_EQ(picturesIn(*dish), both);
    for (const char* t : tacos) EXPECT_TRUE(h.object(t).transform().isChildOf(dish->transform()));

    // Eaten: the first taco has a bite out of it, then it is gone and the second is bitten,
    // then the second is gone with the dish.
    const Touch bite{"Taco", "FriendMouthSpot", kitchen_play::Gesture::Carry};
    const float whole = h.object("FilledTaco1").transform().localScale().x;
    kitchen_play::touch(h, bite);
    ASSERT_TRUE(shown(h, "FilledTaco1") && shown(h, "FilledTaco2"));
    EXPECT_LT(h.object("FilledTaco1").transform().localScale().x, whole);
    EXPECT_EQ(picturesIn(*shown(h, "FilledTaco2")), made["FilledTaco2"]);
    kitchen_play::touch(h, bite);
    EXPECT_FALSE(shown(h, "FilledTaco1"));
    ASSERT_TRUE(shown(h, "FilledTaco2"));
    EXPECT_LT(h.object("FilledTaco2").transform().localScale().x, whole);
    EXPECT_EQ(picturesIn(*shown(h, "FilledTaco2")), made["FilledTaco2"]);
    kitchen_play::touch(h, bite);
    EXPECT_FALSE(shown(h, "Taco")) << "eaten up";
}

// Plays the panel's row: a burner's knob first, then its pot warms up.
void playBoiling(Harness& h, const char* panel) {
    std::vector<Touch> row = rowOf(scenes::kitchen::boiling(), panel);
    const std::string p = panel;
    if (p == "BoilMeet" || p == "BoilHarminary") {
        kitchen_play::touch(h, row.front());
        h.seconds(2.0);
        row.erase(row.begin());
    }
    kitchen_play::playPanel(h, panel, row);
}

TEST(KitchenDishKept, TheStewEatenHoldsTheMeatTheBoiledCornAndTheVegetablesTheChildPutIn) {
    Harness h(true);
    h.load(scene::Boiling);
    h.frames(2);
    nextStep(h, true);
    nextStep(h, true);
    ASSERT_TRUE(shown(h, "BoilHarminary"));
    playBoiling(h, "BoilHarminary");
    const rt::GameObject* boiled = shown(h, "CornInPot");
    ASSERT_TRUE(boiled);
    const std::string corn = boiled->getComponent<rt::Image>()->sprite.name;
    EXPECT_EQ(corn, "kitchen/corn") << "the ear the child dropped in boils in the pot";
    nextStep(h, false);
    ASSERT_EQ(h.rt().activeSceneIndex(), scene::Boiling2);

    // The pot: the meat and the same ear of corn, still in it once it is stirred.
    ASSERT_TRUE(shown(h, "MakePozole"));
    EXPECT_EQ(shown(h, "StewCorn")->getComponent<rt::Image>()->sprite.name, corn);
    playBoiling(h, "MakePozole");
    const rt::GameObject* meatIn = shown(h, "StewMeatInPot");
    const rt::GameObject* cornIn = shown(h, "StewCornInPot");
    ASSERT_TRUE(meatIn && cornIn);
    EXPECT_EQ(cornIn->getComponent<rt::Image>()->sprite.name, corn);
    EXPECT_TRUE(shown(h, "StewStirred"));
    nextStep(h, false);

    // The bowl to decorate: ladled with them, then the lettuce, the lime and the tomato.
    ASSERT_TRUE(shown(h, "Decorate"));
    const rt::GameObject* stew = shown(h, "StewInBowl");
    ASSERT_TRUE(stew);
    EXPECT_EQ(shown(h, "StewMeatInPot"), meatIn);
    EXPECT_EQ(shown(h, "StewCornInPot"), cornIn);
    EXPECT_TRUE(meatIn->transform().isChildOf(stew->transform()));
    EXPECT_TRUE(cornIn->transform().isChildOf(stew->transform()));
    playBoiling(h, "Decorate");
    const std::vector<const rt::GameObject*> decorated = picturesIn(*stew);
    const std::map<std::string, int> expected{{"kitchen/bowl_fill", 1}, {"kitchen/meat", 1},
                                              {"kitchen/corn", 1},      {"kitchen/lettuce", 1},
                                              {"kitchen/lime", 1},      {"kitchen/tomato", 1}};
    EXPECT_EQ(artOf(decorated), expected);
    nextStep(h, false);

    // The bowl chosen and served holds that stew, as decorated, while the friend eats it.
    ASSERT_TRUE(shown(h, "SelectionOfbowl"));
    const std::vector<Touch> row = rowOf(scenes::kitchen::boiling(), "SelectionOfbowl");
    kitchen_play::touch(h, row[0]);
    kitchen_play::touch(h, row[1]);
    const rt::GameObject* served = shown(h, "BowlBlueServed");
    ASSERT_TRUE(served);
    EXPECT_TRUE(stew->transform().isChildOf(served->transform()));
    EXPECT_FALSE(shown(h, "BowlBlueStew")) << "the bowl's own stew gives way to the child's";
    EXPECT_EQ(picturesIn(*stew), decorated);
    kitchen_play::touch(h, row[2]);
    EXPECT_EQ(picturesIn(*stew), decorated) << "a spoonful taken, the rest still there";
    kitchen_play::touch(h, row[3]);
    kitchen_play::touch(h, row[4]);
    EXPECT_FALSE(shown(h, "StewInBowl")) << "eaten up";
}

}  // namespace
