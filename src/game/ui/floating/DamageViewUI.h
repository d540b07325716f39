/*
 * Declares the single entry point for floating numbers, with one overload for amounts and one for
 * ready-made text. The world position is turned into a screen point during placement.
 */
#pragma once

#include <string>

#include "engine/scene/Template.h"
#include "game/framework/core/Singleton.h"

namespace game {

class DamageItemUI;

/// Places the floating damage and heal numbers.
class DamageViewUI final : public Singleton<DamageViewUI> {
public:
    void Describe(engine::Fields& fields) override;

    void ShowDamage(engine::Vec3 worldPosition, float amount, bool isDamage);
    // The text is shown as it is, without an added sign; `isDamage` only selects the prefab.
    void ShowDamage(engine::Vec3 worldPosition, std::string text, bool isDamage);

private:
    DamageItemUI& PlaceItem(engine::Vec3 worldPosition, bool isDamage) const;

    engine::Template<DamageItemUI> _prefab;
    engine::Template<DamageItemUI> _healPrefab;
    engine::Ref<engine::Transform> _parent;
};

}  // namespace game
