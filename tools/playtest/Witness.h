#pragma once

#include <memory>
#include <string>
#include <vector>

#include "engine/core/Event.h"
#include "engine/core/Log.h"
#include "engine/core/Ref.h"

namespace game {
class AbilityUnit;
class UnitData;
}  // namespace game

namespace playtest {

class Diary;
class Survey;

/// Writes into the diary what really happens, from the log and from the world, and counts the error lines.
class Witness final : public engine::LogSink {
public:
    explicit Witness(Diary& diary) : _diary(diary) {}

    void Write(engine::LogLevel level, std::string_view message) override;

    /// Several times a second.
    void Look(const Survey& survey);

    /// After each frame, since some abilities are over within one.
    void Glance();

    int ErrorCount() const { return _errorCount; }

    /// What a player who finishes the campaign should have met, and this run has not.
    std::vector<std::string> UnmetKinds() const;

private:
    void NoteEvent(std::string_view event);
    void LookAtSights(const Survey& survey);
    void LookAtBuffs(const Survey& survey);
    void LookAtMatch(const Survey& survey);
    void LookAtBase(const Survey& survey);

    Diary& _diary;
    int _errorCount = 0;
    float _heroHp = 0;  ///< At the last look, to tell a blow.
    float _heroMaxHp = 0;
    std::vector<engine::Ref<const game::AbilityUnit>> _abilityUnits;
    std::weak_ptr<game::UnitData> _watchedBoss;
    engine::Life _watchedBuffs;
    engine::Subscription _buffAdded;
};

}  // namespace playtest
