#pragma once
// Serving the ice-cream box (scene 12), a dessert the child finishes by choice and then feeds
// to the friend.
//
// Stages, in turn:
// - Closed: the tub made in the box scene stands with its lid on; a press of the lid takes it
//   off (the lid flies up and away) and the cream tray slides in.
// - Creams: the child carries any cream onto any part of the tub and a scoop of it sits there
//   (another cream dropped on a part changes its scoop). Once every part has a scoop the cream
//   tray slides out and the topping tray in.
// - Toppings: every topping dropped on a part sticks where it was let go, on that part's scoop,
//   as many as the child likes up to maxToppingsPerPart (one let go just above the scoop
//   settles on its top). Once every
//   part has one, the arrow (doneButton) shows; its press ends the stage.
// - Eating: each press of the spoon feeds the friend one spoonful: the spoon dips into the part
//   being eaten and takes a bite out of it (the first of a part's bites takes the scoop's
//   right side with the toppings on it, the second the rest with the tub's cream under it),
//   carries the spoonful to the friend's mouth (the friend opens it as the spoon nears and
//   chews as it arrives, with "bite"), and comes back. Parts are eaten left to right.
// - Done: the last spoonful leaves a clean tub and a happy friend; then the celebration (the
//   "Box" sticker), then the finishing object with the ways on (leaveButtons, calling Leave).
//
// Nothing can be done wrong: a drop beside the tub, or in another stage, is simply not taken.
// One hint hand at a time shows the gesture asked: a press on the lid, the spoon and the
// arrow, a glide from the tray to the first part still waiting. A missing reference is one log
// line ("missing reference: BoxServing.<field>") and its part of the step is skipped.
#include <functional>
#include <string>
#include <vector>

#include "engine/Button.h"
#include "engine/Component.h"
#include "engine/GameObject.h"
#include "engine/Handle.h"
#include "engine/Math.h"
#include "engine/ParticleSystem.h"

class BoxServing : public rt::Component {
public:
    using Object = rt::Handle<rt::GameObject>;
    enum class Stage { Closed, Creams, Toppings, Eating, Done };

    struct Part {
        Object scoop;               // hidden until a cream lands; its image takes the colour
        std::vector<Object> cream;  // the tub's own cream under it (filled images)
        rt::Vec3 centre{};          // world: the middle of where drops land on the part
        rt::Vec2 half{};            // world: half the size of that area
        float top = 0;  // world y: a topping let go above this settles onto the scoop here
    };
    std::vector<Part> parts;  // left to right: the order they are eaten in

    Object lid;
    rt::Handle<rt::Button> lidButton;
    Object creamTray, toppingTray;  // slide along local x between trayOutX and trayInX
    float trayInX = 0, trayOutX = 0;
    Object hint;                        // one hint hand (HintHand), aimed anew at every step
    rt::Vec3 creamHintFrom{};           // local to the hint's parent: where the creams stand
    rt::Vec3 toppingHintFrom{};         // ... and the toppings
    rt::Handle<rt::Button> doneButton;  // the arrow that ends the toppings
    Object spoon;
    rt::Handle<rt::Button> spoonButton;
    Object spoonful;        // on the spoon's bowl: the bite being carried, hidden at rest
    rt::Vec3 spoonBowl{};   // world offset from the spoon's middle to its bowl
    std::string bittenArt;  // the scoop's picture once a bite is out of it
    rt::Handle<rt::ParticleSystem> crumbs;
    Object Finish;
    std::vector<rt::Handle<rt::Button>> leaveButtons;

    // What the scene's friend does; set by the scene, an unset one is skipped (no friend: the
    // spoonful is eaten where `mouth` is unset, at the spoon's own place).
    std::function<rt::Vec3()> mouth;  // world: where a spoonful goes
    // World offset from the mouth of the point the spoon passes on its way there (beside the
    // face and below it, so the spoon comes up to the mouth from below); zero: halfway from
    // the dip.
    rt::Vec3 approach{};
    std::function<void()> mouthOpens, chews, happy;
    // The end's celebration: runs its argument when it is over.
    std::function<void(std::function<void()>)> celebrate;

    int maxToppingsPerPart = 8;  // a drop on a full part is not taken

    static constexpr int kBitesPerPart = 2;
    static constexpr float kTraySeconds = 0.8f;
    static constexpr float kDipSeconds = 0.45f;
    static constexpr float kToMouthSeconds = 0.6f;
    static constexpr float kCreamOutSeconds = 0.35f;

    // Handlers: the lid, a cream or a topping let go at `world`, the arrow, the spoon.
    void OpenLid();
    void DropCream(rt::Color color, rt::Vec3 world);
    void DropTopping(const std::string& art, rt::Vec2 size, rt::Vec3 world);
    void ToppingsDone();
    void Feed();
    // "Clicked", every leave button locked, through the loading screen to `buildIndex`.
    void Leave(int buildIndex);

    Stage stage() const { return stage_; }
    // The part whose drop area holds `world`, or -1.
    int partAt(rt::Vec3 world) const;
    // The toppings that stuck on a part, in the order they were dropped (hidden once eaten).
    const std::vector<Object>& toppingsOf(int part) const;
    int bitesTaken() const { return bites_; }
    // A spoonful is on its way.
    bool feeding() const { return feeding_; }

protected:
    void start() override;

private:
    Part* part(int index);
    void startCreams();
    void startToppings();
    void startEating();
    void offerSpoon();
    void takeBite(int partIndex, bool first);
    void finish();
    void aimHint(rt::Vec3 from, rt::Vec3 to);
    void aimHintAtWorld(rt::Vec3 from, rt::Vec3 worldTo);
    void tapHintAt(rt::Vec3 world);
    void slideTray(const Object& tray, float x, const char* field);
    bool everyPart(bool (*has)(const BoxServing&, int)) const;

    Stage stage_ = Stage::Closed;
    std::vector<std::vector<Object>> toppings_;
    int bites_ = 0;
    bool feeding_ = false;
    bool left_ = false;
    rt::Vec3 spoonRest_{};
};
