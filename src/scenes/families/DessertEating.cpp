#include "scenes/families/DessertEating.h"

#include <algorithm>
#include <cmath>
#include <string>
#include <utility>

#include "engine/Canvas.h"
#include "engine/Image.h"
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
// World units: the top of what is fed stops this far above the middle of the friend's mouth
// (its upper lip), well below its eyes; what hangs below it stays this far above the bottom
// edge of the picture, the dessert drawn a little smaller on its way when it is too tall.
constexpr float kLip = 0.08f;
constexpr float kScreenBottom = -5;
constexpr float kAboveBottom = 0.1f;
constexpr float kSmallest = 0.5f;
// On its way it first comes down beside the friend, this far below the mouth and clear of the
// face by this much, then goes up to the mouth: it never passes over the eyes.
constexpr float kBelowFirst = 0.5f;
constexpr float kBeside = 0.5f;
constexpr float kBesideSeconds = 0.25f;

// How far the shown pictures of `o` and everything below it reach up and down (world units).
void reach(const rt::GameObject& o, float& top, float& bottom, float& half, bool& any) {
    if (!o.activeInHierarchy()) return;
    if (const auto* img = o.getComponent<rt::Image>();
        img && img->enabled() && img->color.a > 0 && !(img->filled && img->fillAmount() <= 0)) {
        const rt::Rect box = img->bounds();
        top = any ? std::max(top, box.top()) : box.top();
        bottom = any ? std::min(bottom, box.bottom()) : box.bottom();
        const float x = o.transform().position().x;
        half = std::max({half, std::fabs(box.left() - x), std::fabs(box.right() - x)});
        any = true;
    }
    for (const rt::Transform* child : o.transform().children())
        reach(child->gameObject(), top, bottom, half, any);
}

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
    return space.transform().inverseTransformPoint(kit::friendRestingMouth(rt));
}

namespace {

// Where a carried dessert goes to be bitten: `at` with its top at the lip and its bite point
// under the mouth, `beside` the face first, and how much smaller it is drawn on the way.
struct Approach {
    rt::Vec3 at;
    rt::Vec3 beside;
    float shrink = 1;
};

Approach approach(rt::Runtime& rt, const rt::GameObject& c, rt::Vec3 mouth, rt::Vec3 rest,
                  rt::Vec3 bitePoint, rt::Vec3 mouthFallback) {
    const rt::Transform* parent = c.transform().parent();
    const rt::Vec3 scale = c.transform().localScale();
    // The dessert comes up to the mouth from below: the top of what is left of it at the
    // lip, its bite point under the mouth; too tall to fit between the lip and the bottom
    // of the picture, it is drawn smaller on the way.
    rt::Vec3 at = mouth - rt::scaled(bitePoint, scale);
    float shrink = 1;
    float top = 0, bottom = 0, half = 0;
    bool any = false;
    reach(c, top, bottom, half, any);
    rt::Vec3 beside = at;
    if (parent && any) {
        const rt::Transform& p = *parent;
        const float origin = c.transform().position().y;
        const rt::Vec3 lipWorld =
            (kit::findFriend(rt) ? kit::friendRestingMouth(rt) : p.transformPoint(mouthFallback)) +
            rt::Vec3{0, kLip, 0};
        const float room = lipWorld.y - (kScreenBottom + kAboveBottom);
        const float height = top - bottom;
        if (height > room && height > 0) shrink = std::max(kSmallest, room / height);
        // Where the origin stands, in world units, with its top at the lip.
        const float originY = lipWorld.y - (top - origin) * shrink;
        const rt::Vec3 local = p.inverseTransformPoint({0, originY, 0});
        at = {mouth.x - bitePoint.x * scale.x * shrink, local.y, rest.z};
        // Beside the face first, on the side it comes from, and lower.
        const float perWorld =
            std::fabs(p.inverseTransformPoint({1, 0, 0}).x - p.inverseTransformPoint({}).x);
        const float side = rest.x < at.x ? -1.f : 1.f;
        const float away = (half * shrink + kBeside) * perWorld;
        beside = {at.x + side * away, at.y - kBelowFirst * perWorld, rest.z};
    }
    return {at, beside, shrink};
}

}  // namespace

DessertSteps::Show feed(rt::GameObject& carried, rt::Vec3 rest, rt::Vec3 bitePoint,
                        std::function<void()> bite, rt::Vec3 mouthFallback, float lift) {
    return [handle = rt::Handle<rt::GameObject>(&carried), rest, bitePoint, bite = std::move(bite),
            mouthFallback, lift](rt::Sequence& s) {
        rt::GameObject* c = handle.get();
        if (!c) return;
        rt::Runtime& rt = c->runtime();
        const rt::Transform* parent = c->transform().parent();
        const rt::Vec3 mouth =
            parent ? mouthIn(rt, parent->gameObject(), mouthFallback) : mouthFallback;
        const rt::Vec3 scale = c->transform().localScale();
        const Approach way = approach(rt, *c, mouth, rest, bitePoint, mouthFallback);
        const rt::Vec3 at = way.at, beside = way.beside;
        const float shrink = way.shrink;
        const rt::Vec3 lifted = rest + rt::Vec3{0, lift, 0};
        s.call([handle] {
            if (rt::GameObject* o = handle.get()) setInFrontOfFriend(*o, true);
        });
        if (lift != 0) s.localMove(*c, lifted, kLiftSeconds, rt::Ease::OutQuad);
        s.call([&rt] { kit::friendCue(rt, kit::FriendCue::OpenMouth); });
        s.localMove(*c, beside, kBesideSeconds, rt::Ease::InOutQuad);
        if (shrink < 1) s.with().scale(*c, scale * shrink, kBesideSeconds, rt::Ease::InOutQuad);
        // Up to the mouth from below.
        s.localMove(*c, {at.x, at.y, rest.z}, kToMouthSeconds - kBesideSeconds, rt::Ease::OutQuad);
        s.call([&rt, bite] {
             kit::friendCue(rt, kit::FriendCue::Chew);
             if (bite) bite();
         }).wait(kChewSeconds);
        // Away from the face the way it came, down beside it first.
        s.localMove(*c, beside, kBackSeconds / 2, rt::Ease::InQuad);
        if (lift != 0)
            s.localMove(*c, lifted, kBackSeconds / 2, rt::Ease::OutQuad);
        else
            s.localMove(*c, rest, kBackSeconds / 2, rt::Ease::OutQuad);
        if (shrink < 1) s.with().scale(*c, scale, kBackSeconds / 2, rt::Ease::OutQuad);
        // Back down into its stand, where it stays until the next mouthful.
        if (lift != 0) s.localMove(*c, rest, kLiftSeconds, rt::Ease::InOutQuad);
        s.call([handle] {
            if (rt::GameObject* o = handle.get()) setInFrontOfFriend(*o, false);
        });
    };
}

}  // namespace scenes::dessert
