// Small built-in components: bounds, clicks, copies.
#include <algorithm>
#include <cmath>

#include "engine/Animator.h"
#include "engine/BoxCollider2D.h"
#include "engine/Button.h"
#include "engine/Camera.h"
#include "engine/Canvas.h"
#include "engine/GameObject.h"
#include "engine/Image.h"
#include "engine/ParticleSystem.h"
#include "engine/SpriteRenderer.h"
#include "engine/Text.h"
#include "engine/Time.h"
#include "engine/World.h"

namespace rt {
namespace {

// Builds a rectangle from its centre and half extents. A mirrored object has a negative scale, so
// the extents take the absolute value: width 100 at scale -2 gives a half width of 100. The offset
// keeps the sign, so it flips to the other side with the object.
Rect boxAt(const Transform& t, Vec2 size, Vec2 offset = {}) {
    const Vec3 s = t.lossyScale();
    const Vec3 p = t.position();
    return {{p.x + offset.x * s.x, p.y + offset.y * s.y},
            {std::fabs(size.x * s.x) / 2, std::fabs(size.y * s.y) / 2}};
}

}  // namespace

Rect SpriteRenderer::bounds() const {
    return boxAt(transform(), size);
}

void Image::setFillAmount(float amount) {
    fillAmount_ = std::clamp(amount, 0.f, 1.f);
}
Rect Image::bounds() const {
    return boxAt(transform(), size);
}

void Button::click() {
    const auto handlers = handlers_;
    for (const auto& h : handlers)
        if (h) h();
}
Rect Button::hitBounds() const {
    // An Image on the same object takes precedence, and the button's own size is then ignored.
    if (const Image* img = gameObject().getComponent<Image>()) return img->bounds();
    return boxAt(transform(), size);
}

void Animator::update() {
    playTime_ += world().time().deltaTime;
}
Animator::Pose Animator::pose() const {
    constexpr float kTau = 6.2831853f;
    // Turns elapsed time into radians, one full turn per cycle, for the sine motions below.
    const float phase = playTime_ * speed * kTau;
    Pose p;
    switch (motion) {
        case Motion::None:
            break;
        case Motion::Spin:
            p.rotation = -playTime_ * speed * 360.f;
            break;
        case Motion::Bob:
            p.lift = 12 * std::sin(phase);
            break;
        case Motion::Pulse:
            p.scale = 1 + 0.06f * std::sin(phase);
            break;
        case Motion::Wiggle:
            p.rotation = 8 * std::sin(phase);
            break;
        case Motion::Pour:
            // Sways between -30 and -20 degrees, so the picture stays tilted to one side
            // throughout.
            p.rotation = -25 + 5 * std::sin(phase);
            break;
        case Motion::Fall: {
            // Capping at 1 holds the picture at the bottom. With speed 2 and reach 100, 0.25 s
            // gives t = 0.5 and a lift of -25; from 0.5 s on it stays at -100.
            const float t = std::min(1.f, playTime_ * speed);
            p.lift = -reach * t * t;
            break;
        }
    }
    return p;
}

void ParticleSystem::play() {
    playing_ = true;
    // Playing again while still running restarts the clock, so a burst gets its full duration once
    // more.
    time_ = 0;
    ++playCount_;
    if (alive()) world().trace("particles " + gameObject().name());
}
void ParticleSystem::stop() {
    playing_ = false;
}
void ParticleSystem::update() {
    if (!playing_) return;
    time_ += world().time().deltaTime;
    // Only bursts end by themselves; other emitter kinds go on until stop().
    if (emitter.kind == EmitterKind::Burst && time_ >= emitter.duration) playing_ = false;
}

Vec3 Camera::screenToWorldPoint(Vec3 screen) const {
    const Vec2 px = world().screenSize();
    const Vec3 eye = transform().position();
    const float h = 2 * orthographicSize, w = h * aspect;
    // Screen y grows downwards and world y upwards, hence the swapped subtraction. With the camera
    // at the origin, size 500 and aspect 1.5, the top left pixel maps to (-750, 500). The lower
    // limit of 1 avoids dividing by zero on a screen without size.
    return {eye.x + (screen.x / std::max(1.f, px.x) - 0.5f) * w,
            eye.y + (0.5f - screen.y / std::max(1.f, px.y)) * h, 0};
}
Vec3 Camera::worldToScreenPoint(Vec3 world) const {
    const Vec2 px = gameObject().world().screenSize();
    const Vec3 eye = transform().position();
    const float h = 2 * orthographicSize, w = h * aspect;
    // The inverse of screenToWorldPoint: the camera's own position lands in the middle of the
    // screen.
    return {((world.x - eye.x) / w + 0.5f) * px.x, (0.5f - (world.y - eye.y) / h) * px.y, 0};
}
std::unique_ptr<Component> Camera::clone() const {
    auto copy = std::make_unique<Camera>(*this);
    copy->isMain = false;
    return copy;
}

Rect BoxCollider2D::worldBounds() const {
    return boxAt(transform(), size, offset);
}

}  // namespace rt
