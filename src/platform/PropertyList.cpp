/*
 * Parses the XML with pugixml and walks the root dictionary, where each key element is followed by
 * its value element.
 */
#include "platform/PropertyList.h"

#include <pugixml.hpp>

namespace Pelmora::PropertyList {

namespace {

std::optional<std::string> TextOf(const pugi::xml_node& value) {
    const std::string_view kind = value.name();
    if (kind == "string" || kind == "integer" || kind == "real" || kind == "date") return value.child_value();
    // A boolean has no text; its element name is the value.
    if (kind == "true" || kind == "false") return std::string(kind);
    return std::nullopt;
}

}  // namespace

std::optional<std::map<std::string, std::string>> ReadDictionary(std::string_view text) {
    pugi::xml_document document;
    if (!document.load_buffer(text.data(), text.size())) return std::nullopt;
    // Missing nodes in pugixml are empty and have an empty name, so a document without a plist
    // fails the test below.
    const pugi::xml_node root = document.child("plist").first_child();
    if (std::string_view(root.name()) != "dict") return std::nullopt;

    std::map<std::string, std::string> entries;
    for (pugi::xml_node key = root.child("key"); key; key = key.next_sibling("key")) {
        const pugi::xml_node value = key.next_sibling();
        // A repeated key keeps its last readable value.
        if (const auto valueText = TextOf(value)) entries[key.child_value()] = *valueText;
    }
    return entries;
}

}  // namespace Pelmora::PropertyList
