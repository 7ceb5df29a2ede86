// The one thread that does the host's background work, in the order given.
#pragma once

#include <QObject>
#include <condition_variable>
#include <deque>
#include <functional>
#include <mutex>
#include <thread>

namespace brimlake {

class Worker {
public:
    Worker();
    Worker(const Worker&) = delete;
    Worker& operator=(const Worker&) = delete;
    // Has the work in hand abandon itself and waits for it, so that the process never ends in the middle of a write.
    // Work that has not begun is dropped, and nothing more is delivered.
    ~Worker();

    // `finished` is delivered on the event thread once `work` has returned.
    void run(std::function<void()> work, std::function<void()> finished);

private:
    struct Job {
        std::function<void()> work;
        std::function<void()> finished;
    };

    void serve();

    // Queued calls to it are dropped when it goes.
    QObject eventThread_;
    std::mutex mutex_;
    std::condition_variable wakeUp_;
    std::deque<Job> jobs_;
    bool isClosing_ = false;
    std::thread thread_;
};

}  // namespace brimlake
