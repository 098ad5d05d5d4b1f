#pragma once

#include <gtest/gtest.h>

#include <QAccessible>
#include <QCoreApplication>
#include <QElapsedTimer>
#include <QEventLoop>
#include <QThread>

namespace numerant {

// Under the accessibility bus (NUMERANT_ACCESSIBILITY_BRIDGE set), waits for Qt's bridge to it,
// which comes up from the event loop once the bus answers; elsewhere returns at once.
inline void WaitForAccessibilityBridge() {
  if (!qEnvironmentVariableIsSet("NUMERANT_ACCESSIBILITY_BRIDGE")) return;
  QElapsedTimer waited;
  waited.start();
  while (!QAccessible::isActive() && waited.elapsed() < 10'000) {
    QCoreApplication::processEvents(QEventLoop::AllEvents, 50);
    QThread::msleep(10);
  }
  ASSERT_TRUE(QAccessible::isActive()) << "the accessibility bridge did not come up";
}

}  // namespace numerant
