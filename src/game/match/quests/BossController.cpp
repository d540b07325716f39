/*
 * Runs the cycle from one boss to the next with timed sequences. TryCreateBoss asks the running
 * quest for its current boss, builds it and subscribes to its health; a death starts ChangeBoss,
 * which hides the bar, dissolves the corpse and calls TryCreateBoss again. The cycle stops when
 * the quest has no further boss.
 */
#include "game/match/quests/BossController.h"

#include "engine/render/ModelRenderer.h"
#include "game/combat/health/Health.h"
#include "game/combat/units/Boss.h"
#include "game/combat/units/CloneFactory.h"
#include "game/combat/units/UnitData.h"
#include "game/framework/core/EffectController.h"
#include "game/framework/core/Facade.h"
#include "game/framework/helpers/Helper.h"
#include "game/match/quests/BossQuest.h"
#include "game/match/quests/QuestsController.h"
#include "game/ui/bars/HealthBar.h"

namespace game {

void BossController::Init() {
    StartSequence(CreateFirstBoss());
}

engine::Sequence BossController::CreateFirstBoss() {
    co_await engine::Seconds(Facade::Settings().FirstBossSpawnDelay);
    TryCreateBoss();
}

engine::Sequence BossController::ChangeBoss() {
    const GeneralSettings& settings = Facade::Settings();
    co_await engine::Seconds(settings.HideBossHealthBarDelay);
    // A corpse that leaves sooner than this takes its bar along; the next boss must come all the same.
    if (const auto bar = _bossData->Health().HealthBarHolder().HealthBar()) bar->Hide();

    co_await engine::Seconds(settings.StartDissolveBossDelay);
    engine::Sequence dissolve = Helper::Crt(settings.DissolveBossTime, [this](float value) { SetDissolve(value); });
    co_await std::move(dissolve);

    co_await engine::Seconds(settings.ChangeBossTimeDelay);
    TryCreateBoss();
}

void BossController::TryCreateBoss() {
    _bossData.reset();
    // A quest of another kind makes the cast null, and the method then ends with no boss held.
    const auto quest = std::dynamic_pointer_cast<BossQuest>(QuestsController::Instance().Quest());
    const BossQuestData* data = quest ? quest->TryGetCurrentBossData() : nullptr;
    if (data == nullptr) return;

    _bossName = data->Name;
    // A saved value above zero carries a fight on: with MaxHp 100 and 40 saved, the boss starts at
    // 40. Otherwise it starts at MaxHp.
    const float savedHp = quest->State().BossHp;
    Boss& boss = CloneFactory::CreateBoss(*data, savedHp > 0 ? savedHp : data->MaxHp);
    _bossData = boss.Data();
    Health& health = _bossData->Health();
    // BossQuest stores this value as BossHp, so its state fits the new boss before the first hit.
    BossUpdated.Raise(health.CurrentHp());
    _bossDamaged = health.OnGetDamage.Subscribe([this](ITargetData*, float) { OnBossDamaged(); });
    _bossDied = health.OnDie.Subscribe([this](ITargetData*) { OnBossDied(); });

    // Emptied even when the new boss does not dissolve, or SetDissolve would still go through the
    // renderers of the one before.
    _bossRenderers.clear();
    if (boss.CanDieDissolve()) {
        const auto renderers = boss.Owner().FindAllInChildren<engine::ModelRenderer>();
        _bossRenderers.assign(renderers.begin(), renderers.end());
    }
    // The point is optional on a boss; without one there is no effect, and the bar below must still show.
    if (const auto point = boss.SpawnEffectPoint()) {
        EffectController::Instance().Spawn(data->SpawnEffect, nullptr, point->Position());
    }
    health.HealthBarHolder().HealthBar()->Show();
}

void BossController::OnBossDamaged() {
    const Health& health = _bossData->Health();
    BossUpdated.Raise(health.CurrentHp());
    // Ends with the last hit point, so later hits on the corpse raise no update.
    if (!health.HasHp()) _bossDamaged.End();
}

void BossController::OnBossDied() {
    // BossQuest raises its BossCount in answer to this event. Without that, ChangeBoss would later
    // be given the dead boss again.
    OnBossDie.Raise();
    _bossDied.End();
    StartSequence(ChangeBoss());
}

void BossController::SetDissolve(float value) const {
    // Renderers of a corpse that has already left are passed over.
    for (const auto& renderer : _bossRenderers) {
        if (renderer) renderer->SetFloat(engine::ModelRenderer::DissolveProperty, value);
    }
}

}  // namespace game
