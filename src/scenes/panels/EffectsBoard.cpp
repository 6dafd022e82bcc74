/*
 * Builds a scene's board of sounds and particle bursts, and beside it a separate player with two
 * audio sources. addEffectsBoard makes the board object first, because fillSounds and addEffects
 * both write into its component. The bursts come from one table that is built once and kept, while
 * the scene objects are made anew on each call. The caller gets the board back with its clips and
 * effects already filled in; the player is reached through its own object.
 */
#include "scenes/panels/EffectsBoard.h"

#include <string>

#include "audio/SoundManager.h"
#include "audio/SoundManager_Own.h"
#include "engine/AudioSource.h"
#include "engine/World.h"
#include "scenes/Kit.h"
#include "scenes/SceneWorld.h"

namespace scenes {
namespace {

using Effect = rt::Handle<rt::ParticleSystem> SoundManager_Own::*;

// Holds what the bursts share, so the rows differ only in shape, count, speed, size and colours.
// An empty colour list leaves the colours that EmitterSettings starts with.
rt::EmitterSettings burst(rt::ParticleShape shape, int count, float speed, float size,
                          std::vector<rt::Color> colors) {
    rt::EmitterSettings e;
    e.kind = rt::EmitterKind::Burst;
    e.shape = shape;
    e.count = count;
    e.speed = speed;
    e.size = size;
    e.lifetime = 0.9f;
    e.duration = 1.1f;
    e.gravity = -350;
    if (!colors.empty()) e.colors = std::move(colors);
    return e;
}

const std::vector<rt::Color> kGold{rt::Color::rgb(0xffd23f), rt::Color::rgb(0xfff1a8)};
const std::vector<rt::Color> kWarm{rt::Color::rgb(0xff7a3d), rt::Color::rgb(0xffd23f),
                                   rt::Color::rgb(0xff5c8a)};

// Pairs a burst with the board member that will hold it. The member pointer lets one loop fill
// handles that have different names.
struct EffectRow {
    const char* name;
    Effect field;
    rt::Vec3 at;  // canvas units; the pointer-placed ones are moved before they play
    rt::EmitterSettings emitter;
};

// The board's sounds by name.
void fillSounds(SoundManager_Own& board) {
    // Twelve random clicks, then the named slots 12 to 19.
    const char* clicks[] = {"Clicked", "pop", "click_wood", "click_bubble"};
    // The remainder walks the four names three times: slots 0, 4 and 8 get "Clicked", slot 11 gets
    // "click_bubble". Both loops append, so their order fixes the numbers: the named ones run from
    // "bite" at 12 to "flour_pour" at 19. Inserting a name earlier shifts every slot after it.
    for (int i = 0; i < 12; ++i) board.clickSound.push_back({clicks[i % 4]});
    for (const char* slot :
         {"bite", "cheese_grate", "jug_glug", "pour", "scissors", "sizzle", "chop", "flour_pour"})
        board.clickSound.push_back({slot});
    board.particleSounds = {{"sparkle"}, {"whoosh"}, {"boom"}};
    board.celebrationSounds = {{"wow"}, {"cheer"}, {"sparkle"}};
    board.light_on = {"light_on"};
    board.light_off = {"light_off"};
    // Some members are spelled differently from their clips: vo_blowr holds "vo_blower",
    // vo_spounge "vo_sponge" and vo_viper "vo_wiper". The string is what names the sound.
    board.vo_blowr = {"vo_blower"};
    board.vo_boom = {"vo_boom"};
    board.vo_dust_remover = {"vo_dust_remover"};
    board.vo_paintbrush = {"vo_paintbrush"};
    board.vo_shower = {"vo_shower"};
    board.vo_spider_boom = {"vo_spider_boom"};
    board.vo_spounge = {"vo_sponge"};
    board.vo_viper = {"vo_wiper"};
    board.vo_pluck_leaves = {"vo_pluck_leaves"};
    board.vo_put_strawberry = {"vo_put_strawberry"};
}

// The board's bursts by name, with their places on the canvas.
const std::vector<EffectRow>& effectRows() {
    using S = rt::ParticleShape;
    // Built on the first call and kept until the program ends, so the returned reference stays
    // valid. It holds only settings and member pointers, nothing that belongs to one scene.
    static const std::vector<EffectRow> effects{
        {.name = "superb_partticle",
         .field = &SoundManager_Own::superb_partticle,
         .at = {0, 200, 0},
         .emitter = burst(S::Star, 50, 480, 24, kGold)},
        {.name = "gud_1",
         .field = &SoundManager_Own::gud_1,
         .at = {-300, 150, 0},
         .emitter = burst(S::Circle, 30, 360, 18, {})},
        {.name = "gud_2",
         .field = &SoundManager_Own::gud_2,
         .at = {300, 150, 0},
         .emitter = burst(S::Circle, 30, 360, 18, {})},
        {.name = "hit",
         .field = &SoundManager_Own::hit,
         .at = {0, 0, 0},
         .emitter = burst(S::Star, 14, 260, 20, kGold)},
        {.name = "magic_wall",
         .field = &SoundManager_Own::magic_wall,
         .at = {0, 0, 0},
         .emitter = burst(S::Puff, 18, 220, 30, {})},
        {.name = "part_thread",
         .field = &SoundManager_Own::part_thread,
         .at = {0, 0, 0},
         .emitter = burst(S::Ribbon, 24, 300, 20, {})},
        {.name = "Star_1",
         .field = &SoundManager_Own::Star_1,
         .at = {-400, 250, 0},
         .emitter = burst(S::Star, 30, 380, 22, kGold)},
        {.name = "Star_2",
         .field = &SoundManager_Own::Star_2,
         .at = {400, 250, 0},
         .emitter = burst(S::Star, 30, 380, 22, kGold)},
        {.name = "complete",
         .field = &SoundManager_Own::complete,
         .at = {0, 100, 0},
         .emitter = burst(S::Ribbon, 80, 420, 24, {})},
        {.name = "fire_cracker_boom_Long",
         .field = &SoundManager_Own::fire_cracker_boom_Long,
         .at = {0, 250, 0},
         .emitter = burst(S::Star, 90, 600, 22, kWarm)},
        {.name = "fire_cracker_boom",
         .field = &SoundManager_Own::fire_cracker_boom,
         .at = {0, 250, 0},
         .emitter = burst(S::Star, 50, 480, 20, kWarm)},
        {.name = "hit_boom",
         .field = &SoundManager_Own::hit_boom,
         .at = {0, 0, 0},
         .emitter = burst(S::Circle, 40, 420, 20, kWarm)},
        {.name = "vfx_thin_star",
         .field = &SoundManager_Own::vfx_thin_star,
         .at = {0, 150, 0},
         .emitter = burst(S::Star, 24, 300, 14, kGold)},
        {.name = "vfx_thick_star",
         .field = &SoundManager_Own::vfx_thick_star,
         .at = {0, 150, 0},
         .emitter = burst(S::Star, 40, 420, 30, kGold)},
    };
    return effects;
}

// The board's bursts, each on its own object.
void addEffects(rt::Runtime& rt, SoundManager_Own& board) {
    // The member pointer picks the target: the "hit" row stores its new particle system in
    // board.hit. A new row therefore needs a matching member on the board.
    for (const EffectRow& row : effectRows())
        board.*row.field = &kit::effect(rt, nullptr, row.name, row.at, row.emitter);
}

// The second player: one source for effects, one that loops.
void addSoundPlayer(rt::Runtime& rt) {
    rt::GameObject& player = worldOf(rt).createObject("SoundManager");
    auto& two = player.addComponent<SoundManager>();
    // Both sources sit on child objects of the player, apart from the board's own source.
    two.effectSource =
        &worldOf(rt).createObject("EffectSource", &player).addComponent<rt::AudioSource>();
    auto& loop = worldOf(rt).createObject("LoopSource", &player).addComponent<rt::AudioSource>();
    // Only this source is told to repeat, so the two must not be swapped.
    loop.loop = true;
    two.loopSource = &loop;
}

}  // namespace

SoundManager_Own& addEffectsBoard(rt::Runtime& rt) {
    rt::GameObject& object = worldOf(rt).createObject("SoundManager_Own");
    // This source goes on the same object as the board component and is added before it, so it is
    // already there when the board is attached.
    auto& controller = object.addComponent<rt::AudioSource>();
    controller.loop = false;
    controller.setVolume(0.9f);
    auto& board = object.addComponent<SoundManager_Own>();
    fillSounds(board);
    addEffects(rt, board);
    addSoundPlayer(rt);
    return board;
}

}  // namespace scenes
