/*
 * Allocates a PixelMemory's floats, huge-page aligned and advised on Linux, plain malloc
 * elsewhere; failure throws bad_alloc, and Free releases either with std::free.
 */
#include "fluorescein/canvas.h"

#include <cstdlib>
#include <new>

#ifdef __linux__
#include <sys/mman.h>
#endif

namespace fluorescein {

PixelMemory::PixelMemory(std::size_t floats)
{
#ifdef __linux__
    constexpr std::size_t HugePage = std::size_t(2) << 20;
    // aligned_alloc needs a size that is a multiple of its alignment: 1000 floats, 4000 bytes,
    // round up to one 2 MiB page.
    const std::size_t bytes = (floats * sizeof(float) + HugePage - 1) / HugePage * HugePage;
    m_values.reset(static_cast<float *>(std::aligned_alloc(HugePage, bytes)));
    if (!m_values)
        throw std::bad_alloc();
    madvise(m_values.get(), bytes, MADV_HUGEPAGE);
#else
    m_values.reset(static_cast<float *>(std::malloc(floats * sizeof(float))));
    if (!m_values)
        throw std::bad_alloc();
#endif
}

void PixelMemory::Free::operator()(float *values) const
{
    std::free(values);
}

} // namespace fluorescein
