#pragma once
// Which sounds each scene plays, so that a scene's sounds are made before it needs them and
// the others are let go: for every scene, the clips it has played, and the scenes that have
// followed it. Kept in one file beside the picture cache (sounds.txt: "sound <scene> <clip>"
// and "next <scene> <scene>" lines), added to as the game learns more, so a later launch
// knows what the last one learned.
//
// The sounds wanted while a scene is shown are the shared ones (the tune, the buttons, the
// friend's voice), the scene's own, and those of the scenes that have followed it (the next
// scene's are ready when it starts: the loading screen makes them). A scene never seen
// before has no plan: every sound is wanted then, as nothing says which it will play.
#include <filesystem>
#include <map>
#include <optional>
#include <set>
#include <string>
#include <vector>

namespace rt::sdl {

class SceneSoundLog {
public:
    // An empty folder keeps nothing on disk (the log still learns for this run).
    explicit SceneSoundLog(std::filesystem::path folder);

    // The sounds every scene may play, kept whatever the scene.
    static const std::vector<std::string>& shared();

    // The scene shown now. When it is another scene than before, notes that it followed the
    // one left and returns true: plan() has changed.
    bool show(int scene);
    // A clip played while `scene` was the game's scene (the scene shown may not have caught
    // up with it yet: a new scene's first sounds play before its first picture).
    void played(int scene, const std::string& clip);
    // The sounds wanted now, the scene's own before the next scenes'; none when the scene is
    // unknown (every sound is wanted).
    std::optional<std::vector<std::string>> plan() const;
    int scene() const { return scene_; }

private:
    void append(const std::string& line);

    std::filesystem::path file_;
    int scene_ = -1;
    bool known_ = false;  // the scene shown now had been seen before it was shown this time
    std::set<int> seen_;
    std::map<int, std::set<std::string>> sounds_;
    std::map<int, std::set<int>> next_;
};

}  // namespace rt::sdl
