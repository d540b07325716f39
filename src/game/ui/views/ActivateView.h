#pragma once

#include "engine/scene/Component.h"

namespace game {

/// The base of every view that is shown and hidden by switching its object on and off.
class ActivateView : public engine::Component {
public:
    void Describe(engine::Fields& fields) override;

    bool IsShow() const { return _isShow; }

    /// Does nothing when the view is shown already.
    void Show();

    /// Runs `OnHide` also when the view was hidden already.
    void Hide();

    /// Every call adds one more delayed `Hide`.
    void ShowAndHideAfterTime();

protected:
    /// Hides a view that is not authored as shown, then runs `OnInit`. An override replaces both steps.
    void OnCreate() override;

    virtual void OnInit() {}
    virtual void OnShow() {}
    virtual void OnHide() {}

private:
    float _hideTime = 1;
    bool _isShow = false;
};

}  // namespace game
