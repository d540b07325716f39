#pragma once

#include <vector>

#include "engine/scene/Component.h"

namespace engine {
class MeshHolder;
}

namespace game {

/// Sends a bulge along a barrel, as if something were being pushed through it.
class GunMorpher final : public engine::Component {
public:
    float time = 1;

    // In the meshes' own space: the bulge's radius and the ends of its way.
    float size = 0.2f;
    engine::Vec3 from{0, 0.15f, 1};
    engine::Vec3 to{0, 0.15f, 0};

    std::vector<engine::Ref<engine::MeshHolder>> filters;

    void Describe(engine::Fields& fields) override;

    engine::Sequence MorphFire() { return Morph(to, from); }
    engine::Sequence MorphGather() { return Morph(from, to); }

    /// Gives every mesh its rest shape back.
    void Reset();

private:
    engine::Sequence Morph(engine::Vec3 start, engine::Vec3 end);
    void KeepOriginals();
    void BulgeAt(engine::Vec3 point);

    std::vector<std::vector<engine::Vec3>> _originals;
    bool _isInit = false;
};

}  // namespace game
