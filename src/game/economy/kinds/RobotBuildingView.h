#pragma once

#include <vector>

#include "game/economy/kinds/SaleView.h"

namespace game {

/// The sign of a building that sells a buff for the hero, with the goods on display while the sale is open.
class RobotBuildingView final : public SaleView {
public:
    void Describe(engine::Fields& fields) override;
    void UpdateView(bool canBuff, bool hasItems);

private:
    std::vector<engine::Ref<engine::Object>> _additionalBuffView;
};

}  // namespace game
