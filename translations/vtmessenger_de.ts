<?xml version="1.0" encoding="utf-8"?>
<!DOCTYPE TS>
<TS version="2.1" language="de">
<context>
    <name>AutoResponder</name>
    <message>
        <source>Auto Respond On: </source>
        <translation>Automatische Antwort an: </translation>
    </message>
    <message>
        <source>Disable Auto Respond</source>
        <translation>Automatische Antwort aus</translation>
    </message>
    <message>
        <source>Enable Auto Respond</source>
        <translation>Automatische Antwort ein</translation>
    </message>
</context>
<context>
    <name>CommandLine</name>
    <message>
        <source>Displays version information and ends.</source>
        <translation>Zeigt die Versionsinformation an und endet.</translation>
    </message>
    <message>
        <source>Starts minimised to the tray, without boxes about a taken port or a missing network (the same as /m).</source>
        <translation>Startet minimiert im Infobereich, ohne Meldungen zu belegtem Port oder fehlendem Netzwerk (wie /m).</translation>
    </message>
    <message>
        <source>The same as --minimized (any letter case).</source>
        <translation>Wie --minimized (Groß-/Kleinschreibung beliebig).</translation>
    </message>
    <message>
        <source>Try &apos;%1 --help&apos; for more information.</source>
        <translation>Weitere Informationen mit „%1 --help“.</translation>
    </message>
    <message>
        <source>A recipient: display name or COMPUTER\USER; repeatable. Example: --to Anna --to PC7\BOB</source>
        <translation>Ein Empfänger: Anzeigename oder COMPUTER\BENUTZER; wiederholbar. Beispiel: --to Anna --to PC7\BOB</translation>
    </message>
    <message>
        <source>Sends to a group. Example: --group KITCHEN</source>
        <translation>Sendet an eine Gruppe. Beispiel: --group KÜCHE</translation>
    </message>
    <message>
        <source>Sends to everybody. Example: --send - --all &lt; note.txt</source>
        <translation>Sendet an alle. Beispiel: --send - --all &lt; notiz.txt</translation>
    </message>
    <message>
        <source>Prints the users: name TAB identity. Example: vtmessenger --list</source>
        <translation>Gibt die Benutzer aus: Name TAB Kennung. Beispiel: vtmessenger --list</translation>
    </message>
    <message>
        <source>With --list: the groups and their members. Example: vtmessenger --list --groups</source>
        <translation>Mit --list: die Gruppen und ihre Mitglieder. Beispiel: vtmessenger --list --groups</translation>
    </message>
    <message>
        <source>Vantrell Messenger: messages between the desktops of one office network.</source>
        <translation>Vantrell Messenger: Nachrichten zwischen den Arbeitsplätzen eines Büronetzwerks.</translation>
    </message>
    <message>
        <source>Copies the quick-send buttons, shared settings and groups of one workstation to the others on the local network.</source>
        <translation>Kopiert die Schnellsende-Tasten, gemeinsamen Einstellungen und Gruppen eines Arbeitsplatzes auf die anderen im lokalen Netzwerk.</translation>
    </message>
    <message>
        <source>Lists, shows, searches, exports and deletes the messenger&apos;s activity logs.</source>
        <translation>Listet, zeigt, durchsucht, exportiert und löscht die Aktivitätsprotokolle des Messengers.</translation>
    </message>
    <message>
        <source>Sends TEXT (&quot;-&quot;: standard input) as if typed into the compose box. Exit status: 0 sent (with the desk channel: delivered), 2 wrong usage, 3 unknown or ambiguous recipient, 4 no network, 5 the running copy stayed busy, 6 sent unconfirmed as a datagram, 7 queued for a desk that is away, 8 not delivered. Example: vtmessenger --send &quot;Lunch&quot; --to Anna</source>
        <translation>Sendet TEXT („-“: Standardeingabe), als wäre er in das Eingabefeld getippt. Rückgabewert: 0 gesendet (mit dem Arbeitsplatz-Kanal: zugestellt), 2 falsche Verwendung, 3 unbekannter oder mehrdeutiger Empfänger, 4 kein Netzwerk, 5 das laufende Programm blieb beschäftigt, 6 unbestätigt als Datagramm gesendet, 7 für einen abwesenden Arbeitsplatz vorgemerkt, 8 nicht zugestellt. Beispiel: vtmessenger --send &quot;Mittagessen&quot; --to Anna</translation>
    </message>
    <message>
        <source>Offers files to a colleague&apos;s Linux desk over the private desk channel (through the running copy) and waits for the answer; more paths may follow. A folder is refused. Exit status 0 every file saved, 10 declined, 11 not answered in time, 12 refused before sending (no running copy, a desk without the channel, a folder), 13 failed. Example: vtmessenger --send-file scan.pdf --to Anna</source>
        <translation>Bietet einem Kollegen Dateien an seinem Linux-Arbeitsplatz über den privaten Arbeitsplatz-Kanal an (über die laufende Kopie) und wartet auf die Antwort; weitere Pfade können folgen. Ein Ordner wird abgelehnt. Rückgabewert 0 jede Datei gespeichert, 10 abgelehnt, 11 nicht rechtzeitig beantwortet, 12 vor dem Senden abgewiesen (keine laufende Kopie, ein Arbeitsplatz ohne den Kanal, ein Ordner), 13 fehlgeschlagen. Beispiel: vtmessenger --send-file scan.pdf --to Anna</translation>
    </message>
</context>
<context>
    <name>Compose</name>
    <message>
        <source>Message length exceeded</source>
        <translation>Nachricht zu lang</translation>
    </message>
</context>
<context>
    <name>Directory</name>
    <message>
        <source>%1 has signed off</source>
        <translation>%1 hat sich abgemeldet</translation>
    </message>
</context>
<context>
    <name>FileWindow</name>
    <message>
        <source>Accepted: sending</source>
        <translation>Angenommen: wird gesendet</translation>
    </message>
    <message>
        <source>Files from %1</source>
        <translation>Dateien von %1</translation>
    </message>
    <message>
        <source>Files to %1</source>
        <translation>Dateien an %1</translation>
    </message>
    <message>
        <source>%1 sends you:</source>
        <translation>%1 sendet Ihnen:</translation>
    </message>
    <message>
        <source>Offered to %1:</source>
        <translation>Angeboten an %1:</translation>
    </message>
    <message>
        <source>%1 (%2)</source>
        <translation>%1 (%2)</translation>
    </message>
    <message>
        <source>Save these files into %1?</source>
        <translation>Diese Dateien in %1 speichern?</translation>
    </message>
    <message>
        <source>Waiting for %1&apos;s answer</source>
        <translation>Warte auf die Antwort von %1</translation>
    </message>
    <message>
        <source>Save</source>
        <translation>Speichern</translation>
    </message>
    <message>
        <source>Decline</source>
        <translation>Ablehnen</translation>
    </message>
    <message>
        <source>Cancel</source>
        <translation>Abbrechen</translation>
    </message>
    <message>
        <source>Open folder</source>
        <translation>Ordner öffnen</translation>
    </message>
    <message>
        <source>Saving</source>
        <translation>Wird gespeichert</translation>
    </message>
    <message>
        <source>Saved into %1</source>
        <translation>Gespeichert in %1</translation>
    </message>
    <message>
        <source>Saved by the colleague</source>
        <translation>Vom Empfänger gespeichert</translation>
    </message>
    <message>
        <source>Declined</source>
        <translation>Abgelehnt</translation>
    </message>
    <message>
        <source>No answer in time</source>
        <translation>Keine rechtzeitige Antwort</translation>
    </message>
    <message>
        <source>Cancelled</source>
        <translation>Abgebrochen</translation>
    </message>
    <message>
        <source>Failed: %1</source>
        <translation>Fehlgeschlagen: %1</translation>
    </message>
</context>
<context>
    <name>FileWindows</name>
    <message>
        <source>the private desk channel is off on this desk</source>
        <translation>der private Arbeitsplatz-Kanal ist an diesem Arbeitsplatz ausgeschaltet</translation>
    </message>
    <message>
        <source>%1 is not in the user list</source>
        <translation>%1 ist nicht in der Benutzerliste</translation>
    </message>
    <message>
        <source>Files not sent to %1: %2</source>
        <translation>Dateien nicht an %1 gesendet: %2</translation>
    </message>
    <message>
        <source>Files cannot go to %1: %2</source>
        <translation>Dateien können nicht an %1 gesendet werden: %2</translation>
    </message>
    <message>
        <source>Send files to %1</source>
        <translation>Dateien an %1 senden</translation>
    </message>
</context>
<context>
    <name>ForwardDialog</name>
    <message>
        <source>Save</source>
        <translation>Speichern</translation>
    </message>
    <message>
        <source>Forward to</source>
        <translation>Weiterleiten an</translation>
    </message>
    <message>
        <source>Cancel</source>
        <translation>Abbrechen</translation>
    </message>
</context>
<context>
    <name>GroupEditor</name>
    <message>
        <source>Vantrell Messenger - Configure Groups</source>
        <translation>Vantrell Messenger - Gruppen einrichten</translation>
    </message>
    <message>
        <source>Groups</source>
        <translation>Gruppen</translation>
    </message>
    <message>
        <source>Members</source>
        <translation>Mitglieder</translation>
    </message>
    <message>
        <source>Available Users</source>
        <translation>Verfügbare Benutzer</translation>
    </message>
    <message>
        <source>New Group</source>
        <translation>Neue Gruppe</translation>
    </message>
    <message>
        <source>Change Name</source>
        <translation>Umbenennen</translation>
    </message>
    <message>
        <source>Delete Group</source>
        <translation>Gruppe löschen</translation>
    </message>
    <message>
        <source>Add to group</source>
        <translation>Zur Gruppe hinzufügen</translation>
    </message>
    <message>
        <source>Remove from group</source>
        <translation>Aus der Gruppe entfernen</translation>
    </message>
    <message>
        <source>Save</source>
        <translation>Speichern</translation>
    </message>
    <message>
        <source>Cancel</source>
        <translation>Abbrechen</translation>
    </message>
    <message>
        <source>10 groups max!</source>
        <translation>Höchstens 10 Gruppen!</translation>
    </message>
    <message>
        <source>Please new Group Name:</source>
        <translation>Bitte den Namen der neuen Gruppe eingeben:</translation>
    </message>
    <message>
        <source>Add Group</source>
        <translation>Gruppe hinzufügen</translation>
    </message>
    <message>
        <source>Please new enter Group Name:</source>
        <translation>Bitte den neuen Gruppennamen eingeben:</translation>
    </message>
    <message>
        <source>Change Group Name</source>
        <translation>Gruppe umbenennen</translation>
    </message>
    <message>
        <source>The group file could not be written:</source>
        <translation>Die Gruppendatei konnte nicht geschrieben werden:</translation>
    </message>
</context>
<context>
    <name>HelpBrowser</name>
    <message>
        <source>Vantrell Messenger Help</source>
        <translation>Vantrell Messenger Hilfe</translation>
    </message>
</context>
<context>
    <name>HistoryWindow</name>
    <message>
        <source>Vantrell Messenger History</source>
        <translation>Vantrell Messenger Verlauf</translation>
    </message>
    <message>
        <source>Dbl click to Recall</source>
        <translation>Doppelklick zum Abrufen</translation>
    </message>
    <message>
        <source>History</source>
        <translation>Verlauf</translation>
    </message>
    <message>
        <source>Date</source>
        <translation>Datum</translation>
    </message>
    <message>
        <source>To/From</source>
        <translation>An/Von</translation>
    </message>
    <message>
        <source>User</source>
        <translation>Benutzer</translation>
    </message>
    <message>
        <source>MessageMain</source>
        <translation>Nachricht</translation>
    </message>
    <message>
        <source>Conversation</source>
        <translation>Unterhaltung</translation>
    </message>
    <message>
        <source>Auto Respond On</source>
        <translation>Automatische Antwort an</translation>
    </message>
    <message>
        <source>Keep on Top</source>
        <translation>Immer im Vordergrund</translation>
    </message>
    <message>
        <source>Minimize with main Window</source>
        <translation>Mit Hauptfenster minimieren</translation>
    </message>
    <message>
        <source>Anchor to Main Window</source>
        <translation>Am Hauptfenster verankern</translation>
    </message>
    <message>
        <source>Clear</source>
        <comment>empties the reply being written</comment>
        <translation>Leeren</translation>
    </message>
    <message>
        <source>Save now</source>
        <translation>Jetzt speichern</translation>
    </message>
    <message>
        <source>Options</source>
        <translation>Optionen</translation>
    </message>
    <message>
        <source>Hide Main</source>
        <translation>Haupt aus</translation>
    </message>
    <message>
        <source>Close</source>
        <translation>Schließen</translation>
    </message>
    <message>
        <source>Search logs</source>
        <translation>Protokolle suchen</translation>
    </message>
    <message>
        <source>Show Main</source>
        <translation>Haupt an</translation>
    </message>
    <message>
        <source>Are you sure?</source>
        <translation>Sind Sie sicher?</translation>
    </message>
    <message>
        <source>Clear History</source>
        <translation>Verlauf löschen</translation>
    </message>
    <message>
        <source>The history could not be saved:</source>
        <translation>Der Verlauf konnte nicht gespeichert werden:</translation>
    </message>
</context>
<context>
    <name>LoadingWindow</name>
    <message>
        <source>Vantrell Messenger loading ...</source>
        <translation>Vantrell Messenger wird geladen ...</translation>
    </message>
    <message>
        <source>Loading</source>
        <translation>Laden</translation>
    </message>
</context>
<context>
    <name>LocalConfiguration</name>
    <message>
        <source>No valid QM version 1.5 files found</source>
        <translation>Keine gültigen Dateien von QM Version 1.5 gefunden</translation>
    </message>
    <message>
        <source>This utility is for QM version 1.5 +</source>
        <translation>Dieses Programm ist für QM ab Version 1.5</translation>
    </message>
    <message>
        <source>  Please upgrade.</source>
        <translation>  Bitte aktualisieren Sie.</translation>
    </message>
    <message>
        <source>Error opening config files</source>
        <translation>Fehler beim Öffnen der Konfigurationsdateien</translation>
    </message>
</context>
<context>
    <name>LogViewer</name>
    <message>
        <source>No file selected</source>
        <translation>Keine Datei ausgewählt</translation>
    </message>
    <message>
        <source>Not Found</source>
        <comment>search result in the file shown</comment>
        <translation>Nicht gefunden</translation>
    </message>
    <message>
        <source>Not Found </source>
        <comment>search result across all files</comment>
        <translation>Nicht gefunden </translation>
    </message>
    <message>
        <source> Messages in log file: </source>
        <translation> Nachrichten in Protokolldatei: </translation>
    </message>
    <message>
        <source>Log Viewer v%1</source>
        <translation>Protokollanzeige v%1</translation>
    </message>
    <message>
        <source>QM Log Viewer v%1</source>
        <translation>QM-Protokollanzeige v%1</translation>
    </message>
    <message>
        <source>is already running.</source>
        <translation>läuft bereits.</translation>
    </message>
    <message>
        <source>Log files not found.</source>
        <translation>Keine Protokolldateien gefunden.</translation>
    </message>
    <message>
        <source>QM Log file viewer must be run from the Vantrell Directory</source>
        <translation>Die QM-Protokollanzeige muss aus dem Vantrell-Ordner gestartet werden</translation>
    </message>
    <message>
        <source> (part %1 of %2)</source>
        <translation> (Teil %1 von %2)</translation>
    </message>
    <message>
        <source> Cannot read log file: </source>
        <translation> Protokolldatei nicht lesbar: </translation>
    </message>
    <message>
        <source>Are you sure?</source>
        <translation>Sind Sie sicher?</translation>
    </message>
    <message>
        <source>Delete log file</source>
        <translation>Protokolldatei löschen</translation>
    </message>
    <message>
        <source>could not be deleted.</source>
        <translation>konnte nicht gelöscht werden.</translation>
    </message>
    <message>
        <source>has been Deleted.</source>
        <translation>wurde gelöscht.</translation>
    </message>
    <message>
        <source>Cannot create file</source>
        <translation>Datei kann nicht erstellt werden</translation>
    </message>
    <message>
        <source>was saved, but no text editor could be started.</source>
        <translation>wurde gespeichert, aber kein Texteditor konnte gestartet werden.</translation>
    </message>
    <message>
        <source>Cannot find folder</source>
        <translation>Ordner nicht gefunden</translation>
    </message>
</context>
<context>
    <name>LogViewerWindow</name>
    <message>
        <source>Select Log File</source>
        <translation>Protokolldatei wählen</translation>
    </message>
    <message>
        <source>Date Saved</source>
        <translation>Datum</translation>
    </message>
    <message>
        <source>Time</source>
        <translation>Uhrzeit</translation>
    </message>
    <message>
        <source>Log file shown</source>
        <translation>Angezeigte Protokolldatei</translation>
    </message>
    <message>
        <source>&lt; Part</source>
        <translation>&lt; Teil</translation>
    </message>
    <message>
        <source>Show the part of the log before this one</source>
        <translation>Den vorherigen Teil des Protokolls zeigen</translation>
    </message>
    <message>
        <source>Part &gt;</source>
        <translation>Teil &gt;</translation>
    </message>
    <message>
        <source>Show the part of the log after this one</source>
        <translation>Den nächsten Teil des Protokolls zeigen</translation>
    </message>
    <message>
        <source>Log file text</source>
        <translation>Text der Protokolldatei</translation>
    </message>
    <message>
        <source>Found text is selected; F3 selects the next, Shift+F3 the one before</source>
        <translation>Gefundener Text ist markiert; F3 markiert den nächsten, Umschalt+F3 den vorherigen</translation>
    </message>
    <message>
        <source>Search for:</source>
        <translation>Suchen nach:</translation>
    </message>
    <message>
        <source>Enter text to search for here</source>
        <translation>Hier den Suchtext eingeben</translation>
    </message>
    <message>
        <source>Search All files</source>
        <translation>Alle durchsuchen</translation>
    </message>
    <message>
        <source>Search result</source>
        <translation>Suchergebnis</translation>
    </message>
    <message>
        <source>Delete Log File</source>
        <translation>Datei löschen</translation>
    </message>
    <message>
        <source>Refresh</source>
        <translation>Aktualisieren</translation>
    </message>
    <message>
        <source>Save / Print</source>
        <translation>Speichern / Drucken</translation>
    </message>
    <message>
        <source>Open Saved msgs folder</source>
        <translation>Ordner gespeicherter Nachr.</translation>
    </message>
    <message>
        <source>Close</source>
        <translation>Schließen</translation>
    </message>
</context>
<context>
    <name>LogWindow</name>
    <message>
        <source>Vantrell Messenger Log</source>
        <translation>Vantrell Messenger Protokoll</translation>
    </message>
    <message>
        <source>Click to view conversation</source>
        <translation>Klicken, um die Unterhaltung zu sehen</translation>
    </message>
    <message>
        <source>Log entries</source>
        <translation>Protokolleinträge</translation>
    </message>
    <message>
        <source>Conversation</source>
        <translation>Unterhaltung</translation>
    </message>
    <message>
        <source>Copy / Print</source>
        <translation>Kopieren / Drucken</translation>
    </message>
    <message>
        <source>Save Log Now</source>
        <translation>Jetzt speichern</translation>
    </message>
    <message>
        <source>Open Log Dir</source>
        <translation>Protokollordner</translation>
    </message>
    <message>
        <source>Search Old Logs</source>
        <translation>Alte durchsuchen</translation>
    </message>
    <message>
        <source>Close</source>
        <translation>Schließen</translation>
    </message>
    <message>
        <source>The log viewer could not be started:</source>
        <translation>Die Protokollanzeige konnte nicht gestartet werden:</translation>
    </message>
    <message>
        <source>The log could not be saved in:</source>
        <translation>Das Protokoll konnte nicht gespeichert werden in:</translation>
    </message>
</context>
<context>
    <name>MainWindow</name>
    <message>
        <source>Quick POP button %1 (empty)</source>
        <extracomment>Accessible name of a quick-send button the office left without a caption.</extracomment>
        <translation>Schnelltaste %1 (leer)</translation>
    </message>
    <message>
        <source>Select Recipient</source>
        <translation>Empfänger wählen</translation>
    </message>
    <message>
        <source>Users</source>
        <translation>Benutzer</translation>
    </message>
    <message>
        <source>Groups</source>
        <translation>Gruppen</translation>
    </message>
    <message>
        <source>Config Grps</source>
        <translation>Gruppen</translation>
    </message>
    <message>
        <source> Users   </source>
        <translation> Benutzer   </translation>
    </message>
    <message>
        <source> Groups  </source>
        <translation> Gruppen  </translation>
    </message>
    <message>
        <source>Send to All Users</source>
        <translation>An alle senden</translation>
    </message>
    <message>
        <source>Select All users</source>
        <translation>Alle Benutzer wählen</translation>
    </message>
    <message>
        <source>Enter Message</source>
        <translation>Nachricht eingeben</translation>
    </message>
    <message>
        <source>Message</source>
        <translation>Nachricht</translation>
    </message>
    <message>
        <source>Clear</source>
        <comment>empties the message being written</comment>
        <translation>Leeren</translation>
    </message>
    <message>
        <source>Clear message</source>
        <translation>Nachricht leeren</translation>
    </message>
    <message>
        <source>Send</source>
        <translation>Senden</translation>
    </message>
    <message>
        <source>Send message</source>
        <translation>Nachricht senden</translation>
    </message>
    <message>
        <source>Quick POP button</source>
        <translation>Schnelltaste</translation>
    </message>
    <message>
        <source>History</source>
        <translation>Verlauf</translation>
    </message>
    <message>
        <source>Show the message history</source>
        <translation>Nachrichtenverlauf zeigen</translation>
    </message>
    <message>
        <source>Last Rec</source>
        <translation>Letzte</translation>
    </message>
    <message>
        <source>Show the last message received</source>
        <translation>Zuletzt empfangene Nachricht zeigen</translation>
    </message>
    <message>
        <source>Close P.ups</source>
        <extracomment>Short caption: closes every open message window (&quot;POP ups&quot;).</extracomment>
        <translation>Alle zu</translation>
    </message>
    <message>
        <source>Close All open POPups</source>
        <translation>Alle offenen Nachrichtenfenster schließen</translation>
    </message>
    <message>
        <source>Sound On</source>
        <translation>Ton an</translation>
    </message>
    <message>
        <source>Status</source>
        <translation>Status</translation>
    </message>
    <message>
        <source>Network traffic</source>
        <translation>Netzwerkverkehr</translation>
    </message>
    <message>
        <source>Click to visit web site</source>
        <translation>Klicken, um die Website zu besuchen</translation>
    </message>
    <message>
        <source>Settings</source>
        <translation>Einstellungen</translation>
    </message>
    <message>
        <source>Change Options, Settings, View Logs</source>
        <translation>Optionen und Einstellungen ändern, Protokolle ansehen</translation>
    </message>
    <message>
        <source>Auto</source>
        <comment>title bar button: switches the automatic response on</comment>
        <translation>Auto</translation>
    </message>
    <message>
        <source>Auto Respond</source>
        <translation>Automatische Antwort</translation>
    </message>
    <message>
        <source>Minimize</source>
        <translation>Minimieren</translation>
    </message>
    <message>
        <source>Close</source>
        <comment>tooltip of the title bar&apos;s X button</comment>
        <translation>Schließen</translation>
    </message>
    <message>
        <source>Click to switch Auto Respond off</source>
        <translation>Klicken, um die automatische Antwort auszuschalten</translation>
    </message>
    <message>
        <source>Do you want Vantrell Messenger to continue running in the background?</source>
        <translation>Soll Vantrell Messenger im Hintergrund weiterlaufen?</translation>
    </message>
    <message>
        <source>  Yes - Minimize to Tray (run in background)</source>
        <translation>  Ja - in den Infobereich minimieren (läuft im Hintergrund)</translation>
    </message>
    <message>
        <source>   No - Terminate</source>
        <translation>   Nein - beenden</translation>
    </message>
    <message>
        <source>Exit Vantrell Messenger</source>
        <translation>Vantrell Messenger beenden</translation>
    </message>
    <message>
        <source>Send File...</source>
        <translation>Datei senden...</translation>
    </message>
    <message>
        <source>Send File... (%1)</source>
        <translation>Datei senden... (%1)</translation>
    </message>
    <message>
        <source>  Yes - Minimize (run in background)</source>
        <translation>  Ja - minimieren (läuft im Hintergrund)</translation>
    </message>
    <message>
        <source>Files not sent: choose a user or a group</source>
        <translation>Dateien nicht gesendet: Benutzer oder Gruppe wählen</translation>
    </message>
</context>
<context>
    <name>MessageWindow</name>
    <message>
        <source>Message from</source>
        <translation>Nachricht von</translation>
    </message>
    <message>
        <source>Message</source>
        <translation>Nachricht</translation>
    </message>
    <message>
        <source>Response</source>
        <translation>Antwort</translation>
    </message>
    <message>
        <source>Reply to All</source>
        <translation>Allen antworten</translation>
    </message>
    <message>
        <source>Forward</source>
        <translation>Weiterleiten</translation>
    </message>
    <message>
        <source>Send</source>
        <translation>Senden</translation>
    </message>
    <message>
        <source>Save / Print</source>
        <translation>Speichern / Drucken</translation>
    </message>
    <message>
        <source>Close</source>
        <translation>Schließen</translation>
    </message>
    <message>
        <source>This Msg has been sent</source>
        <translation>Nachricht gesendet</translation>
    </message>
    <message>
        <source>Quick response %1 (empty)</source>
        <comment>a quick-response button without a caption</comment>
        <translation>Schnellantwort %1 (leer)</translation>
    </message>
    <message>
        <source>Message from %1: %2</source>
        <translation>Nachricht von %1: %2</translation>
    </message>
    <message>
        <source>Your response has not been sent. Close the message and discard it?</source>
        <translation>Ihre Antwort wurde nicht gesendet. Nachricht schließen und Antwort verwerfen?</translation>
    </message>
    <message>
        <source>Send File...</source>
        <translation>Datei senden...</translation>
    </message>
    <message>
        <source>no sender</source>
        <translation>kein Absender</translation>
    </message>
    <message>
        <source>Send files to %1</source>
        <translation>Dateien an %1 senden</translation>
    </message>
    <message>
        <source>Files cannot be sent: %1</source>
        <translation>Dateien können nicht gesendet werden: %1</translation>
    </message>
</context>
<context>
    <name>Messenger</name>
    <message>
        <source>Please enter your name:</source>
        <translation>Bitte geben Sie Ihren Namen ein:</translation>
    </message>
    <message>
        <source>Vantrell Messenger Setup</source>
        <translation>Vantrell Messenger einrichten</translation>
    </message>
    <message>
        <source>No Network Connection.</source>
        <translation>Keine Netzwerkverbindung.</translation>
    </message>
    <message>
        <source>Change your Vantrell Messenger Name</source>
        <translation>Ihren Namen in Vantrell Messenger ändern</translation>
    </message>
    <message>
        <source>The quick-send button file could not be read:</source>
        <translation>Die Datei der Schnellsende-Tasten konnte nicht gelesen werden:</translation>
    </message>
    <message>
        <source>The quick-send button file is incomplete: %1 of %2 buttons could be read; the others are empty.</source>
        <translation>Die Datei der Schnellsende-Tasten ist unvollständig: %1 von %2 Tasten konnten gelesen werden; die anderen sind leer.</translation>
    </message>
    <message>
        <source>The quick-send button file could not be created:</source>
        <translation>Die Datei der Schnellsende-Tasten konnte nicht angelegt werden:</translation>
    </message>
    <message>
        <source>The group file could not be read or created:</source>
        <translation>Die Gruppendatei konnte weder gelesen noch angelegt werden:</translation>
    </message>
    <message>
        <source>Starts with the desktop from now on: Settings, &quot;Start with the desktop&quot; turns it off.</source>
        <translation>Startet ab jetzt mit dem Desktop: Einstellungen, „Mit dem Desktop starten“ schaltet es aus.</translation>
    </message>
    <message>
        <source>No other desk has answered: Tools, Check Network... tells why</source>
        <translation>Kein anderer Arbeitsplatz hat geantwortet: Extras, Netzwerk prüfen... nennt den Grund</translation>
    </message>
</context>
<context>
    <name>NetworkCheck</name>
    <message>
        <source>firewalld: sudo firewall-cmd --permanent --add-service=vtmessenger &amp;&amp; sudo firewall-cmd --reload; ufw: sudo ufw allow vtmessenger</source>
        <translation>firewalld: sudo firewall-cmd --permanent --add-service=vtmessenger &amp;&amp; sudo firewall-cmd --reload; ufw: sudo ufw allow vtmessenger</translation>
    </message>
    <message>
        <source>Firewall: firewalld is running and none of its saved zones opens UDP port %1. Open the messenger&apos;s ports: sudo firewall-cmd --permanent --add-service=vtmessenger &amp;&amp; sudo firewall-cmd --reload</source>
        <translation>Firewall: firewalld läuft, und keine seiner gespeicherten Zonen öffnet UDP-Port %1. Öffnen Sie die Ports des Messengers: sudo firewall-cmd --permanent --add-service=vtmessenger &amp;&amp; sudo firewall-cmd --reload</translation>
    </message>
    <message>
        <source>Firewall: firewalld is running; the messenger&apos;s ports are open in zone %1.</source>
        <translation>Firewall: firewalld läuft; die Ports des Messengers sind in Zone %1 offen.</translation>
    </message>
    <message>
        <source>Firewall: ufw is active and allows UDP port %1.</source>
        <translation>Firewall: ufw ist aktiv und erlaubt UDP-Port %1.</translation>
    </message>
    <message>
        <source>Firewall: ufw is active; its rules cannot be read without root. If it blocks UDP ports %1 and %2: sudo ufw allow vtmessenger</source>
        <translation>Firewall: ufw ist aktiv; seine Regeln sind ohne root nicht lesbar. Falls es die UDP-Ports %1 und %2 sperrt: sudo ufw allow vtmessenger</translation>
    </message>
    <message>
        <source>No network: no network interface with an IPv4 address is up. Connect the cable or the Wi-Fi (or start the VPN), then check again.</source>
        <translation>Kein Netzwerk: Keine Netzwerkschnittstelle mit IPv4-Adresse ist aktiv. Schließen Sie das Kabel an oder verbinden Sie das WLAN (oder starten Sie das VPN) und prüfen Sie dann erneut.</translation>
    </message>
    <message>
        <source>Network: %1.</source>
        <translation>Netzwerk: %1.</translation>
    </message>
    <message>
        <source>vtmessenger.conf: %1. Correct it in Settings, Linux tab.</source>
        <translation>vtmessenger.conf: %1. Korrigieren Sie es unter Einstellungen, Registerkarte Linux.</translation>
    </message>
    <message>
        <source>Extra targets: every datagram also goes to %1.</source>
        <translation>Zusätzliche Ziele: Jedes Datagramm geht auch an %1.</translation>
    </message>
    <message>
        <source>Ports: the messenger runs on this desk and holds UDP port %1. Use &quot;Check Network...&quot; in its menu, or close it and check again.</source>
        <translation>Ports: Der Messenger läuft auf diesem Arbeitsplatz und belegt UDP-Port %1. Verwenden Sie „Netzwerk prüfen...“ in seinem Menü, oder schließen Sie ihn und prüfen Sie erneut.</translation>
    </message>
    <message>
        <source>Ports: UDP port %1 is held by another program (%2), so the messenger cannot use it. Close that program, or choose other ports in Settings (the same on every desk of the office).</source>
        <translation>Ports: UDP-Port %1 ist von einem anderen Programm (%2) belegt, daher kann der Messenger ihn nicht verwenden. Schließen Sie dieses Programm oder wählen Sie andere Ports unter Einstellungen (an jedem Arbeitsplatz des Büros dieselben).</translation>
    </message>
    <message>
        <source>Ports: the messenger could not take UDP port %1; it hears nobody. Close the program that holds it, or choose other ports in Settings.</source>
        <translation>Ports: Der Messenger konnte UDP-Port %1 nicht belegen; er empfängt niemanden. Schließen Sie das Programm, das ihn belegt, oder wählen Sie andere Ports unter Einstellungen.</translation>
    </message>
    <message>
        <source>Ports: listening on UDP %1, sending from UDP %2.</source>
        <translation>Ports: Empfang auf UDP %1, Senden von UDP %2.</translation>
    </message>
    <message>
        <source>No route for broadcasts: sending failed (%1). Check the network connection and its default route, then check again.</source>
        <translation>Keine Route für Broadcasts: Senden fehlgeschlagen (%1). Prüfen Sie die Netzwerkverbindung und ihre Standardroute und prüfen Sie dann erneut.</translation>
    </message>
    <message>
        <source>%1 at %2</source>
        <translation>%1 unter %2</translation>
    </message>
    <message>
        <source>Own announcement: this desk hears its own broadcast on UDP port %1.</source>
        <translation>Eigene Ankündigung: Dieser Arbeitsplatz empfängt seinen eigenen Broadcast auf UDP-Port %1.</translation>
    </message>
    <message>
        <source>Firewall: this desk did not hear its own broadcast on UDP port %1: a firewall on this desk drops the messenger&apos;s incoming datagrams. Open UDP ports %1 and %2 (%3).</source>
        <translation>Firewall: Dieser Arbeitsplatz hat seinen eigenen Broadcast auf UDP-Port %1 nicht empfangen: Eine Firewall auf diesem Arbeitsplatz verwirft die eingehenden Datagramme des Messengers. Öffnen Sie die UDP-Ports %1 und %2 (%3).</translation>
    </message>
    <message>
        <source>Desks: none answered within %1 seconds. If colleagues run the messenger, check their firewalls too; if they sit on another subnet (a Wi-Fi, a VLAN, a VPN), add their addresses to extra-targets in vtmessenger.conf (Settings, Linux tab).</source>
        <translation>Arbeitsplätze: Keiner hat innerhalb von %1 Sekunden geantwortet. Wenn Kollegen den Messenger verwenden, prüfen Sie auch deren Firewalls; wenn sie in einem anderen Subnetz sind (ein WLAN, ein VLAN, ein VPN), tragen Sie ihre Adressen unter extra-targets in vtmessenger.conf ein (Einstellungen, Registerkarte Linux).</translation>
    </message>
    <message>
        <source>Extra targets: a desk there answers only when it sends back here: a Linux desk needs this desk&apos;s address among its own extra targets; a Windows desk there hears this desk but its answers do not cross the router.</source>
        <translation>Zusätzliche Ziele: Ein Arbeitsplatz dort antwortet nur, wenn er hierher zurücksendet: Ein Linux-Arbeitsplatz braucht die Adresse dieses Arbeitsplatzes unter seinen eigenen zusätzlichen Zielen; ein Windows-Arbeitsplatz dort empfängt diesen Arbeitsplatz, aber seine Antworten gelangen nicht über den Router.</translation>
    </message>
    <message numerus="yes">
        <source>Desks: %n answered: %1.</source>
        <translation>
            <numerusform>Arbeitsplätze: %n hat geantwortet: %1.</numerusform>
            <numerusform>Arbeitsplätze: %n haben geantwortet: %1.</numerusform>
        </translation>
    </message>
</context>
<context>
    <name>NetworkCheckWindow</name>
    <message>
        <source>Check Network</source>
        <translation>Netzwerk prüfen</translation>
    </message>
    <message>
        <source>Findings</source>
        <translation>Ergebnisse</translation>
    </message>
    <message>
        <source>Check Again</source>
        <translation>Erneut prüfen</translation>
    </message>
    <message>
        <source>Copy</source>
        <translation>Kopieren</translation>
    </message>
    <message>
        <source>Close</source>
        <translation>Schließen</translation>
    </message>
    <message>
        <source>Checking the network: an announcement goes out and the answers are counted for a few seconds...</source>
        <translation>Netzwerk wird geprüft: Eine Ankündigung wird gesendet, und die Antworten werden einige Sekunden lang gezählt...</translation>
    </message>
</context>
<context>
    <name>NetworkMonitor</name>
    <message>
        <source>Closed</source>
        <translation>Geschlossen</translation>
    </message>
    <message>
        <source>Listening</source>
        <translation>Empfangsbereit</translation>
    </message>
    <message>
        <source>Connection pending</source>
        <translation>Verbindung ausstehend</translation>
    </message>
    <message>
        <source>Resolving host</source>
        <translation>Host wird aufgelöst</translation>
    </message>
    <message>
        <source>Host resolved</source>
        <translation>Host aufgelöst</translation>
    </message>
    <message>
        <source>Connecting</source>
        <translation>Verbindet</translation>
    </message>
    <message>
        <source>Connected</source>
        <translation>Verbunden</translation>
    </message>
    <message>
        <source>Server is disconnecting</source>
        <translation>Server trennt die Verbindung</translation>
    </message>
    <message>
        <source>Error</source>
        <translation>Fehler</translation>
    </message>
    <message>
        <source>Network restored</source>
        <translation>Netzwerk wiederhergestellt</translation>
    </message>
    <message>
        <source>Please enter the new Listening Port #:</source>
        <translation>Bitte den neuen Empfangsport eingeben:</translation>
    </message>
    <message>
        <source>Please enter the new Sending Port #:</source>
        <translation>Bitte den neuen Sendeport eingeben:</translation>
    </message>
    <message>
        <source>Change your Ports</source>
        <translation>Ports ändern</translation>
    </message>
    <message>
        <source>   Listening and Sending</source>
        <translation>   Empfangs- und Sendeport</translation>
    </message>
    <message>
        <source>Ports cannot be the same.</source>
        <translation>dürfen nicht gleich sein.</translation>
    </message>
    <message>
        <source>Please enter a port number from 1 to 65535.</source>
        <translation>Bitte eine Portnummer von 1 bis 65535 eingeben.</translation>
    </message>
    <message>
        <source>Reset Port</source>
        <translation>Port zurückgesetzt</translation>
    </message>
    <message>
        <source>Port %1 is in use.</source>
        <translation>Port %1 ist belegt.</translation>
    </message>
    <message>
        <source>Port %1: %2</source>
        <translation>Port %1: %2</translation>
    </message>
</context>
<context>
    <name>Relay</name>
    <message>
        <source>Vantrell Messenger Button Utility </source>
        <translation>Vantrell Messenger Tasten-Programm </translation>
    </message>
    <message>
        <source>QM Settings, Button and Group configuration data sent.</source>
        <translation>QM-Einstellungen, Tasten und Gruppen wurden gesendet.</translation>
    </message>
    <message>
        <source>Waiting for configuration data</source>
        <translation>Warte auf Konfigurationsdaten</translation>
    </message>
    <message>
        <source>Time Out waiting.</source>
        <translation>Wartezeit abgelaufen.</translation>
    </message>
    <message>
        <source>Settings Transfer Utility</source>
        <translation>Einstellungen übertragen</translation>
    </message>
    <message>
        <source>     is already running.</source>
        <translation>     läuft bereits.</translation>
    </message>
    <message>
        <source>The configuration data could not be sent:</source>
        <translation>Die Konfiguration konnte nicht gesendet werden:</translation>
    </message>
</context>
<context>
    <name>RelaySockets</name>
    <message>
        <source>Port %1 is in use. (%2)</source>
        <translation>Port %1 ist belegt. (%2)</translation>
    </message>
    <message>
        <source>Error :</source>
        <translation>Fehler: </translation>
    </message>
    <message>
        <source>Error #</source>
        <translation>Fehler Nr.</translation>
    </message>
</context>
<context>
    <name>RelayWindow</name>
    <message>
        <source>Exchange Configurations with other users</source>
        <translation>Konfiguration mit anderen Benutzern austauschen</translation>
    </message>
    <message>
        <source>For QM v1.5+</source>
        <translation>Für QM ab v1.5</translation>
    </message>
    <message>
        <source>Receive Configuration Data</source>
        <translation>Konfiguration empfangen</translation>
    </message>
    <message>
        <source>Send Configuration Data</source>
        <translation>Konfiguration senden</translation>
    </message>
    <message>
        <source>Send</source>
        <translation>Senden</translation>
    </message>
    <message>
        <source>Cancel</source>
        <translation>Abbrechen</translation>
    </message>
    <message>
        <source>Status</source>
        <translation>Status</translation>
    </message>
    <message>
        <source>Progress</source>
        <translation>Fortschritt</translation>
    </message>
    <message>
        <source>Time left</source>
        <translation>Verbleibende Zeit</translation>
    </message>
</context>
<context>
    <name>ReplyLogic</name>
    <message>
        <source>Message length exceeded</source>
        <translation>Nachricht zu lang</translation>
    </message>
    <message>
        <source>Response</source>
        <translation>Antwort</translation>
    </message>
</context>
<context>
    <name>SavedMessage</name>
    <message>
        <source>Cannot create file</source>
        <translation>Datei kann nicht erstellt werden</translation>
    </message>
</context>
<context>
    <name>Sender</name>
    <message>
        <source>Not sent: choose a user or a group</source>
        <translation>Nicht gesendet: Benutzer oder Gruppe wählen</translation>
    </message>
    <message>
        <source>No Network Connection.</source>
        <translation>Keine Netzwerkverbindung.</translation>
    </message>
    <message>
        <source>Error :</source>
        <translation>Fehler: </translation>
    </message>
    <message>
        <source>Error #</source>
        <translation>Fehler Nr.</translation>
    </message>
    <message>
        <source>Message sent to %1</source>
        <translation>Nachricht gesendet an %1</translation>
    </message>
    <message>
        <source>User: %1 could not be found</source>
        <translation>Benutzer %1 wurde nicht gefunden</translation>
    </message>
</context>
<context>
    <name>SettingsDialog</name>
    <message>
        <source>Button Text</source>
        <translation>Tastentext</translation>
    </message>
    <message>
        <source>Message Text</source>
        <translation>Nachrichtentext</translation>
    </message>
    <message>
        <source>Send Immediate</source>
        <translation>Sofort senden</translation>
    </message>
    <message>
        <source>General </source>
        <translation>Allgemein </translation>
    </message>
    <message>
        <source>Send Buttons</source>
        <translation>Sendetasten</translation>
    </message>
    <message>
        <source>Response Buttons </source>
        <translation>Antworttasten </translation>
    </message>
    <message>
        <source>Auto Resp </source>
        <translation>Auto-Antwort </translation>
    </message>
    <message>
        <source>Admin</source>
        <translation>Verwaltung</translation>
    </message>
    <message>
        <source>Save</source>
        <translation>Speichern</translation>
    </message>
    <message>
        <source>Cancel</source>
        <translation>Abbrechen</translation>
    </message>
    <message>
        <source>Change</source>
        <translation>Ändern</translation>
    </message>
    <message>
        <source>My Name</source>
        <translation>Mein Name</translation>
    </message>
    <message>
        <source>IM Listening Port</source>
        <translation>Empfangsport</translation>
    </message>
    <message>
        <source>IM Sending Port</source>
        <translation>Sendeport</translation>
    </message>
    <message>
        <source>Play Sound when Message Arrives.</source>
        <translation>Ton bei neuer Nachricht abspielen.</translation>
    </message>
    <message>
        <source>Select ...</source>
        <translation>Wählen ...</translation>
    </message>
    <message>
        <source>Test</source>
        <comment>plays the chosen sound</comment>
        <translation>Testen</translation>
    </message>
    <message>
        <source>Default font size</source>
        <translation>Standard-Schriftgröße</translation>
    </message>
    <message>
        <source>When Msg is Sent to All users, Respond to All users.</source>
        <translation>Bei Nachricht an alle auch allen antworten.</translation>
    </message>
    <message>
        <source>When sending to All users, include me.</source>
        <translation>Beim Senden an alle mich einschließen.</translation>
    </message>
    <message>
        <source>Show My Name in user list</source>
        <translation>Meinen Namen in der Liste zeigen</translation>
    </message>
    <message>
        <source>Small Font in User List</source>
        <translation>Kleine Schrift in der Benutzerliste</translation>
    </message>
    <message>
        <source>Press ENTER to Send (Ctrl+Enter for New Line)</source>
        <translation>EINGABE sendet (Strg+Eingabe für neue Zeile)</translation>
    </message>
    <message>
        <source>Hide Tip</source>
        <translation>Hinweis ausblenden</translation>
    </message>
    <message>
        <source>Start With Windows</source>
        <translation>Mit Windows starten</translation>
    </message>
    <message>
        <source>Minimize on Startup</source>
        <translation>Minimiert starten</translation>
    </message>
    <message>
        <source>Show Pop Ups in front of all other Windows (Requires a restart)</source>
        <translation>Nachrichtenfenster vor allen anderen Fenstern zeigen (Neustart nötig)</translation>
    </message>
    <message>
        <source>Clear user cache at startup</source>
        <translation>Benutzerliste beim Start leeren</translation>
    </message>
    <message>
        <source>Reset port after each transmission</source>
        <translation>Port nach jedem Senden zurücksetzen</translation>
    </message>
    <message>
        <source>(Use only if you have trouble sending or receiving messages)</source>
        <translation>(Nur bei Problemen beim Senden oder Empfangen verwenden)</translation>
    </message>
    <message>
        <source>Caption %1</source>
        <translation>Beschriftung %1</translation>
    </message>
    <message>
        <source>Message %1</source>
        <translation>Nachricht %1</translation>
    </message>
    <message>
        <source>Send at once %1</source>
        <translation>Sofort senden %1</translation>
    </message>
    <message>
        <source>= Send Immediately (you do not have to click SEND)</source>
        <translation>= Sofort senden (ohne Klick auf SENDEN)</translation>
    </message>
    <message>
        <source>IF Button Text contains the word &quot;EMERGENCY&quot; then button will appear RED and message will be sent to all users.</source>
        <translation>Enthält der Tastentext das Wort &quot;EMERGENCY&quot;, erscheint die Taste ROT und die Nachricht geht an alle Benutzer.</translation>
    </message>
    <message>
        <source>Function keys F1 though F12 are assigned to Buttons 1 though 12</source>
        <translation>Die Funktionstasten F1 bis F12 gehören zu den Tasten 1 bis 12</translation>
    </message>
    <message>
        <source>Auto Respond Messages</source>
        <translation>Texte der automatischen Antwort</translation>
    </message>
    <message>
        <source>Auto Respond Message %1</source>
        <translation>Automatische Antwort %1</translation>
    </message>
    <message>
        <source>Auto forward messages to:</source>
        <translation>Nachrichten automatisch weiterleiten an:</translation>
    </message>
    <message>
        <source>When forwarding, send Auto Response to orig. sender as well.</source>
        <translation>Beim Weiterleiten auch dem Absender automatisch antworten.</translation>
    </message>
    <message>
        <source>Enable Auto Respond</source>
        <translation>Automatische Antwort ein</translation>
    </message>
    <message>
        <source>Auto Clean</source>
        <comment>removes users not seen lately</comment>
        <translation>Bereinigen</translation>
    </message>
    <message>
        <source>Reset All Data</source>
        <translation>Alles zurücksetzen</translation>
    </message>
    <message>
        <source>Transfer</source>
        <translation>Übertragen</translation>
    </message>
    <message>
        <source>Auto clean User List</source>
        <translation>Benutzerliste bereinigen</translation>
    </message>
    <message>
        <source>Reset All Data Files and Settings</source>
        <translation>Alle Dateien und Einstellungen zurücksetzen</translation>
    </message>
    <message>
        <source>Wave Files (*.wav)</source>
        <translation>Wave-Dateien (*.wav)</translation>
    </message>
    <message>
        <source>Select Sound file</source>
        <translation>Tondatei wählen</translation>
    </message>
    <message>
        <source>All Files (*.*)</source>
        <translation>Alle Dateien (*.*)</translation>
    </message>
    <message>
        <source>Linux</source>
        <translation>Linux</translation>
    </message>
    <message>
        <source>Start with the desktop</source>
        <translation>Mit dem Desktop starten</translation>
    </message>
    <message>
        <source>Network (vtmessenger.conf, read by Linux copies only)</source>
        <translation>Netzwerk (vtmessenger.conf, nur von Linux-Installationen gelesen)</translation>
    </message>
    <message>
        <source>Extra targets: host or directed-broadcast addresses that every datagram also goes to (desks on another subnet), one a line:</source>
        <translation>Zusätzliche Ziele: Host- oder gerichtete Broadcast-Adressen, an die jedes Datagramm zusätzlich geht (Arbeitsplätze in einem anderen Subnetz), eine pro Zeile:</translation>
    </message>
    <message>
        <source>Desk-to-desk port (TCP, 0 = off):</source>
        <translation>Port zwischen Arbeitsplätzen (TCP, 0 = aus):</translation>
    </message>
</context>
<context>
    <name>SettingsEditor</name>
    <message>
        <source>Vantrell Messenger - Settings</source>
        <translation>Vantrell Messenger - Einstellungen</translation>
    </message>
    <message>
        <source>Settings and Buttons Transfer Utility</source>
        <translation>Einstellungen und Tasten übertragen</translation>
    </message>
    <message>
        <source>  (Utility not Installed)</source>
        <translation>  (Programm nicht installiert)</translation>
    </message>
    <message>
        <source>Exchange Settings, Buttons configuration and Group Configuration with other users.</source>
        <translation>Einstellungen, Tasten und Gruppen mit anderen Benutzern austauschen.</translation>
    </message>
    <message>
        <source>Network Error:</source>
        <translation>Netzwerkfehler:</translation>
    </message>
    <message>
        <source>No network connection</source>
        <translation>Keine Netzwerkverbindung</translation>
    </message>
    <message>
        <source>Winsock 1 State: </source>
        <translation>Socket 1 Zustand: </translation>
    </message>
    <message>
        <source>Winsock 2 State: </source>
        <translation>Socket 2 Zustand: </translation>
    </message>
    <message>
        <source>Version: </source>
        <translation>Version: </translation>
    </message>
    <message>
        <source>Local IP Address: </source>
        <translation>Lokale IP-Adresse: </translation>
    </message>
    <message>
        <source>Local Host Name: </source>
        <translation>Lokaler Rechnername: </translation>
    </message>
    <message>
        <source>Local User Name: </source>
        <translation>Lokaler Benutzername: </translation>
    </message>
    <message>
        <source>The user list could not be cleaned: </source>
        <translation>Die Benutzerliste konnte nicht bereinigt werden: </translation>
    </message>
    <message>
        <source>Are you Sure?</source>
        <translation>Sind Sie sicher?</translation>
    </message>
    <message>
        <source>Reset All</source>
        <translation>Alles zurücksetzen</translation>
    </message>
    <message>
        <source>These files could not be deleted:</source>
        <translation>Diese Dateien konnten nicht gelöscht werden:</translation>
    </message>
    <message>
        <source>Please Restart Vantrell Messenger</source>
        <translation>Bitte starten Sie Vantrell Messenger neu</translation>
    </message>
    <message>
        <source>The settings could not be saved:</source>
        <translation>Die Einstellungen konnten nicht gespeichert werden:</translation>
    </message>
    <message>
        <source>The buttons could not be saved:</source>
        <translation>Die Tasten konnten nicht gespeichert werden:</translation>
    </message>
    <message>
        <source>Socket 1 state: </source>
        <translation>Socket 1 Zustand: </translation>
    </message>
    <message>
        <source>Socket 2 state: </source>
        <translation>Socket 2 Zustand: </translation>
    </message>
    <message>
        <source>&quot;%1&quot; is not a numeric IPv4 address (a host or a directed broadcast such as 192.168.2.255)</source>
        <translation>„%1“ ist keine numerische IPv4-Adresse (ein Host oder ein gerichteter Broadcast wie 192.168.2.255)</translation>
    </message>
    <message>
        <source>%1 extra targets: at most %2</source>
        <translation>%1 zusätzliche Ziele: höchstens %2</translation>
    </message>
    <message>
        <source>the desk-to-desk port must be a number from 0 (off) to 65535</source>
        <translation>der Port zwischen Arbeitsplätzen muss eine Zahl von 0 (aus) bis 65535 sein</translation>
    </message>
    <message>
        <source>The Linux settings could not be saved:</source>
        <translation>Die Linux-Einstellungen konnten nicht gespeichert werden:</translation>
    </message>
</context>
<context>
    <name>SettingsFile</name>
    <message>
        <source>Press Enter to Send</source>
        <translation>Eingabe sendet</translation>
    </message>
    <message>
        <source>Ctrl+Enter for new line</source>
        <translation>Strg+Eingabe: neue Zeile</translation>
    </message>
    <message>
        <source>Press Ctrl+Enter to Send</source>
        <translation>Strg+Eingabe sendet</translation>
    </message>
    <message>
        <source>Cannot write %1</source>
        <translation>%1 kann nicht geschrieben werden</translation>
    </message>
    <message>
        <source>Cannot read %1</source>
        <translation>%1 kann nicht gelesen werden</translation>
    </message>
</context>
<context>
    <name>Status</name>
    <message>
        <source>Network Error</source>
        <translation>Netzwerkfehler</translation>
    </message>
</context>
<context>
    <name>TransferProcessor</name>
    <message>
        <source>Vantrell Messengeris running. please close it before continuing ...</source>
        <translation>Vantrell Messenger läuft. Bitte vor dem Fortfahren schließen ...</translation>
    </message>
    <message>
        <source>Vantrell Messenger is running. please close it before continuing ...</source>
        <translation>Vantrell Messenger läuft. Bitte schließen Sie es vor dem Fortfahren ...</translation>
    </message>
    <message>
        <source>Button configuration, Settings and Group configuration</source>
        <translation>Tasten, Einstellungen und Gruppen</translation>
    </message>
    <message>
        <source>Settings and Group configuration</source>
        <translation>Einstellungen und Gruppen</translation>
    </message>
    <message>
        <source>Button and Group configuration</source>
        <translation>Tasten und Gruppen</translation>
    </message>
    <message>
        <source>Button configuration and Settings</source>
        <translation>Tasten und Einstellungen</translation>
    </message>
    <message>
        <source>Button configuration</source>
        <translation>Tasten</translation>
    </message>
    <message>
        <source>Settings</source>
        <translation>Einstellungen</translation>
    </message>
    <message>
        <source>Group configuration</source>
        <translation>Gruppen</translation>
    </message>
    <message>
        <source>The backup copy %1 could not be written.</source>
        <translation>Die Sicherungskopie %1 konnte nicht geschrieben werden.</translation>
    </message>
    <message>
        <source>%1 was left as it was.</source>
        <translation>%1 bleibt unverändert.</translation>
    </message>
    <message>
        <source>Configuration data received from </source>
        <translation>Konfigurationsdaten empfangen von </translation>
    </message>
    <message>
        <source>Do you want to overwrite your Button Configuration?</source>
        <translation>Möchten Sie Ihre Tasten überschreiben?</translation>
    </message>
    <message>
        <source>Do you want to overwrite your Settings Configuration?</source>
        <translation>Möchten Sie Ihre Einstellungen überschreiben?</translation>
    </message>
    <message>
        <source>Do you want to overwrite your Groups Configuration?</source>
        <translation>Möchten Sie Ihre Gruppen überschreiben?</translation>
    </message>
    <message>
        <source> saved.</source>
        <translation> gespeichert.</translation>
    </message>
    <message>
        <source>Vantrell Messenger will now be restarted.</source>
        <translation>Vantrell Messenger wird jetzt neu gestartet.</translation>
    </message>
    <message>
        <source>Vantrell Messenger could not be started.</source>
        <translation>Vantrell Messenger konnte nicht gestartet werden.</translation>
    </message>
    <message>
        <source>saved.</source>
        <translation>gespeichert.</translation>
    </message>
    <message>
        <source>New Settings will take effect when</source>
        <translation>Die neuen Einstellungen gelten, sobald</translation>
    </message>
    <message>
        <source>Vantrell Messenger is started.</source>
        <translation>Vantrell Messenger gestartet wird.</translation>
    </message>
</context>
<context>
    <name>TransferProtocol</name>
    <message numerus="yes">
        <source>The button configuration has %n lines; at most %1 can be sent.</source>
        <translation>
            <numerusform>Die Tastenkonfiguration hat %n Zeile; höchstens %1 können gesendet werden.</numerusform>
            <numerusform>Die Tastenkonfiguration hat %n Zeilen; höchstens %1 können gesendet werden.</numerusform>
        </translation>
    </message>
    <message numerus="yes">
        <source>The group configuration has %n lines (group names and members); at most %1 can be sent.</source>
        <translation>
            <numerusform>Die Gruppenkonfiguration hat %n Zeile (Gruppennamen und Mitglieder); höchstens %1 können gesendet werden.</numerusform>
            <numerusform>Die Gruppenkonfiguration hat %n Zeilen (Gruppennamen und Mitglieder); höchstens %1 können gesendet werden.</numerusform>
        </translation>
    </message>
    <message numerus="yes">
        <source>The name and button configuration take %n bytes; at most %1 fit into one datagram.</source>
        <translation>
            <numerusform>Name und Tasten belegen %n Byte; höchstens %1 passen in ein Datagramm.</numerusform>
            <numerusform>Name und Tasten belegen %n Bytes; höchstens %1 passen in ein Datagramm.</numerusform>
        </translation>
    </message>
    <message numerus="yes">
        <source>The settings and group configuration take %n bytes; at most %1 fit into one datagram.</source>
        <translation>
            <numerusform>Einstellungen und Gruppen belegen %n Byte; höchstens %1 passen in ein Datagramm.</numerusform>
            <numerusform>Einstellungen und Gruppen belegen %n Bytes; höchstens %1 passen in ein Datagramm.</numerusform>
        </translation>
    </message>
    <message>
        <source>The configuration is too large to be received whole. Nothing was sent.</source>
        <translation>Die Konfiguration ist zu groß, um vollständig empfangen zu werden. Es wurde nichts gesendet.</translation>
    </message>
    <message>
        <source>Not a valid QM version 1.5 file</source>
        <translation>Keine gültige Datei von QM Version 1.5</translation>
    </message>
    <message>
        <source>Data reception error.</source>
        <translation>Fehler beim Datenempfang.</translation>
    </message>
    <message>
        <source>Data reception error. Please try again.</source>
        <translation>Fehler beim Datenempfang. Bitte erneut versuchen.</translation>
    </message>
    <message>
        <source>This utility is for QM version 1.5 +</source>
        <translation>Dieses Programm ist für QM ab Version 1.5</translation>
    </message>
    <message>
        <source>  Please upgrade.</source>
        <translation>  Bitte aktualisieren Sie.</translation>
    </message>
</context>
<context>
    <name>TrayIcon</name>
    <message>
        <source>Vantrell Messenger is still starting: </source>
        <translation>Vantrell Messenger startet noch: </translation>
    </message>
</context>
<context>
    <name>TrayMenus</name>
    <message>
        <source>Tools</source>
        <translation>Extras</translation>
    </message>
    <message>
        <source>Change Settings</source>
        <translation>Einstellungen ändern</translation>
    </message>
    <message>
        <source>Find Other Users</source>
        <translation>Andere Benutzer suchen</translation>
    </message>
    <message>
        <source>Configure Groups</source>
        <translation>Gruppen einrichten</translation>
    </message>
    <message>
        <source>Check for Updates</source>
        <translation>Nach Aktualisierungen suchen</translation>
    </message>
    <message>
        <source>View Logs</source>
        <translation>Protokolle ansehen</translation>
    </message>
    <message>
        <source>Open saved msgs folder</source>
        <translation>Ordner gespeicherter Nachrichten öffnen</translation>
    </message>
    <message>
        <source>Help</source>
        <translation>Hilfe</translation>
    </message>
    <message>
        <source>On-line Help</source>
        <translation>Online-Hilfe</translation>
    </message>
    <message>
        <source>Recall last POP up</source>
        <translation>Letzte Nachricht wieder zeigen</translation>
    </message>
    <message>
        <source>Close All POPups</source>
        <translation>Alle Nachrichtenfenster schließen</translation>
    </message>
    <message>
        <source>Enable Auto Respond</source>
        <translation>Automatische Antwort ein</translation>
    </message>
    <message>
        <source>Autorespond</source>
        <translation>Automatische Antwort</translation>
    </message>
    <message>
        <source>Auto Respond Off</source>
        <translation>Automatische Antwort aus</translation>
    </message>
    <message>
        <source>Cannot find folder</source>
        <translation>Ordner nicht gefunden</translation>
    </message>
    <message>
        <source>Check Network...</source>
        <translation>Netzwerk prüfen...</translation>
    </message>
</context>
<context>
    <name>UpdateCheck</name>
    <message>
        <source>Vantrell Messenger Updater</source>
        <translation>Vantrell Messenger Aktualisierung</translation>
    </message>
    <message>
        <source>Vantrell Messenger v%1</source>
        <translation>Vantrell Messenger v%1</translation>
    </message>
    <message>
        <source>This is the latest Version.</source>
        <translation>Dies ist die neueste Version.</translation>
    </message>
    <message>
        <source>Unable to connect to Server at this Time.</source>
        <translation>Derzeit keine Verbindung zum Server möglich.</translation>
    </message>
    <message>
        <source>Try again later.</source>
        <translation>Bitte später erneut versuchen.</translation>
    </message>
    <message>
        <source>This is version %1</source>
        <translation>Dies ist Version %1</translation>
    </message>
    <message>
        <source>An UPDATED version (%1) is available!</source>
        <translation>Eine NEUERE Version (%1) ist verfügbar!</translation>
    </message>
    <message>
        <source>What&apos;s NEW in version %1?</source>
        <translation>Was ist NEU in Version %1?</translation>
    </message>
    <message>
        <source>(Note: This version will close before installing a newer version)</source>
        <translation>(Hinweis: Diese Version wird vor der Installation der neueren beendet)</translation>
    </message>
    <message>
        <source>(Note: Install the new version with your software installer)</source>
        <translation>(Hinweis: Installieren Sie die neue Version mit Ihrer Softwareverwaltung)</translation>
    </message>
    <message>
        <source>Would you like to download now?</source>
        <translation>Möchten Sie jetzt herunterladen?</translation>
    </message>
    <message>
        <source>This program will close now.</source>
        <translation>Dieses Programm wird jetzt beendet.</translation>
    </message>
</context>
<context>
    <name>WindowHost</name>
    <message>
        <source>Message from %1</source>
        <translation>Nachricht von %1</translation>
    </message>
</context>
</TS>
