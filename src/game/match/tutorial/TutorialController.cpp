/*
 * Runs the tutorial sequences one at a time. Init prepares those not yet completed, and TryPlay
 * starts the first playable one, both at once and on tutorial events or condition updates. When it
 * ends, its name is recorded in the saved state and the next is sought. Hands are registered by
 * type, so that a caller can show or hide one without holding it.
 */
#include "game/match/tutorial/TutorialController.h"

#include <algorithm>

#include "engine/content/Fields.h"
#include "engine/core/Log.h"
#include "game/combat/hero/Player.h"
#include "game/framework/conditions/ConditionManager.h"
#include "game/framework/core/Facade.h"
#include "game/framework/save/GameState.h"
#include "game/match/tutorial/TutorialArrow.h"
#include "game/match/tutorial/TutorialEventController.h"
#include "game/match/tutorial/TutorialHandUI.h"
#include "game/match/tutorial/TutorialSequence.h"
#include "game/services/analytics/ProxyAnalytics.h"

namespace game {

void TutorialController::Describe(engine::Fields& fields) {
    fields.Optional("_tutorialArrow", _tutorialArrow);
    fields.Optional("_sequences", _sequences);
}

void TutorialController::Init(Player& player) {
    if (_tutorialArrow) _tutorialArrow->Init(player.Owner().GetTransform());
    for (const auto& sequence : _sequences) Prepare(*sequence);

    // Listening starts after all sequences are prepared, so a condition update raised while
    // Prepare completes one cannot start play from a half-filled list.
    Listen(TutorialEventController::OnTutorialEvent, [this] { TryPlay(); });
    Listen(ConditionManager::OnConditionUpdated, [this] { TryPlay(); });
    TryPlay();
}

void TutorialController::AddHand(TutorialHandUI& hand) {
    if (_hands.Contains(hand.Type())) {
        return engine::Log::Error("contains tutorial hand with type = {}", engine::NameOf(hand.Type()));
    }
    _hands[hand.Type()] = hand;
}

void TutorialController::RemoveHand(const TutorialHandUI& hand) {
    const auto* registered = _hands.Find(hand.Type());
    // A hand that AddHand refused as a duplicate has the same type, so the address is compared to
    // keep it from removing the registered one.
    if (registered != nullptr && registered->Get() == &hand) _hands.Remove(hand.Type());
}

void TutorialController::UpdateHandVisibility(TutorialHandType type, bool isActive) {
    const auto* hand = _hands.Find(type);
    if (hand == nullptr || !*hand) return;
    if (isActive) return (*hand)->Show();
    (*hand)->HideAndClear();
}

void TutorialController::Prepare(TutorialSequence& sequence) {
    if (Facade::State().TutorialState.IsCompleted(sequence.Name())) return;
    if (sequence.CanForceComplete()) return CompleteTutorialSequence(sequence, true);
    sequence.Prepare(_tutorialArrow);
    _preparedSequences.emplace_back(sequence);
}

void TutorialController::TryPlay() {
    if (_currentTutorialSequence) return;
    const auto next = std::ranges::find_if(
        _preparedSequences, [](const auto& sequence) { return sequence->CanPlay() && !sequence->CanForceComplete(); });
    if (next == _preparedSequences.end()) return;

    _currentTutorialSequence = *next;
    // Subscribed before Play, so that an end raised within Play is not missed.
    _sequenceEnd = _currentTutorialSequence->OnSequenceEnd.Subscribe([this] { OnSequenceEnd(); });
    _currentTutorialSequence->Play();
}

void TutorialController::OnSequenceEnd() {
    _sequenceEnd.End();
    // _currentTutorialSequence is still set during the completion, so a TryPlay that runs
    // meanwhile returns at once. It must be cleared before the TryPlay below, which would
    // otherwise do nothing.
    CompleteTutorialSequence(*_currentTutorialSequence, false);
    _currentTutorialSequence = nullptr;
    TryPlay();
}

void TutorialController::CompleteTutorialSequence(TutorialSequence& sequence, bool isForce) {
    TutorialState& state = Facade::State().TutorialState;
    if (!state.IsCompleted(sequence.Name())) {
        state.CompletedTutorialSequenceNames.push_back(sequence.Name());
        ConditionManager::UpdateCondition();
    }
    ProxyAnalytics::SendTutorialCompleted(sequence.Name(), isForce);
    // A sequence completed from Prepare has not been added yet, so nothing is erased for it.
    std::erase(_preparedSequences, engine::Ref<TutorialSequence>(sequence));
}

}  // namespace game
