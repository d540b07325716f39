#pragma once

#include <vector>

#include "engine/core/Ref.h"

namespace engine {
class Fields;
class Object;
class Sprite;
class Text;
}  // namespace engine

namespace game {

class ItemAsset;
class PlayerChecker;

/// The spot where the income of one item kind piles up.
struct PassiveIncomeData {
    void Describe(engine::Fields& fields);

    const game::ItemAsset* ItemAsset = nullptr;
    engine::Ref<game::PlayerChecker> PlayerChecker;
    std::vector<engine::Ref<engine::Object>> HideObjects;  ///< Shown while there is something to collect.
    engine::Ref<engine::Text> Text;
    float MaxTime = 5;  ///< The pile holds this many seconds of production.
    engine::Ref<engine::Object> MaxInfoObject;
    const engine::Sprite* BaseInfoIcon = nullptr;
};

}  // namespace game
