/*
 * Gives the game one operation per sound or particle effect, so callers need no clip or index.
 * Sounds go through play or loadAndStop to the single source in Controller, so a new sound
 * replaces the one before it. Effects go through playEffect, which plays them where they stand, or
 * placeAtPointer, which first moves them to the pointer and remembers the spot in pos. Clips and
 * references that are not set are reported and skipped. Controller is looked up in start, so
 * sounds asked for earlier depend on what it already holds.
 */
#include "audio/SoundManager_Own.h"

#include <string>

#include "engine/Camera.h"
#include "engine/GameObject.h"
#include "engine/ProcessReset.h"
#include "engine/Ref.h"
#include "runtime/Runtime.h"

namespace {
const rt::ProcessReset kSoundManagerOwnReset{&SoundManager_Own::ResetClassState};

// Positions in clickSound, fixed by the order of the scene's list: inserting a clip before entry
// 19 shifts the sounds after it. The list needs at least 20 entries for all of these to be found.
constexpr std::size_t kBite = 12, kCheese = 13, kJug = 14, kPouring = 15, kScissors = 16,
                      kFrying = 17, kCutting = 18, kFlour = 19;

void missing(rt::Runtime& rt, const std::string& what) {
    rt.log().info("missing reference: SoundManager_Own." + what);
}
}  // namespace

rt::Handle<SoundManager_Own> SoundManager_Own::Instance;

void SoundManager_Own::awake() {
    // A board whose object is gone reads empty, so a new scene's board takes over from it.
    if (!Instance) Instance = this;
}

void SoundManager_Own::start() {
    Controller = gameObject().getComponent<rt::AudioSource>();
}

rt::AudioSource* SoundManager_Own::source() {
    return rt::need(Controller, "SoundManager_Own.Controller");
}

// The empty check comes first, so a missing clip leaves the sound now playing untouched.
void SoundManager_Own::play(const rt::AudioClip& clip, const char* what) {
    if (clip.empty()) return missing(runtime(), what);
    if (rt::AudioSource* s = source()) {
        s->clip = clip;
        s->play();
    }
}

// Stops whatever the shared source is playing, not only this clip: Cheese_sound_stop also silences
// a jug sound started since. The clip stays loaded, unlike after StopSound.
void SoundManager_Own::loadAndStop(const rt::AudioClip& clip, const char* what) {
    if (clip.empty()) return missing(runtime(), what);
    if (rt::AudioSource* s = source()) {
        s->clip = clip;
        s->stop();
    }
}

// Returns null, after logging, for an index past the end as well as for an empty entry. With 19
// clips, index 18 is the last that can succeed and 19 logs "clickSound entry 19". The pointer
// refers into clickSound, so it must not be kept across a change to that list.
const rt::AudioClip* SoundManager_Own::slot(std::size_t index) {
    if (index < clickSound.size() && !clickSound[index].empty()) return &clickSound[index];
    missing(runtime(), "clickSound entry " + std::to_string(index));
    return nullptr;
}

void SoundManager_Own::playSlot(std::size_t index) {
    if (const rt::AudioClip* clip = slot(index)) play(*clip, "clickSound");
}

void SoundManager_Own::stopSlot(std::size_t index) {
    if (const rt::AudioClip* clip = slot(index)) loadAndStop(*clip, "clickSound");
}

// The index is used unchecked, so range has to leave out its upper bound: three clips need 0, 1 or
// 2. If the entry drawn is empty, play logs it and there is no second draw.
void SoundManager_Own::pick(const std::vector<rt::AudioClip>& group, const char* what) {
    if (group.empty()) return missing(runtime(), std::string(what) + " (empty)");
    const int i = runtime().random().range(0, static_cast<int>(group.size()));
    play(group[static_cast<std::size_t>(i)], what);
}

void SoundManager_Own::playEffect(const Effect& effect, const char* what) {
    if (auto* p = rt::need(effect, std::string("SoundManager_Own.") + what)) p->play();
}

void SoundManager_Own::placeAtPointer(const Effect& effect, const char* what) {
    // Checked before the pointer is read, so a missing effect leaves pos at the last spot.
    auto* p = rt::need(effect, std::string("SoundManager_Own.") + what);
    if (!p) return;
    const rt::Vec2 screen = runtime().input().pointerPosition();
    // Without a main camera the runtime's own screen conversion stands in, so the effect is still
    // placed.
    if (const rt::Camera* cam = world().mainCamera())
        pos = cam->screenToWorldPoint({screen.x, screen.y, 0});
    else
        pos = runtime().screenToWorld(screen);
    // Depth is set to 0 whatever the conversion gives, and the move comes before play so that the
    // effect starts at the new spot.
    p->transform().setPosition({pos.x, pos.y, 0});
    p->play();
}

void SoundManager_Own::bite_sound() {
    playSlot(kBite);
}
void SoundManager_Own::Cheese_sound() {
    playSlot(kCheese);
}
void SoundManager_Own::Cheese_sound_stop() {
    stopSlot(kCheese);
}
void SoundManager_Own::Jug_sound() {
    playSlot(kJug);
}
void SoundManager_Own::Jug_sound_stop() {
    stopSlot(kJug);
}
void SoundManager_Own::Pouring_Sound() {
    playSlot(kPouring);
}
void SoundManager_Own::scerroirs_sound() {
    playSlot(kScissors);
}
void SoundManager_Own::frying() {
    // Lets the call be repeated while the sound runs without restarting it. The test is on the
    // shared source, so any other sound still playing also holds frying back.
    if (rt::AudioSource* s = source(); s && !s->isPlaying()) playSlot(kFrying);
}
void SoundManager_Own::stop_frying() {
    stopSlot(kFrying);
}
void SoundManager_Own::cutting() {
    // Same guard as in frying: cutting waits until the shared source is silent.
    if (rt::AudioSource* s = source(); s && !s->isPlaying()) playSlot(kCutting);
}
void SoundManager_Own::pouring_flour() {
    playSlot(kFlour);
}
void SoundManager_Own::pouring_four_stop() {
    stopSlot(kFlour);
}

void SoundManager_Own::b_light_on() {
    play(light_on, "light_on");
}
void SoundManager_Own::b_light_off() {
    play(light_off, "light_off");
}
void SoundManager_Own::v_o_blower() {
    play(vo_blowr, "vo_blowr");
}
void SoundManager_Own::v_o_boom() {
    play(vo_boom, "vo_boom");
}
void SoundManager_Own::v_o_dust_remover() {
    play(vo_dust_remover, "vo_dust_remover");
}
void SoundManager_Own::v_o_dust_paint_brush() {
    play(vo_paintbrush, "vo_paintbrush");
}
void SoundManager_Own::v_o_shower() {
    play(vo_shower, "vo_shower");
}
void SoundManager_Own::v_o_spider() {
    play(vo_spider_boom, "vo_spider_boom");
}
void SoundManager_Own::v_o_spounge() {
    play(vo_spounge, "vo_spounge");
}
void SoundManager_Own::v_o_viper() {
    play(vo_viper, "vo_viper");
}
void SoundManager_Own::v_o_pluck_leaves() {
    play(vo_pluck_leaves, "vo_pluck_leaves");
}
void SoundManager_Own::v_o_put_strawberry() {
    play(vo_put_strawberry, "vo_put_strawberry");
}

void SoundManager_Own::Click_s() {
    // Draws from the whole list, including the entries that the numbered sounds use.
    pick(clickSound, "clickSound");
}
void SoundManager_Own::Part_s() {
    pick(particleSounds, "particleSounds");
}
void SoundManager_Own::Celebration_s() {
    pick(celebrationSounds, "celebrationSounds");
}
void SoundManager_Own::StopSound() {
    if (rt::AudioSource* s = source()) {
        s->stop();
        // Dropping the clip leaves the source with nothing to play until the next sound loads one.
        s->clip = {};
    }
}

void SoundManager_Own::superb_part() {
    playEffect(superb_partticle, "superb_partticle");
}
void SoundManager_Own::P_Gud_1() {
    playEffect(gud_1, "gud_1");
}
void SoundManager_Own::P_Gud_2() {
    playEffect(gud_2, "gud_2");
}
void SoundManager_Own::P_Hit() {
    playEffect(hit, "hit");
}
void SoundManager_Own::P_Magic_Wall() {
    playEffect(magic_wall, "magic_wall");
}
void SoundManager_Own::P_Third() {
    playEffect(part_thread, "part_thread");
}
void SoundManager_Own::P_Star_1() {
    playEffect(Star_1, "Star_1");
}
void SoundManager_Own::P_Star_2() {
    playEffect(Star_2, "Star_2");
}
void SoundManager_Own::P_Complete() {
    playEffect(complete, "complete");
}
void SoundManager_Own::P_Fire_Cracker_Boom_Long() {
    playEffect(fire_cracker_boom_Long, "fire_cracker_boom_Long");
}
void SoundManager_Own::P_Fire_Cracker_Boom() {
    playEffect(fire_cracker_boom, "fire_cracker_boom");
}
void SoundManager_Own::P_V_FX_Thin_Star() {
    playEffect(vfx_thin_star, "vfx_thin_star");
}
void SoundManager_Own::P_V_FX_Thick_Star() {
    playEffect(vfx_thick_star, "vfx_thick_star");
}
void SoundManager_Own::SceneCompelete() {
    // Shares its effect with P_V_FX_Thick_Star and Done2, so replacing vfx_thick_star changes all
    // three.
    playEffect(vfx_thick_star, "vfx_thick_star");
}
void SoundManager_Own::SceneCompelete_1() {
    playEffect(vfx_thin_star, "vfx_thin_star");
}
void SoundManager_Own::Done() {
    playEffect(fire_cracker_boom_Long, "fire_cracker_boom_Long");
}
void SoundManager_Own::Done1() {
    playEffect(vfx_thin_star, "vfx_thin_star");
}
void SoundManager_Own::Done2() {
    playEffect(vfx_thick_star, "vfx_thick_star");
}

void SoundManager_Own::collision() {
    // Moves the same effect that P_Magic_Wall plays, so a later P_Magic_Wall appears where this
    // left it.
    placeAtPointer(magic_wall, "magic_wall");
}
void SoundManager_Own::collision1() {
    placeAtPointer(part_thread, "part_thread");
}
void SoundManager_Own::collision2() {
    placeAtPointer(hit, "hit");
}
void SoundManager_Own::P_Hit_Boom() {
    placeAtPointer(hit_boom, "hit_boom");
}
void SoundManager_Own::P_Hit_Boom_S() {
    // Only moves the effect, without playing it, to the spot stored by the latest placeAtPointer,
    // whichever effect that call placed.
    if (auto* p = rt::need(hit_boom, "SoundManager_Own.hit_boom")) p->transform().setPosition(pos);
}
