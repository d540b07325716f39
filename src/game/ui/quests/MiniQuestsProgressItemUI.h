#pragma once

#include "game/ui/views/ActivateView.h"

namespace engine {
class Rect;
}  // namespace engine

namespace game {

/// The marker between two mini-quests on the quest strip.
class MiniQuestsProgressItemUI final : public ActivateView {
public:
    void Describe(engine::Fields& fields) override;

    engine::Rect& RectTransform() const { return *_rectTransform; }

    void UpdateView(bool isCompleted);

private:
    engine::Ref<engine::Object> _completedMiniQuestView;
    engine::Ref<engine::Object> _notActiveMiniQuestView;
    engine::Ref<engine::Rect> _rectTransform;
};

}  // namespace game
