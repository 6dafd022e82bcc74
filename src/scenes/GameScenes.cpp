/*
 * Feeds the compile-time scene table to a registry, one entry per row, and passes the process
 * reset on to the engine.
 */
#include "scenes/GameScenes.h"

#include "engine/ProcessReset.h"
#include "scenes/SceneBuilders.h"
#include "shell/SceneIndex.h"

namespace scenes {
namespace {

// The macro supplies each row's trailing comma.
constexpr BuiltScene kBuilt[] = {SCOOP_SCENES(SCOOP_BUILT_SCENE)};

}  // namespace

void registerScenes(rt::SceneRegistry& registry, std::span<const BuiltScene> table) {
    for (const BuiltScene& s : table) registry.add(s.index, s.name, s.build);
}

void registerGameScenes(rt::SceneRegistry& registry) {
    registerScenes(registry, kBuilt);
}

void resetProcessState() {
    rt::ProcessReset::runAll();
}

}  // namespace scenes
