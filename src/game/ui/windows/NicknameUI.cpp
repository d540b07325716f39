/*
 * Fills a text field from the saved player name and writes changes and submits back to it.
 */
#include "game/ui/windows/NicknameUI.h"

#include <string>

#include "engine/canvas/TextField.h"
#include "engine/content/Fields.h"
#include "game/framework/core/Facade.h"
#include "game/framework/save/GameState.h"

namespace game {

void NicknameUI::Describe(engine::Fields& fields) {
    fields.Required("_inputField", _inputField);
}

void NicknameUI::OnCreate() {
    // Done before the listeners are added, so that this SetText does not itself store a name.
    _inputField->SetText(Facade::State().GeneralState.PlayerName.value_or(""));

    const auto store = [](const std::string& name) { Facade::State().GeneralState.PlayerName = name; };
    Listen(_inputField->OnValueChanged, store);
    Listen(_inputField->OnSubmit, store);
}

}  // namespace game
