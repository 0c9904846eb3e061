#include "tank/text_money_cs.h"

#include "platform/audio.h"
#include "platform/render.h"

namespace aq {

void TextMoney_CS::OnCreate() { FindParts(); }

// A purchase in the very frame the tank opens may come before the creation hook.
void TextMoney_CS::FindParts() {
  if (!au) au = GetComponent<AudioSource>();
  if (!anim && moneyFlash) anim = moneyFlash->GetComponent<Animator>();
}

void TextMoney_CS::BuySuccess() {
  FindParts();
  if (AudioSource* a = au.Get()) a->PlayOneShot(buySuccess);
}

void TextMoney_CS::NotEnoughMoney() {
  FindParts();
  if (AudioSource* a = au.Get()) a->PlayOneShot(tapGlass);
  if (Animator* a = anim.Get()) a->Play("money_flash");
}

}  // namespace aq
