#include <QNetworkAccessManager>
#include <QNetworkReply>
#include <QTimer>

#include "platform/desktop/deliveries.h"
#include "platform/desktop/media/desktopMedia.h"

namespace brimlake {
namespace {

QNetworkRequest toolkitRequest(const HttpRequest& request) {
    QNetworkRequest result(QUrl(QString::fromStdString(request.address)));
    for (const auto& [name, value] : request.headers) {
        result.setRawHeader(QByteArray::fromStdString(name), QByteArray::fromStdString(value));
    }
    // Under this policy a redirect leads to http or https only, and never from https back to http.
    result.setAttribute(QNetworkRequest::RedirectPolicyAttribute, QNetworkRequest::NoLessSafeRedirectPolicy);
    // One client serves every game, and no game may act under another's cookies.
    result.setAttribute(QNetworkRequest::CookieSaveControlAttribute, QNetworkRequest::Manual);
    return result;
}

// The toolkit also reports a complete answer with a status of 400 or more as an error; its codes for those come last.
bool brokeOff(QNetworkReply::NetworkError error, int status) {
    constexpr int firstRefusal = 400;
    return error != QNetworkReply::NoError && (status < firstRefusal || error < QNetworkReply::ContentAccessDenied);
}

// One request on its way. It belongs to its reply.
class Exchange : public QObject {
public:
    Exchange(QNetworkReply* reply, const HttpRequest& request, ResponseListener done)
        : QObject(reply), reply_(reply), sizeLimit_(request.sizeLimit), done_(std::move(done)) {
        connect(reply, &QNetworkReply::readyRead, this, &Exchange::collect);
        connect(reply, &QNetworkReply::finished, this, &Exchange::finish, Qt::QueuedConnection);
        QTimer::singleShot(request.timeoutMs, reply, &QNetworkReply::abort);
    }

private:
    void collect() {
        // In pieces, because a compressed answer grows as it is read.
        constexpr qint64 pieceSize = 1 << 16;
        while (!isTooLarge() && reply_->isReadable()) {
            const QByteArray piece = reply_->read(pieceSize);
            if (piece.isEmpty()) break;
            body_.append(piece.constData(), piece.size());
        }
        if (isTooLarge()) reply_->abort();
    }

    void finish() {
        reply_->disconnect(this);
        reply_->deleteLater();
        collect();
        HttpResponse response{.status = reply_->attribute(QNetworkRequest::HttpStatusCodeAttribute).toInt()};
        response.isError = isTooLarge() || brokeOff(reply_->error(), response.status);
        if (!response.isError) response.body = std::move(body_);
        if (!done_) return;
        deliver([done = std::exchange(done_, nullptr), response = std::move(response)] { done(response); });
    }

    bool isTooLarge() const { return body_.size() > sizeLimit_; }

    QNetworkReply* reply_;
    std::size_t sizeLimit_;
    ResponseListener done_;
    std::string body_;
};

class HttpClient : public Network {
public:
    void send(const HttpRequest& request, ResponseListener done) override {
        if (!manager_) manager_ = std::make_unique<QNetworkAccessManager>();
        new Exchange(start(request), request, std::move(done));
    }

private:
    QNetworkReply* start(const HttpRequest& request) {
        const QNetworkRequest head = toolkitRequest(request);
        if (request.method == "GET") return manager_->get(head);
        if (request.method == "DELETE") return manager_->deleteResource(head);
        return manager_->sendCustomRequest(head, QByteArray::fromStdString(request.method),
                                           QByteArray::fromStdString(request.body));
    }

    std::unique_ptr<QNetworkAccessManager> manager_;
};

}  // namespace

std::unique_ptr<Network> makeHttpClient() {
    return std::make_unique<HttpClient>();
}

}  // namespace brimlake
