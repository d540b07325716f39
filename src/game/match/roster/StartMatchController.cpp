/*
 * Decides in Prepare whether the saved match goes on or is restarted, then brings the rivals in.
 * Init hides them all and starts RevealEnemies, which goes through them one by one. In a new match
 * each has a pause before it and can post a join message; a resumed match has neither.
 */
#include "game/match/roster/StartMatchController.h"

#include "engine/canvas/Image.h"
#include "engine/canvas/RichText.h"
#include "engine/canvas/Text.h"
#include "engine/content/Fields.h"
#include "game/framework/bootstrap/GameController.h"
#include "game/framework/core/Facade.h"
#include "game/framework/core/TimeManager.h"
#include "game/match/enemies/EnemySpawner.h"
#include "game/match/quests/QuestsController.h"
#include "game/match/roster/EnemyViewsController.h"
#include "game/match/roster/MatchInfoController.h"

namespace game {

namespace {

void SetVisible(const EnemySideData& enemy, bool isVisible) {
    enemy.Base->SetActive(isVisible);
    enemy.NameText->Owner().SetActive(isVisible);
    enemy.CloneSideIcon->Owner().SetActive(isVisible);
}

void ShowEnemy(const EnemySideData& enemy, bool withJoinInfo) {
    // On a boss quest the rival stays hidden, its spawner is not unlocked here and no join message
    // is posted.
    if (QuestsController::Instance().IsBossQuestType()) return;

    const CloneSide side = enemy.EnemySpawner->CloneSide();
    const MatchInfoController& matchInfo = MatchInfoController::Instance();
    enemy.EnemySpawner->Unlock();
    SetVisible(enemy, true);
    enemy.NameText->SetText(engine::RichText::Escape(matchInfo.GetEnemyName(side)));
    enemy.CloneSideIcon->SetSprite(EnemyViewsController::Instance().GetDefaultAvatarIcon(side));
    if (withJoinInfo) matchInfo.ShowJoinInfo(side);
}

}  // namespace

void StartMatchController::Describe(engine::Fields& fields) {
    fields.Optional("_showEnemyDelay", _showEnemyDelay);
}

void StartMatchController::Prepare() {
    MatchState& match = Facade::State().MatchState;
    if (!TimeManager::HasMatch()) return match.Restart();
    // A state that fails validation is restarted too, but unlike the case above it still gets its
    // LastTime stamped.
    if (!match.Validate()) match.Restart();
    match.LastTime = TimeManager::Timestamp();
}

void StartMatchController::Init() {
    for (const EnemySideData& enemy : GameController::Instance().EnemyDatas()) SetVisible(enemy, false);
    StartSequence(RevealEnemies());
}

engine::Sequence StartMatchController::RevealEnemies() {
    // Read once before the first wait, so all rivals are treated alike. With a delay of 1, three
    // of them have their turns after about 1, 2 and 3 seconds.
    const bool isNewMatch = !TimeManager::HasMatch();
    MatchInfoController::Instance().ShowJoinInfo(CloneSide::Player);
    for (const EnemySideData& enemy : GameController::Instance().EnemyDatas()) {
        if (isNewMatch) co_await engine::Seconds(_showEnemyDelay);
        ShowEnemy(enemy, isNewMatch);
    }
}

}  // namespace game
