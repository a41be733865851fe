#pragma once

#include "logic/core/line_file.h"

#include <QByteArray>
#include <QObject>

#include <memory>
#include <optional>
#include <string>

// How far a download may go: far above a real result file, and short of
// waiting for ever on a server that says nothing.
struct DownloadLimits {
    qint64 maxBytes = qint64(kResultFileLimit);
    int stallMs = 30000;  // no byte for this long ends it
    int maxRedirects = 5; // more is a loop
};

// One download of a result file from an http, https or file address into
// memory: nothing is written anywhere and nothing of it is run. Redirects are
// followed, never from https to http. It ends with the whole body, or with one
// reason naming the address: a refused connection, a host not found, no answer
// in time, a failed secure connection, too many redirects, an HTTP error, a
// file cut short, one too large, an empty one, or the player's Cancel.
class ResultDownload : public QObject {
    Q_OBJECT
public:
    explicit ResultDownload(QObject* parent = nullptr);
    ~ResultDownload() override;

    void start(const std::string& address, const DownloadLimits& limits = {});
    // Ends it at once, as a failure "the download was cancelled".
    void cancel();

    bool isFinished() const { return finished_; }
    bool wasCancelled() const { return cancelled_; }
    // After finished(): the reason it failed, none when the body came whole.
    const std::optional<std::string>& failure() const { return failure_; }
    const QByteArray& body() const { return body_; }

signals:
    // Bytes received so far and the size the server announced (-1 when unknown).
    void progress(qint64 received, qint64 total);
    void finished();

private:
    void fail(const std::string& reason);
    void done();

    // The connection stays inside the download: no other source opens one.
    struct Transfer;
    std::unique_ptr<Transfer> transfer_;
    std::string address_;
    DownloadLimits limits_;
    QByteArray body_;
    std::optional<std::string> failure_;
    bool cancelled_ = false;
    bool finished_ = false;
};

// Downloads in an event loop of its own (the command line); returns the body,
// or throws FileError with the reason.
QByteArray fetchResultFile(const std::string& address, const DownloadLimits& limits = {});

struct ResultFile;
// Why a fetched file is not a result file at all (a web page, a file of
// another layout): no line of it is a drawing of the game's digits. The text
// names the address and quotes the first line it could not read; none when it
// holds drawings (of this game or of another one).
std::optional<std::string> otherLayoutReason(const ResultFile& file, const std::string& address);
