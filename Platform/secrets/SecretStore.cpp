#include "Platform/secrets/SecretStore.h"

#include "Platform/bus/BusObject.h"
#include "Platform/events/Background.h"
#include "Platform/loading/Module.h"
#include "Platform/secrets/SecretBackend.h"

namespace platform {
namespace {

/// How long a write that was started just before quitting may still take.
constexpr int farewellMilliseconds = 1000;

class SecretServiceStore final : public SecretStore {
public:
    explicit SecretServiceStore(QObject* parent)
        : SecretStore(parent)
    {
        m_worker.setMaxThreadCount(1);
    }

    ~SecretServiceStore() override
    {
        if (m_backend && !m_worker.waitForDone(farewellMilliseconds))
            m_backend->cancel();
    }

    QCoro::Task<SecretLookup> read(SecretName item) override
    {
        return perform<SecretLookup>([item](SecretBackend& backend) { return backend.read(item); });
    }

    QCoro::Task<bool> write(SecretName item, QString label, SecretBytes value) override
    {
        return perform<bool>([item, label, value = std::make_shared<SecretBytes>(std::move(value))](
                                 SecretBackend& backend) { return backend.write(item, label, *value); });
    }

    QCoro::Task<bool> remove(SecretName item) override
    {
        return perform<bool>([item](SecretBackend& backend) { return backend.remove(item); });
    }

    void finishWork() override { m_worker.waitForDone(farewellMilliseconds); }

private:
    template<typename Result>
    QCoro::Task<Result> perform(std::function<Result(SecretBackend&)> operation)
    {
        if (!m_backend && !load())
            co_return Result();
        const auto result = runInBackground(m_worker, std::bind(std::move(operation), std::ref(*m_backend)));
        co_return co_await result;
    }

    bool load()
    {
        m_backend = loadModule<SecretBackend>("secrets");
        if (!m_backend)
            return false;

        const BusObject anyCollection{Bus::session, "org.freedesktop.secrets", {}, "org.freedesktop.Secret.Collection"};
        const auto announce = [this](const auto&) { emit changed(); };
        for (const char* name : {"ItemCreated", "ItemChanged", "ItemDeleted"})
            anyCollection.onSignal(name, this, announce);
        anyCollection.onPropertiesChanged(this, announce);
        anyCollection.onOwnerChanged(this, announce);
        return true;
    }

    std::unique_ptr<SecretBackend> m_backend;
    QThreadPool m_worker;
};

} // namespace

SecretStore& SecretStore::system()
{
    static auto* const store = new SecretServiceStore(QCoreApplication::instance());
    return *store;
}

} // namespace platform
