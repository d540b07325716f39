/*
 * Plays a set of emitters from a single clock. Begin sets the age to 0 and draws a new seed,
 * OnAfterFrame moves the age on, and AppendTriangles works out the living particles afresh from
 * age, seed and index. Only emitters that leave a trail need a memory, the footprints of where the
 * object was when it was drawn.
 */
#include "engine/particles/ParticleEffect.h"

#include <algorithm>
#include <cmath>

#include "engine/content/Fields.h"
#include "engine/core/Global.h"
#include "engine/particles/Particle.h"
#include "engine/render/Roll.h"

namespace engine {

namespace {

/// Turning by this from one particle to the next spreads any number of them evenly round the middle.
constexpr float GoldenAngle = 137.508f;

// Shared by all effects, so that two that begin together still look different.
Global<std::uint32_t> lastSeed;

}  // namespace

void ParticleEffect::Describe(Fields& fields) {
    fields.Optional("emitters", _emitters);
    fields.Optional("loop", _isLooping);
    fields.Optional("playWhenShown", _playsWhenShown);
    fields.Optional("onCanvas", _isOnCanvas);
}

void ParticleEffect::Check(Mistakes& mistakes) const {
    for (const Emitter& emitter : _emitters) {
        if (emitter.life.x <= 0 || emitter.life.y < emitter.life.x) {
            mistakes.Add(Source(), "an emitter's life must be above 0, the shorter one first");
        }
        if (emitter.colors.empty()) mistakes.Add(Source(), "an emitter needs a colour");
    }
}

void ParticleEffect::Play() {
    for (ParticleEffect* effect : Owner().FindAllInChildren<ParticleEffect>()) effect->Begin();
}

bool ParticleEffect::IsPlaying() const {
    return _age && (_isLooping || *_age <= LongestRun());
}

void ParticleEffect::AppendTriangles(std::vector<ParticleVertex>& corners, Quat facing) {
    if (!IsPlaying()) return;
    // The footprint comes first, because the emitters look up the places of their births in the
    // trail.
    if (std::ranges::any_of(_emitters, &Emitter::isTrail)) LeaveFootprint();
    for (std::size_t index = 0; index < _emitters.size(); ++index) AppendEmitter(index, corners, facing);
}

float ParticleEffect::Reach() const {
    float reach = 0;
    for (const Emitter& emitter : _emitters) reach = std::max(reach, emitter.Reach());
    return _trail.empty() ? reach : reach + glm::distance(_trail.front().position, _trail.back().position);
}

void ParticleEffect::OnSwitchedOn() {
    Roll<ParticleEffect>::Join(*this);
    if (_playsWhenShown) Begin();
}

void ParticleEffect::OnSwitchedOff() {
    Roll<ParticleEffect>::Leave(*this);
    _age.reset();
}

/// An effect on a canvas belongs to the interface, which goes on while the game is paused.
void ParticleEffect::OnAfterFrame(float deltaTime) {
    if (_age) *_age += _isOnCanvas ? Time::UnscaledDeltaTime() : deltaTime;
}

void ParticleEffect::Begin() {
    // Starting a running loop again would make its particles vanish at once.
    if (_isLooping && _age) return;
    _age = 0;
    _seed = ++*lastSeed;
    // Old footprints carry ages of the last run and would break the rising order that PositionAt
    // searches by.
    _trail.clear();
}

void ParticleEffect::AppendEmitter(std::size_t emitterIndex, std::vector<ParticleVertex>& corners, Quat facing) const {
    const Emitter& emitter = _emitters[emitterIndex];
    // A loop uses this life as its period and divides by it below.
    if (emitter.life.y <= 0) return;

    const Transform& transform = GetTransform();
    ParticleSpace space{transform.Position(), transform.Rotation(), std::abs(transform.Scale().x), facing, _isOnCanvas};
    Noise noise = Noise(_seed).Branch(static_cast<std::uint32_t>(emitterIndex));
    const float firstBearing = noise.Value() * 360;
    // In a loop each index is born again once per longest life, so its previous particle has died
    // by then and `count` is enough for all that are alive.
    const double period = _isLooping ? emitter.life.y : emitter.duration;

    for (int index = 0; index < emitter.count; ++index) {
        // With a delay of 1, a period of 2 and a count of 4, the births come at 1, 1.5, 2 and 2.5.
        // They rise with the index, so the first that is still to come ends the search.
        const double firstBirth = emitter.delay + period * index / emitter.count;
        if (firstBirth > *_age) return;
        // The number of whole periods since the first birth. With a first birth at 0.5, a period
        // of 2 and an age of 5, this is 2, and the latest birth was at 4.5.
        const double cycle = _isLooping ? std::floor((*_age - firstBirth) / period) : 0;
        const double birth = firstBirth + cycle * period;

        // Counts births across cycles, so that a reborn particle gets new noise: index 1 of 4 in
        // cycle 2 is number 9. It wraps at 65536 to fit the type and to keep the float angle below
        // precise.
        const auto number = static_cast<std::uint16_t>(std::fmod(cycle * emitter.count + index, 1 << 16));
        const float bearing = std::fmod(firstBearing + GoldenAngle * static_cast<float>(number), 360.0f);
        // Only the origin is taken from the time of birth; rotation and scale are those of now.
        if (emitter.isTrail) space.origin = PositionAt(birth);
        Particle(emitter, noise.Branch(number), bearing, static_cast<float>(*_age - birth), space).AppendTo(corners);
    }
}

void ParticleEffect::LeaveFootprint() {
    const double oldest = *_age - LongestRun();
    // Drops what is older than any living particle, and also a footprint of this very age, left
    // when the effect is drawn twice or time stands still. Ages thus stay strictly rising, and
    // PositionAt does not divide by 0.
    std::erase_if(_trail, [&](const Footprint& footprint) { return footprint.age < oldest || footprint.age == *_age; });
    _trail.push_back({*_age, GetTransform().Position()});
}

Vec3 ParticleEffect::PositionAt(double age) const {
    // The first footprint not before the age. A birth at 1.25 between footprints at 1 and 2 lies a
    // quarter of the way from one to the other; one before the whole trail takes the oldest place.
    const auto after = std::ranges::lower_bound(_trail, age, {}, &Footprint::age);
    if (after == _trail.end()) return GetTransform().Position();
    if (after == _trail.begin()) return after->position;
    const Footprint& before = *std::prev(after);
    return glm::mix(before.position, after->position,
                    static_cast<float>((age - before.age) / (after->age - before.age)));
}

float ParticleEffect::LongestRun() const {
    float longest = 0;
    for (const Emitter& emitter : _emitters) {
        // The last birth comes no later than delay plus duration, and the particle then lives at
        // most `life.y`.
        longest = std::max(longest, emitter.delay + emitter.duration + emitter.life.y);
    }
    return longest;
}

}  // namespace engine
