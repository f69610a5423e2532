// The window tests run inside the program's own application object, so they
// see its translations and its error handling.
#include "ui/application/Application.h"

#include <gtest/gtest.h>
#include <QTemporaryDir>

int main(int argc, char** argv) {
    qputenv("QT_QPA_PLATFORM", "offscreen");
    // The drawings the tests open and save go into settings and a desktop
    // list of the run's own, never into the user's.
    const QTemporaryDir home;
    qputenv("XDG_CONFIG_HOME", home.filePath("config").toLocal8Bit());
    qputenv("XDG_DATA_HOME", home.filePath("data").toLocal8Bit());
    TMaveloApplication application(argc, argv);
    testing::InitGoogleTest(&argc, argv);
    return RUN_ALL_TESTS();
}
