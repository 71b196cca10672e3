// Shares a length among the items of a row or column.
#pragma once

#include <vector>

namespace quillox {

struct LengthRange {
    int least = 0;
    int most = 0;
};

/// Equal shares as far as each item's range allows. They add up to `total` whenever the ranges can.
std::vector<int> distribute(int total, const std::vector<LengthRange>& ranges);

} // namespace quillox
