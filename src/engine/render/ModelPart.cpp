/*
 * Reads the entries of a model and works out where the copies of each one stand. Placements starts
 * from the part's own rotation and scale, then multiplies the copies by places, repeats, scatter
 * and mirrors, in that order. Its result is one matrix per copy, from the part to its holder.
 * Finish::Within settles how a part looks by filling what it leaves open from its holder.
 */
#include "engine/render/ModelPart.h"

#include <cmath>

#include <glm/ext/matrix_transform.hpp>

#include "engine/content/Fields.h"
#include "engine/render/Model.h"
#include "engine/render/Noise.h"

namespace engine {

namespace {

Mat4 Moved(Vec3 offset) {
    return glm::translate(Mat4(1), offset);
}

Mat4 Turned(float degrees) {
    return glm::mat4_cast(AngleAxis(degrees, Up));
}

Mat4 Scaled(Vec3 scale) {
    return glm::scale(Mat4(1), scale);
}

Mat4 Strewn(const Scatter& scatter, Noise& noise) {
    // Each copy takes six draws in a fixed order. Adding or swapping one would move the copies in
    // existing models.
    const float x = noise.Signed() * scatter.area.x / 2;
    const float z = noise.Signed() * scatter.area.y / 2;
    // Mixing the squares spreads copies evenly over the ring's area instead of crowding them
    // inwards: radii 3 and 5 with a draw of 0.5 give the root of 17, about 4.12.
    const float distance = std::sqrt(noise.Between(scatter.radius * scatter.radius));
    const Vec3 outwards = AngleAxis(noise.Value() * 360, Up) * Forward * distance;
    const Mat4 turn = Turned(noise.Value() * 360);
    // Works from right to left: size, turn, then move. The rectangle and the ring add up when both
    // are given.
    return Moved(Vec3(x, 0, z) + outwards) * turn * Scaled(Vec3(noise.Between(scatter.scale)));
}

void AddMirrored(std::vector<Mat4>& placements, int axis) {
    Vec3 flip(1);
    flip[axis] = -1;
    // Taken before the loop, which makes the list longer as it goes.
    const std::size_t count = placements.size();
    // Multiplying from the left mirrors the copy's position as well as its shape, across the
    // holder's origin.
    for (std::size_t index = 0; index < count; ++index) placements.push_back(Scaled(flip) * placements[index]);
}

template <class T>
std::optional<T> Either(const std::optional<T>& own, const std::optional<T>& outer) {
    return own ? own : outer;
}

}  // namespace

void Repeat::Describe(Fields& fields) {
    fields.Required("count", count);
    fields.Optional("step", step);
    fields.Optional("turn", turn);
}

void Scatter::Describe(Fields& fields) {
    fields.Optional("count", count);
    fields.Optional("area", area);
    fields.Optional("radius", radius);
    fields.Optional("scale", scale);
}

Finish Finish::Within(const Finish& outer) const {
    return {.color = Either(color, outer.color),
            .bottomColor = color ? bottomColor : Either(bottomColor, outer.bottomColor),
            .glow = Either(glow, outer.glow),
            .gloss = Either(gloss, outer.gloss),
            .isTeam = Either(isTeam, outer.isTeam),
            .isGround = Either(isGround, outer.isGround),
            .hasShadow = Either(hasShadow, outer.hasShadow)};
}

void ModelPart::Describe(Fields& fields) {
    fields.Optional("shape", shape);
    fields.Optional("model", model);
    fields.Optional("parts", parts);

    fields.Optional("size", size);
    fields.Optional("bevel", bevel);
    fields.Optional("top", top);
    fields.Optional("sides", sides);
    fields.Optional("thickness", thickness);
    fields.Optional("arc", arc);
    fields.Optional("outline", outline);
    fields.Optional("rounding", rounding);
    fields.Optional("hollow", hollow);
    fields.Optional("faceted", isFaceted);
    fields.Optional("stand", isStanding);
    fields.Optional("seed", seed);

    fields.Optional("color", finish.color);
    fields.Optional("bottomColor", finish.bottomColor);
    fields.Optional("glow", finish.glow);
    fields.Optional("gloss", finish.gloss);
    fields.Optional("team", finish.isTeam);
    fields.Optional("ground", finish.isGround);
    fields.Optional("shadow", finish.hasShadow);
    fields.Optional("vary", vary);

    fields.Optional("at", at);
    fields.Optional("rotation", rotation);
    fields.Optional("scale", scale);
    fields.Optional("places", places);
    fields.Optional("repeat", repeat);
    fields.Optional("scatter", scatter);
    fields.Optional("mirror", mirror);
}

std::vector<Mat4> ModelPart::Placements() const {
    const Mat4 pose = glm::mat4_cast(rotation) * Scaled(scale);
    const int copiesAtEach = scatter ? scatter->count : 1;
    // Starts afresh on each call, so the same part gives the same copies every time.
    Noise noise(seed);

    std::vector<Mat4> placements;
    // Without places there is still one, at the origin.
    for (const Vec3& place : places.empty() ? std::vector{Vec3(0)} : places) {
        for (int step = 0; step < repeat.count; ++step) {
            const auto steps = static_cast<float>(step);
            // The turn comes after the move, so copies go round the holder's axis: `at` 2 0 0 with
            // count 4 and turn 90 puts four on a circle of radius 2.
            const Mat4 spot = Turned(repeat.turn * steps) * Moved(at + place + repeat.step * steps);
            for (int copy = 0; copy < copiesAtEach; ++copy) {
                placements.push_back(scatter ? spot * Strewn(*scatter, noise) * pose : spot * pose);
            }
        }
    }
    // Each axis doubles what is there so far: value 5 has the bits of X and Z, so one copy becomes
    // two and then four.
    for (int axis = 0; axis < 3; ++axis) {
        if ((static_cast<int>(mirror) >> axis & 1) != 0) AddMirrored(placements, axis);
    }
    return placements;
}

}  // namespace engine
