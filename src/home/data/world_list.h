#pragma once

#include <string_view>

namespace tilva {

/// The made-up players of the world leaderboard, best first, each as "id,name,,level|".
inline constexpr std::string_view kBuiltInWorldList =
    "a4195,Marisol,,530|a5884,TideTom,,511|a8694,Pearlie,,510|"
    "4e5a3a26-d18a-669a-5af8-4e6b4f596727_592,Okko,,503|"
    "7b3120df-2f4d-4c86-50d7-d13fb2489191_583,Brinna,,503|"
    "419521fe-0e97-9cf3-2d16-34b4b4653252_123,Yusuf_K,,503|a859,Wavelet,,415|a2579,Dagny,,415|"
    "a1864,MrKelp,,331|a6101,Ilse,,320|a7695,Tomoki,,315|a4049,SaltyJo,,314|a6248,Nerea,,311|"
    "a8918,Bodhi,,311|a1680,Finbar77,,310|a9413,Zuzana,,282|a4095,Quillon,,214|a224,Amara,,213|"
    "a3560,Driftwood,,211|a6697,Petya,,211|a4589,Loulou,,210|a2993,Haruto,,210|a6390,Shelby,,210|"
    "a2624,Imani,,195|a1188,Gus_Gus,,190|a2283,Oona,,178|a7298,Ravindra,,175|a2085,Minnow,,174|"
    "a2176,Teodor,,167|a39,Calla,,163|a97,BigWhelk,,156|a3441,Sunniva,,152|a3540,Paolo,,144|"
    "a2727,Wren,,141|a2737,Kalani,,135|a4749,Ottilie,,135|a5148,Jun_Ho,,133|a3268,Skipper,,133|"
    "a8844,Noor,,132|a3365,Emeric,,132|a2986,Lagoon9,,121|a3235,Tavish,,121|a6288,Mireille,,119|"
    "a4905,Bubba_B,,118|a363,Anouk,,118|a5927,Kofi,,115|a6807,Seabright,,115|a2729,Linnea,,115|"
    "a2397,Dmitri,,115|a4332,Pip,,114|";

}  // namespace tilva
