#pragma once

namespace game {

/// What counts as progress in a quest.
enum class QuestType { None, Kill, Mining, Boss };

}  // namespace game
