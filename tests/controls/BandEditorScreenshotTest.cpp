/*
 * Renders band editors on a form and saves each picture as a test artifact for a person to check.
 * The only assertions are that the grab is not null and that saving succeeds.
 */
#include "controls/BandEditorPalette.h"
#include "controls/MyPEQAllpass.h"
#include "platform/LForm.h"

#include "support/Artifacts.h"

#include <QPixmap>

#include <memory>

#include <gtest/gtest.h>

// Renders an input channel's band editor as the main window shows it, for a person to look at.
TEST(BandEditorScreenshot, FiveBandInputEditor)
{
    LForm form;
    // The form is 32 pixels wider and taller than the editor, which is placed at 16, 16, so there
    // is a 16-pixel margin on every side.
    form.resize(484, 292);
    TMyPEQAllpass editor(&form);
    editor.setObjectName("peqPeqInA");
    editor.setGeometry(16, 16, 452, 260);
    editor.SetChannelNumber(5);
    editor.OnChange = [](QObject*) {};
    editor.SetEqParamValue(0, 80, 20, 4.5, 1, false);
    editor.SetEqParamValue(1, 250, 32, -3.0, 0, false);
    editor.SetEqParamValue(2, 1000, 44, -6.5, 0, false);
    editor.SetEqParamValue(3, 4000, 20, 2.0, 0, true);
    editor.SetEqParamValue(4, 12000, 20, 3.0, 2, false);
    // An index past the five rows is set first and then replaced by row 2, so the picture is taken
    // after an out-of-range index has been passed.
    editor.SetNowIndex(15);
    editor.SetNowIndex(2);
    form.show();

    const QPixmap shot = form.grab();
    ASSERT_FALSE(shot.isNull());
    const QString path = ArtifactPath("band-editor.png");
    EXPECT_TRUE(shot.save(path)) << path.toStdString();
}

// Each editor hosts may place, at a size its rows can be read at, with a bypassed row and, where
// the kind has one, a highlighted row.
TEST(BandEditorScreenshot, HostEditors)
{
    struct Shot {
        const char* kind;
        int rows;
        int height;
        const char* file;
        bool highlight;
    };
    for (const Shot& s : {Shot{"TMyPEQGain", 8, 300, "band-editor-gain.png", true},
                          Shot{"TMyPEQHpLp", 15, 420, "band-editor-hplp.png", true},
                          Shot{"TMyPEQType8", 9, 330, "band-editor-type8.png", true},
                          Shot{"TMyPEQ", 15, 430, "band-editor-plain.png", false}}) {
        LForm form;
        form.resize(522, s.height + 32);
        // The editor's pointer is declared after the form, so it is destroyed first at the end of
        // each pass.
        std::unique_ptr<LPeqBandEditor> editor(CreateBandEditor(s.kind, &form));
        ASSERT_NE(editor, nullptr) << s.kind;
        editor->setGeometry(16, 16, 490, s.height);
        editor->SetChannelNumber(s.rows);
        editor->OnChange = [](QObject*) {};
        for (int row = 0; row < s.rows; ++row) {
            // Frequencies double per row from 31.25 Hz, reach 16000 at row 9 and start again at
            // row 10. Gains run from -2.5 to 1.5 and types from 0 to 8.
            editor->SetFreqValue(row, 31.25 * (1 << (row % 10)));
            editor->SetQValue(row, 20 + row);
            editor->SetGainValue(row, row % 5 - 2.5);
            editor->SetTypeValue(row, row % 9);
        }
        editor->SetBypassValue(3, true);
        if (s.highlight)
            editor->SetNowIndex(2);
        form.show();

        const QPixmap shot = form.grab();
        ASSERT_FALSE(shot.isNull()) << s.kind;
        const QString path = ArtifactPath(s.file);
        EXPECT_TRUE(shot.save(path)) << path.toStdString();
    }
}
