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

#include <QDir>
#include <QFile>
#include <QTemporaryDir>

#include <clocale>

namespace {

// The editor moves the current directory into the documents folder, and Qt's file dialog keeps
// its settings in the home folder: the tests see a home of their own, never the person's, and
// leave their screenshots where the run started.
void KeepTheUsersHomeOutOfReach(const QTemporaryDir& home)
{
    if (!qEnvironmentVariableIsSet("ZPT550_TEST_ARTIFACTS"))
        qputenv("ZPT550_TEST_ARTIFACTS", QFile::encodeName(QDir::current().filePath(QStringLiteral("test-artifacts"))));
    qputenv("HOME", QFile::encodeName(home.path()));
    qunsetenv("XDG_CONFIG_HOME");
}

} // namespace

int main(int argc, char** argv)
{
    if (!qEnvironmentVariableIsSet("QT_QPA_PLATFORM"))
        qputenv("QT_QPA_PLATFORM", "offscreen");
    InstallLoopbackGuard();
    const QTemporaryDir home;
    KeepTheUsersHomeOutOfReach(home);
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
