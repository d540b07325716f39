/*
 * Runs timed interpolations as scheduler tasks. Each public tween function captures a start value
 * and a target in a lambda, and Start wraps that in a Tween shared with the current Scheduler. On
 * every Advance the tween adds its clock's delta, turns the elapsed time into progress, bends that
 * by the curve and hands the result to the lambda. Transform tweens read their start value when
 * they are made, not at their first step.
 */
#include "engine/scene/Tween.h"

#include <cmath>
#include <memory>
#include <utility>

#include "engine/scene/Component.h"
#include "engine/scene/Scheduler.h"

namespace engine {
namespace {

/// Reports its eased progress, from 0 to 1, every frame.
class Tween final : public Task {
public:
    Tween(Object& owner, float seconds, std::function<void(float)> apply, TweenOptions options)
        : Task(owner), _seconds(seconds), _apply(std::move(apply)), _options(std::move(options)) {}

    void Advance() override {
        _elapsed += Time::DeltaTime(_options.clock);
        // The tolerance ends a tween on the frame that rounding leaves just short of the duration.
        // A loop never counts as complete.
        const bool isComplete = _options.loop == Loop::Once && _elapsed + TimeTolerance >= _seconds;
        _apply(_options.curve.Evaluate(isComplete ? 1 : Progress()));
        // _apply runs foreign code that may have stopped this tween; onComplete must then stay
        // silent.
        if (!isComplete || !IsRunning()) return;

        // Stopped first, so the tween is already over when onComplete runs.
        Stop();
        if (_options.onComplete) _options.onComplete();
    }

private:
    float Progress() const {
        // Avoids a division by zero; a loop without a duration rests at its end value.
        if (_seconds <= 0) return 1;
        // With _seconds 2 and _elapsed 2.5, rounds is 1.25: Restart gives 0.25, PingPong gives 1 -
        // |1.25 - 1| = 0.75, on its way back.
        const double rounds = _elapsed / _seconds;
        return static_cast<float>(_options.loop == Loop::PingPong ? 1 - std::abs(std::fmod(rounds, 2) - 1)
                                                                  : std::fmod(rounds, 1));
    }

    double _seconds;
    // Never reset, even by a loop, so it is a double: a float would lose small deltas as it grows.
    double _elapsed = 0;
    std::function<void(float)> _apply;
    TweenOptions _options;
};

TaskHandle Start(Object& owner, float seconds, std::function<void(float)> apply, TweenOptions options) {
    return Scheduler::Current().AddTween(std::make_shared<Tween>(owner, seconds, std::move(apply), std::move(options)));
}

}  // namespace

TaskHandle TweenValue(Object& owner, float from, float to, float seconds, std::function<void(float)> onUpdate,
                      TweenOptions options) {
    auto apply = [from, to, onUpdate = std::move(onUpdate)](float t) { onUpdate(std::lerp(from, to, t)); };
    return Start(owner, seconds, std::move(apply), std::move(options));
}

TaskHandle TweenScale(Transform& transform, Vec3 localScale, float seconds, TweenOptions options) {
    auto apply = [&transform, from = transform.LocalScale(), localScale](float t) {
        transform.SetLocalScale(glm::mix(from, localScale, t));
    };
    return Start(transform.Owner(), seconds, apply, std::move(options));
}

TaskHandle TweenMove(Transform& transform, Vec3 position, float seconds, TweenOptions options) {
    auto apply = [&transform, from = transform.Position(), position](float t) {
        transform.SetPosition(glm::mix(from, position, t));
    };
    return Start(transform.Owner(), seconds, apply, std::move(options));
}

TaskHandle TweenRotation(Transform& transform, Quat localRotation, float seconds, TweenOptions options) {
    auto apply = [&transform, from = transform.LocalRotation(), localRotation](float t) {
        transform.SetLocalRotation(glm::normalize(glm::slerp(from, localRotation, t)));
    };
    return Start(transform.Owner(), seconds, apply, std::move(options));
}

void CancelTweens(const Object& owner) {
    Scheduler::Current().CancelTweens(owner);
}

}  // namespace engine
