#include <limits>
#include <random>
#include <string>
#include <vector>

#include <gmock/gmock.h>
#include <gtest/gtest.h>
#include <nlohmann/json.hpp>

#include "game/framework/core/AssetsManager.h"
#include "game/framework/core/Facade.h"
#include "game/framework/core/TimeManager.h"
#include "game/framework/save/SaveText.h"
#include "game/match/buffs/BuffAsset.h"
#include "game/match/modes/GameModeManager.h"
#include "game/match/quests/QuestAsset.h"
#include "support/FullSize.h"
#include "support/game/TestGame.h"

namespace game {

namespace {

using Json = nlohmann::ordered_json;
using support::TestGame;

constexpr int Shards = 8;

/// What the game may say about a save that makes no sense, before it plays on.
const std::vector<std::string> Complaints{
    "Need realize Updater to new version",
    "The saved map ",
    "The saved state of building ",
    " is null for Id = ",
    "no quest has the saved id",
    "EnemySpawner: can not found questAsset",  // The quest has ended as the scene began.
};

/// One save from the middle of each quest, with the whole base built and every buff running.
std::vector<Json> LateSaves() {
    TestGame game({.isShipped = true});
    game.RunFor(1);
    GameState& state = Facade::State();
    const std::int64_t now = TimeManager::Timestamp();
    state.MatchState.LastTime = now;
    state.TutorialState.CompletedTutorialSequenceNames = {"FirstSteps"};
    state.MiningObjectsState.Complete("gone");
    for (auto& [id, building] : state.BuildingsState.BuildingPlaceStates)
        building->BuildingPlaceState = {{}, true, true, 0};
    for (const BuffAsset* buff : AssetsManager::BuffAssets()) {
        BuffsState& buffs = buff->IsAlways ? state.GeneralBuffsState : state.MatchState.BuffsState;
        buffs.BuffStates[buff->Id] = std::make_shared<BuffState>(BuffState{{}, now + 100, 10});
        state.StatisticState.BuffCounts[buff->Id] = 1;
    }

    std::vector<Json> saves;
    for (const QuestAsset* quest : Facade::GeneralQuestsAsset().QuestAssets) {
        state.QuestsState.CurrentQuest = std::make_shared<QuestState>(quest->Id);
        state.QuestsState.CurrentQuest->CompletedMiniQuestCount = 1;
        saves.push_back(Json::parse(WriteSaveText(state)));
        state.QuestsState.CompletedQuests.push_back(quest->Id);
    }
    return saves;
}

/// Damages saves: mostly by well-formed nonsense, which gets furthest into the game, and sometimes beyond reading.
class Mutator {
public:
    explicit Mutator(unsigned seed) : _random(seed) {}

    std::string Mutate(const std::vector<Json>& saves) {
        Json save = Pick(saves);
        for (std::size_t changes = 1 + Below(40); changes > 0; --changes) Distort(PickBelow(save));
        if (Below(10) == 0)
            PickBelow(save) = Pick<Json>({nullptr, "text", 0.5, true, Json::array({1}), Json::object()});

        std::string text = save.dump();
        if (Below(20) == 0) text.resize(Below(text.size()));
        if (Below(20) == 0 && !text.empty()) text[Below(text.size())] = static_cast<char>(' ' + Below(95));
        return text;
    }

private:
    std::size_t Below(std::size_t count) { return _random() % count; }

    template <class T>
    T Pick(const std::vector<T>& choices) {
        return choices[Below(choices.size())];
    }

    /// Walks down at random, so that the small parts of the state are hit as often as the many buildings.
    Json& PickBelow(Json& parent) {
        if (!parent.is_structured() || parent.empty()) return parent;
        Json& child = *std::next(parent.begin(), static_cast<std::ptrdiff_t>(Below(parent.size())));
        return Below(8) == 0 ? child : PickBelow(child);
    }

    /// Changes a value to an absurd one of its own type.
    void Distort(Json& value) {
        using Int = std::numeric_limits<int>;
        using Long = std::numeric_limits<std::int64_t>;
        if (value.is_boolean()) {
            value = !value.get<bool>();
        } else if (value.is_number_float()) {
            value = Below(40) == 0 ? 1e308 : Pick<double>({0, -1, 0.5, 1e-30, 7, 1e10, 1e19, 3e38, -3e38});
        } else if (value.is_number() && std::abs(value.get<double>()) > 1e9 && Below(2) == 0) {
            value = Pick<std::int64_t>({Long::min(), Long::max()});
        } else if (value.is_number()) {
            value = Pick<int>({0, -1, 1, 2, 3, 4, 1000, Int::min(), Int::max()});
        } else if (value.is_string() && !value.get<std::string>().starts_with("game::")) {
            value =
                Pick<Json>({nullptr, "", "Gone", "Kill1", "Boss2", "<#FF0000FF>{}</color>", std::string(2000, 'W')});
        } else if (value.is_object() && !value.empty()) {
            Rearrange(value);
        }
    }

    /// Loses a member, gives it an id that does not exist, or swaps it with another.
    void Rearrange(Json& object) {
        const auto pickKey = [&] {
            return std::next(object.begin(), static_cast<std::ptrdiff_t>(Below(object.size()))).key();
        };
        const std::string key = pickKey();
        const Json member = object[key];
        if (Below(3) == 0 && member.is_object()) {
            if (Json& other = object[pickKey()]; other.is_object()) object[key] = std::exchange(other, member);
            return;
        }
        object.erase(key);
        if (Below(2) == 0) object["Gone"] = member;
    }

    std::mt19937 _random;
};

class MutatedSaves : public testing::TestWithParam<int> {};

TEST_P(MutatedSaves, AllReachPlayAndWhatCannotBeReadIsKept) {
    const std::vector<Json> saves = LateSaves();
    for (int seed = GetParam(); seed < support::ShortOrFull(24, 10'000); seed += Shards) {
        SCOPED_TRACE(testing::Message() << "mutation " << seed);
        const std::string text = Mutator(seed).Mutate(saves);
        TestGame game({.save = text, .isShipped = true, .seed = static_cast<std::uint64_t>(seed)});

        // A save may also say that the quest is won, which ends the match as it begins.
        EXPECT_THAT(GameModeManager::Mode(), testing::AnyOf(GameMode::Play, GameMode::Finish));
        for (int frame = 0; frame < 12; ++frame) game.RunFrame(0.1f);
        game.Session().Quit();
        EXPECT_NO_THROW(ReadSaveText(game.StoredSave()));

        if (game.log.TakeErrors("The saved game cannot be read") > 0) {
            EXPECT_EQ(platform::Preferences(game.PreferencesFile()).Get("game_state_save_unreadable"), text);
        }
        for (const std::string& complaint : Complaints) std::ignore = game.log.TakeErrors(complaint);
    }
}

INSTANTIATE_TEST_SUITE_P(Shard, MutatedSaves, testing::Range(0, Shards));

}  // namespace

}  // namespace game
