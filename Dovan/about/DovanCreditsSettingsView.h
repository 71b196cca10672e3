// The first page of the credits: the founder, the services that Dovan relies on, and the way to the legal pages.
#pragma once

#include <QWidget>

#include <functional>

namespace dovan {

struct DovanCreditEntry {
    /// Shown as it is, never translated.
    QString name;
    QString contribution;
    /// A row without an address, or with one that is no web address, is no link.
    QString urlString;

    QString id() const { return name + '|' + contribution; }
    bool operator==(const DovanCreditEntry&) const = default;
};

struct DovanCreditsSection {
    QString title;
    QList<DovanCreditEntry> entries;

    bool operator==(const DovanCreditsSection&) const = default;
};

class DovanCreditsSettingsView : public QWidget {
    Q_OBJECT

public:
    DovanCreditsSettingsView(std::function<void()> openAcknowledgments, std::function<void()> openFontLicenses);

    /// The sections to show, in order: those whose table is empty are left out.
    static QList<DovanCreditsSection> sections();
    /// Without the empty ones, in the order given.
    static QList<DovanCreditsSection> shownSections(const QList<DovanCreditsSection>& all);
};

/// One credit; a link when its address is one.
QWidget* makeCreditEntryRow(const DovanCreditEntry& entry);

} // namespace dovan
