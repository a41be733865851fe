/*
 * Fetches a result file into memory through QNetworkAccessManager, either driven by signals for a
 * window or blocking in a private event loop. start checks the address and wires the reply's
 * progress, readyRead and finished signals to lambdas that grow body_ and enforce limits_. Every
 * ending passes through fail or done, both guarded by finished_, so finished() is emitted once and
 * later signals change nothing. fail drops the body and aborts the reply; done turns the reply's
 * status and error into a reason, or keeps the body. otherLayoutReason judges a file already read
 * from such a body.
 */
#include "logic/games/result_download.h"

#include "logic/core/app_state.h"
#include "logic/core/errors.h"
#include "logic/core/text_util.h"
#include "logic/games/result_file.h"

#include <QEventLoop>
#include <QNetworkAccessManager>
#include <QNetworkReply>
#include <QNetworkRequest>
#include <QUrl>

#include <utility>

namespace {

// Whole MB rounded down from 1 << 20 bytes up: 3,500,000 bytes gives "3 MB". Below that it is the
// exact byte count.
std::string sizeText(qint64 bytes) {
    if (bytes >= qint64(1) << 20)
        return std::to_string(bytes >> 20) + " MB";
    return std::to_string(bytes) + " bytes";
}

} // namespace

struct ResultDownload::Transfer {
    QNetworkAccessManager manager;
    QNetworkReply* reply = nullptr;
};

ResultDownload::ResultDownload(QObject* parent)
    : QObject(parent), transfer_(std::make_unique<Transfer>()) {}

// Disconnecting first keeps the finished signal that abort raises from reaching done on an object
// being destroyed.
ResultDownload::~ResultDownload() {
    if (QNetworkReply* reply = transfer_->reply) {
        reply->disconnect(this);
        reply->abort();
    }
}

void ResultDownload::start(const std::string& address, const DownloadLimits& limits) {
    address_ = address;
    limits_ = limits;
    // StrictMode makes a malformed address invalid rather than repaired, so it fails here.
    const QUrl url(QString::fromLocal8Bit(address), QUrl::StrictMode);
    const QString scheme = url.scheme().toLower();
    if (!url.isValid() || (scheme != "http" && scheme != "https" && scheme != "file"))
        return fail("it is not an http, https or file address");
    QNetworkRequest request(url);
    request.setAttribute(QNetworkRequest::RedirectPolicyAttribute,
                         QNetworkRequest::NoLessSafeRedirectPolicy);
    request.setMaximumRedirectsAllowed(limits.maxRedirects);
    // A transfer with no data for stallMs is aborted; done reports that as "no answer".
    request.setTransferTimeout(limits.stallMs);
    request.setHeader(QNetworkRequest::UserAgentHeader, kAppTitle);
    QNetworkReply* reply = transfer_->manager.get(request);
    transfer_->reply = reply;
    connect(reply, &QNetworkReply::downloadProgress, this, [this](qint64 received, qint64 total) {
        // The announced total is checked too, so an oversized file fails before its bytes arrive;
        // an unknown total is -1 and never exceeds.
        if (received > limits_.maxBytes || total > limits_.maxBytes)
            return fail("the file is larger than " + sizeText(limits_.maxBytes) +
                        ", far more than a result file");
        emit progress(received, total);
    });
    connect(reply, &QNetworkReply::readyRead, this, [this] {
        body_ += transfer_->reply->readAll();
        if (body_.size() > limits_.maxBytes)
            fail("the file is larger than " + sizeText(limits_.maxBytes) +
                 ", far more than a result file");
    });
    connect(reply, &QNetworkReply::finished, this, [this] { done(); });
}

void ResultDownload::cancel() {
    if (finished_)
        return;
    cancelled_ = true;
    fail("the download was cancelled");
}

void ResultDownload::fail(const std::string& reason) {
    if (finished_)
        return;
    finished_ = true;
    failure_ = "Cannot fetch \"" + address_ + "\": " + reason + ".";
    body_.clear();
    // Clearing the pointer keeps the destructor from aborting the reply again. deleteLater is used
    // because this may run inside one of the reply's own signals.
    if (QNetworkReply* reply = std::exchange(transfer_->reply, nullptr)) {
        reply->disconnect(this);
        reply->abort();
        reply->deleteLater();
    }
    emit finished();
}

void ResultDownload::done() {
    if (finished_)
        return;
    QNetworkReply* reply = transfer_->reply;
    body_ += reply->readAll();
    // A file address has no HTTP status, so toInt gives 0 and only an HTTP answer of 400 or above
    // takes the first branch, before the network error.
    const int status = reply->attribute(QNetworkRequest::HttpStatusCodeAttribute).toInt();
    const QNetworkReply::NetworkError error = reply->error();
    // Rounded up to whole seconds: 30000 ms gives 30, 1500 ms gives 2.
    const int seconds = (limits_.stallMs + 999) / 1000;
    std::string reason;
    if (status >= 400) {
        reason =
            "the server answered " + std::to_string(status) + " " +
            reply->attribute(QNetworkRequest::HttpReasonPhraseAttribute).toString().toStdString();
    } else {
        switch (error) {
        case QNetworkReply::NoError:
            break;
        case QNetworkReply::ConnectionRefusedError:
            reason = "the connection was refused";
            break;
        case QNetworkReply::HostNotFoundError:
            reason = "the host was not found";
            break;
        case QNetworkReply::TimeoutError:
        // A transfer timeout ends as OperationCanceledError; cancel never reaches here, since fail
        // disconnects first.
        case QNetworkReply::OperationCanceledError:
            reason = "no answer for " + std::to_string(seconds) +
                     (seconds == 1 ? " second" : " seconds");
            break;
        case QNetworkReply::SslHandshakeFailedError:
            reason = "the secure connection failed (" + reply->errorString().toStdString() + ")";
            break;
        case QNetworkReply::TooManyRedirectsError:
            reason = "it redirects in a loop, or more than " +
                     std::to_string(limits_.maxRedirects) + " times";
            break;
        case QNetworkReply::InsecureRedirectError:
            reason = "it redirects from a secure address to one that is not";
            break;
        case QNetworkReply::RemoteHostClosedError:
        case QNetworkReply::ProtocolFailure:
        case QNetworkReply::UnknownNetworkError:
            reason = "the connection ended before the whole file came (" +
                     reply->errorString().toStdString() + ")";
            break;
        case QNetworkReply::ContentNotFoundError:
            reason = "there is no such file";
            break;
        default:
            reason = reply->errorString().toStdString();
            break;
        }
    }
    if (reason.empty()) {
        const QVariant length = reply->header(QNetworkRequest::ContentLengthHeader);
        // Checked only when no error came. A body shorter than the announced length is cut short;
        // a body of blanks alone counts as empty.
        if (length.isValid() && length.toLongLong() > body_.size())
            reason = "the file was cut short (" + std::to_string(body_.size()) + " of " +
                     std::to_string(length.toLongLong()) + " bytes came)";
        else if (body_.trimmed().isEmpty())
            reason = "the file is empty";
    }
    if (!reason.empty())
        return fail(reason);
    finished_ = true;
    std::exchange(transfer_->reply, nullptr)->deleteLater();
    emit finished();
}

QByteArray fetchResultFile(const std::string& address, const DownloadLimits& limits) {
    ResultDownload download;
    QEventLoop loop;
    QObject::connect(&download, &ResultDownload::finished, &loop, &QEventLoop::quit);
    download.start(address, limits);
    // start may already have failed and emitted finished before the loop ran; exec would then wait
    // for ever.
    if (!download.isFinished())
        loop.exec();
    if (download.failure())
        throw FileError(*download.failure());
    return download.body();
}

std::optional<std::string> otherLayoutReason(const ResultFile& file, const std::string& address) {
    // Any drawing, of this game's digit count or of another game, makes it a result file.
    if (!file.rows.empty() || file.otherGameRows > 0)
        return std::nullopt;
    std::string text = "The file fetched from \"" + address + "\" holds no drawing of " +
                       std::to_string(file.digitCount) + " digits: it is not a result file";
    if (!file.refused.empty())
        text += " (line " + std::to_string(file.refused.front().lineNumber) + ": \"" +
                quotedLine(file.refused.front().text) + "\")";
    return text + ".";
}
