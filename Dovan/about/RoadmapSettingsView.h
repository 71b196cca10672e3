// The product's roadmap, with a card on how voting works and a way to send an idea; or, where the build names no
// roadmap, a word that it is unavailable.
#pragma once

#include "Dovan/about/RoadmapClient.h"

#include <QWidget>

#include <functional>

namespace dovan {

/// The list of features with their vote buttons, under a header of the caller's.
class RoadmapView : public QWidget {
    Q_OBJECT

public:
    /// Loads the features the first time it is shown.
    RoadmapView(std::unique_ptr<RoadmapClient> client, QWidget* header);

    RoadmapClient& client() const { return *m_client; }

protected:
    void showEvent(QShowEvent* event) override;

private:
    void showFeatures();
    QWidget* makeFeatureRow(const RoadmapFeature& feature);

    std::unique_ptr<RoadmapClient> m_client;
    QWidget* m_list;
};

class RoadmapSettingsView : public QWidget {
    Q_OBJECT

public:
    struct Options {
        /// Without one, Done closes the window that shows the view.
        std::function<void()> onDone;
        bool showsDoneButton = false;
        /// By default the build's roadmap, over the program's own connection and preferences.
        std::optional<RoadmapConfiguration> configuration = defaultConfiguration();
        platform::HttpClient* http = nullptr;
        platform::PreferenceStore* defaults = nullptr;
    };

    explicit RoadmapSettingsView(Options options);

    static std::optional<RoadmapConfiguration> defaultConfiguration();

private:
    void done();

    std::function<void()> m_onDone;
    bool m_showsDoneButton;
};

} // namespace dovan
