#include "Dovan/shell/entry/Commands.h"

#include <QStringList>

int main(int argc, char** argv)
{
    QStringList arguments;
    for (int index = 1; index < argc; ++index)
        arguments.append(QString::fromLocal8Bit(argv[index]));
    return static_cast<int>(dovan::runCommand(dovan::parseCommandLine(arguments), argv));
}
