#pragma once
// Which fish carry a skin and how each skin is coloured: template data for the shop, the
// virtual tank and the tanks. A skinned template is the stock one plus its skin component.
#include <string>
#include <string_view>

namespace aq {

class SceneObject;

namespace fish_skins {

// Skins 0 .. count - 1 of a kind ("guppy" or "oscar"); 0 for a kind without skins.
int Count(std::string_view kind);
// The template name of skin nr of a kind: "guppy_skin_" + nr, "oscar_skin_" + nr.
std::string TemplateName(std::string_view kind, int nr);
// Gives a fish of that kind skin nr (its colours and prepared sheets). A number out of range
// adds nothing: the fish keeps its stock art. False then, or when the kind has no skins.
bool GiveSkin(SceneObject& fish, std::string_view kind, int nr);

}  // namespace fish_skins
}  // namespace aq
