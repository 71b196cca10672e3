#include "Platform/desktop/Browser.h"

#include <QCoroProcess>
#include <QProcess>
#include <QStandardPaths>

namespace platform {

QCoro::Task<bool> openInBrowser(QUrl page, QString opener, std::chrono::milliseconds patience)
{
    if (!page.isValid() || page.isRelative())
        co_return false;
    // A program that is not there would only be noticed once a start had timed out.
    const QString program = QStandardPaths::findExecutable(opener);
    if (program.isEmpty())
        co_return false;
    auto process = std::make_unique<QProcess>();
    process->setProgram(program);
    process->setArguments({page.toString(QUrl::FullyEncoded)});
    process->setStandardInputFile(QProcess::nullDevice());
    process->setStandardOutputFile(QProcess::nullDevice());
    // Its complaints say why a page did not open.
    process->setProcessChannelMode(QProcess::ForwardedErrorChannel);
    process->start();
    if (!co_await qCoro(*process).waitForStarted(patience))
        co_return false;
    if (co_await qCoro(*process).waitForFinished(patience))
        co_return process->exitStatus() == QProcess::NormalExit && process->exitCode() == 0;
    // It waits for the browser that it started, which must not be stopped with it.
    auto* running = process.release();
    QObject::connect(running, &QProcess::finished, running, &QObject::deleteLater);
    co_return true;
}

} // namespace platform
