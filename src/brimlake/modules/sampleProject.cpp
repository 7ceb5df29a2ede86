/*
 * Builds the sample project from tables in the code. sampleObjects gives each object its list
 * entry, images and script, with the scripts put together by small block makers on top of typed.
 * createSampleProject fills one new folder object by object, writes the scene once all its objects
 * are collected, and commits last.
 */
#include "brimlake/modules/folderParts.h"
#include "brimlake/modules/newProjects.h"
#include "brimlake/modules/recordCodec.h"

namespace brimlake::funsP {

namespace {

struct SampleImage {
    MediaEntry entry;
    const char* resource;
};

struct SampleObject {
    ObjectEntry entry;
    std::vector<SampleImage> images;
    Script script;
};

// As the formula keyboard would write it: one token for each key.
Formula typed(std::string_view keys) {
    Formula formula;
    for (const char key : keys) {
        const std::string symbol(1, key);
        if (key >= '0' && key <= '9') {
            formula.push_back({"number", key - '0'});
        } else {
            // So "0.2" becomes three tokens: number 0, number "." and number 2, where the digits
            // hold numbers and the point a text. Brackets and commas become functions.
            formula.push_back({key == '.' ? "number" : key == '-' ? "-" : "function", symbol});
        }
    }
    return formula;
}

Formula randomWithin(const std::string& reach) {
    Formula formula = typed("(-" + reach + "," + reach + ")");
    // A reach of 300 gives random(-300,300), which is eleven tokens.
    formula.insert(formula.begin(), {"function", "random"});
    return formula;
}

BlockRecord placeAt(std::string_view x) {
    return {"setPosition", {typed(x), typed("0")}};
}

BlockRecord glideAway(std::string_view seconds) {
    return {"transitionPosition2", {typed(seconds), typed("-720"), typed("0")}};
}

BlockRecord wait(std::string_view seconds) {
    return {"wait", {typed(seconds)}};
}

// After its `opening`, a cloud crosses the sky again and again.
Script cloudScript(const Script& opening) {
    Script script{{"start"},  placeAt("720"), glideAway("10"), {"cycleForever"},
                  wait("10"), placeAt("720"), glideAway("10"), {"endCycleForever"}};
    // Goes in right after the start block. The first cloud's opening covers 720 in 5 seconds, the
    // same speed as the full crossing from 720 to -720 in 10, so it stays half a crossing ahead of
    // the second cloud.
    script.insert(script.begin() + 1, opening.begin(), opening.end());
    return script;
}

Script animalScript() {
    const BlockRecord flutter{"transitionPosition2", {typed("1"), randomWithin("300"), randomWithin("200")}};
    // Two scripts share this list: each start block has its own endless loop, one moving the
    // animal and one changing its image every 0.2 seconds.
    return {{"start"},        {"cycleForever"}, flutter,       {"endCycleForever"}, {"start"},
            {"cycleForever"}, wait("0.2"),      {"nextImage"}, {"endCycleForever"}};
}

std::vector<SampleObject> sampleObjects() {
    // Image ids run on from object to object, 1 to 5, instead of starting again in each.
    return {
        {{"Фон", 1}, {{{"Фон", 1}, "sprites/sprite_2.png"}}, {}},
        {{"Облака1", 2},
         {{{"Облака", 2}, "sprites/sprite_3.png"}},
         cloudScript({placeAt("0"), glideAway("5"), wait("5")})},
        {{"Облака2", 3}, {{{"Облака", 3}, "sprites/sprite_3.png"}}, cloudScript({})},
        {{"Животное", 4},
         {{{"Крылья вверх", 4}, "sprites/sprite_4.png"}, {{"Крылья вниз", 5}, "sprites/sprite_5.png"}},
         animalScript()},
    };
}

}  // namespace

void createSampleProject(const std::string& project) {
    disk::NewFolder folder(onDisk(project));
    // Paths are relative to the new folder, so the project part is left empty.
    const std::string scene = sceneFolder("", 1);
    putProject(folder, {{1, 4, 5, 0}}, {"Сцена", 1}, encodeOptions({.displayWidth = 720, .displayHeight = 1420}));
    for (const std::string& icon : {iconFile(""), iconFile(scene)}) putPicture(folder, icon, "sprites/sprite_1.png");

    std::vector<ObjectEntry> objects;
    for (const SampleObject& object : sampleObjects()) {
        const std::string at = objectFolder(scene, object.entry.id);
        std::vector<MediaEntry> images;
        for (const SampleImage& image : object.images) {
            putPicture(folder, mediaFile(at, MediaKind::image, image.entry.id), image.resource);
            images.push_back(image.entry);
        }
        putObject(folder, at, images, object.script);
        objects.push_back(object.entry);
    }
    putScene(folder, scene, objects);
    folder.commit();
}

}  // namespace brimlake::funsP
