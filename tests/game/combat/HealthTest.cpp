/*
 * Checks the hit point rules, first on bare Health objects and then through whole games with bars,
 * regeneration and reflected damage. The bare tests drive Health directly and watch its
 * OnGetDamage and OnDie events. The game tests deal blows through DamageManager, let simulated
 * time pass and then read hit points, bars, floating numbers or logged errors. A regeneration is
 * bound by Init to a Health, its owner and a permit, and it heals once a list that holds it is
 * updated.
 */
#include <array>

#include <gmock/gmock.h>
#include <gtest/gtest.h>

#include "game/combat/Battlefield.h"
#include "game/combat/damage/DamageManager.h"
#include "game/combat/health/HealthRegenLogic.h"
#include "game/combat/health/ICanRegen.h"
#include "game/economy/mining/MiningObject.h"
#include "game/ui/bars/HealthBar.h"

namespace game {
namespace {

using namespace support;
using testing::ElementsAre;
using testing::IsEmpty;

// Tests flip isGiven after Init has taken the permit, so the regeneration has to ask this same
// object again while it runs. Declare it before the logic that uses it, so that it is destroyed
// later.
struct Permit final : ICanRegen {
    bool CanRegen() const override { return isGiven; }

    bool isGiven = true;
};

bool IsBarShown(const Unit& unit) {
    return unit.Data()->Health().HealthBarHolder().HealthBar()->Owner().IsActive();
}

TEST(Health, AHitReportsWhatItRemovedAndOnlyOneHitKills) {
    Health health;
    // A fresh Health counts as dead until a respawn gives it hit points.
    EXPECT_TRUE(health.IsDie());
    health.SetBaseMaxHp(30);
    health.RespawnWithMaxHp();

    std::vector<float> removed;
    int deaths = 0;
    const auto onHit = health.OnGetDamage.Subscribe([&](ITargetData*, float hp) { removed.push_back(hp); });
    const auto onDeath = health.OnDie.Subscribe([&](ITargetData*) { ++deaths; });

    EXPECT_FALSE(health.Damage(nullptr, 0));
    EXPECT_FALSE(health.Damage(nullptr, 10));
    EXPECT_TRUE(health.Damage(nullptr, 50));
    EXPECT_FALSE(health.Damage(nullptr, 50));
    // Of 30 points the hit of 10 removes 10 and the hit of 50 only the 20 that are left. The hit
    // of 0 and the one on the dead target report nothing.
    EXPECT_THAT(removed, ElementsAre(10, 20));
    EXPECT_EQ(deaths, 1);
}

TEST(Health, AHitIsNoKillWhenTheDeathRevivesIt) {
    Health health;
    health.SetBaseMaxHp(30);
    health.RespawnWithMaxHp();
    // The revival runs inside Damage, so the result must be judged after the event: by then the
    // target is alive with 30 points again.
    const auto onDeath = health.OnDie.Subscribe([&](ITargetData*) { health.RespawnWithMaxHp(); });

    EXPECT_FALSE(health.Damage(nullptr, 50));
    EXPECT_EQ(health.CurrentHp(), 30);
}

TEST(Health, TheMaximumCapsButNeverFills) {
    Health health;
    health.SetBaseMaxHp(200);
    health.Respawn(150);
    health.SetBaseMaxHp(100);
    health.SetBuffMaxHpPercent(0.5f);
    // Lowering the base to 100 cuts the 150 points to 100. The 50% buff then raises the maximum to
    // 150 without giving any points back.
    EXPECT_EQ(health.CurrentHp(), 100);
    EXPECT_EQ(health.MaxHp(), 150);

    health.Add(999);
    health.Damage(nullptr, -10);
    EXPECT_EQ(health.CurrentHp(), 150);

    // Nor does a negative amount take it below nothing.
    health.Add(-999);
    EXPECT_EQ(health.CurrentHp(), 0);
    health.Respawn(-5);
    EXPECT_EQ(health.CurrentHp(), 0);
}

TEST(HealthBars, TheHerosShowsWhileHurtAndAClonesOnlyAfterTheHerosHit) {
    TestGame game(Battlefield());
    const Clone& victim = Enlist({});
    const Clone& friendly = Enlist({.side = CloneSide::Player});
    EXPECT_FALSE(IsBarShown(game.Hero()));

    // The attacker comes first and the target second. The victim's bar stays hidden after the
    // friendly clone's blow, because that blow was not the hero's.
    DamageManager::Damage(*victim.Data(), *game.Hero().Data(), {}, false);
    DamageManager::Damage(*friendly.Data(), *victim.Data(), {}, false);
    EXPECT_TRUE(IsBarShown(game.Hero()));
    EXPECT_FALSE(IsBarShown(victim));

    DamageManager::Damage(*game.Hero().Data(), *victim.Data(), {}, false);
    EXPECT_TRUE(IsBarShown(victim));

    Kill(victim);
    // Gives back exactly what the one blow took, so the hero is full again and his bar goes.
    game.Hero().Data()->Health().Add(StickDamage);
    EXPECT_FALSE(IsBarShown(victim));
    EXPECT_FALSE(IsBarShown(game.Hero()));
}

TEST(Regeneration, HealsInItsAreasWhileItIsAllowedAndEndsWithItsOwner) {
    TestGame game(Battlefield());
    Player& hero = game.Hero();
    hero.Data()->Health().Respawn(50);
    Permit permit;
    auto regen = std::make_unique<HealthRegenLogic>();
    // Heals 2.25 points every second, and only at the base.
    regen->Init(hero.Data()->Health(), hero.Data(), {1, 2.25f, false, {TeleportDestinationType::Base}}, permit,
                hero.ShowHealPoint());
    hero.HealthRegenLogics().Add(*regen);

    game.RunFor(0.75f);
    permit.isGiven = false;
    game.RunFor(2);
    EXPECT_EQ(Hp(hero), 50);

    permit.isGiven = true;
    // 0.75 s before the pause and 0.35 s after it make 1.1 s, enough for one heal. Had the pause
    // cleared the count, 0.35 s would give none. The 2.25 points are shown rounded up, as +3.
    game.RunFor(0.35f);
    EXPECT_EQ(Hp(hero), 52.25f) << "the time counted before the pause is kept";
    EXPECT_THAT(Numbers(), ElementsAre("+3"));

    hero.Data()->SetTeleportDestinationType(TeleportDestinationType::Arena);
    game.RunFor(2);
    EXPECT_EQ(Hp(hero), 52.25f);

    hero.Data()->SetTeleportDestinationType(TeleportDestinationType::Base);
    hero.Data()->Health().Respawn(99);
    ASSERT_TRUE(game.RunUntil([&] { return Hp(hero) == 100; }, 1.1f));
    EXPECT_THAT(Numbers(), IsEmpty()) << "a heal that fills shows nothing";

    hero.Data()->Health().Respawn(50);
    // The logic is destroyed without being removed from the hero's list, which must go on updating
    // without it.
    regen.reset();
    game.RunFor(2);
    EXPECT_EQ(Hp(hero), 50);
}

TEST(Regeneration, AListSkipsAnEntryThatAnEarlierTickRemoved) {
    TestGame game(Battlefield());
    Permit permit;
    HealthRegenList list;
    std::array<std::shared_ptr<Health>, 3> healths;
    std::array<HealthRegenLogic, 3> regens;
    for (int index = 0; index < 3; ++index) {
        healths[index] = std::make_shared<Health>();
        healths[index]->SetBaseMaxHp(10);
        healths[index]->Respawn(5);
        // The first entry takes 10 from 5 points, so its owner dies during the list's own update
        // and the handler below removes the second entry in the middle of the pass. The third must
        // still get its turn and go from 5 to 6.
        const float count = index == 0 ? -10 : 1;
        regens[index].Init(*healths[index], game.Hero().Data(), {1, count, true, {}}, permit);
        list.Add(regens[index]);
    }
    const auto dropSecond = healths[0]->OnDie.Subscribe([&](ITargetData*) { list.Remove(regens[1]); });

    list.DoUpdate(1);
    EXPECT_TRUE(healths[0]->IsDie());
    EXPECT_EQ(healths[1]->CurrentHp(), 5) << "removed before its turn";
    EXPECT_EQ(healths[2]->CurrentHp(), 6);
}

TEST(Reflection, ReturnsTheRequestedDamageLaterAndItsKillCountsForNobody) {
    TestGame game(Battlefield({}, true));
    MiningData& rock = *game.Get<MiningObject>().Data();
    rock.Health().SetReflectDamageLogic({rock.weak_from_this(), {.ReflectDamageMultiplier = 0.5f, .Delay = 1}});
    const Clone& frail = Enlist({.hp = 4});
    const Clone& tough = Enlist({.hp = 100});

    // Half of 7 is 3.5 and half of 61 is 30.5. Both are rounded up, so frail loses all of its 4
    // points and tough drops from 100 to 69. The second blow kills the rock, yet both reflections
    // still arrive after their delay of 1 s.
    DamageManager::Damage(frail.Data().get(), rock, 7, {}, false);
    DamageManager::Damage(tough.Data().get(), rock, 61, {}, false);
    ASSERT_TRUE(rock.Health().IsDie());
    game.RunFor(0.9f);
    EXPECT_EQ(Hp(tough), 100);

    game.RunFor(0.2f);
    EXPECT_EQ(Hp(tough), 69);
    EXPECT_TRUE(IsDead(frail));
    EXPECT_EQ(Deaths(CloneSide::Enemy1), 0);
    EXPECT_EQ(game.log.TakeErrors("effect is null"), 2) << "a reflection authored without its effect says so";
}

}  // namespace
}  // namespace game
