/*
 * Notes in the diary which kinds of things the run has met, and counts the game's errors. Evidence
 * comes by three ways: log lines through Write, the regular Look at a Survey, and Glance after
 * every frame for what is too short for a Look. Look also refreshes the list of ability units that
 * Glance goes through, so Glance alone finds no new units except when the boss changes. Kinds are
 * plain class names from KindOf or placement names from the log, and UnmetKinds compares them with
 * AllKinds by spelling, so renaming a class means changing its entry there.
 */
#include "playtest/Witness.h"

#include <algorithm>
#include <iterator>
#include <utility>

#include "game/combat/abilities/Ability.h"
#include "game/combat/ai/PatrolMovement.h"
#include "game/combat/damage/CannonShotController.h"
#include "game/combat/health/Health.h"
#include "game/combat/units/AbilityUnit.h"
#include "game/combat/units/UnitData.h"
#include "game/economy/buildings/AbstractBuilding.h"
#include "game/framework/core/Facade.h"
#include "game/match/buffs/BuffAsset.h"
#include "game/match/buffs/BuffController.h"
#include "game/match/enemies/EnemyAbilityData.h"
#include "game/match/enemies/EnemyBrainController.h"
#include "game/match/events/ArenaEvent.h"
#include "game/match/events/ArenaEventController.h"
#include "game/match/events/DeathZone.h"
#include "game/match/events/IllnessZone.h"
#include "game/match/events/Mine.h"
#include "game/match/quests/BossController.h"
#include "game/match/quests/QuestAsset.h"
#include "game/match/tutorial/TutorialController.h"
#include "game/match/tutorial/TutorialSequence.h"
#include "game/match/tutorial/TutorialStep.h"
#include "playtest/Diary.h"
#include "playtest/Hero.h"
#include "playtest/Survey.h"

namespace playtest {
namespace {

// clang-format off
const std::vector<std::string> AllKinds{
    "BuffBuilding", "CloneBuffBuilding", "DroneBuilding", "RobotBuilding", "SpawnCloneBuilding",
    "SpawnCloneByTriggerBuilding", "GunBuilding", "HealthRegenBuilding", "HealZoneBuilding", "MiningObjectBuilding",
    "MoveDoorsBuilding", "CapsuleBuilding", "EmptyBuilding",

    "AidKitBuffAsset", "CloneBuffAsset", "DeathZoneBuffAsset", "DroneBuffAsset", "GiveRewardBuffAsset",
    "PlayerBuffAsset", "PlayerWeaponBuffAsset", "RobotBuffAsset", "ShotCannonBuffAsset",

    "AttackAbility", "DieAbility", "PatrolAbility", "SpawnAbility", "SpawnClonesAbility", "SpawnLootAbility",
    "WaitAbility", "AoeAttackAbility", "DroneMoveAbility", "DroneMoveAndAttackAbility",

    "EmptyEnemyAbilityData", "BuffEnemyAbilityData", "BigCloneEnemyAbilityData", "CannonEnemyAbilityData",

    "MinesEvent", "DeathZoneEvent", "IllnessEvent", "TimedMine", "TriggerMine",

    "DummyTutorialStep", "GetPassiveIncomeTutorialStep", "GoToTargetTutorialStep", "ShowUITutorialStep",
    "TeleportTutorialStep",

    // The rewarded placements, met by watching their video.
    "building_place", "reward_button", "gem_ads_chest", "passive_income_ads_chest", "buff_button", "mini_quest_reward",
    "shop_chest", "buyPlayerBuff", "cannon", "big_clone", "buyBuff", "drone", "robot",
};
// clang-format on

constexpr std::string_view EventPrefix = "event analytics: ";
constexpr std::string_view VideoPrefix = "RV_viewed {placement: ";
constexpr std::string_view NotableEvents[] = {"Object purchased", "Gems_spend",   "Miniquest completed",
                                              "Quest completed",  "Player death", "Tutorial step"};

// The delays are handed to Meet along with the kind.
constexpr double HazardDelay = 1.5;
constexpr double CannonDelay = 3;
/// A walker comes within the view's reach while the hero is still on his way; a moment later the picture holds both.
constexpr double WalkerDelay = 3;

// A plain distance to the hero stands in for the camera's real view, so there must be a hero to
// measure from.
bool IsInView(const engine::Component& component) {
    constexpr float ViewDistance = 6;
    return glm::distance(component.GetTransform().Position(), Hero().WorldPosition()) < ViewDistance;
}

/// A quest whose last goal was reached just before the game was left ends as the scene starts, and the spawners then
/// find none. A quest without goals ends so too, but that is a fault of its content and counts.
bool IsExpected(std::string_view error) {
    // The whole message has to match. It is excused only when the current quest is marked
    // completed, has goals, and has reached them all: 3 of 3 is expected, 2 of 3 is an error like
    // any other.
    if (error != "EnemySpawner: can not found questAsset") return false;
    const auto& quest = game::Facade::State().QuestsState.CurrentQuest;
    if (!quest || !quest->IsCompleted) return false;
    const game::QuestAsset* asset = game::Facade::GeneralQuestsAsset().Find(quest->Id.value_or(""));
    if (asset == nullptr || asset->MiniQuestDatas.empty()) return false;
    return quest->CompletedMiniQuestCount >= std::ssize(asset->MiniQuestDatas);
}

}  // namespace

void Witness::Write(engine::LogLevel level, std::string_view message) {
    // Events are noted whatever their level, before the filter below drops everything that is not
    // an error.
    if (message.starts_with(EventPrefix)) NoteEvent(message.substr(EventPrefix.size()));
    if (level != engine::LogLevel::Error || IsExpected(message)) return;

    constexpr int MostErrorsShown = 30;
    // Every error counts towards the verdict, but the 31st and later ones are no longer printed,
    // so that one repeating each frame does not flood the output.
    if (++_errorCount <= MostErrorsShown)
        engine::Log::Print(level, fmt::format("at {:.0f} s: {}", _diary.Now(), message));
}

void Witness::NoteEvent(std::string_view event) {
    if (event.starts_with(VideoPrefix)) {
        // Cuts out the text between the prefix and the first comma. In "RV_viewed {placement:
        // cannon, ..." the comma is at 28 and the prefix is 22 long, which leaves the 6 letters of
        // "cannon". Without a comma the length becomes huge and substr stops at the end of the
        // text.
        _diary.Meet(std::string(event.substr(VideoPrefix.size(), event.find(',') - VideoPrefix.size())));
    }
    if (std::ranges::any_of(NotableEvents, [&](std::string_view name) { return event.starts_with(name); })) {
        _diary.Tell(std::string(event));
    }
}

void Witness::Look(const Survey& survey) {
    for (const auto* building : survey.All<game::AbstractBuilding>()) {
        // A building that is merely offered does not count until it is built. The same kinds are
        // met again at each look, here and below.
        if (building->IsBuilt()) _diary.Meet(KindOf(typeid(*building)), HazardDelay);
    }
    const auto units = survey.All<game::AbilityUnit>();
    // Kept as Refs because the Survey's own pointers do not outlive the frame, while Glance needs
    // the units in the frames between two looks.
    _abilityUnits.assign(units.begin(), units.end());
    for (const auto* sequence : survey.All<game::TutorialSequence>()) {
        // Only steps that have started count; the rest of the sequence has not been shown to the
        // player yet.
        for (std::size_t index = 0; index < sequence->StartedStepCount(); ++index) {
            const game::TutorialStep& step = *sequence->Steps()[index];
            _diary.Meet(KindOf(typeid(step)));
        }
    }
    LookAtBuffs(survey);
    LookAtMatch(survey);
    LookAtSights(survey);
    LookAtBase(survey);
}

void Witness::Glance() {
    // A new boss brings a look at once, so that his abilities are watched from this frame on and
    // not from the next regular look. The weak pointer remembers him without keeping him alive.
    if (game::BossController::IsAwake() && game::BossController::Instance().BossData() != _watchedBoss.lock()) {
        _watchedBoss = game::BossController::Instance().BossData();
        Look(Survey());
    }
    for (const auto& unit : _abilityUnits) {
        // A unit may have gone since the last look, so its Ref is tested first.
        const game::Ability* ability = unit ? unit->CurrentAbility() : nullptr;
        if (ability == nullptr) continue;
        const std::string kind = KindOf(typeid(*ability));
        _diary.Meet(kind, HazardDelay);
        // "AttackAbility" and "AttackAbility seen" are separate entries. The second kind is not in
        // AllKinds, so never having had one in view does not make a kind unmet.
        if (IsInView(*unit)) _diary.Meet(kind + " seen", HazardDelay);
    }
}

/// A danger is met wherever the hero is, but makes a picture only when it is in view.
void Witness::LookAtSights(const Survey& survey) {
    // The player is looked for first because Hero() is of use only when there is one.
    if (survey.First<game::Player>() == nullptr || !Hero().Data()->IsOnArena()) return;
    for (const auto* mine : survey.All<game::Mine>()) {
        if (mine->IsActivated() && IsInView(*mine)) _diary.Meet(KindOf(typeid(*mine)) + " seen", 0);
    }
    for (const auto* zone : survey.All<game::DeathZone>()) {
        // Zones that hang under another object are passed over.
        if (zone->Owner().Parent() == nullptr && IsInView(*zone)) _diary.Meet("DeathZone seen", 0);
    }
    if (survey.First<game::IllnessZone>() != nullptr) _diary.Meet("IllnessZone seen", HazardDelay);
    if (game::CannonShotController::Instance().IsDuringShot()) _diary.Meet("cannon strike seen", HazardDelay);
}

/// Nothing on the base strikes the hero but the crystals that he mines, which bite back.
void Witness::LookAtBase(const Survey& survey) {
    if (survey.First<game::Player>() == nullptr) return;
    const game::UnitData& hero = *Hero().Data();
    // A buff that runs out may lower the maximum, and the hit points with it.
    const float hp = hero.Health().CurrentHp();
    const float maxHp = hero.Health().MaxHp();
    // Both values are stored at every look with a player, on the arena too, so that the first look
    // back on the base compares with the latest state and not with one from before the fight.
    const float lastHp = std::exchange(_heroHp, hp);
    const float lastMaxHp = std::exchange(_heroMaxHp, maxHp);
    // From 80 of 100 to 70 of 100 is a blow; from 80 of 100 to 70 of 70 is only a lowered maximum.
    // The first look compares with 0 and so never reports one.
    const bool isHurt = hp < lastHp && maxHp == lastMaxHp;
    if (isHurt && !hero.IsOnArena()) _diary.Meet("blow on the base", 0);
    if (hero.TeleportDestinationType() == game::TeleportDestinationType::SecondFloor) {
        _diary.Meet("second floor", HazardDelay);
    }
    for (const auto* walker : survey.All<game::PatrolMovement>()) {
        if (walker->Owner().IsActive() && IsInView(*walker)) _diary.Meet("walker seen", WalkerDelay);
    }
}

void Witness::LookAtBuffs(const Survey& survey) {
    // An instant buff is gone again within its frame, so only the event tells of it.
    if (_watchedBuffs.IsAlive() || survey.First<game::BuffController>() == nullptr) return;
    // Subscribes once for each controller. When its life ends, as with a new session, the next
    // look finds the new one and replaces the subscription.
    game::BuffController& buffs = game::BuffController::Instance();
    _watchedBuffs = buffs.GetLife();
    _buffAdded = buffs.OnBuffAdded.Subscribe(
        [this](const game::BuffAsset& asset) { _diary.Meet(KindOf(typeid(asset)), HazardDelay); });
}

void Witness::LookAtMatch(const Survey& survey) {
    for (const auto* director : survey.All<game::EnemyBrainController>()) {
        if (const auto* move = director->LastAbility()) _diary.Meet(KindOf(typeid(*move)), CannonDelay);
    }
    for (const auto* events : survey.All<game::ArenaEventController>()) {
        if (const auto* event = events->ActiveEvent()) _diary.Meet(KindOf(typeid(*event)), HazardDelay);
    }
    // Any mine counts here, activated or not and however far away; LookAtSights is stricter.
    for (const auto* mine : survey.All<game::Mine>()) _diary.Meet(KindOf(typeid(*mine)), CannonDelay);
}

std::vector<std::string> Witness::UnmetKinds() const {
    std::vector<std::string> unmet;
    // Keeps the order of AllKinds, so the lists of two runs can be compared directly.
    std::ranges::copy_if(AllKinds, std::back_inserter(unmet),
                         [this](const auto& kind) { return !_diary.HasMet(kind); });
    return unmet;
}

}  // namespace playtest
