#pragma once

#include <QRect>

#include <optional>

// What the page layout of a response plot needs: the control's size, which labels and titles
// it shows, and the measured sizes of their texts in pixels.
struct PlotLayoutInput {
    int width = 0;
    int height = 0;
    bool showXLabel = true;
    bool showXTitle = false;
    bool showYLabel = true;
    bool showYTitle = false;
    bool showPlotTitle = false;
    int xLabelHeight = 0;  // height of an X label
    int xTitleHeight = 0;  // height of the X title
    int yLabelWidth = 0;   // widest value label the column must hold
    int yTitleWidth = 0;   // width and height of the Y title
    int yTitleHeight = 0;
    int plotTitleHeight = 0;
    bool showCoordinates = false;
    int coordinateWidth = 0;       // widest "x = " text of the coordinate box
    int coordinateTextHeight = 0;  // height of one of its lines
};

// Where each page lies on the control, and which labels and titles fitted.
struct PlotLayout {
    QRect plotArea, xLabels, xTitle, yLabels, yTitle, yTitleText, plotTitle, rightMargin;
    // The coordinate box at the top right of the plot area; empty when it is not shown.
    QRect coordinates;
    bool showXLabel = true;
    bool showXTitle = false;
    bool showYLabel = true;
    bool showYTitle = false;
    bool showPlotTitle = false;
};

// Lays the pages out; titles and labels that leave no room for the plot area are switched off
// and the layout tried again. Nothing when even the bare plot area does not fit: the caller then
// keeps its previous page positions.
std::optional<PlotLayout> LayOutPlot(PlotLayoutInput input);
