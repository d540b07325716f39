/*
 * Matches the entries of a map against the fields that a class describes, and turns nodes into
 * records, assets, templates and references to objects. Each entry is looked up by its key and
 * passed to the field's own read operation together with this reader, so nested values come back
 * through the same methods. Mistakes are collected rather than thrown, which lets one pass report
 * several. Classes, assets and templates come from the library; objects are searched from the
 * owner or the root.
 */
#include "engine/content/Reader.h"

#include <algorithm>
#include <bit>

#include "engine/content/Fields.h"
#include "engine/content/Library.h"
#include "engine/scene/Component.h"

namespace engine {
namespace {

constexpr std::string_view KindKey = "kind";

std::string Shown(const Node& node) {
    if (node.IsScalar()) return fmt::format("\"{}\"", node.text);
    if (node.IsNull()) return "nothing";
    return node.IsList() ? fmt::format("a list of {}", node.items.size()) : "a map";
}

template <class Names>
std::string Joined(const Names& names) {
    std::string text;
    for (const std::string_view name : names) {
        // Empty names are gaps in an enum's table, so "A", "", "B" is shown as "A, B".
        if (!name.empty()) text.append(text.empty() ? "" : ", ").append(name);
    }
    return text;
}

/// Every value that has a name is one bit or none, so that combining two cannot give a third by accident.
bool AreFlags(std::span<const std::string_view> names) {
    // The index is the value: names at 1, 2 and 4 pass, a name at 3 does not. Value 0 sets no bit,
    // so it is not tested.
    for (std::size_t value = 1; value < names.size(); ++value) {
        if (!names[value].empty() && !std::has_single_bit(value)) return false;
    }
    return true;
}

}  // namespace

Reader::Reader(Library& library, Object* owner, Object* root)
    : _library(library), _mistakes(library.GetMistakes()), _owner(owner), _root(root) {}

bool Reader::Expect(bool holds, const Node& node, std::string_view what) {
    // Entries of a map are introduced by their key, as in `speed: expected a number but found
    // "fast"`. Elements of a list have no key and start at "expected".
    if (!holds) Fail(node, "{}{}expected {} but found {}", node.key, node.key.empty() ? "" : ": ", what, Shown(node));
    return holds;
}

void Reader::ReadFields(Fields& fields, const Node& node) {
    ReadSomeFields(fields, node);
    RequireFields(fields, node);
}

void Reader::ReadSomeFields(Fields& fields, const Node& node) {
    // A null node passes quietly as a map without entries; `ReadFields` then still reports each
    // required field.
    if (node.IsNull() || !Expect(node.IsMap(), node, "a map of fields")) return;
    for (const Node& entry : node.items) ReadEntry(fields, entry);
}

// The node may be just the scalar that names the kind. It has no entries then, so each required
// field is reported as left out.
void Reader::ReadFieldsOfKind(Authored& authored, const Node& node) {
    authored.SetSource(node.location);
    Fields fields = Fields::Of(authored);
    for (const Node& entry : node.items) {
        if (entry.key != KindKey) ReadEntry(fields, entry);
    }
    RequireFields(fields, node);
}

void Reader::ReadEntry(Fields& fields, const Node& entry) {
    const auto field = std::ranges::find(fields.All(), entry.key, &Fields::Field::name);
    if (field == fields.All().end()) {
        std::vector<std::string_view> known;
        for (const Fields::Field& each : fields.All()) known.push_back(each.name);
        return Fail(entry, "unknown key {} (known here: {})", entry.key, known.empty() ? "none" : Joined(known));
    }
    // `RequireFields` looks only for the key, so a required field that is present but empty has to
    // be caught here.
    if (field->isRequired && entry.IsNull()) return Fail(entry, "the required field {} is empty", entry.key);
    field->operations->read(field->value, entry, *this);
}

void Reader::RequireFields(const Fields& fields, const Node& node) {
    for (const Fields::Field& field : fields.All()) {
        if (field.isRequired && node.Find(field.name) == nullptr) {
            Fail(node, "the required field {} is left out", field.name);
        }
    }
}

std::optional<int> Reader::ReadEnum(const Node& node, std::span<const std::string_view> names) {
    if (node.IsList() && AreFlags(names)) {
        int flags = 0;
        // With "A" at 1 and "C" at 4, `[A, C]` gives 5. An unreadable item is reported and adds no
        // bits, and an empty list gives 0.
        for (const Node& item : node.items) flags |= ReadEnum(item, names).value_or(0);
        return flags;
    }
    const auto name = std::ranges::find(names, node.text);
    // Lists, maps and nulls have an empty text, which must not match a gap in the names.
    if (!node.text.empty() && name != names.end()) return static_cast<int>(name - names.begin());
    Expect(false, node, "one of " + Joined(names));
    return std::nullopt;
}

std::unique_ptr<Authored> Reader::MakeKind(const Node& node, const Wanted& wanted) {
    const Registry& registry = _library.GetRegistry();
    // A scalar is itself the name of the kind and a map gives it under `kind`. Without a name the
    // wanted class is made, provided that the node is a map and the class is registered.
    const Node* name = node.IsScalar() ? &node : node.Find(KindKey);
    const Registry::Kind* kind = name != nullptr ? registry.Find(name->text) : registry.Find(*wanted.type);
    if (name == nullptr && !Expect(node.IsMap() && kind != nullptr, node, "a map with a kind")) return nullptr;
    if (kind == nullptr) {
        Fail(*name, "unknown kind {}", name->text);
        return nullptr;
    }

    std::unique_ptr<Authored> made = kind->Make();
    // The registry knows only names and factories, so whether the kind fits is tested on the new
    // instance, which is discarded if it does not.
    if (wanted.accepts(*made)) return made;
    Fail(node, "{} is not a kind of {}", kind->name, wanted.name);
    return nullptr;
}

std::shared_ptr<Authored> Reader::ReadRecord(const Node& node, const Wanted& wanted) {
    if (node.IsNull()) return nullptr;
    std::shared_ptr<Authored> record = MakeKind(node, wanted);
    if (record) ReadFieldsOfKind(*record, node);
    return record;
}

const Asset* Reader::ReadAsset(const Node& node, const Wanted& wanted) {
    if (node.IsNull()) return nullptr;
    // A map defines an asset on the spot; a scalar is the path of one that has its own place.
    if (node.IsMap()) return _library.AddAssetInPlace(node, wanted);
    if (!Expect(node.IsScalar(), node, "the path of an asset")) return nullptr;

    const Asset* asset = _library.ReferToAsset(node.text);
    if (asset == nullptr) {
        Fail(node, "there is no asset {}", node.text);
    } else if (!wanted.accepts(*asset)) {
        Fail(node, "{} is not a kind of {}", node.text, wanted.name);
        return nullptr;
    }
    return asset;
}

const TemplateSlot* Reader::ReadTemplate(const Node& node, const Wanted& wanted) {
    if (node.IsNull() || !Expect(node.IsScalar(), node, "the path of a template")) return nullptr;

    const TemplateSlot* slot = _library.ReferToTemplate(node.text);
    if (slot == nullptr) {
        Fail(node, "there is no template {}", node.text);
    } else if (*wanted.type != typeid(Object)) {
        // The slot is returned at once and its top object is examined only when the deferred check
        // runs. The path, location and wanted class are captured by value so that the check does
        // not depend on the node, but the slot and the mistakes must still exist by then.
        _library.Defer([&mistakes = _mistakes, slot, wanted, path = node.text, where = node.location] {
            const auto isWanted = [&](const auto& component) { return wanted.accepts(*component); };
            if (std::ranges::any_of(slot->top->Components(), isWanted)) return;
            mistakes.Add(where, "the top object of {} has no {}", path, wanted.name);
        });
    }
    return slot;
}

Tracked* Reader::ReadReference(const Node& node, const Wanted& wanted) {
    if (node.IsNull() || !Expect(node.IsScalar(), node, "the path of an object")) return nullptr;
    if (_owner == nullptr) {
        Fail(node, "an asset cannot refer to the object {}", node.text);
        return nullptr;
    }

    // The text is passed on with its leading slash; the slash here only selects where the search
    // starts.
    Object* object = (node.text.starts_with('/') ? _root : _owner)->FindChild(node.text);
    if (object == nullptr) {
        Fail(node, "there is no object {}", node.text);
        return nullptr;
    }
    // Objects and transforms are answered directly. For other classes the first component that
    // fits is taken, so a derived class counts as well.
    if (*wanted.type == typeid(Object)) return object;
    if (*wanted.type == typeid(Transform)) return &object->GetTransform();
    for (const auto& component : object->Components()) {
        if (wanted.accepts(*component)) return component.get();
    }
    Fail(node, "the object {} has no {}", node.text, wanted.name);
    return nullptr;
}

}  // namespace engine
