/*
 * Builds the text dialog on a banner and keeps it in step with what is typed. Each edit runs the
 * validator, and its answer drives the message, the colours, the OK button and a new layout of
 * what lies below the box. OK, Enter, Cancel and a tap outside all end in `close`, which tells the
 * caller whether a text was confirmed. The banner's root group holds the dialog object, because
 * its event handlers point back to it.
 */
#include "brimlake/uiModules/createTextField.h"

#include "brimlake/settings/colors.h"
#include "brimlake/uiModules/banner.h"
#include "brimlake/uiModules/textSection.h"
#include "platform/core/strings.h"
#include "platform/host.h"
#include "words/common.h"

namespace brimlake {

namespace {

class InputLine {
public:
    // Only the validator is moved out of `options`, so the body can still read the title and the
    // texts. A missing footer becomes an empty group, which lets `layOut` place it without a null
    // check.
    InputLine(Banner banner, InputLineOptions options, std::function<void(const InputLineResult&)> callback)
        : banner_(std::move(banner)),
          validator_(std::move(options.validator)),
          callback_(std::move(callback)),
          keepsSpaces_(options.keepsSpaces),
          footer_(options.footer ? options.footer : std::make_shared<Group>()) {
        double top = margin();
        if (!options.title.text.empty()) {
            top += addText(options.title.text, app.fontSize0, top)->height() + margin() / 1.5;
        }
        description_ = addText(options.description.text, app.fontSize2, top);
        addBox(description_->y() + description_->height() + app.fontSize2 / 2, options.initialText);
        message_ = addText("", app.fontSize2, 0);
        message_->setColor(colors::refusal);
        banner_.body->insert(footer_);
        buttons_ = banner_.addButtons(
            Word::ok, [this] { confirm(); }, Word::cancel, [this] { close({}); });
        banner_.onTapOutside([this] { close({}); });
        // Comes last because it touches the message, the underline, the buttons and `growth_`,
        // which must all exist by then. It also does the first layout, so a refused initial text
        // opens with its message shown and OK disabled.
        check(options.initialText);
    }

private:
    static double margin() { return contentWidth / 17; }
    double columnWidth() const { return banner_.panel->width() - 2 * margin(); }
    // The validator and the caller both get this form, so the text that was checked is the text
    // handed back.
    std::string valueOf(const std::string& typed) const { return keepsSpaces_ ? typed : trimmed(typed); }

    Ref<Text> addText(const std::string& text, double size, double top) const {
        const auto label = banner_.body->add<Text>(text, TextStyle{.size = size, .width = columnWidth()});
        label->setAnchor(0.5, 0);
        label->setY(top);
        return label;
    }

    void addBox(double top, const std::string& text) {
        TextInputLook look = editorTextLook();
        // As in a message, Enter is OK on a keyboard; Shift+Enter still breaks the line.
        look.enterSubmits = utils.onDesktopRoad();
        box_ = banner_.body->add<TextInput>(columnWidth(), columnWidth() / 10, Lines::multiple, look);
        box_->setAnchor(0.5, 0);
        box_->setY(top);
        box_->setText(text);
        // Needs the finished box, hence the optional member that is filled here.
        growth_.emplace(*box_);
        box_->focus();
        box_->selectAll();
        box_->onEdit([this](const EditEvent& event) {
            if (event.phase == EditPhase::editing) check(event.text);
            // Enter obeys the same refusal as the disabled OK button: a message on show means that
            // the text was refused.
            if (event.phase == EditPhase::submitted && message_->text().empty()) confirm();
        });
        underline_ = banner_.body->add<Rect>(columnWidth(), contentWidth / 150);
        underline_->setAnchor(0.5, 0);
    }

    void check(const std::string& text) {
        message_->setText(validator_ ? validator_(valueOf(text)) : "");
        const bool isAccepted = message_->text().empty();
        description_->setColor(isAccepted ? colors::accent : colors::refusal);
        underline_->setFill(description_->color());
        buttons_.confirm.setEnabled(isAccepted);

        // A long name wraps, and a box one line high would scroll its beginning out of sight.
        growth_->fit(*box_);
        layOut();
    }

    void layOut() const {
        underline_->setY(box_->y() + box_->height());
        message_->setY(underline_->y() + contentWidth / 34);
        // An empty message takes no room, whatever height its text object reports. With
        // contentWidth 1020 and a box that ends at 280, the message starts at 310. The footer
        // starts there too while the text is accepted, and at 350 below a message 40 high.
        const double messageRoom = message_->text().empty() ? 0 : message_->height();
        footer_->setY(message_->y() + messageRoom);
        buttons_.group->setPosition(columnWidth() / 2, footer_->y() + footer_->height() + contentWidth / 30);
        banner_.setHeight(buttons_.group->y() + buttons_.group->height() + contentWidth / 30);
    }

    void confirm() const { close({true, valueOf(box_->text())}); }

    // Cancel and a tap outside pass a default result: `isOk` false and an empty value. `confirm`
    // reads the box before it is removed here. The callback may be empty, and runs last, after the
    // banner was told to close.
    void close(const InputLineResult& result) const {
        host().clearKeyboardFocus();
        box_->remove();
        banner_.close();
        if (callback_) callback_(result);
    }

    Banner banner_;
    Validator validator_;
    std::function<void(const InputLineResult&)> callback_;
    bool keepsSpaces_;
    Ref<Group> footer_;
    Ref<Text> description_;
    Ref<TextInput> box_;
    Ref<Rect> underline_;
    Ref<Text> message_;
    BannerButtons buttons_;
    std::optional<GrowingLines> growth_;
};

}  // namespace

Ref<Group> newInputLine(InputLineOptions options, std::function<void(const InputLineResult&)> callback) {
    const Banner banner = openBanner(contentWidth / 1.08);
    banner.root->keep<InputLine>(banner, std::move(options), std::move(callback));
    return banner.root;
}

TextInputLook editorTextLook() {
    if (utils.onDesktopRoad()) return {.fontSize = 25, .color = Color::black(), .hasBackground = true};
    return {.fontSize = app.fontSize1, .color = Color::white(), .hasBackground = false};
}

}  // namespace brimlake
