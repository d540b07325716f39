#pragma once

#include <memory>
#include <string>

#include "game/ui/quests/IChangeSortingOrder.h"
#include "game/ui/views/ActivateView.h"

namespace engine {
class Animator;
class Canvas;
class ParticleEffect;
class Text;
}  // namespace engine

namespace game {

class IQuestView;
class MiniQuestRewardWindowUI;
class MiniQuestsProgressUI;

/// The HUD's panel of the running quest. It also decides when the reward window opens.
class QuestUI final : public ActivateView, public IChangeSortingOrder {
public:
    void Describe(engine::Fields& fields) override;

    game::MiniQuestsProgressUI& MiniQuestsProgressUI() const { return *_miniQuestsProgressUI; }

    /// Once for each scene.
    void SetContent(std::shared_ptr<IQuestView> questView);

    void SetDefaultOrder() override;
    void SetForwardOrder() override;

private:
    void UpdateText();
    void OnMiniQuestCompleted();
    void OnRewardCollected();
    engine::Sequence PlayCompletion();
    void PlayAnimation(const std::string& stateName);
    bool TryShowRewardWindow();
    void CallAfterWindowDelay(std::function<void()> call);

    engine::Ref<engine::Canvas> _canvas;
    int _defaultSortingOrder = 0;
    int _rewardWindowSortingOrder = 0;
    engine::Ref<engine::Text> _text;
    engine::Ref<game::MiniQuestsProgressUI> _miniQuestsProgressUI;
    engine::Ref<engine::Animator> _miniQuestsProgressAnimator;
    std::string _showAnimStateName = "Show";
    std::string _hideAnimStateName = "Hide";
    float _hideAnimStateTime = 1;
    engine::Ref<engine::ParticleEffect> _completeMiniQuestEffect;
    engine::Ref<MiniQuestRewardWindowUI> _miniQuestRewardWindowUI;

    std::shared_ptr<IQuestView> _questView;
    bool _isDuringComplete = false;  ///< Text and fill stand still while the finished step is animated away.
};

}  // namespace game
