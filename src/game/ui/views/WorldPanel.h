#pragma once

#include "game/ui/views/TextPanel.h"

namespace engine {
class Image;
}  // namespace engine

namespace game {

/// A line of text that stands in the world.
class WorldPanel : public TextPanel {};

/// A line of text with an icon that stands in the world.
class WorldPanelWithIcon : public WorldPanel, public ISetIcon {
public:
    void Describe(engine::Fields& fields) override;

    void SetIcon(const engine::Sprite* sprite) override;

private:
    engine::Ref<engine::Image> _icon;
};

}  // namespace game
