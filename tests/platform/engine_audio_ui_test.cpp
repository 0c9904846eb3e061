// Data models of sound sources and the mixer, UI controls, and colour parsing.
#include <gtest/gtest.h>

#include <optional>
#include <string>
#include <vector>

#include "platform/audio.h"
#include "platform/engine.h"
#include "platform/math.h"
#include "platform/ui.h"
#include "support/scene_test.h"

namespace aq {
namespace {

// The static pointer makes the clip register once, on the first call, and every later call gives
// the same one. It is shared by all tests in the process. The 1.5 s length is what the playback
// tests calculate with.
const AudioClip* TestClip() {
  static const AudioClip* clip = Assets::AddAudio({"zz_blip", "", 1.5f, false});
  return clip;
}

class EngineAudio : public test::SceneTest {
 protected:
  // Gives a source that is ready to play: active, enabled, with the test clip and a mixer group.
  // The silent cases each take away one of these conditions.
  AudioSource* MakeSource(const char* name = "speaker", const char* group = "SoundFX") {
    auto& o = CreateObject(name);
    auto* s = o.AddComponent<AudioSource>();
    s->clip = TestClip();
    s->group = group;
    return s;
  }
};

TEST_F(EngineAudio, PlayAndOneShotAreRecordedWithTheirSource) {
  AudioSource* music = MakeSource("jukebox", "Music");
  // Moves the frame counter to 2, so that the frame stored with a sound can be told from a default
  // of zero.
  StepFrames(2);
  // The record is emptied here so that the indices below start with this test's own first sound.
  ClearSounds();
  music->Play();
  music->PlayOneShot("fx_not_baked");  // recorded even without a baked clip
  music->PlayOneShot(TestClip(), 0.5f);
  const auto& played = Mixer::Played();
  // ASSERT, because the checks below index into the list and would read past its end if a sound
  // were missing.
  ASSERT_EQ(played.size(), 3u);
  EXPECT_EQ(played[0].clip, "zz_blip");
  EXPECT_EQ(played[0].object, "jukebox");
  EXPECT_EQ(played[0].group, "Music");
  EXPECT_FALSE(played[0].oneShot);
  EXPECT_EQ(played[0].frame, 2u);
  EXPECT_EQ(played[1].clip, "fx_not_baked");
  EXPECT_TRUE(played[1].oneShot);
  EXPECT_TRUE(played[2].oneShot);
  // The count takes in both ways of playing: the Play at index 0 and the one-shot at index 2.
  EXPECT_EQ(PlayedCount("zz_blip"), 2);
}

TEST_F(EngineAudio, SilentCasesRecordNothing) {
  AudioSource* s = MakeSource();
  // Three conditions are tried in turn: no clip, an inactive object, a disabled component. Each is
  // put right before the next, so that every attempt fails for one reason alone. The single check
  // at the end covers them all, and also that switching the object back on starts nothing.
  s->clip = nullptr;
  s->Play();
  EXPECT_FALSE(s->IsPlaying());
  s->clip = TestClip();
  s->Object().SetActive(false);
  s->Play();
  s->PlayOneShot("fx_anything");
  s->Object().SetActive(true);
  s->SetEnabled(false);
  s->Play();
  EXPECT_TRUE(Mixer::Played().empty());
}

TEST_F(EngineAudio, PlayOnAwakeStartsOnce) {
  // The clip and the flag are set after AddComponent has returned, so the start must wait until
  // the whole builder has run; a start inside AddComponent would find neither.
  Template t{"zz_radio", [](SceneObject& o) {
               auto* s = o.AddComponent<AudioSource>();
               s->clip = TestClip();
               s->playOnAwake = true;
             }};
  SceneObject* o = Instantiate(t);
  EXPECT_EQ(PlayedCount("zz_blip"), 1);
  EXPECT_TRUE(o->GetComponent<AudioSource>()->IsPlaying());
}

TEST_F(EngineAudio, IsPlayingFollowsTheClipInRealTime) {
  AudioSource* s = MakeSource();
  EXPECT_FLOAT_EQ(s->ClipLength(), 1.5f);
  s->Play();
  EXPECT_TRUE(s->IsPlaying());
  Time::SetScale(0.0f);  // sound does not pause with the game
  StepSeconds(0.5);
  EXPECT_NEAR(s->PlaybackTime(), 0.5f, 1e-4);
  s->Pause();
  EXPECT_FALSE(s->IsPlaying());
  // Longer than the whole clip: if the paused time counted, the source would be past its end and
  // could not resume at 0.5 s.
  StepSeconds(2.0);
  s->UnPause();
  EXPECT_TRUE(s->IsPlaying());
  EXPECT_NEAR(s->PlaybackTime(), 0.5f, 1e-4) << "a pause holds the position";
  // 0.5 + 0.9 = 1.4 s, just short of the 1.5 s length; the next 0.2 s go past it.
  StepSeconds(0.9);
  EXPECT_TRUE(s->IsPlaying());
  StepSeconds(0.2);
  EXPECT_FALSE(s->IsPlaying()) << "ended after 1.5 s of playing";
}

TEST_F(EngineAudio, LoopingPlaysUntilStopped) {
  AudioSource* s = MakeSource();
  s->loop = true;
  s->Play();
  StepSeconds(4.0);
  EXPECT_TRUE(s->IsPlaying());
  // Four seconds are two full rounds of 1.5 s and 1.0 s of the third; the position is counted
  // within the round.
  EXPECT_NEAR(s->PlaybackTime(), 1.0f, 1e-3);
  s->Stop();
  EXPECT_FALSE(s->IsPlaying());
  s->UnPause();  // nothing to resume
  EXPECT_FALSE(s->IsPlaying());
}

TEST_F(EngineAudio, DeactivatingStopsTheSource) {
  AudioSource* s = MakeSource();
  // With looping on, the sound cannot have ended by itself, so the silence at the end comes from
  // the deactivation. Switching the object on again does not resume it.
  s->loop = true;
  s->Play();
  s->Object().SetActive(false);
  s->Object().SetActive(true);
  EXPECT_FALSE(s->IsPlaying());
}

TEST_F(EngineAudio, MixerKeepsDecibelsPerGroup) {
  Mixer::SetFloat("Music", -12.0f);
  // Half the amplitude is 20 * log10(0.5), about -6.02 dB.
  Mixer::SetFloat("SoundFX", Mathf::LinearToDecibel(0.5f));
  float db = 1;
  EXPECT_TRUE(Mixer::GetFloat("Music", db));
  EXPECT_FLOAT_EQ(db, -12.0f);
  EXPECT_NEAR(Mixer::Decibels("SoundFX"), -6.0206f, 1e-3);
  Mixer::SetFloat("Music", 0.0f);
  EXPECT_FLOAT_EQ(Mixer::Decibels("Music"), 0.0f);
  // GetFloat reports an unknown group by returning false, while Decibels has no such signal and
  // gives 0 dB, which leaves the volume unchanged.
  EXPECT_FALSE(Mixer::GetFloat("zz_NoSuchGroup", db));
  EXPECT_FLOAT_EQ(Mixer::Decibels("zz_NoSuchGroup"), 0.0f);
}

struct DecibelCase {
  float linear, db;
};

class EngineAudioDecibel : public ::testing::TestWithParam<DecibelCase> {};

// The value is 20 * log10(linear), so 0.1 gives -20 and 0.0001 gives exactly the floor of -80.
// Zero and negative input have no finite logarithm and must give the floor too, not minus infinity
// or NaN.
TEST_P(EngineAudioDecibel, LinearToDecibelFloorsAtMinusEighty) {
  EXPECT_NEAR(Mathf::LinearToDecibel(GetParam().linear), GetParam().db, 1e-3);
}

INSTANTIATE_TEST_SUITE_P(, EngineAudioDecibel,
                         ::testing::Values(DecibelCase{1.0f, 0.0f}, DecibelCase{0.5f, -6.0206f},
                                           DecibelCase{0.1f, -20.0f}, DecibelCase{0.0001f, -80.0f},
                                           DecibelCase{0.0f, -80.0f}, DecibelCase{-1.0f, -80.0f}));

// ---- UI controls ----

class EngineUi : public test::SceneTest {
 protected:
  // Makes a field whose every change is noted in changes, so that a test can count the
  // notifications as well as look at the text.
  TextInput* MakeField(int maxLength) {
    auto* t = CreateObject("field").AddComponent<TextInput>();
    t->maxLength = maxLength;
    t->onValueChanged.Add(nullptr, [this](const std::string& s) { changes.push_back(s); });
    return t;
  }
  // One entry for each notification, in order; all fields made by MakeField in a test write to
  // this same list.
  std::vector<std::string> changes;
};

struct InsertCase {
  const char* name;
  // The limit counts code points, not bytes; 0 means no limit.
  int maxLength;
  std::string before, typed, expect;
};

void PrintTo(const InsertCase& c, std::ostream* os) { *os << c.name; }

// SceneTest already brings in GoogleTest's Test class, so the parameter comes from
// WithParamInterface; TestWithParam would add a second Test base.
class EngineUiInsert : public EngineUi, public ::testing::WithParamInterface<InsertCase> {};

TEST_P(EngineUiInsert, TypingKeepsToTheLimitInCodePointsAndDropsControls) {
  const InsertCase& c = GetParam();
  TextInput* t = MakeField(c.maxLength);
  // Written straight to the field and not through Insert, so the starting text causes no
  // notification and is not held to the limit.
  t->text = c.before;
  t->Insert(c.typed);
  // With limit 2 and "a" already there, "ThreeByteLetters" has room for one more letter of three
  // bytes, and the next is dropped whole, never cut. Dropped bytes use up no room: in
  // "StrayContinuationBytes" four bad bytes come first, and "ab" still fits into a limit of 3.
  // Some literals are split in two because a hex escape would otherwise take a following "b" or
  // "c" as another digit.
  EXPECT_EQ(t->text, c.expect);
  // One Insert gives one notification however many letters it adds: "Bubbles" counts once, not
  // seven times.
  EXPECT_EQ(changes.size(), c.expect == c.before ? 0u : 1u) << "notifies only when the text changes";
}

// clang-format off
INSTANTIATE_TEST_SUITE_P(
    , EngineUiInsert,
    ::testing::Values(
        InsertCase{"Ascii", 20, "", "Bubbles", "Bubbles"},
        InsertCase{"CutAtTheLimit", 5, "", "Bubbles", "Bubbl"},
        InsertCase{"AlreadyFull", 3, "abc", "d", "abc"},
        InsertCase{"TwoByteLetters", 3, "", "\xC3\xA9\xC3\xA9\xC3\xA9\xC3\xA9", "\xC3\xA9\xC3\xA9\xC3\xA9"},
        InsertCase{"ThreeByteLetters", 2, "a", "\xE6\x97\xA5\xE6\x9C\xAC", "a\xE6\x97\xA5"},
        InsertCase{"FourByteEmoji", 2, "", "\xF0\x9F\x90\x9F\xF0\x9F\x90\xA0x", "\xF0\x9F\x90\x9F\xF0\x9F\x90\xA0"},
        InsertCase{"Thai", 20, "", "\xE0\xB8\x9B\xE0\xB8\xA5\xE0\xB8\xB2", "\xE0\xB8\x9B\xE0\xB8\xA5\xE0\xB8\xB2"},
        InsertCase{"NoLimit", 0, "", std::string(100, 'x'), std::string(100, 'x')},
        InsertCase{"NewlineAndTab", 20, "", "a\nb\tc\r", "abc"},
        InsertCase{"DeleteAndEscape", 20, "", "a\x7F" "b\x1B" "c", "abc"},
        InsertCase{"NextLineControl", 20, "", "a\xC2\x85" "b\xC2\x9F" "c", "abc"},
        InsertCase{"NoBreakSpaceIsNoControl", 20, "", "a\xC2\xA0" "b", "a\xC2\xA0" "b"},
        InsertCase{"StrayContinuationBytes", 3, "", "\x80\x80\x80\x80" "ab", "ab"},
        InsertCase{"TruncatedSequence", 20, "", "ab\xE6\x97", "ab"},
        InsertCase{"BrokenSequence", 20, "", "\xC3" "a\xE6\x97" "b", "ab"},
        InsertCase{"InvalidLeadBytes", 20, "", "\xFF\xFE" "a\xF8\x88\x80\x80\x80", "a"},
        InsertCase{"OverlongSlash", 20, "", "a\xC0\xAF" "b", "ab"},
        InsertCase{"Surrogate", 20, "", "a\xED\xA0\x80" "b", "ab"},
        InsertCase{"OnlyControls", 20, "x", "\n\n", "x"}),
    [](const auto& info) { return std::string(info.param.name); });
// clang-format on

struct BackspaceCase {
  const char* name;
  std::string before, expect;
};

void PrintTo(const BackspaceCase& c, std::ostream* os) { *os << c.name; }

class EngineUiBackspace : public EngineUi, public ::testing::WithParamInterface<BackspaceCase> {};

// Removing a single byte would leave a broken sequence at the end. In "ThreeByte" the text goes
// from 6 bytes to 3, which is one code point fewer. An empty field stays empty, and the length
// check adds nothing back for it.
TEST_P(EngineUiBackspace, RemovesOneWholeCodePoint) {
  TextInput* t = MakeField(20);
  t->text = GetParam().before;
  t->Backspace();
  EXPECT_EQ(t->text, GetParam().expect);
  EXPECT_EQ(Utf8Length(t->text) + (GetParam().before.empty() ? 0 : 1), Utf8Length(GetParam().before));
}

INSTANTIATE_TEST_SUITE_P(, EngineUiBackspace,
                         ::testing::Values(BackspaceCase{"Empty", "", ""}, BackspaceCase{"Ascii", "ab", "a"},
                                           BackspaceCase{"OneLetter", "a", ""},
                                           BackspaceCase{"TwoByte", "a\xC3\xA9", "a"},
                                           BackspaceCase{"ThreeByte", "\xE6\x97\xA5\xE6\x9C\xAC", "\xE6\x97\xA5"},
                                           BackspaceCase{"FourByte", "x\xF0\x9F\x90\x9F", "x"},
                                           BackspaceCase{"OnlyMultiByte", "\xF0\x9F\x90\x9F", ""}),
                         [](const auto& info) { return std::string(info.param.name); });

TEST_F(EngineUi, FocusMovesBetweenFieldsAndEndsEditing) {
  TextInput* a = MakeField(20);
  TextInput* b = MakeField(20);
  std::vector<std::string> ended;
  // Listens to the first field alone, so the list shows that its editing ended once and with which
  // text.
  a->onEndEdit.Add(nullptr, [&](const std::string& s) { ended.push_back("a:" + s); });
  a->Focus();
  // The composition is text an input method is still working on. It is held apart from the field's
  // text, so the end of editing reports "Finn" without it.
  a->SetComposition("\xE3\x81\x82");
  EXPECT_EQ(a->Composition(), "\xE3\x81\x82");
  a->Insert("Finn");
  EXPECT_EQ(a->Composition(), "") << "committed text ends the composition";
  // Taking the focus ends the editing of the field that had it, which calls onEndEdit there with
  // the final text.
  b->Focus();
  EXPECT_FALSE(a->Focused());
  EXPECT_EQ(FocusedTextInput(), b);
  EXPECT_EQ(ended, std::vector<std::string>{"a:Finn"});
  b->interactable = false;
  // Gives up the focus first, so that the checks below show the refusal of a new focus and not one
  // left over from before.
  b->EndEdit();
  b->Focus();
  EXPECT_FALSE(b->Focused());
  EXPECT_EQ(FocusedTextInput(), nullptr);
}

struct SliderCase {
  const char* name;
  // The value in start is there before the listener is added; set is the one passed to SetValue
  // under test.
  float min, max, start, set;
  float expect;
  bool notified;
};

void PrintTo(const SliderCase& c, std::ostream* os) { *os << c.name; }

class EngineUiSlider : public EngineUi, public ::testing::WithParamInterface<SliderCase> {};

TEST_P(EngineUiSlider, ClampsAndNotifiesOnChange) {
  const SliderCase& c = GetParam();
  auto* s = CreateObject("slider").AddComponent<Slider>();
  // The range is set before any value, so that the values are judged against this case's limits
  // and not the slider's defaults.
  s->minValue = c.min;
  s->maxValue = c.max;
  s->SetValueWithoutNotify(c.start);
  std::vector<float> seen;
  s->onValueChanged.Add(nullptr, [&](float v) { seen.push_back(v); });
  s->SetValue(c.set);
  EXPECT_FLOAT_EQ(s->Value(), c.expect);
  EXPECT_EQ(seen.size(), c.notified ? 1u : 0u);
  // Guards the access to the first element, since the list is empty when no notification is
  // expected. The listener must get the clamped value: "Above" sets 3 and is told 1.
  if (c.notified) {
    EXPECT_FLOAT_EQ(seen[0], c.expect);
  }
}

// The comparison with the old value comes after clamping, so in "ClampedToTheSame" 7 becomes 1,
// equals the start and notifies nobody. "ReversedRange" has min above max, which std::clamp does
// not allow, so the limits need ordering first. NaN fails every comparison and would slip through
// a plain clamp as a change; it must leave the value alone.
INSTANTIATE_TEST_SUITE_P(, EngineUiSlider,
                         ::testing::Values(SliderCase{"Inside", 0, 1, 0, 0.4f, 0.4f, true},
                                           SliderCase{"Above", 0, 1, 0.5f, 3, 1, true},
                                           SliderCase{"Below", 0, 1, 0.5f, -3, 0, true},
                                           SliderCase{"Unchanged", 0, 1, 0.5f, 0.5f, 0.5f, false},
                                           SliderCase{"ClampedToTheSame", 0, 1, 1, 7, 1, false},
                                           SliderCase{"WiderRange", -10, 10, 0, 5, 5, true},
                                           SliderCase{"ReversedRange", 1, 0, 0.5f, 2, 1, true},
                                           SliderCase{"NotANumberIgnored", 0, 1, 0.5f, NAN, 0.5f, false}),
                         [](const auto& info) { return std::string(info.param.name); });

TEST_F(EngineUi, SliderNormalisedValue) {
  auto* s = CreateObject("slider").AddComponent<Slider>();
  s->minValue = -80;
  s->maxValue = 20;
  s->SetValue(-30);
  // (-30 - -80) / (20 - -80) = 50 / 100.
  EXPECT_FLOAT_EQ(s->Normalized(), 0.5f);
  // A range of no width would mean dividing by zero; the result is defined as 0 instead.
  s->maxValue = s->minValue;
  EXPECT_FLOAT_EQ(s->Normalized(), 0.0f);
}

TEST_F(EngineUi, APanelSwitchedOffDisablesEveryControlInside) {
  auto& outer = CreateObject("outer");
  auto* outerPanel = outer.AddComponent<Panel>();
  auto& inner = CreateObject("inner", &outer);
  auto* innerPanel = inner.AddComponent<Panel>();
  auto* deep = CreateObject("deep", &inner).AddComponent<Button>();
  auto* shallow = CreateObject("shallow", &outer).AddComponent<Button>();
  auto* outside = CreateObject("outside").AddComponent<Button>();
  int clicks = 0;
  // The three buttons share one counter, so the final 1 shows that a click on a button inside a
  // switched-off panel does nothing.
  for (Button* b : {deep, shallow, outside}) b->onClick.Add(nullptr, [&] { ++clicks; });
  EXPECT_TRUE(deep->IsInteractable());
  innerPanel->interactable = false;
  EXPECT_FALSE(deep->IsInteractable());
  EXPECT_TRUE(shallow->IsInteractable());
  outerPanel->interactable = false;
  // The inner panel is on again while the outer one is off, so the button inside both must stay
  // disabled: a nearer panel cannot overrule one further out.
  innerPanel->interactable = true;
  EXPECT_FALSE(deep->IsInteractable()) << "any enclosing panel counts";
  EXPECT_FALSE(shallow->IsInteractable());
  EXPECT_TRUE(outside->IsInteractable());
  deep->Click();
  shallow->Click();
  outside->Click();
  EXPECT_EQ(clicks, 1);
  outerPanel->SetEnabled(false);
  EXPECT_TRUE(shallow->IsInteractable()) << "a disabled panel component has no say";
}

TEST_F(EngineUi, AClickPlaysItsSound) {
  auto* b = CreateObject("BtnPlay").AddComponent<Button>();
  b->Click();
  // With no sound name the click is silent, so two clicks leave one entry, the default sound of
  // the first, recorded under the button's own name.
  b->clickSound.clear();
  b->Click();
  ASSERT_EQ(Mixer::Played().size(), 1u);
  EXPECT_EQ(Mixer::Played()[0].clip, "fx_click");
  EXPECT_EQ(Mixer::Played()[0].object, "BtnPlay");
}

// ---- colours ----

struct HexCase {
  const char* text;
  // The expected colour as 0xRRGGBBAA, or nothing when the text must be refused.
  std::optional<uint32_t> rgba;
};

void PrintTo(const HexCase& c, std::ostream* os) { *os << '"' << c.text << '"'; }

class EngineColorHex : public ::testing::TestWithParam<HexCase> {};

TEST_P(EngineColorHex, ParsesHashAndThreeFourSixOrEightDigits) {
  std::optional<Color> c = Color::ParseHex(GetParam().text);
  // ASSERT, so that below a parsed colour also means an expected value to compare it with.
  ASSERT_EQ(c.has_value(), GetParam().rgba.has_value());
  if (c) {
    EXPECT_EQ(c->ToRGBA8(), *GetParam().rgba) << std::hex << c->ToRGBA8();
  }
}

// Short forms double each digit: "#F80" gives FF, 88, 00, and a missing alpha becomes FF. "#1234"
// carries its own alpha, 44. "#+ff", "#0x12" and "#12 456" have a valid length, so a check of the
// length alone would let them through; each character must be a hex digit.
INSTANTIATE_TEST_SUITE_P(, EngineColorHex,
                         ::testing::Values(HexCase{"#fff", 0xFFFFFFFFu}, HexCase{"#F80", 0xFF8800FFu},
                                           HexCase{"#1234", 0x11223344u}, HexCase{"#a1b2c3", 0xA1B2C3FFu},
                                           HexCase{"#A1B2C3D4", 0xA1B2C3D4u}, HexCase{"#00000000", 0x00000000u},
                                           HexCase{"", std::nullopt}, HexCase{"#", std::nullopt},
                                           HexCase{"fff", std::nullopt}, HexCase{"#ff", std::nullopt},
                                           HexCase{"#fffff", std::nullopt}, HexCase{"#fffffff", std::nullopt},
                                           HexCase{"#fffffffff", std::nullopt}, HexCase{"#ggg", std::nullopt},
                                           HexCase{"#12 456", std::nullopt}, HexCase{" #fff", std::nullopt},
                                           HexCase{"#fff ", std::nullopt}, HexCase{"##fff", std::nullopt},
                                           HexCase{"#+ff", std::nullopt}, HexCase{"#0x12", std::nullopt}));

}  // namespace
}  // namespace aq
