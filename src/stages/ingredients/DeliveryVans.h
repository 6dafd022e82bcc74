#pragma once
// The two delivery vans, each its own fields over the shared DeliveryVan steps and a row of
// the van table (DeliveryVans.cpp): the fruit van (scene 3) is loaded with grapes, mangoes and
// strawberries and its next button goes straight on to the milk delivery; the milk van (scene
// 4) is loaded with essence, milk packs and bottles and its next button goes through the
// loading screen to the strawberry scene.
#include <vector>

#include "stages/ingredients/DeliveryVan.h"

class FruitVan : public DeliveryVan {
public:
    Object Fruitvan;    // the van that drives in and out (local X)
    Object Strawberry;  // icons with a UI image, faded in when loaded
    Object Mango;
    Object Grape;
    Object Nextbtn;  // inactive until the van has gone
    Object Text;     // hint, shown until the first load
    Group Strawberries, Mangoes, Grapes;
    rt::Handle<rt::ParticleSystem> fireworks;
    rt::Handle<rt::ParticleSystem> Ribbons;
    int Counter = 0;  // loads completed since the last departure

protected:
    Layout layout() override;
};

class MilkVan : public DeliveryVan {
public:
    Object Milkvan;  // the van that drives in and out (local X)
    Object Essence;  // icons with a UI image, faded in when loaded
    Object Bottle;
    Object Carton;
    Object Nextbtn;  // inactive until the van has gone
    Object text;     // hint, shown until the first load
    Group Bottles, Essences, Cartons;
    rt::Handle<rt::ParticleSystem> Fireworks;
    rt::Handle<rt::ParticleSystem> Ribbons;
    int Counter = 0;  // loads completed since the last departure

protected:
    Layout layout() override;
};
