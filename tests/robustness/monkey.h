// Uses whatever is on screen at random: taps, drags, types, scrolls, picks files and presses Back.
#pragma once

#include "dice.h"
#include "support/driver.h"

namespace brimlake {

class Monkey {
public:
    // `files` are what it answers a file picker with.
    Monkey(Driver& driver, Dice& dice, std::vector<std::string> files)
        : driver_(driver), dice_(dice), files_(std::move(files)) {}

    // Does one thing, and does not always wait for the screen to come to rest.
    void act();

private:
    Point anywhere();
    Point somethingTouchable();
    void drag();
    void pressBackWhileHolding();
    void type();

    Driver& driver_;
    Dice& dice_;
    std::vector<std::string> files_;
};

}  // namespace brimlake
