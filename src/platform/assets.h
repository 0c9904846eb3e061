#pragma once
// Baked art and sound: sprites cut from atlas sheets, animation clips, audio clips.
#include <cstdint>
#include <memory>
#include <string>
#include <string_view>
#include <vector>

#include "platform/math.h"

namespace aq {

class Texture;

// A frame cut from a sheet: rectangle in pixels (top-left origin), pivot from bottom-left.
struct Sprite {
  std::string name;
  int sheet = -1;  // index into Assets::Sheets()
  int x = 0, y = 0, w = 0, h = 0;
  Vec2 pivot{0.5f, 0.5f};
  float pixelsPerUnit = 100.0f;
  int border[4] = {0, 0, 0, 0};  // 9-slice: left, bottom, right, top
  Vec2 WorldSize() const { return {w / pixelsPerUnit, h / pixelsPerUnit}; }
};

struct SpriteSheet {
  std::string name;
  std::string imagePath;
  int width = 0, height = 0;
  bool broken = false;  // its picture was found unusable at load (and said so): never decoded
  std::shared_ptr<const Texture> texture;  // made at run time: drawn from these pixels, no file
};

// A sequence of frames played at a rate.
struct AnimationClip {
  std::string name;
  float fps = 10.0f;
  bool loop = true;
  std::vector<const Sprite*> frames;
  float Length() const { return frames.empty() || fps <= 0 ? 0.0f : frames.size() / fps; }
};

struct AudioClip {
  std::string name;
  std::string path;
  float length = 0.0f;
  bool music = false;
  bool broken = false;  // its file was found unusable at load (and said so): never played
};

class Assets {
 public:
  // Reads every sheet index and the audio index under dir, through Files(). Without a dir the
  // folder "assets" beside the program is used, else the build's. Each asset that cannot be used
  // logs its path and why, once. False when the folder is missing or holds no usable art or
  // sound index: Problem() then says so in one line.
  static bool Load(const std::string& dir = "");
  static const std::string& Problem();
  // Where Load looks, in order.
  static std::vector<std::string> Candidates();
  // The first candidate that looks like an asset folder; none: "" and why in problem.
  static std::string Locate(std::string& problem);
  static const std::string& Dir();
  static const Sprite* GetSprite(std::string_view name);
  static const AnimationClip* GetClip(std::string_view name);
  static const AudioClip* GetAudio(std::string_view name);
  static const std::vector<SpriteSheet>& Sheets();
  // Registers content made in code (tests, generated frames).
  static const Sprite* AddSprite(Sprite s);
  static const AnimationClip* AddClip(AnimationClip c);
  static const AudioClip* AddAudio(AudioClip c);
  // A sheet drawn from pixels made at run time; returns its index.
  static int AddTextureSheet(std::shared_ptr<const Texture> texture);
  static size_t SpriteCount();
  // Forgets everything loaded, for tests that load a folder of their own. Pointers handed out
  // before stay valid (what they point to is kept until exit) but are no longer found by name.
  static void Clear();
  // Counts the Clear calls: what keeps pointers into the assets (cached animation controllers)
  // builds itself again when it changes, instead of pointing into freed clips.
  static uint64_t Generation();
};

}  // namespace aq
