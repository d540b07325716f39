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

    // Made on first use, which may come before this component's turn to be created.
    std::unique_ptr<game::UIFlightItemsLogic> _uiFlightItemsLogic;
    std::unique_ptr<game::WorldFlightItemsLogic> _worldFlightItemsLogic;
};

}  // namespace game
