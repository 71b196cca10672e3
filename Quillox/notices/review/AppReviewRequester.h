// Asks for a review by opening the page where one is written.
#pragma once

#include <QUrl>

class QWidget;

namespace quillox {

struct AppReviewRequester {
    /// Whether the view's window is the one that the user is in, with no sheet or dialog before it.
    static bool canRequestReview(const QWidget* view);
    /// Whether the page was opened; it is not when the moment is wrong or there is no page. The view may be null.
    static bool requestReview(const QWidget* view, const QUrl& reviewPage);
};

} // namespace quillox
