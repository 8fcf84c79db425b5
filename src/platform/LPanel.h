#pragma once

#include "platform/core/TColor.h"

#include <QWidget>

// A plain panel: a filled area with an optional border and a centred caption.
class LPanel : public QWidget {
    Q_OBJECT
public:
    explicit LPanel(QWidget* parent = nullptr);

    void SetCaption(const QString& caption);
    QString GetCaption() const { return caption; }
    void SetColor(TColor color);
    TColor GetColor() const { return color; }
    void SetBorder(bool value);

protected:
    void paintEvent(QPaintEvent* event) override;

private:
    QString caption;
    TColor color;
    bool border = true;
};
