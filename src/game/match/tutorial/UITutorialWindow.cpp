/*
 * Shows queued messages one at a time. Init adds to the queue and opens the window if it is idle;
 * the close button runs the current message's callback, then brings up the next or switches the
 * window off.
 */
#include "game/match/tutorial/UITutorialWindow.h"

#include <utility>

#include "engine/canvas/Button.h"
#include "engine/canvas/Image.h"
#include "engine/canvas/Text.h"
#include "engine/content/Fields.h"

namespace game {

void UITutorialWindow::Describe(engine::Fields& fields) {
    fields.Required("_closeBtn", _closeBtn);
    fields.Required("_text", _text);
    fields.Required("_image", _image);
}

void UITutorialWindow::Init(std::string text, const engine::Sprite* sprite, std::function<void()> onClose) {
    _datas.push_back({std::move(text), sprite, std::move(onClose)});
    if (!_currentData) ShowNext();
}

void UITutorialWindow::OnCreate() {
    Listen(_closeBtn->OnClick, [this] { CloseCurrent(); });
}

void UITutorialWindow::ShowNext() {
    // Needs a queued message: Init has just added one, and CloseCurrent has checked for it.
    _currentData = std::move(_datas.front());
    _datas.pop_front();
    _text->SetText(_currentData->Text);
    _image->SetSprite(_currentData->Sprite);
    Owner().SetActive(true);
}

void UITutorialWindow::CloseCurrent() {
    // The message stays current during its callback, so that one queued from there waits its turn.
    if (_currentData && _currentData->OnClose) _currentData->OnClose();
    _currentData.reset();
    // Looked at after the callback, so a message queued there is shown without switching the
    // window off.
    if (_datas.empty()) return Owner().SetActive(false);
    ShowNext();
}

}  // namespace game
