#pragma once

namespace game {

/// Something that needs the scene's controllers, and so is initialised after them: see `PostInitManager`.
class IPostInit {
public:
    virtual ~IPostInit() = default;

    virtual void Init() = 0;
};

}  // namespace game
