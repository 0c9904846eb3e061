// The one-shot sound player.
#include "shell/sound_fx_manager.h"
#include "shell_test.h"

namespace aq::test {
namespace {

class ShellSoundFx : public ShellTest {};

TEST_F(ShellSoundFx, PlaysEachClipOnceOnItsOwnSource) {
  EnterMenu();
  SceneObject* o = Instantiate(kSoundFxManagerTemplate);
  ASSERT_NE(o, nullptr);
  auto* fx = o->GetComponent<SoundFxManager_CS>();
  ClearSounds();
  fx->PlayAudio(fx->fx_eat);
  fx->PlayAudio("fx_click");
  fx->PlayAudio(nullptr);  // a clip missing from the scene plays nothing
  ASSERT_EQ(Mixer::Played().size(), 2u);
  EXPECT_EQ(Mixer::Played()[0].clip, "fx_eat");
  EXPECT_TRUE(Mixer::Played()[0].oneShot);
  EXPECT_EQ(Mixer::Played()[0].group, "SoundFX");
  EXPECT_EQ(Mixer::Played()[1].clip, "fx_click");
}

}  // namespace
}  // namespace aq::test
