// Where the shipped sound and help file are found: beside the executable (a build tree or a
// portable copy), else in the install's data folder relative to it.
#include "common/shippeddata.h"

#include <QDir>
#include <QFile>
#include <QTemporaryDir>
#include <QTest>

class TestShippedData final : public QObject
{
    Q_OBJECT
private Q_SLOTS:
    void file_data();
    void file();
    void folderIsTheInstallsShareFolder();
};

void TestShippedData::file_data()
{
    QTest::addColumn<QStringList>("present"); // paths under the root that hold tovik.wav
    QTest::addColumn<QString>("found");       // under the root; empty: not found

    QTest::newRow("installed") << QStringList{"usr/share/vtmessenger/tovik.wav"}
                               << "usr/share/vtmessenger/tovik.wav";
    QTest::newRow("beside the executable")
        << QStringList{"usr/bin/tovik.wav"} << "usr/bin/tovik.wav";
    QTest::newRow("beside wins") << QStringList{"usr/bin/tovik.wav",
                                                "usr/share/vtmessenger/tovik.wav"}
                                 << "usr/bin/tovik.wav";
    QTest::newRow("nowhere") << QStringList{} << QString();
    QTest::newRow("another program's share folder")
        << QStringList{"usr/share/other/tovik.wav"} << QString();
    // A folder of that name is no file.
    QTest::newRow("folder named like the file")
        << QStringList{"usr/share/vtmessenger/tovik.wav/x"} << QString();
}

void TestShippedData::file()
{
    QFETCH(QStringList, present);
    QFETCH(QString, found);
    QTemporaryDir root;
    QDir dir(root.path());
    QVERIFY(dir.mkpath(QStringLiteral("usr/bin")));
    for (const QString &path : present) {
        QVERIFY(dir.mkpath(QFileInfo(dir.filePath(path)).path()));
        QFile file(dir.filePath(path));
        QVERIFY(file.open(QIODevice::WriteOnly));
    }
    const QString result =
        ShippedData::file(QStringLiteral("tovik.wav"), dir.filePath(QStringLiteral("usr/bin")));
    QCOMPARE(result, found.isEmpty() ? QString() : dir.filePath(found));
}

void TestShippedData::folderIsTheInstallsShareFolder()
{
    QCOMPARE(ShippedData::folder(QStringLiteral("/opt/vt/bin")),
             QStringLiteral("/opt/vt/share/vtmessenger"));
}

QTEST_APPLESS_MAIN(TestShippedData)
#include "test_shippeddata.moc"
