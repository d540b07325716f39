#pragma once

#include <optional>

#include "engine/content/Authored.h"
#include "game/economy/rewards/ContextRewardData.h"

namespace game {

/// Something the player can be given. Give it through `RewardManager`.
class RewardData : public engine::Record {
public:
    virtual void GiveReward() = 0;

    /// The concrete reward that would be given now: this one, unless it only chooses among others.
    /// It lives as long as this one does.
    virtual RewardData* GetReward() { return this; }

    void InitContext(const std::optional<ContextRewardData>& context) { _contextData = context; }
    void ClearContext() { _contextData.reset(); }

protected:
    /// Null unless the give under way names someone to show it.
    PickUpCollector* ShowingCollector() const;
    void TryShowCollectEffect() const;

    std::optional<ContextRewardData> _contextData;  ///< Set only while a give is running.
};

}  // namespace game
