#pragma once

#include <functional>
#include <memory>
#include <utility>
#include <vector>

#include "engine/core/Event.h"
#include "engine/core/Ref.h"
#include "game/framework/bootstrap/IClear.h"
#include "game/framework/conditions/ConditionData.h"

namespace game {

/// A row that is reached when a condition holds.
class IUnlockConditionDataHolder {
public:
    virtual ~IUnlockConditionDataHolder() = default;

    virtual const std::shared_ptr<ConditionData>& GetUnlockConditionData() const = 0;
};

/// One row of an unlock table. A row without a condition holds.
template <class T>
struct UnlockData final : IUnlockConditionDataHolder {
    void Describe(auto& fields) {
        fields.Optional("UnlockConditionData", UnlockConditionData);
        fields.Required("New", New);
    }

    const std::shared_ptr<ConditionData>& GetUnlockConditionData() const override { return UnlockConditionData; }

    std::shared_ptr<ConditionData> UnlockConditionData;
    T New{};
};

/// An authored table of values that are unlocked one after the other.
template <class T>
struct GeneralUnlockData {
    void Describe(auto& fields) {
        fields.Optional("Default", Default);
        fields.Optional("Datas", Datas);
    }

    T Default{};
    std::vector<UnlockData<T>> Datas;
};

/// The part of `UnlockLogic` that does not depend on the values: which row has been reached.
class UnlockStepper : public engine::Tracked, public IClear {
public:
    bool IsInit() const { return _isInit; }

    /// Stops listening; the value stays.
    void Clear() override;

protected:
    void Begin(ConditionList rows, std::function<void()> onUnlock);

    int _currentIndex = -1;

private:
    void Step();

    ConditionList _rows;
    std::function<void()> _onUnlock;
    engine::Subscription _subscription;
    bool _isInit = false;
};

/// Steps through an unlock table as far as its conditions allow, never skipping a row, until the scene ends.
template <class T>
class UnlockLogic final : public UnlockStepper {
public:
    /// Only the first call counts. `onUnlock` may be empty; it is called once for all the rows that one step reaches,
    /// and so from here for those that hold already.
    void Init(const GeneralUnlockData<T>& data, std::function<void()> onUnlock) {
        if (IsInit()) return;
        _data = data;
        ConditionList rows;
        for (const UnlockData<T>& row : _data.Datas) rows.push_back(row.GetUnlockConditionData());
        Begin(std::move(rows), std::move(onUnlock));
    }

    const T& CurrentData() const { return _currentIndex < 0 ? _data.Default : _data.Datas[_currentIndex].New; }

private:
    GeneralUnlockData<T> _data;
};

}  // namespace game
