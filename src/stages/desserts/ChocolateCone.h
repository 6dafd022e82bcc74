#pragma once
// The chocolate cone (scene 8), in three phases on panels of their own: three cream buttons
// pour the creams and fill the cone's layers; three decoration buttons drop toppings (their
// EndPointMover, off in the scene, starts each fall) and pop others in on the cone; then the
// child bites the finished cones. A wipe (CutScene, a filled image) covers each change of
// panels. Each phase ends with the ribbons and "wow"; the last shows Complete, which goes back
// to the selection through the loading screen.
//
// Timing: a pour is 1 s on the Moveit timer and 2.4 s of fill; pours may overlap, sharing only
// Moveit, the "cream" sound (the first pour to end stops it) and Counter. A decoration button
// with P pop-in and F falling toppings runs P topping passes 0.1 s apart, each calling
// DecorateCheck F times; NextBtn shows at the 605th call, so the three buttons' P x F must sum
// to 605. Bites count only once the cones have arrived, while the settings panel is closed,
// and up to 55; Complete shows once, when the bites first reach 10.
#include <cstddef>
#include <functional>
#include <vector>

#include "engine/Button.h"
#include "engine/Component.h"
#include "engine/GameObject.h"
#include "engine/Handle.h"
#include "engine/ParticleSystem.h"
#include "engine/Ref.h"

class ChocolateCone : public rt::Component {
public:
    using Object = rt::Handle<rt::GameObject>;
    using Ref = rt::Ref<rt::GameObject>;
    using Refs = rt::Refs<rt::GameObject>;

    Ref IceCreamMakingPanel{"ChocolateCone.IceCreamMakingPanel"};
    Ref DecorationPanel{"ChocolateCone.DecorationPanel"};
    Ref EatingPanel{"ChocolateCone.EatingPanel"};
    // template of a bite mark (a sprite renderer); copied at every bite
    Ref biteSprite = Ref("ChocolateCone.biteSprite");
    // the cones that can be bitten: their sprite renderer bounds, at z 0
    Ref cone1{"ChocolateCone.cone1"};
    Ref cone2{"ChocolateCone.cone2"};
    Ref cone3{"ChocolateCone.cone3"};
    // holder of the eating cones; slides in to world x 0
    Ref EatingCones{"ChocolateCone.EatingCones"};
    Ref tap{"ChocolateCone.tap"};                // tap hint of the eating phase
    Ref settingbtn{"ChocolateCone.settingbtn"};  // hidden while a wipe runs
    Ref Slide2{"ChocolateCone.Slide2"};          // tray of the decoration buttons
    Ref NextBtn{"ChocolateCone.NextBtn"};
    Ref Complete{"ChocolateCone.Complete"};
    Ref Ind1{"ChocolateCone.Ind1"};  // hints over the buttons of the phase
    Ref Ind2{"ChocolateCone.Ind2"};
    Ref Ind3{"ChocolateCone.Ind3"};
    // pouring creams: an animator and a UI image each
    Ref StrawberryCream{"ChocolateCone.StrawberryCream"};
    Ref MangoCream{"ChocolateCone.MangoCream"};
    Ref GrapeCream{"ChocolateCone.GrapeCream"};
    Ref Slide{"ChocolateCone.Slide"};  // tray of the cream buttons
    // the cone's layers: filled UI images, 0 to 1
    Ref ConeStrawberry{"ChocolateCone.ConeStrawberry"};
    Ref ConeMango{"ChocolateCone.ConeMango"};
    Ref ConeGrapes{"ChocolateCone.ConeGrapes"};
    Ref Moveit{"ChocolateCone.Moveit"};      // timer: its moves only delay the steps after them
    Ref CutScene{"ChocolateCone.CutScene"};  // the wipe: a filled UI image, 1 covers the screen
    rt::Refs<rt::Button> CreamBtns{"ChocolateCone.CreamBtns"};  // strawberry, mango, grape
    rt::Refs<rt::Button> DecorationBtns{"ChocolateCone.DecorationBtns"};  // decorations 1, 2, 3
    // UI image and a disabled EndPointMover each
    Refs Falling1Decorations{"ChocolateCone.Falling1Decorations"};
    Refs Falling2Decorations{"ChocolateCone.Falling2Decorations"};
    Refs Falling3Decorations{"ChocolateCone.Falling3Decorations"};
    // pop in on the cone for decoration 1, 2, 3
    Refs MangoDecorations{"ChocolateCone.MangoDecorations"};
    Refs GrapeDecorations{"ChocolateCone.GrapeDecorations"};
    Refs StrawberryDecorations{"ChocolateCone.StrawberryDecorations"};
    rt::Ref<rt::ParticleSystem> Firework1{"ChocolateCone.Firework1"};
    rt::Ref<rt::ParticleSystem> Firework2{"ChocolateCone.Firework2"};
    rt::Ref<rt::ParticleSystem> Firework3{"ChocolateCone.Firework3"};
    rt::Ref<rt::ParticleSystem> Ribbons{"ChocolateCone.Ribbons"};
    bool IsConeReached = false;
    int Counter = 0;          // creams finished
    int DecorateCounter = 0;  // topping passes' calls of DecorateCheck
    int bites = 0;

    static constexpr int kDecorationsDone = 605;
    static constexpr int kBitesToComplete = 10;
    static constexpr int kLastCountedBite = 55;

    // Button handlers.
    void StrawberryCreambtn();
    void MangoCreambtn();
    void GrapeCreambtn();
    void Decoration1btn();
    void Decoration2btn();
    void Decoration3btn();
    void Nextbtn();
    void Completebtn();

    // The end of a pour and the end of one topping's part of a pass.
    void CounterCheck();
    void DecorateCheck();

    // The rows of the handlers' tables (ChocolateCone.cpp).
    struct CreamRow;
    struct DecorationRow;

protected:
    void start() override;
    void update() override;

private:
    void pour(const CreamRow& row);
    void pourEnded(const CreamRow& row);
    void decorate(const DecorationRow& row);
    void popIn(const DecorationRow& row);
    void toppingPass(const DecorationRow& row);
    void bite();
    static void setButtons(const rt::Refs<rt::Button>& buttons, bool interactable);
    void showIndicators();
    // A step of a chain: runs `step` on this cone while it exists.
    template <class Step>
    std::function<void()> then(Step step) {
        return [self = rt::Handle<ChocolateCone>(this), step] {
            if (ChocolateCone* c = self.get()) step(*c);
        };
    }

    bool completeShown_ = false;
    bool noSettingsLogged_ = false;
};
