#pragma once
// The material fade that food and coins share with the swim family: each frame the alpha drops
// by frame time / fadeSpeed until it reaches 0. Scaled time, so it waits while paused.
#include "platform/ref.h"
#include "platform/render.h"
#include "platform/routine.h"

namespace aq {

// Run it as a routine of the behaviour that owns the renderer.
Routine FadeOutMaterial(Ref<SpriteRenderer> renderer, float fadeSpeed);

}  // namespace aq
