#include "engine/animation/clip_reader.h"

#include <algorithm>
#include <charconv>
#include <cmath>
#include <optional>

#include "engine/core/errors.h"
#include "engine/core/printable.h"
#include "engine/services/packaged_files.h"

namespace tilva {
namespace {

constexpr int kDeepestInclusion = 8;
/// Of a word that an error quotes: a damaged file can hold a line of any length.
constexpr size_t kLongestQuote = 40;

/// A word as an error quotes it.
std::string Quoted(std::string_view word) { return '"' + Printable(word, kLongestQuote) + '"'; }
/// A name as an error gives it.
std::string Named(std::string_view name) { return Printable(name, kLongestQuote); }

/// A fault that names its file already, which the files that include it pass on as it is.
class FileFault : public GameError {
 public:
  using GameError::GameError;
};

constexpr std::pair<std::string_view, Property> kProperties[] = {
    {"position", Property::kPosition}, {"x", Property::kX},           {"y", Property::kY},
    {"scale", Property::kScale},       {"turn", Property::kRotation}, {"alpha", Property::kAlpha},
    {"color", Property::kColor},       {"fill", Property::kFill},     {"active", Property::kActive},
    {"picture", Property::kPicture},
};

/// The words of one line, taken from the left. Colons and commas only help the eye.
class Words {
 public:
  explicit Words(std::string_view line) : rest_(line.substr(0, line.find("//"))) {}

  bool AtEnd() const { return Peek().empty(); }

  std::string_view Peek() const {
    constexpr std::string_view kGaps = " \t\r:,";
    const std::string_view from = rest_.substr(std::min(rest_.find_first_not_of(kGaps), rest_.size()));
    if (from.starts_with('"')) return from.substr(0, from.find('"', 1) + 1);
    return from.substr(0, from.find_first_of(kGaps));
  }

  /// A word in double quotes may hold blanks.
  std::string_view Take() {
    const std::string_view word = Peek();
    if (word.empty()) Fail("the line ends too early");
    rest_.remove_prefix(word.data() + word.size() - rest_.data());
    return word.starts_with('"') ? word.substr(1, word.size() - 2) : word;
  }

  bool TakeIf(std::string_view word) { return Peek() == word && !Take().empty(); }

  /// Whether another number belongs to the same key.
  bool NumberFollows() const { return rest_.find_first_not_of(' ') != rest_.find(',') && Parse(Peek()); }

  float Number() {
    const std::string_view word = Take();
    const std::optional<float> number = Parse(word);
    if (!number) Fail("{} is not a number", Quoted(word));
    return *number;
  }

  /// One that an `int` holds, as the animator's parameters are.
  int WholeNumber() {
    const std::string_view word = Take();
    int number = 0;
    const auto [end, error] = std::from_chars(word.begin(), word.end(), number);
    if (error != std::errc() || end != word.end()) Fail("{} is not a whole number", Quoted(word));
    return number;
  }

  Vec2 Vector() {
    const float x = Number();
    return {x, Number()};
  }

  /// One number scales both axes.
  Vec2 Scale() {
    const float x = Number();
    return {x, NumberFollows() ? Number() : x};
  }

  Color HexColor() {
    const std::string_view word = Take();
    std::uint32_t rgb = 0;
    if (word.size() != 7 || word[0] != '#' ||
        std::from_chars(&word[1], word.end(), rgb, 16).ptr != word.end()) {
      Fail("{} is not a colour like #ff8800", Quoted(word));
    }
    return Color::Hex(rgb);
  }

 private:
  static std::optional<float> Parse(std::string_view word) {
    float number = 0;
    const auto [end, error] = std::from_chars(word.begin(), word.end(), number);
    // No property, time or length of a clip can be "nan" or "inf", which a key would spread to all it moves.
    return error == std::errc() && end == word.end() && std::isfinite(number) ? std::optional(number)
                                                                              : std::nullopt;
  }

  std::string_view rest_;
};

KeyValue ReadValue(Words& words, Property property) {
  if (property == Property::kPicture) return {.picture = words.Take()};
  if (property == Property::kColor) {
    const Color color = words.HexColor();
    return {{color.r, color.g, color.b}};
  }
  if (property != Property::kPosition && property != Property::kScale) return {{words.Number()}};
  const Vec2 vector = property == Property::kScale ? words.Scale() : words.Vector();
  return {{vector.x, vector.y}};
}

void ReadTrack(Words& words, Clip& clip) {
  Track track{.target = words.Take()};
  const std::string_view property = words.Take();
  const auto known = std::ranges::find(kProperties, property, [](const auto& row) { return row.first; });
  if (known == std::end(kProperties)) Fail("{} is not a property", Quoted(property));
  track.property = known->second;
  const auto same = [&track](const Track& other) {
    return other.target == track.target && other.property == track.property;
  };
  if (std::ranges::any_of(clip.tracks, same))
    Fail("the clip {} moves {} {} twice", Named(clip.name), Named(track.target), property);

  do {
    Track::Key key{.time = words.Number()};
    if (key.time < (track.keys.empty() ? 0 : track.keys.back().time)) Fail("the keys go back in time");
    key.value = ReadValue(words, track.property);
    const std::optional<Ease> ease = EaseNamed(words.Peek());
    if (ease) words.Take();
    key.ease = track.property == Property::kActive ? Ease::kStep : ease.value_or(Ease::kInOutSine);
    clip.length = std::max(clip.length, key.time);
    track.keys.push_back(key);
  } while (!words.AtEnd());
  clip.tracks.push_back(std::move(track));
}

void ReadEvent(Words& words, Clip& clip) {
  const Clip::Event event{words.Number(), words.Take()};
  if (event.time < 0) Fail("the event comes before the clip");
  clip.events.insert(std::ranges::upper_bound(clip.events, event.time, {}, &Clip::Event::time), event);
  clip.length = std::max(clip.length, event.time);
}

Clip ReadClipHeading(Words& words) {
  Clip clip{.name = words.Take()};
  if (words.NumberFollows()) clip.length = words.Number();
  if (clip.length < 0) Fail("the clip {} is shorter than nothing", Named(clip.name));
  clip.loops = words.TakeIf("loop");
  if (words.TakeIf("then")) clip.next = words.Take();
  return clip;
}

Bone ReadBone(Words& words) {
  Bone bone{.name = words.Take()};
  while (!words.AtEnd()) {
    const std::string_view word = words.Take();
    if (word == "on")
      bone.parent = words.Take();
    else if (word == "at")
      bone.position = words.Vector();
    else if (word == "turn")
      bone.rotation = words.Number();
    else if (word == "scale")
      bone.scale = words.Scale();
    else if (word == "picture")
      bone.picture = words.Take();
    else if (word == "offset")
      bone.offset = words.Vector();
    else if (word == "color")
      bone.color = words.HexColor().WithAlpha(bone.color.a);
    else if (word == "alpha")
      bone.color.a = words.Number();
    else if (word == "additive")
      bone.additive = true;
    else
      Fail("a bone has no {}", Quoted(word));
  }
  return bone;
}

ClipSet::Rule ReadRule(Words& words) {
  ClipSet::Rule rule{.parameter = words.Take(), .value = 1};
  if (words.TakeIf("=")) rule.value = words.WholeNumber();
  if (!words.TakeIf("play")) Fail("\"play\" is missing");
  rule.state = words.Take();
  return rule;
}

/// The names that the lines of one file have given, which may not come twice in it.
using OwnNames = std::vector<std::string_view>;

/// Adds `item`, or puts it in the place of an included one of its name.
template <class T>
T& Put(std::vector<T>& items, T item, OwnNames& own, std::string_view kind) {
  if (std::ranges::find(own, item.name) != own.end()) Fail("the {} {} comes twice", kind, Named(item.name));
  own.push_back(item.name);
  const auto same = std::ranges::find(items, item.name, &T::name);
  return same == items.end() ? items.emplace_back(std::move(item)) : *same = std::move(item);
}

/// Reads a set's file, and the files that it includes, into one `ClipSet`, and names the file of a fault.
class SetReader {
 public:
  SetReader(const PackagedFiles& files, ClipSet& set) : files_(files), set_(set) {}

  void ReadFile(std::string_view name, int depth) {
    const std::string file = fmt::format("animation/{}.anim", name);
    // An included name comes from the file, which may be damaged.
    const std::string path = Printable(file);
    std::optional<std::string> text = files_.Read(file);
    if (!text) {
      // Of an included set, the line that includes it is the fault, and so is named.
      if (depth > 0) Fail("there is no file {}", path);
      throw FileFault(fmt::format("there is no file {}", path));
    }
    if (depth > kDeepestInclusion) throw FileFault(fmt::format("{} includes itself", path));
    std::string_view rest = *set_.sources.emplace_back(std::make_shared<std::string>(std::move(*text)));
    paths_.push_back(path);
    // What an included file brings may be replaced, but not what this one has.
    OwnNames clips, bones;
    for (int number = 1; !rest.empty(); ++number) {
      const std::string_view line = rest.substr(0, rest.find('\n'));
      rest.remove_prefix(std::min(line.size() + 1, rest.size()));
      try {
        ReadLine(line, depth, clips, bones);
      } catch (const FileFault&) {
        throw;
      } catch (const GameError& error) {
        throw FileFault(fmt::format("{}:{}: {}", path, number, error.what()));
      }
    }
    clip_ = nullptr;
  }

  /// Every state that the set names is one of its clips, and every bone comes to a root.
  void CheckNames() const {
    const auto check_state = [this](std::string_view state) {
      if (!state.empty() && !set_.Find(state))
        throw FileFault(fmt::format("{}: there is no clip {}", PathOf(state), Named(state)));
    };
    check_state(set_.first_state);
    for (const Clip& clip : set_.clips) check_state(clip.next);
    for (const ClipSet::Rule& rule : set_.rules) check_state(rule.state);

    for (const Bone& bone : set_.bones) {
      std::size_t steps_up = 0;
      for (const Bone* above = &bone; !above->parent.empty();
           above = &set_.bones[set_.BoneIndex(above->parent)]) {
        if (set_.BoneIndex(above->parent) < 0 || ++steps_up > set_.bones.size()) {
          throw FileFault(
              fmt::format("{}: the bone {} hangs on nothing", PathOf(above->parent), Named(above->name)));
        }
      }
    }
  }

 private:
  void ReadLine(std::string_view line, int depth, OwnNames& clips, OwnNames& bones) {
    Words words(line);
    if (words.AtEnd()) return;
    if (line.starts_with(' ')) {
      if (clip_ == nullptr) Fail("an indented line belongs to a clip");
      words.TakeIf("event") ? ReadEvent(words, *clip_) : ReadTrack(words, *clip_);
    } else {
      clip_ = nullptr;
      ReadHeading(words, depth, clips, bones);
    }
    if (!words.AtEnd()) Fail("{} is not expected", Quoted(words.Peek()));
  }

  void ReadHeading(Words& words, int depth, OwnNames& clips, OwnNames& bones) {
    if (words.TakeIf("clip"))
      clip_ = &Put(set_.clips, ReadClipHeading(words), clips, "clip");
    else if (words.TakeIf("bone"))
      Put(set_.bones, ReadBone(words), bones, "bone");
    else if (words.TakeIf("when"))
      set_.rules.push_back(ReadRule(words));
    else if (words.TakeIf("start"))
      set_.first_state = words.Take();
    else if (words.TakeIf("include"))
      ReadFile(words.Take(), depth + 1);
    else if (words.TakeIf("cosmetic"))
      set_.cosmetic = true;
  }

  /// The file whose text holds `name`, a view into one of the sources.
  const std::string& PathOf(std::string_view name) const {
    for (size_t index = 0; index < set_.sources.size(); ++index) {
      const std::string& source = *set_.sources[index];
      const std::less_equal<const char*> at_or_before;
      if (at_or_before(source.data(), name.data()) &&
          at_or_before(name.data(), source.data() + source.size()))
        return paths_[index];
    }
    return paths_.front();
  }

  const PackagedFiles& files_;
  ClipSet& set_;
  /// Of each of the set's sources.
  std::vector<std::string> paths_;
  Clip* clip_ = nullptr;
};

}  // namespace

ClipSet ReadClipSet(const PackagedFiles& files, std::string_view name) {
  ClipSet set{.name = std::string(name)};
  SetReader reader(files, set);
  reader.ReadFile(name, 0);
  reader.CheckNames();
  return set;
}

}  // namespace tilva
