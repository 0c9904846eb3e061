#include "platform/assets.h"

#include <algorithm>
#include <deque>
#include <filesystem>
#include <fstream>
#include <sstream>
#include <unordered_map>

#include "platform/log.h"
#include "platform/texture.h"

namespace aq {
namespace {
struct Store {
  std::string dir;
  std::vector<SpriteSheet> sheets;
  std::deque<Sprite> sprites;  // stable addresses
  std::deque<AnimationClip> clips;
  std::deque<AudioClip> audio;
  std::unordered_map<std::string, const Sprite*> spriteByName;
  std::unordered_map<std::string, const AnimationClip*> clipByName;
  std::unordered_map<std::string, const AudioClip*> audioByName;
};
Store& S() {
  static Store s;
  return s;
}

void LoadAtlas(const std::filesystem::path& file) {
  std::ifstream in(file);
  std::string line;
  int sheet = -1;
  while (std::getline(in, line)) {
    std::istringstream ls(line);
    std::string kind;
    ls >> kind;
    if (kind == "image") {
      SpriteSheet sh;
      std::string image;
      ls >> image >> sh.width >> sh.height;
      sh.name = file.stem().string();
      sh.imagePath = (file.parent_path() / image).string();
      S().sheets.push_back(sh);
      sheet = static_cast<int>(S().sheets.size()) - 1;
    } else if (kind == "sprite" && sheet >= 0) {
      Sprite sp;
      ls >> sp.name >> sp.x >> sp.y >> sp.w >> sp.h >> sp.pivot.x >> sp.pivot.y >> sp.pixelsPerUnit;
      if (!ls || sp.w <= 0 || sp.h <= 0 || sp.pixelsPerUnit <= 0) continue;
      sp.sheet = sheet;
      Assets::AddSprite(sp);
    } else if (kind == "border") {
      std::string name;
      int b[4];
      ls >> name >> b[0] >> b[1] >> b[2] >> b[3];
      auto it = S().spriteByName.find(name);
      if (ls && it != S().spriteByName.end()) {
        auto* sp = const_cast<Sprite*>(it->second);
        for (int i = 0; i < 4; ++i) sp->border[i] = b[i];
      }
    } else if (kind == "clip") {
      AnimationClip c;
      int loop = 1;
      ls >> c.name >> c.fps >> loop;
      c.loop = loop != 0;
      std::string frame;
      while (ls >> frame)
        if (const Sprite* sp = Assets::GetSprite(frame)) c.frames.push_back(sp);
      Assets::AddClip(std::move(c));
    }
  }
}
}  // namespace

void Assets::Load(const std::string& dirArg) {
  namespace fs = std::filesystem;
  std::string dir = dirArg.empty() ? std::string(AQ_ASSET_DIR) : dirArg;
  S().dir = dir;
  std::error_code ec;
  fs::path sprites = fs::path(dir) / "sprites";
  if (fs::is_directory(sprites, ec)) {
    std::vector<fs::path> files;
    for (auto& e : fs::directory_iterator(sprites, ec))
      if (e.path().extension() == ".atlas") files.push_back(e.path());
    std::sort(files.begin(), files.end());
    for (auto& f : files) LoadAtlas(f);
  }
  std::ifstream audio(fs::path(dir) / "audio" / "index.txt");
  std::string line;
  while (std::getline(audio, line)) {
    std::istringstream ls(line);
    AudioClip c;
    std::string kind;
    ls >> c.name >> c.length >> kind;
    if (!ls) continue;
    c.music = kind == "music";
    c.path = (fs::path(dir) / "audio" / (c.name + ".ogg")).string();
    AddAudio(std::move(c));
  }
}

const std::string& Assets::Dir() { return S().dir; }

const Sprite* Assets::GetSprite(std::string_view name) {
  auto it = S().spriteByName.find(std::string(name));
  return it == S().spriteByName.end() ? nullptr : it->second;
}
const AnimationClip* Assets::GetClip(std::string_view name) {
  auto it = S().clipByName.find(std::string(name));
  return it == S().clipByName.end() ? nullptr : it->second;
}
const AudioClip* Assets::GetAudio(std::string_view name) {
  auto it = S().audioByName.find(std::string(name));
  return it == S().audioByName.end() ? nullptr : it->second;
}
const std::vector<SpriteSheet>& Assets::Sheets() { return S().sheets; }
size_t Assets::SpriteCount() { return S().sprites.size(); }

const Sprite* Assets::AddSprite(Sprite s) {
  S().sprites.push_back(std::move(s));
  const Sprite* p = &S().sprites.back();
  S().spriteByName[p->name] = p;
  return p;
}
const AnimationClip* Assets::AddClip(AnimationClip c) {
  S().clips.push_back(std::move(c));
  const AnimationClip* p = &S().clips.back();
  S().clipByName[p->name] = p;
  return p;
}
int Assets::AddTextureSheet(std::shared_ptr<const Texture> texture) {
  SpriteSheet sh;
  sh.name = texture ? texture->name : std::string();
  sh.width = texture ? texture->Width() : 0;
  sh.height = texture ? texture->Height() : 0;
  sh.texture = std::move(texture);
  S().sheets.push_back(std::move(sh));
  return static_cast<int>(S().sheets.size()) - 1;
}
const AudioClip* Assets::AddAudio(AudioClip c) {
  S().audio.push_back(std::move(c));
  const AudioClip* p = &S().audio.back();
  S().audioByName[p->name] = p;
  return p;
}

}  // namespace aq
