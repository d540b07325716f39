/*
 * Creates the two flight logics on first request and then returns the same ones. Both accessors
 * are static and go through Instance(), so a caller that comes before OnCreate still gets a logic,
 * and OnCreate makes whichever is not there yet.
 */
#include "game/framework/bootstrap/FlightItemsController.h"

#include "engine/content/Fields.h"
#include "engine/render/Camera.h"
#include "game/economy/items/UIFlightItemsLogic.h"
#include "game/economy/items/WorldFlightItemsLogic.h"
#include "game/framework/core/CameraController.h"

namespace game {

// Constructor and destructor are defined here because unique_ptr needs the complete logic types to
// delete them, and the header only declares those.
FlightItemsController::FlightItemsController() = default;
FlightItemsController::~FlightItemsController() = default;

UIFlightItemsLogic& FlightItemsController::UIFlightItemsLogic() {
    FlightItemsController& self = Instance();
    if (!self._uiFlightItemsLogic) {
        engine::Camera& camera = CameraController::Instance().Camera();
        // The accessor has the same name as the class and hides it in this scope, hence the game::
        // prefix.
        self._uiFlightItemsLogic = std::make_unique<game::UIFlightItemsLogic>(self.UIFlightItemData, camera);
    }
    return *self._uiFlightItemsLogic;
}

WorldFlightItemsLogic& FlightItemsController::WorldFlightItemsLogic() {
    FlightItemsController& self = Instance();
    if (!self._worldFlightItemsLogic) {
        self._worldFlightItemsLogic = std::make_unique<game::WorldFlightItemsLogic>(self.WorldFlightItemData);
    }
    return *self._worldFlightItemsLogic;
}

void FlightItemsController::Describe(engine::Fields& fields) {
    fields.Optional("WorldFlightItemData", WorldFlightItemData);
    fields.Optional("UIFlightItemData", UIFlightItemData);
}

void FlightItemsController::OnCreate() {
    // Comes first, since the two accessors below find this object through Instance().
    SetInstance(*this);
    UIFlightItemsLogic();
    WorldFlightItemsLogic();
}

}  // namespace game
