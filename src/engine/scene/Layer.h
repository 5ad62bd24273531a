#pragma once

#include <cstdint>
#include <initializer_list>

namespace Pelmora {

class DataNode;

// What kind of thing an object is, for cameras, rays and collisions.
enum class Layer { Default, UI, Ground, Actor, Prop, Debris, Obstacle };

class LayerMask {
public:
    constexpr LayerMask() = default;
    constexpr LayerMask(std::initializer_list<Layer> layers) {
        for (const Layer layer : layers) bits |= Bit(layer);
    }

    static constexpr LayerMask All() { return LayerMask(~0u); }
    constexpr LayerMask With(Layer layer) const { return LayerMask(bits | Bit(layer)); }
    constexpr LayerMask Without(Layer layer) const { return LayerMask(bits & ~Bit(layer)); }
    constexpr bool Contains(Layer layer) const { return (bits & Bit(layer)) != 0; }

private:
    constexpr explicit LayerMask(std::uint32_t bits) : bits(bits) {}
    static constexpr std::uint32_t Bit(Layer layer) { return 1u << static_cast<int>(layer); }

    std::uint32_t bits = 0;
};

// An array of layer names.
void Read(const DataNode& node, LayerMask& out);

}  // namespace Pelmora
