/*
 * Looks up the unit among its parents once, then rewrites the label from that unit's data on each
 * frame.
 */
#include "game/ui/windows/UnitDebugInfoUI.h"

#include <fmt/core.h>

#include "game/combat/health/Health.h"
#include "game/combat/units/Unit.h"
#include "game/combat/units/UnitData.h"
#include "game/framework/helpers/NumberFormatUtils.h"

namespace game {

void UnitDebugInfoUI::OnInit() {
    _unit = Owner().FindInParents<Unit>();
    Show();
}

void UnitDebugInfoUI::OnFrame(float /*deltaTime*/) {
    // Without a unit or its data, the label keeps the text it had.
    if (!_unit || !_unit->Data()) return;
    const UnitData& data = *_unit->Data();
    SetText(fmt::format("血: {0}/{1} \n 攻: {2}", NumberFormatUtils::DoFormat(data.Health().CurrentHp()),
                        NumberFormatUtils::General(data.Health().MaxHp()), NumberFormatUtils::General(data.Damage())));
}

}  // namespace game
