/*
 * Sends a missing-reference line to the current World's log, outside the Ref templates.
 */
#include "engine/Ref.h"

#include <string>

#include "engine/Log.h"
#include "engine/World.h"

namespace rt::detail {

void logMissing(std::string_view what) {
    World::get().log().info("missing reference: " + std::string(what));
}

}  // namespace rt::detail
