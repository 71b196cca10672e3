/*
 * Opens the review page, but only while the view's own window has the user's attention.
 */
#include "Quillox/notices/review/AppReviewRequester.h"

#include "Quillox/foundation/presentation/Sheet.h"

#include <QApplication>
#include <QDesktopServices>

namespace quillox {

bool AppReviewRequester::canRequestReview(const QWidget* view)
{
    if (!view || !view->isVisible())
        return false;
    // A popup takes the keyboard without ever becoming the active window.
    const QWidget* keyWindow =
        QApplication::activePopupWidget() ? QApplication::activePopupWidget() : QApplication::activeWindow();
    // While a popup is open it counts as the key window, so a view in the window beneath it is
    // refused.
    return view->window() == keyWindow && !Sheet::attachedTo(view) && !QApplication::activeModalWidget();
}

bool AppReviewRequester::requestReview(const QWidget* view, const QUrl& reviewPage)
{
    // The order matters: the page is opened last, once the moment and the address have both
    // passed.
    return canRequestReview(view) && !reviewPage.isEmpty() && QDesktopServices::openUrl(reviewPage);
}

} // namespace quillox
