/*
 * Shows a notice as a label that is a direct child of the window, found again by its object name,
 * so no pointer to it has to be kept.
 */
#include "platform/desktop/toast.h"

#include <QLabel>
#include <QTimer>

#include "platform/desktop/stageWindow.h"

namespace brimlake {
namespace {

using namespace std::chrono_literals;

constexpr const char* toastName = "toast";
constexpr const char* toastStyle =
    "color: white; background: rgba(48, 48, 48, 230); border-radius: 12px; padding: 10px 18px; font-size: 18px;";
constexpr int longestText = 300;

void removeToast(StageWindow& window) {
    if (auto* toast = window.findChild<QLabel*>(toastName, Qt::FindDirectChildrenOnly)) {
        // The geometry is in the window's coordinates, so it is read before the label leaves its
        // parent. Leaving at once keeps a later search from finding the label, which deleteLater()
        // destroys only afterwards.
        window.uncover(toast->geometry());
        toast->setParent(nullptr);
        toast->deleteLater();
    }
}

}  // namespace

void showToastOver(StageWindow& window, const std::string& text, ToastLength length) {
    removeToast(window);
    auto* toast = new QLabel(&window);
    toast->setObjectName(toastName);
    toast->setTextFormat(Qt::PlainText);
    toast->setText(QString::fromStdString(text).left(longestText));
    toast->setStyleSheet(toastStyle);
    toast->setAlignment(Qt::AlignCenter);
    toast->setWordWrap(true);
    toast->setAttribute(Qt::WA_TransparentForMouseEvents);
    toast->setMaximumWidth(window.width());
    toast->adjustSize();
    // Centred, with its bottom edge at nine tenths of the height: a 200 by 40 label in an 800 by
    // 600 window goes to 300, 500.
    toast->move((window.width() - toast->width()) / 2, window.height() * 9 / 10 - toast->height());
    toast->show();
    // The label is the timer's context, so a deleted label's timer cannot take down its successor.
    QTimer::singleShot(length == ToastLength::brief ? 2000ms : 3500ms, toast, [&window] { removeToast(window); });
}

}  // namespace brimlake
