// Engine loop cost with N live objects: idle behaviours, and behaviours with physics bodies.
#include <benchmark/benchmark.h>

#include "platform/behaviour.h"
#include "platform/engine.h"
#include "platform/headless/headless.h"
#include "platform/physics.h"

namespace {

// Does next to nothing in each hook, so the figures show what the loop spends on reaching a
// behaviour rather than the behaviour's own work.
class Idler final : public aq::Behaviour {
 public:
  void Frame() override { t += aq::Time::Delta(); }
  void FixedStep() override { n++; }
  float t = 0;
  int n = 0;
};

void BM_IdleObjects(benchmark::State& state) {
  aq::HeadlessOptions o;
  o.loadAssets = false;
  aq::HeadlessApp app(o);
  for (int i = 0; i < state.range(0); ++i) aq::CreateObject("idle").AddComponent<Idler>();
  // One frame outside the timing, so first-frame work for the new objects is not measured.
  app.Frame();
  for (auto _ : state) app.Frame();
  state.SetComplexityN(state.range(0));
}
BENCHMARK(BM_IdleObjects)->Arg(100)->Arg(1000)->Arg(10000)->Complexity(benchmark::oN)->Unit(benchmark::kMicrosecond);

void BM_BodyObjects(benchmark::State& state) {
  aq::HeadlessOptions o;
  o.loadAssets = false;
  aq::HeadlessApp app(o);
  for (int i = 0; i < state.range(0); ++i) {
    auto& obj = aq::CreateObject("body");
    // A grid 40 wide in steps of 0.2: i = 85 is column 5, row 2, at (-3.0, -1.6). Circles of
    // radius 0.05 start 0.1 apart, so none touch.
    obj.transform.localPosition = {float(i % 40) * 0.2f - 4.0f, float(i / 40) * 0.2f - 2.0f};
    obj.AddComponent<Idler>();
    auto* b = obj.AddComponent<aq::Body>();
    // Without gravity the bodies do not fall out of the grid.
    b->SetGravityScale(0.0f);
    obj.AddComponent<aq::Collider>()->SetCircle(0.05f);
  }
  app.Frame();
  for (auto _ : state) app.Frame();
  state.SetComplexityN(state.range(0));
}
BENCHMARK(BM_BodyObjects)->Arg(100)->Arg(1000)->Complexity(benchmark::oN)->Unit(benchmark::kMicrosecond);

}  // namespace
