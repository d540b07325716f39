/*
 * Turns the rule texts into token lists in Init, then builds a name by picking a random rule and
 * rolling each of its tokens in order.
 */
#include "game/match/roster/NameGenerator.h"

#include <algorithm>
#include <regex>
#include <stdexcept>

#include "engine/content/Fields.h"
#include "engine/core/Random.h"
#include "game/framework/helpers/Helper.h"
#include "game/match/roster/NameGeneratorAsset.h"

namespace game {

namespace {

// A percent is one or two digits or exactly 100, so it lies from 0 to 100; "%101end" does not
// match.
constexpr const char* TokenPattern = "%([0-9]{1,2}|100)([a-z]+)";

}  // namespace

void NameGenerator::Describe(engine::Fields& fields) {
    fields.Required("NameGeneratorAsset", NameGeneratorAsset);
}

void NameGenerator::Init() {
    // Cleared so that a repeated Init does not double the rules.
    _rules.clear();
    for (const std::string& text : NameGeneratorAsset->Rules) _rules.push_back(Parse(text));
}

std::string NameGenerator::GetNextRandomName() const {
    std::string name;
    for (const Token& token : Helper::Random(_rules)) {
        // The roll comes before the lookup: with 35 percent, a draw of 34 adds a syllable and 35
        // does not. A token of 0 never reaches RandomSyllable, so its set may be empty.
        if (engine::Random::Range(0, 100) < token.percent) name += RandomSyllable(token.key);
    }
    std::ranges::replace(name, '_', ' ');
    return name;
}

NameGenerator::Rule NameGenerator::Parse(const std::string& text) {
    const std::regex pattern(TokenPattern);
    Rule rule;
    // Each token must begin where the one before ended; what follows the last is not looked at.
    std::sregex_iterator match(text.begin(), text.end(), pattern, std::regex_constants::match_continuous);
    // "%50start-%10end" gives the single token {50, "start"}, since the dash breaks the run.
    for (; match != std::sregex_iterator(); ++match) rule.push_back({std::stoi(match->str(1)), match->str(2)});
    if (rule.empty()) throw std::invalid_argument("Rule " + text + " has incorrect format.");
    return rule;
}

std::string NameGenerator::RandomSyllable(const std::string& key) const {
    const std::vector<std::string>& syllables = NameGeneratorAsset->GetSyllableSet(key);
    if (syllables.empty()) throw std::logic_error("Syllable list for key:" + key + " is empty");
    return Helper::Random(syllables);
}

}  // namespace game
