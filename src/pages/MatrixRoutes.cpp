/*
 * Turns the output masks into one line segment for each set bit. Each segment runs from its
 * source's row at the left edge to its output's row at the right edge, in the source's colour.
 */
#include "pages/MatrixRoutes.h"

std::vector<MatrixRouteSegment> DrawMatrixRoutes(const std::array<std::uint16_t, MatrixOutputCount>& masks, int width,
                                                 int extraHeight)
{
    // Integer division: an extraHeight of 90 or 95 both give 10, so source 3 starts at 90 + 3 x 10
    // = 120.
    const int rowSpread = extraHeight / 9;
    std::vector<MatrixRouteSegment> segments;
    for (int source = 0; source < MatrixSourceCount; ++source) {
        const int sourceY = MatrixSourceRowY[static_cast<std::size_t>(source)] + source * rowSpread;
        for (int output = 0; output < MatrixOutputCount; ++output) {
            if (((masks[static_cast<std::size_t>(output)] >> source) & 1u) == 0)
                continue;
            const int outputY = MatrixOutputRowY[static_cast<std::size_t>(output)] + output * rowSpread;
            segments.push_back({source, output, MatrixRouteColors[static_cast<std::size_t>(source)], 0, sourceY, width,
                                outputY});
        }
    }
    return segments;
}
