#include <QCoreApplication>
#include <gtest/gtest.h>

// The tests start programs and wait for them; no window of their own.
int main(int argc, char** argv) {
    ::testing::InitGoogleTest(&argc, argv);
    QCoreApplication app(argc, argv);
    return RUN_ALL_TESTS();
}
