/*
 * Turns the nodes of a template or scene file into objects, nesting copies of other templates on
 * the way. Names, transforms and children are applied while walking the document, whereas
 * component nodes are queued and read by `Finish`, when the whole tree stands. Alongside,
 * `missingFields` gains the required fields of new components and of nested templates, and loses
 * those that a queued node gives. The queue points into the document, which must therefore outlive
 * the build, and `Finish` moves the tree out, so a builder serves one file.
 */
#include "engine/content/TreeBuilder.h"

#include <algorithm>
#include <cctype>
#include <utility>

#include "engine/content/Fields.h"
#include "engine/content/Library.h"
#include "engine/scene/Component.h"

namespace engine {
namespace {

constexpr std::string_view TemplateKey = "template";

// Starts from the property's present value, so one that cannot be read stays as it was. In a
// position such as `[1, x, 3]` only the bad axis keeps its old number.
template <class T>
T Read(T value, const Node& node, Library& library) {
    Reader reader(library);
    ReadValue(value, node, reader);
    return value;
}

}  // namespace

void Tree::RequireFields(const Library& library, Mistakes& mistakes) const {
    // Walks the objects instead of the unordered map, so that mistakes come in the order of the
    // tree.
    for (const Component* component : top->ComponentsBelow()) {
        const auto missing = missingFields.find(component);
        if (missing == missingFields.end()) continue;
        for (const std::string_view field : missing->second) {
            mistakes.Add(component->Source(), "the required field {} of {} is left out", field,
                         library.GetRegistry().Find(typeid(*component))->name);
        }
    }
}

Tree TreeBuilder::BuildTemplate(const Node& document, std::string_view defaultName) {
    _tree.top = BuildObject(document);
    // The test is on the document, not on the object: a template built on another one gets its own
    // default name, not the name copied from its base.
    if (document.Find("name") == nullptr) _tree.top->SetName(std::string(defaultName));
    return Finish();
}

Tree TreeBuilder::BuildScene(const Node& document) {
    _tree.top = std::make_unique<Object>("");
    for (const Node& entry : document.items) {
        if (entry.key == "objects") {
            AddChildren(*_tree.top, entry);
        } else {
            _library.GetMistakes().Add(entry.location, "unknown key {} (a scene has only objects)", entry.key);
        }
    }
    return Finish();
}

std::unique_ptr<Object> TreeBuilder::BuildObject(const Node& body) {
    const Node* base = body.Find(TemplateKey);
    std::unique_ptr<Object> object = base != nullptr ? CopyTemplate(*base) : nullptr;
    // If the template cannot be copied, a plain object takes its place, so the rest of the body is
    // still applied and checked.
    if (!object) object = std::make_unique<Object>("Object");
    // Applied after copying, so the body changes what the template gave, wherever `template`
    // stands among the entries.
    ApplyBody(*object, body);
    return object;
}

std::unique_ptr<Object> TreeBuilder::CopyTemplate(const Node& path) {
    const Tree* base = _library.NestTemplate(path);
    if (base == nullptr) return nullptr;

    std::unique_ptr<Object> copy = Copier::CopyTree(*base->top);
    const std::vector<Component*> originals = base->top->ComponentsBelow();
    const std::vector<Component*> copies = copy->ComponentsBelow();
    // `missingFields` is keyed by component address, so the entries have to be carried over to the
    // copies. This pairs originals and copies by index and relies on both trees listing their
    // components in the same order.
    for (std::size_t index = 0; index < originals.size(); ++index) {
        const auto missing = base->missingFields.find(originals[index]);
        if (missing == base->missingFields.end()) continue;
        _tree.missingFields[copies[index]] = missing->second;
        // A field that is still missing at the end is then reported where the template is nested,
        // as that file may supply it.
        copies[index]->SetSource(path.location);
    }
    return copy;
}

void TreeBuilder::ApplyBody(Object& object, const Node& body) {
    if (!Reader(_library).Expect(body.IsMap(), body, "an object")) return;
    for (const Node& entry : body.items) {
        // The first letter decides: `Light` is a component, `name` a property. The cast is needed
        // because `isupper` is undefined for negative characters, which non-ASCII text can
        // contain.
        if (std::isupper(static_cast<unsigned char>(entry.key[0])) != 0) {
            ApplyComponent(object, entry);
        } else if (entry.key != TemplateKey) {
            ApplyProperty(object, entry);
        }
    }
}

void TreeBuilder::ApplyProperty(Object& object, const Node& entry) {
    Transform& transform = object.GetTransform();
    const std::string& key = entry.key;
    if (key == "name") return object.SetName(Read(object.Name(), entry, _library));
    if (key == "tag") return object.SetTag(Read(object.Tag(), entry, _library));
    if (key == "active") return object.SetActive(Read(object.IsActiveSelf(), entry, _library));
    if (key == "position") return transform.SetLocalPosition(Read(transform.LocalPosition(), entry, _library));
    if (key == "rotation") return transform.SetLocalRotation(Read(transform.LocalRotation(), entry, _library));
    if (key == "scale") return transform.SetLocalScale(Read(transform.LocalScale(), entry, _library));
    // Children are added to those that came with the template. Entries are applied in written
    // order, so `overrides` finds the children listed above it.
    if (key == "children") return AddChildren(object, entry);
    if (key == "overrides") return ApplyOverrides(object, entry);
    _library.GetMistakes().Add(entry.location, "unknown key {}", key);
}

void TreeBuilder::ApplyComponent(Object& object, const Node& entry) {
    const Registry& registry = _library.GetRegistry();
    const Registry::Kind* kind = registry.Find(entry.key);
    std::unique_ptr<Authored> made = kind != nullptr ? kind->Make() : nullptr;
    // The registry also holds assets and records, which this cast turns away.
    auto* component = dynamic_cast<Component*>(made.get());
    if (component == nullptr) return _library.GetMistakes().Add(entry.location, "unknown component {}", entry.key);

    const std::type_info& type = typeid(*component);
    // An object has one component of each exact class here. Naming a class that the template
    // already brought changes that component, and the new instance has only served to tell the
    // type.
    const auto existing =
        std::ranges::find_if(object.Components(), [&](const auto& each) { return typeid(*each) == type; });
    if (existing != object.Components().end()) {
        component = existing->get();
    } else {
        object.AddComponent(std::unique_ptr<Component>(static_cast<Component*>(made.release())));
        const Fields fields = Fields::Of(*component);
        for (const Fields::Field& field : fields.All()) {
            // Every required field starts out as missing, and `Finish` strikes out those that are
            // given. A reused component keeps the list it already has.
            if (field.isRequired) _tree.missingFields[component].push_back(field.name);
        }
    }
    component->SetSource(entry.location);
    _unread.push_back({component, &entry});
}

void TreeBuilder::ApplyOverrides(Object& object, const Node& overrides) {
    Reader reader(_library);
    if (!reader.Expect(overrides.IsMap(), overrides, "a map from paths to changes")) return;
    for (const Node& change : overrides.items) {
        Object* target = object.FindChild(change.key);
        if (target == nullptr) {
            reader.Fail(change, "there is no object {} to override", change.key);
        } else if (change.Find(TemplateKey) != nullptr) {
            // `ApplyBody` skips the `template` key, so without this test it would be ignored
            // silently.
            reader.Fail(change, "an override cannot name a template; give it a child that does");
        } else {
            ApplyBody(*target, change);
        }
    }
}

void TreeBuilder::AddChildren(Object& parent, const Node& children) {
    if (!Reader(_library).Expect(children.IsList(), children, "a list of objects")) return;
    for (const Node& body : children.items) parent.AddChild(BuildObject(body));
}

Tree TreeBuilder::Finish() {
    // A component can be queued several times, by its own body and by overrides. The nodes are
    // read in that order, so the last one to give a field wins.
    for (const auto& [component, node] : _unread) {
        Fields fields = Fields::Of(*component);
        Reader(_library, &component->Owner(), _tree.top.get()).ReadSomeFields(fields, *node);

        const auto missing = _tree.missingFields.find(component);
        if (missing == _tree.missingFields.end()) continue;
        // A field counts as given once its key is present, even if its value was unreadable, since
        // reading has already reported that. If `a` and `b` are missing and the node has `a`, `b`
        // remains.
        std::erase_if(missing->second,
                      [given = node](std::string_view field) { return given->Find(field) != nullptr; });
        if (missing->second.empty()) _tree.missingFields.erase(missing);
    }
    return std::move(_tree);
}

}  // namespace engine
