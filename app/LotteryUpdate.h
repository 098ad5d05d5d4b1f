#pragma once

#include <QByteArray>
#include <QObject>
#include <QString>
#include <QTimer>
#include <QUrl>
#include <QtGlobal>
#include <functional>
#include <string>
#include <vector>

class QNetworkAccessManager;
class QNetworkReply;
class QSettings;
class QWidget;

namespace numerant {

// Where the lottery publishes every Lotto Texas draw since 1992, changed after each draw.
inline constexpr char kDefaultUpdateUrl[] =
    "https://www.texaslottery.com/export/sites/lottery/Games/Lotto_Texas/Winning_Numbers/"
    "lottotexas.csv";

struct UpdateLimits {
  int timeoutMs = 30000;               // no byte for this long ends the transfer
  int totalTimeoutMs = 5 * 60 * 1000;  // nor does a trickle hold the update for longer than this
  qint64 mostBytes = 4 * 1024 * 1024;  // the published file is a few hundred KiB
  int mostRedirects = 5;
};

// The address kept in the settings' update/url as written there (trimmed), else the default.
QString UpdateAddressOf(const QSettings* settings);
// What the messages call an address: as Qt shows it when it parses, else as it was written, so
// that a mistyped address is named as typed.
std::string AddressName(const QUrl& url, const QString& written);
// The limits with the settings' update/timeoutMs (a whole number of 1000 to 600000, else 30 s)
// and update/totalTimeoutMs (10000 to 3600000, else 5 minutes). warnings, when given, gets one
// line for each setting that holds another value, saying that the default is used instead.
UpdateLimits UpdateLimitsOf(const QSettings* settings,
                            std::vector<std::string>* warnings = nullptr);

// Why the address may not be fetched, in plain words; empty when it may. https goes to any
// host; plain http only to a literal loopback address (127.0.0.0/8, ::1), for local mirrors and
// tests; every other scheme is refused. A redirect's target is held to the same rule.
std::string RefusedAddress(const QUrl& url);

// An address as written for an update: parsed strictly (not valid when the text is no address),
// its name for the messages, and why it may not be fetched (empty when it may).
struct WrittenAddress {
  QUrl url;
  std::string name;
  std::string refused;
};
WrittenAddress ParseUpdateAddress(const QString& written);

// How to update without the fetch, closing every failure's message.
std::string ByHandAdvice();
// "cannot fetch ADDRESS: REASON. " and the advice: every failure of an update, as it is told.
std::string CannotFetch(const std::string& address, const std::string& reason);

struct Fetched {
  bool ok = false;
  QByteArray bytes;  // the whole file when ok, else empty
  std::string why;   // on failure: names the address and the reason, ends with ByHandAdvice()
};

// One fetch of the published file, held to the address rule, the limits and the system's
// certificate checks; it only returns the bytes and never writes anything. Finished is emitted
// once, after Start, when the transfer has ended in any way (Cancel included).
class LotteryDownload : public QObject {
  Q_OBJECT

 public:
  LotteryDownload(QNetworkAccessManager& manager, const QUrl& url, const UpdateLimits& limits,
                  QObject* parent = nullptr);
  ~LotteryDownload() override;

  void Start();
  void Cancel();
  bool Done() const { return done_; }
  const Fetched& Result() const { return result_; }

 signals:
  void Progress(qint64 received, qint64 total);  // total is -1 when the server did not announce it
  void Finished();

 private:
  void OnMetaData();
  void OnReadyRead();
  void Request(const QUrl& url);
  // After a redirect's answer: follows it, or ends the transfer when it may not be followed.
  void FollowRedirect();
  void OnFinished();
  // Why a transfer that Qt saw end well is still not the whole file; empty when it is.
  std::string NotWhole() const;
  // Ends the transfer now, failed for the reason or whole when it is empty, unless it has ended.
  void Finish(const std::string& reason);

  QNetworkAccessManager& manager_;
  QUrl url_;
  UpdateLimits limits_;
  QNetworkReply* reply_ = nullptr;
  QByteArray bytes_;
  qint64 announced_ = -1;
  int redirects_ = 0;
  bool answered_ = false;    // the final answer's head came
  QTimer wholeTransfer_;     // the bound on the whole transfer, redirects included
  std::string sslProblems_;  // the certificate checks that failed, as the TLS library told them
  bool done_ = false;
  Fetched result_;
};

// Without a window, for --update: runs its own event loop; progress(received, total or -1).
Fetched FetchPublishedFile(const QUrl& url, const UpdateLimits& limits,
                           const std::function<void(qint64, qint64)>& progress);
// In the window: a QProgressDialog over parent with the bytes received and Cancel.
Fetched FetchWithProgressDialog(QWidget* parent, const QUrl& url, const UpdateLimits& limits);

}  // namespace numerant
