/*
 * Turns the bites counted by a ChocolateCone into mouthfuls fed one at a time. update queues new
 * bites in waiting_, nextMouthful starts a sequence for one of them, and biteNow, called from that
 * sequence, takes the bite and moves on through `parts`. When all is eaten and the last sequence
 * is over, update starts the celebration once.
 */
#include "scenes/families/ConeFeeding.h"

#include "engine/GameObject.h"
#include "engine/Log.h"
#include "engine/Sequence.h"
#include "scenes/effects/Celebration.h"
#include "scenes/families/DessertEating.h"
#include "scenes/friend/Friend.h"

std::unique_ptr<rt::Component> ConeFeeding::clone() const {
    // Only the setup is copied; the progress counters start afresh.
    auto copy = std::make_unique<ConeFeeding>();
    copy->counter = counter;
    copy->dessert = dessert;
    copy->rest = rest;
    copy->lift = lift;
    copy->parts = parts;
    copy->crumbs = crumbs;
    copy->sticker = sticker;
    copy->mouthFallback = mouthFallback;
    return copy;
}

void ConeFeeding::update() {
    if (const ChocolateCone* c = counter.get(); c && c->bites > seen_) {
        // Taking the difference catches several bites in one frame: going from 2 to 4 queues two
        // mouthfuls.
        if (!allEaten()) waiting_ += c->bites - seen_;
        seen_ = c->bites;
    }
    if (!busy_ && waiting_ > 0 && !allEaten()) nextMouthful();
    // The reward once the last of the cone is eaten. The cone's own component has shown its
    // way out by then (at the tenth bite), and it stays: the celebration takes no presses.
    if (eaten_ > 0 && allEaten() && !busy_ && !rewarding_) {
        rewarding_ = true;
        scenes::kit::friendCue(runtime(), scenes::kit::FriendCue::Happy);
        scenes::kit::celebrate(runtime(), sticker, [self = rt::Handle<ConeFeeding>(this)] {
            if (ConeFeeding* f = self.get()) f->rewarded_ = true;
        });
    }
}

void ConeFeeding::nextMouthful() {
    rt::GameObject* d = dessert.get();
    const Part& p = parts[part_];
    if (!d || !p.part) {
        log().info("missing reference: ConeFeeding.dessert");
        // Emptying the queue keeps the message from repeating every frame.
        waiting_ = 0;
        part_ = parts.size();
        return;
    }
    --waiting_;
    busy_ = true;
    const rt::Handle<ConeFeeding> self(this);
    rt::Sequence s(gameObject());
    scenes::dessert::feed(
        *d, rest, p.bitePoint,
        [self] {
            if (ConeFeeding* f = self.get()) f->biteNow();
        },
        mouthFallback, lift)(s);
    s.call([self] {
         if (ConeFeeding* f = self.get()) f->busy_ = false;
     }).start();
}

void ConeFeeding::biteNow() {
    if (allEaten()) return;
    const Part& p = parts[part_];
    if (rt::GameObject* part = p.part.get()) scenes::dessert::takeBite(*part, p.bites);
    if (rt::ParticleSystem* c = crumbs.get()) c->play();
    ++eaten_;
    // A part takes one mouthful more than its `bites`: with bites = 2, the third one moves on to
    // the next part.
    if (++partBites_ > p.bites) {
        ++part_;
        partBites_ = 0;
    }
}
