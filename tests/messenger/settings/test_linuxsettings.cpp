// vtmessenger.conf: what a hand-written file gives the messenger, what it leaves out and says
// so, and that a save keeps what it does not own.
#include "messenger/settings/linuxsettings.h"

#include <QFile>
#include <QTemporaryDir>
#include <QTest>

// Each slot reads or writes a LinuxSettings through files in one temporary folder that lives for
// the whole run, so every test starts from whatever file `write` last put there.
class TestLinuxSettings : public QObject
{
    Q_OBJECT

private:
    // Created when the test object is built and removed with it; every `write` lands on the same
    // file name inside it, and Truncate keeps one row's text from leaking into the next.
    QTemporaryDir folder_;

    // Writes the bytes to the standard config path inside the folder and returns that path for
    // `load` or `save`; qFatal stops the whole run, because no test could mean anything if the
    // file cannot be written.
    QString write(const QByteArray &text)
    {
        const QString file = LinuxSettings::path(folder_.path());
        QFile out(file);
        if (!out.open(QIODevice::WriteOnly | QIODevice::Truncate))
            qFatal("cannot write %s", qPrintable(file));
        out.write(text);
        return file;
    }

private Q_SLOTS:
    // A file that does not exist is not a problem: the loader returns port 4113, no targets and an
    // empty problem list.
    void missingFileGivesDefaults()
    {
        const LinuxSettings settings = LinuxSettings::load(folder_.filePath("none.conf"));
        QCOMPARE(settings.deskPort, 4113);
        QVERIFY(settings.extraTargets.isEmpty());
        QVERIFY(settings.problems.isEmpty());
    }

    // Each row gives the file text, the expected port and targets, and how many problems the
    // loader lists; each rejected value adds one entry.
    void handWrittenFile_data()
    {
        QTest::addColumn<QByteArray>("text");
        QTest::addColumn<int>("deskPort");
        QTest::addColumn<QStringList>("targets");
        QTest::addColumn<int>("problems");

        QTest::newRow("both keys") << QByteArray("[network]\ndesk-port=5000\n"
                                                 "extra-targets=192.168.2.255, 10.0.0.7\n")
                                   << 5000 << QStringList{"192.168.2.255", "10.0.0.7"} << 0;
        // Zero is accepted as a port as written, with no problem, rather than being replaced by
        // 4113.
        QTest::newRow("channel off")
            << QByteArray("[network]\ndesk-port=0\n") << 0 << QStringList{} << 0;
        QTest::newRow("one target") << QByteArray("[network]\nextra-targets=10.1.2.3\n") << 4113
                                    << QStringList{"10.1.2.3"} << 0;
        // 70000 is above 65535, so the port falls back to 4113 and one problem is listed.
        QTest::newRow("port too large")
            << QByteArray("[network]\ndesk-port=70000\n") << 4113 << QStringList{} << 1;
        QTest::newRow("port not a number")
            << QByteArray("[network]\ndesk-port=abc\n") << 4113 << QStringList{} << 1;
        QTest::newRow("names and bad addresses left out")
            << QByteArray("[network]\nextra-targets=pc7.office, 10.0.0.256, 10.0.0.1, "
                          "255.255.255.255, 0.0.0.0, 1.2.3\n")
            << 4113 << QStringList{"10.0.0.1"} << 5;
        QTest::newRow("leading zeros and repeats")
            << QByteArray("[network]\nextra-targets=010.000.000.001, 10.0.0.1\n") << 4113
            << QStringList{"10.0.0.1"} << 0;
        // Bytes that are not INI at all leave every default in place and list no problem: only bad
        // values are reported, not unreadable lines.
        QTest::newRow("garbage file")
            << QByteArray("\x01\x02 not ini at all \xff\n") << 4113 << QStringList{} << 0;
    }

    void handWrittenFile()
    {
        QFETCH(QByteArray, text);
        QFETCH(int, deskPort);
        QFETCH(QStringList, targets);
        QFETCH(int, problems);

        const LinuxSettings settings = LinuxSettings::load(write(text));
        QCOMPARE(settings.deskPort, deskPort);
        QCOMPARE(settings.extraTargets, targets);
        QCOMPARE(settings.problems.size(), problems);
    }

    // Rows give the expected per-file and per-offer megabyte limits, the file count and the number
    // of problems; without a [files] section the limits stay 2048, 4096 and 20.
    void fileLimits_data()
    {
        QTest::addColumn<QByteArray>("text");
        QTest::addColumn<qint64>("fileMb");
        QTest::addColumn<qint64>("offerMb");
        QTest::addColumn<int>("files");
        QTest::addColumn<int>("problems");
        QTest::newRow("defaults") << QByteArray("[network]\ndesk-port=4113\n") << qint64(2048)
                                  << qint64(4096) << 20 << 0;
        QTest::newRow("set") << QByteArray("[files]\nmax-file-mb=10\nmax-offer-mb=30\n"
                                           "max-files=3\n")
                             << qint64(10) << qint64(30) << 3 << 0;
        // Zero, a negative number and a word are each rejected: three defaults and three problems.
        QTest::newRow("zero, negative, too many, words")
            << QByteArray("[files]\nmax-file-mb=0\nmax-offer-mb=-5\nmax-files=abc\n")
            << qint64(2048) << qint64(4096) << 20 << 3;
        // 99999999999 MB and 1001 files are both past their bounds, so both take defaults and two
        // problems are listed.
        QTest::newRow("over the bounds")
            << QByteArray("[files]\nmax-file-mb=99999999999\nmax-files=1001\n") << qint64(2048)
            << qint64(4096) << 20 << 2;
    }
    void fileLimits()
    {
        QFETCH(QByteArray, text);
        QFETCH(qint64, fileMb);
        QFETCH(qint64, offerMb);
        QFETCH(int, files);
        QFETCH(int, problems);
        const LinuxSettings settings = LinuxSettings::load(write(text));
        QCOMPARE(settings.maxFileMb, fileMb);
        QCOMPARE(settings.maxOfferMb, offerMb);
        QCOMPARE(settings.maxFiles, files);
        QCOMPARE(settings.problems.size(), problems);
    }

    void tooManyTargetsAreCutAndReported()
    {
        QStringList written;
        for (int i = 1; i <= LinuxSettings::maxExtraTargets + 3; ++i)
            written << QStringLiteral("10.0.%1.%2").arg(i / 200).arg(i % 200 + 1);
        const LinuxSettings settings = LinuxSettings::load(
            write("[network]\nextra-targets=" + written.join(", ").toLatin1() + "\n"));
        // The first maxExtraTargets addresses are kept in file order, and each of the three cut
        // ones counts one problem.
        QCOMPARE(settings.extraTargets, written.mid(0, LinuxSettings::maxExtraTargets));
        QCOMPARE(settings.problems.size(), 3);
    }

    // The file holds keys the settings type does not set, including a passphrase with a comma, so
    // a save has to merge into the file rather than replace it.
    void saveReadsBackAndKeepsOtherKeys()
    {
        const QString file = write("[files]\nmax-size=100\n[network]\nfuture-key=yes\n"
                                   "[desks]\npassphrase=Blue teeth, 7 chairs\n");
        // Only the port and targets are set; everything else keeps its constructed value.
        LinuxSettings settings;
        settings.deskPort = 4200;
        settings.extraTargets = {"192.168.7.255", "10.9.8.7"};
        QVERIFY(settings.save(file));

        const LinuxSettings back = LinuxSettings::load(file);
        QCOMPARE(back.deskPort, 4200);
        QCOMPARE(back.extraTargets, settings.extraTargets);
        // Read, never written by the program: a save keeps it as the office wrote it.
        QCOMPARE(back.passphrase, QStringLiteral("Blue teeth, 7 chairs"));
        QVERIFY(back.problems.isEmpty());
        QFile in(file);
        QVERIFY(in.open(QIODevice::ReadOnly));
        const QByteArray text = in.readAll();
        // The unknown keys are checked in the raw text, since nothing loaded exposes them.
        QVERIFY2(text.contains("max-size=100"), text.constData());
        QVERIFY2(text.contains("future-key=yes"), text.constData());
    }

    void saveToUnwritablePlaceFails()
    {
        // A file where the folder should be: even root cannot write below it.
        const QString blocker = write("not a folder");
        LinuxSettings settings;
        QString error;
        // The parent path is a regular file, so the open fails whatever the permissions; `save`
        // must return false and fill in the error text.
        QVERIFY(!settings.save(blocker + "/vtmessenger.conf", &error));
        QVERIFY(!error.isEmpty());
    }
};

// Builds main() without a QApplication; the .moc include is needed because the Q_OBJECT class is
// declared in this .cpp.
QTEST_APPLESS_MAIN(TestLinuxSettings)
#include "test_linuxsettings.moc"
