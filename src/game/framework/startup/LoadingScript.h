#pragma once

#include "engine/scene/Component.h"

namespace game {

class GDPRWindowUI;

/// Runs the loading scene: starts ads and analytics, settles consent, then hands over to the first map.
class LoadingScript final : public engine::Component {
public:
    void Describe(engine::Fields& fields) override;

    engine::Ref<GDPRWindowUI> GdprWindowUi;

private:
    void OnStart() override;

    engine::Sequence Load();
    void ShowConsentWindow();
    void Accept();
    engine::Sequence LoadAfterConsent();
};

}  // namespace game
