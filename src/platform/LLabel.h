#pragma once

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

private:
    TColor fontColor;
};
