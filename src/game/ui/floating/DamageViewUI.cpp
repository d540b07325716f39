/*
 * Places a floating number on the canvas and hands it its content. Both `ShowDamage` overloads go
 * through `PlaceItem`, which picks the damage or the heal prefab, and then call `SetContent` with
 * the same world position. Nothing is kept here, because the item destroys itself.
 */
#include "game/ui/floating/DamageViewUI.h"

#include "engine/content/Fields.h"
#include "game/ui/floating/DamageItemUI.h"
#include "game/ui/views/ScreenPoint.h"

namespace game {

void DamageViewUI::Describe(engine::Fields& fields) {
    fields.Required("_prefab", _prefab);
    fields.Required("_healPrefab", _healPrefab);
    fields.Required("_parent", _parent);
}

void DamageViewUI::ShowDamage(engine::Vec3 worldPosition, float amount, bool isDamage) {
    PlaceItem(worldPosition, isDamage).SetContent(worldPosition, amount, isDamage);
}

void DamageViewUI::ShowDamage(engine::Vec3 worldPosition, std::string text, bool isDamage) {
    PlaceItem(worldPosition, isDamage).SetContent(worldPosition, std::move(text), isDamage);
}

DamageItemUI& DamageViewUI::PlaceItem(engine::Vec3 worldPosition, bool isDamage) const {
    const auto& prefab = isDamage ? _prefab : _healPrefab;
    // The item already starts at its screen point, since its own movement sets a position only
    // from the next frame on.
    return prefab.Place({.parent = _parent, .position = ScreenPointOf(worldPosition), .rotation = engine::NoRotation});
}

}  // namespace game
