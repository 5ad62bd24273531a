#pragma once

#include <string>
#include <string_view>

#include "game/cars/Car.h"

// The file that carries one car's changing part from one start to the next: one JSON object, four spaces of
// indentation, its members named as the record's fields and in their order.
namespace Pelmora::CarFile {

// "Car" followed by the id, as in "Car3.json".
std::string NameOf(int id);

std::string Write(const Car& car);

// A member that is missing keeps the record's default. Text that is not such an object throws a DataError that names
// `fileName` and the place. The template is not read back: a reference to one holds only while the game runs.
Car Read(std::string_view text, std::string fileName);

}  // namespace Pelmora::CarFile
