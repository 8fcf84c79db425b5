#pragma once

#include "platform/LButtonBase.h"

#include <optional>

// A button drawn in its family's look, with a Down state.
// - GroupIndex 0: a push button; it never stays down.
// - GroupIndex n: a radio group with the other buttons of the same parent and number; pressing
//   one puts the others up. With AllowAllUp, a down button goes up when clicked again, so a
//   group of one is a toggle.
// A click flips Down first and then runs OnClick. Setting Down from code runs nothing.
class LBitmapButton : public LButtonBase {
    Q_OBJECT
public:
    explicit LBitmapButton(QWidget* parent = nullptr);

    // A face in one colour instead of the family look (the caption then takes a readable
    // colour); no colour returns to the family look.
    void SetColor(std::optional<TColor> color);
    std::optional<TColor> GetColor() const { return faceColor; }

    void SetFamily(ButtonFamily value);
    ButtonFamily GetFamily() const { return family; }
    void SetGroupIndex(int value);
    int GetGroupIndex() const { return groupIndex; }
    void SetAllowAllUp(bool value) { allowAllUp = value; }
    bool GetAllowAllUp() const { return allowAllUp; }

    void SetDown(bool value);
    bool GetDown() const { return down; }

    void Click() override;

protected:
    void paintEvent(QPaintEvent* event) override;

private:
    void ReleaseGroupSiblings();

    std::optional<TColor> faceColor;
    ButtonFamily family = ButtonFamily::Standard;
    int groupIndex = 0;
    bool allowAllUp = false;
    bool down = false;
};
