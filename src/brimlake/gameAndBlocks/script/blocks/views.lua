-- What a game makes and finds again under a name of its own choosing: mini scenes, text fields and web views.
local placed = require("script.placement").number

local named = {}

function named.delete(byName, name)
    display.discard(byName[name])
    byName[name] = nil
end

function named.createMiniScene(scene, name)
    named.delete(scene.miniScenes, name)
    scene.miniScenes[name] = display.group(scene.notCameraGroup)
end

function named.createTextField(scene, name, hasBackground, width, height, store)
    named.delete(scene.textFields, name)
    local field = views.textField(scene.cameraGroup, width, height)
    field:setBackground(hasBackground)
    field:onEdit(store)
    scene.textFields[name] = field
end

-- A view that had the id before stays on screen.
function named.createWebView(scene, id, address, x, y, width, height)
    assert(id ~= nil and id == id, "this id cannot name a view")
    local view = views.web(scene.cameraGroup, width, height)
    scene.WebViews[id] = view
    view.x, view.y = placed(x), placed(y)
    view:load(address)
end

return named
