#pragma once

#include <vector>

#include "engine/particles/Emitter.h"
#include "engine/particles/ParticleEffect.h"
#include "engine/render/Noise.h"

namespace engine {

/// Where the particles of an effect are drawn.
struct ParticleSpace {
    Vec3 origin{0};
    Quat rotation = NoRotation;
    float scale = 1;
    Quat facing = NoRotation;  ///< The viewer's rotation.
    bool isPlanar = false;     ///< Everything stays in the plane of x and y.
};

/// One particle at one moment, worked out from its birth alone.
class Particle {
public:
    /// `bearing` is the direction, in degrees, in which it lies and flies from the middle.
    Particle(const Emitter& emitter, Noise noise, float bearing, float age, const ParticleSpace& space);

    /// Appends nothing when its life is over.
    void AppendTo(std::vector<ParticleVertex>& corners) const;

private:
    void Fly(Noise& noise, float bearing);

    /// The directions of the shape's x and y in the world.
    std::pair<Vec3, Vec3> Axes() const;

    const Emitter& _emitter;
    const ParticleSpace& _space;
    float _age;
    float _progress;  ///< From 0 at its birth to 1 at its end.
    float _size = 0;
    float _roll = 0;
    Color _color;
    Vec3 _position{0};
    Vec3 _velocity{0};
};

}  // namespace engine
