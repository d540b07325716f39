#pragma once

#include <string>

#include "engine/Application.h"
#include "support/Stage.h"

namespace support {

/// A registry with a test's own components, assets and records.
template <class... Classes>
engine::Registry RegistryOf() {
    engine::Registry registry;
    (registry.Add<Classes>(), ...);
    return registry;
}

/// The bare engine with one scene, "Test", loaded. Its components are created and have had no frame yet.
///
///     TestWorld world("[{name: Door, Probe: {}}]", {{"Templates/Key", "Probe: {}"}}, RegistryOf<Probe>());
class TestWorld final : public Stage {
public:
    /// `objects` is the scene's list of objects. With a `contentDirectory`, `content` comes on top of its files.
    explicit TestWorld(const std::string& objects = "[]", Content content = {}, engine::Registry registry = {},
                       std::string contentDirectory = "");

    void RunFrame(float seconds) override { application.RunFrame(seconds); }

    engine::Application application;
};

}  // namespace support
