// The traits a special store fish carries: what each one visibly does to its fish.
#include "fish/guppy.h"
#include "fish/oscar.h"
#include "fish/star_catcher.h"
#include "fish/traits/fish_traits.h"
#include "fish_test.h"
#include "platform/audio.h"
#include "platform/physics.h"
#include "platform/render.h"

namespace aq::test {
namespace {

// Each test runs in virtual tank mode: WithTrait spawns a fish, attaches the trait named by the
// attribute and passes one frame before it returns the component. The trait lives on a child
// object, so the tests look up to the parent fish for what it changes: its sprite, chomp sound or
// position. Timers are shortened by hand to avoid long waits. The speedy trait is stepped in
// physics steps, the invisible and musical ones in frames, so a test must advance the clock its
// trait listens to.
class FishTraitsTest : public FishTest {
 protected:
  void SetUp() override {
    FishTest::SetUp();
    Tank().isVirtualTankMode = true;
  }
  // A virtual fish carrying the trait for `attribute1`.
  template <class Trait, class Fish = Guppy_CS>
  Trait& WithTrait(const char* attribute1, Vec2 at = {0, 0}, const std::string& fish = "virtual_guppy") {
    Fish& f = SpawnFish<Fish>(at, fish);
    SceneObject* t = AttachFishTrait(f.Object(), attribute1);
    // Throws because a function that returns a reference cannot use ASSERT_*, which needs a void
    // return. Without it an unknown name would be dereferenced as null two lines on.
    if (!t) throw std::runtime_error(std::string("no trait for ") + attribute1);
    StepFrames(1);
    // Trait has to be the component that attribute1 attaches; the lookup result is dereferenced
    // unchecked.
    return *t->GetComponent<Trait>();
  }
  static SpriteRenderer& Sprite(const Behaviour& trait) {
    return *trait.Object().Parent()->GetComponent<SpriteRenderer>();
  }
};

TEST_F(FishTraitsTest, OnlyTheFiveTraitNamesAttachATraitObjectUnderTheFish) {
  struct Case { const char* attribute; bool attaches; };
  // The match is exact and case-sensitive: "Speedy" attaches, "speedy" gives null. Other attribute
  // names such as "Exotic Diet" give null too, so callers must test the result.
  const Case cases[] = {{"Speedy", true},      {"Invisible", true},      {"Musical Genius", true},
                        {"Voracious", true},   {"Forwardly Challenged", true}, {"Pre-named", false},
                        {"Exotic Diet", false}, {"", false},             {"speedy", false}};
  for (const Case& c : cases) {
    Guppy_CS& g = SpawnFish({0, 0}, "virtual_guppy");
    SceneObject* t = AttachFishTrait(g.Object(), c.attribute);
    EXPECT_EQ(t != nullptr, c.attaches) << c.attribute;
    if (t) {
      EXPECT_EQ(t->Parent(), &g.Object()) << c.attribute;
    }
  }
}

TEST_F(FishTraitsTest, AForwardlyChallengedFishIsMirrored) {
  auto& t = WithTrait<Attribute_ForwardlyChallenged_CS>("Forwardly Challenged");
  EXPECT_TRUE(Sprite(t).flipX);
  EXPECT_EQ(t.FishObject.Get(), t.Object().Parent());
}

TEST_F(FishTraitsTest, AnInvisibleFishStartsFaintShowsWhileEatingAndFadesAgain) {
  auto& t = WithTrait<Attribute_Invisible_CS>("Invisible");
  SpriteRenderer& r = Sprite(t);
  EXPECT_EQ(t.OriginalAlpha.a, 25);
  // WithTrait has already passed one frame, so the alpha has had a single easing step.
  EXPECT_LT(r.color.a, 0.2f) << "nearly transparent at first (one frame of easing)";
  StepSeconds(2.0);
  EXPECT_GT(r.color.a, 0.95f) << "eases back toward its own colour";
  Animator* anim = t.Object().Parent()->GetComponent<Animator>();
  // The animator flag is the trait's only cue here: setting it by hand stands for a meal, with no
  // food involved.
  anim->SetBool("isEating", true);
  StepFrames(1);
  EXPECT_TRUE(t.isShowing);
  anim->SetBool("isEating", false);
  // Twelve seconds cover the wait of up to 10 s and leave time for the easing to settle within
  // 0.01 of the hidden alpha.
  StepSeconds(12.0);
  EXPECT_NEAR(r.color.a, Attribute_Invisible_CS::kHiddenAlpha, 0.01f) << "faded within 10 s of the meal";
  EXPECT_FALSE(t.isShowing);
}

TEST_F(FishTraitsTest, ASpeedyBurstRunsAlongTheFacingAndDiesAtTheSides) {
  struct Case { float x; bool keeps; };
  // The burst survives at x = 2.0 and ends at 3.05, so the right limit lies between them; -3.2
  // covers the left side.
  const Case cases[] = {{0.0f, true}, {2.0f, true}, {3.05f, false}, {-3.2f, false}};
  for (const Case& c : cases) {
    auto& t = WithTrait<Attribute_Speedy_>("Speedy", {c.x, 0});
    EXPECT_GE(t.nitroTime, 9.0f);
    EXPECT_LE(t.nitroTime, 30.0f);
    t.NitroModeOn();
    // Facing is the opposite of Right(): an unrotated fish has Right() = (1, 0) and bursts toward
    // (-1, 0).
    const Vec2 facing = t.GetTransform().Right() * -1.0f;
    if (c.keeps) {
      EXPECT_NEAR(t.BurstVelocity().x, facing.x * Attribute_Speedy_::kNitroSpeed, 1e-4f) << c.x;
    }
    StepPhysics(1);
    // After one physics step the burst outside the limits must be exactly zero, not merely slower,
    // because any squared length above 0 counts as kept.
    EXPECT_EQ(t.BurstVelocity().SqrLength() > 0.0f, c.keeps) << c.x;
    Destroy(t.Object().Parent());
    StepFrames(1);
  }
}

TEST_F(FishTraitsTest, ASpeedyFishBurstsOnItsOwnWhenItsTimerRunsOut) {
  auto& t = WithTrait<Attribute_Speedy_>("Speedy");
  // 0.01 s is shorter than one 0.02 s physics step, so the timer runs out within the three steps
  // below, and the start position must be read before them.
  t.nitroTime = 0.01f;
  const float x0 = t.Object().Parent()->transform.Position().x;
  StepPhysics(3);
  EXPECT_GE(t.nitroTime, 9.9f) << "a new timer is drawn";
  EXPECT_GT(t.BurstVelocity().Length(), 1.0f);
  // The absolute value lets the test pass whichever way the fish faces.
  EXPECT_GT(std::abs(t.Object().Parent()->transform.Position().x - x0), 0.05f);
}

TEST_F(FishTraitsTest, AVoraciousFishEatsWithTheGreedySound) {
  {
    auto& t = WithTrait<Attribute_Voracious_CS>("Voracious");
    // The trait changes the fish component's own sound name, so the check reads the fish and not
    // the trait. The second block repeats it with another fish class, where class and template
    // name must be changed together.
    EXPECT_EQ(t.Object().Parent()->GetComponent<Guppy_CS>()->fx_chomp, "fx_Voracious");
  }
  {
    auto& t = WithTrait<Attribute_Voracious_CS, Oscar_CS>("Voracious", {1, 0}, "virtual_oscar");
    EXPECT_EQ(t.Object().Parent()->GetComponent<Oscar_CS>()->fx_chomp, "fx_Voracious");
  }
}

TEST_F(FishTraitsTest, TheSongStyleFollowsTheFishName) {
  struct Case { const char* name; const char* style; };
  // The style is found anywhere in the name and in any letter case: "LUDWIG" gives Ludwig, "Santa
  // Guppy(Clone)" gives Santa. "SantaLudwig" holds two styles and yields Santa; a name with none
  // falls back to Classic.
  const Case cases[] = {{"Santa Guppy(Clone)", "Santa"}, {"LUDWIG", "Ludwig"}, {"kilgore trout", "Kilgore"},
                        {"Bubbles", "Classic"},          {"", "Classic"},        {"SantaLudwig", "Santa"}};
  for (const Case& c : cases) EXPECT_EQ(MusicalGenius_CS::StyleFor(c.name), c.style) << c.name;
}

TEST_F(FishTraitsTest, TwoMusicalFishNeverSingAtOnce) {
  auto& a = WithTrait<MusicalGenius_CS>("Musical Genius", {-1, 0});
  auto& b = WithTrait<MusicalGenius_CS>("Musical Genius", {1, 0});
  // Equal timers make both fish ready in the same frame, the case in which only the shared
  // FishSongCheck flag can keep them apart.
  a.PlayTimer = b.PlayTimer = 0.01f;
  StepFrames(2);
  const bool aSings = a.au->IsPlaying(), bSings = b.au->IsPlaying();
  EXPECT_NE(aSings, bSings) << "exactly one starts";
  // Which fish wins is not fixed, so the roles are taken from the result.
  MusicalGenius_CS& first = aSings ? a : b;
  MusicalGenius_CS& second = aSings ? b : a;
  EXPECT_TRUE(FishSongCheck::Get().IsPlayingMidiSong);
  EXPECT_FALSE(first.CurrentSong().empty());
  // The loser's timer stays at or below zero instead of being drawn anew, which lets it start soon
  // after the first song.
  EXPECT_LE(second.PlayTimer, 0.0f) << "waits, ready";
  const float length = first.au->ClipLength();
  ASSERT_GT(length, 1.0f) << first.CurrentSong();
  bool overlap = false;
  // Runs the whole first song plus 3.5 s, half a second more than the allowed wait, and looks at
  // both sources after each 1/60 s frame so a brief overlap is caught.
  for (double t = 0; t < length + 3.5; t += 1.0 / 60.0) {
    StepFrames(1);
    overlap = overlap || (first.au->IsPlaying() && second.au->IsPlaying());
  }
  EXPECT_FALSE(overlap);
  // Read once after the loop, so the second song must have begun and still be running.
  EXPECT_TRUE(second.au->IsPlaying()) << "starts within 3 s of the first song's end";
}

TEST_F(FishTraitsTest, ATapHushesASingingFish) {
  auto& m = WithTrait<MusicalGenius_CS>("Musical Genius");
  m.PlayTimer = 0.01f;
  StepFrames(2);
  ASSERT_TRUE(m.au->IsPlaying());
  const float next = m.PlayTimer;
  // The next delay is drawn as the song starts, not when it ends.
  EXPECT_GE(next, 25.0f);
  StepSeconds(1.6);
  EXPECT_GE(CountNamed("fish_song_note(Clone)"), 1) << "notes rise while it sings";
  // Forgets the sounds so far, so the count below belongs to the tap alone.
  ClearSounds();
  Tap(m.GetTransform().Position().xy());
  EXPECT_EQ(PlayedCount("fx_TouchStop"), 1);
  // Both delayed calls must be cancelled with the sound: a CreateNotes left pending would go on
  // spawning notes from a silent fish.
  EXPECT_FALSE(m.IsInvoking("StopPlaying"));
  EXPECT_FALSE(m.IsInvoking("CreateNotes"));
  EXPECT_FALSE(m.GetComponent<Collider>()->Enabled()) << "tap area off";
  StepSeconds(3.5);
  EXPECT_EQ(CountNamed("fish_song_note(Clone)"), 0) << "no new notes, old ones gone";
}


TEST_F(FishTraitsTest, AnInvisibleFishEatingAgainWhileShownKeepsItsFadeTimer) {
  auto& t = WithTrait<Attribute_Invisible_CS>("Invisible");
  Animator* anim = t.Object().Parent()->GetComponent<Animator>();
  anim->SetBool("isEating", true);
  StepFrames(1);
  ASSERT_TRUE(t.isShowing);
  anim->SetBool("isEating", false);
  // Meals every half second while shown start no second fade: within 10 s of the first meal
  // it begins to fade anyway.
  bool faded = false;
  // 606 frames are 10.1 s, a tenth more than the limit. The flag is true on frames 30, 60 and so
  // on, so a timer restarted by each meal would never get past half a second and the fade would
  // not come.
  for (int frame = 1; frame <= 606 && !faded; ++frame) {
    anim->SetBool("isEating", frame % 30 == 0);
    StepFrames(1);
    // TargetColor jumps to the constant while the sprite only eases toward it, so an exact
    // comparison works and marks the fade's start, not its end.
    faded = t.TargetColor.a == Attribute_Invisible_CS::kHiddenAlpha;
  }
  EXPECT_TRUE(faded);
}

TEST_F(FishTraitsTest, ASongPausesWithTheGameAndGoesOnAfter) {
  auto& m = WithTrait<MusicalGenius_CS>("Musical Genius");
  m.PlayTimer = 0.01f;
  StepFrames(2);
  ASSERT_TRUE(m.au->IsPlaying());
  Time::SetScale(0.0f);
  // Two frames let the pause take hold before the reference position is read.
  StepFrames(2);
  const float at = m.au->PlaybackTime();
  StepSeconds(1.0);
  EXPECT_NEAR(m.au->PlaybackTime(), at, 1e-3f) << "held while paused";
  Time::SetScale(1.0f);
  StepSeconds(0.5);
  // Half a second of play must advance the song by more than 0.3 s, which leaves 0.2 s for
  // resuming.
  EXPECT_GT(m.au->PlaybackTime(), at + 0.3f);
}

}  // namespace
}  // namespace aq::test
