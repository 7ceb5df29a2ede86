-- Web requests, the REST form of a realtime database, and pictures from the web. No block waits for its answer.
local looks = require("script.blocks.looks")

local requests = {}

-- Some sites answer browsers only.
local userAgent = "Mozilla/5.0 (Windows NT 10.0; Win64; x64) AppleWebKit/537.36 (KHTML, like Gecko) "
    .. "Chrome/90.0.4430.93 Safari/537.36"

local function valueAddress(base, key)
    return base .. "/" .. key .. ".json"
end

function requests.get(address, store)
    network.send("GET", address, {{"User-Agent", userAgent}}, nil, store)
end

function requests.readValue(base, key, store)
    network.send("GET", valueAddress(base, key), {}, nil, function(body, isError)
        if isError then
            store("ERROR")
        else
            store((plugins.json.decode(body)))
        end
    end)
end

function requests.writeValue(base, key, value)
    network.send("PUT", valueAddress(base, key), {{"Content-Type", "application/json"}}, plugins.json.encode(value))
end

function requests.deleteValue(base, key)
    network.send("DELETE", valueAddress(base, key), {})
end

function requests.showPicture(target, address)
    local file = "objectImage_" .. target.parent_obj.idObject .. ".png"
    network.downloadPicture(address, file, "temporary", function()
        if target.x then
            target.origWidth, target.origHeight = target:setFile(file, "temporary")
            target.image_path, target.imageDirectory = file, "temporary"
            looks.resize(target)
        end
    end)
end

return requests
