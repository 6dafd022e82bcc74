#pragma once
// The effects board of the kitchen scenes: one audio source (the board's own, taken on scene
// start) that plays one clip at a time, and a set of particle effects played where they stand
// or at the finger. Every operation but the two the kitchen controllers call is a handler for
// buttons and steps of the scene. The board lives and dies with its scene; `Instance` is the
// board in use, claimed by a new board only while none is alive.
//
// Clip slots: `clickSound` entries 12 to 19 are named clips (bite, cheese, jug, pouring,
// scissors, frying, cutting, flour), so the group needs at least 20 entries. A slot or a group
// that is not there is a scene-data fault: one log line, and nothing plays.
#include <vector>

#include "engine/AudioClip.h"
#include "engine/AudioSource.h"
#include "engine/Component.h"
#include "engine/Handle.h"
#include "engine/Math.h"
#include "engine/ParticleSystem.h"

class SoundManager_Own : public rt::Component {
public:
    using Effect = rt::Handle<rt::ParticleSystem>;

    static rt::Handle<SoundManager_Own> Instance;

    std::vector<rt::AudioClip> clickSound;  // random clicks; entries 12 to 19 are named slots
    std::vector<rt::AudioClip> particleSounds;
    std::vector<rt::AudioClip> celebrationSounds;
    rt::AudioClip light_on, light_off;
    rt::AudioClip vo_blowr, vo_boom, vo_dust_remover, vo_paintbrush, vo_shower, vo_spider_boom,
        vo_spounge, vo_viper, vo_pluck_leaves, vo_put_strawberry;
    Effect superb_partticle, gud_1, gud_2, hit, magic_wall, part_thread, Star_1, Star_2, complete,
        fire_cracker_boom_Long, fire_cracker_boom, hit_boom, vfx_thin_star, vfx_thick_star;

    // Clip slots. "Play" cuts off whatever the board was playing; "stop" loads the slot's clip
    // and stops, which silences the board.
    void bite_sound();
    void Cheese_sound();
    void Cheese_sound_stop();
    void Jug_sound();
    void Jug_sound_stop();
    void Pouring_Sound();
    void scerroirs_sound();
    void frying();  // only while the board is silent
    void stop_frying();
    void cutting();  // only while the board is silent
    void pouring_flour();
    void pouring_four_stop();

    // Named clips.
    void b_light_on();
    void b_light_off();
    void v_o_blower();
    void v_o_boom();
    void v_o_dust_remover();
    void v_o_dust_paint_brush();
    void v_o_shower();
    void v_o_spider();
    void v_o_spounge();
    void v_o_viper();
    void v_o_pluck_leaves();
    void v_o_put_strawberry();

    // A clip drawn uniformly from its group.
    void Click_s();
    void Part_s();
    void Celebration_s();
    // Stops the board and leaves it with no clip.
    void StopSound();

    // Effects played where they stand.
    void superb_part();
    void P_Gud_1();
    void P_Gud_2();
    void P_Hit();
    void P_Magic_Wall();
    void P_Third();
    void P_Star_1();
    void P_Star_2();
    void P_Complete();
    void P_Fire_Cracker_Boom_Long();
    void P_Fire_Cracker_Boom();
    void P_V_FX_Thin_Star();
    void P_V_FX_Thick_Star();
    void SceneCompelete();
    void SceneCompelete_1();
    void Done();
    void Done1();
    void Done2();

    // Effects placed at the finger (its world point at depth 0, kept in `pos`), then played.
    void collision();
    void collision1();
    void collision2();
    void P_Hit_Boom();
    // Moves hit_boom to the last `pos`, without playing it and without reading the finger.
    void P_Hit_Boom_S();

    // The board's audio source once the scene has started; null before.
    rt::AudioSource* controller() const { return Controller.get(); }
    rt::Vec3 lastPointerPoint() const { return pos; }

    static void ResetClassState() { Instance.reset(); }

protected:
    void awake() override;
    void start() override;

private:
    rt::AudioSource* source();
    void play(const rt::AudioClip& clip, const char* what);
    void loadAndStop(const rt::AudioClip& clip, const char* what);
    void playSlot(std::size_t slot);
    void stopSlot(std::size_t slot);
    const rt::AudioClip* slot(std::size_t index);
    void pick(const std::vector<rt::AudioClip>& group, const char* what);
    void playEffect(const Effect& effect, const char* what);
    void placeAtPointer(const Effect& effect, const char* what);

    rt::Handle<rt::AudioSource> Controller;
    rt::Vec3 pos{};
};
