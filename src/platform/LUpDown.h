#pragma once

#include "platform/ControlEvents.h"

#include <QWidget>

// A pair of arrow buttons, up above down, that step a position inside Min..Max. Every click
// first offers OnChangingEx the position one step on, past either end too, with the click's
// direction; unless the handler refuses it (false), the position then moves, held to Min..Max.
// Setting the position from code runs nothing.
class LUpDown : public QWidget {
    Q_OBJECT
public:
    enum class Direction { Up, Down };

    explicit LUpDown(QWidget* parent = nullptr);

    void SetMin(int value);
    void SetMax(int value);
    int GetMin() const { return minimum; }
    int GetMax() const { return maximum; }
    void SetPosition(int value);
    int GetPosition() const { return position; }

    std::function<bool(QObject* sender, int proposedPosition, Direction direction)> OnChangingEx;

protected:
    void paintEvent(QPaintEvent* event) override;
    void mousePressEvent(QMouseEvent* event) override;

private:
    int minimum = 0;
    int maximum = 100;
    int position = 0;
};
