#pragma once
// The settings dialog ("Vantrell Messenger - Settings"): five tabs of options, the two button
// tabs, the automatic responses and the Admin actions. A view over SettingsEditor, which
// edits the session's live options and button set; the dialog is built at each opening and
// freed when it closes. Closing it by the window's X (or Escape) is a Cancel.
#include "common/settingskeys.h"
#include "messenger/app/settingseditor.h"
#include "messenger/settings/buttonset.h"

#include <QDialog>

#include <array>
#include <utility>
#include <vector>

class Directory;
class QBoxLayout;
class QGridLayout;
class QHBoxLayout;
class QScrollArea;
class QVBoxLayout;
class Session;
class QCheckBox;
class QComboBox;
class QGroupBox;
class QLabel;
class QLineEdit;
class QPlainTextEdit;
class QPushButton;
class QTabWidget;

class SettingsDialog final : public QDialog
{
    Q_OBJECT
public:
    // What the dialog edits and shows; all must outlive it.
    struct Parts {
        SettingsEditor &editor;     // the options and button set, Save, Cancel, Admin
        const Directory &directory; // the users offered as forward target
        Session &session;           // "options applied", "buttons loaded"; the sound test
    };
    explicit SettingsDialog(const Parts &parts, QWidget *parent = nullptr);
    ~SettingsDialog() override;

    // The Tools menu's "Change Settings": a dialog of `parent` built, run modally and freed
    // when closed; returns how it closed. While one is open, it is brought forward instead.
    static int changeSettings(const Parts &parts, QWidget *parent);

    // Opens the dialog modally with the receive queue held and the network monitor paused,
    // after the activation (diagnostics, `autoResponseChanged` cleared, transfer utility looked
    // for). Returns when Save, Cancel or Reset All has hidden it.
    int run();

    SettingsEditor &editor() { return editor_; }
    QTabWidget *tabs() const { return tabs_; }

    // Fills every control from the live options / button set / diagnostics.
    void showOptions();
    void showButtons();
    void showStats();

public Q_SLOTS:
    // Cancel; also the window's X and Escape.
    void reject() override;

protected:
    void showEvent(QShowEvent *event) override;

private:
    void layOut();
    void chainTabOrder();
    // Puts side-by-side parts of the General tab one above the other while the tabs would
    // be wider than `availableWidth`.
    void fitColumns(int availableWidth);
    QWidget *buildGeneralTab();
    QGroupBox *buildIdentityBox(QWidget *page);
    QGroupBox *buildStatsFrame(QWidget *page);
    QHBoxLayout *buildSoundRow(QWidget *page);
    QGroupBox *buildBehaviourBox(QWidget *page);
    QWidget *buildButtonTab(int firstSlot, bool sendTab);
    void addButtonRow(QGridLayout *grid, QWidget *page, int row, int i);
    // The notes under a button tab's grid.
    QVBoxLayout *buildButtonNotes(QWidget *page, bool sendTab);
    QWidget *buildAutoRespTab();
    QWidget *buildAdminTab();
    QWidget *buildLinuxTab();
    void showLinuxSettings();
    // A check box for the flag of settings key `id`, named as the settings table names it.
    QCheckBox *addCheck(SettingsKeys::Id id, const QString &caption);
    void showForwardTarget();
    void setRowLook(int slot, ButtonSet::Look look);

    void saveAndClose();
    void selectSoundFile();
    void testSound();
    void selectForwardTarget();
    void resetAllData();

    SettingsEditor &editor_;
    const Directory &directory_;
    Session &session_;

    QTabWidget *tabs_ = nullptr;
    QScrollArea *scroll_ = nullptr;
    QBoxLayout *generalTop_ = nullptr;
    QBoxLayout *behaviourColumns_ = nullptr;
    QLineEdit *displayNameField_ = nullptr;
    QLineEdit *listeningPort_ = nullptr;
    QLineEdit *sendingPort_ = nullptr;
    QLineEdit *soundFileField_ = nullptr;
    QPushButton *waveSelect_ = nullptr;
    QComboBox *messageFontSizeBox_ = nullptr;
    QGroupBox *statsFrame_ = nullptr;
    QLabel *localDetails_ = nullptr;
    // The controls of the settings table's flags and texts, shown from the options by it.
    std::vector<std::pair<QCheckBox *, bool Options::*>> checks_;
    std::vector<std::pair<QLineEdit *, SettingsKeys::Id>> texts_;
    QCheckBox *forwardSendsAutoResponseBox_ = nullptr;

    std::array<QLineEdit *, 4> autoResponseFields_{};
    QLabel *forwardTargetLabel_ = nullptr;
    QLineEdit *autoResponseField_ = nullptr;

    // Index 1..24 (0 unused).
    std::array<QLineEdit *, ButtonSet::SlotCount + 1> captionFields_{};
    std::array<QLineEdit *, ButtonSet::SlotCount + 1> messageFields_{};
    std::array<QCheckBox *, ButtonSet::SlotCount + 1> atOnceBoxes_{};

    QGroupBox *transferFrame_ = nullptr;
    QLabel *transferDescription_ = nullptr;
    QPushButton *transfer_ = nullptr;

    QWidget *linuxTab_ = nullptr;
    QPlainTextEdit *extraTargets_ = nullptr;
    QLineEdit *deskPort_ = nullptr;
    QLabel *linuxProblems_ = nullptr;
};
