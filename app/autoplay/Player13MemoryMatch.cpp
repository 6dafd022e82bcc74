// The memory match: watches the intro, then turns cards two at a time, remembering every face
// it has seen open (as a child would, only by looking at turned cards), and takes a pair as
// soon as it knows both cards. On the "memory-timeout" route it leaves the board alone until
// the time bar has run out. Either way it presses the arrow of the panel that comes up.
#include <algorithm>
#include <cmath>
#include <map>
#include <string>
#include <vector>

#include "autoplay/Players.h"
#include "engine/BoxCollider2D.h"
#include "engine/SpriteRenderer.h"

namespace autoplay {
namespace {

constexpr int kCards = 14;
constexpr int kFaceUp = -1;  // the card's back is drawn below its face

class MemoryMatchPlayer : public ScenePlayer {
public:
    void play(Actions& act) override {
        for (const char* panel : {"Win", "Fail"})
            if (act.shown(panel)) {
                if (!lookedAtPanel_) {
                    lookedAtPanel_ = true;
                    step = "look at " + std::string(panel);
                    act.wait(1.5f);
                    return;
                }
                const std::string arrow = std::string(panel) + "Arrow";
                step = "press the arrow of " + std::string(panel);
                if (act.canPress(arrow)) {
                    act.tap(arrow);
                    act.wait(0.5f);
                }
                return;
            }
        if (act.shown("PopUp")) {
            step = "watch the intro";
            return;
        }
        if (act.route() == "memory-timeout") {
            waitForTheTimeOut(act);
            return;
        }
        look(act);
        const std::string next = choose(act);
        if (next.empty()) {
            step = "wait for the cards to turn";
            return;
        }
        step = "turn " + next + " (" + std::to_string(++turns_) + ")";
        act.tap(next);
    }

private:
    static std::string cardName(int i) { return "Card" + std::to_string(i); }

    static bool faceUp(const rt::GameObject& card) {
        const auto* back = card.getComponent<rt::SpriteRenderer>();
        return back && back->sortingOrder == kFaceUp;
    }

    // Remembers the picture of every card that is open now.
    void look(Actions& act) {
        for (int i = 1; i <= kCards; ++i) {
            const std::string name = cardName(i);
            const rt::GameObject* card = act.shown(name);
            if (!card || !faceUp(*card)) continue;
            if (const rt::GameObject* picture = act.shown(name + "Picture"))
                if (const auto* r = picture->getComponent<rt::SpriteRenderer>())
                    seen_[name] = r->sprite.name;
        }
    }

    // The cards as the board shows them: rows from the top, each from the left.
    static std::vector<const rt::GameObject*> inReadingOrder(Actions& act) {
        std::vector<const rt::GameObject*> cards;
        for (int i = 1; i <= kCards; ++i)
            if (const rt::GameObject* card = act.shown(cardName(i))) cards.push_back(card);
        std::sort(cards.begin(), cards.end(), [](const rt::GameObject* a, const rt::GameObject* b) {
            const rt::Vec3 p = a->transform().position(), q = b->transform().position();
            if (std::fabs(p.y - q.y) > 0.5f) return p.y > q.y;
            return p.x < q.x;
        });
        return cards;
    }

    // The next card to turn, or "" while the board takes no press.
    std::string choose(Actions& act) const {
        std::vector<std::string> free;  // face down and pressable, in reading order
        std::string open;               // the first card of this try
        for (const rt::GameObject* card : inReadingOrder(act)) {
            const bool found = card->getComponent<rt::BoxCollider2D>() == nullptr;
            if (act.canPress(card->name()))
                free.push_back(card->name());
            else if (!found && faceUp(*card))
                open = card->name();
        }
        if (free.empty()) return "";
        auto known = [&](const std::string& name) { return seen_.find(name) != seen_.end(); };
        auto unseen = [&]() -> std::string {
            for (const std::string& name : free)
                if (!known(name)) return name;
            return free.front();
        };
        if (!open.empty()) {
            for (const std::string& name : free)
                if (known(name) && known(open) && seen_.at(name) == seen_.at(open)) return name;
            return unseen();
        }
        for (const std::string& a : free)
            for (const std::string& b : free)
                if (a != b && known(a) && known(b) && seen_.at(a) == seen_.at(b)) return a;
        return unseen();
    }

    // Step names follow the bar's whole units of width, so the wait shows progress.
    void waitForTheTimeOut(Actions& act) {
        int left = 0;
        if (const rt::GameObject* bar = act.shown("TimeBar"))
            if (const auto* r = bar->getComponent<rt::SpriteRenderer>())
                left = static_cast<int>(r->size.x * 4);
        step = "let the time run out (" + std::to_string(left) + " quarters left)";
        act.wait(0.5f);
    }

    std::map<std::string, std::string> seen_;  // card name -> the picture seen on it
    int turns_ = 0;
    bool lookedAtPanel_ = false;
};

}  // namespace

std::unique_ptr<ScenePlayer> makeMemoryMatchPlayer() {
    return std::make_unique<MemoryMatchPlayer>();
}

}  // namespace autoplay
