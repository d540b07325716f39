#pragma once

namespace game {

/// Something that is under way, for a bar to show.
class IGetProgress {
public:
    virtual ~IGetProgress() = default;

    /// From 0 to 1.
    virtual float GetProgress() const = 0;
};

}  // namespace game
