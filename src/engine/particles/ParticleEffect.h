#pragma once

#include <cstdint>
#include <optional>
#include <vector>

#include "engine/core/Color.h"
#include "engine/core/Math.h"
#include "engine/particles/Emitter.h"
#include "engine/scene/Component.h"

namespace engine {

/// One corner of a particle's triangle.
struct ParticleVertex {
    Vec3 position{0};
    Color color{};  ///< Premultiplied: blend with (1, 1 - alpha). Light that is only added has an alpha of 0.
};

/// Sparks, smoke and rings, in the world or on a canvas. Each particle is a function of the effect's age, so an effect
/// that is not drawn costs one addition a frame.
class ParticleEffect final : public Component {
public:
    void Describe(Fields& fields) override;
    void Check(Mistakes& mistakes) const override;

    /// Starts this effect and those on the objects below it from their beginning. A looping one that runs goes on.
    void Play();

    /// It still emits or has particles in the air.
    bool IsPlaying() const;

    /// Such an effect is drawn by its canvas, in its place among the elements, and measured in the canvas's units.
    bool IsOnCanvas() const { return _isOnCanvas; }

    /// Appends three corners for each triangle, in the world, for a viewer who is turned by `facing`.
    void AppendTriangles(std::vector<ParticleVertex>& corners, Quat facing = NoRotation);

    /// How far from its object a particle can get, in the object's units.
    float Reach() const;

private:
    /// Where the object was at one age of the effect.
    struct Footprint {
        double age;
        Vec3 position;
    };

    int ExecutionOrder() const override { return EngineOrder; }
    void OnSwitchedOn() override;
    void OnSwitchedOff() override;
    void OnAfterFrame(float deltaTime) override;

    void Begin();
    void AppendEmitter(std::size_t emitterIndex, std::vector<ParticleVertex>& corners, Quat facing) const;
    void LeaveFootprint();
    Vec3 PositionAt(double age) const;
    float LongestRun() const;

    std::vector<Emitter> _emitters;
    bool _isLooping = false;
    bool _playsWhenShown = false;
    bool _isOnCanvas = false;

    std::optional<double> _age;  ///< Seconds since it began; none before that.
    std::uint32_t _seed = 0;
    std::vector<Footprint> _trail;
};

}  // namespace engine
