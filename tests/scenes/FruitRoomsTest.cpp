// The three fruit scenes are three places of their own (strawberry-patch kitchen, beach hut,
// vineyard cellar): no background, shelf thing or cutting machine is shared between them or
// with the two cooking kitchens; the milk poured is the milk bottle loaded in the milk
// delivery; what slides in comes from the side away from the friend, who stands on the floor.
#include <gtest/gtest.h>

#include <algorithm>
#include <set>
#include <string>

#include "engine/Image.h"
#include "engine/SpriteRenderer.h"
#include "engine/Transform.h"
#include "scenes/friend/Friend.h"
#include "shell/SceneIndex.h"
#include "support/Harness.h"

namespace {

using testing_support::Harness;

const int kFruitScenes[] = {scene::Strawberry, scene::Mango, scene::Grape};

bool partOfTheFriend(Harness& h, const rt::GameObject& o) {
    const rt::GameObject* f = scenes::kit::findFriend(h.rt());
    return f && (&o == f || o.transform().isChildOf(f->transform()));
}

// Every picture of the object and everything under it, shown or not.
void collect(Harness& h, const rt::Transform& t, std::set<std::string>& out) {
    const rt::GameObject& o = t.gameObject();
    if (partOfTheFriend(h, o)) return;  // the friend is the same in every scene
    if (const auto* i = o.getComponent<rt::Image>(); i && !i->sprite.empty())
        out.insert(i->sprite.name);
    if (const auto* r = o.getComponent<rt::SpriteRenderer>(); r && !r->sprite.empty())
        out.insert(r->sprite.name);
    for (const rt::Transform* c : t.children()) collect(h, *c, out);
}

// Every picture the scene puts on an image or a sprite, in any panel, shown or not.
std::set<std::string> pictures(Harness& h) {
    std::set<std::string> out;
    for (const rt::Transform* root : h.rt().roots()) collect(h, *root, out);
    return out;
}

// The pictures that make a place: its backgrounds and the things standing about in it.
std::set<std::string> placePictures(const std::set<std::string>& all) {
    std::set<std::string> out;
    for (const std::string& p : all)
        if (p.starts_with("bg/") || p.starts_with("decor/")) out.insert(p);
    return out;
}

std::set<std::string> scenePictures(int scene) {
    Harness h(true);
    h.load(scene);
    h.frame();
    return pictures(h);
}

std::string picture(Harness& h, const std::string& object) {
    rt::GameObject& o = h.object(object);
    if (const auto* i = o.getComponent<rt::Image>()) return i->sprite.name;
    if (const auto* s = o.getComponent<rt::SpriteRenderer>()) return s->sprite.name;
    return "";
}

std::string shared(const std::set<std::string>& a, const std::set<std::string>& b) {
    std::string out;
    for (const std::string& p : a)
        if (b.contains(p)) out += " " + p;
    return out;
}

TEST(FruitRooms, EachFruitSceneIsAPlaceOfItsOwnSharingNoBackgroundPropOrMachine) {
    std::set<std::string> place[3], machine[3];
    for (int k = 0; k < 3; ++k) {
        SCOPED_TRACE(scene::name(kFruitScenes[k]));
        Harness h(true);
        h.load(kFruitScenes[k]);
        h.frame();
        place[k] = placePictures(pictures(h));
        // A background behind all three panels and things on the shelves.
        EXPECT_GE(place[k].size(), 3u);
        for (const char* panel : {"WashingPanel", "CuttingPanel", "CreamPanel"})
            EXPECT_TRUE(picture(h, std::string(panel) + "Background").starts_with("bg/")) << panel;
        machine[k] = {picture(h, "CutterBody"), picture(h, "Blade")};
        EXPECT_FALSE(machine[k].contains("")) << "the machine and its blade are drawn";
    }
    for (int a = 0; a < 3; ++a)
        for (int b = a + 1; b < 3; ++b) {
            SCOPED_TRACE(testing::Message() << scene::name(kFruitScenes[a]) << " and "
                                            << scene::name(kFruitScenes[b]));
            EXPECT_EQ(shared(place[a], place[b]), "");
            EXPECT_EQ(shared(machine[a], machine[b]), "");
        }
    // Nor with the stove and boiling kitchens (whatever pictures they use).
    for (const int kitchen : {scene::Stove, scene::Stove2, scene::Boiling, scene::Boiling2}) {
        const std::set<std::string> theirs = placePictures(scenePictures(kitchen));
        for (int k = 0; k < 3; ++k)
            EXPECT_EQ(shared(place[k], theirs), "")
                << scene::name(kFruitScenes[k]) << " and " << scene::name(kitchen);
    }
}

TEST(FruitRooms, TheMilkPouredIsTheMilkBottleLoadedInTheMilkDelivery) {
    std::string loaded, notLoaded[2];
    {
        Harness h(true);
        h.load(scene::MilkDelivery);
        h.frame();
        loaded = picture(h, "Bottles");
        notLoaded[0] = picture(h, "Milk Packs");
        notLoaded[1] = picture(h, "Essence");
    }
    ASSERT_FALSE(loaded.empty());
    for (const int scene : kFruitScenes) {
        SCOPED_TRACE(scene::name(scene));
        Harness h(true);
        h.load(scene);
        h.frame();
        EXPECT_EQ(picture(h, "MilkArt"), loaded);
        for (const std::string& other : notLoaded) EXPECT_NE(picture(h, "MilkArt"), other);
    }
}

// The screen is 15 x 10 world units (1500 x 1000 canvas units) about the origin; the rooms'
// floor begins 200 canvas units below the middle.
constexpr float kHalfWidth = 7.5f, kHalfHeight = 5.0f, kFloorTop = -2.0f;

TEST(FruitRooms, WhatComesInComesFromTheSideAwayFromTheFriendWhoStandsOnTheFloor) {
    for (const int scene : kFruitScenes) {
        SCOPED_TRACE(scene::name(scene));
        Harness h(true);
        h.load(scene);
        h.frame();
        const rt::GameObject* f = scenes::kit::findFriend(h.rt());
        ASSERT_NE(f, nullptr);
        const rt::Vec3 feet = f->transform().position();
        const rt::Rect box = scenes::kit::friendBounds(h.rt());
        EXPECT_LT(feet.y, kFloorTop) << "it stands on the floor";
        EXPECT_GE(box.left(), -kHalfWidth);
        EXPECT_LE(box.right(), kHalfWidth);
        EXPECT_GE(box.bottom(), -kHalfHeight);
        EXPECT_LE(box.top(), kHalfHeight);
        const bool friendOnTheLeft = feet.x < 0;
        // Each thing that slides in waits off the screen on the friend's far side.
        for (const char* thing : {"Trolley", "net", "basket", "Milk", "Essence"}) {
            const float x = h.object(thing).transform().position().x;
            EXPECT_GT(std::abs(x), kHalfWidth) << thing << " waits off the screen";
            EXPECT_NE(x < 0, friendOnTheLeft) << thing << " comes in past the friend";
        }
    }
}

}  // namespace
