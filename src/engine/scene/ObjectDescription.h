#pragma once

#include <memory>
#include <string>
#include <vector>

#include "engine/io/DataNode.h"

namespace Pelmora {

// What the layouts say of one object once "use" is followed: each part as a list of layers, from the file used first
// to the description itself, where a later layer's members lie over an earlier one's.
struct ObjectDescription {
    struct Part {
        std::string type;
        std::vector<DataNode> layers;
    };

    std::string name;
    bool isRect = false;
    std::vector<DataNode> layers;
    std::vector<Part> components;
    std::vector<std::shared_ptr<const ObjectDescription>> children;

    static std::shared_ptr<const ObjectDescription> Describe(const DataNode& description);

    // Described once for each file; the root is named after the file unless the file names it.
    static std::shared_ptr<const ObjectDescription> DescribeFile(const std::string& resource);
};

}  // namespace Pelmora
