#pragma once
// A fruit-processing scene played with the pointer, step by step, for the stage tests.
#include <string>

#include "StagePlay.h"
#include "interaction/Drag.h"
#include "interaction/MoveLeftRight.h"
#include "runtime/Animator.h"
#include "runtime/Canvas.h"
#include "runtime/ParticleSystem.h"
#include "stages/ingredients/Washingmanager.h"

namespace stage_play {

struct FruitPlay {
    Harness h{true};

    explicit FruitPlay(int scene) {
        h.load(scene);
    }

    Washingmanager& record() { return *h.rt().findObjectOfType<Washingmanager>(); }
    Drag& drag(const std::string& name) { return *h.object(name).getComponent<Drag>(); }
    bool colliderOn(const std::string& name) {
        return h.object(name).getComponent<rt::BoxCollider2D>()->enabled();
    }
    rt::GameObject& piece(std::size_t k) { return *record().JumpStrawberries[k].get(); }
    rt::GameObject& cuttingPiece(std::size_t k) {
        return *record().CuttingJumpStrawberries[k].get();
    }
    bool moverOn(rt::GameObject& p) { return p.getComponent<MoveLeftRight>()->enabled(); }
    int canvasOrder(rt::GameObject& o) { return o.getComponent<rt::Canvas>()->sortingOrder; }
    bool playing(const std::string& sound) {
        for (auto* s : h.rt().findObjectsOfType<rt::AudioSource>())
            if (s->clip.name == sound) return s->isPlaying();
        return false;
    }
    float wipe() { return h.object("CutScene").getComponent<rt::Image>()->fillAmount(); }

    // Each step waits for what the child would wait for, then acts, and returns how long it
    // waited.
    double netArrives() {
        return waitFor(
            h, [&] { return drag("net").enabled(); }, 5);
    }
    void netOntoTrolley() { drop(h, "net", "Trolley"); }
    double washingJumpsEnd() {
        return waitFor(
            h, [&] { return colliderOn("container"); }, 6);
    }
    void netIntoContainer() { drop(h, "net", "container"); }
    double washed() { return waitUntilActive(h, "WashDoneButton", 12); }
    double basketReady() {
        return waitFor(
            h, [&] { return drag("basket").enabled(); }, 12);
    }
    void basketOntoCutter() { drop(h, "basket", "Wash Container"); }
    double cut() { return waitUntilActive(h, "CuttingDoneButton", 16); }
    double milkReady() {
        return waitFor(
            h, [&] { return colliderOn("Milk"); }, 8);
    }
    void milkIntoBowl() { drop(h, "Milk", "Container"); }
    double essenceReady() {
        return waitFor(
            h, [&] { return colliderOn("Essence"); }, 12);
    }
    void essenceIntoBowl() { drop(h, "Essence", "Container"); }
    double creamDone() { return waitUntilActive(h, "CreamDoneButton", 14); }

    void washing() {
        netArrives();
        netOntoTrolley();
        washingJumpsEnd();
        netIntoContainer();
        washed();
    }
    void cutting() {
        h.click("WashDoneButton");
        basketReady();
        basketOntoCutter();
        cut();
    }
    void cream() {
        h.click("CuttingDoneButton");
        milkReady();
        milkIntoBowl();
        essenceReady();
        essenceIntoBowl();
        creamDone();
    }
};

}  // namespace stage_play
