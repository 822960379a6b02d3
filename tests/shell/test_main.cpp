// The tests run inside a Qt application: widgets and fonts need one. Without a platform
// named in the environment they draw offscreen, also when the test runner lists them. A test
// program built for one screen names its platform and desktop scale itself.
#include <QApplication>
#include <gtest/gtest.h>

int main(int argc, char **argv) {
#ifdef TEST_SCREEN
    qputenv("QT_QPA_PLATFORM", TEST_SCREEN);
    qputenv("QT_SCALE_FACTOR", TEST_SCALE_FACTOR);
#else
    if (qEnvironmentVariableIsEmpty("QT_QPA_PLATFORM"))
        qputenv("QT_QPA_PLATFORM", "offscreen");
#endif
    QApplication app(argc, argv);
    testing::InitGoogleTest(&argc, argv);
    return RUN_ALL_TESTS();
}
