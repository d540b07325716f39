#pragma once

#include <vector>

#include "engine/scene/Template.h"
#include "game/framework/helpers/IGetWeight.h"

namespace engine {
class Fields;
}  // namespace engine

namespace game {

class BuffAsset;

/// A buff that may be offered for a video after the hero has died.
struct AdsBuffButtonData final : IGetWeight {
    void Describe(engine::Fields& fields);

    float GetWeight() const override { return Weight; }

    float Weight = 1;
    const game::BuffAsset* BuffAsset = nullptr;
    engine::Template<> ViewPrefab;  ///< Shown on the button; may be empty.
};

/// The buffs that one quest offers.
struct AdsBuffButtonDatas {
    void Describe(engine::Fields& fields);

    std::vector<AdsBuffButtonData> Datas;
};

}  // namespace game
