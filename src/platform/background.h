// Work that would hold the window up, such as packing a project or decoding a long sound, runs away from the event
// thread, one piece after another. It must not touch display objects, Lua or the settings store: it hands its result
// back, and that arrives inside `Engine::dispatch`, where a failure it threw is reported as any other.
#pragma once

#include <exception>
#include <functional>
#include <memory>
#include <optional>

#include "platform/host.h"

namespace brimlake {

// Thrown by work that gave up because the application is closing. Its own clean-up leaves nothing half made.
class Abandoned : public std::exception {
public:
    const char* what() const noexcept override { return "abandoned"; }
};

// Cheap enough to ask between two files, or two pieces of one.
bool isAbandoning();
void throwIfAbandoned();
// A host that is closing sets it; the tests' host clears it again.
void setAbandoning(bool abandon);

// `done` runs with the result on the event thread, unless `work` threw, in which case the failure is rethrown there.
// `over` comes before either, whatever the outcome. Wrap them in `whileAlive` when they report to a screen.
template <typename Result>
void inBackground(std::function<Result()> work, std::function<void(Result)> done, std::function<void()> over = {}) {
    struct Outcome {
        std::optional<Result> result;
        std::exception_ptr failure;
    };
    const auto outcome = std::make_shared<Outcome>();
    host().runInBackground(
        [outcome, work = std::move(work)] {
            try {
                outcome->result.emplace(work());
            } catch (...) {
                outcome->failure = std::current_exception();
            }
        },
        [outcome, done = std::move(done), over = std::move(over)] {
            if (over) over();
            if (outcome->failure) std::rethrow_exception(outcome->failure);
            done(std::move(*outcome->result));
        });
}

inline void inBackground(std::function<void()> work, std::function<void()> done, std::function<void()> over = {}) {
    inBackground<bool>(
        [work = std::move(work)] {
            work();
            return true;
        },
        [done = std::move(done)](bool) {
            if (done) done();
        },
        std::move(over));
}

}  // namespace brimlake
