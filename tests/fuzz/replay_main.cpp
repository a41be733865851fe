// Feeds every saved input of one fuzz target to it once: the seeds and the
// findings kept in the project. Built by the ordinary compiler as part of the
// test suite, so that a target that stops compiling, or a fault a finding once
// showed that comes back, fails the suite. A reader that breaks its promise
// aborts (FUZZ_CHECK), as under the fuzzer.
//   fuzz_replay NAME FILE_OR_FOLDER...
#include <QCoreApplication>
#include <QDirIterator>
#include <QFile>
#include <QFileInfo>

#include <cstdint>
#include <cstdio>
#include <cstring>

#define X(name) extern "C" int fuzzReplay_##name(const uint8_t* data, size_t size);
ZV_FUZZ_TARGETS
#undef X

namespace {

struct Target {
    const char* name;
    int (*one)(const uint8_t*, size_t);
};

const Target kTargets[] = {
#define X(name) {#name, fuzzReplay_##name},
    ZV_FUZZ_TARGETS
#undef X
};

QStringList inputsOf(const QString& path) {
    if (!QFileInfo(path).isDir())
        return {path};
    QStringList files;
    QDirIterator it(path, QDir::Files | QDir::Hidden, QDirIterator::Subdirectories);
    while (it.hasNext())
        files << it.next();
    files.sort();
    return files;
}

} // namespace

int main(int argc, char** argv) {
    QCoreApplication app(argc, argv);
    const QStringList args = app.arguments();
    const Target* target = nullptr;
    for (const Target& t : kTargets)
        if (args.size() > 1 && args[1] == t.name)
            target = &t;
    if (!target) {
        std::fprintf(stderr, "usage: fuzz_replay NAME FILE_OR_FOLDER...\n");
        return 2;
    }
    int replayed = 0;
    for (const QString& path : args.mid(2)) {
        for (const QString& file : inputsOf(path)) {
            QFile input(file);
            if (!input.open(QIODevice::ReadOnly)) {
                std::fprintf(stderr, "cannot read %s\n", qPrintable(file));
                return 1;
            }
            const QByteArray bytes = input.readAll();
            std::printf("%s\n", qPrintable(file));
            std::fflush(stdout);
            target->one(reinterpret_cast<const uint8_t*>(bytes.constData()), size_t(bytes.size()));
            ++replayed;
        }
    }
    std::printf("%d inputs replayed through %s\n", replayed, target->name);
    // A target with nothing to replay checks nothing: that is a failure too.
    return replayed > 0 ? 0 : 1;
}
