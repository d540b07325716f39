#pragma once

#include "engine/content/Authored.h"
#include "game/framework/conditions/UnlockLogic.h"

namespace game {

/// What it takes to reach each base level.
class BaseLevelAsset final : public engine::Asset {
public:
    void Describe(engine::Fields& fields) override;

    const GeneralUnlockData<int>& LevelData() const { return _levelData; }

    /// The highest level that the base can reach.
    int HighestLevel() const;

private:
    GeneralUnlockData<int> _levelData;
};

}  // namespace game
