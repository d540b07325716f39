#pragma once

#include <cstdint>
#include <memory>

#include "engine/core/Event.h"

namespace game {

class BuffAsset;
class Health;
class Player;
struct BuffState;

/// A buff in effect. It writes whatever must survive a restart straight into its saved record.
class Buff {
public:
    Buff(const Buff&) = delete;
    Buff& operator=(const Buff&) = delete;
    virtual ~Buff() = default;

    const game::BuffAsset& BuffAsset() const { return _buffAsset; }

    virtual bool IsFinished() const = 0;
    virtual void Activate() = 0;
    virtual void Deactivate() = 0;

    /// It does all it does on activation, so that restoring it would do that a second time.
    virtual bool IsInstant() const { return false; }

    /// When it would end if it began now, in Unix seconds.
    std::int64_t GetEndTime() const;

protected:
    Buff(const game::BuffAsset& asset, std::shared_ptr<BuffState> state);

    static Player& Hero();
    BuffState& State() const { return *_state; }

    /// Keeps the record's value at the hit points that each hit leaves, for as long as the subscription lasts.
    engine::Subscription SaveHitPointsAfterHits(Health& health) const;

private:
    const game::BuffAsset& _buffAsset;
    std::shared_ptr<BuffState> _state;
};

/// A buff that lasts until the end time in its record.
class TimedBuff : public Buff {
public:
    bool IsFinished() const final;

    /// A record that already has an end time keeps it.
    void Activate() final;

protected:
    using Buff::Buff;

private:
    virtual void Apply() = 0;
};

/// A buff that acts once and is finished.
class InstantBuff : public Buff {
public:
    bool IsFinished() const final { return true; }
    void Deactivate() final {}
    bool IsInstant() const final { return true; }

protected:
    using Buff::Buff;
};

}  // namespace game
