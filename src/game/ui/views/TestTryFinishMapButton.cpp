/*
 * Passes each click on its button straight to MapProgressManager::TryFinishMap, with no check of
 * its own on the map's state.
 */
#include "game/ui/views/TestTryFinishMapButton.h"

#include "engine/canvas/Button.h"
#include "engine/content/Fields.h"
#include "game/framework/maps/MapProgressManager.h"

namespace game {

void TestTryFinishMapButton::Describe(engine::Fields& fields) {
    fields.Required("_button", _button);
}

void TestTryFinishMapButton::OnCreate() {
    Listen(_button->OnClick, [] { MapProgressManager::TryFinishMap(); });
}

}  // namespace game
