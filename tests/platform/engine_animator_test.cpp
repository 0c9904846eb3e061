// Animators: parameters, states and transitions, Play with and without a start time, unscaled
// mode, and the late-frame hook seeing this frame's animation.
#include <gtest/gtest.h>

#include <memory>
#include <string>
#include <vector>

#include "platform/assets.h"
#include "platform/behaviour.h"
#include "platform/engine.h"
#include "platform/render.h"
#include "support/scene_test.h"

namespace aq {
namespace {

// Four frames at 10 fps (0.4 s, looping) and two at 10 fps (0.2 s, once).
void AddClips() {
  // Assets outlive a single test, so the clips are registered once per process and later calls
  // leave at once.
  if (Assets::GetClip("zz_anim_swim")) return;
  AnimationClip swim{"zz_anim_swim", 10.0f, true, {}};
  AnimationClip turn{"zz_anim_turn", 10.0f, false, {}};
  for (int i = 0; i < 4; ++i) {
    Sprite s;
    // The number in the name is the frame's index in the clip, which is how the tests tell the
    // frame on show.
    s.name = "zz_swim_" + std::to_string(i);
    swim.frames.push_back(Assets::AddSprite(s));
  }
  for (int i = 0; i < 2; ++i) {
    Sprite s;
    s.name = "zz_turn_" + std::to_string(i);
    turn.frames.push_back(Assets::AddSprite(s));
  }
  Assets::AddClip(swim);
  Assets::AddClip(turn);
}

// Records which sprite the late-frame hook sees.
class LateReader final : public Behaviour {
 public:
  // Gains one entry per late-frame call, so the last one belongs to the latest frame.
  std::vector<std::string> seen;
  void LateFrame() override { seen.push_back(GetComponent<SpriteRenderer>()->SpriteName()); }
};

// Gives each test a controller of its own, so transitions added through Edit do not leak into the
// next test. States come without transitions; a test adds those it needs, then calls Make and
// steps frames. The expected times assume 60 frames a second: 6 steps are 0.1 s.
class EngineAnimator : public test::SceneTest {
 protected:
  void SetUp() override {
    SceneTest::SetUp();
    AddClips();
    auto c = std::make_shared<AnimatorController>();
    c->name = "zz_fish";
    // Added first, and the state a new animator starts in.
    c->AddState("swim", "zz_anim_swim");
    c->AddState("turn", "zz_anim_turn", false);
    // Shares the swim clip but runs at double speed, so one pass takes 0.2 s instead of 0.4 s.
    c->AddState("eat", "zz_anim_swim", true, 2.0f);
    controller = c;
  }
  // Made from a template, as the game makes its creatures.
  Animator* Make(bool unscaled = false) {
    // Runs inside Instantiate, so the animator gets the controller the fixture holds at that
    // moment. The lambda captures the fixture by pointer, which holds because the template is a
    // member of the same fixture.
    fish.build = [this, unscaled](SceneObject& o) {
      o.AddComponent<SpriteRenderer>();
      auto* a = o.AddComponent<Animator>();
      a->controller = controller;
      a->unscaledTime = unscaled;
      o.AddComponent<LateReader>();
    };
    SceneObject* o = Instantiate(fish);
    // Points at the newest object's reader; a second Make in one test would replace it.
    reader = o->GetComponent<LateReader>();
    return o->GetComponent<Animator>();
  }
  Template fish{"zz_anim_fish", nullptr};
  // The controller was created as a non-const object, so casting the const away is well defined.
  // Animators already made point to the same controller and see later edits too.
  AnimatorController& Edit() { return const_cast<AnimatorController&>(*controller); }
  std::shared_ptr<const AnimatorController> controller;
  LateReader* reader = nullptr;
};

// None of these names occurs in the controller, which has no conditions here. A name that was
// never set reads as false or zero.
TEST_F(EngineAnimator, ParametersReadBackAndDefaultToZero) {
  Animator* a = Make();
  EXPECT_FALSE(a->GetBool("hungry"));
  EXPECT_EQ(a->GetInteger("state"), 0);
  EXPECT_EQ(a->GetFloat("speed"), 0.0f);
  a->SetBool("hungry", true);
  a->SetInteger("state", -3);
  a->SetFloat("speed", 2.5f);
  EXPECT_TRUE(a->GetBool("hungry"));
  EXPECT_EQ(a->GetInteger("state"), -3);
  EXPECT_FLOAT_EQ(a->GetFloat("speed"), 2.5f);
  a->SetBool("hungry", false);
  EXPECT_FALSE(a->GetBool("hungry"));
}

TEST_F(EngineAnimator, StartsInTheDefaultStateAndShowsItsFrames) {
  Animator* a = Make();
  EXPECT_EQ(a->CurrentState(), "swim");
  EXPECT_TRUE(a->IsInState("swim"));
  auto* r = a->GetComponent<SpriteRenderer>();
  // No frame has run yet: the first sprite is in place as soon as the object is made.
  EXPECT_EQ(r->SpriteName(), "zz_swim_0");
  // Three steps are 0.05 s, the middle of the first clip frame. Each further 0.1 s lands in the
  // middle of the next, and the fifth look, at 0.45 s, has wrapped round to frame 0.
  StepFrames(3);  // check in the middle of each clip frame, away from rounding at the edges
  for (const char* name : {"zz_swim_0", "zz_swim_1", "zz_swim_2", "zz_swim_3", "zz_swim_0"}) {
    EXPECT_EQ(r->SpriteName(), name);
    StepFrames(6);  // 0.1 s: one frame of the clip
  }
}

// One condition on parameter p and whether it should let the transition through. If and IfNot test
// for nonzero or zero, and their rows leave the threshold at 0.
struct ConditionCase {
  const char* name;
  ConditionOp op;
  float threshold;
  float value;
  bool expectSwitch;
};

// GoogleTest finds this by the type of its argument and prints the case name instead of raw bytes.
void PrintTo(const ConditionCase& c, std::ostream* os) { *os << c.name; }

class EngineAnimatorCondition : public EngineAnimator, public ::testing::WithParamInterface<ConditionCase> {};

// The value is set as a float for all operators, so If and Equals have to work on a float as well.
TEST_P(EngineAnimatorCondition, TransitionFiresWhenItsConditionHolds) {
  const ConditionCase& c = GetParam();
  Edit().AddTransition("swim", "turn").conditions.push_back({"p", c.op, c.threshold});
  Animator* a = Make();
  a->SetFloat("p", c.value);
  StepFrames(1);
  EXPECT_EQ(a->CurrentState(), c.expectSwitch ? "turn" : "swim");
}

// Greater and Less are strict: 2 against a threshold of 2 does not fire. The prefix is left empty,
// and the lambda turns each case name into the test's name, so names must be unique.
INSTANTIATE_TEST_SUITE_P(, EngineAnimatorCondition,
                         ::testing::Values(ConditionCase{"IfTrue", ConditionOp::If, 0, 1, true},
                                           ConditionCase{"IfFalse", ConditionOp::If, 0, 0, false},
                                           ConditionCase{"IfNotFalse", ConditionOp::IfNot, 0, 0, true},
                                           ConditionCase{"IfNotTrue", ConditionOp::IfNot, 0, 1, false},
                                           ConditionCase{"GreaterAbove", ConditionOp::Greater, 2, 2.5f, true},
                                           ConditionCase{"GreaterEqual", ConditionOp::Greater, 2, 2, false},
                                           ConditionCase{"LessBelow", ConditionOp::Less, 2, 1, true},
                                           ConditionCase{"LessEqual", ConditionOp::Less, 2, 2, false},
                                           ConditionCase{"EqualsSame", ConditionOp::Equals, 3, 3, true},
                                           ConditionCase{"EqualsOther", ConditionOp::Equals, 3, 4, false},
                                           ConditionCase{"NotEqualOther", ConditionOp::NotEqual, 3, 4, true},
                                           ConditionCase{"NotEqualSame", ConditionOp::NotEqual, 3, 3, false}),
                         [](const auto& info) { return std::string(info.param.name); });

// A controller reading more parameters than an animator keeps inline: each one is its own,
// and a transition on the last of them fires.
TEST_F(EngineAnimator, ManyConditionParametersEachKeepTheirValue) {
  // The parameters get 2i - 1, so p0 is -1, p1 is 1 and p8 is 15. The first transition needs all
  // nine above -1 and is held back by p0 alone; the second needs p8 to equal 7.
  constexpr int kParams = 9;
  auto& t = Edit().AddTransition("swim", "turn");
  for (int i = 0; i < kParams; ++i) t.conditions.push_back({"p" + std::to_string(i), ConditionOp::Greater, -1.0f});
  Edit().AddTransition("swim", "eat").conditions.push_back({"p" + std::to_string(kParams - 1), ConditionOp::Equals, 7.0f});
  Animator* a = Make();
  for (int i = 0; i < kParams; ++i) a->SetInteger("p" + std::to_string(i), 2 * i - 1);
  for (int i = 0; i < kParams; ++i) EXPECT_EQ(a->GetInteger("p" + std::to_string(i)), 2 * i - 1) << i;
  StepFrames(1);
  EXPECT_EQ(a->CurrentState(), "swim");  // p0 is -1: the first transition waits
  // The first transition is still blocked by p0, so the second can fire although it was added
  // later.
  a->SetInteger("p" + std::to_string(kParams - 1), 7);
  StepFrames(1);
  EXPECT_EQ(a->CurrentState(), "eat");
}

// The way back has no condition, just an exit time of 1, which is the end of the clip.
TEST_F(EngineAnimator, ATriggerIsUsedUpByTheTransitionItFires) {
  Edit().AddTransition("swim", "turn").conditions.push_back({"turn", ConditionOp::If, 0});
  auto& back = Edit().AddTransition("turn", "swim");
  back.hasExitTime = true;
  back.exitTime = 1.0f;
  Animator* a = Make();
  a->SetTrigger("turn");
  StepFrames(1);
  EXPECT_EQ(a->CurrentState(), "turn");
  // GetBool reads a trigger as well, and a used one reads false.
  EXPECT_FALSE(a->GetBool("turn")) << "consumed";
  // 14 steps are about 0.23 s, just past the clip's 0.2 s.
  StepFrames(14);  // the turn clip is 0.2 s, then back by exit time
  EXPECT_EQ(a->CurrentState(), "swim");
  StepFrames(30);
  EXPECT_EQ(a->CurrentState(), "swim") << "no second turn without a second trigger";
  a->SetTrigger("turn");
  // Withdrawn before a frame has run, so the transition never sees it.
  a->ResetTrigger("turn");
  StepFrames(1);
  EXPECT_EQ(a->CurrentState(), "swim");
}

TEST_F(EngineAnimator, AnyStateTransitionsDoNotReenterTheirTarget) {
  // An empty source name means the transition applies from any state.
  Edit().AddTransition("", "eat").conditions.push_back({"eating", ConditionOp::If, 0});
  Animator* a = Make();
  a->SetBool("eating", true);
  StepFrames(1);
  EXPECT_EQ(a->CurrentState(), "eat");
  StepFrames(5);
  // The bool stays true, so re-entering would hold the time near 0. Five steps at double speed
  // cover about 0.17 s of a 0.4 s clip, or 0.42.
  EXPECT_GT(a->NormalizedTime(), 0.3f) << "not restarted every frame";
}

// A call to Play and what must show right after it. Start times are fractions of the clip, not
// seconds.
struct PlayCase {
  const char* name;
  const char* state;
  float startTime;  // < 0: none
  float expectNormalized;
  const char* expectSprite;
};

void PrintTo(const PlayCase& c, std::ostream* os) { *os << c.name; }

class EngineAnimatorPlay : public EngineAnimator, public ::testing::WithParamInterface<PlayCase> {};

// After 0.25 s of "swim" (normalised 0.625), Play is called.
TEST_P(EngineAnimatorPlay, PlayRestartsOnlyWhenAskedTo) {
  const PlayCase& c = GetParam();
  Animator* a = Make();
  StepFrames(15);
  ASSERT_NEAR(a->NormalizedTime(), 0.625f, 1e-4);
  // Without a start time, the state already playing runs on and another state begins at 0. A given
  // start time restarts even the same state.
  a->Play(c.state, 0, c.startTime);
  EXPECT_EQ(a->CurrentState(), c.state);
  EXPECT_NEAR(a->NormalizedTime(), c.expectNormalized, 1e-4);
  // Checked without stepping a frame, so Play itself has to update the sprite. Starting swim at
  // 0.3 gives 0.3 * 4 = 1.2, hence frame 1; turn at 0.75 gives 1.5, also frame 1.
  EXPECT_EQ(a->GetComponent<SpriteRenderer>()->SpriteName(), c.expectSprite);
}

INSTANTIATE_TEST_SUITE_P(, EngineAnimatorPlay,
                         ::testing::Values(PlayCase{"SameStateKeepsRunning", "swim", -1, 0.625f, "zz_swim_2"},
                                           PlayCase{"SameStateFromZero", "swim", 0, 0, "zz_swim_0"},
                                           PlayCase{"SameStateFromLater", "swim", 0.3f, 0.3f, "zz_swim_1"},
                                           PlayCase{"OtherState", "turn", -1, 0, "zz_turn_0"},
                                           PlayCase{"OtherStateFromLater", "turn", 0.75f, 0.75f, "zz_turn_1"}),
                         [](const auto& info) { return std::string(info.param.name); });

// One second is five times the length of the clip, and no transition leads out of the state.
TEST_F(EngineAnimator, ANonLoopingStateHoldsItsLastFrame) {
  Animator* a = Make();
  a->Play("turn");
  StepFrames(60);
  EXPECT_EQ(a->GetComponent<SpriteRenderer>()->SpriteName(), "zz_turn_1");
}

TEST_F(EngineAnimator, StateSpeedScalesTime) {
  Animator* a = Make();
  a->Play("eat");
  StepFrames(6);  // 0.1 s at double speed
  // 0.1 s doubled is 0.2 s, half of the 0.4 s clip.
  EXPECT_NEAR(a->NormalizedTime(), 0.5f, 1e-4);
}

struct PauseCase {
  const char* name;
  bool unscaled;
  float expectNormalized;  // after 0.15 s at time scale 0
};

void PrintTo(const PauseCase& c, std::ostream* os) { *os << c.name; }

class EngineAnimatorPause : public EngineAnimator, public ::testing::WithParamInterface<PauseCase> {};

// Nine steps are 0.15 s of real time. The unscaled animator reaches 0.15 / 0.4 = 0.375, which is
// frame 1, while the scaled one stays at 0.
TEST_P(EngineAnimatorPause, OnlyUnscaledAnimatorsRunWhilePaused) {
  Animator* a = Make(GetParam().unscaled);
  auto* r = a->GetComponent<SpriteRenderer>();
  Time::SetScale(0.0f);
  for (int i = 0; i < 9; ++i) {
    StepFrames(1);
    // The late-frame hook runs after animation in the same frame, paused or not.
    EXPECT_EQ(reader->seen.back(), r->SpriteName());
  }
  EXPECT_NEAR(a->NormalizedTime(), GetParam().expectNormalized, 1e-4);
  EXPECT_EQ(r->SpriteName(), GetParam().unscaled ? "zz_swim_1" : "zz_swim_0");
}

INSTANTIATE_TEST_SUITE_P(, EngineAnimatorPause,
                         ::testing::Values(PauseCase{"Scaled", false, 0.0f}, PauseCase{"Unscaled", true, 0.375f}),
                         [](const auto& info) { return std::string(info.param.name); });

TEST_F(EngineAnimator, LateFrameSeesThisFramesSprite) {
  Animator* a = Make();
  auto* r = a->GetComponent<SpriteRenderer>();
  int changes = 0;
  std::string last = r->SpriteName();
  for (int i = 0; i < 27; ++i) {  // 0.45 s
    StepFrames(1);
    // On a step where the sprite changes, a hook that ran before the animation would have recorded
    // the old sprite and fail here.
    EXPECT_EQ(reader->seen.back(), r->SpriteName()) << "frame " << i;
    changes += r->SpriteName() != last;
    last = r->SpriteName();
  }
  // The sprite changes at 0.1, 0.2, 0.3 and 0.4 s, the last being the wrap back to frame 0.
  EXPECT_EQ(changes, 4);
}

// The controller has no such state, yet the name is kept and later frames do not fall back to the
// default state.
TEST_F(EngineAnimator, PlayingAStateWithoutAControllerEntryStillNamesIt) {
  Animator* a = Make();
  a->Play("petbutton", 0, 0.25f);
  EXPECT_EQ(a->CurrentState(), "petbutton");
  StepFrames(2);
  EXPECT_EQ(a->CurrentState(), "petbutton");
}

}  // namespace
}  // namespace aq

namespace aq {
namespace {

// Parameters given before the controller, or read by no condition, keep their values; own and
// any-state transitions still fire in the order they were added.
TEST_F(EngineAnimator, ParametersOutlastTheControllerAndTransitionsKeepTheirOrder) {
  // Both transitions wait on the same bool and could leave swim, so the order in which they were
  // added decides.
  Edit().AddTransition("", "eat").conditions.push_back({"hungry", ConditionOp::If, 0.0f});
  Edit().AddTransition("swim", "turn").conditions.push_back({"hungry", ConditionOp::If, 0.0f});
  Animator* a = Make();
  // The parameters are set while no controller is attached and must still be there once it
  // returns.
  a->controller = nullptr;
  a->SetBool("hungry", true);
  a->SetFloat("size", 2.5f);
  a->controller = controller;
  EXPECT_TRUE(a->GetBool("hungry"));
  EXPECT_FLOAT_EQ(a->GetFloat("size"), 2.5f);
  StepFrames(1);
  EXPECT_EQ(a->CurrentState(), "eat") << "the any-state transition came first";
  EXPECT_FLOAT_EQ(a->GetFloat("size"), 2.5f);
  // The start time of 0 puts the animator at the beginning of swim again. The bool was not used up
  // by the transition, as a trigger would be, so it is still true.
  a->Play("swim", -1, 0.0f);
  // The former any-state transition now leaves turn alone, so from swim just the one to turn
  // applies. It could fire in its turn, as hungry still holds, but a single frame takes one
  // transition and the test ends in turn.
  Edit().transitions[0].from = "turn";  // a rebuilt controller reads its names again
  Edit().AddTransition("eat", "swim");
  StepFrames(1);
  EXPECT_EQ(a->CurrentState(), "turn");
}

}  // namespace
}  // namespace aq
