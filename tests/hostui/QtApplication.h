#pragma once
// A widget application for the tests of the plug-in's windows (offscreen), made once per test
// program and closed before the program ends.

#include <QApplication>

#include <gtest/gtest.h>

#include <memory>

namespace provozmat::test {

class QtApplicationTest : public ::testing::Test {
protected:
    static void SetUpTestSuite() {
        static int argc = 1;
        static char name[] = "hostui_tests";
        static char* argv[] = {name, nullptr};
        if (!QApplication::instance())
            application = std::make_unique<QApplication>(argc, argv);
    }
    static void TearDownTestSuite() { application.reset(); }
    static inline std::unique_ptr<QApplication> application;
};

} // namespace provozmat::test
