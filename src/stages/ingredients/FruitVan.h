#pragma once
// The fruit delivery (scene 3): grapes, mangoes and strawberries are loaded onto the van; its
// next button goes straight on to the milk delivery.
#include <vector>

#include "stages/ingredients/DeliveryVan.h"

class FruitVan : public DeliveryVan {
public:
    rt::Handle<rt::GameObject> Fruitvan;    // the van that drives in and out (local X)
    rt::Handle<rt::GameObject> Strawberry;  // icons with a UI image, faded in when loaded
    rt::Handle<rt::GameObject> Mango;
    rt::Handle<rt::GameObject> Grape;
    rt::Handle<rt::GameObject> Nextbtn;  // inactive until the van has gone
    rt::Handle<rt::GameObject> Text;     // hint, shown until the first load
    std::vector<rt::Handle<rt::GameObject>> Strawberries;
    std::vector<rt::Handle<rt::GameObject>> Mangoes;
    std::vector<rt::Handle<rt::GameObject>> Grapes;
    rt::Handle<rt::ParticleSystem> fireworks;
    rt::Handle<rt::ParticleSystem> Ribbons;
    int Counter = 0;  // loads completed since the last departure

    // Next button: on to the milk delivery, without the loading screen.
    void NextBtn();

protected:
    Layout layout() override;
};
