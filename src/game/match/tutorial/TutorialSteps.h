#pragma once

#include <memory>
#include <string>

#include "game/match/modes/TeleportDestinationType.h"
#include "game/match/tutorial/TutorialStep.h"

namespace engine {
class Sprite;
}

namespace game {

class ConditionData;
class ItemAsset;

/// Ends at once: a mark in the analytics and nothing else.
class DummyTutorialStep final : public TutorialStep {
public:
    void Start() override { TryEnd(); }
};

/// Waits until the hero collects the income pile of an item.
class GetPassiveIncomeTutorialStep final : public TutorialStep {
public:
    void Describe(engine::Fields& fields) override;

    void Start() override;
    void OnDestroy() override { _incomeCollected.End(); }

private:
    void End() override;

    const ItemAsset* _itemAsset = nullptr;

    engine::Subscription _incomeCollected;
};

/// Waits until the hero stands at the target, or until a condition holds.
class GoToTargetTutorialStep final : public TutorialStep {
public:
    void Describe(engine::Fields& fields) override;
    void Check(engine::Mistakes& mistakes) const override;

    void Start() override;
    void Update() override;
    void OnDestroy() override { StopPointing(); }

    bool IsCompleteByNearObject = false;

private:
    void End() override;

    void TryComplete();
    void StopPointing();

    std::shared_ptr<ConditionData> _completeConditionData;
    TutorialHandType _tutorialHandType = TutorialHandType::None;

    engine::Subscription _conditionUpdated;
};

/// Shows a message and waits until it is closed.
class ShowUITutorialStep final : public TutorialStep {
public:
    void Describe(engine::Fields& fields) override;

    void Start() override;

private:
    std::string _text;
    const engine::Sprite* _sprite = nullptr;
};

/// Waits until the hero is in an area.
class TeleportTutorialStep final : public TutorialStep {
public:
    void Describe(engine::Fields& fields) override;

    void Update() override;

private:
    TeleportDestinationType _destinationType = TeleportDestinationType::None;
};

}  // namespace game
