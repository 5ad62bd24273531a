#pragma once

#include <string>

#include "engine/io/Json.h"

namespace Pelmora::Playtest {

// Adds what a player knows of the game to the state: the navigator's values by name, the dialog, the progress and
// how the last run went. Fields whose owner is not loaded are null.
void AddGameFields(Json& state);

// Where the player is, for a command that failed: "the screen is Game, the popup None and the view Screen".
std::string WhereThePlayerIs();

// Whether the menu stands idle: the game screen settled with no popup or dialog, and the start there to tap.
bool MenuStandsIdle();

// Whether the result screen has come in and settled.
bool ResultStands();

}  // namespace Pelmora::Playtest
