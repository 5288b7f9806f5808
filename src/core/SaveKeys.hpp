#pragma once

#include <string>
#include <string_view>

namespace madobe {

// The keys of the save. A per-slot key is its family's prefix and the slot in decimal without
// padding ("SIZE_NOW3", "ITEM20"); the families and their counts are one table in SaveKeys.cpp.
namespace SaveKeys {

inline constexpr std::string_view kMoney = "MONEY";
inline constexpr std::string_view kWater = "WATER";
inline constexpr std::string_view kWaterTime = "WATER_TIME";
inline constexpr std::string_view kPotted = "POTTED";
inline constexpr std::string_view kVol = "VOL";
inline constexpr std::string_view kAds = "ADS";
inline constexpr std::string_view kHori = "HORI";
inline constexpr std::string_view kSyokai = "SYOKAI";  // 初回: the first-launch marker
// when the observation bonus was last paid; older saves lack it (nothing counted yet)
inline constexpr std::string_view kBonus = "BONUS";

// per cactus slot 0-9
const std::string& Pict(int slot);
const std::string& X(int slot);
const std::string& Y(int slot);
const std::string& SizeNow(int slot);
const std::string& Kind(int slot);
const std::string& Time(int slot);
const std::string& Love(int slot);
const std::string& Rea(int slot);
// per item slot 0-20
const std::string& Item(int item);

}  // namespace SaveKeys

}  // namespace madobe
