#include "foundation/text/text.h"

#include "foundation/text/text_table.h"
#include "foundation/util/strings.h"

namespace tilva {

std::string Text(std::string_view key) {
  // A row is one line, so the table spells a line break out.
  return ReplaceAll(DataMathLangauge::Instance().GetKeyAndType(key), "\\n", "\n");
}

std::string Text(std::string_view key, std::string_view value) { return ReplaceAll(Text(key), "*", value); }

std::string Text(std::string_view key, int value) { return Text(key, std::to_string(value)); }

}  // namespace tilva
