#pragma once
// The steps shared by the two delivery vans (FruitVan, MilkVan). The component sits on the
// van's drop target, an object named "van" with a 2D trigger collider. The van drives in on
// scene start; a held good that touches the trigger is taken at once: it flies into the van in
// two legs, is destroyed, its icon fades in and fireworks play. The third load sends the van
// away, then "wow", ribbons and the next button.
//
// Each twin keeps its own fields; its row, layout(), tells these steps where they are and where
// the next button goes. It is asked once, on the first step, and kept: its pointers are into
// the twin's own fields.
#include <array>
#include <optional>
#include <vector>

#include "engine/BoxCollider2D.h"
#include "engine/Component.h"
#include "engine/GameObject.h"
#include "engine/Handle.h"
#include "engine/Math.h"
#include "engine/ParticleSystem.h"

class DeliveryVan : public rt::Component {
public:
    using Object = rt::Handle<rt::GameObject>;
    using Group = std::vector<Object>;

    // Next button: "Clicked", then on to the row's next scene (directly, or through the
    // loading screen).
    void NextBtn();

protected:
    // One row of the load table: the dragged object's name, its group, where the second leg
    // ends (local) and the icon that fades in.
    struct Load {
        const char* name;
        const Group* group;
        const char* groupField;
        rt::Vec3 end;
        const Object* icon;
        const char* iconField;
    };
    struct Layout {
        const char* component;  // the twin's class name, for log lines
        const Object* van;
        const char* vanField;
        const Object* hint;
        const char* hintField;
        const rt::Handle<rt::ParticleSystem>* burst;
        const char* burstField;
        const rt::Handle<rt::ParticleSystem>* ribbons;
        const Object* nextbtn;
        int* counter;
        float iconFadeSeconds;
        std::array<Load, 3> loads;  // in the order they are tested
        int onward;                 // the next button's scene
        bool throughLoading;        // routed through the loading screen, or loaded directly
    };
    virtual Layout layout() = 0;

    void start() override;
    void onTriggerEnter2D(rt::BoxCollider2D& other) override;

private:
    // The twin's layout, built on first use and kept.
    const Layout& places();
    void accept(rt::BoxCollider2D& collider, std::size_t row);
    void finishLoad(const rt::Handle<rt::BoxCollider2D>& collider, std::size_t row);
    void Check();
    void departed();  // the van has driven off: "wow", ribbons, the next button

    std::optional<Layout> layout_;
};
