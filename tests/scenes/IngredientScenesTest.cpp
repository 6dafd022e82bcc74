// The scene data of the ingredient scenes (3 to 7) as the stages find it when the scene opens:
// every reference set, the names the stages compare, and the start state their steps expect.
#include <gtest/gtest.h>

#include <string>
#include <utility>
#include <vector>

#include "engine/Animator.h"
#include "engine/BoxCollider2D.h"
#include "engine/Canvas.h"
#include "engine/Image.h"
#include "interaction/Drag.h"
#include "interaction/MoveLeftRight.h"
#include "shell/SceneIndex.h"
#include "stages/ingredients/DeliveryVans.h"
#include "stages/ingredients/StrawberryWashing.h"
#include "stages/ingredients/Washingmanager.h"
#include "support/Harness.h"

namespace {

using testing_support::Harness;
using Object = rt::Handle<rt::GameObject>;

// The referenced object; a missing one fails the test.
rt::GameObject* set(const Object& handle, const char* field) {
    // A missing reference is recorded without stopping, and the null pointer is still returned.
    // One run can therefore list all the missing fields, but a caller that goes on to use the
    // object must first wrap this call in ASSERT_NE.
    EXPECT_TRUE(handle) << field << " is not set";
    return handle.get();
}

// False covers two cases, no Drag at all and a Drag switched off. A true result therefore proves
// that the component is there as well as on, while a false one does not tell the two apart.
bool dragOn(const rt::GameObject& o) {
    return o.getComponent<Drag>() && o.getComponent<Drag>()->enabled();
}
// As with dragOn, a missing collider and a disabled one both read as false.
bool colliderOn(const rt::GameObject& o) {
    return o.getComponent<rt::BoxCollider2D>() && o.getComponent<rt::BoxCollider2D>()->enabled();
}

// A piece's mover: off until a stage switches it on, its scale following the orientation rule
// (positive while moving left, negative while moving right).
void expectMoverOff(const rt::GameObject& piece) {
    // A fatal assertion leaves just the function it stands in. A piece without a mover ends this
    // helper, which spares the dereferences below, and the caller's loop goes on to the next
    // piece.
    const auto* mover = piece.getComponent<MoveLeftRight>();
    ASSERT_NE(mover, nullptr) << piece.name();
    EXPECT_FALSE(mover->enabled()) << piece.name();
    // Exactly one direction must be chosen: both set or both clear fails.
    EXPECT_NE(mover->left, mover->right) << piece.name();
    EXPECT_EQ(mover->tempScale, piece.transform().localScale().x) << piece.name();
    // With left set, a scale of 1 gives true == true and passes. With right set, -1 gives false ==
    // false and passes. A left mover at -1 gives false == true and fails.
    EXPECT_EQ(mover->tempScale > 0, mover->left) << piece.name();
}

TEST(IngredientScenes, FruitScenesOpenInTheStateTheirStepsExpect) {
    for (int scene : {5, 6, 7}) {
        SCOPED_TRACE("scene " + std::to_string(scene));
        // The harness is built anew on each pass, so nothing done to one scene carries over into
        // the next.
        Harness h(true);
        h.load(scene);
        auto* m = h.rt().findObjectOfType<Washingmanager>();
        ASSERT_NE(m, nullptr);
        // The first entry spells out std::pair so that the type of the list can be deduced, and
        // the plain braced entries after it convert to that type. Keep it on whichever entry comes
        // first.
        for (const auto& [handle, field] : {std::pair{m->WashingPanel, "WashingPanel"},
                                            {m->CuttingPanel, "CuttingPanel"},
                                            {m->CreamPanel, "CreamPanel"},
                                            {m->netInd, "netInd"},
                                            {m->Net2Ind, "Net2Ind"},
                                            {m->BasketInd, "BasketInd"},
                                            {m->MilkInd, "MilkInd"},
                                            {m->EssenceInd, "EssenceInd"},
                                            {m->Blade, "Blade"},
                                            {m->settingBtn, "settingBtn"},
                                            {m->Trolley, "Trolley"},
                                            {m->Net, "Net"},
                                            {m->Container, "Container"},
                                            {m->WashDoneBtn, "WashDoneBtn"},
                                            {m->Moveit, "Moveit"},
                                            {m->basket, "basket"},
                                            {m->washContainer, "washContainer"},
                                            {m->puree, "puree"},
                                            {m->CuttingDonebtn, "CuttingDonebtn"},
                                            {m->CreamDoneBtn, "CreamDoneBtn"},
                                            {m->milk, "milk"},
                                            {m->essence, "essence"},
                                            {m->cap1, "cap1"},
                                            {m->cap2, "cap2"},
                                            {m->cream, "cream"},
                                            {m->CutScene, "CutScene"}})
            set(handle, field);
        // The loop above merely records missing references, so the test has to stop here before
        // the unguarded get() calls below. HasFailure looks at the whole test: a failure already
        // recorded in scene 5 also ends the run here in scene 6.
        ASSERT_FALSE(HasFailure());
        EXPECT_TRUE(m->milks && m->Essence && m->fireworks && m->ribbons);

        // The names the contact table compares are the record's objects.
        EXPECT_EQ(m->Net.get()->name(), "net");
        // Case matters. This field's object is "container", while the receiver list below also has
        // a "Container", which is expected to have its collider on where this one has it off.
        EXPECT_EQ(m->Container.get()->name(), "container");
        EXPECT_EQ(m->basket.get()->name(), "basket");
        EXPECT_EQ(m->milk.get()->name(), "Milk");
        EXPECT_EQ(m->essence.get()->name(), "Essence");
        EXPECT_EQ(m->Trolley.get()->name(), "Trolley");
        EXPECT_EQ(m->washContainer.get()->name(), "Wash Container");
        // Every receiver serves the one record; only the tub waits with its collider off.
        for (const auto& [name, open] : {std::pair{"Trolley", true},
                                         {"container", false},
                                         {"Wash Container", true},
                                         {"Container", true}}) {
            rt::GameObject& receiver = h.object(name);
            auto* washing = receiver.getComponent<StrawberryWashing>();
            ASSERT_NE(washing, nullptr) << name;
            // Compares identity, not mere presence: a receiver wired to a different Washingmanager
            // would fail.
            EXPECT_EQ(washing->manager.get(), m) << name;
            EXPECT_EQ(colliderOn(receiver), open) << name;
        }

        // The draggables open with both drag and collider off, unlike the goods of the delivery
        // scenes, which expectGroup wants ready at once.
        for (const Washingmanager::Ref* draggable : {&m->Net, &m->basket, &m->milk, &m->essence}) {
            EXPECT_FALSE(dragOn(*draggable->get())) << draggable->get()->name();
            EXPECT_FALSE(colliderOn(*draggable->get())) << draggable->get()->name();
        }
        // activeSelf reads the object's own flag, so a button must be switched off itself; sitting
        // inside a hidden panel is not enough.
        for (const Washingmanager::Ref* hidden :
             {&m->netInd, &m->Net2Ind, &m->BasketInd, &m->MilkInd, &m->EssenceInd, &m->WashDoneBtn,
              &m->CuttingDonebtn, &m->CreamDoneBtn, &m->CuttingPanel, &m->CreamPanel})
            EXPECT_FALSE(hidden->get()->activeSelf()) << hidden->get()->name();
        for (const Washingmanager::Ref* ind :
             {&m->netInd, &m->Net2Ind, &m->BasketInd, &m->MilkInd, &m->EssenceInd})
            EXPECT_NE(ind->get()->getComponent<rt::Image>(), nullptr) << ind->get()->name();
        // With the cutting and cream panels hidden above, washing is the one of the three panels
        // that is open.
        EXPECT_TRUE(m->WashingPanel.get()->activeSelf());
        const auto* wipe = m->CutScene.get()->getComponent<rt::Image>();
        ASSERT_NE(wipe, nullptr);
        // A filled image draws just the fraction given by its fill amount, so at 0 the wipe is in
        // place but covers nothing.
        EXPECT_TRUE(wipe->filled);
        EXPECT_EQ(wipe->fillAmount(), 0);
        // Puree and cream are checked by their alpha, not their active flag: they start fully
        // transparent.
        EXPECT_EQ(m->puree.get()->getComponent<rt::Image>()->color.a, 0);
        EXPECT_EQ(m->cream.get()->getComponent<rt::Image>()->color.a, 0);
        // The blade needs its animator from the start, but switched off, so that it does not play
        // when the scene opens.
        ASSERT_NE(m->Blade.get()->getComponent<rt::Animator>(), nullptr);
        EXPECT_FALSE(m->Blade.get()->getComponent<rt::Animator>()->enabled());
        EXPECT_NE(m->Net.get()->getComponent<rt::Canvas>(), nullptr);
        EXPECT_NE(m->basket.get()->getComponent<rt::Canvas>(), nullptr);

        // The count is checked first because the loop below would pass over an empty list without
        // testing anything.
        ASSERT_EQ(m->JumpStrawberries.size(), 8u);
        for (const Object& handle : m->JumpStrawberries) {
            ASSERT_NE(set(handle, "JumpStrawberries"), nullptr);
            rt::GameObject& piece = *handle.get();
            EXPECT_NE(piece.getComponent<rt::Canvas>(), nullptr) << piece.name();
            expectMoverOff(piece);
        }
        ASSERT_EQ(m->CuttingJumpStrawberries.size(), 8u);
        for (const Object& handle : m->CuttingJumpStrawberries) {
            ASSERT_NE(set(handle, "CuttingJumpStrawberries"), nullptr);
            rt::GameObject& piece = *handle.get();
            const auto* image = piece.getComponent<rt::Image>();
            ASSERT_NE(image, nullptr) << piece.name();
            // An image takes pointer input only as a raycast target, so the cutting pieces need
            // this flag in addition to what the washing pieces need.
            EXPECT_TRUE(image->raycastTarget) << piece.name();
            EXPECT_NE(piece.getComponent<rt::Canvas>(), nullptr) << piece.name();
            expectMoverOff(piece);
            // The cut look is found by position, as the piece's first child. Putting another child
            // before it would make these checks read the wrong object.
            const rt::Transform* look = piece.transform().child(0);
            ASSERT_NE(look, nullptr) << piece.name();
            const auto* lookImage = look->gameObject().getComponent<rt::Image>();
            ASSERT_NE(lookImage, nullptr) << piece.name();
            // The cut look is there from the start but transparent.
            EXPECT_EQ(lookImage->color.a, 0) << piece.name() << " cut look";
        }
    }
}

// The name serves both as the failure label and as the exact name expected of the scene object, so
// callers pass the object's name even where it differs from the field's. A fatal failure ends this
// group's checks, and the test goes on to the next.
void expectGroup(const std::vector<Object>& group, const char* name) {
    // Must come before group[0] is read, which would be out of range in an empty group.
    ASSERT_EQ(group.size(), 1u) << name;
    ASSERT_NE(set(group[0], name), nullptr);
    rt::GameObject& good = *group[0].get();
    EXPECT_EQ(good.name(), name);
    EXPECT_TRUE(dragOn(good)) << name;
    EXPECT_TRUE(colliderOn(good)) << name;
    ASSERT_NE(good.getComponent<rt::Animator>(), nullptr) << name << " idle tween";
    EXPECT_TRUE(good.getComponent<rt::Animator>()->enabled()) << name;
}

void expectIcon(const Object& icon, const char* field) {
    ASSERT_NE(set(icon, field), nullptr);
    EXPECT_NE(icon.get()->getComponent<rt::Image>(), nullptr) << field;
}

// One helper for both start states: the reference must be set either way, and `shown` says which
// active flag is expected.
void expectShown(const Object& handle, const char* field, bool shown) {
    ASSERT_NE(set(handle, field), nullptr);
    EXPECT_EQ(handle.get()->activeSelf(), shown) << field;
}

TEST(IngredientScenes, DeliveryScenesOpenWithTheVanOnItsDropTargetAndEveryGoodReady) {
    {
        // The braces end this harness's life before the second scene's harness is created.
        Harness h(true);
        h.load(scene::FruitDelivery);
        auto* van = h.rt().findObjectOfType<FruitVan>();
        ASSERT_NE(van, nullptr);
        EXPECT_EQ(van->gameObject().name(), "van");
        // The collider must be on the same object that carries the van component, since that
        // object is the drop target.
        EXPECT_TRUE(colliderOn(van->gameObject()));
        set(van->Fruitvan, "Fruitvan");
        expectShown(van->Text, "Text", true);
        expectShown(van->Nextbtn, "Nextbtn", false);
        expectIcon(van->Strawberry, "Strawberry");
        expectIcon(van->Mango, "Mango");
        expectIcon(van->Grape, "Grape");
        expectGroup(van->Strawberries, "Strawberries");
        // "Magoes" is the object's name in the scene and is compared letter by letter. Correcting
        // the spelling here alone would fail the test.
        expectGroup(van->Mangoes, "Magoes");
        expectGroup(van->Grapes, "Grapes");
        EXPECT_TRUE(van->fireworks && van->Ribbons);
        EXPECT_EQ(van->Counter, 0);
    }
    {
        Harness h(true);
        h.load(scene::MilkDelivery);
        auto* van = h.rt().findObjectOfType<MilkVan>();
        ASSERT_NE(van, nullptr);
        EXPECT_EQ(van->gameObject().name(), "van");
        EXPECT_TRUE(colliderOn(van->gameObject()));
        set(van->Milkvan, "Milkvan");
        expectShown(van->text, "text", true);
        expectShown(van->Nextbtn, "Nextbtn", false);
        expectIcon(van->Essence, "Essence");
        expectIcon(van->Bottle, "Bottle");
        expectIcon(van->Carton, "Carton");
        // Essences holds the goods, while Essence, checked above, is the icon. The goods object is
        // itself named "Essence", just as the Cartons entry is named "Milk Packs".
        expectGroup(van->Essences, "Essence");
        expectGroup(van->Cartons, "Milk Packs");
        expectGroup(van->Bottles, "Bottles");
        EXPECT_TRUE(van->Fireworks && van->Ribbons);
        // As with the fruit van, the count must start from zero.
        EXPECT_EQ(van->Counter, 0);
    }
}

}  // namespace
