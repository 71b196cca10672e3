// The application of a process that does one command and ends.
#pragma once

#include <QCoreApplication>

namespace platform {

/// A QCoreApplication that first makes Qt's table of registered types, so that the table outlasts the bus
/// connections: both are taken down at exit, in the reverse order of their making, and the connections' thread may
/// still read a late message then. Made the other way round, it found the types gone and said so on standard error.
class CommandApplication {
public:
    CommandApplication(int& argc, char** argv);

private:
    QCoreApplication m_application;
};

} // namespace platform
