#include "engine/ProcessReset.h"

#include <vector>

namespace rt {
namespace {

// A function-local list, so registrations made during static start-up find it built.
std::vector<ProcessReset::Reset>& resets() {
    static std::vector<ProcessReset::Reset> list;
    return list;
}

}  // namespace

ProcessReset::ProcessReset(Reset reset) {
    if (reset) resets().push_back(reset);
}

void ProcessReset::runAll() {
    for (Reset reset : resets()) reset();
}

}  // namespace rt
