/*
 * Works out one particle from its noise, bearing and age, then turns it into coloured triangles.
 * The constructor settles size, roll and colour and lets Fly find position and velocity; AppendTo
 * then lays the shape's corners along the directions from Axes. Nothing is kept between frames, so
 * the random draws must come in the same order each time, or a particle would change its looks in
 * flight.
 */
#include "engine/particles/Particle.h"

#include <algorithm>
#include <cmath>

namespace engine {

Particle::Particle(const Emitter& emitter, Noise noise, float bearing, float age, const ParticleSpace& space)
    : _emitter(emitter), _space(space), _age(age), _progress(age / noise.Between(emitter.life)) {
    // Written as a negation so that a progress that is not a number, as from 0 / 0, ends here too.
    // The size stays 0, which makes AppendTo skip the particle.
    if (!(_progress < 1) || emitter.colors.empty()) return;

    _size = noise.Between(emitter.size) * emitter.grow.Evaluate(_progress) * space.scale;
    if (emitter.spin != 0) _roll = glm::radians(bearing + noise.Signed() * emitter.spin * age);
    // With three colours a draw of 0.5 gives index 1. The draw has to stay below 1 for the index
    // to be in range.
    _color = emitter.colors[static_cast<std::size_t>(noise.Value() * static_cast<float>(emitter.colors.size()))];
    _color = Mix(_color, emitter.endColor.value_or(_color), _progress);
    _color.a *= Clamp01(emitter.fade.Evaluate(_progress));
    Fly(noise, bearing);
}

void Particle::AppendTo(std::vector<ParticleVertex>& corners) const {
    if (_size <= 0 || _color.a <= 0) return;

    // A picture that faces the viewer is brought forward, or the ground and the body it belongs to would cut it.
    const bool isBroughtForward = !_emitter.isFlat && !_space.isPlanar;
    const Vec3 middle = isBroughtForward ? _position - _space.facing * Forward * (_size / 2) : _position;
    const auto [right, up] = Axes();
    for (const ShapeCorner& corner : TrianglesOf(_emitter.shape)) {
        const Vec3 color(_color.r, _color.g, _color.b);
        const float alpha = _color.a * corner.alpha;
        // The light blends towards white or black first: 0.4 with a light of 0.25 becomes 0.4 *
        // 0.75 + 0.25 = 0.55. The alpha comes last because the vertex colour is premultiplied. A
        // glow of 1 then sends an alpha of 0 beside the full colour, so the background stays and
        // light is added.
        const Vec3 shown = glm::mix(color, Vec3(corner.light > 0 ? 1 : 0), std::abs(corner.light)) * alpha;
        corners.push_back({middle + (right * corner.point.x + up * (corner.point.y * _emitter.stretch)) * _size,
                           {shown.r, shown.g, shown.b, alpha * (1 - _emitter.glow)}});
    }
}

void Particle::Fly(Noise& noise, float bearing) {
    const float turn = glm::radians(bearing + _emitter.orbit * _age);
    const float tilt = glm::radians(noise.Between(_emitter.spread));
    // Drawing between the squares and taking the root spreads births evenly over the area instead
    // of crowding the middle: for radii 0 and 1, a draw of 0.25 lands at 0.5.
    const float distance = std::sqrt(noise.Between(_emitter.radius * _emitter.radius));
    const float speed = noise.Between(_emitter.speed);

    const float across = std::sin(turn), along = std::cos(turn);
    const Vec3 outwards = _space.isPlanar ? Vec3(across, along, 0) : Vec3(across, 0, along);
    // In a plane a particle can only lean left or right, so just the sign of the bearing counts
    // and the heading keeps its full length.
    const Vec3 sideways = _space.isPlanar ? Vec3(std::copysign(1.0f, across), 0, 0) : outwards;
    const Vec3 heading = sideways * std::sin(tilt) + Up * std::cos(tilt);
    const Vec3 offset = _emitter.at + outwards * distance + heading * speed * _emitter.Travel(_age);

    // The speed gained by falling. Half of it times the age is the distance: gravity 10 after 2
    // seconds gives 20 / 2 * 2 = 20. It is not turned with the object, and drag does not slow it.
    const Vec3 fall = -Up * _emitter.gravity * _age;
    _position = _space.origin + (_space.rotation * offset + fall * (_age / 2)) * _space.scale;
    _velocity = _space.rotation * heading * speed * std::exp(-_emitter.drag * _age) + fall;
}

std::pair<Vec3, Vec3> Particle::Axes() const {
    // A beam stands upright in the world and turns only its width to the viewer, without any roll.
    if (_emitter.shape == ParticleShape::Beam) return {_space.facing * Right, Up};

    const bool liesFlat = _emitter.isFlat && !_space.isPlanar;
    const Vec3 right = liesFlat ? Right : _space.facing * Right;
    const Vec3 up = liesFlat ? Forward : _space.facing * Up;
    const bool pointsAhead = _emitter.shape == ParticleShape::Spark;
    // A spark rolls until its y axis lies along its flight as the viewer sees it.
    const float roll = pointsAhead ? std::atan2(glm::dot(_velocity, right), glm::dot(_velocity, up)) : _roll;
    const float sine = std::sin(roll), cosine = std::cos(roll);

    // A chip tumbles, and is seen edge on twice in a turn.
    const float width = _emitter.shape == ParticleShape::Chip ? std::cos(roll * 1.7f) : 1;
    return {(right * cosine - up * sine) * width, up * cosine + right * sine};
}

}  // namespace engine
