/*
 * Turns a marked text into rows of top players. The text is cut at the opening marker, then into
 * records, then into fields, and each record becomes one `DownloadData` that owns its strings. If
 * the marker is missing or stands at the very start, the built-in text takes the place of the
 * given one and goes through the same steps.
 */
#include "foundation/bridge/top_players.h"

#include "foundation/util/strings.h"

namespace tilva {
namespace {

constexpr std::string_view kOpeningMarker = "ploviterny8";
// Differs from the field separator only in its last digit, so both must be matched in full.
constexpr std::string_view kRecordSeparator = "|zyplex9";
// The 8 belongs to the separator and what follows is the value: "|zyplex81950" is the field
// "1950", and "|zyplex80" is the field "0".
constexpr std::string_view kFieldSeparator = "|zyplex8";
// The fewest fields a record may have; further ones are ignored.
constexpr size_t kFields = 6;

/// Made-up players, in the form in which a server would send them.
constexpr std::string_view kBuiltInText =
    "top:ploviterny8"
    "a4c35394|zyplex80|zyplex81950|zyplex8Marina|zyplex82|zyplex80|zyplex9"
    "99fb2a56|zyplex80|zyplex81852|zyplex8Finn|zyplex80|zyplex80|zyplex9"
    "756a8bf0|zyplex80|zyplex81810|zyplex8Coral|zyplex81|zyplex80|zyplex9"
    "185528d5|zyplex80|zyplex81797|zyplex8Kai|zyplex84|zyplex80|zyplex9"
    "b7c045e4|zyplex80|zyplex81750|zyplex8Pearl|zyplex84|zyplex80|zyplex9"
    "c343fce3|zyplex80|zyplex81748|zyplex8Nemi|zyplex87|zyplex80|zyplex9"
    "fbc6b152|zyplex80|zyplex81744|zyplex8Ondine|zyplex87|zyplex80|zyplex9"
    "7ebb940e|zyplex80|zyplex81696|zyplex8Bruno|zyplex82|zyplex80|zyplex9"
    "7df75eb7|zyplex80|zyplex81681|zyplex8Isla|zyplex84|zyplex80|zyplex9"
    "e8f89492|zyplex80|zyplex81643|zyplex8Mateo|zyplex84|zyplex80|zyplex9"
    "96ed6f94|zyplex80|zyplex81625|zyplex8Yuki|zyplex82|zyplex80|zyplex9"
    "c925c5b3|zyplex80|zyplex81573|zyplex8Saoirse|zyplex85|zyplex80|zyplex9"
    "29234fa9|zyplex80|zyplex81570|zyplex8Tomas|zyplex88|zyplex80|zyplex9"
    "24283552|zyplex80|zyplex81397|zyplex8Amara|zyplex85|zyplex80|zyplex9"
    "75f854ef|zyplex80|zyplex81392|zyplex8Lumi|zyplex83|zyplex80|zyplex9"
    "593c7f73|zyplex80|zyplex81327|zyplex8Priya|zyplex88|zyplex80|zyplex9"
    "2a0f8f1f|zyplex80|zyplex81276|zyplex8Oskar|zyplex80|zyplex80|zyplex9"
    "91fbed4f|zyplex80|zyplex81272|zyplex8Zuri|zyplex87|zyplex80|zyplex9"
    "0b7856c0|zyplex80|zyplex81170|zyplex8Hana|zyplex83|zyplex80|zyplex9"
    "5a5627d5|zyplex80|zyplex81144|zyplex8Diego|zyplex80|zyplex80|zyplex9"
    "3d3435e7|zyplex80|zyplex81088|zyplex8Noor|zyplex86|zyplex80|zyplex9"
    "58ef690e|zyplex80|zyplex81039|zyplex8Elio|zyplex81|zyplex80|zyplex9"
    "5a6d4e46|zyplex80|zyplex81029|zyplex8Freya|zyplex86|zyplex80|zyplex9"
    "7193966f|zyplex80|zyplex81003|zyplex8Jun|zyplex84|zyplex80|zyplex9"
    "3927a439|zyplex80|zyplex8952|zyplex8Maren|zyplex84|zyplex80|zyplex9"
    "e9ad813b|zyplex80|zyplex8900|zyplex8Ravi|zyplex82|zyplex80|zyplex9"
    "6a9219b1|zyplex80|zyplex8893|zyplex8Talia|zyplex87|zyplex80|zyplex9"
    "2e3399da|zyplex80|zyplex8783|zyplex8Bo|zyplex82|zyplex80|zyplex9"
    "3343a855|zyplex80|zyplex8778|zyplex8Ines|zyplex82|zyplex80|zyplex9"
    "ba28d0a7|zyplex80|zyplex8639|zyplex8Kofi|zyplex86|zyplex80|zyplex9"
    "9696038c|zyplex80|zyplex8573|zyplex8Sasha|zyplex84|zyplex80|zyplex9"
    "a7393ef9|zyplex80|zyplex8570|zyplex8Mei|zyplex88|zyplex80|zyplex9"
    "94e7bc12|zyplex80|zyplex8560|zyplex8Lars|zyplex81|zyplex80|zyplex9"
    "ca47c69b|zyplex80|zyplex8551|zyplex8Aiko|zyplex81|zyplex80|zyplex9"
    "d1de38ef|zyplex80|zyplex8520|zyplex8Nico|zyplex82|zyplex80|zyplex9"
    "7fc0bd6c|zyplex80|zyplex8495|zyplex8Leila|zyplex84|zyplex80|zyplex9"
    "bd6ea7c4|zyplex80|zyplex8494|zyplex8Otto|zyplex87|zyplex80|zyplex9"
    "955be3e3|zyplex80|zyplex8489|zyplex8Wren|zyplex88|zyplex80|zyplex9"
    "12c123e1|zyplex80|zyplex8486|zyplex8Paloma|zyplex85|zyplex80|zyplex9"
    "86fea4cb|zyplex80|zyplex8459|zyplex8Emre|zyplex81|zyplex80|zyplex9"
    "d816894d|zyplex80|zyplex8455|zyplex8Signe|zyplex88|zyplex80|zyplex9"
    "a6be71dc|zyplex80|zyplex8446|zyplex8Arlo|zyplex87|zyplex80|zyplex9"
    "0e651345|zyplex80|zyplex8442|zyplex8Chiara|zyplex86|zyplex80|zyplex9"
    "6e5375b0|zyplex80|zyplex8436|zyplex8Dara|zyplex82|zyplex80|zyplex9"
    "6cdbbf00|zyplex80|zyplex8429|zyplex8Hugo|zyplex80|zyplex80|zyplex9"
    "995a7937|zyplex80|zyplex8410|zyplex8Anouk|zyplex85|zyplex80|zyplex9"
    "88d0efc5|zyplex80|zyplex8402|zyplex8Remy|zyplex86|zyplex80|zyplex9"
    "9e2d2f31|zyplex80|zyplex8400|zyplex8Tess|zyplex80|zyplex80|zyplex9"
    "9b554ba8|zyplex80|zyplex8400|zyplex8Ilya|zyplex87|zyplex80|zyplex9"
    "ed4381fb|zyplex80|zyplex8392|zyplex8Suki|zyplex83|zyplex80|zyplex9";

// The fields come as id, channel, level, name, image, country.
// "a4c35394|zyplex80|zyplex81950|zyplex8Marina|zyplex82|zyplex80" gives id "a4c35394", channel
// "0", level 1950, name "Marina", image "2" and country "0".
DownloadData ParseRecord(std::string_view record) {
  const auto views = Split(record, kFieldSeparator);
  // Checked before any field is read, since the indexes below go up to 5.
  if (views.size() < kFields) throw std::invalid_argument("a top-player record has too few fields");
  // Copies the views into strings, so that the rows do not depend on the text they were parsed
  // from.
  const std::vector<std::string> fields(views.begin(), views.end());
  // The initializers follow the order of the struct's members, as C++ demands, and not that of the
  // text; this is why field 1 comes after field 4.
  return {.userid = fields[0],
          .ulevel = ParseInt(fields[2]),
          .uname = fields[3],
          .uimage = fields[4],
          .qudao = fields[1],
          .country = fields[5]};
}

}  // namespace

// The rows keep the order of the text, as nothing here sorts them. One malformed record throws and
// so gives up the whole list, not just its own row.
std::vector<DownloadData> ParseTopPlayers(std::string_view text) {
  const size_t marker = text.find(kOpeningMarker);
  // A marker at position 0 is refused too: something must stand before it, like the "top:" of the
  // built-in text, where the marker is at position 4.
  if (marker == 0 || marker == text.npos) text = kBuiltInText;
  std::vector<DownloadData> players;
  // Piece 1 is what follows the marker. It exists because the check above leaves only texts that
  // contain one.
  for (std::string_view record : Split(Split(text, kOpeningMarker)[1], kRecordSeparator)) {
    // Each record of the built-in text ends with the separator, so an empty piece can follow the
    // last one; parsing it would throw.
    if (!record.empty()) players.push_back(ParseRecord(record));
  }
  return players;
}

}  // namespace tilva
