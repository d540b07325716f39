#pragma once

namespace game {

/// How a mini-quest's reward is collected.
enum class MiniQuestGiveRewardType {
    ByClick,  ///< After a rewarded video.
    Auto,     ///< With the reward window's plain button.
    EndQuest  ///< Left uncollected, and paid when the next match starts.
};

}  // namespace game
