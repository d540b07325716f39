#pragma once

namespace game {

/// Something that is available only at times: a sale, a spawn, an attack.
class IGetUnlocked {
public:
    virtual ~IGetUnlocked() = default;

    virtual bool GetIsUnlocked() const = 0;
};

}  // namespace game
