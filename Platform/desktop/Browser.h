// Opens web pages in the user's browser, and finds out whether one could.
#pragma once

#include <QCoroTask>
#include <QUrl>

#include <chrono>

namespace platform {

/// How long the desktop's opener has to say that it found no program. One that is still running then has found
/// one and waits for it, which counts as opened.
constexpr std::chrono::milliseconds browserAnswerLimit{3000};

/// Hands the page to the desktop's opener, xdg-open unless another is named, and answers whether that found a
/// program for it. False for a page that is not an absolute address.
QCoro::Task<bool> openInBrowser(QUrl page, QString opener = "xdg-open",
                                std::chrono::milliseconds patience = browserAnswerLimit);

} // namespace platform
