/*
 * Queues hints and shows them one by one in the order they came. `AddData` shows a hint at once if
 * no cell is up; otherwise `OnFrame` removes the cell after its life time, lets the cooldown pass
 * and calls `TryShowNext`. `_currentCell` decides which of the two timers matters.
 */
#include "game/ui/hud/BaseInfoController.h"

#include "engine/content/Fields.h"
#include "engine/scene/Tween.h"
#include "game/ui/hud/BaseInfoCell.h"

namespace game {

void BaseInfoController::Describe(engine::Fields& fields) {
    fields.Required("_baseInfoCellPrefab", _baseInfoCellPrefab);
    fields.Required("_cellParent", _cellParent);
    fields.Optional("_lifeTime", _lifeTime);
    fields.Optional("_cooldown", _cooldown);
    fields.Optional("_moveTime", _moveTime);
    fields.Optional("_moveDistance", _moveDistance);
}

void BaseInfoController::AddData(BaseInfoData data) {
    _baseInfoDatas.push(std::move(data));
    TryShowNext();
}

void BaseInfoController::OnFrame(float deltaTime) {
    _lifeTimeLogic.TryUpdateWait(deltaTime, [this] { RemoveCell(); });

    if (_currentCell) {
        // Clearing the cooldown while a cell is up makes the pause count from the removal of that
        // cell.
        _cooldownTimeLogic.Clear();
    } else if (!_cooldownTimeLogic.TryUpdateWait(deltaTime, [this] { TryShowNext(); })) {
        _cooldownTimeLogic.SetMaxWaitTime(_cooldown);
        _cooldownTimeLogic.Start();
    }
}

void BaseInfoController::TryShowNext() {
    // Hints that no longer apply, or have no `CanShow`, are dropped for good, and the loop goes on
    // to the next without another pause.
    while (!_currentCell && !_baseInfoDatas.empty()) {
        const BaseInfoData hint = std::move(_baseInfoDatas.front());
        _baseInfoDatas.pop();
        if (hint.CanShow && hint.CanShow()) ShowCell(hint.Icon);
    }
}

void BaseInfoController::ShowCell(const engine::Sprite* icon) {
    BaseInfoCell& cell = _baseInfoCellPrefab.Place({.parent = _cellParent});
    _currentCell = cell;
    cell.SetContent(icon);

    const engine::Vec3 start = cell.GetTransform().LocalPosition();
    // The tween is put on the cell's own object, since its callback holds a plain reference to the
    // cell. Only x slides; y and z stay as placed.
    engine::TweenValue(cell.Owner(), start.x, _moveDistance, _moveTime, [&cell, start](float x) {
        cell.GetTransform().SetLocalPosition({x, start.y, start.z});
    });

    _lifeTimeLogic.SetMaxWaitTime(_lifeTime);
    _lifeTimeLogic.Start();
}

void BaseInfoController::RemoveCell() {
    if (_currentCell) _currentCell->Owner().Destroy();
    // An empty handle is what lets the next hint in.
    _currentCell = nullptr;
}

}  // namespace game
