#pragma once

#include "controls/ResponseGrid.h"

#include <array>
#include <cstddef>
#include <memory>

// A section's points on the response grid. A window holds hundreds of sections that are never
// shaped, so the points take memory only from the first write access; until then every point
// reads 0, the flat curve.
class SectionCurve {
public:
    using Points = std::array<double, ResponseGrid::Points>;
    using value_type = double;
    using iterator = double*;
    using const_iterator = const double*;

    SectionCurve() = default;
    SectionCurve(const SectionCurve& other);
    SectionCurve& operator=(const SectionCurve& other);
    SectionCurve(SectionCurve&&) noexcept = default;
    SectionCurve& operator=(SectionCurve&&) noexcept = default;
    SectionCurve& operator=(const Points& values);

    double* data();
    const double* data() const;
    static constexpr std::size_t size() { return ResponseGrid::Points; }
    double& operator[](std::size_t i) { return data()[i]; }
    double operator[](std::size_t i) const { return data()[i]; }
    iterator begin() { return data(); }
    iterator end() { return data() + size(); }
    const_iterator begin() const { return data(); }
    const_iterator end() const { return data() + size(); }
    void fill(double value);

    friend bool operator==(const SectionCurve& a, const SectionCurve& b);

private:
    std::unique_ptr<Points> points;
};
