/*
 * Finds, by object name, the level meters, limiter bars, LEDs and labels in the main window and in
 * the editor dialogs, and collects them into one LevelDisplay. Any control not found, or belonging
 * to a dialog that does not exist, stays null.
 */
#include "mainwindow/LevelDisplay.h"

#include "controls/LProgressBar.h"
#include "dialogs/EditorDialogs.h"
#include "dialogs/FAec.h"
#include "dialogs/FAutoMix.h"
#include "dialogs/FCamera.h"
#include "dialogs/FComp.h"
#include "platform/LButtonBase.h"
#include "platform/LLabel.h"
#include "platform/LLed.h"

namespace {

// A null root gives null, so a dialog that does not exist leaves all of its controls null.
template <class Control>
Control* Named(const QObject* root, const QString& name)
{
    return root ? root->findChild<Control*>(name) : nullptr;
}

// The pattern's %1 takes the letters A to H: "pbLevelBackupIn%1" gives pbLevelBackupInA through
// pbLevelBackupInH.
template <class Control>
std::array<Control*, 8> FindInputs(const QObject* root, const QString& pattern)
{
    std::array<Control*, 8> found{};
    for (int i = 0; i < 8; ++i)
        found[static_cast<std::size_t>(i)] = Named<Control>(root, pattern.arg(QChar('A' + i)));
    return found;
}

// The prefix takes the numbers 1 to 8: "pbLevelCompOut" gives pbLevelCompOut1 through
// pbLevelCompOut8.
template <class Control>
std::array<Control*, 8> FindOutputs(const QObject* root, const QString& prefix)
{
    std::array<Control*, 8> found{};
    for (int o = 0; o < 8; ++o)
        found[static_cast<std::size_t>(o)] = Named<Control>(root, prefix + QString::number(o + 1));
    return found;
}

} // namespace

LevelDisplay LevelDisplay::Find(const QObject& mainWindow, const EditorDialogs& dialogs)
{
    const QObject* main = &mainWindow;
    LevelDisplay display;
    display.inputOverview = FindInputs<LProgressBar>(main, QStringLiteral("pbLevelBackupIn%1"));
    display.inputGate = FindInputs<LProgressBar>(main, QStringLiteral("pbLevelGateIn%1"));
    display.outputCompressor = FindOutputs<LProgressBar>(main, QStringLiteral("pbLevelCompOut"));
    display.outputOverview = FindOutputs<LProgressBar>(main, QStringLiteral("pbLevelBackupOut"));
    display.limiterCompressor = FindOutputs<LProgressBar>(main, QStringLiteral("pbLimitCompOut"));
    display.limiterOverview = FindOutputs<LProgressBar>(main, QStringLiteral("pbLimitBackupOut"));
    // Each shared-page control is a single control found by its exact name, not one per channel.
    display.sharedInput = Named<LProgressBar>(main, QStringLiteral("pbLevelInA"));
    display.sharedOutput = Named<LProgressBar>(main, QStringLiteral("pbLevelOut1"));
    display.sharedLimiter = Named<LProgressBar>(main, QStringLiteral("pbLimitOut1"));
    display.gateDetail = Named<LProgressBar>(main, QStringLiteral("pbLevelGateIn"));
    // The bare prefix "pbLevelCompOut" is looked up as a name of its own, apart from the numbered
    // output bars found above.
    display.compressorDetail = Named<LProgressBar>(main, QStringLiteral("pbLevelCompOut"));
    display.compressorDetailLimiter = Named<LProgressBar>(main, QStringLiteral("pbLimitCompOut"));
    display.effectBus = Named<LProgressBar>(main, QStringLiteral("pbLevelEff"));

    // Input buttons of the matrix effect column, rzbAMatrixEff through rzbHMatrixEff.
    display.matrixEffectInputs = FindInputs<LButtonBase>(main, QStringLiteral("rzb%1MatrixEff"));
    display.compressorDialogLed = Named<LLed>(dialogs.fmComp.get(), QStringLiteral("ilrCompLed"));
    display.effectPageLed = Named<LLed>(main, QStringLiteral("ilrCompLedEff"));
    display.autoMixGain = Named<LLabel>(dialogs.fmAutoMix.get(), QStringLiteral("lbAutoMixGain"));
    display.cameraPosition = Named<LLabel>(dialogs.fmCamera.get(), QStringLiteral("lbCameraPos"));

    const QObject* aec = dialogs.fmAec.get();
    // Each row pairs a progress bar name with a label name in the AEC dialog, in the order of
    // display.echo.
    const char* const echo[4][2] = {{"pbAecLevelInput", "lbMic0Level"},
                                    {"pbAecLevelVcsIn", "lbLineInLevel"},
                                    {"pbAecLevelVcsOut", "lbLineOutLevel"},
                                    {"pbAecLevelOutput", "lbSpkOutLevel"}};
    for (std::size_t i = 0; i < display.echo.size(); ++i)
        display.echo[i] = {Named<LProgressBar>(aec, QString::fromLatin1(echo[i][0])),
                           Named<LLabel>(aec, QString::fromLatin1(echo[i][1]))};
    return display;
}
