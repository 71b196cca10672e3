// Links come from any program that can open a URL, and from the command line.
#include "Dovan/engine/routes/DeepLinkManager.h"
#include "tests/fuzz/FuzzInput.h"

extern "C" int LLVMFuzzerTestOneInput(const std::uint8_t* data, std::size_t size)
{
    const QUrl url(QString::fromUtf8(fuzzBytes(data, size)));
    const auto route = dovan::DeepLinkManager::routeForURL(url);
    if (route)
        (void)route->durationSeconds;
    // The command line says why exactly for the links that give no route.
    if (const auto fault = dovan::DeepLinkManager::faultOf(url); fault.has_value() == route.has_value())
        __builtin_trap();
    else if (fault)
        (void)dovan::DeepLinkManager::description(*fault);
    (void)dovan::DeepLinkManager::sourceForURL(url);
    return 0;
}
