#pragma once

#include "drive/player/Eyes.h"
#include "drive/player/Skill.h"

#include <functional>

namespace drive {

/// Plays the field as a person would: by what is on the screen, by touches, late and not quite on time.
class Player {
public:
    enum class Outcome { timeUp, crushed, done };

    Player(Session& session, const Skill& skill) : session_(session), skill_(skill), eyes_(session) {}

    /// Until the time is up, the hero is crushed, or `isDone` holds.
    Outcome play(engine::Duration time, const std::function<bool()>& isDone = {});

private:
    void think(const Sight& sight);
    void judgeDrop(const Sight& sight);
    void watchWalkers(const Sight& sight);
    void plan(engine::Duration delay) { tapAt_ = now_ + delay; }
    void act();

    /// Differs every time, and now and then the attention lapses.
    engine::Duration reaction() const;
    /// Normally distributed around 0, with a standard deviation of 1.
    double error() const;
    bool happens(double chance) const;

    Session& session_;
    const Skill& skill_;
    Eyes eyes_;
    engine::Duration now_{};
    engine::Ref<engine::DisplayObject> judged_;
    std::optional<engine::Duration> tapAt_;
    std::optional<engine::Duration> tappedAt_;
    /// From a touch to the walkers' heads: a guess at first, and then as the last drop took.
    engine::Duration dropTime_{600};
    /// The player watches what the last touch does before planning another, unless something falls.
    engine::Duration watchingUntil_{};
    bool fingerDown_ = false;
};

} // namespace drive
