/*
 * Checks that the name tags of cars draw from one shared pool of four names and that the player's
 * tag shows the stored nickname instead. The fixture builds the pool and the game manager first,
 * and each call of Tag then makes a car that already carries a name when it is returned.
 */
#include <set>

#include <gtest/gtest.h>

#include "engine/io/StoredSettings.h"
#include "engine/render/TextMesh.h"
#include "engine/scene/Scenes.h"
#include "game/run/GameManager.h"
#include "game/settings/ProjectConstants.h"
#include "game/vehicle/PlayerManager.h"
#include "game/vehicle/PlayersDataController.h"
#include "support/EngineTest.h"

namespace Pelmora {
namespace {

class NameTagsTest : public EngineTest {
protected:
    NameTagsTest() {
        // An empty scene is enough for the game manager to have a level to load.
        Scenes::Register("Level1", [] {});
        // Holds the new objects back until the constructor ends, so the names and the manager's
        // link to them are set before either starts.
        const Construction construction;
        SceneObject& ui = SceneObject::Create("Game Manager");
        names = &ui.Add<PlayersDataController>();
        names->names = {"Ada", "Bo", "Cy", "Di"};
        ui.Add<GameManager>().playersDataController = names;
    }

    PlayerManager& Tag() {
        const Construction construction;
        SceneObject& car = SceneObject::Create("Car");
        auto& tag = car.Add<PlayerManager>();
        tag.textPlayerName = SceneObject::Create("Name", &car).Add<TextMesh>();
        return tag;
    }

    PlayersDataController* names = nullptr;
};

TEST_F(NameTagsTest, EachRunHandsOutTheShuffledNamesOnceAndThePlayerShowsTheNickname) {
    StoredSettings::SetText(ProjectConstants::ppPlayerNicknameManual, "Zed");
    RunFrames(1);
    names->PrepareData();
    std::set<std::string> handedOut;
    // A set drops duplicates, so its size reaches 4 only if no name was handed out twice.
    for (int car = 0; car < 4; ++car) handedOut.insert(Tag().textPlayerName->text);
    EXPECT_EQ(handedOut.size(), 4u) << "four cars, four names";

    PlayerManager& player = Tag();
    EXPECT_FALSE(player.textPlayerName->text.empty()) << "a fifth car starts the pool again";
    player.SetForPlayer();
    EXPECT_TRUE(player.isPlayerCar);
    EXPECT_EQ(player.textPlayerName->text, "Zed");
    EXPECT_EQ(player.textPlayerName->color, ProjectConstants::colorGreen);

    player.Hide();
    // The tag is checked after 0.6 s and not at once, which leaves Hide time to take effect.
    RunSeconds(0.6f);
    EXPECT_FALSE(player.textPlayerName->Object().IsActiveSelf());
}

}  // namespace
}  // namespace Pelmora
