#pragma once

#include "engine/scene/Component.h"
#include "game/match/tutorial/TutorialHandType.h"

namespace game {

/// A pointing hand that tutorial steps switch on and off by its type.
class TutorialHandUI final : public engine::Component {
public:
    void Describe(engine::Fields& fields) override;
    void Check(engine::Mistakes& mistakes) const override;

    /// Joins the tutorial's hands, and hides unless a step has asked for it already.
    void Init();

    TutorialHandType Type() const { return _tutorialHandType; }

    void Show() { SetShown(true); }
    void HideAndClear() { SetShown(false); }

private:
    void OnCreate() override { Init(); }
    void OnDestroy() override;

    void SetShown(bool isShown);

    TutorialHandType _tutorialHandType = TutorialHandType::None;

    bool _isActiveTutorial = false;
};

}  // namespace game
