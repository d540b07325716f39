/*
 * Declares a row that its owner fills once with SetContent and redraws with UpdateView when
 * numbers or order change.
 */
#pragma once

#include "engine/core/Color.h"
#include "engine/scene/Component.h"
#include "game/combat/units/CloneSide.h"

namespace engine {
class Text;
}  // namespace engine

namespace game {

struct SideStatisticMatchState;

/// One side's row on the scoreboard.
class ScoreboardLineUI final : public engine::Component {
public:
    void Describe(engine::Fields& fields) override;

    // Keeps the address of the state, which must therefore outlive the row.
    void SetContent(CloneSide side, const SideStatisticMatchState& state);
    void UpdateView(int order);
    // Also the key by which the scoreboard sorts its rows.
    int GetKills() const;

private:
    engine::Ref<engine::Text> _orderText;
    engine::Ref<engine::Text> _nameText;
    engine::Ref<engine::Text> _killText;
    engine::Ref<engine::Text> _moneyText;
    engine::Color _playerColor;

    const SideStatisticMatchState* _state = nullptr;
    CloneSide _side = CloneSide::None;
};

}  // namespace game
