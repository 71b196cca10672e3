// A message to an app's support address, prepared for the user's mail program: a greeting, a prompt, room for the
// user's own words, and lines that describe the installation.
#pragma once

#include <QList>
#include <QUrl>

namespace quillox {

struct SupportMailContext {
    QString label;
    QString value;

    bool operator==(const SupportMailContext&) const = default;
};

struct SupportMailConfiguration {
    QString recipient;
    QString subject;
    QString greeting;
    /// May span several lines.
    QString prompt;
    QList<SupportMailContext> context;

    /// The greeting, a blank line, the prompt, two blank lines for the user, and then the context, a line each.
    QString body() const;
    /// A "mailto" address whose subject and body are escaped throughout, spaces as %20 and "&" as %26, so that
    /// nothing in them can end the field or add another. Empty when the recipient is no address.
    QUrl mailURL() const;

    bool operator==(const SupportMailConfiguration&) const = default;
};

} // namespace quillox
