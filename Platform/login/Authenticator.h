// The blocking password check that the PAM module provides. For Platform/ only.
#pragma once

#include <QByteArray>

namespace platform {

class Authenticator {
public:
    virtual ~Authenticator() = default;

    virtual bool authenticate(const QByteArray& userName, QByteArrayView password) = 0;
};

} // namespace platform
