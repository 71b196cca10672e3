// The keys of Dovan's settings in the preferences, and the notifications that announce their changes.
#pragma once

namespace dovan {

namespace keys {
inline constexpr auto launchActivate = "launchActivate";
inline constexpr auto showWindow = "showWindow";
inline constexpr auto showNotification = "showNotification";
inline constexpr auto activeInterval = "activeInterval";
inline constexpr auto customIntervalHours = "customIntervalHours";
inline constexpr auto customIntervalSeconds = "customIntervalSeconds";
inline constexpr auto behavior = "behavior";
inline constexpr auto allowsDisplay = "allowsDisplay";
inline constexpr auto keepAwakeWithClosedLid = "keepAwakeWithClosedLid";
inline constexpr auto chargerActivate = "chargerActivate";
inline constexpr auto chargerDeactivate = "chargerDeactivate";
inline constexpr auto useCustom = "useCustom";
inline constexpr auto loginStart = "loginStart";
inline constexpr auto iconIndex = "iconIndex";
inline constexpr auto customImage = "customImage";
inline constexpr auto customImageActive = "customImageActive";
inline constexpr auto deepAwakeEnabled = "deepAwakeEnabled";
inline constexpr auto deepAwakePermissionPrompted = "deepAwakePermissionPrompted";
inline constexpr auto companionSetupEnabled = "companionSetupEnabled";
inline constexpr auto toggleDovanShortcut = "toggleDovanShortcut";
inline constexpr auto onboardingState = "dovan.onboarding.state";
} // namespace keys

/// Each carries the new value, and is posted after that has been stored.
namespace notifications {
inline constexpr auto didChangeBehavior = "AppState.didChangeBehavior";
inline constexpr auto didChangeShowWindow = "AppState.didChangeShowWindow";
inline constexpr auto didChangeShowNotification = "AppState.didChangeShowNotification";
inline constexpr auto didChangeLaunchActivate = "AppState.didChangeLaunchActivate";
inline constexpr auto didChangeAllowsDisplaySleep = "AppState.didChangeAllowsDisplaySleep";
inline constexpr auto didChangeKeepAwakeWithClosedLid = "AppState.didChangeKeepAwakeWithClosedLid";
inline constexpr auto didChangeChargerActivate = "AppState.didChangeChargerActivate";
inline constexpr auto didChangeChargerDeactivate = "AppState.didChangeChargerDeactivate";
inline constexpr auto didChangeIconIndex = "AppState.didChangeIconIndex";
inline constexpr auto didChangeUseCustomIcon = "AppState.didChangeUseCustomIcon";
inline constexpr auto didChangeCustomIconImages = "AppState.didChangeCustomIconImages";
inline constexpr auto didChangeActiveInterval = "AppState.didChangeActiveInterval";
inline constexpr auto didChangeCustomIntervalHours = "AppState.didChangeCustomIntervalHours";
inline constexpr auto didChangeActive = "AppState.didChangeActive";
inline constexpr auto didChangeDeepAwakeSimulation = "AppState.didChangeDeepAwakeSimulation";
/// While active, a service granted the hold against sleep that none had, or the last one took it back.
inline constexpr auto didChangeSleepProtection = "Dovan.didChangeSleepProtection";
} // namespace notifications

} // namespace dovan
