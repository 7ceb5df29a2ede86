// The window toolkit's state for the whole process. Make one before the first `DesktopHost`.
#pragma once

#include <memory>
#include <string>

class QApplication;

namespace brimlake {

class Toolkit {
public:
    Toolkit();
    ~Toolkit();

    // For a program that cannot start: says why on the console and in a box, and waits for the box to be closed.
    void showRefusal(const std::string& text) const;

private:
    std::unique_ptr<QApplication> application_;
};

}  // namespace brimlake
