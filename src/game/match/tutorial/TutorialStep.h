#pragma once

#include <string>

#include "engine/content/Authored.h"
#include "engine/core/Event.h"
#include "engine/core/Ref.h"
#include "game/match/tutorial/TutorialArrow.h"
#include "game/match/tutorial/TutorialHandType.h"

namespace game {

class GoToTarget;

/// One thing that the tutorial asks of the player. While it runs, the arrow points at its target, if it has one.
class TutorialStep : public engine::Record, public engine::Tracked {
public:
    void Describe(engine::Fields& fields) override;

    const std::string& Name() const { return _name; }

    /// The arrow is empty in a scene without one.
    void Prepare(engine::Ref<TutorialArrow> tutorialArrow) { _tutorialArrow = tutorialArrow; }

    virtual void Start();
    virtual void Update() {}
    virtual void OnDestroy() {}

    engine::Event<> OnEnd;

protected:
    /// Ends the step, unless it has ended before.
    void TryEnd();
    virtual void End();

    static void UpdateTutorialHand(TutorialHandType type, bool isActive);

    engine::Ref<GoToTarget> _goToTarget;

private:
    std::string _name;
    TutorialArrowType _tutorialArrowType = TutorialArrowType::None;
    TutorialArrowRange _tutorialArrowRange = TutorialArrowRange::None;

    engine::Ref<TutorialArrow> _tutorialArrow;
    bool _isWaitEnd = false;
};

}  // namespace game
