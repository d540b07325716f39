#pragma once

#include <optional>

#include "engine/scene/Component.h"

namespace engine {

/// Walks its object over the navigation mesh, round obstacles and other agents, facing the way it goes.
/// Writing the transform's position warps it.
class NavAgent final : public Component {
public:
    void Describe(Fields& fields) override;

    float Speed() const { return _speed; }
    void SetSpeed(float speed) { _speed = speed; }
    float StoppingDistance() const { return _stoppingDistance; }

    /// An agent is never pushed aside by agents with a higher number.
    void SetAvoidancePriority(int priority) { _avoidancePriority = priority; }

    /// It walks there, or to the nearest point it can reach, and stops within its stopping distance of that point.
    void SetDestination(Vec3 destination);

    /// True while it has a destination but no place on the mesh yet, as in the frame it is placed.
    bool IsPathPending() const { return _destination && !IsInCrowd(); }

    /// The length of what is left of the path; 0 without one. Once it has arrived, being jostled does not change it.
    float RemainingDistance() const;

    /// Puts it at the point of the mesh nearest to `position`, at rest and without a path.
    void Warp(Vec3 position);

private:
    friend class Crowd;
    friend class Navigation;

    int ExecutionOrder() const override { return EngineOrder; }
    void OnSwitchedOn() override;
    void OnSwitchedOff() override;

    bool IsInCrowd() const { return _slot >= 0; }
    void FollowTransform();

    float _speed = 3.5f;
    float _acceleration = 30;
    float _angularSpeed = 720;  ///< Degrees a second.
    float _stoppingDistance = 0.1f;
    float _radius = 0.4f;
    int _avoidancePriority = 50;

    std::optional<Vec3> _destination;  ///< Set until it arrives.
    float _distanceAtRest = 0;
    float _pushTimeLeft = 0;  ///< While above 0 it walks straight on rather than round the others.
    Vec3 _leftAt{0};          ///< Where the crowd last put it; found anywhere else, it was warped.
    int _slot = -1;           ///< Its index in the crowd, while it is in it.
};

}  // namespace engine
