// A small companion for Dovan's nearby link. See docs/companion-protocol.md, and --help.
#include "Platform/secrets/SecretStore.h"
#include "tools/companion/CompanionClient.h"
#include "tools/companion/CompanionRelayClient.h"

#include <QCommandLineParser>
#include <QCoreApplication>
#include <QElapsedTimer>
#include <QJsonDocument>
#include <QRandomGenerator>
#include <QTcpServer>
#include <QThread>
#include <QTimer>

#include <QCoro/QCoroTask>

#include <cstdio>
#include <map>

using namespace companion;
using namespace dovan;
using namespace std::chrono_literals;

namespace {

constexpr auto usage = R"(Usage: dovan-companion COMMAND [OPTIONS]

  discover                          list the computers that Dovan announces nearby
  pair STATE [--code C] [--stable]  ask to pair; the user allows it on the computer
  status STATE                      print a status snapshot
  command STATE NAME [--level L] [--index I] [--seconds S]
                                    send a command, such as enableDovan or setOutputVolume
  watch STATE [--seconds N]         print every message that arrives, such as heartbeats
  crowd [--count N] [--garbage] [--seconds N]
                                    hold many unpaired connections open
  bench STATE [--count N]           time a paired command beside a bare TLS echo and a keychain read
  flood STATE NAME [--count N] [--level L] [--index I] [--seconds S]
                                    send N commands as fast as the link takes them, and time their answers
  times STATE [--count N] [--every MS]
                                    send N requestStatus one after another, MS apart, and print the median, 99th
                                    percentile and longest round trip in ms, and how many had no answer within 3 s
  reconnect STATE [--count N]       connect N times afresh, each time asking for the status, and print how many
                                    were served
  burst STATE [--count N]           connect and send N requestStatus at once, and print how many were answered
  soak STATE --commands A,B,... [--count N] [--every K]
                                    send N commands in turn on one link, each after the last one's answer,
                                    printing how many are done every K (100); statusRequest is a bare
                                    status request
  relay status --server URL --user USER --device ID
                                    print the status that the computer keeps in the cloud relay
  relay command NAME --server URL --user USER --device ID [--level L] [--index I] [--seconds S]
                [--age A] [--target ID] [--wait W]
                                    leave a command in the computer's cloud mailbox and wait up to W seconds
                                    (40) for its result; --age stamps it A seconds old, --target names
                                    another computer

STATE is a folder of this companion's own: its key, and what it knows of the computer it paired with.
The first computer found is used, unless --host and --port name one.
The relay reads the account's password and then its key ("dovan cloud show-key") from standard input,
one a line; ID is the computer's deviceID, which "discover" shows.)";

void print(const QByteArray& line)
{
    std::fputs(line.constData(), stdout);
    std::fputc('\n', stdout);
    std::fflush(stdout);
}

void complain(const QString& line)
{
    std::fprintf(stderr, "dovan-companion: %s\n", qUtf8Printable(line));
}

QByteArray jsonLine(const CompanionRawEnvelope& envelope)
{
    const QJsonObject object{{"type", platform::rawValue(envelope.type)}, {"payload", envelope.payload}};
    return QJsonDocument(object).toJson(QJsonDocument::Compact);
}

struct Options {
    QCommandLineParser parser;
    QString state() const { return parser.positionalArguments().value(1); }
};

std::optional<Service> target(const Options& options)
{
    if (options.parser.isSet("host"))
        return Service{{}, options.parser.value("host"), quint16(options.parser.value("port").toUInt()), {}};
    const auto found = discover();
    if (found.isEmpty())
        return std::nullopt;
    return found.constFirst();
}

std::unique_ptr<Link> connectTo(const Options& options, ClientState& state, bool pins = true)
{
    const auto service = target(options);
    if (!service) {
        complain("no computer announces Dovan nearby");
        return nullptr;
    }
    QString error;
    auto link = Link::open(service->host, service->port, state.identity(),
                           pins ? state.pinnedKeyDigest() : QByteArray(), error);
    if (!link)
        complain("cannot connect to " + service->host + ": " + error);
    return link;
}

std::optional<CompanionStatusSnapshotPayload> requestSnapshot(Link& link)
{
    if (!link.send(CompanionStatusRequestPayload{}))
        return std::nullopt;
    const auto envelope = link.receive(CompanionMessageType::statusSnapshot, 10s);
    if (!envelope)
        return std::nullopt;
    auto snapshot = envelope->decodePayload<CompanionStatusSnapshotPayload>();
    return snapshot ? std::optional(*snapshot) : std::nullopt;
}

int pair(const Options& options, ClientState& state)
{
    auto link = connectTo(options, state, false);
    if (!link)
        return 1;
    const bool wasPaired = !state.trustToken().isEmpty();
    const QString code = options.parser.isSet("code")
        ? options.parser.value("code")
        : QString::number(QRandomGenerator::system()->bounded(100000, 999999));
    CompanionPairingRequestPayload request{QUuid::createUuid(), options.parser.value("name"), code,
                                           state.tokenForPairing(), std::nullopt};
    if (options.parser.isSet("stable"))
        request.hasExistingPairing = wasPaired;
    std::fprintf(stderr, "Pairing code: %s\n", qUtf8Printable(code));
    link->send(request);
    const auto response = link->receive(CompanionMessageType::pairingResponse, 180s);
    if (!response) {
        complain("no answer to the pairing request");
        return 1;
    }
    print(jsonLine(*response));
    const auto payload = response->decodePayload<CompanionPairingResponsePayload>();
    if (!payload || !payload->approved)
        return 1;
    state.remember(link->peerKeyDigest(), payload->trustToken.value_or(request.trustToken));
    return 0;
}

int status(const Options& options, ClientState& state)
{
    auto link = connectTo(options, state);
    if (!link)
        return 1;
    link->send(CompanionStatusRequestPayload{});
    const auto envelope = link->receive(CompanionMessageType::statusSnapshot, 10s);
    if (!envelope) {
        complain("no status came");
        return 1;
    }
    print(jsonLine(*envelope));
    return 0;
}

std::optional<CompanionCommandRequestPayload> makeRequest(const Options& options, const QString& name)
{
    CompanionCommandRequestPayload request;
    const auto command = platform::fromRawValue<CompanionCommand>(name);
    if (!command) {
        complain("no such command: " + name);
        return std::nullopt;
    }
    request.command = *command;
    request.requestId = QUuid::createUuid();
    if (options.parser.isSet("level")) {
        const double level = options.parser.value("level").toDouble();
        if (request.command == CompanionCommand::setDisplayBrightness)
            request.displayBrightnessLevel = level;
        else
            request.outputVolumeLevel = level;
    }
    if (options.parser.isSet("index")) {
        request.durationSelection = CompanionDurationSelection{options.parser.value("index").toLongLong(), {}};
        if (options.parser.isSet("seconds"))
            request.durationSelection->customDurationSeconds = options.parser.value("seconds").toLongLong();
    }
    return request;
}

std::optional<CompanionCommandRequestPayload> makeRequest(const Options& options, Link& link, const ClientState& state)
{
    auto request = makeRequest(options, options.parser.positionalArguments().value(2));
    if (request && request->command == CompanionCommand::deepUnlock) {
        const auto snapshot = requestSnapshot(link);
        if (!snapshot || !snapshot->unlockStatus) {
            complain("the computer says nothing of Deep Unlock");
            return std::nullopt;
        }
        // Without a challenge the computer will refuse; asking anyway shows how.
        const auto& unlock = *snapshot->unlockStatus;
        if (!unlock.challenge)
            complain("the computer offers no unlock challenge now");
        request->unlockProof = DeepUnlockProof::nearby(unlock.deviceID, unlock.challenge.value_or(QUuid::createUuid()),
                                                       request->requestId, state.trustToken());
    }
    return request;
}

std::optional<RelayClient> openRelay(const Options& options)
{
    const auto line = [] {
        char buffer[1024] = {};
        return std::fgets(buffer, sizeof buffer, stdin) ? QString::fromUtf8(buffer).chopped(1) : QString();
    };
    const QString password = line();
    const auto key = platform::CloudAccount::keyFromText(line().trimmed());
    const platform::CloudAccount account{QUrl(options.parser.value("server")), options.parser.value("user"), password,
                                         key.value_or(QByteArray())};
    if (!key || !platform::CloudAccount::isAcceptableServer(account.server) || !options.parser.isSet("device")) {
        complain("the relay needs --server, --user, --device, and the password and key on standard input");
        return std::nullopt;
    }
    return std::optional<RelayClient>(std::in_place, account, options.parser.value("device").toLower());
}

QByteArray statusLine(const RelayClient::Status& status)
{
    QJsonObject line{{"type", "statusRecord"},
                     {"available", status.isAvailable},
                     {"revision", status.revision},
                     {"lastSeen", status.lastSeen.toString(Qt::ISODate)}};
    if (status.snapshot)
        line["payload"] = QJsonDocument::fromJson(status.envelope).object()["payload"];
    return QJsonDocument(line).toJson(QJsonDocument::Compact);
}

int relay(const Options& options)
{
    auto client = openRelay(options);
    if (!client)
        return 2;
    QString error;
    const QString verb = options.parser.positionalArguments().value(1);
    if (verb == "status") {
        const auto status = client->status(error);
        if (!status) {
            complain("no status: " + error);
            return 1;
        }
        print(statusLine(*status));
        return 0;
    }
    auto request = makeRequest(options, options.parser.positionalArguments().value(2));
    if (verb != "command" || !request)
        return 2;
    if (request->command == CompanionCommand::deepUnlock) {
        const auto status = client->status(error);
        const auto unlock = status && status->snapshot ? status->snapshot->unlockStatus : std::nullopt;
        if (!unlock || !unlock->challenge) {
            complain("the computer offers no unlock challenge now");
            return 1;
        }
        request->unlockProof = DeepUnlockProof::iCloud(unlock->deviceID, *unlock->challenge, request->requestId);
    }
    const RelayClient::Stamp stamp{options.parser.value("age").toLongLong(), options.parser.value("target")};
    const auto patience = std::chrono::seconds(options.parser.value("wait").toInt());
    const auto result = client->send(*request, stamp, patience, error);
    if (!result) {
        complain(error);
        return 1;
    }
    const auto envelope = CompanionRawEnvelope::decode(*result);
    if (!envelope)
        return 1;
    print(jsonLine(*envelope));
    if (const auto status = client->status(error))
        print(statusLine(*status));
    const auto payload = envelope->decodePayload<CompanionCommandResultPayload>();
    return payload && payload->success ? 0 : 1;
}

int command(const Options& options, ClientState& state)
{
    auto link = connectTo(options, state);
    if (!link)
        return 1;
    const auto request = makeRequest(options, *link, state);
    if (!request)
        return 2;
    if (!link->send(*request)) {
        complain("the request could not be sent");
        return 1;
    }
    QElapsedTimer elapsed;
    elapsed.start();
    while (elapsed.elapsed() < 30'000) {
        const auto envelope = link->receive(CompanionMessageType::commandResult, 30s);
        if (!envelope)
            break;
        const auto result = envelope->decodePayload<CompanionCommandResultPayload>();
        if (result && result->requestId == request->requestId) {
            print(jsonLine(*envelope));
            if (const auto snapshot = link->receive(CompanionMessageType::statusSnapshot, 2s))
                print(jsonLine(*snapshot));
            return result->success ? 0 : 1;
        }
    }
    complain("no result came");
    return 1;
}

int watch(const Options& options, ClientState& state)
{
    auto link = connectTo(options, state);
    if (!link)
        return 1;
    const auto seconds = std::chrono::seconds(options.parser.value("seconds").toInt());
    QElapsedTimer elapsed;
    elapsed.start();
    while (elapsed.elapsed() < std::chrono::milliseconds(seconds).count()) {
        if (const auto envelope = link->receive(std::chrono::milliseconds(seconds) - elapsed.elapsed() * 1ms))
            print(jsonLine(*envelope));
        else if (link->socket().state() != QAbstractSocket::ConnectedState)
            return 1;
    }
    return 0;
}

int crowd(const Options& options)
{
    const auto service = target(options);
    const auto identity = platform::TlsIdentity::generate("Stranger");
    if (!service || !identity) {
        complain("nothing to crowd");
        return 1;
    }
    const int count = options.parser.value("count").toInt();
    const bool sendsGarbage = options.parser.isSet("garbage");
    std::vector<std::unique_ptr<QSslSocket>> sockets;
    QSslConfiguration configuration = QSslConfiguration::defaultConfiguration();
    configuration.setLocalCertificate(identity->certificate);
    configuration.setPrivateKey(identity->privateKey);
    configuration.setPeerVerifyMode(QSslSocket::QueryPeer);
    for (int index = 0; index < count; ++index) {
        auto socket = std::make_unique<QSslSocket>();
        socket->setSslConfiguration(configuration);
        QObject::connect(socket.get(), &QSslSocket::sslErrors, socket.get(),
                         [s = socket.get()] { s->ignoreSslErrors(); });
        socket->connectToHostEncrypted(service->host, service->port);
        sockets.push_back(std::move(socket));
    }
    QTimer garbage;
    QObject::connect(&garbage, &QTimer::timeout, [&] {
        for (const auto& socket : sockets) {
            if (socket->isEncrypted()) {
                QByteArray noise(512, Qt::Uninitialized);
                QRandomGenerator::global()->fillRange(reinterpret_cast<quint32*>(noise.data()), noise.size() / 4);
                noise[0] = 0;
                noise[1] = 0;
                socket->write(noise);
            }
        }
    });
    if (sendsGarbage)
        garbage.start(200);
    QTimer::singleShot(std::chrono::seconds(options.parser.value("seconds").toInt()), QCoreApplication::instance(),
                       &QCoreApplication::quit);
    QCoreApplication::exec();
    const auto open = std::ranges::count_if(
        sockets, [](const auto& socket) { return socket->state() == QAbstractSocket::ConnectedState; });
    print(QString("%1 of %2 still connected").arg(open).arg(count).toUtf8());
    return 0;
}

int flood(const Options& options, ClientState& state)
{
    auto link = connectTo(options, state);
    const auto sample = makeRequest(options, options.parser.positionalArguments().value(2));
    // A stranger may send only a few messages a second: the flood starts once the computer knows this companion.
    if (!link || !sample || !requestSnapshot(*link))
        return 1;
    const int count = std::max(1, options.parser.value("count").toInt());
    const qint64 patience = 120'000;
    // Enough to keep the link full, not so much that this side's own buffers hide how fast the computer takes them.
    const qint64 inFlight = 64 * 1024;
    QSet<QUuid> unanswered;
    int sent = 0;
    int answered = 0;
    QElapsedTimer elapsed;
    elapsed.start();
    while (answered < count && elapsed.elapsed() < patience) {
        while (sent < count && link->socket().bytesToWrite() < inFlight) {
            auto request = *sample;
            request.requestId = QUuid::createUuid();
            if (request.outputVolumeLevel)
                request.outputVolumeLevel = double(sent % 100) / 100;
            unanswered.insert(request.requestId);
            link->send(request);
            ++sent;
        }
        link->socket().waitForBytesWritten(0);
        const auto envelope = link->receive(sent < count ? 1ms : 1000ms);
        if (!envelope) {
            if (link->socket().state() != QAbstractSocket::ConnectedState)
                break;
            continue;
        }
        if (envelope->type != CompanionMessageType::commandResult)
            continue;
        const auto result = envelope->decodePayload<CompanionCommandResultPayload>();
        if (result && unanswered.remove(result->requestId))
            ++answered;
    }
    print(QString("answered %1 sent %2 seconds %3")
              .arg(answered)
              .arg(sent)
              .arg(double(elapsed.elapsed()) / 1000)
              .toUtf8());
    return answered == count ? 0 : 1;
}

/// Answers whatever arrives with itself, over TLS with the same kind of key.
class EchoListener : public QTcpServer {
public:
    explicit EchoListener(platform::TlsIdentity identity)
        : m_identity(std::move(identity))
    {
    }

protected:
    void incomingConnection(qintptr descriptor) override
    {
        auto* socket = new QSslSocket(this);
        socket->setSocketDescriptor(descriptor);
        QSslConfiguration configuration = QSslConfiguration::defaultConfiguration();
        configuration.setLocalCertificate(m_identity.certificate);
        configuration.setPrivateKey(m_identity.privateKey);
        configuration.setPeerVerifyMode(QSslSocket::QueryPeer);
        socket->setSslConfiguration(configuration);
        QObject::connect(socket, &QSslSocket::sslErrors, socket, [socket] { socket->ignoreSslErrors(); });
        QObject::connect(socket, &QSslSocket::readyRead, socket, [socket] { socket->write(socket->readAll()); });
        socket->startServerEncryption();
    }

private:
    platform::TlsIdentity m_identity;
};

/// The echo on a thread of its own, since the client waits for answers without an event loop.
class EchoServer : public QThread {
public:
    explicit EchoServer(platform::TlsIdentity identity)
        : m_identity(std::move(identity))
    {
    }

    quint16 waitForPort()
    {
        while (m_port.loadAcquire() == 0)
            QThread::msleep(1);
        return quint16(m_port.loadAcquire());
    }

protected:
    void run() override
    {
        EchoListener server(m_identity);
        server.listen(QHostAddress::LocalHost);
        m_port.storeRelease(server.serverPort());
        exec();
    }

private:
    platform::TlsIdentity m_identity;
    QAtomicInt m_port{0};
};

double median(std::vector<double> values)
{
    std::ranges::sort(values);
    return values[values.size() / 2];
}

int bench(const Options& options, ClientState& state)
{
    const int count = std::max(1, options.parser.value("count").toInt());
    auto link = connectTo(options, state);
    if (!link)
        return 1;

    std::vector<double> commands;
    for (int round = 0; round < count; ++round) {
        CompanionCommandRequestPayload request;
        request.command = CompanionCommand::requestStatus;
        request.requestId = QUuid::createUuid();
        QElapsedTimer elapsed;
        elapsed.start();
        link->send(request);
        if (!link->receive(CompanionMessageType::commandResult, 10s)) {
            complain("no result came");
            return 1;
        }
        commands.push_back(double(elapsed.nsecsElapsed()) / 1e6);
        link->receive(CompanionMessageType::statusSnapshot, 10s);
    }

    EchoServer echo(state.identity());
    echo.start();
    QString error;
    auto echoLink = Link::open("127.0.0.1", echo.waitForPort(), state.identity(), {}, error);
    std::vector<double> echoes;
    const QByteArray probe = *encodeCompanionMessage(CompanionStatusRequestPayload{}, QDateTime::currentDateTimeUtc());
    for (int round = 0; echoLink && round < count; ++round) {
        QElapsedTimer elapsed;
        elapsed.start();
        echoLink->send(probe);
        echoLink->receive(10s);
        echoes.push_back(double(elapsed.nsecsElapsed()) / 1e6);
    }
    echoLink.reset();
    echo.quit();
    echo.wait();

    auto& keychain = platform::SecretStore::system();
    const platform::SecretName probeItem{"dev.brenvale.dovan.bench", "probe"};
    QCoro::waitFor(keychain.write(probeItem, "Dovan's benchmark probe", platform::SecretBytes(QByteArray("probe"))));
    std::vector<double> reads;
    for (int round = 0; round < count; ++round) {
        QElapsedTimer elapsed;
        elapsed.start();
        QCoro::waitFor(keychain.read(probeItem));
        reads.push_back(double(elapsed.nsecsElapsed()) / 1e6);
    }
    QCoro::waitFor(keychain.remove(probeItem));
    if (echoes.empty()) {
        complain("the echo server did not answer: " + error);
        return 1;
    }
    print(QString("command %1 echo %2 keychain %3")
              .arg(median(commands))
              .arg(median(echoes))
              .arg(median(reads))
              .toUtf8());
    return 0;
}

CompanionCommandRequestPayload statusCommand()
{
    return {CompanionCommand::requestStatus, QUuid::createUuid(), {}, {}, {}, {}};
}

/// Waits for the answer to that request, skipping whatever else comes.
bool awaitResult(Link& link, const QUuid& requestID, std::chrono::milliseconds patience)
{
    QElapsedTimer elapsed;
    elapsed.start();
    while (elapsed.elapsed() < patience.count()) {
        const auto envelope =
            link.receive(CompanionMessageType::commandResult, patience - std::chrono::milliseconds(elapsed.elapsed()));
        if (!envelope)
            return false;
        const auto result = envelope->decodePayload<CompanionCommandResultPayload>();
        if (result && result->requestId == requestID)
            return true;
    }
    return false;
}

int times(const Options& options, ClientState& state)
{
    auto link = connectTo(options, state);
    if (!link || !requestSnapshot(*link))
        return 1;
    const int count = std::max(1, options.parser.value("count").toInt());
    const auto pause = std::chrono::milliseconds(options.parser.value("every").toInt());
    std::vector<double> rounds;
    int unanswered = 0;
    for (int round = 0; round < count; ++round) {
        const auto request = statusCommand();
        QElapsedTimer elapsed;
        elapsed.start();
        if (!link->send(request))
            return 1;
        if (awaitResult(*link, request.requestId, 3s))
            rounds.push_back(double(elapsed.nsecsElapsed()) / 1e6);
        else
            ++unanswered;
        if (link->socket().state() != QAbstractSocket::ConnectedState)
            return 1;
        QThread::msleep(pause.count());
    }
    std::ranges::sort(rounds);
    const auto at = [&](double share) {
        return rounds.empty() ? 0.0 : rounds[std::min(rounds.size() - 1, std::size_t(double(rounds.size()) * share))];
    };
    print(QString("median %1 p99 %2 max %3 unanswered %4")
              .arg(at(0.5))
              .arg(at(0.99))
              .arg(rounds.empty() ? 0.0 : rounds.back())
              .arg(unanswered)
              .toUtf8());
    return 0;
}

int reconnect(const Options& options, ClientState& state)
{
    const auto service = target(options);
    if (!service)
        return 1;
    const int count = std::max(1, options.parser.value("count").toInt());
    int served = 0;
    for (int round = 0; round < count; ++round) {
        QString error;
        auto link = Link::open(service->host, service->port, state.identity(), state.pinnedKeyDigest(), error);
        const auto request = statusCommand();
        served += link && link->send(request) && awaitResult(*link, request.requestId, 3s);
    }
    print(QString("served %1 of %2").arg(served).arg(count).toUtf8());
    return 0;
}

int burst(const Options& options, ClientState& state)
{
    auto link = connectTo(options, state);
    if (!link)
        return 1;
    const int count = std::max(1, options.parser.value("count").toInt());
    QSet<QUuid> unanswered;
    for (int index = 0; index < count; ++index) {
        const auto request = statusCommand();
        unanswered.insert(request.requestId);
        link->send(request);
    }
    QElapsedTimer elapsed;
    elapsed.start();
    while (!unanswered.isEmpty() && elapsed.elapsed() < 10'000) {
        const auto envelope = link->receive(CompanionMessageType::commandResult, 10s);
        if (!envelope)
            break;
        if (const auto result = envelope->decodePayload<CompanionCommandResultPayload>())
            unanswered.remove(result->requestId);
    }
    print(QString("answered %1 of %2 connected %3")
              .arg(count - unanswered.size())
              .arg(count)
              .arg(link->socket().state() == QAbstractSocket::ConnectedState ? "yes" : "no")
              .toUtf8());
    return unanswered.isEmpty() ? 0 : 1;
}

/// One of soak's steps: a command, or with none a bare status request, which a snapshot alone answers.
bool askAndWait(Link& link, std::optional<CompanionCommand> command)
{
    if (!command)
        return link.send(CompanionStatusRequestPayload{})
            && link.receive(CompanionMessageType::statusSnapshot, 10s).has_value();
    CompanionCommandRequestPayload request;
    request.command = *command;
    request.requestId = QUuid::createUuid();
    // Every answer is followed by a snapshot: waiting for both keeps one command under way at a time.
    return link.send(request) && link.receive(CompanionMessageType::commandResult, 10s)
        && link.receive(CompanionMessageType::statusSnapshot, 10s);
}

int soak(const Options& options, ClientState& state)
{
    const int count = options.parser.value("count").toInt();
    const int every = std::max(1, options.parser.value("every").toInt());
    std::vector<std::optional<CompanionCommand>> steps;
    for (const auto& name : options.parser.value("commands").split(',', Qt::SkipEmptyParts)) {
        const auto command = platform::fromRawValue<CompanionCommand>(name);
        if (name != "statusRequest" && (!command || *command == CompanionCommand::deepUnlock)) {
            complain("no such command to repeat: " + name);
            return 2;
        }
        steps.push_back(command);
    }
    if (steps.empty()) {
        complain("soak needs --commands");
        return 2;
    }
    auto link = connectTo(options, state);
    if (!link)
        return 1;
    for (int done = 0; done < count;) {
        if (!askAndWait(*link, steps[std::size_t(done) % steps.size()])) {
            complain(QString("no answer after %1 steps").arg(done));
            return 1;
        }
        if (++done % every == 0 || done == count)
            print(QString("done %1").arg(done).toUtf8());
    }
    return 0;
}

} // namespace

int main(int argc, char* argv[])
{
    QCoreApplication application(argc, argv);
    Options options;
    auto& parser = options.parser;
    parser.addOptions(
        {{"host", "The computer's address.", "host"},
         {"port", "The computer's port.", "port"},
         {"name", "What this companion calls itself.", "name", "Companion"},
         {"code", "The pairing code to show.", "code"},
         {"stable", "Keep one trust token for good, and say so."},
         {"level", "A level from 0 to 1.", "level"},
         {"index", "A duration's index, 0 to 9.", "index"},
         {"seconds", "Seconds.", "seconds", "15"},
         {"count", "How many.", "count", "50"},
         {"commands", "Commands to send in turn.", "names"},
         {"every", "How often to say how many are done, or how long to wait between tries.", "count", "100"},
         {"garbage", "Send noise."},
         {"server", "The cloud relay's WebDAV folder.", "url"},
         {"user", "The cloud relay's user.", "user"},
         {"device", "The computer's device ID.", "id"},
         {"age", "How old the command says it is, in seconds.", "seconds", "0"},
         {"target", "The device ID that the command names.", "id"},
         {"wait", "How long to wait for a result, in seconds.", "seconds", "40"},
         {"help", "Show this help."}});
    parser.process(application);
    const QStringList arguments = parser.positionalArguments();
    const QString verb = arguments.value(0);
    if (parser.isSet("help") || verb.isEmpty()) {
        std::puts(usage);
        return verb.isEmpty() && !parser.isSet("help") ? 2 : 0;
    }
    if (verb == "discover") {
        for (const auto& service : discover())
            print(QString("%1\t%2\t%3\tdeviceID=%4")
                      .arg(service.name, service.host)
                      .arg(service.port)
                      .arg(service.deviceID)
                      .toUtf8());
        return 0;
    }
    if (verb == "crowd")
        return crowd(options);
    if (verb == "relay")
        return relay(options);

    // The verbs that speak as a companion with a state of its own.
    const std::map<QString, int (*)(const Options&, ClientState&)> companionVerbs{
        {"pair", pair},   {"status", status}, {"command", command},     {"watch", watch}, {"bench", bench},
        {"flood", flood}, {"soak", soak},     {"reconnect", reconnect}, {"burst", burst}, {"times", times},
    };
    const auto run = companionVerbs.find(verb);
    if (run == companionVerbs.end() || options.state().isEmpty()
        || ((verb == "command" || verb == "flood") && arguments.size() < 3)) {
        std::fputs(usage, stderr);
        return 2;
    }
    auto state = ClientState::open(options.state(), parser.value("name"));
    if (!state) {
        complain("cannot use the folder " + options.state());
        return 1;
    }
    return run->second(options, *state);
}
