// The fetch of the published file, against servers of the test's own on 127.0.0.1: what it
// returns and the reason it gives for each way a transfer can go wrong.
#include <gmock/gmock.h>
#include <gtest/gtest.h>

#include <QApplication>
#include <QElapsedTimer>
#include <QEventLoop>
#include <QNetworkAccessManager>
#include <QProcess>
#include <QProgressDialog>
#include <QPushButton>
#include <QSettings>
#include <QSslConfiguration>
#include <QStandardPaths>
#include <QTcpServer>
#include <QTcpSocket>
#include <QTemporaryDir>
#include <QTimer>
#include <algorithm>
#include <mutex>
#include <optional>
#include <sstream>
#include <string>
#include <vector>

#include "app/CommandLine.h"
#include "app/FileSystem.h"
#include "app/LotteryUpdate.h"
#include "support/FolderSnapshot.h"
#include "support/LocalServer.h"

namespace numerant {
namespace {

using ::testing::EndsWith;
using ::testing::HasSubstr;

// Runs the address rules, the timeout settings, the transfer itself, the --update command and the
// progress dialog against servers started inside the test process. Most transfer behaviour sits in
// one table, where a case pairs a handler that plays the server with the limits and the expected
// reason or body, and a single parameterised test runs it. Failures go through one shared check of
// what a failed fetch must look like. The TLS tests make a certificate with openssl and are
// skipped without it. Tests that wait in an event loop of their own add a timer that ends the
// wait, so a transfer that hangs fails instead of blocking the run.
constexpr qint64 kMiB = 1024 * 1024;

// Lines of the published layout, oldest first.
const QByteArray kPublished =
    "Lotto Texas,12,28,2019,3,15,22,31,40,52\n"
    "Lotto Texas,1,1,2020,5,11,19,27,44,53\n"
    "Lotto Texas,1,4,2020,2,8,26,35,47,54\n";

// Every message Qt writes while it lives, kept from standard error: a test expects none.
class QtMessages {
 public:
  // Qt's message handler is a plain function with no user data, so the object registers itself in
  // Current() for Record to find. There is one slot, so two of these must not live at the same
  // time: the second would take over the slot, and whichever ended first would empty it.
  QtMessages() : previous_(qInstallMessageHandler(&QtMessages::Record)) { Current() = this; }
  ~QtMessages() {
    // The earlier handler goes back first, so that messages written from here on go to it and not
    // to a slot about to be emptied.
    qInstallMessageHandler(previous_);
    Current() = nullptr;
  }
  // Hands out a copy made under the lock, since the network thread may add a message while the
  // test is still comparing.
  std::vector<std::string> Taken() {
    const std::lock_guard lock(mutex_);
    return messages_;
  }

 private:
  // A function-local static returned by reference, so the constructor, the destructor and Record
  // share one pointer without a separate definition outside the class.
  static QtMessages*& Current() {
    static QtMessages* current = nullptr;
    return current;
  }
  // Qt's network thread writes its messages too.
  static void Record(QtMsgType, const QMessageLogContext&, const QString& message) {
    // With no object registered the message is dropped; that covers the moment between installing
    // the handler and filling the slot in the constructor.
    if (QtMessages* messages = Current()) {
      const std::lock_guard lock(messages->mutex_);
      messages->messages_.push_back(message.toStdString());
    }
  }
  QtMessageHandler previous_;
  std::mutex mutex_;
  std::vector<std::string> messages_;
};

// The contract of a failed fetch, shared by the tests below: not ok, no bytes handed over even if
// some had arrived, and a text that names the address, holds the reason and closes with the advice
// for doing it by hand. The reason is matched as a fragment, so callers can leave out parts that
// vary, such as a byte count.
void ExpectFailure(const Fetched& fetched, const QUrl& url, const std::string& reason) {
  EXPECT_FALSE(fetched.ok);
  EXPECT_TRUE(fetched.bytes.isEmpty());
  EXPECT_THAT(fetched.why, HasSubstr(url.toDisplayString().toStdString())) << fetched.why;
  EXPECT_THAT(fetched.why, HasSubstr(reason)) << fetched.why;
  EXPECT_THAT(fetched.why, EndsWith(ByHandAdvice()));
}

// RefusedAddress judges the address alone, with no connection made, so the table can hold hosts
// that nothing answers on.
TEST(UpdateAddress, AllowsHttpsAnywhereAndPlainHttpOnlyToLiteralLoopback) {
  struct Case {
    const char* url;
    const char* refusal;  // nullptr: allowed
  };
  const std::vector<Case> cases = {
      {kDefaultUpdateUrl, nullptr},
      {"https://192.0.2.1/lottotexas.csv", nullptr},
      {"http://127.0.0.1:8080/lottotexas.csv", nullptr},
      {"http://127.5.6.7/lottotexas.csv", nullptr},
      {"http://[::1]:8080/lottotexas.csv", nullptr},
      {"HTTP://127.0.0.1/lottotexas.csv", nullptr},
      // Written as Qt writes every loopback address: 127.0.0.1 and ::1.
      {"http://127.1/lottotexas.csv", nullptr},
      {"http://[0:0:0:0:0:0:0:1]/lottotexas.csv", nullptr},
      {"http://[::ffff:127.0.0.1]/lottotexas.csv", nullptr},
      {"http://192.0.2.1/lottotexas.csv", "plain http is fetched only from this machine"},
      {"http://www.texaslottery.com/lottotexas.csv", "plain http is fetched only"},
      // A name is whatever the resolver makes of it.
      {"http://localhost:8080/lottotexas.csv", "plain http is fetched only"},
      {"http://127.0.0.1.example/lottotexas.csv", "plain http is fetched only"},
      {"http://[::ffff:192.0.2.1]/lottotexas.csv", "plain http is fetched only"},
      {"ftp://127.0.0.1/lottotexas.csv", "only https addresses are fetched, not ftp:"},
      {"file:///etc/passwd", "only https addresses are fetched, not file:"},
      {"https:///lottotexas.csv", "names no host"},
      {"lottotexas.csv", "not a valid web address"},
  };
  for (const Case& c : cases) {
    const std::string refused = RefusedAddress(QUrl(QString::fromLatin1(c.url)));
    // The pointer decides which way the row goes; an allowed address must give exactly the empty
    // string, not just a text without a known reason.
    if (c.refusal) {
      EXPECT_THAT(refused, HasSubstr(c.refusal)) << c.url;
    } else {
      EXPECT_EQ(refused, "") << c.url;
    }
  }
}

// Walks one settings file through three states: without entries, with good entries, and with a
// broken address. The null pointer stands for no settings at all and must give the same address as
// a file without entries.
TEST(UpdateAddress, ComesFromTheSettingsElseTheDefault) {
  QTemporaryDir folder;
  QSettings settings(folder.filePath("numerant.conf"), QSettings::IniFormat);
  EXPECT_EQ(ParseUpdateAddress(UpdateAddressOf(nullptr)).url,
            QUrl(QString::fromLatin1(kDefaultUpdateUrl)));
  EXPECT_EQ(ParseUpdateAddress(UpdateAddressOf(&settings)).url,
            QUrl(QString::fromLatin1(kDefaultUpdateUrl)));
  EXPECT_EQ(ParseUpdateAddress(UpdateAddressOf(&settings)).refused, "");
  EXPECT_EQ(UpdateLimitsOf(&settings).timeoutMs, 30000);
  EXPECT_EQ(UpdateLimitsOf(&settings).totalTimeoutMs, 300000);
  settings.setValue("update/url", "http://127.0.0.1:4000/lottotexas.csv");
  settings.setValue("update/timeoutMs", 1500);
  settings.setValue("update/totalTimeoutMs", 20000);
  EXPECT_EQ(ParseUpdateAddress(UpdateAddressOf(&settings)).url,
            QUrl("http://127.0.0.1:4000/lottotexas.csv"));
  std::vector<std::string> warnings;
  // Size and redirect limits have no entry in this file, so the checks below expect 4 MiB and 5
  // next to the two timeouts that were set.
  const UpdateLimits limits = UpdateLimitsOf(&settings, &warnings);
  EXPECT_EQ(limits.timeoutMs, 1500);
  EXPECT_EQ(limits.totalTimeoutMs, 20000);
  EXPECT_EQ(limits.mostBytes, 4 * kMiB);
  EXPECT_EQ(limits.mostRedirects, 5);
  EXPECT_TRUE(warnings.empty());
  // A kept address that is no address is named as written, never as an empty one.
  settings.setValue("update/url", " http://[127.0.0.1/lottotexas.csv ");
  // The blanks around the entry are gone but the rest stays as typed. The unclosed bracket makes
  // the QUrl invalid, and an invalid QUrl has no text to show, so the name has to come from the
  // written string.
  EXPECT_EQ(UpdateAddressOf(&settings), "http://[127.0.0.1/lottotexas.csv");
  const WrittenAddress broken = ParseUpdateAddress(UpdateAddressOf(&settings));
  EXPECT_FALSE(broken.url.isValid());
  EXPECT_EQ(broken.name, "http://[127.0.0.1/lottotexas.csv");
  EXPECT_FALSE(broken.refused.empty());
}

// Only whole numbers within the stated range are taken; anything else gives the default and one
// warning that names the setting, never a value wrapped round into the range.
TEST(UpdateAddress, TakesOnlyTimeoutsWithinTheirRanges) {
  // Both limits are expected in each row, so a bad value for one timeout is also shown to leave
  // the other at its default.
  struct Case {
    const char* key;
    QVariant value;
    int timeoutMs;  // what the limits then hold
    int totalTimeoutMs;
  };
  // The bounds are tried from both sides: 1000 and 600000 are taken, 999 and 600001 are not, and
  // likewise 10000 and 3600000 for the whole transfer. The list of "1" and "000" is what QSettings
  // makes of an unquoted 1,000 in an ini file, because it splits such a value at the comma.
  const std::vector<Case> cases = {
      {"update/timeoutMs", 1000, 1000, 300000},
      {"update/timeoutMs", 600000, 600000, 300000},
      {"update/timeoutMs", " 2000 ", 2000, 300000},
      {"update/timeoutMs", 999, 30000, 300000},
      {"update/timeoutMs", 600001, 30000, 300000},
      {"update/timeoutMs", 0, 30000, 300000},
      {"update/timeoutMs", "-5000", 30000, 300000},
      {"update/timeoutMs", "+5000", 30000, 300000},
      {"update/timeoutMs", "5000.5", 30000, 300000},
      {"update/timeoutMs", "5e3", 30000, 300000},
      {"update/timeoutMs", "soon", 30000, 300000},
      {"update/timeoutMs", "", 30000, 300000},
      {"update/timeoutMs", QStringList{"1", "000"}, 30000, 300000},
      // 2^32 + 5000: toInt of it wraps round to 5000.
      {"update/timeoutMs", "4294972296", 30000, 300000},
      {"update/timeoutMs", "99999999999999999999", 30000, 300000},
      {"update/totalTimeoutMs", 10000, 30000, 10000},
      {"update/totalTimeoutMs", 3600000, 30000, 3600000},
      {"update/totalTimeoutMs", 9999, 30000, 300000},
      {"update/totalTimeoutMs", 3600001, 30000, 300000},
      {"update/totalTimeoutMs", "4295267296", 30000, 300000},  // 2^32 + 300000
      {"update/totalTimeoutMs", "an hour", 30000, 300000},
  };
  for (const Case& c : cases) {
    // A new folder for each row, so that a value kept by an earlier row cannot reach this one.
    QTemporaryDir folder;
    QSettings settings(folder.filePath("numerant.conf"), QSettings::IniFormat);
    settings.setValue(c.key, c.value);
    std::vector<std::string> warnings;
    const UpdateLimits limits = UpdateLimitsOf(&settings, &warnings);
    const std::string what = std::string(c.key) + "=" + c.value.toString().toStdString();
    EXPECT_EQ(limits.timeoutMs, c.timeoutMs) << what;
    EXPECT_EQ(limits.totalTimeoutMs, c.totalTimeoutMs) << what;
    // Whether the value was taken is read from the result: a limit that differs from its default
    // means yes. A row with a valid value equal to a default, 30000 or 300000, would therefore be
    // expected to warn and would fail. For 4295267296 the limits cannot tell, as wrapping would
    // give 300000 too; there the required warning makes the difference.
    const bool taken = limits.timeoutMs != UpdateLimits{}.timeoutMs ||
                       limits.totalTimeoutMs != UpdateLimits{}.totalTimeoutMs;
    if (taken) {
      EXPECT_TRUE(warnings.empty()) << what;
      continue;
    }
    ASSERT_EQ(warnings.size(), 1u) << what;
    EXPECT_THAT(warnings[0], HasSubstr(settings.fileName().toStdString() + ": " + c.key + " is \""))
        << what;
    EXPECT_THAT(warnings[0], HasSubstr("not a whole number of milliseconds from ")) << what;
    // The key is turned into a std::string so that its text is compared; two char pointers would
    // be compared by address.
    EXPECT_THAT(warnings[0], HasSubstr(std::string(c.key) == "update/timeoutMs"
                                           ? "the default, 30 s, is used"
                                           : "the default, 5 minutes, is used"))
        << what;
  }
}

TEST(UpdateAddress, ARefusedAddressIsNeverContacted) {
  // Nothing listens there, and in the tests' own network nothing is routed: only the rule can
  // give this reason.
  for (const char* url : {"http://192.0.2.1/lottotexas.csv", "ftp://127.0.0.1/lottotexas.csv"}) {
    const QUrl address(QString::fromLatin1(url));
    const Fetched fetched = FetchPublishedFile(address, {}, nullptr);
    // The expected reason comes from RefusedAddress itself, so the fetch has to apply that same
    // rule and pass its text on unchanged.
    ExpectFailure(fetched, address, RefusedAddress(address));
  }
}

// One served case: how the server answers GET /lottotexas.csv, the limits of the fetch, and
// what the fetch must give.
struct ServedCase {
  const char* name;
  // Called with the connected socket and the head of the request, so one handler can answer
  // differently by path.
  LocalServer::Handler serve;
  // 20000 also acts as a mark: the test reads a limit below it as a case that must run into that
  // timeout, and the rest as cases that must end quickly. A new case that waits for its timeout
  // needs a smaller number here.
  int timeoutMs = 20000;
  int totalTimeoutMs = 5 * 60 * 1000;
  // Empty: the fetch succeeds with `body`.
  std::string reason;
  QByteArray body;
  // Left empty, the number of requests is not checked. Redirect cases set it, because the count
  // shows whether the next address was contacted.
  std::optional<int> requests;  // the requests the server must have seen, when it matters
};

// GoogleTest prints a parameter through this operator; without it a failing case would be shown as
// a dump of the bytes of the struct.
std::ostream& operator<<(std::ostream& out, const ServedCase& c) {
  return out << c.name;
}

// Fills in the five-minute bound for the whole transfer, which is well past the 20000 mark, so
// timeoutMs alone decides whether the case is expected to wait. A case about the whole-transfer
// bound changes that field afterwards.
ServedCase Served(const char* name, LocalServer::Handler serve, int timeoutMs, std::string reason,
                  QByteArray body = {}, std::optional<int> requests = {}) {
  return {name,    std::move(serve), timeoutMs, 5 * 60 * 1000, std::move(reason), std::move(body),
          requests};
}

// Gives a complete header line, line end included, ready to pass as extra headers. The port is
// read from the socket because the address has to lead back to the server that is answering. The
// scheme is fixed to http, so this suits the servers without a certificate.
QByteArray Location(QTcpSocket& socket, const char* path) {
  return "Location: http://127.0.0.1:" + QByteArray::number(socket.localPort()) + path + "\r\n";
}

void Redirect(QTcpSocket& socket, const QByteArray& location) {
  Answer(socket, 302, "Found", "moved\n", location);
}

// Ends with a newline, as the published lines do, so the check for a file cut inside a line has
// nothing to object to.
const QByteArray kHtml =
    "<!DOCTYPE html>\n<html><head><title>Lotto Texas</title></head>\n"
    "<body><p>Winning numbers</p></body></html>\n";

// The names become test names, so they must be unique and made of letters, digits or underscores.
// The cases run from plain answers through size limits, stalls and broken connections to
// redirects; a reason that is empty means the fetch must succeed.
std::vector<ServedCase> ServedCases() {
  std::vector<ServedCase> cases;
  cases.push_back(Served(
      "GoodFile",
      [](QTcpSocket& s, const QByteArray&) {
        Answer(s, 200, "OK", kPublished, "Content-Type: text/csv\r\n");
      },
      20000, "", kPublished, 1));
  // The import refuses it; the fetch only brings the bytes.
  cases.push_back(Served(
      "HtmlPage",
      [](QTcpSocket& s, const QByteArray&) {
        Answer(s, 200, "OK", kHtml, "Content-Type: text/html\r\n");
      },
      20000, "", kHtml));
  cases.push_back(Served(
      "NotFound",
      [](QTcpSocket& s, const QByteArray&) { Answer(s, 404, "Not Found", "<html>gone</html>"); },
      20000, "the server answered 404 Not Found"));
  cases.push_back(Served(
      "ServerError",
      [](QTcpSocket& s, const QByteArray&) { Answer(s, 500, "Internal Server Error", "oops"); },
      20000, "the server answered 500 Internal Server Error"));
  // Not a redirect, though it names a place: followed, the second request would show it.
  cases.push_back(Served(
      "BadRequestIsNoRedirect",
      [](QTcpSocket& s, const QByteArray& head) {
        if (RequestPath(head) == "/moved.csv")
          Answer(s, 200, "OK", kPublished);
        else
          Answer(s, 400, "Bad Request", "no\n", Location(s, "/moved.csv"));
      },
      20000, "the server answered 400 Bad Request", {}, 1));
  // The answer never ends, so only the announced length can end it early.
  cases.push_back(Served(
      "AnnouncedTooLarge",
      [](QTcpSocket& s, const QByteArray&) {
        // The limit is 4 * 1048576 = 4194304 bytes, so the announced 5000000 is over it. With 1000
        // bytes sent, counting what arrives could not give this result.
        AnswerHead(s, 200, "OK", "Content-Length: 5000000\r\n");
        s.write(QByteArray(1000, 'x'));
      },
      20000, "larger than 4 MiB (the server announces 5000000 bytes)"));
  cases.push_back(Served(
      "UnannouncedStreamTooLarge",
      [](QTcpSocket& s, const QByteArray&) {
        // No length is announced, so the fetch has to count the bytes as they come. The 64 MiB on
        // offer is far more than the 16 MiB the test lets the server write, so reading on to the
        // end would fail there too.
        AnswerHead(s, 200, "OK", "Connection: close\r\n");
        Stream(s, 64 * kMiB, false);
      },
      20000, "larger than 4 MiB"));
  cases.push_back(Served(
      "ChunkedStreamTooLarge",
      [](QTcpSocket& s, const QByteArray&) {
        // The same limit with chunked framing, where the sizes of the pieces are announced but not
        // their sum.
        AnswerHead(s, 200, "OK", "Transfer-Encoding: chunked\r\n");
        Stream(s, 64 * kMiB, true);
      },
      20000, "larger than 4 MiB"));
  cases.push_back(Served(
      "UnannouncedJustUnderTheLimit",
      [](QTcpSocket& s, const QByteArray&) {
        // The body is 4194303 times x and one newline, 4194304 bytes in all and so equal to the
        // limit, which must still pass. The closing newline is needed because a body without an
        // announced length is refused when its last line is not whole.
        AnswerHead(s, 200, "OK", "Connection: close\r\n");
        Stream(s, 4 * kMiB, false);
      },
      20000, "", QByteArray(4 * kMiB - 1, 'x') + '\n'));
  // The handler does nothing and the connection stays open, so the silence limit ends the wait
  // before any part of an answer has come.
  cases.push_back(Served(
      "Stalls", [](QTcpSocket&, const QByteArray&) {}, 300, "no answer within 300 ms"));
  cases.push_back(Served(
      "StallsInTheBody",
      [](QTcpSocket& s, const QByteArray&) {
        // The 400 bytes end the first silence and a second one begins, so the reason has to tell
        // how far the file got instead of claiming that there was no answer.
        AnswerHead(s, 200, "OK", "Content-Length: 1000\r\n");
        s.write(QByteArray(400, 'x'));
      },
      300, "the answer stopped after 400 bytes of the file: nothing more came within 300 ms"));
  // Here the head has come but no part of the body, which must be told as an answer that stopped
  // after 0 bytes, unlike the case above where nothing was sent at all.
  cases.push_back(Served(
      "StallsAfterTheHead",
      [](QTcpSocket& s, const QByteArray&) { AnswerHead(s, 200, "OK", "Connection: close\r\n"); },
      300, "the answer stopped after 0 bytes of the file: nothing more came within 300 ms"));
  // A byte every 200 ms keeps the silence timeout from ever ending it.
  ServedCase trickle = Served(
      "TrickleBeyondTheWholeTransferBound",
      [](QTcpSocket& s, const QByteArray&) {
        AnswerHead(s, 200, "OK", "Connection: close\r\n");
        // The timer is a child of the socket and is destroyed with it, so it cannot fire on a
        // socket that is gone after the fetch gives up.
        auto* drip = new QTimer(&s);
        QObject::connect(drip, &QTimer::timeout, &s, [&s] { s.write("7"); });
        drip->start(200);
      },
      1000, "the transfer did not end within 2500 ms (");
  // Served has put five minutes here. With a byte every 200 ms the silence limit of 1000 ms is
  // never reached, and 2500 ms is what ends the transfer. The field must be set before the case is
  // copied into the list.
  trickle.totalTimeoutMs = 2500;
  cases.push_back(trickle);
  // Without an announced length, Qt takes any end of the connection for the end of the body.
  cases.push_back(Served(
      "CloseDelimitedCutInsideTheLastNumber",
      [](QTcpSocket& s, const QByteArray&) {
        // 113 of the 115 bytes are sent. The cut line still has six numbers, with 5 in place of
        // 54, so its form does not give it away; the missing newline does.
        AnswerHead(s, 200, "OK", "Connection: close\r\n");
        s.write(kPublished.chopped(2));  // "...,47,54" becomes "...,47,5"
        s.disconnectFromHost();
      },
      20000,
      "the answer ends inside a line, after " + std::to_string(kPublished.size() - 2) +
          " bytes: the file was cut short"));
  cases.push_back(Served(
      "CloseDelimitedWholeFile",
      [](QTcpSocket& s, const QByteArray&) {
        // The counterpart of the cut case: the connection ends in the same way, but the last line
        // is whole, so the file is accepted.
        AnswerHead(s, 200, "OK", "Connection: close\r\n");
        s.write(kPublished);
        s.disconnectFromHost();
      },
      20000, "", kPublished));
  cases.push_back(Served(
      "CloseDelimitedNothing",
      [](QTcpSocket& s, const QByteArray&) {
        // An empty body has no unfinished line, so it needs a reason of its own instead of passing
        // as an empty file.
        AnswerHead(s, 200, "OK", "Connection: close\r\n");
        s.disconnectFromHost();
      },
      20000, "the connection closed before any of the file came"));
  cases.push_back(Served(
      "ResetAfterACutLine",
      [](QTcpSocket& s, const QByteArray&) {
        // One byte short: the six numbers are complete and just the newline is missing. The file
        // is refused all the same, since 54 could as well be the beginning of something longer.
        AnswerHead(s, 200, "OK", "Connection: close\r\n");
        s.write(kPublished.chopped(1));
        ResetWhenSent(s);
      },
      20000, "the answer ends inside a line"));
  cases.push_back(Served(
      "ResetBeforeTheAnnouncedEnd",
      [](QTcpSocket& s, const QByteArray&) {
        // 125 bytes are announced and 115 sent, ending in a whole line. The line check would
        // accept that, so the announced length has to reveal the loss.
        AnswerHead(s, 200, "OK",
                   "Content-Length: " + QByteArray::number(kPublished.size() + 10) + "\r\n");
        s.write(kPublished);
        ResetWhenSent(s);
      },
      20000,
      "the connection closed after " + std::to_string(kPublished.size()) + " of " +
          std::to_string(kPublished.size() + 10) + " bytes"));
  cases.push_back(Served(
      "ResetInsideAChunkedBody",
      [](QTcpSocket& s, const QByteArray&) {
        AnswerHead(s, 200, "OK", "Transfer-Encoding: chunked\r\n");
        // One chunk, its size in hexadecimal (115 is 73), and then a reset in place of the
        // zero-length chunk that ends a chunked body. The last line is whole here too, so the
        // missing end mark is the sign that the file is incomplete.
        s.write(QByteArray::number(kPublished.size(), 16) + "\r\n" + kPublished + "\r\n");
        ResetWhenSent(s);
      },
      20000,
      "the connection closed after " + std::to_string(kPublished.size()) +
          " bytes, before the end of the file"));
  // What comes after the announced length is never read; the length cuts the last line.
  cases.push_back(Served(
      "AnnouncedLengthShorterThanTheData",
      [](QTcpSocket& s, const QByteArray&) {
        // 112 bytes are announced, so by HTTP the body is complete when it stops after "47,". The
        // line check must therefore also hold for bodies that arrive in their full announced
        // length.
        AnswerHead(s, 200, "OK",
                   "Content-Length: " + QByteArray::number(kPublished.size() - 3) +
                       "\r\nConnection: close\r\n");
        s.write(kPublished);
        s.disconnectFromHost();
      },
      20000,
      "the answer ends inside a line, after " + std::to_string(kPublished.size() - 3) + " bytes"));
  cases.push_back(Served(
      "ClosedHalfway",
      [](QTcpSocket& s, const QByteArray&) {
        AnswerHead(s, 200, "OK", "Content-Length: 1000\r\nConnection: close\r\n");
        s.write(QByteArray(400, 'x'));
        s.disconnectFromHost();
      },
      20000, "the connection closed after 400 of 1000 bytes"));
  // Not even a status line is sent, which keeps this apart from CloseDelimitedNothing, where the
  // head came and the body did not.
  cases.push_back(Served(
      "ClosedBeforeAnswering", [](QTcpSocket& s, const QByteArray&) { s.disconnectFromHost(); },
      20000, "the server closed the connection without an answer"));
  // Never routed, so a followed redirect would fail on the network, with another reason.
  cases.push_back(Served(
      "RedirectToPlainHttpElsewhere",
      [](QTcpSocket& s, const QByteArray&) {
        Redirect(s, "Location: http://192.0.2.1/lottotexas.csv\r\n");
      },
      20000,
      "the redirect to http://192.0.2.1/lottotexas.csv was refused without connecting: plain "
      "http is fetched only from this machine",
      {}, 1));
  // Named as the server wrote it, not as Qt would show it (http://192.0.2.1/Lotto~Texas.csv).
  cases.push_back(Served(
      "RefusedRedirectIsNamedAsWritten",
      [](QTcpSocket& s, const QByteArray&) {
        Redirect(s, "Location: HTTP://192.0.2.1/Lotto%7eTexas.csv\r\n");
      },
      20000, "the redirect to HTTP://192.0.2.1/Lotto%7eTexas.csv was refused without connecting",
      {}, 1));
  // Followed, it would come back to this very server: one request shows it was not.
  cases.push_back(Served(
      "RedirectToALoopbackName",
      [](QTcpSocket& s, const QByteArray& head) {
        if (RequestPath(head) != "/lottotexas.csv") {
          Answer(s, 200, "OK", kPublished);
          return;
        }
        Redirect(s, "Location: http://localhost:" + QByteArray::number(s.localPort()) +
                        "/moved.csv\r\n");
      },
      20000, "was refused without connecting: plain http is fetched only", {}, 1));
  cases.push_back(Served(
      "RedirectToAnotherScheme",
      [](QTcpSocket& s, const QByteArray&) {
        // The scheme rule holds for the target of a redirect as it does for the first address, and
        // the single request shows that the fetch stopped at the answer.
        Redirect(s, "Location: ftp://127.0.0.1/lottotexas.csv\r\n");
      },
      20000, "refused without connecting: only https addresses are fetched", {}, 1));
  cases.push_back(Served(
      "RedirectOnLoopbackIsFollowed",
      [](QTcpSocket& s, const QByteArray& head) {
        // The port in the address is that of the answering server, so both requests land in its
        // list and the count of 2 proves that the redirect was followed.
        if (RequestPath(head) == "/moved.csv")
          Answer(s, 200, "OK", kPublished);
        else
          Redirect(s, Location(s, "/moved.csv"));
      },
      20000, "", kPublished, 2));
  cases.push_back(Served(
      "RelativeRedirectIsFollowed",
      [](QTcpSocket& s, const QByteArray& head) {
        if (RequestPath(head) == "/files/moved.csv")
          Answer(s, 200, "OK", kPublished);
        else
          Redirect(s, "Location: files/moved.csv\r\n");
      },
      20000, "", kPublished, 2));
  // The first answer and five followed redirects, and no seventh request.
  cases.push_back(Served(
      "TooManyRedirects",
      [](QTcpSocket& s, const QByteArray& head) {
        // /lottotexas.csv to /moved1.csv, /moved1.csv to /moved2.csv and on; after ten hops the
        // file, so that a fetch that never stops following fails here instead of running on.
        const QByteArray path = RequestPath(head);
        // For /moved3.csv, mid(6) leaves "3.csv" and chopped(4) leaves "3", so the answer leads to
        // /moved4.csv. The first path does not begin with /moved and counts as 0. With five
        // redirects followed, the requests are /lottotexas.csv and /moved1.csv to /moved5.csv,
        // which makes 6.
        const int n = path.startsWith("/moved") ? path.mid(6).chopped(4).toInt() : 0;
        if (n >= 10)
          Answer(s, 200, "OK", kPublished);
        else
          Redirect(s, Location(s, ("/moved" + QByteArray::number(n + 1) + ".csv").constData()));
      },
      20000, "more than 5 redirects", {}, 6));
  return cases;
}

class ServedFetch : public ::testing::TestWithParam<ServedCase> {};

// Runs one case from the table. The handler misbehaves as described, the fetch runs to its end,
// and then the result, the number of requests, the time taken and the amount written by the server
// are checked together.
TEST_P(ServedFetch, GivesTheFileOrNamesTheReason) {
  const ServedCase& c = GetParam();
  LocalServer server(c.serve);
  ASSERT_TRUE(server.Listening());
  const QUrl url = server.Url("/lottotexas.csv");
  UpdateLimits limits;
  limits.timeoutMs = c.timeoutMs;
  limits.totalTimeoutMs = c.totalTimeoutMs;
  std::vector<std::pair<qint64, qint64>> progress;
  // Put in place just before the fetch, so that the messages it collects belong to the transfer.
  QtMessages messages;
  QElapsedTimer clock;
  clock.start();
  const Fetched fetched = FetchPublishedFile(
      url, limits,
      [&progress](qint64 received, qint64 total) { progress.emplace_back(received, total); });
  // Read straight after the fetch, so that the checks below do not count towards its time.
  const qint64 elapsed = clock.elapsed();
  // Qt's own lines (its "Internal problem" warning among them) never reach standard error.
  EXPECT_THAT(messages.Taken(), ::testing::IsEmpty());
  // Keeps the full text in the test report for passing cases too, where the matchers above show
  // nothing.
  RecordProperty("why", fetched.why);
  if (c.reason.empty()) {
    EXPECT_TRUE(fetched.ok) << fetched.why;
    EXPECT_EQ(fetched.why, "");
    EXPECT_EQ(fetched.bytes, c.body);
    ASSERT_FALSE(progress.empty());
    // The last progress report has to reach the size of the body, or a display fed by it would
    // stop short of the end.
    EXPECT_EQ(progress.back().first, c.body.size());
  } else {
    ExpectFailure(fetched, url, c.reason);
  }
  if (c.requests) {
    EXPECT_EQ(server.Requests().size(), *c.requests);
  }
  // Only a stall waits for a timeout; every other failure ends at once.
  if (const int waits = c.totalTimeoutMs < 20000 ? c.totalTimeoutMs : c.timeoutMs; waits < 20000) {
    // The limit that is set below 20000 must really have been waited for: at least 250 ms for a
    // limit of 300, and 2450 ms for the trickle. The 50 ms allow for timers that fire slightly
    // early.
    EXPECT_GE(elapsed, waits - 50);
  } else {
    // Half of the 20-second silence limit, so a failure that was noticed by running into that
    // timeout does not pass for one noticed at once.
    EXPECT_LT(elapsed, 10000);
  }
  // A stream past the limit is stopped, not read to its end.
  EXPECT_LT(server.BytesWritten(), 16 * kMiB);
}

// The name of the case replaces the default running number, so one case can be picked out with a
// test filter.
INSTANTIATE_TEST_SUITE_P(Cases, ServedFetch, ::testing::ValuesIn(ServedCases()),
                         [](const auto& info) { return std::string(info.param.name); });

TEST(UpdateFetch, NamesARefusedConnection) {
  quint16 port = 0;
  {
    // Port 0 lets the system choose a free port. The server closes at the end of the block, which
    // leaves a port number that nothing listens on.
    QTcpServer closed;
    ASSERT_TRUE(closed.listen(QHostAddress::LocalHost, 0));
    port = closed.serverPort();
  }
  const QUrl url(QStringLiteral("http://127.0.0.1:%1/lottotexas.csv").arg(port));
  ExpectFailure(FetchPublishedFile(url, {}, nullptr), url, "the server refused the connection");
}

// A self-signed certificate for 127.0.0.1, made now, or nothing without openssl.
struct MadeCertificate {
  QSslCertificate certificate;
  QSslKey key;
};
// Gives nothing when openssl is missing, fails or takes over a minute, or when its files cannot be
// opened. A file that opens but cannot be parsed gives null objects instead, which is why the
// callers also test isNull.
std::optional<MadeCertificate> MakeSelfSignedCertificate(const QTemporaryDir& folder) {
  const QString openssl = QStandardPaths::findExecutable(QStringLiteral("openssl"));
  if (openssl.isEmpty()) return std::nullopt;
  QProcess process;
  process.start(openssl, {"req", "-x509", "-newkey", "rsa:2048", "-nodes", "-days", "1", "-subj",
                          "/CN=127.0.0.1", "-addext", "subjectAltName=IP:127.0.0.1", "-keyout",
                          folder.filePath("key.pem"), "-out", folder.filePath("cert.pem")});
  if (!process.waitForFinished(60000) || process.exitCode() != 0) return std::nullopt;
  QFile certificate(folder.filePath("cert.pem"));
  QFile key(folder.filePath("key.pem"));
  if (!certificate.open(QIODevice::ReadOnly) || !key.open(QIODevice::ReadOnly)) return std::nullopt;
  return MadeCertificate{QSslCertificate(&certificate, QSsl::Pem),
                         QSslKey(&key, QSsl::Rsa, QSsl::Pem)};
}

TEST(UpdateFetch, RefusesACertificateTheSystemDoesNotTrust) {
  // A missing openssl skips the test; once it is there, failing to make the certificate counts as
  // a failure.
  if (QStandardPaths::findExecutable(QStringLiteral("openssl")).isEmpty())
    GTEST_SKIP() << "openssl is missing: no self-signed certificate can be made";
  QTemporaryDir folder;
  const std::optional<MadeCertificate> made = MakeSelfSignedCertificate(folder);
  ASSERT_TRUE(made && !made->certificate.isNull() && !made->key.isNull());
  LocalServer server([](QTcpSocket& s, const QByteArray&) { Answer(s, 200, "OK", kPublished); },
                     made->certificate, made->key);
  ASSERT_TRUE(server.Listening());
  const QUrl url = server.Url("/lottotexas.csv");
  // Makes sure that the server really speaks TLS; over plain http to loopback the fetch would
  // simply succeed.
  ASSERT_EQ(url.scheme(), "https");
  const Fetched fetched = FetchPublishedFile(url, {}, nullptr);
  RecordProperty("why", fetched.why);
  ExpectFailure(fetched, url, "the certificate is not trusted (");
  EXPECT_THAT(fetched.why, HasSubstr("self-signed"));
  // The handshake must fail before the request is sent, so the server has nothing to list.
  EXPECT_TRUE(server.Requests().isEmpty()) << "a request went over the untrusted connection";
}

// While it lives, the default TLS configuration, which every request starts from, trusts the
// certificate too.
class TrustedCertificate {
 public:
  // The configuration in force is kept before it is changed. The certificate is added to a copy of
  // it, so the authorities that were known before remain.
  explicit TrustedCertificate(const QSslCertificate& certificate)
      : before_(QSslConfiguration::defaultConfiguration()) {
    QSslConfiguration trusting = before_;
    trusting.addCaCertificate(certificate);
    QSslConfiguration::setDefaultConfiguration(trusting);
  }
  // The default configuration belongs to the whole process. Left changed, it would let later tests
  // accept a certificate that they expect to be refused.
  ~TrustedCertificate() { QSslConfiguration::setDefaultConfiguration(before_); }

 private:
  QSslConfiguration before_;
};

// Over TLS too, a body without an announced length is taken only when its last line is whole,
// however the connection ends: with the close notice, without it, or with a reset.
TEST(UpdateFetch, OverTlsACutFileIsRefusedHoweverTheConnectionEnds) {
  if (QStandardPaths::findExecutable(QStringLiteral("openssl")).isEmpty())
    GTEST_SKIP() << "openssl is missing: no self-signed certificate can be made";
  QTemporaryDir folder;
  const std::optional<MadeCertificate> made = MakeSelfSignedCertificate(folder);
  ASSERT_TRUE(made && !made->certificate.isNull() && !made->key.isNull());
  // Has to live until the loop below is done, since each fetch takes its configuration from the
  // default of that moment. Without it the cases would fail on the certificate and never get to
  // how the connection ends.
  const TrustedCertificate trusted(made->certificate);
  struct Case {
    const char* what;
    LocalServer::Handler serve;
    std::string reason;  // empty: the whole file comes
  };
  const auto head = [](QTcpSocket& s) { AnswerHead(s, 200, "OK", "Connection: close\r\n"); };
  const std::vector<Case> cases = {
      {"whole, closed with the notice",
       [&](QTcpSocket& s, const QByteArray&) {
         head(s);
         s.write(kPublished);
         s.disconnectFromHost();
       },
       ""},
      {"cut inside the last number, closed without the notice",
       [&](QTcpSocket& s, const QByteArray&) {
         // 113 of 115 bytes and no close notice, so TLS itself says nothing of a proper end. The
         // reason must still be the unfinished line, the same as over plain http.
         head(s);
         s.write(kPublished.chopped(2));
         CloseWithoutNoticeWhenSent(s);
       },
       "the answer ends inside a line, after " + std::to_string(kPublished.size() - 2) + " bytes"},
      {"cut, closed with the notice",
       [&](QTcpSocket& s, const QByteArray&) {
         head(s);
         s.write(kPublished.chopped(1));
         s.disconnectFromHost();
       },
       "the answer ends inside a line"},
      // Qt 6.4 may drop TLS data that comes with the reset and tell of no answer: refused too.
      {"cut, reset",
       [&](QTcpSocket& s, const QByteArray&) {
         head(s);
         s.write(kPublished.chopped(1));
         ResetWhenSent(s);
       },
       "cannot fetch "},
  };
  for (const Case& c : cases) {
    LocalServer server(c.serve, made->certificate, made->key);
    ASSERT_TRUE(server.Listening());
    const QUrl url = server.Url("/lottotexas.csv");
    QtMessages messages;
    const Fetched fetched = FetchPublishedFile(url, {}, nullptr);
    EXPECT_THAT(messages.Taken(), ::testing::IsEmpty()) << c.what;
    // Shows that the handshake and the request went through, so a refusal below comes from the way
    // the body ended and not from the certificate.
    EXPECT_GE(server.Requests().size(), 1) << c.what << ": " << fetched.why;
    if (c.reason.empty()) {
      EXPECT_TRUE(fetched.ok) << c.what << ": " << fetched.why;
      EXPECT_EQ(fetched.bytes, kPublished) << c.what;
    } else {
      // ExpectFailure does not know which row it checks; the trace adds the name of the row to its
      // messages.
      SCOPED_TRACE(c.what);
      ExpectFailure(fetched, url, c.reason);
    }
  }
}

// The way in without a window: a cut file is refused with status 1, and every stored file stays
// byte for byte as it was; settings out of range are told once each on standard error.
TEST(UpdateCommand, ACutFileWritesNothingAndAWholeOneIsImported) {
  QTemporaryDir folder;
  SystemFileSystem files;
  CommandLinePlaces places{files, folder.filePath(QStringLiteral("data")),
                           folder.filePath(QStringLiteral("numerant.conf"))};
  {
    // The block ends the life of this QSettings, which writes its values to the file before the
    // command opens that file for itself.
    QSettings settings(places.settingsPath, QSettings::IniFormat);
    settings.setValue(QStringLiteral("update/timeoutMs"), QStringLiteral("4294972296"));
    settings.setValue(QStringLiteral("update/totalTimeoutMs"), 5);
  }
  const QByteArray first = "Lotto Texas,1,1,2020,5,11,19,27,44,53\n";
  const QByteArray second = "Lotto Texas,1,4,2020,2,8,26,35,47,54\n";
  // The handler below refers to this variable and to ending, so one server serves the different
  // answers: both are set before a run and read when the request arrives.
  QByteArray served = first;
  // How the answer ends: 0 closes after the bytes, 1 resets after them, 2 announces 3 fewer.
  int ending = 0;
  LocalServer server([&](QTcpSocket& s, const QByteArray&) {
    AnswerHead(s, 200, "OK",
               ending == 2 ? "Content-Length: " + QByteArray::number(served.size() - 3) + "\r\n"
                           : QByteArray("Connection: close\r\n"));
    s.write(served);
    if (ending == 1)
      ResetWhenSent(s);
    else
      s.disconnectFromHost();
  });
  const QString url = server.Url(QStringLiteral("/lottotexas.csv")).toString();
  // Runs the command once and replaces *err with what that run wrote to its error stream, so texts
  // of earlier runs do not add up.
  const auto update = [&](std::string* err) {
    std::ostringstream out;
    std::ostringstream errors;
    const std::optional<int> status = RunCommandLine(
        {QStringLiteral("numerant"), QStringLiteral("--update"), url}, places, out, errors);
    *err = errors.str();
    return status;
  };
  std::string err;
  // The first run has to succeed: it stores the files that the cut runs must then leave alone.
  ASSERT_EQ(update(&err), 0) << err;
  const std::string conf = places.settingsPath.toStdString();
  EXPECT_THAT(err, HasSubstr("numerant: " + conf +
                             ": update/timeoutMs is \"4294972296\", not a "
                             "whole number of milliseconds from 1000 to 600000; the default, 30 "
                             "s, is used\n"));
  EXPECT_THAT(err, HasSubstr("numerant: " + conf + ": update/totalTimeoutMs is \"5\""));
  auto before = FolderSnapshot(places.dataDirectory);
  // The lock file is not one of the stored files, so it is taken out of each snapshot before
  // comparing.
  before.erase(QStringLiteral("numerant.lock"));
  // Two empty snapshots would be equal and prove nothing, so there must be stored files before the
  // cut runs begin.
  ASSERT_FALSE(before.empty());

  // The first line is whole and already stored, while the cut falls in the second one. In the
  // first two rows that line ends in 5 instead of 54, a draw that could be read but would be
  // wrong. In the third, 75 bytes are sent and 72 announced.
  const struct {
    const char* what;
    QByteArray bytes;
    int ending;
  } cut[] = {
      {"closed inside the last number", first + second.chopped(2), 0},
      {"reset inside the last number", first + second.chopped(2), 1},
      {"an announced length inside the last line", first + second, 2},
  };
  for (const auto& c : cut) {
    served = c.bytes;
    ending = c.ending;
    EXPECT_EQ(update(&err), 1) << c.what;
    EXPECT_THAT(err, HasSubstr("numerant: cannot fetch " + url.toStdString() +
                               ": the answer ends inside a line"))
        << c.what;
    auto after = FolderSnapshot(places.dataDirectory);
    after.erase(QStringLiteral("numerant.lock"));
    EXPECT_EQ(after, before) << c.what;
  }
  served = first + second;
  ending = 0;
  EXPECT_EQ(update(&err), 0) << err;
  auto after = FolderSnapshot(places.dataDirectory);
  after.erase(QStringLiteral("numerant.lock"));
  // The same two lines, uncut, do change the folder, which shows that the comparison above is able
  // to notice an import.
  EXPECT_NE(after, before);
}

// A server that announces 1000 bytes, sends 100 and waits.
void HundredOfAThousand(QTcpSocket& s, const QByteArray&) {
  // The body can never be completed and the connection stays open, so a transfer from this handler
  // ends by a cancel or by running into a timeout.
  AnswerHead(s, 200, "OK", "Content-Length: 1000\r\n");
  s.write(QByteArray(100, 'x'));
}

TEST(UpdateFetch, ACancelEndsTheTransferAtOnce) {
  LocalServer server(HundredOfAThousand);
  const QUrl url = server.Url("/lottotexas.csv");
  QNetworkAccessManager manager;
  // Declared after the manager it uses, so it is destroyed before it.
  LotteryDownload download(manager, url, {});
  int finished = 0;
  std::vector<std::pair<qint64, qint64>> progress;
  QEventLoop loop;
  QObject::connect(&download, &LotteryDownload::Progress, [&](qint64 received, qint64 total) {
    progress.emplace_back(received, total);
    // The cancel comes from inside the download's own signal, as it would from a progress display,
    // so the download has to bear being ended while it is still reporting.
    if (received > 0) download.Cancel();
  });
  QObject::connect(&download, &LotteryDownload::Finished, [&] {
    ++finished;
    loop.quit();
  });
  QElapsedTimer clock;
  clock.start();
  // Started after both connections are made, so that no signal is missed.
  download.Start();
  // Leaves the loop after ten seconds even if Finished never comes; the check of Done() then fails
  // instead of the test hanging.
  QTimer::singleShot(10000, &loop, &QEventLoop::quit);
  loop.exec();
  EXPECT_LT(clock.elapsed(), 5000);
  ASSERT_TRUE(download.Done());
  EXPECT_EQ(finished, 1);
  ASSERT_FALSE(progress.empty());
  EXPECT_EQ(progress.front(), std::make_pair(qint64{100}, qint64{1000}));
  ExpectFailure(download.Result(), url, "cancelled");
  // A second cancel must neither emit Finished again nor disturb the result that was already
  // given.
  download.Cancel();  // after the end: changes nothing
  EXPECT_EQ(finished, 1);
}

TEST(UpdateFetch, ACancelBeforeAnyByteIsACancel) {
  LocalServer server([](QTcpSocket&, const QByteArray&) {});
  const QUrl url = server.Url("/lottotexas.csv");
  QNetworkAccessManager manager;
  LotteryDownload download(manager, url, {});
  QEventLoop loop;
  QObject::connect(&download, &LotteryDownload::Finished, &loop, &QEventLoop::quit);
  download.Start();
  // Once the server holds the request, so the transfer is under way.
  QTimer poll;
  // Nothing is sent back, so there is no progress signal to cancel from. Looking at the server's
  // list every 10 ms finds the moment when the request has arrived.
  QObject::connect(&poll, &QTimer::timeout, [&] {
    if (!server.Requests().isEmpty()) download.Cancel();
  });
  poll.start(10);
  QTimer::singleShot(10000, &loop, &QEventLoop::quit);
  loop.exec();
  ASSERT_TRUE(download.Done());
  EXPECT_EQ(server.Requests().size(), 1);
  // With the colon and the full stop the match is close to the whole reason, so a text about a
  // missing answer or a closed connection would not pass for a cancel.
  ExpectFailure(download.Result(), url, ": cancelled.");
}

// The progress dialog over the window: its Cancel button ends the transfer, and the fetch
// then returns with the reason.
TEST(UpdateFetch, TheProgressDialogsCancelButtonCancels) {
  LocalServer server(HundredOfAThousand);
  const QUrl url = server.Url("/lottotexas.csv");
  QWidget window;
  window.resize(320, 200);
  window.show();
  QString label;
  QTimer press;
  // FetchWithProgressDialog returns when the transfer is over, so the button has to be pressed
  // from a timer that runs in the event loop during the call.
  QObject::connect(&press, &QTimer::timeout, [&] {
    for (QWidget* widget : QApplication::topLevelWidgets()) {
      auto* dialog = qobject_cast<QProgressDialog*>(widget);
      // Waits until the dialog shows the 100 bytes that the server sends; a click before that
      // would leave the label without the text checked below.
      if (!dialog || !dialog->isVisible() || dialog->value() < 100) continue;
      // Read before the click, as the dialog is taken down once the transfer ends.
      label = dialog->labelText();
      for (QPushButton* button : dialog->findChildren<QPushButton*>())
        if (button->text() == "Cancel") button->click();
    }
  });
  press.start(20);
  const Fetched fetched = FetchWithProgressDialog(&window, url, {});
  press.stop();
  ExpectFailure(fetched, url, "cancelled");
  EXPECT_EQ(label, "Received 100 of 1000 bytes from " + url.toDisplayString());
  // A dialog that still exists but is hidden is accepted; what must not remain is one that can be
  // seen over the window.
  for (QWidget* widget : QApplication::topLevelWidgets())
    EXPECT_FALSE(qobject_cast<QProgressDialog*>(widget) && widget->isVisible());
}

// The same dialog left alone: it has to close by itself when the transfer ends and hand back the
// bytes unchanged.
TEST(UpdateFetch, TheProgressDialogBringsTheFile) {
  LocalServer server([](QTcpSocket& s, const QByteArray&) { Answer(s, 200, "OK", kPublished); });
  QWidget window;
  window.show();
  const Fetched fetched = FetchWithProgressDialog(&window, server.Url("/lottotexas.csv"), {});
  EXPECT_TRUE(fetched.ok) << fetched.why;
  EXPECT_EQ(fetched.bytes, kPublished);
}

}  // namespace
}  // namespace numerant
