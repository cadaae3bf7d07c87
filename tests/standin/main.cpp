// The stand-in for hdl_dump that tests, benchmarks and the demo run in the tool's place.
//
// State: GANTREL_STANDIN_STATE, else hdl_dump.state.json beside this executable (written with
// the default world when it is missing, or the demo's Linux world with GANTREL_STANDIN_WORLD
// set to "linux"). Log: GANTREL_STANDIN_LOG, else hdl_dump.log beside
// the state; each run appends its arguments as one compact JSON array and a line feed.

#include <fcntl.h>
#include <unistd.h>

#include <QByteArray>
#include <QFile>
#include <QFileInfo>
#include <QJsonArray>
#include <QJsonDocument>
#include <QString>
#include <QStringList>
#include <cerrno>
#include <climits>
#include <csignal>

#include "Tool.h"

using namespace Qt::StringLiterals;

namespace standin {

volatile std::sig_atomic_t g_interrupted = 0;

}  // namespace standin

namespace {

// What the interrupt handler writes; the Windows build's text mode gives CR LF.
volatile std::sig_atomic_t g_crlf = 0;

extern "C" void OnInterrupt(int) {
    const int saved = errno;
    if (g_crlf != 0) {
        standin::Output::WriteAll(STDERR_FILENO, "Ctrl+C\r\n", 8);
    } else {
        standin::Output::WriteAll(STDERR_FILENO, "Ctrl+C\n", 7);
    }
    standin::g_interrupted = 1;
    errno = saved;
}

QString ExecutableDir() {
    char buffer[PATH_MAX];
    const ssize_t n = ::readlink("/proc/self/exe", buffer, sizeof buffer - 1);
    if (n <= 0) {
        return u"."_s;
    }
    return QFileInfo(QFile::decodeName(QByteArray(buffer, n))).absolutePath();
}

QString FromEnv(const char* name) {
    const QByteArray value = qgetenv(name);
    return value.isEmpty() ? QString() : QFile::decodeName(value);
}

void AppendLog(const QString& path, const QStringList& args) {
    const QByteArray line =
        QJsonDocument(QJsonArray::fromStringList(args)).toJson(QJsonDocument::Compact) + '\n';
    const int fd = ::open(QFile::encodeName(path).constData(),
                          O_WRONLY | O_CREAT | O_APPEND | O_CLOEXEC, 0644);
    if (fd >= 0) {
        // One write, so that runs side by side never mix their lines.
        [[maybe_unused]] const ssize_t n = ::write(fd, line.constData(), line.size());
        ::close(fd);
    }
}

void Complain(const QByteArray& text) {
    standin::Output::WriteAll(STDERR_FILENO, text.constData(), text.size());
}

}  // namespace

int main(int argc, char** argv) {
    QString statePath = FromEnv("GANTREL_STANDIN_STATE");
    if (statePath.isEmpty()) {
        statePath = ExecutableDir() + u"/hdl_dump.state.json"_s;
    }
    QString logPath = FromEnv("GANTREL_STANDIN_LOG");
    if (logPath.isEmpty()) {
        logPath = QFileInfo(statePath).absolutePath() + u"/hdl_dump.log"_s;
    }
    QStringList args;
    for (int i = 1; i < argc; ++i) {
        args.append(QString::fromUtf8(argv[i]));
    }
    AppendLog(logPath, args);

    struct sigaction action = {};
    action.sa_handler = OnInterrupt;
    sigemptyset(&action.sa_mask);
    sigaction(SIGINT, &action, nullptr);

    standin::State state;
    QFile file(statePath);
    if (!file.exists()) {
        // The demo asks for the world of a Linux user's own tool.
        state = qgetenv("GANTREL_STANDIN_WORLD") == "linux"
                    ? standin::State::LinuxDemo(QFileInfo(statePath).absolutePath() +
                                                u"/ps2-disk.img"_s)
                    : standin::State::Default();
        if (!state.save(statePath)) {
            Complain("hdl_dump stand-in: cannot write " + QFile::encodeName(statePath) + "\n");
            return 250;
        }
    } else {
        if (!file.open(QIODevice::ReadOnly)) {
            Complain("hdl_dump stand-in: cannot read " + QFile::encodeName(statePath) + "\n");
            return 250;
        }
        QString error;
        auto loaded = standin::State::FromJson(file.readAll(), &error);
        if (!loaded) {
            Complain("hdl_dump stand-in: bad state " + QFile::encodeName(statePath) + ": " +
                     error.toUtf8() + "\n");
            return 250;
        }
        state = std::move(*loaded);
    }
    if (state.platform != "linux"_L1) {
        g_crlf = 1;
    }

    standin::Tool tool(std::move(state), statePath, args);
    return tool.run();
}
