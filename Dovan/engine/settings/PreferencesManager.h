// The settings' defaults, and the rules that tie one setting to another.
#pragma once

#include "Dovan/engine/settings/SettingKeys.h"
#include "Platform/preferences/PreferenceStore.h"

#include <chrono>

namespace dovan {

class PreferencesManager {
public:
    explicit PreferencesManager(platform::PreferenceStore& defaults)
        : m_defaults(defaults)
    {
    }

    platform::PreferenceStore& defaults() const { return m_defaults; }

    void registerDefaults();

    /// Allowing the display to sleep switches Deep Control off. Answers whether it did.
    bool setAllowsDisplay(bool isAllowed);

    /// The selected duration; zero means indefinite.
    std::chrono::seconds selectedInterval() const;

private:
    platform::PreferenceStore& m_defaults;
};

/// Decides once whether this user is new: someone who has settings already is not shown the introduction.
void migrateOnboardingState(platform::PreferenceStore& preferences);
bool isOnboardingPending(const platform::PreferenceStore& preferences);
void completeOnboarding(platform::PreferenceStore& preferences);

} // namespace dovan
