#pragma once

#include <QString>

// How the main window spreads extra size over one control: the rule sets one property of the
// control from the extra height r or the extra width w (window size less the design size).
// Integer arithmetic; every division truncates. The window owns the rules of its frame, each
// page those of its own controls.
struct ResizeRule {
    enum class Property { Left, Top, Width, Height };
    QString control;
    Property property;
    int base;
    int numerator = 1;   // base + numerator * extra / denominator
    int denominator = 1;
    // Divides extra first where rows move by whole steps: (r / 9) x m is {base, m, 1, 9}.
    int preDivisor = 1;
};

int ResizedValue(const ResizeRule& rule, int extra);
