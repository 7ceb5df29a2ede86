/*
 * Parses by moving a cursor, the Reader, whose view shrinks as text is consumed. The declaration
 * is read first, then the elements that follow it. An element's body is cut out up to the matching
 * end tag, then either decoded as text or parsed by the same function as a list of children.
 * Helpers that take the Reader by reference move it on for their caller. The views point into the
 * caller's text, while the results own their strings.
 */
#include "brimlake/uiModules/convertXmlToJson.h"

#include <algorithm>

#include "platform/core/strings.h"
#include "platform/core/utf8.h"

namespace brimlake {

namespace {

constexpr std::string_view blanks = " \n";

// The text still to be read. Every mark is ASCII, so scanning by bytes never cuts a character.
struct Reader {
    std::string_view rest;

    void skip(std::size_t count) { rest.remove_prefix(std::min(count, rest.size())); }
    // If nothing else is left, the search gives npos, which skip cuts down to the length of the
    // rest.
    void skipAny(std::string_view characters) { skip(rest.find_first_not_of(characters)); }

    bool take(std::string_view mark) {
        if (!rest.starts_with(mark)) return false;
        skip(mark.size());
        return true;
    }

    std::string until(std::initializer_list<std::string_view> marks) {
        std::string passed;
        while (!rest.empty() && std::ranges::none_of(marks, [&](auto mark) { return rest.starts_with(mark); })) {
            passed += rest.front();
            skip(1);
        }
        return passed;
    }

    // From just after the "=".
    std::string quotedValue() {
        skip(1);
        std::string value = until({"\""});
        skip(1);
        return value;
    }
};

std::string decodeEntities(std::string_view body) {
    // The ampersand comes last, so that one which decoding produces starts no other entity.
    static constexpr std::pair<const char*, const char*> entities[] = {
        {"&lt;", "<"}, {"&gt;", ">"}, {"&quot;", "\""}, {"&apos;", "'"}, {"&amp;", "&"}};
    std::string text(body);
    // The text &amp;lt; thus ends as &lt; and is not decoded a second time.
    for (const auto& [entity, character] : entities) text = replaceAll(text, entity, character);
    return text;
}

XmlElement readDeclaration(Reader& reader) {
    XmlAttributes attributes;
    reader.skip(utf8::substring(reader.rest, 0, std::string_view("<?xml").size()).size());
    const std::string inside = reader.until({"?>"});
    reader.take("?>");

    Reader names{inside};
    for (names.skipAny(" "); !names.rest.empty(); names.skipAny(" ")) {
        const std::string name = names.until({"=", " "});
        // A name without "=" is kept, with an empty value.
        attributes[name] = names.take("=") ? names.quotedValue() : "";
    }
    return {"xml", attributes};
}

std::optional<XmlAttributes> readAttributes(Reader& reader) {
    XmlAttributes attributes;
    for (reader.skipAny(" "); !reader.rest.empty(); reader.skipAny(" ")) {
        // The closing mark stays unread, because the callers tell by it whether a body follows.
        if (reader.rest.starts_with(">") || reader.rest.starts_with("/>")) break;
        const std::string name = reader.until({" ", "=", ">", "/>"});
        reader.skip(1);
        attributes[name] = reader.quotedValue();
    }
    return attributes.empty() ? std::nullopt : std::optional(attributes);
}

// True at "<tag>" or "<tag ...>", but not at "<tag .../>", which no end tag will answer.
bool opensBody(Reader reader, const std::string& tag) {
    if (!reader.take("<") || !reader.take(tag)) return false;
    if (reader.rest.starts_with(" ")) readAttributes(reader);
    // The Reader is a copy, so this only looks ahead. With the tag "a", an element "ab" fails
    // here, since "b" stands where ">" is expected.
    return reader.take(">");
}

// Reads up to and past the matching end tag.
std::string_view readBody(Reader& reader, const std::string& tag) {
    const std::string endTag = "</" + tag + ">";
    const std::string_view start = reader.rest;
    // Elements of the same name may nest: in "x<a>y</a></a>" the depth goes 1, 2, 1, 0, and the
    // second end tag stops the scan.
    for (int depth = 1; !reader.rest.empty(); reader.skip(1)) {
        if (opensBody(reader, tag)) ++depth;
        if (reader.rest.starts_with(endTag) && --depth == 0) break;
    }
    const std::string_view body = start.substr(0, start.size() - reader.rest.size());
    reader.take(endTag);
    // Blanks before a text stay, those after it go. For a body of blanks alone the search gives
    // npos, and adding 1 wraps it to 0, so the result is empty.
    return body.substr(0, body.find_last_not_of(blanks) + 1);
}

std::vector<XmlElement> readElements(Reader reader) {
    std::vector<XmlElement> elements;
    for (reader.skipAny(blanks); !reader.rest.empty(); reader.skipAny(blanks)) {
        reader.skip(1);
        XmlElement& element = elements.emplace_back();
        element.tag = reader.until({">", " ", "/>"});
        element.attributes = readAttributes(reader);
        // An element closed by "/>" keeps the variant's empty state, unlike "<a></a>", whose value
        // is an empty string.
        if (reader.take("/>") || !reader.take(">")) continue;

        const std::string_view body = readBody(reader, element.tag);
        // Tested before decoding, so an escaped "<" in a text is not taken for a child.
        if (body.find('<') == std::string_view::npos) {
            element.value = decodeEntities(body);
        } else {
            element.value = readElements({body});
        }
    }
    return elements;
}

}  // namespace

XmlDocument xmlToTable(std::string_view text) {
    Reader reader{text};
    XmlElement declaration = readDeclaration(reader);
    return {std::move(declaration), readElements(reader)};
}

}  // namespace brimlake
