/*
 * Carries the tool's text to the two standard descriptors and turns results into messages and exit
 * codes. Text given to out or err goes through translate first; standard output then gathers in
 * m_pending and leaves in whole blocks, while standard error is written straight away. finish
 * picks the message for a Status, with sysText supplying the system errors, and sends it through
 * err. A last partial block leaves only through flush, so flush has to run before the process
 * ends.
 */
#include <unistd.h>

#include <cerrno>
#include <cstdarg>
#include <cstdio>

#include "Tool.h"

namespace standin {

namespace {

// The C library's stdout buffer on a pipe.
constexpr qsizetype kBlock = 4096;

}  // namespace

// Measures first, then prints: the first vsnprintf only returns the length, the second fills an
// array of that size. A va_list can't be walked twice, hence the copy. A format error and an empty
// result both give an empty array.
QByteArray Format(const char* format, ...) {
    va_list args;
    va_start(args, format);
    va_list again;
    va_copy(again, args);
    const int size = std::vsnprintf(nullptr, 0, format, args);
    va_end(args);
    QByteArray result(size > 0 ? size : 0, Qt::Uninitialized);
    if (size > 0) {
        // The extra byte is for the terminating NUL, which lands on the spare byte QByteArray
        // keeps behind its data. Passing size alone would cut off the last character.
        std::vsnprintf(result.data(), static_cast<size_t>(size) + 1, format, again);
    }
    va_end(again);
    return result;
}

// Loops because write may accept fewer bytes than offered. A signal that arrives before anything
// is written gives EINTR, and the same bytes are tried again. Other errors drop the rest, and the
// caller isn't told.
void Output::WriteAll(int fd, const char* data, qsizetype size) {
    while (size > 0) {
        const ssize_t n = ::write(fd, data, static_cast<size_t>(size));
        if (n < 0) {
            if (errno == EINTR) {
                continue;
            }
            return;  // the reader has gone; nothing left to tell
        }
        data += n;
        size -= n;
    }
}

QByteArray Output::translate(const QByteArray& text) const {
    if (!m_crlf) {
        return text;
    }
    QByteArray result;
    result.reserve(text.size() + text.size() / 16);
    for (const char c : text) {
        // A CR already in the text is kept, so with translation on "a\r\n" becomes "a\r\r\n";
        // sysText counts on this.
        if (c == '\n') {
            result.append('\r');
        }
        result.append(c);
    }
    return result;
}

void Output::out(const QByteArray& text) {
    outRaw(translate(text));
}

void Output::outRaw(const QByteArray& bytes) {
    m_pending.append(bytes);
    if (m_pending.size() >= kBlock) {
        // Rounds down to whole blocks: 10000 pending bytes send 8192 and keep 1808. Output is
        // therefore cut at block edges, not at line ends.
        const qsizetype whole = m_pending.size() / kBlock * kBlock;
        WriteAll(STDOUT_FILENO, m_pending.constData(), whole);
        m_pending.remove(0, whole);
    }
}

// Leaves m_pending alone, so an error can appear ahead of standard output produced before it.
void Output::err(const QByteArray& text) {
    const QByteArray bytes = translate(text);
    WriteAll(STDERR_FILENO, bytes.constData(), bytes.size());
}

void Output::flush() {
    WriteAll(STDOUT_FILENO, m_pending.constData(), m_pending.size());
    m_pending.clear();
}

QByteArray Tool::sysText(Sys sys) const {
    struct Twin {
        unsigned long winCode;
        const char* winText;
        unsigned long errnoCode;
        const char* libcText;
    };
    // Sys::None keeps these values.
    Twin t{0, "Unknown error.", 0, "Unknown error"};
    switch (sys) {
        case Sys::None:
            break;
        case Sys::FileNotFound:
            t = {2, "The system cannot find the file specified.", 2, "No such file or directory"};
            break;
        case Sys::PathNotFound:
            // The C library has one code for a missing file and a missing directory, so both cases
            // share 2 there.
            t = {3, "The system cannot find the path specified.", 2, "No such file or directory"};
            break;
        case Sys::AccessDenied:
            t = {5, "Access is denied.", 13, "Permission denied"};
            break;
        case Sys::NotReady:
            t = {21, "The device is not ready.", 123, "No medium found"};
            break;
        case Sys::FileExists:
            t = {80, "The file exists.", 17, "File exists"};
            break;
        case Sys::InvalidParameter:
            t = {87, "The parameter is incorrect.", 22, "Invalid argument"};
            break;
        case Sys::DiskFull:
            t = {112, "There is not enough space on the disk.", 28, "No space left on device"};
            break;
        case Sys::ConnectionReset:
            t = {10054, "An existing connection was forcibly closed by the remote host.", 104,
                 "Connection reset by peer"};
            break;
        case Sys::ConnectionTimedOut:
            t = {10060,
                 "A connection attempt failed because the connected party did not properly "
                 "respond after a period of time, or established connection failed because "
                 "connected host has failed to respond.",
                 110, "Connection timed out"};
            break;
        case Sys::ConnectionRefused:
            t = {10061,
                 "No connection could be made because the target machine actively refused it.", 111,
                 "Connection refused"};
            break;
    }
    if (m_windows) {
        // The system's message already ends in CR LF; the tool adds its own LF after it, and
        // text mode turns each LF into CR LF: "...\r\r\n\r\n" on the wire.
        return Format("%08lx (%lu): %s\r\n\n", t.winCode, t.winCode, t.winText);
    }
    // The code is printed in hex and in decimal: 13 gives "0000000d (13): Permission denied".
    return Format("%08lx (%lu): %s\n", t.errnoCode, t.errnoCode, t.libcText);
}

int Tool::finish(const Status& status, const QString& device, const QString& partition) {
    const QByteArray dev = device.isNull() ? QByteArray("unknown device") : device.toUtf8();
    const QByteArray part = partition.toUtf8();
    const auto partSuffix = [&]() -> QByteArray {
        // Tests for null, not empty: an empty but non-null name still prints as : "".
        return partition.isNull() ? QByteArray(".\n") : ": \"" + part + "\".\n";
    };
    switch (status.ret) {
        case Ret::Ok:
            return 0;
        case Ret::Err:
            m_output.err(sysText(status.sys));
            return 1;
        case Ret::NotApa:
            m_output.err(dev + ": not a PlayStation 2 HDD.\n");
            break;
        case Ret::NotFound:
            m_output.err(dev + ": partition not found" + partSuffix());
            break;
        case Ret::NoSpace:
            m_output.err(dev + ": not enough free space.\n");
            break;
        case Ret::BadApa:
            m_output.err(dev + ": APA partition is broken; aborting.\n");
            break;
        case Ret::Interrupted:
            m_output.err("\nInterrupted.\n");
            break;
        case Ret::PartExists:
            m_output.err(dev + ": partition with such name already exists: \"" + part + "\".\n");
            break;
        case Ret::BadIsofs:
            m_output.err(dev + ": bad ISOFS.\n");
            break;
        case Ret::NotPsCdvd:
            m_output.err(dev + ": not a Playstation CD-ROM/DVD-ROM.\n");
            break;
        case Ret::NotCompat:
            m_output.err("Input or output is unsupported.\n");
            break;
        case Ret::NotAllowed:
            m_output.err("Operation is not allowed.\n");
            break;
        case Ret::Timeout:
            m_output.err("Network communication timeout.\n");
            break;
    }
    // Reached by the cases that break: NotFound, 3, exits with 103. Ok and Err have returned 0 and
    // 1 by now.
    return 100 + static_cast<int>(status.ret);
}

}  // namespace standin
