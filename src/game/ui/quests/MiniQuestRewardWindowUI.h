/*
 * Joins ActivateView's show and hide hooks with the shared reward logic and a hold on the pause.
 */
#pragma once

#include "game/framework/startup/PauseHold.h"
#include "game/ui/quests/MiniQuestRewardLogic.h"
#include "game/ui/views/ActivateView.h"

namespace game {

class ScaleUpObject;

/// Pauses the match to hand out the reward of a completed mini-quest.
class MiniQuestRewardWindowUI final : public ActivateView {
public:
    void Describe(engine::Fields& fields) override;

    const MiniQuestRewardWindowData& Data() const { return _data; }

    /// Initialised on first use.
    game::MiniQuestRewardLogic& MiniQuestRewardLogic();

    void SetContent(std::shared_ptr<IQuestView> questView, engine::Ref<IChangeSortingOrder> changeSortingOrder,
                    engine::Ref<MiniQuestsProgressUI> miniQuestsProgressUI);

private:
    void OnShow() override;
    void OnHide() override;
    void OnFrame(float deltaTime) override;

    // Init copies it into the logic, so it must be filled before the logic is first asked for.
    MiniQuestRewardWindowData _data;
    engine::Ref<ScaleUpObject> _scaleUpObject;
    // The type needs game:: because the method of the same name hides it inside the class.
    game::MiniQuestRewardLogic _miniQuestRewardLogic;
    PauseHold _pause;
};

}  // namespace game
