#pragma once

#include <array>

class EditorDialogs;
class LButtonBase;
class LLabel;
class LLed;
class LProgressBar;
class QObject;

// The meters, lamps, LEDs and level texts that the level replies drive, found by name once the
// windows are built, so that a poll sets them directly. A control that a page or dialog does not
// have stays null and is skipped. Index i is input A + i or output i + 1.
struct LevelDisplay {
    static LevelDisplay Find(const QObject& mainWindow, const EditorDialogs& dialogs);

    std::array<LProgressBar*, 8> inputOverview{};
    std::array<LProgressBar*, 8> inputGate{};
    std::array<LProgressBar*, 8> outputCompressor{};
    std::array<LProgressBar*, 8> outputOverview{};
    std::array<LProgressBar*, 8> limiterCompressor{};
    std::array<LProgressBar*, 8> limiterOverview{};
    // The detail meters of the shared channel pages, the gate page and the compressor page.
    LProgressBar* sharedInput = nullptr;
    LProgressBar* sharedOutput = nullptr;
    LProgressBar* sharedLimiter = nullptr;
    LProgressBar* gateDetail = nullptr;
    LProgressBar* compressorDetail = nullptr;
    LProgressBar* compressorDetailLimiter = nullptr;
    LProgressBar* effectBus = nullptr;

    std::array<LButtonBase*, 8> matrixEffectInputs{};
    LLed* compressorDialogLed = nullptr;
    LLed* effectPageLed = nullptr;
    LLabel* autoMixGain = nullptr;
    LLabel* cameraPosition = nullptr;

    // The echo canceller's four readings, in reply order: microphone input, line input, line
    // output, speaker output.
    struct EchoReading {
        LProgressBar* meter = nullptr;
        LLabel* label = nullptr;
    };
    std::array<EchoReading, 4> echo{};
};
