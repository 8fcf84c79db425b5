#pragma once

#include "platform/ControlEvents.h"
#include "platform/core/TColor.h"

#include <QLineEdit>

// The rounded edit box. OnKeyDown sees every key first (and may swallow it), OnExit runs when the
// focus moves to another control of the window (not when the window itself loses the focus).
class LEdit : public QLineEdit {
    Q_OBJECT
public:
    explicit LEdit(QWidget* parent = nullptr);

    void SetFontColor(TColor color);
    TColor GetFontColor() const { return fontColor; }
    void SetColor(TColor color);
    TColor GetColor() const { return backColor; }
    // Limits what the user types; text set from code may be longer.
    void SetMaxLength(int length);

    KeyEvent OnKeyDown;
    NotifyEvent OnExit;
    MouseEvent OnMouseDown;

protected:
    void paintEvent(QPaintEvent* event) override;
    void keyPressEvent(QKeyEvent* event) override;
    void focusOutEvent(QFocusEvent* event) override;
    void mousePressEvent(QMouseEvent* event) override;

private:
    TColor fontColor;
    TColor backColor;
};
