#pragma once

#include <functional>
#include <memory>
#include <string>
#include <typeindex>
#include <vector>

#include "framework/core/CoreService.h"

namespace Ambrel {

// A service role whose implementation the configuration chooses by type name.
struct ServiceRole {
    std::string name;         // the interface's full name
    std::string typeKey;      // the "/"-separated path of the implementation's type name in the configuration
    std::string defaultType;  // used when the configuration names none; empty for none
    bool failsCore = false;   // a failure of its service fails the whole initialization
    bool published = true;    // reachable through Core's accessor for the role
};

// An interface under which a discovered service is known.
struct IdentifyingInterface {
    std::string name;
    bool failsCore = false;
};

// A service class.
struct ServiceType {
    std::string name;                          // its full name
    std::vector<std::string> interfaces;       // the full names of the service interfaces that it implements
    std::vector<std::string> required;         // roles or types that must be present and initialized first
    std::vector<std::string> initializeAfter;  // roles or types initialized first when they are present
    bool failsCore = false;                    // for a service without a role or identifying interface that says
};

// The one list of service roles and service classes that Core chooses from. The app fills it before Core starts;
// types are discovered in the order they were added.
class ServiceCatalog {
public:
    struct Role {
        ServiceRole info;
        std::type_index interface;
        std::function<bool(const ICoreService&)> accepts;  // whether a service implements the role
    };
    struct Identifying {
        IdentifyingInterface info;
        std::type_index interface;
    };
    struct Type {
        ServiceType info;
        std::type_index type;
        std::function<std::shared_ptr<ICoreService>()> make;
    };

    template <class Interface>
    static void AddRole(ServiceRole role) {
        Roles().push_back({std::move(role), typeid(Interface), [](const ICoreService& service) {
                               return dynamic_cast<const Interface*>(&service) != nullptr;
                           }});
    }

    template <class Interface>
    static void AddIdentifyingInterface(IdentifyingInterface interface) {
        IdentifyingInterfaces().push_back({std::move(interface), typeid(Interface)});
    }

    template <class T>
    requires std::derived_from<T, ICoreService>
    static void AddType(ServiceType type) {
        Types().push_back({std::move(type), typeid(T), [] { return std::make_shared<T>(); }});
    }

    static std::vector<Role>& Roles();
    static std::vector<Identifying>& IdentifyingInterfaces();
    static std::vector<Type>& Types();
    static const Type* FindType(std::string_view name);
    // The catalogued name of a service's class, or the compiler's name for one outside the catalogue.
    static std::string NameOf(const ICoreServiceBase& service);
};

}  // namespace Ambrel
