#pragma once
// What each scene showed, kept beside the disk cache of pictures, so the pictures of the
// scene that comes next can be made ahead while this one plays: for every scene, the pictures
// (name and width in pixels) made while it was shown, and the scenes that have followed it.
// Files: scene-<index>-<scale>.txt ("<width> <name>" a line) and next-<index>.txt (one index a
// line), the scale being the pictures' pixels per layout unit in thousandths, since widths
// only hold for one window size. A scene's new lines are added as it is left.
#include <filesystem>
#include <set>
#include <string>
#include <utility>
#include <vector>

namespace rt::sdl {

class ScenePictureLog {
public:
    using Picture = std::pair<std::string, int>;  // name, width in pixels

    // An empty folder keeps nothing.
    explicit ScenePictureLog(std::filesystem::path folder);
    ~ScenePictureLog();  // keeps what the scene shown last made

    // The scene shown now, and the window's scale key. When it is another scene than before,
    // the one left is written down and the pictures that the scenes which have followed this
    // one showed before are returned (to be made ahead); else nothing.
    std::vector<Picture> show(int scene, int scaleKey);
    // A picture was made for the scene shown now.
    void made(const std::string& name, int width);

private:
    std::filesystem::path sceneFile(int scene) const;
    std::filesystem::path nextFile(int scene) const;
    void writeDown();

    std::filesystem::path folder_;
    int scene_ = -1;
    int scale_ = 0;
    std::set<Picture> known_;  // in the scene's file already
    std::vector<Picture> new_;
};

}  // namespace rt::sdl
