/*
 * Turns the world list's text into records and back, and works out which row of the ranking
 * belongs to the player. ReadWorldList drops empty fields and records it cannot parse, which is
 * why WorldListB may write an empty third field and still be read back. SlotThePlayer takes the
 * records in the order given and does not sort them.
 */
#include "meta/leaderboards/world_list.h"

#include <array>
#include <charconv>

#include "home/data/world_list.h"

namespace tilva {
namespace {

constexpr std::array<std::string_view, kFirstNames> kFirstNameList{
    "Ada",   "Bruno", "Celia",  "Dario", "Elin",  "Farah", "Goran",  "Hana",  "Ivo",   "Jana",
    "Kemal", "Lior",  "Maren",  "Nils",  "Odile", "Pavel", "Quinn",  "Rosa",  "Sami",  "Tove",
    "Umar",  "Vera",  "Wim",    "Xenia", "Yara",  "Zeno",  "Aylin",  "Bodil", "Cyrus", "Dalia",
    "Emre",  "Freja", "Gil",    "Hedda", "Ilan",  "Juno",  "Kasia",  "Lumi",  "Mateo", "Nadia",
    "Oskar", "Pia",   "Rafael", "Signe", "Tariq", "Ulla",  "Valter", "Wanda", "Yusra", "Zora"};

/// The three records that list B renames.
constexpr int kRenamedFirst = 3, kRenamedLast = 5;

// The parts are views into text, which must outlive them. Empty parts vanish, so "7,Ada,,120"
// gives three parts, with the level third.
std::vector<std::string_view> NonEmpty(std::string_view text, char separator) {
  std::vector<std::string_view> parts;
  for (size_t start = 0; start <= text.size();) {
    const size_t end = std::min(text.find(separator, start), text.size());
    if (end > start) parts.push_back(text.substr(start, end - start));
    start = end + 1;
  }
  return parts;
}

// The whole text must be a number that fits an int: "12x", an empty text or an overflow fails.
bool ParseLevel(std::string_view text, int& level) {
  const auto [end, error] = std::from_chars(text.data(), text.data() + text.size(), level);
  return error == std::errc() && end == text.data() + text.size();
}

}  // namespace

std::vector<WorldRecord> ReadWorldList(std::string_view text) {
  std::vector<WorldRecord> records;
  for (const std::string_view record : NonEmpty(text, '|')) {
    const std::vector<std::string_view> fields = NonEmpty(record, ',');
    WorldRecord parsed;
    if (fields.size() < 3 || !ParseLevel(fields[2], parsed.level)) continue;
    parsed.id = fields[0];
    parsed.name = fields[1];
    records.push_back(std::move(parsed));
  }
  return records;
}

std::string WorldListB() {
  std::string list;
  const std::vector<WorldRecord> records = ReadWorldList(kBuiltInWorldList);
  for (int index = 0; index < std::ssize(records); ++index) {
    const WorldRecord& record = records[index];
    // Counted from 0 with both ends included: the fourth, fifth and sixth records.
    const bool renamed = index >= kRenamedFirst && index <= kRenamedLast;
    list += record.id + "," + (renamed ? std::string(kGameDisplayName) : record.name) + ",," +
            std::to_string(record.level) + "|";
  }
  return list;
}

std::string_view FirstName(int index) {
  return index >= 0 && index < kFirstNames ? kFirstNameList[index] : std::string_view();
}

// Expects levels in descending order. For levels 90, 70, 50, 30 and a player at 60, the rows are
// records 0 and 1, the player, then record 2. The row count never exceeds the record count, so the
// last record gives way.
WorldBoard SlotThePlayer(const std::vector<WorldRecord>& records, int rows, std::string_view player_id,
                         int level) {
  WorldBoard board;
  for (int i = 0; i < rows && i < std::ssize(records); ++i) {
    if (board.placed) {
      board.rows.push_back({i - 1, i - 1});
    } else if (records[i].level >= level && records[i].id != player_id) {
      board.rows.push_back({i, i});
    } else {
      board.rows.push_back({-1, i});
      board.placed = true;
    }
  }
  return board;
}

}  // namespace tilva
