// The toolkit's texts, controls, colours and symbols.

#include "Quillox/foundation/Views.h"
#include "Quillox/foundation/design/Symbols.h"
#include "tools/gallery/Pages.h"

#include <QMenu>

namespace {

using namespace quillox;

constexpr auto spacing = QuilloxDesignTokens::standard.spacing;

// The common frame of the pages here, except for the menu. The width includes the padding, so the
// items get less than the number given.
QWidget* page(int width, const Items& items)
{
    return fixedWidth(Column{spacing.large, items}.padding(spacing.doubleExtraLarge).toWidget(), width);
}

QWidget* makeTexts()
{
    // Used four times below, so that plain, centred and single-line text and a label with an icon
    // can be compared on the same words.
    const QString sentence = "A long download, a presentation or a backup can finish while you are away from the desk.";
    // clang-format off
    return page(420, {
        new Text("Large title", TextStyle::largeTitle.bold()),
        new Text("Title", TextStyle::title.semibold()),
        new Text("Second title", TextStyle::title2),
        new Text("Headline", TextStyle::headline),
        new Text(sentence),
        new Text(sentence, TextStyle::callout, Color::secondary, {.alignment = Qt::AlignHCenter}),
        new Text(sentence, TextStyle::footnote.italic(), Color::secondary, {.lineLimit = 1}),
        new Text("1:11:17\n8:00:45", TextStyle::title3.monospacedDigits()),
        new Text("<b>Markup</b> & the like stay as they are", TextStyle::body, Color::primary, {.isSelectable = true}),
        new Label(sentence, "info.circle", TextStyle::footnote, Color::secondary),
    });
    // clang-format on
}

// Returns the row itself and not a widget, so that makeControls() can list it among its items.
// Each call makes new buttons, because a widget can have only one place in a layout.
Stack makeButtonRow(ControlSize size)
{
    // clang-format off
    return Row{spacing.small, {
        new Button("Cancel", {.size = size}),
        new Button("Apply", {.style = ButtonStyle::prominent, .size = size}),
        new Button("Rate", {.style = ButtonStyle::tinted, .icon = "star.fill", .size = size}),
        new Button("Remove", {.size = size, .tint = Color::red}),
        new Button("Help", {.icon = "questionmark", .showsIconOnly = true, .size = size}),
    }};
    // clang-format on
}

QWidget* makeControls()
{
    // Sets the state after construction and returns the control, so that a toggle can be written
    // in place within the list below.
    const auto toggle = [](const QString& title, ToggleStyle style, bool isOn) {
        auto* control = new Toggle(title, style);
        control->setChecked(isOn);
        return control;
    };
    // Made ahead of the list, because it has to be disabled after construction.
    auto* disabled = new Button("Disabled");
    disabled->setEnabled(false);
    auto* minutes = new SegmentedPicker({{0, "5"}, {1, "10"}, {2, "15"}, {3, "30"}});
    // The number is that of an entry and not of minutes: 2 chooses "15".
    minutes->setSelection(2);
    // No selection is made here, so this picker shows the state in which it starts.
    auto* other = new SegmentedPicker({{8, "Indefinite", "infinity"}, {9, "Custom"}});
    // clang-format off
    return page(540, {
        makeButtonRow(ControlSize::large),
        makeButtonRow(ControlSize::regular),
        makeButtonRow(ControlSize::small),
        Row{spacing.small, {disabled, new Button("Plain", {.style = ButtonStyle::plain}),
                            new Button("Privacy", {.style = ButtonStyle::link, .icon = "hand.raised"})}},
        new Divider,
        toggle("Allow display sleep", ToggleStyle::checkbox, true),
        toggle("Keep awake with closed lid", ToggleStyle::checkbox, false),
        Adaptive{spacing.medium, {minutes, other, new Stepper(1, 24, 1)}},
        Row{spacing.medium, {new TextField("Password"), new ProgressBar(0.6), new Spinner}},
        new GroupedSection("Charger", {
            toggle("Start when connected", ToggleStyle::switchControl, true),
            toggle("Stop when disconnected", ToggleStyle::switchControl, false),
            Row{spacing.small, {new Label("Battery", "bolt.circle"), Stretch{}, new Text("82%")}},
        }, "These rules apply while the program is running."),
    });
    // clang-format on
}

// Takes the names from symbolNames(), so a symbol added there gets its cell without a change here.
QWidget* makeSymbols()
{
    // With nine columns, twenty symbols would make two full rows and a third with two cells.
    constexpr int columns = 9;
    Items cells;
    // Each name is held to one line under its icon, so a long one cannot make its row taller than
    // the others.
    for (const QString& name : symbolNames()) {
        // clang-format off
        cells.push_back(Column{spacing.extraTight, {
            new IconView(name, 22),
            new Text(name, TextStyle::caption2, Color::secondary, {.lineLimit = 1}),
        }}.centered());
        // clang-format on
    }
    return page(860, {Grid{columns, spacing.small, spacing.medium, cells}});
}

// A QMenu is a widget and can be a page by itself. It is returned without the frame of page(), as
// padding around it would not belong to a menu.
QWidget* makeMenu()
{
    // Has no parent, so whoever calls the factory owns it. The actions and the submenu added below
    // belong to the menu and go with it.
    auto* menu = new QMenu;
    menu->addSection("Minutes");
    menu->addAction("15");
    QAction* checked = menu->addAction("30");
    // Only a checkable action can be checked, so this comes before setChecked().
    checked->setCheckable(true);
    checked->setChecked(true);
    menu->addSeparator();
    // The submenu stays empty, as its entry alone is what this page shows.
    menu->addMenu("More");
    // addAction() returns the new action. Making it the active one draws it highlighted without a
    // pointer over it, which a saved picture could not have otherwise.
    menu->setActiveAction(menu->addAction("Indefinitely"));
    return menu;
}

// clang-format off
const gallery::Pages pages{"foundation", {
    {"texts", makeTexts},
    {"controls", makeControls},
    {"symbols", makeSymbols},
    {"menu", makeMenu},
}};
// clang-format on

} // namespace
