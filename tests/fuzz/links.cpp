// Links come from any program that can open a URL, and from the command line.
#include "Dovan/engine/routes/DeepLinkManager.h"
#include "tests/fuzz/FuzzInput.h"

extern "C" int LLVMFuzzerTestOneInput(const std::uint8_t* data, std::size_t size)
{
    const QUrl url(QString::fromUtf8(fuzzBytes(data, size)));
    if (const auto route = dovan::DeepLinkManager::routeForURL(url))
        (void)route->durationSeconds;
    (void)dovan::DeepLinkManager::sourceForURL(url);
    return 0;
}
