/*
 * Fades one renderer as a coroutine, fetching the pointer anew after every wait so that a null
 * reference ends it.
 */
#include "platform/fade_out.h"

#include "platform/time.h"

namespace aq {

Routine FadeOutMaterial(Ref<SpriteRenderer> renderer, float fadeSpeed) {
  if (fadeSpeed <= 0.0f) co_return;
  while (SpriteRenderer* r = renderer.Get()) {
    r->materialColor.a -= Time::Delta() / fadeSpeed;
    if (r->materialColor.a <= 0.0f) {
      r->materialColor.a = 0.0f;
      co_return;
    }
    co_await NextFrame();
  }
}

}  // namespace aq
