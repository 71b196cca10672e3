/*
 * Keeps one anchor for the whole process, and asks its callback for the frame at each query.
 */
#include "Dovan/views/WindowAnchor.h"

#include <QPointer>

namespace dovan {
namespace {

struct Anchor {
    QPointer<const QObject> statusItem;
    std::function<QRect()> locate;
};

Anchor& anchor()
{
    static Anchor instance;
    return instance;
}

} // namespace

std::optional<QRect> statusItemAnchorButton()
{
    // Checks the item first, since locate may depend on it; QPointer turns null when the item is
    // deleted.
    const QRect frame = anchor().statusItem ? anchor().locate() : QRect();
    return frame.isEmpty() ? std::nullopt : std::optional(frame);
}

void setStatusItemAnchorButton(const QObject* statusItem, std::function<QRect()> locate)
{
    anchor() = {statusItem, std::move(locate)};
}

} // namespace dovan
