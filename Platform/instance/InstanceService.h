// Makes this process the session's one Dovan, and serves what other processes ask of it.
#pragma once

#include <QUrl>
#include <QVariant>

#include <functional>
#include <memory>
#include <optional>

namespace platform {

class InstanceService {
public:
    enum class Claim { won, lost, noBus };

    struct Answer {
        QString text;
        /// The text then says what was wrong with the arguments.
        bool isError = false;
    };

    struct Method {
        QString name;
        /// Each a bus type and a name, such as {"s", "pane"}.
        QList<std::pair<QString, QString>> parameters;
        std::function<Answer(const QVariantList&)> handler;
        /// In place of `handler`, for an answer that must wait for something: it goes out when `answer` is called.
        std::function<void(const QVariantList&, std::function<void(const Answer&)> answer)> deferredHandler = {};
    };

    /// What launchers ask of any application.
    struct Handlers {
        std::function<void()> reopen;
        /// Answers why it refused any of the links, which the caller then hears as an error.
        std::function<std::optional<QString>(const QList<QUrl>&)> open;
        /// An action of the desktop entry. Answers whether there is one of that name.
        std::function<bool(const QString&)> performAction;
    };

    InstanceService();
    /// Gives the name up, after everything that Dovan has sent on the bus has gone out.
    ~InstanceService();

    /// Requests wait for the event loop, so whatever is served before it runs misses none.
    Claim claim();
    void serve(Handlers handlers, QList<Method> methods);
    /// From here on, every request is refused, so that none reaches the handlers once what they call into is going.
    void stopServing();

    /// Sends the signal ReloadControl.
    void announceControlReload(const QString& kind);

private:
    class Object;

    std::unique_ptr<Object> m_object;
};

} // namespace platform
