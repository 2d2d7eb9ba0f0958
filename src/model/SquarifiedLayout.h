// SPDX-License-Identifier: GPL-3.0-or-later
#pragma once

#include <QList>
#include <QRectF>

// Lays out `weights` (largest first, none negative) in `area` as a squarified treemap: one
// rectangle per weight, in the same order, that together tile the area without overlap, each
// with an area proportional to its weight. Rows are laid along the shorter free side and grow
// while that keeps their rectangles closer to squares. A zero weight gets an empty rectangle;
// with no weight at all, every rectangle is empty. Pure.
QList<QRectF> squarify(const QList<double>& weights, const QRectF& area);
