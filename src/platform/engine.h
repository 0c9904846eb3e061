#pragma once
// The engine: owns every object, runs the loop, serves searches. Backends, tools and tests drive
// an Engine directly; game code sees only platform/world.h.
#include <array>
#include <cstdint>
#include <functional>
#include <memory>
#include <string>
#include <string_view>
#include <unordered_map>
#include <vector>

#include "platform/behaviour.h"
#include "platform/object.h"
#include "platform/scene.h"
#include "platform/time.h"
#include "platform/world.h"

namespace aq {

class PhysicsWorld;
class InputRouter;
class RenderList;
struct PointerEvent;

struct EngineStats {
  uint64_t physicsSteps = 0;
  uint64_t frames = 0;
  size_t liveObjects = 0;
};

class Engine {
 public:
  Engine();
  ~Engine();
  Engine(const Engine&) = delete;
  Engine& operator=(const Engine&) = delete;
  static Engine& Current();
  static bool HasCurrent();

  // One frame of the loop with the given real frame time in seconds.
  void RunFrame(double dt);
  // Loads a scene at once (outside a frame): for tools and tests.
  bool LoadSceneNow(std::string_view name);
  // Removes every object, survivors included.
  void Clear();

  // Objects.
  SceneObject& CreateObject(std::string_view name, SceneObject* parent);
  SceneObject* Instantiate(const Template& t, Vec3 position, float rotation, SceneObject* parent, bool worldPlacement);
  void Destroy(SceneObject* o);
  void Destroy(SceneObject* o, double delay);
  void Destroy(Component* c);
  void CancelDestroy(SceneObject* o);
  void MarkSurvivor(SceneObject* o);
  Entity* Resolve(Handle h) const;

  // Searches.
  SceneObject* FindByName(std::string_view name) const;
  const std::vector<SceneObject*>* TagList(std::string_view tag) const;
  const std::vector<Component*>* ClassList(uint32_t typeId) const;
  const std::vector<SceneObject*>& AllObjects() const { return objects_; }
  // Behaviours with pointer hooks, for input routing.
  const std::vector<Behaviour*>& PointerBehaviours() const { return pointerList_; }
  std::vector<std::string> LiveTags() const;

  // Time.
  struct Clock {
    double scaledTime = 0, unscaledTime = 0, levelLoadTime = 0;
    float delta = 0, unscaledDelta = 0, scale = 1;
    uint64_t frame = 0;
    bool inFixed = false;
    double accumulator = 0;
  };
  Clock& GetClock() { return clock_; }
  static constexpr float kFixedStep = 0.02f;
  static constexpr int kMaxStepsPerFrame = 5;

  PhysicsWorld& Physics() { return *physics_; }
  InputRouter& Input() { return *input_; }
  const EngineStats& Stats() const { return stats_; }
  // Called in the render phase of each frame (backends draw here).
  std::function<void(Engine&)> onRender;

  // Scene state.
  const SceneDef* ActiveScene() const { return activeScene_; }
  void RequestLoad(const SceneDef* def);
  std::string loadingTarget;
  std::string loadingScreenScene = "02_Loading";
  Event<const std::string&> sceneUnloaded;
  Event<const std::string&> sceneLoaded;
  std::vector<std::string> loadHistory;

  // Internal: used by objects, components and behaviours.
  void OnComponentAttached(SceneObject& o, Component* c);
  void OnActiveChanged(SceneObject& o);
  void OnEnabledChanged(Component& c);
  void OnTagChanged(SceneObject& o, const std::string& oldTag);
  // Calls the contact hooks of every live, created, enabled behaviour on the object.
  void DeliverTrigger(SceneObject& o, Collider& other);
  void DeliverCollision(SceneObject& o, Collision& c);

  // Timers and routines.
  void AddTimer(Behaviour& owner, std::string_view name, double delay, double period, std::function<void()> fn);
  void CancelTimers(const Behaviour& owner, std::string_view name, bool all);
  bool HasTimer(const Behaviour& owner, std::string_view name) const;
  RoutineId AddRoutine(Behaviour& owner, Routine r);
  void StopRoutine(const Behaviour& owner, RoutineId id);
  void StopRoutines(Handle owner);

 private:
  struct Timer {
    AQ_RECYCLED_STORAGE
    Handle owner;
    std::basic_string<char, std::char_traits<char>, Recycled<char>> name;
    double due = 0;
    double period = -1;  // negative: once
    uint64_t seq = 0;
    std::function<void()> fn;
    bool cancelled = false;
  };
  struct RoutineEntry {
    AQ_RECYCLED_STORAGE
    Handle owner;
    Routine::Handle h;
    uint64_t id = 0;
    bool stopped = false;
    bool running = false;
  };
  struct DelayedDestroy { Handle object; double at; };

  Handle Register(Entity* e);
  void Unregister(Entity* e);
  void Activate(SceneObject& root);  // Awake/OnEnable/queue creation for a new subtree
  void RefreshActive(SceneObject& o, bool parentActive);
  void UpdateComponentActive(Component& c);
  void ActivatePending();
  bool AwaitsBuild(const SceneObject& o) const;
  void FlushCreates();
  void PruneRoutines();
  void FinishComponent(Component& c);
  void FinishObject(SceneObject& o);
  void RunFixedStep();
  void RunTimers();
  void RunRoutines();
  void ResumeRoutine(RoutineEntry& r);
  void Sweep();
  void DoSceneLoad(const SceneDef& def);
  template <class F>
  void RemoveRoots(F&& doomed);
  void MarkDestroyed(SceneObject& o);
  void FreeObject(SceneObject* o);
  template <class F>
  void ForEachHook(std::vector<Behaviour*>& list, F&& f);

  // Shows this engine's pool to Refs while it is the current engine.
  void PublishHandles() const;

  std::vector<HandleSlot> handles_;
  std::vector<uint32_t> freeSlots_;
  std::vector<SceneObject*> objects_;  // every live object, creation order
  struct StringHash {
    using is_transparent = void;
    size_t operator()(std::string_view s) const { return std::hash<std::string_view>{}(s); }
  };
  std::unordered_map<std::string, std::vector<SceneObject*>, StringHash, std::equal_to<>> tagIndex_;
  std::vector<std::vector<Component*>> classIndex_;
  std::vector<Behaviour*> fixedList_, frameList_, lateList_, pointerList_;
  std::vector<SceneObject*> pendingActivate_;
  std::vector<SceneObject*> activateBatch_;  // the batch being activated, its storage kept
  std::vector<Handle> pendingCreate_;
  std::vector<std::unique_ptr<Timer>> timers_;
  // Beside each timer, what the frame's look for due timers reads: its due time (infinite once
  // ended) and owner, side by side, so a crowd's thousands of timers are read without visiting each.
  struct TimerKey { double due; Handle owner; };
  std::vector<TimerKey> timerKeys_;
  void EndTimer(size_t i);
  template <class F>
  void EraseTimersIf(F&& gone);
  std::vector<std::unique_ptr<RoutineEntry>> routines_;
  std::vector<std::unique_ptr<RoutineEntry>> spareRoutines_;  // finished entries, reused
  struct SweepScratch {
    std::vector<SceneObject*> deadObjects, objects;
    std::vector<Component*> deadComponents, components;
    std::vector<bool> types;
    std::vector<const std::string*> tags;
    std::vector<const Entity*> gone;
    std::array<uint64_t, 64> filter{};
  };
  SweepScratch sweepScratch_;
  size_t cancelledTimers_ = 0;  // timers ended since they were last swept out
  std::vector<DelayedDestroy> delayedDestroys_;
  std::vector<SceneObject*> doomedObjects_;
  std::vector<Component*> doomedComponents_;
  std::vector<size_t> scratch_;
  uint64_t nextSerial_ = 1;
  uint64_t nextTimerSeq_ = 1;
  uint64_t nextRoutineId_ = 1;
  int buildDepth_ = 0;
  bool quietRemoval_ = false;  // final teardown: removal without hooks
  const SceneDef* activeScene_ = nullptr;
  const SceneDef* pendingLoad_ = nullptr;
  int sceneGeneration_ = 0;
  Clock clock_;
  EngineStats stats_;
  std::unique_ptr<PhysicsWorld> physics_;
  std::unique_ptr<InputRouter> input_;
  Engine* previous_ = nullptr;
};

}  // namespace aq
