// The steps of a file transfer as they travel, and the names a colleague's desk proposes: a
// step reads back as it was written, anything that does not fit its kind is rejected, and a
// proposed name never leads out of the download folder or hides there.
#include "messenger/desks/fileoffer.h"

#include <QDir>
#include <QTemporaryDir>
#include <QtTest>

class TestFileOffer : public QObject
{
    Q_OBJECT
private Q_SLOTS:
    void roundTrip_data()
    {
        QTest::addColumn<FileWire>("step");
        QTest::newRow("offer") << FileWire::offer(
            {{QString::fromUtf8("Überweisung Frau Müller.pdf"), 123456}, {"x", 0}});
        QTest::newRow("accept") << FileWire::answer(FileWire::Kind::Accept);
        QTest::newRow("decline busy")
            << FileWire::answer(FileWire::Kind::Decline, FileWire::Reason::Busy);
        QTest::newRow("chunk") << FileWire::chunk(3, (qint64(1) << 40) + 5, QByteArray(700, 'z'));
        QTest::newRow("end") << FileWire::end(65535, QByteArray(32, '\x01'));
        QTest::newRow("saved") << FileWire::saved(2);
        QTest::newRow("progress") << FileWire::progress(99);
        QTest::newRow("receiver stop")
            << FileWire::answer(FileWire::Kind::ReceiverStop, FileWire::Reason::DiskFull);
    }
    void roundTrip()
    {
        QFETCH(FileWire, step);
        const QByteArray bytes = step.encode();
        QVERIFY(!bytes.isEmpty());
        FileWire back;
        QVERIFY(FileWire::parse(bytes, &back));
        QCOMPARE(int(back.kind), int(step.kind));
        QCOMPARE(back.files.size(), step.files.size());
        for (int i = 0; i < step.files.size(); ++i) {
            QCOMPARE(back.files.at(i).name, step.files.at(i).name);
            QCOMPARE(back.files.at(i).size, step.files.at(i).size);
        }
        QCOMPARE(int(back.reason), int(step.reason));
        QCOMPARE(back.index, step.index);
        QCOMPARE(back.offset, step.offset);
        QCOMPARE(back.bytes, step.bytes);
        // Every cut short of the whole is rejected (a chunk's data may end anywhere).
        if (step.kind != FileWire::Kind::Chunk)
            for (qsizetype n = 0; n < bytes.size(); ++n)
                QVERIFY2(!FileWire::parse(bytes.left(n), &back), qPrintable(QString::number(n)));
    }

    void malformed_data()
    {
        QTest::addColumn<QByteArray>("payload");
        QTest::newRow("empty") << QByteArray();
        QTest::newRow("unknown kind") << QByteArray("\x0a", 1);
        QTest::newRow("offer of no files") << QByteArray("\x01\x00\x00", 3);
        QTest::newRow("offer with an empty name") << QByteArray("\x01\x00\x01\x00\x00"
                                                                "\0\0\0\0\0\0\0\x01",
                                                                13);
        QTest::newRow("offer with a negative size") << QByteArray("\x01\x00\x01\x00\x01"
                                                                  "a"
                                                                  "\xff\0\0\0\0\0\0\x01",
                                                                  14);
        QTest::newRow("offer with bytes after it") << QByteArray("\x01\x00\x01\x00\x01"
                                                                 "a"
                                                                 "\0\0\0\0\0\0\0\x01"
                                                                 "!",
                                                                 15);
        QTest::newRow("offer with a name over the bound")
            << QByteArray("\x01\x00\x01\x04\x01", 5) + QByteArray(1025, 'a') + QByteArray(8, '\0');
        QTest::newRow("chunk without data") << QByteArray("\x04\x00\x00"
                                                          "\0\0\0\0\0\0\0\0",
                                                          11);
        QTest::newRow("chunk at a negative offset") << QByteArray("\x04\x00\x00"
                                                                  "\x80\0\0\0\0\0\0\0"
                                                                  "d",
                                                                  12);
        QTest::newRow("end with a short checksum")
            << QByteArray("\x05\x00\x00", 3) + QByteArray(31, 'h');
        QTest::newRow("end with a long checksum")
            << QByteArray("\x05\x00\x00", 3) + QByteArray(33, 'h');
        QTest::newRow("accept with bytes after it") << QByteArray("\x02\x00", 2);
        QTest::newRow("decline with an unknown reason") << QByteArray("\x03\x63", 2);
    }
    void malformed()
    {
        QFETCH(QByteArray, payload);
        FileWire w;
        QVERIFY(!FileWire::parse(payload, &w));
    }

    void safeNames_data()
    {
        QTest::addColumn<QString>("proposed");
        QTest::addColumn<QString>("safe");
        QTest::newRow("plain") << "scan 0042.pdf"
                               << "scan 0042.pdf";
        QTest::newRow("valid UTF-8 kept")
            << QString::fromUtf8("Röntgen – 日本.png") << QString::fromUtf8("Röntgen – 日本.png");
        QTest::newRow("parent parts") << "../../etc/passwd"
                                      << "passwd";
        QTest::newRow("windows parts") << "C:\\Users\\x\\..\\report.doc"
                                       << "report.doc";
        QTest::newRow("ends in a separator") << "folder/"
                                             << "file";
        QTest::newRow("dot") << "."
                             << "file";
        QTest::newRow("dot dot") << ".."
                                 << "file";
        QTest::newRow("hidden") << ".bashrc"
                                << "bashrc";
        QTest::newRow("dots and blanks in turn") << ". . .bashrc"
                                                 << "bashrc";
        QTest::newRow("hidden behind a dropped character")
            << QString::fromUtf8("..\xaf .rc") << "rc";
        QTest::newRow("control characters") << "a\x01\nb\tc\x7f.txt"
                                            << "abc.txt";
        QTest::newRow("only control characters") << "\r\n"
                                                 << "file";
        QTest::newRow("spaces around") << "  memo.txt  "
                                       << "memo.txt";
        QTest::newRow("device name") << "CON"
                                     << "_CON";
        QTest::newRow("device name with extension") << "nul.txt"
                                                    << "_nul.txt";
        QTest::newRow("not a device name") << "console.txt"
                                           << "console.txt";
        QTest::newRow("replacement character (invalid UTF-8 on the wire)")
            << QString::fromUtf8("a\xff"
                                 "b")
            << "ab";
        QTest::newRow("bidi override kept visible")
            << QString::fromUtf8("x\u202egpj.exe") << QString::fromUtf8("x\u202egpj.exe");
    }
    void safeNames()
    {
        QFETCH(QString, proposed);
        QFETCH(QString, safe);
        QCOMPARE(FileNames::safe(proposed), safe);
    }

    void longNamesAreCutAtACharacter()
    {
        const QString name = FileNames::safe(QString(150, QChar(0x00e9)) + ".pdf");
        QVERIFY(name.toUtf8().size() <= 200);
        QVERIFY(name.toUtf8().size() >= 198);
        QCOMPARE(QString::fromUtf8(name.toUtf8()), name);
    }

    void takenNamesGetANumber()
    {
        QTemporaryDir dir;
        const auto touch = [&](const QString &n) {
            QFile f(QDir(dir.path()).filePath(n));
            return f.open(QIODevice::WriteOnly);
        };
        QCOMPARE(FileNames::unique(dir.path(), "scan.pdf"), QString("scan.pdf"));
        QVERIFY(touch("scan.pdf"));
        QCOMPARE(FileNames::unique(dir.path(), "scan.pdf"), QString("scan (2).pdf"));
        QVERIFY(touch("scan (2).pdf"));
        QCOMPARE(FileNames::unique(dir.path(), "scan.pdf"), QString("scan (3).pdf"));
        QVERIFY(touch("README"));
        QCOMPARE(FileNames::unique(dir.path(), "README"), QString("README (2)"));
        // A dangling link is taken too: a rename onto it would replace it.
        QVERIFY(QFile::link(dir.filePath("nowhere"), dir.filePath("memo.txt")));
        QCOMPARE(FileNames::unique(dir.path(), "memo.txt"), QString("memo (2).txt"));
    }
};

QTEST_GUILESS_MAIN(TestFileOffer)
#include "test_fileoffer.moc"
