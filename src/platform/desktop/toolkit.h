// The window toolkit's state for the whole process. Make one before the first `DesktopHost`.
#pragma once

#include <memory>
#include <string>

class QApplication;
class QTranslator;

namespace brimlake {

class Toolkit {
public:
    Toolkit();
    ~Toolkit();

    // The toolkit's own dialogs and menus speak this language, given as two lower-case letters, when its translations
    // are installed. Otherwise they stay English.
    void speak(const std::string& language);

    // For a program that cannot start: says why on the console and in a box, and waits for the box to be closed.
    void showRefusal(const std::string& text) const;

private:
    std::unique_ptr<QApplication> application_;
    std::unique_ptr<QTranslator> translator_;
};

}  // namespace brimlake
