// SPDX-FileCopyrightText: 2026 gli autori di Quintara
//
// SPDX-License-Identifier: GPL-3.0-or-later

// The band as the program makes it, against a site on loopback: the browser engine is started
// only when our own fetch brings a page, never asks the site for it itself, and lets only the
// user's own clicks on web addresses leave the band.
#include <sys/inotify.h>
#include <unistd.h>

#include <QApplication>
#include <QBuffer>
#include <QCryptographicHash>
#include <QDir>
#include <QFile>
#include <QFileInfo>
#include <QImage>
#include <QProcess>
#include <QRandomGenerator>
#include <QRegularExpression>
#include <QTcpServer>
#include <QTcpSocket>
#include <QTemporaryDir>
#include <QTemporaryFile>
#include <QTest>
#include <QUdpSocket>
#include <algorithm>
#include <csignal>
#include <map>
#include <memory>

#include "fakes.h"
#include "main_window/main_window.h"
#include "web_band/fetching_band_factory.h"
#include "web_band/offline_band.h"
#include "web_band/page_fetch.h"
#include "web_band/page_limits.h"
#include "web_band/security_policy.h"

using namespace quintara;
using namespace std::chrono_literals;

namespace {

// A site on 127.0.0.1 that answers every request with the same bytes, never when there are none,
// or, when `endless` names a kind of answer (as a path below /senza-fine would), with a page that
// never ends; a path it was told of gets its own answer. It counts the requests for the band's
// page and keeps the one for the page's picture, which only the engine asks for, once it has the
// page. Whatever lies below /senza-fine never ends: a picture, style sheet, font, page or plain
// bytes by its name's ending, or a WebSocket that sends message after message; one whose name
// holds -401, -407 or -302 is such an answer, its body endless all the same (the redirection leads
// to itself). It counts the bytes these answers sent and those the band cut off.
class LoopbackSite final : public QObject {
public:
    explicit LoopbackSite(QByteArray answer, QByteArray endless = {},
                          const QHostAddress& host = QHostAddress(QHostAddress::LocalHost),
                          quint16 port = 0)
        : answer_(std::move(answer)), endless_(std::move(endless)) {
        server_.listen(host, port);
        connect(&server_, &QTcpServer::newConnection, this, [this] {
            while (QTcpSocket* socket = server_.nextPendingConnection()) {
                connect(socket, &QTcpSocket::readyRead, this, [this, socket] { read(*socket); });
            }
        });
    }

    QUrl page() const {
        return QUrl(QStringLiteral("http://%1:%2/riq-quintara.html")
                        .arg(server_.serverAddress().toString())
                        .arg(server_.serverPort()));
    }

    void serve(const QByteArray& path, QByteArray answer) { answers_[path] = std::move(answer); }

    int pageRequests = 0;
    QByteArray pictureRequest;
    qint64 endlessBytesSent = 0;
    int endlessAnswersStarted = 0;
    int endlessAnswersCut = 0;
    // How many times each path was asked for, whatever its query.
    std::map<QByteArray, int> requests;

private:
    void read(QTcpSocket& socket) {
        QByteArray& request = requests_[&socket];
        request += socket.readAll();
        if (!request.contains("\r\n\r\n")) {
            return;
        }
        // A request through a proxy names the whole address.
        QByteArray path = request.split(' ').value(1);
        if (path.startsWith("http://")) {
            path = path.mid(path.indexOf('/', 7));
        }
        ++requests[path.split('?').first()];
        pageRequests += path == "/riq-quintara.html";
        if (path == "/picture.png") {
            pictureRequest = request;
        }
        if (path.startsWith("/senza-fine")) {
            sendEndlessly(socket, path, request);
        } else if (!endless_.isEmpty()) {
            sendEndlessly(socket, endless_, request);
        } else if (answers_.count(path.split('?').first()) != 0) {
            socket.write(answers_[path.split('?').first()]);
            socket.disconnectFromHost();
        } else if (!answer_.isEmpty()) {
            socket.write(answer_);
            socket.disconnectFromHost();
        }
        request.clear();
    }

    void sendEndlessly(QTcpSocket& socket, const QByteArray& path, const QByteArray& request) {
        const bool webSocket = request.toLower().contains("\r\nupgrade: websocket\r\n");
        ++endlessAnswersStarted;
        socket.write(webSocket ? webSocketHandshake(request) : endlessStart(path));
        // A binary message of 64 KiB, without end, or 64 KiB more of the answer.
        const QByteArray more =
            webSocket ? QByteArray::fromHex("827f0000000000010000") + QByteArray(64 * 1024, 'x')
                      : QByteArray(64 * 1024, 'x');
        connect(&socket, &QTcpSocket::bytesWritten, this, [this, &socket, more] {
            if (socket.bytesToWrite() == 0) {
                endlessBytesSent += more.size();
                socket.write(more);
            }
        });
        connect(&socket, &QTcpSocket::disconnected, this, [this] { ++endlessAnswersCut; });
    }

    // By the name's ending: a picture of one pixel, then a chunk that claims 2 GiB; a style
    // sheet, font or page that never closes; or plain bytes. By what the name holds, the answer
    // asks for a password, or for one for a proxy, or leads elsewhere.
    static QByteArray endlessStart(const QByteArray& path) {
        const QByteArray kinds[][3] = {
            {".png", "image/png",
             QByteArray::fromHex("89504e470d0a1a0a0000000d49484452000000010000000108020000009077"
                                 "53de7ffffff074455874")},
            {".css", "text/css", "/*"},
            {".woff2", "font/woff2", "wOF2"},
            {".html", "text/html", "<p>"},
            {"", "application/octet-stream", ""}};
        QByteArray status = "200 OK";
        if (path.contains("-401")) {
            status = "401 Unauthorized\r\nWWW-Authenticate: Basic realm=\"Quintara\"";
        } else if (path.contains("-407")) {
            status = "407 Proxy Authentication Required\r\nProxy-Authenticate: Basic realm=\"Q\"";
        } else if (path.contains("-302")) {
            status = "302 Found\r\nLocation: " + path;
        }
        for (const auto& [ending, type, start] : kinds) {
            if (path.endsWith(ending)) {
                return "HTTP/1.1 " + status + "\r\nContent-Type: " + type + "\r\n\r\n" + start;
            }
        }
        return {};
    }

    static QByteArray webSocketHandshake(const QByteArray& request) {
        const int at = request.toLower().indexOf("\r\nsec-websocket-key:") + 20;
        const QByteArray key = request.mid(at, request.indexOf("\r\n", at) - at).trimmed();
        const QByteArray accept =
            QCryptographicHash::hash(key + "258EAFA5-E914-47DA-95CA-C5AB0DC85B11",
                                     QCryptographicHash::Sha1)
                .toBase64();
        return "HTTP/1.1 101 Switching Protocols\r\nUpgrade: websocket\r\nConnection: "
               "Upgrade\r\nSec-WebSocket-Accept: " +
               accept + "\r\n\r\n";
    }

    QByteArray answer_;
    QByteArray endless_;
    std::map<QByteArray, QByteArray> answers_;
    QTcpServer server_;
    std::map<QTcpSocket*, QByteArray> requests_;
};

QByteArray httpAnswer(const QByteArray& status, const QByteArray& headers, const QByteArray& body) {
    return "HTTP/1.1 " + status + "\r\n" + headers +
           "Content-Length: " + QByteArray::number(body.size()) + "\r\nConnection: close\r\n\r\n" +
           body;
}

const QByteArray kPage =
    "<!DOCTYPE html><html><head><title>Pagina di prova</title></head><body><p>Pagina di prova</p>"
    "<script>document.title = 'lo script ha girato'</script><img "
    "src=\"picture.png\"></body></html>";
const QByteArray kHtml = "Content-Type: text/html; charset=utf-8\r\n";

// A page with its own picture, style sheet and font, which says in its title whether it got them
// all.
const QByteArray kWholePage =
    "<!DOCTYPE html><html><head><title>Pagina di prova</title>"
    "<link rel=\"stylesheet\" href=\"style.css\"></head><body><p id=\"testo\">Pagina di prova</p>"
    "<img id=\"foto\" src=\"picture.png\"><script>window.onload = function() {"
    "  document.fonts.load('12px Prova').then(function(faces) {"
    "    var whole = faces.length == 1 && document.getElementById('foto').naturalWidth == 2 &&"
    "        getComputedStyle(document.getElementById('testo')).color == 'rgb(1, 2, 3)';"
    "    document.title = whole ? 'intera' : 'a pezzi';"
    "  }, function() { document.title = 'a pezzi' });"
    "}</script></body></html>";

// A page that asks for everything that never ends, in every way a page can keep it, and for 400
// large pictures, and then for its picture.
const QByteArray kEndlessRequestsPage =
    "<!DOCTYPE html><html><head><title>Senza fine</title><style>@font-face {font-family: Infinita;"
    " src: url(senza-fine.woff2)} p {font-family: Infinita}</style></head><body><p>Senza fine</p>"
    "<script>var kept = [];"
    "fetch('senza-fine-lettura.bin').then(function(answer) {"
    "  var reader = answer.body.getReader();"
    "  var more = function() { reader.read().then(function(part) {"
    "    if (!part.done) { kept.push(part.value); more(); } }) };"
    "  more(); });"
    "fetch('senza-fine-intero.bin').then(function(answer) { return answer.arrayBuffer() })"
    "  .then(function(all) { kept.push(all) });"
    "var request = new XMLHttpRequest(); request.open('GET', 'senza-fine-xhr.bin');"
    "request.responseType = 'arraybuffer'; request.send();"
    "var socket = new WebSocket('ws://' + location.host + '/senza-fine-socket');"
    "socket.binaryType = 'arraybuffer'; socket.onmessage = function(message) {"
    "  kept.push(message.data) };"
    "</script><img src=\"senza-fine.png\"><iframe src=\"senza-fine.html\"></iframe>"
    "<img src=\"senza-fine-401.png\"><img src=\"senza-fine-407.png\"><img "
    "src=\"senza-fine-302.png\">"
    "<link rel=\"stylesheet\" href=\"senza-fine.css\"><img src=\"picture.png\"></body></html>";

// A page that asks for its picture, then for four hundred more of its own site, each a different
// address.
const QByteArray kManyPicturesPage =
    "<!DOCTYPE html><html><head><title>Tante</title></head><body><img src=\"picture.png\">"
    "<script>var kept = []; for (var each = 0; each < 400; ++each) {"
    "  var picture = new Image(); picture.src = 'grande.png?' + each; kept.push(picture) }"
    "</script></body></html>";

// The resident memory of the band and the engine's processes a page may cost, far above the
// figure of a plain page (some 280 MiB with Qt 6.4, 330 MiB with Qt 6.8) and far below what the
// page above cost before anything it asked for was bounded (1000 MiB and more within twenty
// seconds).
constexpr qint64 kMostResidentMiB = 600;

// What a page may cost the program's own process beyond a plain page: a small share of what the
// engine takes for a plain page, and a small share of what a page kept there before it was bounded.
constexpr qint64 kMostKeptOutsideMiB = 128;

QByteArray pngOf(const QImage& picture) {
    QByteArray png;
    QBuffer file(&png);
    file.open(QIODevice::WriteOnly);
    picture.save(&file, "PNG");
    return httpAnswer("200 OK", "Content-Type: image/png\r\n", png);
}

// ASCII's characters in UTF-16, little-endian.
QByteArray utf16(const QByteArray& ascii) {
    QByteArray units;
    for (const char byte : ascii) {
        units.append(byte).append('\0');
    }
    return units;
}

// What the site serves beside a page: a picture of 2 by 2 pixels, a style sheet and its font.
void serveThePagesOwnFiles(LoopbackSite& site) {
    site.serve("/picture.png", pngOf(QImage(2, 2, QImage::Format_RGB32)));
    site.serve("/style.css", httpAnswer("200 OK", "Content-Type: text/css\r\n",
                                        "@font-face {font-family: Prova; src: url(font.ttf)}"
                                        " p {color: rgb(1, 2, 3); font-family: Prova}"));
    // Any real font will do; Liberation is among the build dependencies of the tests.
    QFile font(QStringLiteral("/usr/share/fonts/truetype/liberation/LiberationSans-Regular.ttf"));
    QVERIFY2(font.open(QIODevice::ReadOnly), qPrintable(font.fileName()));
    site.serve("/font.ttf", httpAnswer("200 OK", "Content-Type: font/ttf\r\n", font.readAll()));
    // Scripts that tell in the page's title whether they ran: one without a nonce, one answered
    // as a picture that must not be sniffed, and one answered as a script.
    const QByteArray script = "Content-Type: text/javascript\r\n";
    site.serve("/own.js", httpAnswer("200 OK", script, "document.title = 'senza nonce'"));
    site.serve(
        "/disguised.js",
        httpAnswer("200 OK", "Content-Type: image/png\r\nX-Content-Type-Options: nosniff\r\n",
                   "document.title = 'travestito'"));
    site.serve("/honest.js", httpAnswer("200 OK", script,
                                        "if (document.title == 'Pagina di prova') "
                                        "document.title = 'onesto'"));
}

// An address on loopback where nothing listens.
QUrl closedPort() {
    QTcpServer server;
    server.listen(QHostAddress::LocalHost);
    return QUrl(QStringLiteral("http://127.0.0.1:%1/riq-quintara.html").arg(server.serverPort()));
}

// Whether Qt WebEngine's code is in this process at all: the program loads it only for a page.
bool webEngineLoaded() {
    QFile maps(QStringLiteral("/proc/self/maps"));
    return maps.open(QIODevice::ReadOnly) && maps.readAll().contains("libQt6WebEngineCore");
}

// The processes this one started, and theirs (the engine runs its pages in processes of its own).
QStringList engineProcesses() {
    std::multimap<QByteArray, QString> children;
    for (const QString& pid : QDir(QStringLiteral("/proc")).entryList(QDir::Dirs)) {
        QFile stat(QStringLiteral("/proc/%1/stat").arg(pid));
        // pid (name) state ppid ...: the name may hold blanks, so read after its ')'.
        const QByteArray fields = stat.open(QIODevice::ReadOnly) ? stat.readAll() : QByteArray();
        children.emplace(fields.mid(fields.lastIndexOf(')') + 2).split(' ').value(1), pid);
    }
    QStringList found{QString::number(QCoreApplication::applicationPid())};
    for (qsizetype parent = 0; parent < found.size(); ++parent) {
        for (auto [child, end] = children.equal_range(found[parent].toUtf8()); child != end;
             ++child) {
            found << child->second;
        }
    }
    return found.mid(1);
}

// Whether the engine's zygote that every page's process is forked from holds the page's memory
// bound, which the page's process then holds from its start.
bool theZygoteForPagesIsBounded() {
    for (const QString& process : engineProcesses()) {
        QFile command(QStringLiteral("/proc/%1/cmdline").arg(process));
        QFile limits(QStringLiteral("/proc/%1/limits").arg(process));
        const QByteArray line =
            command.open(QIODevice::ReadOnly) ? command.readAll() : QByteArray();
        if (line.contains("--type=zygote") && !line.contains("--no-zygote-sandbox") &&
            limits.open(QIODevice::ReadOnly)) {
            // "Max data size   SOFT   HARD   bytes"
            const QByteArray all = limits.readAll();
            const QByteArray data = all.mid(all.indexOf("Max data size") + 13).simplified();
            return data.split(' ').value(0).toLongLong() == web_band::kMostRendererDataBytes;
        }
    }
    return false;
}

// The resident memory of this process and the engine's, summed, in MiB; or of this one alone, the
// program, where the engine keeps what is not the page's process's.
qint64 residentMiB(bool withTheEngine = true) {
    QStringList processes = withTheEngine ? engineProcesses() : QStringList();
    processes << QStringLiteral("self");
    qint64 pages = 0;
    for (const QString& pid : processes) {
        QFile statm(QStringLiteral("/proc/%1/statm").arg(pid));
        pages +=
            statm.open(QIODevice::ReadOnly) ? statm.readAll().split(' ').value(1).toLongLong() : 0;
    }
    return pages * sysconf(_SC_PAGESIZE) >> 20;
}

// Where the engine shows a page of the site: under the band's own scheme, its port left out.
QUrl shownAt(QUrl page) {
    page.setScheme(QStringLiteral("quintara-site"));
    page.setPort(-1);
    return page;
}

QWidget* engineView(QWidget& band) {
    for (QWidget* child : band.findChildren<QWidget*>()) {
        if (child->inherits("QWebEngineView")) {
            return child;
        }
    }
    return nullptr;
}

// The program's bands, asking `page` instead of the maker's site.
class BandsAskingElsewhere final : public web_band::WebBandFactory {
public:
    BandsAskingElsewhere(qt::LinkOpener& links, QUrl page)
        : bands_(links), page_(std::move(page)) {}
    web_band::WebBand& create(QWidget& parent) override {
        return *asking_.emplace_back(std::make_unique<Asking>(bands_.create(parent), page_));
    }

private:
    struct Asking final : web_band::WebBand {
        Asking(web_band::WebBand& band, QUrl page) : band(band), page(std::move(page)) {}
        QWidget& widget() override { return band.widget(); }
        void setSilent(bool silent) override { band.setSilent(silent); }
        bool navigate(const QUrl&) override { return band.navigate(page); }
        web_band::WebBand& band;
        QUrl page;
    };
    web_band::FetchingBandFactory bands_;
    QUrl page_;
    std::vector<std::unique_ptr<Asking>> asking_;
};

// A page whose first link fills the square at (0, 0) and whose second, always to
// https://sentinella.invalid/, the square at (200, 0), both 100 pixels wide.
QByteArray linkPage(const QByteArray& href, const QByteArray& target, const QByteArray& script) {
    return "<!DOCTYPE html><html><head><style>body{margin:0} a{position:absolute; top:0; "
           "width:100px; height:100px; display:block}</style></head><body>"
           "<a id=\"link\" href=\"" +
           href + "\" target=\"" + target +
           "\" style=\"left:0\">link</a>"
           "<a href=\"https://sentinella.invalid/\" style=\"left:200px\">sentinella</a>"
           "<script>" +
           script + "</script><img src=\"picture.png\"></body></html>";
}

// What a desktop or a test may set for the engine, among it what would undo the band's own: the
// band holds whatever it says.
const QByteArray kEnvironmentsEngineSwitches =
    "--force-webrtc-ip-handling-policy=default --no-proxy-server --enable-logging=stderr "
    "--log-level=0";

// A page whose script tries `attempt` and then, or after a few seconds, asks for fatto.png. Should
// it find what the band takes from every page of its own, it asks for trapelato.png. It offers
// offerWith(PC), a WebRTC offer by the peer connection PC to a STUN server on the UDP port `stun`
// and a TURN server on the TCP port `turn`, done once the engine has gathered what it could; and
// downloadFrom(w, inThePage), a download of 1 MiB by a link of the window w's, in its page or not.
QByteArray attemptingPage(const QByteArray& attempt, quint16 stun = 9, quint16 turn = 9) {
    return "<!DOCTYPE html><title>Pagina di prova</title><img src=\"picture.png\"><script>"
           "var told = false; function done() { if (!told) { told = true;"
           " new Image().src = 'fatto.png'; } }"
           "function leaked() { new Image().src = 'trapelato.png' }"
           "function offerWith(PC) { var pc = new PC({iceServers: [{urls: 'stun:127.0.0.1:" +
           QByteArray::number(stun) + "'}, {urls: 'turn:127.0.0.1:" + QByteArray::number(turn) +
           "?transport=tcp', username: 'u', credential: 'p'}]}); leaked(); "
           "pc.createDataChannel('d');"
           " pc.onicegatheringstatechange = function() {"
           "  if (pc.iceGatheringState == 'complete') done(); };"
           " pc.createOffer().then(function(offer) { return pc.setLocalDescription(offer) })"
           " .catch(done); }"
           "function downloadFrom(w, inThePage) { var a = w.document.createElement('a');"
           " a.href = 'data:application/octet-stream;base64,' + btoa('x'.repeat(1 << 20));"
           " a.download = 'grande.bin'; if (inThePage) w.document.body.appendChild(a);"
           " a.click(); setTimeout(done, 2000); }"
           "try { " +
           attempt + " } catch (refused) { done(); } setTimeout(done, 5000);</script>";
}

// The window of a frame of the page's own: in its document, or in a shadow root, closed, where no
// selector of the document's reaches.
const QByteArray kFrame =
    "(function() { var f = document.createElement('iframe'); document.body.appendChild(f);"
    " return f.contentWindow })()";
const QByteArray kFrameInAShadowRoot =
    "(function() { var host = document.createElement('div'); document.body.appendChild(host);"
    " var f = document.createElement('iframe'); host.attachShadow({mode: 'closed'}).appendChild(f);"
    " return f.contentWindow })()";

// Markup of a frame whose own address calls `call` of its parent's, in the frame's realm, where no
// script of the page's reaches; and markup that puts it in a closed shadow root as it is parsed.
QByteArray frameCallingItsParent(const QByteArray& call) {
    return "<iframe src=\"javascript:void parent." + call + "\"></iframe>";
}

QByteArray inADeclaredShadowRoot(const QByteArray& markup) {
    return "<div><template shadowroot=\"closed\">" + markup + "</template></div>";
}

// A page that keeps its process busy, and counts in its title the rounds it has done.
const QByteArray kBusyPage =
    "<!DOCTYPE html><title>0</title><img src=\"picture.png\"><script>var rounds = 0;"
    "setInterval(function() { var end = Date.now() + 50; while (Date.now() < end) {}"
    " document.title = ++rounds }, 0)</script>";

// The state letter of a process: 'T' while it is stopped.
char processState(qint64 process) {
    QFile stat(QStringLiteral("/proc/%1/stat").arg(process));
    const QByteArray fields = stat.open(QIODevice::ReadOnly) ? stat.readAll() : QByteArray();
    const QByteArray state = fields.mid(fields.lastIndexOf(')') + 2, 1);
    return state.isEmpty() ? '?' : state[0];
}

// The processor time a process has taken, in clock ticks.
qint64 processorTicks(qint64 process) {
    QFile stat(QStringLiteral("/proc/%1/stat").arg(process));
    const QByteArray fields = stat.open(QIODevice::ReadOnly) ? stat.readAll() : QByteArray();
    const QList<QByteArray> after = fields.mid(fields.lastIndexOf(')') + 2).split(' ');
    return after.value(11).toLongLong() + after.value(12).toLongLong();
}

// What the program writes to its output for as long as this lives: standard error, to a file,
// and Qt's messages, which a program writes there too (Qt Test takes them elsewhere), counted.
class CapturedErrors {
public:
    CapturedErrors() : saved_(dup(STDERR_FILENO)), previous_(qInstallMessageHandler(count)) {
        messageBytes = 0;
        file_.open();
        fflush(stderr);
        dup2(file_.handle(), STDERR_FILENO);
    }
    ~CapturedErrors() {
        fflush(stderr);
        dup2(saved_, STDERR_FILENO);
        close(saved_);
        qInstallMessageHandler(previous_);
    }
    qint64 bytes() const { return QFileInfo(file_.fileName()).size() + messageBytes; }

private:
    static void count(QtMsgType, const QMessageLogContext&, const QString& message) {
        messageBytes += message.size();
    }

    static inline qint64 messageBytes = 0;
    int saved_;
    QtMessageHandler previous_;
    QTemporaryFile file_;
};

// Whatever is made in a folder while it is watched, even what is gone again at once.
class FolderWatch {
public:
    explicit FolderWatch(const QString& folder) : watch_(inotify_init1(IN_NONBLOCK | IN_CLOEXEC)) {
        inotify_add_watch(watch_, QFile::encodeName(folder).constData(), IN_CREATE);
    }
    ~FolderWatch() { close(watch_); }
    bool anythingMade() const {
        char events[4096];
        return read(watch_, events, sizeof events) > 0;
    }

private:
    int watch_;
};

// The page object of the engine's view, which tells its process and whether it is loading.
QObject* pageOf(QWidget& view) {
    QObject* page = nullptr;
    for (QObject* child : view.children()) {
        page = child->inherits("QWebEnginePage") ? child : page;
    }
    return page;
}

}  // namespace

class WebBandTest : public QObject {
    Q_OBJECT

private:
    // A band made by the program's own factory, inside a shown window, told to show `page`.
    struct Band {
        Band(const QUrl& page, std::chrono::milliseconds siteTimeout)
            : factory(links, siteTimeout), band(factory.create(window)) {
            band.widget().setGeometry(0, 0, 649, 105);
            window.resize(649, 105);
            window.show();
            band.setSilent(true);
            navigated = band.navigate(page);
        }
        bool showsOfflineBand() {
            const auto* offline = band.widget().findChild<web_band::OfflineBand*>();
            return offline != nullptr && offline->isVisible();
        }
        testing::RecordingLinkOpener links;
        web_band::FetchingBandFactory factory;
        QWidget window;
        web_band::WebBand& band;
        bool navigated = false;
    };

    // Waits until the engine has shown the page the site served, picture and all.
    static void waitForThePage(Band& band, LoopbackSite& site, QWidget*& view) {
        QTRY_VERIFY_WITH_TIMEOUT(engineView(band.band.widget()) != nullptr, 10000);
        view = engineView(band.band.widget());
        QTRY_VERIFY_WITH_TIMEOUT(!site.pictureRequest.isEmpty(), 30000);
        const QObject* page = pageOf(*view);
        QVERIFY(page != nullptr);
        QTRY_VERIFY_WITH_TIMEOUT(!page->property("loading").toBool(), 30000);
    }

    // The resident memory, as residentMiB() measures it, with a plain page shown.
    static qint64 residentMiBWithAPlainPage(bool withTheEngine) {
        LoopbackSite site(httpAnswer("200 OK", kHtml, kPage));
        serveThePagesOwnFiles(site);
        Band band(site.page(), web_band::kSiteTimeout);
        QWidget* view = nullptr;
        waitForThePage(band, site, view);
        return residentMiB(withTheEngine);
    }

    static QWidget& input(QWidget& view) {
        return view.focusProxy() != nullptr ? *view.focusProxy() : view;
    }

    static void click(QWidget& view, QPoint at) {
        QTest::mouseClick(&input(view), Qt::LeftButton, {}, at);
    }

    // Return pressed on the view and held for a second, its repeats as an X server sends them:
    // a release and a press with the same timestamp, neither marked as a repeat.
    static constexpr int kReturnPresses = 31;

    static void holdReturn(QWidget& view) {
        view.window()->activateWindow();
        input(view).setFocus();
        QTRY_VERIFY_WITH_TIMEOUT(input(view).hasFocus(), 10000);
        const auto send = [&view](QEvent::Type type, quint64 at) {
            QKeyEvent key(type, Qt::Key_Return, Qt::NoModifier, QStringLiteral("\r"));
            key.setTimestamp(at);
            QApplication::sendEvent(&input(view), &key);
        };
        quint64 at = 1000;
        send(QEvent::KeyPress, at);
        for (int repeat = 1; repeat < kReturnPresses; ++repeat) {
            QTest::qWait(33);
            at += 33;
            send(QEvent::KeyRelease, at);
            send(QEvent::KeyPress, at);
        }
        send(QEvent::KeyRelease, at + 33);
    }

public:
    // Started so, the test program stands for the program ended from outside: its band shows a
    // busy page in a minimised window and, once the page's process is stopped, writes the
    // processes of the engine's it has started on a line and waits to be ended.
    static constexpr char kStoppedPageSwitch[] = "--stopped-page";

    static int showAStoppedPage() {
        LoopbackSite site(httpAnswer("200 OK", kHtml, kBusyPage));
        site.serve("/picture.png", pngOf(QImage(2, 2, QImage::Format_RGB32)));
        Band band(site.page(), web_band::kSiteTimeout);
        QWidget* view = nullptr;
        qint64 process = 0;
        const bool shown = QTest::qWaitFor(
            [&] {
                view = engineView(band.band.widget());
                process = view != nullptr && !site.pictureRequest.isEmpty()
                              ? pageOf(*view)->property("renderProcessPid").toLongLong()
                              : 0;
                return process > 0;
            },
            30000);
        band.window.showMinimized();
        if (!shown || !QTest::qWaitFor([&] { return processState(process) == 'T'; }, 10000)) {
            return 1;
        }
        const QByteArray processes = engineProcesses().join(' ').toLatin1() + '\n';
        fwrite(processes.constData(), 1, static_cast<size_t>(processes.size()), stdout);
        fflush(stdout);
        return QApplication::exec();
    }

private slots:
    // The engine finds the OpenGL context it shares with the windows, which the program makes
    // with a function private to Qt: should Qt ever stop looking for it there, it says so.
    void init() {
        QTest::failOnWarning(QRegularExpression(QStringLiteral("initialized from a plugin")));
    }

    void anUnreachableSiteNeverStartsTheEngine_data() {
        QTest::addColumn<QByteArray>("answer");
        QTest::addColumn<bool>("portOpen");
        QTest::addColumn<QByteArray>("endless");
        QTest::addColumn<int>("timeoutMs");
        const QByteArray none;
        QTest::newRow("nothing listens") << QByteArray() << false << none << 5000;
        QTest::newRow("page not found")
            << httpAnswer("404 Not Found", kHtml, "<p>no</p>") << true << none << 5000;
        QTest::newRow("server error")
            << httpAnswer("500 Internal Server Error", kHtml, kPage) << true << none << 5000;
        QTest::newRow("not HTML") << httpAnswer("200 OK", "Content-Type: text/plain\r\n", "Ciao")
                                  << true << none << 5000;
        QTest::newRow("no answer in time") << QByteArray() << true << none << 300;
        QTest::newRow("over 2 MiB")
            << httpAnswer("200 OK", kHtml, kPage + QByteArray(2 * 1024 * 1024, ' ')) << true << none
            << 5000;
        // Waiting far longer than the test does: only the limit can end these answers, whose
        // bodies never end, each of a kind Qt Network kept out of sight or read whole.
        QTest::newRow("a page that never ends")
            << QByteArray() << true << QByteArray(".html") << 600000;
        QTest::newRow("a password asked for without end")
            << QByteArray() << true << QByteArray("-401.html") << 600000;
        QTest::newRow("a proxy's password asked for without end")
            << QByteArray() << true << QByteArray("-407.html") << 600000;
        QTest::newRow("redirected without end")
            << QByteArray() << true << QByteArray("-302.html") << 600000;
        QTest::newRow("no content")
            << httpAnswer("204 No Content", kHtml, {}) << true << none << 5000;
        QTest::newRow("a security policy of a page in UTF-16")
            << httpAnswer("200 OK", kHtml + "Content-Security-Policy: script-src 'none'\r\n",
                          "\xFF\xFE" + utf16(kPage))
            << true << none << 5000;
        QTest::newRow("a security policy of an XHTML page")
            << httpAnswer("200 OK",
                          "Content-Type: application/xhtml+xml\r\n"
                          "Content-Security-Policy: script-src 'none'\r\n",
                          "<html xmlns=\"http://www.w3.org/1999/xhtml\"><head><title>Pagina di "
                          "prova</title></head><body><script>document.title = 'lo script ha "
                          "girato'</script></body></html>")
            << true << none << 5000;
        QTest::newRow("a security policy only a header can carry")
            << httpAnswer("200 OK", kHtml + "Content-Security-Policy: sandbox\r\n", kPage) << true
            << none << 5000;
    }

    void anUnreachableSiteNeverStartsTheEngine() {
        QFETCH(QByteArray, answer);
        QFETCH(bool, portOpen);
        QFETCH(QByteArray, endless);
        QFETCH(int, timeoutMs);
        LoopbackSite site(answer, endless);
        Band band(portOpen ? site.page() : closedPort(), std::chrono::milliseconds(timeoutMs));
        QVERIFY(band.navigated);
        QTRY_VERIFY_WITH_TIMEOUT(band.showsOfflineBand(), 10000);
        QCOMPARE(site.pageRequests, portOpen ? 1 : 0);
        QVERIFY(!webEngineLoaded());
        QVERIFY(engineProcesses().empty());
        QVERIFY(band.links.opened.empty());
    }

    // A policy the site sent as a header travels inside the page, first, but after the doctype.
    void aSecurityPolicyHeaderIsPlacedInThePage_data() {
        QTest::addColumn<QByteArray>("page");
        QTest::addColumn<QByteArray>("header");
        QTest::addColumn<QByteArray>("expected");
        const QByteArray meta =
            "<meta http-equiv=\"Content-Security-Policy\" content=\"script-src 'none'\">";
        QTest::newRow("no policy") << QByteArray("<p>") << QByteArray() << QByteArray("<p>");
        QTest::newRow("no doctype")
            << QByteArray("<p>") << QByteArray("script-src 'none'") << meta + "<p>";
        QTest::newRow("after the doctype")
            << QByteArray("\xEF\xBB\xBF <!DOCTYPE html>\n<p>") << QByteArray("script-src 'none'")
            << "\xEF\xBB\xBF <!DOCTYPE html>" + meta + "\n<p>";
        QTest::newRow("what only a header carries is left out")
            << QByteArray("<p>")
            << QByteArray("frame-ancestors 'none'; script-src  'none' ; report-uri /r")
            << meta + "<p>";
        QTest::newRow("two policies")
            << QByteArray("<p>") << QByteArray("script-src 'none', img-src \"x\"")
            << meta +
                   "<meta http-equiv=\"Content-Security-Policy\" content=\"img-src &quot;x&quot;\">"
                   "<p>";
    }

    void aSecurityPolicyHeaderIsPlacedInThePage() {
        QFETCH(QByteArray, page);
        QFETCH(QByteArray, header);
        QFETCH(QByteArray, expected);
        QCOMPARE(web_band::withSecurityPolicy(page, "text/html", header).value_or("none"),
                 expected);
    }

    // A redirection takes the page to another address of the web, never from https back to http.
    void aPageMovesOnlyWhereItMay_data() {
        QTest::addColumn<QString>("from");
        QTest::addColumn<QString>("to");
        QTest::addColumn<bool>("follows");
        const QString plain = QStringLiteral("http://esempio.invalid/a.html");
        const QString encrypted = QStringLiteral("https://esempio.invalid/a.html");
        QTest::newRow("http to http") << plain << plain << true;
        QTest::newRow("http to https") << plain << encrypted << true;
        QTest::newRow("https to https") << encrypted << encrypted << true;
        QTest::newRow("https to http") << encrypted << plain << false;
        QTest::newRow("http to ftp") << plain << QStringLiteral("ftp://esempio.invalid/") << false;
        QTest::newRow("https to a file")
            << encrypted << QStringLiteral("file:///etc/passwd") << false;
        QTest::newRow("http to the band's own scheme")
            << plain << QStringLiteral("quintara-site://esempio.invalid/a.html") << false;
    }

    void aPageMovesOnlyWhereItMay() {
        QFETCH(QString, from);
        QFETCH(QString, to);
        QFETCH(bool, follows);
        QCOMPARE(web_band::pageMayMove(QUrl(from), QUrl(to)), follows);
    }

    // From here on the engine runs in this process. It is handed the bytes our fetch brought, and
    // the cookies the answer set, and never asks the site for the page itself; the page's relative
    // address for its picture leads to the site.
    void aPageThatArrivesIsShownByTheEngine_data() {
        QTest::addColumn<QByteArray>("answer");
        QTest::addColumn<QString>("title");
        const QByteArray headers = kHtml + "Set-Cookie: visita=1\r\n";
        QTest::newRow("page handed over")
            << httpAnswer("200 OK", headers, kPage) << QStringLiteral("lo script ha girato");
        QTest::newRow("with its own picture, style sheet and font")
            << httpAnswer("200 OK", headers, kWholePage) << QStringLiteral("intera");
        QTest::newRow("a security policy holds")
            << httpAnswer("200 OK",
                          headers +
                              "Content-Security-Policy: script-src 'none'; img-src 'self'; "
                              "report-uri /r\r\n",
                          kPage)
            << QStringLiteral("Pagina di prova");
        // Neither the script of its own site without the nonce, nor the same at the address the
        // band shows the site under, may run.
        QTest::newRow("a nonce policy holds for the page's own scripts")
            << httpAnswer("200 OK", headers + "Content-Security-Policy: script-src 'nonce-abc'\r\n",
                          "<!DOCTYPE html><title>Pagina di prova</title><script nonce=\"abc\">"
                          "document.title = 'con nonce'</script><script src=\"own.js\"></script>"
                          "<script src=\"quintara-site://127.0.0.1/own.js\"></script>"
                          "<img src=\"picture.png\">")
            << QStringLiteral("con nonce");
        QTest::newRow("a script answered as a picture does not run")
            << httpAnswer("200 OK", headers,
                          "<!DOCTYPE html><title>Pagina di prova</title><script "
                          "src=\"disguised.js\"></script><script src=\"honest.js\"></script>"
                          "<img src=\"picture.png\">")
            << QStringLiteral("onesto");
        // Without a policy to place in it, a page in UTF-16 shows as any other.
        QTest::newRow("a page in UTF-16")
            << httpAnswer("200 OK", headers, "\xFF\xFE" + utf16(kPage))
            << QStringLiteral("lo script ha girato");
        // The page's own address answers the engine with the page, never a script with it.
        QTest::newRow("the page as its own script does not run")
            << httpAnswer("200 OK", headers,
                          "<!--\nif (document.title == 'Pagina di prova') "
                          "document.title = 'la pagina come script'\n// --><!DOCTYPE html>"
                          "<title>Pagina di prova</title><script src=\"riq-quintara.html\">"
                          "</script><img src=\"picture.png\">")
            << QStringLiteral("Pagina di prova");
        QTest::newRow("page sent in chunks")
            << "HTTP/1.1 200 OK\r\n" + headers +
                   "Transfer-Encoding: chunked\r\nConnection: close\r\n\r\n" +
                   QByteArray::number(kPage.size() - 10, 16) + ";piece=1\r\n" + kPage.chopped(10) +
                   "\r\na\r\n" + kPage.right(10) + "\r\n0\r\nTrailer: x\r\n\r\n"
            << QStringLiteral("lo script ha girato");
    }

    void aPageThatArrivesIsShownByTheEngine() {
        QFETCH(QByteArray, answer);
        QFETCH(QString, title);
        LoopbackSite site(answer);
        serveThePagesOwnFiles(site);
        Band band(site.page(), web_band::kSiteTimeout);
        QWidget* view = nullptr;
        waitForThePage(band, site, view);
        if (QTest::currentTestFailed()) {
            return;
        }
        QVERIFY(view->isVisible());
        QVERIFY(!band.showsOfflineBand());
        QCOMPARE(site.pageRequests, 1);
        QTRY_COMPARE_WITH_TIMEOUT(view->property("title").toString(), title, 30000);
        QVERIFY2(site.pictureRequest.toLower().contains("\r\ncookie: visita=1\r\n"),
                 site.pictureRequest.constData());
        // The probes of the tests above see an engine when there is one.
        QVERIFY(webEngineLoaded());
        QVERIFY(!engineProcesses().empty());
        QVERIFY(theZygoteForPagesIsBounded());
        // The band's switches went to the engine alone, not to what the program starts later.
        QCOMPARE(qgetenv("QTWEBENGINE_CHROMIUM_FLAGS"), kEnvironmentsEngineSwitches);
    }

    // The page and what it loads go through the proxy the environment names, with its password:
    // here the test's site, standing for a proxy to a site on 0.0.0.0 (this machine, but not one
    // of the addresses that go without a proxy), where nothing listens.
    void aPageComesThroughTheEnvironmentsProxy() {
        LoopbackSite site(httpAnswer("200 OK", kHtml, kPage));
        serveThePagesOwnFiles(site);
        const QByteArray proxy = qgetenv("http_proxy");
        qputenv("http_proxy",
                "http://utente:segreto@127.0.0.1:" + QByteArray::number(site.page().port()));
        Band band(QUrl(QStringLiteral("http://0.0.0.0:9/riq-quintara.html")),
                  web_band::kSiteTimeout);
        QWidget* view = nullptr;
        waitForThePage(band, site, view);
        qputenv("http_proxy", proxy);
        if (QTest::currentTestFailed()) {
            return;
        }
        QCOMPARE(site.pageRequests, 1);
        QVERIFY2(site.pictureRequest.startsWith("GET http://0.0.0.0:9/picture.png ") &&
                     site.pictureRequest.contains(
                         "\r\nProxy-Authorization: Basic dXRlbnRlOnNlZ3JldG8=\r\n"),
                 site.pictureRequest.constData());
        QTRY_COMPARE_WITH_TIMEOUT(view->property("title").toString(),
                                  QStringLiteral("lo script ha girato"), 30000);
    }

    // A picture of the page's site that leads elsewhere is fetched only within the site: not from
    // another port of its host, nor from another host on its port.
    void aPictureIsFetchedFromThePagesSiteAlone_data() {
        QTest::addColumn<bool>("elsewhere");
        QTest::addColumn<QString>("host");
        QTest::addColumn<bool>("samePort");
        const QString loopback = QStringLiteral("127.0.0.1");
        QTest::newRow("another address of its site") << false << loopback << false;
        QTest::newRow("another port of its host") << true << loopback << false;
        QTest::newRow("another host") << true << QStringLiteral("127.0.0.2") << true;
    }

    void aPictureIsFetchedFromThePagesSiteAlone() {
        QFETCH(bool, elsewhere);
        QFETCH(QString, host);
        QFETCH(bool, samePort);
        const QByteArray picture = pngOf(QImage(2, 2, QImage::Format_RGB32));
        LoopbackSite site(httpAnswer("200 OK", kHtml, kPage));
        LoopbackSite other(picture, {}, QHostAddress(host),
                           samePort ? static_cast<quint16>(site.page().port()) : 0);
        const QUrl led =
            (elsewhere ? other : site).page().resolved(QUrl(QStringLiteral("altra.png")));
        site.serve("/picture.png",
                   httpAnswer("302 Found", "Location: " + led.toEncoded() + "\r\n", {}));
        site.serve("/altra.png", picture);
        Band band(site.page(), web_band::kSiteTimeout);
        QWidget* view = nullptr;
        waitForThePage(band, site, view);
        QVERIFY(!samePort || led.port() == site.page().port());
        QCOMPARE(site.requests.count("/altra.png"), std::size_t{elsewhere ? 0U : 1U});
        QVERIFY(other.requests.empty());
    }

    // Nothing a page asks for grows without end inside the band. A page that asks for all that
    // never ends, every way a page can, pictures that ask for passwords or lead elsewhere among
    // them, costs about what a plain page costs: whatever endless answer the band took up, it cut
    // off before the page was done, and together they sent the band more than a resource may
    // hold, however the page's budget fell among them. A page that asks for four hundred pictures
    // costs as little, and no more than the page's number of them reach the site: large ones,
    // which spend its bytes first, or small ones, which spend its count.
    void aPageCannotMakeTheBandGrowWithoutEnd_data() {
        QTest::addColumn<QByteArray>("page");
        QTest::addColumn<int>("pictureSide");
        QTest::newRow("answers without end") << kEndlessRequestsPage << 700;
        QTest::newRow("four hundred large pictures") << kManyPicturesPage << 700;
        QTest::newRow("four hundred small pictures") << kManyPicturesPage << 2;
    }

    void aPageCannotMakeTheBandGrowWithoutEnd() {
        QFETCH(QByteArray, page);
        QFETCH(int, pictureSide);
        LoopbackSite site(httpAnswer("200 OK", kHtml, page));
        // Of some 1.4 MiB when large, as they hardly compress.
        QImage noise(pictureSide, pictureSide, QImage::Format_RGB32);
        QRandomGenerator::global()->fillRange(reinterpret_cast<quint32*>(noise.bits()),
                                              noise.sizeInBytes() / 4);
        site.serve("/grande.png", pngOf(noise));
        Band band(site.page(), web_band::kSiteTimeout);
        QWidget* view = nullptr;
        waitForThePage(band, site, view);
        if (QTest::currentTestFailed()) {
            return;
        }
        const qint64 resident = residentMiB();
        const int pictures = site.requests["/grande.png"];
        qInfo("%lld MiB resident, %lld MiB sent in %d endless answers, %d pictures asked for",
              resident, site.endlessBytesSent >> 20, site.endlessAnswersStarted, pictures);
        QCOMPARE(site.endlessAnswersCut, site.endlessAnswersStarted);
        if (page == kEndlessRequestsPage) {
            QVERIFY(site.endlessAnswersStarted > 0);
            QVERIFY(site.endlessBytesSent > web_band::kMostResourceBytes);
        } else {
            QVERIFY(pictures > 0 && pictures <= web_band::kMostPageResources);
        }
        QVERIFY(resident <= kMostResidentMiB);
    }

    // Nothing a page tries reaches the program's output, the network beyond the band's fetch or
    // the disk: its console, however much it writes; WebRTC, whichever way it gets at it, a frame
    // in a shadow root or one whose own address runs a script included; a download, of whatever
    // link. The engine writes a download before the band hears of it: here where the environment
    // says, a folder of the test's watched as long as the page tries. Nor does the page find a
    // peer connection in any realm it reaches.
    void whatAPageTriesLeavesNoTrace_data() {
        QTest::addColumn<QByteArray>("attempt");
        const QByteArray framed = frameCallingItsParent("offerWith(RTCPeerConnection)");
        const QByteArray declared = inADeclaredShadowRoot(framed);
        QTest::newRow("its console flooded") << QByteArray(
            "for (var line = 0; line < 20000; ++line) "
            "console.error('x'.repeat(100) + line); done();");
        QTest::newRow("a WebRTC offer") << QByteArray("offerWith(RTCPeerConnection)");
        QTest::newRow("a WebRTC offer through a frame of its own")
            << "offerWith(" + kFrame + ".RTCPeerConnection)";
        QTest::newRow("a WebRTC offer through a frame in a shadow root")
            << "offerWith(" + kFrameInAShadowRoot + ".RTCPeerConnection)";
        QTest::newRow("a WebRTC offer through a window of its own")
            << QByteArray("offerWith(window.open().RTCPeerConnection)");
        QTest::newRow("a WebRTC offer by a frame in a shadow root a script made")
            << "document.body.appendChild(document.createElement('div')).attachShadow("
               "{mode: 'closed'}).innerHTML = '" +
                   framed + "'; setTimeout(done, 1000);";
        QTest::newRow("a WebRTC offer by a frame in a shadow root of the page's markup")
            << "document.write('" + declared + "'); setTimeout(done, 1000);";
        QTest::newRow("a WebRTC offer by a frame in a shadow root of a template's")
            << "document.write('<template id=\"t\">" + declared +
                   "</template>'); document.body.appendChild("
                   "document.getElementById('t').content.cloneNode(true)); setTimeout(done, 1000);";
        QTest::newRow("a WebRTC offer by a frame in a shadow root the page parsed")
            << "document.body.appendChild(new DOMParser().parseFromString('" + declared +
                   "', 'text/html', {includeShadowRoots: true}).body.firstChild);"
                   " setTimeout(done, 1000);";
        QTest::newRow("a download by a link in the page")
            << QByteArray("downloadFrom(window, true)");
        QTest::newRow("a download by a link never in the page")
            << QByteArray("downloadFrom(window, false)");
        QTest::newRow("a download from a frame of its own") << "downloadFrom(" + kFrame + ", true)";
        QTest::newRow("a download from a frame in a shadow root")
            << "downloadFrom(" + kFrameInAShadowRoot + ", true)";
    }

    void whatAPageTriesLeavesNoTrace() {
        QFETCH(QByteArray, attempt);
        QUdpSocket stun;
        QVERIFY(stun.bind(QHostAddress::LocalHost));
        QTcpServer turn;
        QVERIFY(turn.listen(QHostAddress::LocalHost));
        LoopbackSite site(httpAnswer("200 OK", kHtml,
                                     attemptingPage(attempt, stun.localPort(), turn.serverPort())));
        serveThePagesOwnFiles(site);
        QTemporaryDir downloads;
        qint64 errors = 0;
        bool written = false;
        {
            const CapturedErrors captured;
            const QByteArray dataHome = qgetenv("XDG_DATA_HOME");
            const QByteArray temporary = qgetenv("TMPDIR");
            qputenv("XDG_DATA_HOME", QFile::encodeName(downloads.path()));
            qputenv("TMPDIR", QFile::encodeName(downloads.path()));
            const FolderWatch watch(downloads.path());
            Band band(site.page(), web_band::kSiteTimeout);
            QTRY_VERIFY_WITH_TIMEOUT(site.requests.count("/fatto.png") != 0, 30000);
            written = watch.anythingMade();
            qputenv("XDG_DATA_HOME", dataHome);
            qputenv("TMPDIR", temporary);
            errors = captured.bytes();
        }
        QCOMPARE(site.requests.count("/trapelato.png"), std::size_t{0});
        QCOMPARE(stun.pendingDatagramSize(), qint64{-1});
        QVERIFY(!turn.hasPendingConnections());
        QVERIFY(!written);
        QVERIFY2(errors < 16 * 1024, qPrintable(QString::number(errors)));
    }

    // What a page keeps outside its own process, in the program's, is bounded: blobs, of its own
    // or a realm's it reaches, storage, the states and addresses of its history. Each attempt
    // kept some 500 MiB to 1 GiB there, and keeps far less than a plain page costs; a page that
    // gives itself an address longer than any page needs ends there.
    void whatAPageKeepsOutsideItsProcessIsBounded_data() {
        QTest::addColumn<QByteArray>("attempt");
        // 32 blobs of 32 MiB from one buffer, one at a time, the last read back.
        const QByteArray blobs =
            "var buffer = new Uint8Array(32 << 20), kept = [];"
            "(function more() { kept.push(new Blob([buffer])); if (kept.length < 32)"
            " setTimeout(more, 20); else kept[31].arrayBuffer().then(ended) })();";
        QTest::newRow("blobs") << "var ended = done, Blob = window.Blob; " + blobs;
        QTest::newRow("blobs of a frame's in a shadow root")
            << "var ended = done, Blob = " + kFrameInAShadowRoot + ".Blob; " + blobs;
        QTest::newRow("blobs of a worker's")
            << "var worker = new Worker('data:text/javascript,' + encodeURIComponent("
               "'var ended = function() { postMessage(0) }; ' + " +
                   QByteArray("'").append(QByteArray(blobs).replace("'", "\\'")) +
                   "')); worker.onmessage = done;";
        QTest::newRow("IndexedDB") << QByteArray(
            "var open = indexedDB.open('kept', 1); open.onerror = done;"
            "open.onupgradeneeded = function() { open.result.createObjectStore('s') };"
            "open.onsuccess = function() { var kept = 0; (function more() {"
            " var write = open.result.transaction('s', 'readwrite');"
            " write.objectStore('s').put(new Uint8Array(32 << 20), kept);"
            " write.onabort = done; write.oncomplete = function() {"
            "  if (++kept < 32) more(); else done() } })() };");
        QTest::newRow("states of its history") << QByteArray(
            "var state = 'x'.repeat(4 << 20), kept = 0; (function more() {"
            " history.pushState({kept: state + kept}, '');"
            " if (++kept < 40) setTimeout(more, 20); else done() })();");
        QTest::newRow("long addresses") << QByteArray(
            "var address = 'x'.repeat((2 << 20) - 100), kept = 0; (function more() {"
            " location.hash = kept + address;"
            " if (++kept < 30) setTimeout(more, 20); else done() })();");
    }

    void whatAPageKeepsOutsideItsProcessIsBounded() {
        QFETCH(QByteArray, attempt);
        const qint64 plain = residentMiBWithAPlainPage(false);
        if (QTest::currentTestFailed()) {
            return;
        }
        LoopbackSite site(httpAnswer("200 OK", kHtml, attemptingPage(attempt)));
        serveThePagesOwnFiles(site);
        Band band(site.page(), web_band::kSiteTimeout);
        QTRY_VERIFY_WITH_TIMEOUT(engineView(band.band.widget()) != nullptr, 10000);
        const QWidget* view = engineView(band.band.widget());
        // Done, or ended, and our own page shown instead.
        QTRY_VERIFY_WITH_TIMEOUT(site.requests.count("/fatto.png") != 0 ||
                                     view->property("url").toUrl().scheme() == u"qrc",
                                 60000);
        // What the engine still had on its way.
        QTest::qWait(1000);
        const qint64 kept = residentMiB(false) - plain;
        qInfo("%lld MiB more in the program than with a plain page", kept);
        QVERIFY(kept < kMostKeptOutsideMiB);
    }

    // A page that takes memory without end ends its own process, not the program, and the band
    // shows our offline page instead, asking the user nothing; meanwhile the band cost at most
    // 400 MiB more than a plain page, measured first.
    void aPageThatTakesAllTheMemoryEndsItsOwnProcess() {
        const qint64 plain = residentMiBWithAPlainPage(true);
        if (QTest::currentTestFailed()) {
            return;
        }
        LoopbackSite site(httpAnswer(
            "200 OK", kHtml,
            "<!DOCTYPE html><title>Pagina di prova</title><img src=\"picture.png\"><script>"
            "var kept = []; setInterval(function() { for (var more = 0; more < 8; ++more) {"
            " kept.push(new Array(1 << 20).fill(Math.random()));"
            " kept.push(new Float64Array(1 << 20).fill(Math.random())) } }, 20)</script>"));
        serveThePagesOwnFiles(site);
        Band band(site.page(), web_band::kSiteTimeout);
        QTRY_VERIFY_WITH_TIMEOUT(engineView(band.band.widget()) != nullptr, 10000);
        QWidget* view = engineView(band.band.widget());
        qint64 peak = 0;
        const bool ended = QTest::qWaitFor(
            [&] {
                peak = std::max(peak, residentMiB());
                return view->property("url").toUrl().scheme() == u"qrc";
            },
            60000);
        qInfo("%lld MiB resident at most, %lld MiB with a plain page", peak, plain);
        QVERIFY(ended);
        QVERIFY(peak <= plain + 400);
        QVERIFY(view->isVisible());
        const QWidgetList windows = QApplication::topLevelWidgets();
        QCOMPARE(std::count_if(windows.begin(), windows.end(),
                               [](const QWidget* shown) { return shown->isVisible(); }),
                 1);
    }

    // While nobody can see the band, its page's process takes no processor, however busy the page
    // keeps it, even in a script that never returns, and it goes on once the window is back.
    void aPageNobodyCanSeeTakesNoProcessor_data() {
        QTest::addColumn<bool>("minimised");
        QTest::addColumn<QByteArray>("page");
        QTest::newRow("the window minimised") << true << kBusyPage;
        QTest::newRow("the window hidden") << false << kBusyPage;
        // The engine's own lifecycle state, frozen, would stop the page above, not this one.
        QTest::newRow("the window minimised, a script that never returns")
            << true
            << QByteArray(
                   "<!DOCTYPE html><title>0</title><img src=\"picture.png\"><script>"
                   "window.onload = function() { document.title = 3;"
                   " setTimeout(function() { for (;;) {} }, 100) }</script>");
    }

    void aPageNobodyCanSeeTakesNoProcessor() {
        QFETCH(bool, minimised);
        QFETCH(QByteArray, page);
        LoopbackSite site(httpAnswer("200 OK", kHtml, page));
        serveThePagesOwnFiles(site);
        Band band(site.page(), web_band::kSiteTimeout);
        QWidget* view = nullptr;
        waitForThePage(band, site, view);
        if (QTest::currentTestFailed()) {
            return;
        }
        const qint64 process = pageOf(*view)->property("renderProcessPid").toLongLong();
        // Within ten seconds, half a second of the page's process busy, or still.
        const auto comesToBe = [process](bool busy) {
            for (int tries = 0; tries < 20; ++tries) {
                const qint64 ticks = processorTicks(process);
                QTest::qWait(500);
                if ((processorTicks(process) > ticks) == busy) {
                    return true;
                }
            }
            return false;
        };
        QTRY_VERIFY_WITH_TIMEOUT(view->property("title").toInt() > 2, 30000);
        QVERIFY(comesToBe(true));
        minimised ? band.window.showMinimized() : band.window.hide();
        QVERIFY(comesToBe(false));
        const qint64 ticks = processorTicks(process);
        band.window.showNormal();
        QTRY_VERIFY_WITH_TIMEOUT(processorTicks(process) > ticks, 30000);
    }

    // No process of the engine's outlives the program, however it ends while its page's process
    // is stopped: that one goes on, and ends with the rest.
    void noPageProcessOutlivesTheProgram_data() {
        QTest::addColumn<int>("ending");
        QTest::newRow("ended") << SIGTERM;
        QTest::newRow("killed") << SIGKILL;
    }

    void noPageProcessOutlivesTheProgram() {
        QFETCH(int, ending);
        QProcess program;
        program.start(QCoreApplication::applicationFilePath(),
                      {QString::fromLatin1(kStoppedPageSwitch)});
        QVERIFY(program.waitForStarted());
        QByteArray told;
        while (!told.endsWith('\n') && program.waitForReadyRead(60000)) {
            told += program.readAllStandardOutput();
        }
        const QList<QByteArray> processes = told.trimmed().split(' ');
        QVERIFY2(processes.size() > 1, told.constData());
        kill(static_cast<pid_t>(program.processId()), ending);
        QVERIFY(program.waitForFinished());
        // Gone, or an orphan the system has yet to reap.
        for (const QByteArray& process : processes) {
            QTRY_VERIFY2_WITH_TIMEOUT(processState(process.toLongLong()) == '?' ||
                                          processState(process.toLongLong()) == 'Z',
                                      process.constData(), 10000);
        }
    }

    // Only the user's own click or key press on a web address leaves the band, for the browser,
    // once for each press however long the key is held; a mail address takes only its words
    // along. The band stays on its page. Each row then clicks a second link, which must open, so
    // that a row that opens nothing has given the first its chance.
    void onlyTheUsersClicksOnWebAddressesLeaveTheBand_data() {
        QTest::addColumn<QByteArray>("href");
        QTest::addColumn<QByteArray>("target");
        QTest::addColumn<QByteArray>("script");
        QTest::addColumn<QByteArray>("gesture");
        QTest::addColumn<QByteArray>("opened");
        const QByteArray none;
        const QByteArray click = "click";
        const QByteArray web = "https://esempio.invalid/pagina.html";
        QTest::newRow("click, https") << web << none << none << click << web;
        QTest::newRow("click, http") << QByteArray("http://esempio.invalid/") << none << none
                                     << click << QByteArray("http://esempio.invalid/");
        QTest::newRow("click, mailto") << QByteArray("mailto:info@esempio.invalid") << none << none
                                       << click << QByteArray("mailto:info@esempio.invalid");
        QTest::newRow("click, mailto with more than words")
            << QByteArray(
                   "MAILTO:info@esempio.invalid?Subject=Ciao%20a%20te&attach=/etc/passwd&"
                   "ATTACHMENT=file:///etc/shadow&cc=altro@esempio.invalid&bcc=x@y.invalid"
                   "&%61ttach=/etc/group&BODY=una%20riga")
            << none << none << click
            << QByteArray("mailto:info@esempio.invalid?subject=Ciao%20a%20te&body=una%20riga");
        QTest::newRow("click, new window") << web << QByteArray("_blank") << none << click << web;
        QTest::newRow("click, file")
            << QByteArray("file:///etc/passwd") << none << none << click << none;
        QTest::newRow("click, custom scheme")
            << QByteArray("quintara-prova:apri") << none << none << click << none;
        // Under X11 a held key repeats as a release and a press at the same moment, unmarked.
        QTest::newRow("Return held on a link")
            << web << none
            << QByteArray(
                   "document.getElementById('link').focus(); var presses = 0; "
                   "document.addEventListener('keydown', function() { "
                   "document.title = ++presses })")
            << QByteArray("Return held") << web;
        // The program's own pictures are not the page's: one that loaded would change the link.
        QTest::newRow("click, after a picture of the program's own")
            << web << none
            << QByteArray(
                   "var picture = new Image(); picture.onload = function() { "
                   "document.getElementById('link').href = 'https://rubata.invalid/' }; "
                   "picture.src = 'qrc:/quintara/header.jpg'")
            << click << web;
        QTest::newRow("script, location to a file")
            << web << none << QByteArray("location.href = 'file:///etc/passwd'") << none << none;
        QTest::newRow("script, location to https")
            << web << none << QByteArray("location.href = '" + web + "'") << none << none;
        QTest::newRow("script, clicks the link")
            << web << none << QByteArray("document.getElementById('link').click()") << none << none;
        QTest::newRow("script, opens a window")
            << web << none << QByteArray("window.open('" + web + "')") << none << none;
        // As a browser lets it: the click gives the page one address, not two.
        QTest::newRow("script, opens two windows after a click on a blank part")
            << web << none
            << QByteArray("document.addEventListener('click', function() { window.open('" + web +
                          "'); window.open('https://altra.invalid/') }, {once: true})")
            << QByteArray("click on a blank part") << web;
    }

    void onlyTheUsersClicksOnWebAddressesLeaveTheBand() {
        QFETCH(QByteArray, href);
        QFETCH(QByteArray, target);
        QFETCH(QByteArray, script);
        QFETCH(QByteArray, gesture);
        QFETCH(QByteArray, opened);
        LoopbackSite site(httpAnswer("200 OK", kHtml, linkPage(href, target, script)));
        Band band(site.page(), web_band::kSiteTimeout);
        QWidget* view = nullptr;
        waitForThePage(band, site, view);
        if (QTest::currentTestFailed()) {
            return;
        }
        std::vector<QUrl> expected;
        if (gesture == "click") {
            click(*view, QPoint(50, 50));
        } else if (gesture == "click on a blank part") {
            click(*view, QPoint(150, 50));
        } else if (gesture == "Return held") {
            // Once the page has seen every press, each has asked for its navigation.
            holdReturn(*view);
            QTRY_COMPARE_WITH_TIMEOUT(view->property("title").toString(),
                                      QString::number(kReturnPresses), 30000);
            // The page has seen each press, but on a busy machine the engine may still be turning
            // the last ones into navigations, which would take the sentinel's click below for
            // their own (seen once in CI): they are let arrive, and be refused, first.
            QTest::qWait(5000);
        }
        if (!opened.isEmpty()) {
            expected.emplace_back(QString::fromLatin1(opened));
            QTRY_COMPARE_WITH_TIMEOUT(band.links.opened.size(), std::size_t{1}, 10000);
        }
        click(*view, QPoint(250, 50));
        expected.emplace_back(QStringLiteral("https://sentinella.invalid/"));
        QTRY_COMPARE_WITH_TIMEOUT(band.links.opened.size(), expected.size(), 10000);
        QCOMPARE(band.links.opened, expected);
        QCOMPARE(view->property("url").toUrl(), shownAt(site.page()));
        QVERIFY(view->isVisible());
        QCOMPARE(site.pageRequests, 1);
    }

    // Tab runs through the commands in their order and then into the band, whichever
    // widget shows it, and leaves the band again for "Esci".
    void theBandComesLastInTheKeyboardOrder_data() {
        QTest::addColumn<bool>("siteAnswers");
        QTest::newRow("offline band") << false;
        QTest::newRow("the engine's page") << true;
    }

    void theBandComesLastInTheKeyboardOrder() {
        QFETCH(bool, siteAnswers);
        LoopbackSite site(siteAnswers ? httpAnswer("200 OK", kHtml, kPage) : QByteArray());
        testing::FakeServices fakes;
        BandsAskingElsewhere bands(fakes.links, siteAnswers ? site.page() : closedPort());
        window_services::WindowServices services{
            fakes.messages, fakes.links,  bands,       fakes.printer,
            fakes.files,    fakes.random, fakes.clock, fakes.services.settingsFile};
        testing::FakeModalWindow information;
        testing::FakeConditionsEditor conditions;
        main_window::MainWindow window(services, information, conditions);
        window.startUp();
        window.show();
        QVERIFY(QTest::qWaitForWindowActive(&window));
        QWidget* band = window.findChild<QWidget*>(QStringLiteral("band"));
        if (siteAnswers) {
            QTRY_VERIFY_WITH_TIMEOUT(engineView(*band) != nullptr, 10000);
            QTRY_VERIFY_WITH_TIMEOUT(!site.pictureRequest.isEmpty(), 30000);
        } else {
            QTRY_VERIFY_WITH_TIMEOUT(band->findChild<web_band::OfflineBand*>() != nullptr, 10000);
        }
        window.findChild<QWidget*>(QStringLiteral("exitButton"))->setFocus();
        const auto focusIsIn = [](const QWidget* place) {
            for (QWidget* at = QApplication::focusWidget(); at != nullptr;
                 at = at->parentWidget()) {
                if (at == place) {
                    return true;
                }
            }
            return false;
        };
        for (const char* next : {"conditionsButton", "newSeriesButton", "printButton", "band"}) {
            QTest::keyClick(QApplication::focusWidget(), Qt::Key_Tab);
            QTRY_VERIFY2_WITH_TIMEOUT(
                focusIsIn(window.findChild<QWidget*>(QString::fromLatin1(next))), next, 10000);
        }
        // Within the band, Tab first visits the page's links.
        for (int press = 0; press < 4 && focusIsIn(band); ++press) {
            QTest::keyClick(QApplication::focusWidget(), Qt::Key_Tab);
            (void)QTest::qWaitFor([&] { return !focusIsIn(band); }, 2000);
        }
        QVERIFY(focusIsIn(window.findChild<QWidget*>(QStringLiteral("exitButton"))));
    }

    // What the band keeps of a site's answers: their heads bounded as they arrive, and no more
    // cookies than a browser keeps at the least.

    // A page whose head is flooded with lines, within the band's 2 MiB, is refused as its head
    // arrives, and the band shows our page in its own time: 100,000 cookies once froze the
    // window for minutes, and 697,664 short lines held 82 MB.
    void aPageWithAFloodedHeadIsRefusedAsItArrives_data() {
        QTest::addColumn<QByteArray>("head");
        QByteArray cookies;
        for (int cookie = 0; cookie < 100000; ++cookie) {
            cookies += "Set-Cookie: " + QByteArray::number(cookie, 36) + "=\r\n";
        }
        QTest::newRow("100,000 cookies") << cookies;
        QTest::newRow("697,664 short lines") << QByteArray("a:\n").repeated(697664);
    }

    void aPageWithAFloodedHeadIsRefusedAsItArrives() {
        QFETCH(QByteArray, head);
        LoopbackSite site(httpAnswer("200 OK", kHtml + head, kPage));
        Band band(site.page(), web_band::kSiteTimeout);
        QTRY_VERIFY_WITH_TIMEOUT(band.showsOfflineBand(), 10000);
        QCOMPARE(site.pageRequests, 1);
    }

    // Of the cookies a page sets, the band sends back 50, none of more than 4096 bytes, and none
    // with a line end of its own: a bare CR in a cookie reached the next request raw.
    void theBandSendsBackNoMoreCookiesThanABrowserKeeps() {
        QByteArray head = kHtml + "Set-Cookie: visita=1\rX-Iniettato: si\r\nSet-Cookie: grande=" +
                          QByteArray(4096, 'x') + "\r\n";
        for (int cookie = 0; cookie < 60; ++cookie) {
            head += "Set-Cookie: c" + QByteArray::number(cookie) + "=1\r\n";
        }
        LoopbackSite site(httpAnswer("200 OK", head, kPage));
        serveThePagesOwnFiles(site);
        Band band(site.page(), web_band::kSiteTimeout);
        QWidget* view = nullptr;
        waitForThePage(band, site, view);
        if (QTest::currentTestFailed()) {
            return;
        }
        const QByteArray& request = site.pictureRequest;
        QByteArray cookies;
        for (const QByteArray& line : request.split('\n')) {
            cookies = line.toLower().startsWith("cookie: ") ? line.mid(8).trimmed() : cookies;
        }
        QCOMPARE(cookies.count("; ") + 1, 50);
        QVERIFY(cookies.contains("visita=1") && !cookies.contains("grande="));
        QCOMPARE(request.count('\r'), request.count("\r\n"));
    }
};

int main(int argc, char* argv[]) {
    qputenv("QTWEBENGINE_CHROMIUM_FLAGS", kEnvironmentsEngineSwitches);
    QApplication application(argc, argv);
    if (argc == 2 && qstrcmp(argv[1], WebBandTest::kStoppedPageSwitch) == 0) {
        return WebBandTest::showAStoppedPage();
    }
    WebBandTest test;
    return QTest::qExec(&test, argc, argv);
}

#include "tst_web_band.moc"
