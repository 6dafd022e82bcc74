#pragma once
// The memory match, carried by every card of the board: the player turns two cards; a pair
// with the same picture stays open, two different pictures turn back. Seven pairs win, unless
// the time bar runs out first. There is no manager: the cards share the game through the
// class-wide fields below, and every card's component does the per-frame work.
//
// A card is an object with a sprite renderer showing its back (sorting order 2; -1 lets the
// face show through), a 2D box collider (the card takes presses while it is enabled), this
// component, a name unique in the scene, and a first child whose first child's sprite
// renderer shows the face picture. Two cards match when their face pictures have the same
// sprite name. The time bar is the first child of the object named "empty"; its sprite
// renderer's width is the time left, in world units.
//
// Timing, on scaled time except the bar, which is counted per frame (1/60 s):
// - Intro: `popUp` is up and the board is locked for 2 s; the bar already shrinks.
// - A pressed card locks the board and turns in 0.3 s (x scale to 0, face shown, back to 1);
//   after the first card of a try the board unlocks, the open card stays locked.
// - The second card's turn leaves the board locked until the next frame's pair check: a match
//   logs "Match" and removes both colliders (found pairs are skipped by every later lock and
//   unlock) and unlocks the board; a mismatch turns both back 0.4 s later, each in 0.3 s, and
//   then unlocks the board.
// - The bar loses 9e-5 per card per frame from 5.39 (14 cards: about 4,280 frames). Once it
//   is 0 or less, `fail` shows 0.5 s later (once). The board stays playable.
// - The seventh pair shows `nextButton` and stops every card's per-frame work: the bar
//   freezes and the time-out can no longer happen.
// Missing scene pieces are logged ("missing reference: ...") and their step is skipped; a
// pair whose pictures cannot be read turns back like a mismatch.
#include <string>
#include <vector>

#include "engine/Component.h"
#include "engine/GameObject.h"
#include "engine/Handle.h"
#include "engine/SpriteRenderer.h"

class Check : public rt::Component {
public:
    bool takesAFinger() const override { return true; }
    static constexpr float kBarStart = 5.39f;        // world units
    static constexpr float kBarStepPerCard = 9e-5f;  // per frame
    static constexpr int kPairsToWin = 7;
    static constexpr float kIntroSeconds = 2;
    static constexpr float kHalfTurnSeconds = 0.15f;
    static constexpr float kMismatchSeconds = 0.4f;  // the pair shows before turning back
    static constexpr float kFailSeconds = 0.5f;      // after the time-out
    static constexpr int kFaceUp = -1;               // the card's own sorting orders
    static constexpr int kFaceDown = 2;

    std::vector<rt::Handle<rt::GameObject>> cardObjects;  // the whole board, on every card
    // Object names of the first and the second card of the current try; "" until turned.
    inline static std::vector<std::string> cardObjectsNames{"", ""};
    inline static int doCheck = 0;  // cards turned in the current try: 0, 1 or 2
    inline static int numberOfMatches = 0;
    inline static float barDecrement = kBarStart;  // the time left: the bar's width
    rt::Handle<rt::GameObject> nextButton;         // shown at the seventh pair
    rt::Handle<rt::GameObject> popUp;              // shown during the intro
    rt::Handle<rt::GameObject> fail;               // shown once the time has run out
    bool OneTime = false;  // this card has seen the seventh pair: its per-frame work is over

    Check();

    // Buttons of `nextButton` and `fail`: through the loading screen to the product selection.
    void Finish();
    void play12();

    // Whether the time-out has been handled since the board was dealt.
    static bool timedOut() { return breakk; }
    static void ResetClassState();

protected:
    void start() override;
    void update() override;
    void onPointerDown(const rt::PointerEvent& event) override;

private:
    void next123123();  // the end of the intro
    void next1();       // the failure panel
    void next();        // the mismatched pair turns back

    void setCardColliders(bool enabled) const;
    void checkPair();
    void turnBack(rt::GameObject& card);
    rt::SpriteRenderer* bar();

    inline static bool breakk = false;  // the time-out has been handled
    inline static bool barReported_ = false;

    rt::Handle<rt::SpriteRenderer> bar_;
    rt::Handle<rt::GameObject> turningBack_[2];  // the pair `next` turns back
};
