/*
 * Curve storage is allocated only on first write. Const reads of an unshaped curve go to one
 * shared all-zero array, while any non-const data() or iterator call allocates. Copies keep an
 * unallocated source unallocated.
 */
#include "controls/SectionCurve.h"

#include <algorithm>

namespace {
// Value-initialised, so every point is 0.
const SectionCurve::Points flat{};
}

SectionCurve::SectionCurve(const SectionCurve& other)
    : points(other.points ? std::make_unique<Points>(*other.points) : nullptr)
{
}

SectionCurve& SectionCurve::operator=(const SectionCurve& other)
{
    if (this != &other) {
        // Goes through the Points assignment, which reuses this curve's storage when it already
        // has some.
        if (other.points)
            *this = *other.points;
        else
            points.reset();
    }
    return *this;
}

SectionCurve& SectionCurve::operator=(const Points& values)
{
    if (points)
        *points = values;
    else
        points = std::make_unique<Points>(values);
    return *this;
}

double* SectionCurve::data()
{
    if (!points)
        points = std::make_unique<Points>();
    return points->data();
}

const double* SectionCurve::data() const
{
    return points ? points->data() : flat.data();
}

void SectionCurve::fill(double value)
{
    // Filling an unallocated curve with 0 is skipped, because it already reads 0; any other value
    // allocates through begin().
    if (points || value != 0.0)
        std::fill(begin(), end(), value);
}

bool operator==(const SectionCurve& a, const SectionCurve& b)
{
    // Compares through const data(), so an unallocated curve equals an allocated all-zero one.
    return std::equal(a.begin(), a.end(), b.begin());
}
