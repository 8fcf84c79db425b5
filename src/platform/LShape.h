#pragma once

#include "platform/core/TColor.h"

#include <QWidget>

// A filled figure without text: a rounded block behind a label, or a bar drawn as a line.
// It lets the mouse through to whatever lies beneath.
class LShape : public QWidget {
    Q_OBJECT
public:
    enum class Figure { RoundRect, Rectangle };

    explicit LShape(QWidget* parent = nullptr);

    void SetFigure(Figure value);
    Figure GetFigure() const { return figure; }
    void SetBrushColor(TColor value);
    TColor GetBrushColor() const { return brushColor; }
    void SetPenColor(TColor value);

protected:
    void paintEvent(QPaintEvent* event) override;

private:
    Figure figure = Figure::RoundRect;
    TColor brushColor;
    TColor penColor;
};
