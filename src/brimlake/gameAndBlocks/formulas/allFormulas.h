// The named tokens of the formula language: their Lua texts, their displayed names and the palette that offers them.
#pragma once

#include <map>
#include <string>
#include <string_view>
#include <vector>

#include "brimlake/modules/records.h"

namespace brimlake {

// Token value -> Lua text.
using FormulaTable = std::map<std::string, std::string, std::less<>>;

// For the game script. The generator adds the four display sizes, which depend on the project.
FormulaTable calculateGameFormulas();

// For the formula editor's check, in an object with these images. What exists only while a game runs has a fixed sample
// value, or no entry.
FormulaTable calculateRedactorFormulas(const std::vector<MediaEntry>& images);

// What a drawn formula shows for a token value, in the current language. Nothing for an unknown one.
std::optional<std::string> nameFormulas(std::string_view value);

enum class FormulaCategory { functions, properties, device, logics, data };

struct SnippetGroup {
    std::string label;
    std::vector<Formula> snippets;
};

// The snippet list adds the array samples to `functions`, and fills `data`, which is empty here.
std::vector<SnippetGroup> allCategotiesAndFormulas(FormulaCategory category);

// The list functions, each applied to this array.
SnippetGroup arraySnippets(const FormulaToken& sample);

// The tokens of `name(argument, argument)`.
Formula functionCall(const std::string& name, const std::vector<Formula>& arguments);

}  // namespace brimlake
