// Loads code that needs a heavy library only when it is first used, so that Dovan stays small in the tray.
//
// A module is a file in a modules/ folder, built by dovan_module(). It implements one abstract interface and ends
// with DOVAN_MODULE(Interface, Implementation). It links none of Dovan's libraries, so its interface must be
// header-only and report through std::function rather than signals.
#pragma once

#include <QString>

#include <memory>

#define DOVAN_MODULE(Interface, Implementation)                                                                        \
    extern "C" Q_DECL_EXPORT void* dovanCreateModule()                                                                 \
    {                                                                                                                  \
        return static_cast<Interface*>(new Implementation);                                                            \
    }

namespace platform {

namespace detail {
void* createFromModule(const QString& name);
}

/// A new instance of the module's implementation, or null (and a log line) when the module cannot be loaded.
template<typename Interface>
std::unique_ptr<Interface> loadModule(const QString& name)
{
    return std::unique_ptr<Interface>(static_cast<Interface*>(detail::createFromModule(name)));
}

} // namespace platform
