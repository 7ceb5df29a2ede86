// Interface texts by number. The numbers have names in the headers "words/<area>.h", which the build makes, with the
// two language tables, from resources/brimlake/languages/<area>.words.
#pragma once

#include <string>
#include <vector>

namespace brimlake {

enum class WordId : int {};

enum class Language { russian, english };

class Words {
public:
    Words() = default;
    Words(Language language, std::vector<std::string> texts) : language_(language), texts_(std::move(texts)) {}

    // Empty for a number that the table lacks.
    const std::string& operator[](WordId id) const;
    // The text with every "<placeholder>" replaced: `filled(Word::copiedSeveral, "count", "3")`.
    std::string filled(WordId id, const std::string& placeholder, const std::string& value) const;

    Language language() const { return language_; }
    const std::vector<std::string>& all() const { return texts_; }

private:
    Language language_ = Language::russian;
    std::vector<std::string> texts_;  // text 1 comes first
};

}  // namespace brimlake
