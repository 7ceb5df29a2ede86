#include "brimlake/settings/messages.h"

#include "brimlake/settings/settings.h"
#include "platform/core/error.h"
#include "words/common.h"

namespace brimlake {

std::string describeFailure(const std::exception& failure) {
    const auto worded = [&](WordId id) { return app.words.filled(id, "detail", failure.what()); };
    const auto* error = dynamic_cast<const Error*>(&failure);
    if (!error) return worded(Word::unexpectedFailure);
    switch (error->problem()) {
        case Problem::worded: break;
        case Problem::cannotRead: return worded(Word::cannotRead);
        case Problem::cannotWrite: return worded(Word::cannotWrite);
        case Problem::cannotDelete: return worded(Word::cannotDelete);
        case Problem::damaged: return worded(Word::damagedFile);
    }
    return failure.what();
}

}  // namespace brimlake
