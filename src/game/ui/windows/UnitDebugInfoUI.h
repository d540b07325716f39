#pragma once

#include "game/ui/views/PanelUI.h"

namespace game {

class Unit;

/// A development aid: a label with the hit points and the damage of the unit that it sits on.
class UnitDebugInfoUI final : public PanelUI {
private:
    void OnInit() override;
    void OnFrame(float deltaTime) override;

    engine::Ref<Unit> _unit;
};

}  // namespace game
