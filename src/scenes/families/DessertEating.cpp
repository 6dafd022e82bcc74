/*
 * Plays mouthfuls as tweens and keeps the count of bites in the picture's name, not in a field.
 * feed() returns a function that fills a Sequence when it is run: the carried thing goes to the
 * mouth that mouthIn() finds, the caller's bite runs there, and the thing goes back. takeBite()
 * fits that callback: it reads the count with biteOf(), asks bittenArt() for the next picture and
 * hides the toppings above the new edge.
 */
#include "scenes/families/DessertEating.h"

#include <string>
#include <utility>

#include "runtime/Canvas.h"
#include "runtime/Image.h"
#include "scenes/friend/Friend.h"

namespace scenes::dessert {
namespace {

constexpr const char* kBite = "_bite";
constexpr float kToMouthSeconds = 0.45f;
constexpr float kChewSeconds = 0.35f;
constexpr float kBackSeconds = 0.4f;
constexpr float kLiftSeconds = 0.25f;
constexpr int kWithTheDessert = 5;   // the dessert canvas's order
constexpr int kInFrontOfFriend = 7;  // the friend draws at 6

// The bite a picture shows: 0 for the whole part.
int biteOf(const std::string& art, std::size_t* base) {
    // Only the last "_bite" counts, and only with nothing but digits after it: "cone_bite2" gives
    // base "cone" and bite 2, while "cone" and "cone_bitex" are whole parts with their full name
    // as base.
    const std::size_t at = art.rfind(kBite);
    *base = art.size();
    if (at == std::string::npos) return 0;
    const std::string number = art.substr(at + std::string(kBite).size());
    if (number.empty() || number.find_first_not_of("0123456789") != std::string::npos) return 0;
    *base = at;
    return std::stoi(number);
}

}  // namespace

void setInFrontOfFriend(rt::GameObject& carried, bool inFront) {
    if (auto* c = carried.getComponent<rt::Canvas>())
        c->sortingOrder = inFront ? kInFrontOfFriend : kWithTheDessert;
}

std::string bittenArt(const std::string& art, int bites) {
    std::size_t base = 0;
    const int bite = biteOf(art, &base);
    // With bites = 3, "cone" leads to "cone_bite1" and "cone_bite3" to the empty string, which
    // takeBite() takes as eaten up.
    if (bite >= bites) return {};
    return art.substr(0, base) + kBite + std::to_string(bite + 1);
}

void takeBite(rt::GameObject& part, int bites) {
    auto* picture = part.getComponent<rt::Image>();
    if (!picture) {
        part.setActive(false);
        return;
    }
    std::size_t base = 0;
    const int bite = biteOf(picture->sprite.name, &base) + 1;
    const std::string next = bittenArt(picture->sprite.name, bites);
    if (next.empty()) {
        part.setActive(false);
        return;
    }
    picture->sprite = {next};
    // What is left after bite k of (bites + 1): the part below a line that comes down from its
    // top; toppings above the line are eaten with the bite.
    const float h = picture->size.y;
    // `bite` already counts the one being taken. With h = 200 and bites = 3 the line is at y 50
    // after the first bite and at -50 after the third, measured from the part's centre.
    const float line = h / 2 - h * static_cast<float>(bite) / static_cast<float>(bites + 1);
    for (rt::Transform* child : part.transform().children())
        if (child->gameObject().name().find("Topping") != std::string::npos &&
            child->localPosition().y > line)
            child->gameObject().setActive(false);
}

rt::Vec3 mouthIn(rt::Runtime& rt, const rt::GameObject& space, rt::Vec3 fallback) {
    if (!kit::findFriend(rt)) return fallback;
    return space.transform().inverseTransformPoint(kit::friendMouth(rt));
}

DessertSteps::Show feed(rt::GameObject& carried, rt::Vec3 rest, rt::Vec3 bitePoint,
                        std::function<void()> bite, rt::Vec3 mouthFallback, float lift) {
    return [handle = rt::Handle<rt::GameObject>(&carried), rest, bitePoint, bite = std::move(bite),
            mouthFallback, lift](rt::Sequence& s) {
        rt::GameObject* c = handle.get();
        if (!c) return;
        rt::Runtime& rt = rt::Runtime::get();
        const rt::Transform* parent = c->transform().parent();
        const rt::Vec3 mouth =
            parent ? mouthIn(rt, parent->gameObject(), mouthFallback) : mouthFallback;
        // Where `carried` stands when its bite point is at the mouth.
        const rt::Vec3 scale = c->transform().localScale();
        // With the mouth at (300, 200), a bite point (0, 100) and scale 0.5, `carried` stops at
        // (300, 150).
        const rt::Vec3 at = mouth - rt::scaled(bitePoint, scale);
        const rt::Vec3 lifted = rest + rt::Vec3{0, lift, 0};
        s.call([handle] {
            if (rt::GameObject* o = handle.get()) setInFrontOfFriend(*o, true);
        });
        if (lift != 0) s.localMove(*c, lifted, kLiftSeconds, rt::Ease::OutQuad);
        s.call([] { kit::friendCue(rt::Runtime::get(), kit::FriendCue::OpenMouth); })
            .localMove(*c, {at.x, at.y, rest.z}, kToMouthSeconds, rt::Ease::InOutQuad)
            .call([bite] {
                kit::friendCue(rt::Runtime::get(), kit::FriendCue::Chew);
                if (bite) bite();
            })
            .wait(kChewSeconds);
        if (lift != 0) s.localMove(*c, lifted, kBackSeconds, rt::Ease::InOutQuad);
        // Without a lift this is the whole way back; with one, only the short way down from
        // `lifted`.
        s.localMove(*c, rest, lift != 0 ? kLiftSeconds : kBackSeconds, rt::Ease::InOutQuad)
            .call([handle] {
                if (rt::GameObject* o = handle.get()) setInFrontOfFriend(*o, false);
            });
    };
}

}  // namespace scenes::dessert
