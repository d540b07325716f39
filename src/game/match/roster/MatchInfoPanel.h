#pragma once

#include "game/framework/core/FixedObjectPool.h"
#include "game/match/roster/MatchInfoData.h"
#include "game/match/roster/MoveUILogic.h"
#include "game/ui/views/ActivateView.h"

namespace engine {
class Text;
}

namespace game {

/// Shows one message of the feed while it rises, and goes back to its pool when it is hidden.
class MatchInfoPanel final : public ActivateView, public IObjectPoolItem<MatchInfoPanel> {
public:
    void Describe(engine::Fields& fields) override;

    void Inject(engine::Ref<IReturnToObjectPool<MatchInfoPanel>> returnToObjectPool) override;
    void Return() override;

    void SetContent(const MatchInfoData& data);
    const MatchInfoData& Data() const { return _data; }

private:
    void OnHide() override;

    engine::Ref<engine::Text> _text;
    MoveUILogicData _moveData;

    engine::Ref<IReturnToObjectPool<MatchInfoPanel>> _returnToObjectPool;
    MatchInfoData _data;
    MoveUILogic _moveUILogic;
};

}  // namespace game
