/*
 * Supplies the name rules and syllable sets, and checks that they fit together. The constructor
 * fills both with built-in defaults, and Describe exposes them as optional fields. Check tests
 * each rule with the same NameGenerator::Parse that reads it for naming. GetSyllableSet hands out
 * a reference into the asset, not a copy, so the asset has to outlive its use.
 */
#include "game/match/roster/NameGeneratorAsset.h"

#include <iterator>
#include <sstream>
#include <stdexcept>

#include "engine/content/Fields.h"
#include "engine/content/Mistakes.h"
#include "game/match/roster/NameGenerator.h"

namespace game {

namespace {

// Start, vowel and end are certain, and the two middles are rolled apart: 58.5 percent of names
// have no middle (0.65 * 0.9) and 3.5 percent have both. "Bal", "a" and "dor" give "Balador".
constexpr const char* DefaultRule = "%100start%100vowels%35middle%10middle%100end";

constexpr const char* DefaultVowels = "a e i o u y";
constexpr const char* DefaultConsonants =
    "b c ch ck cz d dh f g gh h j k kh l m n p ph q r rh s sh t th ts tz v w x z zh";
// The adjacent literals join into one text, so each part but the last needs its closing space;
// without it "Daim" and "Dair" would become one syllable.
constexpr const char* DefaultStart =
    "Aer Al Am An Ar Arm Arth B Bal Bar Be Bel Ber Bok Bor Bran Breg Bren Brod Cam Chal Cham Ch Cuth Dag Daim "
    "Dair Del Dr Dur Duv Ear Elen Er Erel Erem Fal Ful Gal G Get Gil Gor Grin Gun H Hal Han Har Hath Hett Hur Iss "
    "Khel K Kor Lel Lor M Mal Man Mard N Ol Radh Rag Relg Rh Run Sam Tarr T Tor Tul Tur Ul Ulf Unr Ur Urth Yar Z "
    "Zan Zer";
constexpr const char* DefaultMiddle =
    "de do dra du duna ga go hara kaltho la latha le ma nari ra re rego ro rodda romi rui sa to ya zila";
constexpr const char* DefaultEnd =
    "bar bers blek chak chik dan dar das dig dil din dir dor dur fang fast gar gas gen gorn grim gund had hek "
    "hell hir hor kan kath khad kor lach lar ldil ldir leg len lin mas mnir ndil ndur neg nik ntir rab rach rain "
    "rak ran rand rath rek rig rim rin rion sin sta stir sus tar thad thel tir von vor yon zor";

// Splits at whitespace, so a syllable cannot hold a space itself; NameGenerator turns an
// underscore into one.
std::vector<std::string> Words(const char* text) {
    std::istringstream stream(text);
    return {std::istream_iterator<std::string>(stream), {}};
}

}  // namespace

NameGeneratorAsset::NameGeneratorAsset() : Rules{DefaultRule} {
    _syllableSets["vowels"] = Words(DefaultVowels);
    _syllableSets["consonants"] = Words(DefaultConsonants);
    _syllableSets["start"] = Words(DefaultStart);
    _syllableSets["middle"] = Words(DefaultMiddle);
    _syllableSets["end"] = Words(DefaultEnd);
}

void NameGeneratorAsset::Describe(engine::Fields& fields) {
    fields.Optional("Rules", Rules);
    fields.Optional("_syllableSets", _syllableSets);
}

// The rivals are named as the match starts, and a rule that cannot be drawn from stops that start.
void NameGeneratorAsset::Check(engine::Mistakes& mistakes) const {
    if (Rules.empty()) mistakes.Add(Source(), "Rules needs at least one rule");
    for (const std::string& text : Rules) {
        NameGenerator::Rule rule;
        try {
            rule = NameGenerator::Parse(text);
        } catch (const std::invalid_argument& failure) {
            // The rule is still empty here, so the token loop below does nothing and the check
            // goes on with the next text.
            mistakes.Add(Source(), "{}", failure.what());
        }
        for (const NameGenerator::Token& token : rule) {
            const auto* syllables = _syllableSets.Find(token.key);
            // A missing set is reported even for a token of 0 percent, while an empty set passes
            // there because it is never drawn from.
            if (syllables == nullptr) {
                mistakes.Add(Source(), "the rule {} names no syllable set \"{}\"", text, token.key);
            } else if (syllables->empty() && token.percent > 0) {
                mistakes.Add(Source(), "the rule {} draws from the empty syllable set \"{}\"", text, token.key);
            }
        }
    }
}

const std::vector<std::string>& NameGeneratorAsset::GetSyllableSet(const std::string& key) const {
    if (const auto* syllables = _syllableSets.Find(key)) return *syllables;
    throw std::out_of_range("there is no syllable set with the key \"" + key + "\"");
}

}  // namespace game
