/*
 * Turns a GameState into compact JSON by appending to one string. WriteSaveText starts a Writer,
 * which passes itself to ListFields; each field comes back through operator(), which writes
 * separator, key and value and descends into nested types through the overloads of Write. Commas
 * are decided by the last character written, so the pieces must be appended strictly in order.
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

/// Puts the text together piece by piece, because the JSON library would widen floats ("0.10000000149011612").
class Writer {
public:
    template <class T>
    void operator()(std::string_view key, T& value) {
        Separate();
        WriteString(key);
        _text += ':';
        Write(value);
    }

    // Derived figures look like saved members in the text; only the reader tells them apart, by
    // ignoring them.
    void Derived(std::string_view key, auto value) { (*this)(key, value); }

    template <class State>
    requires std::is_class_v<State>
    void Write(State& state) {
        _text += '{';
        ListFields(state, *this);
        _text += '}';
    }

    // Moves the text out, so it is the last call on a Writer.
    std::string TakeText() { return std::move(_text); }

private:
    // This also serves bool, which fmt prints as true or false, just as JSON spells them.
    void Write(std::integral auto value) { _text += fmt::format("{}", value); }

    /// JSON has no infinity and no not-a-number, and either would make the whole text unreadable.
    template <std::floating_point Number>
    void Write(Number value) {
        constexpr Number Largest = std::numeric_limits<Number>::max();
        // NaN becomes 0 and an infinity the largest finite value of its sign. The format gives the
        // shortest digits that read back as the same number.
        const std::string digits = fmt::format("{}", std::isnan(value) ? 0 : std::clamp(value, -Largest, Largest));
        _text += digits;
        // Keeps whole values recognisable as floating-point: 5 is written as 5.0, while 0.1 and
        // 1e+20 stay as they are.
        if (digits.find_first_of(".e") == std::string::npos) _text += ".0";
    }

    void Write(SavedString& text) { text ? WriteString(*text) : WriteNull(); }

    void Write(SavedStrings& texts) {
        _text += '[';
        for (SavedString& text : texts) {
            Separate();
            Write(text);
        }
        _text += ']';
    }

    template <class Key, class Value>
    void Write(engine::OrderedMap<Key, Value>& map) {
        _text += '{';
        for (auto& [key, value] : map) {
            if constexpr (std::is_enum_v<Key>) {
                (*this)(engine::NameOf(key), value);
            } else {
                (*this)(key, value);
            }
        }
        _text += '}';
    }

    template <class State>
    void Write(std::shared_ptr<State>& state) {
        state ? Write(*state) : WriteNull();
    }

    void Write(BuildingState& state) {
        _text += '{';
        const bool hasKind = AnyBuildingKind([&]<class Kind>(const Kind&) {
            Kind* ofKind = dynamic_cast<Kind*>(&state);
            if (ofKind == nullptr) return false;
            // The type name must be written before any field, because the reader accepts it only
            // as the first member.
            Derived(SavedTypeKey, SavedString(SavedTypeName<Kind>()));
            ListFields(*ofKind, *this);
            return true;
        });
        // A plain BuildingState, or a class not listed, gets no type name and is read back as the
        // base class.
        if (!hasKind) ListFields(state, *this);
        _text += '}';
    }

    /// Bytes that are not UTF-8 become the replacement character.
    void WriteString(std::string_view text) {
        _text += nlohmann::json(text).dump(-1, ' ', false, nlohmann::json::error_handler_t::replace);
    }

    void WriteNull() { _text += "null"; }

    void Separate() {
        // A string value ending in a brace cannot mislead this test, since its closing quote comes
        // last.
        if (!_text.ends_with('{') && !_text.ends_with('[')) _text += ',';
    }

    std::string _text;
};

}  // namespace

std::string WriteSaveText(const GameState& state) {
    Writer writer;
    writer.Write(const_cast<GameState&>(state));  // The field lists also serve the reader; writing changes nothing.
    return writer.TakeText();
}

}  // namespace game
