#pragma once

#include <deque>
#include <functional>
#include <optional>
#include <string>

#include "engine/scene/Component.h"

namespace engine {
class Button;
class Image;
class Sprite;
class Text;
}  // namespace engine

namespace game {

/// One message of the tutorial, and who waits for it to be read.
struct ShowUITutorialData {
    void Clear() { *this = {}; }

    std::string Text;
    const engine::Sprite* Sprite = nullptr;
    std::function<void()> OnClose;
};

/// Shows the tutorial's messages one after another, each until it is closed. It is authored switched off.
class UITutorialWindow final : public engine::Component {
public:
    void Describe(engine::Fields& fields) override;

    /// Queues a message; it shows at once when no other does.
    void Init(std::string text, const engine::Sprite* sprite, std::function<void()> onClose);

    engine::Button& CloseButton() const { return *_closeBtn; }

private:
    void OnCreate() override;

    void ShowNext();
    void CloseCurrent();

    engine::Ref<engine::Button> _closeBtn;
    engine::Ref<engine::Text> _text;
    engine::Ref<engine::Image> _image;

    std::deque<ShowUITutorialData> _datas;
    std::optional<ShowUITutorialData> _currentData;
};

}  // namespace game
