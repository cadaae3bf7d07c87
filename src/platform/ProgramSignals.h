#pragma once

#include <QObject>

class QSocketNotifier;

namespace gantrel::platform {

// The requests of the system and the user to end the program (on POSIX: SIGTERM, SIGHUP and
// SIGINT), each turned into an ordinary event of the event loop, so that the program ends by
// its own exit steps and a running tool is stopped the way Ctrl+C stops it. While an object of
// this class lives it receives them; at its end the earlier handling comes back. One at a time.
class TerminationRequests : public QObject {
    Q_OBJECT
public:
    explicit TerminationRequests(QObject* parent = nullptr);
    ~TerminationRequests() override;

Q_SIGNALS:
    void requested(int signalNumber);

private:
    void readRequests();

    QSocketNotifier* m_notifier = nullptr;
};

// A limit on the size of the files the program writes makes a write fail, which the writer
// handles, instead of ending the program on the spot.
void IgnoreFileSizeLimitSignal();

}  // namespace gantrel::platform
