/*
 * Each dialog call appends a record to shown or fileAsks, then pops its answer from the front of a
 * queue, using a default when the queue is empty. The constructor installs this object through
 * setPlatform, and the destructor reinstalls the platform it replaced. Nested instances must
 * therefore end in reverse order of creation.
 */
#include "support/scripted_platform.h"

#include <QElapsedTimer>

ScriptedPlatform::ScriptedPlatform() : previous_(setPlatform(this)) {}

ScriptedPlatform::~ScriptedPlatform() {
    setPlatform(previous_);
}

QStringList ScriptedPlatform::texts(Shown::Kind kind) const {
    QStringList out;
    for (const auto& s : shown)
        if (s.kind == kind)
            out << s.text;
    return out;
}

void ScriptedPlatform::showMessage(const QString& text) {
    shown.push_back({Shown::Message, text, {}, Icon::None});
}

// Recorded as a Message, like showMessage, so messages() lists both.
void ScriptedPlatform::showBox(const QString& text, const QString& caption, Icon icon) {
    shown.push_back({Shown::Message, text, caption, icon});
}

bool ScriptedPlatform::askYesNo(const QString& text, const QString& caption, Icon icon) {
    shown.push_back({Shown::Question, text, caption, icon});
    if (yesNoAnswers.empty())
        return false;
    const bool answer = yesNoAnswers.front();
    yesNoAnswers.pop_front();
    return answer;
}

void ScriptedPlatform::showError(const QString& text) {
    shown.push_back({Shown::Error, text, {}, Icon::Error});
}

QString ScriptedPlatform::nextFile(bool save, const QString& title, const QString& filter) {
    fileAsks.push_back({save, title, filter});
    if (fileAnswers.empty())
        return {};
    QString answer = fileAnswers.front();
    fileAnswers.pop_front();
    return answer;
}

QString ScriptedPlatform::openFileName(const QString& title, const QString& filter) {
    return nextFile(false, title, filter);
}

QString ScriptedPlatform::saveFileName(const QString& title, const QString& filter) {
    return nextFile(true, title, filter);
}

void ScriptedPlatform::shellOpen(const QString& fileOrUrl) {
    opened << fileOrUrl;
}

// Maps a queued value into [0, bound) even when it is negative. With v = -7 and bound 3: -7 % 3 is
// -1, -1 + 3 is 2, and 2 % 3 is 2. Using long long keeps v % b + b from overflowing int for large
// bounds.
int ScriptedPlatform::random(int bound) {
    if (randomAnswers.empty() || bound <= 0)
        return 0;
    const int v = randomAnswers.front();
    randomAnswers.pop_front();
    const long long b = bound;
    return int(((v % b) + b) % b);
}

qint64 ScriptedPlatform::steadyMs() {
    // The timer starts on the first call to steadyMs in the process, not at construction, and
    // every instance shares it.
    static const QElapsedTimer started = [] {
        QElapsedTimer timer;
        timer.start();
        return timer;
    }();
    return steadyClock ? *steadyClock : started.elapsed();
}

bool ScriptedPlatform::setUpPrinter(QPrinter&) {
    ++printDialogs;
    if (printAnswers.empty())
        return true;
    const bool answer = printAnswers.front();
    printAnswers.pop_front();
    return answer;
}
