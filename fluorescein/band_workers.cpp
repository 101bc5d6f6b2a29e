/*
 * Starts the helper threads that run() uses and stops them. Each helper sleeps until run() posts a
 * new round, works the job unlocked, and wakes run()'s Finish when the last helper working ends.
 */
#include "fluorescein/band_workers.h"

namespace fluorescein {

BandWorkers::BandWorkers()
{
    // More rarely pays on pictures of a few hundred rows.
    constexpr unsigned MostThreads = 8;
    const unsigned threads = std::clamp(std::thread::hardware_concurrency(), 1u, MostThreads);
    // The count starts at 1 because the thread calling run() works bands too, so eight cores give
    // seven helpers.
    for (unsigned i = 1; i < threads; ++i)
        m_threads.emplace_back([this] { serve(); });
}

BandWorkers::~BandWorkers()
{
    {
        const std::lock_guard lock(m_mutex);
        m_stopping = true;
    }
    m_wake.notify_all();
    for (std::thread &thread : m_threads)
        thread.join();
}

void BandWorkers::serve()
{
    // Remembers the last round served, so a helper never runs the same job twice.
    std::uint64_t seen = 0;
    std::unique_lock lock(m_mutex);
    for (;;) {
        m_wake.wait(lock, [&] { return m_stopping || (m_job && m_round != seen); });
        if (m_stopping)
            return;
        seen = m_round;
        const std::function<void()> *job = m_job;
        ++m_working;
        lock.unlock();
        (*job)();
        lock.lock();
        if (--m_working == 0)
            m_idle.notify_all();
    }
}

} // namespace fluorescein
