#pragma once

#include <string>
#include <vector>

#include "game/combat/units/CloneSide.h"
#include "game/combat/units/CloneTargetType.h"
#include "game/economy/items/ItemInstance.h"
#include "game/framework/core/Singleton.h"

namespace game {

/// Names the sides of the match and words the messages of its feed.
class MatchInfoController final : public Singleton<MatchInfoController> {
public:
    /// Gives the rivals new names, unless the match is resumed with its own.
    void Init();

    // Names come as they are stored: escape them before they go into rich text.
    std::string GetEnemyName(CloneSide side) const;
    std::string GetName(CloneSide side) const;

    void ShowJoinInfo(CloneSide side) const;
    void ShowKillInfo(CloneSide killSide, CloneSide dieSide, CloneTargetType toTargetType,
                      const std::vector<ItemInstance>& giveItems, bool isPlayer) const;
    void ShowGunKillInfo(CloneSide side, const std::vector<ItemInstance>& giveItems) const;
    void ShowAoeBossKillInfo(bool wasPlayer, int otherUnitsCount) const;

private:
    std::string LiteralName(CloneSide side) const;
};

}  // namespace game
