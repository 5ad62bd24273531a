/*
 * Keeps a table of types by name and turns names found in data, which may carry assembly details
 * or be out of date, into current ones. Entries are put in by Add and found by linear search, by
 * name or by type. The pointers that Find returns lead into a growing vector, so they can be
 * relied on only while no type is added.
 */
#include "framework/core/ReflectionUtility.h"

#include <algorithm>

namespace Ambrel::Utility {

namespace {

struct Registry {
    std::vector<ReflectionUtility::TypeEntry> entries;
    std::map<std::string, std::string, std::less<>> formerNames;
};

Registry& TheRegistry() {
    // Built on the first call, so registration can run from static initializers in other files.
    static Registry registry;
    return registry;
}

std::string_view Trim(std::string_view text) {
    while (!text.empty() && text.front() == ' ') text.remove_prefix(1);
    while (!text.empty() && text.back() == ' ') text.remove_suffix(1);
    return text;
}

}  // namespace

void ReflectionUtility::Add(TypeEntry entry) {
    auto& entries = TheRegistry().entries;
    // The first type with a name wins.
    if (std::any_of(entries.begin(), entries.end(), [&](const TypeEntry& kept) { return kept.name == entry.name; })) {
        return;
    }
    entries.push_back(std::move(entry));
}

const ReflectionUtility::TypeEntry* ReflectionUtility::Find(std::string_view fullName) {
    for (const auto& entry : TheRegistry().entries) {
        if (entry.name == fullName) return &entry;
    }
    return nullptr;
}

const ReflectionUtility::TypeEntry* ReflectionUtility::Find(std::type_index type) {
    for (const auto& entry : TheRegistry().entries) {
        if (entry.type == type) return &entry;
    }
    return nullptr;
}

std::string ReflectionUtility::NameOf(std::type_index type) {
    const TypeEntry* entry = Find(type);
    return entry ? entry->name : std::string();
}

std::vector<std::string> ReflectionUtility::NamesMadeAs(std::type_index base) {
    std::vector<std::string> names;
    for (const auto& entry : TheRegistry().entries) {
        // Only listed makers count: a base class of a listed base is left out unless it was listed
        // as well.
        if (entry.makers.contains(base)) names.push_back(entry.name);
    }
    return names;
}

std::string ReflectionUtility::StripAssemblyFullyQualifiedTypeName(std::string_view typeName) {
    std::string kept;
    std::size_t from = 0;
    while (from <= typeName.size()) {
        std::size_t comma = typeName.find(',', from);
        if (comma == std::string_view::npos) comma = typeName.size();
        // "Game.Shop,Game , Version=1.0" gives "Game.Shop, Game": each part is trimmed, and the
        // kept ones are joined anew.
        const std::string_view part = Trim(typeName.substr(from, comma - from));
        const bool assemblyDetail =
            part.starts_with("Version=") || part.starts_with("Culture=") || part.starts_with("PublicKeyToken=");
        if (!assemblyDetail && !part.empty()) {
            if (!kept.empty()) kept += ", ";
            kept += part;
        }
        from = comma + 1;
    }
    return kept;
}

std::string ReflectionUtility::GetTypeIncludingFormerNames(std::string_view typeName) {
    std::string name = StripAssemblyFullyQualifiedTypeName(typeName);
    if (Find(name)) return name;
    // "Name, Assembly": the assembly plays no part in our registry.
    if (const std::size_t comma = name.rfind(','); comma != std::string::npos)
        name = std::string(Trim(std::string_view(name).substr(0, comma)));
    if (Find(name)) return name;
    // One step only: with A renamed to B and B to C, A gives B. The assembly is cut off by now, so
    // former names are listed without it.
    const auto& former = TheRegistry().formerNames;
    if (const auto renamed = former.find(name); renamed != former.end()) return renamed->second;
    return name;
}

void ReflectionUtility::AddFormerTypeName(std::string formerName, std::string currentName) {
    // emplace leaves an earlier entry for the same former name in place.
    TheRegistry().formerNames.emplace(std::move(formerName), std::move(currentName));
}

}  // namespace Ambrel::Utility
