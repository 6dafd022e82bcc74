#pragma once
// A test component that writes every hook it receives into a journal ("tag.hook") and can run
// an action from any of them, so a test can make a hook destroy, load, start tweens and so on.
#include <algorithm>
#include <functional>
#include <memory>
#include <string>
#include <vector>

#include "engine/BoxCollider2D.h"
#include "engine/Component.h"
#include "engine/GameObject.h"

namespace testing_support {

struct Journal {
    std::vector<std::string> lines;
    void add(std::string line) { lines.push_back(std::move(line)); }
    int count(const std::string& line) const {
        return static_cast<int>(std::count(lines.begin(), lines.end(), line));
    }
    // Lines that start with `prefix`, in order.
    std::vector<std::string> with(const std::string& prefix) const {
        std::vector<std::string> out;
        for (const auto& l : lines)
            if (l.rfind(prefix, 0) == 0) out.push_back(l);
        return out;
    }
    void clear() { lines.clear(); }
};

enum class Hook {
    Awake,
    OnEnable,
    OnDisable,
    Start,
    Update,
    PointerDown,
    PointerDrag,
    PointerUp,
    Trigger,
    Overlay,
    OnDestroy,
};

inline const char* hookName(Hook h) {
    switch (h) {
        case Hook::Awake:
            return "awake";
        case Hook::OnEnable:
            return "enable";
        case Hook::OnDisable:
            return "disable";
        case Hook::Start:
            return "start";
        case Hook::Update:
            return "update";
        case Hook::PointerDown:
            return "down";
        case Hook::PointerDrag:
            return "drag";
        case Hook::PointerUp:
            return "up";
        case Hook::Trigger:
            return "trigger";
        case Hook::Overlay:
            return "overlay";
        case Hook::OnDestroy:
            return "destroy";
    }
    return "?";
}

class Probe : public rt::Component {
public:
    Probe() = default;
    Probe(Journal* journal, std::string tag) : journal_(journal), tag_(std::move(tag)) {}

    // Runs after the hook has been written down. For Trigger, `lastOther` holds the other
    // object's name.
    void on(Hook hook, std::function<void(Probe&)> action) {
        actions_.push_back({hook, std::move(action)});
    }
    int calls(Hook hook) const { return counts_[static_cast<int>(hook)]; }
    const std::string& tag() const { return tag_; }
    std::string lastOther;
    int marker = 0;  // a field a builder may set after adding the component

    std::unique_ptr<rt::Component> clone() const override {
        auto c = std::make_unique<Probe>(journal_, tag_ + "-copy");
        c->marker = marker;
        return c;
    }

protected:
    void awake() override { fire(Hook::Awake); }
    void onEnable() override { fire(Hook::OnEnable); }
    void onDisable() override { fire(Hook::OnDisable); }
    void start() override { fire(Hook::Start); }
    void update() override { fire(Hook::Update); }
    void onPointerDown(const rt::PointerEvent& /*event*/) override { fire(Hook::PointerDown); }
    void onPointerDrag(const rt::PointerEvent& /*event*/) override { fire(Hook::PointerDrag); }
    void onPointerUp(const rt::PointerEvent& /*event*/) override { fire(Hook::PointerUp); }
    void onTriggerEnter2D(rt::BoxCollider2D& other) override {
        lastOther = other.gameObject().name();
        fire(Hook::Trigger, ":" + lastOther);
    }
    void onOverlay() override { fire(Hook::Overlay); }
    void onDestroy() override { fire(Hook::OnDestroy); }

private:
    void fire(Hook hook, const std::string& detail = "") {
        ++counts_[static_cast<int>(hook)];
        if (journal_) journal_->add(tag_ + "." + hookName(hook) + detail);
        // The action may add actions or destroy this component: walk by index over a count
        // fixed now, and copy each action before running it.
        const std::size_t n = actions_.size();
        for (std::size_t i = 0; i < n; ++i)
            if (actions_[i].hook == hook) {
                auto action = actions_[i].run;
                action(*this);
            }
    }

    struct Action {
        Hook hook;
        std::function<void(Probe&)> run;
    };
    Journal* journal_ = nullptr;
    std::string tag_;
    std::vector<Action> actions_;
    int counts_[11] = {};
};

}  // namespace testing_support
