// Playing by keyboard: the focus goes over the scene's pressable things in reading order, Enter
// or Space presses as a tap does, a thing is picked up, carried by the arrows and let go, and
// the parental gate takes typed digits, Backspace and Enter.
#include "runtime/KeyboardFocus.h"

#include <gtest/gtest.h>

#include <string>
#include <vector>

#include "engine/BoxCollider2D.h"
#include "engine/Button.h"
#include "engine/Component.h"
#include "engine/GameObject.h"
#include "engine/Image.h"
#include "support/Harness.h"

namespace {

using rt::GameKey;
using testing_support::Harness;

// A thing a finger carries: it follows the pointer from where it was pressed.
class Carried : public rt::Component {
public:
    bool takesAFinger() const override { return true; }
    std::vector<std::string>* journal = nullptr;

protected:
    void onPointerDown(const rt::PointerEvent& event) override {
        grip_ = transform().position() - event.world;
        journal->push_back(gameObject().name() + " down");
    }
    void onPointerDrag(const rt::PointerEvent& event) override {
        transform().setPosition(event.world + grip_);
    }
    void onPointerUp(const rt::PointerEvent& /*event*/) override {
        journal->push_back(gameObject().name() + " up");
    }

private:
    rt::Vec3 grip_{};
};

// The picture is 1500 x 1000 pixels, the world 1500 x 1000 units around the middle.
struct Board {
    Harness h;
    std::vector<std::string> journal;

    rt::GameObject& button(const char* name, rt::Vec2 screen, bool interactable = true) {
        auto& o = h.rt().createObject(name);
        o.transform().setPosition(h.rt().screenToWorld(screen));
        auto& b = o.addComponent<rt::Button>();
        b.size = {120, 120};
        b.interactable = interactable;
        b.onClick([this, name] { journal.push_back(std::string(name) + " clicked"); });
        return o;
    }
    rt::GameObject& thing(const char* name, rt::Vec2 screen, bool takesAFinger = true) {
        auto& o = h.rt().createObject(name);
        o.transform().setPosition(h.rt().screenToWorld(screen));
        o.addComponent<rt::BoxCollider2D>().size = {100, 100};
        if (takesAFinger) o.addComponent<Carried>().journal = &journal;
        return o;
    }
    void key(GameKey k) {
        h.rt().input().keyDown(k);
        h.frame();
        h.rt().input().keyUp(k);
        h.frame();
    }
    std::string focused() {
        const rt::GameObject* o = h.rt().keyboard().focused();
        return o ? o->name() : "none";
    }
    std::string order() {
        std::string all;
        for (const rt::GameObject* o : h.rt().keyboard().order(h.rt()))
            all += (all.empty() ? "" : " ") + o->name();
        return all;
    }
    std::string seen() const {
        std::string all;
        for (const std::string& line : journal) all += (all.empty() ? "" : ", ") + line;
        return all;
    }
};

TEST(KeyboardFocus, GoesOverThePressableThingsInReadingOrder) {
    Board b;
    b.button("TopRight", {1200, 100});
    b.button("TopLeft", {200, 130});  // a little lower, the same row
    b.thing("Middle", {750, 500});
    b.button("LowLeft", {300, 800});
    b.button("Asleep", {600, 800}, false);  // not interactable
    b.thing("Target", {900, 800}, false);   // a place things go: takes no finger
    b.button("LowRight", {1100, 820});
    b.thing("Covered", {1100, 500});
    b.button("Cover", {1100, 500});  // made later: on top, it takes the tap
    b.h.frame();
    EXPECT_EQ(b.order(), "TopLeft TopRight Middle Cover LowLeft LowRight");
    EXPECT_FALSE(b.h.rt().keyboard().shown()) << "no ring before a key";
    const struct {
        GameKey key;
        const char* focused;
    } steps[] = {
        {GameKey::Tab, "TopLeft"},  // the first key shows the ring on the first thing
        {GameKey::Tab, "TopRight"},     {GameKey::Right, "Middle"}, {GameKey::Down, "Cover"},
        {GameKey::Tab, "LowLeft"},      {GameKey::Tab, "LowRight"}, {GameKey::Tab, "TopLeft"},
        {GameKey::BackTab, "LowRight"}, {GameKey::Left, "LowLeft"}, {GameKey::Up, "Cover"},
    };
    for (const auto& s : steps) {
        b.key(s.key);
        EXPECT_EQ(b.focused(), s.focused);
    }
    EXPECT_TRUE(b.h.rt().keyboard().shown());
    const rt::Rect ring = b.h.rt().keyboard().ring(b.h.rt());
    EXPECT_NEAR(ring.center.x, 1100, 0.5f);
    EXPECT_NEAR(ring.half.x, 60, 0.5f);
    EXPECT_EQ(b.seen(), "") << "moving the focus presses nothing";
}

TEST(KeyboardFocus, EnterOrSpacePressesAButtonAsATapDoesWhenTheKeyComesUp) {
    for (GameKey press : {GameKey::Enter, GameKey::Space}) {
        Board b;
        b.button("Play", {750, 500});
        b.button("Other", {750, 800});
        b.h.frame();
        b.key(GameKey::Tab);
        b.h.rt().input().keyDown(press);
        b.h.frame();
        EXPECT_EQ(b.seen(), "") << "down: pressed, not yet clicked";
        EXPECT_TRUE(b.h.rt().input().pointerHeld());
        b.h.rt().input().keyUp(press);
        b.h.frame();
        EXPECT_EQ(b.seen(), "Play clicked");
        EXPECT_FALSE(b.h.rt().input().pointerHeld());
        EXPECT_FALSE(b.h.rt().keyboard().holding());
    }
}

TEST(KeyboardFocus, AThingIsPickedUpCarriedByTheArrowsAndLetGoByEnter) {
    Board b;
    rt::GameObject& crate = b.thing("Crate", {300, 500});
    b.h.frame();
    b.key(GameKey::Tab);
    b.key(GameKey::Enter);
    EXPECT_EQ(b.seen(), "Crate down");
    EXPECT_TRUE(b.h.rt().keyboard().holding()) << "picked up, not let go as the key came up";
    // Each arrow carries it 4 % of the picture's height: 40 pixels here.
    for (int i = 0; i < 5; ++i) b.key(GameKey::Right);
    b.key(GameKey::Up);
    EXPECT_NEAR(b.h.rt().worldToScreen(crate.transform().position()).x, 300 + 5 * 40, 0.5f);
    EXPECT_NEAR(b.h.rt().worldToScreen(crate.transform().position()).y, 500 - 40, 0.5f);
    EXPECT_EQ(b.focused(), "Crate") << "the arrows carry; they do not move the focus";
    b.key(GameKey::Enter);
    EXPECT_EQ(b.seen(), "Crate down, Crate up");
    EXPECT_FALSE(b.h.rt().input().pointerHeld());
    EXPECT_FALSE(b.h.rt().keyboard().holding());
    b.key(GameKey::Enter);  // picked up again where it now lies
    EXPECT_EQ(b.seen(), "Crate down, Crate up, Crate down");
    b.key(GameKey::Tab);  // moving on lets it go
    EXPECT_EQ(b.seen(), "Crate down, Crate up, Crate down, Crate up");
}

TEST(KeyboardFocus, TheParentalGateTakesTypedDigitsBackspaceAndEnter) {
    Board b;
    b.button("Play", {750, 500});
    b.h.frame();
    rt::ParentalGate& gate = b.h.rt().parentalGate();
    gate.ask("https://example.org/");
    b.h.frame();
    const std::string answer = std::to_string(gate.expectedAnswer());
    const GameKey wrong = rt::digitKey((answer[0] - '0' + 1) % 10);
    b.key(wrong);
    b.key(GameKey::Backspace);
    EXPECT_EQ(gate.typed(), "");
    for (char c : answer) b.key(rt::digitKey(c - '0'));
    EXPECT_EQ(gate.typed(), answer);
    EXPECT_TRUE(gate.focusShown());
    EXPECT_EQ(b.seen(), "") << "the keys went to the gate, not to the scene under it";
    b.key(GameKey::Enter);  // the focus starts on OK
    EXPECT_FALSE(gate.up());
    EXPECT_EQ(gate.timesPassed(), 1);
    EXPECT_EQ(b.h.device().openedUrls.size(), 1u);
    EXPECT_FALSE(b.h.rt().keyboard().holding());
    // Again: Tab moves the gate's focus from OK round to the close button, which Enter presses.
    gate.ask("https://example.org/");
    b.h.frame();
    EXPECT_EQ(gate.focusedKey(), rt::ParentalGate::Key::Enter);
    b.key(GameKey::Tab);
    EXPECT_EQ(gate.focusedKey(), rt::ParentalGate::Key::Close);
    b.key(GameKey::Tab);
    EXPECT_EQ(gate.focusedKey(), rt::ParentalGate::Key::D1);
    b.key(GameKey::Space);
    EXPECT_EQ(gate.typed(), "1");
    b.key(GameKey::BackTab);
    b.key(GameKey::Enter);
    EXPECT_FALSE(gate.up());
    EXPECT_EQ(gate.timesRefused(), 1);
    EXPECT_EQ(b.seen(), "");
}

}  // namespace
