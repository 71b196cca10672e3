// The keychain operations on the Secret Service. They use libsecret's path-level calls, because its convenient
// ones unlock and create keyrings, which prompts, and cannot tell a locked item from a missing one.
#define SECRET_API_SUBJECT_TO_CHANGE
// Before Qt, whose `signals` macro is a field name in GLib.
#include <libsecret/secret.h>

#include "Platform/loading/Module.h"
#include "Platform/secrets/SecretBackend.h"

#include <QScopeGuard>

#include <algorithm>
#include <functional>
#include <optional>

namespace platform {
namespace {

constexpr int timeoutMilliseconds = 5000;
constexpr auto collectionInterface = "org.freedesktop.Secret.Collection";
constexpr auto itemInterface = "org.freedesktop.Secret.Item";

const SecretSchema schema{"org.freedesktop.Secret.Generic",
                          SECRET_SCHEMA_DONT_MATCH_NAME,
                          {{"service", SECRET_SCHEMA_ATTRIBUTE_STRING}, {"account", SECRET_SCHEMA_ATTRIBUTE_STRING}}};

void refusePrompt(SecretService* service, SecretPrompt*, const GVariantType*, GCancellable*,
                  GAsyncReadyCallback callback, gpointer data)
{
    g_task_report_new_error(service, callback, data, nullptr, G_IO_ERROR, G_IO_ERROR_PERMISSION_DENIED, "Would prompt");
}

GVariant* finishRefusedPrompt(SecretService*, GAsyncResult* result, GError** error)
{
    return static_cast<GVariant*>(g_task_propagate_pointer(G_TASK(result), error));
}

/// A SecretService whose operations fail where the keychain would ask the user.
GType silentServiceType()
{
    const auto overridePrompts = [](gpointer type, gpointer) {
        SECRET_SERVICE_CLASS(type)->prompt_async = refusePrompt;
        SECRET_SERVICE_CLASS(type)->prompt_finish = finishRefusedPrompt;
    };
    static const GType type =
        g_type_register_static_simple(SECRET_TYPE_SERVICE, "DovanSilentSecretService", sizeof(SecretServiceClass),
                                      overridePrompts, sizeof(SecretService), nullptr, GTypeFlags{});
    return type;
}

class LibsecretBackend final : public SecretBackend {
public:
    ~LibsecretBackend() override
    {
        g_clear_object(&m_service);
        // The service's signal subscriptions free what they hold from the context that they were made in.
        while (g_main_context_iteration(m_context, false)) {
        }
        g_object_unref(m_cancellable);
        g_main_context_unref(m_context);
    }

    SecretLookup read(const SecretName& item) override
    {
        SecretLookup lookup;
        withService([&] {
            const auto paths = find(item);
            if (!paths)
                return false;
            lookup = paths->empty() ? SecretLookup{SecretLookup::Status::notFound} : valueAt(paths->front());
            return lookup.status != SecretLookup::Status::unavailable;
        });
        return lookup;
    }

    bool write(const SecretName& item, const QString& label, const SecretBytes& value) override
    {
        // Creating anew rather than setting the secret, because only that is announced to other programs.
        return withService([&] {
            auto earlier = find(item);
            const auto path = earlier ? create(item, label, value) : QByteArray();
            if (path.isEmpty())
                return false;
            std::erase(*earlier, path);
            return removeAll(*earlier);
        });
    }

    bool remove(const SecretName& item) override
    {
        return withService([&] {
            const auto paths = find(item);
            return paths && removeAll(*paths);
        });
    }

    void cancel() override { g_cancellable_cancel(m_cancellable); }

private:
    bool withService(const std::function<bool()>& operation)
    {
        g_main_context_push_thread_default(m_context);
        const auto leaveContext = qScopeGuard([this] { g_main_context_pop_thread_default(m_context); });
        while (g_main_context_iteration(m_context, false)) {
        }

        // The session that encrypts the secrets on their way ends with the daemon that granted it.
        if (m_service && currentOwner() != m_owner)
            g_clear_object(&m_service);
        return (m_service || connect()) && operation();
    }

    bool connect()
    {
        m_service = secret_service_open_sync(silentServiceType(), nullptr, SECRET_SERVICE_NONE, m_cancellable, nullptr);
        if (!m_service)
            return false;
        g_dbus_proxy_set_default_timeout(G_DBUS_PROXY(m_service), timeoutMilliseconds);
        m_owner = currentOwner();
        return true;
    }

    QByteArray currentOwner() const
    {
        g_autofree gchar* owner = g_dbus_proxy_get_name_owner(G_DBUS_PROXY(m_service));
        return owner;
    }

    static GHashTable* attributesOf(const SecretName& item)
    {
        return secret_attributes_build(&schema, "service", qUtf8Printable(item.service), "account",
                                       qUtf8Printable(item.account), nullptr);
    }

    /// The item's paths, or nothing where a lock or a failure may be hiding it.
    std::optional<std::vector<QByteArray>> find(const SecretName& item)
    {
        g_autoptr(GHashTable) attributes = attributesOf(item);
        g_auto(GStrv) unlocked = nullptr;
        g_auto(GStrv) locked = nullptr;
        if (!secret_service_search_for_dbus_paths_sync(m_service, &schema, attributes, m_cancellable, &unlocked,
                                                       &locked, nullptr))
            return std::nullopt;
        const std::vector<QByteArray> paths(unlocked, unlocked + g_strv_length(unlocked));
        // Some keychains do not even list the items of a locked collection.
        if (paths.empty() && (locked[0] || mayHideItems()))
            return std::nullopt;
        return paths;
    }

    bool mayHideItems()
    {
        g_autoptr(GError) error = nullptr;
        g_autofree gchar* path = secret_service_read_alias_dbus_path_sync(m_service, "default", m_cancellable, &error);
        if (!path)
            return error != nullptr;
        auto* proxy = G_DBUS_PROXY(m_service);
        g_autoptr(GVariant) reply = g_dbus_connection_call_sync(
            g_dbus_proxy_get_connection(proxy), g_dbus_proxy_get_name(proxy), path, "org.freedesktop.DBus.Properties",
            "Get", g_variant_new("(ss)", collectionInterface, "Locked"), G_VARIANT_TYPE("(v)"), G_DBUS_CALL_FLAGS_NONE,
            timeoutMilliseconds, m_cancellable, nullptr);
        if (!reply)
            return true;
        g_autoptr(GVariant) isLocked = nullptr;
        g_variant_get(reply, "(v)", &isLocked);
        return !g_variant_is_of_type(isLocked, G_VARIANT_TYPE_BOOLEAN) || g_variant_get_boolean(isLocked);
    }

    /// Asks for the secret itself rather than through secret_service_get_secret_for_dbus_path_sync, whose decoding
    /// of the answer keeps a copy of each message for good: a kilobyte at every read.
    SecretLookup valueAt(const QByteArray& path)
    {
        if (!secret_service_ensure_session_sync(m_service, m_cancellable, nullptr))
            return {};
        auto* proxy = G_DBUS_PROXY(m_service);
        g_autoptr(GVariant) reply = g_dbus_connection_call_sync(
            g_dbus_proxy_get_connection(proxy), g_dbus_proxy_get_name(proxy), path, itemInterface, "GetSecret",
            g_variant_new("(o)", secret_service_get_session_dbus_path(m_service)), G_VARIANT_TYPE("((oayays))"),
            G_DBUS_CALL_FLAGS_NONE, timeoutMilliseconds, m_cancellable, nullptr);
        if (!reply)
            return {};
        g_autoptr(GVariant) secret = g_variant_get_child_value(reply, 0);
        g_autoptr(SecretValue) value = secret_service_decode_dbus_secret(m_service, secret);
        if (!value)
            return {};
        gsize length = 0;
        const gchar* bytes = secret_value_get(value, &length);
        return {SecretLookup::Status::found, SecretBytes(QByteArrayView(bytes, qsizetype(length)))};
    }

    /// The new item's path, or nothing.
    QByteArray create(const SecretName& item, const QString& label, const SecretBytes& bytes)
    {
        g_autoptr(SecretValue) value =
            secret_value_new(bytes.isEmpty() ? "" : bytes.view().data(), bytes.view().size(), "text/plain");
        g_autoptr(GHashTable) properties =
            g_hash_table_new_full(g_str_hash, g_str_equal, nullptr, reinterpret_cast<GDestroyNotify>(g_variant_unref));
        const auto add = [&](const char* name, GVariant* property) {
            g_hash_table_insert(properties, const_cast<char*>(name), g_variant_ref_sink(property));
        };
        add("org.freedesktop.Secret.Item.Label", g_variant_new_string(qUtf8Printable(label)));
        add("org.freedesktop.Secret.Item.Attributes",
            g_variant_new_parsed("{'service': %s, 'account': %s}", qUtf8Printable(item.service),
                                 qUtf8Printable(item.account)));
        g_autofree gchar* path =
            secret_service_create_item_dbus_path_sync(m_service, "/org/freedesktop/secrets/aliases/default", properties,
                                                      value, SECRET_ITEM_CREATE_REPLACE, m_cancellable, nullptr);
        return path;
    }

    bool removeAll(const std::vector<QByteArray>& paths)
    {
        return std::all_of(paths.begin(), paths.end(), [this](const QByteArray& path) {
            return secret_service_delete_item_dbus_path_sync(m_service, path, m_cancellable, nullptr);
        });
    }

    /// Where libsecret hears of the daemon coming and going. It is run before each operation.
    GMainContext* m_context = g_main_context_new();
    GCancellable* m_cancellable = g_cancellable_new();
    SecretService* m_service = nullptr;
    QByteArray m_owner;
};

} // namespace
} // namespace platform

DOVAN_MODULE(platform::SecretBackend, platform::LibsecretBackend)
