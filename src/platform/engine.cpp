/*
 * Runs the life cycle of scene objects and components, from registration and waking to being
 * marked for destruction. Each entity gets a slot in a handle table whose generation exposes stale
 * handles, and is indexed by tag or by type for searches. Objects made during a build wait in
 * pendingActivate_ until the outermost build ends; then Activate wakes parents before children.
 * UpdateComponentActive compares each component's state with the last one reported and calls the
 * enable and disable hooks on a change. Destroy marks and queues, and lookups skip what is marked.
 */
#include "platform/engine.h"

#include <algorithm>

#include "platform/input.h"
#include "platform/log.h"
#include "platform/physics.h"
#include "platform/ui.h"

namespace aq {
namespace {
// Engines stack through previous_, so the newest must be destroyed first for the right one to
// become current again.
Engine* g_current = nullptr;
}

HandleTable g_handleTable;

void Engine::PublishHandles() const {
  // The table holds a bare pointer and a size, so it must be published again whenever handles_
  // grows. An engine that is not current must leave the current one's view alone.
  if (g_current == this) g_handleTable = {handles_.data(), handles_.size()};
}

Engine::Engine() : previous_(g_current) {
  g_current = this;
  handles_.push_back({});  // index 0 is null
  PublishHandles();
  physics_ = std::make_unique<PhysicsWorld>(*this);
  input_ = std::make_unique<InputRouter>(*this);
  InstallUi();
}

Engine::~Engine() {
  // Objects go first, while physics and input still exist and this engine is still the current
  // one.
  Clear();
  input_.reset();
  physics_.reset();
  g_current = previous_;
  // Without this the global table would keep pointing into the handles_ storage that is about to
  // be freed.
  if (g_current) g_current->PublishHandles();
  else g_handleTable = {};
}

// Call only while HasCurrent() is true; there is no null check here.
Engine& Engine::Current() { return *g_current; }
bool Engine::HasCurrent() { return g_current != nullptr; }

Handle Engine::Register(Entity* e) {
  uint32_t index;
  if (!freeSlots_.empty()) {
    index = freeSlots_.back();
    freeSlots_.pop_back();
    // The slot keeps the generation Unregister raised, so handles to its former entity stay stale.
    // The storage does not move, so nothing needs publishing.
    handles_[index].entity = e;
  } else {
    index = static_cast<uint32_t>(handles_.size());
    handles_.push_back({e, 1});
    PublishHandles();
  }
  e->handle_ = {index, handles_[index].generation};
  return e->handle_;
}

void Engine::Unregister(Entity* e) {
  const uint32_t i = e->handle_.index;
  // Ignores the null slot and an entity that no longer owns its slot, so a second call cannot put
  // the same slot on the free list twice.
  if (i == 0 || i >= handles_.size() || handles_[i].entity != e) return;
  handles_[i].entity = nullptr;
  // The generation skips 0 when it wraps, so slots in use stay at 1 or above.
  if (++handles_[i].generation == 0) handles_[i].generation = 1;
  freeSlots_.push_back(i);
}

Entity* Engine::Resolve(Handle h) const {
  if (h.index == 0 || h.index >= handles_.size() || handles_[h.index].generation != h.generation) return nullptr;
  Entity* e = handles_[h.index].entity;
  // An object marked destroyed already resolves to null, even though its slot is still taken.
  return (e && !e->destroyed_) ? e : nullptr;
}

// ---- objects ----

SceneObject& Engine::CreateObject(std::string_view name, SceneObject* parent) {
  auto* o = new SceneObject();
  o->name = std::string(name);
  o->serial_ = nextSerial_++;
  o->sceneGeneration_ = sceneGeneration_;
  Register(o);
  objects_.push_back(o);
  // Serials only rise, so appending keeps the tag list in creation order, which retagging and
  // iteration rely on.
  tagIndex_[o->tag_].push_back(o);
  if (parent) {
    o->parent_ = parent;
    parent->children_.push_back(o);
  }
  // A child of a parent that has not woken is left alone here, because Activate reaches it through
  // that parent.
  if (!parent || parent->awoken_) {
    if (buildDepth_ > 0) pendingActivate_.push_back(o);
    else Activate(*o);
  }
  return *o;
}

SceneObject* Engine::Instantiate(const Template& t, Vec3 position, float rotation, SceneObject* parent,
                                 bool worldPlacement) {
  ++buildDepth_;
  // Created without a parent so that it waits in the pending list; the template can then add
  // components and children before any of them wakes.
  SceneObject& o = CreateObject(t.name + "(Clone)", nullptr);
  o.template_ = &t;
  if (t.build) t.build(o);
  if (parent) {
    o.transform.SetParent(parent, false);
    // Without worldPlacement a parented clone ignores the position and rotation arguments and
    // keeps what its template set.
    if (worldPlacement) {
      o.transform.SetPosition(position);
      o.transform.SetRotation(rotation);
    }
  } else {
    o.transform.localPosition = position;
    o.transform.localRotation = rotation;
  }
  // A template may instantiate others while it builds; only the outermost call wakes them, once
  // everything is assembled.
  if (--buildDepth_ == 0) ActivatePending();
  return &o;
}

void Engine::ActivatePending() {
  // Activation can create objects of its own; take the list first.
  // Both lists keep their storage from batch to batch, so a steady frame allocates nothing here.
  while (!pendingActivate_.empty()) {
    // The batch is a local, so a nested call made from an Awake works on its own list and cannot
    // disturb this loop.
    std::vector<SceneObject*> batch = std::move(activateBatch_);
    batch.clear();
    batch.swap(pendingActivate_);
    for (SceneObject* o : batch)
      if (!o->IsDestroyed()) Activate(*o);
    batch.clear();
    // Hands the larger storage back to the pending list, unless waking has queued new objects
    // there for the next round.
    if (pendingActivate_.empty() && pendingActivate_.capacity() < batch.capacity()) pendingActivate_.swap(batch);
    activateBatch_ = std::move(batch);
  }
}

void Engine::Activate(SceneObject& o) {
  if (o.IsDestroyed() || !o.ActiveInHierarchy()) return;
  if (!o.awoken_) {
    o.awoken_ = true;
    // Loops by index because Awake may add components and move the vector's storage. Each
    // component is enabled right after its own Awake, before the next one wakes.
    for (size_t i = 0; i < o.components_.size(); ++i) {
      Component* c = o.components_[i];
      if (c->IsDestroyed()) continue;
      if (!c->awoken_) {
        c->awoken_ = true;
        if (c->isBehaviour_) static_cast<Behaviour*>(c)->Awake();
        else c->OnAttached();
      }
      // Awake may have destroyed the object, in which case nothing more is enabled.
      if (!o.IsDestroyed()) UpdateComponentActive(*c);
    }
  } else {
    for (size_t i = 0; i < o.components_.size(); ++i) UpdateComponentActive(*o.components_[i]);
  }
  for (size_t i = 0; i < o.children_.size(); ++i) Activate(*o.children_[i]);
}

void Engine::UpdateComponentActive(Component& c) {
  if (!c.awoken_) return;
  const bool now = !c.IsDestroyed() && c.enabled_ && c.owner_->awoken_ && c.owner_->ActiveInHierarchy();
  // Deactivation ends routines even of a disabled behaviour (its enabled state does not change).
  if (c.isBehaviour_ && !c.owner_->ActiveInHierarchy()) StopRoutines(c.GetHandle());
  if (now == c.wasActiveEnabled_) return;
  // Stored before the hooks run, so a hook that toggles something and comes back here compares
  // with the new state.
  c.wasActiveEnabled_ = now;
  if (c.isBehaviour_) {
    auto& b = static_cast<Behaviour&>(c);
    if (now) {
      b.OnEnable();
      // Queued once, at the first enable; switching off and on again before creation adds no
      // second entry.
      if (!c.created_ && !c.createQueued_) {
        c.createQueued_ = true;
        pendingCreate_.push_back(c.GetHandle());
      }
    } else {
      b.OnDisable();
    }
  } else {
    c.OnActiveChanged(now);
  }
}

void Engine::OnComponentAttached(SceneObject& o, Component* c) {
  c->isBehaviour_ = dynamic_cast<Behaviour*>(c) != nullptr;
  Register(c);
  // The type id is the index into classIndex_, so the table grows up to the highest id attached so
  // far.
  if (classIndex_.size() <= c->typeId_) classIndex_.resize(c->typeId_ + 1);
  classIndex_[c->typeId_].push_back(c);
  if (c->isBehaviour_) {
    auto* b = static_cast<Behaviour*>(c);
    if (c->hookMask_ & kHookFixedStep) fixedList_.push_back(b);
    if (c->hookMask_ & kHookFrame) frameList_.push_back(b);
    if (c->hookMask_ & kHookLateFrame) lateList_.push_back(b);
    if (c->hookMask_ & kHookPointerAny) pointerList_.push_back(b);
  }
  // On an object that is already awake the component wakes at once; otherwise it waits for
  // Activate.
  if (o.awoken_ && o.ActiveInHierarchy()) {
    c->awoken_ = true;
    if (c->isBehaviour_) static_cast<Behaviour*>(c)->Awake();
    else c->OnAttached();
    UpdateComponentActive(*c);
  }
}

void Engine::OnActiveChanged(SceneObject& o) {
  if (o.IsDestroyed()) return;
  if (o.ActiveInHierarchy() && !o.awoken_) {
    // Objects still inside a template or scene build wake with their root when it is done.
    if ((o.parent_ && !o.parent_->awoken_) || AwaitsBuild(o)) return;
    Activate(o);
    return;
  }
  // Reached by objects already awake and by those now inactive. Components that never woke are
  // passed over by UpdateComponentActive.
  for (size_t i = 0; i < o.components_.size(); ++i) UpdateComponentActive(*o.components_[i]);
  for (size_t i = 0; i < o.children_.size(); ++i) OnActiveChanged(*o.children_[i]);
}

bool Engine::AwaitsBuild(const SceneObject& o) const {
  const SceneObject* root = &o;
  while (root->parent_) root = root->parent_;
  return std::find(pendingActivate_.begin(), pendingActivate_.end(), root) != pendingActivate_.end();
}

void Engine::OnEnabledChanged(Component& c) { UpdateComponentActive(c); }

void Engine::OnTagChanged(SceneObject& o, const std::string& oldTag) {
  if (auto it = tagIndex_.find(oldTag); it != tagIndex_.end()) std::erase(it->second, &o);
  auto& list = tagIndex_[o.tag_];
  // Keep creation order so ties resolve the same way whatever the tag history.
  auto pos = std::upper_bound(list.begin(), list.end(), &o,
                              [](const SceneObject* a, const SceneObject* b) { return a->serial_ < b->serial_; });
  // Going in after all lower serials keeps the order: an object with serial 5 lands between 3 and
  // 8.
  list.insert(pos, &o);
}

void Engine::MarkDestroyed(SceneObject& o) {
  o.destroyed_ = true;
  for (Component* c : o.components_) c->destroyed_ = true;
  for (SceneObject* child : o.children_)
    if (!child->destroyed_) MarkDestroyed(*child);
}

void Engine::Destroy(SceneObject* o) {
  if (!o || o->destroyed_) return;
  MarkDestroyed(*o);
  // Only the top object is queued. Its subtree is marked already, so a later Destroy on a child
  // does nothing.
  doomedObjects_.push_back(o);
}

void Engine::Destroy(SceneObject* o, double delay) {
  if (!o || o->destroyed_) return;
  if (delay <= 0.0) {
    Destroy(o);
    return;
  }
  for (const DelayedDestroy& d : delayedDestroys_)
    if (d.object == o->GetHandle()) return;  // the first scheduled time wins
  o->hadDelayedDestroy_ = true;
  // Keeps a handle, not a pointer, since the object may be gone by then. The deadline is in scaled
  // time, so it does not come nearer while that clock stands still.
  delayedDestroys_.push_back({o->GetHandle(), clock_.scaledTime + delay});
}

void Engine::Destroy(Component* c) {
  if (!c || c->destroyed_) return;
  c->destroyed_ = true;
  doomedComponents_.push_back(c);
}

void Engine::CancelDestroy(SceneObject* o) {
  if (!o) return;
  // Drops only a scheduled destruction; an object already marked stays destroyed.
  std::erase_if(delayedDestroys_, [&](const DelayedDestroy& d) { return d.object == o->GetHandle(); });
}

void Engine::MarkSurvivor(SceneObject* o) {
  if (!o) return;
  while (o->parent_) o = o->parent_;
  // The flag goes on the topmost ancestor, so marking any child keeps its whole tree.
  o->dontDestroyOnLoad_ = true;
}

void Engine::DeliverTrigger(SceneObject& o, Collider& other) {
  for (size_t i = 0; i < o.components_.size(); ++i) {
    Component* c = o.components_[i];
    // Behaviours that are not yet created or not currently enabled get no event, even if they
    // declare the hook.
    if (!(c->hookMask_ & kHookTrigger) || c->destroyed_ || !c->created_ || !c->wasActiveEnabled_) continue;
    // An earlier handler may have destroyed the other collider, and then the remaining handlers
    // are not called.
    if (other.IsDestroyed()) return;
    static_cast<Behaviour*>(c)->OnTriggerEnter(other);
  }
}

void Engine::DeliverCollision(SceneObject& o, Collision& col) {
  for (size_t i = 0; i < o.components_.size(); ++i) {
    Component* c = o.components_[i];
    if (!(c->hookMask_ & kHookCollision) || c->destroyed_ || !c->created_ || !c->wasActiveEnabled_) continue;
    static_cast<Behaviour*>(c)->OnCollisionEnter(col);
  }
}

// ---- searches ----

SceneObject* Engine::FindByName(std::string_view name) const {
  for (SceneObject* o : objects_)
    if (!o->destroyed_ && o->name == name && o->ActiveInHierarchy()) return o;
  return nullptr;
}

// Gives the raw list, which may hold destroyed or inactive objects, or null for a tag without an
// entry. ObjectRange does the filtering.
const std::vector<SceneObject*>* Engine::TagList(std::string_view tag) const {
  auto it = tagIndex_.find(tag);
  return it == tagIndex_.end() ? nullptr : &it->second;
}

const std::vector<Component*>* Engine::ClassList(uint32_t typeId) const {
  return typeId < classIndex_.size() ? &classIndex_[typeId] : nullptr;
}

std::vector<std::string> Engine::LiveTags() const {
  std::vector<std::string> tags;
  for (auto& [tag, list] : tagIndex_)
    if (ObjectRange(&list).First()) tags.push_back(tag);
  // Sorting makes the result independent of the order in which the index is walked.
  std::sort(tags.begin(), tags.end());
  return tags;
}

void ObjectRange::Iterator::Skip() {
  while (v_ && i_ < v_->size() && ((*v_)[i_]->IsDestroyed() || !(*v_)[i_]->ActiveInHierarchy())) ++i_;
  if (v_ && i_ < v_->size()) lastSerial_ = (*v_)[i_]->CreationSerial();
}

void ObjectRange::Iterator::Advance() {
  if (!v_) return;
  // The list is kept in creation order; a retag may have shifted it under us, so find the place
  // after the last visited object again unless it is still where we left it.
  if (i_ < v_->size() && (*v_)[i_]->CreationSerial() == lastSerial_) {
    ++i_;
    return;
  }
  // With serials 2, 5, 9 and the walk at 5, retagging 5 leaves 2, 9 and the index on 9. Searching
  // for the first serial above 5 finds 9, where a plain step would skip it.
  i_ = static_cast<size_t>(std::upper_bound(v_->begin(), v_->end(), lastSerial_,
                                            [](uint64_t s, const SceneObject* o) { return s < o->CreationSerial(); }) -
                           v_->begin());
}

// Walks the range because the size of the raw list would include destroyed and inactive objects.
size_t ObjectRange::Count() const {
  size_t n = 0;
  for (auto it = begin(); it != end(); ++it) ++n;
  return n;
}

}  // namespace aq
