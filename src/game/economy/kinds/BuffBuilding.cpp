/*
 * Opens the shared buff sale when the building is built and the buff can be taken, and keeps its
 * sign up to date. The answer of `BuffController` is cached in `_isBuffReady` and asked for again
 * when buffs change or the building completes. Changes of price or inventory only redraw the sign.
 */
#include "game/economy/kinds/BuffBuilding.h"

#include "game/economy/items/InventoryManager.h"
#include "game/economy/kinds/RobotBuildingView.h"
#include "game/match/buffs/BuffController.h"

namespace game {

void BuffBuilding::Describe(engine::Fields& fields) {
    Building::Describe(fields);
    fields.Required("_view", _view);
    fields.Optional("_placement", _placement);
}

void BuffBuilding::OnInit() {
    Building::OnInit();
    InitSale(*Asset().BuffAsset, Asset().StartBuffTime, *_view, _placement);
    InitHint();

    BuffController& buffs = BuffController::Instance();
    Listen(buffs.OnBuffAdded, [this](const BuffAsset&) { UpdateIsBuffReady(); });
    Listen(buffs.OnBuffEnded, [this] { UpdateIsBuffReady(); });
    Listen(Sale().Price().OnUpdated, [this] { UpdateView(); });
    Listen(InventoryManager::OnInventoryChanged, [this](const std::string&, double) { UpdateView(); });
    // The events tell of later changes only, so the first state is fetched here.
    UpdateIsBuffReady();
}

void BuffBuilding::OnBuildingComplete() {
    Building::OnBuildingComplete();
    UpdateIsBuffReady();
}

void BuffBuilding::UpdateView() {
    _view->UpdateView(GetIsUnlocked(), Sale().HasEnough());
}

void BuffBuilding::UpdateIsBuffReady() {
    // Stored before the redraw, which reads it through `GetIsUnlocked`.
    _isBuffReady = BuffController::Instance().CanAddBuff(*Asset().BuffAsset);
    UpdateView();
}

}  // namespace game
