// The companion row of the Start pane with each status it can show, the tutorial and the pairing alert.

#include "Dovan/companion/views/CompanionPairingAlert.h"
#include "Dovan/settings/companion/CompanionSetupSettingSection.h"
#include "Dovan/settings/companion/CompanionTutorialSheet.h"
#include "tools/gallery/Pages.h"

namespace {

using namespace dovan;

// Wraps the preferences in a QObject, so that they can be given a parent and be deleted along with
// it.
struct SampleDefaults : QObject {
    platform::PreferenceStore defaults;
};

QWidget* makeRows()
{
    auto* sample = new SampleDefaults;
    auto* section = new CompanionSetupSettingSection(sample->defaults, nullptr);
    // The section needs the preferences to be constructed and can only then become their parent,
    // hence the two steps. A QObject deletes its children after the destructors of its derived
    // classes have run, so the preferences are still there for the section's own.
    sample->setParent(section);
    quillox::Items statuses;
    // The first four differ in the third argument and in the number, which runs through 0, 1 and
    // 3. The last two each carry a message long enough to show how a row copes with it.
    for (const auto& line : {companionStatusLine(true, {}, false, 0), companionStatusLine(true, {}, true, 0),
                             companionStatusLine(true, {}, true, 1), companionStatusLine(true, {}, true, 3),
                             companionStatusLine(true, {}, true, 1,
                                                 "Cloud relay unavailable: sign in to the same WebDAV account on "
                                                 "both devices: here, with \"dovan cloud sign-in ADDRESS USER\" "
                                                 "in a terminal"),
                             companionStatusLine(true,
                                                 "Nearby discovery is unavailable: the Avahi daemon is not "
                                                 "running",
                                                 true, 0)})
        statuses.push_back(new SettingsStatusLEDRow(line.text, line.color));
    // The rows below the form are made from fixed values and do not depend on the preferences of
    // the section above them.
    return quillox::Column{quillox::QuilloxDesignTokens::standard.spacing.large,
                           {new DovanSettingsForm({section}), quillox::Column{8, statuses}}}
        .padding(quillox::QuilloxDesignTokens::standard.spacing.extraLarge)
        .toWidget();
}

// A short name and a long one, so that one picture shows how the alert treats both.
QWidget* makeAlert()
{
    return new CompanionPairingAlert(
        {"Ada\u2019s iPhone", "Ada\u2019s iPhone with a rather long name that goes on", "482913"});
}

const gallery::Pages pages{
    "companion", {{"rows", makeRows}, {"tutorial", [] { return new CompanionTutorialSheet; }}, {"alert", makeAlert}}};

} // namespace
