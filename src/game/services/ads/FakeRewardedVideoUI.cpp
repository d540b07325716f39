#include "game/services/ads/FakeRewardedVideoUI.h"

#include "engine/canvas/Button.h"
#include "engine/content/Fields.h"

namespace game {

void FakeRewardedVideoUI::Describe(engine::Fields& fields) {
    fields.Required("_okButton", _okButton);
    fields.Required("_cancelButton", _cancelButton);
}

void FakeRewardedVideoUI::Init() {
    Listen(_okButton->OnClick, [this] {
        if (_onOkButtonClick) _onOkButtonClick();
    });
    Listen(_cancelButton->OnClick, [this] {
        if (_onCancelButtonClick) _onCancelButtonClick();
    });
}

void FakeRewardedVideoUI::SetContent(std::function<void()> okCallback, std::function<void()> cancelCallBack) {
    _onOkButtonClick = std::move(okCallback);
    _onCancelButtonClick = std::move(cancelCallBack);
}

void FakeRewardedVideoUI::Close() {
    // Destruction waits for the end of the frame; a second tap must not get in before it.
    Owner().SetActive(false);
    Owner().Destroy();
}

}  // namespace game
