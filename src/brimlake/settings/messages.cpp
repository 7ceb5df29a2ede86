/*
 * Words a failure for the user: the kind of problem picks the sentence, and the file with its
 * reason fills it.
 */
#include "brimlake/settings/messages.h"

#include <optional>

#include "brimlake/settings/settings.h"
#include "platform/core/error.h"
#include "words/common.h"

namespace brimlake {
namespace {

std::optional<WordId> wordFor(Reason reason) {
    switch (reason) {
        case Reason::other: return std::nullopt;
        case Reason::noSpace: return Word::noSpaceLeft;
        case Reason::noPermission: return Word::noPermission;
        case Reason::readOnly: return Word::readOnlyDisk;
        case Reason::missing: return Word::nothingThere;
    }
    // The switch has no default, so a compiler can warn about a reason added later; this line
    // answers for values outside the list.
    return std::nullopt;
}

// The file as the system named it, and why it failed in the user's words when we have them.
std::string fileAndReason(const Error& error) {
    const std::optional<WordId> reason = wordFor(error.reason());
    // A reason without a word of its own falls back on the error's own text.
    return reason ? error.file() + "\n" + app.words[*reason] : error.what();
}

}  // namespace

std::string describeFailure(const std::exception& failure) {
    // The cast of a pointer gives null for other kinds of exception, which then get the general
    // sentence.
    const auto* error = dynamic_cast<const Error*>(&failure);
    if (!error) return app.words.filled(Word::unexpectedFailure, "detail", failure.what());
    const auto worded = [&](WordId id) { return app.words.filled(id, "detail", fileAndReason(*error)); };
    switch (error->problem()) {
        // Such an error already carries its finished sentence, so it goes to the return at the end
        // unwrapped.
        case Problem::worded: break;
        case Problem::cannotRead: return worded(Word::cannotRead);
        case Problem::cannotWrite: return worded(Word::cannotWrite);
        case Problem::cannotDelete: return worded(Word::cannotDelete);
        case Problem::damaged: return worded(Word::damagedFile);
    }
    return failure.what();
}

}  // namespace brimlake
