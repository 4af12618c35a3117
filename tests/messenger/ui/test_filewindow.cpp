// The window of a file offer as the colleague meets it: who sends what, "Save" starts the
// transfer and shows the progress, "Decline" answers and closes, and the end of the
// transfer shows what became of it ("Open folder" once saved). The transfers are driven
// step by step, as the channel would hand them over.
#include "messenger/ui/files/filewindow.h"

#include <QApplication>
#include <QCryptographicHash>
#include <QLabel>
#include <QPointer>
#include <QProgressBar>
#include <QPushButton>
#include <QTemporaryDir>
#include <QTest>

namespace
{
// The one peer of every test: fed steps claim to come from it, and senderSeesTheEnd also sends to
// it, so an answer stepped in under it reaches the same transfer.
const QString kAlice = QStringLiteral("[PC1\\ALICE]");

// A FileTransfers with a throwaway download folder whose outgoing steps are parsed back into
// answers, so a test can check what was sent. The backlog hook answers 0 for every peer.
struct Desk {
    QTemporaryDir root;
    QList<FileWire> answers;
    quint64 lastId = 0; // the id of the last step sent
    std::unique_ptr<FileTransfers> files;
    Desk()
    {
        FileTransfers::Config c;
        c.downloadFolder = root.filePath(QStringLiteral("Downloads"));
        // Every outgoing step is reported as sent (true); a step that does not parse is still
        // reported sent but is not added to answers.
        c.send = [this](const QString &, quint64 id, const QByteArray &step) {
            lastId = id;
            FileWire w;
            if (FileWire::parse(step, &w))
                answers << w;
            return true;
        };
        c.backlog = [](const QString &) { return qint64(0); };
        files = std::make_unique<FileTransfers>(c);
    }
    // Every fed step carries the same id, 5, so the offer, chunks and end of one test belong to
    // one incoming transfer.
    void feed(const FileWire &w) { files->step(kAlice, 5, w.encode()); }
};

// Finds a descendant by object name and returns null when none matches, so a misnamed control
// fails with a crash at the dereference.
template <typename T> T *child(QWidget *w, const char *name)
{
    return w->findChild<T *>(QLatin1String(name));
}
} // namespace

class TestFileWindow : public QObject
{
    Q_OBJECT
private Q_SLOTS:
    void saveShowsProgressThenOpenFolder()
    {
        Desk d;
        quint64 key = 0;
        QList<FileWire::File> list;
        connect(d.files.get(), &FileTransfers::offered, this,
                [&](quint64 k, const QString &, const QString &, const QList<FileWire::File> &l) {
                    key = k;
                    list = l;
                });
        // The angle brackets in the name show the label escapes HTML: it must read "&lt;1&gt;". A
        // size of 2 * 1024 * 1024 must read "2.0 MB".
        d.feed(FileWire::offer({{"scan <1>.pdf", 2 * 1024 * 1024}}));
        QVERIFY(key);
        FileWindow window(*d.files, key, true, "ALICE", list);
        // The window lives on the stack, so deletion on close is turned off.
        window.setAttribute(Qt::WA_DeleteOnClose, false);
        window.showQuietly();
        QVERIFY(
            child<QLabel>(&window, "fileNames")->text().contains("scan &lt;1&gt;.pdf (2.0 MB)"));
        QVERIFY(child<QLabel>(&window, "fileFrom")->text().contains("ALICE"));
        QVERIFY(child<QPushButton>(&window, "fileSave")->isVisible());
        QVERIFY(!child<QProgressBar>(&window, "fileProgress")->isVisible());

        QTest::mouseClick(child<QPushButton>(&window, "fileSave"), Qt::LeftButton);
        QCOMPARE(d.answers.last().kind, FileWire::Kind::Accept);
        QVERIFY(child<QPushButton>(&window, "fileCancel")->isVisible());
        const QByteArray mb(1024 * 1024, 'x');
        // After 1 MB of 2 MB has arrived, the bar reads 500 and the status begins "1.0 MB of 2.0
        // MB".
        d.feed(FileWire::chunk(0, 0, mb));
        QCOMPARE(child<QProgressBar>(&window, "fileProgress")->value(), 500);
        QVERIFY(child<QLabel>(&window, "fileStatus")->text().startsWith("1.0 MB of 2.0 MB"));
        d.feed(FileWire::chunk(0, mb.size(), mb));
        // The end step carries the SHA-256 of both chunks joined, so the receiver answers Saved
        // and the window offers "Open folder".
        d.feed(FileWire::end(0, QCryptographicHash::hash(mb + mb, QCryptographicHash::Sha256)));
        QCOMPARE(d.answers.last().kind, FileWire::Kind::Saved);
        QVERIFY(child<QPushButton>(&window, "fileOpenFolder")->isVisible());
        QVERIFY(!child<QPushButton>(&window, "fileCancel")->isVisible());
        QVERIFY(child<QLabel>(&window, "fileStatus")->text().startsWith("Saved"));
    }

    void declineAnswersAndCloses()
    {
        Desk d;
        quint64 key = 0;
        // The slot takes only the first argument of offered; Qt drops the rest.
        connect(d.files.get(), &FileTransfers::offered, this, [&](quint64 k) { key = k; });
        d.feed(FileWire::offer({{"a.txt", 1}}));
        // Held by QPointer because Decline closes the window, and its own deletion on close, which
        // the other tests turn off, deletes it; QTRY_VERIFY then waits for the pointer to become
        // null.
        QPointer<FileWindow> window = new FileWindow(*d.files, key, true, "ALICE", {{"a.txt", 1}});
        window->showQuietly();
        QTest::mouseClick(child<QPushButton>(window, "fileDecline"), Qt::LeftButton);
        QCOMPARE(d.answers.last().kind, FileWire::Kind::Decline);
        QTRY_VERIFY(!window);
        QCOMPARE(d.files->active(), 0);
    }

    // A default FileWire stands for "no answer". The test tells it apart by its kind, Offer.
    void senderSeesTheEnd_data()
    {
        QTest::addColumn<FileWire>("answer");
        QTest::addColumn<QString>("status");
        QTest::newRow("declined") << FileWire::answer(FileWire::Kind::Decline) << "Declined";
        QTest::newRow("disk full at the colleague")
            << FileWire::answer(FileWire::Kind::Decline, FileWire::Reason::DiskFull)
            << "Failed: not enough disk space at the receiving desk";
        QTest::newRow("cancelled here") << FileWire() << "Cancelled";
    }
    void senderSeesTheEnd()
    {
        QFETCH(FileWire, answer);
        QFETCH(QString, status);
        Desk d;
        QTemporaryDir out;
        QFile f(out.filePath("a.txt"));
        QVERIFY(f.open(QIODevice::WriteOnly) && f.write("abc") == 3);
        f.close();
        QString why;
        // A key of 0 means the send was refused, with the reason in why.
        const quint64 key = d.files->send(kAlice, {f.fileName()}, &why);
        QVERIFY2(key, qPrintable(why));
        FileWindow window(*d.files, key, false, "ALICE", {{"a.txt", 3}});
        window.setAttribute(Qt::WA_DeleteOnClose, false);
        window.showQuietly();
        QVERIFY(child<QPushButton>(&window, "fileCancel")->isVisible());
        QVERIFY(!child<QPushButton>(&window, "fileSave")->isVisible());
        QVERIFY(child<QLabel>(&window, "fileStatus")->text().contains("answer"));
        if (answer.kind == FileWire::Kind::Offer) { // no answer: the person cancels
            QTest::mouseClick(child<QPushButton>(&window, "fileCancel"), Qt::LeftButton);
            QCOMPARE(d.answers.last().kind, FileWire::Kind::SenderStop);
        } else {
            // The answer is addressed with lastId, the id the outgoing offer went under, so it
            // ends that transfer.
            d.files->step(kAlice, d.lastId, answer.encode());
        }
        QCOMPARE(child<QLabel>(&window, "fileStatus")->text(), status);
        QVERIFY(!child<QPushButton>(&window, "fileCancel")->isVisible());
        QCOMPARE(d.files->active(), 0);
    }
};

QTEST_MAIN(TestFileWindow)
#include "test_filewindow.moc"
