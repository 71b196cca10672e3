#include "Quillox/foundation/layout/Distribution.h"

#include <algorithm>
#include <numeric>

namespace quillox {

std::vector<int> distribute(int total, const std::vector<LengthRange>& ranges)
{
    const auto sharesAt = [&](int level) {
        std::vector<int> shares;
        shares.reserve(ranges.size());
        for (const auto& range : ranges)
            shares.push_back(std::max(range.least, std::min(level, range.most)));
        return shares;
    };
    const auto sum = [](const std::vector<int>& shares) { return std::accumulate(shares.begin(), shares.end(), 0LL); };

    // The highest common level that still fits.
    int level = 0;
    for (int highest = total; level < highest;) {
        const int middle = level + (highest - level + 1) / 2;
        if (sum(sharesAt(middle)) <= total)
            level = middle;
        else
            highest = middle - 1;
    }

    std::vector<int> shares = sharesAt(level);
    auto left = total - sum(shares);
    for (std::size_t index = 0; index < shares.size() && left > 0; ++index) {
        if (shares[index] == level && level < ranges[index].most) {
            ++shares[index];
            --left;
        }
    }
    return shares;
}

} // namespace quillox
