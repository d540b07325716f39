/*
 * Places an element at a start position and drives it upwards with a tween on unscaled time,
 * keeping the handle so that the rise can be cancelled.
 */
#include "game/match/roster/MoveUILogic.h"

#include "engine/content/Fields.h"
#include "engine/scene/Object.h"
#include "engine/scene/Tween.h"

namespace game {

void MoveUILogicData::Describe(engine::Fields& fields) {
    fields.Optional("Distance", Distance);
    fields.Optional("LifeTime", LifeTime);
    fields.Optional("MoveCurve", MoveCurve);
}

void MoveUILogic::Start(engine::Object& element, const MoveUILogicData& data, engine::Vec3 startPosition) {
    // Ends an earlier rise, which would otherwise go on setting the position along with the new
    // one.
    Cancel();
    engine::Transform& transform = element.GetTransform();
    transform.SetPosition(startPosition);

    // Positions are in pixels, so the way grows with the canvas.
    const engine::Vec3 way = data.Distance * transform.Scale().y * engine::Up;
    // With a Distance of 220 and a scale of 2 the way is 440 pixels, and a part of 0.5 puts the
    // element 220 pixels above the start.
    const auto place = [&transform, startPosition, way](float part) {
        transform.SetPosition(startPosition + part * way);
    };
    _move = engine::TweenValue(element, 0, 1, data.LifeTime, place,
                               {.curve = data.MoveCurve, .clock = engine::Clock::Unscaled});
}

}  // namespace game
