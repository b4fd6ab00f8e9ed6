// The commands that act on the machine around the game: its store, clock, pointer, keyboard and screen.

#include <cctype>
#include <climits>

#include "devtools/drive/commands.h"
#include "engine/core/errors.h"
#include "engine/time/game_time.h"
#include "foundation/bridge/bridge.h"

namespace tilva::command {
namespace {

// A week in seconds, 604800. Wait compares its seconds with it directly, and Frames compares with
// it times the frame rate.
constexpr double kLongestWait = 7 * 24 * 60 * 60;

// Names match whole and with their case, so "escape" finds nothing. Enter and Return are two names
// of one key. Letters and digits are missing here because KeyNamed turns them into keys itself.
constexpr std::pair<std::string_view, Key> kKeyNames[] = {
    {"Alt", Key::kAlt},       {"Backspace", Key::kBackspace}, {"Control", Key::kControl},
    {"Delete", Key::kDelete}, {"Down", Key::kDown},           {"End", Key::kEnd},
    {"Enter", Key::kEnter},   {"Escape", Key::kEscape},       {"Home", Key::kHome},
    {"Left", Key::kLeft},     {"Return", Key::kEnter},        {"Right", Key::kRight},
    {"Shift", Key::kShift},   {"Space", Key::kSpace},         {"Tab", Key::kTab},
    {"Up", Key::kUp},
};

Key KeyNamed(const std::string& name) {
  // Unsigned, because isalnum and toupper are undefined for the negative values that a plain char
  // may hold for a byte outside ASCII.
  const unsigned char first = name.front();
  // Upper-casing makes "a" and "A" the same key.
  if (name.size() == 1 && std::isalnum(first)) return KeyOf(static_cast<char>(std::toupper(first)));
  for (const auto& [known, key] : kKeyNames) {
    if (known == name) return key;
  }
  Fail("there is no key named {}", name);
}

// The spelling chooses the stored type: "5" in quotes becomes a string, 5.0 a float and 5 an
// integer.
SettingsStore::Value ParseValue(const std::string& text) {
  // With exceptions off, malformed text gives a discarded value, which is neither string nor
  // number, so it ends in the same failure as true or [1].
  const Json value = Json::parse(text, nullptr, /*allow_exceptions=*/false);
  if (value.is_string()) return value.get<std::string>();
  if (!value.is_number()) Fail("{} is not a JSON number or string", text);
  if (value.is_number_float()) return value.get<float>();
  // The parser holds integers without a minus sign as unsigned. One above 9223372036854775807
  // would turn negative in the conversion to int64_t below.
  if (value.is_number_unsigned() && value.get<uint64_t>() > uint64_t{INT64_MAX}) {
    Fail("{} is too large for a stored integer", text);
  }
  return value.get<int64_t>();
}

/// The button that a tap or a drag uses: the primary one unless a last word names another.
PointerButton ButtonNamed(Arguments& arguments) {
  // Looks at what is left of the line, so the caller has to take its points first.
  if (arguments.WordsLeft() == 0) return PointerButton::kPrimary;
  const std::string name = arguments.Word();
  if (name == "right") return PointerButton::kSecondary;
  if (name == "middle") return PointerButton::kMiddle;
  Fail("the button is right or middle, not {}", name);
}

}  // namespace

void Set(const CommandCall& call) {
  const std::string key = call.arguments.Word();
  // The value is the whole rest of the line, so a string may hold spaces. A value that does not
  // parse fails before the store is touched.
  call.game.store().Set(key, ParseValue(call.arguments.Rest()));
  call.game.store().Commit();
}

void Get(const CommandCall& call) {
  const SettingsStore::Values& values = call.game.store().values();
  const auto found = values.find(call.arguments.Word());
  // Asking for the member creates it as null, so a key that is not stored is answered with null
  // and not with a missing field.
  Json& value = call.answer["value"];
  if (found == values.end()) return;
  std::visit([&](const auto& stored) { value = stored; }, found->second);
  // Widened as it is, 0.1 would be answered as 0.10000000149.
  if (const float* number = std::get_if<float>(&found->second)) value = std::stod(fmt::format("{}", *number));
}

void Wait(const CommandCall& call) {
  const double seconds = call.arguments.Seconds();
  if (seconds > kLongestWait) Fail("that is too long to wait; move the clock instead");
  call.game.Run(seconds);
}

void Frames(const CommandCall& call) {
  const int frames = call.arguments.Integer();
  if (frames < 0) Fail("a count of frames is not negative");
  // The product is a double, so the limit cannot overflow an int.
  if (frames > kLongestWait * kFramesPerSecond) Fail("that is too long to wait; move the clock instead");
  call.game.Step(frames);
  call.answer["frame"] = FrameNumber();
}

// For spans longer than Wait and Frames take: the clock moves by the seconds and no frame is
// stepped here.
void Clock(const CommandCall& call) { call.game.clock().Advance(call.arguments.Seconds()); }

void Restart(const CommandCall& call) { call.game.Restart(); }

void Tap(const CommandCall& call) {
  const Vec2 point = call.arguments.Point();
  call.game.Tap(point, ButtonNamed(call.arguments));
}

void Drag(const CommandCall& call) {
  // The points are taken in statements of their own, since C++ leaves open the order in which call
  // arguments are evaluated, and inside the call to Drag the two could be swapped.
  const Vec2 from = call.arguments.Point();
  const Vec2 to = call.arguments.Point();
  call.game.Drag(from, to, ButtonNamed(call.arguments));
}

void MovePointer(const CommandCall& call) { call.game.Point(call.arguments.Point()); }

void Wheel(const CommandCall& call) { call.game.Wheel(static_cast<float>(call.arguments.Number())); }

void PressKey(const CommandCall& call) { call.game.PressKey(KeyNamed(call.arguments.Word())); }

void Type(const CommandCall& call) { call.game.Type(call.arguments.Rest()); }

void PhoneCallback(const CommandCall& call) {
  call.game.Boot();
  // The first word is the callback's name, and the rest of the line goes to it as one text. When
  // Receive returns false, the command fails.
  const std::string name = call.arguments.Word();
  if (!tlivamatchAPI::Receive(name, call.arguments.Rest())) Fail("there is no callback named {}", name);
}

void Server(const CommandCall& call) {
  const std::string url = call.arguments.Word();
  if (!url.starts_with("http://") && !url.starts_with("https://"))
    Fail("{} is not an http or https address", url);
  // As the settings file has it: scheme and host, no trailing slash.
  call.game.PointServersAt(url.ends_with('/') ? url.substr(0, url.size() - 1) : url);
}

void Shot(const CommandCall& call) {
  call.game.SaveShot(call.arguments.Rest());
  call.answer["draw_calls"] = call.game.DrawCalls();
}

}  // namespace tilva::command
