#pragma once
// The scene kit moved to Kit.h; this name stays for the builders that include it.
#include "scenes/Kit.h"
