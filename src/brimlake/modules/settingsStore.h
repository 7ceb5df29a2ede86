// The settings store, "settingsSave.txt": the project list with its two orders, and the player's version.
#pragma once

#include <optional>
#include <string>
#include <vector>

#include "brimlake/modules/records.h"

namespace brimlake {

struct ProjectEntry {
    std::string name;
    std::string id;  // "project_N"

    friend bool operator==(const ProjectEntry&, const ProjectEntry&) = default;
};

struct StoredSettings {
    std::vector<ProjectEntry> projects;
    // Each holds every 1-based position of `projects` once, the most recent first.
    std::vector<std::size_t> creationOrder;
    std::vector<std::size_t> openingOrder;
    bool sortsByOpening = true;
    Id counterProjects = 0;
    std::optional<std::string> appVersion;
    std::vector<std::pair<std::string, RawJson>> otherKeys;
};

namespace funsP {

// Start-up calls it: makes the store when it is missing, and clears away what an interrupted run left half made.
void openSettingsStore();

// True while a game runs.
bool settingsAreGuarded();

// Under the guard, reads answer nothing (or the defaults) and writes are dropped. A damaged store is kept beside a
// new one that lists the project folders found, and the user is told.
StoredSettings readSettings();
void writeSettings(const StoredSettings& settings);

// One key at a time, with the value as it is stored.
std::optional<RawJson> readSetting(const std::string& key);
void writeSetting(const std::string& key, const RawJson& value);

}  // namespace funsP
}  // namespace brimlake
