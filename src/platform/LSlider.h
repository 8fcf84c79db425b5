#pragma once

#include "platform/ControlEvents.h"
#include "platform/SliderTrack.h"

#include <QColor>
#include <QWidget>

// A slider (a fader when vertical, maximum at the top). The position always lies inside
// Min..Max; OnChange runs whenever the position really changes, also when code sets it or a new
// range moves it, and never when it stays.
class LSlider : public QWidget {
    Q_OBJECT
public:
    enum class Thumb { Standard, Blue };

    explicit LSlider(Qt::Orientation orientation = Qt::Horizontal, QWidget* parent = nullptr);

    void SetOrientation(Qt::Orientation value);
    Qt::Orientation GetOrientation() const { return orientation; }
    // A minimum above the maximum (or the reverse) drags the other bound along.
    void SetMin(int value);
    void SetMax(int value);
    int GetMin() const { return minimum; }
    int GetMax() const { return maximum; }
    void SetPosition(int value);
    int GetPosition() const { return position; }
    // How far a click on the track or Page Up/Down moves; at least 1.
    void SetPageSize(int value);
    int GetPageSize() const { return pageSize; }

    void SetThumb(Thumb value);
    Thumb GetThumb() const { return thumb; }
    // The colour of the filled part of the groove.
    void SetFamilyColor(const QColor& color);

    NotifyEvent OnChange;
    // Any button pressed on the slider, before the slider reacts to it.
    MouseEvent OnMouseDown;

    QSize sizeHint() const override;

    static constexpr int ThumbLength = 14; // along the travel
    static constexpr int ThumbWidth = 22;  // across it

protected:
    void paintEvent(QPaintEvent* event) override;
    void mousePressEvent(QMouseEvent* event) override;
    void mouseMoveEvent(QMouseEvent* event) override;
    void mouseReleaseEvent(QMouseEvent* event) override;
    void wheelEvent(QWheelEvent* event) override;
    void keyPressEvent(QKeyEvent* event) override;

private:
    SliderTrack Track() const;
    double AlongTravel(const QPointF& point) const;
    QRectF ThumbRect() const;
    void ClampPosition();

    Qt::Orientation orientation;
    int minimum = 0;
    int maximum = 10;
    int position = 0;
    int pageSize = 2;
    Thumb thumb = Thumb::Standard;
    QColor familyColor;
    bool dragging = false;
    double dragOffset = 0;
};
