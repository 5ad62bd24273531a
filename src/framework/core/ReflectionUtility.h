#pragma once

#include <functional>
#include <map>
#include <memory>
#include <string>
#include <string_view>
#include <typeindex>
#include <vector>

namespace Ambrel::Serialization::Json {
class JsonWriter;
}
namespace Ambrel {
class PropertyTree;
}

namespace Ambrel::Utility {

// The types that data may name: each under its full name, with what it can be made as. The app lists them once,
// before the first frame; afterwards the table is only read.
class ReflectionUtility {
public:
    using Fields = std::function<void(const void* object, Serialization::Json::JsonWriter&)>;

    struct TypeEntry {
        std::string name;
        std::type_index type;
        // Makes a new instance as each of the bases it was registered with (and as itself).
        std::map<std::type_index, std::function<std::shared_ptr<void>()>> makers;
        // Writes and reads the instance's listed fields, for types that list them.
        std::function<void(const void*, Serialization::Json::JsonWriter&)> writeFields;
        std::function<void(void*, const PropertyTree&, bool patch)> readFields;
    };

    template <class T, class... Bases>
    static void Register(std::string fullName);

    // None for a name that does not resolve, or a type that was not registered as a Base.
    template <class Base>
    static std::shared_ptr<Base> CreateInstance(std::string_view fullName) {
        const TypeEntry* entry = Find(GetTypeIncludingFormerNames(fullName));
        if (!entry) return nullptr;
        const auto maker = entry->makers.find(typeid(Base));
        return maker == entry->makers.end() ? nullptr : std::static_pointer_cast<Base>(maker->second());
    }

    // The registered names of the types made as Base, in the order of registration.
    template <class Base>
    static std::vector<std::string> GetInheritingTypes() {
        return NamesMadeAs(typeid(Base));
    }

    static const TypeEntry* Find(std::string_view fullName);
    static const TypeEntry* Find(std::type_index type);
    static bool TryGetType(std::string_view fullName) { return Find(fullName) != nullptr; }
    // Empty for a type that was not registered.
    static std::string NameOf(std::type_index type);

    // Resolves an assembly-qualified or former name to the current full name; unknown names are returned stripped.
    static std::string GetTypeIncludingFormerNames(std::string_view typeName);
    // "Name, Assembly, Version=1.0.0.0, Culture=neutral, PublicKeyToken=null" without the last three parts.
    static std::string StripAssemblyFullyQualifiedTypeName(std::string_view typeName);
    static void AddFormerTypeName(std::string formerName, std::string currentName);

private:
    static void Add(TypeEntry entry);
    static std::vector<std::string> NamesMadeAs(std::type_index base);
};

}  // namespace Ambrel::Utility
