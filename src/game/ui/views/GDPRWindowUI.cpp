/*
 * Shows the consent window, opens the two legal pages from the settings, and on OK runs the
 * callback, drops the click handlers and hides the window.
 */
#include "game/ui/views/GDPRWindowUI.h"

#include <utility>

#include "engine/canvas/Button.h"
#include "engine/content/Fields.h"
#include "game/framework/core/Facade.h"
#include "game/framework/settings/GeneralSettings.h"
#include "platform/Device.h"

namespace game {

void GDPRWindowUI::Describe(engine::Fields& fields) {
    fields.Required("okButton", okButton);
    fields.Required("privacyPolicyButton", privacyPolicyButton);
    fields.Required("termsOfUseButton", termsOfUseButton);
}

void GDPRWindowUI::Init(std::function<void()> onOk) {
    _onOk = std::move(onOk);
    // Drops the handlers of an earlier Init, so one tap does not open a page twice.
    _bindings.End();
    _bindings += okButton->OnClick.Subscribe([this] { Accept(); });
    _bindings += privacyPolicyButton->OnClick.Subscribe(
        [] { platform::Device::Current().OpenUrl(Facade::Settings().PrivacyPolicyUrl); });
    _bindings += termsOfUseButton->OnClick.Subscribe(
        [] { platform::Device::Current().OpenUrl(Facade::Settings().TermsOfServiceUrl); });
    Owner().SetActive(true);
}

void GDPRWindowUI::Accept() {
    // The member is emptied before the call, so a repeated Accept finds nothing to run; an empty
    // callback is skipped.
    if (const auto onOk = std::exchange(_onOk, nullptr)) onOk();
    _bindings.End();
    Owner().SetActive(false);
}

}  // namespace game
