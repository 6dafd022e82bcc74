// The runtime's default services: the headless backends, so a runtime made without a window
// (tests, --headless) records what it plays and asks for, and shows local ads.
#include "platform/headless/RecordingAudio.h"
#include "platform/headless/RecordingDevice.h"
#include "runtime/Runtime.h"
#include "services/LocalAdNetwork.h"

namespace rt {

Runtime::Runtime()
    : Runtime(RuntimeDefaults{std::make_unique<RecordingAudio>(),
                              std::make_unique<RecordingDevice>(),
                              std::make_unique<LocalAdNetwork>()}) {}

}  // namespace rt
