// Scene "10_Virtual Tank" (build index 26): the persistent tank, its feeding panel, the
// fish-management screen, the backdrop settings and the fish store.
#include <string>

#include "fish/fish_templates.h"
#include "platform/audio.h"
#include "platform/world.h"
#include "platform/physics.h"
#include "platform/render.h"
#include "platform/scene.h"
#include "platform/ui.h"
#include "shell/canvas_options_menu.h"
#include "shell/scene_flow.h"
#include "shell/strings.h"
#include "shell/ui_kit.h"
#include "tank/food_cs.h"
#include "tank/food_spawner.h"
#include "tank/game_prefabs_container.h"
#include "tank/scene_manager_adventure.h"
#include "tank/tank_scene_builder.h"
#include "virtual_tank/scene_manager_virtual_tank.h"
#include "virtual_tank/store_catalogue.h"
#include "virtual_tank/store_panel.h"
#include "virtual_tank/vt_icons.h"
#include "virtual_tank/vt_pets.h"
#include "virtual_tank/vt_small_behaviours.h"

namespace aq {
namespace {

using namespace ui;

// The feeding panel's foods: name, sprite, growth points, sink speed (gravity scale).
struct VtFood {
  // Registry key of the food's template: FoodRegistrar registers it, and Spawner and FeedPanel
  // look the template up by the same text.
  const char* templateName;
  const char* sprite;
  // BuildVtFood copies this into both food components of a piece, so one number here serves both.
  int points;
  // Each food gets the same damping, so this scale alone makes one sink faster than another:
  // flakes at 0.10 sink slowest, chicken and pizza at 0.13 fastest.
  float gravity;
  // InitFishAttributes looks for this exact text, capitals included, inside a record's saved
  // notes. Renaming an exotic button here would stop fish whose notes hold the old name from
  // bringing it up.
  const char* button;  // the button's object name; the exotic ones are matched by a fish's notes
  // An exotic button starts hidden and is switched on by InitFishAttributes when a fish with the
  // exotic diet names it in its notes.
  bool exotic;
};
// The order matters twice: the first entry is the food the spawner starts with, and FeedPanel
// places the buttons from top to bottom in this order. Keep the exotic foods after the ordinary
// ones, because they do not move the layout on.
constexpr VtFood kFoods[] = {
    {"VT_Food_flakes", "food_0", 10, 0.10f, "Flakes", false},
    {"VT_Food_pellet", "food_1", 20, 0.11f, "Pellets", false},
    {"VT_Food_star", "food_4", 20, 0.12f, "Stars", false},
    {"VT_Food_chicken", "food_2", 30, 0.13f, "Chicken", true},
    {"VT_Food_pizza", "food_2", 30, 0.13f, "Pizza", true},
    {"VT_Food_icecream", "food_1", 30, 0.12f, "Ice Cream", true},
};

// Builds one piece of food on an empty object. It runs through the template for each piece, so it
// must not keep state between calls.
void BuildVtFood(SceneObject& o, const VtFood& f) {
  o.SetTag("Food");
  auto* sprite = o.AddComponent<SpriteRenderer>();
  sprite->SetSprite(f.sprite);
  sprite->SetSortingLayer("Food");
  auto* body = o.AddComponent<Body>();
  body->SetGravityScale(f.gravity);
  // The drag makes a piece settle to a steady sinking speed instead of falling faster and faster.
  body->linearDamping = 2.0f;
  body->fixedRotation = true;
  body->mass = 0.1f;
  o.AddComponent<Collider>()->SetCircle(0.12f);
  auto* food = o.AddComponent<Food_CS>();
  food->FoodPoint = f.points;
  // The piece carries two food components, each with its own FoodPoint. Both are set from the same
  // entry so that they cannot disagree about what the piece is worth.
  auto* vt = o.AddComponent<VT_Food_CS>();
  vt->FoodPoint = f.points;
  auto* au = o.AddComponent<AudioSource>();
  au->SetClip("fx_drop");
  // The drop sound comes with the piece itself, so whatever spawns the food need not play it.
  au->playOnAwake = true;
}

// The constructor of the global below registers the foods before any scene is built, so the
// lookups in Spawner and FeedPanel find them. The lambdas hold references to entries of kFoods,
// which stay valid because the table lives as long as the program.
struct FoodRegistrar {
  FoodRegistrar() {
    for (const VtFood& f : kFoods) Templates::Register({f.templateName, [&f](SceneObject& o) { BuildVtFood(o, f); }});
  }
} g_foods;

// Backdrops are numbered from 1. Entry 0 only holds the place, and World copies it along with the
// others so that a number means the same backdrop in both of vt's lists.
constexpr const char* kBackgrounds[] = {"", "bg_vtank1", "bg_vtank2", "bg_vtank3", "bg_vtank4"};

void World(Scene& s, SceneManager_VirtualTank& vt) {
  auto* bg = s.Create("Background").AddComponent<SpriteRenderer>();
  bg->SetSprite(kBackgrounds[1]);
  bg->SetSortingLayer("Background");
  vt.SelectorBackground = bg;
  for (const char* b : kBackgrounds) {
    vt.Pic_Backgrounds.emplace_back(b);
    vt.Pic_Backdrops.emplace_back(b);
  }
  // The box is 1 high and centred half a unit below kTankFloorY, so its top face lies exactly on
  // the floor line.
  SceneObject& ground = s.Create("Ground", Vec3(0.0f, kTankFloorY - 0.5f));
  ground.SetTag("Ground");
  ground.AddComponent<Body>()->type = BodyType::Static;
  ground.AddComponent<Collider>()->SetBox({24.0f, 1.0f});
  for (float side : {-1.0f, 1.0f}) {
    // Likewise each wall is 1 wide and pushed out by half of that, so the inner faces stand at
    // minus and plus kTankWallX.
    SceneObject& wall = s.Create(side < 0 ? "Wall_Left" : "Wall_Right", Vec3(side * (kTankWallX + 0.5f), 0.0f));
    wall.SetTag("Wall");
    wall.AddComponent<Body>()->type = BodyType::Static;
    wall.AddComponent<Collider>()->SetBox({1.0f, 12.0f});
  }
}

// The kind lists are the store's catalogue, so a record's type and index name the fish it bought.
void KindLists(SceneManager_VirtualTank& vt) {
  // The position in this array is the kind number minus one: kind 1 fills the guppy list, kind 2
  // the oscar list, and kinds 3 to 6 the lists of slots C to F. Reordering it would make saved
  // records name other fish.
  std::vector<const Template*>* lists[] = {&vt.VirtualTankGuppyPrefabs,     &vt.VirtualTankOscarPrefabs,
                                           &vt.VirtualTankFishSlotCPrefabs, &vt.VirtualTankFishSlotDPrefabs,
                                           &vt.VirtualTankFishSlotEPrefabs, &vt.VirtualTankFishSlotFPrefabs};
  for (int kind = 1; kind <= 6; ++kind) {
    std::vector<const Template*>& list = *lists[kind - 1];
    list.clear();
    // Each catalogue name adds one entry, even when Find has no template for it and gives null.
    // Skipping such a name would shift the later indices away from those stored in the records.
    for (std::string_view name : StoreKindList(kind)) list.push_back(Templates::Find(name));
  }
}

FoodSpawner& Spawner(Scene& s) {
  SceneObject& o = s.Create("FoodSpawner");
  auto* body = o.AddComponent<Body>();
  body->type = BodyType::Kinematic;
  // The box spans the whole tank, so the body is kept out of the simulation; otherwise fish and
  // food would collide with it.
  body->SetSimulated(false);
  o.AddComponent<Collider>()->SetBox({24.0f, 14.0f});
  auto* f = o.AddComponent<FoodSpawner>();
  // Flakes are the food until a button of the feeding panel picks another.
  f->FoodPrefab = Templates::Find(kFoods[0].templateName);
  return *f;
}

void Coins(Scene& s) {
  auto* c = s.Create("GamePrefabsContainer").AddComponent<GamePrefabsContainer>();
  c->money_silver = Templates::Find("silver");
  c->money_gold = Templates::Find("gold");
  c->money_diamond = Templates::Find("diamond");
  c->money_star = Templates::Find("star");
  c->money_treasurechest = Templates::Find("treasurechest");
  c->money_goldenbeatle = Templates::Find("goldenbeatle");
}

// Builds the food buttons. A tap drops nothing; it only changes the template the spawner uses from
// then on. Templates are looked up once, here, so the foods must already be registered.
void FeedPanel(SceneObject& canvas, SceneManager_VirtualTank& vt, FoodSpawner& spawner) {
  SceneObject& panel = Node(canvas, "Canvas_Feed", {0.0f, 0.5f}, {104.0f, 330.0f}, {70.0f, -20.0f});
  AddImage(panel, "vt_panel_dark");
  // Ordinary foods step down by 104: flakes at 104, pellets at 0, stars at -104. Exotic foods
  // leave y alone, so all three take the next place, -208.
  float y = 104.0f;
  for (const VtFood& f : kFoods) {
    auto b = IconButton(panel, f.button, f.sprite, {0.5f, 0.5f}, 84.0f, {0.0f, y});
    const Template* t = Templates::Find(f.templateName);
    OnClick(b, &vt, [&spawner, t] { spawner.FoodPrefab = t; });
    if (f.exotic) {
      vt.ExoticDietFoods.push_back(b.object);
      b.object->SetActive(false);
    } else {
      y -= 104.0f;
    }
  }
  vt.Canvas_Feed = &panel;
}

// Builds the fish list, the details box and the rename dialog, and hands their parts to vt, which
// fills them in. The screen starts hidden, and the bottom bar finds it by its object name, so the
// name here and the one in BuildVirtualTank must match.
SceneObject& ManageScreen(SceneObject& canvas, SceneManager_VirtualTank& vt) {
  SceneObject& screen = Fill(canvas, "Canvas_FishManage");
  Blocker(screen);
  SceneObject& box = Node(screen, "Box", {0.5f, 0.5f}, {1080.0f, 660.0f});
  AddImage(box, "vt_panel");
  AddText(Node(box, "Title", {0.5f, 1.0f}, {700.0f, 56.0f}, {0.0f, -44.0f}), "vt.manage_title", 40.0f, kInk);

  // The list: four rows of five, records 1 to 20.
  SceneObject& list = Node(box, "FishList", {0.0f, 1.0f}, {620.0f, 450.0f}, {335.0f, -310.0f});
  for (int n = 1; n <= SceneManager_VirtualTank::kRecords; ++n) {
    // Record 7, for example, gets column 1 and row 1, so its button is centred at x 184 and y -168
    // from the list's top left corner.
    const int col = (n - 1) % 5, row = (n - 1) / 5;
    auto b = TextButton(list, "Fish" + std::to_string(n), "", {0.0f, 1.0f}, {114.0f, 102.0f},
                        {60.0f + col * 124.0f, -56.0f - row * 112.0f});
    if (b.label) {
      b.label->fontSize = 18.0f;
      vt.FishListNames[static_cast<size_t>(n)] = b.label;
    }
    // The number is captured by value, so each button keeps its own record after the loop has
    // moved on.
    OnClick(b, &vt, [&vt, n] { vt.DisplaySelectedFishInfo(n); });
    vt.VirtualFishesManage[static_cast<size_t>(n)] = b.object;
    SceneObject& sign = Node(*b.object, "HiddenSign", {1.0f, 1.0f}, {30.0f, 30.0f}, {-18.0f, -18.0f});
    AddImage(sign, "icon_lock").preserveAspect = true;
    sign.SetActive(false);
    vt.VirtualFishesManage_HiddenSign[static_cast<size_t>(n)] = &sign;
  }
  // The mask covers the lower 226 of the list's 450 units, so its top edge is 224 below the list's
  // top. That falls in the gap between row two, ending at 219, and row three, starting at 229:
  // records 11 to 20 are covered. It is made after the buttons so that it lies over them. Changing
  // the row spacing means changing this height too.
  SceneObject& mask = Node(list, "Canvas_BubMask", {0.0f, 0.0f}, {620.0f, 226.0f}, {310.0f, 113.0f});
  AddSolid(mask, Color{0.02f, 0.08f, 0.18f, 0.35f});
  AddText(Node(mask, "Text", {0.5f, 0.5f}, {600.0f, 50.0f}), "vt.needs_bubbulator", 26.0f);
  vt.Canvas_BubMask = &mask;

  // Details of the selected fish.
  SceneObject& side = Node(box, "FishBox", {1.0f, 1.0f}, {400.0f, 540.0f}, {-222.0f, -350.0f});
  AddImage(side, "vt_panel_dark");
  SceneObject& placeholder = Node(side, "FishBoxDefault", {0.5f, 0.5f}, {370.0f, 160.0f});
  AddText(placeholder, "vt.select_fish", 26.0f);
  vt.FishBoxDefault = &placeholder;
  SceneObject& d = Node(side, "FishBoxDetails", {0.5f, 0.5f}, {390.0f, 520.0f});
  vt.FishBoxDetails = &d;
  vt.Text_FishName = &AddPlainText(Node(d, "Text_FishName", {0.5f, 1.0f}, {370.0f, 48.0f}, {0.0f, -34.0f}), "", 32.0f, kGold);
  // AddFishViews later moves this label and the next two into a narrower column at the left to
  // make room for the preview, so their final places are set there, not here.
  vt.Text_HomeTown = &AddPlainText(Node(d, "Text_HomeTown", {0.5f, 1.0f}, {370.0f, 32.0f}, {0.0f, -78.0f}), "", 20.0f);
  vt.Text_PurchaseDate = &AddPlainText(Node(d, "Text_PurchaseDate", {0.5f, 1.0f}, {370.0f, 32.0f}, {0.0f, -112.0f}), "", 20.0f);
  vt.Text_AdditionalNotes = &AddPlainText(Node(d, "Text_AdditionalNotes", {0.5f, 1.0f}, {370.0f, 56.0f}, {0.0f, -158.0f}), "", 18.0f);
  // Notes run long in some languages: they shrink to the box rather than spill out of it.
  vt.Text_AdditionalNotes->Object().AddComponent<FitToBox>();
  AddText(Node(d, "GrowthCaption", {0.5f, 1.0f}, {370.0f, 30.0f}, {0.0f, -206.0f}), "vt.growth", 20.0f);
  Slider& growth = AddSlider(d, "Slider_GrowthState", {0.5f, 1.0f}, 320.0f, {0.0f, -240.0f});
  // The slider only displays the growth; the player cannot drag it.
  growth.interactable = false;
  vt.Slider_GrowthState = &growth;
  AddText(Node(d, "PriceCaption", {0.0f, 1.0f}, {190.0f, 30.0f}, {105.0f, -282.0f}), "vt.price_paid", 20.0f);
  vt.Text_PurchasePrice = &AddPlainText(Node(d, "Text_PurchasePrice", {1.0f, 1.0f}, {170.0f, 30.0f}, {-95.0f, -282.0f}), "", 20.0f, kGold);
  AddText(Node(d, "ResaleCaption", {0.0f, 1.0f}, {190.0f, 30.0f}, {105.0f, -316.0f}), "vt.resale", 20.0f);
  vt.Text_ResaleValue = &AddPlainText(Node(d, "Text_ResaleValue", {1.0f, 1.0f}, {170.0f, 30.0f}, {-95.0f, -316.0f}), "", 20.0f, kGold);

  // Show and hide share one spot and call the same toggle, so only one of them should be visible
  // at a time. vt gets both buttons below.
  auto show = TextButton(d, "Btn_Show", "vt.show", {0.5f, 0.0f}, {180.0f, 60.0f}, {-96.0f, 120.0f});
  auto hide = TextButton(d, "Btn_Hide", "vt.hide", {0.5f, 0.0f}, {180.0f, 60.0f}, {-96.0f, 120.0f});
  auto rename = TextButton(d, "Btn_Rename", "vt.rename", {0.5f, 0.0f}, {180.0f, 60.0f}, {96.0f, 120.0f});
  auto sell = TextButton(d, "Btn_Sell", "vt.sell", {0.5f, 0.0f}, {180.0f, 60.0f}, {0.0f, 48.0f});
  OnClick(show, &vt, [&vt] { vt.HiddenFishToggle(); });
  OnClick(hide, &vt, [&vt] { vt.HiddenFishToggle(); });
  OnClick(rename, &vt, [&vt] { vt.RenameFishInit(); });
  OnClick(sell, &vt, [&vt] { vt.SellFish(); });
  vt.Btn_Show = show.button;
  vt.Btn_Hide = hide.button;
  vt.Btn_Rename = rename.button;
  vt.Btn_Sell = sell.button;

  auto hideAll = TextButton(box, "Btn_HideAll", "vt.hide_all", {0.0f, 0.0f}, {240.0f, 64.0f}, {160.0f, 60.0f});
  auto showAll = TextButton(box, "Btn_ShowAll", "vt.show_all", {0.0f, 0.0f}, {240.0f, 64.0f}, {420.0f, 60.0f});
  OnClick(hideAll, &vt, [&vt] { vt.FManagerHideAll(); });
  OnClick(showAll, &vt, [&vt] { vt.FManagerShowAll(); });
  auto close = IconButton(box, "Btn_CloseManage", "icon_close", {1.0f, 1.0f}, 68.0f, {-44.0f, -44.0f});
  OnClick(close, &vt, [&screen] { screen.SetActive(false); });

  // The rename dialog and its "please enter a name" line.
  SceneObject& dialog = Fill(screen, "Canvas_FishManage_RenameYourFish");
  // The dialog is a child of the screen, so closing the screen takes it out of sight as well.
  Blocker(dialog);
  SceneObject& rbox = Node(dialog, "Box", {0.5f, 0.62f}, {640.0f, 380.0f});
  AddImage(rbox, "vt_panel");
  AddText(Node(rbox, "Title", {0.5f, 1.0f}, {560.0f, 60.0f}, {0.0f, -60.0f}), "vt.rename_title", 36.0f, kInk);
  SceneObject& field = Node(rbox, "RenameField", {0.5f, 0.5f}, {480.0f, 76.0f}, {0.0f, 20.0f});
  AddImage(field, "ui_textfield");
  Label& style = AddPlainText(field, "", 32.0f, kInk);
  style.outline = false;
  auto* input = field.AddComponent<TextInput>();
  // Typing stops at the manager's own limit for names, so the two cannot drift apart.
  input->maxLength = SceneManager_VirtualTank::kNameCap;
  vt.fmanager_RenameInputField = input;
  SceneObject& pls = Node(rbox, "Canvas_FishManage_PlsNameFish", {0.5f, 0.5f}, {560.0f, 40.0f}, {-0.0f, -44.0f});
  AddText(pls, "vt.please_name", 24.0f, Color::Bytes(200, 40, 40));
  pls.SetActive(false);
  vt.Canvas_FishManage_PlsNameFish = &pls;
  auto ok = TextButton(rbox, "BtnRenameOK", "common.ok", {0.5f, 0.0f}, {220.0f, 78.0f}, {-128.0f, 64.0f});
  // This handler does not close the dialog itself. RenameFish reaches the dialog, the field and
  // the warning line through vt.
  OnClick(ok, &vt, [&vt] { vt.RenameFish(); });
  auto cancel = TextButton(rbox, "BtnRenameCancel", "common.cancel", {0.5f, 0.0f}, {220.0f, 78.0f}, {128.0f, 64.0f});
  // Cancel hides the warning line too; otherwise it would still be there when the dialog is next
  // opened.
  OnClick(cancel, &vt, [&dialog, &pls] {
    dialog.SetActive(false);
    pls.SetActive(false);
  });
  dialog.SetActive(false);
  vt.Canvas_FishManage_RenameYourFish = &dialog;
  screen.SetActive(false);
  return screen;
}

// Builds the backdrop chooser, which also starts hidden and is found by name. The arrows and the
// save button all go through ChangeBackground, told apart by the words prev, next and save.
SceneObject& SettingsScreen(SceneObject& canvas, SceneManager_VirtualTank& vt) {
  SceneObject& screen = Fill(canvas, "Canvas_TankSettings");
  Blocker(screen);
  SceneObject& box = Node(screen, "Box", {0.5f, 0.5f}, {860.0f, 600.0f});
  AddImage(box, "vt_panel");
  AddText(Node(box, "Title", {0.5f, 1.0f}, {700.0f, 60.0f}, {0.0f, -50.0f}), "vt.backdrop", 40.0f, kInk);
  Image& preview = AddImage(Node(box, "SelectorBackdrop", {0.5f, 0.5f}, {560.0f, 315.0f}, {0.0f, 10.0f}), "bg_vtank1");
  preview.preserveAspect = true;
  vt.SelectorBackdrop = &preview;
  auto prev = IconButton(box, "prev", "icon_back", {0.5f, 0.5f}, 76.0f, {-350.0f, 10.0f});
  auto next = IconButton(box, "next", "icon_play", {0.5f, 0.5f}, 76.0f, {350.0f, 10.0f});
  auto save = TextButton(box, "save", "vt.save", {0.5f, 0.0f}, {240.0f, 70.0f}, {0.0f, 60.0f});
  OnClick(prev, &vt, [&vt] { vt.ChangeBackground("prev"); });
  OnClick(next, &vt, [&vt] { vt.ChangeBackground("next"); });
  // Only this button sends the save command; the close button below just hides the screen.
  OnClick(save, &vt, [&vt, &screen] {
    vt.ChangeBackground("save");
    screen.SetActive(false);
  });
  auto close = IconButton(box, "Btn_CloseSettings", "icon_close", {1.0f, 1.0f}, 76.0f, {-50.0f, -50.0f});
  OnClick(close, &vt, [&screen] { screen.SetActive(false); });
  screen.SetActive(false);
  return screen;
}

// Builds the whole scene in an order the steps depend on: the manager comes first because nearly
// every step stores something in it, the spawner before the panel that controls it, and the canvas
// children from back to front, since a later one covers an earlier one.
void BuildVirtualTank(Scene& scene) {
  auto* vt = scene.Create("SceneManager_VirtualTank").AddComponent<SceneManager_VirtualTank>();
  World(scene, *vt);
  KindLists(*vt);
  vt->VirtualFishesPool = &scene.Create("VirtualFishesPool");
  vt->Flag_TestMode = &scene.Create("Flag_TestMode");
  vt->Flag_TestMode->SetActive(false);

  // The adventure tank's manager runs here as well, switched to virtual tank mode and linked to
  // vt.
  auto* tank = scene.Create("SceneManager").AddComponent<SceneManager_Adventure>();
  tank->isVirtualTankMode = true;
  tank->sceneManager_VirtualTank = vt;
  Coins(scene);
  FoodSpawner& spawner = Spawner(scene);

  SceneObject& canvas = MakeCanvas(scene.Create("Canvas"), 0);
  canvas.SetTag("Main Canvas");
  SceneObject& counter = Node(canvas, "ShellCounter", {0.0f, 1.0f}, {230.0f, 72.0f}, {140.0f, -56.0f});
  AddImage(counter, "ui_money_counter");
  AddImage(Node(counter, "Icon", {0.0f, 0.5f}, {56.0f, 56.0f}, {40.0f, 2.0f}), "icon_shell").preserveAspect = true;
  // Named as the tank's money text: collected coins fly to it.
  vt->Text_Shell = &AddPlainText(Node(counter, "txt_Money", {0.5f, 0.5f}, {140.0f, 56.0f}, {28.0f, 2.0f}), "", 34.0f);
  // The store uses the same counter label, so a new text set through either pointer shows in both
  // places.
  vt->Text_StoreShell = vt->Text_Shell;

  // Names under the fish, beneath every panel.
  vt->NameTags = &MakeCanvas(scene.Create("Canvas_NameTags"), -1);
  // Built before the screens so that an open screen covers them.
  SceneObject* root = &canvas;
  // The bottom bar: feeding panel, fish management, backdrop, and (later) the store.
  auto feed = TextButton(canvas, "BtnFeed", "vt.feed", {0.5f, 0.0f}, {200.0f, 64.0f}, {-330.0f, 48.0f});
  OnClick(feed, vt, [vt] { vt->Canvas_Feed_Toggle(); });
  auto fish = TextButton(canvas, "BtnManage", "vt.my_fish", {0.5f, 0.0f}, {200.0f, 64.0f}, {-110.0f, 48.0f});
  // The screens are built after this bar, so the handler looks for its screen by name when tapped.
  // The screen is switched on first, then the list is filled.
  OnClick(fish, vt, [vt, root] {
    if (SceneObject* m = root->transform.Find("Canvas_FishManage")) m->SetActive(true);
    vt->FishesManageInit();
  });
  auto back = TextButton(canvas, "BtnSettings", "vt.backdrop", {0.5f, 0.0f}, {200.0f, 64.0f}, {110.0f, 48.0f});
  OnClick(back, vt, [vt, root] {
    if (SceneObject* m = root->transform.Find("Canvas_TankSettings")) m->SetActive(true);
    vt->TankSettingsOpen();
  });
  auto home = IconButton(canvas, "BtnMainMenu", "icon_home", {1.0f, 1.0f}, 76.0f, {-150.0f, -56.0f});
  OnClick(home, vt, [vt] { vt->LoadScene(std::string(scenes::kMainMenu)); });
  // Made here so that the screens cover it, but given its action further down, once the pet screen
  // it opens exists.
  auto petsButton = IconButton(canvas, "BtnPets", "vt_icon_pets", {1.0f, 1.0f}, 76.0f, {-250.0f, -56.0f});
  BuildStoreButton(canvas, *vt);
  FeedPanel(canvas, *vt, spawner);
  ManageScreen(canvas, *vt);
  // Must follow ManageScreen: it adds icons to the list buttons and a preview to the details box,
  // and passes over those that vt does not hold yet.
  AddFishViews(*vt);
  SettingsScreen(canvas, *vt);
  VT_PetScreen& pets = BuildPetScreen(canvas, *vt);
  OnClick(petsButton, vt, [&pets] { pets.Open(); });
  // Comes after the other screens so that the open store lies over them.
  BuildStorePanel(canvas, *vt);

  // The pause screen opens with the back key and on focus loss.
  scene.Place(kOptionsTemplate, "Canvas_Options");
}

// Registers the build function under the scene's name and index at program start; the scene itself
// is built only when it is loaded.
SceneDefRegistrar g_vt{{std::string(scenes::kVirtualTank), BuildIndexOf(scenes::kVirtualTank), BuildVirtualTank}};

}  // namespace
}  // namespace aq
