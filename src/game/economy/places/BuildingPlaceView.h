/*
 * Declares a passive display for a building place: it has no frame update and changes only when
 * its owner calls Init or UpdateView.
 */
#pragma once

#include "engine/scene/Component.h"

namespace engine {
class Image;
class Sprite;
class Text;
}  // namespace engine

namespace game {

class IGetProgress;
class ItemAsset;
class ProgressBarUI;
class ScaleUpObject;

/// The icon, the remaining price and the fill of a building place.
class BuildingPlaceView final : public engine::Component {
public:
    void Describe(engine::Fields& fields) override;

    void Init(engine::Ref<const IGetProgress> buildingProgress, const engine::Sprite* icon,
              const ItemAsset* costItemAsset, double left);
    // Needs Init first, which supplies the progress source and the cost item.
    void UpdateView(double left);

    // The type is written with its namespace because the method's own name hides it within the
    // class.
    game::ScaleUpObject& ScaleUpObject() const { return *_scaleUpObject; }

private:
    engine::Ref<ProgressBarUI> _progressBar;
    engine::Ref<engine::Image> _icon;
    engine::Ref<engine::Text> _priceText;
    engine::Ref<game::ScaleUpObject> _scaleUpObject;
    engine::Ref<const IGetProgress> _buildingProgress;
    const ItemAsset* _costItemAsset = nullptr;
};

}  // namespace game
