#pragma once

#include "engine/core/Event.h"

namespace game {

/// Lets anything ask the tutorial to look for a sequence to play.
class TutorialEventController final {
public:
    static inline engine::StaticEvent<> OnTutorialEvent;

    static void NotifyOnTutorialEvent() { OnTutorialEvent.Raise(); }
};

}  // namespace game
