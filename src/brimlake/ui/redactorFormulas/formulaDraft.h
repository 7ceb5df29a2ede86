// A formula while it is being edited: its tokens and a cursor between them.
#pragma once

#include "brimlake/modules/records.h"

namespace brimlake {

class FormulaDraft {
public:
    // The cursor starts at the end.
    explicit FormulaDraft(Formula tokens) : tokens_(std::move(tokens)), cursor_(tokens_.size()) {}

    const Formula& tokens() const { return tokens_; }
    // How many tokens stand before the cursor.
    std::size_t cursor() const { return cursor_; }

    void insert(const Formula& snippet);
    void deleteBack();
    void moveLeft();
    void moveRight();

    // The text of the token just before the cursor, when that is a text token.
    std::optional<std::string> textAtCursor() const;
    // Replaces that text, or inserts a text token where there is none.
    void putText(std::string text);

private:
    Formula tokens_;
    std::size_t cursor_;
};

}  // namespace brimlake
