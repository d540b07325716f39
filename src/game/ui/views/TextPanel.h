#pragma once

#include <string>

#include "game/ui/views/ActivateView.h"
#include "game/ui/views/PanelInterfaces.h"

namespace engine {
class Text;
}  // namespace engine

namespace game {

/// What the panels on the screen and in the world have in common: a text behind a fixed prefix.
class TextPanel : public ActivateView, public ISetText, public ISetTextColor {
public:
    void Describe(engine::Fields& fields) override;

    void SetText(std::string_view text) override;
    void SetTextColor(const engine::Color& color) override;

private:
    engine::Ref<engine::Text> _text;
    std::string _textPrefix;
};

}  // namespace game
