/*
 * Shows file dialogs without blocking the caller. Both kinds share newDialog, which picks the
 * starting folder, and present, which turns the outcome into a call of the callback through
 * deliver. The folder of a file chosen in either is where the next dialog starts.
 */
#include "platform/desktop/fileDialogs.h"

#include <QFileDialog>
#include <QStandardPaths>

#include "platform/desktop/deliveries.h"

namespace brimlake {
namespace {

QString lastFolder;

QFileDialog* newDialog(QWidget& window) {
    auto* dialog = new QFileDialog(&window);
    const QString documents = QString::fromStdString(userDocumentsFolder());
    if (lastFolder.isEmpty()) lastFolder = QDir(documents).exists() ? documents : QDir::homePath();
    dialog->setDirectory(lastFolder);
    return dialog;
}

void present(QFileDialog* dialog, Host::PathChosen done) {
    QObject::connect(dialog, &QDialog::finished, dialog, [dialog, done = std::move(done)](int result) {
        std::optional<std::string> path;
        // Cancelling reaches the callback too, with an empty path, and leaves lastFolder as it
        // was.
        if (result == QDialog::Accepted && !dialog->selectedFiles().isEmpty()) {
            const QFileInfo chosen(dialog->selectedFiles().constFirst());
            lastFolder = chosen.absolutePath();
            path = chosen.absoluteFilePath().toStdString();
        }
        // The dialog is still emitting its signal, so its deletion waits for the event loop; the
        // delivery works on its own copies.
        dialog->deleteLater();
        dialog->parentWidget()->activateWindow();
        deliver([done, path] { done(path); });
    });
    dialog->open();
    // Without a window manager nobody else hands the keyboard over, or back.
    dialog->activateWindow();
}

}  // namespace

void showOpenDialog(QWidget& window, const std::vector<std::string>& patterns, Host::PathChosen done) {
    QFileDialog* dialog = newDialog(window);
    dialog->setFileMode(QFileDialog::ExistingFile);
    QStringList filter;
    for (const std::string& pattern : patterns) filter << QString::fromStdString(pattern);
    // "*.png" and "*.jpg" become one filter, "*.png *.jpg", with "*" as the second choice.
    if (!filter.isEmpty()) dialog->setNameFilters({filter.join(' '), "*"});
    present(dialog, std::move(done));
}

void showSaveDialog(QWidget& window, const std::string& suggestedName, Host::PathChosen done) {
    QFileDialog* dialog = newDialog(window);
    const QString name = QString::fromStdString(suggestedName);
    dialog->setAcceptMode(QFileDialog::AcceptSave);
    // For "photo.png" this is "png", added when the user types a name without a suffix.
    dialog->setDefaultSuffix(QFileInfo(name).suffix());
    dialog->selectFile(name);
    present(dialog, std::move(done));
}

std::string userDocumentsFolder() {
    return QStandardPaths::writableLocation(QStandardPaths::DocumentsLocation).toStdString();
}

}  // namespace brimlake
