/*
 * Converts nodes into the basic types that fields are made of. Misfits are reported through
 * `Reader::Expect`, after which plain numbers, booleans and texts keep their earlier value.
 * Vectors, rotations, colours and curves are put together from the simpler readers, element by
 * element.
 */
#include "engine/content/Values.h"

#include <algorithm>
#include <charconv>
#include <cmath>

#include "engine/content/Library.h"

namespace engine {
namespace {

template <class Number>
void ReadNumber(Number& value, const Node& node, Reader& reader) {
    Number number{};
    const char* end = node.text.data() + node.text.size();
    const auto [stop, error] = std::from_chars(node.text.data(), end, number);
    // The whole text must be used up, so `12px` fails, as does `1.5` for a whole number.
    // `from_chars` reports overflow as an error but accepts `inf` and `nan` for floating types,
    // hence the last test. Lists and maps have no text and fail too.
    const bool isNumber = node.IsScalar() && error == std::errc() && stop == end && std::isfinite(number);
    if (reader.Expect(isNumber, node, std::is_integral_v<Number> ? "a whole number" : "a number")) value = number;
}

template <class Vector>
void ReadVector(Vector& value, const Node& node, Reader& reader) {
    constexpr int Axes = Vector::length();
    if (node.IsScalar()) {
        ReadNumber(value.x, node, reader);
        // One number stands for all axes: `2` gives (2, 2, 2).
        value = Vector(value.x);
    } else if (reader.Expect(node.IsList() && node.items.size() == Axes, node, Axes == 2 ? "[x, y]" : "[x, y, z]")) {
        for (int axis = 0; axis < Axes; ++axis) ReadNumber(value[axis], node.items[axis], reader);
    }
}

}  // namespace

void ReadValue(bool& value, const Node& node, Reader& reader) {
    // Only these two spellings count; `yes` or `True` is reported.
    if (reader.Expect(node.text == "true" || node.text == "false", node, "true or false")) value = node.text == "true";
}

void ReadValue(int& value, const Node& node, Reader& reader) {
    ReadNumber(value, node, reader);
}

void ReadValue(std::int64_t& value, const Node& node, Reader& reader) {
    ReadNumber(value, node, reader);
}

void ReadValue(float& value, const Node& node, Reader& reader) {
    ReadNumber(value, node, reader);
}

void ReadValue(double& value, const Node& node, Reader& reader) {
    ReadNumber(value, node, reader);
}

void ReadValue(std::string& value, const Node& node, Reader& reader) {
    if (reader.Expect(node.IsScalar(), node, "a text")) value = node.text;
}

void ReadValue(Vec2& value, const Node& node, Reader& reader) {
    ReadVector(value, node, reader);
}

void ReadValue(Vec3& value, const Node& node, Reader& reader) {
    ReadVector(value, node, reader);
}

void ReadValue(Quat& value, const Node& node, Reader& reader) {
    // A single number is refused here, because `ReadVector` would spread it over all three angles.
    if (!reader.Expect(node.IsList(), node, "[pitch, yaw, roll]")) return;
    Vec3 degrees(0);
    ReadVector(degrees, node, reader);
    value = FromEuler(degrees);
}

void ReadValue(Color& value, const Node& node, Reader& reader) {
    // A pair is a colour and its alpha: `[red, 0.5]` reads `red` first and then replaces its
    // alpha, so the order matters.
    if (node.IsList() && node.items.size() == 2) {
        ReadValue(value, node.items[0], reader);
        return ReadNumber(value.a, node.items[1], reader);
    }
    const auto color =
        node.text.starts_with('#') ? Color::FromHex(node.text) : reader.GetLibrary().FindColor(node.text);
    // The message asks for quotes because an unquoted `#` after a space starts a YAML comment and
    // leaves the value empty.
    if (reader.Expect(color.has_value(), node, "a quoted \"#RRGGBB\" or a colour of the palette")) value = *color;
}

void ReadValue(Curve& value, const Node& node, Reader& reader) {
    if (node.IsScalar()) {
        // A scalar names an ease, from which the curve is made; a list gives its keys one by one.
        Ease ease = Ease::Linear;
        ReadValue(ease, node, reader);
        value = ease;
        return;
    }

    std::vector<Vec2> points;
    ReadValue(points, node, reader);
    if (!node.IsList()) return;
    // Keys may share a time, so `[[0, 0], [1, 5], [1, 2]]` passes, but a time that goes back or an
    // empty list is reported and the curve keeps its value.
    const bool isInOrder = !points.empty() && std::ranges::is_sorted(points, {}, [](Vec2 point) { return point.x; });
    if (!reader.Expect(isInOrder, node, "[time, value] keys in order of time")) return;

    std::vector<Curve::Key> keys;
    keys.reserve(points.size());
    for (const Vec2& point : points) keys.push_back({point.x, point.y});
    value = Curve(std::move(keys));
}

}  // namespace engine
