/*
 * Runs sprite animation as a state machine per object and turns sorting layer names into
 * draw-order numbers. A controller describes states and transitions by name and may be shared;
 * Resolve turns it into index tables cached in the controller itself. UpdateAnimators hands the
 * frame's time to Advance, which moves the state's time on, fires at most one transition through
 * Enter and has ShowFrame put the current frame into the object's SpriteRenderer. Parameter values
 * belong to the animator, and Bind must have matched them to the controller's slots before a
 * transition reads them by index.
 */
#include "platform/render.h"

#include <algorithm>
#include <cmath>

#include "platform/engine.h"
#include "platform/prefetch.h"

namespace aq {

namespace {
// The position in this list is the sort key, back to front. IndexOf answers 1 for an unknown name,
// so "Default" has to stay second.
const std::vector<std::string> kLayers = {"Background", "Default", "Decor",  "Food",    "Fish",
                                          "Pets",       "Aliens",  "Money",  "Effects", "Foreground"};
// Gives SpriteName something that outlives the call to refer to when no sprite is set.
const std::string kEmpty;
}  // namespace

int SortingLayers::IndexOf(std::string_view name) {
  for (size_t i = 0; i < kLayers.size(); ++i)
    if (kLayers[i] == name) return static_cast<int>(i);
  return 1;
}
const std::vector<std::string>& SortingLayers::Names() { return kLayers; }

void SpriteRenderer::SetSprite(std::string_view name) { sprite = Assets::GetSprite(name); }
const std::string& SpriteRenderer::SpriteName() const { return sprite ? sprite->name : kEmpty; }
void SpriteRenderer::SetSortingLayer(std::string_view name) { layer_ = SortingLayers::IndexOf(name); }
const std::string& SpriteRenderer::SortingLayer() const { return kLayers[static_cast<size_t>(layer_)]; }
void LineRenderer::SetSortingLayer(std::string_view name) { layer_ = SortingLayers::IndexOf(name); }

// Without a sprite renderer, layer and order keep whatever the caller put in them.
bool SortKeyOf(const SceneObject& o, int& layer, int& order) {
  if (auto* r = o.GetComponent<SpriteRenderer>()) {
    layer = r->SortingLayerIndex();
    order = r->sortingOrder;
    return true;
  }
  return false;
}

// ---- controller ----

AnimatorState& AnimatorController::AddState(std::string_view n, std::string_view clip, bool loop, float speed) {
  AnimatorState s;
  s.name = std::string(n);
  s.clip = clip.empty() ? nullptr : Assets::GetClip(clip);
  s.loop = loop;
  s.speed = speed;
  // The first state added becomes the default unless a default was named before.
  if (defaultState.empty()) defaultState = s.name;
  states.push_back(std::move(s));
  // The reference holds until the next AddState, because growing the vector can move the states.
  // The same goes for pointers from FindState, which animators keep as their current state.
  return states.back();
}

// The order of adding is the priority: of several transitions that could fire, the earliest wins.
// Fill in the conditions through the returned reference before adding another, since the vector
// may move.
AnimatorTransition& AnimatorController::AddTransition(std::string_view from, std::string_view to) {
  transitions.push_back({std::string(from), std::string(to), {}, false, 1.0f});
  return transitions.back();
}

const AnimatorState* AnimatorController::FindState(std::string_view n) const {
  for (auto& s : states)
    if (s.name == n) return &s;
  return nullptr;
}

const AnimatorController::Resolved& AnimatorController::Resolve() const {
  Resolved& r = resolved_;
  // Only the counts are compared, so a renamed state or a condition added to an existing
  // transition does not cause a rebuild. Conditions must be complete before the first call.
  if (r.states == states.size() && r.transitions == transitions.size() && r.leaving.size() == states.size())
    return r;
  r.states = states.size();
  r.transitions = transitions.size();
  r.leaving.assign(states.size(), {});
  r.target.clear();
  r.slots.clear();
  // Parameter slots keep their first-seen order, so a rebuild after appending keeps old slots.
  for (size_t i = 0; i < transitions.size(); ++i) {
    const AnimatorTransition& t = transitions[i];
    r.target.push_back(StateIndex(FindState(t.to)));
    std::vector<int> slots;
    for (const auto& c : t.conditions) {
      auto it = std::find(r.parameters.begin(), r.parameters.end(), c.parameter);
      if (it == r.parameters.end()) it = r.parameters.insert(r.parameters.end(), c.parameter);
      slots.push_back(static_cast<int>(it - r.parameters.begin()));
    }
    r.slots.push_back(std::move(slots));
    // An any-state transition is listed under each state except its own target; otherwise it would
    // restart that target on each frame its conditions hold. Going through i in order keeps own
    // and any-state transitions mixed by priority.
    if (t.from.empty()) {
      for (size_t k = 0; k < states.size(); ++k)
        if (states[k].name != t.to) r.leaving[k].push_back(static_cast<int>(i));
    } else if (const AnimatorState* f = FindState(t.from)) {
      r.leaving[static_cast<size_t>(StateIndex(f))].push_back(static_cast<int>(i));
    }
  }
  return r;
}

int AnimatorController::ParameterSlot(std::string_view n) const {
  const auto& p = Resolve().parameters;
  for (size_t i = 0; i < p.size(); ++i)
    if (p[i] == n) return static_cast<int>(i);
  return -1;
}

// ---- animator ----

void Animator::Bind() {
  // Parameters of one controller are only ever appended, so the same controller with the same slot
  // count means the slots still match. Otherwise values go back to the named list first and are
  // then dealt out to the new slots, so a value set before the controller came, or under the
  // previous one, survives.
  const size_t want = controller ? controller->Resolve().parameters.size() : 0;
  if (bound_ == controller && slots_.size() == want) return;
  if (bound_) {
    const auto& names = bound_->Resolve().parameters;
    // After the controller has grown, names is longer than slots_; the extra names have no value
    // here yet.
    for (size_t i = 0; i < slots_.size() && i < names.size(); ++i) {
      if (auto* p = FindLoose(names[i])) p->second = slots_[i];
      else params_.emplace_back(Name(names[i].data(), names[i].size()), slots_[i]);
    }
  }
  bound_ = controller;
  slots_.assign(want, Param{});
  if (!controller) return;
  const auto& names = controller->Resolve().parameters;
  for (size_t i = 0; i < want; ++i) {
    auto* p = FindLoose(names[i]);
    if (!p) continue;
    slots_[i] = p->second;
    // A name lives either in a slot or in the list; a leftover entry would be a stale second copy.
    params_.erase(params_.begin() + (p - params_.data()));
  }
}

// Creates a missing parameter with value 0. The reference is for immediate use, as the next new
// name or rebinding can move the storage.
Animator::Param& Animator::ParamRef(std::string_view n) {
  Bind();
  if (const int slot = controller ? controller->ParameterSlot(n) : -1; slot >= 0) return slots_[static_cast<size_t>(slot)];
  if (auto* p = FindLoose(n)) return p->second;
  return params_.emplace_back(Name(n.data(), n.size()), Param{}).second;
}
const Animator::Param* Animator::FindParam(std::string_view n) const {
  // A slot number means something only for the controller it was bound to, and this const lookup
  // cannot bind, so in other cases it searches the named list.
  if (bound_ == controller && controller) {
    const int slot = controller->ParameterSlot(n);
    if (slot >= 0 && static_cast<size_t>(slot) < slots_.size()) return &slots_[static_cast<size_t>(slot)];
  }
  const auto* p = FindLoose(n);
  return p ? &p->second : nullptr;
}
Animator::Loose* Animator::FindLoose(std::string_view n) {
  for (auto& p : params_)
    if (p.first == n) return &p;
  return nullptr;
}
const Animator::Loose* Animator::FindLoose(std::string_view n) const {
  for (const auto& p : params_)
    if (p.first == n) return &p;
  return nullptr;
}
void Animator::SetBool(std::string_view n, bool v) { ParamRef(n) = {v ? 1.0f : 0.0f, false}; }
void Animator::SetInteger(std::string_view n, int v) { ParamRef(n) = {static_cast<float>(v), false}; }
void Animator::SetFloat(std::string_view n, float v) { ParamRef(n) = {v, false}; }
// The flag marks the value for clearing once a transition that reads it fires; until then the
// trigger stays set.
void Animator::SetTrigger(std::string_view n) { ParamRef(n) = {1.0f, true}; }
void Animator::ResetTrigger(std::string_view n) { ParamRef(n) = {0.0f, true}; }
bool Animator::GetBool(std::string_view n) const {
  const Param* p = FindParam(n);
  return p && p->value != 0.0f;
}
int Animator::GetInteger(std::string_view n) const {
  const Param* p = FindParam(n);
  // Values are stored as float, so integers are exact up to 16777216; a fractional value is
  // rounded, 2.5 giving 3.
  return p ? static_cast<int>(std::lround(p->value)) : 0;
}
float Animator::GetFloat(std::string_view n) const {
  const Param* p = FindParam(n);
  return p ? p->value : 0.0f;
}

// A controller assigned only after attaching gets its default state in the first Advance instead.
void Animator::OnAttached() {
  if (controller && !state_) Enter(controller->FindState(controller->defaultState), 0.0f);
}

void Animator::Play(std::string_view stateName, int, float normalizedTime) {
  const AnimatorState* s = controller ? controller->FindState(stateName) : nullptr;
  if (!s) {
    // A state without a controller entry still records its name, so game logic can ask for it.
    if (current_ == stateName && normalizedTime < 0.0f) return;
    current_ = stateName;
    state_ = nullptr;
    time_ = 0.0f;
    return;
  }
  if (s == state_ && normalizedTime < 0.0f) return;
  Enter(s, normalizedTime < 0.0f ? 0.0f : normalizedTime);
}

// A null state clears the name too, which makes the next Advance enter the default state. The
// start time is a share of the clip: 0.5 of a 2 second clip starts at 1 second, and without a clip
// it is 0.
void Animator::Enter(const AnimatorState* s, float normalizedTime) {
  state_ = s;
  if (s) current_ = s->name;
  else current_.clear();
  const float len = (s && s->clip) ? s->clip->Length() : 0.0f;
  time_ = normalizedTime * len;
  ShowFrame();
}

float Animator::NormalizedTime() const {
  const float len = (state_ && state_->clip) ? state_->clip->Length() : 0.0f;
  // The result is not wrapped: 3 seconds into a looping 2 second clip gives 1.5. A state without a
  // clip counts as finished, so an exit time of 1 or less passes at once.
  return len > 0.0f ? time_ / len : 1.0f;
}

namespace {
bool Holds(const AnimatorCondition& c, float v) {
  switch (c.op) {
    case ConditionOp::If: return v != 0.0f;
    case ConditionOp::IfNot: return v == 0.0f;
    case ConditionOp::Greater: return v > c.threshold;
    case ConditionOp::Less: return v < c.threshold;
    case ConditionOp::Equals: return std::fabs(v - c.threshold) < 1e-4f;
    case ConditionOp::NotEqual: return std::fabs(v - c.threshold) >= 1e-4f;
  }
  return false;
}
}  // namespace

bool Animator::ConditionsHold(const AnimatorTransition& t) const {
  for (const auto& c : t.conditions) {
    const Param* p = FindParam(c.parameter);
    // A parameter never set reads as 0, so IfNot holds for it. A transition without conditions
    // always holds.
    if (!Holds(c, p ? p->value : 0.0f)) return false;
  }
  return true;
}

// Needs Bind to have run against the same Resolve result, because the slot numbers are used
// unchecked.
bool Animator::SlotsHold(const AnimatorTransition& t, const std::vector<int>& slots) const {
  for (size_t i = 0; i < t.conditions.size() && i < slots.size(); ++i)
    if (!Holds(t.conditions[i], slots_[static_cast<size_t>(slots[i])].value)) return false;
  return true;
}

void Animator::Advance(float dt) {
  if (!controller) return;
  // A name without a state means Play was given a state the controller lacks; that one is left in
  // place.
  if (!state_ && current_.empty()) Enter(controller->FindState(controller->defaultState), 0.0f);
  // Time moves before the transitions are tested, so an exit time reached in this step fires in
  // this step.
  time_ += dt * speed * (state_ ? state_->speed : 1.0f);
  Bind();
  const AnimatorController& ctl = *controller;
  const AnimatorController::Resolved& r = ctl.Resolve();
  const int here = ctl.StateIndex(state_);
  // After a change of controller, state_ may still belong to the old one. The index tables apply
  // only if the pointer is this controller's own entry.
  if (state_ && here >= 0 && static_cast<size_t>(here) < ctl.states.size() && &ctl.states[static_cast<size_t>(here)] == state_) {
    for (const int i : r.leaving[static_cast<size_t>(here)]) {
      const AnimatorTransition& t = ctl.transitions[static_cast<size_t>(i)];
      if (t.hasExitTime && NormalizedTime() < t.exitTime) continue;
      const std::vector<int>& slots = r.slots[static_cast<size_t>(i)];
      if (!SlotsHold(t, slots)) continue;
      // Triggers are used up only by the transition that fires; one whose other conditions fail
      // leaves them set.
      for (const int s : slots)
        if (slots_[static_cast<size_t>(s)].trigger) slots_[static_cast<size_t>(s)].value = 0.0f;
      const int to = r.target[static_cast<size_t>(i)];
      Enter(to >= 0 ? &ctl.states[static_cast<size_t>(to)] : nullptr, 0.0f);
      break;
    }
  } else {
    // A state the controller does not hold (played by name): the transitions by name.
    for (const auto& t : ctl.transitions) {
      // The same rule as in Resolve: an any-state transition does not lead to the state already
      // current.
      const bool fromHere = t.from.empty() ? t.to != current_ : t.from == current_;
      if (!fromHere) continue;
      if (t.hasExitTime && NormalizedTime() < t.exitTime) continue;
      if (!ConditionsHold(t)) continue;
      for (const auto& c : t.conditions) {
        const int slot = ctl.ParameterSlot(c.parameter);
        if (slot >= 0 && slots_[static_cast<size_t>(slot)].trigger) slots_[static_cast<size_t>(slot)].value = 0.0f;
      }
      Enter(ctl.FindState(t.to), 0.0f);
      break;
    }
  }
  ShowFrame();
}

void Animator::ShowFrame() {
  if (!state_ || !state_->clip || state_->clip->frames.empty()) return;
  // The handle saves a component search per frame; the search runs again when the renderer is gone
  // or sits on another object.
  auto* r = static_cast<SpriteRenderer*>(Engine::Current().Resolve(renderer_));
  if (!r || &r->Object() != &Object()) {
    r = GetComponent<SpriteRenderer>();
    if (!r) return;
    renderer_ = r->GetHandle();
  }
  const auto& frames = state_->clip->frames;
  const int n = static_cast<int>(frames.size());
  int i = static_cast<int>(std::floor(time_ * state_->clip->fps));
  // Looping needs both the state and the clip to allow it. With 4 frames, index 9 then shows frame
  // 1, and -1, from a negative speed, shows frame 3; without looping they stop at frames 3 and 0.
  if (state_->loop && state_->clip->loop) i = ((i % n) + n) % n;
  else i = std::clamp(i, 0, n - 1);
  r->sprite = frames[static_cast<size_t>(i)];
}

void UpdateAnimators(Engine& engine) {
  const auto* list = engine.ClassList(ComponentTypeId<Animator>());
  if (!list) return;
  const float scaled = engine.GetClock().delta;
  const float unscaled = engine.GetClock().unscaledDelta;
  const std::vector<Component*>& v = *list;
  for (size_t i = 0; i < v.size(); ++i) {
    // Each animator reads itself, its object and its renderer: asked for in that order, ahead.
    PrefetchLines(Ahead(v, i, 2 * kPrefetchAhead), 3);
    if (const auto* far = static_cast<const Animator*>(Ahead(v, i))) {
      PrefetchObject(&far->Object());
      if (far->renderer_.index < g_handleTable.size) Prefetch(&g_handleTable.slots[far->renderer_.index]);
    }
    // The slot was requested at the greater distance, so by now its entity pointer can be read
    // cheaply to request the renderer itself.
    if (const auto* near = static_cast<const Animator*>(Ahead(v, i, kPrefetchAhead / 2)))
      if (near->renderer_.index < g_handleTable.size) PrefetchLines(g_handleTable.slots[near->renderer_.index].entity, 2);
    Component* c = v[i];
    // A skipped animator's time stands still, so it goes on from the same frame when enabled
    // again.
    if (c->IsDestroyed() || !c->IsActiveAndEnabled()) continue;
    auto* a = static_cast<Animator*>(c);
    a->Advance(a->unscaledTime ? unscaled : scaled);
  }
}

}  // namespace aq
