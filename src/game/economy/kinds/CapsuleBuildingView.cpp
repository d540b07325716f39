/*
 * Places and removes a buff icon and makes it visible according to the unlock state. The icon and
 * `Init` may come in either order, as both end in `UpdateView`, which acts once it has the two.
 */
#include "game/economy/kinds/CapsuleBuildingView.h"

#include "engine/content/Fields.h"
#include "game/economy/buildings/IGetUnlocked.h"

namespace game {

void CapsuleBuildingView::Describe(engine::Fields& fields) {
    fields.Required("_buffIconParent", _buffIconParent);
    fields.Required("_buffIconPoint", _buffIconPoint);
}

void CapsuleBuildingView::Init(engine::Ref<const IGetUnlocked> getUnlocked) {
    _getUnlocked = getUnlocked;
    UpdateView();
}

void CapsuleBuildingView::AddBuffIcon(engine::Template<> iconPrefab) {
    if (!iconPrefab) return;  // The icon is optional in a clone buff.
    _buffIconGO = iconPrefab.Place(
        {.parent = _buffIconParent, .position = _buffIconPoint->Position(), .rotation = engine::NoRotation});
    UpdateView();
}

void CapsuleBuildingView::RemoveBuffIcon() {
    if (_buffIconGO) _buffIconGO->Destroy();
    // Cleared so that the update below does not touch the destroyed icon.
    _buffIconGO = nullptr;
    UpdateView();
}

void CapsuleBuildingView::UpdateView() {
    if (_buffIconGO && _getUnlocked) _buffIconGO->SetActive(_getUnlocked->GetIsUnlocked());
}

}  // namespace game
