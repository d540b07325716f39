#pragma once

#include <vector>

#include "engine/scene/Component.h"

namespace engine {
class CanvasGroup;
}  // namespace engine

namespace game {

class ItemAsset;
class RewardItemCell;
struct ItemInstance;

/// One line of a `ResourceCounter`.
struct ResourceCounterData {
    const ItemAsset* itemAsset = nullptr;
    double value = 0;
    float timeVisibility = 0;  ///< Seconds before the next gain drops the line.
};

/// Pops up over a point of the world and sums what was just gained there, one line for each kind of item.
class ResourceCounter final : public engine::Component {
public:
    void Describe(engine::Fields& fields) override;

    void Init(engine::Ref<engine::Transform> point);

    /// Adds to the item's line, or starts its sum anew with `isClear`, and replays the pop.
    void UpdateCounter(const ItemInstance& item, bool isClear);
    void HideText();

private:
    void OnFrame(float deltaTime) override;
    void OnAfterFrame(float deltaTime) override;

    void AddToLine(const ItemInstance& item, bool isClear);
    void RedrawCells();
    void Fade(float seconds, bool isIn);
    void Rise();

    engine::Ref<engine::CanvasGroup> _canvasGroup;
    std::vector<engine::Ref<RewardItemCell>> _itemCells;
    float _startYPos = -50;
    float _timeShowCounter = 2;
    int _maxNumberCounters = 3;
    engine::Ref<engine::Transform> _parent;  ///< Follows the point; the counter rises inside it.
    float _changeAlphaTime = 0.4f;
    float _moveYTime = 0.8f;
    float _resetTime = 0.8f;

    engine::Ref<engine::Transform> _point;
    float _curTime = 0;                                  ///< Seconds since the last gain.
    std::vector<ResourceCounterData> _itemCounterDatas;  ///< The oldest first.
    bool _isReset = true;                                ///< The fade-out has been started.
    engine::TaskHandle _fade;
    engine::TaskHandle _rise;
};

}  // namespace game
