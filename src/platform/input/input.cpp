#include "platform/input/input.h"

#include "platform/engine.h"

namespace brimlake {

namespace {

std::vector<Ref<DisplayObject>> touchableAt(Point position) {
    std::vector<Ref<DisplayObject>> found;
    stage()->collectTouchable(position, found);
    return found;
}

Ref<DisplayObject> parentOf(const DisplayObject& object) {
    return object.parent() ? object.parent()->shared_from_this() : nullptr;
}

}  // namespace

void Input::setFocus(int touchId, const Ref<DisplayObject>& object) {
    if (const auto finger = fingers_.find(touchId); finger != fingers_.end()) finger->second.focus = object;
}

void Input::touch(TouchPhase phase, int id, Point position) {
    if (phase == TouchPhase::began) {
        if (fingers_.contains(id)) touch(TouchPhase::cancelled, id, fingers_[id].last);
        openingsBeforeLastPress_ = openings_;
        if (!multitouch_ && !fingers_.empty()) return;
        fingers_[id] = {.start = position};
    }
    const auto finger = fingers_.find(id);
    if (finger == fingers_.end()) return;
    if (phase == TouchPhase::moved && position == finger->second.last) return;

    finger->second.last = position;
    const TouchEvent event{phase, id, position.x, position.y, finger->second.start.x, finger->second.start.y};
    const Ref<DisplayObject> focus = finger->second.focus;
    if (event.isRelease()) fingers_.erase(finger);
    engine().dispatch([&] { deliver(event, focus); });
}

// A press that reaches nothing has no finger down, so its moves and its release reach nothing either.
void Input::secondClick(int id, Point position) {
    if (openings_ == openingsBeforeLastPress_) touch(TouchPhase::began, id, position);
}

void Input::deliver(const TouchEvent& event, const Ref<DisplayObject>& focus) {
    if (focus) {
        // The rest of a touch whose object has gone must not press whatever has taken its place. The screen's
        // listeners still hear it, so that they do not count the finger as down for ever.
        if (focus->isRemoved()) touches.emit(event);
        focus->deliverTouch(event);
        return;
    }
    std::set<Ref<DisplayObject>> asked;
    for (const auto& hit : touchableAt(event.position())) {
        for (auto object = hit; object && asked.insert(object).second; object = parentOf(*object)) {
            if (object->deliverTouch(event)) return;
        }
    }
    touches.emit(event);
}

bool Input::key(const KeyEvent& event) {
    // A release counts only if its press came here: the key that closes a file dialog is released into our window.
    const bool counts =
        event.phase == KeyPhase::down ? keysDown_.insert(event.name).second : keysDown_.erase(event.name);
    bool handled = false;
    if (counts) engine().dispatch([&] { handled = keys.emit(event); });
    return handled;
}

void Input::mouseMoved(Point position) {
    engine().dispatch([&] { mouse.emit(position); });
}

void Input::wheel(Point position, double distance) {
    engine().dispatch([&] {
        const auto hits = touchableAt(position);
        auto object = hits.empty() ? nullptr : hits.front();
        while (object && !object->scrollByWheel(distance)) object = parentOf(*object);
    });
}

void Input::releaseAll() {
    for (const auto& [id, finger] : std::map(fingers_)) touch(TouchPhase::cancelled, id, finger.last);
    // Going back is not what a user means by switching to another window.
    for (const char* name : {brimlake::keys::back, brimlake::keys::deleteBack, brimlake::keys::escape})
        keysDown_.erase(name);
    for (const std::string& name : std::set(keysDown_)) key({KeyPhase::up, name});
}

}  // namespace brimlake
