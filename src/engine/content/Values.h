#pragma once

#include <cstdint>
#include <memory>
#include <optional>
#include <string>
#include <type_traits>
#include <vector>

#include "engine/content/Copier.h"
#include "engine/content/Reader.h"
#include "engine/core/Color.h"
#include "engine/core/Curve.h"
#include "engine/core/Math.h"
#include "engine/core/OrderedMap.h"
#include "engine/core/Ref.h"
#include "engine/scene/Template.h"

/// How each type of field is read, copied and checked. A further type needs only its own `ReadValue`.
namespace engine {

template <class T>
void CopyValue(const T& from, T& to, const Copier& /*copier*/) {
    to = from;
}

template <class T>
void CheckValue(const T& /*value*/, Mistakes& /*mistakes*/) {}

void ReadValue(bool& value, const Node& node, Reader& reader);
void ReadValue(int& value, const Node& node, Reader& reader);
void ReadValue(std::int64_t& value, const Node& node, Reader& reader);
void ReadValue(float& value, const Node& node, Reader& reader);
void ReadValue(double& value, const Node& node, Reader& reader);
void ReadValue(std::string& value, const Node& node, Reader& reader);

/// `[x, y]` and `[x, y, z]`, or one number for all axes.
void ReadValue(Vec2& value, const Node& node, Reader& reader);
void ReadValue(Vec3& value, const Node& node, Reader& reader);

/// `[pitch, yaw, roll]` in degrees.
void ReadValue(Quat& value, const Node& node, Reader& reader);

/// "#RRGGBB", "#RRGGBBAA", a name from the palette, or `[name, alpha]`.
void ReadValue(Color& value, const Node& node, Reader& reader);

/// The name of an easing, or keys: `[[0, 0], [0.6, 1.2], [1, 1]]`.
void ReadValue(Curve& value, const Node& node, Reader& reader);

/// The name of a value, or a list of names for flags.
template <class E, class = std::enable_if_t<std::is_enum_v<E>>>
void ReadValue(E& value, const Node& node, Reader& reader) {
    if (const auto number = reader.ReadEnum(node, EnumNames<E>())) value = static_cast<E>(*number);
}

/// An asset: its resource path, or its fields written in place.
template <class T>
void ReadValue(const T*& value, const Node& node, Reader& reader) {
    value = static_cast<const T*>(reader.ReadAsset(node, Wanted::Of<T>()));
}

/// A template: its resource path.
template <class T>
void ReadValue(Template<T>& value, const Node& node, Reader& reader) {
    value = Template<T>(reader.ReadTemplate(node, Wanted::Of<T>()));
}

/// An object of the same file, its transform or its first component of class `T`, by the object's path: `.`,
/// `Child/Grandchild` and `../Sibling` from the component's own object, `/Top/Below` from the top of the file.
template <class T>
void ReadValue(Ref<T>& value, const Node& node, Reader& reader) {
    Tracked* target = reader.ReadReference(node, Wanted::Of<T>());
    value = target != nullptr ? Ref<T>(*target, dynamic_cast<T&>(*target)) : Ref<T>();
}

template <class T>
void CopyValue(const Ref<T>& from, Ref<T>& to, const Copier& copier) {
    Tracked* target = copier.CopyOf(from.GetLife());
    to = target != nullptr ? Ref<T>(*target, dynamic_cast<T&>(*target)) : from;
}

/// A `Record` of any kind that is a `T`: `{kind: SomeKind, ...}`, just `SomeKind`, or `null`.
template <class T>
void ReadValue(std::shared_ptr<T>& value, const Node& node, Reader& reader) {
    value = std::static_pointer_cast<T>(reader.ReadRecord(node, Wanted::Of<T>()));
}

template <class T>
void CopyValue(const std::shared_ptr<T>& from, std::shared_ptr<T>& to, const Copier& copier) {
    to = from ? std::static_pointer_cast<T>(copier.CopyRecord(*from)) : nullptr;
}

void CheckAuthored(const Authored& authored, Mistakes& mistakes);

template <class T>
void CheckValue(const std::shared_ptr<T>& value, Mistakes& mistakes) {
    if (value) CheckAuthored(*value, mistakes);
}

template <class T>
void ReadValue(std::optional<T>& value, const Node& node, Reader& reader) {
    if (node.IsNull()) return value.reset();
    ReadValue(value ? *value : value.emplace(), node, reader);
}

template <class T>
void CopyValue(const std::optional<T>& from, std::optional<T>& to, const Copier& copier) {
    if (!from) return to.reset();
    CopyValue(*from, to.emplace(), copier);
}

template <class T>
void CheckValue(const std::optional<T>& value, Mistakes& mistakes) {
    if (value) CheckValue(*value, mistakes);
}

template <class T>
void ReadValue(std::vector<T>& values, const Node& node, Reader& reader) {
    if (!reader.Expect(node.IsList(), node, "a list")) return;
    values = std::vector<T>(node.items.size());
    for (std::size_t index = 0; index < values.size(); ++index) ReadValue(values[index], node.items[index], reader);
}

template <class T>
void CopyValue(const std::vector<T>& from, std::vector<T>& to, const Copier& copier) {
    to = std::vector<T>(from.size());
    for (std::size_t index = 0; index < from.size(); ++index) CopyValue(from[index], to[index], copier);
}

template <class T>
void CheckValue(const std::vector<T>& values, Mistakes& mistakes) {
    for (const T& value : values) CheckValue(value, mistakes);
}

template <class T>
void ReadValue(OrderedMap<std::string, T>& values, const Node& node, Reader& reader) {
    if (!reader.Expect(node.IsMap(), node, "a map")) return;
    values.Clear();
    for (const Node& entry : node.items) ReadValue(values[entry.key], entry, reader);
}

template <class T>
void CopyValue(const OrderedMap<std::string, T>& from, OrderedMap<std::string, T>& to, const Copier& copier) {
    to.Clear();
    for (const auto& [key, value] : from) CopyValue(value, to[key], copier);
}

template <class T>
void CheckValue(const OrderedMap<std::string, T>& values, Mistakes& mistakes) {
    for (const auto& entry : values) CheckValue(entry.second, mistakes);
}

}  // namespace engine
