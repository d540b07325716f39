#pragma once

#include "game/ui/views/TextPanel.h"

namespace engine {
class Image;
}  // namespace engine

namespace game {

/// A line of text on the screen.
class PanelUI : public TextPanel {};

/// A line of text with an icon on the screen.
class PanelWithIconUI : public PanelUI, public ISetIcon {
public:
    void Describe(engine::Fields& fields) override;

    void SetIcon(const engine::Sprite* sprite) override;

private:
    engine::Ref<engine::Image> _icon;
};

}  // namespace game
