#pragma once

#include "dialogs/ModuleDialog.h"
#include "protocol/PackedRecords.h"

#include <cstdint>
#include <optional>
#include <string>
#include <vector>

class LEdit;

// The echo-cancellation dialog. The whole-window refresh keeps it current; the register test
// panels lie beyond its visible area and take no keyboard focus, so no key can press an unseen
// Write.
class TfmAec : public ModuleDialog {
    Q_OBJECT
public:
    explicit TfmAec(EditorHost& host);

    // The model's six parameter bytes into the faders and the level buttons under the loading
    // flag; a level beyond the five buttons leaves them as they are.
    void LoadParams(WordAndHalf params);

    // A DSP register value and a codec register value as the processor read them.
    void ShowDspRegister(std::uint16_t value);
    void ShowCodecRegister(std::uint8_t value);

    void isAecGainInputChange(QObject* sender);
    void isAecGainOutputChange(QObject* sender);
    void isAecGainVcsInChange(QObject* sender);
    void isAecGainVcsOutChange(QObject* sender);
    void rzbAecLevel0Click(QObject* sender);
    void rzbAecBypassClick(QObject* sender);
    void bnWriteClick();
    void bnReadClick();
    void bnCsWriteClick();
    void bnCsReadClick();

protected:
    void FormShow() override;

private:
    void AddGainBox(int column, const char* box, const char* name, int minimum, int maximum, int start, int tag,
                    const char* meter, const char* key, void (TfmAec::*handler)(QObject*));
    void AddTestPanels();
    // A gain fader's read-out, then its byte unless loading.
    void TakeGain(QObject* sender, std::string (*text)(int), int (*byte)(int));
    // The entry's bytes; none (and the entry takes the focus) unless it holds all its digits.
    std::optional<std::vector<std::uint8_t>> EntryBytes(LEdit* entry, std::size_t digits);

    bool bypass = false;
    LBitmapButton* rzbAecBypass = nullptr;
    LEdit* edAddress = nullptr;
    LEdit* edData = nullptr;
    LEdit* edCsAddress = nullptr;
    LEdit* edCsData = nullptr;
    LLabel* lbReadData = nullptr;
    LLabel* lbCsReadData = nullptr;
};
