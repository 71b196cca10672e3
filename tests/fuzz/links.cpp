// Links come from any program that can open a URL, and from the command line.
#include "Dovan/engine/routes/DeepLinkManager.h"
#include "tests/fuzz/FuzzInput.h"

extern "C" int LLVMFuzzerTestOneInput(const std::uint8_t* data, std::size_t size)
{
    const QUrl url(QString::fromUtf8(fuzzBytes(data, size)));
    const auto route = dovan::DeepLinkManager::routeForURL(url);
    if (route)
        (void)route->durationSeconds;
    // The command line says why for every link that gives no route, and for some that do.
    const auto fault = dovan::DeepLinkManager::faultOf(url);
    if (!route && !fault)
        __builtin_trap();
    if (fault)
        (void)dovan::DeepLinkManager::description(*fault);
    (void)dovan::DeepLinkManager::sourceForURL(url);
    return 0;
}
