/*
 * Writes and reads the list of packaged clip sets, and checks an install against it.
 * `ClipListLine` and `CheckClipSets` share `ClipSetDigest`, so a change to the digest or to the
 * line's format makes lists already written unusable. The check goes both ways, from the sets
 * present to the list and from the list to the files, and stops at the first fault.
 */
#include "engine/animation/clip_list.h"

#include <fmt/format.h>

#include <algorithm>
#include <charconv>
#include <set>

#include "engine/animation/clip_reader.h"
#include "engine/core/errors.h"
#include "engine/core/printable.h"
#include "engine/services/packaged_files.h"

namespace tilva {
namespace {

constexpr uint64_t kDigestStart = 0xcbf29ce484222325;
constexpr uint64_t kDigestPrime = 0x100000001b3;

/// `words` split at blanks.
std::vector<std::string_view> WordsOf(std::string_view line) {
  std::vector<std::string_view> words;
  // A run of blanks gives no empty words. Only spaces split, so a carriage return stays on the
  // last word, and `ReadNumber` then refuses it.
  for (size_t at = line.find_first_not_of(' '); at != line.npos; at = line.find_first_not_of(' ', at)) {
    const size_t end = std::min(line.find(' ', at), line.size());
    words.push_back(line.substr(at, end - at));
    at = end;
  }
  return words;
}

template <class Number>
bool ReadNumber(std::string_view word, Number& number, int base) {
  // The whole word must be used up: "12x" stops at the x and is refused, as is a number too large
  // for its type.
  const auto [end, error] = std::from_chars(word.data(), word.data() + word.size(), number, base);
  return error == std::errc() && end == word.data() + word.size();
}

}  // namespace

uint64_t ClipSetDigest(std::string_view bytes) {
  uint64_t digest = kDigestStart;
  // Without the cast, a byte above 0x7f could be sign-extended where `char` is signed, and give
  // another digest there.
  for (const char byte : bytes) digest = (digest ^ static_cast<unsigned char>(byte)) * kDigestPrime;
  return digest;
}

std::string ClipListLine(std::string_view name, std::string_view bytes) {
  return fmt::format("{} {} {:016x}\n", name, bytes.size(), ClipSetDigest(bytes));
}

std::vector<ListedClipSet> ReadClipList(const PackagedFiles& files) {
  const std::optional<std::string> text = files.Read(kClipListFile);
  if (!text) Fail("{}: the list of clip sets is missing", kClipListFile);
  if (text->empty()) Fail("{}: the list of clip sets is empty", kClipListFile);
  std::vector<ListedClipSet> sets;
  // Views into `text`, which outlives them; the sets that are returned hold copies.
  std::set<std::string_view> names;
  std::string_view rest = *text;
  for (int line = 1; !rest.empty(); ++line) {
    const size_t end = std::min(rest.find('\n'), rest.size());
    const std::vector<std::string_view> words = WordsOf(rest.substr(0, end));
    ListedClipSet set;
    // A blank line has no words and is refused too.
    if (words.size() != 3 || !ReadNumber(words[1], set.bytes, 10) || !ReadNumber(words[2], set.digest, 16)) {
      Fail("{}, line {}: not a clip set's name, length and digest", kClipListFile, line);
    }
    if (!names.insert(words[0]).second) Fail("{}, line {}: the set is repeated", kClipListFile, line);
    set.name = words[0];
    sets.push_back(std::move(set));
    // The last line may lack its newline: with 2 characters left, `end` is 2, and removing 3 would
    // pass the end.
    rest.remove_prefix(std::min(end + 1, rest.size()));
  }
  return sets;
}

void CheckClipSets(const PackagedFiles& files, const std::vector<std::string>& present) {
  const std::vector<ListedClipSet> listed_sets = ReadClipList(files);
  for (const std::string& name : present) {
    if (std::ranges::find(listed_sets, name, &ListedClipSet::name) == listed_sets.end())
      Fail("animation/{}.anim: the clip set is not on the list {}", Printable(name), kClipListFile);
  }
  for (const ListedClipSet& listed : listed_sets) {
    // A damaged list can name anything.
    const std::string path = Printable(fmt::format("animation/{}.anim", listed.name));
    // Read by the name as listed; the printable `path` is only for messages.
    const std::optional<std::string> bytes = files.Read(fmt::format("animation/{}.anim", listed.name));
    if (!bytes) Fail("{}: the clip set is missing", path);
    // Compared before the digest, so that a cut file is reported with both lengths.
    if (bytes->size() != listed.bytes) {
      Fail("{}: the clip set has {} bytes where {} were packaged", path, bytes->size(), listed.bytes);
    }
    if (ClipSetDigest(*bytes) != listed.digest) Fail("{}: the clip set is not the one packaged", path);
    // Called only for what it throws: matching bytes can still fail to parse. The result is
    // dropped, so `ClipSet::Named` reads the set again.
    ReadClipSet(files, listed.name);
  }
}

}  // namespace tilva
