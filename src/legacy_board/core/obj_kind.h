#pragma once

// A level names what stands in a cell by a key ("NXN", "NDJ3", "NWJJA2"). The board reads each key once
// into a kind, and asks the kind's family, letter and form from then on. These are the key rules.

#include <cstdint>
#include <string_view>

namespace tilva::legacy {

/// The layer of a level cell that a key is read from.
enum class KeyLayer : uint8_t { Piece, Cover, Under, Floor, Collect };

/// What one rule of the board serves, whatever the stage, colour or direction.
enum class Family : uint8_t {
  Unknown,
  Empty,
  // Pieces.
  Random,
  Colour,
  LikeColour,
  ColourBomb,
  Fish,
  Shell,
  Star,
  Urchin,
  Mud,
  Frog,
  SearchBox,
  Anchor,
  Blaster,
  Basket,
  Plates,
  Glass,
  Piggy,
  GrassCrate,
  Pan,
  Oyster,
  Lamp,
  Crusher,
  Pipe,
  SlotBox,
  DynamiteBox,
  Potion,
  ThreeStage,
  Shard,
  Ufo,
  Mail,
  Gift,
  BowTieBox,
  Hat,
  Spreader,
  Grower,
  Ball,
  Collector,
  Jelly,
  Pig,
  Rock,
  Crate,
  FlowerBed,
  Seashell,
  ColourCrate,
  PearlOyster,
  BowTie,
  Coin,
  Barnacle,
  // Covers.
  Honey,
  TileCover,
  Crust,
  Net,
  Chain,
  Curtain,
  Lock,
  PlainLock,
  // Under-layers.
  Sand,
  SpreadingJelly,
  Grass,
  ShortGrass,
  Ice,
  // Floors.
  Tile,
  Exit,
  KeptEmpty,
  NoCell,
  Outside,
  SpawnHole,
  FallThrough,
  // Collect pieces.
  Animal,
  // What a refill spawns in place of a piece, which becomes a special as it comes in.
  AnySpecial,
  CrossOrBomb,
  AnyLine,
  /// The special of its form.
  SpecialOfForm,
};

/// A key as the board understands it. Every key that the rules read has one kind of its own, so two kinds
/// are equal exactly when their keys are; a key that no rule reads is of the family `Unknown`.
struct ObjKind {
  static constexpr int8_t kNoForm = -1;

  Family family = Family::Unknown;
  /// The letter after the family's: a colour ('A' to 'F'), or the way a collect piece lies. 0 for none.
  char letter = 0;
  /// The number that the key ends in (a stage, a direction, a colour), or `kNoForm`.
  int8_t form = kNoForm;
  KeyLayer layer = KeyLayer::Piece;

  constexpr bool Is(Family of) const { return family == of; }
  /// A lock of a lettered chain, or a plain one.
  constexpr bool IsLock() const { return family == Family::Lock || family == Family::PlainLock; }
  constexpr bool operator==(const ObjKind&) const = default;
};

namespace key_rules {

/// A family's letters on one layer, and whether one more letter, a colour or a way, follows them.
struct Rule {
  KeyLayer layer;
  std::string_view letters;
  Family family;
  bool lettered = false;
};

constexpr Rule kRules[] = {
    {KeyLayer::Piece, "N", Family::Empty},
    {KeyLayer::Piece, "@", Family::Random},
    {KeyLayer::Piece, "", Family::Colour, true},
    {KeyLayer::Piece, "G", Family::ColourBomb},
    {KeyLayer::Piece, "H", Family::Fish},
    {KeyLayer::Piece, "J", Family::Shell},
    {KeyLayer::Piece, "S", Family::Star},
    {KeyLayer::Piece, "YU", Family::Urchin},
    {KeyLayer::Piece, "MB", Family::Mud},
    {KeyLayer::Piece, "NQW", Family::Frog},
    {KeyLayer::Piece, "NFD", Family::SearchBox},
    {KeyLayer::Piece, "NFD", Family::SearchBox, true},
    {KeyLayer::Piece, "NXN", Family::Anchor},
    {KeyLayer::Piece, "MFG", Family::Blaster},
    {KeyLayer::Piece, "CM", Family::Basket},
    {KeyLayer::Piece, "NPANZI", Family::Plates},
    {KeyLayer::Piece, "NBQL", Family::Glass},
    {KeyLayer::Piece, "NTM", Family::Piggy},
    {KeyLayer::Piece, "NCX", Family::GrassCrate},
    {KeyLayer::Piece, "NNT", Family::Pan},
    {KeyLayer::Piece, "NBZ", Family::Oyster},
    {KeyLayer::Piece, "NCD", Family::Lamp},
    {KeyLayer::Piece, "NDJ", Family::Crusher},
    {KeyLayer::Piece, "NXDJ", Family::Pipe},
    {KeyLayer::Piece, "NYS", Family::SlotBox},
    {KeyLayer::Piece, "NBP", Family::DynamiteBox},
    {KeyLayer::Piece, "NNW", Family::Potion},
    {KeyLayer::Piece, "NTGH", Family::ThreeStage},
    {KeyLayer::Piece, "TGH", Family::Shard},
    {KeyLayer::Piece, "NFEID", Family::Ufo},
    {KeyLayer::Piece, "NE", Family::Mail},
    {KeyLayer::Piece, "NGT", Family::Gift},
    {KeyLayer::Piece, "NHDJ", Family::BowTieBox},
    {KeyLayer::Piece, "NMAOZI", Family::Hat},
    {KeyLayer::Piece, "NNG", Family::Spreader},
    {KeyLayer::Piece, "NYC", Family::Grower},
    {KeyLayer::Piece, "MQ", Family::Ball},
    {KeyLayer::Piece, "NWJJ", Family::Collector, true},
    {KeyLayer::Piece, "NJD", Family::Jelly},
    {KeyLayer::Piece, "NPIG", Family::Pig},
    {KeyLayer::Piece, "NHP", Family::Rock},
    {KeyLayer::Piece, "NZZ", Family::Crate},
    {KeyLayer::Piece, "NZHUA", Family::FlowerBed},
    {KeyLayer::Piece, "SJ", Family::Seashell},
    {KeyLayer::Piece, "NMB", Family::ColourCrate},
    {KeyLayer::Piece, "NMB", Family::ColourCrate, true},
    {KeyLayer::Piece, "NBS", Family::PearlOyster},
    {KeyLayer::Piece, "NDL", Family::BowTie},
    {KeyLayer::Piece, "NGB", Family::Coin},
    {KeyLayer::Piece, "NST", Family::Barnacle},
    {KeyLayer::Piece, "SKILL", Family::AnySpecial},
    {KeyLayer::Piece, "SKILLX", Family::CrossOrBomb},
    {KeyLayer::Piece, "SKILLHV", Family::AnyLine},
    {KeyLayer::Piece, "SKILL_", Family::SpecialOfForm},
    {KeyLayer::Cover, "N", Family::Empty},
    {KeyLayer::Cover, "B", Family::Honey},
    {KeyLayer::Cover, "NHTOP", Family::TileCover},
    {KeyLayer::Cover, "A", Family::Crust},
    {KeyLayer::Cover, "NWK", Family::Net},
    {KeyLayer::Cover, "NTS", Family::Chain},
    {KeyLayer::Cover, "CL", Family::Curtain},
    {KeyLayer::Cover, "NSUOX", Family::Lock},
    {KeyLayer::Cover, "NSUOX", Family::Lock, true},
    {KeyLayer::Cover, "NSUO", Family::PlainLock},
    {KeyLayer::Cover, "NSUO", Family::PlainLock, true},
    {KeyLayer::Under, "N", Family::Empty},
    {KeyLayer::Under, "D", Family::Sand},
    {KeyLayer::Under, "NDD", Family::SpreadingJelly},
    {KeyLayer::Under, "NDC", Family::Grass},
    {KeyLayer::Under, "NZC", Family::ShortGrass},
    {KeyLayer::Under, "ICE", Family::Ice},
    {KeyLayer::Floor, "X", Family::Tile},
    {KeyLayer::Floor, "W", Family::Exit},
    {KeyLayer::Floor, "K", Family::KeptEmpty},
    {KeyLayer::Floor, "N", Family::NoCell},
    {KeyLayer::Floor, "E", Family::Outside},
    {KeyLayer::Floor, "D", Family::SpawnHole},
    {KeyLayer::Floor, "V", Family::FallThrough},
    {KeyLayer::Collect, "N", Family::Empty},
};

/// The key of an empty cell on every layer; on the collect layer, the one key that is no animal.
constexpr std::string_view kEmptyKey = "N";
/// The suffix by which a piece counts as the colour before it.
constexpr std::string_view kLikeColourMark = "_B";
/// A collect piece: "C", its number of cells and, for some, the way it lies.
constexpr char kAnimalLetter = 'C';
constexpr int kMostForm = 99;

constexpr bool IsDigit(char c) { return c >= '0' && c <= '9'; }
constexpr bool IsColour(char c) { return c >= 'A' && c <= 'F'; }

/// The form that `digits` spells, or -2 when it spells none a key has.
constexpr int FormOf(std::string_view digits) {
  if (digits.empty()) return ObjKind::kNoForm;
  if (digits.size() > 2 || (digits.size() > 1 && digits[0] == '0')) return -2;
  int form = 0;
  for (const char c : digits) {
    if (!IsDigit(c)) return -2;
    form = form * 10 + (c - '0');
  }
  return form <= kMostForm ? form : -2;
}

constexpr ObjKind AnimalOf(std::string_view key) {
  const ObjKind unknown{.layer = KeyLayer::Collect};
  if (key.size() < 2 || key[0] != kAnimalLetter) return unknown;
  const bool lies = key.size() == 3 && !IsDigit(key.back());
  const int form = FormOf(key.substr(1, lies ? 1 : std::string_view::npos));
  if (form < 0) return unknown;
  return {Family::Animal, lies ? key.back() : char{0}, static_cast<int8_t>(form), KeyLayer::Collect};
}

}  // namespace key_rules

/// The kind of `key`, read from a cell of `layer`.
constexpr ObjKind KindOf(std::string_view key, KeyLayer layer) {
  using namespace key_rules;
  if (layer == KeyLayer::Collect && key != kEmptyKey) return AnimalOf(key);
  const ObjKind unknown{.layer = layer};
  if (layer == KeyLayer::Piece && key.size() == 1 + kLikeColourMark.size() && IsColour(key[0]) &&
      key.ends_with(kLikeColourMark)) {
    return {Family::LikeColour, key[0], ObjKind::kNoForm, layer};
  }
  size_t letters = 0;
  while (letters < key.size() && !IsDigit(key[letters])) ++letters;
  const int form = FormOf(key.substr(letters));
  if (form < -1) return unknown;
  for (const Rule& rule : kRules) {
    if (rule.layer != layer) continue;
    const size_t own = rule.letters.size() + (rule.lettered ? 1 : 0);
    if (own != letters || !key.starts_with(rule.letters)) continue;
    const char letter = rule.lettered ? key[own - 1] : char{0};
    if (rule.lettered && !IsColour(letter)) continue;
    return {rule.family, letter, static_cast<int8_t>(form), layer};
  }
  return unknown;
}

constexpr ObjKind PieceKind(std::string_view key) { return KindOf(key, KeyLayer::Piece); }
constexpr ObjKind CoverKind(std::string_view key) { return KindOf(key, KeyLayer::Cover); }
constexpr ObjKind UnderKind(std::string_view key) { return KindOf(key, KeyLayer::Under); }
constexpr ObjKind FloorKind(std::string_view key) { return KindOf(key, KeyLayer::Floor); }

/// The kinds that the board's rules name one by one.
namespace kinds {

// Pieces.
inline constexpr ObjKind kNone = PieceKind("N");
inline constexpr ObjKind kRandom = PieceKind("@");
inline constexpr ObjKind kColourBomb = PieceKind("G");
/// The colour that the hat turns plain pieces into.
inline constexpr ObjKind kHatColour = PieceKind("E");
inline constexpr ObjKind kFish = PieceKind("H");
inline constexpr ObjKind kShell = PieceKind("J");
inline constexpr ObjKind kLastStar = PieceKind("S4");
inline constexpr ObjKind kLastUrchin = PieceKind("YU1");
inline constexpr ObjKind kMud = PieceKind("MB");
inline constexpr ObjKind kFrog = PieceKind("NQW");
inline constexpr ObjKind kSearchBox = PieceKind("NFD");
inline constexpr ObjKind kOpenSearchBox = PieceKind("NFD2");
inline constexpr ObjKind kAnchor = PieceKind("NXN");
inline constexpr ObjKind kBlaster = PieceKind("MFG1");
inline constexpr ObjKind kBasket = PieceKind("CM");
inline constexpr ObjKind kPlates = PieceKind("NPANZI");
inline constexpr ObjKind kGlass = PieceKind("NBQL");
inline constexpr ObjKind kPiggy = PieceKind("NTM");
inline constexpr ObjKind kGrassCrate = PieceKind("NCX");
inline constexpr ObjKind kPan = PieceKind("NNT");
inline constexpr ObjKind kCopperPan = PieceKind("NNT2");
inline constexpr ObjKind kOyster = PieceKind("NBZ");
inline constexpr ObjKind kOyster2 = PieceKind("NBZ2");
inline constexpr ObjKind kFirstLamp = PieceKind("NCD1");
inline constexpr ObjKind kSlotBox = PieceKind("NYS");
inline constexpr ObjKind kDynamiteBox = PieceKind("NBP");
inline constexpr ObjKind kPotion = PieceKind("NNW");
inline constexpr ObjKind kThreeStage = PieceKind("NTGH");
inline constexpr ObjKind kShard = PieceKind("TGH1");
inline constexpr ObjKind kUfo = PieceKind("NFEID");
inline constexpr ObjKind kMail = PieceKind("NE");
inline constexpr ObjKind kGift = PieceKind("NGT");
inline constexpr ObjKind kOpenBowTieBox = PieceKind("NHDJ1");
inline constexpr ObjKind kShutBowTieBox = PieceKind("NHDJ2");
inline constexpr ObjKind kHat = PieceKind("NMAOZI");
inline constexpr ObjKind kSpreader = PieceKind("NNG");
inline constexpr ObjKind kSpentSpreader = PieceKind("NNG2");
inline constexpr ObjKind kGrower = PieceKind("NYC");
inline constexpr ObjKind kBall = PieceKind("MQ");
inline constexpr ObjKind kJelly = PieceKind("NJD");
inline constexpr ObjKind kLastRock = PieceKind("NHP1");
inline constexpr ObjKind kRock = PieceKind("NHP2");
inline constexpr ObjKind kFullCrate = PieceKind("NZZ3");
inline constexpr ObjKind kLastCrate = PieceKind("NZZ1");
inline constexpr ObjKind kLastFlowerBed = PieceKind("NZHUA1");
inline constexpr ObjKind kFlowerBed = PieceKind("NZHUA2");
/// The last stage of each of the two seashells.
inline constexpr ObjKind kLastSeashell = PieceKind("SJ5");
inline constexpr ObjKind kLastSecondSeashell = PieceKind("SJ10");
inline constexpr ObjKind kOpenBowTie = PieceKind("NDL1");
inline constexpr ObjKind kShutBowTie = PieceKind("NDL2");
inline constexpr ObjKind kCoin = PieceKind("NGB");
/// What a refill spawns in place of a piece.
inline constexpr ObjKind kAnySpecial = PieceKind("SKILL");
inline constexpr ObjKind kCrossOrBomb = PieceKind("SKILLX");

// Covers.
inline constexpr ObjKind kNoCover = CoverKind("N");
inline constexpr ObjKind kThinHoney = CoverKind("B");
inline constexpr ObjKind kThickHoney = CoverKind("B1");
inline constexpr ObjKind kTileCover = CoverKind("NHTOP");
inline constexpr ObjKind kNet = CoverKind("NWK");
inline constexpr ObjKind kChain = CoverKind("NTS");
inline constexpr ObjKind kChains = CoverKind("NTS1");
inline constexpr ObjKind kCurtainHead = CoverKind("CL1");

// Under-layers.
inline constexpr ObjKind kNoUnder = UnderKind("N");
inline constexpr ObjKind kSand = UnderKind("D");
inline constexpr ObjKind kSpreadingJelly = UnderKind("NDD1");
inline constexpr ObjKind kLastGrass = UnderKind("NDC1");
inline constexpr ObjKind kGrass = UnderKind("NDC2");
inline constexpr ObjKind kShortGrass = UnderKind("NZC1");

// Floors.
inline constexpr ObjKind kNoCell = FloorKind("N");
inline constexpr ObjKind kOutside = FloorKind("E");
inline constexpr ObjKind kKeptEmpty = FloorKind("K");
inline constexpr ObjKind kSpawnHole = FloorKind("D");
inline constexpr ObjKind kExit = FloorKind("W");

}  // namespace kinds

}  // namespace tilva::legacy
