/*
 * Keeps a Box2D world in step with the scene. Bodies and colliders register when attached, but
 * their Box2D twins are made only in the next Step, so until then setters just store values. Step
 * pushes transforms and settings in, simulates, writes positions back and then looks for trigger
 * overlaps. Contacts are queued as handles, and DeliverContacts calls the hooks afterwards,
 * outside the simulation. Transforms use degrees and Box2D uses radians, so angles are converted
 * at each crossing.
 */
#include "platform/physics.h"

#include <box2d/box2d.h>

#include <algorithm>

#include "platform/behaviour.h"
#include "platform/engine.h"
#include "platform/prefetch.h"

namespace aq {
namespace {
constexpr float kGravity = -9.81f;

// The sort and the binary search over overlap pairs must both use this order. The generation takes
// part, so a reused index counts as a different object.
bool HandleLess(const std::pair<Handle, Handle>& a, const std::pair<Handle, Handle>& b) {
  auto key = [](const std::pair<Handle, Handle>& p) {
    return std::tuple(p.first.index, p.first.generation, p.second.index, p.second.generation);
  };
  return key(a) < key(b);
}

// When two triggers overlap, each one finds the other. Ordering turns (7, 3) and (3, 7) into the
// same pair, so the duplicate can be dropped.
std::pair<Handle, Handle> OrderedPair(Handle a, Handle b) {
  if (std::tie(a.index, a.generation) < std::tie(b.index, b.generation)) return {a, b};
  return {b, a};
}

Collider* ColliderOf(b2Fixture* f) { return reinterpret_cast<Collider*>(f->GetUserData().pointer); }

b2BodyType ToB2(BodyType t) {
  switch (t) {
    case BodyType::Dynamic: return b2_dynamicBody;
    case BodyType::Kinematic: return b2_kinematicBody;
    case BodyType::Static: return b2_staticBody;
  }
  return b2_dynamicBody;
}
}  // namespace

// Box2D calls this in the middle of a step, while its world is locked against changes, so it only
// records. Handles are stored because either collider may be gone by delivery.
struct PhysicsWorld::ContactListener : b2ContactListener {
  PhysicsWorld* world = nullptr;
  void BeginContact(b2Contact* contact) override {
    b2Fixture* fa = contact->GetFixtureA();
    b2Fixture* fb = contact->GetFixtureB();
    if (fa->IsSensor() || fb->IsSensor()) return;  // triggers come from our own overlap pass
    Collider* a = ColliderOf(fa);
    Collider* b = ColliderOf(fb);
    if (!a || !b) return;
    b2WorldManifold m;
    contact->GetWorldManifold(&m);
    Vec2 point{m.points[0].x, m.points[0].y};
    // This is B's velocity as seen from A: with A at rest and B falling at 5, it is (0, -5).
    b2Vec2 rv = fb->GetBody()->GetLinearVelocity() - fa->GetBody()->GetLinearVelocity();
    world->collisions_.push_back({a->GetHandle(), b->GetHandle(), point, {rv.x, rv.y}});
  }
};

// ---- Body ----

void Body::SetGravityScale(float g) {
  const bool changed = g != gravityScale_;
  gravityScale_ = g;
  if (!body_) return;
  body_->SetGravityScale(g);
  // A body resting weightless has gone to sleep; new weight must wake it or it hangs there.
  if (changed) body_->SetAwake(true);
}
Vec2 Body::Velocity() const {
  // For a dynamic or kinematic body, the stored velocity answers only until the Box2D body exists;
  // after that the simulated value does.
  if (type == BodyType::Static) return {};  // a static body never moves
  if (!body_) return velocity_;
  b2Vec2 v = body_->GetLinearVelocity();
  return {v.x, v.y};
}
void Body::SetVelocity(Vec2 v) {
  velocity_ = v;
  if (body_) body_->SetLinearVelocity({v.x, v.y});
}
float Body::AngularVelocity() const {
  if (type == BodyType::Static) return 0.0f;
  return body_ ? body_->GetAngularVelocity() * kRad2Deg : angularVelocity_;
}
void Body::SetAngularVelocity(float d) {
  angularVelocity_ = d;
  if (body_) body_->SetAngularVelocity(d * kDeg2Rad);
}
void Body::AddForce(Vec2 f) {
  if (!simulated_) return;
  // Forces added between steps sum up. SyncBodies applies the total once and clears it.
  pendingForce_ += f;
}
void Body::OnAttached() { Engine::Current().Physics().AddBody(this); }
void Body::OnDetached() { Engine::Current().Physics().RemoveBody(this); }

// ---- Collider ----

Body* Collider::AttachedBody() const {
  for (SceneObject* o = &Object(); o; o = o->Parent())
    if (Body* b = o->GetComponent<Body>()) return b;
  return nullptr;
}

bool Collider::ContainsPoint(Vec2 world) const {
  Frame2 f = GetTransform().WorldFrame();
  // The point is taken into local space, so size and radius are compared unscaled. With scale (2,
  // 1) and a unit box at the origin, world x = 0.9 becomes 0.45, within the half-width of 0.5.
  Vec2 local = f.Inverse().Apply(world) - offset;
  if (shape == ColliderShape::Circle) return local.SqrLength() <= radius * radius;
  return std::fabs(local.x) <= size.x * 0.5f && std::fabs(local.y) <= size.y * 0.5f;
}

void Collider::OnAttached() { Engine::Current().Physics().AddCollider(this); }
void Collider::OnDetached() { Engine::Current().Physics().RemoveCollider(this); }

// ---- world ----

PhysicsWorld::PhysicsWorld(Engine& engine)
    : engine_(engine), world_(std::make_unique<b2World>(b2Vec2(0.0f, kGravity))),
      listener_(std::make_unique<ContactListener>()) {
  listener_->world = this;
  world_->SetContactListener(listener_.get());
}

// Defined here because the header only forward-declares the types held by the unique_ptr members,
// and deleting them needs the full types.
PhysicsWorld::~PhysicsWorld() = default;

Vec2 PhysicsWorld::Gravity() const { return {0.0f, kGravity}; }
size_t PhysicsWorld::BodyCount() const { return static_cast<size_t>(world_->GetBodyCount()); }

void PhysicsWorld::RemoveCollider(Collider* c) {
  // The fixture goes before the collider's own body, since destroying a body frees its fixtures
  // and would leave this pointer dangling.
  if (c->fixture_ && c->fixtureBody_) c->fixtureBody_->DestroyFixture(c->fixture_);
  c->fixture_ = nullptr;
  if (c->ownBody_) world_->DestroyBody(c->ownBody_);
  c->ownBody_ = nullptr;
  c->fixtureBody_ = nullptr;
  std::erase(colliders_, c);
}

void PhysicsWorld::RemoveBody(Body* b) {
  // The colliders themselves stay registered. With their pointers cleared, the next sync builds
  // new fixtures on another body.
  if (b->body_) {
    // Colliders that hung on this body lose their fixtures with it.
    for (Collider* c : colliders_)
      if (c->fixtureBody_ == b->body_) {
        c->fixture_ = nullptr;
        c->fixtureBody_ = nullptr;
      }
    world_->DestroyBody(b->body_);
  }
  b->body_ = nullptr;
  std::erase(bodies_, b);
}

// The order of the three passes matters. Bodies must exist before colliders attach fixtures to
// them, and mass comes last because Box2D recomputes it from the shapes when fixtures change.
void PhysicsWorld::SyncBodies() {
  bool continuous = false;
  for (size_t i = 0; i < bodies_.size(); ++i) {
    PrefetchBody(i);
    Body* b = bodies_[i];
    if (b->IsDestroyed()) continue;
    Transform& t = b->GetTransform();
    const Vec2 pos = t.Position().xy();
    const float rot = t.Rotation();
    if (!b->body_) {
      b2BodyDef d;
      d.type = ToB2(b->type);
      d.position = {pos.x, pos.y};
      d.angle = rot * kDeg2Rad;
      d.linearVelocity = {b->velocity_.x, b->velocity_.y};
      d.angularVelocity = b->angularVelocity_ * kDeg2Rad;
      b->body_ = world_->CreateBody(&d);
      // Recording the starting pose keeps the new body from counting as moved by the game just
      // below.
      b->lastWritten_ = pos;
      b->lastWrittenRot_ = rot;
      b->hasWritten_ = true;
    }
    b2Body* body = b->body_;
    if (body->GetType() != ToB2(b->type)) body->SetType(ToB2(b->type));
    // Written only when changed: a crowd's bodies then stay clean in the cache from step to step.
    if (body->GetGravityScale() != b->gravityScale_) body->SetGravityScale(b->gravityScale_);
    if (body->GetLinearDamping() != b->linearDamping) body->SetLinearDamping(b->linearDamping);
    if (body->GetAngularDamping() != b->angularDamping) body->SetAngularDamping(b->angularDamping);
    body->SetFixedRotation(b->fixedRotation);
    const bool on = b->simulated_ && b->IsActiveAndEnabled();
    if (body->IsEnabled() != on) body->SetEnabled(on);
    if (!on) {
      // Dropped so that forces do not pile up and all act at once when the body is switched on
      // again.
      b->pendingForce_ = {};
      continue;
    }
    if (b->type == BodyType::Dynamic && b->continuous) continuous = true;
    // A difference from the pose last written back means the game moved the object. World values
    // are compared, so a moved parent counts too.
    const bool moved = !b->hasWritten_ || pos != b->lastWritten_ || rot != b->lastWrittenRot_;
    // An unmoved dynamic body keeps its simulated pose. Kinematic and static bodies take their
    // transform's pose on every step.
    if (b->type != BodyType::Dynamic || moved) body->SetTransform({pos.x, pos.y}, rot * kDeg2Rad);
    // The force call wakes the body, so a zero force is skipped to let a resting body sleep.
    if (b->type == BodyType::Dynamic && (b->pendingForce_.x != 0.0f || b->pendingForce_.y != 0.0f))
      body->ApplyForceToCenter({b->pendingForce_.x, b->pendingForce_.y}, true);
    b->pendingForce_ = {};
  }
  // This switch covers the whole world: one active dynamic body with continuous set turns it on
  // for all.
  if (world_->GetContinuousPhysics() != continuous) world_->SetContinuousPhysics(continuous);
  for (size_t i = 0; i < colliders_.size(); ++i) {
    // The look-ahead is staged because each stage follows pointers loaded by the one before: the
    // collider at twice the distance, its object, fixture and body at the plain distance, and the
    // component list at half.
    PrefetchLines(Ahead(colliders_, i, 2 * kPrefetchAhead), 3);
    if (const Collider* far = Ahead(colliders_, i)) {
      PrefetchObject(&far->Object());
      Prefetch(far->fixture_);
      PrefetchLines(far->fixtureBody_, 2);
    }
    if (const Collider* near = Ahead(colliders_, i, kPrefetchAhead / 2)) Prefetch(near->Object().Components().data());
    Collider* c = colliders_[i];
    if (!c->IsDestroyed()) SyncCollider(*c);
  }
  // Mass is the body's setting, whatever its shapes.
  for (size_t i = 0; i < bodies_.size(); ++i) {
    if (const Body* far = Ahead(bodies_, i)) PrefetchLines(far->body_, 3);
    Body* b = bodies_[i];
    if (!b->body_ || b->type != BodyType::Dynamic) continue;
    b2MassData md;
    b->body_->GetMassData(&md);
    // A mass of 3 on a 1 by 1 box, which weighs 1 at density 1, is rewritten with inertia 0.15 and
    // its centre at the body's origin. When the masses already agree, the inertia and centre taken
    // from the shapes stay.
    if (std::fabs(md.mass - b->mass) > 1e-6f) {
      md.mass = std::max(b->mass, 1e-4f);
      md.center = {0, 0};
      md.I = std::max(md.mass * 0.05f, 1e-5f);
      b->body_->SetMassData(&md);
    }
  }
}

void PhysicsWorld::SyncCollider(Collider& c) {
  const bool on = c.IsActiveAndEnabled();
  Body* ab = c.AttachedBody();
  b2Body* target = nullptr;
  if (ab && !ab->IsDestroyed()) {
    target = ab->body_;
    if (c.ownBody_) {
      // The collider now has a Body to hang on, so its own one goes. A fixture on that body is
      // freed with it, so the pointers are cleared first.
      if (c.fixtureBody_ == c.ownBody_) c.fixture_ = nullptr, c.fixtureBody_ = nullptr;
      world_->DestroyBody(c.ownBody_);
      c.ownBody_ = nullptr;
    }
  } else {
    Transform& t = c.GetTransform();
    Vec2 pos = t.Position().xy();
    float rot = t.Rotation() * kDeg2Rad;
    if (!c.ownBody_) {
      b2BodyDef d;
      // A kinematic body is not pushed by contacts, so a collider without a Body stays where its
      // transform puts it.
      d.type = b2_kinematicBody;
      d.position = {pos.x, pos.y};
      d.angle = rot;
      c.ownBody_ = world_->CreateBody(&d);
    } else {
      c.ownBody_->SetTransform({pos.x, pos.y}, rot);
    }
    if (c.ownBody_->IsEnabled() != on) c.ownBody_->SetEnabled(on);
    target = c.ownBody_;
  }
  // An attached body may stay enabled while this collider is off, so the fixture itself has to go.
  // Switching the collider on again builds a new one.
  if (!on || !target) {
    if (c.fixture_ && c.fixtureBody_) c.fixtureBody_->DestroyFixture(c.fixture_);
    c.fixture_ = nullptr;
    c.fixtureBody_ = nullptr;
    return;
  }
  // The shape in the body's frame: mirroring, scale and offsets folded in.
  const b2Transform& bx = target->GetTransform();
  // A Box2D body has no scale or mirror, so both end up in local. An unrotated body object with
  // scale 2 gives a = d = 2 and no offset.
  Frame2 bodyFrame;
  bodyFrame.a = bx.q.c;
  bodyFrame.b = bx.q.s;
  bodyFrame.c = -bx.q.s;
  bodyFrame.d = bx.q.c;
  bodyFrame.t = {bx.p.x, bx.p.y};
  Frame2 local = bodyFrame.Inverse() * c.GetTransform().WorldFrame();
  // Anything the game may change after the first step rebuilds the fixture: placement, shape
  // and material alike.
  const float key[14] = {local.a,   local.b,           local.c,     local.d,     local.t.x,
                         local.t.y, c.shape == ColliderShape::Circle ? 1.0f : 0.0f,
                         c.size.x,  c.size.y,          c.radius,    c.offset.x,  c.offset.y,
                         c.friction, c.bounciness};
  bool same = c.fixture_ && c.fixtureBody_ == target;
  // The tolerance absorbs rounding from recomputing the frame at each step. The comparison is with
  // the values at build time, so small changes add up: three of 0.000004 reach 0.000012 and cause
  // a rebuild.
  for (int i = 0; i < 14 && same; ++i) same = std::fabs(key[i] - c.shapeKey_[i]) < 1e-5f;
  if (same) same = c.fixture_->IsSensor() == c.isTrigger;
  if (same) {
    const b2Filter& f = c.fixture_->GetFilterData();
    // A changed filter is applied in place and needs no new fixture.
    if (f.categoryBits != c.category || f.maskBits != c.mask) {
      b2Filter nf = f;
      nf.categoryBits = c.category;
      nf.maskBits = c.mask;
      c.fixture_->SetFilterData(nf);
    }
    return;
  }
  if (c.fixture_ && c.fixtureBody_) c.fixtureBody_->DestroyFixture(c.fixture_);
  std::copy(key, key + 14, c.shapeKey_);
  b2FixtureDef fd;
  fd.isSensor = c.isTrigger;
  fd.friction = c.friction;
  fd.restitution = c.bounciness;
  // The density gives only a provisional mass, which the last pass of SyncBodies corrects to the
  // body's setting.
  fd.density = 1.0f;
  fd.filter.categoryBits = c.category;
  fd.filter.maskBits = c.mask;
  fd.userData.pointer = reinterpret_cast<uintptr_t>(&c);
  b2CircleShape circle;
  b2PolygonShape poly;
  if (c.shape == ColliderShape::Circle) {
    Vec2 p = local.Apply(c.offset);
    float sx = std::sqrt(local.a * local.a + local.b * local.b);
    float sy = std::sqrt(local.c * local.c + local.d * local.d);
    circle.m_p = {p.x, p.y};
    // A Box2D circle cannot be stretched, so the larger axis scale wins: radius 0.5 under scale
    // (2, 3) becomes 1.5.
    circle.m_radius = std::max(c.radius * std::max(sx, sy), 0.001f);
    fd.shape = &circle;
  } else {
    // A negative size is taken as positive, and the minimum keeps an empty box from collapsing
    // into a shape Box2D cannot use.
    const Vec2 h = {std::max(std::fabs(c.size.x) * 0.5f, 0.001f), std::max(std::fabs(c.size.y) * 0.5f, 0.001f)};
    b2Vec2 pts[4];
    const Vec2 corners[4] = {{-h.x, -h.y}, {h.x, -h.y}, {h.x, h.y}, {-h.x, h.y}};
    for (int i = 0; i < 4; ++i) {
      // Size (2, 1) with offset (0, 0.5) and no scaling spans x from -1 to 1 and y from 0 to 1. A
      // mirrored frame reverses the corner order, which does no harm because Set builds its own
      // convex hull.
      Vec2 p = local.Apply(c.offset + corners[i]);
      pts[i] = {p.x, p.y};
    }
    poly.Set(pts, 4);
    fd.shape = &poly;
  }
  c.fixture_ = target->CreateFixture(&fd);
  c.fixtureBody_ = target;
}

// A body's pass reads the body, its object's transform and its simulated twin.
void PhysicsWorld::PrefetchBody(size_t i) const {
  PrefetchLines(Ahead(bodies_, i, 2 * kPrefetchAhead), 2);
  if (const Body* far = Ahead(bodies_, i)) {
    PrefetchObject(&far->Object());
    PrefetchLines(far->body_, 3);
  }
}

void PhysicsWorld::WriteBack() {
  for (size_t i = 0; i < bodies_.size(); ++i) {
    PrefetchBody(i);
    Body* b = bodies_[i];
    if (b->IsDestroyed() || !b->body_ || b->type == BodyType::Static || !b->body_->IsEnabled()) continue;
    // A kinematic body follows its transform, but a velocity given to it moves the transform too.
    if (b->type == BodyType::Kinematic && b->body_->GetLinearVelocity() == b2Vec2_zero &&
        b->body_->GetAngularVelocity() == 0.0f)
      continue;
    const b2Vec2 p = b->body_->GetPosition();
    Transform& t = b->GetTransform();
    Vec3 old = t.Position();
    // The simulation has no depth, so the object's z is carried over.
    t.SetPosition({p.x, p.y, old.z});
    if (!b->fixedRotation) t.SetRotation(b->body_->GetAngle() * kRad2Deg);
    // The pose is read back from the transform, not taken from Box2D, because the conversion can
    // alter it. An angle of 370 reads back as 10, and remembering 370 would make the body look
    // moved at the next sync.
    b->lastWritten_ = t.Position().xy();
    b->lastWrittenRot_ = t.Rotation();
    b->hasWritten_ = true;
  }
}

void PhysicsWorld::Step(float dt) {
  // Contacts not delivered before the next step are dropped here, whereas trigger enters stay
  // queued until delivery.
  collisions_.clear();
  SyncBodies();
  world_->Step(dt, 8, 3);
  WriteBack();
  FindTriggerOverlaps();
}

// Searching by hand also finds overlaps between two kinematic bodies, for which Box2D creates no
// contact. Positions come from the Box2D bodies, so this must run after the world has stepped.
void PhysicsWorld::FindTriggerOverlaps() {
  struct Query : b2QueryCallback {
    b2Fixture* self = nullptr;
    std::vector<b2Fixture*>* out = nullptr;
    bool ReportFixture(b2Fixture* f) override {
      if (f != self) out->push_back(f);
      return true;
    }
  };
  std::vector<b2Fixture*>& candidates = candidates_;
  std::vector<std::pair<Handle, Handle>>& current = scratchPairs_;
  current.clear();
  for (Collider* c : colliders_) {
    if (c->IsDestroyed() || !c->isTrigger || !c->fixture_ || !c->fixtureBody_->IsEnabled()) continue;
    b2Fixture* f = c->fixture_;
    candidates.clear();
    Query q;
    q.self = f;
    q.out = &candidates;
    // The query compares only bounding boxes, which Box2D pads, so it yields candidates that still
    // need the exact shape test below. Child 0 is the whole shape for circles and polygons.
    world_->QueryAABB(&q, f->GetAABB(0));
    for (b2Fixture* g : candidates) {
      Collider* other = ColliderOf(g);
      // The query ignores filters, so the masks are checked here. Colliders on the same body never
      // trigger each other.
      if (!other || other->IsDestroyed() || g->GetBody() == f->GetBody() || !c->Meets(*other)) continue;
      if (!g->GetBody()->IsEnabled()) continue;
      if (!b2TestOverlap(f->GetShape(), 0, g->GetShape(), 0, f->GetBody()->GetTransform(), g->GetBody()->GetTransform()))
        continue;
      current.push_back(OrderedPair(c->GetHandle(), other->GetHandle()));
    }
  }
  std::sort(current.begin(), current.end(), HandleLess);
  current.erase(std::unique(current.begin(), current.end()), current.end());
  // Only pairs absent from the previous step are reported, so a lasting overlap is announced once
  // and again only after the two have parted.
  for (auto& p : current)
    if (!std::binary_search(overlapPairs_.begin(), overlapPairs_.end(), p, HandleLess)) triggerEnters_.push_back(p);
  // The current pairs become the reference for the next step, and the old buffer is reused as
  // scratch.
  overlapPairs_.swap(current);
}

void PhysicsWorld::DeliverContacts() {
  // Hooks may make bodies whose contacts belong to the next step: deliver from a copy.
  std::vector<PendingCollision>& cols = deliveringCollisions_;
  cols.clear();
  cols.swap(collisions_);
  std::vector<std::pair<Handle, Handle>>& trig = deliveringTriggers_;
  trig.clear();
  trig.swap(triggerEnters_);
  // A pair counts only while both colliders still resolve, are active and enabled, and have no
  // Body that has stopped being simulated.
  auto live = [&](Handle h) -> Collider* {
    auto* c = static_cast<Collider*>(engine_.Resolve(h));
    if (!c || !c->IsActiveAndEnabled()) return nullptr;
    Body* b = c->AttachedBody();
    if (b && !b->Simulated()) return nullptr;
    return c;
  };
  for (auto& pc : cols) {
    Collider* a = live(pc.a);
    Collider* b = live(pc.b);
    if (!a || !b) continue;
    Collision ca{&b->Object(), b, a, pc.point, pc.relVel};
    engine_.DeliverCollision(a->Object(), ca);
    // The first hook may have removed or disabled either collider, so both are looked up again
    // before the second call.
    a = live(pc.a);
    b = live(pc.b);
    if (!a || !b) continue;
    // Roles and sign are swapped so that each side gets the other's velocity relative to itself:
    // if A received (0, -5), B receives (0, 5).
    Collision cb{&a->Object(), a, b, pc.point, -pc.relVel};
    engine_.DeliverCollision(b->Object(), cb);
  }
  for (auto& [ha, hb] : trig) {
    Collider* a = live(ha);
    Collider* b = live(hb);
    if (!a || !b) continue;
    // Both objects are told of the overlap, whichever of them holds the trigger.
    engine_.DeliverTrigger(a->Object(), *b);
    a = live(ha);
    b = live(hb);
    if (!a || !b) continue;
    engine_.DeliverTrigger(b->Object(), *a);
  }
}

}  // namespace aq
