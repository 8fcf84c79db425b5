#pragma once

#include <QWidget>

#include <functional>

class QPainter;

// An area its owner draws on: each paint starts from a cleared area and hands the painter to
// OnPaint, so what was drawn before and is gone now disappears with the next repaint.
class LPaintBox : public QWidget {
    Q_OBJECT
public:
    using PaintEvent = std::function<void(QObject* sender, QPainter& canvas)>;

    explicit LPaintBox(QWidget* parent = nullptr);

    PaintEvent OnPaint;

protected:
    void paintEvent(QPaintEvent* event) override;
};
