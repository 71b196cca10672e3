// Turns the review policy into at most one scheduled request, checked again at the moment of asking.
#pragma once

#include "Platform/time/Clock.h"
#include "Quillox/notices/review/AppReviewPolicy.h"

namespace quillox {

class AppReviewCoordinator {
public:
    struct Request {
        /// Whether this is still a good moment.
        std::function<bool()> isReady;
        /// Asks, and says whether it could.
        std::function<bool()> requestReview;
        /// Optional; called once the request has been recorded.
        std::function<void()> onRequested;
    };

    /// `version` and `isEnabled` are asked each time they matter.
    AppReviewCoordinator(AppReviewPolicy policy, std::function<QString()> version, std::function<bool()> isEnabled,
                         platform::Clock& clock);

    void recordCompletedUse();
    /// Asks after the presentation delay. A request that is pending already is neither replaced nor restarted.
    void requestReviewIfEligible(Request request);
    void cancelPendingRequest() { m_pendingRequest.cancel(); }

private:
    Q_DISABLE_COPY_MOVE(AppReviewCoordinator)

    void ask(QString version, Request request);

    AppReviewPolicy m_policy;
    std::function<QString()> m_version;
    std::function<bool()> m_isEnabled;
    platform::Clock& m_clock;
    platform::Timer m_pendingRequest;
};

} // namespace quillox
