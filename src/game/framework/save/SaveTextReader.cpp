/*
 * Turns saved JSON text back into a GameState, checking every value before it is stored.
 * ReadSaveText parses the text, then a Reader walks the ListFields lists and makes a new Reader
 * for each value it finds, so overloads of Read pick the conversion by the member's type. Missing
 * keys keep their defaults and unknown keys are ignored, but a value of the wrong kind throws
 * UnreadableSave and abandons the whole state. The JSON type keeps members in text order, which
 * the check for a leading type name depends on.
 */
#include <algorithm>
#include <cmath>
#include <concepts>
#include <limits>
#include <utility>

#include <fmt/core.h>
#include <nlohmann/json.hpp>

#include "game/framework/save/SaveFields.h"
#include "game/framework/save/SaveText.h"

namespace game {

namespace {

using Json = nlohmann::ordered_json;

/// Far more than the state needs, and far less than would exhaust the stack.
constexpr int DeepestNesting = 64;

/// Reads one value of the text into one member of the state.
class Reader {
public:
    // Both arguments are kept by reference or view, so they must outlive the Reader.
    Reader(const Json& json, std::string_view key) : _json(json), _key(key) {}

    template <class T>
    void operator()(std::string_view key, T& member) const {
        // An absent key is no error: a member added after the text was written simply keeps its
        // default.
        if (const auto found = _json.find(key); found != _json.end()) Reader(*found, key).Read(member);
    }

    void Derived(std::string_view /*key*/, auto /*value*/) const {}

    template <class State>
    requires std::is_class_v<State>
    void Read(State& state) const {
        if (_json.is_null()) return;
        const Json* typeName = TypeName();
        // A type name is optional here, but one that is present must match exactly.
        Expect(typeName == nullptr || *typeName == SavedTypeName<State>(), "of its own type");
        ListFields(state, *this);
    }

private:
    void Read(bool& flag) const {
        Expect(_json.is_boolean(), "true or false");
        flag = _json.get<bool>();
    }

    /// A whole number may also be written with a point or an exponent (2.0, 1e3), as other writers do.
    template <std::signed_integral Integer>
    void Read(Integer& number) const {
        if (_json.is_number_float()) return ReadWholeFloat(number);
        // The library holds non-negative whole numbers as unsigned and negative ones as signed, so
        // each is compared in its own type. For an int, 3000000000 is refused here instead of
        // wrapping to a negative number.
        const bool fits = _json.is_number_unsigned()
                              ? std::in_range<Integer>(_json.get<std::uint64_t>())
                              : _json.is_number_integer() && std::in_range<Integer>(_json.get<std::int64_t>());
        Expect(fits, "a whole number within its range");
        number = _json.get<Integer>();
    }

    template <std::signed_integral Integer>
    void ReadWholeFloat(Integer& number) const {
        // The least value is a power of two, so both bounds are exact as doubles.
        const auto least = static_cast<double>(std::numeric_limits<Integer>::min());
        const double value = _json.get<double>();
        // For a 32-bit int the bounds are -2147483648 and, exclusive, 2147483648. So 1e3 gives
        // 1000, while 2.5 and 2147483648.0 are refused. The cast below is defined only for values
        // inside these bounds.
        Expect(value == std::trunc(value) && value >= least && value < -least, "a whole number within its range");
        number = static_cast<Integer>(value);
    }

    template <std::floating_point Number>
    void Read(Number& number) const {
        Expect(_json.is_number(), "a number");
        number = _json.get<Number>();
        // This is tested after the conversion, since a number may fit a double but not a float:
        // 1e39 becomes infinity in a float member and is refused.
        Expect(std::isfinite(number), "within its range");
    }

    void Read(SavedString& text) const {
        if (_json.is_null()) return text.reset();
        Expect(_json.is_string(), "a string");
        text = _json.get<std::string>();
    }

    void Read(SavedStrings& texts) const {
        if (_json.is_null()) return;
        Expect(_json.is_array(), "a list");
        // A null element still takes its place in the list, as an empty SavedString.
        for (const Json& element : _json) Reader(element, _key).Read(texts.emplace_back());
    }

    template <class Key, class Value>
    void Read(engine::OrderedMap<Key, Value>& map) const {
        if (_json.is_null()) return;
        Expect(_json.is_object(), "an object");
        for (const auto& [key, value] : _json.items()) {
            // A null entry is skipped before its key is parsed, so it adds nothing to the map and
            // its key may even be unknown. Other entries are created with defaults and then
            // filled.
            if (!value.is_null()) Reader(value, _key).Read(map[ToKey<Key>(key)]);
        }
    }

    template <class State>
    void Read(std::shared_ptr<State>& state) const {
        if (_json.is_null()) return;
        state = std::make_shared<State>();
        Read(*state);
    }

    void Read(std::shared_ptr<BuildingState>& state) const {
        const Json* typeName = TypeName();
        // The explicit template argument selects the general pointer overload above. A plain
        // Read(state) would choose this function again and never end.
        if (typeName == nullptr || *typeName == SavedTypeName<BuildingState>()) return Read<BuildingState>(state);

        const bool isKnown = AnyBuildingKind([&]<class Kind>(Kind building) {
            if (*typeName != SavedTypeName<Kind>()) return false;
            ListFields(building, *this);
            // The filled object is moved into a pointer of its concrete class, so a later
            // dynamic_cast by the writer finds the same kind.
            state = std::make_shared<Kind>(std::move(building));
            return true;
        });
        Expect(isKnown, "of a known kind of building");
    }

    template <class Key>
    Key ToKey(const std::string& text) const {
        if constexpr (std::is_enum_v<Key>) {
            const std::optional<Key> key = engine::ParseEnum<Key>(text);
            Expect(key.has_value(), "keyed by known names");
            return *key;
        } else {
            return text;
        }
    }

    /// The class that an object names, which counts only as its first member.
    const Json* TypeName() const {
        // Callers rely on this check too: it rejects numbers, lists and strings before any field
        // is looked up.
        Expect(_json.is_object(), "an object");
        return !_json.empty() && _json.begin().key() == SavedTypeKey ? &_json.front() : nullptr;
    }

    void Expect(bool holds, std::string_view what) const {
        // The key is that of the nearest named member. Entries of lists and maps pass on their
        // container's key, so a bad entry is reported under the container.
        if (!holds) throw UnreadableSave(fmt::format("{} is not {}", _key, what));
    }

    const Json& _json;
    std::string_view _key;
};

Json Parse(std::string_view text) {
    const auto limitDepth = [](int depth, Json::parse_event_t, Json&) {
        // The exception leaves the parser from inside the callback; the false passed to parse only
        // silences the library's own syntax errors.
        if (depth > DeepestNesting) throw UnreadableSave("it is nested too deeply");
        return true;
    };
    Json json = Json::parse(text, limitDepth, false);
    // Broken syntax yields a discarded value, which is not an object either, so this one test
    // covers both cases.
    if (!json.is_object()) throw UnreadableSave("it is not a JSON object");
    return json;
}

}  // namespace

GameState ReadSaveText(std::string_view text) {
    const Json json = Parse(text);
    GameState state;
    Reader(json, "GameState").Read(state);

    // A set holds each entry once, whatever the text repeats.
    SavedStrings& mined = state.MiningObjectsState.CompletedMiningObjects;
    // The list is emptied first and refilled in order, so the first of each repeated entry stays:
    // a, b, a becomes a, b.
    for (SavedString& guid : std::exchange(mined, {})) {
        if (std::ranges::find(mined, guid) == mined.end()) mined.push_back(std::move(guid));
    }
    return state;
}

}  // namespace game
