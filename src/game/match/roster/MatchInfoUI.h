#pragma once

#include <deque>

#include "game/framework/core/FixedObjectPool.h"
#include "game/framework/core/Singleton.h"
#include "game/framework/helpers/WaitTimeLogic.h"
#include "game/match/roster/MatchInfoData.h"
#include "game/match/roster/MatchInfoPanel.h"

namespace game {

/// The match feed: shows queued messages one after another on a few rising panels.
class MatchInfoUI final : public Singleton<MatchInfoUI> {
public:
    void Describe(engine::Fields& fields) override;

    void Init();
    void AddData(MatchInfoData data);

    /// The messages that wait for a panel, oldest first.
    const std::deque<MatchInfoData>& DataQueue() const { return _dataQueue; }

    int MaxInfoCount = 3;

private:
    void OnFrame(float deltaTime) override;

    void TryShow();

    float _delay = 1;  ///< The least time between two messages.
    engine::Ref<engine::Transform> _parent;
    engine::Ref<engine::Transform> _startPoint;
    engine::Template<MatchInfoPanel> _prefab;

    FixedObjectPool<MatchInfoPanel> _panelsPool;
    WaitTimeLogic _delayLogic;
    std::deque<MatchInfoData> _dataQueue;
};

}  // namespace game
