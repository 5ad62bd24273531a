/*
 * Moves the catalogue's records between memory and one file per car. On the first frame a stored
 * flag decides the direction: unset, all records are written out and the flag is set; set, the
 * files are read back over the records. Both directions go through CarsManager's instance, which
 * has to be filled by then.
 */
#include "game/cars/CarData.h"

#include "engine/core/Console.h"
#include "engine/core/Format.h"
#include "engine/io/DataNode.h"
#include "engine/io/Files.h"
#include "engine/io/Paths.h"
#include "game/cars/CarFile.h"
#include "game/cars/CarsManager.h"
#include "game/settings/ProjectConstants.h"
#include "game/settings/SaveDataManager.h"

namespace Pelmora {

std::string CarData::Folder() {
    return Paths::PersistentData() + "/Cars";
}

void CarData::OnCreate() {
    instance = this;
}

void CarData::OnFirstFrame() {
    PrepareData();
}

void CarData::PrepareData() {
    if (SaveDataManager::GetInt(ProjectConstants::ppJsonPreparation, 0) != 0) {
        Load();
        return;
    }
    // The files come before the flag, so a start broken off between the two writes them again next
    // time.
    Save();
    SaveDataManager::SetInt(ProjectConstants::ppJsonPreparation, 1);
}

void CarData::Save() {
    for (const Car& car : CarsManager::instance->carsData) {
        Files::WriteAtomically(Folder() + "/" + CarFile::NameOf(car.id), CarFile::Write(car));
    }
}

void CarData::Load() {
    CarsManager& cars = *CarsManager::instance;
    for (const std::string& name : Files::List(Folder())) {
        const std::string path = Folder() + "/" + name;
        const auto text = Files::Read(path);
        if (!text) {
            Console::Warning(Format("The car file {} cannot be read; it is passed over", path));
            continue;
        }
        try {
            Car loaded = CarFile::Read(*text, path);
            Car* record = cars.GetCarData(loaded.id);
            // Files only update cars the catalogue still has; one with an unknown id adds nothing.
            if (!record) continue;
            // The next line replaces the whole record, so the template has to be carried over
            // first.
            loaded.carPrefab = record->carPrefab;
            *record = std::move(loaded);
        } catch (const DataError& error) {
            Console::Warning(Format("{}; the car file is passed over", error.what()));
        }
    }
}

}  // namespace Pelmora
