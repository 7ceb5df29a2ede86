// The fixture of the platform's own tests: a bare engine.
#pragma once

#include <gmock/gmock.h>

#include "platform/display/shapes.h"
#include "platform/render/drawList.h"
#include "support/driver.h"

namespace brimlake {

class EngineTest : public testing::Test, public Driver {
protected:
    static Ref<Rect> addRect(Group& parent, const Box& box, Color color = Color::white()) {
        const auto rect = parent.add<Rect>(box.width(), box.height(), color);
        rect->setPosition(box.centre());
        return rect;
    }

    // How many times over the pieces of a list cover its target, counting each by its box within its clip. A turned
    // piece's box is up to twice its area.
    static double layersOf(const DrawList& list) {
        double pixels = 0;
        for (const Batch& batch : list.batches) {
            for (std::size_t i = batch.firstQuad; i < batch.firstQuad + batch.quadCount; ++i) {
                Box box{INFINITY, INFINITY, -INFINITY, -INFINITY};
                for (const Vertex& corner : list.quads[i]) box = box.united({corner.x, corner.y, corner.x, corner.y});
                const Box seen = box.intersected(batch.clip);
                if (!seen.isEmpty()) pixels += seen.width() * seen.height();
            }
        }
        return pixels / (double(list.width) * list.height);
    }
};

}  // namespace brimlake
