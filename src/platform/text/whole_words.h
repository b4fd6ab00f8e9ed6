#pragma once

#include <string>
#include <string_view>

namespace tilva {

/// Japanese and Chinese put no spaces between words, and a line may break between any two of their letters.
/// This puts a word joiner, which draws nothing, between the letters of each word in those scripts, so that
/// lines break between words, as a reader breaks them. Thai's words are found by the layout itself.
std::string KeepWordsWhole(std::string_view text);

}  // namespace tilva
