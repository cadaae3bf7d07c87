/*
 * Checks the echo sender, the address parsing and the console messages that PingHost builds on.
 * Where the host's network would make a result uncertain, RunInOwnNetwork forks a child into a
 * network namespace of its own, sets it up with the ip program and brings the body's numbers back
 * through a pipe. The body runs in that child, so it returns values and leaves the assertions to
 * the parent. A namespace that cannot be made leads to a skipped test, not a failed one. The last
 * test puts a script in place of the system's ping by changing PATH for a moment.
 */
#include <fcntl.h>
#include <gtest/gtest.h>
#include <sched.h>
#include <signal.h>
#include <spawn.h>
#include <sys/wait.h>
#include <unistd.h>

#include <QByteArray>
#include <QElapsedTimer>
#include <QFile>
#include <QStandardPaths>
#include <QString>
#include <QStringList>
#include <QTemporaryDir>
#include <cerrno>
#include <cstring>
#include <functional>
#include <optional>
#include <ostream>
#include <string>
#include <vector>

#include "platform/IcmpEcho.h"
#include "target/PingHost.h"

// POSIX leaves this declaration to the program. RunIp passes it on so that ip runs with the
// environment of the tests.
extern char** environ;

using namespace Qt::StringLiterals;

namespace gantrel::platform {

// The names become parts of test names, where GoogleTest accepts letters, digits and underscores.
// A new method therefore needs its own case here, as the "?" would not do as a name. Leaving out a
// default lets the compiler warn about a missing case.
static const char* MethodName(EchoMethod method) {
    switch (method) {
        case EchoMethod::Automatic:
            return "Automatic";
        case EchoMethod::DatagramSocket:
            return "DatagramSocket";
        case EchoMethod::RawSocket:
            return "RawSocket";
        case EchoMethod::PingProgram:
            return "PingProgram";
    }
    return "?";
}

// Readable parameter names in test listings.
static void PrintTo(EchoMethod method, std::ostream* out) {
    *out << MethodName(method);
}

}  // namespace gantrel::platform

namespace gantrel {
namespace {

using platform::EchoMethod;

constexpr quint32 kLoopback = 0x7F000001u;

// What a child in a network namespace of its own reports: whether the namespace was made as
// asked (else why not), and the values the body computed there.
struct NamespaceRun {
    // Becomes true only after a complete report has been read; until then why holds the reason.
    // Ready with no values is possible too, when the body returned none or threw.
    bool ready = false;
    std::string why;
    std::vector<qint64> values;
};

// Looks in fixed places and not in PATH, as the sbin directories are often missing from an
// ordinary user's PATH. An empty result means that none was found.
std::string FindIpProgram() {
    for (const char* path : {"/usr/sbin/ip", "/sbin/ip", "/usr/bin/ip", "/bin/ip"}) {
        if (::access(path, X_OK) == 0) {
            return path;
        }
    }
    return {};
}

// Runs ip and waits for it. Called in the child after unshare, it passes the new namespace on to
// ip, which is why the commands change that network and not the host's. The argument array only
// borrows the strings' memory, so these must outlive the call, and it has to end in a null
// pointer.
bool RunIp(const std::string& ip, const std::vector<std::string>& arguments) {
    std::vector<char*> argv;
    argv.push_back(const_cast<char*>(ip.c_str()));
    for (const std::string& argument : arguments) {
        argv.push_back(const_cast<char*>(argument.c_str()));
    }
    argv.push_back(nullptr);
    pid_t pid = 0;
    if (::posix_spawn(&pid, ip.c_str(), nullptr, nullptr, argv.data(), environ) != 0) {
        return false;
    }
    int status = 0;
    // A signal can interrupt the wait without the program having ended, so that case is tried
    // again.
    while (::waitpid(pid, &status, 0) < 0) {
        if (errno != EINTR) {
            return false;
        }
    }
    // An ip ended by a signal has no exit code and counts as failed.
    return WIFEXITED(status) && WEXITSTATUS(status) == 0;
}

// Goes on after short writes, since write may take fewer bytes than offered. A result of 0 counts
// as failure, or the loop might never end. With size 0 it succeeds without touching data, which an
// empty vector of values relies on.
bool WriteAll(int fd, const void* data, std::size_t size) {
    const auto* bytes = static_cast<const char*>(data);
    while (size > 0) {
        const ssize_t written = ::write(fd, bytes, size);
        if (written < 0 && errno == EINTR) {
            continue;
        }
        if (written <= 0) {
            return false;
        }
        bytes += written;
        size -= static_cast<std::size_t>(written);
    }
    return true;
}

// Runs `body` in a forked child inside a fresh network namespace, after the `ip` commands have
// set that namespace up, so nothing the body sends can leave it. The namespace goes away with
// the child.
NamespaceRun RunInOwnNetwork(const std::vector<std::vector<std::string>>& ipCommands,
                             const std::function<std::vector<qint64>()>& body) {
    NamespaceRun run;
    const std::string ip = FindIpProgram();
    if (ip.empty()) {
        run.why = "the ip program was not found";
        return run;
    }
    int fds[2];
    // With O_CLOEXEC the programs started in the child do not inherit the pipe. A write end left
    // open in one of them would keep the parent reading until that program ended.
    if (::pipe2(fds, O_CLOEXEC) != 0) {
        run.why = "no pipe";
        return run;
    }
    // The child works on a copy of the memory. Whatever the body changes is lost to the parent,
    // and only the values sent through the pipe come back.
    const pid_t child = ::fork();
    if (child < 0) {
        ::close(fds[0]);
        ::close(fds[1]);
        run.why = "fork failed";
        return run;
    }
    if (child == 0) {
        ::close(fds[0]);
        // 0: ready; 1: no namespace; 2 + n: the n-th ip command failed.
        qint64 status = 0;
        std::vector<qint64> values;
        // Moves only this process to a new, empty network, so it must happen in the child; in the
        // parent it would cut the later tests off from the host's network. It needs rights that an
        // ordinary user may lack.
        if (::unshare(CLONE_NEWNET) != 0) {
            status = 1;
        } else {
            for (std::size_t i = 0; i < ipCommands.size() && status == 0; ++i) {
                if (!RunIp(ip, ipCommands[i])) {
                    status = 2 + static_cast<qint64>(i);
                }
            }
        }
        if (status == 0) {
            // An exception that left this function would carry on in the child's copy of the test
            // runner. It is turned into an empty result instead.
            try {
                values = body();
            } catch (...) {
                values.clear();
            }
        }
        const qint64 count = static_cast<qint64>(values.size());
        // The report is the status, the count and then the values, all as raw qint64, which works
        // because both ends are the same program. _exit afterwards skips the exit handlers and
        // does not flush output buffers copied by the fork, whose text would otherwise appear
        // twice.
        const bool sent = WriteAll(fds[1], &status, sizeof status) &&
                          WriteAll(fds[1], &count, sizeof count) &&
                          WriteAll(fds[1], values.data(), values.size() * sizeof(qint64));
        ::_exit(sent ? 0 : 1);
    }

    ::close(fds[1]);
    // Reading ends when no write end is open any more, so the parent had to close its own first.
    // It reads to the end before waiting for the child: the other way round, a report larger than
    // the pipe holds would leave both waiting for each other.
    std::vector<char> received;
    char chunk[512];
    for (;;) {
        const ssize_t got = ::read(fds[0], chunk, sizeof chunk);
        if (got < 0 && errno == EINTR) {
            continue;
        }
        if (got <= 0) {
            break;
        }
        received.insert(received.end(), chunk, chunk + got);
    }
    ::close(fds[0]);
    // Collects the child so that it does not remain as a zombie. Its exit code is not used, as the
    // size of the report already tells whether all of it came.
    int waitStatus = 0;
    while (::waitpid(child, &waitStatus, 0) < 0 && errno == EINTR) {
    }

    qint64 header[2] = {-1, -1};
    if (received.size() < sizeof header) {
        run.why = "the child reported nothing";
        return run;
    }
    std::memcpy(header, received.data(), sizeof header);
    if (header[0] == 1) {
        run.why = "no network namespace could be made here (unshare: no right?)";
        return run;
    }
    // Turns the status back into the index of the command: 3 means ipCommands[1], the second one.
    if (header[0] >= 2) {
        std::string command = "ip";
        for (const std::string& argument : ipCommands[static_cast<std::size_t>(header[0] - 2)]) {
            command += ' ' + argument;
        }
        run.why = "'" + command + "' failed in the namespace";
        return run;
    }
    const std::size_t count = static_cast<std::size_t>(header[1]);
    // The header takes 16 bytes and each value 8, so a report with two values must have exactly
    // 32.
    if (received.size() != sizeof header + count * sizeof(qint64)) {
        run.why = "the child's report was cut short";
        return run;
    }
    run.values.resize(count);
    std::memcpy(run.values.data(), received.data() + sizeof header, count * sizeof(qint64));
    run.ready = true;
    return run;
}

class IcmpEchoMethodTest : public ::testing::TestWithParam<EchoMethod> {};

TEST_P(IcmpEchoMethodTest, LoopbackAnswers) {
    const EchoMethod method = GetParam();
    // Whether a method can be used depends on the machine's rights and programs, so one that is
    // not available is skipped and not failed.
    if (!platform::EchoMethodAvailable(method)) {
        GTEST_SKIP() << MethodName(method)
                     << " cannot be used here (datagram ICMP sockets need the group in "
                        "net.ipv4.ping_group_range, raw sockets need CAP_NET_RAW, the ping "
                        "program must be installed)";
    }
    EXPECT_GE(platform::SendIcmpEcho(kLoopback, QByteArrayLiteral("hello"), 500, method), 0);
}

INSTANTIATE_TEST_SUITE_P(IcmpEcho, IcmpEchoMethodTest,
                         ::testing::Values(EchoMethod::Automatic, EchoMethod::DatagramSocket,
                                           EchoMethod::RawSocket, EchoMethod::PingProgram),
                         [](const ::testing::TestParamInfo<EchoMethod>& info) {
                             return std::string(MethodName(info.param));
                         });

// Most systems open datagram ICMP sockets to their users; a namespace of our own lets us do
// the same here even where the host's range is closed.
TEST(IcmpEchoTest, DatagramSocketAnswersWhereTheGroupRangeAllowsIt) {
    const NamespaceRun run = RunInOwnNetwork({{"link", "set", "lo", "up"}}, [] {
        // This setting belongs to the network namespace, so opening it up here leaves the host's
        // range alone. An empty result stands for "could not be tried" and makes the parent skip.
        const int fd = ::open("/proc/sys/net/ipv4/ping_group_range", O_WRONLY | O_CLOEXEC);
        if (fd < 0) {
            return std::vector<qint64>{};
        }
        const char range[] = "0 2147483647\n";
        // The size is reduced by one to leave out the string's closing zero byte.
        const bool opened = WriteAll(fd, range, sizeof range - 1);
        ::close(fd);
        if (!opened || !platform::EchoMethodAvailable(EchoMethod::DatagramSocket)) {
            return std::vector<qint64>{};
        }
        return std::vector<qint64>{platform::SendIcmpEcho(kLoopback, QByteArrayLiteral("hello"),
                                                          500, EchoMethod::DatagramSocket)};
    });
    if (!run.ready) {
        GTEST_SKIP() << run.why;
    }
    if (run.values.empty()) {
        GTEST_SKIP() << "net.ipv4.ping_group_range could not be opened in the namespace";
    }
    EXPECT_GE(run.values[0], 0);
}

TEST(PingHostTest, LoopbackIsReachable) {
    // Uses the host's own network and has no way to skip, so the machine must let PingHost reach
    // its loopback address somehow.
    EXPECT_GE(PingHost(u"127.0.0.1"_s), 0);
}

// Every unicast address answers in this namespace, so a -1 shows that nothing went out; and
// whatever a fault might send cannot leave it.
TEST(PingHostTest, UnusableAddressesSendNothing) {
    const QStringList addresses{u""_s,        u" 127.0.0.1"_s,      u"127.0.0.1 "_s, u"localhost"_s,
                                u"0.0.0.0"_s, u"255.255.255.255"_s, u"1.2.3.4.5"_s,  u"256.1.1.1"_s,
                                u"junk"_s,    u"12..3.4"_s};
    const NamespaceRun run = RunInOwnNetwork(
        {{"link", "set", "lo", "up"}, {"route", "add", "local", "0.0.0.0/0", "dev", "lo"}},
        [&addresses] {
            // The first value is the control: an ordinary address that must answer, or the -1
            // results after it would prove nothing.
            std::vector<qint64> results{PingHost(u"10.1.2.3"_s)};
            for (const QString& address : addresses) {
                results.push_back(PingHost(address));
            }
            return results;
        });
    if (!run.ready) {
        GTEST_SKIP() << run.why;
    }
    ASSERT_EQ(run.values.size(), static_cast<std::size_t>(addresses.size()) + 1);
    ASSERT_GE(run.values[0], 0) << "the namespace does not answer every address";
    // The control takes place 0, so the result for address i is at i + 1; ten addresses make
    // eleven values.
    for (qsizetype i = 0; i < addresses.size(); ++i) {
        EXPECT_EQ(run.values[static_cast<std::size_t>(i) + 1], -1)
            << "address \"" << addresses[i].toStdString() << "\"";
    }
}

// A veth pair whose far end has no address: the echo goes out and nothing ever answers.
TEST(PingHostTest, SilentAddressGivesUpAfterTheTimeout) {
    const NamespaceRun run =
        RunInOwnNetwork({{"link", "set", "lo", "up"},
                         {"link", "add", "gtv0", "type", "veth", "peer", "name", "gtv1"},
                         {"addr", "add", "10.203.0.1/24", "dev", "gtv0"},
                         {"link", "set", "gtv0", "up"},
                         {"link", "set", "gtv1", "up"}},
                        [] {
                            // The time is taken in the child around the call alone, so making the
                            // namespace and running ip do not count.
                            QElapsedTimer timer;
                            timer.start();
                            const qint64 result = PingHost(u"10.203.0.2"_s);
                            return std::vector<qint64>{result, timer.elapsed()};
                        });
    if (!run.ready) {
        GTEST_SKIP() << run.why;
    }
    ASSERT_EQ(run.values.size(), 2u);
    EXPECT_EQ(run.values[0], -1);
    // The lower bound shows that the call waited and did not fail straight away; the upper one
    // leaves room for a slow machine.
    EXPECT_GE(run.values[1], 400);
    EXPECT_LE(run.values[1], 3000);
}

TEST(PingHostTest, ParseAcceptsTheClassicForms) {
    // One to four parts are accepted, and the last fills the bytes that remain: 1.2.65535 puts
    // 0xFFFF in the lower two, giving 0x0102FFFF. A leading 0x or 0X means hexadecimal and a
    // leading 0 octal, so 0177 is 127.
    const struct {
        QString text;
        quint32 value;
    } cases[] = {
        {u"127.0.0.1"_s, 0x7F000001u},
        {u"127.1"_s, 0x7F000001u},
        {u"0x7f.0.0.1"_s, 0x7F000001u},
        {u"0177.0.0.1"_s, 0x7F000001u},
        {u"2130706433"_s, 0x7F000001u},
        {u"10.0X10203"_s, 0x0A010203u},
        {u"1.2.65535"_s, 0x0102FFFFu},
        {u"0xFFFFFFFF"_s, 0xFFFFFFFFu},
        {u"00"_s, 0u},
    };
    for (const auto& c : cases) {
        // The value is wrapped in an optional so that a rejected text fails as nullopt, and cannot
        // be taken for 0, which "00" rightly gives.
        EXPECT_EQ(ParseIPv4Address(c.text), std::optional<quint32>(c.value))
            << c.text.toStdString();
    }
}

TEST(PingHostTest, ParseRejectsEverythingElse) {
    const QStringList rejected{u""_s,          u" 127.0.0.1"_s,  u"127.0.0.1 "_s, u"127.0.0.1\t"_s,
                               u"1.2.3.4 x"_s, u"localhost"_s,   u"1.2.3.4.5"_s,  u"256.1.1.1"_s,
                               u"1.2.3.256"_s, u"1.2.65536"_s,   u"1.16777216"_s, u"4294967296"_s,
                               u"12..3.4"_s,   u"1.2.3."_s,      u".1.2.3"_s,     u"0x"_s,
                               u"08"_s,        u"0x1g"_s,        u"-1"_s,         u"+1"_s,
                               u"1,2,3,4"_s,   u"\uFF11.2.3.4"_s};
    for (const QString& text : rejected) {
        EXPECT_EQ(ParseIPv4Address(text), std::nullopt) << "\"" << text.toStdString() << "\"";
    }
}

// The copy to another console compares the address entered with the source's this way.
TEST(PingHostTest, AddressesAreComparedAsAddressesWhereTheyReadAsOne) {
    const struct {
        QString entered, box;
        bool same;
    } cases[] = {
        {u"127.0.0.1"_s, u"127.0.0.1"_s, true},
        {u"127.1"_s, u"127.0.0.1"_s, true},
        {u"0x7f.1"_s, u"127.0.0.1"_s, true},
        {u"0177.0.0.1"_s, u"127.0.0.1"_s, true},
        {u"2130706433"_s, u"127.0.0.1"_s, true},
        {u"127.0.0.1"_s, u"127.1"_s, true},
        {u"127.0.0.2"_s, u"127.0.0.1"_s, false},
        {u"127.0.1"_s, u"127.0.0.1"_s, true},      // the last part fills the bytes that remain
        {u"0127.0.0.1"_s, u"127.0.0.1"_s, false},  // octal 127 is 87
        // Text that is no address is compared as text.
        {u"ps2"_s, u"ps2"_s, true},
        {u"ps2"_s, u"PS2"_s, false},
        {u"127.0.0.1x"_s, u"127.0.0.1"_s, false},
        {u"09.0.0.1"_s, u"09.0.0.1"_s, true},
        {u"127.0.0.1"_s, QString(), false},
    };
    for (const auto& c : cases) {
        EXPECT_EQ(SameConsoleAddress(c.entered, c.box), c.same)
            << qPrintable(c.entered) << " / " << qPrintable(c.box);
    }
}

TEST(PingHostTest, ConsoleNotFoundMessageText) {
    // The whole text is fixed here: the address goes into the first line, line ends are CR LF and
    // none follows the last sentence.
    EXPECT_EQ(ConsoleNotFoundMessage(u"192.168.0.10"_s),
              u"A PS2 console could not be found at IP address: 192.168.0.10\r\n\r\n"
              u"Verify the following:\r\n\r\n"
              u"1. The PS2 console is currently running hdld_svr.elf and it is fully "
              u"initialized.\r\n"
              u"2. The IP address you entered matches the IP address configured in "
              u"mc0:SYS-CONF/IPCONFIG.DAT"_s);
}

}  // namespace
}  // namespace gantrel

namespace gantrel::platform {

// The system's ping is started as a program of its own: one that has not reported when the
// echo's time is up is ended then, not awaited, and its late reply does not count.
TEST(IcmpEchoTest, APingProgramThatDoesNotReportInTimeIsEnded) {
    QTemporaryDir bin;
    ASSERT_TRUE(bin.isValid());
    const QString pidFile = bin.filePath(u"pid"_s);
    QFile ping(bin.filePath(u"ping"_s));
    ASSERT_TRUE(ping.open(QIODevice::WriteOnly));
    // Has to be looked up before PATH is replaced. The script calls sleep by its full path for the
    // same reason, as its PATH holds nothing but the directory of the false ping.
    const QString sleep = QStandardPaths::findExecutable(u"sleep"_s);
    ASSERT_FALSE(sleep.isEmpty());
    // $$ is the process id of the shell running the script, so the file names the process that was
    // started as ping. After 1.5 seconds, well past the time allowed, the script prints a proper
    // reply, which must not turn the result into a success.
    ping.write("#!/bin/sh\necho $$ > '" + QFile::encodeName(pidFile) + "'\n'" +
               QFile::encodeName(sleep) +
               "' 1.5\necho '64 bytes from 127.0.0.1: icmp_seq=1 ttl=64 time=0.04 ms'\n");
    // Closed before it is run, because Linux refuses to execute a file that is still open for
    // writing.
    ping.close();
    ping.setPermissions(QFileDevice::ReadOwner | QFileDevice::WriteOwner | QFileDevice::ExeOwner);

    // PATH is put back right after the call and before any assertion, since a failing ASSERT
    // leaves the test at once and later tests would inherit the changed value.
    const QByteArray path = qgetenv("PATH");
    qputenv("PATH", QFile::encodeName(bin.path()));
    const int result =
        SendIcmpEcho(kLoopback, QByteArrayLiteral("hello"), 500, EchoMethod::PingProgram);
    qputenv("PATH", path);

    EXPECT_EQ(result, -1);
    QFile started(pidFile);
    // Without this file the -1 could just as well mean that no ping was started at all.
    ASSERT_TRUE(started.open(QIODevice::ReadOnly)) << "the stand-in ping never ran";
    const pid_t pid = started.readAll().trimmed().toInt();
    // toInt gives 0 for text that is no number, and kill with process id 0 addresses the test's
    // own process group, so the check below would look at the wrong processes.
    ASSERT_GT(pid, 0);
    // Signal 0 sends nothing and only asks whether the process exists. One that has ended but was
    // not waited for still exists in this sense, so SendIcmpEcho must both end the program and
    // collect it.
    EXPECT_NE(::kill(pid, 0), 0) << "the ping program was left running";
}

}  // namespace gantrel::platform
