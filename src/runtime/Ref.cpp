/*
 * Writes the single log line that every missing scene reference ends in.
 */
#include "runtime/Ref.h"

#include <string>

#include "runtime/Log.h"
#include "runtime/World.h"

namespace rt::detail {

void logMissing(std::string_view what) {
    World::get().log().info("missing reference: " + std::string(what));
}

}  // namespace rt::detail
