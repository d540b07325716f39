#pragma once

#include "engine/scene/Component.h"

namespace game {

class UITutorialWindow;

/// Leads to the tutorial's window, which is switched off and so cannot be searched for.
class UITutorialControler final : public engine::Component {
public:
    /// Empty in a scene without one.
    static engine::Ref<UITutorialControler> Instance();

    void Describe(engine::Fields& fields) override;

    game::UITutorialWindow& UITutorialWindow() const { return *_uiTutorialWindow; }

private:
    /// Ahead of the bootstrap, because the first sequence may open with a message.
    int ExecutionOrder() const override { return -2; }
    void OnCreate() override;

    engine::Ref<game::UITutorialWindow> _uiTutorialWindow;
};

}  // namespace game
