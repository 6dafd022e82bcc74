// One frame of the runtime in steady state: 1,000 objects, each with a sprite and a small
// component that works a little every frame, and 1,000 tweens that keep running. Reports the
// time per frame and the heap allocations per frame (global operator new is counted here).
#include <benchmark/benchmark.h>

#include <cmath>
#include <cstddef>
#include <cstdint>
#include <cstdlib>
#include <new>
#include <vector>

#include "engine/BoxCollider2D.h"
#include "engine/Camera.h"
#include "engine/DrawList.h"
#include "engine/GameObject.h"
#include "engine/SpriteRenderer.h"
#include "engine/Tweens.h"
#include "runtime/Runtime.h"

// ---- counting allocator ----

namespace {
std::uint64_t gAllocations = 0;

void* allocate(std::size_t size) {
    ++gAllocations;
    if (void* p = std::malloc(size ? size : 1)) return p;
    throw std::bad_alloc();
}

void* allocateAligned(std::size_t size, std::align_val_t align) {
    ++gAllocations;
    const std::size_t a = static_cast<std::size_t>(align);
    const std::size_t rounded = (size + a - 1) / a * a;
    if (void* p = std::aligned_alloc(a, rounded ? rounded : a)) return p;
    throw std::bad_alloc();
}
}  // namespace

void* operator new(std::size_t size) {
    return allocate(size);
}
void* operator new[](std::size_t size) {
    return allocate(size);
}
void* operator new(std::size_t size, const std::nothrow_t&) noexcept {
    ++gAllocations;
    return std::malloc(size ? size : 1);
}
void* operator new[](std::size_t size, const std::nothrow_t&) noexcept {
    ++gAllocations;
    return std::malloc(size ? size : 1);
}
void* operator new(std::size_t size, std::align_val_t align) {
    return allocateAligned(size, align);
}
void* operator new[](std::size_t size, std::align_val_t align) {
    return allocateAligned(size, align);
}
void operator delete(void* p) noexcept {
    std::free(p);
}
void operator delete[](void* p) noexcept {
    std::free(p);
}
void operator delete(void* p, std::size_t) noexcept {
    std::free(p);
}
void operator delete[](void* p, std::size_t) noexcept {
    std::free(p);
}
void operator delete(void* p, const std::nothrow_t&) noexcept {
    std::free(p);
}
void operator delete[](void* p, const std::nothrow_t&) noexcept {
    std::free(p);
}
void operator delete(void* p, std::align_val_t) noexcept {
    std::free(p);
}
void operator delete[](void* p, std::align_val_t) noexcept {
    std::free(p);
}
void operator delete(void* p, std::size_t, std::align_val_t) noexcept {
    std::free(p);
}
void operator delete[](void* p, std::size_t, std::align_val_t) noexcept {
    std::free(p);
}

// ---- the scene ----

namespace {

constexpr int kObjects = 1000;
constexpr double kFrame = 1.0 / 60.0;

// A little work every frame: a wobble of its own rotation from the clock.
class Wobble : public rt::Component {
public:
    float phase = 0;

protected:
    void update() override {
        const float t = static_cast<float>(time().time);
        transform().setLocalEulerAngles({0, 0, 5 * std::sin(2 * t + phase)});
        sum_ += transform().position().x;
    }

private:
    float sum_ = 0;
};

// Follows the pointer while it is held, as a carried prop does.
class FollowPointer : public rt::Component {
protected:
    void onPointerDrag(const rt::PointerEvent& event) override {
        transform().setPosition(event.world);
    }
};

struct Scene {
    rt::Runtime runtime;
    std::vector<rt::DrawItem> drawList;

    Scene() {
        runtime.scenes().add(0, "bench", [](rt::Runtime& rt) {
            for (int i = 0; i < kObjects; ++i) {
                const float x = static_cast<float>(i % 40) * 35 - 700;
                const float y = static_cast<float>(i / 40) * 35 - 450;
                rt::GameObject& obj = rt.createObject("prop");
                obj.transform().setLocalPosition({x, y, 0});
                auto& sprite = obj.addComponent<rt::SpriteRenderer>();
                sprite.sprite = {"strawberry"};
                sprite.sortingOrder = i % 7;
                obj.addComponent<Wobble>().phase = static_cast<float>(i);
            }
        });
        runtime.loadSceneNow(0);
        // Half the tweens loop for ever, half are long enough to outlast any run.
        int i = 0;
        for (rt::Transform* root : runtime.roots()) {
            rt::GameObject& obj = root->gameObject();
            const rt::Vec3 p = obj.transform().localPosition();
            if (i++ % 2 == 0)
                rt::tween::localMove(obj, p + rt::Vec3{0, 40, 0}, 0.8f)
                    .ease(rt::Ease::InOutSine)
                    .loops(-1, rt::LoopType::PingPong);
            else
                rt::tween::localMove(obj, p + rt::Vec3{60, 0, 0}, 1e6f).ease(rt::Ease::Linear);
        }
        // Reach steady state: every list has grown to its working size.
        for (int f = 0; f < 120; ++f) frame(true);
    }

    void frame(bool withDrawList) {
        runtime.step(kFrame);
        if (withDrawList) rt::collectDrawList(runtime.world(), drawList);
    }

    // A camera and a prop under the pointer, pressed and then carried every frame.
    void carryAProp() {
        runtime.createObject("Main Camera").addComponent<rt::Camera>();
        rt::GameObject& prop = runtime.createObject("crate");
        prop.addComponent<rt::SpriteRenderer>().sortingLayerName = "Drag";
        prop.addComponent<rt::BoxCollider2D>();
        prop.addComponent<FollowPointer>();
        // The window queues pointer events in screen pixels: work them out beforehand.
        for (int x = -100; x < 100; ++x)
            path.push_back(runtime.worldToScreen({static_cast<float>(x), 0, 0}));
        runtime.input().pointerDown(runtime.worldToScreen({0, 0, 0}));
        for (int f = 0; f < 120; ++f) drag(f);
    }
    void drag(int f) {
        runtime.input().pointerMove(path[static_cast<std::size_t>(f) % path.size()]);
        frame(false);
    }
    std::vector<rt::Vec2> path;
};

void runFrames(benchmark::State& state, bool withDrawList) {
    Scene scene;
    if (scene.runtime.tweens().runningCount() != kObjects) {
        state.SkipWithError("tweens did not keep running");
        return;
    }
    const std::uint64_t before = gAllocations;
    for (auto _ : state) {
        scene.frame(withDrawList);
        benchmark::DoNotOptimize(scene.drawList.data());
    }
    const auto allocations = static_cast<double>(gAllocations - before);
    state.counters["allocs_per_frame"] =
        benchmark::Counter(allocations, benchmark::Counter::kAvgIterations);
    state.counters["tweens"] = scene.runtime.tweens().runningCount();
    state.counters["objects"] = static_cast<double>(scene.runtime.objectCount());
}

// The runtime's own frame: clock, hooks, timers, tweens, end of frame.
void BM_RuntimeFrame(benchmark::State& state) {
    runFrames(state, false);
}

// The same frame while the player carries a prop: a pointer move and a drag step each frame.
void BM_RuntimeFrameWhileDragging(benchmark::State& state) {
    Scene scene;
    scene.carryAProp();
    if (!scene.runtime.input().capturedObject()) {
        state.SkipWithError("the press did not take the prop");
        return;
    }
    const std::uint64_t before = gAllocations;
    int f = 0;
    for (auto _ : state) scene.drag(f++);
    const auto allocations = static_cast<double>(gAllocations - before);
    state.counters["allocs_per_frame"] =
        benchmark::Counter(allocations, benchmark::Counter::kAvgIterations);
}
// The frame as the window runs it: the step, then the sorted draw list of what it shows.
void BM_RuntimeFrameWithDrawList(benchmark::State& state) {
    runFrames(state, true);
}

}  // namespace

BENCHMARK(BM_RuntimeFrame)->Unit(benchmark::kMicrosecond);
BENCHMARK(BM_RuntimeFrameWhileDragging)->Unit(benchmark::kMicrosecond);
BENCHMARK(BM_RuntimeFrameWithDrawList)->Unit(benchmark::kMicrosecond);

BENCHMARK_MAIN();
