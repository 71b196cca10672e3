// Counts the times that the user has Dovan keep the machine awake, and now and then asks for a review.
#pragma once

#include "Quillox/notices/review/AppReviewCoordinator.h"

namespace dovan {

/// Offered by the popover for an activation that was made in it.
struct ReviewPresentationContext {
    std::function<bool()> canRequestReview;
    std::function<bool()> requestReview;
};

class DovanMacReviewPrompter {
public:
    struct Activation {
        bool wasActive = false;
        bool isActive = false;
        bool hasConfirmedSleepProtection = false;
    };

    /// While `isEnabled` answers false, nothing is counted or stored.
    DovanMacReviewPrompter(platform::PreferenceStore& defaults, std::function<QString()> version,
                           std::function<bool()> isEnabled, platform::Clock& clock,
                           quillox::Seconds presentationDelay = quillox::AppReviewConfiguration().presentationDelay);

    /// For every toggle. Without a context a use is counted but no review is requested.
    void recordActivation(const Activation& activation, const std::optional<ReviewPresentationContext>& context);
    void cancelPendingRequest();

private:
    quillox::AppReviewPolicy makePolicy() const;

    platform::PreferenceStore& m_defaults;
    std::function<QString()> m_version;
    std::function<bool()> m_isEnabled;
    platform::Clock& m_clock;
    quillox::Seconds m_presentationDelay;
    std::optional<quillox::AppReviewCoordinator> m_coordinator;
};

} // namespace dovan
