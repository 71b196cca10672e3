// The preference under which the font of all Dovan's views is stored.
#pragma once

namespace dovan {

inline constexpr auto typographyStorageKey = "dev.brenvale.dovan.typography";

} // namespace dovan
