// Thirty thousand balls dropped on one floor, four thousand a frame: they keep the solver looking for impacts for
// seconds in each step, with no pile anywhere.
#pragma once

#include "support/projectBuilder.h"

namespace brimlake {

inline Script ballsOnAFloor() {
    const char* floor =
        "plugins.physics.setGravity(0, 1000) local floor = display.image(nil, 'images/menu.png', 'resources') "
        "floor.y = 200 plugins.physics.addBody(floor, 'static', "
        "{density = 1, friction = 0.3, bounce = 0.3, shape = {-3000, -10, 3000, -10, 3000, 10, -3000, 10}})";
    const char* balls =
        "made = made or 0 for _ = 1, math.min(4000, 30000 - made) do made = made + 1 "
        "local ball = display.image(nil, 'images/menu.png', 'resources') "
        "ball.x, ball.y = made % 300 * 20 - 3000, -math.floor(made / 300) * 20 "
        "plugins.physics.addBody(ball, 'dynamic', {density = 1, friction = 0.3, bounce = 0.3, radius = 9}) end";
    return {block("start"), block("runLua", {text(floor)}), block("cycleForever"), block("runLua", {text(balls)}),
            block("endCycleForever")};
}

}  // namespace brimlake
