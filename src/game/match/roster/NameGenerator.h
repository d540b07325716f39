#pragma once

#include <string>
#include <vector>

#include "game/framework/core/Singleton.h"

namespace game {

class NameGeneratorAsset;

/// Invents player names for the rivals out of syllables.
class NameGenerator final : public Singleton<NameGenerator> {
public:
    void Describe(engine::Fields& fields) override;

    /// Throws at the first rule that does not begin with a token.
    void Init();

    std::string GetNextRandomName() const;

    const game::NameGeneratorAsset* NameGeneratorAsset = nullptr;

    struct Token {
        int percent = 0;
        std::string key;
    };
    using Rule = std::vector<Token>;

    /// Throws when the text does not begin with a token.
    static Rule Parse(const std::string& text);

private:
    std::string RandomSyllable(const std::string& key) const;

    std::vector<Rule> _rules;
};

}  // namespace game
