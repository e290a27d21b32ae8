#pragma once
// A one-shot timer of the session over QTimer.
#include <QTimer>

#include "serial/link_interfaces.h"

namespace tmk {

class QtTimer : public Timer {
public:
    QtTimer();
    void start(int milliseconds) override;
    void stop() override;
    bool isActive() const override;

private:
    QTimer timer_;
};

}  // namespace tmk
