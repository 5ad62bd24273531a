#include "framework/core/ConfigTools.h"

namespace Ambrel::Config {

std::shared_ptr<PropertyTree> ConfigTools::ThreeWayMerge(const PropertyTree& source, const PropertyTree& firstCheck,
                                                         const PropertyTree& secondCheck) {
    auto result = std::make_shared<PropertyTree>();
    result->HasSequentialLayout = source.HasSequentialLayout;
    const auto null = [] { return std::make_shared<Property>("null", Serialization::Json::JsonObjectType::Null); };
    for (const auto& [key, child] : source.PropertyTrees()) {
        const auto* first = firstCheck.PropertyTrees().Find(key);
        const auto* second = secondCheck.PropertyTrees().Find(key);
        if (!first && !second) {
            result->AppendProperty(key, null());
        } else {
            static const PropertyTree empty;
            result->AppendTree(key, ThreeWayMerge(*child, first ? **first : empty, second ? **second : empty));
        }
    }
    for (const auto& [key, property] : source.Properties()) {
        const auto* held = firstCheck.Properties().Find(key);
        if (!held) held = secondCheck.Properties().Find(key);
        if (held) {
            auto copy = std::make_shared<Property>((*held)->Value(), (*held)->ObjectType);
            copy->EnquoteValue = (*held)->EnquoteValue;
            result->AppendProperty(key, copy);
        } else {
            result->AppendProperty(key, null());
        }
    }
    return result;
}

}  // namespace Ambrel::Config
