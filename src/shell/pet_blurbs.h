#pragma once
// Where the pet selection's information boxes find what they say about each pet: the string-table
// keys of its shown name and of a few lines on what it does, by template name.
#include <string>
#include <string_view>

namespace aq {

struct PetBlurb {
  std::string title;  // "pet.<name>"
  std::string text;   // "pet.<name>.info", broken into lines by hand: labels do not wrap
};

// The blurb keys of a pet template.
PetBlurb BlurbFor(std::string_view petName);

}  // namespace aq
