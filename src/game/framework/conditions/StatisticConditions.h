/*
 * Declares conditions that hold once a saved statistic reaches a threshold. One base class does
 * the work for the plain totals, and its small subclasses only choose the type, the total and the
 * unit. Buff purchases and play time stand apart, since the first needs a lookup by buff and the
 * second has its own field and wording.
 */
#pragma once

#include <string>
#include <string_view>

#include "game/framework/conditions/ConditionData.h"
#include "game/framework/save/StatisticState.h"

namespace game {

class BuffAsset;

/// Holds once one of the play statistics' totals has reached a count.
class ReachedCountConditionData : public ConditionData {
public:
    void Describe(engine::Fields& fields) override;
    // Returned from a field, as one class serves several types, where ConditionKind would fix a
    // single type at compile time. The game:: prefix is needed because the method hides the enum's
    // name inside the class.
    game::TypeCondition TypeCondition() const override { return _type; }
    bool IsReady() const override;
    std::string GetTextCondition() const override;

protected:
    using Total = double StatisticState::*;

    // Protected, so only subclasses can choose the combination. The unit's characters are not
    // copied: pass a string literal or other text that outlives the condition.
    ReachedCountConditionData(game::TypeCondition type, Total total, std::string_view unit)
        : _type(type), _total(total), _unit(unit) {}

private:
    game::TypeCondition _type;
    // Names a double member of StatisticState without being tied to one state object, so it stays
    // valid whichever state is current.
    Total _total;
    std::string_view _unit;
    // The only authored value of this class; a double like the totals it is compared with.
    double _count = 0;
};

// Takes no constructor arguments, like its siblings, so it can be created before its fields are
// read. A new total needs a subclass like this and its own TypeCondition value.
class ReachedCoinCountConditionData final : public ReachedCountConditionData {
public:
    ReachedCoinCountConditionData()
        : ReachedCountConditionData(game::TypeCondition::ReachedCoinCount, &StatisticState::CoinsCount, "coins") {}
};

class ReachedGemCountConditionData final : public ReachedCountConditionData {
public:
    ReachedGemCountConditionData()
        : ReachedCountConditionData(game::TypeCondition::ReachedGemCount, &StatisticState::GemsCount, "gems") {}
};

class ReachedGunShootCountConditionData final : public ReachedCountConditionData {
public:
    ReachedGunShootCountConditionData()
        : ReachedCountConditionData(game::TypeCondition::ReachedGunShootCount, &StatisticState::GunShootCount,
                                    "gun shoots") {}
};

// The unit closes the sentence "Reach {count} {unit}", so it is worded to follow a number.
class ReachedSpawnCloneByTriggerCountConditionData final : public ReachedCountConditionData {
public:
    ReachedSpawnCloneByTriggerCountConditionData()
        : ReachedCountConditionData(game::TypeCondition::ReachedSpawnCloneByTriggerCount,
                                    &StatisticState::SpawnCloneByTriggerCount, "spawn clone by trigger") {}
};

/// Holds once a buff has been bought often enough, and never before its first purchase.
class ReachedBuyBuffCountConditionData final : public ConditionKind<TypeCondition::ReachedBuyBuffCount> {
public:
    void Describe(engine::Fields& fields) override;
    bool IsReady() const override;
    std::string GetTextCondition() const override;

private:
    // Must be set before IsReady or the text is asked for, since both read its Id.
    const BuffAsset* _buffAsset = nullptr;
    double _count = 0;
};

/// Holds after so many seconds of play, over all runs.
class TotalTimeInGameConditionData final : public ConditionKind<TypeCondition::TotalTimeInGame> {
public:
    void Describe(engine::Fields& fields) override;
    bool IsReady() const override;
    std::string GetTextCondition() const override;

private:
    float _time = 0;
};

}  // namespace game
