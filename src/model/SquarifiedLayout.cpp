// SPDX-License-Identifier: GPL-3.0-or-later
#include "model/SquarifiedLayout.h"

#include <algorithm>
#include <limits>

namespace {

// The worst aspect ratio of a row of areas from `largest` to `smallest` summing to `sum`,
// laid along a side of length `side`.
double worstRatio(double largest, double smallest, double sum, double side)
{
    const double side2 = side * side;
    const double sum2 = sum * sum;
    return std::max(side2 * largest / sum2, sum2 / (side2 * smallest));
}

} // namespace

QList<QRectF> squarify(const QList<double>& weights, const QRectF& area)
{
    const qsizetype count = weights.size();
    QList<QRectF> out(count, QRectF(area.topLeft(), QSizeF(0, 0)));
    double total = 0;
    for (double weight : weights)
        total += std::max(weight, 0.0);
    if (total <= 0 || area.isEmpty())
        return out;
    const double scale = area.width() * area.height() / total;
    qsizetype last = count;
    while (last > 0 && weights[last - 1] <= 0)
        --last;

    QRectF free = area;
    for (qsizetype begin = 0; begin < last;) {
        const bool columns = free.width() >= free.height(); // a row stands along the left side
        const double side = columns ? free.height() : free.width();
        double sum = 0;
        double best = std::numeric_limits<double>::infinity();
        qsizetype end = begin;
        while (end < last) {
            const double next = weights[end] * scale;
            const double worst = worstRatio(weights[begin] * scale, next, sum + next, side);
            if (end > begin && worst > best)
                break;
            best = worst;
            sum += next;
            ++end;
        }
        // The last row takes what is left, so rounding leaves no gap at the far edge.
        const double thickness = end == last ? (columns ? free.width() : free.height()) : sum / side;
        double along = columns ? free.top() : free.left();
        for (qsizetype i = begin; i < end; ++i) {
            const bool lastInRow = i + 1 == end;
            const double rowEnd = columns ? free.bottom() : free.right();
            const double length = lastInRow ? rowEnd - along : weights[i] * scale / sum * side;
            out[i] =
                columns ? QRectF(free.left(), along, thickness, length) : QRectF(along, free.top(), length, thickness);
            along += length;
        }
        if (columns)
            free.setLeft(free.left() + thickness);
        else
            free.setTop(free.top() + thickness);
        begin = end;
    }
    return out;
}
