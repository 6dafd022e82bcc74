// Scene data: in every play scene the friend stands where it hides nothing the child must
// touch: at the scene's start its pictures overlap no enabled collider and no button.
#include <gtest/gtest.h>

#include <string>

#include "engine/BoxCollider2D.h"
#include "engine/Button.h"
#include "engine/DrawList.h"
#include "engine/Image.h"
#include "engine/Text.h"
#include "scenes/friend/Friend.h"
#include "services/Preferences.h"
#include "shell/SceneIndex.h"
#include "support/Harness.h"

namespace {

using testing_support::Harness;

bool insideFriend(const rt::GameObject& o, const rt::GameObject& friendObject) {
    return &o == &friendObject || o.transform().isChildOf(friendObject.transform());
}

// What the friend covers, by name; empty when nothing.
std::string coveredBy(Harness& h) {
    const rt::GameObject* f = scenes::kit::findFriend(h.rt());
    if (!f) return "(no friend)";
    const rt::Rect box = scenes::kit::friendBounds(h.rt());
    std::string covered;
    for (const rt::BoxCollider2D* c : h.rt().findObjectsOfType<rt::BoxCollider2D>())
        if (c->enabled() && !insideFriend(c->gameObject(), *f) && c->worldBounds().overlaps(box))
            covered += " collider:" + c->gameObject().name();
    for (const rt::Button* b : h.rt().findObjectsOfType<rt::Button>()) {
        const auto* img = b->gameObject().getComponent<rt::Image>();
        if (b->enabled() && img && img->bounds().overlaps(box))
            covered += " button:" + b->gameObject().name();
    }
    return covered;
}

TEST(FriendPlaces, InEveryPlaySceneTheFriendCoversNothingPressableAtTheStart) {
    for (int scene = scene::Selection; scene < scene::kCount; ++scene)
        for (const double after : {0.0, 1.0, 3.0}) {  // built, and once its opening has played
            SCOPED_TRACE(testing::Message() << scene::name(scene) << " after " << after << " s");
            Harness h(true);
            h.load(scene);
            h.frame();
            h.seconds(after);
            ASSERT_NE(scenes::kit::findFriend(h.rt()), nullptr);
            const rt::Rect box = scenes::kit::friendBounds(h.rt());
            EXPECT_GT(box.half.x, 0.5f);  // about 240 x 300 canvas units at full size
            EXPECT_GT(box.half.y, 0.7f);
            EXPECT_EQ(coveredBy(h), "");
        }
}

// The selection's ice-cream van drives to and fro along the counter's front all the time the
// scene is shown: at no point of its way does it pass under the friend, whom a child would
// otherwise press instead of the van.
TEST(FriendPlaces, TheSelectionsVanNeverDrivesUnderTheFriend) {
    Harness h(true);
    h.load(scene::Selection);
    h.frame();
    ASSERT_NE(scenes::kit::findFriend(h.rt()), nullptr);
    for (int frame = 0; frame < 60 * 20; ++frame) {  // more than one way there and back
        h.frame();
        const std::string covered = coveredBy(h);
        ASSERT_EQ(covered.find("IceCreamVan"), std::string::npos)
            << "frame " << frame << ":" << covered;
    }
}

TEST(FriendPlaces, TheMenuShowsTheFriendWithADessertAndTheLoadingScreenCarriesIt) {
    for (const int scene : {scene::MainMenu, scene::Loading}) {
        SCOPED_TRACE(scene::name(scene));
        Harness h(true);
        h.rt().prefs().setInt("StartPolicy", 100);
        h.load(scene);
        h.frame();
        ASSERT_NE(scenes::kit::findFriend(h.rt()), nullptr);
        EXPECT_TRUE(h.object("FriendHolding").activeInHierarchy());
        EXPECT_EQ(coveredBy(h), "");
    }
}

// The loading screen: the sprinkles fall behind its words and its bar, never over them, and the
// friend walks with the bar's filling end.
TEST(FriendPlaces, OnTheLoadingScreenSprinklesFallBehindTheWordsAndTheFriendKeepsUpWithTheBar) {
    Harness h(true);
    h.load(scene::Loading);
    h.seconds(1);
    std::vector<rt::DrawItem> items;
    rt::collectDrawList(h.rt().world(), items);
    std::size_t lastSprinkles = 0, firstWords = items.size(), sprinkles = 0;
    for (std::size_t i = 0; i < items.size(); ++i) {
        if (items[i].kind == rt::DrawKind::Particles) lastSprinkles = i, ++sprinkles;
        if (items[i].kind == rt::DrawKind::Text) firstWords = std::min(firstWords, i);
    }
    EXPECT_GT(sprinkles, 0u);
    EXPECT_LT(lastSprinkles, firstWords);
    const auto atFill = [&] {
        const float fill = h.object("BarFill").getComponent<rt::Image>()->fillAmount();
        const rt::Rect bar = h.object("BarFill").getComponent<rt::Image>()->bounds();
        return bar.left() + 2 * bar.half.x * fill;
    };
    for (int i = 0; i < 3; ++i) {
        EXPECT_NEAR(h.object("Friend").transform().position().x, atFill(), 0.05f);
        EXPECT_GT(h.object("Friend").transform().position().y,
                  h.object("BarBack").getComponent<rt::Image>()->bounds().top() - 0.05f);
        h.seconds(1);
    }
}

}  // namespace
