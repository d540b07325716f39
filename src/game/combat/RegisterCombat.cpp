/*
 * Makes the combat types known to the engine's registry, so that content can refer to them.
 * RegisterCombat is a plain run of Add calls, one for each type, with no condition and no result
 * passed from one to the next. Each call needs the type's header, which is why the includes reach
 * into every corner of combat. A new type that content should name needs both an include and a
 * line in the function.
 */
#include "engine/content/Registry.h"
#include "game/Register.h"
#include "game/combat/abilities/AoeAttackAbility.h"
#include "game/combat/abilities/BasicAbilities.h"
#include "game/combat/abilities/DroneAbilities.h"
#include "game/combat/abilities/PatrolAbility.h"
#include "game/combat/abilities/SpawnAbilities.h"
#include "game/combat/ai/PatrolMovement.h"
#include "game/combat/ai/UnitAIStates.h"
#include "game/combat/camera/CameraFollow.h"
#include "game/combat/camera/CameraShaker.h"
#include "game/combat/damage/CannonShotController.h"
#include "game/combat/equipment/Armor.h"
#include "game/combat/equipment/ScaledWeapon.h"
#include "game/combat/equipment/UpgradeController.h"
#include "game/combat/hero/Player.h"
#include "game/combat/hero/PlayerAttack.h"
#include "game/combat/hero/PlayerChecker.h"
#include "game/combat/hero/PlayerEnemyController.h"
#include "game/combat/hero/PlayerMove.h"
#include "game/combat/hero/ReturnToFloorController.h"
#include "game/combat/units/AttackBeacon.h"
#include "game/combat/units/Boss.h"
#include "game/combat/units/Clone.h"
#include "game/combat/units/CloneController.h"
#include "game/combat/units/Drone.h"
#include "game/combat/units/DroneMove.h"
#include "game/combat/units/MineBeacon.h"
#include "game/combat/units/MoveAgent.h"
#include "game/combat/units/UnderCloneText.h"
#include "game/combat/visuals/AoeCircleVision.h"
#include "game/combat/visuals/ConeVision.h"
#include "game/combat/visuals/GunMorpher.h"
#include "game/combat/visuals/GunMorpherSequence.h"

namespace game {

void RegisterCombat(engine::Registry& registry) {
    registry.Add<Player>();
    registry.Add<PlayerAttack>();
    registry.Add<PlayerChecker>();
    registry.Add<PlayerEnemyController>();
    registry.Add<PlayerMove>();
    registry.Add<ReturnToFloorController>();

    registry.Add<CameraFollow>();
    registry.Add<CameraShaker>();
    registry.Add<CannonShotController>();

    // Derived types have lines of their own beside their base: registering Armor does not cover
    // RobotArmor, nor Weapon the RobotWeapon, and the content checks tell them apart by
    // dynamic_cast.
    registry.Add<Armor>();
    registry.Add<RobotArmor>();
    registry.Add<Weapon>();
    registry.Add<BonusWeapon>();
    registry.Add<RobotWeapon>();
    registry.Add<RobotCone>();
    registry.Add<UpgradeController>();

    registry.Add<AttackBeacon>();
    registry.Add<Boss>();
    registry.Add<Clone>();
    registry.Add<CloneController>();
    registry.Add<Drone>();
    registry.Add<DroneMove>();
    registry.Add<MineBeacon>();
    registry.Add<MoveAgent>();
    registry.Add<UnderCloneText>();

    // The states are listed one by one because a Clone holds a mixed set of them through pointers,
    // and content picks the concrete kind for each slot.
    registry.Add<AttackAIState>();
    registry.Add<DieAIState>();
    registry.Add<FreeAIState>();
    registry.Add<MoveToTargetAIState>();
    registry.Add<MoveToTeleportAIState>();
    registry.Add<PatrolAIState>();
    registry.Add<SearchMiningObjectAIState>();
    registry.Add<PatrolMovement>();

    // Only the data side of the abilities is listed, as that is what content describes. The
    // Ability objects that act on it at run time do not appear here.
    registry.Add<AoeAttackAbilityData>();
    registry.Add<AttackAbilityData>();
    registry.Add<DieAbilityData>();
    registry.Add<DroneMoveAbilityData>();
    registry.Add<DroneMoveAndAttackAbilityData>();
    registry.Add<PatrolAbilityData>();
    registry.Add<SpawnAbilityData>();
    registry.Add<SpawnClonesAbilityData>();
    registry.Add<SpawnLootAbilityData>();
    registry.Add<WaitAbilityData>();

    registry.Add<AoeCircleVision>();
    registry.Add<ConeVision>();
    registry.Add<GunMorpher>();
    registry.Add<GunMorpherSequence>();
}

}  // namespace game
