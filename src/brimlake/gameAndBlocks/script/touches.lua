-- Touches on the controls that blocks make.
local touches = {}

-- Takes the touches that begin on the object, wherever they go, and tells `listener(phase, x, y)` of them in the
-- object's own coordinates. A finger that only slides across still has to reach the game when it is lifted.
function touches.take(object, listener)
    local fingers = {}
    object:onTouch(function(_, phase, id, x, y)
        if phase == "began" then
            object:takeFocus(id)
        elseif not fingers[id] then
            return false
        end
        fingers[id] = (phase == "began" or phase == "moved") or nil
        if listener then listener(phase, object:stageToLocal(x, y)) end
        return true
    end)
end

return touches
