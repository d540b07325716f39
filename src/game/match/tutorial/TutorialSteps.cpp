/*
 * Gives several kinds of step their own way to notice that the player is done: an event, a
 * condition, a per-frame check or a callback. These ways lead to TryEnd, so repeated signals end a
 * step once. A step that subscribes in Start drops the subscription in End, and also in OnDestroy
 * in case it is cut off earlier.
 */
#include "game/match/tutorial/TutorialSteps.h"

#include "engine/canvas/Sprite.h"
#include "engine/content/Fields.h"
#include "engine/content/Mistakes.h"
#include "game/combat/hero/Player.h"
#include "game/combat/hero/PlayerChecker.h"
#include "game/combat/units/UnitData.h"
#include "game/economy/income/PassiveIncomeController.h"
#include "game/economy/items/ItemAsset.h"
#include "game/framework/bootstrap/GameController.h"
#include "game/framework/conditions/ConditionData.h"
#include "game/framework/conditions/ConditionManager.h"
#include "game/match/tutorial/GoToTarget.h"
#include "game/match/tutorial/UITutorialControler.h"
#include "game/match/tutorial/UITutorialWindow.h"

namespace game {

void GetPassiveIncomeTutorialStep::Describe(engine::Fields& fields) {
    TutorialStep::Describe(fields);
    fields.Required("_itemAsset", _itemAsset);
}

void GetPassiveIncomeTutorialStep::Start() {
    TutorialStep::Start();
    PassiveIncomeController& income = PassiveIncomeController::Instance();
    income.ForceShowIncomeTrigger(_itemAsset);
    _incomeCollected = income.OnIncomeCollected.Subscribe([this](const ItemAsset& item) {
        // Matched by address, so income from another item leaves the step waiting.
        if (&item == _itemAsset) TryEnd();
    });
}

void GetPassiveIncomeTutorialStep::End() {
    // Dropped before the base End, since OnEnd may start the next step from inside that call.
    _incomeCollected.End();
    TutorialStep::End();
}

void GoToTargetTutorialStep::Describe(engine::Fields& fields) {
    TutorialStep::Describe(fields);
    fields.Optional("IsCompleteByNearObject", IsCompleteByNearObject);
    fields.Optional("_completeConditionData", _completeConditionData);
    fields.Optional("_tutorialHandType", _tutorialHandType);
}

void GoToTargetTutorialStep::Check(engine::Mistakes& mistakes) const {
    // With nearness chosen, TryComplete reads the target and its checker and ignores the
    // condition, so content lacking either is reported here.
    if (!IsCompleteByNearObject || (_goToTarget && _goToTarget->PlayerChecker())) return;
    mistakes.Add(Source(), "step \"{}\" ends by nearness, but has no target with a player checker", Name());
}

void GoToTargetTutorialStep::Start() {
    UpdateTutorialHand(_tutorialHandType, true);
    TutorialStep::Start();
    _conditionUpdated = ConditionManager::OnConditionUpdated.Subscribe([this] { TryComplete(); });
    // The condition may hold already, and then no later broadcast is needed to end the step.
    TryComplete();
}

void GoToTargetTutorialStep::Update() {
    // The hand may have been created, and have hidden itself, after the step began.
    UpdateTutorialHand(_tutorialHandType, true);
    TryComplete();
}

void GoToTargetTutorialStep::End() {
    // The hand is hidden before OnEnd, so that a next step using the same hand type can show it
    // again.
    StopPointing();
    TutorialStep::End();
}

void GoToTargetTutorialStep::TryComplete() {
    const bool isComplete = IsCompleteByNearObject ? _goToTarget->PlayerChecker()->HasPlayer()
                                                   : ConditionExtensions::IsSafeReady(_completeConditionData);
    if (isComplete) TryEnd();
}

void GoToTargetTutorialStep::StopPointing() {
    UpdateTutorialHand(_tutorialHandType, false);
    _conditionUpdated.End();
}

void ShowUITutorialStep::Describe(engine::Fields& fields) {
    TutorialStep::Describe(fields);
    fields.Required("_text", _text);
    fields.Optional("_sprite", _sprite);
}

void ShowUITutorialStep::Start() {
    TutorialStep::Start();
    // The window can keep this callback longer than the step lives, so it holds a Ref and checks
    // it.
    const engine::Ref<ShowUITutorialStep> step = this;
    UITutorialControler::Instance()->UITutorialWindow().Init(_text, _sprite, [step] {
        if (step) step->TryEnd();
    });
}

void TeleportTutorialStep::Describe(engine::Fields& fields) {
    TutorialStep::Describe(fields);
    fields.Required("_destinationType", _destinationType);
}

void TeleportTutorialStep::Update() {
    // Polled on each Update, so a hero already in the area ends the step on the first one, not in
    // Start.
    if (GameController::Instance().Player().Data()->TeleportDestinationType() == _destinationType) TryEnd();
}

}  // namespace game
