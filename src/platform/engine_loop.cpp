// The frame loop, timers, routines, removal sweep and scene loading.
#include <algorithm>
#include <array>
#include <cstdint>
#include <limits>

#include "platform/engine.h"
#include "platform/input.h"
#include "platform/log.h"
#include "platform/physics.h"
#include "platform/prefetch.h"
#include "platform/prefs.h"

namespace aq {

void UpdateAnimators(Engine& engine);  // render.cpp

namespace {
// The clocks add up frame times, so "due at t" must not slip a frame over rounding: a call due
// at 0.15 s runs in the frame that reaches 0.15 s, also after hours of play.
constexpr double kTimeEps = 1e-6;
}  // namespace

template <class F>
void Engine::ForEachHook(std::vector<Behaviour*>& list, F&& f) {
  // Index loop: hooks may add behaviours (appended, not yet created, so skipped).
  for (size_t i = 0; i < list.size(); ++i) {
    PrefetchLines(Ahead(list, i), 8);  // a creature's behaviour is several lines long
    if (const Behaviour* near = Ahead(list, i, kPrefetchAhead / 2)) PrefetchObject(&near->Object());
    Behaviour* b = list[i];
    if (b->destroyed_ || !b->created_ || !b->wasActiveEnabled_) continue;
    f(*b);
  }
}

void Engine::FlushCreates() {
  for (size_t i = 0; i < pendingCreate_.size(); ++i) {
    auto* c = static_cast<Component*>(Resolve(pendingCreate_[i]));
    if (!c) continue;
    c->createQueued_ = false;
    if (c->created_ || !c->wasActiveEnabled_) continue;
    c->created_ = true;
    static_cast<Behaviour*>(c)->OnCreate();
  }
  pendingCreate_.clear();
}

void Engine::RunFrame(double dt) {
  if (dt < 0) dt = 0;
  clock_.frame++;
  stats_.frames++;
  clock_.unscaledDelta = static_cast<float>(dt);
  clock_.unscaledTime += dt;
  clock_.delta = static_cast<float>(dt * clock_.scale);
  clock_.scaledTime += dt * clock_.scale;

  // Objects made after last frame's creation pass (late hooks, tools) are created before they
  // can be pressed.
  FlushCreates();
  input_->DeliverQueued();
  FlushCreates();

  if (clock_.scale > 0.0f) {
    clock_.accumulator += dt * clock_.scale;
    int steps = 0;
    constexpr double kEps = 1e-9;
    while (clock_.accumulator + kEps >= kFixedStep && steps < kMaxStepsPerFrame) {
      clock_.accumulator -= kFixedStep;
      ++steps;
      RunFixedStep();
    }
    // Past the catch-up cap the rest of the backlog is dropped, not carried.
    if (steps == kMaxStepsPerFrame && clock_.accumulator >= kFixedStep) clock_.accumulator = 0;
    if (clock_.accumulator < 0) clock_.accumulator = 0;
  }

  FlushCreates();
  ForEachHook(frameList_, [](Behaviour& b) { b.Frame(); });
  RunTimers();
  RunRoutines();
  UpdateAnimators(*this);
  ForEachHook(lateList_, [](Behaviour& b) { b.LateFrame(); });
  if (onRender) onRender(*this);
  Sweep();
  if (pendingLoad_) {
    const SceneDef* def = pendingLoad_;
    pendingLoad_ = nullptr;
    DoSceneLoad(*def);
  }
}

void Engine::RunFixedStep() {
  clock_.inFixed = true;
  const float savedDelta = clock_.delta;
  clock_.delta = kFixedStep;
  FlushCreates();
  ForEachHook(fixedList_, [](Behaviour& b) { b.FixedStep(); });
  physics_->Step(kFixedStep);
  stats_.physicsSteps++;
  physics_->DeliverContacts();
  clock_.delta = savedDelta;
  clock_.inFixed = false;
}

// ---- timers ----

void Engine::AddTimer(Behaviour& owner, std::string_view name, double delay, double period, std::function<void()> fn) {
  auto t = std::make_unique<Timer>();
  owner.hadTimers_ = true;
  t->owner = owner.GetHandle();
  t->name.assign(name.data(), name.size());
  t->due = clock_.scaledTime + std::max(0.0, delay);
  t->period = period < 0 ? -1.0 : std::max(period, 1e-4);
  t->seq = nextTimerSeq_++;
  t->fn = std::move(fn);
  timerKeys_.push_back({t->due, t->owner});
  timers_.push_back(std::move(t));
}

void Engine::EndTimer(size_t i) {
  timers_[i]->cancelled = true;
  timerKeys_[i].due = std::numeric_limits<double>::infinity();
  ++cancelledTimers_;
}

template <class F>
void Engine::EraseTimersIf(F&& gone) {
  size_t kept = 0;
  for (size_t i = 0; i < timers_.size(); ++i) {
    if (gone(i)) continue;
    if (kept != i) {
      timers_[kept] = std::move(timers_[i]);
      timerKeys_[kept] = timerKeys_[i];
    }
    ++kept;
  }
  timers_.resize(kept);
  timerKeys_.resize(kept);
}

void Engine::CancelTimers(const Behaviour& owner, std::string_view name, bool all) {
  const Handle h = owner.GetHandle();
  for (size_t i = 0; i < timers_.size(); ++i)
    if (timerKeys_[i].owner == h && !timers_[i]->cancelled && (all || timers_[i]->name == name)) EndTimer(i);
}

bool Engine::HasTimer(const Behaviour& owner, std::string_view name) const {
  const Handle h = owner.GetHandle();
  for (size_t i = 0; i < timers_.size(); ++i)
    if (timerKeys_[i].owner == h && !timers_[i]->cancelled && timers_[i]->name == name) return true;
  return false;
}

void Engine::RunTimers() {
  if (clock_.scale <= 0.0f) return;  // scaled timers wait while paused, delay 0 included
  const double now = clock_.scaledTime;
  // Timed removals.
  for (size_t i = 0; i < delayedDestroys_.size();) {
    if (delayedDestroys_[i].at <= now + kTimeEps) {
      Handle h = delayedDestroys_[i].object;
      delayedDestroys_.erase(delayedDestroys_.begin() + static_cast<long>(i));
      auto* o = static_cast<SceneObject*>(Resolve(h));
      if (o) o->hadDelayedDestroy_ = false;  // an object holds one timed removal at most
      Destroy(o);
    } else {
      ++i;
    }
  }
  scratch_.clear();
  for (size_t i = 0; i < timerKeys_.size(); ++i)
    if (timerKeys_[i].due <= now + kTimeEps) scratch_.push_back(i);
  std::sort(scratch_.begin(), scratch_.end(), [&](size_t a, size_t b) {
    return timers_[a]->due != timers_[b]->due ? timers_[a]->due < timers_[b]->due : timers_[a]->seq < timers_[b]->seq;
  });
  for (size_t k = 0; k < scratch_.size(); ++k) {
    const size_t i = scratch_[k];
    Timer* t = timers_[i].get();
    if (t->cancelled) continue;
    if (!Resolve(t->owner)) {
      EndTimer(i);
      continue;
    }
    if (t->period < 0) {
      EndTimer(i);
    } else {
      t->due += t->period;
      timerKeys_[i].due = t->due;
    }
    // Timers are boxed and only swept below, so calling in place is safe when the call cancels
    // or adds timers; no copy of the function per call.
    t->fn();
  }
  // Only when something ended: with a crowd, some timer fires every frame.
  if (cancelledTimers_ > 0) {
    cancelledTimers_ = 0;
    EraseTimersIf([&](size_t i) { return timers_[i]->cancelled || !Resolve(timerKeys_[i].owner); });
  }
}

// ---- routines ----

// Routine frames come and go with every turn and wait: recycled blocks, grown in slabs.
void* AllocateRoutineFrame(std::size_t size) { return RecycledNew(size); }
void FreeRoutineFrame(void* p, std::size_t size) noexcept { RecycledDelete(p, size); }

void WaitAwaiter::await_suspend(Routine::Handle h) const noexcept {
  auto& p = h.promise();
  auto& clock = Engine::Current().GetClock();
  p.wait = kind;
  p.waitFrame = clock.frame;
  p.until = (kind == WaitKind::Unscaled ? clock.unscaledTime : clock.scaledTime) + seconds;
}

RoutineId Engine::AddRoutine(Behaviour& owner, Routine r) {
  std::unique_ptr<RoutineEntry> e;
  if (!spareRoutines_.empty()) {
    e = std::move(spareRoutines_.back());
    spareRoutines_.pop_back();
    *e = RoutineEntry{};
  } else {
    e = std::make_unique<RoutineEntry>();
  }
  e->owner = owner.GetHandle();
  e->h = r.Release();
  e->id = nextRoutineId_++;
  if (!e->h) return {};
  RoutineEntry* raw = e.get();
  ++owner.routines_;
  routines_.push_back(std::move(e));
  ResumeRoutine(*raw);
  return {raw->id};
}

void Engine::ResumeRoutine(RoutineEntry& r) {
  r.running = true;
  r.h.promise().wait = WaitKind::None;
  r.h.resume();
  r.running = false;
  if (r.h.done()) r.stopped = true;
}

void Engine::StopRoutine(const Behaviour& owner, RoutineId id) {
  for (auto& r : routines_)
    if (r->id == id.value && r->owner == owner.GetHandle()) r->stopped = true;
}

void Engine::StopRoutines(Handle owner) {
  for (auto& r : routines_)
    if (r->owner == owner) r->stopped = true;
}

void Engine::RunRoutines() {
  const size_t n = routines_.size();
  for (size_t i = 0; i < n; ++i) {
    if (i + 2 * kPrefetchAhead < n) Prefetch(routines_[i + 2 * kPrefetchAhead].get());
    if (i + kPrefetchAhead < n) {
      const RoutineEntry& far = *routines_[i + kPrefetchAhead];
      if (far.owner.index < handles_.size()) Prefetch(&handles_[far.owner.index]);
      if (far.h) Prefetch(far.h.address());
    }
    if (i + kPrefetchAhead / 2 < n) {
      const Handle o = routines_[i + kPrefetchAhead / 2]->owner;
      if (o.index < handles_.size()) Prefetch(handles_[o.index].entity);
    }
    RoutineEntry& r = *routines_[i];
    if (r.stopped) continue;
    auto* owner = static_cast<Behaviour*>(Resolve(r.owner));
    if (!owner || !owner->Object().ActiveInHierarchy()) {
      r.stopped = true;
      continue;
    }
    const auto& p = r.h.promise();
    if (clock_.frame <= p.waitFrame) continue;
    bool due = false;
    switch (p.wait) {
      case WaitKind::NextFrame: due = true; break;
      case WaitKind::Scaled: due = clock_.scale > 0.0f && clock_.scaledTime + kTimeEps >= p.until; break;
      case WaitKind::Unscaled: due = clock_.unscaledTime + kTimeEps >= p.until; break;
      case WaitKind::None: due = true; break;
    }
    if (due) ResumeRoutine(r);
  }
  PruneRoutines();
}

void Engine::PruneRoutines() {
  size_t kept = 0;
  for (size_t i = 0; i < routines_.size(); ++i) {
    std::unique_ptr<RoutineEntry>& r = routines_[i];
    if (r->stopped && !r->running) {
      if (auto* owner = static_cast<Component*>(Resolve(r->owner)); owner && owner->routines_ > 0) --owner->routines_;
      r->h.destroy();
      spareRoutines_.push_back(std::move(r));
    } else {
      if (kept != i) routines_[kept] = std::move(r);
      ++kept;
    }
  }
  routines_.resize(kept);
}

// ---- removal ----

void Engine::Sweep() {
  if (doomedObjects_.empty() && doomedComponents_.empty()) return;
  // The lists are kept between sweeps so a steady frame does not allocate them (a sweep started
  // from a removal hook finds them taken and makes its own).
  SweepScratch s = std::move(sweepScratch_);
  std::vector<SceneObject*>& deadObjects = s.deadObjects;
  std::vector<Component*>& deadComponents = s.deadComponents;
  std::vector<SceneObject*>& objs = s.objects;
  std::vector<Component*>& comps = s.components;
  // Removal hooks may remove more; run until nothing new is doomed.
  while (!doomedObjects_.empty() || !doomedComponents_.empty()) {
    objs.clear();
    objs.swap(doomedObjects_);
    comps.clear();
    comps.swap(doomedComponents_);
    for (Component* c : comps) {
      if (c->owner_->destroyed_) continue;  // goes with its object
      FinishComponent(*c);
      deadComponents.push_back(c);
    }
    for (SceneObject* o : objs) {
      bool underDoomedParent = false;
      for (SceneObject* p = o->parent_; p; p = p->parent_) underDoomedParent |= p->destroyed_;
      if (underDoomedParent) continue;  // handled with its ancestor
      FinishObject(*o);
      deadObjects.push_back(o);
    }
  }
  // Only the indexes that held something removed are compacted, and against a sorted list of
  // what was removed: with a big crowd a coin goes every frame, and reading every entity of every
  // list to ask would miss the cache on each.
  std::vector<bool>& types = s.types;
  types.assign(classIndex_.size(), false);
  std::vector<const std::string*>& tags = s.tags;
  tags.clear();
  std::vector<const Entity*>& gone = s.gone;
  gone.clear();
  bool behaviours = false, timers = false, routines = false, delayed = false;
  auto mark = [&](Component* c) {
    if (c->typeId_ < types.size()) types[c->typeId_] = true;
    behaviours |= c->isBehaviour_;
    timers |= c->hadTimers_;
    routines |= c->routines_ > 0;
    gone.push_back(c);
  };
  auto markObject = [&](auto& self, SceneObject* o) -> void {
    delayed |= o->hadDelayedDestroy_;
    bool known = false;
    for (const std::string* t : tags) known = known || *t == o->tag_;
    if (!known) tags.push_back(&o->tag_);
    gone.push_back(o);
    for (Component* c : o->components_) mark(c);
    for (SceneObject* child : o->children_) self(self, child);
  };
  for (Component* c : deadComponents) mark(c);
  for (SceneObject* o : deadObjects) markObject(markObject, o);
  // Routines and timers of what goes end with it; a crowd holds thousands of each, so they are
  // only looked through when something that goes ever had one.
  if (routines) {
    for (auto& r : routines_)
      if (!Resolve(r->owner)) r->stopped = true;
    PruneRoutines();
  }
  if (timers) EraseTimersIf([&](size_t i) { return !Resolve(timerKeys_[i].owner); });
  std::sort(gone.begin(), gone.end(), std::less<const Entity*>());
  // The lists hold tens of thousands in a crowd and a frame removes a handful: a bit per hash
  // of what goes turns almost every survivor away before the search.
  auto bit = [](const Entity* e) {
    return static_cast<size_t>((reinterpret_cast<uintptr_t>(e) >> 4) * 0x9E3779B97F4A7C15ull >> 52);
  };
  std::array<uint64_t, 64>& filter = s.filter;
  filter.fill(0);
  for (const Entity* e : gone) filter[bit(e) >> 6] |= uint64_t{1} << (bit(e) & 63);
  auto dead = [&gone, &filter, &bit](const Entity* e) {
    const size_t b = bit(e);
    if (!(filter[b >> 6] >> (b & 63) & 1)) return false;
    return std::binary_search(gone.begin(), gone.end(), e, std::less<const Entity*>());
  };
  std::erase_if(objects_, dead);
  for (const std::string* t : tags)
    if (auto it = tagIndex_.find(*t); it != tagIndex_.end()) std::erase_if(it->second, dead);
  for (size_t i = 0; i < types.size(); ++i)
    if (types[i]) std::erase_if(classIndex_[i], dead);
  if (behaviours) {
    std::erase_if(fixedList_, dead);
    std::erase_if(frameList_, dead);
    std::erase_if(lateList_, dead);
    std::erase_if(pointerList_, dead);
  }
  if (delayed) std::erase_if(delayedDestroys_, [&](const DelayedDestroy& d) { return !Resolve(d.object); });
  for (Component* c : deadComponents) {
    c->owner_->DetachComponent(c);
    Unregister(c);
    delete c;
  }
  for (SceneObject* o : deadObjects) FreeObject(o);
  stats_.liveObjects = objects_.size();
  deadObjects.clear();
  deadComponents.clear();
  objs.clear();
  comps.clear();
  tags.clear();
  gone.clear();
  sweepScratch_ = std::move(s);
}

void Engine::FinishComponent(Component& c) {
  const bool wasOn = c.wasActiveEnabled_;
  c.wasActiveEnabled_ = false;
  if (c.isBehaviour_ && quietRemoval_) {
    // no hooks
  } else if (c.isBehaviour_) {
    auto& b = static_cast<Behaviour&>(c);
    if (wasOn) b.OnDisable();
    if (c.awoken_) b.OnDestroy();
  } else if (c.awoken_) {
    c.OnDetached();
  }
  c.awoken_ = false;
}

void Engine::FinishObject(SceneObject& o) {
  for (size_t i = 0; i < o.components_.size(); ++i) FinishComponent(*o.components_[i]);
  for (size_t i = 0; i < o.children_.size(); ++i) FinishObject(*o.children_[i]);
}

void Engine::FreeObject(SceneObject* o) {
  if (o->parent_ && !o->parent_->destroyed_) std::erase(o->parent_->children_, o);
  for (SceneObject* child : o->children_) {
    child->parent_ = nullptr;
    FreeObject(child);
  }
  o->children_.clear();
  for (Component* c : o->components_) Unregister(c);
  Unregister(o);
  delete o;
}

// ---- scenes ----

void Engine::RequestLoad(const SceneDef* def) { pendingLoad_ = def; }

bool Engine::LoadSceneNow(std::string_view name) {
  const SceneDef* def = Scenes::Find(name);
  if (!def) {
    LogWarn("Scene '" + std::string(name) + "' is not registered; staying in the current scene");
    return false;
  }
  DoSceneLoad(*def);
  return true;
}

// Removes every root object (and so its tree) that `doomed` picks; removal hooks that make new
// objects get those removed too, for a bounded number of rounds.
template <class F>
void Engine::RemoveRoots(F&& doomed) {
  for (int round = 0; round < 8; ++round) {
    bool any = false;
    for (size_t i = 0; i < objects_.size(); ++i) {
      SceneObject* o = objects_[i];
      if (!o->parent_ && !o->destroyed_ && doomed(*o)) {
        Destroy(o);
        any = true;
      }
    }
    if (!any) return;
    Sweep();
  }
}

void Engine::DoSceneLoad(const SceneDef& def) {
  if (activeScene_) sceneUnloaded.Fire(activeScene_->name);
  // Progress that the disk refused earlier gets another chance at every scene change.
  Prefs::Retry();
  // Sweeping also drops the timed removals of the objects it removed; survivors keep theirs.
  RemoveRoots([](const SceneObject& o) { return !o.dontDestroyOnLoad_; });
  input_->Reset();
  ++sceneGeneration_;
  activeScene_ = &def;
  clock_.levelLoadTime = clock_.scaledTime;
  loadHistory.push_back(def.name);
  ++buildDepth_;
  Scene scene(def);
  if (def.build) def.build(scene);
  if (--buildDepth_ == 0) ActivatePending();
  sceneLoaded.Fire(def.name);
}

void Engine::Clear() {
  RemoveRoots([](const SceneObject&) { return true; });
  if (!objects_.empty()) {
    // Removal hooks keep making objects: the rest goes without hooks.
    quietRemoval_ = true;
    for (SceneObject* o : objects_)
      if (!o->parent_) Destroy(o);
    Sweep();
    quietRemoval_ = false;
  }
  for (auto& r : routines_) r->stopped = true;
  PruneRoutines();
  timers_.clear();
  timerKeys_.clear();
  delayedDestroys_.clear();
  pendingCreate_.clear();
}

}  // namespace aq
