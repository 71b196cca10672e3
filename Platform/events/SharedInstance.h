// Gives a class a shared() accessor that hands out the instance which its owner made.
#pragma once

#include <QtGlobal>

namespace platform {

/// Derive `T` from `SharedInstance<T>`. The first living instance is the shared one; nothing is made on demand.
template<typename T>
class SharedInstance {
public:
    static T& shared()
    {
        if (!instance)
            qFatal("%s: there is no instance", Q_FUNC_INFO);
        return *static_cast<T*>(instance);
    }

protected:
    SharedInstance()
    {
        if (!instance)
            instance = this;
    }

    ~SharedInstance()
    {
        if (instance == this)
            instance = nullptr;
    }

private:
    Q_DISABLE_COPY_MOVE(SharedInstance)

    static inline SharedInstance* instance = nullptr;
};

} // namespace platform
