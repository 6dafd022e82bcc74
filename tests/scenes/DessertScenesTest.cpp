// The scene data of the product selection (2) and the chocolate cone (8) as their stages find
// it when the scene opens, and what a missing reference does to the cone's steps.
#include <gtest/gtest.h>

#include <string>
#include <utility>
#include <vector>

#include "engine/Animator.h"
#include "engine/Button.h"
#include "engine/Image.h"
#include "engine/SpriteRenderer.h"
#include "interaction/EndPointMover.h"
#include "interaction/MoveLeftRight.h"
#include "shell/SceneIndex.h"
#include "shell/SettingController.h"
#include "stages/desserts/ChocolateCone.h"
#include "stages/desserts/Selection.h"
#include "support/Assertions.h"
#include "support/Harness.h"

namespace {

using testing_support::Harness;
using Object = rt::Handle<rt::GameObject>;

// Matches a part of a line, so a caller can give just the words that matter and leave out whatever
// the log puts around them.
bool loggedContaining(Harness& h, const std::string& part) {
    for (const std::string& line : h.logLines())
        if (line.find(part) != std::string::npos) return true;
    return false;
}

// The test lets no time pass after the load, so it sees the pages before they slide and the
// buttons before anything unlocks them.
TEST(DessertScenes, TheSelectionOpensWithItsPagesWaitingAndBothPagingButtonsLocked) {
    Harness h(true);
    h.load(scene::Selection);
    EXPECT_EQ(h.rt().activeSceneName(), "2.Selection");
    auto* s = h.rt().findObjectOfType<Selection>();
    ASSERT_NE(s, nullptr);
    // Stops the test on a wrong count, because front() and the index loop below rely on the pages
    // being there.
    ASSERT_EQ(s->Scenes.size(), 4u);
    // The first page waits on the counter at the right, its dessert wholly in the picture, so
    // the stall is never empty; the others wait one screen to the right.
    for (const Object& page : s->Scenes) ASSERT_TRUE(page);
    // The first page's x is only bounded from the left here. The bound on the right comes from its
    // dessert's picture below, so the page may be moved as long as that picture stays in view.
    const rt::Vec3 first = s->Scenes.front()->transform().position();
    EXPECT_GT(first.x, 0);
    EXPECT_NEAR(first.y, 0, 1e-4);
    // Bounds are in world units. The picture is 15 units wide and centred on 0, so its right edge
    // is at 7.5, and a page waiting at x 15 is exactly one screen away.
    const rt::Rect dessert = h.object("ChocolateConeChoice").getComponent<rt::Image>()->bounds();
    EXPECT_LT(dessert.right(), 7.5f) << "the first dessert is in the picture as the scene opens";
    for (std::size_t i = 1; i < s->Scenes.size(); ++i)
        EXPECT_TRUE(testing_support::near({15, 0, 0}, s->Scenes[i]->transform().position()));
    // Both handles are followed in the next lines, so an empty one must end the test here.
    ASSERT_TRUE(s->next && s->previous);
    EXPECT_FALSE(s->next->interactable) << "until the first page has arrived";
    EXPECT_FALSE(s->previous->interactable);
    EXPECT_EQ(s->counter, 0);
    auto* van = h.object("IceCreamVan").getComponent<MoveLeftRight>();
    ASSERT_NE(van, nullptr);
    EXPECT_FALSE(van->isStart) << "the scene's name starts it";
    // The scale kept by the mover has to agree with the van's own x scale. Whoever resizes the van
    // in the scene data must change both.
    EXPECT_EQ(van->tempScale, h.object("IceCreamVan").transform().localScale().x);
    EXPECT_TRUE(van->left && van->tempScale > 0);
    EXPECT_NE(h.rt().findObjectOfType<SettingController>(), nullptr);
}

// The first page slides in over its first second; Next pressed before it stands in the middle
// would send it away while it still arrives and stack two desserts on the plate.
TEST(DessertScenes, NextWaitsUntilTheFirstPageHasArrived) {
    Harness h(true);
    h.load(scene::Selection);
    auto* s = h.rt().findObjectOfType<Selection>();
    ASSERT_NE(s, nullptr);
    h.seconds(0.5);
    // The button is still locked, so this click must change nothing: the counter stays at 0 and
    // the second page stays parked at x 15.
    h.click("NextButton");
    h.frame();
    EXPECT_EQ(s->counter, 0) << "pressed at 0.5 s";
    EXPECT_FALSE(s->next->interactable);
    EXPECT_TRUE(testing_support::near({15, 0, 0}, s->Scenes[1]->transform().position()));
    // Together with the 0.5 s and the one frame before it, this reaches just over 0.95 s. The 0.1
    // s that follows passes the one-second mark, so the two checks stand on either side of the
    // arrival.
    h.seconds(0.45);
    EXPECT_FALSE(s->next->interactable) << "still sliding in at 0.95 s";
    h.seconds(0.1);
    EXPECT_TRUE(testing_support::near({0, 0, 0}, s->Scenes[0]->transform().position()));
    EXPECT_TRUE(s->next->interactable) << "the first page stands in the middle";
    EXPECT_FALSE(s->previous->interactable);
    h.click("NextButton");
    // Long enough for the whole change of page: the first goes from 0 to -15 while the second
    // comes from 15 to 0.
    h.seconds(0.6);
    EXPECT_EQ(s->counter, 1);
    EXPECT_TRUE(testing_support::near({-15, 0, 0}, s->Scenes[0]->transform().position()));
    EXPECT_TRUE(testing_support::near({0, 0, 0}, s->Scenes[1]->transform().position()));
}

TEST(DessertScenes, TheChocolateConeOpensWithEveryReferenceSetAndNothingStarted) {
    Harness h(true);
    h.load(scene::ChocolateCone);
    auto* c = h.rt().findObjectOfType<ChocolateCone>();
    ASSERT_NE(c, nullptr);
    // Each handle is paired with its field's name, so a failure says which reference is empty. The
    // first entry spells out std::pair because the list's element type is deduced from it; the
    // bare braces after it could not supply one.
    for (const auto& [handle, field] : {std::pair{c->IceCreamMakingPanel, "IceCreamMakingPanel"},
                                        {c->DecorationPanel, "DecorationPanel"},
                                        {c->EatingPanel, "EatingPanel"},
                                        {c->biteSprite, "biteSprite"},
                                        {c->cone1, "cone1"},
                                        {c->cone2, "cone2"},
                                        {c->cone3, "cone3"},
                                        {c->EatingCones, "EatingCones"},
                                        {c->tap, "tap"},
                                        {c->settingbtn, "settingbtn"},
                                        {c->Slide2, "Slide2"},
                                        {c->NextBtn, "NextBtn"},
                                        {c->Complete, "Complete"},
                                        {c->Ind1, "Ind1"},
                                        {c->Ind2, "Ind2"},
                                        {c->Ind3, "Ind3"},
                                        {c->StrawberryCream, "StrawberryCream"},
                                        {c->MangoCream, "MangoCream"},
                                        {c->GrapeCream, "GrapeCream"},
                                        {c->Slide, "Slide"},
                                        {c->ConeStrawberry, "ConeStrawberry"},
                                        {c->ConeMango, "ConeMango"},
                                        {c->ConeGrapes, "ConeGrapes"},
                                        {c->Moveit, "Moveit"},
                                        {c->CutScene, "CutScene"}})
        EXPECT_TRUE(handle) << field;
    for (auto* p : {&c->Firework1, &c->Firework2, &c->Firework3, &c->Ribbons}) EXPECT_TRUE(*p);
    EXPECT_FALSE(c->IsConeReached);
    EXPECT_EQ(c->Counter + c->DecorateCounter + c->bites, 0);
    // activeSelf reads the object's own switch, so a panel that is merely under an inactive parent
    // would not pass as hidden.
    for (const Object& hidden :
         {c->NextBtn, c->Complete, c->DecorationPanel, c->EatingPanel, c->Ind1, c->Ind2, c->Ind3})
        EXPECT_FALSE(hidden->activeSelf()) << hidden->name();
    // These pictures are revealed by their fill amount. At 0 they draw nothing, even if their
    // objects are active.
    for (const Object& filled : {c->ConeStrawberry, c->ConeMango, c->ConeGrapes, c->CutScene}) {
        const auto* image = filled->getComponent<rt::Image>();
        ASSERT_NE(image, nullptr) << filled->name();
        EXPECT_TRUE(image->filled) << filled->name();
        EXPECT_EQ(image->fillAmount(), 0) << filled->name();
    }
    // The animator must exist but be switched off, otherwise the cream would start to run as the
    // scene opens.
    for (const Object& cream : {c->StrawberryCream, c->MangoCream, c->GrapeCream}) {
        ASSERT_NE(cream->getComponent<rt::Animator>(), nullptr) << cream->name();
        EXPECT_FALSE(cream->getComponent<rt::Animator>()->enabled()) << cream->name();
        EXPECT_NE(cream->getComponent<rt::Image>(), nullptr) << cream->name();
    }
    ASSERT_EQ(c->CreamBtns.size(), 3u);
    ASSERT_EQ(c->DecorationBtns.size(), 3u);
    for (const auto* buttons : {&c->CreamBtns, &c->DecorationBtns})
        for (const auto& b : *buttons) {
            ASSERT_TRUE(b);
            EXPECT_FALSE(b->interactable) << b->gameObject().name();
        }
    // Each pair of lists adds the product of its sizes, not the sum: 3 pop-ins with 4 falling
    // toppings would add 12. Adding or removing one topping therefore changes the total by the
    // size of the other list.
    std::size_t calls = 0;
    const std::pair<const ChocolateCone::Refs*, const ChocolateCone::Refs*> pairs[] = {
        {&c->MangoDecorations, &c->Falling1Decorations},
        {&c->GrapeDecorations, &c->Falling2Decorations},
        {&c->StrawberryDecorations, &c->Falling3Decorations}};
    for (const auto& [popIns, falling] : pairs) {
        calls += popIns->size() * falling->size();
        // Pop-ins wait at scale zero, which keeps them unseen without deactivating them.
        for (const Object& t : *popIns)
            EXPECT_TRUE(testing_support::near({0, 0, 0}, t->transform().localScale()));
        // Falling toppings wait with their mover disabled, so they hold still until it is enabled.
        for (const Object& t : *falling) {
            ASSERT_NE(t->getComponent<EndPointMover>(), nullptr) << t->name();
            EXPECT_FALSE(t->getComponent<EndPointMover>()->enabled()) << t->name();
            EXPECT_NE(t->getComponent<rt::Image>(), nullptr) << t->name();
        }
    }
    EXPECT_EQ(calls, 605u) << "the toppings together must call DecorateCheck 605 times";
    for (const Object& cone : {c->cone1, c->cone2, c->cone3}) {
        EXPECT_NE(cone->getComponent<rt::SpriteRenderer>(), nullptr) << cone->name();
        EXPECT_EQ(cone->transform().position().z, 0) << cone->name();
    }
    EXPECT_NE(c->biteSprite->getComponent<rt::SpriteRenderer>(), nullptr);
    EXPECT_NE(h.rt().findObjectOfType<SettingController>(), nullptr);
}

// References go missing in two ways: two objects are destroyed behind their handles, and one
// handle is emptied in place. The lists keep their length, so the steps meet gaps rather than
// shorter lists. Both topping gaps are in the grape pair.
TEST(DessertScenes, AConeWithoutItsTimerOrAToppingLogsItAndStillReachesTheEatingPhase) {
    Harness h(true);
    h.load(scene::ChocolateCone);
    auto* c = h.rt().findObjectOfType<ChocolateCone>();
    ASSERT_NE(c, nullptr);
    h.rt().destroy(*c->Moveit.get());
    h.rt().destroy(*c->GrapeDecorations[3].get());
    c->Falling2Decorations[0].reset();
    // A destroy can wait for the end of the frame, so one frame passes before the steps begin.
    h.frame();
    ASSERT_TRUE(h.runUntil([&] { return c->CreamBtns[2]->interactable; }, 3));
    // The handlers are called directly instead of through clicks, so all three creams are asked
    // for in the same frame.
    c->StrawberryCreambtn();
    c->MangoCreambtn();
    c->GrapeCreambtn();
    ASSERT_TRUE(h.runUntil([&] { return c->DecorationBtns[2]->interactable; }, 12));
    EXPECT_TRUE(loggedContaining(h, "missing reference: ChocolateCone.Moveit"));
    c->Decoration1btn();
    c->Decoration2btn();
    c->Decoration3btn();
    ASSERT_TRUE(h.runUntil([&] { return c->NextBtn->activeSelf(); }, 8));
    // The full count is reached although toppings are missing. A gap has to be counted like a
    // topping, or the total would stay below 605.
    EXPECT_EQ(c->DecorateCounter, 605);
    EXPECT_TRUE(loggedContaining(h, "missing reference: ChocolateCone.Falling2Decorations 0"));
    c->Nextbtn();
    EXPECT_TRUE(h.runUntil([&] { return c->IsConeReached; }, 3));
    // A missing reference is expected among the log lines but must not appear as an error.
    EXPECT_TRUE(h.errors().empty());
}

TEST(DessertScenes, AConeSceneWithoutItsSettingsLogsOnceAndTakesNoBites) {
    Harness h(true);
    h.load(scene::ChocolateCone);
    auto* c = h.rt().findObjectOfType<ChocolateCone>();
    ASSERT_NE(c, nullptr);
    h.rt().destroy(h.rt().findObjectOfType<SettingController>()->gameObject());
    // Sets up the eating phase by hand instead of playing through the cream and the toppings.
    c->IsConeReached = true;
    c->EatingPanel->setActive(true);
    c->EatingCones->transform().setPosition({0, 0, 0});
    h.frame();
    // Read after the cones were moved and a frame has run, so the press lands where the cone
    // stands now.
    const rt::Vec3 at = c->cone2->transform().position();
    h.pressAt(at);
    h.releaseAt(at);
    // Several frames pass so that a message repeated each frame would show up as more than one
    // line below.
    h.frames(10);
    EXPECT_EQ(c->bites, 0);
    int lines = 0;
    for (const std::string& line : h.logLines())
        lines += line.find("SettingController") != std::string::npos ? 1 : 0;
    EXPECT_EQ(lines, 1);
}

}  // namespace

namespace {

// Reads only the alpha of the picture's own colour: 0 is an arrow that is not drawn, 1 one drawn
// in full.
float drawnAlpha(Harness& h, const char* name) {
    return h.object(name).getComponent<rt::Image>()->color.a;
}

}  // namespace

// The paging arrows lie on the counter's front below the desserts: no page slides under them.
// An arrow shows only where it leads: no way back on the first page, no way on from the last.
TEST(DessertScenes, TheSelectionsArrowsLieBesideTheDessertsAndShowOnlyWhereTheyLead) {
    Harness h(true);
    h.load(scene::Selection);
    // Past the first second, so the first page has arrived and Next is unlocked.
    h.seconds(1.2);
    EXPECT_EQ(drawnAlpha(h, "PreviousButton"), 0) << "no way back from the first page";
    EXPECT_EQ(drawnAlpha(h, "NextButton"), 1);
    const char* const choices[] = {"ChocolateConeChoice", "ConeChoice", "CupChoice", "BoxChoice"};
    // Four desserts need three steps forward, and page is the one each click leads to.
    for (int page = 1; page < 4; ++page) {
        SCOPED_TRACE(page);
        // Also shows that the 40 frames of the previous turn were enough for its slide to finish;
        // a locked button would ignore the click.
        ASSERT_TRUE(h.object("NextButton").getComponent<rt::Button>()->interactable);
        h.click("NextButton");
        // Checks every frame of the slide, since a dessert could cross an arrow on its way and be
        // clear of it again at rest.
        for (int frame = 0; frame < 40; ++frame) {
            h.frame();
            for (const char* arrow : {"NextButton", "PreviousButton"}) {
                const rt::Rect a = h.object(arrow).getComponent<rt::Image>()->bounds();
                for (const char* c : choices)
                    EXPECT_FALSE(a.overlaps(h.object(c).getComponent<rt::Image>()->bounds()))
                        << arrow << " over " << c << " at frame " << frame;
            }
        }
        EXPECT_EQ(drawnAlpha(h, "PreviousButton"), 1);
    }
    EXPECT_EQ(drawnAlpha(h, "NextButton"), 0) << "no way on from the last page";
    // One step back from the last page gives Next somewhere to lead, so it must be drawn again
    // once the slide is over.
    h.click("PreviousButton");
    h.seconds(0.7);
    EXPECT_EQ(drawnAlpha(h, "NextButton"), 1);
}
