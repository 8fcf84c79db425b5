/*
 * Keeps an off-screen RGB32 image sized to its destination rectangle. The image is reallocated
 * only when the size changes, so repeated layouts reuse the same pixels.
 */
#include "controls/PaintPage.h"

#include "platform/Colors.h"

void TPaintPage::SetRect(const QRect& rect)
{
    destination = rect;
    // A rectangle with no area leaves a null image, which IsEmpty reports and Clear skips.
    if (rect.width() <= 0 || rect.height() <= 0) {
        image = QImage();
        return;
    }
    if (image.size() != rect.size())
        image = QImage(rect.size(), QImage::Format_RGB32);
}

void TPaintPage::Release()
{
    image = QImage();
}

void TPaintPage::Clear(TColor color)
{
    if (!IsEmpty())
        image.fill(ToQColor(color));
}

bool TPaintPage::IsEmpty() const
{
    return image.isNull();
}

QSize TPaintPage::Size() const
{
    return destination.width() > 0 && destination.height() > 0 ? destination.size() : QSize(0, 0);
}
