// Makes views of a kind that costs threads or a process each, of which a block in a loop would make sixty a second.
#pragma once

#include "brimlake/gameAndBlocks/gameRun.h"

namespace brimlake {

// Keep it with `GameRun::keep`.
template <typename View>
class ViewQuota {
public:
    ViewQuota(GameRun& run, int most) : run_(run), left_(most) {}

    template <typename... Arguments>
    Ref<View> add(const std::optional<Ref<Group>>& parent, const Arguments&... arguments) {
        if (left_ == 0) throw std::runtime_error("too many views of this kind are open");
        const auto view = run_.add<View>(parent, arguments...);
        --left_;
        view->onRemoved([this] { ++left_; });
        return view;
    }

private:
    GameRun& run_;
    int left_;
};

}  // namespace brimlake
