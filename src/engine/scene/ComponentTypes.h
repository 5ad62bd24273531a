#pragma once

#include <memory>
#include <string>
#include <string_view>

#include "engine/scene/Component.h"

// The components that data files can name.
namespace Pelmora::ComponentTypes {

using Factory = std::unique_ptr<Component> (*)();

void Register(std::string name, Factory make);

// Null for a name that is not registered.
std::unique_ptr<Component> Make(std::string_view name);

// The class's own name, without its namespaces.
std::string NameOfType(const std::type_info& type);

// Registers each class under its own name.
template <class... Types>
void Register() {
    (Register(NameOfType(typeid(Types)), []() -> std::unique_ptr<Component> { return std::make_unique<Types>(); }),
     ...);
}

}  // namespace Pelmora::ComponentTypes
