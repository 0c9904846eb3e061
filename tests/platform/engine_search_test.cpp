// Searches by name, tag, class and child: creation order, active objects only, objects made
// this step included, and no allocation while iterating or running a steady frame.
#include <gtest/gtest.h>

#include <atomic>
#include <cstdlib>
#include <memory>
#include <new>
#include <string>
#include <utility>
#include <vector>

#include "fish/colored_fish_sprite_manager.h"
#include "platform/assets.h"
#include "platform/behaviour.h"
#include "platform/engine.h"
#include "platform/physics.h"
#include "platform/render.h"
#include "support/scene_test.h"

// Counts heap allocations on this thread while a test asks for it; otherwise plain malloc.
// Not under AddressSanitizer, which brings its own operator new and checks the pairs.
namespace {
// Both counters belong to one thread and start switched off, so setup code and other threads add
// nothing. A test zeroes the total, switches counting on just around the loop it measures, and
// switches it off before any check runs, since a failing check may allocate for its message.
thread_local bool t_counting = false;
thread_local size_t t_allocations = 0;
}  // namespace

#if defined(__SANITIZE_ADDRESS__)
constexpr bool kCountsAllocations = false;
#else
constexpr bool kCountsAllocations = true;
// Defining this replaces the global operator new for the whole test program. A request for 0 bytes
// is raised to 1, because malloc(0) may return null and that would be taken here for running out
// of memory.
void* operator new(std::size_t n) {
  if (t_counting) ++t_allocations;
  if (void* p = std::malloc(n ? n : 1)) return p;
  throw std::bad_alloc();
}
// Goes through the single-object form, so an array allocation is counted once and gets the same
// zero-size and out-of-memory handling.
void* operator new[](std::size_t n) { return ::operator new(n); }
// The pairs match: these operators allocate with malloc above.
#pragma GCC diagnostic ignored "-Wmismatched-new-delete"
void operator delete(void* p) noexcept { std::free(p); }
void operator delete[](void* p) noexcept { std::free(p); }
// The compiler may pick the sized forms when it knows the object's size. They must be replaced
// along with the others so that memory from malloc goes back to free; the size itself isn't
// needed.
void operator delete(void* p, std::size_t) noexcept { std::free(p); }
void operator delete[](void* p, std::size_t) noexcept { std::free(p); }
#endif

namespace aq {
namespace {

// Carries a number, so a test can tell which object's component a class search returned and in
// what order.
class Marker final : public Behaviour {
 public:
  explicit Marker(int id = 0) : id(id) {}
  int id;
};

class Other final : public Behaviour {};

// Makes an object from its fixed-step hook, then later behaviours look for it in the same step.
class Maker final : public Behaviour {
 public:
  bool made = false;
  // The flag limits this to one object however many steps run. The new object gets a name, a tag
  // and a Marker numbered 99, one clue for each kind of search in Seeker.
  void FixedStep() override {
    if (made) return;
    made = true;
    auto& o = CreateObject("made this step");
    o.SetTag("Fresh");
    o.AddComponent<Marker>(99);
  }
};
class Seeker final : public Behaviour {
 public:
  bool sawTag = false, sawClass = false, sawName = false;
  // The flags are or-ed, so a hit in any step sticks. The class search looks for number 99,
  // because another Marker in the scene would otherwise count as a hit.
  void FixedStep() override {
    sawTag |= FindWithTag("Fresh") != nullptr;
    sawName |= Find("made this step") != nullptr;
    for (Marker* m : FindAll<Marker>()) sawClass |= m->id == 99;
  }
};

// Sets its animator's parameters on every step, as creatures do.
class Animated final : public Behaviour {
 public:
  // Needs an Animator on the same object, since the pointer is used unchecked. The integer grows
  // by one per step, so a condition asking for more than 0 holds from the first step on, and the
  // trigger is raised again every step. ok is and-ed: a single wrong read-back leaves it false for
  // good.
  void FixedStep() override {
    auto* a = GetComponent<Animator>();
    a->SetBool("isSwimmingTowardsFood", true);
    a->SetFloat("hungryAndLookingAround", 0.5f);
    a->SetInteger("stateOfTheFish", a->GetInteger("stateOfTheFish") + 1);
    a->SetTrigger("turnAroundTrigger");
    ok &= a->GetBool("isSwimmingTowardsFood");
  }
  bool ok = true;
};

class EngineSearch : public test::SceneTest {
 protected:
  // Every object made here carries a Marker, so the same objects can be looked up by name, by tag
  // and by class. The id tells apart objects that share a name.
  SceneObject& Make(const std::string& name, const std::string& tag = "Untagged", int id = 0) {
    auto& o = CreateObject(name);
    o.SetTag(tag);
    o.AddComponent<Marker>(id);
    return o;
  }
  // Copies the names in the order the walk gives them, so comparing the result with a list checks
  // both which objects were found and their order.
  std::vector<std::string> NamesWithTag(const std::string& tag) {
    std::vector<std::string> names;
    for (SceneObject* o : FindAllWithTag(tag)) names.push_back(o->name);
    return names;
  }
  std::vector<int> MarkerIds() {
    std::vector<int> ids;
    for (Marker* m : FindAll<Marker>()) ids.push_back(m->id);
    return ids;
  }
};

TEST_F(EngineSearch, ByNameTheFirstCreatedActiveObjectWins) {
  auto& a = Make("twin", "Untagged", 1);
  auto& b = Make("twin", "Untagged", 2);
  auto& parent = CreateObject("parent");
  CreateObject("nested", &parent);
  EXPECT_EQ(Find("twin"), &a);
  a.SetActive(false);
  EXPECT_EQ(Find("twin"), &b);
  // The first twin is still inactive at this point, so once the second is destroyed no match
  // remains. The search must report that at once, as no frame runs in between.
  Destroy(&b);
  EXPECT_EQ(Find("twin"), nullptr);
  EXPECT_NE(Find("nested"), nullptr) << "children are found by name too";
  parent.SetActive(false);
  EXPECT_EQ(Find("nested"), nullptr) << "an inactive parent hides its children";
  EXPECT_EQ(Find("nobody"), nullptr);
}

TEST_F(EngineSearch, ByTagInCreationOrderActiveOnly) {
  Make("a", "Fish");
  auto& b = Make("b", "Fish");
  Make("c", "Coin");
  Make("d", "Fish");
  EXPECT_EQ(NamesWithTag("Fish"), (std::vector<std::string>{"a", "b", "d"}));
  EXPECT_EQ(FindWithTag("Fish")->name, "a");
  EXPECT_EQ(CountWithTag("Coin"), 1u);
  EXPECT_EQ(CountWithTag("Nothing"), 0u);
  EXPECT_EQ(FindWithTag("Nothing"), nullptr);
  b.SetActive(false);
  EXPECT_EQ(NamesWithTag("Fish"), (std::vector<std::string>{"a", "d"}));
  // An object that becomes active again returns to its place by creation, between a and d, and
  // isn't put at the end.
  b.SetActive(true);
  EXPECT_EQ(NamesWithTag("Fish"), (std::vector<std::string>{"a", "b", "d"}));
}

// One history of tag changes applied to four objects that all start as Fish, and the names
// expected under Fish afterwards.
struct RetagCase {
  const char* name;
  std::vector<std::pair<int, std::string>> changes;  // object index -> new tag, in order
  std::vector<std::string> expectFish;
};

// GoogleTest finds this overload through the argument's namespace and prints the case name in
// failure messages instead of the raw bytes of the struct.
void PrintTo(const RetagCase& c, std::ostream* os) { *os << c.name; }

class EngineSearchRetag : public EngineSearch, public ::testing::WithParamInterface<RetagCase> {};

// Whatever the tag history, a tag's objects come in creation order, so ties resolve the same way.
TEST_P(EngineSearchRetag, TagChangesKeepCreationOrder) {
  std::vector<SceneObject*> objs;
  for (const char* n : {"o0", "o1", "o2", "o3"}) objs.push_back(&Make(n, "Fish"));
  // The changes run strictly in the listed order, so one object can leave and return within a
  // case.
  for (auto& [i, tag] : GetParam().changes) objs[static_cast<size_t>(i)]->SetTag(tag);
  EXPECT_EQ(NamesWithTag("Fish"), GetParam().expectFish);
  // Calling front() on an empty vector is undefined, so the case where all objects leave stops at
  // the list comparison.
  if (!GetParam().expectFish.empty()) {
    EXPECT_EQ(FindWithTag("Fish")->name, GetParam().expectFish.front());
  }
}

// BackwardsReturn is the telling case. After three objects leave, o2 alone is Fish; the others
// return as o3, o0, o1. A list that appended returning objects would read o2, o3, o0, o1, while
// creation order demands o0 to o3. SameTagAgain checks that setting the tag an object already has
// neither moves nor doubles it.
INSTANTIATE_TEST_SUITE_P(
    , EngineSearchRetag,
    ::testing::Values(RetagCase{"NoChange", {}, {"o0", "o1", "o2", "o3"}},
                      RetagCase{"FirstLeavesAndComesBack", {{0, "Dead"}, {0, "Fish"}}, {"o0", "o1", "o2", "o3"}},
                      RetagCase{"BackwardsReturn",
                                {{3, "X"}, {1, "X"}, {0, "X"}, {3, "Fish"}, {0, "Fish"}, {1, "Fish"}},
                                {"o0", "o1", "o2", "o3"}},
                      RetagCase{"SomeLeave", {{1, "Dead"}, {2, "Coin"}}, {"o0", "o3"}},
                      RetagCase{"AllLeave", {{0, "A"}, {1, "A"}, {2, "A"}, {3, "A"}}, {}},
                      RetagCase{"SameTagAgain", {{2, "Fish"}}, {"o0", "o1", "o2", "o3"}}),
    [](const auto& info) { return std::string(info.param.name); });

TEST_F(EngineSearch, ByClassInCreationOrderOnActiveObjects) {
  Make("a", "Untagged", 1);
  auto& b = Make("b", "Untagged", 2);
  auto& c = Make("c", "Untagged", 3);
  CreateObject("plain").AddComponent<Other>();
  EXPECT_EQ(MarkerIds(), (std::vector<int>{1, 2, 3}));
  EXPECT_EQ(FindObject<Marker>()->id, 1);
  EXPECT_EQ(FindAll<Other>().Count(), 1u);
  b.SetActive(false);
  EXPECT_EQ(MarkerIds(), (std::vector<int>{1, 3}));
  c.GetComponent<Marker>()->SetEnabled(false);
  EXPECT_EQ(MarkerIds(), (std::vector<int>{1, 3})) << "a disabled component on an active object is still found";
  // Removes the component and leaves its object alive and active, so the search has to follow the
  // component itself and not just the object's state. The change shows without a frame in between.
  Destroy(c.GetComponent<Marker>());
  EXPECT_EQ(MarkerIds(), (std::vector<int>{1}));
}

TEST_F(EngineSearch, ClassSearchIsEmptyForAClassNeverAdded) {
  // The class is local to this test, so no other code can have added one. This covers the search
  // for a type that has had no instance at all, for both the single and the list form.
  class Never final : public Behaviour {};
  EXPECT_EQ(FindObject<Never>(), nullptr);
  EXPECT_EQ(FindAll<Never>().Count(), 0u);
}

TEST_F(EngineSearch, ObjectsMadeThisStepAreFoundInTheSameStep) {
  // The maker comes before the seeker, and the order matters: the seeker has to look after the
  // object was made. The frame below lasts exactly one fixed step of 0.02 s, so the seeker gets a
  // single chance to see it.
  CreateObject("maker").AddComponent<Maker>();
  auto* seeker = CreateObject("seeker").AddComponent<Seeker>();
  StepFrames(1, 0.02);
  EXPECT_TRUE(seeker->sawTag);
  EXPECT_TRUE(seeker->sawName);
  EXPECT_TRUE(seeker->sawClass);
}

TEST_F(EngineSearch, ObjectsMadeWhileIteratingAreVisitedAfterTheOthers) {
  Make("a", "Fish", 1);
  Make("b", "Fish", 2);
  std::vector<std::string> seen;
  int made = 0;
  for (SceneObject* o : FindAllWithTag("Fish")) {
    seen.push_back(o->name);
    // New objects join the walk that is under way, so without the limit of two it would feed
    // itself forever. Visiting a makes new0 and visiting b makes new1; then those two are visited
    // and make nothing more.
    if (made < 2) Make(std::string("new") + std::to_string(made++), "Fish");
  }
  EXPECT_EQ(seen, (std::vector<std::string>{"a", "b", "new0", "new1"}));
}

// One tag change made in the middle of a walk over the Fish objects, and the names that walk is
// expected to visit.
struct RetagWhileIteratingCase {
  const char* name;
  // While visiting object `at`, object `which` gets tag `tag` (objects o0..o5; o0, o2, o4 are Fish).
  int at, which;
  const char* tag;
  std::vector<std::string> expectVisited;
};

void PrintTo(const RetagWhileIteratingCase& c, std::ostream* os) { *os << c.name; }

class EngineSearchRetagWhileIterating : public EngineSearch,
                                        public ::testing::WithParamInterface<RetagWhileIteratingCase> {};

// Each object is visited once, in creation order, if it has the tag when the walk reaches it.
TEST_P(EngineSearchRetagWhileIterating, TheWalkNeitherSkipsNorRepeats) {
  const auto& c = GetParam();
  std::vector<SceneObject*> objs;
  // Six objects alternate between the tags: even numbers are Fish and odd ones Coin. That leaves a
  // Coin object between neighbouring Fish, which can join behind or ahead of the walk.
  for (int i = 0; i < 6; ++i) objs.push_back(&Make(std::string("o") + std::to_string(i), i % 2 ? "Coin" : "Fish"));
  std::vector<std::string> visited;
  for (SceneObject* o : FindAllWithTag("Fish")) {
    visited.push_back(o->name);
    // The name is recorded before the tag changes, so an object that loses its own tag while being
    // visited still appears in the list.
    if (o == objs[static_cast<size_t>(c.at)]) objs[static_cast<size_t>(c.which)]->SetTag(c.tag);
  }
  EXPECT_EQ(visited, c.expectVisited);
}

// In EarlierJoins the walk stands at o2 when o1 becomes Fish; its place has been passed, so it
// isn't visited. In LaterJoins o3 becomes Fish at the same moment; it lies ahead and is visited
// between o2 and o4. In LaterLeaves o2 loses the tag before the walk gets there and is left out.
INSTANTIATE_TEST_SUITE_P(, EngineSearchRetagWhileIterating,
                         ::testing::Values(RetagWhileIteratingCase{"CurrentLeaves", 0, 0, "Dead", {"o0", "o2", "o4"}},
                                           RetagWhileIteratingCase{"LaterLeaves", 0, 2, "Dead", {"o0", "o4"}},
                                           RetagWhileIteratingCase{"EarlierJoins", 2, 1, "Fish", {"o0", "o2", "o4"}},
                                           RetagWhileIteratingCase{
                                               "LaterJoins", 2, 3, "Fish", {"o0", "o2", "o3", "o4"}},
                                           RetagWhileIteratingCase{"LastLeaves", 4, 4, "Dead", {"o0", "o2", "o4"}}),
                         [](const auto& info) { return std::string(info.param.name); });

// Each visit takes the current object out of the very group being walked. A walk by plain position
// over a shrinking list would skip every other one and release s0, s2 and s4, so the count of 5
// shows that the walk copes with removal.
TEST_F(EngineSearch, EveryoneCanBeRetaggedInOneWalk) {
  for (int i = 0; i < 5; ++i) Make(std::string("s") + std::to_string(i), "Sheltered");
  int released = 0;
  for (SceneObject* o : FindAllWithTag("Sheltered")) {
    o->SetTag("Fish");
    ++released;
  }
  EXPECT_EQ(released, 5);
  EXPECT_EQ(CountWithTag("Fish"), 5u);
  EXPECT_EQ(CountWithTag("Sheltered"), 0u);
}

TEST_F(EngineSearch, ChildrenByNameAndIndexSkipRemovedOnes) {
  auto& parent = CreateObject("parent");
  auto& a = CreateObject("a", &parent);
  auto& b = CreateObject("b", &parent);
  auto& c = CreateObject("a", &parent);  // a second child of the same name
  CreateObject("grandchild", &b);
  EXPECT_EQ(parent.transform.ChildCount(), 3);
  EXPECT_EQ(parent.transform.Child(0), &a);
  EXPECT_EQ(parent.transform.Child(2), &c);
  // An index past the end or below zero gives null, so callers can probe for a child without
  // checking the count first.
  EXPECT_EQ(parent.transform.Child(3), nullptr);
  EXPECT_EQ(parent.transform.Child(-1), nullptr);
  EXPECT_EQ(parent.transform.Find("a"), &a);
  EXPECT_EQ(parent.transform.Find("grandchild"), nullptr) << "direct children only";
  b.SetActive(false);
  EXPECT_EQ(parent.transform.Find("b"), &b) << "inactive children are still reachable from their parent";
  // Once the first a is gone, the lookup by name moves on to the second one, and the indices close
  // up: b takes index 0 and the count drops from 3 to 2, all without a frame in between.
  Destroy(&a);
  EXPECT_EQ(parent.transform.Find("a"), &c);
  EXPECT_EQ(parent.transform.Child(0), &b);
  EXPECT_EQ(parent.transform.ChildCount(), 2);
}

TEST_F(EngineSearch, ComponentsInChildrenAndParents) {
  auto& root = CreateObject("root");
  auto& mid = CreateObject("mid", &root);
  auto& leaf = CreateObject("leaf", &mid);
  auto* m = mid.AddComponent<Marker>(1);
  auto* l = leaf.AddComponent<Marker>(2);
  // The search down passes over root, which has no Marker, and meets mid's before leaf's. The
  // search up starts at the object itself, so leaf gets its own Marker and not mid's. Root has
  // neither a Marker nor a parent, so its upward search ends in null.
  EXPECT_EQ(root.GetComponentInChildren<Marker>(), m);
  EXPECT_EQ(leaf.GetComponentInParent<Marker>(), l);
  EXPECT_EQ(root.GetComponentInParent<Marker>(), nullptr);
  // With mid's Marker gone the search has to go down a further level and find the grandchild's.
  Destroy(m);
  EXPECT_EQ(root.GetComponentInChildren<Marker>(), l);
  EXPECT_EQ(leaf.GetComponent<Other>(), nullptr);
}

// A class of its own per number, for objects carrying many kinds of component.
template <int N>
class Kind final : public Behaviour {};

// Elements of a braced list are evaluated from left to right, so the components are added in the
// order of their numbers and position i of the result holds Kind<i>.
template <int... N>
std::vector<Component*> AddKinds(SceneObject& o, std::integer_sequence<int, N...>) {
  return {o.AddComponent<Kind<N>>()...};
}
// Uses the same expansion as AddKinds, so the two lists line up position by position, with null
// where a kind is missing.
template <int... N>
std::vector<Component*> FoundKinds(const SceneObject& o, std::integer_sequence<int, N...>) {
  return {o.GetComponent<Kind<N>>()...};
}

// More kinds than an object keeps at hand: each is found by class before and after some in
// the middle and at the front go, and the gone ones are not.
TEST_F(EngineSearch, EveryKindIsFoundAmongManyAfterRemovals) {
  constexpr auto kinds = std::make_integer_sequence<int, 16>{};
  auto& o = CreateObject("many");
  std::vector<Component*> made = AddKinds(o, kinds);
  EXPECT_EQ(FoundKinds(o, kinds), made);
  for (int gone : {0, 5, 11, 12}) Destroy(made[static_cast<size_t>(gone)]);
  StepFrames(1);
  // The expected list gets null at the removed positions. A single comparison then checks that the
  // 12 others are still found by class and that the 4 removed ones are not, without reading a
  // pointer to a destroyed component.
  for (int gone : {0, 5, 11, 12}) made[static_cast<size_t>(gone)] = nullptr;
  EXPECT_EQ(FoundKinds(o, kinds), made);
  EXPECT_EQ(o.Components().size(), 12u);
}

// Searching and a steady frame of behaviours and bodies do not touch the heap.
TEST_F(EngineSearch, IterationAndSteadyFramesAllocateNothing) {
  if (!kCountsAllocations) GTEST_SKIP() << "allocation counting is off under AddressSanitizer";
  for (int i = 0; i < 50; ++i) {
    auto& o = Make(std::string("fish") + std::to_string(i), i % 2 ? "Fish" : "Coin", i);
    // Fifty objects stand in rows of ten, 0.5 apart both ways. Circles of radius 0.3 are 0.6 wide,
    // so neighbours touch, and with gravity at 0 they don't all fall. Every third collider is a
    // trigger, so the steps handle both solid contacts and trigger overlaps.
    o.transform.localPosition = {static_cast<float>(i % 10) * 0.5f - 2.5f, static_cast<float>(i / 10) * 0.5f};
    auto* body = o.AddComponent<Body>();
    body->SetGravityScale(0.0f);
    auto* col = o.AddComponent<Collider>();
    col->SetCircle(0.3f);  // neighbours overlap: contacts every step
    col->isTrigger = i % 3 == 0;
  }
  // The five animators share one controller. Animated raises the trigger every step and keeps the
  // integer above 0, so the conditions of both transitions are met again and again, and state
  // changes are part of what is measured.
  auto controller = std::make_shared<AnimatorController>();
  controller->AddState("swim", "");
  controller->AddState("turn", "");
  controller->AddTransition("swim", "turn").conditions.push_back({"turnAroundTrigger", ConditionOp::If, 0});
  controller->AddTransition("turn", "swim").conditions.push_back({"stateOfTheFish", ConditionOp::Greater, 0});
  std::vector<Animated*> animated;
  for (int i = 0; i < 5; ++i) {
    auto& o = CreateObject("animated");
    o.AddComponent<SpriteRenderer>();
    o.AddComponent<Animator>()->controller = controller;
    animated.push_back(o.AddComponent<Animated>());
  }
  // A repeating call whose captures do not fit in a std::function's small buffer.
  double a = 1, b = 2, c = 3;
  int ticks = 0;
  // Each call adds 1 to ticks, as 1 + 2 + 3 is above 0. The warm-up and measured frames together
  // last 40/60 s, enough for about 13 calls at 0.05 s apart, which is why more than 10 are
  // expected below.
  FindObject<Marker>()->InvokeRepeating("Tick", 0.0, 0.05, [a, b, c, &ticks] { ticks += a + b + c > 0; });
  StepFrames(30);  // let every vector reach its size

  t_allocations = 0;
  t_counting = true;
  size_t found = 0;
  // The counted part just adds to a number. Checks and growing containers stay outside it, since
  // they could allocate and spoil the total.
  for (int frame = 0; frame < 10; ++frame) {
    for (SceneObject* o : FindAllWithTag("Fish")) found += o != nullptr;
    for (Marker* m : FindAll<Marker>()) found += m != nullptr;
    found += FindWithTag("Coin") != nullptr;
    found += FindObject<Marker>() != nullptr;
    found += Find("fish7") != nullptr;
    found += CountWithTag("Coin");
    engine().RunFrame(1.0 / 60.0);
  }
  t_counting = false;
  // Per frame: 25 Fish, 50 Markers, one hit from each of the three single searches, and 25 Coin,
  // which makes 103, or 1030 over ten frames. An exact sum also proves that the searches did real
  // work while being counted.
  EXPECT_EQ(found, 10u * (25 + 50 + 1 + 1 + 1 + 25));
  EXPECT_EQ(t_allocations, 0u);
  EXPECT_GT(ticks, 10);
  for (Animated* a : animated) EXPECT_TRUE(a->ok);
}

// A skinned fish's swap, run as every frame runs it, touches no heap: it reads the shown frame's
// name, parses its number and points the renderer at a sprite cut long before.
TEST_F(EngineSearch, TheSkinSwapAllocatesNothing) {
  if (!kCountsAllocations) GTEST_SKIP() << "allocation counting is off under AddressSanitizer";
  SceneObject* fish[2] = {Instantiate("guppy_skin_0", Vec3{}), Instantiate("oscar_skin_1", Vec3{1, 0, 0})};
  ASSERT_NE(fish[0], nullptr);
  ASSERT_NE(fish[1], nullptr);
  StepFrames(30);
  // The Oscar component is looked up by its own class but kept through a base pointer, so the
  // checks below can treat both fish alike.
  ColoredFishSpriteManager_* skins[2] = {fish[0]->GetComponent<ColoredFishSpriteManager_>(),
                                         fish[1]->GetComponent<ColoredFishSpriteManager_Oscar>()};
  const Sprite* stock[2] = {Assets::GetSprite("smallswim_4"), Assets::GetSprite("oscareat_2")};
  // A missing component is a failure, while missing art skips the test, because without it there
  // is nothing to swap to.
  for (int i = 0; i < 2; ++i) {
    ASSERT_NE(skins[i], nullptr);
    if (!stock[i] || !skins[i]->runtimeCombinedTexture_Swim) GTEST_SKIP() << "no baked art";
  }
  auto* r0 = fish[0]->GetComponent<SpriteRenderer>();
  auto* r1 = fish[1]->GetComponent<SpriteRenderer>();
  t_allocations = 0;
  t_counting = true;
  int swapped = 0;
  for (int frame = 0; frame < 200; ++frame) {
    // The swap replaces the renderer's sprite, so the stock frame is put back on every pass;
    // otherwise later passes would start from a sprite already swapped.
    r0->sprite = stock[0];
    r1->sprite = stock[1];
    skins[0]->SkinChoice();
    skins[1]->SkinChoice();
    // Both renderers must end up with a different sprite on each of the 200 passes, giving 400. A
    // call that returned early without swapping would allocate nothing too, and this sum is what
    // exposes it.
    swapped += (r0->sprite != stock[0]) + (r1->sprite != stock[1]);
  }
  t_counting = false;
  EXPECT_EQ(swapped, 400);
  EXPECT_EQ(t_allocations, 0u);
}

}  // namespace
}  // namespace aq
