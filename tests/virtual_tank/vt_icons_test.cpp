// The fish list's icon copies: pictures of the live fish that never act, drawn in the guppy's
// stage from its record, and the preview of the selected fish.
#include <string>
#include <vector>

#include "fish/colored_fish_sprite_manager.h"
#include "platform/date.h"
#include "platform/prefs.h"
#include "platform/render.h"
#include "platform/ui.h"
#include "shell/pref_keys.h"
#include "shell/scene_flow.h"
#include "support/scene_test.h"
#include "virtual_tank/scene_manager_virtual_tank.h"
#include "virtual_tank/store_catalogue.h"

namespace aq::test {
namespace {

const DateTime kNow{2027, 3, 4, 9, 0, 0};

class VtIcons : public SceneTest {
 protected:
  VtIcons() { pinnedNow = kNow; }
  static void Record(int n, int type, int prefab, int growth) {
    Prefs::SetString(VirtualFishKey(n, "name"), "Fish" + std::to_string(n));
    Prefs::SetString(VirtualFishKey(n, "dob"), kNow.AddDays(-5).ToString());
    Prefs::SetInt(VirtualFishKey(n, "type"), type);
    Prefs::SetInt(VirtualFishKey(n, "prefab"), prefab);
    Prefs::SetInt(VirtualFishKey(n, "hidden"), 0);
    Prefs::SetInt(VirtualFishKey(n, "purchasedPrice"), 25);
    Prefs::SetInt(VirtualFishKey(n, "growth"), growth);
  }
  SceneManager_VirtualTank& OpenList() {
    EXPECT_TRUE(LoadScene(std::string(scenes::kVirtualTank)));
    StepFrames(2);
    SceneManager_VirtualTank* vt = FindVirtualTankController();
    vt->Canvas_FishManage_RenameYourFish.Get()->transform.Parent()->SetActive(true);
    vt->FishesManageInit();
    StepFrames(2);
    return *vt;
  }
  // The copy on fish-list button n, or null.
  static SceneObject* IconCopy(SceneManager_VirtualTank& vt, int n) {
    SceneObject* icon = vt.VirtualFishesManage[static_cast<size_t>(n)].Get()->transform.Find("FishIcon");
    return icon && icon->transform.ChildCount() > 0 ? icon->transform.Child(0) : nullptr;
  }
};

TEST_F(VtIcons, GuppyIconsShowTheStageOfTheirRecord) {
  struct Case {
    int type, prefab, growth, stage;
  } cases[] = {{1, 0, 0, 1}, {1, 0, 349, 1}, {1, 0, 350, 2}, {1, 0, 649, 2}, {1, 0, 650, 3},
               {1, 0, 949, 3}, {1, 0, 950, 4}, {1, 2, 990, 3}};  // the tank-born guppy tops out at 3
  int n = 0;
  for (const Case& c : cases) Record(++n, c.type, c.prefab, c.growth);
  Prefs::SetInt("hasBubbulator", 1);
  SceneManager_VirtualTank& vt = OpenList();
  n = 0;
  for (const Case& c : cases) {
    SceneObject* copy = IconCopy(vt, ++n);
    ASSERT_NE(copy, nullptr) << "record " << n;
    EXPECT_EQ(copy->GetComponent<Animator>()->GetInteger("State"), c.stage) << "growth " << c.growth;
    // The icon on the canvas shows what the copy would draw.
    Image* img = vt.VirtualFishesManage[static_cast<size_t>(n)].Get()->transform.Find("FishIcon")->GetComponent<Image>();
    EXPECT_EQ(img->sprite, copy->GetComponent<SpriteRenderer>()->sprite);
    EXPECT_NE(img->sprite, nullptr);
  }
  // And a player sees it: each stage is drawn in its own size of guppy.
  auto picture = [&vt](int n) {
    return vt.VirtualFishesManage[static_cast<size_t>(n)].Get()->transform.Find("FishIcon")->GetComponent<Image>()->sprite;
  };
  EXPECT_NE(picture(1), picture(3));
  EXPECT_NE(picture(3), picture(5));
  EXPECT_NE(picture(5), picture(7));
}

// The index of a store fish in its kind's list, or -1.
int IndexIn(int kind, std::string_view name) {
  const auto list = StoreKindList(kind);
  for (size_t i = 0; i < list.size(); ++i)
    if (list[i] == name) return static_cast<int>(i);
  return -1;
}

TEST_F(VtIcons, StoreFishKeepTheirSkinAndRockyIsDrawnSmall) {
  struct Case {
    int kind;
    const char* fish;
    int growth;
    int stage;  // 0: not a guppy's stage
    bool skin;
  } cases[] = {{3, "vt_guppy_blue", 700, 3, true}, {6, "Rocky", 990, 1, false}, {6, "Ludwig", 990, 3, false}};  // only the store guppy itself shows a fourth stage
  int n = 0;
  for (const Case& c : cases) {
    const int at = IndexIn(c.kind, c.fish);
    ASSERT_GE(at, 0) << c.fish;
    Record(++n, c.kind, at, c.growth);
  }
  SceneManager_VirtualTank& vt = OpenList();
  n = 0;
  for (const Case& c : cases) {
    SCOPED_TRACE(c.fish);
    SceneObject* copy = IconCopy(vt, ++n);
    ASSERT_NE(copy, nullptr);
    EXPECT_EQ(copy->name, std::string(c.fish) + "(Clone)");
    EXPECT_EQ(copy->GetComponent<ColoredFishSpriteManager_>() != nullptr, c.skin);
    EXPECT_EQ(copy->GetComponent<Animator>()->GetInteger("State"), c.stage);
  }
}

TEST_F(VtIcons, CopiesCarrySpriteAnimatorAndSkinOnly) {
  Record(1, 1, 0, 500);  // guppy
  Record(2, 2, 0, 0);    // carnivore
  Record(3, 3, 0, 0);    // ultravore
  Record(4, 5, 0, 0);    // breeder
  SceneManager_VirtualTank& vt = OpenList();
  for (int n = 1; n <= 4; ++n) {
    SCOPED_TRACE("record " + std::to_string(n));
    for (SceneObject* copy : {IconCopy(vt, n), vt.VirtualFishesManage_FishView[static_cast<size_t>(n)].Get()
                                                   ? vt.VirtualFishesManage_FishView[static_cast<size_t>(n)].Get()->transform.Child(0)
                                                   : nullptr}) {
      ASSERT_NE(copy, nullptr);
      for (Component* c : copy->Components()) {
        if (c->IsDestroyed()) continue;
        const bool allowed = dynamic_cast<SpriteRenderer*>(c) || dynamic_cast<Animator*>(c) ||
                             dynamic_cast<ColoredFishSpriteManager_*>(c);
        EXPECT_TRUE(allowed) << "a copy keeps a component it must not";
      }
      EXPECT_EQ(copy->transform.ChildCount(), 0);
      EXPECT_EQ(copy->Tag(), "Untagged");
      EXPECT_FALSE(copy->GetComponent<SpriteRenderer>()->Enabled());  // never drawn in the tank
    }
  }
  // The live fish stay as they were: still fish, still named.
  for (int n = 1; n <= 4; ++n) EXPECT_NE(vt.VirtualFishes[static_cast<size_t>(n)].Get()->transform.Find("NameLabel"), nullptr);
  // Reopening rebuilds the copies rather than piling them up, and not one of them makes a sound.
  ClearSounds();
  vt.FishesManageInit();
  StepFrames(1);
  EXPECT_TRUE(Mixer::Played().empty());
  EXPECT_EQ(vt.VirtualFishesManage[1].Get()->transform.Find("FishIcon")->transform.ChildCount(), 1);
}

TEST_F(VtIcons, OnlyTheSelectedFishIsPreviewedAndASoldOneLeavesTheList) {
  Record(1, 1, 0, 100);
  Record(2, 2, 0, 0);
  SceneManager_VirtualTank& vt = OpenList();
  auto shown = [&vt] {
    std::vector<int> s;
    for (int n = 1; n <= SceneManager_VirtualTank::kRecords; ++n)
      if (SceneObject* p = vt.VirtualFishesManage_FishView[static_cast<size_t>(n)].Get(); p && p->ActiveSelf()) s.push_back(n);
    return s;
  };
  EXPECT_EQ(shown(), std::vector<int>{});
  vt.DisplaySelectedFishInfo(2);
  StepFrames(1);
  EXPECT_EQ(shown(), std::vector<int>{2});
  vt.DisplaySelectedFishInfo(1);
  StepFrames(1);
  EXPECT_EQ(shown(), std::vector<int>{1});
  vt.SellFish();
  StepFrames(1);
  EXPECT_EQ(IconCopy(vt, 1), nullptr);
  EXPECT_NE(IconCopy(vt, 2), nullptr);
  EXPECT_EQ(shown(), std::vector<int>{});
}

}  // namespace
}  // namespace aq::test
