#pragma once

#include "game/framework/core/Singleton.h"
#include "game/framework/startup/PauseHold.h"
#include "game/ui/quests/MiniQuestRewardLogic.h"

namespace engine {
class Text;
}  // namespace engine

namespace game {

/// The window at the end of a match: it hands out the last reward and starts the next match.
class FinishMatchUI final : public Singleton<FinishMatchUI> {
public:
    void Describe(engine::Fields& fields) override;

    bool IsShow() const { return _isShow; }
    const MiniQuestRewardWindowData& Data() const { return _data; }

    /// Initialised on first use.
    game::MiniQuestRewardLogic& MiniQuestRewardLogic();

    void SetContent(std::shared_ptr<IQuestView> questView, engine::Ref<IChangeSortingOrder> changeSortingOrder,
                    engine::Ref<MiniQuestsProgressUI> miniQuestsProgressUI);
    void Show();

private:
    void OnCreate() override;
    void OnFrame(float deltaTime) override;

    void Hide();
    void OnNextMatchButtonClicked();

    engine::Ref<engine::Text> _killsText;  ///< Shows the quest's finish text.
    float _showTime = 1;
    MiniQuestRewardWindowData _data;
    game::MiniQuestRewardLogic _miniQuestRewardLogic;
    bool _isShow = false;
    PauseHold _pause;
};

}  // namespace game
