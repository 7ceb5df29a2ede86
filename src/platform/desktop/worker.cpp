/*
 * Runs jobs one at a time on its own thread: run() queues them under the mutex, serve() takes them
 * out, and each `finished` goes back through the event loop of the thread that made the Worker.
 */
#include "platform/desktop/worker.h"

#include "platform/background.h"
#include "platform/desktop/deliveries.h"

namespace brimlake {

// The thread is the last member, so all that serve() uses exists before it starts.
Worker::Worker() : thread_([this] { serve(); }) {}

Worker::~Worker() {
    setAbandoning(true);
    {
        const std::lock_guard lock(mutex_);
        isClosing_ = true;
        jobs_.clear();
    }
    wakeUp_.notify_one();
    thread_.join();
}

void Worker::run(std::function<void()> work, std::function<void()> finished) {
    {
        const std::lock_guard lock(mutex_);
        jobs_.push_back({std::move(work), std::move(finished)});
    }
    wakeUp_.notify_one();
}

void Worker::serve() {
    while (true) {
        Job job;
        {
            std::unique_lock lock(mutex_);
            wakeUp_.wait(lock, [this] { return isClosing_ || !jobs_.empty(); });
            if (isClosing_) return;
            job = std::move(jobs_.front());
            jobs_.pop_front();
        }
        // Runs without the lock, so run() never waits for a job.
        job.work();
        QMetaObject::invokeMethod(
            &eventThread_, [finished = std::move(job.finished)] { deliver(finished); }, Qt::QueuedConnection);
    }
}

}  // namespace brimlake
