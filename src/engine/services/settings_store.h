#pragma once

#include <cstdint>
#include <map>
#include <set>
#include <string>
#include <string_view>
#include <variant>

namespace tilva {

/// The typed values that survive a restart. They are read from memory, and each frame's changes are
/// committed together, so a killed game never keeps half a purchase. This class alone keeps them in memory
/// only; one derived from it puts them on disk.
class SettingsStore {
 public:
  /// Every integer is kept in 64 bits, as times after 2038 need.
  using Value = std::variant<int64_t, float, std::string>;
  using Values = std::map<std::string, Value, std::less<>>;
  using Keys = std::set<std::string, std::less<>>;

  virtual ~SettingsStore() = default;

  /// A key that is absent, or holds another type, reads as `fallback`. An integer beyond `int` reads as the
  /// nearest that `int` has.
  int GetInt(std::string_view key, int fallback = 0) const;
  int64_t GetInt64(std::string_view key, int64_t fallback = 0) const;
  float GetFloat(std::string_view key, float fallback = 0) const;
  std::string GetString(std::string_view key, std::string_view fallback = "") const;
  bool Has(std::string_view key) const { return values_.contains(key); }
  const Values& values() const { return values_; }

  void SetInt(std::string_view key, int64_t value) { Set(key, value); }
  void SetFloat(std::string_view key, float value) { Set(key, value); }
  void SetString(std::string_view key, std::string_view value) { Set(key, std::string(value)); }
  void Set(std::string_view key, Value value);
  void Remove(std::string_view key);
  void RemoveAll();

  /// The engine's last step of a frame. Changes that could not be saved are offered again the next time.
  void Commit();
  /// After a purchase or a grant: once this frame's changes are saved, the copy is brought up to them too,
  /// so that a restored copy never lacks what was paid for.
  void KeepCopyAfterCommit() { copy_due_ = true; }
  /// After a commit, at a scene change and when the app goes to the background: brings the files on disk
  /// up to the last commit, and keeps a copy of them to go back to should they be damaged.
  virtual void Checkpoint() {}

 protected:
  /// Takes the values found on disk.
  void Load(Values values) { values_ = std::move(values); }

 private:
  /// Saves all of the `changed` keys or none, and tells which. A key that is not in `values()` was removed.
  virtual bool Save(const Keys& /*changed*/) { return true; }
  /// Ends every `Commit`, whether or not anything changed.
  virtual void AfterCommit() {}

  template <class T>
  const T* Find(std::string_view key) const;

  Values values_;
  Keys changed_;
  bool copy_due_ = false;
};

}  // namespace tilva
