// Which OpenGL renderers are software rasterisers (the window then draws with SDL's own 2D
// software renderer instead).
#include "platform/sdl/WindowRenderer.h"

#include <gtest/gtest.h>

namespace {

TEST(WindowRenderer, SoftwareRasterisersAreToldFromGraphicsDrivers) {
    struct Case {
        const char* name;
        bool software;
    };
    const Case cases[] = {
        {"llvmpipe (LLVM 15.0.6, 256 bits)", true},
        {"softpipe", true},
        {"Mesa X11 swrast", true},
        {"Software Rasterizer", true},
        {"Mesa Intel(R) UHD Graphics 620 (KBL GT2)", false},
        {"AMD Radeon RX 6600 (radeonsi, navi23, LLVM 15.0.6, DRM 3.49)", false},
        {"NVIDIA GeForce GTX 1060/PCIe/SSE2", false},
        {"", false},
        {nullptr, false},
    };
    for (const Case& c : cases)
        EXPECT_EQ(rt::sdl::isSoftwareGl(c.name), c.software) << (c.name ? c.name : "(null)");
}

}  // namespace
