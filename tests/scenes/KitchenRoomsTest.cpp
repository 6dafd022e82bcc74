// Scene data: each kitchen is a room of its own. The stove kitchen (scenes 14 and 15), the
// boiling kitchen (16 and 17) and each fruit scene (5, 6, 7) share no background picture and no
// piece of the room (its furniture: the cooktop, the oven; its decoration), so a child sees at a
// glance that it is somewhere new. The food and the tools a step uses may come back.
#include <gtest/gtest.h>

#include <initializer_list>
#include <set>
#include <string>
#include <utility>
#include <vector>

#include "engine/Image.h"
#include "engine/SpriteRenderer.h"
#include "shell/SceneIndex.h"
#include "support/Harness.h"

namespace {

using testing_support::Harness;

// A soft shadow goes under anything that stands (the friend, a prop): it is nobody's room.
bool isRoom(const std::string& art) {
    if (art == "decor/shadow") return false;
    static const std::set<std::string> furniture{"kitchen/stove", "kitchen/stove_hob",
                                                 "kitchen/boiling_range", "kitchen/oven"};
    return art.starts_with("bg/") || art.starts_with("decor/") || furniture.contains(art);
}

// The room's pictures of the scenes, shown or waiting to show.
std::set<std::string> roomOf(std::initializer_list<int> scenes) {
    std::set<std::string> room;
    for (int scene : scenes) {
        Harness h(true);
        h.load(scene);
        h.frames(2);
        std::vector<const rt::Transform*> open(h.rt().roots().begin(), h.rt().roots().end());
        while (!open.empty()) {
            const rt::Transform* t = open.back();
            open.pop_back();
            const rt::GameObject& o = t->gameObject();
            std::string art;
            if (const auto* img = o.getComponent<rt::Image>()) art = img->sprite.name;
            if (const auto* sr = o.getComponent<rt::SpriteRenderer>()) art = sr->sprite.name;
            if (isRoom(art)) room.insert(art);
            for (const rt::Transform* c : t->children()) open.push_back(c);
        }
    }
    return room;
}

std::string shared(const std::set<std::string>& a, const std::set<std::string>& b) {
    std::string out;
    for (const std::string& art : a)
        if (b.contains(art)) out += " " + art;
    return out;
}

TEST(KitchenRooms, NeitherKitchenSharesItsRoomWithTheOtherOrWithAFruitScene) {
    const std::set<std::string> stove = roomOf({scene::Stove, scene::Stove2});
    const std::set<std::string> boiling = roomOf({scene::Boiling, scene::Boiling2});
    // Each has a room at all: a background and its cooktop.
    for (const auto* room : {&stove, &boiling}) {
        EXPECT_GE(room->size(), 2u);
        bool background = false;
        for (const std::string& art : *room) background = background || art.starts_with("bg/");
        EXPECT_TRUE(background);
    }
    EXPECT_EQ(shared(stove, boiling), "");
    for (int fruit : {scene::Strawberry, scene::Mango, scene::Grape}) {
        SCOPED_TRACE(fruit);
        const std::set<std::string> room = roomOf({fruit});
        EXPECT_FALSE(room.empty());
        EXPECT_EQ(shared(stove, room), "");
        EXPECT_EQ(shared(boiling, room), "");
    }
}

// Scenes 14 and 15 are one kitchen, and 16 and 17 another: the flow stays in its room.
TEST(KitchenRooms, EachFlowKeepsItsRoomFromItsFirstSceneToItsSecond) {
    EXPECT_EQ(roomOf({scene::Stove2}).count("bg/stove_kitchen"), 1u);
    for (const auto& pair :
         {std::pair{scene::Stove, scene::Stove2}, std::pair{scene::Boiling, scene::Boiling2}}) {
        std::set<std::string> first, second;
        for (const std::string& art : roomOf({pair.first}))
            if (art.starts_with("bg/")) first.insert(art);
        for (const std::string& art : roomOf({pair.second}))
            if (art.starts_with("bg/")) second.insert(art);
        EXPECT_EQ(first, second);
    }
}

}  // namespace
