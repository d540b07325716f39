#pragma once

#include <string>
#include <vector>

#include "engine/content/Authored.h"
#include "engine/core/Math.h"
#include "engine/scene/Template.h"

namespace engine {
class Fields;
}

namespace game {

class Armor;
class Boss;
class CustomEffect;
class Weapon;

/// One boss of a boss quest.
struct BossQuestData {
    void Describe(engine::Fields& fields);

    std::string Name;
    float MaxHp = 0;
    engine::Template<Boss> Prefab;
    engine::Vec3 SpawnPosition{0};
    engine::Template<game::Armor> Armor;
    std::vector<engine::Template<Weapon>> Weapons;
    engine::Template<CustomEffect> SpawnEffect;
    engine::Location Where;  ///< Where the content wrote it.
};

}  // namespace game
