#pragma once

#include "engine/content/Authored.h"
#include "game/framework/conditions/UnlockLogic.h"

namespace game {

/// What it takes to reach each base level.
class BaseLevelAsset final : public engine::Asset {
public:
    void Describe(engine::Fields& fields) override;

    const GeneralUnlockData<int>& LevelData() const { return _levelData; }

private:
    GeneralUnlockData<int> _levelData;
};

}  // namespace game
