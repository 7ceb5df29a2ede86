#include "brimlake/uiModules/createBannerQuestion.h"

#include <set>

#include "brimlake/uiModules/banner.h"
#include "platform/widgets/scrollView.h"
#include "words/common.h"

namespace brimlake {

namespace {

// An error that repeats on every frame must not bury the screen under copies of one message.
std::set<std::pair<std::string, Ref<Group>>> openMessages;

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
    const double column = banner.panel->width() - contentWidth / 7.5;
    const double gap = contentWidth / 7.5, bottomMargin = contentWidth / 30;
    const auto buttons = banner.addButtons(labels.yes, answer(true), labels.no, answer(false)).group;
    const double belowText = gap + buttons->height() + bottomMargin;
    const auto text = addQuestionText(banner, question, column, tallestBanner() - belowText - contentWidth / 15);
    const double textBottom = text->y() + text->height();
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
    const std::pair key{message.text, screen ? screen->chrome : nullptr};
    if (!openMessages.insert(key).second) return;
    const auto closed = [key, onClosed](bool) {
        openMessages.erase(key);
        if (onClosed) onClosed();
    };
    openQuestion(message.text, closed, {.yes = Word::ok}).root->onRemoved([key] { openMessages.erase(key); });
}

}  // namespace brimlake
