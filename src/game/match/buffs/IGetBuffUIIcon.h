#pragma once

namespace engine {
class Sprite;
}

namespace game {

/// A buff that shows in the hero's buff timer.
class IGetBuffUIIcon {
public:
    virtual const engine::Sprite* GetBuffUIIcon() const = 0;

protected:
    ~IGetBuffUIIcon() = default;
};

}  // namespace game
