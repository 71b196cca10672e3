// The store's lookup answers come from the network.
#include "ZebAppPortfolioCore/ZebAppStoreApp.h"
#include "tests/fuzz/FuzzInput.h"

extern "C" int LLVMFuzzerTestOneInput(const std::uint8_t* data, std::size_t size)
{
    if (const auto response = zeb::ZebAppStoreLookupResponse::fromJson(fuzzBytes(data, size)))
        (void)response->results.size();
    return 0;
}
