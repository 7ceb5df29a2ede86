/*
 * Plays the user and the platform for the tests: pickers are answered from queues that the test
 * fills, background work runs on the test's own thread, and text controls exist only in memory.
 * Requests for a picker or for work are just queued when made; answerPending carries them out,
 * background work first unless it is held. Host and text controls share the pointer to the focused
 * control, which a control clears when it is destroyed, so no control may outlive its host.
 */
#include "support/testHost.h"

#include <cstdlib>
#include <filesystem>
#include <utility>

#include "platform/background.h"
#include "platform/core/utf8.h"
#include "platform/engine.h"
#include "platform/widgets/textControl.h"

namespace brimlake {

namespace fs = std::filesystem;

class FakeTextControl : public TextControl {
public:
    FakeTextControl(TestHost& host, Lines lines, Listener listener)
        : host_(host), lines_(lines), listener_(std::move(listener)) {}
    // Leaves no pointer to a destroyed control behind for typeText. The listener hears no ended in
    // this case.
    ~FakeTextControl() override {
        if (host_.focused_ == this) host_.focused_ = nullptr;
    }

    void place(const std::optional<NativePlacement>&) override {}
    void setLook(const TextInputLook& look) override { look_ = look; }
    std::string text() const override { return text_; }
    void setText(const std::string& text) override {
        text_ = text;
        selection_ = {utf8::length(text), utf8::length(text)};
    }
    Selection selection() const override { return selection_; }
    void setSelection(Selection selection) override {
        // The ends may come in either order, but type needs the smaller first.
        selection_ = {std::min(selection.start, selection.end), std::max(selection.start, selection.end)};
    }

    void focus() override {
        if (host_.focused_ == this) return;
        // Makes the other control report ended before this one reports began.
        host_.clearKeyboardFocus();
        host_.focused_ = this;
        report(EditPhase::began);
    }

    void type(const std::string& typed) {
        if (!look_.isEditable) return;
        // With "abcd" selected from 1 to 3, typing "x" makes "ax" and then "axd", with the caret
        // at 2.
        const std::string before = std::string(utf8::substring(text_, 0, selection_.start)) + typed;
        text_ = before + std::string(utf8::substring(text_, selection_.end));
        selection_ = {utf8::length(before), utf8::length(before)};
        report(EditPhase::editing);
    }

    void pressEnter(bool withShift) {
        // The line break is typed like other text, so it replaces the selection, and a control
        // that is not editable ignores it.
        if (!isSubmittedByEnter(lines_, look_, withShift)) return type("\n");
        report(EditPhase::submitted);
    }

    // Through a copy, as the listener may destroy the control.
    void report(EditPhase phase) const { Listener{listener_}(phase); }

private:
    TestHost& host_;
    Lines lines_;
    Listener listener_;
    std::string text_;
    Selection selection_;
    TextInputLook look_;
};

namespace {

std::optional<std::string> takeAnswer(std::deque<std::string>& answers) {
    if (answers.empty()) return std::nullopt;
    std::string answer = std::move(answers.front());
    answers.pop_front();
    return answer;
}

}  // namespace

TestHost::TestHost() : root_(fs::temp_directory_path() / "brimlake-test-XXXXXX") {
    // mkdtemp writes the unique name over the X's in root_ itself.
    if (!mkdtemp(root_.data())) throw std::runtime_error("cannot make " + root_);
    for (const char* folder : {"documents", "temporary", "staging", "outside/Documents", "outside/bin"}) {
        fs::create_directories(fs::path(root_) / folder);
    }
}

TestHost::~TestHost() {
    setAbandoning(false);
    std::error_code ignored;
    if (ownsRoot_) fs::remove_all(root_, ignored);
}

void TestHost::shareFolder(const std::string& folder) {
    std::error_code ignored;
    // Must come before the next line, while root_ still names the old folder. Nothing is created
    // in the new one.
    if (ownsRoot_) fs::remove_all(root_, ignored);
    root_ = folder;
    ownsRoot_ = false;
}

std::string TestHost::outside(const std::string& name) const {
    return root_ + "/outside/" + name;
}

std::string TestHost::directory(Directory directory) const {
    switch (directory) {
        case Directory::temporary: return root_ + "/temporary";
        case Directory::staging: return root_ + "/staging";
        default: return root_ + "/documents";
    }
}

void TestHost::answerPending() {
    if (!holdsBackgroundWork) finishBackgroundWork();
    // The list is emptied before the loop, so a picker that an answer opens waits for the next
    // call instead of growing the list being walked.
    for (const Action& answer : std::exchange(pending_, {})) engine().dispatch(answer);
}

void TestHost::finishBackgroundWork() {
    for (const auto& [work, finished] : std::exchange(background_, {})) {
        work();
        // As on the desktop, where a closing host delivers nothing more.
        if (!isAbandoning()) engine().dispatch(finished);
    }
}

void TestHost::runInBackground(std::function<void()> work, std::function<void()> finished) {
    background_.emplace_back(std::move(work), std::move(finished));
}

void TestHost::typeText(const std::string& text) {
    if (!focused_) throw std::logic_error("no text input has the keyboard focus");
    focused_->type(text);
}

void TestHost::pressEnter(bool withShift) {
    if (!focused_) throw std::logic_error("no text input has the keyboard focus");
    focused_->pressEnter(withShift);
}

void TestHost::chooseFileToOpen(const std::vector<std::string>& patterns, PathChosen done) {
    lastPatterns = patterns;
    // The answer is taken when the picker is answered, not when it opens, so a test can still add
    // one after the request.
    pending_.push_back([this, done] { done(takeAnswer(filesToPick)); });
}

void TestHost::chooseFileToSave(const std::string& suggestedName, PathChosen done) {
    lastSuggestedName = suggestedName;
    pending_.push_back([this, done] { done(takeAnswer(placesToSave)); });
}

void TestHost::pickOnDevice(const std::string& mediaType, const std::string& destination,
                            std::function<void(DevicePick)> done) {
    chooseFileToOpen({mediaType}, [destination, done](const std::optional<std::string>& path) {
        // Cancelling counts as an error here. Otherwise just the last part of the path is
        // reported: "/a/cat.png" gives "cat.png".
        if (!path) return done({.isError = true});
        fs::copy_file(*path, destination, fs::copy_options::overwrite_existing);
        done({.filename = fs::path(*path).filename()});
    });
}

void TestHost::shareOnDevice(const std::string& path, const std::string& suggestedName, std::function<void()> done) {
    chooseFileToSave(suggestedName, [path, done](const std::optional<std::string>& place) {
        if (place) fs::copy_file(path, *place, fs::copy_options::overwrite_existing);
        // Called after cancelling too, so the caller cannot tell the two apart.
        done();
    });
}

std::unique_ptr<TextControl> TestHost::makeTextControl(Lines lines, std::function<void(EditPhase)> listener) {
    return std::make_unique<FakeTextControl>(*this, lines, std::move(listener));
}

void TestHost::clearKeyboardFocus() {
    // The focus is gone before the listener runs, so a listener that clears it again causes no
    // second ended.
    if (const FakeTextControl* control = std::exchange(focused_, nullptr)) control->report(EditPhase::ended);
}

}  // namespace brimlake
