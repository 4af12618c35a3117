// The settings dialog and the settings file go by one table of fields: each control the table
// names for a key is in the dialog, shows what the file holds under that key, and a change
// made there is saved under that key and no other.
#include "common/settingskeys.h"
#include "common/textfile.h"
#include "messenger/app/messenger.h"
#include "messenger/app/settingseditor.h"
#include "messenger/settings/settingsfields.h"
#include "messenger/ui/main/viewparts.h"
#include "messenger/ui/settings/settingsdialog.h"
#include "tests/support/sessionfixture.h"
#include "tests/support/testfiles.h"

#include <QCheckBox>
#include <QComboBox>
#include <QLineEdit>
#include <QStandardPaths>
#include <QTest>

#include <memory>

namespace
{
using SettingsKeys::Id;
constexpr int kKeyCount = int(Id::UseWatchdog) + 1;

QStringList fileLines(const QString &path)
{
    QString text;
    TextFile::read(path, &text);
    return text.split(QStringLiteral("\r\n"));
}

// The flag keys (or the text keys) whose table field names a dialog control, one row each,
// named by the key. The ports are numbers, shown with the diagnostics.
void addControlledKeys(bool flags)
{
    QTest::addColumn<int>("id");
    for (int i = 0; i < kKeyCount; ++i) {
        const SettingsFields::Field &field = SettingsFields::field(Id(i));
        if (field.control && (flags ? bool(field.flag) : field.isText()))
            QTest::newRow(qPrintable(SettingsKeys::key(Id(i)))) << i;
    }
}
} // namespace

class TestSettingsFields : public QObject
{
    Q_OBJECT

private:
    std::unique_ptr<TestSupport::SessionFixture<SilentPrompter>> f;
    std::unique_ptr<SettingsEditor> editor;
    std::unique_ptr<SettingsDialog> dialog;

    QString settingsPath() const { return SettingsFile::path(f->dir.path()); }

private Q_SLOTS:
    void initTestCase() { QStandardPaths::setTestModeEnabled(true); }

    void init()
    {
        f = std::make_unique<TestSupport::SessionFixture<SilentPrompter>>(TestSupport::kMeAtPc1);
        QVERIFY(f->dir.isValid());
        TestSupport::isolateUser(f->dir.path());
        // A forward target, so that the forward check box can be used.
        QVERIFY(TextFile::writeLines(
            settingsPath(),
            {SettingsKeys::header(),
             SettingsKeys::line(Id::AutoResponseMsg3, QStringLiteral("Forward to: ANN")),
             QStringLiteral("End")}));
        f->session.loadButtons();
        f->session.reloadSettingsAndUsers();
        editor = std::make_unique<SettingsEditor>(f->session);
        dialog = std::make_unique<SettingsDialog>(
            ViewParts::settingsDialog(*editor, partsOf(f->session)));
    }

    void cleanup()
    {
        dialog.reset();
        editor.reset();
        f.reset();
    }

    // A check box clicked and the settings saved: the file differs in the line of the box's
    // key alone, which holds the box's new state; read back, the box shows it again.
    void checkBoxIsSavedUnderItsKey_data() { addControlledKeys(true); }
    void checkBoxIsSavedUnderItsKey()
    {
        QFETCH(int, id);
        const QString name = QLatin1String(SettingsFields::field(Id(id)).control);
        auto *box = dialog->findChild<QCheckBox *>(name);
        QVERIFY2(box, qPrintable(name));
        QVERIFY(f->session.saveSettings());
        const QStringList before = fileLines(settingsPath());
        const bool wasChecked = box->isChecked();

        box->click();
        QVERIFY(f->session.saveSettings());
        const QStringList after = fileLines(settingsPath());
        QCOMPARE(after.size(), before.size());
        QStringList changed;
        for (qsizetype i = 0; i < after.size(); ++i)
            if (after.at(i) != before.at(i))
                changed << after.at(i);
        QCOMPARE(changed, QStringList{SettingsKeys::line(
                              Id(id), wasChecked ? QStringLiteral("0") : QStringLiteral("1"))});

        box->setChecked(wasChecked);
        f->session.reloadSettingsAndUsers();
        QCOMPARE(box->isChecked(), !wasChecked);
    }

    // A file with a value of its own under every text key: each text control shows the value
    // of its key.
    void textControlShowsItsKey_data() { addControlledKeys(false); }
    void textControlShowsItsKey()
    {
        QFETCH(int, id);
        // Values that no key shares; a font size and a sound file that the loader keeps.
        auto valueOf = [this](Id key) {
            switch (key) {
            case Id::MessageFontSize:
                return QStringLiteral("14");
            case Id::WaveFile:
                return f->dir.filePath(QStringLiteral("chime.wav"));
            case Id::AutoResponseMsg3: // a forward target, or nothing
                return QStringLiteral("Forward to: ANN");
            default: // as the loader keeps a name, in capitals
                return QStringLiteral("VALUE OF ") + SettingsKeys::key(key).trimmed();
            }
        };
        TestFiles::put(f->dir.filePath(QStringLiteral("chime.wav")), "RIFF");
        QStringList lines{SettingsKeys::header()};
        for (int i = 0; i < kKeyCount; ++i)
            if (SettingsFields::field(Id(i)).isText())
                lines << SettingsKeys::line(Id(i), valueOf(Id(i)));
        lines << QStringLiteral("End");
        QVERIFY(TextFile::writeLines(settingsPath(), lines));
        f->session.reloadSettingsAndUsers();

        const QString name = QLatin1String(SettingsFields::field(Id(id)).control);
        QWidget *control = dialog->findChild<QWidget *>(name);
        QVERIFY2(control, qPrintable(name));
        QString shown;
        if (auto *edit = qobject_cast<QLineEdit *>(control))
            shown = edit->text();
        else if (auto *combo = qobject_cast<QComboBox *>(control))
            shown = combo->currentText();
        QCOMPARE(shown, valueOf(Id(id)));
    }
};

QTEST_MAIN(TestSettingsFields)
#include "test_settingsfields.moc"
