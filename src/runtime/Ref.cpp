#include "runtime/Ref.h"

#include <string>

#include "runtime/Runtime.h"

namespace rt::detail {

void logMissing(std::string_view what) {
    Runtime::get().log().info("missing reference: " + std::string(what));
}

}  // namespace rt::detail
