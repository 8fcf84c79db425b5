#pragma once

#include <QString>

#include <vector>

// How the main window spreads extra size over its controls: each rule sets one property of one
// control from the extra height r or the extra width w (window size less the design size).
// Integer arithmetic; every division truncates.
struct ResizeRule {
    enum class Property { Left, Top, Width, Height };
    QString control;
    Property property;
    int base;
    int numerator = 1;   // base + numerator * extra / denominator
    int denominator = 1;
};

// The rules of the controls that exist; each page adds its own families here.
const std::vector<ResizeRule>& HeightRules();
const std::vector<ResizeRule>& WidthRules();

int ResizedValue(const ResizeRule& rule, int extra);
