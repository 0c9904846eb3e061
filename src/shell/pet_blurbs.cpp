/*
 * Derives both keys from the name: "stanley" gives "pet.stanley" and "pet.stanley.info".
 */
#include "shell/pet_blurbs.h"

namespace aq {

PetBlurb BlurbFor(std::string_view petName) {
  const std::string title = "pet." + std::string(petName);
  return {title, title + ".info"};
}

}  // namespace aq
