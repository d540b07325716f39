#pragma once

#include <string>

#include "game/economy/buildings/Building.h"
#include "game/framework/save/BuildingState.h"

namespace engine {
class Text;
}

namespace game {

/// Configures an `EmptyBuilding`.
class EmptyBuildingAsset final : public BuildingAsset {};

/// A building that does nothing itself and carries at most a label. Others ask whether it was built.
class EmptyBuilding final : public Building<EmptyBuildingState, EmptyBuildingAsset> {
public:
    void Describe(engine::Fields& fields) override;
    void SetText(const std::string& text);

private:
    engine::Ref<engine::Text> _text;
};

}  // namespace game
