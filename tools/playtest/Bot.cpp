/*
 * Plays the game by choosing, at each call of Act, one spot for the hero to go to. Menus come
 * first; then the tutorial's arrow, chores on the base, and loot or enemies are asked in that
 * order, and the first to offer a goal wins. The walker turns the goal into a direction and the
 * hands carry it out. The diary supplies the time and remembers what has been put off, while the
 * current chore and the time of the last visit to the base last from call to call.
 */
#include "playtest/Bot.h"

#include <limits>

#include "game/combat/health/Health.h"
#include "game/combat/units/Boss.h"
#include "game/combat/units/UnitData.h"
#include "game/economy/mining/MiningObject.h"
#include "game/economy/pickups/AbstractPickUpItem.h"
#include "game/match/modes/GameModeManager.h"
#include "game/match/quests/QuestsController.h"
#include "game/match/tutorial/TutorialArrow.h"
#include "playtest/Diary.h"
#include "playtest/Hero.h"
#include "playtest/Survey.h"

namespace playtest {
namespace {

constexpr double LongestWalk = 20;
constexpr double AfterFailure = 60;  ///< Seconds before a chore that could not be reached is tried again.
constexpr double ShortestSortie = 30;
constexpr double LongestSortie = 100;
constexpr float StrikingDistance = 1.3f;
constexpr float LootDistance = 8;

/// Keeps the nearest of the spots that it is offered.
class NearestGoal {
public:
    // Spots off the arena are ignored, and of two at the same distance the first stays.
    void Offer(engine::Vec3 position, float reach) {
        const float distance = glm::distance(position, Hero().WorldPosition());
        if (!IsOnArena(position) || distance >= _distance) return;
        _distance = distance;
        _goal = Goal{position, true, reach};
    }

    void Offer(const game::IPositionHolder& target) {
        Offer(target.GetAttackPosition(Hero().WorldPosition()), StrikingDistance);
    }

    // Empty when nothing was offered or the nearest spot is farther than the limit.
    std::optional<Goal> Within(float distance = std::numeric_limits<float>::max()) const {
        return _distance <= distance ? _goal : std::nullopt;
    }

private:
    float _distance = std::numeric_limits<float>::max();
    std::optional<Goal> _goal;
};

}  // namespace

void Bot::Act(const Survey& survey, const platform::AdStandIn& ads) {
    // The menus are attended to even outside play mode, because their check stands first.
    if (_menus.Attend(survey, ads) || game::GameModeManager::Mode() != game::GameMode::Play) return _hands.LetGo();

    if (Hero().Data()->Health().IsDie()) return _hands.LetGo();
    _hands.Steer(survey, _walker.Steer(survey, ChooseGoal(survey), _diary.Now()));
    _menus.Browse(survey);
}

Goal Bot::ChooseGoal(const Survey& survey) {
    if (const std::optional<Goal> goal = FollowTutorial(survey)) return *goal;
    if (const std::optional<Goal> goal = DoChores(survey)) return *goal;
    return ChooseTarget(survey);
}

std::optional<Goal> Bot::FollowTutorial(const Survey& survey) {
    const auto* arrow = survey.First<game::TutorialArrow>();
    if (arrow == nullptr || arrow->Target() == nullptr || !_diary.IsDue("tutorial")) return std::nullopt;

    // Standing on the spot may not be enough: a pile must be stepped on anew, and a price may have to be earned first.
    const engine::Vec3 target = arrow->Target()->Position();
    const Goal goal{target, IsOnArena(target)};
    if (!Walker::IsAt(goal)) {
        // Renewed for as long as the hero is away from the target, so the ten seconds begin to run
        // when he gets there. Once they are over, the tutorial rests for 30 seconds, which lets
        // other goals draw him off the spot before he returns.
        _diary.PutOff("leave the tutorial's target", LongestWalk / 2);
    } else if (_diary.IsDue("leave the tutorial's target")) {
        _diary.PutOff("tutorial", ShortestSortie);
    }
    return goal;
}

std::optional<Goal> Bot::DoChores(const Survey& survey) {
    // On the arena no chore is considered for the first 30 seconds. After that the hero turns back
    // once 100 seconds have passed or a chore is worth it.
    if (Hero().Data()->IsOnArena()) {
        _chore.reset();
        const double sortie = _diary.Now() - _lastOnBase;
        if (sortie < ShortestSortie) return std::nullopt;

        const Chores chores(survey, _diary, _watchesVideos);
        // Once set, this holds until the hero is on the base, so he does not turn round halfway
        // when the reason goes away.
        _isComingHome = _isComingHome || sortie > LongestSortie || chores.IsAnyWorthComingHome();
        const std::optional<Chore> next = chores.Nearest();
        return _isComingHome && next ? std::optional(next->goal) : std::nullopt;
    }

    _lastOnBase = _diary.Now();
    _isComingHome = false;
    // A chore is kept until it is over, even if another becomes nearer, so the hero does not waver
    // between two. IsChoreOver reads the chore, so the test for an empty one must come first.
    if (!_chore || IsChoreOver()) {
        _chore = Chores(survey, _diary, _watchesVideos).Nearest();
        _choreSince = _diary.Now();
        _arrivedAt.reset();
    }
    return _chore ? std::optional(_chore->goal) : std::nullopt;
}

bool Bot::IsChoreOver() {
    // The first arrival is remembered, so being pushed off the spot neither restarts the stay nor
    // lets the walk count as failed.
    if (!_arrivedAt && Walker::IsAt(_chore->goal)) _arrivedAt = _diary.Now();

    const bool isDone =
        (_chore->isDone && _chore->isDone()) || (_arrivedAt && _diary.Now() - *_arrivedAt >= _chore->longestStay);
    // Only a chore never reached can fail: arriving after 19 seconds is in time, but 21 seconds
    // without arriving put it off for 60.
    const bool hasFailed = !_arrivedAt && _diary.Now() - _choreSince > LongestWalk;
    if (hasFailed) _diary.Tell("could not reach " + _chore->name, 0);
    if (isDone || hasFailed) _diary.PutOff(_chore->name, hasFailed ? AfterFailure : _chore->rest);
    return isDone || hasFailed;
}

// Loot within 8 goes before everything else, then ore if the quest is about mining, then the
// nearest living enemy.
Goal Bot::ChooseTarget(const Survey& survey) {
    NearestGoal loot;
    for (const auto* item : survey.All<game::AbstractPickUpItem>()) loot.Offer(item->GetTransform().Position(), 0.4f);
    if (const std::optional<Goal> goal = loot.Within(LootDistance)) return *goal;

    NearestGoal target;
    if (game::QuestsController::Instance().GetCurrentQuestType() == game::QuestType::Mining) {
        for (const auto* node : survey.All<game::MiningObject>()) target.Offer(*node);
    }
    if (const std::optional<Goal> goal = target.Within()) return *goal;

    // Reached only while target is still empty, so the units do not compete with mining objects.
    for (const auto* unit : survey.All<game::Unit>()) {
        const game::UnitData& data = *unit->Data();
        if (data.CloneSide != game::CloneSide::Player && !data.Health().IsDie()) target.Offer(data.PositionHolder());
    }
    // With nobody to fight, the hero waits within 4 of the arena's centre.
    return target.Within().value_or(Goal{ArenaCenter(), true, LootDistance / 2});
}

}  // namespace playtest
