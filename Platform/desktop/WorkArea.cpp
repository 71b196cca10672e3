#include "Platform/desktop/WorkArea.h"

#include "Platform/appearance/Compositor.h"

#include <QJsonArray>
#include <QJsonDocument>
#include <QJsonObject>
#include <QLocalSocket>
#include <QScreen>
#include <QtEndian>

namespace platform {
namespace {

constexpr QByteArrayView ipcMagic = "i3-ipc";
constexpr quint32 getWorkspaces = 1;
/// The answer comes from the compositor at once, or never.
constexpr int answerTimeout = 250;

/// sway's answer to one request through its socket; empty when there is none.
QByteArray askSway(quint32 type)
{
    const QString path = qEnvironmentVariable("SWAYSOCK");
    if (path.isEmpty())
        return {};
    QLocalSocket socket;
    socket.connectToServer(path);
    if (!socket.waitForConnected(answerTimeout))
        return {};
    QByteArray request(ipcMagic.data(), ipcMagic.size());
    const quint32 header[] = {0, type};
    request.append(reinterpret_cast<const char*>(header), sizeof(header));
    socket.write(request);
    // The header: the magic, then the payload's length and its type, in the machine's byte order.
    const qsizetype headerSize = ipcMagic.size() + qsizetype(sizeof(header));
    QByteArray answer;
    while (answer.size() < headerSize
           || answer.size() < headerSize + qFromUnaligned<quint32>(answer.constData() + ipcMagic.size())) {
        if (!socket.waitForReadyRead(answerTimeout))
            return {};
        answer += socket.readAll();
    }
    return answer.mid(headerSize);
}

} // namespace

QRect workArea(const QScreen& screen)
{
    if (const auto area = shownWorkspaceArea(askSway(getWorkspaces), screen.geometry()))
        return *area;
    return screen.availableGeometry();
}

bool placesNewWindowsItself()
{
    return isNativeWayland() || !qEnvironmentVariableIsEmpty("SWAYSOCK");
}

std::optional<QRect> shownWorkspaceArea(const QByteArray& workspaces, const QRect& screen)
{
    for (const auto& entry : QJsonDocument::fromJson(workspaces).array()) {
        const QJsonObject workspace = entry.toObject();
        const QJsonObject rect = workspace["rect"].toObject();
        const QRect area(rect["x"].toInt(), rect["y"].toInt(), rect["width"].toInt(), rect["height"].toInt());
        if (workspace["visible"].toBool() && area.isValid() && screen.contains(area))
            return area;
    }
    return std::nullopt;
}

} // namespace platform
