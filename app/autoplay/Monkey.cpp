/*
 * Plays the game with random gestures drawn from a seed and checks the frames they lead to.
 * beforeFrame() judges the frame that has just run, then hands over one queued event; a new
 * gesture is drawn only when the queue is empty, so a gesture plays out over several frames. The
 * checks cover the loaded scene, the object count, logged check failures, a scene that stays
 * unchanged under play and, when asked for, the heap at scene entries. The first failure ends the
 * run. Inputs and scene indexes feed a digest, so two runs can be compared by their last line.
 */
#include "autoplay/Monkey.h"

#include <malloc.h>

#include <algorithm>
#include <cmath>
#include <functional>
#include <vector>

#include "engine/BoxCollider2D.h"
#include "engine/Button.h"
#include "engine/Image.h"
#include "engine/SpriteRenderer.h"
#include "engine/Text.h"
#include "services/LocalAdNetwork.h"
#include "shell/SceneIndex.h"

namespace autoplay {
namespace {

constexpr std::size_t kMaxObjects = 50000;  // far above any scene of the game
// Turns seconds into a count of idle frames, so the long pauses last as meant only when the game
// runs at 60 frames a second.
constexpr int kFps = 60;
constexpr double kLookEverySeconds = 0.5;  // of game time, between two looks at the scene

}  // namespace

// random_ is seeded from the member settings_, not from the parameter, so settings_ has to be
// declared before random_ in the class.
Monkey::Monkey(rt::Runtime& runtime, std::FILE* out, MonkeySettings settings)
    : runtime_(runtime),
      out_(out),
      settings_(std::move(settings)),
      random_(settings_.seed),
      newScene_(runtime) {
    // The sink holds `this`, which is why the destructor removes it. It can call fail() in the
    // middle of a frame or of a check, so finished_ may turn true at any of those points.
    logSink_ = runtime_.log().addSink([this](rt::LogLevel level, std::string_view line) {
        if (level == rt::LogLevel::Error && line.starts_with("check failed"))
            fail(std::string(line));
    });
    // All the room for the readings is made now, before the first one is taken.
    if (settings_.reportHeap) heap_.resize(static_cast<std::size_t>(scene::kCount));
}

Monkey::~Monkey() {
    runtime_.log().removeSink(logSink_);
}

void Monkey::mix(std::uint64_t value) {
    // FNV-1a over the bytes of the value.
    for (int i = 0; i < 8; ++i) {
        // Shifting takes the lowest byte first whatever the machine's byte order, so the digest
        // does not depend on it.
        digest_ ^= (value >> (8 * i)) & 0xff;
        digest_ *= 1099511628211ull;
    }
}

rt::Vec2 Monkey::anywhere() {
    // Off the picture and on its edges too: up to 5 % beyond each side.
    const rt::Vec2 size = runtime_.screenSize();
    // x is drawn before y. The order and number of draws decide what a seed plays, so an added or
    // swapped draw changes the run of every seed.
    const float px = random_.uniform(-0.05f * size.x, 1.05f * size.x);
    const float py = random_.uniform(-0.05f * size.y, 1.05f * size.y);
    return {px, py};
}

// Picks the middle of a random enabled button or collider, in screen pixels. On false `at` is left
// untouched and the caller has to choose a point itself. The point is where the target stands now,
// when the gesture is planned, not when its events are sent.
bool Monkey::pressable(rt::Vec2& at) {
    std::vector<rt::Vec3> targets;
    for (const rt::Button* b : runtime_.findObjectsOfType<rt::Button>())
        if (b->enabled() && b->interactable) {
            const rt::Rect r = b->hitBounds();
            targets.push_back({r.center.x, r.center.y, 0});
        }
    for (const rt::BoxCollider2D* c : runtime_.findObjectsOfType<rt::BoxCollider2D>())
        if (c->enabled()) {
            const rt::Rect r = c->worldBounds();
            targets.push_back({r.center.x, r.center.y, 0});
        }
    if (targets.empty()) return false;
    at = runtime_.worldToScreen(targets[static_cast<std::size_t>(random_.below(targets.size()))]);
    return true;
}

void Monkey::push(Kind kind, rt::Vec2 screen) {
    queue_.push_back({kind, screen});
}

void Monkey::pushIdle(int frames) {
    for (int i = 0; i < frames; ++i) push(Kind::Idle);
}

// Queues one whole gesture. The roll is compared with running totals, so 30 to 44 is a tap
// anywhere and 45 to 61 a drag. Each branch must queue at least one event, because beforeFrame()
// takes the front of the queue right afterwards.
void Monkey::nextGesture() {
    // Counts gestures, not queued events: a tap of three events adds one, and settings_.events is
    // measured against this count.
    ++sent_;
    const int roll = random_.range(0, 100);
    rt::Vec2 at;
    if (roll < 30) {  // a tap on something that takes presses
        if (!pressable(at)) at = anywhere();
        push(Kind::Down, at);
        push(Kind::Move, at);
        push(Kind::Up, at);
    } else if (roll < 45) {  // a tap anywhere
        at = anywhere();
        push(Kind::Down, at);
        push(Kind::Up, at);
    } else if (roll < 62) {  // a drag from something to anywhere
        if (!pressable(at)) at = anywhere();
        const rt::Vec2 to = anywhere();
        const int n = random_.range(2, 91);
        push(Kind::Down, at);
        for (int i = 1; i <= n; ++i) {
            // The last step has t = 1 and so lands on the target: with n = 4, a drag from x = 100
            // to x = 300 moves to 150, 200, 250 and 300.
            const float t = static_cast<float>(i) / static_cast<float>(n);
            push(Kind::Move, {at.x + (to.x - at.x) * t, at.y + (to.y - at.y) * t});
        }
        push(Kind::Up, to);
    } else if (roll < 70) {  // very fast taps on one spot, one frame each
        if (!pressable(at)) at = anywhere();
        for (int i = random_.range(3, 9); i > 0; --i) {
            push(Kind::Down, at);
            push(Kind::Up, at);
        }
    } else if (roll < 76) {  // press and hold
        if (!pressable(at)) at = anywhere();
        push(Kind::Down, at);
        pushIdle(random_.range(30, 241));
        push(Kind::Up, at);
    } else if (roll < 84) {  // the back key
        push(Kind::Back);
    } else if (roll < 88) {  // closing a full-screen ad card, if one is up
        push(Kind::CloseAd);
    } else if (roll < 99) {  // a short pause
        pushIdle(random_.range(1, 121));
    } else {  // the phone put down: up to two minutes
        pushIdle(random_.range(kFps * 10, kFps * 120 + 1));
    }
}

void Monkey::send(const Event& e) {
    mix(static_cast<std::uint64_t>(e.kind));
    // Eighths of a pixel. Points off the picture can be negative, and converting a negative float
    // straight to an unsigned type is undefined, so it goes through a signed integer first: -3.5
    // becomes -28, then wraps.
    mix(static_cast<std::uint64_t>(static_cast<std::int64_t>(e.screen.x * 8)));
    mix(static_cast<std::uint64_t>(static_cast<std::int64_t>(e.screen.y * 8)));
    // Read and cleared by checkFrame() once the frame has run, so that only frames with real input
    // count towards the quiet time.
    actedThisFrame_ = actedThisFrame_ || e.kind != Kind::Idle;
    rt::Input& input = runtime_.input();
    switch (e.kind) {
        case Kind::Down:
            input.pointerDown(e.screen);
            break;
        case Kind::Move:
            input.pointerMove(e.screen);
            break;
        case Kind::Up:
            input.pointerUp(e.screen);
            break;
        case Kind::Back:
            input.backKey();
            break;
        case Kind::CloseAd:
            // The cast gives null for any other ad network, and then the event does nothing.
            if (auto* local = dynamic_cast<rt::LocalAdNetwork*>(&runtime_.ads());
                local && local->shownAd())
                local->closeShownAd();
            break;
        case Kind::Idle:
            break;
    }
}

void Monkey::beforeFrame() {
    if (finished_) return;
    // Skipped on the first call, when no frame has run yet. The check may end the run, hence the
    // second look at finished_ before more input is sent.
    if (checking_) checkFrame();
    checking_ = true;
    if (finished_) return;
    if (queue_.empty()) {
        // Reached only with an empty queue, so the last gesture has been played to its end and its
        // final frame checked.
        if (sent_ >= settings_.events) {
            finish();
            return;
        }
        nextGesture();
    }
    // A copy, since pop_front() destroys the element that front() refers to.
    const Event e = queue_.front();
    queue_.pop_front();
    send(e);
}

void Monkey::checkFrame() {
    ++frames_;
    const int scene = runtime_.activeSceneIndex();
    // Shifted by one so that "no scene" (-1) goes in as 0.
    mix(static_cast<std::uint64_t>(scene + 1));
    visited_.insert(scene);
    if (scene < 0) fail("check failed: no scene is loaded");
    if (runtime_.objectCount() > kMaxObjects)
        fail("check failed: " + std::to_string(runtime_.objectCount()) + " objects in scene " +
             std::to_string(scene));
    const double now = runtime_.time().unscaledTime;
    // Taken once into a local because both the heap reading and the quiet reset below depend on
    // it.
    const bool newScene = newScene_.take();
    if (settings_.reportHeap && newScene) {
#ifdef __EMSCRIPTEN__
        const std::size_t inUse = static_cast<std::size_t>(::mallinfo().uordblks);
#else
        // Its fields are size_t, where those of the older mallinfo() are int and cannot hold 2 GB
        // or more.
        const std::size_t inUse = ::mallinfo2().uordblks;
#endif
        if (scene >= 0 && static_cast<std::size_t>(scene) < heap_.size())
            heap_[static_cast<std::size_t>(scene)].add(inUse);
    }
    if (newScene) {
        quietFor_ = 0;
        // Makes the next look due at once: any game time from 0 on is more than half a second past
        // -1.
        lastLookAt_ = -1;
    }
    // Idle frames add nothing, so a two-minute pause cannot by itself make a scene count as quiet.
    if (actedThisFrame_) quietFor_ += runtime_.time().unscaledDeltaTime;
    actedThisFrame_ = false;
    if (now - lastLookAt_ >= kLookEverySeconds) checkQuiet();
}

void Monkey::checkQuiet() {
    const double now = runtime_.time().unscaledTime;
    lastLookAt_ = now;
    const std::uint64_t look = sceneLook();
    // The panel search scans the images, and runs only when the look is unchanged. A waiting panel
    // also clears the quiet time, so the count starts afresh once it is gone.
    if (look != lastLook_ || panelWaiting()) {
        lastLook_ = look;
        quietFor_ = 0;
        return;
    }
    if (quietFor_ < settings_.quietFailSeconds) return;
    const int scene = runtime_.activeSceneIndex();
    char why[200];
    std::snprintf(why, sizeof why,
                  "check failed: scene %d (%s) quiet for %.0f s of play with no panel waiting "
                  "for a press (time scale %g)",
                  scene, runtime_.activeSceneName().c_str(), quietFor_,
                  static_cast<double>(runtime_.time().timeScale));
    fail(why);
}

namespace {

// Depends on the order of the values, so two objects that swap places in the walk give another
// hash.
void mixInto(std::uint64_t& h, std::uint64_t value) {
    h ^= value + 0x9e3779b97f4a7c15ull + (h << 6) + (h >> 2);
}
void mixInto(std::uint64_t& h, float value) {
    // Quarter units: what a child could see move, not rounding noise.
    mixInto(h, static_cast<std::uint64_t>(static_cast<std::int64_t>(std::lround(value * 4))));
}
void mixInto(std::uint64_t& h, rt::Vec3 v) {
    mixInto(h, v.x);
    mixInto(h, v.y);
    mixInto(h, v.z);
}
void mixInto(std::uint64_t& h, const std::string& text) {
    // std::hash may differ between standard libraries. That does no harm here, as the result is
    // only compared within one run and never goes into digest_.
    mixInto(h, static_cast<std::uint64_t>(std::hash<std::string>{}(text)));
}

}  // namespace

// Hashes what the active objects show, walking the tree with a stack of its own instead of
// recursion. Two looks are compared by checkQuiet() to tell whether anything has visibly changed.
std::uint64_t Monkey::sceneLook() const {
    std::uint64_t h = runtime_.objectCount();
    std::vector<const rt::Transform*> stack(runtime_.roots().begin(), runtime_.roots().end());
    while (!stack.empty()) {
        const rt::Transform* t = stack.back();
        stack.pop_back();
        const rt::GameObject& go = t->gameObject();
        // Leaves before the children are pushed, so a switched-off parent hides its whole subtree
        // and activeSelf() is enough at each level.
        if (!go.activeSelf()) continue;
        mixInto(h, t->position());
        mixInto(h, t->eulerAngles());
        mixInto(h, t->lossyScale());
        if (const auto* image = go.getComponent<rt::Image>(); image && image->enabled()) {
            // Scaled up because mixInto() rounds to quarters: 0.5 and 0.6 would both give 2, but
            // times 100 they give 200 and 240.
            mixInto(h, image->fillAmount() * 100);
            mixInto(h, image->color.a * 100);
            mixInto(h, image->sprite.name);
        }
        if (const auto* sprite = go.getComponent<rt::SpriteRenderer>();
            sprite && sprite->enabled()) {
            mixInto(h, sprite->color.a * 100);
            mixInto(h, sprite->sprite.name);
        }
        if (const auto* text = go.getComponent<rt::Text>(); text && text->enabled())
            mixInto(h, text->text);
        for (const rt::Transform* child : t->children()) stack.push_back(child);
    }
    return h;
}

bool Monkey::panelWaiting() const {
    if (runtime_.parentalGate().up()) return true;
    if (auto* local = dynamic_cast<rt::LocalAdNetwork*>(&runtime_.ads()); local && local->shownAd())
        return true;
    // A veil over the whole picture that takes presses: a panel is up and waits for one.
    const rt::Vec2 screen = runtime_.screenSize();
    // One pixel inside the corners, so that a veil exactly as large as the screen still counts
    // despite rounding. Two opposite corners are enough for an upright rectangle.
    const rt::Vec3 topLeft = runtime_.screenToWorld({1, 1});
    const rt::Vec3 bottomRight = runtime_.screenToWorld({screen.x - 1, screen.y - 1});
    for (const rt::Image* image : runtime_.findObjectsOfType<rt::Image>()) {
        if (!image->raycastTarget || !image->isActiveAndEnabled()) continue;
        const rt::Rect r = image->bounds();
        if (r.contains({topLeft.x, topLeft.y}) && r.contains({bottomRight.x, bottomRight.y}))
            return true;
    }
    return false;
}

void Monkey::failWith(const std::string& what) {
    fail("exception: " + what);
}

// Only the first failure is told. It is printed before finish() writes the summary, and failed_
// then keeps the heap check there from reporting a second one.
void Monkey::fail(const std::string& why) {
    if (failed_) return;
    tellFailure(why);
    finish();
}

// Does not end the run itself, so finish() can call it too.
void Monkey::tellFailure(const std::string& why) {
    failed_ = true;
    failure_ = why;
    std::fprintf(out_, "monkey: FAILED in scene %d (%s) after %ld events, %llu frames: %s\n",
                 runtime_.activeSceneIndex(), runtime_.activeSceneName().c_str(), sent_,
                 static_cast<unsigned long long>(frames_), why.c_str());
    std::fprintf(out_, "monkey: replay with: %s\n", settings_.replay.c_str());
}

void Monkey::stop() {
    if (finished_) return;
    // Judges the last frame, which no further beforeFrame() would see. If that check fails, the
    // run is already finished and the call below returns at once.
    if (checking_) checkFrame();
    finish();
}

void Monkey::finish() {
    if (finished_) return;
    finished_ = true;
    // A scene played again and again must not grow the heap (autoplay/HeapTrend.h).
    for (std::size_t scene = 0; scene < heap_.size(); ++scene) {
        // heap_ is empty unless reportHeap was set, so both loops then do nothing.
        const HeapReadings& h = heap_[scene];
        if (h.visits() == 0) continue;
        const HeapTrend t = heapTrend(h.kept());
        std::fprintf(out_,
                     "monkey: heap entering scene %zu: %zu KB first, %zu KB last, %zu visits; "
                     "medians of the thirds %zu, %zu, %zu KB\n",
                     scene, h.first() / 1024, h.last() / 1024, h.visits(), t.first / 1024,
                     t.middle / 1024, t.last / 1024);
    }
    // A second loop, so that the heap lines of all visited scenes are printed before a failure. A
    // scene without visits has too few readings to be judged and cannot fail.
    for (std::size_t scene = 0; scene < heap_.size(); ++scene) {
        const HeapReadings& h = heap_[scene];
        const HeapTrend t = heapTrend(h.kept());
        if (!failed_ && t.grows)
            tellFailure("check failed: the heap grew steadily over " + std::to_string(h.visits()) +
                        " entries of scene " + std::to_string(scene) +
                        ": the medians of their thirds stand at " + std::to_string(t.first / 1024) +
                        ", " + std::to_string(t.middle / 1024) + " and " +
                        std::to_string(t.last / 1024) + " KB");
    }
    std::string scenes;
    for (int s : visited_) scenes += (scenes.empty() ? "" : " ") + std::to_string(s);
    std::fprintf(
        out_, "monkey: seed %llu, %ld events, %llu frames, scenes visited [%s], digest %016llx\n",
        static_cast<unsigned long long>(settings_.seed), sent_,
        static_cast<unsigned long long>(frames_), scenes.c_str(),
        static_cast<unsigned long long>(digest_));
    std::fflush(out_);
}

}  // namespace autoplay
