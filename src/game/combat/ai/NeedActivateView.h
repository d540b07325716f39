#pragma once

#include "engine/scene/Component.h"

namespace game {

/// A view that starts as it is created, or waits until its building's stage view starts it.
class NeedActivateView : public engine::Component {
public:
    void Describe(engine::Fields& fields) override;

    virtual void Init() = 0;

private:
    void OnCreate() override;

    bool _isNeedActivate = false;
};

}  // namespace game
