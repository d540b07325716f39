/*
 * Shows recent gains as a short list that pops up, waits and fades out. `UpdateCounter` restarts
 * the wait, merges the gain into the lines, redraws the cells and replays the fade and the rise.
 * `OnFrame` counts the wait and starts the fade-out, while `OnAfterFrame` keeps the parent on the
 * followed point. The lines live on in `_itemCounterDatas` until a later gain clears them out.
 */
#include "game/ui/floating/ResourceCounter.h"

#include <algorithm>
#include <cmath>
#include <utility>

#include "engine/canvas/CanvasGroup.h"
#include "engine/content/Fields.h"
#include "game/economy/items/ItemInstance.h"
#include "game/framework/helpers/Helper.h"
#include "game/ui/views/RewardItemCell.h"
#include "game/ui/views/ScreenPoint.h"

namespace game {

namespace {

/// A fade or a rise is over before its sequence is: its time also serves as the fraction at which it is complete.
float ShareOfWay(float fraction, float time) {
    // With a time of 0.4, a fraction of 0.2 gives 0.5 and any fraction from 0.4 on gives 1. A time
    // of 0 is complete at once, which also avoids the division.
    return time > 0 ? engine::Clamp01(fraction / time) : 1;
}

}  // namespace

void ResourceCounter::Describe(engine::Fields& fields) {
    fields.Required("_canvasGroup", _canvasGroup);
    fields.Optional("_itemCells", _itemCells);
    fields.Optional("_startYPos", _startYPos);
    fields.Optional("_timeShowCounter", _timeShowCounter);
    fields.Optional("_maxNumberCounters", _maxNumberCounters);
    fields.Required("_parent", _parent);
    fields.Optional("_changeAlphaTime", _changeAlphaTime);
    fields.Optional("_moveYTime", _moveYTime);
    fields.Optional("_resetTime", _resetTime);
}

void ResourceCounter::Init(engine::Ref<engine::Transform> point) {
    _point = point;
    HideText();
}

void ResourceCounter::UpdateCounter(const ItemInstance& item, bool isClear) {
    // Both are reset together: the wait starts again from 0, and `OnFrame` may start one more
    // fade-out after it.
    _isReset = false;
    _curTime = 0;

    AddToLine(item, isClear);
    RedrawCells();
    Fade(_changeAlphaTime, /*isIn=*/true);
    Rise();
}

void ResourceCounter::HideText() {
    _canvasGroup->SetAlpha(0);
}

void ResourceCounter::OnFrame(float deltaTime) {
    if (_curTime < _timeShowCounter) {
        _curTime += deltaTime;
    } else if (!std::exchange(_isReset, true)) {
        Fade(_resetTime, /*isIn=*/false);
    }
    // Lines only age here. They are removed at the next gain, so the cells keep their content
    // during the fade-out.
    for (ResourceCounterData& line : _itemCounterDatas) line.timeVisibility -= deltaTime;
}

void ResourceCounter::OnAfterFrame(float /*deltaTime*/) {
    // Only the parent is moved here. `Rise` sets the local position of the counter itself, so the
    // two movements do not overwrite each other.
    if (_point) _parent->SetPosition(ScreenPointOf(_point->Position()));
}

void ResourceCounter::AddToLine(const ItemInstance& item, bool isClear) {
    auto& lines = _itemCounterDatas;
    // Expired lines go before the lookup, so that an item gained again after its time starts a new
    // sum.
    std::erase_if(lines, [](const ResourceCounterData& line) { return line.timeVisibility <= 0; });

    double sum = item.Count;
    const auto known = std::ranges::find(lines, item.ItemAsset, &ResourceCounterData::itemAsset);
    if (known != lines.end()) {
        // A line of 5 and a gain of 3 give 8, or 3 with `isClear`. The old value has to be read
        // before the erase ends the iterator.
        if (!isClear) sum += known->value;
        lines.erase(known);
    }
    // With a maximum of 3, lines A, B, C and a gain of D leave B, C, D. The check for empty keeps
    // a maximum of 0 from erasing out of an empty list.
    if (!lines.empty() && std::ssize(lines) >= _maxNumberCounters) lines.erase(lines.begin());
    lines.push_back({item.ItemAsset, sum, _timeShowCounter});
}

void ResourceCounter::RedrawCells() {
    // All cells are hidden first, because there may be fewer lines than last time. Lines beyond
    // the number of cells are kept but not drawn.
    for (const auto& cell : _itemCells) cell->Hide();
    for (std::size_t index = 0; index < std::min(_itemCells.size(), _itemCounterDatas.size()); ++index) {
        const ResourceCounterData& line = _itemCounterDatas[index];
        RewardItemCell& cell = *_itemCells[index];
        // Only the display is rounded down; the line keeps its fraction for the next sum.
        cell.Init(line.itemAsset, std::floor(line.value), "+", "");
        cell.Show();
    }
}

void ResourceCounter::Fade(float seconds, bool isIn) {
    // A fade still under way would write the same alpha, so it is stopped first.
    _fade.Stop();
    _fade = StartSequence(Helper::Crt(seconds, [this, isIn](float fraction) {
        const float share = ShareOfWay(fraction, _changeAlphaTime);
        _canvasGroup->SetAlpha(isIn ? share : 1 - share);
    }));
}

void ResourceCounter::Rise() {
    _rise.Stop();
    _rise = StartSequence(Helper::Crt(_moveYTime, [this](float fraction) {
        // With -50 and a time of 0.8, y is -50 at fraction 0, -25 at 0.4 and 0 from 0.8 on.
        GetTransform().SetLocalPosition({0, _startYPos * (1 - ShareOfWay(fraction, _moveYTime)), 0});
    }));
}

}  // namespace game
