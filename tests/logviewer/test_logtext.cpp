/*
 * Checks the text the viewer shows for a log's bytes. Each line end (CR LF, lone CR or lone LF)
 * becomes CR LF, a last line without an end gets one, and bytes are read as Windows-1252
 * characters. The file functions are tried on a real temporary file, including their failure on a
 * missing path and on a folder.
 */
#include "logviewer/logtext.h"

#include <QTemporaryDir>
#include <QTest>

class TestLogText : public QObject
{
    Q_OBJECT
private Q_SLOTS:
    void shownText_data();
    void shownText();
    void readsFiles();
};

void TestLogText::shownText_data()
{
    QTest::addColumn<QByteArray>("bytes");
    QTest::addColumn<QString>("text");

    QTest::newRow("empty file") << QByteArray() << QString();
    QTest::newRow("CR LF") << QByteArray("a\r\nb\r\n") << QStringLiteral("a\r\nb\r\n");
    QTest::newRow("no end on the last line")
        << QByteArray("a\r\nb") << QStringLiteral("a\r\nb\r\n");
    QTest::newRow("LF only") << QByteArray("a\nb\n") << QStringLiteral("a\r\nb\r\n");
    QTest::newRow("lone CR") << QByteArray("a\rb\r") << QStringLiteral("a\r\nb\r\n");
    // LF followed by CR counts as two line ends, so an empty line appears between a and b; only CR
    // followed by LF is a single end.
    QTest::newRow("LF CR is two ends") << QByteArray("a\n\rb") << QStringLiteral("a\r\n\r\nb\r\n");
    QTest::newRow("empty lines") << QByteArray("\r\n\r\n") << QStringLiteral("\r\n\r\n");
    QTest::newRow("cut in a line end") << QByteArray("a\r") << QStringLiteral("a\r\n");
    QTest::newRow("message entry")
        << QByteArray("12-08-25:03:04p:Msg from ANN\t\r\nhello\r\n---\r\n")
        << QStringLiteral("12-08-25:03:04p:Msg from ANN\t\r\nhello\r\n---\r\n");
    QTest::newRow("Windows-1252 letters")
        << QByteArray("caf\xe9 \x80 \x8a") << QStringLiteral("caf\u00e9 \u20ac \u0160\r\n");
    // Bytes that Windows-1252 leaves undefined, and control bytes including NUL, come through as
    // the same code point rather than being dropped or replaced.
    QTest::newRow("bytes that are no text")
        << QByteArray("\x00\x81\x8d\x1b", 4)
        << QString(QChar(0)) + QStringLiteral("\u0081\u008d\u001b\r\n");
}

void TestLogText::shownText()
{
    QFETCH(QByteArray, bytes);
    QFETCH(QString, text);
    QCOMPARE(LogText::fromBytes(bytes), text);
}

void TestLogText::readsFiles()
{
    QTemporaryDir dir;
    QVERIFY(dir.isValid());
    const QString path = dir.filePath(QStringLiteral("log080612103015.txt"));
    QFile file(path);
    QVERIFY(file.open(QIODevice::WriteOnly));
    file.write("one\ntwo");
    file.close();

    QString text;
    QVERIFY(LogText::read(path, &text));
    QCOMPARE(text, QStringLiteral("one\r\ntwo\r\n"));

    // A buffer that served a longer file before gives only the new file's bytes.
    QByteArray bytes(1000, 'x');
    QVERIFY(LogText::readBytes(path, &bytes));
    QCOMPARE(bytes, QByteArray("one\ntwo"));

    // read fails on a missing file, and readBytes fails on a path that is a folder.
    QVERIFY(!LogText::read(dir.filePath(QStringLiteral("gone.txt")), &text));
    QVERIFY(!LogText::readBytes(dir.path(), &bytes));
}

QTEST_APPLESS_MAIN(TestLogText)
#include "test_logtext.moc"
