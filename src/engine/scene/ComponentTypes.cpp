/*
 * Maps type names to functions that make components, and derives those names from the compiler's
 * type information, so that a class can be registered without spelling its name out.
 */
#include "engine/scene/ComponentTypes.h"

#include <cstdlib>
#include <map>
#include <memory>

#include <cxxabi.h>

namespace Pelmora::ComponentTypes {

namespace {

// Filled once at start-up, before any runtime exists.
std::map<std::string, Factory, std::less<>>& Factories() {
    static std::map<std::string, Factory, std::less<>> factories;
    return factories;
}

}  // namespace

// Registering a name again replaces its earlier factory.
void Register(std::string name, Factory make) {
    Factories()[std::move(name)] = make;
}

std::unique_ptr<Component> Make(std::string_view name) {
    const auto found = Factories().find(name);
    return found == Factories().end() ? nullptr : found->second();
}

std::string NameOfType(const std::type_info& type) {
    int status = 0;
    // The demangler allocates its result with malloc, hence the free. If it fails, the raw type
    // name is used instead.
    const std::unique_ptr<char, decltype(&std::free)> demangled(
        abi::__cxa_demangle(type.name(), nullptr, nullptr, &status), &std::free);
    std::string name = status == 0 ? demangled.get() : type.name();
    // The last part outside any template arguments.
    int depth = 0;
    // Scans backwards, so a closing bracket raises the depth and an opening one lowers it.
    // "Pelmora::List<Pelmora::Item>" gives "List<Pelmora::Item>", as the inner colons are met at
    // depth 1.
    for (std::size_t at = name.size(); at > 1; --at) {
        const char c = name[at - 1];
        if (c == '>') ++depth;
        if (c == '<') --depth;
        if (depth == 0 && c == ':' && name[at - 2] == ':') return name.substr(at);
    }
    return name;
}

}  // namespace Pelmora::ComponentTypes
