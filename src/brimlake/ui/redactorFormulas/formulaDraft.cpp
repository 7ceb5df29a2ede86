/*
 * Edits a token list at a cursor that counts the tokens before it; each edit keeps the cursor
 * between 0 and tokens_.size().
 */
#include "brimlake/ui/redactorFormulas/formulaDraft.h"

namespace brimlake {

void FormulaDraft::insert(const Formula& snippet) {
    tokens_.insert(tokens_.begin() + cursor_, snippet.begin(), snippet.end());
    cursor_ += snippet.size();
}

void FormulaDraft::deleteBack() {
    if (cursor_ > 0) tokens_.erase(tokens_.begin() + --cursor_);
}

void FormulaDraft::moveLeft() {
    if (cursor_ > 0) --cursor_;
}

void FormulaDraft::moveRight() {
    if (cursor_ < tokens_.size()) ++cursor_;
}

std::optional<std::string> FormulaDraft::textAtCursor() const {
    if (cursor_ == 0 || tokens_[cursor_ - 1].kind != "text") return std::nullopt;
    const std::string* text = tokens_[cursor_ - 1].value.text();
    // A text token without a text value gives an empty string, not nullopt, so putText replaces
    // its value instead of inserting another token.
    return text ? *text : "";
}

void FormulaDraft::putText(std::string text) {
    if (textAtCursor()) {
        tokens_[cursor_ - 1].value = std::move(text);
    } else {
        insert({{"text", std::move(text)}});
    }
}

}  // namespace brimlake
