/*
 * Parses XML with pugixml and copies the result into a plain tree that does not depend on the
 * parser's document. Size is checked before parsing, a DTD before copying, and depth and element
 * count while copying. The first refusal stops the work and its reason goes to the caller's error
 * string, if there is one.
 */
#include "platform/data/Xml.h"

#include <pugixml.hpp>

namespace engine {
namespace {

// One builder serves one document: its element count runs across the whole recursion, and its
// error holds the reason once copy returns false.
struct Builder {
    const XmlLimits& limits;
    size_t elements = 0;
    std::string error;

    bool copy(const pugi::xml_node& from, XmlElement& to, int depth) {
        // The root is at depth 1, so a limit of 32 admits 32 nested levels.
        if (depth > limits.maxDepth) return fail("nested deeper than " + std::to_string(limits.maxDepth));
        if (++elements > limits.maxElements) return fail("more than " + std::to_string(limits.maxElements) + " elements");
        to.name = from.name();
        for (pugi::xml_node n : from.children()) {
            if (n.type() == pugi::node_pcdata || n.type() == pugi::node_cdata) {
                // Pieces around child elements are joined: <a>x<b/>y</a> gives "xy" for a.
                to.text += n.value();
            } else if (n.type() == pugi::node_element) {
                // The child is added first and filled in place; the recursion grows only the
                // child's own list, so the reference stays valid.
                to.children.emplace_back();
                if (!copy(n, to.children.back(), depth + 1)) return false;
            }
        }
        return true;
    }
    bool fail(std::string why) {
        error = std::move(why);
        return false;
    }
};

}  // namespace

const XmlElement* XmlElement::child(std::string_view childName) const {
    for (const XmlElement& c : children)
        if (c.name == childName) return &c;
    return nullptr;
}

// An earlier child's descendants come before later siblings: in <r><a><x/></a><x/></r>, searching
// r for x finds the one inside a, while child() finds the direct one. The element itself is not
// tested.
const XmlElement* XmlElement::find(std::string_view elementName) const {
    for (const XmlElement& c : children) {
        if (c.name == elementName) return &c;
        if (const XmlElement* below = c.find(elementName)) return below;
    }
    return nullptr;
}

std::optional<XmlElement> parseXml(std::string_view text, const XmlLimits& limits, std::string* error) {
    auto refuse = [&](std::string why) -> std::optional<XmlElement> {
        if (error) *error = std::move(why);
        return std::nullopt;
    };
    // Checked first, so an oversized reply costs no parsing.
    if (text.size() > limits.maxBytes) return refuse("larger than " + std::to_string(limits.maxBytes) + " bytes");
    pugi::xml_document doc;
    // parse_doctype keeps the DTD as a node so that it can be seen and refused;
    // pugixml never expands entities it has not built in.
    pugi::xml_parse_result parsed =
        doc.load_buffer(text.data(), text.size(), pugi::parse_default | pugi::parse_doctype, pugi::encoding_utf8);
    if (!parsed) return refuse(std::string("not well-formed XML: ") + parsed.description());
    pugi::xml_node root;
    for (pugi::xml_node n : doc.children()) {
        if (n.type() == pugi::node_doctype) return refuse("has a DTD, which is not accepted");
        if (n.type() == pugi::node_element && !root) root = n;
    }
    if (!root) return refuse("has no element");
    Builder builder{limits};
    XmlElement tree;
    // A partly copied tree is dropped, never returned.
    if (!builder.copy(root, tree, 1)) return refuse(builder.error);
    return tree;
}

}  // namespace engine
