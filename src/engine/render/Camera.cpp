/*
 * Converts points between world, viewport and screen, and builds the matrix the world is drawn
 * with. Both ways rest on `Spread`, so a point projected by the conversions lands where
 * `ViewProjection` draws it. A camera is listed in a roll while it is switched on, which is where
 * `Main` finds it.
 */
#include "engine/render/Camera.h"

#include <cmath>

#include <glm/ext/matrix_clip_space.hpp>
#include <glm/ext/matrix_transform.hpp>

#include "engine/content/Fields.h"
#include "engine/render/Roll.h"
#include "engine/render/Screen.h"

namespace engine {

namespace {

/// Keeps the projection of a point beside the camera finite.
constexpr float LeastDepth = 1e-4f;

}  // namespace

Camera* Camera::Main() {
    return Roll<Camera>::Newest();
}

void Camera::Describe(Fields& fields) {
    fields.Optional("fieldOfView", fieldOfView);
    fields.Optional("nearDistance", nearDistance);
    fields.Optional("farDistance", farDistance);
}

void Camera::Check(Mistakes& mistakes) const {
    if (fieldOfView <= 0 || fieldOfView >= 180) mistakes.Add(Source(), "fieldOfView must lie between 0 and 180");
    if (nearDistance <= 0 || farDistance <= nearDistance) {
        mistakes.Add(Source(), "nearDistance must lie between 0 and farDistance");
    }
}

Vec3 Camera::WorldToViewportPoint(Vec3 worldPoint) const {
    const Vec3 seen = glm::inverse(GetTransform().Rotation()) * (worldPoint - GetTransform().Position());
    // Replaces just the divisor; the z returned stays the true distance. With a square screen and
    // a field of 90 degrees, a point 1 to the right and 2 ahead lands at x = 1 / 2 * 0.5 + 0.5 =
    // 0.75.
    const float depth = std::abs(seen.z) < LeastDepth ? LeastDepth : seen.z;
    return Vec3(Vec2(seen) / (Spread() * depth) * 0.5f + 0.5f, seen.z);
}

Vec3 Camera::WorldToScreenPoint(Vec3 worldPoint) const {
    return WorldToViewportPoint(worldPoint) * Vec3(Screen::Size(), 1);
}

Vec3 Camera::ViewportToWorldPoint(Vec3 viewportPoint) const {
    // Undoes the projection: the ray has a z of 1, so scaling it by the viewport z gives a point
    // at that depth, not at that length along the ray.
    const Vec3 ray((Vec2(viewportPoint) * 2.0f - 1.0f) * Spread(), 1);
    return GetTransform().Position() + GetTransform().Rotation() * ray * viewportPoint.z;
}

Vec3 Camera::ScreenToWorldPoint(Vec3 screenPoint) const {
    return ViewportToWorldPoint(screenPoint / Vec3(Screen::Size(), 1));
}

Mat4 Camera::ViewProjection() const {
    const Vec2 spread = Spread();
    const Mat4 projection =
        glm::perspectiveLH_NO(glm::radians(fieldOfView), spread.x / spread.y, nearDistance, farDistance);
    const Mat4 turn = glm::mat4_cast(glm::inverse(GetTransform().Rotation()));
    // The move to the camera's position applies first and the turn after it.
    return projection * glm::translate(turn, -GetTransform().Position());
}

void Camera::OnSwitchedOn() {
    Roll<Camera>::Join(*this);
}

void Camera::OnSwitchedOff() {
    Roll<Camera>::Leave(*this);
}

Vec2 Camera::Spread() const {
    const Vec2 screen = Screen::Size();
    return Vec2(screen.x / screen.y, 1) * std::tan(glm::radians(fieldOfView) / 2);
}

}  // namespace engine
