/*
 * Deals a look and an avatar icon to the enemy sides of a match, without repeats while the lists
 * last. The match state holds only indexes: Init keeps the saved ones if they still fit or draws
 * new ones, and in both cases turns them into pointers. It must run before the getters, which
 * throw for a side it did not meet.
 */
#include "game/match/roster/EnemyViewsController.h"

#include <algorithm>
#include <numeric>
#include <vector>

#include "engine/content/Fields.h"
#include "game/framework/core/Facade.h"
#include "game/framework/core/TimeManager.h"
#include "game/framework/helpers/Errors.h"
#include "game/framework/helpers/Helper.h"
#include "game/match/roster/EnemyViewsAsset.h"

namespace game {

namespace {

/// Deals out the indexes of a list in random order. It starts over only when every one has been dealt.
class IndexDeck {
public:
    explicit IndexDeck(std::size_t size) : _size(size) {}

    int Draw() {
        // With a size of 3, the first three draws give 0, 1 and 2 in some order, and the fourth
        // refills the list. The size must be above zero, or there is nothing to draw from.
        if (_left.empty()) {
            _left.resize(_size);
            std::iota(_left.begin(), _left.end(), 0);
        }
        const int index = Helper::Random(_left);
        std::erase(_left, index);
        return index;
    }

private:
    std::size_t _size;
    std::vector<int> _left;
};

template <class T>
bool IsIndexOf(int index, const std::vector<T>& list) {
    return index >= 0 && index < std::ssize(list);
}

}  // namespace

void EnemyViewsController::Describe(engine::Fields& fields) {
    fields.Required("_enemyViewsAsset", _enemyViewsAsset);
}

void EnemyViewsController::Init() {
    if (!CanKeepSavedLooks()) DrawLooks();
    for (const auto& [side, enemy] : Facade::State().MatchState.EnemyMatchStates) {
        // These pointers lead into the asset's lists, which must not change while the looks are in
        // use.
        _looks[side] = {&_enemyViewsAsset->Views[enemy.ArmorIndex],
                        _enemyViewsAsset->AvatarIcons[enemy.AvatarIconIndex]};
    }
}

engine::Template<Armor> EnemyViewsController::GetDefaultArmor(CloneSide side) const {
    return LookOf(side).view->DefaultView;
}

engine::Template<Armor> EnemyViewsController::GetBigArmor(CloneSide side) const {
    return LookOf(side).view->BigView;
}

const engine::Sprite* EnemyViewsController::GetDefaultAvatarIcon(CloneSide side) const {
    return LookOf(side).avatarIcon;
}

bool EnemyViewsController::CanKeepSavedLooks() const {
    const MatchState& match = Facade::State().MatchState;
    // The lists may be shorter than when the indexes were saved: index 5 does not fit a list of 4.
    // One bad index makes all sides draw again, which keeps the dealing free of repeats.
    const auto isInContent = [this](const auto& entry) {
        return IsIndexOf(entry.second.ArmorIndex, _enemyViewsAsset->Views) &&
               IsIndexOf(entry.second.AvatarIconIndex, _enemyViewsAsset->AvatarIcons);
    };
    return TimeManager::HasMatch() && match.ValidateForEnemyViews() &&
           std::ranges::all_of(match.EnemyMatchStates, isInContent);
}

void EnemyViewsController::DrawLooks() const {
    IndexDeck armors(_enemyViewsAsset->Views.size());
    IndexDeck avatarIcons(_enemyViewsAsset->AvatarIcons.size());
    // Writes to the match state and not to _looks, which Init fills afterwards.
    for (auto& [side, enemy] : Facade::State().MatchState.EnemyMatchStates) {
        enemy.ArmorIndex = armors.Draw();
        enemy.AvatarIconIndex = avatarIcons.Draw();
    }
}

const EnemyViewsController::Look& EnemyViewsController::LookOf(CloneSide side) const {
    const Look* look = _looks.Find(side);
    if (look == nullptr) ThrowOutOfRange("side", engine::NameOf(side));
    return *look;
}

}  // namespace game
