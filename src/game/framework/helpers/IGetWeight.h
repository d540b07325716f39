#pragma once

namespace game {

/// An entry of a list that is picked from by weight.
class IGetWeight {
public:
    virtual ~IGetWeight() = default;

    virtual float GetWeight() const = 0;
};

}  // namespace game
