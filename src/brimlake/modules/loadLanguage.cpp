#include "brimlake/modules/loadLanguage.h"

#include <nlohmann/json.hpp>

#include "platform/core/error.h"
#include "platform/core/files.h"

namespace brimlake {

Language chosenLanguage() {
    try {
        return readFile(documentFile("selectLanguage.txt")) == "English" ? Language::english : Language::russian;
    } catch (const Error&) {
        return Language::russian;  // without a language table there is no way to say anything, so start in the default
    }
}

Words loadLanguage(Language language) {
    const std::string code = language == Language::english ? "eng" : "ru";
    const std::string_view table = findResource("brimlake/languages/" + code + ".json").value();
    return {language, nlohmann::json::parse(table).get<std::vector<std::string>>()};
}

}  // namespace brimlake
