#pragma once

#include "platform/ControlEvents.h"
#include "platform/ControlLook.h"
#include "platform/core/TColor.h"

#include <QWidget>

// What every button we draw shares: a caption, pressing with the mouse or the space bar, the hot
// state under the mouse, and Click, which a user's click runs.
class LButtonBase : public QWidget {
    Q_OBJECT
public:
    explicit LButtonBase(QWidget* parent = nullptr);

    void SetCaption(const QString& caption);
    QString GetCaption() const { return caption; }
    // The width the caption is drawn in; a longer caption is cut.
    virtual int CaptionWidth() const { return width(); }
    void SetFontColor(TColor color);
    TColor GetFontColor() const { return fontColor; }

    // What a user's click does.
    virtual void Click() = 0;

    NotifyEvent OnClick;

    QSize sizeHint() const override;

protected:
    // The face while the mouse holds the button down, under it, or neither.
    FaceState PointerFace() const;
    void PaintFocusRing(QPainter& painter) const;

    void mousePressEvent(QMouseEvent* event) override;
    void mouseReleaseEvent(QMouseEvent* event) override;
    void keyPressEvent(QKeyEvent* event) override;
    void enterEvent(QEnterEvent* event) override;
    void leaveEvent(QEvent* event) override;

private:
    QString caption;
    TColor fontColor;
    bool pressed = false;
    bool hovered = false;
};
