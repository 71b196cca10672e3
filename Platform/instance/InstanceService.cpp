#include "Platform/instance/InstanceService.h"

#include "Platform/instance/InstanceName.h"

#include <QDBusConnectionInterface>
#include <QDBusVirtualObject>

namespace platform {
namespace {

constexpr auto reloadSignal = "ReloadControl";

QString signatureOf(const InstanceService::Method& method)
{
    QString signature;
    for (const auto& parameter : method.parameters)
        signature += parameter.first;
    return signature;
}

QString describe(const QList<InstanceService::Method>& methods, bool answersText)
{
    QString xml;
    for (const auto& method : methods) {
        xml += QString(R"(<method name="%1">)").arg(method.name);
        for (const auto& [type, name] : method.parameters)
            xml += QString(R"(<arg type="%1" name="%2" direction="in"/>)").arg(type, name);
        xml += answersText ? R"(<arg type="s" name="answer" direction="out"/></method>)" : "</method>";
    }
    return xml;
}

QList<InstanceService::Method> applicationMethods(const InstanceService::Handlers& handlers)
{
    using Answer = InstanceService::Answer;
    const std::pair<QString, QString> platformData{"a{sv}", "platform_data"};
    const auto reopen = [handlers](const QVariantList&) {
        handlers.reopen();
        return Answer{};
    };
    const auto open = [handlers](const QVariantList& arguments) {
        const auto refusal = handlers.open(QUrl::fromStringList(arguments[0].toStringList()));
        return refusal ? Answer{*refusal, true} : Answer{};
    };
    const auto performAction = [handlers](const QVariantList& arguments) {
        return handlers.performAction(arguments[0].toString()) ? Answer{} : Answer{"There is no such action.", true};
    };
    return {{"Activate", {platformData}, reopen},
            {"Open", {{"as", "uris"}, platformData}, open},
            {"ActivateAction", {{"s", "action_name"}, {"av", "parameter"}, platformData}, performAction}};
}

} // namespace

class InstanceService::Object final : public QDBusVirtualObject {
public:
    QString introspect(const QString&) const override
    {
        const QString interface = R"(<interface name="%1">%2</interface>)";
        const auto signal = QString(R"(<signal name="%1"><arg type="s" name="kind"/></signal>)").arg(reloadSignal);
        return interface.arg(applicationInterface, describe(standardMethods, false))
            + interface.arg(instanceObject().interface, describe(ownMethods, true) + signal);
    }

    bool handleMessage(const QDBusMessage& message, const QDBusConnection& connection) override
    {
        const bool isStandard = message.interface() == applicationInterface;
        if (!isStandard && !message.interface().isEmpty() && message.interface() != instanceObject().interface)
            return false;
        if (!isServing)
            return connection.send(message.createErrorReply(QDBusError::Failed, "Dovan is quitting."));
        for (const auto& method : std::as_const(isStandard ? standardMethods : ownMethods)) {
            if (method.name != message.member())
                continue;
            const auto signature = signatureOf(method);
            auto send = [message, connection, isStandard](const Answer& answer) {
                if (answer.isError)
                    return connection.send(message.createErrorReply(QDBusError::InvalidArgs, answer.text));
                return connection.send(isStandard ? message.createReply() : message.createReply(answer.text));
            };
            if (signature != message.signature())
                return send({QString("%1 takes the signature \"%2\".").arg(method.name, signature), true});
            if (!method.deferredHandler)
                return send(method.handler(message.arguments()));
            method.deferredHandler(message.arguments(), send);
            return true;
        }
        return false;
    }

    QList<Method> standardMethods;
    QList<Method> ownMethods;
    bool isServing = true;
};

InstanceService::InstanceService()
    : m_object(std::make_unique<Object>())
{
    busConnection(Bus::session).registerVirtualObject(instanceObject().path, m_object.get());
}

InstanceService::~InstanceService()
{
    // The bus answers in order, so waiting for this answer also flushes the last notification and released cookies.
    busConnection(Bus::session).unregisterService(instanceObject().service);
    busConnection(Bus::session).unregisterObject(instanceObject().path);
}

InstanceService::Claim InstanceService::claim()
{
    auto connection = busConnection(Bus::session);
    if (!connection.isConnected())
        return Claim::noBus;
    return connection.registerService(instanceObject().service) ? Claim::won : Claim::lost;
}

void InstanceService::serve(Handlers handlers, QList<Method> methods)
{
    m_object->standardMethods = applicationMethods(handlers);
    m_object->ownMethods = std::move(methods);
}

void InstanceService::stopServing()
{
    m_object->isServing = false;
    m_object->standardMethods.clear();
    m_object->ownMethods.clear();
}

void InstanceService::announceControlReload(const QString& kind)
{
    const auto object = instanceObject();
    busConnection(Bus::session).send(QDBusMessage::createSignal(object.path, object.interface, reloadSignal) << kind);
}

} // namespace platform
