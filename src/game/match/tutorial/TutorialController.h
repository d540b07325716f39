#pragma once

#include <vector>

#include "engine/core/OrderedMap.h"
#include "game/framework/core/Singleton.h"
#include "game/match/tutorial/TutorialHandType.h"

namespace game {

class Player;
class TutorialArrow;
class TutorialHandUI;
class TutorialSequence;

/// Plays the tutorial's sequences, one at a time and each only once for a saved state.
class TutorialController final : public Singleton<TutorialController> {
public:
    void Describe(engine::Fields& fields) override;

    void Init(Player& player);

    /// A second hand of a type is refused with an error line.
    void AddHand(TutorialHandUI& hand);
    void RemoveHand(const TutorialHandUI& hand);
    void UpdateHandVisibility(TutorialHandType type, bool isActive);

    // Each is null when there is none.
    const TutorialSequence* CurrentSequence() const { return _currentTutorialSequence.Get(); }
    const TutorialArrow* Arrow() const { return _tutorialArrow.Get(); }

private:
    void Prepare(TutorialSequence& sequence);
    void TryPlay();
    void OnSequenceEnd();
    void CompleteTutorialSequence(TutorialSequence& sequence, bool isForce);

    engine::Ref<TutorialArrow> _tutorialArrow;
    std::vector<engine::Ref<TutorialSequence>> _sequences;

    engine::Ref<TutorialSequence> _currentTutorialSequence;
    engine::Subscription _sequenceEnd;
    std::vector<engine::Ref<TutorialSequence>> _preparedSequences;
    engine::OrderedMap<TutorialHandType, engine::Ref<TutorialHandUI>> _hands;
};

}  // namespace game
