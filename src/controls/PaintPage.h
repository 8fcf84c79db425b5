#pragma once

#include "platform/core/TColor.h"

#include <QImage>
#include <QRect>

// One off-screen drawing surface of a plot control and where it lies on the control.
struct TPaintPage {
    QImage image;
    QRect destination;

    // Gives the page the size of the rectangle (an empty page when it has no area).
    void SetRect(const QRect& rect);
    // Frees the pixels and keeps the place: the page is empty until SetRect gives it pixels again.
    void Release();
    void Clear(TColor color);
    bool IsEmpty() const;
    // The page's size on the control, with its pixels or without.
    QSize Size() const;
};
