#pragma once

#include <string>
#include <vector>

#include "engine/core/Event.h"
#include "engine/core/Log.h"
#include "engine/core/Ref.h"

namespace playtest {

class Diary;
class Survey;

/// Writes into the diary what really happens, from the log and from the world, and counts the error lines.
class Witness final : public engine::LogSink {
public:
    explicit Witness(Diary& diary) : _diary(diary) {}

    void Write(engine::LogLevel level, std::string_view message) override;

    /// After each scene load and each frame.
    void Look(const Survey& survey);

    int ErrorCount() const { return _errorCount; }

    /// What a player who finishes the campaign should have met, and this run has not.
    std::vector<std::string> UnmetKinds() const;

private:
    void NoteEvent(std::string_view event);
    void LookAtBuffs(const Survey& survey);
    void LookAtMatch(const Survey& survey);

    Diary& _diary;
    int _errorCount = 0;
    engine::Life _watchedBuffs;
    engine::Subscription _buffAdded;
};

}  // namespace playtest
