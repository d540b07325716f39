#pragma once

#include <memory>
#include <vector>

#include "game/ui/bars/ProgressBarUI.h"

namespace engine {
class Rect;
class Text;
}  // namespace engine

namespace game {

class IQuestView;
class MiniQuestsProgressItemUI;
class ScaleUpObject;

/// The quest strip: a bar between two icons, with a marker where one mini-quest ends and the next begins.
class MiniQuestsProgressUI final : public ProgressBarUI {
public:
    void Describe(engine::Fields& fields) override;
    void Check(engine::Mistakes& mistakes) const override;

    game::ScaleUpObject& ScaleUpObject() const { return *_scaleUpObject; }

    void SetContent(std::shared_ptr<IQuestView> questView);

    /// Marks the mini-quests that are completed.
    void UpdateView();

private:
    void PlaceMarkers();

    engine::Ref<engine::Rect> _parentTransform;  ///< The markers are spread over its width.
    std::vector<engine::Ref<MiniQuestsProgressItemUI>> _items;
    engine::Ref<engine::Image> _startLevelImage;
    engine::Ref<engine::Image> _endLevelImage;
    engine::Ref<engine::Text> _endLevelText;
    engine::Ref<game::ScaleUpObject> _scaleUpObject;

    std::shared_ptr<IQuestView> _questView;
};

}  // namespace game
