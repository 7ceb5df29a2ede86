/*
 * Turns a key event into a name by trying a table of named keys, then the function keys, then the
 * key's own character, which two parallel rows lead back from its shifted or Russian form to the
 * plain one.
 */
#include "platform/desktop/keyNames.h"

#include <QKeyEvent>
#include <map>

#include "platform/input/events.h"

namespace brimlake {
namespace {

const std::map<int, const char*> namedKeys = {
    {Qt::Key_Back, keys::back},
    {Qt::Key_Backspace, keys::deleteBack},
    {Qt::Key_Escape, keys::escape},
    {Qt::Key_Space, "space"},
    {Qt::Key_Return, "enter"},
    {Qt::Key_Enter, "enter"},
    {Qt::Key_Tab, "tab"},
    {Qt::Key_Backtab, "tab"},
    {Qt::Key_Left, "left"},
    {Qt::Key_Right, "right"},
    {Qt::Key_Up, "up"},
    {Qt::Key_Down, "down"},
    {Qt::Key_Home, "home"},
    {Qt::Key_End, "end"},
    {Qt::Key_PageUp, "pageUp"},
    {Qt::Key_PageDown, "pageDown"},
    {Qt::Key_Insert, "insert"},
    {Qt::Key_Delete, "delete"},
    {Qt::Key_Shift, "shift"},
    {Qt::Key_Control, "control"},
    {Qt::Key_Alt, "alt"},
    {Qt::Key_AltGr, "alt"},
    {Qt::Key_Meta, "meta"},
    {Qt::Key_CapsLock, "capsLock"},
    {Qt::Key_NumLock, "numLock"},
    {Qt::Key_Menu, "menu"},
    {Qt::Key_Pause, "pause"},
};

// Each character of the first row lies on the key that the second row names.
constexpr QStringView otherCharacters = u"йцукенгшщзхъфывапролджэячсмитьбюё№~!@#$%^&*()_+{}|:\"<>?";
constexpr QStringView plainCharacters = u"qwertyuiop[]asdfghjkl;'zxcvbnm,.`3`1234567890-=[]\\;',./";
// A place found in the first row indexes the second, so a character added to one row needs its
// partner at the same place in the other.
static_assert(otherCharacters.size() == plainCharacters.size());

}  // namespace

std::string keyName(const QKeyEvent& event) {
    const int key = event.key();
    if (const auto named = namedKeys.find(key); named != namedKeys.end()) return named->second;
    // Key_F1 + 11 gives "f12".
    if (key >= Qt::Key_F1 && key <= Qt::Key_F35) return "f" + std::to_string(key - Qt::Key_F1 + 1);
    // The toolkit's codes for keys without a character lie above the last code point, and a
    // character that needs surrogates would not fit the single QChar below.
    if (key <= ' ' || key > QChar::LastValidCodePoint || QChar::requiresSurrogates(key)) return "unknown";

    QChar character = QChar(key).toLower();
    const auto place = otherCharacters.indexOf(character);
    // On the keypad "*" and "+" are keys of their own and keep their names; elsewhere they become
    // "8" and "=".
    if (place >= 0 && !event.modifiers().testFlag(Qt::KeypadModifier)) character = plainCharacters[place];
    return QString(character).toStdString();
}

}  // namespace brimlake
