#pragma once
// What the pet selection's information boxes say about each pet: its shown name and one line on
// what it does (broken into lines), keyed by template name.
#include <string_view>

namespace aq {

struct PetBlurb {
  std::string_view pet;
  std::string_view title;
  std::string_view text;
};

// The blurb of a pet template; a plain one naming the pet when it has none.
PetBlurb BlurbFor(std::string_view petName);

}  // namespace aq
