// The requests of the control channel: what a client writes is read back the same, and every
// malformed line is refused with a reason, however it is broken.
#include "messenger/app/controlrequest.h"
#include "messenger/app/sessioncontrol.h"
#include "messenger/net/directory.h"
#include "messenger/settings/options.h"

#include <QTest>

// Registers ControlRequest as a meta-type, because test data travels in QVariant: without it,
// neither addColumn<ControlRequest> in roundTrip_data nor QFETCH in roundTrip would compile.
Q_DECLARE_METATYPE(ControlRequest)

class TestControlRequest : public QObject
{
    Q_OBJECT

private Q_SLOTS:
    // `--list` after a host took Anna's display name: both identities are listed under the
    // name, so a script that reads the list cannot take the thief's for hers.
    void listShowsEveryIdentityOfAName()
    {
        Options options;
        options.displayName = QStringLiteral("ME");
        // The directory is built from options whose own display name is "ME", so none of the
        // colleagues below is the desk itself.
        Directory directory(options);
        // Five presences, each of which must be accepted: "***[PC7\\ANNA]=ANNA" comes twice, and
        // PC7\ANNA also comes once under another name. The expected rows below still hold just one
        // row for PC7\ANNA.
        for (const char *presence :
             {"***[PC7\\ANNA]=ANNA", "***[PC7\\ANNA]=ZZANNA", "***[EVIL\\X]=ANNA",
              "***[PC7\\ANNA]=ANNA", "**-[PC2\\BOB]=BOB"})
            QVERIFY(directory.handlePresence(QString::fromLatin1(presence)));
        // The names shown in the list rows are these visible names ("Anna", "Bob"), not the
        // upper-case names the presences carry.
        directory.setVisibleUsers({QStringLiteral("Anna"), QStringLiteral("Bob")});
        // The list is read back as a client would read it; complete is true only when the closing
        // status line arrived.
        const ControlReply::Parsed reply =
            ControlReply::parse(SessionControl::listUsers(directory));
        QVERIFY(reply.complete);
        const QList<QStringList> expected{
            {QStringLiteral("user"), QStringLiteral("Anna"), QStringLiteral("EVIL\\X")},
            {QStringLiteral("user"), QStringLiteral("Anna"), QStringLiteral("PC7\\ANNA")},
            {QStringLiteral("user"), QStringLiteral("Bob"), QStringLiteral("PC2\\BOB")}};
        // The comparison is ordered: EVIL\X was heard after PC7\ANNA yet is expected first, and
        // both sit under the one name Anna.
        QCOMPARE(reply.rows, expected);
    }

    void roundTrip_data()
    {
        QTest::addColumn<ControlRequest>("request");
        // Builds a Send request; an empty to-list or an empty group leaves that key unset, and all
        // is set only where asked.
        auto send = [](QStringList to, QString group, bool all, QString text) {
            ControlRequest r;
            r.command = ControlRequest::Command::Send;
            r.message.to = std::move(to);
            r.message.group = std::move(group);
            r.message.all = all;
            r.message.text = std::move(text);
            return r;
        };
        auto plain = [](ControlRequest::Command command) {
            ControlRequest r;
            r.command = command;
            return r;
        };
        QTest::newRow("list") << plain(ControlRequest::Command::List);
        QTest::newRow("groups") << plain(ControlRequest::Command::Groups);
        QTest::newRow("raise") << plain(ControlRequest::Command::Raise);
        QTest::newRow("to two, blanks and breaks")
            << send({QStringLiteral("Bob Stone"), QStringLiteral("PC3\\CARL")}, {}, false,
                    QStringLiteral("two\r\nlines = 100% & more"));
        QTest::newRow("group, wide characters")
            << send({}, QStringLiteral("Front desk"), false, QStringLiteral("Łódź ☃ 5€"));
        // The text is exactly MaxTextChars long, the most that is allowed. Each 'é' takes two
        // bytes in UTF-8, so the line-length check in roundTrip is pressed harder than with ASCII.
        QTest::newRow("all, longest text")
            << send({}, {}, true, QString(ControlRequest::MaxTextChars, u'é'));
        ControlRequest files = send({QStringLiteral("Bob")}, {}, false, {});
        files.command = ControlRequest::Command::SendFile;
        // Absolute paths with a blank, '=', '%' and non-ASCII letters must survive encoding;
        // relative paths are refused in malformed_data.
        files.files = QStringList{QStringLiteral("/home/ann/Scans/referral 7 = 100%.pdf"),
                                  QStringLiteral("/tmp/Łódź.png")};
        QTest::newRow("files to a name") << files;
        // The same request is reused: the name is dropped and a group is set, so the second row
        // sends the files to a group.
        files.message.to.clear();
        files.message.group = QStringLiteral("Back office");
        QTest::newRow("files to a group") << files;
    }
    void roundTrip()
    {
        QFETCH(ControlRequest, request);
        // The line must end in exactly one LF, with at most MaxLineBytes before it.
        const QByteArray line = request.toLine();
        QVERIFY(line.endsWith('\n'));
        QCOMPARE(line.count('\n'), 1);
        QVERIFY(line.size() <= ControlRequest::MaxLineBytes + 1);
        // parse takes the line without its LF, which is why chopped(1) is used here.
        const ControlRequest::Parsed parsed = ControlRequest::parse(line.chopped(1));
        QVERIFY2(parsed.request, qPrintable(parsed.error));
        QCOMPARE(int(parsed.request->command), int(request.command));
        QCOMPARE(parsed.request->message.to, request.message.to);
        QCOMPARE(parsed.request->message.group, request.message.group);
        QCOMPARE(parsed.request->message.all, request.message.all);
        QCOMPARE(parsed.request->message.text, request.message.text);
        QCOMPARE(parsed.request->files, request.files);
        // A CR before the LF is taken too.
        QVERIFY(ControlRequest::parse(line.chopped(1) + '\r').request);
    }

    void malformed_data()
    {
        QTest::addColumn<QByteArray>("line");
        QTest::newRow("empty") << QByteArray();
        QTest::newRow("no command") << QByteArray("VTMSG/1");
        QTest::newRow("other program") << QByteArray("HELLO/1 list");
        QTest::newRow("other version") << QByteArray("VTMSG/2 list");
        QTest::newRow("version not a number") << QByteArray("VTMSG/x list");
        QTest::newRow("unknown command") << QByteArray("VTMSG/1 quit");
        // Commands are matched case for case.
        QTest::newRow("command in other case") << QByteArray("VTMSG/1 LIST");
        QTest::newRow("list with more") << QByteArray("VTMSG/1 list groups");
        // The separator between the version and the command is exactly one blank.
        QTest::newRow("two blanks") << QByteArray("VTMSG/1  list");
        QTest::newRow("send without text") << QByteArray("VTMSG/1 send to=Bob");
        QTest::newRow("send with empty text") << QByteArray("VTMSG/1 send to=Bob text=");
        QTest::newRow("send without recipient") << QByteArray("VTMSG/1 send text=hi");
        QTest::newRow("send with a file") << QByteArray("VTMSG/1 send to=Bob text=hi file=%2Fa");
        QTest::newRow("files without a file") << QByteArray("VTMSG/1 sendfile to=Bob");
        QTest::newRow("files with text") << QByteArray("VTMSG/1 sendfile to=Bob text=hi file=%2Fa");
        QTest::newRow("files to all") << QByteArray("VTMSG/1 sendfile all file=%2Fa");
        QTest::newRow("files without recipient") << QByteArray("VTMSG/1 sendfile file=%2Fa");
        QTest::newRow("a relative file") << QByteArray("VTMSG/1 sendfile to=Bob file=a.txt");
        QTest::newRow("a file with a line break")
            << QByteArray("VTMSG/1 sendfile to=Bob file=%2Fa%0Ab");
        QTest::newRow("to and all") << QByteArray("VTMSG/1 send to=Bob all text=hi");
        QTest::newRow("group and to") << QByteArray("VTMSG/1 send to=Bob group=G text=hi");
        QTest::newRow("all twice") << QByteArray("VTMSG/1 send all all text=hi");
        QTest::newRow("text twice") << QByteArray("VTMSG/1 send all text=a text=b");
        QTest::newRow("group twice") << QByteArray("VTMSG/1 send group=a group=b text=hi");
        QTest::newRow("unknown key") << QByteArray("VTMSG/1 send all cc=Bob text=hi");
        QTest::newRow("no key") << QByteArray("VTMSG/1 send all =x text=hi");
        QTest::newRow("a bare word") << QByteArray("VTMSG/1 send all text=hi please");
        QTest::newRow("unencoded character") << QByteArray("VTMSG/1 send all text=hi!");
        QTest::newRow("cut escape") << QByteArray("VTMSG/1 send all text=hi%4");
        QTest::newRow("bad escape") << QByteArray("VTMSG/1 send all text=%G1");
        // 0xC3 starts a two-byte UTF-8 sequence, but 0x28 is not a continuation byte, so the text
        // cannot be decoded.
        QTest::newRow("broken UTF-8") << QByteArray("VTMSG/1 send all text=%C3%28");
        // Valid UTF-8, but a NUL in the text is still refused.
        QTest::newRow("NUL in text") << QByteArray("VTMSG/1 send all text=a%00b");
        QTest::newRow("blank name") << QByteArray("VTMSG/1 send to=%20 text=hi");
        QTest::newRow("line break in name") << QByteArray("VTMSG/1 send to=a%0Ab text=hi");
        // One character over MaxNameChars.
        QTest::newRow("name too long") << QByteArray(
            "VTMSG/1 send to=" + QByteArray(ControlRequest::MaxNameChars + 1, 'a') + " text=hi");
        QTest::newRow("text too long") << QByteArray(
            "VTMSG/1 send all text=" + QByteArray(ControlRequest::MaxTextChars + 1, 'a'));
        QByteArray many = "VTMSG/1 send";
        // The loop runs from 0 through MaxRecipients inclusive, so it adds one key too many; with
        // a bound of 3 it adds u0 to u3, four recipients.
        for (int i = 0; i <= ControlRequest::MaxRecipients; ++i)
            many += " to=u" + QByteArray::number(i);
        QTest::newRow("too many recipients") << QByteArray(many + " text=hi");
        QTest::newRow("line too long")
            << QByteArray("VTMSG/1 list" + QByteArray(ControlRequest::MaxLineBytes, ' '));
    }
    void malformed()
    {
        QFETCH(QByteArray, line);
        const ControlRequest::Parsed parsed = ControlRequest::parse(line);
        // Each malformed line must give no request at all and a reason that is not empty.
        QVERIFY(!parsed.request);
        QVERIFY(!parsed.error.isEmpty());
    }

    // The answers as the client reads them; control characters in a name cannot forge a line.
    void answers()
    {
        // The name holds an LF and a tab. Both come back as blanks, so the name stays a single
        // field of a single row, and the forged "ok" line never reaches the client as a status.
        const QByteArray answer =
            ControlReply::row({QStringLiteral("user"), QStringLiteral("Bob\nok\tforged"),
                               QStringLiteral("PC2\\BOB")}) +
            ControlReply::ok(QStringLiteral("1 users"));
        const ControlReply::Parsed parsed = ControlReply::parse(answer);
        QVERIFY(parsed.complete);
        // An ok reply reads back as status 0.
        QCOMPARE(parsed.status, 0);
        QCOMPARE(parsed.rows.size(), 1);
        QCOMPARE(parsed.rows.first(),
                 (QStringList{QStringLiteral("user"), QStringLiteral("Bob ok forged"),
                              QStringLiteral("PC2\\BOB")}));
        const ControlReply::Parsed error = ControlReply::parse(
            ControlReply::error(ControlReply::UnknownRecipient, QStringLiteral("unknown \"X\"")));
        QVERIFY(error.complete);
        // The reply carries its status as a number after "error" and a tab; UnknownRecipient reads
        // back as 3.
        QCOMPARE(error.status, 3);
        QCOMPARE(error.text, QStringLiteral("unknown \"X\""));
        // These are not complete: a reply without its closing LF, a status that is not a number,
        // and an empty reply.
        QVERIFY(!ControlReply::parse("ok\tcut short").complete);
        QVERIFY(!ControlReply::parse("error\tx\tno status\n").complete);
        QVERIFY(!ControlReply::parse("").complete);
    }
};

// Builds a QCoreApplication with no GUI and runs every private slot; slots ending in _data supply
// the rows for the slot of the same name.
QTEST_GUILESS_MAIN(TestControlRequest)
#include "test_controlrequest.moc"
