#include "game/services/ads/FakeInterstitialUI.h"

#include "engine/canvas/Button.h"
#include "engine/content/Fields.h"

namespace game {

void FakeInterstitialUI::Describe(engine::Fields& fields) {
    fields.Required("_closeButton", _closeButton);
}

void FakeInterstitialUI::Init() {
    Listen(_closeButton->OnClick, [this] {
        if (_onClose) _onClose();
        Close();
    });
}

void FakeInterstitialUI::Close() {
    // Destruction waits for the end of the frame; a second tap must not get in before it.
    Owner().SetActive(false);
    Owner().Destroy();
}

}  // namespace game
