#include "controls/MyPEQAllpass.h"
#include "platform/LForm.h"

#include "support/Artifacts.h"

#include <QPixmap>

#include <gtest/gtest.h>

// Renders an input channel's band editor as the main window shows it, for a person to look at.
TEST(BandEditorScreenshot, FiveBandInputEditor)
{
    LForm form;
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
    editor.SetNowIndex(15);
    editor.SetNowIndex(2);
    form.show();

    const QPixmap shot = form.grab();
    ASSERT_FALSE(shot.isNull());
    const QString path = ArtifactPath("band-editor.png");
    EXPECT_TRUE(shot.save(path)) << path.toStdString();
}
