/*
 * Adds the engine's own classes to the registry that content is read with. The Application
 * constructor calls it on the registry it was handed, which app::MakeRegistry has by then filled
 * with platform and game classes, and then moves the result into the content library. A new engine
 * component, asset or record must be added here before content can name it.
 */
#include "engine/RegisterEngine.h"

#include "engine/animation/AnimationClip.h"
#include "engine/animation/Animator.h"
#include "engine/animation/AnimatorController.h"
#include "engine/audio/AudioSource.h"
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
#include "engine/navigation/NavAgent.h"
#include "engine/particles/ParticleEffect.h"
#include "engine/physics/Body.h"
#include "engine/physics/Collider.h"
#include "engine/physics/PhysicsSettings.h"
#include "engine/render/Camera.h"
#include "engine/render/Daylight.h"
#include "engine/render/MeshHolder.h"
#include "engine/render/Model.h"
#include "engine/render/ModelRenderer.h"

namespace engine {

// Must run before the registry is moved into the Library, since the Application constructor keeps
// no other copy to add to.
void RegisterEngine(Registry& registry) {
    registry.Add<Palette>();

    registry.Add<Body>();
    registry.Add<BoxCollider>();
    registry.Add<CapsuleCollider>();
    registry.Add<PhysicsSettings>();
    registry.Add<SphereCollider>();
    registry.Add<NavAgent>();

    registry.Add<AnimationClip>();
    registry.Add<Animator>();
    registry.Add<AnimatorController>();

    registry.Add<Camera>();
    registry.Add<Daylight>();
    registry.Add<MeshHolder>();
    registry.Add<Model>();
    registry.Add<ModelRenderer>();
    registry.Add<ParticleEffect>();
    registry.Add<Tint>();

    registry.Add<AudioSource>();
    // Sounds, like the sprites below, are tied to a file extension instead of being added by class
    // alone.
    registry.AddFiles<Sound>(".wav");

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
