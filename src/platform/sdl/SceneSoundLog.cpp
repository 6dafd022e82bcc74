/*
 * Learns which clips each scene plays and which scenes follow it, and builds from that the list of
 * sounds wanted for the current scene. The constructor loads the saved lines into three tables;
 * show() and played() add to them and append a line only when an entry is new. plan() reads the
 * tables for the scene last given to show().
 */
#include "platform/sdl/SceneSoundLog.h"

#include <algorithm>
#include <fstream>
#include <sstream>
#include <system_error>

namespace rt::sdl {

SceneSoundLog::SceneSoundLog(std::filesystem::path folder) {
    if (folder.empty()) return;
    std::error_code ec;
    std::filesystem::create_directories(folder, ec);
    // file_ stays empty here, so append() writes nothing and the tables last for this run only.
    if (ec) return;
    file_ = folder / "sounds.txt";
    std::ifstream in(file_);
    std::string line;
    while (std::getline(in, line)) {
        std::istringstream words(line);
        std::string kind;
        int scene = -1;
        if (!(words >> kind >> scene) || scene < 0) continue;
        if (kind == "scene") {
            seen_.insert(scene);
        } else if (kind == "next") {
            int next = -1;
            if (words >> next && next >= 0) next_[scene].insert(next);
        } else if (kind == "sound") {
            std::string clip;
            // The rest of the line is the clip, so a name may hold spaces: "sound 3 big bell"
            // gives scene 3 the clip "big bell".
            std::getline(words >> std::ws, clip);
            if (!clip.empty()) sounds_[scene].insert(clip);
        }
    }
}

const std::vector<std::string>& SceneSoundLog::shared() {
    // The tune, the buttons' click (and the pop a clip of no sound of its own plays), the
    // friend's voice: every scene has them.
    static const std::vector<std::string> names = {
        "music", "Clicked", "pop", "friend-yum", "friend-giggle", "friend-oops", "friend-hooray"};
    return names;
}

void SceneSoundLog::append(const std::string& line) {
    if (!file_.empty()) std::ofstream(file_, std::ios::app) << line << '\n';
}

bool SceneSoundLog::show(int scene) {
    if (scene == scene_) return false;
    // scene_ is -1 until the first call, so the first scene is recorded as following nothing.
    if (scene_ >= 0 && next_[scene_].insert(scene).second)
        append("next " + std::to_string(scene_) + " " + std::to_string(scene));
    // Looked up before the insert below; after it every scene would count as known and plan()
    // would never ask for all sounds.
    known_ = seen_.count(scene) > 0;
    if (!known_) {
        seen_.insert(scene);
        append("scene " + std::to_string(scene));
    }
    scene_ = scene;
    return true;
}

void SceneSoundLog::played(int scene, const std::string& clip) {
    if (scene < 0 || clip.empty()) return;
    const auto& common = shared();
    // Shared clips are in every plan already, so they are not recorded per scene.
    if (std::find(common.begin(), common.end(), clip) != common.end()) return;
    if (sounds_[scene].insert(clip).second) append("sound " + std::to_string(scene) + " " + clip);
}

std::optional<std::vector<std::string>> SceneSoundLog::plan() const {
    if (!known_) return std::nullopt;
    std::vector<std::string> out = shared();
    auto add = [&out](int scene, const auto& table) {
        auto it = table.find(scene);
        if (it == table.end()) return;
        for (const std::string& clip : it->second)
            if (std::find(out.begin(), out.end(), clip) == out.end()) out.push_back(clip);
    };
    add(scene_, sounds_);
    if (auto it = next_.find(scene_); it != next_.end())
        for (const int next : it->second) add(next, sounds_);
    return out;
}

}  // namespace rt::sdl
