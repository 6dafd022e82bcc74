/*
 * Turns raw finger events into one stream of Down, Move and Up presses, appended to the caller's
 * vector. A tracked finger is either the one in playing_ or an entry in others_, not both. down()
 * files a new touch, move() and up() may promote a held-back one through play(), and settle()
 * turns those that lie still too long into resting hands.
 */
#include "engine/Fingers.h"

#include <algorithm>
#include <cmath>

namespace rt {

Fingers::Touch* Fingers::find(std::int64_t finger) {
    for (Touch& t : others_)
        if (t.id == finger) return &t;
    return nullptr;
}

void Fingers::forget(std::int64_t finger) {
    std::erase_if(others_, [finger](const Touch& t) { return t.id == finger; });
}

int Fingers::restingHands() const {
    return static_cast<int>(std::count_if(others_.begin(), others_.end(), [](const Touch& t) {
        return t.state == Touch::State::Resting;
    }));
}

bool Fingers::play(std::int64_t finger, Vec2 from, std::vector<Press>& out) {
    if (playing_.has) {
        if (!multiTouch_) return false;
        // The finger that loses the pointer is kept nowhere, so its later moves and its lift find
        // no entry and do nothing.
        out.push_back({Press::Kind::Up, playing_.last});
    }
    playing_ = {true, finger, from};
    out.push_back({Press::Kind::Down, from});
    // Whatever is held back now lies still beside a finger that plays: a hand.
    for (Touch& t : others_)
        if (t.state == Touch::State::HeldBack) t.state = Touch::State::Resting;
    return true;
}

void Fingers::down(std::int64_t finger, Vec2 at, double now, Vec2 picture,
                   std::vector<Press>& out) {
    if ((playing_.has && playing_.id == finger) || find(finger)) return;  // already down
    // Screen y grows downward: on a picture 1000 pixels high, touches from about y = 920 down are
    // held back.
    if (at.y >= picture.y * (1 - kRestMargin)) {
        others_.push_back({finger, at, at, now, Touch::State::HeldBack});
        return;
    }
    // Remembered as Ignored, it stays silent until it lifts, even if the playing finger lifts
    // first.
    if (!play(finger, at, out)) others_.push_back({finger, at, at, now, Touch::State::Ignored});
}

void Fingers::move(std::int64_t finger, Vec2 at, double now, Vec2 picture,
                   std::vector<Press>& out) {
    if (playing_.has && playing_.id == finger) {
        playing_.last = at;
        out.push_back({Press::Kind::Move, at});
        return;
    }
    Touch* t = find(finger);
    if (!t) return;
    t->last = at;
    if (t->state != Touch::State::HeldBack) return;
    // Age is tested before distance, so a late first move cannot turn a hand into a finger.
    if (now - t->since > kRestSeconds) {
        t->state = Touch::State::Resting;
        return;
    }
    const float moved = std::hypot(at.x - t->from.x, at.y - t->from.y);
    if (moved <= picture.y * kStillSlop) return;
    // It moves: a finger after all, pressed where it began.
    const Vec2 from = t->from;
    // This erases the entry t points to, hence the copy of its start point.
    forget(finger);
    if (play(finger, from, out)) {
        playing_.last = at;
        out.push_back({Press::Kind::Move, at});
    } else {
        others_.push_back({finger, from, at, now, Touch::State::Ignored});
    }
}

void Fingers::up(std::int64_t finger, Vec2 at, std::vector<Press>& out) {
    if (playing_.has && playing_.id == finger) {
        playing_.has = false;
        out.push_back({Press::Kind::Up, at});
        return;
    }
    Touch* t = find(finger);
    if (!t) return;
    // No time is passed in, so a long rest counts only if settle() or move() has already marked
    // it.
    const bool tap = t->state == Touch::State::HeldBack;
    const Vec2 from = t->from;
    forget(finger);
    // Lifted before it rested: a tap in the margin, pressed and let go now.
    if (tap && play(finger, from, out)) {
        playing_.has = false;
        out.push_back({Press::Kind::Up, at});
    }
}

void Fingers::settle(double now) {
    for (Touch& t : others_)
        if (t.state == Touch::State::HeldBack && now - t.since > kRestSeconds)
            t.state = Touch::State::Resting;
}

}  // namespace rt
