#pragma once

#include <string>
#include <vector>

#include "engine/scene/Template.h"
#include "game/framework/core/Singleton.h"

namespace game {

class Armor;
class EmptyBuilding;
class Weapon;

/// A weapon or an armour, and the building that stands for it in the base.
template <class T>
struct TextUpgradeBuildingsData {
    void Describe(engine::Fields& fields);

    engine::Ref<game::EmptyBuilding> EmptyBuilding;
    engine::Template<T> Object;
};

/// Writes the damage of weapons and the hit points of armours onto the buildings that unlock them, once.
class TextUpgradeBuildingsController final : public Singleton<TextUpgradeBuildingsController> {
public:
    void Describe(engine::Fields& fields) override;

    void Init();

private:
    std::vector<TextUpgradeBuildingsData<Weapon>> _weaponDatas;
    std::vector<TextUpgradeBuildingsData<Armor>> _armorDatas;
    std::string _weaponPostfix = "D";
    std::string _armorPostfix = "血";
};

}  // namespace game
