// Lays the store's current texts and artwork over the catalog's, for one app list.
#pragma once

#include "Quillox/catalog/model/AppInfoArtworkRepository.h"
#include "Quillox/catalog/model/AppInfoMetadataMode.h"
#include "Quillox/catalog/model/AppInfoStoreMetadata.h"
#include "Quillox/catalog/model/BrenvaleAppCatalog.h"

#include <QObject>

namespace quillox {

/// What a list needs looked up. Empty for the `bundled` mode.
struct AppInfoCatalogLookupInput {
    AppInfoCatalogLookupInput() = default;
    AppInfoCatalogLookupInput(const QList<BrenvaleAppDescriptor>& descriptors, const AppInfoMetadataMode& mode);

    QStringList appStoreIDs;
    QString countryCode;

    bool operator==(const AppInfoCatalogLookupInput&) const = default;
};

class AppInfoCatalogModel : public QObject {
    Q_OBJECT

public:
    using Input = AppInfoCatalogLookupInput;

    /// Without loaders there is no store, and every input is resolved from the start.
    AppInfoCatalogModel(std::shared_ptr<AppInfoStoreMetadataLoading> loader,
                        std::shared_ptr<AppInfoArtworkLoading> artworkLoader);
    ~AppInfoCatalogModel() override;

    static std::unique_ptr<AppInfoCatalogModel> makeDefault();

    /// Does nothing while that input is loading or loaded. Any other run is cancelled, and publishes nothing.
    void load(const Input& input);
    /// Stops the run, and forgets a failure so that the next load tries again. A loaded outcome stays.
    void cancel();

    /// Whether the lookup and all its artwork have ended, well or not.
    bool isResolved(const Input& input) const;
    QList<BrenvaleAppDescriptor> resolvedDescriptors(QList<BrenvaleAppDescriptor> descriptors,
                                                     const Input& input) const;
    /// A null image when there is none.
    QImage artwork(const QUrl& url, const Input& input) const;

signals:
    void changed();

private:
    enum class State { idle, loading, loaded, failed };

    struct Resolution {
        State state = State::idle;
        Input input;
        AppInfoStoreMetadataLoading::Table metadata;
        QHash<QUrl, QImage> artwork;
    };

    QCoro::Task<> run(Input input, std::stop_token cancellation);
    bool needsLookup(const Input& input) const { return m_loader && !input.appStoreIDs.isEmpty(); }
    bool is(State state, const Input& input) const;
    void publish(Resolution resolution);

    Resolution m_resolution;
    std::shared_ptr<AppInfoStoreMetadataLoading> m_loader;
    std::shared_ptr<AppInfoArtworkLoading> m_artworkLoader;
    /// The current run's. A run whose token is stopped must not touch the model, which may be gone.
    std::stop_source m_attempt;
};

} // namespace quillox
