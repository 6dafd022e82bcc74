// The approved looks' picture tool (tests/route-looks.sh runs it):
//
//   looks-tool shrink IN.png OUT.png            a quarter-size copy (each side / 4) in a fixed
//                                               palette of 216 colours, small enough to keep
//   looks-tool compare APPROVED.png ACTUAL.png [DIFF.png]
//                                               the share of pixels that changed; exit 1 when it
//                                               is above the tolerance; DIFF shows where (the
//                                               picture in grey, the changed pixels in red)
//
// A pixel has changed when one of its channels moved by more than kChannelStep; a picture
// passes while at most kTolerance of its pixels changed (a quarter of a percent, about a
// 60 x 60 patch of the full picture), so a particle's drift or a font's hinting does not fail
// it, and a prop moved, recoloured or gone (a jar on a shelf) does.
#include <png.h>

#include <cstdio>
#include <cstdlib>
#include <string>
#include <vector>

namespace {

constexpr int kShrink = 4;
constexpr int kChannelStep = 60;  // of 255: above one palette step (51)
constexpr double kTolerance = 0.0025;

struct Picture {
    int w = 0, h = 0;
    std::vector<unsigned char> rgb;  // 3 bytes a pixel
};

bool read(const char* file, Picture& out) {
    png_image image{};
    image.version = PNG_IMAGE_VERSION;
    if (!png_image_begin_read_from_file(&image, file)) return false;
    image.format = PNG_FORMAT_RGB;
    out.w = static_cast<int>(image.width);
    out.h = static_cast<int>(image.height);
    out.rgb.resize(PNG_IMAGE_SIZE(image));
    if (!png_image_finish_read(&image, nullptr, out.rgb.data(), 0, nullptr)) {
        png_image_free(&image);
        return false;
    }
    return true;
}

bool writeRgb(const char* file, const Picture& p) {
    png_image image{};
    image.version = PNG_IMAGE_VERSION;
    image.width = static_cast<png_uint_32>(p.w);
    image.height = static_cast<png_uint_32>(p.h);
    image.format = PNG_FORMAT_RGB;
    return png_image_write_to_file(&image, file, 0, p.rgb.data(), 0, nullptr) != 0;
}

// Six levels a channel: 0, 51, ..., 255.
int level(int v) {
    return (v * 5 + 127) / 255;
}

bool writePalette(const char* file, const Picture& p) {
    std::vector<unsigned char> map(216 * 3);
    for (int i = 0; i < 216; ++i) {
        map[static_cast<std::size_t>(i) * 3 + 0] = static_cast<unsigned char>((i / 36) * 51);
        map[static_cast<std::size_t>(i) * 3 + 1] = static_cast<unsigned char>((i / 6 % 6) * 51);
        map[static_cast<std::size_t>(i) * 3 + 2] = static_cast<unsigned char>((i % 6) * 51);
    }
    std::vector<unsigned char> index(static_cast<std::size_t>(p.w) * static_cast<std::size_t>(p.h));
    for (std::size_t i = 0; i < index.size(); ++i)
        index[i] = static_cast<unsigned char>(
            level(p.rgb[i * 3]) * 36 + level(p.rgb[i * 3 + 1]) * 6 + level(p.rgb[i * 3 + 2]));
    png_image image{};
    image.version = PNG_IMAGE_VERSION;
    image.width = static_cast<png_uint_32>(p.w);
    image.height = static_cast<png_uint_32>(p.h);
    image.format = PNG_FORMAT_RGB_COLORMAP;
    image.colormap_entries = 216;
    return png_image_write_to_file(&image, file, 0, index.data(), 0, map.data()) != 0;
}

Picture shrink(const Picture& in) {
    Picture out;
    out.w = in.w / kShrink;
    out.h = in.h / kShrink;
    out.rgb.resize(static_cast<std::size_t>(out.w) * static_cast<std::size_t>(out.h) * 3);
    for (int y = 0; y < out.h; ++y)
        for (int x = 0; x < out.w; ++x)
            for (int c = 0; c < 3; ++c) {
                int sum = 0;
                for (int dy = 0; dy < kShrink; ++dy)
                    for (int dx = 0; dx < kShrink; ++dx)
                        sum += in.rgb[(static_cast<std::size_t>(y * kShrink + dy) *
                                           static_cast<std::size_t>(in.w) +
                                       static_cast<std::size_t>(x * kShrink + dx)) *
                                          3 +
                                      static_cast<std::size_t>(c)];
                out.rgb[(static_cast<std::size_t>(y) * static_cast<std::size_t>(out.w) +
                         static_cast<std::size_t>(x)) *
                            3 +
                        static_cast<std::size_t>(c)] =
                    static_cast<unsigned char>(sum / (kShrink * kShrink));
            }
    return out;
}

int compare(const char* approvedFile, const char* actualFile, const char* diffFile) {
    Picture a, b;
    if (!read(approvedFile, a)) {
        std::printf("cannot read %s\n", approvedFile);
        return 2;
    }
    if (!read(actualFile, b)) {
        std::printf("cannot read %s\n", actualFile);
        return 2;
    }
    if (a.w != b.w || a.h != b.h) {
        std::printf("%dx%d pixels, approved %dx%d\n", b.w, b.h, a.w, a.h);
        return 1;
    }
    Picture diff = b;
    std::size_t changed = 0;
    const std::size_t pixels = static_cast<std::size_t>(a.w) * static_cast<std::size_t>(a.h);
    for (std::size_t i = 0; i < pixels; ++i) {
        bool moved = false;
        int grey = 0;
        for (std::size_t c = 0; c < 3; ++c) {
            moved = moved || std::abs(a.rgb[i * 3 + c] - b.rgb[i * 3 + c]) > kChannelStep;
            grey += b.rgb[i * 3 + c];
        }
        changed += moved;
        const auto g = static_cast<unsigned char>(128 + grey / 6);
        diff.rgb[i * 3] = moved ? 255 : g;
        diff.rgb[i * 3 + 1] = moved ? 0 : g;
        diff.rgb[i * 3 + 2] = moved ? 0 : g;
    }
    if (diffFile && !writeRgb(diffFile, diff)) std::printf("cannot write %s\n", diffFile);
    const double share = static_cast<double>(changed) / static_cast<double>(pixels);
    std::printf("%.2f %% of the pixels changed (tolerance %.2f %%)\n", share * 100,
                kTolerance * 100);
    return share > kTolerance ? 1 : 0;
}

}  // namespace

int main(int argc, char** argv) {
    const std::string cmd = argc > 1 ? argv[1] : "";
    if (cmd == "shrink" && argc == 4) {
        Picture in;
        if (!read(argv[2], in)) {
            std::printf("cannot read %s\n", argv[2]);
            return 2;
        }
        return writePalette(argv[3], shrink(in)) ? 0 : 2;
    }
    if (cmd == "compare" && (argc == 4 || argc == 5))
        return compare(argv[2], argv[3], argc == 5 ? argv[4] : nullptr);
    std::fprintf(stderr,
                 "usage: looks-tool shrink IN.png OUT.png | compare APPROVED.png ACTUAL.png "
                 "[DIFF.png]\n");
    return 2;
}
