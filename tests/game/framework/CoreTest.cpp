/*
 * Checks the core services from outside: singletons, the object pool, effects, ids, asset lookup,
 * settings and the match clock. The singleton and pool tests build a small world from scene text
 * and register the probe types, so that the text can name them, while the asset, settings and
 * clock tests start a whole game held in its loading stage. The tests act through static
 * accessors, step the world where objects have to appear or vanish, and take expected errors out
 * of the log to compare their wording.
 */
#include <memory>
#include <string>
#include <vector>

#include <gmock/gmock.h>
#include <gtest/gtest.h>

#include "app/Content.h"
#include "engine/content/Library.h"
#include "engine/particles/ParticleEffect.h"
#include "game/combat/damage/CustomEffectData.h"
#include "game/framework/core/AssetsManager.h"
#include "game/framework/core/EffectController.h"
#include "game/framework/core/Facade.h"
#include "game/framework/core/FixedObjectPool.h"
#include "game/framework/core/Singleton.h"
#include "game/framework/core/TimeManager.h"
#include "support/TestWorld.h"
#include "support/game/TestGame.h"

namespace probes {

struct Plain final : game::Singleton<Plain> {};

struct Lasting final : game::Singleton<Lasting> {
    static constexpr game::PrefabAttribute Prefab{"Lasting"};

    void OnCreate() override { EnsureOneCopy(true); }
};

// Reaches for a singleton while its own scene is being torn down, which is when a new one must not
// be made.
struct Mourner final : engine::Component {
    void OnDestroy() override { Plain::Instance(); }
};

// Remembers the pool it is handed, so that it can give itself back without its user knowing the
// pool. Inject has to come before Return.
struct Panel final : engine::Component, game::IObjectPoolItem<Panel> {
    void Inject(engine::Ref<game::IReturnToObjectPool<Panel>> returnToObjectPool) override {
        pool = returnToObjectPool;
    }
    void Return() override { pool->Return(*this); }

    engine::Ref<game::IReturnToObjectPool<Panel>> pool;
};

}  // namespace probes

namespace game {

namespace {

using probes::Lasting;
using probes::Panel;
using probes::Plain;
using support::TestGame;
using support::TestWorld;
using testing::ElementsAre;
using testing::HasSubstr;

// Takes content by value because the Empty scene is added to it here; EndScene depends on that
// entry.
TestWorld WorldOf(const std::string& objects, support::Content content = {}) {
    content["Scenes/Empty"] = "objects: []";
    return TestWorld(objects, content, support::RegistryOf<Plain, Lasting, probes::Mourner, Panel>());
}

// Swaps the running scene for one with no objects. The step lets the old objects be gone when this
// returns.
void EndScene(TestWorld& world) {
    engine::World::Current().LoadScene("Empty");
    world.Step();
}

TEST(Singletons, AreFoundInTheSceneAndMadeAnewWhenItIsGone) {
    TestWorld world = WorldOf("[{name: Off, active: false, Plain: {}}, {name: On, Plain: {}}]");
    std::vector<bool> switches;
    const auto watch = Plain::onActivated.Subscribe([&](bool isActive, auto&) { switches.push_back(isActive); });
    EXPECT_FALSE(Plain::IsAwake());
    // Off comes first in the scene but is inactive, so On is chosen.
    EXPECT_EQ(Plain::Instance().Owner().Name(), "On");

    Plain::Instance().Owner().SetActive(false);
    EXPECT_TRUE(Plain::Activate().Owner().IsActive());
    EXPECT_THAT(switches, ElementsAre(false, true));

    EndScene(world);
    EXPECT_FALSE(Plain::IsAwake());
    // The Empty scene holds no Plain, so this access makes one and names it after the type.
    EXPECT_EQ(Plain::Instance().Owner().Name(), "probes::Plain");
    EXPECT_EQ(world.All<Plain>().size(), 1);
}

TEST(Singletons, TwoInOneSceneFailTheFirstAccess) {
    TestWorld world = WorldOf("[{name: A, Plain: {}}, {name: B, Plain: {}}]");
    // The first access both throws and logs, but does not block later ones: the next call settles
    // on A, the first in the scene.
    EXPECT_THAT([] { Plain::Instance(); },
                testing::ThrowsMessage<std::exception>("Too many (2) prefab singletons of type: Plain"));
    EXPECT_THAT(world.log.TakeErrors(), ElementsAre("Singleton: there are 2 of Plain"));
    EXPECT_EQ(Plain::Instance().Owner().Name(), "A");
}

TEST(Singletons, TakeAnObjectOfTheirNameOrElseTheirTemplate) {
    TestWorld world = WorldOf("[{name: 'probes::Plain(Clone)'}]", {{"Lasting", "Lasting: {}"}});
    // The object has the right name but no Plain on it, and is adopted instead of a second one
    // being made. Lasting finds no such object and clones its template, hence the (Clone) suffix.
    EXPECT_EQ(Plain::Instance().Owner().Name(), "probes::Plain(Clone)");
    EXPECT_EQ(Lasting::Instance().Owner().Name(), "Lasting(Clone)");
}

TEST(Singletons, WithoutTheirTemplateAreMadeBare) {
    TestWorld world = WorldOf("[]");
    EXPECT_EQ(Lasting::Instance().Owner().Name(), "probes::Lasting");
    EXPECT_EQ(world.log.TakeErrors("could not instantiate prefab even though prefab attribute was set: "), 1);
}

TEST(Singletons, OneCopyOfALastingOneSurvivesScenes) {
    TestWorld world = WorldOf("[{name: A, Lasting: {}}, {name: B, Lasting: {}}]");
    // Taken before the load, so that the comparison is by object: a fresh copy of the same name
    // would not pass.
    const engine::Ref<Lasting> survivor = Lasting::Instance();
    engine::World::Current().LoadScene("Test");
    world.Step(2);
    EXPECT_THAT(world.All<Lasting>(), ElementsAre(survivor.Get()));
}

TEST(Singletons, AreNotMadeWhileTheSceneEnds) {
    TestWorld world = WorldOf("[{name: A, Mourner: {}}]");
    EndScene(world);
    EXPECT_EQ(world.log.TakeErrors("the scene is ending and has no Plain"), 1);
    EXPECT_FALSE(Plain::IsAwake());
}

TEST(Pools, HandOutHiddenCopiesInTheOrderTheyCameBack) {
    TestWorld world = WorldOf("[{name: Holder}]", {{"Panel", "Panel: {}"}});
    FixedObjectPool<Panel> pool;
    pool.Init(engine::Resources::LoadTemplate<Panel>("Panel"), world.At("Holder").GetTransform(), 2);
    // Init makes both copies at once under Holder. They stay hidden, which is why All finds none.
    EXPECT_EQ(world.At("Holder").Children().size(), 2);
    EXPECT_TRUE(world.All<Panel>().empty());

    Panel* first = pool.TryGet();
    Panel* second = pool.TryGet();
    EXPECT_EQ(pool.TryGet(), nullptr);
    // Returned copies queue up: second goes back first and is handed out first. A stack would give
    // first here.
    second->Return();
    first->Return();
    EXPECT_EQ(pool.TryGet(), second);
    EXPECT_EQ(pool.TryGet(), first);
}

TEST(Effects, PlayWhereTheyAreAskedForAndRemoveThemselvesUnlessEndless) {
    TestWorld world("[{name: Effects, EffectController: {_parent: .}}, {name: Point, position: [1, 2, 3]}]",
                    {{"Short", "{CustomEffect: {_effect: ., _lifeTime: 0.5}, ParticleEffect: {}}"},
                     {"Endless", "{CustomEffect: {_effect: ., IsEndless: true}, ParticleEffect: {}}"},
                     {"Broken", "CustomEffect: {IsEndless: true}"}},
                    app::MakeRegistry());
    // Without a parent the effect lands under the controller's _parent, here Effects itself. The
    // result is held as a Ref, which turns false once the effect is destroyed.
    const auto spawn = [&](const char* path, engine::Ref<engine::Transform> parent = nullptr) {
        const CustomEffectData data{engine::Resources::LoadTemplate<CustomEffect>(path),
                                    world.At("Point").GetTransform(), parent};
        return engine::Ref<CustomEffect>(EffectController::Instance().Spawn(data));
    };
    const auto brief = spawn("Short");
    const auto endless = spawn("Endless", world.At("Point").GetTransform());
    const auto broken = spawn("Broken");
    EXPECT_THAT(world.log.TakeErrors(), ElementsAre("CustomEffect Broken(Clone) _effect is null"));
    EXPECT_EQ(brief->Owner().Path(), "/Effects/Short(Clone)");
    EXPECT_EQ(brief->GetTransform().Position(), engine::Vec3(1, 2, 3));
    EXPECT_EQ(endless->Owner().Path(), "/Point/Endless(Clone)");

    world.RunFor(0.6f);
    // At 0.6 s the lifetime of 0.5 s has run out for brief. Broken claims to be endless but has no
    // _effect, so it is removed as well, only later: it is still there at 0.6 s and gone at 1.1 s.
    EXPECT_TRUE(!brief && broken);
    world.RunFor(0.5f);
    EXPECT_TRUE(endless && !broken);
}

TEST(Guids, MustBeGivenAndUnique) {
    TestWorld world(
        "[{name: A, Guid: {_id: x}}, {name: B, Guid: {_id: y}}, {name: C, Guid: {_id: x}}, {name: D, Guid: {}}]", {},
        app::MakeRegistry());
    engine::Library::Current().CheckAll();
    // A and C share x, and the later object is the one blamed. The id suggested for D is matched
    // by its shape, not its value.
    EXPECT_THAT(
        world.log.TakeErrors(),
        ElementsAre(HasSubstr("C has the same _id as A"),
                    testing::ContainsRegex("D needs an _id, such as [0-9a-f]{8}(-[0-9a-f]{4}){3}-[0-9a-f]{12}$")));
}

TEST(Assets, AreFoundByIdOrReported) {
    TestGame game({.staysInLoading = true});
    // Ids are compared with case, so coin is unknown, and the item Coin is no buff. Both misses
    // return null and log one error each.
    EXPECT_EQ(AssetsManager::TryGetItemAsset("Coin"), Facade::Settings().CoinAsset);
    EXPECT_EQ(AssetsManager::TryGetItemAsset("coin"), nullptr);
    EXPECT_EQ(AssetsManager::TryGetBuffAsset("Coin"), nullptr);
    EXPECT_THAT(game.log.TakeErrors(),
                ElementsAre("itemAsset is null for Id = coin", "BuffAsset is null for Id = Coin"));
}

TEST(Settings, AnswerBySideAndReportASideTheyLack) {
    TestGame game({.patches = {{"GeneralSettings",
                                "ScoreboardMoneyFactors: [{Side: Enemy1, Factor: 0.75}]\n"
                                "NameColorDatas: [{Side: Enemy1, Color: '#FF0000'}]\n"
                                "MaxPlayerCloneCount: 7\nMaxMiningCloneCount: 2"}},
                   .staysInLoading = true});
    const GeneralSettings& settings = Facade::Settings();
    Facade::State().StatisticState.CoinsCount = 1001;
    EXPECT_EQ(settings.GetSideMoney(CloneSide::Player), 1001);
    // 1001 * 0.75 is 750.75, and the fraction is cut off. The player needs no factor and gets the
    // full count; Boss has none, which is reported and counts as 0.
    EXPECT_EQ(settings.GetSideMoney(CloneSide::Enemy1), 750);
    EXPECT_EQ(settings.GetSideMoney(CloneSide::Boss), 0);
    EXPECT_EQ(settings.GetNameColor(CloneSide::Enemy1).ToHex(), "#FF0000FF");
    EXPECT_EQ(settings.GetNameColor(CloneSide::Boss).ToHex(), "#FFFFFFFF");
    EXPECT_THAT(game.log.TakeErrors(), ElementsAre("Not found ScoreboardMoneyFactors for side = Boss",
                                                   "not found colorNameData. Side = Boss"));
    EXPECT_EQ(settings.GetMaxCloneCount(CloneTargetType::Clone), 7);
    // The target types are flags. With MiningObject among them the mining limit of 2 applies
    // instead of the 7 for clones.
    EXPECT_EQ(settings.GetMaxCloneCount(CloneTargetType::Clone | CloneTargetType::MiningObject), 2);
}

TEST(Settings, ALeaderIconThatDoesNotExistIsAMistake) {
    TestGame game({.patches = {{"GeneralSettings", "NameIconCloneLeader: tiara"}}, .staysInLoading = true});
    engine::Mistakes mistakes;
    Facade::Settings().Check(mistakes);
    EXPECT_THAT(game.log.TakeErrors(), ElementsAre(HasSubstr("tiara")));
}

TEST(Clock, AMatchRunsUntilItIsFinishedOrHasExpired) {
    TestGame game({.patches = {{"GeneralSettings", "OfflineMatchDurationTime: 300"}}, .staysInLoading = true});
    MatchState& match = Facade::State().MatchState;
    EXPECT_FALSE(TimeManager::HasMatch());
    // The duration is exclusive: after 300 s of 300 the match is over, after 299 s it still runs.
    // IsFinished ends it whatever time is left.
    match.LastTime = TimeManager::Timestamp() - 300;
    EXPECT_FALSE(TimeManager::HasMatch());
    match.LastTime += 1;
    EXPECT_TRUE(TimeManager::HasMatch());
    match.IsFinished = true;
    EXPECT_FALSE(TimeManager::HasMatch());
}

TEST(Clock, TheFirstLookFixesTheInstallDateAndOnlyTheNextDayIsAReturn) {
    TestGame game({.staysInLoading = true});
    const std::int64_t install = TimeManager::InstallDate();
    // A return counts from 86,400 s, one full day after the install, up to 172,799 s, the last
    // second before two days.
    for (const auto& [later, isReturn] :
         {std::pair(86'399, false), {86'400, true}, {172'799, true}, {172'800, false}}) {
        engine::WallClock::Set(support::Stage::StartTime + later);
        EXPECT_EQ(TimeManager::IsRet1(), isReturn) << later;
    }
    EXPECT_EQ(TimeManager::InstallDate(), install);
    EXPECT_THAT(TimeManager::GetInstallDateInFormatInt(), testing::AnyOf(20300317, 20300318)) << "by the time zone";
}

}  // namespace

}  // namespace game
