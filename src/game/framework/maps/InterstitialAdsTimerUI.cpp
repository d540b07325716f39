#include "game/framework/maps/InterstitialAdsTimerUI.h"

#include <string>

#include "engine/canvas/Text.h"
#include "engine/content/Fields.h"
#include "game/framework/helpers/ConvertUtil.h"

namespace game {

void InterstitialAdsTimerUI::Describe(engine::Fields& fields) {
    fields.Required("_text", _text);
    fields.Optional("_addTime", _addTime);
}

void InterstitialAdsTimerUI::OnCreate() {
    SetInstance(*this);
    Hide();
}

void InterstitialAdsTimerUI::Show(float leftTime) {
    _currentLeftTime = leftTime;
    Owner().SetActive(true);
    UpdateText();
}

void InterstitialAdsTimerUI::Hide() {
    Owner().SetActive(false);
}

void InterstitialAdsTimerUI::OnFrame(float deltaTime) {
    _currentLeftTime -= deltaTime;
    UpdateText();
}

void InterstitialAdsTimerUI::UpdateText() {
    // The ads outlive the scenes, and in one without this countdown they get an instance that has no label.
    if (!_text) return;
    _text->SetText(std::to_string(ConvertUtil::Saturate<int>(static_cast<double>(_addTime) + _currentLeftTime)));
}

}  // namespace game
