#pragma once
// Scene builders, registered by build index and name. A builder creates the scene's objects
// and components and sets their fields; the runtime then runs the creation hooks.
#include <functional>
#include <map>
#include <string>

namespace rt {

class Runtime;

class SceneRegistry {
public:
    using Builder = std::function<void(Runtime&)>;
    struct Entry {
        std::string name;
        Builder build;
    };
    void add(int buildIndex, std::string name, Builder build) {
        entries_[buildIndex] = {std::move(name), std::move(build)};
    }
    const Entry* find(int buildIndex) const {
        auto it = entries_.find(buildIndex);
        return it == entries_.end() ? nullptr : &it->second;
    }
    const std::map<int, Entry>& entries() const { return entries_; }

private:
    std::map<int, Entry> entries_;
};

}  // namespace rt
