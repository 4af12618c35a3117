// The reference program of the benchmark: the least a Qt Widgets messenger must do before it
// can be heard on the network. It shows one window, binds the listening and the sending port
// the way the messenger does and broadcasts one announcement-sized datagram, then waits. It
// holds no timers, so whatever it costs while idle is the toolkit's own share.
#include <QApplication>
#include <QHostAddress>
#include <QLabel>
#include <QUdpSocket>

#include <cstdio>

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
    // Arrivals are read and dropped, as a messenger's listening socket would take them.
    QObject::connect(&listening, &QUdpSocket::readyRead, &listening, [&listening] {
        while (listening.hasPendingDatagrams())
            if (listening.readDatagram(nullptr, 0) < 0)
                break;
    });
    const QByteArray hello = QByteArrayLiteral("***[BENCH\\BARE]=BARE QT");
    if (sending.writeDatagram(hello, QHostAddress::Broadcast, 4111) != hello.size()) {
        std::fprintf(stderr, "bare_qt: cannot broadcast\n");
        return 1;
    }
    return app.exec();
}
