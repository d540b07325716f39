#pragma once

#include <cstddef>
#include <memory>
#include <string>
#include <vector>

#include "engine/scene/Component.h"

namespace game {

class ConditionData;
class TutorialArrow;
class TutorialStep;

/// A named run of tutorial steps. Only its completion is saved: an interrupted one starts again from its first step.
class TutorialSequence final : public engine::Component {
public:
    TutorialSequence();

    void Describe(engine::Fields& fields) override;

    const std::string& Name() const { return _name; }
    const std::vector<std::shared_ptr<TutorialStep>>& Steps() const { return _steps; }

    /// How many steps have been started in this scene.
    std::size_t StartedStepCount() const { return static_cast<std::size_t>(_currentIndexStep + 1); }

    /// Null unless it is playing.
    const TutorialStep* CurrentStep() const { return _currentTutorialStep; }

    void Prepare(engine::Ref<TutorialArrow> tutorialArrow) const;
    bool CanPlay() const;

    /// The player is past what it teaches, so that it counts as completed without being played.
    bool CanForceComplete() const;

    /// It may end before this returns.
    void Play();

    engine::Event<> OnSequenceEnd;

private:
    void OnFrame(float deltaTime) override;
    void OnDestroy() override;

    void Advance();
    bool TryStartNextStep();

    std::string _name;
    std::vector<std::shared_ptr<TutorialStep>> _steps;
    std::shared_ptr<ConditionData> _startConditionData;
    std::shared_ptr<ConditionData> _forceEndConditionData;

    bool _isPlay = false;
    int _currentIndexStep = -1;
    TutorialStep* _currentTutorialStep = nullptr;
    engine::Subscription _stepEnd;
};

}  // namespace game
