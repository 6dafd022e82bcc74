#pragma once
// A list of parameterless callbacks that components subscribe to and unsubscribe from.
// Raising walks a copy, so a callback may subscribe or unsubscribe while it runs.
#include <functional>
#include <utility>
#include <vector>

class Callbacks {
public:
    using Id = int;
    Id subscribe(std::function<void()> callback) {
        entries_.emplace_back(next_, std::move(callback));
        return next_++;
    }
    void unsubscribe(Id id) {
        std::erase_if(entries_, [id](const auto& e) { return e.first == id; });
    }
    bool empty() const { return entries_.empty(); }
    void raise() const {
        if (entries_.empty()) return;
        const auto copy = entries_;
        for (const auto& e : copy)
            if (e.second) e.second();
    }

private:
    std::vector<std::pair<Id, std::function<void()>>> entries_;
    Id next_ = 1;
};
