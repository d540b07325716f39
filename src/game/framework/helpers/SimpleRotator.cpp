/*
 * Turns the object a little each frame by `speed` times the frame's length, so the pace doesn't
 * depend on the frame rate.
 */
#include "game/framework/helpers/SimpleRotator.h"

#include "engine/content/Fields.h"

namespace game {

void SimpleRotator::Describe(engine::Fields& fields) {
    fields.Optional("speed", speed);
}

void SimpleRotator::OnFrame(float deltaTime) {
    engine::Transform& transform = GetTransform();
    // The new turn stands on the left, which applies it about the outer up axis, not the object's
    // own tilted one. Normalizing keeps rounding errors from building up over many frames.
    transform.SetRotation(glm::normalize(engine::AngleAxis(speed * deltaTime, engine::Up) * transform.Rotation()));
}

}  // namespace game
