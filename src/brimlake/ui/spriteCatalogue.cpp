/*
 * Decodes the catalogue's JSON into names and whole addresses. Text that does not parse gives
 * nothing at all, while a poor record is skipped and the rest are kept.
 */
#include "brimlake/ui/spriteCatalogue.h"

#include <nlohmann/json.hpp>

#include "brimlake/modules/names.h"
#include "platform/network/address.h"

namespace brimlake {
namespace {

// A missing key, a value that is no string and a record that is no object all give an empty text.
std::string textOf(const nlohmann::json& record, const char* key) {
    const auto value = record.find(key);
    return value != record.end() && value->is_string() ? value->get<std::string>() : "";
}

}  // namespace

std::optional<std::vector<SpriteRecord>> decodeSpriteCatalogue(const std::string& text, const std::string& baseAddress,
                                                               Language language) {
    // With exceptions off, bad JSON gives a discarded value, which is not structured.
    const auto document = nlohmann::json::parse(text, nullptr, false);
    if (!document.is_structured()) return std::nullopt;

    std::vector<SpriteRecord> records;
    for (const auto& record : document) {
        std::string name = textOf(record, "name");
        std::string link = textOf(record, "link");
        if (name.empty() || link.empty()) continue;
        if (!isWebAddress(link)) {
            if (!baseAddress.starts_with(bundledScheme)) continue;
            link = baseAddress + "/" + link;
        }
        // A record without a Russian name keeps its general one.
        if (const std::string russian = textOf(record, "nameRu"); language == Language::russian && !russian.empty()) {
            name = russian;
        }
        records.push_back({onOneLine(name), link});
    }
    return records;
}

}  // namespace brimlake
