/*
 * Sends item icons from a point in the world to the item's place in the HUD. Start and target are
 * worked out once for the whole group, then each icon runs two tweens in a row: a random scatter
 * around the start, and the flight, after which it destroys itself.
 */
#include "game/economy/items/UIFlightItemsLogic.h"

#include <algorithm>
#include <cmath>

#include "engine/canvas/Canvas.h"
#include "engine/canvas/Image.h"
#include "engine/core/Random.h"
#include "engine/render/Camera.h"
#include "engine/scene/Tween.h"
#include "game/economy/items/ItemAsset.h"
#include "game/framework/bootstrap/FlightItemData.h"
#include "game/framework/core/AssetsManager.h"
#include "game/ui/hud/InventoryHud.h"

namespace game {

void UIFlightItemsLogic::ShowMoveToUI(const ItemAsset* itemAsset, engine::Vec3 worldPosition, int quantity) const {
    if (itemAsset == nullptr) return;

    // Only x and y of the screen point are kept; the depth is replaced by 0.
    const engine::Vec3 from(engine::Vec2(_camera->WorldToScreenPoint(worldPosition)), 0);
    const engine::Vec3 target = InventoryHud::Instance().GetPositionItemOnScreen(*itemAsset);
    // With a `MaxNumberItem` of 8, a quantity of 20 launches 8 icons and one of 3 launches 3. Zero
    // or less launches none.
    for (int left = std::min(quantity, _data.MaxNumberItem); left > 0; --left) Launch(*itemAsset, from, target);
}

void UIFlightItemsLogic::ShowMoveToUI(const std::string& itemId, engine::Vec3 worldPosition, int quantity) const {
    ShowMoveToUI(AssetsManager::TryGetItemAsset(itemId), worldPosition, quantity);
}

void UIFlightItemsLogic::Launch(const ItemAsset& itemAsset, engine::Vec3 from, engine::Vec3 target) const {
    engine::Object& dummy = _data.SpriteDummyPrefab.Place({.parent = _data.HolderInUI, .position = from});
    if (auto* image = dummy.FindInChildren<engine::Image>()) image->SetSprite(itemAsset.Sprite);

    // The tweens belong to the icon, so it is there whenever one of them completes.
    engine::Transform& icon = dummy.GetTransform();
    // Runs after `Launch` has returned, so target and time are copied. The reference is to the
    // placed object's transform, not to a local.
    const auto flyToHud = [&icon, target, time = _data.TimeFlightToHud] {
        engine::TweenMove(icon, target, time, {.onComplete = [&icon] { icon.Owner().Destroy(); }});
    };
    const engine::Vec2 direction = engine::Random::InsideUnitCircle();
    const engine::Vec3 offset(Scatter(direction.x), Scatter(direction.y), 0);
    engine::TweenMove(icon, from + offset * engine::Canvas::ScreenScale(), _data.TimeScatterSprites,
                      {.onComplete = flyToHud});
}

float UIFlightItemsLogic::Scatter(float share) const {
    // The sign is set aside because the lerp needs a share from 0 to 1. With a minimum of 50 and a
    // maximum of 150, a share of -0.5 gives -100.
    return glm::sign(share) * std::lerp(_data.MinScatterSprites, _data.MaxScatterSprites, std::abs(share));
}

}  // namespace game
