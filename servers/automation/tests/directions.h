// The text languages and directions the tests name, numbered as the
// application numbers them.
#pragma once

#include <cstdint>

#include "options/direction_list.h"

namespace lingoport {

inline constexpr int32_t kEs = 0, kEn = 1, kIt = 2, kDe = 3;
inline constexpr int32_t kEs2En = MakeTrdLang(kEs, kEn);
inline constexpr int32_t kEn2Es = MakeTrdLang(kEn, kEs);
inline constexpr int32_t kEs2It = MakeTrdLang(kEs, kIt);
inline constexpr int32_t kIt2Es = MakeTrdLang(kIt, kEs);
inline constexpr int32_t kEn2It = MakeTrdLang(kEn, kIt);
inline constexpr int32_t kIt2En = MakeTrdLang(kIt, kEn);
inline constexpr int32_t kIt2De = MakeTrdLang(kIt, kDe);
inline constexpr int32_t kDe2It = MakeTrdLang(kDe, kIt);
inline constexpr int32_t kEn2De = MakeTrdLang(kEn, kDe);

}  // namespace lingoport
