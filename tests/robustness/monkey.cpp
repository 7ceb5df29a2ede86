/*
 * Turns dice rolls into random use of the screen, one action for each call of act(). act() first
 * sets what the host answers to file pickers, then acts through the driver, lets some frames pass
 * and draws the stage. The actions take their points from somethingTouchable() or anywhere(). The
 * choices come from the shared dice, so adding or reordering a roll changes what a given seed does
 * from there on.
 */
#include "monkey.h"

#include "platform/widgets/textInput.h"

namespace brimlake {

namespace {

const std::string texts[] = {"a",
                             "Кот",
                             " ",
                             "\n",
                             "0",
                             "-1",
                             "1e308",
                             "../../x",
                             "\\",
                             "'\"",
                             "]]",
                             "%s{}",
                             "😀",
                             "#FF8000",
                             "com.a.b",
                             "while 1 do end",
                             std::string(300, 'W')};
const std::string gameKeys[] = {"a", "space", "left", "enter"};

}  // namespace

void Monkey::act() {
    TestHost& host = driver_.testHost;
    host.filesToPick = {dice_.among(files_)};
    host.placesToSave = {host.outside("saved.brim")};
    // One time in six both lists are empty, so a picker opened by this action finds no answer
    // prepared.
    if (dice_.oneIn(6)) host.filesToPick.clear(), host.placesToSave.clear();

    // While a field has the focus, half of the actions type. Otherwise the roll decides: 68 values
    // in 100 tap a target, 4 a random point, 12 drag and 8 scroll, while 94 alone presses Back
    // during a hold.
    const std::size_t roll = dice_.below(100);
    if (host.hasKeyboardFocus() && dice_.oneIn(2)) {
        type();
    } else if (roll < 68) {
        driver_.press(somethingTouchable()).release();
    } else if (roll < 72) {
        driver_.press(anywhere()).release();
    } else if (roll < 84) {
        drag();
    } else if (roll < 92) {
        input().wheel(anywhere(), dice_.between(-2000, 1500));
    } else if (roll < 94) {
        driver_.pressKey(dice_.among(gameKeys));
    } else if (roll < 95) {
        pressBackWhileHolding();
    } else {
        driver_.pressKey(keys::deleteBack);
    }
    // One time in four the next action follows after 0, 1 or 2 frames, while the screen may still
    // be changing.
    driver_.frames(dice_.oneIn(4) ? dice_.below(3) : 14);

    DrawList frame{.width = 360, .height = 640};
    stage()->drawFrame(frame);
}

Point Monkey::anywhere() {
    const auto [width, height] = stage()->contentSize();
    return {dice_.between(0, width), dice_.between(0, height)};
}

// Each target that is in reach is as likely as any other, however small it is.
Point Monkey::somethingTouchable() {
    std::vector<Point> points;
    const Box screen{0, 0, stage()->contentSize().width, stage()->contentSize().height};
    for (const auto& object : Driver::shownObjects()) {
        const bool isInput = dynamic_cast<const TextInput*>(object.get()) != nullptr;
        if (!isInput && !object->hasTouchListeners()) continue;
        const Box box = object->boundsOnStage().intersected(screen);
        if (box.isEmpty()) continue;
        const Point point{dice_.between(box.left, box.right), dice_.between(box.top, box.bottom)};
        // An object counts if it is the front hit at its random point, so a covered one is left
        // out. Text inputs count without this test.
        std::vector<Ref<DisplayObject>> hits;
        stage()->collectTouchable(point, hits);
        if (isInput || (!hits.empty() && hits.front() == object)) points.push_back(point);
    }
    return points.empty() ? anywhere() : dice_.among(points);
}

void Monkey::drag() {
    Finger finger = driver_.press(somethingTouchable());
    if (dice_.oneIn(2)) finger.hold(300);
    finger.moveTo(anywhere(), 1 + dice_.below(10));
    // The release below then arrives for a touch that has already been ended.
    if (dice_.oneIn(8)) input().releaseAll();
    finger.release();
}

void Monkey::pressBackWhileHolding() {
    Finger finger = driver_.longPress(somethingTouchable());
    driver_.pressKey(keys::escape);
    finger.moveTo(anywhere(), 3).release();
}

void Monkey::type() {
    driver_.type(dice_.among(texts));
}

}  // namespace brimlake
