/*
 * Reads baked art and sound from a folder into one process-wide Store and hands out pointers to
 * its records by name. Load picks the folder, parses the atlases line by line, then the sound
 * index; pictures and sound files are checked by their first bytes, not decoded. A single asset
 * that fails is logged through Bad, while a fault of the folder as a whole goes into g_problem and
 * makes Load return false. The Add methods register parsed content as well as content made in
 * code. Pointers stay good because the records live in deques and Clear sets the old Store aside.
 */
#include "platform/assets.h"

#include <cstdint>
#include <deque>
#include <memory>
#include <sstream>
#include <unordered_map>

#include "platform/files.h"
#include "platform/log.h"
#include "platform/texture.h"

namespace aq {
namespace {
// Sprites, clips and sounds sit in deques because push_back there leaves existing elements in
// place; the maps and AnimationClip::frames hold raw pointers to them. Sheets may move as their
// vector grows, so a sprite refers to its sheet by index.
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

std::string Join(const std::string& dir, std::string_view name) {
  std::string p = dir;
  if (!p.empty() && p.back() != '/') p += '/';
  p += name;
  return p;
}

void Bad(const std::string& path, const std::string& why) { LogError("assets: " + path + ": " + why); }

// The casts to uint8_t stop bytes from 0x80 up being sign-extended where char is signed. Bytes 00
// 00 02 80 give 640. The caller makes sure that four bytes exist from at.
uint32_t BigEndian(const std::string& b, size_t at) {
  return (uint32_t(uint8_t(b[at])) << 24) | (uint32_t(uint8_t(b[at + 1])) << 16) |
         (uint32_t(uint8_t(b[at + 2])) << 8) | uint32_t(uint8_t(b[at + 3]));
}

// A sheet's picture exists, is a PNG and has the size its atlas says. Only the header is read:
// decoding stays with the renderer, which reports a damaged body itself.
void CheckSheetImage(SpriteSheet& sh) {
  std::string head, why;
  // Set first so that the early returns below leave the sheet marked; the last line clears it.
  sh.broken = true;
  if (!Files().ReadHead(sh.imagePath, 24, head, why)) return Bad(sh.imagePath, why);
  static const char kPng[] = "\x89PNG\r\n\x1a\n";
  // 24 bytes reach to the end of the height: 8 of signature, 4 of chunk length, 4 of IHDR, then 4
  // each of width and height. The size test comes first because the compares and BigEndian read at
  // fixed offsets.
  if (head.size() < 24 || head.compare(0, 8, kPng, 8) != 0 || head.compare(12, 4, "IHDR") != 0)
    return Bad(sh.imagePath, "is not a PNG picture");
  const uint32_t w = BigEndian(head, 16), h = BigEndian(head, 20);
  if (int64_t(w) != sh.width || int64_t(h) != sh.height)
    return Bad(sh.imagePath, "is " + std::to_string(w) + "x" + std::to_string(h) + ", its atlas says " +
                                 std::to_string(sh.width) + "x" + std::to_string(sh.height));
  sh.broken = false;
}

// Reads one atlas; returns the number of sprites it gave, and says once what it could not read.
int LoadAtlas(const std::string& path, const std::string& stem) {
  std::string text, why;
  if (!Files().Read(path, text, why)) return Bad(path, why), 0;
  std::istringstream in(text);
  std::string line;
  // sheet stays -1 until an image line is read; a sprite line before that falls through to the
  // last branch and counts as unreadable.
  int sheet = -1, sprites = 0, lineNo = 0, badLine = 0;
  while (std::getline(in, line)) {
    ++lineNo;
    std::istringstream ls(line);
    std::string kind;
    ls >> kind;
    bool ok = true;
    if (kind == "image") {
      SpriteSheet sh;
      std::string image;
      ls >> image >> sh.width >> sh.height;
      ok = ls && !image.empty() && sh.width > 0 && sh.height > 0;
      if (!ok) {
        if (!badLine) badLine = lineNo;
        continue;
      }
      sh.name = stem;
      // The picture is named relative to the atlas's own folder. Without a slash rfind gives npos,
      // and npos + 1 wraps to 0, so the prefix is empty.
      sh.imagePath = Join(path.substr(0, path.rfind('/') + 1), image);
      CheckSheetImage(sh);
      // A broken sheet is still added, so its sprites resolve by name and have a valid index.
      S().sheets.push_back(sh);
      sheet = static_cast<int>(S().sheets.size()) - 1;
    } else if (kind == "sprite" && sheet >= 0) {
      Sprite sp;
      ls >> sp.name >> sp.x >> sp.y >> sp.w >> sp.h >> sp.pivot.x >> sp.pivot.y >> sp.pixelsPerUnit;
      ok = ls && sp.w > 0 && sp.h > 0 && sp.pixelsPerUnit > 0;
      if (ok) {
        sp.sheet = sheet;
        Assets::AddSprite(sp);
        ++sprites;
      }
    } else if (kind == "border") {
      std::string name;
      int b[4];
      ls >> name >> b[0] >> b[1] >> b[2] >> b[3];
      auto it = S().spriteByName.find(name);
      ok = ls && it != S().spriteByName.end();
      if (ok) {
        // The element in the deque is not const itself, just the map's view of it, so the cast may
        // write. The sprite must be registered before its border line.
        auto* sp = const_cast<Sprite*>(it->second);
        for (int i = 0; i < 4; ++i) sp->border[i] = b[i];
      }
    } else if (kind == "clip") {
      AnimationClip c;
      int loop = 1;
      ls >> c.name >> c.fps >> loop;
      // Taken before the frames are read, since that loop ends by putting the stream into failure.
      ok = static_cast<bool>(ls);
      c.loop = loop != 0;
      std::string frame;
      while (ls >> frame)
        if (const Sprite* sp = Assets::GetSprite(frame)) c.frames.push_back(sp);
      if (ok) Assets::AddClip(std::move(c));
    } else if (!kind.empty()) {
      ok = false;
    }
    if (!ok && !badLine) badLine = lineNo;
  }
  if (sheet < 0) Bad(path, "names no picture");
  else if (badLine) Bad(path, "line " + std::to_string(badLine) + " cannot be read");
  return sprites;
}

// The folder holds baked assets: a sprites folder with atlases and the audio index.
bool LooksLikeAssets(const std::string& dir) {
  std::vector<std::string> names;
  std::string why, head;
  return Files().List(Join(dir, "sprites"), ".atlas", names, why) ||
         Files().ReadHead(Join(dir, "audio/index.txt"), 1, head, why);
}

std::string g_problem;

}  // namespace

std::vector<std::string> Assets::Candidates() {
  std::vector<std::string> dirs;
  // Beside the program first (an installed or copied game), then a build's own folder.
  const std::string here = Files().ProgramDir();
  if (!here.empty()) {
    dirs.push_back(here + "assets");
    dirs.push_back(here + "../assets");
  }
#if defined(AQ_ASSET_DIR) && defined(AQ_BUILD_DIR)
  // Only a program inside the build tree falls back on it: an installed copy that lost its
  // folder must say so, not quietly use a developer's files.
  const std::string build = std::string(AQ_BUILD_DIR) + "/";
  // build ends in a slash, so a program in /a/build2/ does not match /a/build/.
  if (here.empty() || here.compare(0, build.size(), build) == 0) dirs.emplace_back(AQ_ASSET_DIR);
#endif
  return dirs;
}

std::string Assets::Locate(std::string& problem) {
  const std::vector<std::string> dirs = Candidates();
  for (const std::string& d : dirs)
    if (LooksLikeAssets(d)) return d;
  problem = "no asset folder found (looked in";
  for (size_t i = 0; i < dirs.size(); ++i) problem += (i ? ", " : " ") + dirs[i];
  problem += ")";
  return "";
}

bool Assets::Load(const std::string& dirArg) {
  g_problem.clear();
  std::string dir = dirArg;
  if (dir.empty()) {
    dir = Locate(g_problem);
    if (dir.empty()) return false;
  }
  S().dir = dir;
  const std::string spritesDir = Join(dir, "sprites");
  std::vector<std::string> atlases;
  std::string why;
  int sprites = 0;
  // Trouble with the atlases does not end the load: the sounds are still read, and the return
  // value reports it at the end.
  if (!Files().List(spritesDir, ".atlas", atlases, why)) {
    g_problem = "asset folder " + dir + " has no sprites folder (" + why + ")";
  } else if (atlases.empty()) {
    g_problem = "asset folder " + dir + " has no atlas in " + spritesDir;
  }
  // 6 is the length of .atlas: fish.atlas gives the sheet name fish.
  for (const std::string& a : atlases) sprites += LoadAtlas(Join(spritesDir, a), a.substr(0, a.size() - 6));
  if (g_problem.empty() && sprites == 0) g_problem = "no atlas in " + spritesDir + " could be read";

  const std::string index = Join(dir, "audio/index.txt");
  std::string text;
  if (!Files().Read(index, text, why)) {
    if (g_problem.empty()) g_problem = "asset folder " + dir + " has no sound index " + index + " (" + why + ")";
    return false;
  }
  std::istringstream audio(text);
  std::string line;
  int lineNo = 0;
  while (std::getline(audio, line)) {
    ++lineNo;
    std::istringstream ls(line);
    AudioClip c;
    std::string kind;
    ls >> c.name >> c.length >> kind;
    if (!ls) {
      if (!line.empty()) Bad(index, "line " + std::to_string(lineNo) + " cannot be read");
      continue;
    }
    c.music = kind == "music";
    c.path = Join(dir, "audio/" + c.name + ".ogg");
    std::string head;
    c.broken = true;
    if (!Files().ReadHead(c.path, 4, head, why)) Bad(c.path, why);
    else if (head != "OggS") Bad(c.path, "is not an Ogg sound");
    else c.broken = false;
    // A broken clip is registered too, so lookups by name and its length still work.
    AddAudio(std::move(c));
  }
  return g_problem.empty();
}

const std::string& Assets::Problem() { return g_problem; }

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
namespace {
uint64_t g_generation = 0;
}  // namespace
void Assets::Clear() {
  // What was loaded is kept aside, not freed: templates and controllers built before still point
  // into it, and tests clear and load again in one process.
  static std::vector<std::unique_ptr<Store>> retired;
  // Moving a deque hands over its elements without relocating them, so old pointers now lead into
  // the retired Store.
  retired.push_back(std::make_unique<Store>(std::move(S())));
  S() = Store{};
  g_problem.clear();
  ++g_generation;
}
uint64_t Assets::Generation() { return g_generation; }

// A name used twice maps to the newer sprite, while pointers to the older one remain good. p
// points at the deque's element, since s is gone after the call.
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
  // Moved last, because the fields above read through it; a null texture gives a nameless 0 x 0
  // sheet.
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
