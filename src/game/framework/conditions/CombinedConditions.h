#pragma once

#include <memory>
#include <string>

#include "game/framework/conditions/ConditionData.h"

namespace game {

/// Holds while another condition does not.
class FailedConditionData final : public ConditionKind<TypeCondition::Failed> {
public:
    void Describe(engine::Fields& fields) override;
    bool IsReady() const override;
    std::string GetTextCondition() const override;
    std::string GetExtendedTextCondition() const override;

private:
    std::shared_ptr<ConditionData> _conditionData;
};

/// Holds while any of its conditions does, and so never without one.
class OrConditionData final : public ConditionKind<TypeCondition::Or> {
public:
    void Describe(engine::Fields& fields) override;
    void Check(engine::Mistakes& mistakes) const override;
    bool IsReady() const override;
    std::string GetTextCondition() const override { return "OR OrConditionData"; }

private:
    ConditionList _conditions;
};

/// Holds while all of its conditions do.
class AndConditionData final : public ConditionKind<TypeCondition::And> {
public:
    void Describe(engine::Fields& fields) override;
    void Check(engine::Mistakes& mistakes) const override;
    bool IsReady() const override;
    std::string GetTextCondition() const override { return "AND OrConditionData"; }

    const ConditionList& Conditions() const { return _conditions; }

private:
    ConditionList _conditions;
};

}  // namespace game
