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

#include "runtime/Button.h"
#include "runtime/Component.h"
#include "runtime/GameObject.h"
#include "runtime/Handle.h"
#include "runtime/ParticleSystem.h"

class ChocolateCone : public rt::Component {
public:
    using Object = rt::Handle<rt::GameObject>;

    Object IceCreamMakingPanel;
    Object DecorationPanel;
    Object EatingPanel;
    Object biteSprite;  // template of a bite mark (a sprite renderer); copied at every bite
    Object cone1;       // the cones that can be bitten: their sprite renderer bounds, at z 0
    Object cone2;
    Object cone3;
    Object EatingCones;  // holder of the eating cones; slides in to world x 0
    Object tap;          // tap hint of the eating phase
    Object settingbtn;   // hidden while a wipe runs
    Object Slide2;       // tray of the decoration buttons
    Object NextBtn;
    Object Complete;
    Object Ind1;  // hints over the buttons of the phase
    Object Ind2;
    Object Ind3;
    Object StrawberryCream;  // pouring creams: an animator and a UI image each
    Object MangoCream;
    Object GrapeCream;
    Object Slide;           // tray of the cream buttons
    Object ConeStrawberry;  // the cone's layers: filled UI images, 0 to 1
    Object ConeMango;
    Object ConeGrapes;
    Object Moveit;    // timer: its moves only delay the steps after them
    Object CutScene;  // the wipe: a filled UI image, 1 covers the screen
    std::vector<rt::Handle<rt::Button>> CreamBtns;       // strawberry, mango, grape
    std::vector<rt::Handle<rt::Button>> DecorationBtns;  // decorations 1, 2, 3
    std::vector<Object> Falling1Decorations;  // UI image and a disabled EndPointMover each
    std::vector<Object> Falling2Decorations;
    std::vector<Object> Falling3Decorations;
    std::vector<Object> MangoDecorations;  // pop in on the cone for decoration 1, 2, 3
    std::vector<Object> GrapeDecorations;
    std::vector<Object> StrawberryDecorations;
    rt::Handle<rt::ParticleSystem> Firework1;
    rt::Handle<rt::ParticleSystem> Firework2;
    rt::Handle<rt::ParticleSystem> Firework3;
    rt::Handle<rt::ParticleSystem> Ribbons;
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
    void setButtons(const std::vector<rt::Handle<rt::Button>>& buttons, const char* field,
                    bool interactable);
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
