// The trait objects a special store fish carries, and the note a singing fish lets rise.
#include "fish/traits/fish_traits.h"
#include "platform/audio.h"
#include "platform/world.h"
#include "platform/physics.h"
#include "platform/render.h"

namespace aq {
namespace {

constexpr float kTapRadius = 0.45f;            // about the size of a grown fish
constexpr Vec3 kNotesAt{0.0f, 0.35f, 0.0f};    // just above the head

void BuildNote(SceneObject& o) {
  auto* r = o.AddComponent<SpriteRenderer>();
  r->SetSprite("song_note");
  r->SetSortingLayer("Fish");
  r->sortingOrder = 5;
  auto* b = o.AddComponent<Body>();
  b->SetGravityScale(0.0f);
  b->linearDamping = 0.4f;
  b->fixedRotation = true;
}

void BuildMusical(SceneObject& o) {
  auto* au = o.AddComponent<AudioSource>();
  au->group = "SoundFX";
  auto* tap = o.AddComponent<Collider>();
  tap->SetCircle(kTapRadius);
  tap->isTrigger = true;
  tap->category = 0;  // a tap area only: it meets nothing in the water
  tap->mask = 0;
  SceneObject& pos = o.AddChild("NotesPos");
  pos.transform.localPosition = kNotesAt;
  auto* m = o.AddComponent<MusicalGenius_CS>();
  m->NotesPrefab = Templates::Find(trait_template::kSongNote);
  m->NotesPos = &pos;
}

const TemplateDef kTemplates[] = {
    {std::string(trait_template::kSongNote), BuildNote},
    {std::string(trait_template::kSpeedy), [](SceneObject& o) { o.AddComponent<Attribute_Speedy_>(); }},
    {std::string(trait_template::kInvisible), [](SceneObject& o) { o.AddComponent<Attribute_Invisible_CS>(); }},
    {std::string(trait_template::kVoracious), [](SceneObject& o) { o.AddComponent<Attribute_Voracious_CS>(); }},
    {std::string(trait_template::kForwardlyChallenged),
     [](SceneObject& o) { o.AddComponent<Attribute_ForwardlyChallenged_CS>(); }},
    {std::string(trait_template::kMusicalGenius), BuildMusical},
};

}  // namespace
}  // namespace aq
