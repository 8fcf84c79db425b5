#pragma once

#include "platform/core/TColor.h"

// How one curve is drawn.
enum class TMyPlotStyle {
    Line = 0,
    FilledSquares = 1,     // point squares filled with the curve colour
    BackgroundSquares = 2, // point squares filled with the plot's background
    LineFilledSquares = 3,
    LineBackgroundSquares = 4,
};

// Band marker figures.
namespace MarkerShape {
inline constexpr int Square = 0;
inline constexpr int Circle = 1;
inline constexpr int LowPassBox = 2;  // "LPF"
inline constexpr int HighPassBox = 3; // "HPF"
} // namespace MarkerShape

// What a `Plot` draws into: the response plot control, seen without its widget side so that the
// response arithmetic stays free of any window system.
class ResponseView {
public:
    virtual ~ResponseView() = default;

    // Adds a curve (x = 0 .. count - 1) or replaces the points of the one with this id; true
    // when the id existed.
    virtual bool FFTDraw(const double* y, int count, int id, TColor color, TMyPlotStyle style) = 0;
    virtual bool RemovePlot(int id) = 0;
    virtual void DrawBlock(double y, double x, TColor color, int index, bool hidden, int shape) = 0;
    virtual void SetBlockParameter(int index, double frequencyHz, double gainDb, double q, int sectionType) = 0;
    virtual void DrawParam(int bandType, double gainDb, double x, float frequencyHz, double q, TColor color) = 0;
    virtual void DrawCurveFill(int bandType, const double* values, int count) = 0;
    virtual void SetCurveDisplay(bool show) = 0;
};
