#pragma once
#include <memory>
#include <vector>

#include "platform/Math.h"

namespace tornelo {

class RigidBody2D;

// The 2D physics simulation (Box2D underneath). It steps at a fixed rate of
// 60 steps a second whatever the frame rate: a frame advances it by as many
// whole steps as the frame time holds, carrying the rest to the next frame.
class PhysicsWorld {
public:
    static constexpr float kStep = 1.0f / 60.0f;

    explicit PhysicsWorld(Vec2 gravity = {0.0f, -9.81f});
    ~PhysicsWorld();

    void Advance(float deltaTime);

    struct Impl;
    Impl& impl() { return *impl_; }

    void Register(RigidBody2D* body);
    void Unregister(RigidBody2D* body);

private:
    std::unique_ptr<Impl> impl_;
    std::vector<RigidBody2D*> bodies_;
    float accumulator_ = 0.0f;
};

}  // namespace tornelo
