// SPDX-License-Identifier: GPL-2.0-or-later
// The speech server's own protocol (SSIP: a command a line, a text between
// SPEAK and a lone "."), spoken on one connection made at the first question.
// A speech library (Qt TextToSpeech's plug-in, libspeechd) would run a thread
// of its own inside the program; a local socket is served by this thread's
// event loop, and a write is handed to the kernel at once.
#include "toolkit/speech.h"

#include <QDir>
#include <QKeySequence>
#include <QLocalSocket>
#include <QProcess>
#include <QShortcut>
#include <QWidget>

#include <memory>

namespace tk {

namespace {

constexpr int CONNECT_MS = 2000;
constexpr int ANSWER_MS = 5000;

QLocalSocket* server = nullptr;

// Where the server listens: SPEECHD_ADDRESS where it names a socket, else
// the server's own default in the user's runtime folder.
QString SocketPath() {
    const QString address = qEnvironmentVariable("SPEECHD_ADDRESS");
    if (address.startsWith(u"unix_socket:"))
        return address.mid(12);
    QString runtime = qEnvironmentVariable("XDG_RUNTIME_DIR");
    if (runtime.isEmpty())
        runtime = QDir::homePath() + QStringLiteral("/.cache");
    return runtime + QStringLiteral("/speech-dispatcher/speechd.sock");
}

bool Connect(QLocalSocket& socket) {
    socket.connectToServer(SocketPath());
    return socket.waitForConnected(CONNECT_MS);
}

// The server's last answer line to one command ("249 OK VOICE LIST SENT"),
// the lines before it ("249-French\tfr\tnone") into `lines`; empty if none came.
QByteArray Answer(QLocalSocket& socket, QList<QByteArray>* lines) {
    for (;;) {
        while (!socket.canReadLine())
            if (!socket.waitForReadyRead(ANSWER_MS))
                return {};
        QByteArray line = socket.readLine().trimmed();
        if (line.size() >= 4 && line[3] == '-') {
            if (lines)
                lines->append(line.mid(4));
            continue;
        }
        return line;
    }
}

bool Command(QLocalSocket& socket, const QByteArray& command, QList<QByteArray>* lines = nullptr) {
    socket.write(command + "\r\n");
    const QByteArray answer = Answer(socket, lines);
    return answer.startsWith('2');
}

// Opens the connection, starting the server as its own clients do when none
// runs (it then ends by itself once nobody is connected).
Voice Open() {
    auto socket = std::make_unique<QLocalSocket>();
    if (!Connect(*socket)) {
        QProcess spawn;
        spawn.start(QStringLiteral("speech-dispatcher"), {QStringLiteral("--spawn")});
        if (!spawn.waitForStarted(CONNECT_MS))
            return Voice::NoServer;
        spawn.waitForFinished(ANSWER_MS);
        if (!Connect(*socket))
            return Voice::NoServer;
    }
    const QByteArray user = qEnvironmentVariable("USER", QStringLiteral("user")).toUtf8();
    if (!Command(*socket, "SET SELF CLIENT_NAME " + user + ":ronberika:main") ||
        !Command(*socket, "SET SELF PRIORITY message"))
        return Voice::NoServer;
    server = socket.release();
    return Voice::Ready;
}

}  // namespace

Voice FindVoice(const QString& language) {
    if (server && server->state() != QLocalSocket::ConnectedState) {
        delete server;  // the server went away: ask anew
        server = nullptr;
    }
    if (!server) {
        if (const Voice v = Open(); v != Voice::Ready)
            return v;
    }
    server->disconnect();
    server->readAll();  // answers to what was said before
    QList<QByteArray> voices;
    if (!Command(*server, "LIST SYNTHESIS_VOICES", &voices))
        return Voice::NoVoice;
    // Afterwards every answer is read and dropped as it comes.
    QObject::connect(server, &QLocalSocket::readyRead, server, [] { server->readAll(); });
    const QByteArray wanted = language.toLatin1();
    for (const QByteArray& v : voices) {
        const QList<QByteArray> fields = v.split('\t');  // name, language, variant
        if (fields.size() > 1 && (fields[1] == wanted || fields[1].startsWith(wanted + '-')))
            return Voice::Ready;
    }
    return Voice::NoVoice;
}

void Say(const QString& text, const QString& language) {
    if (!server || server->state() != QLocalSocket::ConnectedState)
        return;
    QByteArray message =
        "CANCEL SELF\r\nSET SELF LANGUAGE " + language.toLatin1() + "\r\nSPEAK\r\n";
    for (QByteArray line : text.toUtf8().split('\n')) {
        if (line.startsWith('.'))
            line.prepend('.');  // a lone "." would end the text
        message += line.trimmed() + "\r\n";
    }
    message += ".\r\n";
    server->write(message);
    server->flush();
}

void Hush() {
    if (!server || server->state() != QLocalSocket::ConnectedState)
        return;
    server->write("CANCEL SELF\r\n");
    server->flush();
}

void OnWindowKey(QWidget* window, int key, std::function<void()> handler) {
    auto* shortcut = new QShortcut(QKeySequence(key), window);
    shortcut->setContext(Qt::WindowShortcut);
    shortcut->setAutoRepeat(false);
    QObject::connect(shortcut, &QShortcut::activated, window, std::move(handler));
}

}  // namespace tk
