#pragma once

#include <QColor>
#include <QWidget>

// A round or rectangular LED: lit in its active colour, dark (or in its inactive colour) when off.
class LLed : public QWidget {
    Q_OBJECT
public:
    enum class Shape { Round, Rectangle };

    explicit LLed(Shape shape = Shape::Round, QWidget* parent = nullptr);

    void SetActive(bool value);
    bool GetActive() const { return active; }
    void SetActiveColor(const QColor& color);
    void SetInactiveColor(const QColor& color);
    Shape GetShape() const { return shape; }

protected:
    void paintEvent(QPaintEvent* event) override;

private:
    Shape shape;
    bool active = false;
    QColor activeColor;
    QColor inactiveColor;
};
