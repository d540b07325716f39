#include "engine/content/Copier.h"

#include <stdexcept>

#include "engine/content/Fields.h"
#include "engine/content/Library.h"
#include "engine/scene/Component.h"

namespace engine {
namespace {

template <class T>
std::unique_ptr<T> MakeAnother(const T& original) {
    const Registry::Kind* kind = Library::Current().GetRegistry().Find(typeid(original));
    if (kind == nullptr) throw std::logic_error("cannot copy something whose class is not registered");
    std::unique_ptr<T> another(static_cast<T*>(kind->make()));
    another->SetSource(original.Source());
    return another;
}

}  // namespace

std::unique_ptr<Object> Copier::CopyTree(const Object& original) {
    // All objects and components first, so that every reference has its target when the fields are copied.
    Copier copier;
    std::unique_ptr<Object> copy = copier.CopyStructure(original);
    copier.CopyContents(original, *copy);
    return copy;
}

std::unique_ptr<Object> Copier::CopyStructure(const Object& original) {
    auto copy = std::make_unique<Object>(original.Name());
    copy->SetTag(original.Tag());
    copy->SetActive(original.IsActiveSelf());
    _copies[original.GetLife().Identity()] = copy.get();

    const Transform& from = original.GetTransform();
    Transform& to = copy->GetTransform();
    to.SetLocalPosition(from.LocalPosition());
    to.SetLocalRotation(from.LocalRotation());
    to.SetLocalScale(from.LocalScale());
    _copies[from.GetLife().Identity()] = &to;

    for (const auto& component : original.Components()) {
        _copies[component->GetLife().Identity()] = &copy->AddComponent(MakeAnother(*component));
    }
    for (const auto& child : original.Children()) copy->AddChild(CopyStructure(*child));
    return copy;
}

void Copier::CopyContents(const Object& original, Object& copy) const {
    for (std::size_t index = 0; index < original.Components().size(); ++index) {
        CopyFields(Fields::Of(*original.Components()[index]), Fields::Of(*copy.Components()[index]));
    }
    for (std::size_t index = 0; index < original.Children().size(); ++index) {
        CopyContents(*original.Children()[index], *copy.Children()[index]);
    }
}

void Copier::CopyFields(const Fields& from, const Fields& to) const {
    for (std::size_t index = 0; index < from.All().size(); ++index) {
        const Fields::Field& field = from.All()[index];
        field.operations->copy(field.value, to.All()[index].value, *this);
    }
}

std::shared_ptr<Authored> Copier::CopyRecord(const Authored& original) const {
    std::shared_ptr<Authored> copy = MakeAnother(original);
    CopyFields(Fields::Of(original), Fields::Of(*copy));
    return copy;
}

Tracked* Copier::CopyOf(Life original) const {
    if (!original.IsAlive()) return nullptr;
    const auto copy = _copies.find(original.Identity());
    return copy != _copies.end() ? copy->second : nullptr;
}

}  // namespace engine
