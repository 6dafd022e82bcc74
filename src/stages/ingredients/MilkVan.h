#pragma once
// The milk delivery (scene 4): essence, milk packs and bottles are loaded onto the van; its
// next button goes through the loading screen to the first fruit-processing scene.
#include <vector>

#include "stages/ingredients/DeliveryVan.h"

class MilkVan : public DeliveryVan {
public:
    rt::Handle<rt::GameObject> Milkvan;  // the van that drives in and out (local X)
    rt::Handle<rt::GameObject> Essence;  // icons with a UI image, faded in when loaded
    rt::Handle<rt::GameObject> Bottle;
    rt::Handle<rt::GameObject> Carton;
    rt::Handle<rt::GameObject> Nextbtn;  // inactive until the van has gone
    rt::Handle<rt::GameObject> text;     // hint, shown until the first load
    std::vector<rt::Handle<rt::GameObject>> Bottles;
    std::vector<rt::Handle<rt::GameObject>> Essences;
    std::vector<rt::Handle<rt::GameObject>> Cartons;
    rt::Handle<rt::ParticleSystem> Fireworks;
    rt::Handle<rt::ParticleSystem> Ribbons;
    int Counter = 0;  // loads completed since the last departure

    // Next button: through the loading screen to the strawberry scene.
    void NextBtn();

protected:
    Layout layout() override;
};
