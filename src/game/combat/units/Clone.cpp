/*
 * Assembles a soldier and takes it through appearance, death and clearing. `Init` builds health,
 * data, equipment, AI and buffs in that order, each step using what the earlier ones made, and
 * lists the soldier with `CloneController` before showing it. Its hit points are not set here:
 * `CloneFactory` does that after `Init` returns. When the health reports death, the soldier is
 * unregistered, its AI enters the die state and the body stays for a set time.
 */
#include "game/combat/units/Clone.h"

#include <string>

#include <fmt/core.h>

#include "engine/canvas/RichText.h"
#include "engine/content/Fields.h"
#include "game/combat/ai/UnitAIState.h"
#include "game/combat/health/Health.h"
#include "game/combat/units/CloneController.h"
#include "game/combat/units/CloneFactory.h"
#include "game/combat/units/MoveAgent.h"
#include "game/combat/units/UnderCloneText.h"
#include "game/combat/units/UnitAIData.h"
#include "game/framework/core/Facade.h"
#include "game/match/roster/MatchInfoController.h"
#include "game/ui/views/ScaleUpObject.h"

namespace game {
namespace {

/// A leader wears an icon and its side's name; the others show their level.
std::string LabelOf(CloneSide side, bool isLeader, int level) {
    const GeneralSettings& settings = Facade::Settings();
    const std::string color = settings.GetNameColor(side).ToHex();
    if (!isLeader) return fmt::format("<{}>{}", color, level);

    // Escaped because the name goes into rich text, where markup inside it would otherwise be read
    // as tags.
    const std::string name = engine::RichText::Escape(MatchInfoController::Instance().GetName(side));
    return fmt::format("<sprite name=\"{}\"><{}>{}", settings.NameIconCloneLeader, color, name);
}

}  // namespace

void Clone::Describe(engine::Fields& fields) {
    Unit::Describe(fields);
    fields.Optional("_states", _states);
    fields.Required("_moveAgent", _moveAgent);
    fields.Optional("_nameText", _nameText);
    fields.Optional("_circleObject", _circleObject);
    fields.Optional("_spawnScaleUpObject", _spawnScaleUpObject);
}

void Clone::Init(CloneSide side, CloneTargetType cloneTargetType, engine::Template<Armor> armor,
                 const WeaponList& weapons, TeleportDestinationType teleportDestinationType, bool isLeader,
                 double killReward, int level, const ForcedDamages& forceBaseDamages) {
    const auto health = CreateHealth(CloneFactory::CreateEnemyHealthBar(_healthBarPoint, true), BarKind::Clone);
    // The listener ignores who struck the last blow; `Die` needs only the fact.
    Listen(health->OnDie, [this](ITargetData*) { Die(); });

    _moveAgent->Init(_collider);
    // Kept in its concrete type because the AI takes `UnitAIData`, while `_data` shares the same
    // object through the base type.
    const auto data = std::make_shared<UnitAIData>(
        FighterData::Parts{health, _armorAndWeaponLogic, teleportDestinationType, side, cloneTargetType, killReward},
        *_moveAgent);
    _data = data;

    InitArmorAndWeaponLogic();
    _armorAndWeaponLogic.SetEquipment(armor, weapons, cloneTargetType, forceBaseDamages);
    _unitAI.Init(_states, data);
    CloneController::Instance().AddUnit(data);
    // Made after the move agent is initialised, since it records the agent's current speed as the
    // base for all later buffs.
    _cloneBuffLogic.emplace(*_moveAgent, _armorAndWeaponLogic);
    Appear(side, isLeader, level);
}

void Clone::Clear() {
    Unit::Clear();
    _unitAI.Clear();
}

// The three visual parts are optional, and a prefab without one simply skips that step.
void Clone::Appear(CloneSide side, bool isLeader, int level) {
    if (_nameText) _nameText->Init(LabelOf(side, isLeader, level));
    // The circle marks soldiers of every side except the player's.
    if (_circleObject) _circleObject->SetActive(side != CloneSide::Player);
    if (_spawnScaleUpObject) {
        // Any earlier scaling is cleared before the new one starts.
        _spawnScaleUpObject->ClearScaleUpAndDown();
        _spawnScaleUpObject->ScaleUp();
    }
}

void Clone::Die() {
    Unregister();
    _unitAI.SetDieState();
    LeaveAsCorpse(Facade::Settings().DieTime);
}

}  // namespace game
