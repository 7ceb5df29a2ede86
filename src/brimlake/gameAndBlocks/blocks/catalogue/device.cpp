// The device itself, and joysticks on its screen.
#include "brimlake/gameAndBlocks/blocks/catalogue/catalogue.h"
#include "words/blocks.h"
#include "words/palette.h"

namespace brimlake::catalogue {

// The names in `Word` put `block` before the type, so the type `blockTouch` has the word
// `blockBlockTouch`; the doubling is no slip.
BlockGroup deviceBlocks() {
    // Entries without a list of slots get the empty default and have no parameters. The sample of
    // `runLua` is Lua source held as one text token.
    Entries entries{
        block("openLink", Word::blockOpenLink, {text("https://example.com")}),
        block("showToast", Word::blockShowToast, {text(Word::sampleGreeting)}),
        block("vibration", Word::blockVibration, {number(1)}),
        block("blockTouch", Word::blockBlockTouch),
        block("blockTouchScreen", Word::blockBlockTouchScreen),
        block("setTapDelay", Word::blockSetTapDelay, {number(0)}),
        block("setHorizontalOrientation", Word::blockSetHorizontalOrientation),
        block("setVerticalOrientation", Word::blockSetVerticalOrientation),
        block("removeAdaptiveSizeDevice", Word::blockRemoveAdaptiveSizeDevice),
        block("sleepScreenMode", Word::blockSleepScreenMode, {onOrOff("off")}),
        block("hideSysPanels", Word::blockHideSysPanels),
        block("showSysPanels", Word::blockShowSysPanels),
        block("runLua", Word::blockRunLua, {text("display.rect(nil, 50, 50):translate(100, 100)")}),
    };
    return {"device", "gold", std::move(entries)};
}

// A group of its own with the category and colour of `deviceBlocks`, which `allGroups` lists just
// before it.
BlockGroup joystickBlocks() {
    // Every entry below starts with this slot, so blocks taken from the palette unchanged all name
    // the same joystick.
    const Slot name = text(Word::sampleJoystick);
    // `createJoystick` has two image slots and two variable slots in a row, told apart by position
    // alone, so their order matters. The negative positions each become a sign token and a number.
    Entries entries{
        block("createJoystick", Word::blockCreateJoystick, {name, image, image, variable, variable, message}),
        block("setPositionJoystick", Word::blockSetPositionJoystick, {name, number(-200), number(-400)}),
        block("setSizeJoystick", Word::blockSetSizeJoystick, {name, number(60)}),
        block("setSizeJoystick1", Word::blockSetSizeJoystick1, {name, number(120)}),
        block("setSizeJoystick2", Word::blockSetSizeJoystick2, {name, number(50)}),
        block("cameraRemoveJoystick", Word::blockCameraRemoveJoystick, {name}),
        block("cameraInsertJoystick", Word::blockCameraInsertJoystick, {name}),
    };
    return {"device", "gold", std::move(entries)};
}

}  // namespace brimlake::catalogue
