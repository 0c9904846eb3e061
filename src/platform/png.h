#pragma once
// PNG files for textures: 8-bit RGBA, straight alpha, so a texture written and read back has the
// same bytes. Bad or truncated data fails without touching the output.
#include <cstdint>
#include <string>
#include <vector>

#include "platform/texture.h"

namespace aq {

std::vector<uint8_t> EncodePng(const Texture& texture);
bool DecodePng(const uint8_t* data, size_t size, Texture& out);
inline bool DecodePng(const std::vector<uint8_t>& data, Texture& out) { return DecodePng(data.data(), data.size(), out); }

// Whole-file reads (through the backend's file source) and writes. SavePng writes beside the target and renames, so a failed write
// never leaves half a picture under the real name.
bool LoadPng(const std::string& path, Texture& out);
bool SavePng(const std::string& path, const Texture& texture);

}  // namespace aq
