/*
 * Creates the one object that outlives scene changes and, when its component is created, sets the
 * frame rate and brings the saved state up. It also stops and restarts game time through the
 * global time scale.
 */
#include "game/framework/startup/LoadingManager.h"

#include "engine/core/Global.h"
#include "engine/core/Log.h"
#include "engine/scene/World.h"
#include "game/economy/items/InventoryManager.h"
#include "game/framework/core/Facade.h"
#include "game/framework/maps/MapSwitchManager.h"
#include "game/framework/save/SaveUpdater.h"
#include "game/framework/startup/PauseHold.h"
#include "platform/Device.h"

namespace game {

namespace {

constexpr int TargetFrameRate = 60;

engine::Global<engine::Ref<LoadingManager>> instance;

}  // namespace

void LoadingManager::Initialization() {
    engine::Object& object = engine::World::Current().NewObject("~LoadingManager");
    object.KeepAcrossScenes();
    *instance = object.Add<LoadingManager>();
}

// Valid only after Initialization, which fills the global reference that is followed here.
LoadingManager& LoadingManager::Instance() {
    return **instance;
}

bool LoadingManager::IsDevice() {
    return !platform::Device::Current().IsEditor();
}

void LoadingManager::StopGame() {
    engine::Time::SetScale(0);
}

void LoadingManager::ResumeGame() {
    if (!PauseHold::IsAnyTaken()) engine::Time::SetScale(1);
}

void LoadingManager::OnCreate() {
    engine::Time::SetTargetFrameRate(TargetFrameRate);

    const platform::Device& device = platform::Device::Current();
    engine::Log::Info("Application.persistentDataPath: {}", device.PersistentDataPath());
    engine::Log::Info("Application.temporaryCachePath: {}", device.TemporaryCachePath());

    // The order matters: the save update comes before the first use of the saved state here, which
    // is handing MapSwitchState to the map manager.
    SaveUpdater::TryUpdateSave();
    MapSwitchManager::Init(Facade::State().MapSwitchState);
    InventoryManager::Load();
}

}  // namespace game
