// The game's view of the engine: free functions, Time, Scenes, Templates, Behaviour calls.
#include <map>

#include "platform/engine.h"
#include "platform/log.h"

namespace aq {

// ---- Behaviour ----

Behaviour::Behaviour() = default;

// A period of -1 marks a timer that fires once. AddTimer treats a negative delay as 0 and counts
// in scaled time: at 10 s with a delay of 2.5, the call is due at 12.5.
void Behaviour::Invoke(std::string_view name, double delay, std::function<void()> fn) {
  Engine::Current().AddTimer(*this, name, delay, -1.0, std::move(fn));
}
// Periods from 0 up are raised to at least 0.0001 s, and a negative one gives a single call.
// RunTimers fires a timer at most once per frame, so a period shorter than the frame falls behind
// rather than calling twice.
void Behaviour::InvokeRepeating(std::string_view name, double delay, double period, std::function<void()> fn) {
  Engine::Current().AddTimer(*this, name, delay, period, std::move(fn));
}
// Matching timers are only marked as ended and are erased later, so a timer's own function may
// cancel it while running.
void Behaviour::CancelInvoke(std::string_view name) { Engine::Current().CancelTimers(*this, name, false); }
void Behaviour::CancelInvoke() { Engine::Current().CancelTimers(*this, {}, true); }
bool Behaviour::IsInvoking(std::string_view name) const { return Engine::Current().HasTimer(*this, name); }
// The routine runs up to its first wait before this returns, because AddRoutine resumes it at
// once. An owner that is destroyed or inactive gets an empty id and nothing starts.
RoutineId Behaviour::StartRoutine(Routine routine) {
  if (IsDestroyed() || !Object().ActiveInHierarchy()) return {};
  return Engine::Current().AddRoutine(*this, std::move(routine));
}
// Both id and owner must match, so an id from another behaviour stops nothing.
void Behaviour::StopRoutine(RoutineId id) { Engine::Current().StopRoutine(*this, id); }
void Behaviour::StopAllRoutines() { Engine::Current().StopRoutines(GetHandle()); }

// ---- free functions ----

SceneObject* Instantiate(const Template& t, Vec3 position, float rotation) {
  return Engine::Current().Instantiate(t, position, rotation, nullptr, true);
}
SceneObject* Instantiate(const Template& t, SceneObject& parent) {
  return Engine::Current().Instantiate(t, {}, 0.0f, &parent, false);
}
SceneObject* Instantiate(const Template& t, Vec3 position, float rotation, SceneObject* parent) {
  return Engine::Current().Instantiate(t, position, rotation, parent, true);
}
SceneObject* Instantiate(std::string_view templateName, Vec3 position, float rotation) {
  const Template* t = Templates::Find(templateName);
  if (!t) {
    LogError("No template named '" + std::string(templateName) + "'");
    return nullptr;
  }
  return Instantiate(*t, position, rotation);
}
SceneObject& CreateObject(std::string_view name, SceneObject* parent) {
  return Engine::Current().CreateObject(name, parent);
}
void Destroy(SceneObject* o) { Engine::Current().Destroy(o); }
// The delay runs on scaled time, so a removal due during a pause waits until the scale is above
// zero again.
void Destroy(SceneObject* o, double delaySeconds) { Engine::Current().Destroy(o, delaySeconds); }
void Destroy(Component* c) { Engine::Current().Destroy(c); }
void CancelDestroy(SceneObject* o) { Engine::Current().CancelDestroy(o); }
// A scene load tests the survivor flag on root objects only; children stay or go with their root.
void DontDestroyOnLoad(SceneObject* o) { Engine::Current().MarkSurvivor(o); }

SceneObject* Find(std::string_view name) { return Engine::Current().FindByName(name); }
SceneObject* FindWithTag(std::string_view tag) { return ObjectRange(Engine::Current().TagList(tag)).First(); }
ObjectRange FindAllWithTag(std::string_view tag) { return ObjectRange(Engine::Current().TagList(tag)); }
size_t CountWithTag(std::string_view tag) { return FindAllWithTag(tag).Count(); }
const std::vector<Component*>* ClassList(uint32_t typeId) { return Engine::Current().ClassList(typeId); }
const std::vector<SceneObject*>& AllObjects() { return Engine::Current().AllObjects(); }
InputRouter& Input() { return Engine::Current().Input(); }

// ---- Time ----

float Time::Delta() { return Engine::Current().GetClock().delta; }
// Time scale changes how many steps run, not their length: from an empty accumulator, a 0.04 s
// frame at scale 0.5 runs one 0.02 s step.
float Time::FixedDelta() { return Engine::kFixedStep; }
float Time::UnscaledDelta() { return Engine::Current().GetClock().unscaledDelta; }
float Time::Scale() { return Engine::Current().GetClock().scale; }
// Negative scales become 0, which holds back fixed steps and scaled timers. The current frame's
// delta is already computed, so a new scale shows in Delta from the next frame.
void Time::SetScale(float scale) { Engine::Current().GetClock().scale = scale < 0.0f ? 0.0f : scale; }
double Time::Now() { return Engine::Current().GetClock().scaledTime; }
double Time::UnscaledNow() { return Engine::Current().GetClock().unscaledTime; }
// Counts from the moment just before the scene's build function runs, and stands still while the
// scale is 0.
double Time::SinceLevelLoad() {
  auto& c = Engine::Current().GetClock();
  return c.scaledTime - c.levelLoadTime;
}
uint64_t Time::FrameCount() { return Engine::Current().GetClock().frame; }
bool Time::InFixedStep() { return Engine::Current().GetClock().inFixed; }

// ---- registries ----

namespace {
// Built on first use, so registration from another file's static initialiser works. Map entries
// don't move, so pointers from Find survive later registrations.
std::map<std::string, Template, std::less<>>& TemplateMap() {
  static std::map<std::string, Template, std::less<>> m;
  return m;
}
struct SceneRegistry {
  std::map<std::string, SceneDef, std::less<>> byName;
  std::map<int, std::string> byIndex;
};
SceneRegistry& SceneReg() {
  static SceneRegistry r;
  return r;
}
}  // namespace

void Templates::Register(Template t) {
  std::string name = t.name;
  // Registering a name again overwrites the entry in place; pointers already handed out then see
  // the new template.
  TemplateMap()[name] = std::move(t);
}
const Template* Templates::Find(std::string_view name) {
  auto& m = TemplateMap();
  auto it = m.find(name);
  return it == m.end() ? nullptr : &it->second;
}
std::vector<std::string> Templates::Names() {
  std::vector<std::string> v;
  for (auto& [n, t] : TemplateMap()) v.push_back(n);
  return v;
}

void Scenes::Register(SceneDef def) {
  auto& r = SceneReg();
  // A negative build index leaves the scene reachable by name only. This must read the name before
  // def is moved from below.
  if (def.buildIndex >= 0) r.byIndex[def.buildIndex] = def.name;
  std::string name = def.name;
  r.byName[name] = std::move(def);
}
const SceneDef* Scenes::Find(std::string_view name) {
  auto& m = SceneReg().byName;
  auto it = m.find(name);
  return it == m.end() ? nullptr : &it->second;
}
const SceneDef* Scenes::AtIndex(int buildIndex) {
  auto& r = SceneReg();
  auto it = r.byIndex.find(buildIndex);
  return it == r.byIndex.end() ? nullptr : Find(it->second);
}
// One past the highest index, not the number of scenes: indexes 0 and 4 give 5, and AtIndex(2) is
// null.
int Scenes::Count() {
  auto& r = SceneReg();
  return r.byIndex.empty() ? 0 : r.byIndex.rbegin()->first + 1;
}
void Scenes::Load(std::string_view name) {
  const SceneDef* def = Find(name);
  if (!def) {
    LogWarn("Scene '" + std::string(name) + "' is not registered; staying in the current scene");
    return;
  }
  // The load waits until the end of the frame, after the sweep; a later request in the same frame
  // replaces this one.
  Engine::Current().RequestLoad(def);
}
void Scenes::Load(int buildIndex) {
  const SceneDef* def = AtIndex(buildIndex);
  if (!def) {
    LogWarn("No scene at build index " + std::to_string(buildIndex) + "; staying in the current scene");
    return;
  }
  Engine::Current().RequestLoad(def);
}
void Scenes::LoadWithLoadingScreen(std::string_view name) {
  Engine& e = Engine::Current();
  if (!Find(name)) {
    LogWarn("Scene '" + std::string(name) + "' is not registered; staying in the current scene");
    return;
  }
  // Without a registered loading screen the target is loaded directly, and loadingTarget keeps its
  // old value.
  if (!Find(e.loadingScreenScene)) {
    Load(name);
    return;
  }
  // Only the loading screen is requested here; the target's name is kept for LoadingTarget to
  // return.
  e.loadingTarget = std::string(name);
  Load(e.loadingScreenScene);
}
const std::string& Scenes::LoadingTarget() { return Engine::Current().loadingTarget; }
void Scenes::SetLoadingScreen(std::string_view sceneName) {
  Engine::Current().loadingScreenScene = std::string(sceneName);
}
const std::string& Scenes::ActiveName() {
  // The function returns a reference, so the empty name needs storage that outlives the call.
  static const std::string kNone;
  const SceneDef* d = Engine::Current().ActiveScene();
  return d ? d->name : kNone;
}
int Scenes::ActiveIndex() {
  const SceneDef* d = Engine::Current().ActiveScene();
  return d ? d->buildIndex : -1;
}
std::string Scenes::PathAt(int buildIndex) {
  const SceneDef* d = AtIndex(buildIndex);
  return d ? "scenes/" + d->name + ".scene" : std::string();
}
Event<const std::string&>& Scenes::Unloaded() { return Engine::Current().sceneUnloaded; }
Event<const std::string&>& Scenes::Loaded() { return Engine::Current().sceneLoaded; }

SceneObject& Scene::Create(std::string_view name, Vec3 position) {
  SceneObject& o = CreateObject(name, nullptr);
  o.transform.localPosition = position;
  return o;
}
SceneObject& Scene::Create(std::string_view name, SceneObject& parent, Vec3 localPosition) {
  SceneObject& o = CreateObject(name, &parent);
  o.transform.localPosition = localPosition;
  return o;
}
SceneObject* Scene::Place(std::string_view templateName, std::string_view name, Vec3 position) {
  SceneObject* o = Instantiate(templateName, position);
  // An unknown template gives null, already logged by Instantiate, so there is nothing to rename.
  if (o) o->name = std::string(name);
  return o;
}

}  // namespace aq
