#pragma once

#include <functional>

#include "engine/scene/Component.h"

namespace engine {
class Button;
}  // namespace engine

namespace game {

/// Stands in for a rewarded video in the editor.
class FakeRewardedVideoUI final : public engine::Component {
public:
    void Describe(engine::Fields& fields) override;

    void Init();
    void SetContent(std::function<void()> okCallback, std::function<void()> cancelCallBack);
    void Close();

private:
    engine::Ref<engine::Button> _okButton;
    engine::Ref<engine::Button> _cancelButton;
    std::function<void()> _onOkButtonClick;
    std::function<void()> _onCancelButtonClick;
};

}  // namespace game
