/*
 * Turns a set-up into the resource texts that lie over the shipped files. Explicit content goes in
 * first and patches overwrite it. The small test scenes and the quest then fill only the paths
 * still free, because emplace keeps what is there; a set-up marked as shipped goes without them.
 */
#include "support/game/TestBed.h"

#include <fstream>
#include <set>
#include <sstream>

#include "app/Content.h"

namespace support {
namespace {

// A fmt pattern, so literal braces are doubled. The two {} stand at the start of their lines
// because Indented brings the spaces.
constexpr std::string_view MapScene = R"(
objects:
  - name: Game
    template: Templates/Game/Core
    overrides:
{}
  - {{name: Ground, position: [0, -0.5, 7.5], BoxCollider: {{size: [60, 1, 85]}}}}
  - name: Test
    children:
{}
)";

constexpr std::string_view ArenaScene = R"(
objects:
  - name: Arena
    position: [0, 0, 32]
    Arena:
      _miningController: .
      _arenaEventController: .
      _bossSpawnPoints: [West, East]
      _bossHealthBarPoint: .
      _bossPatrolPathData: {PatrolPoints: [West, East]}
    MiningController: {}
    ArenaEventController: {}
    children: [{name: West, position: [-5, 0, 5]}, {name: East, position: [5, 0, 5]}]
)";

constexpr std::string_view Quest = R"(
kind: KillQuestAsset
Id: Test
ArenaSceneName: TestArena
MiniQuestDatas: [{Name: Endless, TargetCount: 1000000}]
)";

std::string Indented(const std::string& yaml) {
    std::istringstream lines(yaml);
    std::string indented;
    for (std::string line; std::getline(lines, line);) indented += "      " + line + "\n";
    return indented;
}

/// The top-level key that a line opens; empty when it opens none.
std::string KeyOf(const std::string& line) {
    // A line that starts with a space, comment sign, dash or closing bracket opens no key; `Speed:
    // 3` gives `Speed`.
    return line.find_first_of(" #-]}") == 0 ? "" : line.substr(0, line.find(':'));
}

std::string Patched(const std::string& path, const std::string& patch) {
    std::set<std::string> replacedKeys;
    std::istringstream patchLines(patch);
    for (std::string line; std::getline(patchLines, line);) replacedKeys.insert(KeyOf(line));

    std::ifstream shipped(app::ContentDirectory() + "/" + path + ".yaml");
    if (!shipped) throw std::runtime_error("there is no " + path + " to patch");

    std::string patched;
    bool isReplaced = false;
    for (std::string line; std::getline(shipped, line);) {
        // A line that opens no key shares the fate of the last one that did, so a replaced key
        // goes with its whole block.
        if (!KeyOf(line).empty()) isReplaced = replacedKeys.contains(KeyOf(line));
        if (!isReplaced) patched += line + "\n";
    }
    // The shipped versions of the patch's keys are gone by now, so appending the patch leaves no
    // key in both.
    return patched + patch;
}

}  // namespace

Content ContentFor(const GameSetup& setup) {
    Content content = setup.content;
    for (const auto& [path, patch] : setup.patches) content[path] = Patched(path, patch);
    if (setup.isShipped) return content;

    content.emplace("Scenes/Base", fmt::format(MapScene, Indented(setup.overrides), Indented(setup.objects)));
    content.emplace("Scenes/TestArena", ArenaScene);
    content.emplace("QuestAssets/Test", Quest);
    content.emplace("QuestAssets/QuestsAsset", "{kind: QuestsAsset, QuestAssets: [QuestAssets/Test]}");
    return content;
}

}  // namespace support
