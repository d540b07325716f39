#pragma once

#include <memory>

#include "game/framework/bootstrap/FlightItemData.h"
#include "game/framework/core/Singleton.h"

namespace game {

class UIFlightItemsLogic;
class WorldFlightItemsLogic;

/// Holds the scene's two ways of showing items in flight, and their settings.
class FlightItemsController final : public Singleton<FlightItemsController> {
public:
    FlightItemsController();
    ~FlightItemsController() override;

    static game::UIFlightItemsLogic& UIFlightItemsLogic();
    static game::WorldFlightItemsLogic& WorldFlightItemsLogic();

    void Describe(engine::Fields& fields) override;

    game::WorldFlightItemData WorldFlightItemData;
    game::UIFlightItemData UIFlightItemData;

private:
    void OnCreate() override;

    // Made when this component is created, or on a first use that comes before its turn.
    std::unique_ptr<game::UIFlightItemsLogic> _uiFlightItemsLogic;
    std::unique_ptr<game::WorldFlightItemsLogic> _worldFlightItemsLogic;
};

}  // namespace game
