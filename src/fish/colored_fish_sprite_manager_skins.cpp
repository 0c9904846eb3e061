#include "fish/colored_fish_sprite_manager_skins.h"

#include <array>
#include <map>
#include <memory>
#include <vector>

#include "fish/colored_fish_sprite_manager.h"
#include "fish/fish_templates.h"
#include "platform/assets.h"
#include "platform/world.h"
#include "platform/png.h"
#include "platform/scene.h"

namespace aq::fish_skins {
namespace {

struct Colouring {
  const char* body;
  const char* body2;  // the carnivore's belly and spots
  const char* eyes;
  const char* fins;
};

// Guppies: sky blue with navy fins, lime with teal fins, rose with violet fins.
constexpr std::array<Colouring, 3> kGuppy = {{
    {"#4FC3F7", "", "#FFFFFF", "#1E4FC2"},
    {"#9BE15D", "", "#FFF8E0", "#12907A"},
    {"#FF8FB8", "", "#FFFFFF", "#8A3FD1"},
}};
// Carnivores: crimson with a gold belly, slate with an ice belly.
constexpr std::array<Colouring, 2> kOscar = {{
    {"#D8383E", "#FFC94D", "#FFF4C0", "#7A1424"},
    {"#5B6B8C", "#BFE8FF", "#FFE070", "#22304F"},
}};

const Colouring* ColouringOf(std::string_view kind, int nr) {
  if (nr < 0) return nullptr;
  if (kind == "guppy" && nr < static_cast<int>(kGuppy.size())) return &kGuppy[static_cast<size_t>(nr)];
  if (kind == "oscar" && nr < static_cast<int>(kOscar.size())) return &kOscar[static_cast<size_t>(nr)];
  return nullptr;
}

using TexturePtr = std::shared_ptr<const Texture>;

// The grey-scale layers artbake draws, read once; null when the file is not there.
TexturePtr Layer(std::string_view kind, std::string_view part, std::string_view anim) {
  static std::map<std::string, TexturePtr> loaded;
  const std::string name = std::string(kind) + "_" + std::string(part) + "_" + std::string(anim);
  auto [it, fresh] = loaded.try_emplace(name);
  if (fresh) {
    auto t = std::make_shared<Texture>();
    t->name = name;
    if (LoadPng(Assets::Dir() + "/skins/" + name + ".png", *t)) it->second = std::move(t);
  }
  return it->second;
}

struct Prepared {
  bool tried = false;
  TexturePtr swim, eat, turn;
};

}  // namespace

int Count(std::string_view kind) {
  return kind == "guppy" ? static_cast<int>(kGuppy.size()) : kind == "oscar" ? static_cast<int>(kOscar.size()) : 0;
}

std::string TemplateName(std::string_view kind, int nr) { return std::string(kind) + "_skin_" + std::to_string(nr); }

bool GiveSkin(SceneObject& fish, std::string_view kind, int nr) {
  const Colouring* c = ColouringOf(kind, nr);
  if (!c) return false;
  const bool oscar = kind == "oscar";
  ColoredFishSpriteManager_* m = nullptr;
  if (oscar) {
    auto* o = fish.AddComponent<ColoredFishSpriteManager_Oscar>();
    const char* anims[3] = {"Swim", "Eat", "Turn"};
    TexturePtr* b1[3] = {&o->bodyTexture1_Swim, &o->bodyTexture1_Eat, &o->bodyTexture1_Turn};
    TexturePtr* b2[3] = {&o->bodyTexture2_Swim, &o->bodyTexture2_Eat, &o->bodyTexture2_Turn};
    for (int a = 0; a < 3; ++a) {
      *b1[a] = Layer(kind, "Body1", anims[a]);
      *b2[a] = Layer(kind, "Body2", anims[a]);
    }
    o->bodyColor2Hex = c->body2;
    // Our carnivore art numbers its frames from 0 under its own names.
    o->swimName = "oscarswim";
    o->eatName = "oscareat";
    o->turnName = "oscarturn";
    o->frameOffset = 0;
    m = o;
  } else {
    m = fish.AddComponent<ColoredFishSpriteManager_>();
    m->bodyTexture_Swim = Layer(kind, "Body", "Swim");
    m->bodyTexture_Eat = Layer(kind, "Body", "Eat");
    m->bodyTexture_Turn = Layer(kind, "Body", "Turn");
    m->rows = 1;  // one row of ten: swim fills it, eat and turn their first five cells
    m->columns = 10;
  }
  m->eyesTexture_Swim = Layer(kind, "Eyes", "Swim");
  m->eyesTexture_Eat = Layer(kind, "Eyes", "Eat");
  m->eyesTexture_Turn = Layer(kind, "Eyes", "Turn");
  m->finsTexture_Swim = Layer(kind, "Fins", "Swim");
  m->finsTexture_Eat = Layer(kind, "Fins", "Eat");
  m->finsTexture_Turn = Layer(kind, "Fins", "Turn");
  m->bodyColorHex = c->body;
  m->eyesColorHex = c->eyes;
  m->finsColorHex = c->fins;
  const int count = Count(kind);
  m->skinsSwim.assign(static_cast<size_t>(count), {});
  m->skinsEat.assign(static_cast<size_t>(count), {});
  m->skinsTurn.assign(static_cast<size_t>(count), {});
  m->skinNr = nr;
  // The prepared sheets of a skin are built from the layers the first time a fish wears it and
  // shared by every fish after.
  static std::map<std::pair<std::string, int>, Prepared> prepared;
  Prepared& p = prepared[{std::string(kind), nr}];
  if (!p.tried) {
    p.tried = true;
    m->GenerateSkins();
    p.swim = m->runtimeCombinedTexture_Swim;
    p.eat = m->runtimeCombinedTexture_Eat;
    p.turn = m->runtimeCombinedTexture_Turn;
  }
  m->runtimeCombinedTexture_Swim = p.swim;
  m->runtimeCombinedTexture_Eat = p.eat;
  m->runtimeCombinedTexture_Turn = p.turn;
  m->ApplySkin(nr);
  return p.swim != nullptr;
}

namespace {
// The skinned templates: the stock fish plus its skin.
struct Registrar {
  Registrar() {
    for (int nr = 0; nr < Count("guppy"); ++nr)
      Templates::Register({TemplateName("guppy", nr), [nr](SceneObject& o) {
                             if (const Template* t = Templates::Find(fish_templates::kGuppy)) t->build(o);
                             GiveSkin(o, "guppy", nr);
                           }});
    for (int nr = 0; nr < Count("oscar"); ++nr)
      Templates::Register({TemplateName("oscar", nr), [nr](SceneObject& o) {
                             if (const Template* t = Templates::Find(fish_templates::kOscar)) t->build(o);
                             GiveSkin(o, "oscar", nr);
                           }});
  }
} g_registrar;

// A look at the skins in a real tank (aqsim --scene Skin_Preview): the first tank with three
// skinned guppies and a skinned carnivore. Not in the build order; players never reach it.
SceneDefRegistrar g_preview{{"Skin_Preview", -1, [](Scene& s) {
                               if (const SceneDef* tank = Scenes::Find("Adventure_Tank1_1")) tank->build(s);
                               for (int nr = 0; nr < Count("guppy"); ++nr)
                                 s.Place(TemplateName("guppy", nr), TemplateName("guppy", nr),
                                         {-3.0f + 2.5f * nr, 1.0f - 0.8f * nr, 0.0f});
                               s.Place(TemplateName("oscar", 0), TemplateName("oscar", 0), {2.5f, -1.5f, 0.0f});
                             }}};
}  // namespace

}  // namespace aq::fish_skins
