#include "scenes/GameScenes.h"

#include <string>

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

    // The main line's scenes not built yet stand in as placeholders, so every transition lands
    // somewhere. The mini-games' scenes have none: their menu buttons stay hidden until built.
    for (int index = scene::Selection; index <= scene::Finale; ++index) {
        if (registry.find(index)) continue;
        const std::string name = scene::name(index);
        registry.add(index, name, [name](rt::Runtime& rt) { buildPlaceholder(rt, name); });
    }
}

void resetProcessState() {
    rt::ProcessReset::runAll();
}

}  // namespace scenes
