#pragma once

#include "platform/ControlEvents.h"
#include "platform/core/TColor.h"

#include <QComboBox>

// A drop-down list (pick only). Selecting an item from code runs nothing; OnChange runs when the
// user picks one (mouse, keys or wheel). OnMouseWheel may mark the wheel handled, which keeps the
// selection as it is.
class LComboBox : public QComboBox {
    Q_OBJECT
public:
    explicit LComboBox(QWidget* parent = nullptr);

    void SetItemIndex(int index);
    int GetItemIndex() const { return currentIndex(); }
    void SetColor(TColor color);
    TColor GetColor() const { return backColor; }
    void SetFontColor(TColor color);
    // The width the chosen item's text is drawn in; a longer text is cut short with an ellipsis.
    int TextWidth() const;

    NotifyEvent OnChange;
    MouseWheelEvent OnMouseWheel;

    void showPopup() override;

protected:
    void changeEvent(QEvent* event) override;
    void paintEvent(QPaintEvent* event) override;
    void wheelEvent(QWheelEvent* event) override;

private:
    QRectF TextRect() const;
    void DressPopup();

    bool settingFirstFont = false;
    bool popupDressed = false;
    TColor backColor;
    TColor fontColor;
};
