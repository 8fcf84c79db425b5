#pragma once

#include "platform/ControlEvents.h"
#include "platform/core/TColor.h"

#include <QAbstractButton>

// What radio buttons and check boxes share: a mark, a caption beside it, and OnClick.
class LMarkedButton : public QAbstractButton {
    Q_OBJECT
public:
    explicit LMarkedButton(QWidget* parent = nullptr);

    bool GetChecked() const { return isChecked(); }
    void SetCaption(const QString& caption) { setText(caption); }
    QString GetCaption() const { return text(); }
    // The width the caption is drawn in, beside the mark; a longer caption is cut.
    int CaptionWidth() const;
    void SetFontColor(TColor color);
    TColor GetFontColor() const { return fontColor; }

    NotifyEvent OnClick;

    QSize sizeHint() const override;

protected:
    virtual void PaintMark(QPainter& painter, const QRectF& square) const = 0;
    void paintEvent(QPaintEvent* event) override;
    bool hitButton(const QPoint& position) const override;

private:
    TColor fontColor;
};
