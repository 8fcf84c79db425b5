#pragma once

#include "platform/LButtonBase.h"

#include <QColor>

// A button with a round lamp left of its caption. A toggle lamp button flips Active when clicked,
// before OnClick runs; a push lamp button only runs OnClick. Setting Active from code runs nothing.
class LLampButton : public LButtonBase {
    Q_OBJECT
public:
    explicit LLampButton(QWidget* parent = nullptr);

    void SetToggle(bool value) { toggle = value; }
    bool GetToggle() const { return toggle; }
    void SetActive(bool value);
    bool GetActive() const { return active; }
    void SetLampColor(const QColor& color);

    void Click() override;

    int CaptionWidth() const override;

protected:
    void paintEvent(QPaintEvent* event) override;

private:
    bool toggle = true;
    bool active = false;
    QColor lampColor;
};
