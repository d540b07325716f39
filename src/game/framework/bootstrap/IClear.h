#pragma once

namespace game {

/// Something that stops listening when the scene ends: see `DestroyController`.
class IClear {
public:
    virtual ~IClear() = default;

    virtual void Clear() = 0;
};

}  // namespace game
