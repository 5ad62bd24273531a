#pragma once

#include <functional>
#include <optional>
#include <set>
#include <stdexcept>
#include <string>
#include <unordered_map>
#include <unordered_set>
#include <vector>

#include "engine/core/Random.h"
#include "framework/core/Format.h"

namespace Ambrel::ExtensionMethods {

// Orders `source` so that every item follows all of its dependencies; unrelated items keep their order. A cycle
// throws std::logic_error "Cyclic dependency found on item '{0}'" when `throwOnCycle`, and is otherwise cut.
// `nameOf` gives an item's text for the message.
template <class T, class Dependencies, class NameOf>
std::vector<T> TopologicalSort(const std::vector<T>& source, Dependencies dependencies, bool throwOnCycle,
                               NameOf nameOf) {
    std::vector<T> sorted;
    std::set<T> visited;
    std::set<T> appended;
    std::function<void(const T&)> visit = [&](const T& item) {
        if (visited.insert(item).second) {
            for (const T& dependency : dependencies(item)) visit(dependency);
            sorted.push_back(item);
            appended.insert(item);
        } else if (!appended.contains(item) && throwOnCycle) {
            throw std::logic_error(Utility::Format("Cyclic dependency found on item '{0}'", nameOf(item)));
        }
    };
    for (const T& item : source) visit(item);
    return sorted;
}

template <class T, class Dependencies>
std::vector<T> TopologicalSort(const std::vector<T>& source, Dependencies dependencies, bool throwOnCycle) {
    return TopologicalSort(source, dependencies, throwOnCycle, [](const T& item) -> const T& { return item; });
}

// Fisher-Yates on the engine's random generator.
template <class T>
void Shuffle(std::vector<T>& list) {
    for (std::size_t n = list.size(); n >= 2; --n) {
        std::swap(list[Pelmora::Random().Range(0, static_cast<int>(n))], list[n - 1]);
    }
}

// Nothing when an index is out of range.
template <class T>
void Swap(std::vector<T>& list, std::size_t indexA, std::size_t indexB) {
    if (indexA >= list.size() || indexB >= list.size() || indexA == indexB) return;
    std::swap(list[indexA], list[indexB]);
}

template <class T>
std::optional<T> PickRandom(const std::vector<T>& list) {
    if (list.empty()) return std::nullopt;
    return list[Pelmora::Random().Range(0, static_cast<int>(list.size()))];
}

// The first element of each key.
template <class T, class KeyOf>
std::vector<T> DistinctBy(const std::vector<T>& source, KeyOf keyOf) {
    std::vector<T> kept;
    std::unordered_set<std::decay_t<decltype(keyOf(source.front()))>> keys;
    for (const T& item : source) {
        if (keys.insert(keyOf(item)).second) kept.push_back(item);
    }
    return kept;
}

}  // namespace Ambrel::ExtensionMethods
