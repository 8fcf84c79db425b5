#pragma once

#include "pages/MatrixRoutes.h"
#include "pages/ResizeRule.h"

#include <QString>

#include <vector>

class PageHost;
class QObject;
class QPainter;

// The matrix page (page 19): the block diagram of the signal flow, whose stage labels open the
// pages that edit them and whose route area shows every route from a source to an output, and
// below it the crosspoints that set which sources feed each output.
class MatrixPage {
public:
    explicit MatrixPage(PageHost& host) : host(host) {}

    // The route area and mix path in the diagram's box, the stages into the diagram's panels,
    // and the crosspoint columns in the page's parameter box.
    void Build();

    // One routine for the crosspoints of every output channel: the clicked button has flipped
    // already, and its Tag is the source's bit in the output's mask.
    void rzbAMatrixOut1Click(QObject* sender, int output);
    // The output's crosspoints from its stored mask; false when one is missing.
    bool RefreshCrosspoints(int output);
    // The route area is drawn anew from the masks.
    void RepaintRoutes();
    // The routes as the route area draws them now.
    std::vector<MatrixRouteSegment> Routes() const;

    // The diagram's stage labels: a channel's own page (by the label's Tag), the delay page on
    // the way to the effect page or its output sliders, the compressor page, the gate page, the
    // effect page.
    void lbMatrixHpLpInAClick(QObject* sender);
    void lbMatrixDelayInAClick(QObject* sender);
    void lbMatrixCompOut1Click(QObject* sender);
    void lbMatrixGateInAClick(QObject* sender);
    void lbMatrixCompEffClick(QObject* sender);

    static void AddHeightRules(std::vector<ResizeRule>& rules);
    static void AddWidthRules(std::vector<ResizeRule>& rules);

private:
    // The stage labels, their blocks and the bus's mix entry, into the panels as they are found
    // by name; a row whose panel is missing gets none.
    void BuildStages();
    void PaintRoutes(QPainter& canvas) const;
    // Performs the click of the page's menu button; false when there is none.
    bool OpenPage(const QString& menuButton) const;

    PageHost& host;
};
