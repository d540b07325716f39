#pragma once

#include <string>
#include <string_view>
#include <vector>

#include "engine/content/Authored.h"
#include "game/framework/conditions/ConditionData.h"

namespace game {

/// One map: its scene, and how it is won and lost.
class MapAsset final : public engine::Asset {
public:
    void Describe(engine::Fields& fields) override;
    void Check(engine::Mistakes& mistakes) const override;

    std::string SceneName;
    ConditionList WinConditions;
    ConditionList LoseConditions;
};

/// The maps in the order they are played.
class MapAssetDB final : public engine::Asset {
public:
    void Describe(engine::Fields& fields) override;
    void Check(engine::Mistakes& mistakes) const override;

    /// Null when no map has that scene.
    const MapAsset* GetMapAsset(std::string_view sceneName) const;

    /// The first map for an unknown scene. Null, with an error line, when the list offers none.
    const MapAsset* GetNextMapAsset(std::string_view currentSceneName) const;

    std::string LoadingSceneName;
    std::string DefaultSceneName;
    const MapAsset* StartAssetForNewCycle = nullptr;
    std::vector<const MapAsset*> MapAssets;
};

}  // namespace game
