// Every picture the game names has a file, and every file is a picture SDL_image can draw.
#include <SDL_image.h>
#include <gtest/gtest.h>

#include <filesystem>
#include <fstream>
#include <regex>
#include <set>
#include <sstream>

#include "engine/GameObject.h"
#include "engine/Image.h"
#include "engine/SpriteRenderer.h"
#include "platform/sdl/PictureCache.h"
#include "support/Harness.h"

namespace {

namespace fs = std::filesystem;
const fs::path kAssets = SCOOP_ASSET_DIR;

// Reads the bytes unchanged. A file that cannot be opened gives an empty string and no error, so a
// caller sees it only through its own checks.
std::string readAll(const fs::path& p) {
    std::ifstream in(p, std::ios::binary);
    std::ostringstream s;
    s << in.rdbuf();
    return s.str();
}

// A picture's name is its path under the asset folder without the extension: "ui/close" stands for
// ui/close.svg.
bool hasFile(const std::string& name) {
    return fs::exists(kAssets / (name + ".svg"));
}

// Walks the object and everything below it. Empty sprites are skipped, the set drops repeats, and
// no check is made here of whether an object is active.
void collect(const rt::Transform& t, std::set<std::string>& names) {
    for (const auto& c : t.gameObject().components()) {
        if (const auto* s = dynamic_cast<const rt::SpriteRenderer*>(c.get()))
            if (!s->sprite.empty()) names.insert(s->sprite.name);
        if (const auto* i = dynamic_cast<const rt::Image*>(c.get()))
            if (!i->sprite.empty()) names.insert(i->sprite.name);
    }
    for (const rt::Transform* child : t.children()) collect(*child, names);
}

TEST(Assets, EverySpriteNamedInTheSourcesHasAPicture) {
    const fs::path src = kAssets.parent_path() / "src";
    ASSERT_TRUE(fs::exists(src)) << src;
    // Pictures are named Sprite{"..."}, or by a string in one of the asset folders
    // ("ui/close") handed to a builder helper or a sprite field.
    const std::regex named(
        R"re((?:Sprite\s*\{\s*"([^"]+)"\s*\})|"((?:bg|ui|icons|fruit|goods|vehicles|tools|desserts|kitchen|toys|decor|friend|stickers)/[A-Za-z0-9_]+)")re");
    int found = 0;
    for (const auto& entry : fs::recursive_directory_iterator(src)) {
        if (!entry.is_regular_file()) continue;
        const std::string ext = entry.path().extension().string();
        if (ext != ".cpp" && ext != ".h") continue;
        const std::string text = readAll(entry.path());
        // The iterator points into the text, so the text has to be a named variable that outlives
        // the loop. An iterator built without arguments marks the end.
        for (std::sregex_iterator it(text.begin(), text.end(), named), end; it != end; ++it) {
            // A match fills just one of the two groups, and the other has length 0:
            // Sprite{"ui/close"} fills the first, a bare "ui/close" the second.
            const std::string name = (*it)[1].length() > 0 ? (*it)[1].str() : (*it)[2].str();
            ++found;
            EXPECT_TRUE(hasFile(name)) << entry.path().filename().string() << " names the sprite '"
                                       << name << "' with no file in assets/";
        }
    }
    EXPECT_GT(found, 0) << "no sprite names found: has the way of naming sprites changed?";
}

TEST(Assets, EveryPictureOnEveryBuiltSceneHasAFile) {
    testing_support::Harness h(true);
    for (const auto& [index, entry] : h.rt().scenes().entries()) {
        h.load(index);
        // The set starts empty for each scene, so a missing picture is reported under every scene
        // that shows it.
        std::set<std::string> names;
        for (const rt::Transform* root : h.rt().roots()) collect(*root, names);
        for (const std::string& n : names)
            EXPECT_TRUE(hasFile(n)) << "scene " << index << " " << entry.name << " shows '" << n
                                    << "' with no file in assets/";
    }
}

TEST(Assets, EveryFileIsADrawablePictureWithItsOwnSize) {
    int files = 0;
    for (const auto& entry : fs::recursive_directory_iterator(kAssets)) {
        if (entry.path().extension() != ".svg") continue;
        ++files;
        const std::string name = fs::relative(entry.path(), kAssets).string();
        const std::string svg = readAll(entry.path());
        float w = 0, h = 0;
        ASSERT_TRUE(rt::sdl::svgNaturalSize(svg, w, h)) << name << " has no width and height";
        EXPECT_EQ(svg.find("objectBoundingBox"), std::string::npos) << name;
        EXPECT_EQ(svg.find("<text"), std::string::npos) << name << ": text is not drawn";
        // SDL reads straight from the string's memory without a copy, so the string must stay
        // alive and unchanged until the stream is closed.
        SDL_RWops* rw = SDL_RWFromConstMem(svg.data(), static_cast<int>(svg.size()));
        // Drawn at a quarter of its width but at least 8 pixels: 200 wide becomes 50, and 20 wide
        // becomes 8. A height of 0 lets SDL_image keep the proportions. The call leaves the stream
        // open, so it is closed separately.
        SDL_Surface* s = IMG_LoadSizedSVG_RW(rw, std::max(8, static_cast<int>(w / 4)), 0);
        SDL_RWclose(rw);
        ASSERT_NE(s, nullptr) << name << ": " << IMG_GetError();
        // RGBA32 means the byte order red, green, blue, alpha on every machine, which puts alpha
        // at byte 3 of a pixel in the count below.
        SDL_Surface* rgba = SDL_ConvertSurfaceFormat(s, SDL_PIXELFORMAT_RGBA32, 0);
        SDL_FreeSurface(s);
        ASSERT_NE(rgba, nullptr);
        std::size_t opaque = 0;
        const auto* px = static_cast<const Uint8*>(rgba->pixels);
        // Rows are found by pitch, as they may be padded. A pixel counts when its alpha is above
        // 32; a picture of 50 by 40 then needs more than 100 such pixels out of 2000.
        for (int y = 0; y < rgba->h; ++y)
            for (int x = 0; x < rgba->w; ++x) opaque += px[y * rgba->pitch + x * 4 + 3] > 32;
        EXPECT_GT(static_cast<double>(opaque), 0.05 * rgba->w * rgba->h)
            << name << " draws almost nothing";
        SDL_FreeSurface(rgba);
    }
    // Without a lower bound, a wrong or empty folder would pass the loop with nothing checked.
    EXPECT_GT(files, 100);
    EXPECT_TRUE(fs::exists(kAssets / "README.md"));
}

TEST(Assets, TheCatalogueListsEveryPicture) {
    const std::string readme = readAll(kAssets / "README.md");
    for (const auto& entry : fs::recursive_directory_iterator(kAssets)) {
        if (entry.path().extension() != ".svg") continue;
        // The path is rebuilt without its extension, ui/close.svg giving ui/close. The backticks
        // on both sides of the search keep it from being found inside a longer name such as
        // ui/close2.
        const std::string name =
            (fs::relative(entry.path(), kAssets).parent_path() / entry.path().stem()).string();
        EXPECT_NE(readme.find("`" + name + "`"), std::string::npos)
            << name << " is not in assets/README.md";
    }
}

}  // namespace
