/*
 * Reads a layer mask afresh from an array, so an empty array gives an empty mask.
 */
#include "engine/scene/Layer.h"

#include "engine/io/DataNode.h"

namespace Pelmora {

void Read(const DataNode& node, LayerMask& out) {
    out = {};
    for (const DataNode& element : node.Elements()) out = out.With(element.As<Layer>());
}

}  // namespace Pelmora
