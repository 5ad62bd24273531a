/*
 * Holds the lists of service roles, identifying interfaces and service classes in function-local
 * statics, built on first use, and searches the classes by name or by type.
 */
#include "framework/core/ServiceCatalog.h"

#include <typeinfo>

namespace Ambrel {

std::vector<ServiceCatalog::Role>& ServiceCatalog::Roles() {
    static std::vector<Role> roles;
    return roles;
}

std::vector<ServiceCatalog::Identifying>& ServiceCatalog::IdentifyingInterfaces() {
    static std::vector<Identifying> interfaces;
    return interfaces;
}

std::vector<ServiceCatalog::Type>& ServiceCatalog::Types() {
    static std::vector<Type> types;
    return types;
}

const ServiceCatalog::Type* ServiceCatalog::FindType(std::string_view name) {
    // The first match wins; its pointer may go stale when a type is added.
    for (const auto& type : Types()) {
        if (type.info.name == name) return &type;
    }
    return nullptr;
}

std::string ServiceCatalog::NameOf(const ICoreServiceBase& service) {
    for (const auto& type : Types()) {
        if (type.type == typeid(service)) return type.info.name;
    }
    return typeid(service).name();
}

}  // namespace Ambrel
