/*
 * Fills the quest strip from a quest view and spreads its markers along the bar. SetContent stores
 * the view, then places the markers and sets their state; a later UpdateView only reads the
 * completed count again and needs that stored view. The markers are a fixed set from the content,
 * so spare ones are hidden and Check reports the quests that need more.
 */
#include "game/ui/quests/MiniQuestsProgressUI.h"

#include "engine/canvas/Image.h"
#include "engine/canvas/Rect.h"
#include "engine/canvas/Text.h"
#include "engine/content/Fields.h"
#include "engine/content/Mistakes.h"
#include "engine/content/Resources.h"
#include "game/match/quests/IQuestView.h"
#include "game/match/quests/QuestAsset.h"
#include "game/ui/quests/MiniQuestsProgressItemUI.h"
#include "game/ui/views/ScaleUpObject.h"

namespace game {

void MiniQuestsProgressUI::Describe(engine::Fields& fields) {
    ProgressBarUI::Describe(fields);
    fields.Required("_parentTransform", _parentTransform);
    fields.Required("_items", _items);
    fields.Required("_startLevelImage", _startLevelImage);
    fields.Required("_endLevelImage", _endLevelImage);
    fields.Required("_endLevelText", _endLevelText);
    fields.Required("_scaleUpObject", _scaleUpObject);
}

void MiniQuestsProgressUI::Check(engine::Mistakes& mistakes) const {
    for (const QuestAsset* quest : engine::Resources::LoadAll<QuestAsset>("QuestAssets")) {
        const std::size_t count = quest->MiniQuestDatas.size();
        // Markers stand only between mini-quests, so four of them are enough for five mini-quests,
        // while six are reported.
        if (count <= _items.size() + 1) continue;
        mistakes.Add(Source(), "the strip has {} markers, but the {} mini-quests of {} need {}", _items.size(), count,
                     quest->Id, count - 1);
    }
}

void MiniQuestsProgressUI::SetContent(std::shared_ptr<IQuestView> questView) {
    _questView = std::move(questView);

    const QuestAsset& asset = _questView->Asset();
    _startLevelImage->SetSprite(asset.StartLevelIcon);
    // Zero alpha keeps the image without a sprite from being seen.
    if (asset.StartLevelIcon == nullptr) _startLevelImage->SetColor({0, 0, 0, 0});
    _endLevelImage->SetSprite(asset.EndLevelIcon);
    _endLevelText->SetText(asset.EndLevelIconText);

    PlaceMarkers();
    UpdateView();
}

void MiniQuestsProgressUI::UpdateView() {
    const int completedCount = _questView->GetCompletedMiniQuestCount();
    // With 2 mini-quests completed, the markers at 0 and 1 are marked. Hidden markers are updated
    // as well.
    for (int index = 0; index < std::ssize(_items); ++index) _items[index]->UpdateView(index < completedCount);
}

void MiniQuestsProgressUI::PlaceMarkers() {
    const int count = _questView->GetMaxMiniQuestsCount();
    const float width = _parentTransform->Width();
    for (int index = 0; index < std::ssize(_items); ++index) {
        MiniQuestsProgressItemUI& marker = *_items[index];
        // With a count of 0 or 1 every marker is hidden here, so the division below never meets a
        // zero.
        if (index >= count - 1) {
            marker.Hide();
            continue;
        }
        marker.Show();
        engine::Transform& transform = marker.RectTransform().GetTransform();
        engine::Vec3 position = transform.LocalPosition();
        // Measured from the middle of the strip: a width of 300 and 3 mini-quests give 100 - 150 =
        // -50 and 200 - 150 = 50.
        position.x = width / static_cast<float>(count) * static_cast<float>(index + 1) - width / 2;
        transform.SetLocalPosition(position);
    }
}

}  // namespace game
