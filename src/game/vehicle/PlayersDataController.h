#pragma once

#include <string>
#include <vector>

#include "engine/scene/Component.h"

namespace Pelmora {

// The rivals' names, handed out one per car from a list shuffled afresh for every run.
class PlayersDataController : public Component {
public:
    std::vector<std::string> names;      // the pool; at least as many as the cars of a run
    std::vector<std::string> namesList;  // the pool in this run's order
    int nameId = 0;                      // the next to hand out

    // Shuffles the names for the coming run.
    void PrepareData();
    // The next name of this run; the pool starts over when it runs out rather than failing.
    std::string GetName();

    void Bind(Fields& fields) override;

protected:
    void OnCreate() override { namesList = names; }
};

}  // namespace Pelmora
