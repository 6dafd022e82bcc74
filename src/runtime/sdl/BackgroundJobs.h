#pragma once
// One worker thread for slow work whose result the main thread does not wait for (writing a
// picture to the disk cache). A job owns everything it touches: it is moved in under the
// lock and run with no lock held. Jobs not yet begun when the queue ends are dropped; the one
// under way is finished.
#include <condition_variable>
#include <deque>
#include <functional>
#include <mutex>
#include <thread>

namespace rt::sdl {

class BackgroundJobs {
public:
    BackgroundJobs();
    ~BackgroundJobs();
    BackgroundJobs(const BackgroundJobs&) = delete;
    BackgroundJobs& operator=(const BackgroundJobs&) = delete;

    void post(std::function<void()> job);
    // Waits until every posted job has run (tests).
    void waitUntilIdle();

private:
    void work();

    std::mutex mutex_;
    std::condition_variable wake_, idle_;
    std::deque<std::function<void()>> queue_;  // guarded by mutex_
    bool busy_ = false;                        // guarded by mutex_
    bool stop_ = false;                        // guarded by mutex_
    std::thread worker_;
};

}  // namespace rt::sdl
