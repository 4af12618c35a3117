// The reference program of the benchmark: the least a Qt Widgets messenger must do before it
// can be heard on the network. It shows one window, binds the listening and the sending port
// the way the messenger does and broadcasts one announcement-sized datagram, then waits. It
// holds no timers, so whatever it costs while idle is the toolkit's own share.
//
// Each of the first ten message-like datagrams (starting with "[") opens one plain window of a
// message window's size: the message in a read-only text box, a box for the answer and two
// buttons. It prints "window N" once the window is shown, so that the benchmark can take the
// memory of ten windows on screen against the messenger's ten message windows.
#include <QApplication>
#include <QHostAddress>
#include <QLabel>
#include <QPlainTextEdit>
#include <QPushButton>
#include <QScreen>
#include <QTextEdit>
#include <QUdpSocket>
#include <QVBoxLayout>

#include <cstdio>
#include <memory>
#include <vector>

namespace
{
constexpr int kMaxWindows = 10;

std::unique_ptr<QWidget> plainWindow(const QString &message)
{
    auto window = std::make_unique<QWidget>();
    auto *layout = new QVBoxLayout(window.get());
    auto *shown = new QTextEdit(window.get());
    shown->setReadOnly(true);
    shown->setPlainText(message);
    layout->addWidget(shown, 3);
    layout->addWidget(new QPlainTextEdit(window.get()), 2);
    layout->addWidget(new QPushButton(QStringLiteral("Send"), window.get()));
    layout->addWidget(new QPushButton(QStringLiteral("Close"), window.get()));
    // The size of a message window: 5235 x 6855 twips and a little more (369 x 497 at 96 dpi).
    const QScreen *screen = QGuiApplication::primaryScreen();
    const double dpi = screen ? screen->logicalDotsPerInch() : 96.0;
    window->resize(int(5235 * dpi / 1440) + 20, int(6855 * dpi / 1440) + 40);
    return window;
}
} // namespace

int main(int argc, char *argv[])
{
    QApplication app(argc, argv);
    QLabel window(QStringLiteral("bare Qt"));
    window.resize(320, 200);
    window.show();

    QUdpSocket listening;
    QUdpSocket sending;
    const auto mode = QAbstractSocket::DontShareAddress;
    if (!listening.bind(QHostAddress::AnyIPv4, 4111, mode) ||
        !sending.bind(QHostAddress::AnyIPv4, 4112, mode)) {
        std::fprintf(stderr, "bare_qt: cannot bind the ports\n");
        return 1;
    }
    std::vector<std::unique_ptr<QWidget>> windows;
    // Arrivals are read as a messenger's listening socket would take them; the first ten
    // messages each open a window.
    QObject::connect(&listening, &QUdpSocket::readyRead, &listening, [&listening, &windows] {
        while (listening.hasPendingDatagrams()) {
            QByteArray data(int(qMax<qint64>(listening.pendingDatagramSize(), 0)), '\0');
            if (listening.readDatagram(data.data(), data.size()) < 0)
                break;
            if (!data.startsWith('[') || windows.size() >= kMaxWindows)
                continue;
            windows.push_back(plainWindow(QString::fromLatin1(data)));
            windows.back()->show();
            std::printf("window %d\n", int(windows.size()));
            std::fflush(stdout);
        }
    });
    const QByteArray hello = QByteArrayLiteral("***[BENCH\\BARE]=BARE QT");
    if (sending.writeDatagram(hello, QHostAddress::Broadcast, 4111) != hello.size()) {
        std::fprintf(stderr, "bare_qt: cannot broadcast\n");
        return 1;
    }
    return app.exec();
}
