/*
 * Decides which language to speak and loads its words. A stored choice comes first, and the locale
 * is asked only when there is no such file.
 */
#include "brimlake/modules/loadLanguage.h"

#include <nlohmann/json.hpp>

#include "brimlake/settings/settings.h"
#include "platform/core/error.h"
#include "platform/core/files.h"
#include "platform/host.h"

namespace brimlake {

// The locale counts only when IsBuild is set: there "ru" gives Russian and "de" gives English.
Language defaultLanguage(const std::string& localeLanguage) {
    return IsBuild && localeLanguage != "ru" ? Language::english : Language::russian;
}

Language chosenLanguage() {
    try {
        const std::optional<std::string> chosen = readFile(documentFile("selectLanguage.txt"));
        if (!chosen) return defaultLanguage(host().system().localeLanguage);
        return chosen == "English" ? Language::english : Language::russian;
    } catch (const Error&) {
        return Language::russian;  // without a language table there is no way to say anything, so start in the default
    }
}

// The table must be a JSON array of strings; a missing resource or another shape throws.
Words loadLanguage(Language language) {
    const std::string code = language == Language::english ? "eng" : "ru";
    const std::string_view table = findResource("brimlake/languages/" + code + ".json").value();
    return {language, nlohmann::json::parse(table).get<std::vector<std::string>>()};
}

}  // namespace brimlake
