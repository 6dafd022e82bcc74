/*
 * Carries an object through press, drag and release, with isColide as the gate: a press sets it,
 * and drags and releases do nothing while it is false. The press records the finger offset,
 * position and scale that the later steps use. A release disables the collider and moves the
 * object back, and finishRelease then restores the collider and sorting layer, either at once or
 * when the glide completes. Events are raised last, so subscribers see the state already updated.
 */
#include "interaction/Drag.h"

#include "engine/Animator.h"
#include "engine/BoxCollider2D.h"
#include "engine/Ref.h"
#include "engine/SpriteRenderer.h"
#include "engine/Tweens.h"
#include "runtime/Runtime.h"
#include "shell/SettingController.h"

namespace {

// Sprite renderers of the object and of its active descendants.
template <class F>
void forEachRenderer(rt::GameObject& obj, F&& f) {
    // The active check below covers children only; the object passed in is visited whatever its
    // state.
    for (auto* r : obj.getComponents<rt::SpriteRenderer>()) f(*r);
    for (rt::Transform* child : obj.transform().children())
        if (child->gameObject().activeInHierarchy()) forEachRenderer(child->gameObject(), f);
}

}  // namespace

void Drag::start() {
    originalScale = transform().localScale();
}

void Drag::update() {
    if (auto* indicator = ind.get()) indicator->setActive(!isColide);
}

bool Drag::gamePaused() {
    // The scene's settings panel decides whether play is paused.
    const std::uint64_t sceneLoad = runtime().sceneLoadCount();
    // The flag forces the first lookup; after that a changed load count means the held controller
    // was found in an earlier scene.
    if (!settingsLookedUp_ || settingsSceneLoad_ != sceneLoad) {
        settings_ = world().findObjectOfType<SettingController>();
        settingsSceneLoad_ = sceneLoad;
        settingsLookedUp_ = true;
    }
    SettingController* settings = settings_.get();
    if (settings && !settings->gameObject().activeInHierarchy()) settings = nullptr;
    if (!settings) {
        if (!missingSettingsLogged_) {
            missingSettingsLogged_ = true;
            log().info("missing reference: SettingController in scene " +
                       runtime().activeSceneName());
        }
        return false;
    }
    return settings->paused();
}

void Drag::setIndicatorColor(rt::Color color) {
    auto* indicator = rt::need(ind, "Drag.ind");
    if (!indicator) return;
    if (auto* r = indicator->getComponent<rt::SpriteRenderer>())
        r->color = color;
    else
        log().info("missing reference: Drag.ind sprite renderer");
}

void Drag::onPointerDown(const rt::PointerEvent& event) {
    if (gamePaused()) return;
    transform().setAsLastSibling();
    if (isColide) return;
    isColide = true;
    // Keeps the grabbed spot under the finger: object at x 3, press at x 2 gives 1, so a finger at
    // x 5 puts the object at x 6.
    offset = transform().position() - event.world;
    originalPosition = transform().position();
    rt::tween::kill(gameObject());
    // Read before the next line overwrites the scale, so a release can tween back to it.
    assemblingScale = transform().localScale().x;
    transform().setLocalScale(originalScale);
    forEachRenderer(gameObject(), [](rt::SpriteRenderer& r) { r.color = rt::Color::white(); });
    if (showIndicator) setIndicatorColor(rt::Color::white());
    forEachRenderer(gameObject(), [](rt::SpriteRenderer& r) { r.sortingLayerName = "Drag"; });
    if (isAnimate)
        if (auto* animator = gameObject().getComponent<rt::Animator>()) animator->setEnabled(true);
    if (auto* particles = particlesOnTap.get()) particles->play();
    if (auto* sound = audioOnInteraction.get()) {
        // A fade-out left from a quick earlier release would silence and stop the sound while
        // the object is carried again: it ends here.
        rt::tween::kill(*sound);
        // The release fade takes the volume to 0, so it must be raised again before playing.
        sound->setVolume(1);
        sound->play();
    }
    ActionDownEvent.raise();
}

void Drag::onPointerDrag(const rt::PointerEvent& event) {
    if (gamePaused() || !isColide) return;
    const rt::Vec3 p = event.world + offset;
    transform().setPosition({p.x, p.y, 0});
    ActionMoveEvent.raise();
}

void Drag::onPointerUp(const rt::PointerEvent& /*event*/) {
    if (gamePaused() || !isColide) return;
    isColide = false;
    // Blocks a new press during the glide, which would record a halfway point as originalPosition;
    // finishRelease enables it again.
    if (auto* collider = gameObject().getComponent<rt::BoxCollider2D>())
        collider->setEnabled(false);
    if (auto* particles = particlesOnTap.get()) particles->stop();
    if (auto* sound = audioOnInteraction.get()) {
        rt::Handle<rt::AudioSource> handle(sound);
        rt::tween::volume(*sound, 0, 0.5f).onComplete([handle] {
            if (auto* s = handle.get()) s->stop();
        });
    }
    if (isTranslate) {
        if (isAssembling) rt::tween::scale(gameObject(), assemblingScale, 0.5f);
        // The object may be gone before the glide ends, so the callback holds a handle and checks
        // it.
        rt::Handle<Drag> self(this);
        rt::tween::move(gameObject(), originalPosition, 0.5f).onComplete([self] {
            if (auto* d = self.get()) d->finishRelease();
        });
    } else {
        transform().setPosition(originalPosition);
        finishRelease();
    }
    if (showIndicator) setIndicatorColor(rt::Color::clearWhite());
    ActionUpEvent.raise();
}

void Drag::finishRelease() {
    if (auto* collider = gameObject().getComponent<rt::BoxCollider2D>()) collider->setEnabled(true);
    forEachRenderer(gameObject(), [](rt::SpriteRenderer& r) { r.sortingLayerName = "Default"; });
    if (isAnimate)
        if (auto* animator = gameObject().getComponent<rt::Animator>()) animator->setEnabled(false);
}
