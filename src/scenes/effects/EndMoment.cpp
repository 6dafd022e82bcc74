#include "scenes/effects/EndMoment.h"

#include <algorithm>
#include <cmath>
#include <string>
#include <vector>

#include "engine/Animator.h"
#include "engine/Button.h"
#include "engine/Component.h"
#include "engine/Handle.h"
#include "engine/Image.h"
#include "engine/Sequence.h"
#include "engine/Transform.h"
#include "engine/Tweens.h"
#include "runtime/Runtime.h"
#include "scenes/Kit.h"
#include "scenes/effects/Celebration.h"
#include "scenes/effects/Effects.h"
#include "scenes/effects/Stickers.h"
#include "scenes/friend/Friend.h"

namespace scenes::kit {
namespace {

constexpr int kOrder = 30;  // above the scene and its heads-up display, below the settings
constexpr rt::Vec3 kMiddle{0, 60, 0};
constexpr float kPopSeconds = 0.5f;
constexpr float kOutSeconds = 0.6f;
constexpr float kHoldSeconds = kMomentSeconds - kPopSeconds - kOutSeconds;
constexpr float kJumpHeight = 60;
constexpr float kWayOnPopSeconds = 0.35f;

// The friend hops up once; it cheers at the stage's own "wow", heard a frame later.
void friendJumps(rt::Runtime& rt) {
    rt::GameObject* f = findFriend(rt);
    if (!f || !f->activeInHierarchy()) return;
    // The hop is in canvas units; the friend's own position is in its parent's units (world
    // units for a friend standing on its own canvas).
    const rt::Transform* parent = f->transform().parent();
    const float perCanvasUnit = parent ? kCanvasScale / parent->lossyScale().y : kCanvasScale;
    if (!(perCanvasUnit > 0) || !std::isfinite(perCanvasUnit)) return;
    rt::tween::localJump(*f, f->transform().localPosition(), kJumpHeight * perCanvasUnit, 1,
                         kPopSeconds);
}

// An end without a "wow" of its own still has the friend cheer.
void friendCheers(rt::Runtime& rt) {
    if (friendLook(rt) != FriendLook::Cheering) friendCue(rt, FriendCue::Cheer);
}

// Holds its way on back until the moment shown with its first showing is over.
class MomentBeforeWayOn : public rt::Component {
public:
    MomentDef def;

protected:
    void onEnable() override {
        if (played_) return;
        played_ = true;
        rt::GameObject& wayOn = gameObject();
        const rt::Vec3 size = wayOn.transform().localScale();
        wayOn.transform().setLocalScale({0, 0, 0});
        if (auto* b = wayOn.getComponent<rt::Button>()) b->setEnabled(false);
        playMoment(runtime(), def, [self = rt::Handle<rt::GameObject>(&wayOn), size] {
            rt::GameObject* o = self.get();
            if (!o) return;
            // It takes presses once it has popped in to its whole size.
            rt::tween::scale(*o, size, kWayOnPopSeconds).ease(rt::Ease::OutBack).onComplete([self] {
                if (rt::GameObject* w = self.get())
                    if (auto* b = w->getComponent<rt::Button>()) b->setEnabled(true);
            });
        });
    }

private:
    bool played_ = false;
};

}  // namespace

namespace {

// The sticker the moment gives, kept in the book; null for none, and one log line for a name
// the book does not know.
const stickers::Sticker* keepSticker(rt::Runtime& rt, const MomentDef& def) {
    if (def.sticker.empty()) return nullptr;
    const stickers::Sticker* sticker = stickers::find(def.sticker);
    if (sticker)
        stickers::keep(rt.prefs(), def.sticker);
    else
        rt.log().info("unknown sticker: " + def.sticker);
    return sticker;
}

// One picture of a thing in the scene as it is now, in canvas units.
struct Piece {
    std::string art;
    rt::Vec2 at;
    rt::Vec2 size;
    rt::Color tint;
};

void takePieces(const rt::GameObject& o, std::vector<Piece>& pieces) {
    if (!o.activeInHierarchy()) return;
    const auto* image = o.getComponent<rt::Image>();
    if (image && !image->sprite.empty()) {
        const rt::Vec3 at = o.transform().position() * (1 / kCanvasScale);
        const rt::Vec3 scale = o.transform().lossyScale() * (1 / kCanvasScale);
        pieces.push_back({.art = image->sprite.name,
                          .at = {at.x, at.y},
                          .size = {image->size.x * scale.x, image->size.y * scale.y},
                          .tint = image->color});
    }
    for (const rt::Transform* child : o.transform().children())
        takePieces(child->gameObject(), pieces);
}

// Draws the pieces on `picture`, fitted into `size` around its middle.
void drawPieces(rt::Runtime& rt, rt::GameObject& picture, const std::vector<Piece>& pieces,
                rt::Vec2 size) {
    if (pieces.empty()) return;
    float left = pieces.front().at.x, right = left, bottom = pieces.front().at.y, top = bottom;
    for (const Piece& p : pieces) {
        left = std::min(left, p.at.x - p.size.x / 2);
        right = std::max(right, p.at.x + p.size.x / 2);
        bottom = std::min(bottom, p.at.y - p.size.y / 2);
        top = std::max(top, p.at.y + p.size.y / 2);
    }
    const float across = right - left, high = top - bottom;
    if (!(across > 0) || !(high > 0)) return;
    const float fit = std::min(size.x / across, size.y / high);
    const rt::Vec2 middle{(left + right) / 2, (bottom + top) / 2};
    for (std::size_t i = 0; i < pieces.size(); ++i) {
        const Piece& p = pieces[i];
        prop(rt, &picture,
             {.name = picture.name() + "Piece" + std::to_string(i + 1),
              .at = {(p.at.x - middle.x) * fit, (p.at.y - middle.y) * fit, 0},
              .art = p.art,
              .size = p.size * fit,
              .tint = p.tint});
    }
}

// The pictures of a moment's picture taken from the scene's objects, as they are now.
std::vector<Piece> piecesOf(rt::Runtime& rt, const MomentPicture& picture) {
    std::vector<Piece> pieces;
    for (const std::string& name : picture.takenFrom) {
        if (const rt::GameObject* o = rt.findIncludingInactive(name))
            takePieces(*o, pieces);
        else
            rt.log().info("no object for the moment's picture: " + name);
    }
    return pieces;
}

// The glow behind the pictures and the pictures side by side, all at no size yet.
struct MomentParts {
    rt::GameObject* glow = nullptr;
    std::vector<rt::GameObject*> shown;
};

MomentParts addMomentParts(rt::Runtime& rt, rt::GameObject& layer, const MomentDef& def) {
    constexpr float kGap = 40;
    float across = 0;
    for (const MomentPicture& p : def.pictures) across += p.size.x + kGap;
    across = std::max(0.f, across - kGap);
    MomentParts parts;
    rt::GameObject& glow = prop(rt, &layer,
                                {.name = "MomentGlow",
                                 .at = kMiddle,
                                 .art = "ui/moment_glow",
                                 // No wider than the middle of the picture: the friend
                                 // cheers beside it, its face clear of the rays.
                                 .size = {std::clamp(across + 260, 760.f, 1100.f), 760}});
    glow.transform().setLocalScale({0, 0, 0});
    glow.addComponent<rt::Animator>().motion = rt::Motion::Spin;
    glow.getComponent<rt::Animator>()->speed = 0.08f;
    parts.glow = &glow;
    float left = -across / 2;
    for (std::size_t i = 0; i < def.pictures.size(); ++i) {
        const MomentPicture& picture = def.pictures[i];
        const rt::Vec3 at = kMiddle + rt::Vec3{left + picture.size.x / 2, 0, 0};
        const std::string name = "MomentPicture" + std::to_string(i + 1);
        const std::vector<Piece> pieces = piecesOf(rt, picture);
        rt::GameObject& p = prop(rt, &layer,
                                 {.name = name,
                                  .at = at,
                                  .art = pieces.empty() ? picture.art : "",
                                  .size = picture.size});
        drawPieces(rt, p, pieces, picture.size);
        left += picture.size.x + kGap;
        p.transform().setLocalScale({0, 0, 0});
        parts.shown.push_back(&p);
    }
    return parts;
}

// The end of the moment: the pictures fly into the sticker book when there is a sticker, else
// they shrink away with the glow.
void momentGoes(rt::Runtime& rt, rt::Sequence& steps, rt::GameObject& layer,
                const MomentParts& parts, bool toTheBook) {
    rt::GameObject& glow = *parts.glow;
    if (toTheBook) {
        // What was made goes into the book, like a dessert's sticker.
        rt::GameObject& book = bookInCorner(rt, layer, "MomentBook");
        steps.scale(book, 1, kOutSeconds / 3, rt::Ease::OutBack)
            .with()
            .scale(glow, 0, kOutSeconds / 3, rt::Ease::InBack);
        for (rt::GameObject* p : parts.shown)
            steps.with()
                .localMove(*p, kStickerBookCorner, kOutSeconds, rt::Ease::InOutQuad)
                .with()
                .scale(*p, 0.2f, kOutSeconds, rt::Ease::InOutQuad);
    } else {
        steps.scale(glow, 0, kOutSeconds, rt::Ease::InBack);
        for (rt::GameObject* p : parts.shown)
            steps.with().scale(*p, 0, kOutSeconds, rt::Ease::InBack);
    }
}

}  // namespace

void playMoment(rt::Runtime& rt, const MomentDef& def, std::function<void()> then) {
    const stickers::Sticker* sticker = keepSticker(rt, def);
    rt::GameObject& layer = canvas(rt, "EndMoment", kOrder);
    const MomentParts parts = addMomentParts(rt, layer, def);
    rt::EmitterSettings burst = effects::stars(rt::Color::rgb(0xffd23f));
    burst.count = 70;
    burst.speed = 700;
    effect(rt, &layer, "MomentStars", kMiddle, burst).play();
    playRewardSound(layer, "moment-tada");
    friendJumps(rt);

    rt::Sequence steps(layer);
    steps.scale(*parts.glow, 1, kPopSeconds, rt::Ease::OutBack);
    for (rt::GameObject* p : parts.shown) steps.with().scale(*p, 1, kPopSeconds, rt::Ease::OutBack);
    steps.call([&rt] { friendCheers(rt); }).wait(kHoldSeconds);
    momentGoes(rt, steps, layer, parts, sticker != nullptr);
    layerGoesLast(rt, steps, layer, std::move(then));
}

std::function<void(std::function<void()>)> momentFirst(rt::Runtime& rt, MomentDef def) {
    return [&rt, def = std::move(def)](std::function<void()> then) {
        playMoment(rt, def, std::move(then));
    };
}

void momentBeforeWayOn(rt::GameObject& wayOn, MomentDef def) {
    wayOn.addComponent<MomentBeforeWayOn>().def = std::move(def);
}

void momentBeforeWayOn(rt::Runtime& rt, const std::string& wayOn, MomentDef def) {
    rt::GameObject* o = rt.findIncludingInactive(wayOn);
    if (!o) {
        rt.log().info("no way on for the end's moment: " + wayOn);
        return;
    }
    momentBeforeWayOn(*o, std::move(def));
}

}  // namespace scenes::kit
