// The identity is a user's address on the wire; it comes from the environment.
#include "common/environment.h"

#include <QStandardPaths>
#include <QTest>

namespace
{
// The variables these tests change; initTestCase records which of them were set so that cleanup
// can put each one back.
const char *const kVariables[] = {"COMPUTERNAME", "USERNAME", "USER"};

// A null value removes the variable, while an empty one sets it to the empty string, so rows can
// tell "unset" from "empty".
void setOrUnset(const char *name, const QString &value)
{
    if (value.isNull())
        qunsetenv(name);
    else
        qputenv(name, value.toUtf8());
}
} // namespace

class TestEnvironment final : public QObject
{
    Q_OBJECT

private Q_SLOTS:
    void initTestCase();
    void init();
    void cleanup();
    void identityIsUpperCaseComputerAndUser_data();
    void identityIsUpperCaseComputerAndUser();
    void namesFallBackWhenTheVariablesAreMissing();

private:
    QHash<QByteArray, QByteArray> saved_;
    std::unique_ptr<QTemporaryDir> dir_;
};

void TestEnvironment::initTestCase()
{
    // Test mode makes QStandardPaths return test locations, so nothing the code under test looks
    // up touches the user's real folders.
    QStandardPaths::setTestModeEnabled(true);
    // Only variables set at start get a key in saved_; cleanup uses the presence of that key to
    // choose between restoring and unsetting.
    for (const char *name : kVariables)
        if (qEnvironmentVariableIsSet(name))
            saved_.insert(name, qgetenv(name));
}

void TestEnvironment::init()
{
    // Replacing the pointer destroys the previous QTemporaryDir, which removes its folder, so each
    // test function starts with a new, empty one.
    dir_ = std::make_unique<QTemporaryDir>();
    QVERIFY(dir_->isValid());
}

void TestEnvironment::cleanup()
{
    // Runs after every test function, so a row that unset a variable cannot leak into the next
    // function or into other test programs.
    for (const char *name : kVariables) {
        if (saved_.contains(name))
            qputenv(name, saved_.value(name));
        else
            qunsetenv(name);
    }
}

void TestEnvironment::identityIsUpperCaseComputerAndUser_data()
{
    QTest::addColumn<QString>("computer"); // null: unset
    QTest::addColumn<QString>("userName");
    QTest::addColumn<QString>("user");
    QTest::addColumn<QString>("expected");

    // Both names are upper-cased, joined by a backslash and wrapped in brackets: "pc7" and
    // "operator" give "[PC7\OPERATOR]".
    QTest::newRow("both set") << "pc7"
                              << "operator" << QString() << "[PC7\\OPERATOR]";
    QTest::newRow("USERNAME wins over USER") << "Pc7"
                                             << "Operator"
                                             << "root"
                                             << "[PC7\\OPERATOR]";
    QTest::newRow("USER when USERNAME is unset") << "front-desk" << QString() << "ann"
                                                 << "[FRONT-DESK\\ANN]";
    // An empty USERNAME counts as missing, so USER supplies the name just as when USERNAME is
    // unset.
    QTest::newRow("USER when USERNAME is empty") << "front-desk"
                                                 << ""
                                                 << "ann"
                                                 << "[FRONT-DESK\\ANN]";
    // Upper-casing reaches beyond ASCII: "ü" becomes "Ü".
    QTest::newRow("accented") << "rezeption"
                              << "j\u00FCrgen" << QString() << "[REZEPTION\\J\u00DCRGEN]";
}

void TestEnvironment::identityIsUpperCaseComputerAndUser()
{
    QFETCH(QString, computer);
    QFETCH(QString, userName);
    QFETCH(QString, user);
    QFETCH(QString, expected);
    // Every row sets or clears all three variables, so no value from an earlier row can decide the
    // result.
    setOrUnset("COMPUTERNAME", computer);
    setOrUnset("USERNAME", userName);
    setOrUnset("USER", user);
    QCOMPARE(Environment::identity(), expected);
}

// Without the Windows variables a Linux desktop still gets a usable identity.
void TestEnvironment::namesFallBackWhenTheVariablesAreMissing()
{
    qunsetenv("COMPUTERNAME");
    qunsetenv("USERNAME");
    qunsetenv("USER");
    // Only non-emptiness is checked for the user name, since the test does not fix where its
    // fallback comes from.
    QCOMPARE(Environment::computerName(), QSysInfo::machineHostName());
    QVERIFY(!Environment::userName().isEmpty());
}

QTEST_GUILESS_MAIN(TestEnvironment)
#include "test_environment.moc"
