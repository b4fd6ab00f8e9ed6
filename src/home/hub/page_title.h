#pragma once

#include <string_view>

namespace tilva {

class Object;

/// The height of a page's title, under the top bar.
inline constexpr float kPageTitleHeight = 120;

/// Puts the title on a page of the hub, under the top bar; what the page lists goes below it.
void AddPageTitle(Object& page, std::string_view title);

}  // namespace tilva
