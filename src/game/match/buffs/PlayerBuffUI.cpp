/*
 * Shows the icon and the time left of one buff at a time. SetContent keeps the buff's saved
 * record, and each frame the text is worked out again from its end time.
 */
#include "game/match/buffs/PlayerBuffUI.h"

#include "engine/canvas/Image.h"
#include "engine/canvas/Text.h"
#include "engine/content/Fields.h"
#include "game/framework/core/Facade.h"
#include "game/framework/helpers/Helper.h"
#include "game/framework/helpers/NumberFormatUtils.h"
#include "game/match/buffs/BuffAsset.h"
#include "game/match/buffs/IGetBuffUIIcon.h"

namespace game {

void PlayerBuffUI::Describe(engine::Fields& fields) {
    fields.Required("_icon", _icon);
    fields.Required("_timeText", _timeText);
}

void PlayerBuffUI::SetContent(const BuffAsset& asset, const IGetBuffUIIcon& iconSource) {
    _icon->SetSprite(iconSource.GetBuffUIIcon());
    // The record is looked up in the match store only.
    _state = Facade::State().MatchState.BuffsState.TryGet(asset.Id);
    Refresh();
}

void PlayerBuffUI::OnCreate() {
    SetInstance(*this);
    // Starts hidden, as _isShow is false until Show is called.
    SetShown(_isShow);
}

void PlayerBuffUI::OnFrame(float /*deltaTime*/) {
    Refresh();
}

void PlayerBuffUI::SetShown(bool isShow) {
    _isShow = isShow;
    Owner().SetActive(isShow);
}

void PlayerBuffUI::Refresh() const {
    // Without a record the text is left as it is.
    if (_state) _timeText->SetText(NumberFormatUtils::GetFormatTime(Helper::GetLeftReloadTime(_state->EndTime)));
}

}  // namespace game
