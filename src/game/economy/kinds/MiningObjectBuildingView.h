/*
 * Declares a scene component that shows a reload as text and as a bar, fed by its owner through
 * `UpdateView`.
 */
#pragma once

#include <string>

#include "engine/scene/Component.h"

namespace engine {
class Text;
}

namespace game {

class IGetProgress;
class ProgressBarUI;

/// Counts down to the return of a building's node.
class MiningObjectBuildingView final : public engine::Component {
public:
    void Describe(engine::Fields& fields) override;

    // Must run before the first update that reports a reload, since that update reads the progress
    // through this reference.
    void Init(engine::Ref<const IGetProgress> getProgress) { _getProgress = getProgress; }
    void UpdateView(bool isDuringReload, const std::string& timeText);

private:
    engine::Ref<ProgressBarUI> _progressBarUI;
    engine::Ref<engine::Text> _timeText;
    engine::Ref<const IGetProgress> _getProgress;
};

}  // namespace game
