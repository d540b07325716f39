#pragma once

#include <string>
#include <vector>

#include "engine/content/Authored.h"
#include "engine/core/OrderedMap.h"

namespace game {

/// The rules and syllables of the rivals' names. A rule is a run of tokens such as "%35middle": with that chance in
/// percent, one syllable of that set.
class NameGeneratorAsset final : public engine::Asset {
public:
    NameGeneratorAsset();

    void Describe(engine::Fields& fields) override;
    void Check(engine::Mistakes& mistakes) const override;

    /// Throws when there is no set of that key.
    const std::vector<std::string>& GetSyllableSet(const std::string& key) const;

    std::vector<std::string> Rules;

private:
    engine::OrderedMap<std::string, std::vector<std::string>> _syllableSets;
};

}  // namespace game
