/*
 * Creates two objects in the runtime's world: one holds the table of named sounds, the other the
 * ad settings. Both are filled in right after their component is added, and neither depends on the
 * other.
 */
#include "scenes/PersistentObjects.h"

#include "ads/MobAdsNetwork.h"
#include "audio/AudioManager.h"
#include "engine/World.h"
#include "scenes/SceneWorld.h"

namespace scenes {
namespace {

void addSoundRegistry(rt::Runtime& rt) {
    auto& registry = worldOf(rt).createObject("AudioManager").addComponent<AudioManager>();
    // The one name fills both the entry's name and its clip, so renaming a sound here also changes
    // which clip it asks for.
    auto sound = [](const char* name, float volume, bool loop = false, bool playOnAwake = false) {
        Sound s;
        s.name = name;
        s.clip = {name};
        s.volum = volume;
        s.loop = loop;
        s.playOnAwake = playOnAwake;
        return s;
    };
    registry.sounds = {
        sound("music", 0.45f, true, true),  // entry 0: the background music
        sound("Clicked", 1),
        sound("play", 1),
        sound("wow", 1),
        sound("jump", 0.8f),
        sound("water", 0.8f, true),
        sound("oven", 0.7f, true),
        sound("machine", 0.7f, true),
        sound("cream", 0.8f, true),
        sound("sprinkle", 0.8f, true),
        sound("bite", 1),
        sound("box", 1),
    };
}

void addAdManager(rt::Runtime& rt) {
    auto& ads = worldOf(rt).createObject("MobAdsNetwork").addComponent<MobAdsNetwork>();
    ads.PackageName = "studio.scoop.frozendesserts";
    const std::string testInterstitial = "ca-app-pub-3940256099942544/1033173712";
    ads.InterstitialIdsP1 = {testInterstitial, testInterstitial, testInterstitial};
    // The second and third lists are copies of the first, so the first must be filled before these
    // lines run.
    ads.InterstitialIdsP2 = ads.InterstitialIdsP1;
    ads.InterstitialIdsP3 = ads.InterstitialIdsP1;
}

}  // namespace

void addPersistentObjects(rt::Runtime& rt) {
    addSoundRegistry(rt);
    addAdManager(rt);
}

}  // namespace scenes
