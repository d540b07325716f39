/*
 * Runs a list of steps in order, moving on each time the current step raises OnEnd. Play starts
 * the chain, OnFrame updates the running step, and OnSequenceEnd is raised once none is left.
 * Steps can end inside their own Start, so the whole chain may run within one Play call.
 */
#include "game/match/tutorial/TutorialSequence.h"

#include "engine/content/Fields.h"
#include "game/framework/conditions/ConditionData.h"
#include "game/framework/conditions/SimpleConditions.h"
#include "game/match/tutorial/TutorialStep.h"
#include "game/services/analytics/ProxyAnalytics.h"

namespace game {

TutorialSequence::TutorialSequence()
    : _startConditionData(std::make_shared<DummyConditionData>()),
      _forceEndConditionData(std::make_shared<DummyConditionData>()) {}

void TutorialSequence::Describe(engine::Fields& fields) {
    fields.Required("_name", _name);
    fields.Optional("_steps", _steps);
    fields.Optional("_startConditionData", _startConditionData);
    fields.Optional("_forceEndConditionData", _forceEndConditionData);
}

void TutorialSequence::Prepare(engine::Ref<TutorialArrow> tutorialArrow) const {
    for (const auto& step : _steps) step->Prepare(tutorialArrow);
}

bool TutorialSequence::CanPlay() const {
    return !_isPlay && ConditionExtensions::IsSafeReady(_startConditionData);
}

bool TutorialSequence::CanForceComplete() const {
    // A condition of type None never forces completion, however ready it is.
    return _forceEndConditionData && _forceEndConditionData->TypeCondition() != TypeCondition::None &&
           _forceEndConditionData->IsReady();
}

void TutorialSequence::Play() {
    _isPlay = true;
    Advance();
}

void TutorialSequence::OnFrame(float /*deltaTime*/) {
    if (_currentTutorialStep != nullptr) _currentTutorialStep->Update();
}

void TutorialSequence::OnDestroy() {
    _stepEnd.End();
    for (const auto& step : _steps) step->OnDestroy();
}

void TutorialSequence::Advance() {
    if (!TryStartNextStep()) OnSequenceEnd.Raise();
}

bool TutorialSequence::TryStartNextStep() {
    _stepEnd.End();
    _currentTutorialStep = nullptr;
    // The index starts at -1: with 3 steps the count runs 0, 1, 2, and at 3 there is none left to
    // start.
    if (StartedStepCount() == _steps.size()) return false;

    TutorialStep& step = *_steps[++_currentIndexStep];
    _currentTutorialStep = &step;
    // Subscribed before Start, because a step such as DummyTutorialStep ends inside it and its
    // OnEnd would be missed.
    _stepEnd = step.OnEnd.Subscribe([this] { Advance(); });
    ProxyAnalytics::SendTutorialStep(_name, _currentIndexStep, step.Name());
    step.Start();
    // True even if the step has already ended: the nested Advance then did the rest, and
    // OnSequenceEnd isn't raised twice.
    return true;
}

}  // namespace game
