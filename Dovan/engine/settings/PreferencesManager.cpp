#include "Dovan/engine/settings/PreferencesManager.h"

#include "DovanDirectControls/DovanDurationPreset.h"

#include <algorithm>

namespace dovan {
namespace {

constexpr auto onboardingPending = "pending";
constexpr auto onboardingCompleted = "completed";

bool isSystemKey(const QString& key)
{
    return key.startsWith("NS") || key.startsWith("Apple") || key.startsWith("com.apple.");
}

} // namespace

void PreferencesManager::registerDefaults()
{
    m_defaults.registerDefaults({
        {keys::launchActivate, false},
        {keys::showWindow, true},
        {keys::showNotification, true},
        {keys::activeInterval, indefiniteIntervalIndex},
        {keys::customIntervalHours, 1},
        {keys::customIntervalSeconds, 0},
        {keys::behavior, false},
        {keys::allowsDisplay, false},
        {keys::keepAwakeWithClosedLid, false},
        {keys::chargerActivate, false},
        {keys::chargerDeactivate, false},
        {keys::useCustom, false},
        {keys::loginStart, false},
        {keys::iconIndex, 0},
        {keys::deepAwakeEnabled, false},
        {keys::deepAwakePermissionPrompted, false},
        {keys::companionSetupEnabled, false},
    });
}

bool PreferencesManager::setAllowsDisplay(bool isAllowed)
{
    const bool endsDeepControl = isAllowed && m_defaults.boolean(keys::deepAwakeEnabled);
    if (endsDeepControl)
        m_defaults.set(keys::deepAwakeEnabled, false);
    m_defaults.set(keys::allowsDisplay, isAllowed);
    return endsDeepControl;
}

std::chrono::seconds PreferencesManager::selectedInterval() const
{
    const auto index = m_defaults.integer(keys::activeInterval);
    if (index != customIntervalIndex)
        return durationPresets[presetAtIndex(index) ? index : indefiniteIntervalIndex].length;
    if (const auto seconds = m_defaults.integer(keys::customIntervalSeconds); seconds > 0)
        return std::chrono::seconds(seconds);
    return std::chrono::hours(clampedCustomHours(m_defaults.integer(keys::customIntervalHours)));
}

void migrateOnboardingState(platform::PreferenceStore& preferences)
{
    if (preferences.isStored(keys::onboardingState))
        return;
    const bool isNew = std::ranges::all_of(preferences.storedKeys(), isSystemKey);
    preferences.set(keys::onboardingState, isNew ? onboardingPending : onboardingCompleted);
}

bool isOnboardingPending(const platform::PreferenceStore& preferences)
{
    return preferences.text(keys::onboardingState) == onboardingPending;
}

void completeOnboarding(platform::PreferenceStore& preferences)
{
    preferences.set(keys::onboardingState, onboardingCompleted);
}

} // namespace dovan
