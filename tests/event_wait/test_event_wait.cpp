// The loop the tools and the session tests wait in: it ends with the event
// that makes its condition hold, and gives up at its bound when none does.
// (That it sleeps meanwhile is shown with a whole session in comm/test_e2e.)
#include <gtest/gtest.h>

#include <QCoreApplication>
#include <QElapsedTimer>
#include <QTimer>

#include "event_wait.h"

namespace tmk {
namespace {

void App() {
    static int argc = 1;
    static char name[] = "test_event_wait";
    static char* argv[] = {name, nullptr};
    static QCoreApplication app(argc, argv);
}

TEST(RunEventsUntil, EndsWithTheEventThatEndsTheWait) {
    App();
    bool done = false;
    QTimer event;
    event.setSingleShot(true);
    QObject::connect(&event, &QTimer::timeout, [&] { done = true; });
    QElapsedTimer t;
    t.start();
    event.start(300);
    EXPECT_TRUE(RunEventsUntil([&] { return done; }, 60000));
    EXPECT_GE(t.elapsed(), 250);
    EXPECT_LT(t.elapsed(), 30000);  // long before the bound
    EXPECT_TRUE(RunEventsUntil([] { return true; }, 0));  // holding already: no wait
}

TEST(RunEventsUntil, GivesUpAtItsBound) {
    App();
    bool done = false;
    QTimer event;  // long after the bound
    event.setSingleShot(true);
    QObject::connect(&event, &QTimer::timeout, [&] { done = true; });
    event.start(60000);
    QElapsedTimer t;
    t.start();
    EXPECT_FALSE(RunEventsUntil([&] { return done; }, 300));
    EXPECT_GE(t.elapsed(), 290);
    EXPECT_LT(t.elapsed(), 30000);
    t.restart();
    RunEventsFor(200);
    EXPECT_GE(t.elapsed(), 190);
}

}  // namespace
}  // namespace tmk
