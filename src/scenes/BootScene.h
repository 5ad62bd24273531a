#pragma once

namespace Pelmora {

// The scene "Boot", which a start begins with: its controller loads the interface beside it and starts the services.
inline constexpr const char* bootSceneName = "Boot";

void RegisterBootScene();

}  // namespace Pelmora
