// A reader for a small, regular subset of XML: a declaration, then elements that hold either text or other elements.
// It checks nothing, and stops at the end of the text. No screen uses it.
#pragma once

#include <map>
#include <optional>
#include <string>
#include <string_view>
#include <variant>
#include <vector>

namespace brimlake {

// Values stay as they were written, entities included.
using XmlAttributes = std::map<std::string, std::string>;

struct XmlElement {
    std::string tag;
    std::optional<XmlAttributes> attributes;  // nothing when the start tag has none
    // Nothing for "<a/>", else the decoded text or the children.
    std::variant<std::monostate, std::string, std::vector<XmlElement>> value;

    friend bool operator==(const XmlElement&, const XmlElement&) = default;
};

struct XmlDocument {
    XmlElement declaration;
    std::vector<XmlElement> elements;
};

XmlDocument xmlToTable(std::string_view text);

}  // namespace brimlake
