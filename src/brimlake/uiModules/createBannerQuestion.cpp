/*
 * Builds the question dialog on the shared banner, and shows a message as a question whose answer
 * is ignored. The buttons are made first, since their height limits the room for the text, and the
 * panel is sized last from both. Open messages are also listed by text and screen; the list blocks
 * duplicates and decides which message Enter answers.
 */
#include "brimlake/uiModules/createBannerQuestion.h"

#include <algorithm>
#include <utility>
#include <vector>

#include "brimlake/uiModules/banner.h"
#include "platform/engine.h"
#include "platform/widgets/scrollView.h"
#include "words/common.h"

namespace brimlake {

namespace {

using MessageKey = std::pair<std::string, Ref<Group>>;

// Oldest first. An error that repeats on every frame must not bury the screen under copies of one message.
std::vector<MessageKey> openMessages;

// A text too long for the screen scrolls.
Ref<ScrollView> addQuestionText(const Banner& banner, const std::string& question, double width, double room) {
    const auto text = std::make_shared<Text>(question, TextStyle{.size = app.fontSize1, .width = width});
    text->setAnchor(0, 0);
    const auto view = banner.body->add<ScrollView>(width, std::min(text->height(), room));
    view->content()->insert(text);
    view->setPosition(-width / 2, contentWidth / 15);
    return view;
}

Banner openQuestion(const std::string& question, std::function<void(bool)> callback, const QuestionLabels& labels) {
    const Banner banner = openBanner(contentWidth / 1.16);
    const auto answer = [&](bool isOk) {
        return [banner, callback, isOk] {
            banner.close();
            if (callback) callback(isOk);
        };
    };
    // Leaves contentWidth / 15 on either side of the text, as much as there is above it.
    const double column = banner.panel->width() - contentWidth / 7.5;
    const double gap = contentWidth / 7.5, bottomMargin = contentWidth / 30;
    const auto buttons = banner.addButtons(labels.yes, answer(true), labels.no, answer(false)).group;
    const double belowText = gap + buttons->height() + bottomMargin;
    const auto text = addQuestionText(banner, question, column, tallestBanner() - belowText - contentWidth / 15);
    const double textBottom = text->y() + text->height();
    // The row's origin is its right corner, so half the column lines the buttons up with the
    // text's right edge.
    buttons->setPosition(column / 2, textBottom + gap);
    banner.setHeight(textBottom + belowText);
    return banner;
}

}  // namespace

void newBannerQuestion(const Wording& question, std::function<void(bool isOk)> callback,
                       const std::optional<QuestionLabels>& labels) {
    openQuestion(question.text, std::move(callback), labels.value_or(QuestionLabels{Word::no, Word::yes}));
}

void showMessage(const Wording& message, Action onClosed) {
    const ScreenGroups* screen = app.currentScreen();
    const MessageKey key{message.text, screen ? screen->chrome : nullptr};
    if (std::ranges::find(openMessages, key) != openMessages.end()) return;
    openMessages.push_back(key);
    // A copy shown while this one fades out has the same key.
    const auto isOpen = std::make_shared<bool>(true);
    const auto forget = [key, isOpen] {
        // Runs on closing and again when the faded dialog is removed. Without the flag the second
        // run would erase the entry of a copy opened in between.
        if (std::exchange(*isOpen, false)) std::erase(openMessages, key);
    };
    const auto closed = [forget, onClosed](bool) {
        forget();
        if (onClosed) onClosed();
    };
    const Banner banner = openQuestion(message.text, closed, {.yes = Word::ok});
    // Covers a dialog that is removed without an answer, whose key would otherwise stay listed and
    // block the message.
    banner.root->onRemoved(forget);
    if (!utils.onDesktopRoad()) return;
    // A keyboard's Enter answers the newest message, as its button would.
    banner.root->keep<Subscription>(input().keys.listen([=](const KeyEvent& event) {
        // The flag is tested before back(), because the list may be empty once this message has
        // closed. It also keeps a second Enter during the fade from calling onClosed again.
        if (event.phase != KeyPhase::up || event.name != keys::enter || !*isOpen || openMessages.back() != key) {
            return false;
        }
        banner.close();
        closed(true);
        return true;
    }));
}

}  // namespace brimlake
