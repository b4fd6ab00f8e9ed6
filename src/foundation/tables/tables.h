#pragma once

#include "foundation/tables/data_table.h"
#include "foundation/util/singleton.h"

namespace tilva {

enum class DataGameAudioType { Key, name };
/// Sound ids and the clips that they play.
struct DataGameAudio final : DataTable<DataGameAudioType::name, Lookups::kLenient>, Singleton<DataGameAudio> {
  void Init() override { Load("DataGameAudio"); }
};

enum class DataShopProductType { key, name, jiage, appstore, oppovovp, xiaomi, huawei, GooglePay };
/// What can be bought. `jiage` is the price in dollars; the other columns are each store's id for it.
struct DataShopProduct final : DataTable<DataShopProductType::GooglePay>, Singleton<DataShopProduct> {
  void Init() override { Load("DataShopProduct"); }
};

/// One item of a product and its amount.
struct ProDuctS {
  int ID = 0;
  int Count = 0;
};

enum class DataProductSType { index, DataShopProductKey, ReardID, quantity };
/// The items that each product grants.
struct DataProductS final : DataTable<DataProductSType::quantity>, Singleton<DataProductS> {
  void Init() override { Load("DataProductS"); }

  /// The items of a product, in table order.
  std::vector<ProDuctS> GetList(std::string_view key) const;
};

enum class DataSignType { Key, RewardId, RewardCount, AdsCount, r };
/// Rewards of the seven sign-in days.
struct DataSign final : DataTable<DataSignType::r>, Singleton<DataSign> {
  void Init() override { Load("DataSign"); }
};

enum class DataCatTaskType { ID, TaskInfo, TaskType, TaskNum, TaskReward };
/// The cat's daily tasks.
struct DataCatTask final : DataTable<DataCatTaskType::TaskReward>, Singleton<DataCatTask> {
  void Init() override { Load("DataCatTask"); }
};

enum class DataPropsCoinType { Key, _1, _2, _3 };
/// Coin prices of the three booster packs.
struct DataPropsCoin final : DataTable<DataPropsCoinType::_3>, Singleton<DataPropsCoin> {
  void Init() override { Load("DataPropsCoin"); }
};

enum class DataMapConfigType { Key, MAPID, MainID, nameS, StarCount, Order, Task };
/// The areas of the star map.
struct DataMapConfig final : DataTable<DataMapConfigType::Task>, Singleton<DataMapConfig> {
  void Init() override { Load("DataMapConfig"); }
};

enum class DataMapBtnConfType { id, mapid, x, y };
/// Where the map's level buttons stand.
struct DataMapBtnConf final : DataTable<DataMapBtnConfType::y, Lookups::kLenientNumbers>,
                              Singleton<DataMapBtnConf> {
  void Init() override { Load("DataMapBtnConf"); }
};

enum class DataSkeloType { Key, SkeloAnimName, Anim, Loop, Layer };
/// Items that are shown as rigs.
struct DataSkelo final : DataTable<DataSkeloType::Layer>, Singleton<DataSkelo> {
  void Init() override { Load("DataSkelo"); }
};

enum class DataKeyType { Key, OutKey };
/// The text key of each tutorial step.
struct DataKey final : DataTable<DataKeyType::OutKey>, Singleton<DataKey> {
  void Init() override { Load("DataKey"); }
};

}  // namespace tilva
