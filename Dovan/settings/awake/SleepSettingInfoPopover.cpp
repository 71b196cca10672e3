#include "Dovan/settings/awake/SleepSettingInfoPopover.h"

#include "Quillox/foundation/Views.h"

using namespace quillox;

namespace dovan {
namespace {

constexpr auto tokens = QuilloxDesignTokens::standard;
constexpr int popoverWidth = 320;

Stack explanation(const QString& title, const Icon& symbol, const QString& summary, const QStringList& notes)
{
    auto* heading = new Label(title, symbol, TextStyle::headline);
    setAccessibility(heading->textView(), {.role = QAccessible::Heading});
    Column column{tokens.spacing.medium, {heading, new Text(summary, TextStyle::callout)}};
    for (const QString& note : notes)
        column.add(new Text(note, TextStyle::footnote, Color::secondary));
    return column.padding(tokens.spacing.large);
}

} // namespace

SleepSettingInfoPopover::SleepSettingInfoPopover(Topic topic)
{
    setFixedWidth(popoverWidth);
    setAccessibility(this, {.role = QAccessible::Grouping});
    if (topic == Topic::displaySleep) {
        setWindowTitle(tr("Allow display sleep"));
        explanation(tr("Allow display sleep"), "display",
                    tr("Let the display sleep while keeping your computer awake."),
                    {tr("Your desktop may ask for your password again after the display turns off."),
                     tr("Deep Control simulates activity and keeps the display awake. Turning on Allow Display Sleep "
                        "turns off Deep Control, and turning on Deep Control turns off Allow Display Sleep.")})
            .attachTo(this);
    } else {
        setWindowTitle(tr("Closed Lid Mode"));
        explanation(tr("Closed Lid Mode"), "laptopcomputer",
                    tr("Dovan hands closed-lid wake management back to the system while both an external display and "
                       "external power are available."),
                    {tr("If either connection is removed while the lid is closed, the computer may sleep and lock "
                        "immediately. Dovan warns you when it can, but cannot prevent sleep after closed-lid "
                        "protection is removed.")})
            .attachTo(this);
    }
}

} // namespace dovan
