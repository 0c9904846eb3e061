/*
 * Runs a coin countdown in fixed steps and switches a repeating sneeze on and off with the tank's
 * mode. Wandering and coins need no tank; the sneeze does.
 */
#include "pets/special/nostradamus.h"

#include "aliens/alien_cs.h"
#include "platform/audio.h"
#include "platform/random.h"
#include "platform/render.h"
#include "platform/world.h"
#include "tank/scene_manager_adventure.h"

namespace aq {

void Nostradamus_CS::OnCreate() {
  MoneyDropTimer = static_cast<float>(Random::Range(7, 10));  // 7 to 9
  swim.Begin(*this, PetRowOf("Nostradamus_CS"));
  FishStatus = 0;
  sceneManager_Adventure = FindObject<SceneManager_Adventure>();
  au = GetComponent<AudioSource>();
}

void Nostradamus_CS::FixedStep() {
  MoneyDropTimer -= Time::FixedDelta();
  DoRoams();
  DropMoney();
  const SceneManager_Adventure* tank = sceneManager_Adventure.Get();
  if (!tank) return;
  // isSneezing lets only the first step of a fight register the call; otherwise each step would
  // add one more. A mode that is neither of the two leaves the sneezing as it is.
  if (tank->actionMode == "Fighting" && !isSneezing) {
    isSneezing = true;
    InvokeRepeating("SneezeOfPower", kFirstSneeze, kSneezePeriod, &Nostradamus_CS::SneezeOfPower);
  } else if (tank->actionMode == "Feeding" && isSneezing) {
    isSneezing = false;
    CancelInvoke("SneezeOfPower");
  }
}

void Nostradamus_CS::DropMoney() {
  if (MoneyDropTimer > 0.0f) return;
  const Vec2 at = swim.Position();
  if (SnotMoneyPrefab) Instantiate(*SnotMoneyPrefab, Vec3(at.x, at.y - kDropBelow));
  MoneyDropTimer = static_cast<float>(Random::Range(7, 10));
}

void Nostradamus_CS::SneezeOfPower() {
  if (AudioSource* s = au.Get()) s->PlayOneShot(fx_sneeze);
  if (Animator* a = swim.anim.Get()) a->Play("nostradamus_sneeze");
  // Only aliens present at this moment are slowed; one that enters later keeps its speed until the
  // next sneeze.
  for (Alien_CS* alien : FindAll<Alien_CS>()) alien->SlowDown(kCrawlSpeed, kSlowSeconds);
}

}  // namespace aq
