#pragma once

#include <functional>

#include "engine/core/Curve.h"
#include "engine/core/Math.h"
#include "engine/core/Time.h"
#include "engine/scene/TaskHandle.h"

/// Tweens move a value from where it is to a target. One belongs to an object: it ends when that is destroyed, goes on
/// while it is switched off, and takes its first step the next time the frame reaches the tweens.
namespace engine {

class Object;
class Transform;

enum class Loop { Once, Restart, PingPong };

struct TweenOptions {
    Curve curve{};
    Clock clock = Clock::Game;
    Loop loop = Loop::Once;
    std::function<void()> onComplete{};  ///< Not called when the tween is cancelled, and never for a loop.
};

TaskHandle TweenValue(Object& owner, float from, float to, float seconds, std::function<void(float)> onUpdate,
                      TweenOptions options = {});

TaskHandle TweenScale(Transform& transform, Vec3 localScale, float seconds, TweenOptions options = {});
TaskHandle TweenMove(Transform& transform, Vec3 position, float seconds, TweenOptions options = {});
TaskHandle TweenRotation(Transform& transform, Quat localRotation, float seconds, TweenOptions options = {});

/// Stops every tween of the object where it is.
void CancelTweens(const Object& owner);

}  // namespace engine
