#pragma once

#include <string>

#include "foundation/tables/data_table.h"
#include "foundation/util/singleton.h"

namespace tilva {

enum class DatajieriType {
  Key,
  name,
  titleremark,
  name2,
  time1,
  imageid,
  taskid,
  taskimageid,
  count,
  reward
};

/// The festivals, in the order of their dates, and the tasks done in the one that is running. A festival runs
/// from a day before its time until two days after.
class Datajieri final : public DataTable<DatajieriType::reward>, public Singleton<Datajieri> {
 public:
  void Init() override;

  /// The running festival, or empty. Unless told to `refresh`, it stays with the one that it found last.
  std::string getHuodongID(bool refresh = false);
  /// The seconds left of a festival, or -1.
  int gettime1(const std::string& id) const;
  /// The keys of its description and its title, and the coins for ten tasks.
  std::string getname(const std::string& id) const { return GetKeyAndType(id, DatajieriType::name); }
  std::string getname2(const std::string& id) const { return GetKeyAndType(id, DatajieriType::name2); }
  int getreward(const std::string& id) const { return GetKeyAndType_Int(id, DatajieriType::reward); }

  int gettask() const;
  void addtask(int tasks = 1);

 private:
  std::string myHuodongID;
};

}  // namespace tilva
