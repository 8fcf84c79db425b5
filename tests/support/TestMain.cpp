#include "support/LoopbackGuard.h"

#include <gtest/gtest.h>

#ifdef ZPT_TEST_WIDGETS
#include "platform/ApplicationLook.h"

#include <QApplication>
using TestApplication = QApplication;
#else
#include <QCoreApplication>
using TestApplication = QCoreApplication;
#endif

#include <clocale>

int main(int argc, char** argv)
{
    if (!qEnvironmentVariableIsSet("QT_QPA_PLATFORM"))
        qputenv("QT_QPA_PLATFORM", "offscreen");
    InstallLoopbackGuard();
    ::testing::InitGoogleTest(&argc, argv);
    TestApplication application(argc, argv);
    // The application takes the locale from the environment; numbers are always C-formatted.
    std::setlocale(LC_NUMERIC, "C");
#ifdef ZPT_TEST_WIDGETS
    // Widget tests see the windows as the program shows them.
    ApplyApplicationLook(application);
#endif
    return RUN_ALL_TESTS();
}
