#pragma once

#include "engine/scene/Component.h"

namespace engine {
class Image;
class Sprite;
}  // namespace engine

namespace game {

/// The icon of a hint while it is shown.
class BaseInfoCell final : public engine::Component {
public:
    void Describe(engine::Fields& fields) override;

    void SetContent(const engine::Sprite* sprite);

private:
    engine::Ref<engine::Image> _image;
};

}  // namespace game
