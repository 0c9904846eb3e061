#pragma once
// Reads .atlas text back and checks what the engine relies on: every line parses, frames sit
// inside the image without overlapping and with their transparent padding, clips and borders refer
// to real frames, and names are unique across all sheets.

#include <string>
#include <vector>

#include "image.h"

namespace aq {

struct AtlasSprite {
  std::string name;
  int x = 0, y = 0, w = 0, h = 0;
  double pivotX = 0, pivotY = 0;
  int pixelsPerUnit = 0;
};

struct AtlasClip {
  std::string name;
  double fps = 0;
  bool loop = false;
  std::vector<std::string> frames;
};

struct AtlasBorder {
  std::string sprite;
  int left = 0, bottom = 0, right = 0, top = 0;
};

struct Atlas {
  std::string image;
  int width = 0, height = 0;
  std::vector<AtlasSprite> sprites;
  std::vector<AtlasClip> clips;
  std::vector<AtlasBorder> borders;
};

// Parses atlas text; on failure returns false with the offending line in error.
bool ParseAtlas(const std::string& text, Atlas& out, std::string& error);

// Layout problems inside one atlas (bounds, overlap including padding, clip and border references).
std::vector<std::string> CheckAtlas(const Atlas& a);

// Frame names that occur in more than one place across the given atlases.
std::vector<std::string> CheckUniqueNames(const std::vector<Atlas>& atlases);

// Pixel problems: image size differs from the atlas, or a padding pixel is not fully transparent.
std::vector<std::string> CheckPixels(const Atlas& a, const Image& img);

// Loads a PNG into straight RGBA through cairo (for checks and tests only).
bool LoadPng(const std::string& path, Image& out);

// Checks every .atlas in dir together with its PNG; prints nothing, returns the problems found.
std::vector<std::string> CheckDirectory(const std::string& dir, int* sheets = nullptr, int* sprites = nullptr);

}  // namespace aq
