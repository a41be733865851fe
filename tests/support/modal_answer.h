#pragma once

#include <QApplication>
#include <QCoreApplication>
#include <QDialog>
#include <QTimer>

#include <functional>

// Runs `action`; when it opens a modal dialog of type D, `answer` gets it. If the
// dialog is still open after `answer`, it is rejected, so a dialog that refuses
// to close never hangs the test. Returns whether such a dialog opened.
template <class D>
bool answerModal(const std::function<void()>& action, const std::function<void(D*)>& answer) {
    bool opened = false;
    QTimer::singleShot(0, [&] {
        auto* dialog = qobject_cast<D*>(QApplication::activeModalWidget());
        if (!dialog)
            return;
        opened = true;
        answer(dialog);
        if (dialog->isVisible())
            dialog->reject();
    });
    action();
    QCoreApplication::processEvents(); // the timer, when no dialog opened
    return opened;
}
