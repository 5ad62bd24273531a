#pragma once

#include <cstdint>
#include <memory>
#include <unordered_map>

#include "engine/render/Mesh.h"

namespace Pelmora {

// The device copies of meshes: made when a mesh is first drawn, replaced when its version moves on, and let go when
// the mesh has gone or has not been drawn for a while.
class DeviceMeshes {
public:
    DeviceMeshes() = default;
    DeviceMeshes(const DeviceMeshes&) = delete;
    DeviceMeshes& operator=(const DeviceMeshes&) = delete;
    ~DeviceMeshes();

    // Binds the mesh's vertex array, uploading first if need be; gives the number of indices to draw.
    int Bind(const SharedMesh& mesh);

    // Once a frame: lets go of what has not been drawn lately.
    void EndFrame();

private:
    struct Copy {
        std::weak_ptr<const Mesh> mesh;
        unsigned vertexArray = 0;
        unsigned vertexBuffer = 0;
        unsigned indexBuffer = 0;
        std::uint32_t version = 0;
        int indexCount = 0;
        std::int64_t lastFrame = 0;
    };

    void Upload(const Mesh& mesh, Copy& copy);
    void Release(Copy& copy) const;

    std::unordered_map<const Mesh*, Copy> copies;
    std::uint64_t generation = 0;
    std::int64_t frame = 0;
};

}  // namespace Pelmora
