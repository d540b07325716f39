/*
 * Turns YAML text into a tree of nodes by listening to the events of yaml-cpp's parser. Lists and
 * maps that have begun wait on a stack; a finished value goes into the innermost of them, or
 * becomes the document when none is open. Values with an anchor are also kept as copies, from
 * which aliases are filled in. Malformed YAML arrives as an exception and ends the parse with one
 * mistake and no result, whereas a bad or repeated map key costs only its own entry.
 */
#include "engine/content/Node.h"

#include <algorithm>
#include <map>
#include <sstream>
#include <utility>

#include <yaml-cpp/eventhandler.h>
#include <yaml-cpp/exceptions.h>
#include <yaml-cpp/parser.h>

#include "engine/content/Mistakes.h"

namespace engine {
namespace {

constexpr std::string_view MergeKey = "<<";

/// Builds nodes straight from the parser's events, which is much quicker than going through the library's own tree.
class Builder final : public YAML::EventHandler {
public:
    Builder(const std::string& file, Mistakes& mistakes) : _file(file), _mistakes(mistakes) {
        _document.location = {&file, 1};
    }

    Node TakeDocument() { return std::move(_document); }

    void OnDocumentStart(const YAML::Mark& mark) override {
        // `exchange` returns the earlier flag, so the first document passes and a second one
        // throws.
        if (std::exchange(_hasBegun, true)) throw YAML::ParserException(mark, "a file holds only one document");
    }
    void OnDocumentEnd() override {}

    void OnNull(const YAML::Mark& mark, YAML::anchor_t anchor) override { Add(Make(Node::Type::Null, mark), anchor); }

    void OnScalar(const YAML::Mark& mark, const std::string&, YAML::anchor_t anchor, const std::string& text) override {
        Node node = Make(Node::Type::Scalar, mark);
        node.text = text;
        Add(std::move(node), anchor);
    }

    void OnAlias(const YAML::Mark& mark, YAML::anchor_t anchor) override {
        const auto anchored = _anchored.find(anchor);
        // The anchor of a list or map is recorded when that node closes, so in `&a [*a]` the alias
        // finds nothing yet.
        if (anchored == _anchored.end()) throw YAML::ParserException(mark, "an alias stands inside its own anchor");
        Add(anchored->second, YAML::NullAnchor);
    }

    void OnSequenceStart(const YAML::Mark& mark, const std::string&, YAML::anchor_t anchor,
                         YAML::EmitterStyle::value) override {
        _open.push_back({Make(Node::Type::List, mark), anchor, std::nullopt});
    }
    void OnSequenceEnd() override { Close(); }

    void OnMapStart(const YAML::Mark& mark, const std::string&, YAML::anchor_t anchor,
                    YAML::EmitterStyle::value) override {
        _open.push_back({Make(Node::Type::Map, mark), anchor, std::nullopt});
    }
    void OnMapEnd() override {
        // Merging comes before closing, since closing stores the anchored copy, which must already
        // hold the merged entries.
        Merge(_open.back().node);
        Close();
    }

private:
    struct OpenNode {
        Node node;
        YAML::anchor_t anchor;
        std::optional<Node> key;  ///< In a map, the key whose value comes next.
    };

    Node Make(Node::Type type, const YAML::Mark& mark) const {
        Node node;
        node.type = type;
        node.location = {&_file, mark.line + 1};
        return node;
    }

    void Close() {
        OpenNode closed = std::move(_open.back());
        // Popped before `Add`, which would otherwise take the closed node for its own parent.
        _open.pop_back();
        Add(std::move(closed.node), closed.anchor);
    }

    void Add(Node node, YAML::anchor_t anchor) {
        // Copied before the moves below empty the node.
        if (anchor != YAML::NullAnchor) _anchored[anchor] = node;
        if (_open.empty()) {
            _document = std::move(node);
        } else if (_open.back().node.IsList()) {
            _open.back().node.items.push_back(std::move(node));
        } else if (!_open.back().key) {
            _open.back().key = std::move(node);
        } else {
            // Taking the key out leaves it unset, so the map's next value is read as a key again.
            AddEntry(_open.back().node, *std::exchange(_open.back().key, std::nullopt), std::move(node));
        }
    }

    // A rejected key drops its value too, so of two equal keys the first wins. The entry takes the
    // key's line, as the value may begin further down.
    void AddEntry(Node& map, Node key, Node value) {
        if (!key.IsScalar()) return _mistakes.Add(key.location, "a key must be a name");
        if (map.Find(key.text) != nullptr) return _mistakes.Add(key.location, "the key {} is given twice", key.text);
        value.key = std::move(key.text);
        value.location = key.location;
        map.items.push_back(std::move(value));
    }

    /// Replaces `<<: *other` by the other map's entries that this one lacks.
    static void Merge(Node& map) {
        // This runs at the end of the map, so the map's own entries win wherever `<<` stands:
        // `{<<: {a: 1, b: 2}, b: 3}` becomes b: 3, a: 1. A `<<` whose value is not a map stays an
        // ordinary entry.
        const auto merge = std::ranges::find(map.items, MergeKey, &Node::key);
        if (merge == map.items.end() || !merge->IsMap()) return;

        Node other = std::move(*merge);
        map.items.erase(merge);
        for (Node& entry : other.items) {
            if (map.Find(entry.key) == nullptr) map.items.push_back(std::move(entry));
        }
    }

    const std::string& _file;
    Mistakes& _mistakes;
    Node _document;
    std::vector<OpenNode> _open;
    std::map<YAML::anchor_t, Node> _anchored;
    bool _hasBegun = false;
};

}  // namespace

std::optional<Node> Node::Parse(const std::string& yaml, const std::string& file, Mistakes& mistakes) {
    try {
        std::istringstream stream(yaml);
        YAML::Parser parser(stream);
        Builder builder(file, mistakes);
        // The second call is there to find a second document, whose start makes the builder throw.
        if (parser.HandleNextDocument(builder)) parser.HandleNextDocument(builder);
        return builder.TakeDocument();
    } catch (const YAML::Exception& failure) {
        // The library counts lines from 0 and uses -1 for an unknown place: 4 is shown as 5, and
        // -1 as 1.
        mistakes.Add({&file, std::max(failure.mark.line, 0) + 1}, "malformed YAML: {}", failure.msg);
        return std::nullopt;
    }
}

const Node* Node::Find(std::string_view name) const {
    if (!IsMap()) return nullptr;
    // The result points into `items`, so it holds only until that vector changes.
    const auto entry = std::ranges::find(items, name, &Node::key);
    return entry != items.end() ? &*entry : nullptr;
}

}  // namespace engine
