#pragma once

#include <queue>

#include "engine/scene/Template.h"
#include "game/framework/core/Singleton.h"
#include "game/framework/helpers/WaitTimeLogic.h"
#include "game/ui/hud/BaseInfoData.h"

namespace game {

class BaseInfoCell;

/// Slides hints into the HUD, one at a time and with a pause between those that had to wait.
class BaseInfoController final : public Singleton<BaseInfoController> {
public:
    void Describe(engine::Fields& fields) override;

    void AddData(BaseInfoData data);

private:
    void OnFrame(float deltaTime) override;

    void TryShowNext();
    void ShowCell(const engine::Sprite* icon);
    void RemoveCell();

    engine::Template<BaseInfoCell> _baseInfoCellPrefab;
    engine::Ref<engine::Transform> _cellParent;
    float _lifeTime = 5;
    float _cooldown = 5;
    float _moveTime = 0.25f;
    float _moveDistance = 400;  ///< The local x that a hint slides to.

    std::queue<BaseInfoData> _baseInfoDatas;
    engine::Ref<BaseInfoCell> _currentCell;
    WaitTimeLogic _cooldownTimeLogic;
    WaitTimeLogic _lifeTimeLogic;
};

}  // namespace game
