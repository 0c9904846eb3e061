#include "platform/render.h"

#include <cmath>

#include "platform/engine.h"

namespace aq {

namespace {
const std::vector<std::string> kLayers = {"Background", "Default", "Decor",  "Food",    "Fish",
                                          "Pets",       "Aliens",  "Money",  "Effects", "Foreground"};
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
  if (defaultState.empty()) defaultState = s.name;
  states.push_back(std::move(s));
  return states.back();
}

AnimatorTransition& AnimatorController::AddTransition(std::string_view from, std::string_view to) {
  transitions.push_back({std::string(from), std::string(to), {}, false, 1.0f});
  return transitions.back();
}

const AnimatorState* AnimatorController::FindState(std::string_view n) const {
  for (auto& s : states)
    if (s.name == n) return &s;
  return nullptr;
}

// ---- animator ----

Animator::Param& Animator::ParamRef(std::string_view n) {
  auto it = params_.find(n);
  if (it == params_.end()) it = params_.emplace(std::string(n), Param{}).first;
  return it->second;
}
void Animator::SetBool(std::string_view n, bool v) { ParamRef(n) = {v ? 1.0f : 0.0f, false}; }
void Animator::SetInteger(std::string_view n, int v) { ParamRef(n) = {static_cast<float>(v), false}; }
void Animator::SetFloat(std::string_view n, float v) { ParamRef(n) = {v, false}; }
void Animator::SetTrigger(std::string_view n) { ParamRef(n) = {1.0f, true}; }
void Animator::ResetTrigger(std::string_view n) { ParamRef(n) = {0.0f, true}; }
bool Animator::GetBool(std::string_view n) const {
  auto it = params_.find(n);
  return it != params_.end() && it->second.value != 0.0f;
}
int Animator::GetInteger(std::string_view n) const {
  auto it = params_.find(n);
  return it == params_.end() ? 0 : static_cast<int>(std::lround(it->second.value));
}
float Animator::GetFloat(std::string_view n) const {
  auto it = params_.find(n);
  return it == params_.end() ? 0.0f : it->second.value;
}

void Animator::OnAttached() {
  if (controller && !state_) Enter(controller->FindState(controller->defaultState), 0.0f);
}

void Animator::Play(std::string_view stateName, int, float normalizedTime) {
  const AnimatorState* s = controller ? controller->FindState(stateName) : nullptr;
  if (!s) {
    // A state without a controller entry still records its name, so game logic can ask for it.
    if (current_ == stateName && normalizedTime < 0.0f) return;
    current_ = std::string(stateName);
    state_ = nullptr;
    time_ = 0.0f;
    return;
  }
  if (s == state_ && normalizedTime < 0.0f) return;
  Enter(s, normalizedTime < 0.0f ? 0.0f : normalizedTime);
}

void Animator::Enter(const AnimatorState* s, float normalizedTime) {
  state_ = s;
  current_ = s ? s->name : std::string();
  const float len = (s && s->clip) ? s->clip->Length() : 0.0f;
  time_ = normalizedTime * len;
  ShowFrame();
}

float Animator::NormalizedTime() const {
  const float len = (state_ && state_->clip) ? state_->clip->Length() : 0.0f;
  return len > 0.0f ? time_ / len : 1.0f;
}

bool Animator::ConditionsHold(const AnimatorTransition& t) const {
  for (const auto& c : t.conditions) {
    auto it = params_.find(c.parameter);
    const float v = it == params_.end() ? 0.0f : it->second.value;
    bool ok = false;
    switch (c.op) {
      case ConditionOp::If: ok = v != 0.0f; break;
      case ConditionOp::IfNot: ok = v == 0.0f; break;
      case ConditionOp::Greater: ok = v > c.threshold; break;
      case ConditionOp::Less: ok = v < c.threshold; break;
      case ConditionOp::Equals: ok = std::fabs(v - c.threshold) < 1e-4f; break;
      case ConditionOp::NotEqual: ok = std::fabs(v - c.threshold) >= 1e-4f; break;
    }
    if (!ok) return false;
  }
  return true;
}

void Animator::Advance(float dt) {
  if (!controller) return;
  if (!state_ && current_.empty()) Enter(controller->FindState(controller->defaultState), 0.0f);
  time_ += dt * speed * (state_ ? state_->speed : 1.0f);
  for (const auto& t : controller->transitions) {
    const bool fromHere = t.from.empty() ? t.to != current_ : t.from == current_;
    if (!fromHere) continue;
    if (t.hasExitTime && NormalizedTime() < t.exitTime) continue;
    if (!ConditionsHold(t)) continue;
    for (const auto& c : t.conditions) {
      auto it = params_.find(c.parameter);
      if (it != params_.end() && it->second.trigger) it->second.value = 0.0f;
    }
    Enter(controller->FindState(t.to), 0.0f);
    break;
  }
  ShowFrame();
}

void Animator::ShowFrame() {
  if (!state_ || !state_->clip || state_->clip->frames.empty()) return;
  auto* r = GetComponent<SpriteRenderer>();
  if (!r) return;
  const auto& frames = state_->clip->frames;
  const int n = static_cast<int>(frames.size());
  int i = static_cast<int>(std::floor(time_ * state_->clip->fps));
  if (state_->loop && state_->clip->loop) i = ((i % n) + n) % n;
  else i = std::clamp(i, 0, n - 1);
  r->sprite = frames[static_cast<size_t>(i)];
}

void UpdateAnimators(Engine& engine) {
  const auto* list = engine.ClassList(ComponentTypeId<Animator>());
  if (!list) return;
  const float scaled = engine.GetClock().delta;
  const float unscaled = engine.GetClock().unscaledDelta;
  for (Component* c : *list) {
    if (c->IsDestroyed() || !c->IsActiveAndEnabled()) continue;
    auto* a = static_cast<Animator*>(c);
    a->Advance(a->unscaledTime ? unscaled : scaled);
  }
}

}  // namespace aq
