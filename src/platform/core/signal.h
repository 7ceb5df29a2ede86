// A list of listeners that may be changed while it is being called.
#pragma once

#include <functional>
#include <memory>
#include <type_traits>
#include <vector>

namespace brimlake {

// The listener hears for as long as its subscription is kept. `reset()` ends it.
using Subscription = std::shared_ptr<void>;

template <typename Result, typename... Arguments>
class Signal {
public:
    using Listener = std::function<Result(Arguments...)>;

    [[nodiscard]] Subscription listen(Listener listener) {
        std::erase_if(listeners_, [](const auto& entry) { return entry.expired(); });
        auto held = std::make_shared<Listener>(std::move(listener));
        listeners_.push_back(held);
        return held;
    }

    // Calls every listener, oldest first, and tells whether any answered true. One added meanwhile is not called.
    bool emit(Arguments... arguments) const {
        bool handled = false;
        for (const auto& entry : std::vector(listeners_)) {
            const auto listener = entry.lock();
            if (!listener) continue;
            if constexpr (std::is_void_v<Result>) {
                (*listener)(arguments...);
            } else {
                handled = (*listener)(arguments...) || handled;
            }
        }
        return handled;
    }

private:
    std::vector<std::weak_ptr<Listener>> listeners_;
};

}  // namespace brimlake
