/*
 * Parses the reply, checks its status and then searches the first result for its country
 * component. Each failure returns nothing, so the caller can keep the country it has.
 */
#include "online/GeocodeReply.h"

#include "platform/core/Log.h"
#include "platform/data/Xml.h"

namespace {

bool IsCountryComponent(const engine::XmlElement& component) {
    // A component may carry several "type" entries, so all of them are searched, not just the
    // first.
    for (const engine::XmlElement& part : component.children)
        if (part.name == "type" && part.text == "country") return true;
    return false;
}

}  // namespace

bool IsCountryCode(std::string_view code) {
    return code.size() == 2 && code[0] >= 'A' && code[0] <= 'Z' && code[1] >= 'A' && code[1] <= 'Z';
}

std::optional<std::string> CountryFromGeocodeReply(std::string_view xml) {
    std::string error;
    std::optional<engine::XmlElement> root = engine::parseXml(xml, {}, &error);
    if (!root) {
        engine::logWarn("geocoding reply refused: {}", error);
        return std::nullopt;
    }
    // The reply may consist of a bare "status" element as its root, so the root is checked before
    // its descendants.
    const engine::XmlElement* status = root->name == "status" ? &*root : root->find("status");
    if (!status || status->text != "OK") {
        engine::logInfo("geocoding reply status '{}'; country unchanged", status ? status->text.substr(0, 40) : "");
        return std::nullopt;
    }
    const engine::XmlElement* result = root->find("result");
    if (!result) return std::nullopt;
    for (const engine::XmlElement& component : result->children) {
        if (component.name != "address_component" || !IsCountryComponent(component)) continue;
        const engine::XmlElement* shortName = component.child("short_name");
        // The first country component decides: if its code is unusable, the search stops instead
        // of trying later components.
        if (shortName && IsCountryCode(shortName->text)) return shortName->text;
        engine::logWarn("geocoding reply: the country has no two-letter code; country unchanged");
        return std::nullopt;
    }
    return std::nullopt;
}
