#pragma once

// Threads kept for the life of a camera, so that no stage of a photograph
// waits for threads to start: between stages they sleep. Each works bands
// of lines, one band at a time, alongside the thread that asks.

#include <algorithm>
#include <atomic>
#include <condition_variable>
#include <cstdint>
#include <functional>
#include <mutex>
#include <thread>
#include <vector>

namespace fluorescein {

// Rows of the camera's pictures per band: enough to keep a thread busy for
// longer than handing it a band takes, and a band's rows close in memory.
inline constexpr int RowBand = 16;

class BandWorkers
{
public:
    BandWorkers();
    ~BandWorkers();
    BandWorkers(const BandWorkers &) = delete;
    BandWorkers &operator=(const BandWorkers &) = delete;

    // Works `work(from, to)` over the lines from `first` to `last`, a band of
    // `band` lines at a time. Each line is worked by one thread alone and the
    // same way as by any other, so the picture does not depend on how many
    // there are. A band not yet begun is never begun once `stop` is set.
    template<typename Work>
    void run(int first, int last, int band, const Work &work,
             const std::atomic<bool> *stop = nullptr)
    {
        const int bands = last < first ? 0 : (last - first + band) / band;
        std::atomic<int> next{0};
        const std::function<void()> job = [&] {
            for (int i = next++; i < bands && !(stop && *stop); i = next++)
                work(first + i * band, std::min(last, first + (i + 1) * band - 1));
        };
        // One caller at a time: the camera and the darkroom it prepares take turns.
        const std::lock_guard turn(m_turn);
        if (bands > 1 && !m_threads.empty()) {
            {
                const std::lock_guard lock(m_mutex);
                m_job = &job;
                ++m_round;
            }
            m_wake.notify_all();
        }
        // However the caller's bands end, the helpers' are waited for; one
        // that has not started by then finds nothing left and is not.
        const struct Finish
        {
            BandWorkers &workers;
            ~Finish()
            {
                std::unique_lock lock(workers.m_mutex);
                workers.m_job = nullptr;
                workers.m_idle.wait(lock, [this] { return workers.m_working == 0; });
            }
        } finish{*this};
        job();
    }

private:
    void serve();

    std::mutex m_turn;
    std::mutex m_mutex;
    std::condition_variable m_wake;
    std::condition_variable m_idle;
    const std::function<void()> *m_job = nullptr; // while its bands are handed out
    std::uint64_t m_round = 0;
    int m_working = 0;
    bool m_stopping = false;
    std::vector<std::thread> m_threads;
};

} // namespace fluorescein
