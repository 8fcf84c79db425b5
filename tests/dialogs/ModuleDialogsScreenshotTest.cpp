/*
 * Renders the automix, echo canceller and group dialogs in English and Simplified Chinese, and the
 * other module dialogs in English only. Each is saved as a PNG named after the dialog and language
 * suffix. Every dialog is loaded with sample values first, so the images show set controls rather
 * than defaults.
 */
#include "dialogs/FakeEditorHost.h"

#include "dialogs/FAec.h"
#include "dialogs/FAutoMix.h"
#include "dialogs/FCamera.h"
#include "dialogs/FComp.h"
#include "dialogs/FGroupCtrl.h"
#include "dialogs/FRvb.h"
#include "dialogs/FSubCtrl.h"
#include "platform/LLed.h"

#include "support/Artifacts.h"

#include <gtest/gtest.h>

namespace {

void Shoot(LForm& form, const QString& fileName)
{
    // Shown before the grab so the window is laid out; only the save result is checked, not the
    // pixels.
    form.show();
    EXPECT_TRUE(form.grab().save(ArtifactPath(fileName)));
    form.hide();
}

// A mixer or camera block: attack 49, release 499, -30 dB, inputs A, B and E, on.
constexpr TwoWordsAndHalf Block {49 | 499 << 16, 120 | 0b10011 << 16, 1};

TEST(ModuleDialogsScreenshot, EveryModuleAndGroupDialog)
{
    for (const auto& [table, suffix] :
         {std::pair {&LanguageTable::English(), "en"}, std::pair {&LanguageTable::Simplified(), "zh"}}) {
        // Each language gets a fresh host with its table set before any dialog is built.
        const bool english = table == &LanguageTable::English();
        FakeEditorHost host;
        host.table = table;
        TfmAutoMix autoMix(host);
        // Inputs A to F are enabled; of Block's selected A, B and E, only A and E are then marked
        // active.
        autoMix.Preload(Block, 0b00111111);
        for (int input : {0, 4})
            autoMix.SetInputLed(input, true);
        Shoot(autoMix, QStringLiteral("automix-%1.png").arg(suffix));
        TfmAec aec(host);
        aec.LoadParams({12u | 4u << 16 | 6u << 24, 2});
        Shoot(aec, QStringLiteral("aec-%1.png").arg(suffix));
        TfmGroupCtrl group(host);
        group.SetGroupEntry(0, 80 | 0x0F << 16);
        group.SetGroupEntry(5, 40 | 1 << 8 | 0xC0 << 16);
        Shoot(group, QStringLiteral("group-ctrl-%1.png").arg(suffix));
        // The Chinese pass ends after the group dialog.
        if (!english)
            continue;
        TfmRvb rvb(host);
        rvb.Preload({10 | 200 << 16, 30 | 50 << 16}, {20 | 60 << 16, 31 | 70 << 16}, 80);
        Shoot(rvb, QStringLiteral("echo-reverb-%1.png").arg(suffix));
        TfmComp comp(host);
        comp.Preload({9 | 9 << 16, 299 | 140 << 16});
        comp.FindComponentAs<LLed>("ilrCompLed")->SetActive(true);
        Shoot(comp, QStringLiteral("bus-compressor-%1.png").arg(suffix));
        TfmCamera camera(host);
        camera.Preload(Block, 0xFF, 1);
        camera.SetInputLed(1, true);
        Shoot(camera, QStringLiteral("camera-%1.png").arg(suffix));
        TfmSubCtrl sub(host);
        sub.SetGroupState(0, 60 | 0x05 << 16);
        Shoot(sub, QStringLiteral("sub-ctrl-%1.png").arg(suffix));
    }
}

} // namespace
