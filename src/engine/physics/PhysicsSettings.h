#pragma once

#include <cstdint>
#include <string>
#include <string_view>
#include <vector>

#include "engine/content/Authored.h"
#include "engine/core/OrderedMap.h"

namespace engine {

/// Gravity, the physics layers, and which of them pass through each other unnoticed.
class PhysicsSettings final : public Asset {
public:
    /// The asset "PhysicsSettings". Without one, any name will do for a layer and all layers meet.
    static const PhysicsSettings& Current();

    void Describe(Fields& fields) override;
    void Check(Mistakes& mistakes) const override;

    float Gravity() const { return _gravity; }
    bool Knows(std::string_view layer) const { return _layers.empty() || BitOf(layer) != 0; }

    /// 0 for a layer that is not listed.
    std::uint32_t BitOf(std::string_view layer) const;

    /// The bits of the layers that are listed as apart from `layer`.
    std::uint32_t ApartFrom(const std::string& layer) const;

private:
    float _gravity = 9.81f;
    std::vector<std::string> _layers;
    OrderedMap<std::string, std::vector<std::string>> _apart;
};

}  // namespace engine
