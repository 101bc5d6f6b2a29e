/*
 * Shares one BareEye per picture size across every camera and thread through a single registry.
 * get() returns an eye that any holder still keeps alive; otherwise it lets one caller at a time
 * draw the eye while the others asking for that size wait on m_drawn. finish() records how that
 * drawing ended and wakes the waiters. Slots hold only weak references, so an eye lives only while
 * a camera or m_kept holds it, and keep() trims m_kept to KeptBareEyesBudget.
 */
#include "fluorescein/bare_eye.h"

#include <algorithm>
#include <condition_variable>
#include <list>
#include <map>
#include <mutex>
#include <utility>

namespace fluorescein {

namespace {

constexpr std::size_t CanvasesPerEye = 4;

// One per run, for every camera on every thread.
class BareEyes
{
public:
    std::shared_ptr<const BareEye> get(
        QSize size, const std::function<std::shared_ptr<const BareEye>()> &draw,
        const std::atomic<bool> *stop)
    {
        const std::pair key(size.width(), size.height());
        std::unique_lock lock(m_mutex);
        for (;;) {
            // The slot is looked up again after each wake. A waiter then finds the eye the drawer
            // stored; if the drawing gave nothing or threw, it finds drawing cleared and draws the
            // eye itself.
            Slot &slot = m_slots[key];
            if (std::shared_ptr<const BareEye> eye = slot.eye.lock()) {
                keep(eye);
                return eye;
            }
            if (!slot.drawing)
                break;
            m_drawn.wait(lock);
            // The stop flag is read only after a wake, so a waiter notices it when some drawing
            // finishes.
            if (stop && *stop)
                return nullptr;
        }
        // The flag is set under the lock so that other callers for this size wait instead of
        // drawing too. draw() then runs unlocked, so other sizes are not held up.
        m_slots[key].drawing = true;
        lock.unlock();
        std::shared_ptr<const BareEye> eye;
        try {
            eye = draw();
        } catch (...) {
            finish(key, nullptr);
            throw;
        }
        finish(key, eye);
        return eye;
    }

    int drawnCount()
    {
        const std::lock_guard lock(m_mutex);
        return m_drawnCount;
    }

private:
    struct Slot
    {
        std::weak_ptr<const BareEye> eye;
        bool drawing = false;
    };

    // Tells those waiting for a drawing how it ended.
    void finish(const std::pair<int, int> &key, const std::shared_ptr<const BareEye> &eye)
    {
        {
            const std::lock_guard lock(m_mutex);
            Slot &slot = m_slots[key];
            slot.drawing = false;
            if (eye) {
                slot.eye = eye;
                ++m_drawnCount;
                keep(eye);
            }
        }
        m_drawn.notify_all();
    }

    // The most recently used first; the least recently used beyond the
    // budget are let go, and last as long as a camera holds them.
    void keep(const std::shared_ptr<const BareEye> &eye)
    {
        // Removing the eye first keeps it in the list only once. With a 16 MiB budget and eyes of
        // 10, 5 and 4 MiB from the front, the running sums are 10, 15 and 19, so the last eye is
        // let go. An eye larger than the budget on its own is not kept, though its caller still
        // holds it.
        m_kept.remove(eye);
        m_kept.push_front(eye);
        std::size_t bytes = 0;
        for (auto i = m_kept.begin(); i != m_kept.end();) {
            bytes += (*i)->bytes();
            i = bytes > KeptBareEyesBudget ? m_kept.erase(i) : std::next(i);
        }
    }

    std::mutex m_mutex;
    std::condition_variable m_drawn;
    std::map<std::pair<int, int>, Slot> m_slots;
    std::list<std::shared_ptr<const BareEye>> m_kept;
    int m_drawnCount = 0;
};

BareEyes &Eyes()
{
    static BareEyes eyes;
    return eyes;
}

} // namespace

// The four canvases share one allocation, each starting where the previous one's values end. This
// relies on the members being declared in this order.
BareEye::BareEye(QSize size)
    : frame(size)
    , memory(CanvasesPerEye * Canvas::floatsFor(size))
    , bare(size, memory.data())
    , eye(size, bare.values + bare.count())
    , grain(size, eye.values + eye.count())
    , rows(size, grain.values + grain.count())
{}

std::size_t BareEye::bytes() const
{
    // The photograph, 4 bytes a pixel, counted before it is made.
    return CanvasesPerEye * bare.count() * sizeof(float)
           + std::size_t(frame.size.width()) * std::size_t(frame.size.height()) * 4;
}

std::shared_ptr<const BareEye> SharedBareEye(
    QSize size, const std::function<std::shared_ptr<const BareEye>()> &draw,
    const std::atomic<bool> *stop)
{
    return Eyes().get(size, draw, stop);
}

int BareEyesDrawn()
{
    return Eyes().drawnCount();
}

} // namespace fluorescein
