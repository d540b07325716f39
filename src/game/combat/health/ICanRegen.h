#pragma once

namespace game {

/// The owner of a regeneration, who says whether it may tick now.
class ICanRegen {
public:
    virtual bool CanRegen() const = 0;

protected:
    ~ICanRegen() = default;
};

}  // namespace game
