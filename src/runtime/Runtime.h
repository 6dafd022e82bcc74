#pragma once
// The runtime: holds the world (World.h: every scene object and component), runs the frame,
// loads scenes, and keeps the services (sound, device, preferences, ads, rate prompt, gate).
//
// One frame (step), in this order:
//   1. clock: real seconds in, scaled seconds = real * time scale
//   2. start pass: start() of components that are enabled and active and not yet started
//   3. trigger pass: colliders that began to overlap since the last frame; contacts are
//      collected first and then delivered, so a handler may destroy anything
//   4. input pass: queued pointer and back-key events (Input.h), then one drag step; while the
//      parental gate is up it takes them instead
//   5. update pass: update() of enabled components on active objects
//   6. audio: playback time of sources
//   7. timer pass: delayed calls by name and timed routines
//   8. ad pass: the ad network's completions and events that are due (AdNetwork.h)
//   9. tween pass: tweens, then sequences (Sequence.h)
//  10. overlay pass: onOverlay() of enabled components, then the rate prompt's afterFrame()
//  11. end of frame: deferred destroys, then a requested scene load (and the destroys that its
//      creation hooks ask for), then memory of destroyed entities is freed, then the load is
//      told to those who subscribed (onSceneLoaded)
// Every pass walks the entities there were when it began: what a callback adds joins the next
// frame, what it destroys is skipped.
#include <functional>
#include <memory>
#include <string>
#include <string_view>
#include <vector>

#include "engine/Audio.h"
#include "engine/GameObject.h"
#include "engine/Input.h"
#include "engine/Log.h"
#include "engine/OverlayQuad.h"
#include "engine/Random.h"
#include "engine/Scenes.h"
#include "engine/Time.h"
#include "engine/Timers.h"
#include "engine/Tweens.h"
#include "engine/World.h"
#include "runtime/KeyboardFocus.h"
#include "runtime/SceneLoads.h"
#include "runtime/SceneRouting.h"
#include "services/ParentalGate.h"

namespace rt {

class AdNetwork;
class BoxCollider2D;
class Camera;
class DeviceServices;
class GatedDevice;
class LocalRatePrompt;
class Preferences;
class RatePrompt;
class Sequences;

// The services a runtime falls back on while none is plugged in (Runtime::setAudio, ...).
struct RuntimeDefaults {
    std::unique_ptr<AudioBackend> audio;
    std::unique_ptr<DeviceServices> device;
    std::unique_ptr<AdNetwork> ads;
};

class Runtime {
public:
    // With the headless backends as defaults (platform/headless/HeadlessDefaults.cpp): a
    // recording audio backend and device, and the local ad network.
    Runtime();
    // With the given defaults; none of them may be null.
    explicit Runtime(RuntimeDefaults defaults);
    ~Runtime();
    Runtime(const Runtime&) = delete;
    Runtime& operator=(const Runtime&) = delete;

    // The runtime of this process (the most recently created one still alive). For the
    // runtime's own seams only: game code asks the runtime it belongs to (its object's or
    // component's runtime(), its builder's parameter).
    static Runtime* current();

    // The objects and their lifecycle; the calls below are the world's, for the game's ease.
    World& world() { return world_; }
    const World& world() const { return world_; }

    // Objects. New objects are active, at the top level or under `parent`.
    GameObject& createObject(std::string name, GameObject* parent = nullptr) {
        return world_.createObject(std::move(name), parent);
    }
    // A deep copy of `original` and its children, with copies of the components that can be
    // copied. The copy starts inactive when the original is.
    GameObject& instantiate(const GameObject& original, GameObject* parent = nullptr) {
        return world_.instantiate(original, parent);
    }
    // First active object with this name, searching the hierarchy depth first.
    GameObject* find(std::string_view name) const { return world_.find(name); }
    GameObject* findIncludingInactive(std::string_view name) const {
        return world_.find(name, true);
    }
    // Destroys at the end of the frame (children and components with it).
    void destroy(GameObject& object) { world_.destroy(object); }
    void destroy(Component& component) { world_.destroy(component); }
    // Destroys now: handles read empty at once; memory is freed at the end of the frame.
    void destroyImmediate(GameObject& object) { world_.destroyImmediate(object); }
    void destroyImmediate(Component& component) { world_.destroyImmediate(component); }
    // Keeps a top-level object (and its children) alive across scene loads.
    void dontDestroyOnLoad(GameObject& object) { world_.dontDestroyOnLoad(object); }

    // Components on active objects, first found by type; null when none.
    template <class T>
    T* findObjectOfType() const {
        return world_.findObjectOfType<T>();
    }
    template <class T>
    std::vector<T*> findObjectsOfType() const {
        std::vector<T*> out;
        world_.findObjectsOfType(out);
        return out;
    }
    // The same into `out` (cleared first), reusing its room: no allocation in a steady frame.
    template <class T>
    void findObjectsOfType(std::vector<T*>& out) const {
        world_.findObjectsOfType(out);
    }
    const std::vector<Transform*>& roots() const { return world_.roots(); }
    std::size_t objectCount() const { return world_.objectCount(); }
    Entity* resolve(EntityRef ref) const { return world_.resolve(ref); }

    // Scenes.
    SceneRegistry& scenes() { return scenes_; }
    // Replaces the current scene at the end of the frame. An index without a builder is
    // logged and ignored.
    void loadScene(int buildIndex);
    // Loads a scene at once; for process start and tests. (From inside a frame the old scene's
    // memory is freed at the end of the frame.)
    void loadSceneNow(int buildIndex);
    int activeSceneIndex() const { return sceneIndex_; }
    const std::string& activeSceneName() const { return sceneName_; }
    bool sceneLoadPending() const { return pendingScene_ >= 0; }
    // How many scene loads have happened (a reload of the same scene counts too): which load a
    // thing belongs to. To react to a load, subscribe below instead of watching it change.
    std::uint64_t sceneLoadCount() const { return sceneLoads_; }
    // Calls `callback` once per scene load from now on, once the new scene is built: last in
    // the frame that loaded it (loadScene), or as loadSceneNow returns (SceneLoads.h). It is
    // called until the subscription is dropped, never after.
    [[nodiscard]] SceneLoadSubscription onSceneLoaded(SceneLoads::Callback callback) {
        return sceneLoadEvents_.subscribe(std::move(callback));
    }
    // Where a routed change of scene goes once the loading screen is through (SceneRouting.h).
    SceneRouting& sceneRouting() { return sceneRouting_; }
    const SceneRouting& sceneRouting() const { return sceneRouting_; }
    // Runs at the end of a frame just before a requested load replaces the active scene, while
    // the old scene is still whole (for pictures of a scene being left); null for none. It
    // must not change the scene.
    void setBeforeSceneLoad(std::function<void()> hook) { beforeSceneLoad_ = std::move(hook); }
    // Real seconds since the active scene was loaded.
    double sceneUnscaledTime() const { return time_.unscaledTime - sceneLoadedAt_; }

    // One frame of `realSeconds`.
    void step(double realSeconds);

    Time& time() { return time_; }
    const Time& time() const { return time_; }
    Input& input() { return input_; }
    // Play by keyboard: the focus ring and what the keys hold.
    const KeyboardFocus& keyboard() const { return keyboard_; }
    // What a tap at this screen point would reach: the top-most button, enabled collider or
    // picture that takes presses; null for none.
    GameObject* targetAt(Vec2 screen) const;
    Log& log() { return log_; }
    Random& random() { return random_; }
    const Random& random() const { return random_; }
    Tweens& tweens() { return tweens_; }
    Sequences& sequences() { return *sequences_; }
    Timers& timers() { return timers_; }
    AudioListener& audioListener() { return listener_; }

    // Services; the runtime does not own them and starts with headless defaults.
    AudioBackend& audio() { return *audio_; }
    void setAudio(AudioBackend* backend);
    // The device as the game sees it: opening an address goes through the parental gate.
    DeviceServices& device();
    // The backend's own device, behind the gate.
    DeviceServices& backendDevice() { return *device_; }
    void setDevice(DeviceServices* device);
    // Above every scene; while it is up it takes the pointer and the back key (ParentalGate.h).
    // A passed gate traces "open address <address>" and hands the address to the device.
    ParentalGate& parentalGate() { return gate_; }
    const ParentalGate& parentalGate() const { return gate_; }
    // The preference store; in memory unless one is set (null: back to the in-memory one).
    Preferences& prefs() { return *prefs_; }
    void setPrefs(Preferences* prefs);
    AdNetwork& ads() { return *ads_; }
    void setAds(AdNetwork* ads);
    // The rate prompt; our own LocalRatePrompt unless another one is plugged in.
    RatePrompt& ratePrompt() { return *ratePrompt_; }
    void setRatePrompt(RatePrompt* prompt);
    LocalRatePrompt& localRatePrompt() { return *defaultRatePrompt_; }

    // Pointer screen point to world point through the main camera (a 1500 x 1000 view
    // centred on the origin when the scene has no camera), and back.
    Vec3 screenToWorld(Vec2 screen) const;
    Vec2 worldToScreen(Vec3 world) const;
    // The first enabled main camera on an active object, else any enabled one; null for none.
    Camera* mainCamera() const;

    // Screen size in pixels of the game's picture (the window's letterbox, or headless).
    Vec2 screenSize() const { return screen_; }
    void setScreenSize(Vec2 pixels) { screen_ = pixels; }

    // Diagnostics: "scene N <name> loaded", "sound <name>"; null for none.
    void setTrace(std::function<void(std::string_view)> trace) {
        world_.setTrace(std::move(trace));
    }
    void trace(std::string_view line) const { world_.trace(line); }

    // The immediate-mode overlay: call from onOverlay().
    void drawOverlay(const OverlayQuad& quad) { overlay_.push_back(quad); }
    const std::vector<OverlayQuad>& overlay() const { return overlay_; }

private:
    void runStartPass();
    void runTriggerPass();
    void runInputPass();
    void takeFingers();  // the queued input, fingers turned into the pointer (Fingers.h)
    // The nearest point of the picture, at least `inset` pixels in from its edges.
    Vec2 insidePicture(Vec2 screen, float inset) const;
    bool routeToGate(const Input::Event& ev);  // true when the parental gate took the event
    void deliverInput(Input::Event ev);        // one pointer or back-key event
    // A press and a release at `screen`: `hit` is the point the targets are looked for at,
    // `pointerWorld` the one the pointer hooks are told.
    void pointerDown(Vec2 screen, Vec3 hit, Vec3 pointerWorld);
    void pointerUp(Vec2 screen, Vec3 hit, Vec3 pointerWorld);
    void gateKey(GameKey key);  // a key while the parental gate is up
    // Tells the object's enabled, started components, in order, until the object is gone.
    void deliverPointer(GameObject& object, void (Component::*hook)(const PointerEvent&),
                        const PointerEvent& event);
    // A screen point through `camera`, or through the runtime's own view when null.
    Vec3 screenToWorldThrough(const Camera* camera, Vec2 screen) const;
    void deliverTrigger(const Handle<BoxCollider2D>& self, const Handle<BoxCollider2D>& other);
    GameObject* topTargetAt(Vec3 world) const;
    void runUpdatePass();
    void runAudio(float realSeconds);
    void runOverlayPass();
    void endOfFrame();
    bool performSceneLoad(int buildIndex);  // false when there is no such scene
    void tellSceneLoaded();

    bool stepping_ = false;  // inside step()

    struct Contact {
        std::uint64_t a, b;  // collider serials, a < b
        BoxCollider2D* first;
        BoxCollider2D* second;
        bool operator<(const Contact& o) const { return a != o.a ? a < o.a : b < o.b; }
        bool sameAs(const Contact& o) const { return a == o.a && b == o.b; }
    };
    struct ColliderBox {
        BoxCollider2D* collider;
        Rect box;
    };
    std::vector<ColliderBox> boxes_;
    std::vector<Contact> contacts_, previousContacts_;
    std::vector<std::pair<Handle<BoxCollider2D>, Handle<BoxCollider2D>>> newContacts_;

    SceneRegistry scenes_;
    int sceneIndex_ = -1;
    std::string sceneName_;
    int pendingScene_ = -1;
    std::uint64_t sceneLoads_ = 0;
    double sceneLoadedAt_ = 0;
    std::function<void()> beforeSceneLoad_;
    SceneLoads sceneLoadEvents_;
    SceneRouting sceneRouting_;

    Time time_;
    Input input_;
    KeyboardFocus keyboard_;
    std::vector<KeyboardFocus::Press> keyPresses_;
    Log log_;
    Random random_;
    Tweens tweens_;
    std::unique_ptr<Sequences> sequences_;
    Timers timers_;
    AudioBackend* audio_ = nullptr;
    DeviceServices* device_ = nullptr;
    AdNetwork* ads_ = nullptr;
    std::unique_ptr<AudioBackend> defaultAudio_;
    std::unique_ptr<DeviceServices> defaultDevice_;
    ParentalGate gate_;
    std::unique_ptr<GatedDevice> gatedDevice_;
    Preferences* prefs_ = nullptr;
    std::unique_ptr<Preferences> defaultPrefs_;
    std::unique_ptr<AdNetwork> defaultAds_;
    std::unique_ptr<LocalRatePrompt> defaultRatePrompt_;
    RatePrompt* ratePrompt_ = nullptr;
    AudioListener listener_{audio_};
    Vec2 screen_{1500, 1000};
    std::vector<OverlayQuad> overlay_;
    // Last: it lends out the members above, and its teardown may still reach them.
    World world_;
};

}  // namespace rt
