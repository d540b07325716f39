#pragma once

#include <map>
#include <memory>
#include <string>
#include <vector>

#include "bench/Field.h"
#include "engine/core/Ref.h"

namespace engine {
class Transform;
}

namespace game {
class SpawnCloneData;
class UnitData;
}  // namespace game

namespace bench {

/// Four armies of real clones on a field, kept at full strength.
class Battle {
public:
    /// Content for a `Game` whose map is nothing but the field, with routes all over it and the hero in its middle.
    static std::map<std::string, std::string> ContentFor(Field field);

    /// For a game that is in a map scene with routes for all four sides.
    explicit Battle(const Field& field);

    /// Replaces those who have fallen, and returns how many that were.
    int Reinforce();

private:
    Field _field;
    engine::Ref<engine::Transform> _spawnPoint;
    std::vector<std::shared_ptr<game::SpawnCloneData>> _armies;
    std::vector<std::shared_ptr<game::UnitData>> _soldiers;
};

}  // namespace bench
