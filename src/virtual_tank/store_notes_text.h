#pragma once
// A fish record keeps its home town and notes in English, as the store wrote them (the exotic
// food buttons and the pre-named fish read them so). These give the text to show in the selected
// language; anything the store did not write (an older save, a hand-edited one) shows as stored.
#include <string>
#include <string_view>

namespace aq {

std::string StoreHomeShown(std::string_view stored);
std::string StoreNotesShown(std::string_view stored);

// The text keys behind them: of a home town, of one like (the exotic foods and "Stealth"
// included), of notes written whole (the Santa guppy's, the pre-named fish's); empty when unknown.
std::string StoreHomeKey(std::string_view stored);
std::string StoreLikeKey(std::string_view like);
std::string StoreFixedNotesKey(std::string_view stored);
inline constexpr std::string_view kStoreLikesPattern = "store.notes.likes";

}  // namespace aq
