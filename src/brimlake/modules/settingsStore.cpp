/*
 * Keeps the project list, its orders and the remaining settings in one JSON object on disk. Reads
 * go through load, which decodes the file, builds a store from the project folders when there is
 * none, or sets a damaged text aside and then builds one. Single keys pass through the same decode
 * and encode as the whole store, so they obey the same checks. Reading and writing first ask
 * settingsAreGuarded and leave the file alone while it is true; openSettingsStore does not ask.
 */
#include "brimlake/modules/settingsStore.h"

#include <algorithm>

#include "brimlake/modules/folderParts.h"
#include "brimlake/modules/jsonText.h"
#include "brimlake/modules/names.h"
#include "brimlake/settings/messages.h"
#include "brimlake/settings/settings.h"
#include "platform/core/error.h"
#include "platform/host.h"
#include "words/storage.h"

namespace brimlake::funsP {

namespace {

constexpr const char* storeFile = "settingsSave.txt";

// These texts are the stored format. If one of the three list keys changed, a store written
// earlier would lack that list and count as damaged.
constexpr const char* projectsKey = "список проектов";
constexpr const char* creationOrderKey = "сортировка проектов - дата создания";
constexpr const char* openingOrderKey = "сортировка проектов - дата открытия";
constexpr const char* sortsByOpeningKey = "наличие сортировки проектов";
constexpr const char* counterKey = "counter_projects";
constexpr const char* versionKey = "appVersion";

// The lists are stored as texts that are themselves JSON.
Json takeList(Json& store, const char* key) {
    const std::optional<std::string> text = takeText(store, key);
    requireShape(text.has_value());
    Json list = parseJson(*text);
    requireShape(list.is_array());
    return list;
}

// An order says nothing that the list could not replace, so a faulty one is mended: a project that it left out would
// otherwise never be shown.
std::vector<std::size_t> orderFrom(const Json& stored, std::size_t projectCount) {
    std::vector<std::size_t> order;
    // Positions count from 1, hence the extra element; index 0 is unused.
    std::vector<bool> isPlaced(projectCount + 1);
    const auto place = [&](std::size_t position) {
        if (position == 0 || position > projectCount || isPlaced[position]) return;
        isPlaced[position] = true;
        order.push_back(position);
    };
    // With 4 projects, a stored order of 2, 9, 2, 1 keeps 2 and 1: 9 is out of range and the
    // second 2 is a repeat. The loop after this one then adds the missing 4 and 3, giving 2, 1, 4,
    // 3.
    for (const Json& position : stored) place(idFrom(position));
    for (std::size_t position = projectCount; position > 0; --position) place(position);
    return order;
}

StoredSettings decode(Json store) {
    requireShape(store.is_object());
    StoredSettings settings;
    for (const Json& entry : takeList(store, projectsKey)) {
        // An entry is a name followed by an id. The size is tested before the id is looked at, and
        // elements after the second are ignored.
        requireShape(entry.is_array() && entry.size() >= 2 && projectNumber(textFrom(entry[1])));
        settings.projects.push_back({textFrom(entry[0]), textFrom(entry[1])});
    }
    // The orders are decoded after the projects because they are mended against the number of
    // projects.
    settings.creationOrder = orderFrom(takeList(store, creationOrderKey), settings.projects.size());
    settings.openingOrder = orderFrom(takeList(store, openingOrderKey), settings.projects.size());
    // Anything but the text "false" means true, and so does a missing value, since an empty
    // optional differs from every text.
    settings.sortsByOpening = takeText(store, sortsByOpeningKey) != "false";
    settings.counterProjects = idFrom(store[counterKey]);
    // The counter is stored as a number and not as text, so it is read directly and has to be
    // removed by hand, or it would turn up among the other keys too.
    store.erase(counterKey);
    settings.appVersion = takeText(store, versionKey);
    // Whatever is left over is carried along unread, so that encode can write it back.
    settings.otherKeys = keysOf(store);
    return settings;
}

Json encode(const StoredSettings& settings) {
    Json projects = Json::array();
    for (const ProjectEntry& project : settings.projects) projects.push_back(Json::array({project.name, project.id}));

    // The other keys go in first, so the known ones set below win if a name occurs in both.
    Json store = objectOf(settings.otherKeys);
    store[projectsKey] = jsonText(projects);
    store[creationOrderKey] = jsonText(settings.creationOrder);
    store[openingOrderKey] = jsonText(settings.openingOrder);
    store[sortsByOpeningKey] = settings.sortsByOpening ? "true" : "false";
    store[counterKey] = settings.counterProjects;
    if (settings.appVersion) store[versionKey] = *settings.appVersion;
    return store;
}

void store(const StoredSettings& settings) {
    disk::replaceFile(onDisk(storeFile), jsonText(encode(settings)));
}

// Display names live in the store, so without it only these traces of them are left.
std::string rememberedName(const std::string& project) {
    // The last opened project gives its name first, then the options, then the folder name.
    // Damaged options must not stop the rebuilding, so their error also ends in the folder name.
    if (const auto last = readLastProject(); last && last->id == project) return last->name;
    try {
        return readOptions(project).name.value_or(project);
    } catch (const Error&) {
        return project;
    }
}

StoredSettings settingsFromFolders() {
    std::vector<Id> numbers;
    for (const std::string& name : disk::namesIn(host().directory(Directory::documents))) {
        if (projectNumber(name) && disk::isFolder(onDisk(name))) numbers.push_back(*projectNumber(name));
    }
    // Ascending order matters twice: the counter ends on the highest number, and the highest
    // position belongs to the highest number.
    std::ranges::sort(numbers);

    StoredSettings settings;
    for (const Id number : numbers) {
        const std::string project = projectFolder(number);
        settings.projects.push_back({uniqueName(rememberedName(project), namesOf(settings.projects)), project});
        // Folders 2, 5 and 9 leave 9 here; without folders it stays 0.
        settings.counterProjects = number;
    }
    // An empty stored order is filled from the highest position down, so three projects give 3, 2,
    // 1.
    settings.creationOrder = settings.openingOrder = orderFrom(Json::array(), numbers.size());
    return settings;
}

StoredSettings storeAfresh() {
    const StoredSettings settings = settingsFromFolders();
    store(settings);
    return settings;
}

StoredSettings replaceDamagedStore(const std::string& damagedText) {
    std::string kept;
    // The name starts empty, so the body runs at least once; it stops at the first number that no
    // file uses yet.
    for (int number = 1; kept.empty() || fileExists(kept); ++number) {
        kept = "settingsSave.damaged" + std::to_string(number) + ".txt";
    }
    // The damaged text is saved before the new store replaces it. If this write throws, the old
    // file is still in place.
    disk::replaceFile(onDisk(kept), damagedText);
    const StoredSettings settings = storeAfresh();
    tellUser(app.words.filled(Word::settingsRebuilt, "file", kept));
    return settings;
}

StoredSettings load() {
    // Reading stays outside the try: a store that the disk fails to deliver may be intact, and
    // only a wrong shape may lead to its replacement.
    const std::optional<std::string> text = readFile(documentFile(storeFile));
    if (!text) return storeAfresh();
    try {
        return decode(parseJson(*text));
    } catch (const WrongShape&) {
        return replaceDamagedStore(*text);
    }
}

}  // namespace

bool settingsAreGuarded() {
    const ScreenGroups* screen = app.currentScreen();
    return screen && screen->iscg;
}

void openSettingsStore() {
    disk::removeUnfinished(host().directory(Directory::documents));
    if (!disk::exists(onDisk(storeFile))) storeAfresh();
}

StoredSettings readSettings() {
    return settingsAreGuarded() ? StoredSettings{} : load();
}

void writeSettings(const StoredSettings& settings) {
    if (!settingsAreGuarded()) store(settings);
}

std::optional<RawJson> readSetting(const std::string& key) {
    if (settingsAreGuarded()) return {};
    const Json values = encode(load());
    if (!values.contains(key)) return {};
    return RawJson{jsonText(values[key])};
}

void writeSetting(const std::string& key, const RawJson& value) {
    if (settingsAreGuarded()) return;
    Json values = encode(load());
    try {
        values[key] = parseJson(value.text);
        // decode checks the changed store before the file is touched, so a value of the wrong
        // shape leaves the old store in place. A faulty order of the right shape is mended and
        // stored.
        store(decode(values));
    } catch (const WrongShape&) {
        throw Error(Problem::cannotWrite, storeFile, key);
    }
}

}  // namespace brimlake::funsP
