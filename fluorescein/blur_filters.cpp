/*
 * Blurs canvases of three floats per pixel, splitting rows or columns among BandWorkers.
 * GaussianBlur is separable: a pass across the rows writes into scratch, then a pass down the
 * columns reads scratch into out. The second run starts only after the first returns, because it
 * reads rows that other bands wrote. The wide blurs approximate a Gaussian with three box passes,
 * each a running sum, and BoxReach picks the box size from sigma. Past an edge, the border pixel
 * repeats.
 */
#include "fluorescein/blur_filters.h"

#include <algorithm>
#include <cmath>
#include <vector>

namespace fluorescein {

namespace {

double Square(double x)
{
    return x * x;
}

std::vector<float> GaussianKernel(double sigma)
{
    // The weights are summed in double and divided by their sum, so they add to 1. For example,
    // sigma 1 gives reach 3 and seven taps.
    const int reach = GaussianReach(sigma);
    std::vector<float> kernel(std::size_t(2 * reach + 1));
    double sum = 0;
    for (int i = -reach; i <= reach; ++i)
        sum += kernel[std::size_t(i + reach)] = float(std::exp(-0.5 * Square(i / sigma)));
    for (float &k : kernel)
        k = float(k / sum);
    return kernel;
}

// A row of a canvas with `reach` copies of its border pixels on either side,
// so that the blurs read past its ends without a test per tap.
void PadRow(const float *row, int width, int reach, std::vector<float> &padded)
{
    // For example, width 4 with reach 2 gives 8 pixels, which is 24 floats.
    padded.resize(std::size_t(width + 2 * reach) * 3);
    float *to = padded.data();
    for (int i = 0; i < reach; ++i, to += 3)
        std::copy_n(row, 3, to);
    to = std::copy_n(row, std::size_t(width) * 3, to);
    for (int i = 0; i < reach; ++i, to += 3)
        std::copy_n(row + std::size_t(width - 1) * 3, 3, to);
}

// The three passes down the columns from `first` to `last`, from `canvas`
// into `out`.
void WideBlurColumnBand(const Canvas &canvas, Canvas &out, Canvas &scratch, int first, int last,
                        int reach)
{
    const int height = canvas.height;
    const std::size_t from = std::size_t(first) * 3;
    const std::size_t length = std::size_t(last - first + 1) * 3;
    if (reach == 0) {
        for (int y = 0; y < height; ++y)
            std::copy_n(canvas.row(y) + from, length, out.row(y) + from);
        return;
    }
    const double scale = 1.0 / (2 * reach + 1);
    std::vector<double> sum(length);
    // The passes run canvas to out, out to scratch, then scratch to out. The first pass reads rows
    // ahead of and behind the row it writes, so canvas must not be out.
    const Canvas *in = &canvas;
    for (int pass = 0; pass < 3; ++pass) {
        // Ends in `out`: the first and last pass write there, the middle one in scratch.
        Canvas &to = pass == 1 ? scratch : out;
        std::fill(sum.begin(), sum.end(), 0.0);
        // The sum starts as the window for row 0; rows above the top count as copies of row 0.
        for (int k = -reach; k <= reach; ++k) {
            const float *row = in->row(std::clamp(k, 0, height - 1)) + from;
            for (std::size_t i = 0; i < length; ++i)
                sum[i] += row[i];
        }
        for (int y = 0; y < height; ++y) {
            float *__restrict written = to.row(y) + from;
            // The window slides one row: row y+reach+1 enters and row y-reach leaves, with both
            // clamped, so a clamped copy that entered is the one that later leaves.
            const float *__restrict adding = in->row(std::min(y + reach + 1, height - 1)) + from;
            const float *__restrict leaving = in->row(std::max(y - reach, 0)) + from;
            double *__restrict sums = sum.data();
            for (std::size_t i = 0; i < length; ++i) {
                written[i] = float(sums[i] * scale);
                sums[i] += double(adding[i]) - double(leaving[i]);
            }
        }
        in = &to;
    }
}

// Columns per band: each band runs down the whole picture three times.
constexpr int ColumnBand = 32;

} // namespace

int GaussianReach(double sigma)
{
    return std::max(1, int(std::ceil(sigma * 3)));
}

void GaussianBlur(const Canvas &canvas, Canvas &out, Canvas &scratch, double sigmaX,
                  double sigmaY, const QRect &area, BandWorkers &workers)
{
    const int width = canvas.width;
    const int height = canvas.height;
    const std::vector<float> down = GaussianKernel(sigmaY);
    const int reachY = int(down.size() / 2);
    const std::vector<float> across = GaussianKernel(sigmaX);
    const int reachX = int(across.size() / 2);
    const std::size_t from = std::size_t(area.left()) * 3;
    const std::size_t length = std::size_t(area.width()) * 3;

    // The horizontal pass also covers reachY rows above and below the area, because the vertical
    // pass reads them from scratch.
    const int firstRow = std::max(0, area.top() - reachY);
    const int lastRow = std::min(height - 1, area.bottom() + reachY);
    workers.run(firstRow, lastRow, RowBand, [&](int top, int bottom) {
        std::vector<float> line;
        for (int y = top; y <= bottom; ++y) {
            PadRow(canvas.row(y), width, reachX, line);
            float *__restrict to = scratch.row(y) + from;
            std::fill_n(to, length, 0.0f);
            for (std::size_t k = 0; k < across.size(); ++k) {
                // Padded pixel x+k is source pixel x+k-reach, so tap k weighs the neighbour at
                // offset k-reach.
                const float *__restrict in = line.data() + from + k * 3;
                const float weight = across[k];
                for (std::size_t i = 0; i < length; ++i)
                    to[i] += in[i] * weight;
            }
        }
    });
    workers.run(area.top(), area.bottom(), RowBand, [&](int top, int bottom) {
        for (int y = top; y <= bottom; ++y) {
            float *__restrict to = out.row(y) + from;
            std::fill_n(to, length, 0.0f);
            for (int k = -reachY; k <= reachY; ++k) {
                const float *__restrict in = scratch.row(std::clamp(y + k, 0, height - 1)) + from;
                const float weight = down[std::size_t(k + reachY)];
                for (std::size_t i = 0; i < length; ++i)
                    to[i] += in[i] * weight;
            }
        }
    });
}

// Solving reach(reach+1) = sigma squared: sigma 3 gives (6.08-1)/2 = 2.54, which rounds to 3,
// while sigma 0.5 gives 0, which means no blur.
int BoxReach(double sigma)
{
    // Three boxes of 2 * reach + 1 pixels have a variance of reach * (reach + 1).
    return std::max(0, int(std::lround((std::sqrt(1 + 4 * sigma * sigma) - 1) / 2)));
}

void WideBlurRows(const Canvas &canvas, Canvas &out, int first, int last, int reach,
                  BandWorkers &workers)
{
    const int width = canvas.width;
    const double scale = 1.0 / (2 * reach + 1);
    workers.run(first, last, RowBand, [&](int top, int bottom) {
        std::vector<float> line;
        for (int y = top; y <= bottom; ++y) {
            float *row = out.row(y);
            // The row is copied first; the three passes then work on out's row in place, each
            // reading from a padded copy of it.
            std::copy_n(canvas.row(y), std::size_t(width) * 3, row);
            for (int pass = 0; pass < 3 && reach > 0; ++pass) {
                // The padding is one pixel wider than the reach, because the sum slides once more
                // after the last pixel is written and reads padded index width+2*reach+1.
                PadRow(row, width, reach + 1, line);
                // Pixel x of the row is at x + reach + 1 of the line.
                const float *leaving = line.data() + 3;
                const float *adding = leaving + std::size_t(2 * reach + 1) * 3;
                double sum[3] = {0, 0, 0};
                for (int k = 0; k <= 2 * reach; ++k) {
                    for (std::size_t c = 0; c < 3; ++c)
                        sum[c] += double(leaving[std::size_t(k) * 3 + c]);
                }
                for (int x = 0; x < width; ++x, leaving += 3, adding += 3) {
                    for (std::size_t c = 0; c < 3; ++c) {
                        row[std::size_t(x) * 3 + c] = float(sum[c] * scale);
                        sum[c] += double(adding[c]) - double(leaving[c]);
                    }
                }
            }
        }
    });
}

void WideBlurColumns(const Canvas &canvas, Canvas &out, Canvas &scratch, int first, int last,
                     int reach, BandWorkers &workers)
{
    // Each band of 32 columns touches only its own columns of scratch and out, so bands never
    // share data.
    workers.run(first, last, ColumnBand, [&](int left, int right) {
        WideBlurColumnBand(canvas, out, scratch, left, right, reach);
    });
}

} // namespace fluorescein
