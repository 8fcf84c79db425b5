#pragma once

#include "dialogs/ModuleDialog.h"
#include "protocol/PackedRecords.h"

#include <cstdint>

class LComboBox;

// The automatic mixer and camera tracking dialogs, one implementation for the two gate-driven
// blocks of the effect bus: threshold, attack, release and the inputs the block listens to.
// The dialog keeps its own copy of the block, written whole at every change.
class MixGateDialog : public ModuleDialog {
    Q_OBJECT
public:
    // The block as the model packs it: attack | release << 16, (threshold + 180) | input mask
    // << 16, on/off word.
    void SetBlock(std::uint32_t first, std::uint32_t second, std::uint16_t onOff);
    // The inputs that feed the effect bus; the others' selectors are disabled, their LEDs dark.
    void SetEnableMask(std::uint32_t mask);
    // Lights the input's LED when the input is active and feeds the bus.
    void SetInputLed(int input, bool active);
    // The block and the bus input mask into the faders under the loading flag.
    void Preload(TwoWordsAndHalf block, std::uint32_t enableMask);

    void isThresholdChange(QObject* sender);
    void isAttackChange(QObject* sender);
    void isReleaseChange(QObject* sender);
    void rzbAMatrixClick(QObject* sender);

protected:
    MixGateDialog(EditorHost& host, const QString& formName, const char* titleKey, int block);
    void FormShow() override;

private:
    void SendBlock();

    struct Block {
        std::uint16_t attack = 0;
        std::uint16_t release = 0;
        std::uint16_t threshold = 0; // + 180
        std::uint16_t inputMask = 0;
        std::uint16_t onOff = 0;
    };
    const int block;
    Block copy;
    std::uint32_t enableMask = 0;
};

// The automatic mixer: block 18, with the attenuation read-out and the slope list.
class TfmAutoMix : public MixGateDialog {
    Q_OBJECT
public:
    explicit TfmAutoMix(EditorHost& host);

    void SetAutoMixBlock(std::uint32_t first, std::uint32_t second, std::uint16_t onOff)
    {
        SetBlock(first, second, onOff);
    }
    // The model's slope into the list, sending nothing; a slope beyond the list selects nothing.
    void ShowSlope(int slope);

    void rzcAutoMixSlopChange();

private:
    LComboBox* rzcAutoMixSlop;
};

// Camera tracking: block 19, with the tracked input's read-out. Its default-position list stays
// hidden: it is kept for the preload only.
class TfmCamera : public MixGateDialog {
    Q_OBJECT
public:
    explicit TfmCamera(EditorHost& host);

    void SetCameraBlock(std::uint32_t first, std::uint32_t second, std::uint16_t onOff)
    {
        SetBlock(first, second, onOff);
    }
    // The block, the bus input mask and the model's 1-based default input.
    void Preload(TwoWordsAndHalf block, std::uint32_t enableMask, int cameraDefault);

private:
    LComboBox* rzcCameraDefault;
};
