/*
 * Starts an application on a scene given as YAML text and loads that scene within the constructor.
 */
#include "support/TestWorld.h"

#include <utility>

namespace support {
namespace {

engine::Application::Options OptionsFor(const std::string& objects, Content content, std::string directory) {
    // Takes the place of a "Scenes/Test" that the caller's content may hold.
    content["Scenes/Test"] = "objects: " + objects;
    return {
        .contentDirectory = std::move(directory), .extraContent = std::move(content), .wallClock = Stage::StartTime};
}

}  // namespace

TestWorld::TestWorld(const std::string& objects, Content content, engine::Registry registry,
                     std::string contentDirectory)
    : application(OptionsFor(objects, std::move(content), std::move(contentDirectory)), std::move(registry)) {
    engine::World::Current().LoadScene("Test");
    // Completes the load here, so that objects can be found before the first frame.
    engine::World::Current().LoadPendingScenes();
}

}  // namespace support
