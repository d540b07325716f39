#pragma once

#include "game/framework/core/Singleton.h"

namespace engine {
class Text;
}

namespace game {

/// The countdown that warns the player of an interstitial.
class InterstitialAdsTimerUI final : public Singleton<InterstitialAdsTimerUI> {
public:
    void Describe(engine::Fields& fields) override;

    void Show(float leftTime);
    void Hide();

private:
    void OnCreate() override;
    void OnFrame(float deltaTime) override;

    void UpdateText();

    engine::Ref<engine::Text> _text;
    int _addTime = 1;
    float _currentLeftTime = 0;
};

}  // namespace game
