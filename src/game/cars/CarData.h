#pragma once

#include <string>

#include "engine/core/Ref.h"
#include "engine/scene/Component.h"

namespace Pelmora {

// Keeps the catalogue's changing part (lock states, above all) in one file per car in the player's data folder: all
// written on the first start, and merged back into the catalogue by id on every later one.
class CarData : public Component {
public:
    static inline Ref<CarData> instance;

    // Writes every catalogue record to its file.
    void Save();

    // Merges the car files into the catalogue. A file that cannot be read as a car is reported and passed over, so that
    // the next Save does not lose the others; a merged record keeps the catalogue's template.
    void Load();

    // "Cars" in the player's data folder.
    static std::string Folder();

protected:
    void OnCreate() override;

    // The catalogue exists by now: every component of the scene has been created.
    void OnFirstFrame() override;

private:
    void PrepareData();
};

}  // namespace Pelmora
