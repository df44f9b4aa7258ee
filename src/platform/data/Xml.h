#pragma once
// A small, safe XML reader for replies of web services: the document becomes a
// tree of elements with their text. Documents with a DTD (and so any entity
// declaration) are refused, as are documents over the size, depth or element
// limits; nothing here throws.
#include <cstddef>
#include <optional>
#include <string>
#include <string_view>
#include <vector>

namespace engine {

struct XmlElement {
    std::string name;
    std::string text;  // the element's own character data, entities of XML itself resolved
    std::vector<XmlElement> children;

    // First child of that name, or nullptr.
    const XmlElement* child(std::string_view childName) const;
    // First element of that name anywhere below, depth first, or nullptr.
    const XmlElement* find(std::string_view elementName) const;
};

struct XmlLimits {
    size_t maxBytes = 256 * 1024;
    int maxDepth = 32;
    size_t maxElements = 20000;
};

// The root element, or nothing with the reason in `error`.
std::optional<XmlElement> parseXml(std::string_view text, const XmlLimits& limits = {}, std::string* error = nullptr);

}  // namespace engine
