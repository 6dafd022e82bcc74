// A scene whose play is not built yet: it only shows its name, so that every transition of
// the game already lands somewhere.
#include "runtime/Runtime.h"
#include "scenes/Kit.h"
#include "scenes/SceneBuilders.h"

namespace scenes {

void buildPlaceholder(rt::Runtime& rt, const std::string& name) {
    kit::mainCamera(rt);
    kit::background(rt, "bg/placeholder");
    auto& screen = kit::canvas(rt, "PlaceholderCanvas", 0);
    kit::label(rt, screen, "SceneName", name, {0, 60, 0}, 96, {1200, 160});
    kit::label(rt, screen, "ComingSoon", "Coming soon", {0, -80, 0}, 60);
}

}  // namespace scenes
