#pragma once

#include <string>
#include <string_view>

#include "engine/content/Authored.h"
#include "game/combat/ai/UnitActionType.h"

namespace engine {
class Animator;
}

namespace game {

class CloneEnemyData;
class UnitAI;
class UnitAIData;

/// One state of a soldier's AI, authored on the soldier's template. The same object serves every time it is entered.
class UnitAIState : public engine::Record {
public:
    void Describe(engine::Fields& fields) override;

    const std::string& StartStateAnimName() const { return _startStateAnimName; }

    virtual UnitActionType Type() const = 0;
    void Init(UnitAI& context) { _context = &context; }
    virtual void Start() = 0;
    virtual void DoUpdate(float delta) = 0;
    virtual void Clear() {}

protected:
    /// Hands over to the state that the resolver names.
    virtual void End();

    /// Sends the soldier to the position that the resolver names.
    virtual void UpdatePosition();

    UnitAI& Context() const { return *_context; }
    UnitAIData& Data() const;
    CloneEnemyData& EnemyData() const;
    engine::Animator& Animator() const;
    void StopMove() const;
    void PlayFromStart(std::string_view animation) const;
    void PlayStartAnimation() const { PlayFromStart(_startStateAnimName); }

private:
    std::string _startStateAnimName;
    UnitAI* _context = nullptr;
};

}  // namespace game
