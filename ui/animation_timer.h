// A repeating timer whose start handler runs synchronously at the moment it is switched on.
#pragma once

#include <QObject>
#include <QTimer>
#include <functional>

namespace plumbrix::ui {

class AnimationTimer : public QObject {
  public:
    AnimationTimer(int interval_ms, QObject* parent = nullptr) : QObject(parent) {
        timer_.setInterval(interval_ms);
        QObject::connect(&timer_, &QTimer::timeout, this, [this] {
            if (on_tick)
                on_tick();
        });
    }

    bool enabled() const { return enabled_; }

    // Switching on a timer that is off runs on_start before the call returns.
    void set_enabled(bool on) {
        if (on == enabled_)
            return;
        enabled_ = on;
        if (on) {
            if (on_start)
                on_start();
            if (enabled_) // the start handler may have switched it off again
                timer_.start();
        } else {
            timer_.stop();
        }
    }

    void set_interval(int ms) { timer_.setInterval(ms); }

    std::function<void()> on_start;
    std::function<void()> on_tick;

  private:
    QTimer timer_;
    bool enabled_ = false;
};

} // namespace plumbrix::ui
