// The fixture of the platform's own tests: a bare engine.
#pragma once

#include <gmock/gmock.h>

#include "platform/display/shapes.h"
#include "support/driver.h"

namespace brimlake {

class EngineTest : public testing::Test, public Driver {
protected:
    static Ref<Rect> addRect(Group& parent, const Box& box, Color color = Color::white()) {
        const auto rect = parent.add<Rect>(box.width(), box.height(), color);
        rect->setPosition(box.centre());
        return rect;
    }
};

}  // namespace brimlake
