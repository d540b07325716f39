#pragma once

#include <string>

#include "engine/scene/Component.h"

namespace engine {
class Text;
}

namespace game {

/// The label at a soldier's feet.
class UnderCloneText final : public engine::Component {
public:
    void Describe(engine::Fields& fields) override;

    void Init(std::string richText);

private:
    engine::Ref<engine::Text> _text;
};

}  // namespace game
