#pragma once

#include <functional>
#include <utility>

#include "game/economy/buildings/IGetProgress.h"

namespace game {

/// Lets a function serve as a source of progress.
class GetProgressHolder final : public IGetProgress {
public:
    explicit GetProgressHolder(std::function<float()> getProgress) : _getProgress(std::move(getProgress)) {}

    float GetProgress() const override { return _getProgress ? _getProgress() : 0; }

private:
    std::function<float()> _getProgress;
};

}  // namespace game
