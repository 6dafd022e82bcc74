/*
 * Logs the pictures made per scene and scale, and reads those logs to tell what may be needed
 * next. made() gathers pictures not yet in known_ into new_; show() appends them to the old
 * scene's file, loads the new scene's and collects its followers' pictures; the destructor appends
 * the last batch.
 */
#include "platform/sdl/ScenePictureLog.h"

#include <fstream>
#include <system_error>

namespace rt::sdl {
namespace {

std::set<ScenePictureLog::Picture> readPictures(const std::filesystem::path& file) {
    std::set<ScenePictureLog::Picture> out;
    std::ifstream in(file);
    int width = 0;
    std::string name;
    // A missing file gives an empty set, and reading ends at the first entry that does not parse.
    while (in >> width >> name)
        if (width > 0 && !name.empty()) out.insert({name, width});
    return out;
}

std::set<int> readScenes(const std::filesystem::path& file) {
    std::set<int> out;
    std::ifstream in(file);
    int scene = 0;
    while (in >> scene) out.insert(scene);
    return out;
}

}  // namespace

ScenePictureLog::ScenePictureLog(std::filesystem::path folder) : folder_(std::move(folder)) {}

ScenePictureLog::~ScenePictureLog() {
    writeDown();
}

std::filesystem::path ScenePictureLog::sceneFile(int scene) const {
    return folder_ / ("scene-" + std::to_string(scene) + "-" + std::to_string(scale_) + ".txt");
}

std::filesystem::path ScenePictureLog::nextFile(int scene) const {
    return folder_ / ("next-" + std::to_string(scene) + ".txt");
}

void ScenePictureLog::writeDown() {
    if (folder_.empty() || scene_ < 0 || new_.empty()) return;
    std::ofstream out(sceneFile(scene_), std::ios::app);
    for (const Picture& p : new_) out << p.second << ' ' << p.first << '\n';
    new_.clear();
}

std::vector<ScenePictureLog::Picture> ScenePictureLog::show(int scene, int scaleKey) {
    if (folder_.empty() || (scene == scene_ && scaleKey == scale_)) return {};
    // Must come before scene_ and scale_ change, since they name the file written to.
    writeDown();
    // A change of scale alone records no follower.
    if (scene_ >= 0 && scene != scene_ && !readScenes(nextFile(scene_)).count(scene))
        std::ofstream(nextFile(scene_), std::ios::app) << scene << '\n';
    scene_ = scene;
    scale_ = scaleKey;
    known_ = readPictures(sceneFile(scene));
    std::set<Picture> ahead;
    // scale_ is already the new one: showing scene 3 at 1500, with 4 in next-3.txt, reads
    // scene-4-1500.txt.
    for (const int next : readScenes(nextFile(scene)))
        for (const Picture& p : readPictures(sceneFile(next))) ahead.insert(p);
    return {ahead.begin(), ahead.end()};
}

void ScenePictureLog::made(const std::string& name, int width) {
    if (folder_.empty() || scene_ < 0) return;
    const Picture p{name, width};
    if (known_.insert(p).second) new_.push_back(p);
}

}  // namespace rt::sdl
