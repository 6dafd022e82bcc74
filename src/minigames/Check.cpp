/*
 * Runs a pair-matching board on which each card has its own Check and the state of the try, the
 * match count and the time bar are shared by the class. A press locks the board, turns the card
 * and records its name. Once two names are recorded, the first update() to see it compares the
 * face pictures: a match takes both cards out of play, and a mismatch turns them back after a
 * delay. The colliders are the lock that keeps these steps in order, so a path that locks them
 * needs a later step that unlocks them.
 */
#include "minigames/Check.h"

#include "engine/BoxCollider2D.h"
#include "engine/Log.h"
#include "engine/ProcessReset.h"
#include "engine/Ref.h"
#include "engine/Sequence.h"
#include "engine/World.h"
#include "shell/SceneFlow.h"
#include "shell/SceneIndex.h"

namespace {

// A new game process starts without what an earlier one left here.
const rt::ProcessReset kCheckReset{&Check::ResetClassState};

// The card's x scale, to `x` over one half of a turn.
rt::Tweens::Setup halfTurn(rt::GameObject& card, float x) {
    rt::Tweens::Setup s;
    s.target = card.ref();
    s.property = rt::TweenProperty::LocalScale;
    s.axes = rt::axis::X;
    // Only x is tweened, so the zeros for y and z do not flatten the card.
    s.to = {x, 0, 0};
    s.duration = Check::kHalfTurnSeconds;
    return s;
}

// Changes the side by the sorting order of the card's own renderer. CardWiggle reads the same
// order to tell which cards lie face down.
void showSide(rt::GameObject& card, int order) {
    if (auto* back = card.getComponent<rt::SpriteRenderer>())
        back->sortingOrder = order;
    else
        card.world().log().info("missing reference: the sprite renderer of card " + card.name());
}

// The face picture: the sprite renderer of the card's first child's first child.
const rt::SpriteRenderer* facePicture(const rt::GameObject& card) {
    const rt::Transform* face = card.transform().child(0);
    const rt::Transform* picture = face ? face->child(0) : nullptr;
    return picture ? picture->gameObject().getComponent<rt::SpriteRenderer>() : nullptr;
}

}  // namespace

// Class state outlives a scene, so it is cleared at a process reset and again when the cards
// start.
void Check::ResetClassState() {
    cardObjectsNames = {"", ""};
    doCheck = 0;
    numberOfMatches = 0;
    barDecrement = kBarStart;
    breakk = false;
    barReported_ = false;
}

Check::Check() {
    // The names passed to invoke() in this class must match these strings.
    registerOperation("next123123", [this] { next123123(); });
    registerOperation("next1", [this] { next1(); });
    registerOperation("next", [this] { next(); });
}

void Check::start() {
    if (auto* p = rt::need(popUp, "Check.popUp")) p->setActive(true);
    // The board stays locked while the intro panel shows; next123123() hides the panel and unlocks
    // the cards.
    setCardColliders(false);
    invoke("next123123", kIntroSeconds);
    // Every card does this in the first frame: in effect the board is dealt once.
    ResetClassState();
}

void Check::next123123() {
    if (auto* p = rt::need(popUp, "Check.popUp")) p->setActive(false);
    setCardColliders(true);
}

void Check::next1() {
    if (auto* f = rt::need(fail, "Check.fail")) f->setActive(true);
}

// Cards without a collider are passed over. Matched cards have lost theirs in checkPair(), so
// unlocking the board does not bring them back into play.
void Check::setCardColliders(bool enabled) const {
    for (const auto& card : cardObjects)
        if (rt::GameObject* c = card.get())
            if (auto* collider = c->getComponent<rt::BoxCollider2D>())
                collider->setEnabled(enabled);
}

void Check::onPointerDown(const rt::PointerEvent& /*event*/) {
    // Locked before the turn begins, so that no other card can be pressed while this one is
    // moving.
    setCardColliders(false);
    rt::GameObject& card = gameObject();
    const rt::Handle<Check> self(this);
    const rt::Handle<rt::GameObject> turned(&card);
    rt::Sequence(card)
        .tween(halfTurn(card, 0))
        .call([turned] {
            if (rt::GameObject* c = turned.get()) showSide(*c, kFaceUp);
        })
        .tween(halfTurn(card, 1))
        .call([self, turned] {
            // The card or its component may be gone by the time the turn ends, so both handles are
            // asked again.
            Check* check = self.get();
            rt::GameObject* c = turned.get();
            if (!check || !c) return;
            // The second card of a try keeps the board locked until the pair check: an
            // unlocked board would let the first card, or a third one, be turned before the
            // check, and the check would then compare or turn back the wrong cards.
            if (doCheck == 0) check->setCardColliders(true);
            // Comes after the unlock, which would otherwise switch this collider back on and let
            // the card be pressed as its own partner.
            if (auto* collider = c->getComponent<rt::BoxCollider2D>()) collider->setEnabled(false);
            if (doCheck >= 0 && doCheck < static_cast<int>(cardObjectsNames.size()))
                cardObjectsNames[static_cast<std::size_t>(doCheck)] = c->name();
            // The count is also the index of the next name: the first turn fills slot 0 and makes
            // it 1, the second fills slot 1 and makes it 2, which starts the check in update().
            ++doCheck;
        })
        .start();
}

void Check::update() {
    if (OneTime) return;
    if (barDecrement >= 0) {
        // Each running card takes a step off the same bar, so 12 cards take 12 steps a frame.
        // Changing the number of cards, or the frame rate, changes the time the child has.
        barDecrement -= kBarStepPerCard;
        if (rt::SpriteRenderer* b = bar()) b->size.x = barDecrement;
    }
    if (barDecrement <= 0 && numberOfMatches != kPairsToWin && !breakk) {
        // Shared by the cards, so only the first one to see the bar run out schedules the fail
        // panel.
        breakk = true;
        invoke("next1", kFailSeconds);
    }
    if (doCheck == 2) {
        // Reset before the check, so that the other cards' updates do not run it a second time.
        // The card that gets here also handles the delayed turn back.
        doCheck = 0;
        checkPair();
    }
    if (numberOfMatches == kPairsToWin) {
        // Ends this update's work from the next frame on, which also stops the bar.
        OneTime = true;
        if (auto* n = rt::need(nextButton, "Check.nextButton")) n->setActive(true);
    }
}

void Check::checkPair() {
    // The cards are looked up by name, so two cards of one name on the board could not be told
    // apart.
    rt::GameObject* first = world().find(cardObjectsNames[0]);
    rt::GameObject* second = world().find(cardObjectsNames[1]);
    turningBack_[0] = first;
    turningBack_[1] = second;
    if (!first || !second) {
        log().info("missing reference: the cards \"" + cardObjectsNames[0] + "\" and \"" +
                   cardObjectsNames[1] + "\" of the pair check");
        // With only one card found, next() still turns that one back, and the end of its turn
        // unlocks the board.
        setCardColliders(false);
        invoke("next", kMismatchSeconds);
        return;
    }
    const rt::SpriteRenderer* a = facePicture(*first);
    const rt::SpriteRenderer* b = facePicture(*second);
    // If the first picture is there, the second card is the one named; if both are missing, the
    // first is. Either way the pair then counts as a mismatch.
    if (!a || !b)
        log().info("missing reference: the face picture of card " + (a ? second : first)->name());
    if (a && b && a->sprite.name == b->sprite.name) {
        log().info("Match");
        // This unlocks the matched two as well, but their colliders are destroyed right after.
        setCardColliders(true);
        for (rt::GameObject* card : {first, second})
            if (auto* collider = card->getComponent<rt::BoxCollider2D>())
                world().destroyImmediate(*collider);
        ++numberOfMatches;
        return;
    }
    setCardColliders(false);
    // The delay leaves both faces in sight for a moment before next() turns them back.
    invoke("next", kMismatchSeconds);
}

void Check::next() {
    for (auto& card : turningBack_)
        if (rt::GameObject* c = card.get()) turnBack(*c);
    // Without a card to turn (a scene fault) the board is unlocked at once.
    if (!turningBack_[0] && !turningBack_[1]) setCardColliders(true);
}

// Mirrors the turn in onPointerDown(): narrow to nothing, change the side while the card is
// edge-on, then widen again.
void Check::turnBack(rt::GameObject& card) {
    const rt::Handle<Check> self(this);
    const rt::Handle<rt::GameObject> turned(&card);
    rt::Sequence(card)
        .tween(halfTurn(card, 0))
        .call([turned] {
            if (rt::GameObject* c = turned.get()) showSide(*c, kFaceDown);
        })
        .tween(halfTurn(card, 1))
        .call([self] {
            // Either card's turn unlocks the board, so it opens even when only one card could be
            // turned.
            if (Check* check = self.get()) check->setCardColliders(true);
        })
        .start();
}

rt::SpriteRenderer* Check::bar() {
    // The bar is searched for only until it is found. While it is missing the search repeats on
    // each call, and the shared `barReported_` keeps the message to one.
    if (rt::SpriteRenderer* b = bar_.get()) return b;
    rt::GameObject* empty = world().find("empty");
    rt::Transform* child = empty ? empty->transform().child(0) : nullptr;
    bar_ = child ? child->gameObject().getComponent<rt::SpriteRenderer>() : nullptr;
    if (!bar_ && !barReported_) {
        barReported_ = true;
        log().info("missing reference: the time bar (first child of \"empty\")");
    }
    return bar_.get();
}

void Check::Finish() {
    shell::routeTo(runtime(), scene::Selection);
}

// Takes the same route as Finish(), so a new destination has to be set in both.
void Check::play12() {
    shell::routeTo(runtime(), scene::Selection);
}
