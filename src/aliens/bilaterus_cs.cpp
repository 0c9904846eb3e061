/*
 * Moves a chain of segments and hands its lead from one end to the other. At creation the head
 * links the parts in order, and on each frame the followers close in on the part they are linked
 * to. When the leading head's health is gone, its own frame either wakes the tail and turns the
 * links round or, if the tail was leading, lets the body drop.
 */
#include "aliens/bilaterus_cs.h"

#include <algorithm>
#include <cmath>

#include "aliens/alien_cs.h"
#include "platform/physics.h"
#include "platform/render.h"
#include "platform/time.h"
#include "platform/world.h"

namespace aq {

Bilaterus_CS* Bilaterus_CS::Segment(int i) const {
  if (i < 0 || i >= static_cast<int>(Parts.size())) return nullptr;
  SceneObject* o = Parts[static_cast<size_t>(i)].Get();
  return o ? o->GetComponent<Bilaterus_CS>() : nullptr;
}

void Bilaterus_CS::OnCreate() {
  rb = GetComponent<Body>();
  followSpeed = kFollowSpeed;
  if (!isHead) return;
  aliencs = GetComponent<Alien_CS>();
  for (int i = 0; i + 1 < static_cast<int>(Parts.size()); ++i)
    if (Bilaterus_CS* s = Segment(i + 1)) s->FollowPart = Parts[static_cast<size_t>(i)];
}

void Bilaterus_CS::Frame() {
  if (!isHead && !isDeath)
    if (SceneObject* leader = FollowPart.Get()) {
      const Vec3 p = GetTransform().Position(), q = leader->transform.Position();
      // At 2.0 and a frame of 0.02 s a segment covers 0.04 of the gap; the clamp stops a long
      // frame from overshooting the leader.
      const float f = std::clamp(followSpeed * Time::Delta(), 0.0f, 1.0f);
      GetTransform().SetPosition(p + (q - p) * f);
      // Each segment faces the way the chain runs; the sleeping tail head looks back.
      if (std::fabs(q.x - p.x) > 0.001f) GetTransform().SetTurned(isTail ? q.x < p.x : q.x > p.x);
    }
  if (!isHead || isDeath) return;
  Alien_CS* alien = aliencs.Get();
  // A head whose Alien_CS is gone counts as dead too.
  if (alien && alien->heathPoint > 0) return;
  isDeath = true;
  if (isTail) FallApart();
  else TailTakesOver();
}

void Bilaterus_CS::TailTakesOver() {
  Bilaterus_CS* tail = Segment(kSegments - 1);
  if (!tail) return;
  SceneObject& t = tail->Object();
  t.SetTag("Enemy");
  tail->isHead = true;
  tail->isDeath = false;
  // Set here because OnCreate leaves it unset on a part that is not yet a head.
  tail->aliencs = t.GetComponent<Alien_CS>();
  if (Alien_CS* a = tail->aliencs.Get()) a->SetEnabled(true);
  // The old head drops out: the one next to it now trails the new head.
  for (int i = 0; i + 2 < kSegments; ++i)
    if (Bilaterus_CS* s = Segment(i + 1)) s->FollowPart = Parts[static_cast<size_t>(i + 2)];
  if (auto* anim = t.GetComponent<Animator>()) anim->Play("alien_grow", -1, 0.0f);
}

void Bilaterus_CS::FallApart() {
  // Runs over 1 to 6, the parts between the two heads.
  for (int i = 1; i + 1 < kSegments; ++i) {
    Bilaterus_CS* s = Segment(i);
    if (!s) continue;
    if (Body* b = s->rb.Get()) {
      b->SetType(BodyType::Dynamic);
      b->SetGravityScale(kFallGravity);
      b->SetSimulated(true);
    }
    s->isDeath = true;
    s->SetEnabled(false);
    Destroy(&s->Object(), kFallApart);
  }
  if (SceneObject* root = SelfObject.Get()) Destroy(root, kFallApart);
}

}  // namespace aq
