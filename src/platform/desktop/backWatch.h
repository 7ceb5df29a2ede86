// Looks for the Back key while one piece of work keeps the event thread to itself.
#pragma once

#include <QObject>
#include <chrono>

namespace brimlake {

class BackWatch : public QObject {
public:
    // Cheap enough to call often. Now and then it lets the toolkit run, with deliveries held, which also keeps the
    // window alive and lets it be closed. A press that it reports is used up: the stage never hears of it.
    bool wasPressed();

protected:
    bool eventFilter(QObject* target, QEvent* event) override;

private:
    std::chrono::steady_clock::time_point lastLook_;
    std::chrono::steady_clock::time_point lastPress_;
};

}  // namespace brimlake
