#pragma once
// Coins and food fall through one another: piled up on the floor they would otherwise make the
// physics solve every pair. They still land on the floor and walls and meet everything else.
#include <cstdint>

namespace aq {

constexpr uint16_t kCoinCategory = 1u << 1;
constexpr uint16_t kFoodCategory = 1u << 2;
constexpr uint16_t kFallingPieceMask = static_cast<uint16_t>(0xFFFFu & ~(kCoinCategory | kFoodCategory));

}  // namespace aq
