#pragma once

#include <string>

#include "engine/core/Math.h"
#include "engine/core/Ref.h"

namespace engine {
class Camera;
}

namespace game {

class ItemAsset;
struct UIFlightItemData;

/// Scatters item icons on the screen and lets them fly to the item's counter.
class UIFlightItemsLogic final {
public:
    /// The settings must outlive the logic.
    UIFlightItemsLogic(const UIFlightItemData& data, engine::Ref<engine::Camera> camera)
        : _data(data), _camera(camera) {}

    void ShowMoveToUI(const ItemAsset* itemAsset, engine::Vec3 worldPosition, int quantity) const;
    void ShowMoveToUI(const std::string& itemId, engine::Vec3 worldPosition, int quantity) const;

private:
    void Launch(const ItemAsset& itemAsset, engine::Vec3 from, engine::Vec3 target) const;
    float Scatter(float share) const;

    const UIFlightItemData& _data;
    engine::Ref<engine::Camera> _camera;
};

}  // namespace game
