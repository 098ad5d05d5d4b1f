#include "app/LotteryUpdate.h"

#include <QEventLoop>
#include <QHostAddress>
#include <QMetaType>
#include <QNetworkAccessManager>
#include <QNetworkReply>
#include <QNetworkRequest>
#include <QProgressDialog>
#include <QSettings>
#include <QSslError>
#include <QStringList>
#include <QVariant>
#include <algorithm>
#include <climits>
#include <cstdint>
#include <optional>

#include "history/NumberTexts.h"

namespace numerant {
namespace {

std::string Text(const QString& text) {
  return text.toStdString();
}

// "4 MiB", "300 KiB", "1000 bytes": the limit as the user would say it.
std::string SizeText(qint64 bytes) {
  constexpr qint64 kKiB = 1024;
  // Only whole multiples take the larger unit, so the text stays exact: 4194304 gives "4 MiB",
  // 1572864 gives "1536 KiB" and 1500 gives "1500 bytes".
  if (bytes >= kKiB * kKiB && bytes % (kKiB * kKiB) == 0)
    return std::to_string(bytes / (kKiB * kKiB)) + " MiB";
  if (bytes >= kKiB && bytes % kKiB == 0) return std::to_string(bytes / kKiB) + " KiB";
  return std::to_string(bytes) + " bytes";
}

std::string DurationText(int ms) {
  constexpr int kMinute = 60 * 1000;
  if (ms >= kMinute && ms % kMinute == 0)
    return std::to_string(ms / kMinute) + (ms == kMinute ? " minute" : " minutes");
  if (ms >= 1000 && ms % 1000 == 0) return std::to_string(ms / 1000) + " s";
  return std::to_string(ms) + " ms";
}

std::string BytesText(qint64 bytes) {
  return std::to_string(bytes) + (bytes == 1 ? " byte" : " bytes");
}

// What came from outside, fit for a message on a terminal: control characters are shown as '?'.
std::string Printable(const QByteArray& raw) {
  std::string text = raw.toStdString();
  for (char& c : text)
    if (static_cast<unsigned char>(c) < 0x20 || c == 0x7f) c = '?';
  return text;
}

// A whole number within [least, most], as a setting must hold: digits only, and no huge value
// wraps round into the range.
std::optional<int> WholeNumberIn(const QString& text, int least, int most) {
  const std::optional<std::uint64_t> number =
      WholeNumberOf(text.toStdString(), static_cast<std::uint64_t>(most));
  if (!number || *number < static_cast<std::uint64_t>(least)) return std::nullopt;
  return static_cast<int>(*number);
}

struct TimeSetting {
  const char* key;
  int least;
  int most;
  int UpdateLimits::*field;
};

bool IsRedirectStatus(int status) {
  return status >= 300 && status < 400;
}

// "the server answered 404 Not Found"
std::string StatusText(const QNetworkReply& reply) {
  const int status = reply.attribute(QNetworkRequest::HttpStatusCodeAttribute).toInt();
  const QString phrase =
      reply.attribute(QNetworkRequest::HttpReasonPhraseAttribute).toString().trimmed();
  return "the server answered " + std::to_string(status) +
         (phrase.isEmpty() ? "" : " " + Text(phrase));
}

}  // namespace

QString UpdateAddressOf(const QSettings* settings) {
  const QString kept =
      settings ? settings->value(QStringLiteral("update/url")).toString().trimmed() : QString();
  return kept.isEmpty() ? QString::fromLatin1(kDefaultUpdateUrl) : kept;
}

WrittenAddress ParseUpdateAddress(const QString& written) {
  WrittenAddress address{QUrl(written, QUrl::StrictMode), {}, {}};
  address.name = AddressName(address.url, written);
  address.refused = RefusedAddress(address.url);
  return address;
}

std::string AddressName(const QUrl& url, const QString& written) {
  return url.isValid() ? Text(url.toDisplayString()) : Printable(written.toUtf8());
}

UpdateLimits UpdateLimitsOf(const QSettings* settings, std::vector<std::string>* warnings) {
  UpdateLimits limits;
  if (!settings) return limits;
  static constexpr TimeSetting kSettings[] = {
      {"update/timeoutMs", 1000, 10 * 60 * 1000, &UpdateLimits::timeoutMs},
      {"update/totalTimeoutMs", 10 * 1000, 60 * 60 * 1000, &UpdateLimits::totalTimeoutMs},
  };
  for (const TimeSetting& setting : kSettings) {
    const QString key = QLatin1String(setting.key);
    if (!settings->contains(key)) continue;
    const QVariant value = settings->value(key);
    // An INI value with a comma is read as a list.
    const QString text = value.typeId() == QMetaType::QStringList
                             ? value.toStringList().join(QLatin1Char(','))
                             : value.toString().trimmed();
    if (const std::optional<int> number = WholeNumberIn(text, setting.least, setting.most)) {
      limits.*setting.field = *number;
      continue;
    }
    if (warnings)
      warnings->push_back(
          Text(settings->fileName()) + ": " + setting.key + " is \"" +
          Printable(text.left(40).toUtf8()) + "\", not a whole number of milliseconds from " +
          std::to_string(setting.least) + " to " + std::to_string(setting.most) +
          "; the default, " + DurationText(UpdateLimits{}.*setting.field) + ", is used");
  }
  return limits;
}

std::string RefusedAddress(const QUrl& url) {
  if (!url.isValid() || url.isRelative()) return "it is not a valid web address";
  const QString scheme = url.scheme().toLower();
  if (scheme != QLatin1String("https") && scheme != QLatin1String("http"))
    return "only https addresses are fetched, not " + Text(scheme) + ":";
  if (url.host().isEmpty()) return "the address names no host";
  if (scheme == QLatin1String("https")) return {};
  // A name such as "localhost" is whatever the resolver makes of it, so only a literal loopback
  // address is taken for this machine.
  const QHostAddress address(url.host());
  if (address.isNull() || !address.isLoopback())
    return "plain http is fetched only from this machine's own loopback address (127.0.0.1 or "
           "::1), not from " +
           Text(url.host()) + "; use https";
  return {};
}

std::string CannotFetch(const std::string& address, const std::string& reason) {
  return "cannot fetch " + address + ": " + reason + ". " + ByHandAdvice();
}

std::string ByHandAdvice() {
  return std::string("To update by hand, save ") + kDefaultUpdateUrl +
         " in a browser and use \"Import from File...\" in the Draws menu (or numerant --import "
         "FILE).";
}

LotteryDownload::LotteryDownload(QNetworkAccessManager& manager, const QUrl& url,
                                 const UpdateLimits& limits, QObject* parent)
    : QObject(parent), manager_(manager), url_(url), limits_(limits) {
  wholeTransfer_.setSingleShot(true);
  wholeTransfer_.setTimerType(Qt::PreciseTimer);
  connect(&wholeTransfer_, &QTimer::timeout, this, [this] {
    Finish("the transfer did not end within " + DurationText(limits_.totalTimeoutMs) + " (" +
           BytesText(bytes_.size()) + " of the file came)");
  });
}

LotteryDownload::~LotteryDownload() {
  if (!reply_) return;
  // Let go, not aborted, for the same reason as in Finish.
  reply_->disconnect(this);
  reply_->deleteLater();
}

void LotteryDownload::Start() {
  if (reply_ || done_) return;
  if (const std::string refused = RefusedAddress(url_); !refused.empty()) {
    Finish(refused);
    return;
  }
  wholeTransfer_.start(limits_.totalTimeoutMs);
  Request(url_);
}

void LotteryDownload::Request(const QUrl& url) {
  QNetworkRequest request(url);
  // Redirects are followed here, each target checked first, so a refused one is never contacted.
  request.setAttribute(QNetworkRequest::RedirectPolicyAttribute,
                       QNetworkRequest::ManualRedirectPolicy);
  request.setTransferTimeout(limits_.timeoutMs);
  // The body as sent, so that the announced length is the length received and the byte limit
  // holds for what is kept.
  request.setRawHeader("Accept-Encoding", "identity");
  request.setHeader(QNetworkRequest::UserAgentHeader, QStringLiteral("Numerant"));
  bytes_.clear();
  announced_ = -1;
  answered_ = false;
  reply_ = manager_.get(request);
  // The network thread reads no further ahead than this, so a stream past the limit is stopped
  // near it instead of piling up unread.
  reply_->setReadBufferSize(256 * 1024);
  connect(reply_, &QNetworkReply::metaDataChanged, this, &LotteryDownload::OnMetaData);
  connect(reply_, &QIODevice::readyRead, this, &LotteryDownload::OnReadyRead);
  connect(reply_, &QNetworkReply::sslErrors, this, [this](const QList<QSslError>& errors) {
    // Only told, never ignored: the handshake then fails.
    QStringList problems;
    for (const QSslError& error : errors) problems << error.errorString();
    sslProblems_ = Text(problems.join(QStringLiteral("; ")));
  });
  connect(reply_, &QNetworkReply::finished, this, &LotteryDownload::OnFinished);
}

void LotteryDownload::Cancel() {
  Finish("cancelled");
}

void LotteryDownload::OnMetaData() {
  if (!reply_) return;
  const QVariant status = reply_->attribute(QNetworkRequest::HttpStatusCodeAttribute);
  // An informational or redirect answer is not the file's: the final one follows.
  if (!status.isValid() || status.toInt() < 200 || IsRedirectStatus(status.toInt())) return;
  answered_ = true;
  if (status.toInt() != 200) {
    Finish(StatusText(*reply_));
    return;
  }
  bool announcedLength = false;
  const qint64 length =
      reply_->header(QNetworkRequest::ContentLengthHeader).toLongLong(&announcedLength);
  announced_ = announcedLength ? length : -1;
  if (announced_ > limits_.mostBytes)
    Finish("larger than " + SizeText(limits_.mostBytes) + " (the server announces " +
           std::to_string(announced_) + " bytes)");
}

void LotteryDownload::OnReadyRead() {
  if (!reply_ || !reply_->isOpen()) return;
  const QByteArray more = reply_->readAll();
  if (more.isEmpty()) return;
  const int status = reply_->attribute(QNetworkRequest::HttpStatusCodeAttribute).toInt();
  if (IsRedirectStatus(status)) return;  // the body of a redirect is not the file
  if (bytes_.size() + more.size() > limits_.mostBytes) {
    Finish("larger than " + SizeText(limits_.mostBytes));
    return;
  }
  bytes_.append(more);
  // Told here rather than by the reply's own signal, which it holds back between calls.
  emit Progress(bytes_.size(), announced_);
}

void LotteryDownload::FollowRedirect() {
  const QByteArray location = reply_->rawHeader("Location").trimmed();
  const QUrl next = reply_->url().resolved(QUrl::fromEncoded(location, QUrl::StrictMode));
  // Plain http is allowed only to loopback, so an https address never falls to http elsewhere.
  if (const std::string refused = RefusedAddress(next); !refused.empty()) {
    // Named as the server wrote it, which is what its owner would look for.
    Finish("the redirect to " + Printable(location) +
           " was refused without connecting: " + refused);
    return;
  }
  if (++redirects_ > limits_.mostRedirects) {
    Finish("more than " + std::to_string(limits_.mostRedirects) + " redirects");
    return;
  }
  reply_->disconnect(this);
  reply_->deleteLater();
  reply_ = nullptr;
  Request(next);
}

void LotteryDownload::OnFinished() {
  if (done_ || !reply_) return;
  OnReadyRead();
  if (done_) return;  // the last bytes went past the limit
  const QVariant status = reply_->attribute(QNetworkRequest::HttpStatusCodeAttribute);
  const QNetworkReply::NetworkError error = reply_->error();
  const qint64 received = bytes_.size();
  const bool short_ = announced_ >= 0 && received < announced_;
  if (error == QNetworkReply::NoError && status.isValid() && IsRedirectStatus(status.toInt()) &&
      reply_->hasRawHeader("Location")) {
    FollowRedirect();
    return;
  }
  if (status.isValid() && status.toInt() != 200 && !IsRedirectStatus(status.toInt()) &&
      error != QNetworkReply::OperationCanceledError && error != QNetworkReply::TimeoutError) {
    Finish(StatusText(*reply_));
    return;
  }
  switch (error) {
    case QNetworkReply::NoError:
      break;
    case QNetworkReply::HostNotFoundError:
      Finish("the name does not resolve");
      return;
    case QNetworkReply::ConnectionRefusedError:
      Finish("the server refused the connection");
      return;
    case QNetworkReply::TimeoutError:
    case QNetworkReply::OperationCanceledError:  // the transfer timeout; a cancel stops above
      Finish(answered_
                 ? "the answer stopped after " + BytesText(received) +
                       " of the file: nothing more came within " + DurationText(limits_.timeoutMs)
                 : "no answer within " + DurationText(limits_.timeoutMs));
      return;
    case QNetworkReply::RemoteHostClosedError:
      if (short_) break;
      Finish(status.isValid() ? "the connection closed after " + BytesText(received) +
                                    ", before the end of the file"
                              : std::string("the server closed the connection without an answer"));
      return;
    case QNetworkReply::SslHandshakeFailedError:
      Finish(sslProblems_.empty()
                 ? "the secure connection failed (" + Text(reply_->errorString()) + ")"
                 : "the certificate is not trusted (" + sslProblems_ + ")");
      return;
    default:
      if (short_) break;
      Finish(Text(reply_->errorString()));
      return;
  }
  if (short_) {
    Finish("the connection closed after " + std::to_string(received) + " of " +
           std::to_string(announced_) + " bytes");
    return;
  }
  if (!status.isValid()) {
    Finish("the server gave no HTTP answer");
    return;
  }
  if (status.toInt() != 200) {
    Finish(StatusText(*reply_));
    return;
  }
  Finish(NotWhole());
}

std::string LotteryDownload::NotWhole() const {
  // Qt ends a body without an announced length at any close of the connection, a reset or a
  // TLS close without its close notice too, as if it were whole; every line of the published
  // file ends with a line end, so a body that does not was cut.
  const bool delimitedByClose =
      announced_ < 0 &&
      !reply_->rawHeader("Transfer-Encoding").toLower().contains(QByteArrayLiteral("chunked"));
  if (bytes_.isEmpty())
    return delimitedByClose ? "the connection closed before any of the file came" : std::string();
  if (!bytes_.endsWith('\n'))
    return "the answer ends inside a line, after " + BytesText(bytes_.size()) +
           ": the file was cut short";
  return {};
}

void LotteryDownload::Finish(const std::string& reason) {
  if (done_) return;
  done_ = true;
  wholeTransfer_.stop();
  result_ = {};
  if (reason.empty()) {
    result_.ok = true;
    result_.bytes = bytes_;
  } else {
    result_.why = CannotFetch(AddressName(url_, url_.toString()), reason);
  }
  bytes_.clear();
  // The reply is let go rather than aborted: Qt may still hold an error of its own for it (a 500
  // answer's), and an abort before that arrives makes Qt warn on standard error.
  if (reply_) {
    reply_->disconnect(this);
    reply_->deleteLater();
    reply_ = nullptr;
  }
  emit Finished();
}

Fetched FetchPublishedFile(const QUrl& url, const UpdateLimits& limits,
                           const std::function<void(qint64, qint64)>& progress) {
  QNetworkAccessManager manager;
  // Declared after the manager and so destroyed before it, while the manager its reply came from
  // still exists.
  LotteryDownload download(manager, url, limits);
  QEventLoop loop;
  if (progress) QObject::connect(&download, &LotteryDownload::Progress, progress);
  QObject::connect(&download, &LotteryDownload::Finished, &loop, &QEventLoop::quit);
  download.Start();
  // A download that ended inside Start has already called quit, which does nothing to a loop not
  // yet running; exec would then wait forever.
  if (!download.Done()) loop.exec();
  return download.Result();
}

Fetched FetchWithProgressDialog(QWidget* parent, const QUrl& url, const UpdateLimits& limits) {
  QNetworkAccessManager manager;
  LotteryDownload download(manager, url, limits);
  QProgressDialog dialog(parent);
  dialog.setWindowTitle(QObject::tr("Update from the Texas Lottery"));
  const QString address = url.toDisplayString();
  dialog.setLabelText(QObject::tr("Fetching %1").arg(address));
  dialog.setCancelButtonText(QObject::tr("Cancel"));
  dialog.setRange(0, 0);  // a busy bar until the server announces the length
  // Otherwise the dialog would reset and hide itself on reaching its maximum, before Finished has
  // arrived.
  dialog.setAutoClose(false);
  dialog.setAutoReset(false);
  dialog.setMinimumDuration(0);
  dialog.setWindowModality(Qt::WindowModal);
  // Cancel aborts the reply, so Finished follows and ends the loop below; the result then carries
  // "cancelled" as its reason.
  QObject::connect(&dialog, &QProgressDialog::canceled, &download, &LotteryDownload::Cancel);
  QObject::connect(&download, &LotteryDownload::Progress, &dialog,
                   [&dialog, &address](qint64 received, qint64 total) {
                     dialog.setLabelText(
                         total > 0
                             ? QObject::tr("Received %1 of %2 bytes from %3")
                                   .arg(received)
                                   .arg(total)
                                   .arg(address)
                             : QObject::tr("Received %1 bytes from %2").arg(received).arg(address));
                     if (total > 0) {
                       // The bar counts in int, so a larger total is capped; the label still shows
                       // the full number.
                       dialog.setRange(0, static_cast<int>(std::min<qint64>(total, INT_MAX)));
                       dialog.setValue(static_cast<int>(std::min(received, total)));
                     }
                   });
  QEventLoop loop;
  QObject::connect(&download, &LotteryDownload::Finished, &loop, &QEventLoop::quit);
  download.Start();
  // A refused address ends inside Start, so no dialog is shown for it and no loop is entered.
  if (!download.Done()) {
    dialog.show();
    loop.exec();
  }
  dialog.hide();
  return download.Result();
}

}  // namespace numerant
