#pragma once

#include <QString>

#include <optional>

// Number formatting and reading that never depends on the user's locale: the point is
// always the decimal separator, as the processor's documents and our files expect.

// printf-style formatting in the C locale.
QString FormatC(const char* format, ...) __attribute__((format(printf, 1, 2)));

// The float-to-text formats of the editor's displays.
enum class FloatFormat {
    General,  // shortest of fixed and scientific, up to `precision` significant digits
    Exponent, // d.ddd E+xxxx with `precision` significant digits
    Fixed,    // `digits` decimals; scientific when more than `precision` integer digits
    Number,   // as Fixed, with thousands separators
};

// precision: significant digits (1 to 15); digits: decimals for Fixed and Number,
// the minimum exponent width (0 to 4) for General and Exponent.
QString FloatToStrF(double value, FloatFormat format, int precision, int digits);

// Reads a whole text as a number; blanks around it are allowed, anything else refuses it.
std::optional<double> ParseFloatC(const QString& text);
std::optional<int> ParseIntC(const QString& text);
