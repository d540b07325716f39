#pragma once

#include <memory>
#include <string>
#include <vector>

#include "engine/content/Authored.h"

namespace game {

enum class TypeCondition {
    None = 0,
    Dummy = 1,
    TestLockBuildingPlace = 2,
    TestShowBuildingPlace = 3,
    BuildingWasBuilt = 4,
    ReachedCoinCount = 5,
    UnlockCapsule = 6,
    QuestType = 7,
    ReachedGemCount = 8,
    ReachedGunShootCount = 9,
    ReachedSpawnCloneByTriggerCount = 10,
    ReachedBuyBuffCount = 11,
    TutorialSequenceCompleted = 12,
    Failed = 13,
    QuestCompleted = 14,
    Or = 15,
    MiniQuestCompleted = 16,
    And = 17,
    TotalTimeInGame = 18,
    Ads = 19,
    BaseLevel = 21,
};

/// An authored gate: it can tell whether it holds now and describe itself. It keeps no state and watches nothing.
class ConditionData : public engine::Record {
public:
    virtual game::TypeCondition TypeCondition() const = 0;
    virtual bool IsReady() const = 0;
    virtual int GetCurrentProgress() const;
    virtual std::string GetCurrentProgressText() const;
    virtual std::string GetTextCondition() const = 0;
    virtual std::string GetExtendedTextCondition() const;
};

/// The base of the kind of condition that is called `Type`.
template <TypeCondition Type>
class ConditionKind : public ConditionData {
public:
    game::TypeCondition TypeCondition() const final { return Type; }
};

using ConditionList = std::vector<std::shared_ptr<ConditionData>>;

/// Tests conditions without waiting for them. A missing condition holds.
class ConditionExtensions {
public:
    static bool IsAllCompleted(const ConditionList& conditions);
    static bool IsSafeReady(const std::shared_ptr<ConditionData>& conditionData);
};

}  // namespace game
