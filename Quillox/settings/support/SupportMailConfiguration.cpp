#include "Quillox/settings/support/SupportMailConfiguration.h"

#include <QRegularExpression>
#include <QStringList>

namespace quillox {
namespace {

QByteArray encoded(const QString& text)
{
    // Only the unreserved characters stay as they are, whatever the mail program makes of the others.
    return QUrl::toPercentEncoding(text);
}

} // namespace

QString SupportMailConfiguration::body() const
{
    QStringList lines;
    for (const auto& [label, value] : context)
        lines.append(label + ": " + value);
    const QString block = lines.join('\n');
    if (block.isEmpty()) {
        QStringList parts{greeting, prompt};
        parts.removeAll(QString());
        return parts.join('\n');
    }
    return QStringList{greeting, {}, prompt, {}, {}, block}.join('\n');
}

QUrl SupportMailConfiguration::mailURL() const
{
    // A recipient with room for a query or a second address would redirect the mail.
    static const QRegularExpression address(R"(^[^\s@?&#/:,;<>"]+@[^\s@?&#/:,;<>"]+$)");
    if (!address.match(recipient).hasMatch())
        return {};
    const QByteArray query = "subject=" + encoded(subject) + "&body=" + encoded(body());
    QUrl url = QUrl::fromEncoded("mailto:" + QUrl::toPercentEncoding(recipient, "@") + "?" + query, QUrl::StrictMode);
    return url.isValid() ? url : QUrl();
}

} // namespace quillox
