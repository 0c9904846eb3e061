#pragma once
// Object templates and scene definitions, registered by name; scene loading.
#include <functional>
#include <string>
#include <string_view>
#include <vector>

#include "platform/event.h"
#include "platform/math.h"

namespace aq {

class SceneObject;
class Scene;

// A named recipe for an object; Instantiate names the copy name + "(Clone)".
struct Template {
  std::string name;
  std::function<void(SceneObject&)> build;
};

class Templates {
 public:
  static void Register(Template t);
  static const Template* Find(std::string_view name);
  static std::vector<std::string> Names();
};

// Registers a template from a static initialiser: `static TemplateDef g{"guppy", Build};`.
struct TemplateDef {
  TemplateDef(std::string name, std::function<void(SceneObject&)> build) {
    Templates::Register({std::move(name), std::move(build)});
  }
};

// A scene: name, place in the build order and the function that fills it.
struct SceneDef {
  std::string name;
  int buildIndex = -1;
  std::function<void(Scene&)> build;
};

// Handed to a scene's build function.
class Scene {
 public:
  const SceneDef& Def() const { return *def_; }
  // Creates a root object placed in the scene under its scene name.
  SceneObject& Create(std::string_view name, Vec3 position = {});
  SceneObject& Create(std::string_view name, SceneObject& parent, Vec3 localPosition = {});
  // Places a template copy in the scene under a scene name ("Guppy (Initial)").
  SceneObject* Place(std::string_view templateName, std::string_view name, Vec3 position = {});

 private:
  friend class Engine;
  explicit Scene(const SceneDef& def) : def_(&def) {}
  const SceneDef* def_;
};

class Scenes {
 public:
  static void Register(SceneDef def);
  static const SceneDef* Find(std::string_view name);
  static const SceneDef* AtIndex(int buildIndex);
  static int Count();  // one past the highest build index

  // Loads at the end of the current frame. An unregistered scene logs one line and is ignored.
  static void Load(std::string_view name);
  static void Load(int buildIndex);
  // Shows the loading-screen scene, which then loads `name` (see LoadingTarget).
  static void LoadWithLoadingScreen(std::string_view name);
  static const std::string& LoadingTarget();
  static void SetLoadingScreen(std::string_view sceneName);

  static const std::string& ActiveName();
  static int ActiveIndex();
  // Stored path of the scene at a build index: "scenes/<name>.scene"; empty when none.
  static std::string PathAt(int buildIndex);
  // Fires once per scene change, before the old scene's objects are removed.
  static Event<const std::string&>& Unloaded();
  // Fires after a new scene is built (for tools).
  static Event<const std::string&>& Loaded();
};

struct SceneDefRegistrar {
  explicit SceneDefRegistrar(SceneDef def) { Scenes::Register(std::move(def)); }
};

}  // namespace aq
