#include "platform/PhysicsWorld.h"

#include <algorithm>
#include <cmath>

#include <box2d/box2d.h>

#include "platform/RigidBody2D.h"
#include "platform/SceneObject.h"

namespace tornelo {

struct PhysicsWorld::Impl {
    explicit Impl(Vec2 g) : world(b2Vec2(g.x, g.y)) {}
    b2World world;
};

struct RigidBody2D::Impl {
    b2Body* body = nullptr;
};

namespace {
constexpr float kDegToRad = 3.14159265358979f / 180.0f;
}

PhysicsWorld::PhysicsWorld(Vec2 gravity) : impl_(std::make_unique<Impl>(gravity)) {}
PhysicsWorld::~PhysicsWorld() = default;

void PhysicsWorld::Register(RigidBody2D* body) { bodies_.push_back(body); }
void PhysicsWorld::Unregister(RigidBody2D* body) {
    bodies_.erase(std::remove(bodies_.begin(), bodies_.end(), body), bodies_.end());
}

void PhysicsWorld::Advance(float deltaTime) {
    accumulator_ += deltaTime;
    // Never try to catch up more than a quarter of a second after a stall.
    accumulator_ = std::min(accumulator_, 0.25f);
    // The game may have moved an object since the last step: its object is
    // where the body starts from.
    for (RigidBody2D* b : bodies_)
        if (b->Simulated()) b->SyncFromObject();
    while (accumulator_ >= kStep) {
        impl_->world.Step(kStep, 8, 3);
        accumulator_ -= kStep;
    }
    for (RigidBody2D* b : bodies_)
        if (b->Simulated()) b->SyncToObject();
}

RigidBody2D::RigidBody2D(SceneObject& owner, PhysicsWorld& world)
    : owner_(owner), world_(world), impl_(new Impl) {
    b2BodyDef def;
    def.type = b2_dynamicBody;
    def.enabled = false;
    const Vec3 p = owner.WorldPosition();
    def.position.Set(p.x, p.y);
    impl_->body = world.impl().world.CreateBody(&def);
    b2PolygonShape box;
    box.SetAsBox(0.5f, 0.5f);
    b2FixtureDef fixture;
    fixture.shape = &box;
    fixture.density = 1.0f;
    fixture.filter.maskBits = 0;  // collides with nothing
    impl_->body->CreateFixture(&fixture);
    world.Register(this);
}

RigidBody2D::~RigidBody2D() {
    world_.Unregister(this);
    world_.impl().world.DestroyBody(impl_->body);
    delete impl_;
}

void RigidBody2D::SetSimulated(bool on) {
    if (on == simulated_) return;
    if (on) SyncFromObject();
    simulated_ = on;
    impl_->body->SetEnabled(on);
    impl_->body->SetAwake(on);
}

Vec2 RigidBody2D::Velocity() const {
    const b2Vec2 v = impl_->body->GetLinearVelocity();
    return {v.x, v.y};
}
void RigidBody2D::SetVelocity(Vec2 v) { impl_->body->SetLinearVelocity(b2Vec2(v.x, v.y)); }
float RigidBody2D::AngularVelocity() const { return impl_->body->GetAngularVelocity() / kDegToRad; }
void RigidBody2D::SetAngularVelocity(float d) { impl_->body->SetAngularVelocity(d * kDegToRad); }

void RigidBody2D::SyncFromObject() {
    const Vec3 p = owner_.WorldPosition();
    impl_->body->SetTransform(b2Vec2(p.x, p.y), owner_.WorldRotation() * kDegToRad);
}

void RigidBody2D::SyncToObject() {
    const b2Vec2 p = impl_->body->GetPosition();
    const Vec3 old = owner_.WorldPosition();
    owner_.SetWorldPosition({p.x, p.y, old.z});
    const float parentRot = owner_.Parent() ? owner_.Parent()->WorldRotation() : 0.0f;
    owner_.localRotation = impl_->body->GetAngle() / kDegToRad - parentRot;
}

}  // namespace tornelo
