#include "scenes/GameScenes.h"

#include "runtime/ProcessReset.h"
#include "scenes/IceCreamScenes.h"
#include "scenes/IngredientScenes.h"
#include "scenes/KitchenScenes.h"
#include "scenes/MemoryMatchScene.h"
#include "scenes/Scene02Selection.h"
#include "scenes/Scene08ChocolateCone.h"
#include "scenes/SceneBuilders.h"
#include "shell/SceneIndex.h"

namespace scenes {

void registerGameScenes(rt::SceneRegistry& registry) {
    // One line per built scene: its index (and so its name) and its builder.
    const struct {
        scene::Index index;
        void (*build)(rt::Runtime&);
    } built[] = {
        {scene::MainMenu, buildMainMenu},
        {scene::Loading, buildLoadingScreen},
        {scene::FruitDelivery, buildFruitDelivery},
        {scene::MilkDelivery, buildMilkDelivery},
        {scene::Strawberry, buildStrawberryScene},
        {scene::Mango, buildMangoScene},
        {scene::Grape, buildGrapeScene},
        {scene::Selection, buildSelection},
        {scene::ChocolateCone, buildChocolateCone},
        {scene::Cone, buildConeScene},
        {scene::IceCreamCup, buildIceCreamCupScene},
        {scene::IceCreamBox, buildIceCreamBoxScene},
        {scene::Finale, buildServeBoxScene},
        {scene::MemoryMatch, buildMemoryMatch},
        {scene::Stove, buildStoveKitchen},
        {scene::Stove2, buildStoveKitchen},
        {scene::Boiling, buildBoilingKitchen},
        {scene::Boiling2, buildBoilingKitchen},
    };
    for (const auto& s : built) registry.add(s.index, scene::name(s.index), s.build);
}

void resetProcessState() {
    rt::ProcessReset::runAll();
}

}  // namespace scenes
