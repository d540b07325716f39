#include "engine/content/Fields.h"

namespace engine {

void Fields::Add(const Field& field) {
    constexpr std::size_t UsualCount = 16;
    if (_fields.empty()) _fields.reserve(UsualCount);
    _fields.push_back(field);
}

void Fields::Check(Mistakes& mistakes) const {
    for (const Field& field : _fields) field.operations->check(field.value, mistakes);
}

void CheckAuthored(const Authored& authored, Mistakes& mistakes) {
    try {
        authored.Check(mistakes);
    } catch (const std::exception& failure) {
        mistakes.Add(authored.Source(), "could not be checked: {}", failure.what());
    }
    Fields::Of(authored).Check(mistakes);
}

}  // namespace engine
