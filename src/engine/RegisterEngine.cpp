#include "engine/RegisterEngine.h"

#include "engine/canvas/Button.h"
#include "engine/canvas/Canvas.h"
#include "engine/canvas/CanvasGroup.h"
#include "engine/canvas/Image.h"
#include "engine/canvas/Joystick.h"
#include "engine/canvas/Layout.h"
#include "engine/canvas/Rect.h"
#include "engine/canvas/ScrollView.h"
#include "engine/canvas/Sprite.h"
#include "engine/canvas/Text.h"
#include "engine/canvas/TextField.h"
#include "engine/content/Palette.h"
#include "engine/content/Registry.h"

namespace engine {

void RegisterEngine(Registry& registry) {
    registry.Add<Palette>();

    registry.Add<Button>();
    registry.Add<Canvas>();
    registry.Add<CanvasGroup>();
    registry.Add<Image>();
    registry.Add<Joystick>();
    registry.Add<Layout>();
    registry.Add<Rect>();
    registry.Add<ScrollView>();
    registry.Add<Text>();
    registry.Add<TextField>();
    registry.AddFiles<Sprite>(".svg");
}

}  // namespace engine
