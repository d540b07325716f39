#pragma once

#include <string>

#include "game/combat/damage/CustomEffectData.h"
#include "game/economy/kinds/SaleView.h"

namespace game {

/// The sign of the gun: the price of a shot, or how long the reload still takes.
class GunBuildingView final : public SaleView {
public:
    void Describe(engine::Fields& fields) override;

    void UpdateView(bool canShot, bool hasItems, const std::string& timeText);
    void PlayMuzzleEffect() const;

private:
    engine::Ref<engine::Text> _timeText;
    CustomEffectData _muzzleEffectData;
};

}  // namespace game
