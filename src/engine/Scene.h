#pragma once
#include <deque>
#include <memory>
#include <string>
#include <string_view>
#include <vector>

#include "engine/Camera.h"
#include "engine/CanvasScaler.h"
#include "engine/Math.h"
#include "engine/PhysicsWorld.h"
#include "engine/SceneObject.h"
#include "engine/SkyGradient.h"

namespace tornelo {

class IRandom;
class IPhysics;
class Button;
class SpriteBatch;

// A rectangle on the screen in pixels (y grows downwards, as on screen).
struct ScreenRect {
    float x = 0, y = 0, w = 0, h = 0;
    bool Contains(float px, float py) const { return px >= x && py >= y && px < x + w && py < y + h; }
};

// The one game scene: every object, its components, the camera, the canvas
// and the physics. Objects are created while the scene is built and live as
// long as the scene.
class Scene {
public:
    // `physics` simulates the scene's rigid bodies; it outlives the scene.
    Scene(IRandom& random, IPhysics& physics);
    ~Scene();

    SceneObject* CreateObject(std::string name, SceneObject* parent = nullptr);
    // A user-interface object; without a parent it hangs from the canvas root.
    SceneObject* CreateUi(std::string name, SceneObject* parent = nullptr);

    SpriteRenderer& AddSpriteRenderer(SceneObject* o);
    SpriteBatch& AddSpriteBatch(SceneObject* o);
    RigidBody2D& AddRigidBody(SceneObject* o);
    Animator& AddAnimator(SceneObject* o);
    ParticleEmitter& AddParticles(SceneObject* o);
    Label& AddLabel(SceneObject* o);
    Image& AddImage(SceneObject* o);
    Button& AddButton(SceneObject* o);

    SceneObject* Find(std::string_view name) const;

    Camera& MainCamera() { return camera_; }
    const Camera& MainCamera() const { return camera_; }
    // A second camera that, while it is in use, the world is drawn through
    // instead of the main camera (a look at the whole tower), which the game
    // keeps moving as it likes meanwhile.
    Camera& ViewCamera() { return viewCamera_; }
    void UseViewCamera(bool use) { useViewCamera_ = use; }
    bool UsesViewCamera() const { return useViewCamera_; }
    const Camera& DrawCamera() const { return useViewCamera_ ? viewCamera_ : camera_; }
    // The sky drawn behind the world.
    SkyGradient& Sky() { return sky_; }
    const SkyGradient& Sky() const { return sky_; }
    CanvasScaler& Canvas() { return canvas_; }
    const CanvasScaler& Canvas() const { return canvas_; }
    SceneObject* CanvasRoot() const { return canvasRoot_; }
    PhysicsWorld& Physics() { return physics_; }

    // World objects in creation order, and the interface tree.
    const std::deque<std::unique_ptr<SceneObject>>& Objects() const { return objects_; }
    const std::vector<SpriteRenderer*>& SpriteRenderers() const { return renderers_; }
    const std::vector<SpriteBatch*>& SpriteBatches() const { return batches_; }
    const std::vector<ParticleEmitter*>& Emitters() const { return emitters_; }
    const std::vector<Button*>& Buttons() const { return buttons_; }

    // Runs the animators, particles and physics for one frame.
    void Advance(float deltaTime);

    // Interface layout for a screen (or viewport) of `screen` pixels whose top
    // left corner is at `origin`. The world is drawn into the same rectangle
    // unless SetWorldViewport gives it another one afterwards.
    void SetViewport(Vec2 origin, Vec2 screen);
    Vec2 ViewportOrigin() const { return viewOrigin_; }
    Vec2 ViewportSize() const { return viewSize_; }
    // Where the world is drawn (the whole window, also where the interface
    // keeps to a narrower column).
    void SetWorldViewport(Vec2 origin, Vec2 screen) {
        worldOrigin_ = origin;
        worldSize_ = screen;
    }
    Vec2 WorldViewportOrigin() const { return worldOrigin_; }
    Vec2 WorldViewportSize() const { return worldSize_; }
    ScreenRect RectOf(const SceneObject* ui) const;
    float UiScale() const { return canvas_.ScaleFactor(viewSize_); }

    // Interface trees a game shows (its playing field, its second chance,
    // its results): the renderer gets their texts and pictures ready ahead,
    // while they are hidden, so that their first showing in a game makes
    // nothing new.
    void ShowsLater(const SceneObject* root) { shownLater_.push_back(root); }
    const std::vector<const SceneObject*>& ShownLater() const { return shownLater_; }

    // The pressable button drawn topmost at a screen point, or null.
    Button* HitTest(float px, float py) const;
    // The pressable button bound to `handler` (with `arg` if not -1), or null.
    Button* FindPressable(std::string_view handler, int arg = -1) const;

private:
    IRandom& random_;
    std::deque<std::unique_ptr<SceneObject>> objects_;
    std::vector<SpriteRenderer*> renderers_;
    std::vector<SpriteBatch*> batches_;
    std::vector<Animator*> animators_;
    std::vector<ParticleEmitter*> emitters_;
    std::vector<Button*> buttons_;
    std::vector<const SceneObject*> shownLater_;
    Camera camera_;
    Camera viewCamera_;
    bool useViewCamera_ = false;
    SkyGradient sky_;
    CanvasScaler canvas_;
    PhysicsWorld physics_;
    SceneObject* canvasRoot_ = nullptr;
    Vec2 viewOrigin_{0, 0};
    Vec2 viewSize_{1080, 1920};
    Vec2 worldOrigin_{0, 0};
    Vec2 worldSize_{1080, 1920};
};

}  // namespace tornelo
