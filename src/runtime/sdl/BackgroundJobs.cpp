/*
 * Runs posted jobs one at a time, in posting order, on a thread that lives as long as the object.
 * One mutex guards the queue and both flags; wake_ announces work or the end, idle_ an empty
 * queue.
 */
#include "runtime/sdl/BackgroundJobs.h"

namespace rt::sdl {

// worker_ is declared last, so everything the thread uses exists before it starts.
BackgroundJobs::BackgroundJobs() : worker_([this] { work(); }) {}

BackgroundJobs::~BackgroundJobs() {
    std::deque<std::function<void()>> dropped;
    {
        std::lock_guard<std::mutex> lock(mutex_);
        stop_ = true;
        // Dropped jobs are destroyed when this function returns, after the join and outside the
        // lock.
        dropped.swap(queue_);
    }
    wake_.notify_all();
    worker_.join();
}

void BackgroundJobs::post(std::function<void()> job) {
    {
        std::lock_guard<std::mutex> lock(mutex_);
        queue_.push_back(std::move(job));
    }
    wake_.notify_one();
}

void BackgroundJobs::waitUntilIdle() {
    std::unique_lock<std::mutex> lock(mutex_);
    idle_.wait(lock, [this] { return stop_ || (queue_.empty() && !busy_); });
}

void BackgroundJobs::work() {
    std::unique_lock<std::mutex> lock(mutex_);
    for (;;) {
        wake_.wait(lock, [this] { return stop_ || !queue_.empty(); });
        if (stop_) break;
        std::function<void()> job = std::move(queue_.front());
        queue_.pop_front();
        busy_ = true;
        lock.unlock();
        job();
        job = nullptr;  // what it owned goes on this thread, outside the lock
        lock.lock();
        busy_ = false;
        if (queue_.empty()) idle_.notify_all();
    }
    idle_.notify_all();
}

}  // namespace rt::sdl
