/*
 * Checks how one JSON file per car, kept in the player's Cars folder, is written on a first start
 * and merged over the catalogue on a later one. A test starts the cars scene, changes cars or
 * files and often restarts, then compares what CarsManager hands out with the catalogue's values.
 * Car states come back from the files, the chosen car from the stored settings, and prefabs from
 * the catalogue.
 */
#include <filesystem>
#include <string>

#include <gmock/gmock.h>
#include <gtest/gtest.h>

#include "engine/io/DataNode.h"
#include "engine/io/Files.h"
#include "engine/io/StoredSettings.h"
#include "engine/scene/SceneObject.h"
#include "game/cars/CarData.h"
#include "game/cars/CarFile.h"
#include "game/cars/CarsManager.h"
#include "support/EngineTest.h"

namespace Pelmora {
namespace {

using ::testing::ElementsAre;
using ::testing::HasSubstr;

class CarFilesTest : public EngineTest {
protected:
    // The catalogue and its files as the interface scene holds them, past their first frame.
    CarsManager& Start(const std::string& catalogue = "tests/cars/small.json") {
        {
            Construction building;
            SceneObject& object = SceneObject::Create("Cars");
            object.Add<CarsManager>().catalogue = catalogue;
            object.Add<CarData>();
        }
        RunFrames();
        return *CarsManager::instance;
    }

    // The player's data folder is known while the game runs, and these are also used while it is away.
    std::string Folder() const { return dataFolder / "Cars"; }
    std::string FileOf(int id) const { return Folder() + "/" + CarFile::NameOf(id); }

    // ASSERT_TRUE needs a function that returns void, and a failure leaves just this function: the
    // calling test carries on.
    void Store(int id, const std::string& text) const { ASSERT_TRUE(Files::WriteAtomically(FileOf(id), text)); }

    // A restart after the files were written, with their contents changed by `edit` while the game was away.
    template <class Edit>
    CarsManager& RestartAfter(Edit edit) {
        // `edit` has to run between Quit and Restart: before Quit the running game could still
        // write over its changes, and after Start the cars are already merged. Use the manager
        // returned here, not a reference from before the restart.
        RunFrames();
        Quit();
        edit();
        Restart();
        return Start();
    }
};

TEST_F(CarFilesTest, AFirstStartWritesOneFilePerCarNamedByItsId) {
    Start();
    EXPECT_THAT(Files::List(Folder()), ElementsAre("Car0.json", "Car1.json", "Car2.json", "Car3.json"));
    EXPECT_EQ(StoredSettings::GetInt("ppJsonPreparation"), 1);
    // The text is compared whole, so the order of the members, the indentation and the missing
    // newline at the end are all part of the format. State 2 is Unlocked.
    EXPECT_EQ(Files::Read(FileOf(0)),
              "{\n"
              "    \"id\": 0,\n"
              "    \"currentCarState\": 2,\n"
              "    \"unlockPrice\": 0,\n"
              "    \"uiSpriteName\": \"first\",\n"
              "    \"parameterSpeed\": 0.5,\n"
              "    \"parameterWeight\": 0.5,\n"
              "    \"isInApp\": false,\n"
              "    \"carPrefab\": {\n"
              "        \"instanceID\": 0\n"
              "    }\n"
              "}");
}

TEST_F(CarFilesTest, AnUnlockSurvivesARestartAndKeepsTheCataloguesTemplate) {
    CarsManager& cars = Start();
    // The state changes in memory first and needs Save to reach the car's file; the chosen id is
    // stored apart from it.
    cars.GetCarData(3)->currentCarState = CarState::Unlocked;
    CarData::instance->Save();
    cars.SetCurrentCarId(3);

    CarsManager& again = RestartAfter([] {});
    EXPECT_EQ(again.GetCarData(3)->currentCarState, CarState::Unlocked);
    EXPECT_EQ(again.GetCarData(3)->unlockPrice, 900);
    EXPECT_EQ(again.GetCarData(3)->uiSpriteName, "third");
    EXPECT_EQ(again.GetCarData(3)->parameterSpeed, 0.35f);
    EXPECT_EQ(again.GetCarData(3)->parameterWeight, 0.7f);
    EXPECT_EQ(again.GetCarData(3)->carPrefab.Name(), "cars/third.json");
    EXPECT_EQ(again.GetCurrentCarData()->id, 3);
    EXPECT_EQ(again.GetCarData(1)->currentCarState, CarState::LockedVc);
}

TEST_F(CarFilesTest, AFaultyFileIsPassedOverAndTheOthersAreStillMerged) {
    Start();
    CarsManager& cars = RestartAfter([this] {
        // Three kinds of fault: text that breaks off, a state that does not exist, and an array
        // where an object belongs. Each costs one log line and leaves that car with its catalogue
        // values.
        Store(0, "{ \"id\": 0, \"currentCarState\": ");
        Store(1, "{ \"id\": 1, \"currentCarState\": 9 }");
        Store(2, "[2]");
        Store(3, "{ \"id\": 3, \"currentCarState\": 2, \"unlockPrice\": 900 }");
    });
    EXPECT_EQ(cars.GetCarData(0)->uiSpriteName, "first");
    EXPECT_EQ(cars.GetCarData(1)->currentCarState, CarState::LockedVc);
    EXPECT_EQ(cars.GetCarData(2)->isInApp, true);
    EXPECT_EQ(cars.GetCarData(3)->currentCarState, CarState::Unlocked);
    EXPECT_EQ(LogCount("the car file is passed over"), 3);
    EXPECT_TRUE(Logged("Car1.json"));
}

TEST_F(CarFilesTest, AFileIsMergedByTheIdItHoldsNotByItsName) {
    Start();
    CarsManager& cars = RestartAfter([this] {
        // Car1.json goes so that the misnamed Car3.json is the one file with id 1. Car 3 is then
        // left without a record, and id 7 has no car in the catalogue to merge into.
        std::filesystem::remove(FileOf(1));
        Store(3, "{ \"id\": 1, \"currentCarState\": 2 }");
        Store(7, "{ \"id\": 7, \"currentCarState\": 2 }");
    });
    // Members missing from the file take the record's defaults; a record without a file keeps the catalogue's.
    EXPECT_EQ(cars.GetCarData(1)->currentCarState, CarState::Unlocked);
    EXPECT_EQ(cars.GetCarData(1)->unlockPrice, 0);
    EXPECT_EQ(cars.GetCarData(1)->carPrefab.Name(), "cars/second.json");
    EXPECT_EQ(cars.GetCarData(3)->currentCarState, CarState::LockedAd);
    EXPECT_EQ(cars.GetCarData(7), nullptr);
}

TEST_F(CarFilesTest, WithoutTheFolderTheCataloguesValuesStand) {
    Start();
    CarsManager& cars = RestartAfter([this] { std::filesystem::remove_all(Folder()); });
    EXPECT_EQ(cars.GetCarData(0)->currentCarState, CarState::Unlocked);
    EXPECT_EQ(cars.GetCarData(3)->unlockPrice, 900);
    // The second start does not write the files again, even when the whole folder is gone.
    EXPECT_FALSE(std::filesystem::exists(Folder()));
}

TEST_F(CarFilesTest, TheFirstLockedCarSkipsPurchasableOnes) {
    CarsManager& cars = Start();
    // Car 2 is an in-app car, so the answer goes from 1 to 3 and then to nullptr, which a caller
    // has to expect.
    EXPECT_EQ(cars.GetFirstLockedCar()->id, 1);
    cars.GetCarData(1)->currentCarState = CarState::Unlocked;
    EXPECT_EQ(cars.GetFirstLockedCar()->id, 3);
    cars.GetCarData(3)->currentCarState = CarState::Unlocked;
    EXPECT_EQ(cars.GetFirstLockedCar(), nullptr);
}

TEST_F(CarFilesTest, AStoredCarIdBeyondTheCatalogueIsBroughtWithinIt) {
    CarsManager& cars = Start();
    EXPECT_EQ(cars.CurrentCarId(), 0);
    // The setting is changed directly while the manager runs, so CurrentCarId has to look at it on
    // each call. With ids 0 to 3, -7 becomes 0 and 40 becomes 3.
    for (const auto& [stored, expected] : {std::pair{2, 2}, std::pair{-7, 0}, std::pair{40, 3}}) {
        StoredSettings::SetInt("ppCurrentCarId", stored);
        EXPECT_EQ(cars.CurrentCarId(), expected) << stored;
        EXPECT_EQ(cars.GetCurrentCarData()->id, expected);
    }
}

TEST_F(CarFilesTest, AMistakeInTheCatalogueNamesTheFileAndThePlace) {
    for (const auto& [file, place] :
         {std::pair{"misspelt.json", "unlockPrise"}, std::pair{"twice.json", "/cars/1/id"}}) {
        // Reading a catalogue needs no started scene. The index in /cars/1/id counts from 0 and so
        // means the second car.
        try {
            CarsManager::ReadCatalogue(std::string("tests/cars/") + file);
            ADD_FAILURE() << file << " was accepted";
        } catch (const DataError& error) {
            EXPECT_THAT(error.what(), HasSubstr(file));
            EXPECT_THAT(error.what(), HasSubstr(place));
        }
    }
}

}  // namespace
}  // namespace Pelmora
