// Keeps crowds out of the solver. The solver pairs each shape with every shape of another body whose box overlaps its
// own, so its time and memory grow with the square of a crowd: two thousand bodies made at one spot would hold a single
// step for most of a minute and take more than a gigabyte.
//
// So a body takes part only where it finds room. Where each of its shapes overlaps few others, as in a heap, it always
// does. Where it meets a crowd it does while all crowded bodies together stay within a budget of overlaps, which a pile
// of some hundred and fifty bodies at one spot fills. Until then it waits where it is, still and touching nothing, and
// looks again before every step. A pile comes apart some two hundred bodies at a time, and the pairs of a step grow
// with the number of bodies rather than with its square.
//
// A body looks when it is made or rebuilt, when the game moves it, and while it waits or its contacts are more than
// its room of its own: a crowd forms only where bodies are put, or where the solver gathers them, contact by contact.
#pragma once

class b2Body;

namespace brimlake {

class Crowding {
public:
    // What a body found when it last looked.
    struct Seat {
        // Counted against the budget: 0 for a body that has room of its own, or that waits.
        int overlaps = 0;
        // By the game, since the body last looked.
        bool wasMoved = false;
    };

    Crowding();

    // Seats the body, or makes it wait.
    void look(b2Body& body, Seat& seat);
    // Before each step.
    void lookIfNeeded(b2Body& body, Seat& seat);
    // For a body that goes.
    void leave(Seat& seat);
    // After each step.
    void stepped();

private:
    int crowdedOverlaps_ = 0;
    int workLeft_;
};

}  // namespace brimlake
