#pragma once
// 2D physics on Box2D: bodies and colliders as components, contacts reported after each step.
#include <cstdint>
#include <memory>
#include <unordered_map>
#include <vector>

#include "platform/object.h"

class b2World;
class b2Body;
class b2Fixture;

namespace aq {

class Engine;
class Collider;

enum class BodyType { Dynamic, Kinematic, Static };

// A physics body. Kinematic and static bodies follow their transform; dynamic bodies, and
// kinematic ones given a velocity, write their simulated position back to it after each step.
class Body final : public Component {
 public:
  BodyType type = BodyType::Dynamic;
  float mass = 1.0f;
  float linearDamping = 0.0f;
  float angularDamping = 0.05f;
  bool fixedRotation = false;
  // Time-of-impact solving against thin or fast shapes; slow pieces can do without it, and the
  // world skips it altogether while no simulated dynamic body asks for it.
  bool continuous = true;

  float GravityScale() const { return gravityScale_; }
  void SetGravityScale(float g);
  Vec2 Velocity() const;
  void SetVelocity(Vec2 v);
  float AngularVelocity() const;  // degrees a second, counter-clockwise
  void SetAngularVelocity(float degreesPerSecond);
  bool Simulated() const { return simulated_; }
  void SetSimulated(bool s) { simulated_ = s; }
  // Acts for the next physics step only: dv = F * step / mass.
  void AddForce(Vec2 force);
  void SetType(BodyType t) { type = t; }

 private:
  friend class PhysicsWorld;
  void OnAttached() override;
  void OnDetached() override;
  b2Body* body_ = nullptr;
  float gravityScale_ = 1.0f;
  bool simulated_ = true;
  Vec2 velocity_;
  float angularVelocity_ = 0.0f;
  Vec2 pendingForce_;
  Vec2 lastWritten_;
  float lastWrittenRot_ = 0.0f;
  bool hasWritten_ = false;
};

enum class ColliderShape { Box, Circle };

// A box or circle shape with an offset; a trigger reports overlaps instead of colliding.
class Collider final : public Component {
 public:
  ColliderShape shape = ColliderShape::Box;
  Vec2 size{1.0f, 1.0f};  // box
  float radius = 0.5f;    // circle
  Vec2 offset;
  bool isTrigger = false;
  float friction = 0.4f;
  float bounciness = 0.0f;
  // Filtering: two colliders meet (touch or overlap) only when each one's mask holds the
  // other's category. Everything is in category 1 and meets everything by default.
  uint16_t category = 1;
  uint16_t mask = 0xFFFF;

  bool Meets(const Collider& o) const { return (mask & o.category) != 0 && (o.mask & category) != 0; }
  void SetBox(Vec2 s, Vec2 off = {}) { shape = ColliderShape::Box; size = s; offset = off; }
  void SetCircle(float r, Vec2 off = {}) { shape = ColliderShape::Circle; radius = r; offset = off; }
  // Exact test in world space (mirroring, rotation and scale included).
  bool ContainsPoint(Vec2 world) const;
  // The body this collider belongs to (on this object or the nearest parent), or null.
  Body* AttachedBody() const;

 private:
  friend class PhysicsWorld;
  void OnAttached() override;
  void OnDetached() override;
  b2Fixture* fixture_ = nullptr;
  b2Body* ownBody_ = nullptr;  // colliders without a body get a kinematic one of their own
  b2Body* fixtureBody_ = nullptr;
  float shapeKey_[14] = {};  // what the fixture was built from: frame, shape and material
};

// What a collision contact hook receives.
struct Collision {
  SceneObject* other = nullptr;
  Collider* otherCollider = nullptr;
  Collider* collider = nullptr;  // the receiver's own collider
  Vec2 point;
  Vec2 relativeVelocity;
};

class PhysicsWorld {
 public:
  explicit PhysicsWorld(Engine& engine);
  ~PhysicsWorld();
  void Step(float dt);
  // Calls the contact hooks of the last step (safe to create and remove in them).
  void DeliverContacts();
  Vec2 Gravity() const;
  size_t BodyCount() const;

  // Internal.
  void AddCollider(Collider* c) { colliders_.push_back(c); }
  void RemoveCollider(Collider* c);
  void AddBody(Body* b) { bodies_.push_back(b); }
  void RemoveBody(Body* b);
  struct ContactListener;
  struct PendingCollision { Handle a, b; Vec2 point, relVel; };

 private:
  void PrefetchBody(size_t i) const;
  void SyncBodies();
  void SyncCollider(Collider& c);
  void WriteBack();
  void FindTriggerOverlaps();
  Engine& engine_;
  std::unique_ptr<b2World> world_;
  std::unique_ptr<ContactListener> listener_;
  std::vector<Body*> bodies_;
  std::vector<Collider*> colliders_;
  std::vector<PendingCollision> collisions_;
  std::vector<std::pair<Handle, Handle>> triggerEnters_;
  std::vector<std::pair<Handle, Handle>> overlapPairs_;
  // Scratch kept between steps so a steady step does not allocate.
  std::vector<std::pair<Handle, Handle>> scratchPairs_;
  std::vector<b2Fixture*> candidates_;
  std::vector<PendingCollision> deliveringCollisions_;
  std::vector<std::pair<Handle, Handle>> deliveringTriggers_;
};

}  // namespace aq
