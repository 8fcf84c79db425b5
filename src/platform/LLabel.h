#pragma once

#include "platform/ControlEvents.h"
#include "platform/core/TColor.h"

#include <QLabel>

// A text label: transparent unless given a colour of its own.
class LLabel : public QLabel {
    Q_OBJECT
public:
    explicit LLabel(QWidget* parent = nullptr);

    void SetCaption(const QString& caption) { setText(caption); }
    QString GetCaption() const { return text(); }
    void SetFontColor(TColor color);
    TColor GetFontColor() const { return fontColor; }
    // A background of its own; a label without one shows what lies behind it.
    void SetColor(TColor color);
    void SetFontSize(int points);

    // A press and release of the left button over the label.
    NotifyEvent OnClick;
    MouseEvent OnMouseDown;
    // Also while no button is held (the label tracks the pointer); button is the held button,
    // the left one first, or Qt::NoButton.
    MouseEvent OnMouseMove;
    MouseEvent OnMouseUp;
    NotifyEvent OnMouseLeave;

protected:
    void mousePressEvent(QMouseEvent* event) override;
    void mouseMoveEvent(QMouseEvent* event) override;
    void mouseReleaseEvent(QMouseEvent* event) override;
    void leaveEvent(QEvent* event) override;

private:
    TColor fontColor;
};
