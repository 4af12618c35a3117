<?xml version="1.0" encoding="utf-8"?>
<!DOCTYPE TS>
<TS version="2.1" language="pl">
<context>
    <name>AutoResponder</name>
    <message>
        <source>Auto Respond On: </source>
        <translation>Autoodpowiedź włączona: </translation>
    </message>
    <message>
        <source>Disable Auto Respond</source>
        <translation>Wyłącz autoodpowiedź</translation>
    </message>
    <message>
        <source>Enable Auto Respond</source>
        <translation>Włącz autoodpowiedź</translation>
    </message>
</context>
<context>
    <name>CommandLine</name>
    <message>
        <source>Displays version information and ends.</source>
        <translation>Wyświetla informacje o wersji i kończy działanie.</translation>
    </message>
    <message>
        <source>Starts minimised to the tray, without boxes about a taken port or a missing network (the same as /m).</source>
        <translation>Uruchamia zminimalizowany w zasobniku, bez komunikatów o zajętym porcie lub braku sieci (to samo co /m).</translation>
    </message>
    <message>
        <source>The same as --minimized (any letter case).</source>
        <translation>To samo co --minimized (dowolna wielkość liter).</translation>
    </message>
    <message>
        <source>Try &apos;%1 --help&apos; for more information.</source>
        <translation>Więcej informacji: „%1 --help”.</translation>
    </message>
    <message>
        <source>A recipient: display name or COMPUTER\USER; repeatable. Example: --to Anna --to PC7\BOB</source>
        <translation>Odbiorca: nazwa wyświetlana lub KOMPUTER\UŻYTKOWNIK; można powtarzać. Przykład: --to Anna --to PC7\BOB</translation>
    </message>
    <message>
        <source>Sends to a group. Example: --group KITCHEN</source>
        <translation>Wysyła do grupy. Przykład: --group KUCHNIA</translation>
    </message>
    <message>
        <source>Sends to everybody. Example: --send - --all &lt; note.txt</source>
        <translation>Wysyła do wszystkich. Przykład: --send - --all &lt; notatka.txt</translation>
    </message>
    <message>
        <source>Prints the users: name TAB identity. Example: vtmessenger --list</source>
        <translation>Wypisuje użytkowników: nazwa TAB identyfikator. Przykład: vtmessenger --list</translation>
    </message>
    <message>
        <source>With --list: the groups and their members. Example: vtmessenger --list --groups</source>
        <translation>Z --list: grupy i ich członkowie. Przykład: vtmessenger --list --groups</translation>
    </message>
    <message>
        <source>Vantrell Messenger: messages between the desktops of one office network.</source>
        <translation>Vantrell Messenger: wiadomości między komputerami jednej sieci biurowej.</translation>
    </message>
    <message>
        <source>Copies the quick-send buttons, shared settings and groups of one workstation to the others on the local network.</source>
        <translation>Kopiuje przyciski szybkiego wysyłania, wspólne ustawienia i grupy jednego stanowiska na pozostałe w sieci lokalnej.</translation>
    </message>
    <message>
        <source>Lists, shows, searches, exports and deletes the messenger&apos;s activity logs.</source>
        <translation>Wyświetla listę, pokazuje, przeszukuje, eksportuje i usuwa dzienniki aktywności komunikatora.</translation>
    </message>
    <message>
        <source>Sends TEXT (&quot;-&quot;: standard input) as if typed into the compose box. Exit status: 0 sent (with the desk channel: delivered), 2 wrong usage, 3 unknown or ambiguous recipient, 4 no network, 5 the running copy stayed busy, 6 sent unconfirmed as a datagram, 7 queued for a desk that is away, 8 not delivered. Example: vtmessenger --send &quot;Lunch&quot; --to Anna</source>
        <translation>Wysyła TEXT („-”: standardowe wejście) tak, jakby został wpisany w polu wiadomości. Kod wyjścia: 0 wysłano (z kanałem między stanowiskami: dostarczono), 2 błędne użycie, 3 nieznany lub niejednoznaczny odbiorca, 4 brak sieci, 5 działający program pozostał zajęty, 6 wysłano bez potwierdzenia jako datagram, 7 w kolejce dla nieobecnego stanowiska, 8 nie dostarczono. Przykład: vtmessenger --send &quot;Obiad&quot; --to Anna</translation>
    </message>
    <message>
        <source>Offers files to a colleague&apos;s Linux desk over the private desk channel (through the running copy) and waits for the answer; more paths may follow. A folder is refused. Exit status 0 every file saved, 10 declined, 11 not answered in time, 12 refused before sending (no running copy, a desk without the channel, a folder), 13 failed. Example: vtmessenger --send-file scan.pdf --to Anna</source>
        <translation>Oferuje pliki stanowisku Linux współpracownika przez prywatny kanał między stanowiskami (przez działającą kopię) i czeka na odpowiedź; mogą następować kolejne ścieżki. Folder jest odrzucany. Kod wyjścia 0 każdy plik zapisany, 10 odrzucono, 11 brak odpowiedzi na czas, 12 odmowa przed wysłaniem (brak działającej kopii, stanowisko bez kanału, folder), 13 niepowodzenie. Przykład: vtmessenger --send-file scan.pdf --to Anna</translation>
    </message>
</context>
<context>
    <name>Compose</name>
    <message>
        <source>Message length exceeded</source>
        <translation>Wiadomość za długa</translation>
    </message>
</context>
<context>
    <name>Directory</name>
    <message>
        <source>%1 has signed off</source>
        <translation>%1 – wylogowano</translation>
    </message>
</context>
<context>
    <name>FileWindow</name>
    <message>
        <source>Accepted: sending</source>
        <translation>Przyjęto: wysyłanie</translation>
    </message>
    <message>
        <source>Files from %1</source>
        <translation>Pliki od: %1</translation>
    </message>
    <message>
        <source>Files to %1</source>
        <translation>Pliki do: %1</translation>
    </message>
    <message>
        <source>%1 sends you:</source>
        <translation>%1 wysyła pliki:</translation>
    </message>
    <message>
        <source>Offered to %1:</source>
        <translation>Zaproponowano użytkownikowi %1:</translation>
    </message>
    <message>
        <source>%1 (%2)</source>
        <translation>%1 (%2)</translation>
    </message>
    <message>
        <source>Save these files into %1?</source>
        <translation>Zapisać te pliki w %1?</translation>
    </message>
    <message>
        <source>Waiting for %1&apos;s answer</source>
        <translation>Oczekiwanie na odpowiedź: %1</translation>
    </message>
    <message>
        <source>Save</source>
        <translation>Zapisz</translation>
    </message>
    <message>
        <source>Decline</source>
        <translation>Odrzuć</translation>
    </message>
    <message>
        <source>Cancel</source>
        <translation>Anuluj</translation>
    </message>
    <message>
        <source>Open folder</source>
        <translation>Otwórz folder</translation>
    </message>
    <message>
        <source>Saving</source>
        <translation>Zapisywanie</translation>
    </message>
    <message>
        <source>Saved into %1</source>
        <translation>Zapisano w %1</translation>
    </message>
    <message>
        <source>Saved by the colleague</source>
        <translation>Zapisane przez odbiorcę</translation>
    </message>
    <message>
        <source>Declined</source>
        <translation>Odrzucono</translation>
    </message>
    <message>
        <source>No answer in time</source>
        <translation>Brak odpowiedzi w czasie</translation>
    </message>
    <message>
        <source>Cancelled</source>
        <translation>Anulowano</translation>
    </message>
    <message>
        <source>Failed: %1</source>
        <translation>Niepowodzenie: %1</translation>
    </message>
</context>
<context>
    <name>FileWindows</name>
    <message>
        <source>the private desk channel is off on this desk</source>
        <translation>prywatny kanał między stanowiskami jest wyłączony na tym stanowisku</translation>
    </message>
    <message>
        <source>%1 is not in the user list</source>
        <translation>%1 nie ma na liście użytkowników</translation>
    </message>
    <message>
        <source>Files not sent to %1: %2</source>
        <translation>Nie wysłano plików do %1: %2</translation>
    </message>
    <message>
        <source>Files cannot go to %1: %2</source>
        <translation>Nie można wysłać plików do %1: %2</translation>
    </message>
    <message>
        <source>Send files to %1</source>
        <translation>Wyślij pliki do %1</translation>
    </message>
</context>
<context>
    <name>ForwardDialog</name>
    <message>
        <source>Save</source>
        <translation>Zapisz</translation>
    </message>
    <message>
        <source>Forward to</source>
        <translation>Przekaż do</translation>
    </message>
    <message>
        <source>Cancel</source>
        <translation>Anuluj</translation>
    </message>
</context>
<context>
    <name>GroupEditor</name>
    <message>
        <source>Vantrell Messenger - Configure Groups</source>
        <translation>Vantrell Messenger - Konfiguracja grup</translation>
    </message>
    <message>
        <source>Groups</source>
        <translation>Grupy</translation>
    </message>
    <message>
        <source>Members</source>
        <translation>Członkowie</translation>
    </message>
    <message>
        <source>Available Users</source>
        <translation>Dostępni użytkownicy</translation>
    </message>
    <message>
        <source>New Group</source>
        <translation>Nowa grupa</translation>
    </message>
    <message>
        <source>Change Name</source>
        <translation>Zmień nazwę</translation>
    </message>
    <message>
        <source>Delete Group</source>
        <translation>Usuń grupę</translation>
    </message>
    <message>
        <source>Add to group</source>
        <translation>Dodaj do grupy</translation>
    </message>
    <message>
        <source>Remove from group</source>
        <translation>Usuń z grupy</translation>
    </message>
    <message>
        <source>Save</source>
        <translation>Zapisz</translation>
    </message>
    <message>
        <source>Cancel</source>
        <translation>Anuluj</translation>
    </message>
    <message>
        <source>10 groups max!</source>
        <translation>Maksymalnie 10 grup!</translation>
    </message>
    <message>
        <source>Please new Group Name:</source>
        <translation>Nazwa nowej grupy:</translation>
    </message>
    <message>
        <source>Add Group</source>
        <translation>Dodaj grupę</translation>
    </message>
    <message>
        <source>Please new enter Group Name:</source>
        <translation>Nowa nazwa grupy:</translation>
    </message>
    <message>
        <source>Change Group Name</source>
        <translation>Zmiana nazwy grupy</translation>
    </message>
    <message>
        <source>The group file could not be written:</source>
        <translation>Nie można zapisać pliku grup:</translation>
    </message>
</context>
<context>
    <name>HelpBrowser</name>
    <message>
        <source>Vantrell Messenger Help</source>
        <translation>Pomoc programu Vantrell Messenger</translation>
    </message>
</context>
<context>
    <name>HistoryWindow</name>
    <message>
        <source>Vantrell Messenger History</source>
        <translation>Historia programu Vantrell Messenger</translation>
    </message>
    <message>
        <source>Dbl click to Recall</source>
        <translation>Dwukrotne kliknięcie przywraca</translation>
    </message>
    <message>
        <source>History</source>
        <translation>Historia</translation>
    </message>
    <message>
        <source>Date</source>
        <translation>Data</translation>
    </message>
    <message>
        <source>To/From</source>
        <translation>Do/Od</translation>
    </message>
    <message>
        <source>User</source>
        <translation>Użytkownik</translation>
    </message>
    <message>
        <source>MessageMain</source>
        <translation>Wiadomość</translation>
    </message>
    <message>
        <source>Conversation</source>
        <translation>Rozmowa</translation>
    </message>
    <message>
        <source>Auto Respond On</source>
        <translation>Autoodpowiedź włączona</translation>
    </message>
    <message>
        <source>Keep on Top</source>
        <translation>Zawsze na wierzchu</translation>
    </message>
    <message>
        <source>Minimize with main Window</source>
        <translation>Minimalizuj z oknem głównym</translation>
    </message>
    <message>
        <source>Anchor to Main Window</source>
        <translation>Przypnij do okna głównego</translation>
    </message>
    <message>
        <source>Clear</source>
        <comment>empties the reply being written</comment>
        <translation>Wyczyść</translation>
    </message>
    <message>
        <source>Save now</source>
        <translation>Zapisz teraz</translation>
    </message>
    <message>
        <source>Options</source>
        <translation>Opcje</translation>
    </message>
    <message>
        <source>Hide Main</source>
        <translation>Ukryj główne</translation>
    </message>
    <message>
        <source>Close</source>
        <translation>Zamknij</translation>
    </message>
    <message>
        <source>Search logs</source>
        <translation>Szukaj w dziennikach</translation>
    </message>
    <message>
        <source>Show Main</source>
        <translation>Pokaż główne</translation>
    </message>
    <message>
        <source>Are you sure?</source>
        <translation>Czy na pewno?</translation>
    </message>
    <message>
        <source>Clear History</source>
        <translation>Wyczyść historię</translation>
    </message>
    <message>
        <source>The history could not be saved:</source>
        <translation>Nie można zapisać historii:</translation>
    </message>
</context>
<context>
    <name>LoadingWindow</name>
    <message>
        <source>Vantrell Messenger loading ...</source>
        <translation>Ładowanie Vantrell Messenger ...</translation>
    </message>
    <message>
        <source>Loading</source>
        <translation>Wczytywanie</translation>
    </message>
</context>
<context>
    <name>LocalConfiguration</name>
    <message>
        <source>No valid QM version 1.5 files found</source>
        <translation>Nie znaleziono poprawnych plików QM w wersji 1.5</translation>
    </message>
    <message>
        <source>This utility is for QM version 1.5 +</source>
        <translation>To narzędzie jest przeznaczone dla QM w wersji 1.5 i nowszych</translation>
    </message>
    <message>
        <source>  Please upgrade.</source>
        <translation>  Należy zaktualizować program.</translation>
    </message>
    <message>
        <source>Error opening config files</source>
        <translation>Błąd otwierania plików konfiguracji</translation>
    </message>
</context>
<context>
    <name>LogViewer</name>
    <message>
        <source>No file selected</source>
        <translation>Nie wybrano pliku</translation>
    </message>
    <message>
        <source>Not Found</source>
        <comment>search result in the file shown</comment>
        <translation>Nie znaleziono</translation>
    </message>
    <message>
        <source>Not Found </source>
        <comment>search result across all files</comment>
        <translation>Nie znaleziono </translation>
    </message>
    <message>
        <source> Messages in log file: </source>
        <translation> Wiadomości w dzienniku: </translation>
    </message>
    <message>
        <source>Log Viewer v%1</source>
        <translation>Przeglądarka dzienników v%1</translation>
    </message>
    <message>
        <source>QM Log Viewer v%1</source>
        <translation>Przeglądarka dzienników QM v%1</translation>
    </message>
    <message>
        <source>is already running.</source>
        <translation>jest już uruchomiona.</translation>
    </message>
    <message>
        <source>Log files not found.</source>
        <translation>Nie znaleziono plików dziennika.</translation>
    </message>
    <message>
        <source>QM Log file viewer must be run from the Vantrell Directory</source>
        <translation>Przeglądarkę dzienników QM należy uruchamiać z folderu Vantrell</translation>
    </message>
    <message>
        <source> (part %1 of %2)</source>
        <translation> (część %1 z %2)</translation>
    </message>
    <message>
        <source> Cannot read log file: </source>
        <translation> Nie można odczytać dziennika: </translation>
    </message>
    <message>
        <source>Are you sure?</source>
        <translation>Czy na pewno?</translation>
    </message>
    <message>
        <source>Delete log file</source>
        <translation>Usuwanie dziennika</translation>
    </message>
    <message>
        <source>could not be deleted.</source>
        <translation>nie można usunąć.</translation>
    </message>
    <message>
        <source>has been Deleted.</source>
        <translation>został usunięty.</translation>
    </message>
    <message>
        <source>Cannot create file</source>
        <translation>Nie można utworzyć pliku</translation>
    </message>
    <message>
        <source>was saved, but no text editor could be started.</source>
        <translation>zapisano, ale nie można uruchomić edytora tekstu.</translation>
    </message>
    <message>
        <source>Cannot find folder</source>
        <translation>Nie znaleziono folderu</translation>
    </message>
</context>
<context>
    <name>LogViewerWindow</name>
    <message>
        <source>Select Log File</source>
        <translation>Wybierz dziennik</translation>
    </message>
    <message>
        <source>Date Saved</source>
        <translation>Data zapisu</translation>
    </message>
    <message>
        <source>Time</source>
        <translation>Godzina</translation>
    </message>
    <message>
        <source>Log file shown</source>
        <translation>Wyświetlany dziennik</translation>
    </message>
    <message>
        <source>&lt; Part</source>
        <translation>&lt; Część</translation>
    </message>
    <message>
        <source>Show the part of the log before this one</source>
        <translation>Pokaż poprzednią część dziennika</translation>
    </message>
    <message>
        <source>Part &gt;</source>
        <translation>Część &gt;</translation>
    </message>
    <message>
        <source>Show the part of the log after this one</source>
        <translation>Pokaż następną część dziennika</translation>
    </message>
    <message>
        <source>Log file text</source>
        <translation>Treść dziennika</translation>
    </message>
    <message>
        <source>Found text is selected; F3 selects the next, Shift+F3 the one before</source>
        <translation>Znaleziony tekst jest zaznaczony; F3 zaznacza następny, Shift+F3 poprzedni</translation>
    </message>
    <message>
        <source>Search for:</source>
        <translation>Szukaj:</translation>
    </message>
    <message>
        <source>Enter text to search for here</source>
        <translation>Tutaj wpisz szukany tekst</translation>
    </message>
    <message>
        <source>Search All files</source>
        <translation>Szukaj we wszystkich</translation>
    </message>
    <message>
        <source>Search result</source>
        <translation>Wynik wyszukiwania</translation>
    </message>
    <message>
        <source>Delete Log File</source>
        <translation>Usuń dziennik</translation>
    </message>
    <message>
        <source>Refresh</source>
        <translation>Odśwież</translation>
    </message>
    <message>
        <source>Save / Print</source>
        <translation>Zapisz / Drukuj</translation>
    </message>
    <message>
        <source>Open Saved msgs folder</source>
        <translation>Folder zapisanych wiad.</translation>
    </message>
    <message>
        <source>Close</source>
        <translation>Zamknij</translation>
    </message>
</context>
<context>
    <name>LogWindow</name>
    <message>
        <source>Vantrell Messenger Log</source>
        <translation>Dziennik programu Vantrell Messenger</translation>
    </message>
    <message>
        <source>Click to view conversation</source>
        <translation>Kliknięcie pokazuje rozmowę</translation>
    </message>
    <message>
        <source>Log entries</source>
        <translation>Wpisy dziennika</translation>
    </message>
    <message>
        <source>Conversation</source>
        <translation>Rozmowa</translation>
    </message>
    <message>
        <source>Copy / Print</source>
        <translation>Kopiuj / Drukuj</translation>
    </message>
    <message>
        <source>Save Log Now</source>
        <translation>Zapisz teraz</translation>
    </message>
    <message>
        <source>Open Log Dir</source>
        <translation>Folder dzienników</translation>
    </message>
    <message>
        <source>Search Old Logs</source>
        <translation>Stare dzienniki</translation>
    </message>
    <message>
        <source>Close</source>
        <translation>Zamknij</translation>
    </message>
    <message>
        <source>The log viewer could not be started:</source>
        <translation>Nie można uruchomić przeglądarki dzienników:</translation>
    </message>
    <message>
        <source>The log could not be saved in:</source>
        <translation>Nie można zapisać dziennika w:</translation>
    </message>
</context>
<context>
    <name>MainWindow</name>
    <message>
        <source>Quick POP button %1 (empty)</source>
        <extracomment>Accessible name of a quick-send button the office left without a caption.</extracomment>
        <translation>Szybki przycisk %1 (pusty)</translation>
    </message>
    <message>
        <source>Select Recipient</source>
        <translation>Wybierz odbiorcę</translation>
    </message>
    <message>
        <source>Users</source>
        <translation>Użytkownicy</translation>
    </message>
    <message>
        <source>Groups</source>
        <translation>Grupy</translation>
    </message>
    <message>
        <source>Config Grps</source>
        <translation>Grupy</translation>
    </message>
    <message>
        <source> Users   </source>
        <translation> Użytkownicy   </translation>
    </message>
    <message>
        <source> Groups  </source>
        <translation> Grupy  </translation>
    </message>
    <message>
        <source>Send to All Users</source>
        <translation>Wyślij do wszystkich</translation>
    </message>
    <message>
        <source>Select All users</source>
        <translation>Wybierz wszystkich użytkowników</translation>
    </message>
    <message>
        <source>Enter Message</source>
        <translation>Wpisz wiadomość</translation>
    </message>
    <message>
        <source>Message</source>
        <translation>Wiadomość</translation>
    </message>
    <message>
        <source>Clear</source>
        <comment>empties the message being written</comment>
        <translation>Wyczyść</translation>
    </message>
    <message>
        <source>Clear message</source>
        <translation>Wyczyść wiadomość</translation>
    </message>
    <message>
        <source>Send</source>
        <translation>Wyślij</translation>
    </message>
    <message>
        <source>Send message</source>
        <translation>Wyślij wiadomość</translation>
    </message>
    <message>
        <source>Quick POP button</source>
        <translation>Szybki przycisk</translation>
    </message>
    <message>
        <source>History</source>
        <translation>Historia</translation>
    </message>
    <message>
        <source>Show the message history</source>
        <translation>Pokaż historię wiadomości</translation>
    </message>
    <message>
        <source>Last Rec</source>
        <translation>Ostatnia</translation>
    </message>
    <message>
        <source>Show the last message received</source>
        <translation>Pokaż ostatnią odebraną wiadomość</translation>
    </message>
    <message>
        <source>Close P.ups</source>
        <extracomment>Short caption: closes every open message window (&quot;POP ups&quot;).</extracomment>
        <translation>Zamknij okna</translation>
    </message>
    <message>
        <source>Close All open POPups</source>
        <translation>Zamknij wszystkie otwarte okna wiadomości</translation>
    </message>
    <message>
        <source>Sound On</source>
        <translation>Dźwięk</translation>
    </message>
    <message>
        <source>Status</source>
        <translation>Stan</translation>
    </message>
    <message>
        <source>Network traffic</source>
        <translation>Ruch sieciowy</translation>
    </message>
    <message>
        <source>Click to visit web site</source>
        <translation>Kliknięcie otwiera witrynę</translation>
    </message>
    <message>
        <source>Settings</source>
        <translation>Ustawienia</translation>
    </message>
    <message>
        <source>Change Options, Settings, View Logs</source>
        <translation>Zmiana opcji i ustawień, przegląd dzienników</translation>
    </message>
    <message>
        <source>Auto</source>
        <comment>title bar button: switches the automatic response on</comment>
        <translation>Auto</translation>
    </message>
    <message>
        <source>Auto Respond</source>
        <translation>Autoodpowiedź</translation>
    </message>
    <message>
        <source>Minimize</source>
        <translation>Minimalizuj</translation>
    </message>
    <message>
        <source>Close</source>
        <comment>tooltip of the title bar&apos;s X button</comment>
        <translation>Zamknij</translation>
    </message>
    <message>
        <source>Click to switch Auto Respond off</source>
        <translation>Kliknięcie wyłącza autoodpowiedź</translation>
    </message>
    <message>
        <source>Do you want Vantrell Messenger to continue running in the background?</source>
        <translation>Czy Vantrell Messenger ma nadal działać w tle?</translation>
    </message>
    <message>
        <source>  Yes - Minimize to Tray (run in background)</source>
        <translation>  Tak - minimalizuj do zasobnika (działanie w tle)</translation>
    </message>
    <message>
        <source>   No - Terminate</source>
        <translation>   Nie - zakończ</translation>
    </message>
    <message>
        <source>Exit Vantrell Messenger</source>
        <translation>Zakończ Vantrell Messenger</translation>
    </message>
    <message>
        <source>Send File...</source>
        <translation>Wyślij plik...</translation>
    </message>
    <message>
        <source>Send File... (%1)</source>
        <translation>Wyślij plik... (%1)</translation>
    </message>
    <message>
        <source>  Yes - Minimize (run in background)</source>
        <translation>  Tak - minimalizuj (działanie w tle)</translation>
    </message>
    <message>
        <source>Files not sent: choose a user or a group</source>
        <translation>Nie wysłano plików: należy wybrać użytkownika lub grupę</translation>
    </message>
</context>
<context>
    <name>MessageWindow</name>
    <message>
        <source>Message from</source>
        <translation>Wiadomość od</translation>
    </message>
    <message>
        <source>Message</source>
        <translation>Wiadomość</translation>
    </message>
    <message>
        <source>Response</source>
        <translation>Odpowiedź</translation>
    </message>
    <message>
        <source>Reply to All</source>
        <translation>Odpowiedz wszystkim</translation>
    </message>
    <message>
        <source>Forward</source>
        <translation>Przekaż</translation>
    </message>
    <message>
        <source>Send</source>
        <translation>Wyślij</translation>
    </message>
    <message>
        <source>Save / Print</source>
        <translation>Zapisz / Drukuj</translation>
    </message>
    <message>
        <source>Close</source>
        <translation>Zamknij</translation>
    </message>
    <message>
        <source>This Msg has been sent</source>
        <translation>Wiadomość wysłana</translation>
    </message>
    <message>
        <source>Quick response %1 (empty)</source>
        <comment>a quick-response button without a caption</comment>
        <translation>Szybka odpowiedź %1 (pusta)</translation>
    </message>
    <message>
        <source>Message from %1: %2</source>
        <translation>Wiadomość od %1: %2</translation>
    </message>
    <message>
        <source>Your response has not been sent. Close the message and discard it?</source>
        <translation>Odpowiedź nie została wysłana. Zamknąć wiadomość i odrzucić odpowiedź?</translation>
    </message>
    <message>
        <source>Send File...</source>
        <translation>Wyślij plik...</translation>
    </message>
    <message>
        <source>no sender</source>
        <translation>brak nadawcy</translation>
    </message>
    <message>
        <source>Send files to %1</source>
        <translation>Wyślij pliki do %1</translation>
    </message>
    <message>
        <source>Files cannot be sent: %1</source>
        <translation>Nie można wysłać plików: %1</translation>
    </message>
</context>
<context>
    <name>Messenger</name>
    <message>
        <source>Please enter your name:</source>
        <translation>Imię i nazwisko:</translation>
    </message>
    <message>
        <source>Vantrell Messenger Setup</source>
        <translation>Konfiguracja programu Vantrell Messenger</translation>
    </message>
    <message>
        <source>No Network Connection.</source>
        <translation>Brak połączenia sieciowego.</translation>
    </message>
    <message>
        <source>Change your Vantrell Messenger Name</source>
        <translation>Zmiana nazwy w programie Vantrell Messenger</translation>
    </message>
    <message>
        <source>The quick-send button file could not be read:</source>
        <translation>Nie można odczytać pliku przycisków szybkiego wysyłania:</translation>
    </message>
    <message>
        <source>The quick-send button file is incomplete: %1 of %2 buttons could be read; the others are empty.</source>
        <translation>Plik przycisków szybkiego wysyłania jest niekompletny: odczytano %1 z %2 przycisków; pozostałe są puste.</translation>
    </message>
    <message>
        <source>The quick-send button file could not be created:</source>
        <translation>Nie można utworzyć pliku przycisków szybkiego wysyłania:</translation>
    </message>
    <message>
        <source>The group file could not be read or created:</source>
        <translation>Nie można odczytać ani utworzyć pliku grup:</translation>
    </message>
    <message>
        <source>Starts with the desktop from now on: Settings, &quot;Start with the desktop&quot; turns it off.</source>
        <translation>Od teraz uruchamia się z pulpitem: Ustawienia, „Uruchamiaj z pulpitem” wyłącza tę opcję.</translation>
    </message>
    <message>
        <source>No other desk has answered: Tools, Check Network... tells why</source>
        <translation>Żadne inne stanowisko nie odpowiedziało: Narzędzia, Sprawdź sieć... wskaże przyczynę</translation>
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
        <translation>Zapora: firewalld działa i żadna z jego zapisanych stref nie otwiera portu UDP %1. Należy otworzyć porty komunikatora: sudo firewall-cmd --permanent --add-service=vtmessenger &amp;&amp; sudo firewall-cmd --reload</translation>
    </message>
    <message>
        <source>Firewall: firewalld is running; the messenger&apos;s ports are open in zone %1.</source>
        <translation>Zapora: firewalld działa; porty komunikatora są otwarte w strefie %1.</translation>
    </message>
    <message>
        <source>Firewall: ufw is active and allows UDP port %1.</source>
        <translation>Zapora: ufw jest aktywny i zezwala na port UDP %1.</translation>
    </message>
    <message>
        <source>Firewall: ufw is active; its rules cannot be read without root. If it blocks UDP ports %1 and %2: sudo ufw allow vtmessenger</source>
        <translation>Zapora: ufw jest aktywny; jego reguł nie można odczytać bez uprawnień root. Jeśli blokuje porty UDP %1 i %2: sudo ufw allow vtmessenger</translation>
    </message>
    <message>
        <source>No network: no network interface with an IPv4 address is up. Connect the cable or the Wi-Fi (or start the VPN), then check again.</source>
        <translation>Brak sieci: żaden interfejs sieciowy z adresem IPv4 nie jest aktywny. Należy podłączyć kabel lub Wi-Fi (albo uruchomić VPN), a następnie sprawdzić ponownie.</translation>
    </message>
    <message>
        <source>Network: %1.</source>
        <translation>Sieć: %1.</translation>
    </message>
    <message>
        <source>vtmessenger.conf: %1. Correct it in Settings, Linux tab.</source>
        <translation>vtmessenger.conf: %1. Należy to poprawić w oknie Ustawienia, na karcie Linux.</translation>
    </message>
    <message>
        <source>Extra targets: every datagram also goes to %1.</source>
        <translation>Dodatkowe cele: każdy datagram trafia również do %1.</translation>
    </message>
    <message>
        <source>Ports: the messenger runs on this desk and holds UDP port %1. Use &quot;Check Network...&quot; in its menu, or close it and check again.</source>
        <translation>Porty: komunikator działa na tym stanowisku i zajmuje port UDP %1. Należy użyć polecenia „Sprawdź sieć...” w jego menu albo zamknąć go i sprawdzić ponownie.</translation>
    </message>
    <message>
        <source>Ports: UDP port %1 is held by another program (%2), so the messenger cannot use it. Close that program, or choose other ports in Settings (the same on every desk of the office).</source>
        <translation>Porty: port UDP %1 jest zajęty przez inny program (%2), więc komunikator nie może go użyć. Należy zamknąć ten program lub wybrać inne porty w oknie Ustawienia (takie same na każdym stanowisku w biurze).</translation>
    </message>
    <message>
        <source>Ports: the messenger could not take UDP port %1; it hears nobody. Close the program that holds it, or choose other ports in Settings.</source>
        <translation>Porty: komunikator nie mógł zająć portu UDP %1; nikogo nie słyszy. Należy zamknąć program, który go zajmuje, lub wybrać inne porty w oknie Ustawienia.</translation>
    </message>
    <message>
        <source>Ports: listening on UDP %1, sending from UDP %2.</source>
        <translation>Porty: nasłuch na UDP %1, wysyłanie z UDP %2.</translation>
    </message>
    <message>
        <source>No route for broadcasts: sending failed (%1). Check the network connection and its default route, then check again.</source>
        <translation>Brak trasy dla rozgłoszeń: wysyłanie nie powiodło się (%1). Należy sprawdzić połączenie sieciowe i jego trasę domyślną, a następnie sprawdzić ponownie.</translation>
    </message>
    <message>
        <source>%1 at %2</source>
        <translation>%1 pod adresem %2</translation>
    </message>
    <message>
        <source>Own announcement: this desk hears its own broadcast on UDP port %1.</source>
        <translation>Własne ogłoszenie: to stanowisko słyszy własne rozgłoszenie na porcie UDP %1.</translation>
    </message>
    <message>
        <source>Firewall: this desk did not hear its own broadcast on UDP port %1: a firewall on this desk drops the messenger&apos;s incoming datagrams. Open UDP ports %1 and %2 (%3).</source>
        <translation>Zapora: to stanowisko nie usłyszało własnego rozgłoszenia na porcie UDP %1: zapora na tym stanowisku odrzuca przychodzące datagramy komunikatora. Należy otworzyć porty UDP %1 i %2 (%3).</translation>
    </message>
    <message>
        <source>Desks: none answered within %1 seconds. If colleagues run the messenger, check their firewalls too; if they sit on another subnet (a Wi-Fi, a VLAN, a VPN), add their addresses to extra-targets in vtmessenger.conf (Settings, Linux tab).</source>
        <translation>Stanowiska: żadne nie odpowiedziało w ciągu %1 s. Jeśli współpracownicy używają komunikatora, należy sprawdzić także ich zapory; jeśli są w innej podsieci (Wi-Fi, VLAN, VPN), należy dodać ich adresy do extra-targets w vtmessenger.conf (Ustawienia, karta Linux).</translation>
    </message>
    <message>
        <source>Extra targets: a desk there answers only when it sends back here: a Linux desk needs this desk&apos;s address among its own extra targets; a Windows desk there hears this desk but its answers do not cross the router.</source>
        <translation>Dodatkowe cele: stanowisko w tamtej sieci odpowiada tylko wtedy, gdy odsyła dane tutaj: stanowisko z Linuksem potrzebuje adresu tego stanowiska wśród własnych dodatkowych celów; stanowisko z Windows w tamtej sieci słyszy to stanowisko, ale jego odpowiedzi nie przechodzą przez router.</translation>
    </message>
    <message numerus="yes">
        <source>Desks: %n answered: %1.</source>
        <translation>
            <numerusform>Odpowiedziało %n stanowisko: %1.</numerusform>
            <numerusform>Odpowiedziały %n stanowiska: %1.</numerusform>
            <numerusform>Odpowiedziało %n stanowisk: %1.</numerusform>
        </translation>
    </message>
</context>
<context>
    <name>NetworkCheckWindow</name>
    <message>
        <source>Check Network</source>
        <translation>Sprawdź sieć</translation>
    </message>
    <message>
        <source>Findings</source>
        <translation>Wyniki</translation>
    </message>
    <message>
        <source>Check Again</source>
        <translation>Sprawdź ponownie</translation>
    </message>
    <message>
        <source>Copy</source>
        <translation>Kopiuj</translation>
    </message>
    <message>
        <source>Close</source>
        <translation>Zamknij</translation>
    </message>
    <message>
        <source>Checking the network: an announcement goes out and the answers are counted for a few seconds...</source>
        <translation>Sprawdzanie sieci: wysyłane jest ogłoszenie, a odpowiedzi są liczone przez kilka sekund...</translation>
    </message>
</context>
<context>
    <name>NetworkMonitor</name>
    <message>
        <source>Closed</source>
        <translation>Zamknięte</translation>
    </message>
    <message>
        <source>Listening</source>
        <translation>Nasłuch</translation>
    </message>
    <message>
        <source>Connection pending</source>
        <translation>Oczekiwanie na połączenie</translation>
    </message>
    <message>
        <source>Resolving host</source>
        <translation>Rozwiązywanie nazwy hosta</translation>
    </message>
    <message>
        <source>Host resolved</source>
        <translation>Nazwa hosta rozwiązana</translation>
    </message>
    <message>
        <source>Connecting</source>
        <translation>Łączenie</translation>
    </message>
    <message>
        <source>Connected</source>
        <translation>Połączono</translation>
    </message>
    <message>
        <source>Server is disconnecting</source>
        <translation>Serwer się rozłącza</translation>
    </message>
    <message>
        <source>Error</source>
        <translation>Błąd</translation>
    </message>
    <message>
        <source>Network restored</source>
        <translation>Sieć przywrócona</translation>
    </message>
    <message>
        <source>Please enter the new Listening Port #:</source>
        <translation>Nowy port nasłuchu:</translation>
    </message>
    <message>
        <source>Please enter the new Sending Port #:</source>
        <translation>Nowy port wysyłania:</translation>
    </message>
    <message>
        <source>Change your Ports</source>
        <translation>Zmiana portów</translation>
    </message>
    <message>
        <source>   Listening and Sending</source>
        <translation>   Porty nasłuchu i wysyłania</translation>
    </message>
    <message>
        <source>Ports cannot be the same.</source>
        <translation>nie mogą być takie same.</translation>
    </message>
    <message>
        <source>Please enter a port number from 1 to 65535.</source>
        <translation>Należy podać numer portu od 1 do 65535.</translation>
    </message>
    <message>
        <source>Reset Port</source>
        <translation>Port zresetowany</translation>
    </message>
    <message>
        <source>Port %1 is in use.</source>
        <translation>Port %1 jest zajęty.</translation>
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
        <translation>Narzędzie przycisków Vantrell Messenger </translation>
    </message>
    <message>
        <source>QM Settings, Button and Group configuration data sent.</source>
        <translation>Wysłano ustawienia, przyciski i grupy QM.</translation>
    </message>
    <message>
        <source>Waiting for configuration data</source>
        <translation>Oczekiwanie na dane konfiguracji</translation>
    </message>
    <message>
        <source>Time Out waiting.</source>
        <translation>Upłynął czas oczekiwania.</translation>
    </message>
    <message>
        <source>Settings Transfer Utility</source>
        <translation>Przesyłanie ustawień</translation>
    </message>
    <message>
        <source>     is already running.</source>
        <translation>     jest już uruchomione.</translation>
    </message>
    <message>
        <source>The configuration data could not be sent:</source>
        <translation>Nie można wysłać konfiguracji:</translation>
    </message>
</context>
<context>
    <name>RelaySockets</name>
    <message>
        <source>Port %1 is in use. (%2)</source>
        <translation>Port %1 jest zajęty. (%2)</translation>
    </message>
    <message>
        <source>Error :</source>
        <translation>Błąd: </translation>
    </message>
    <message>
        <source>Error #</source>
        <translation>Błąd nr</translation>
    </message>
</context>
<context>
    <name>RelayWindow</name>
    <message>
        <source>Exchange Configurations with other users</source>
        <translation>Wymiana konfiguracji z innymi użytkownikami</translation>
    </message>
    <message>
        <source>For QM v1.5+</source>
        <translation>Dla QM v1.5+</translation>
    </message>
    <message>
        <source>Receive Configuration Data</source>
        <translation>Odbierz konfigurację</translation>
    </message>
    <message>
        <source>Send Configuration Data</source>
        <translation>Wyślij konfigurację</translation>
    </message>
    <message>
        <source>Send</source>
        <translation>Wyślij</translation>
    </message>
    <message>
        <source>Cancel</source>
        <translation>Anuluj</translation>
    </message>
    <message>
        <source>Status</source>
        <translation>Stan</translation>
    </message>
    <message>
        <source>Progress</source>
        <translation>Postęp</translation>
    </message>
    <message>
        <source>Time left</source>
        <translation>Pozostały czas</translation>
    </message>
</context>
<context>
    <name>ReplyLogic</name>
    <message>
        <source>Message length exceeded</source>
        <translation>Wiadomość za długa</translation>
    </message>
    <message>
        <source>Response</source>
        <translation>Odpowiedź</translation>
    </message>
</context>
<context>
    <name>SavedMessage</name>
    <message>
        <source>Cannot create file</source>
        <translation>Nie można utworzyć pliku</translation>
    </message>
</context>
<context>
    <name>Sender</name>
    <message>
        <source>Not sent: choose a user or a group</source>
        <translation>Nie wysłano: należy wybrać użytkownika lub grupę</translation>
    </message>
    <message>
        <source>No Network Connection.</source>
        <translation>Brak połączenia sieciowego.</translation>
    </message>
    <message>
        <source>Error :</source>
        <translation>Błąd: </translation>
    </message>
    <message>
        <source>Error #</source>
        <translation>Błąd nr</translation>
    </message>
    <message>
        <source>Message sent to %1</source>
        <translation>Wiadomość wysłana do: %1</translation>
    </message>
    <message>
        <source>User: %1 could not be found</source>
        <translation>Nie znaleziono użytkownika %1</translation>
    </message>
</context>
<context>
    <name>SettingsDialog</name>
    <message>
        <source>Button Text</source>
        <translation>Tekst przycisku</translation>
    </message>
    <message>
        <source>Message Text</source>
        <translation>Treść wiadomości</translation>
    </message>
    <message>
        <source>Send Immediate</source>
        <translation>Wyślij od razu</translation>
    </message>
    <message>
        <source>General </source>
        <translation>Ogólne </translation>
    </message>
    <message>
        <source>Send Buttons</source>
        <translation>Przyciski wysyłania</translation>
    </message>
    <message>
        <source>Response Buttons </source>
        <translation>Przyciski odpowiedzi </translation>
    </message>
    <message>
        <source>Auto Resp </source>
        <translation>Autoodpowiedź </translation>
    </message>
    <message>
        <source>Admin</source>
        <translation>Administracja</translation>
    </message>
    <message>
        <source>Save</source>
        <translation>Zapisz</translation>
    </message>
    <message>
        <source>Cancel</source>
        <translation>Anuluj</translation>
    </message>
    <message>
        <source>Change</source>
        <translation>Zmień</translation>
    </message>
    <message>
        <source>My Name</source>
        <translation>Moja nazwa</translation>
    </message>
    <message>
        <source>IM Listening Port</source>
        <translation>Port nasłuchu</translation>
    </message>
    <message>
        <source>IM Sending Port</source>
        <translation>Port wysyłania</translation>
    </message>
    <message>
        <source>Play Sound when Message Arrives.</source>
        <translation>Dźwięk po nadejściu wiadomości.</translation>
    </message>
    <message>
        <source>Select ...</source>
        <translation>Wybierz ...</translation>
    </message>
    <message>
        <source>Test</source>
        <comment>plays the chosen sound</comment>
        <translation>Testuj</translation>
    </message>
    <message>
        <source>Default font size</source>
        <translation>Rozmiar czcionki</translation>
    </message>
    <message>
        <source>When Msg is Sent to All users, Respond to All users.</source>
        <translation>Na wiadomość do wszystkich odpowiadaj wszystkim.</translation>
    </message>
    <message>
        <source>When sending to All users, include me.</source>
        <translation>Przy wysyłaniu do wszystkich uwzględnij mnie.</translation>
    </message>
    <message>
        <source>Show My Name in user list</source>
        <translation>Pokaż moją nazwę na liście</translation>
    </message>
    <message>
        <source>Small Font in User List</source>
        <translation>Mała czcionka na liście</translation>
    </message>
    <message>
        <source>Press ENTER to Send (Ctrl+Enter for New Line)</source>
        <translation>ENTER wysyła (Ctrl+Enter – nowy wiersz)</translation>
    </message>
    <message>
        <source>Hide Tip</source>
        <translation>Ukryj wskazówkę</translation>
    </message>
    <message>
        <source>Start With Windows</source>
        <translation>Uruchamiaj z systemem Windows</translation>
    </message>
    <message>
        <source>Minimize on Startup</source>
        <translation>Uruchamiaj zminimalizowany</translation>
    </message>
    <message>
        <source>Show Pop Ups in front of all other Windows (Requires a restart)</source>
        <translation>Okna wiadomości nad innymi oknami (wymaga restartu)</translation>
    </message>
    <message>
        <source>Clear user cache at startup</source>
        <translation>Czyść listę użytkowników przy starcie</translation>
    </message>
    <message>
        <source>Reset port after each transmission</source>
        <translation>Resetuj port po każdym wysłaniu</translation>
    </message>
    <message>
        <source>(Use only if you have trouble sending or receiving messages)</source>
        <translation>(Tylko przy problemach z wysyłaniem lub odbiorem)</translation>
    </message>
    <message>
        <source>Caption %1</source>
        <translation>Etykieta %1</translation>
    </message>
    <message>
        <source>Message %1</source>
        <translation>Wiadomość %1</translation>
    </message>
    <message>
        <source>Send at once %1</source>
        <translation>Wyślij od razu %1</translation>
    </message>
    <message>
        <source>= Send Immediately (you do not have to click SEND)</source>
        <translation>= Wyślij od razu (bez klikania WYŚLIJ)</translation>
    </message>
    <message>
        <source>IF Button Text contains the word &quot;EMERGENCY&quot; then button will appear RED and message will be sent to all users.</source>
        <translation>Jeśli tekst przycisku zawiera słowo &quot;EMERGENCY&quot;, przycisk jest CZERWONY, a wiadomość trafia do wszystkich użytkowników.</translation>
    </message>
    <message>
        <source>Function keys F1 though F12 are assigned to Buttons 1 though 12</source>
        <translation>Klawisze funkcyjne F1–F12 odpowiadają przyciskom 1–12</translation>
    </message>
    <message>
        <source>Auto Respond Messages</source>
        <translation>Treści autoodpowiedzi</translation>
    </message>
    <message>
        <source>Auto Respond Message %1</source>
        <translation>Autoodpowiedź %1</translation>
    </message>
    <message>
        <source>Auto forward messages to:</source>
        <translation>Automatycznie przekazuj wiadomości do:</translation>
    </message>
    <message>
        <source>When forwarding, send Auto Response to orig. sender as well.</source>
        <translation>Przy przekazywaniu wyślij autoodpowiedź także nadawcy.</translation>
    </message>
    <message>
        <source>Enable Auto Respond</source>
        <translation>Włącz autoodpowiedź</translation>
    </message>
    <message>
        <source>Auto Clean</source>
        <comment>removes users not seen lately</comment>
        <translation>Wyczyść</translation>
    </message>
    <message>
        <source>Reset All Data</source>
        <translation>Resetuj wszystko</translation>
    </message>
    <message>
        <source>Transfer</source>
        <translation>Prześlij</translation>
    </message>
    <message>
        <source>Auto clean User List</source>
        <translation>Wyczyść listę użytkowników</translation>
    </message>
    <message>
        <source>Reset All Data Files and Settings</source>
        <translation>Resetuj wszystkie pliki i ustawienia</translation>
    </message>
    <message>
        <source>Wave Files (*.wav)</source>
        <translation>Pliki Wave (*.wav)</translation>
    </message>
    <message>
        <source>Select Sound file</source>
        <translation>Wybierz plik dźwiękowy</translation>
    </message>
    <message>
        <source>All Files (*.*)</source>
        <translation>Wszystkie pliki (*.*)</translation>
    </message>
    <message>
        <source>Linux</source>
        <translation>Linux</translation>
    </message>
    <message>
        <source>Start with the desktop</source>
        <translation>Uruchamiaj z pulpitem</translation>
    </message>
    <message>
        <source>Network (vtmessenger.conf, read by Linux copies only)</source>
        <translation>Sieć (vtmessenger.conf, odczytywany tylko przez instalacje w systemie Linux)</translation>
    </message>
    <message>
        <source>Extra targets: host or directed-broadcast addresses that every datagram also goes to (desks on another subnet), one a line:</source>
        <translation>Dodatkowe cele: adresy hostów lub ukierunkowanego rozgłoszenia, do których trafia również każdy datagram (stanowiska w innej podsieci), jeden w wierszu:</translation>
    </message>
    <message>
        <source>Desk-to-desk port (TCP, 0 = off):</source>
        <translation>Port między stanowiskami (TCP, 0 = wył.):</translation>
    </message>
</context>
<context>
    <name>SettingsEditor</name>
    <message>
        <source>Vantrell Messenger - Settings</source>
        <translation>Vantrell Messenger - Ustawienia</translation>
    </message>
    <message>
        <source>Settings and Buttons Transfer Utility</source>
        <translation>Przesyłanie ustawień i przycisków</translation>
    </message>
    <message>
        <source>  (Utility not Installed)</source>
        <translation>  (narzędzie nie jest zainstalowane)</translation>
    </message>
    <message>
        <source>Exchange Settings, Buttons configuration and Group Configuration with other users.</source>
        <translation>Wymiana ustawień, przycisków i grup z innymi użytkownikami.</translation>
    </message>
    <message>
        <source>Network Error:</source>
        <translation>Błąd sieci:</translation>
    </message>
    <message>
        <source>No network connection</source>
        <translation>Brak połączenia sieciowego</translation>
    </message>
    <message>
        <source>Winsock 1 State: </source>
        <translation>Stan gniazda 1: </translation>
    </message>
    <message>
        <source>Winsock 2 State: </source>
        <translation>Stan gniazda 2: </translation>
    </message>
    <message>
        <source>Version: </source>
        <translation>Wersja: </translation>
    </message>
    <message>
        <source>Local IP Address: </source>
        <translation>Lokalny adres IP: </translation>
    </message>
    <message>
        <source>Local Host Name: </source>
        <translation>Lokalna nazwa hosta: </translation>
    </message>
    <message>
        <source>Local User Name: </source>
        <translation>Lokalna nazwa użytkownika: </translation>
    </message>
    <message>
        <source>The user list could not be cleaned: </source>
        <translation>Nie można wyczyścić listy użytkowników: </translation>
    </message>
    <message>
        <source>Are you Sure?</source>
        <translation>Czy na pewno?</translation>
    </message>
    <message>
        <source>Reset All</source>
        <translation>Resetuj wszystko</translation>
    </message>
    <message>
        <source>These files could not be deleted:</source>
        <translation>Nie można usunąć tych plików:</translation>
    </message>
    <message>
        <source>Please Restart Vantrell Messenger</source>
        <translation>Należy ponownie uruchomić Vantrell Messenger</translation>
    </message>
    <message>
        <source>The settings could not be saved:</source>
        <translation>Nie można zapisać ustawień:</translation>
    </message>
    <message>
        <source>The buttons could not be saved:</source>
        <translation>Nie można zapisać przycisków:</translation>
    </message>
    <message>
        <source>Socket 1 state: </source>
        <translation>Stan gniazda 1: </translation>
    </message>
    <message>
        <source>Socket 2 state: </source>
        <translation>Stan gniazda 2: </translation>
    </message>
    <message>
        <source>&quot;%1&quot; is not a numeric IPv4 address (a host or a directed broadcast such as 192.168.2.255)</source>
        <translation>„%1” nie jest numerycznym adresem IPv4 (host lub ukierunkowane rozgłoszenie, np. 192.168.2.255)</translation>
    </message>
    <message>
        <source>%1 extra targets: at most %2</source>
        <translation>Dodatkowych celów: %1, dozwolone najwyżej %2</translation>
    </message>
    <message>
        <source>the desk-to-desk port must be a number from 0 (off) to 65535</source>
        <translation>port między stanowiskami musi być liczbą od 0 (wył.) do 65535</translation>
    </message>
    <message>
        <source>The Linux settings could not be saved:</source>
        <translation>Nie można zapisać ustawień dla systemu Linux:</translation>
    </message>
</context>
<context>
    <name>SettingsFile</name>
    <message>
        <source>Press Enter to Send</source>
        <translation>Enter wysyła</translation>
    </message>
    <message>
        <source>Ctrl+Enter for new line</source>
        <translation>Ctrl+Enter: nowy wiersz</translation>
    </message>
    <message>
        <source>Press Ctrl+Enter to Send</source>
        <translation>Ctrl+Enter wysyła</translation>
    </message>
    <message>
        <source>Cannot write %1</source>
        <translation>Nie można zapisać %1</translation>
    </message>
    <message>
        <source>Cannot read %1</source>
        <translation>Nie można odczytać %1</translation>
    </message>
</context>
<context>
    <name>Status</name>
    <message>
        <source>Network Error</source>
        <translation>Błąd sieci</translation>
    </message>
</context>
<context>
    <name>TransferProcessor</name>
    <message>
        <source>Vantrell Messengeris running. please close it before continuing ...</source>
        <translation>Vantrell Messenger działa. Przed kontynuacją należy go zamknąć ...</translation>
    </message>
    <message>
        <source>Vantrell Messenger is running. please close it before continuing ...</source>
        <translation>Program Vantrell Messenger jest uruchomiony. Przed kontynuacją należy go zamknąć ...</translation>
    </message>
    <message>
        <source>Button configuration, Settings and Group configuration</source>
        <translation>Przyciski, ustawienia i grupy</translation>
    </message>
    <message>
        <source>Settings and Group configuration</source>
        <translation>Ustawienia i grupy</translation>
    </message>
    <message>
        <source>Button and Group configuration</source>
        <translation>Przyciski i grupy</translation>
    </message>
    <message>
        <source>Button configuration and Settings</source>
        <translation>Przyciski i ustawienia</translation>
    </message>
    <message>
        <source>Button configuration</source>
        <translation>Przyciski</translation>
    </message>
    <message>
        <source>Settings</source>
        <translation>Ustawienia</translation>
    </message>
    <message>
        <source>Group configuration</source>
        <translation>Grupy</translation>
    </message>
    <message>
        <source>The backup copy %1 could not be written.</source>
        <translation>Nie można zapisać kopii zapasowej %1.</translation>
    </message>
    <message>
        <source>%1 was left as it was.</source>
        <translation>%1 pozostaje bez zmian.</translation>
    </message>
    <message>
        <source>Configuration data received from </source>
        <translation>Odebrano dane konfiguracji od </translation>
    </message>
    <message>
        <source>Do you want to overwrite your Button Configuration?</source>
        <translation>Czy zastąpić konfigurację przycisków?</translation>
    </message>
    <message>
        <source>Do you want to overwrite your Settings Configuration?</source>
        <translation>Czy zastąpić ustawienia?</translation>
    </message>
    <message>
        <source>Do you want to overwrite your Groups Configuration?</source>
        <translation>Czy zastąpić konfigurację grup?</translation>
    </message>
    <message>
        <source> saved.</source>
        <translation> – zapisano.</translation>
    </message>
    <message>
        <source>Vantrell Messenger will now be restarted.</source>
        <translation>Vantrell Messenger zostanie teraz ponownie uruchomiony.</translation>
    </message>
    <message>
        <source>Vantrell Messenger could not be started.</source>
        <translation>Nie można uruchomić programu Vantrell Messenger.</translation>
    </message>
    <message>
        <source>saved.</source>
        <translation>zapisano.</translation>
    </message>
    <message>
        <source>New Settings will take effect when</source>
        <translation>Nowe ustawienia zaczną obowiązywać</translation>
    </message>
    <message>
        <source>Vantrell Messenger is started.</source>
        <translation>po uruchomieniu programu Vantrell Messenger.</translation>
    </message>
</context>
<context>
    <name>TransferProtocol</name>
    <message numerus="yes">
        <source>The button configuration has %n lines; at most %1 can be sent.</source>
        <translation>
            <numerusform>Konfiguracja przycisków ma %n wiersz; można wysłać najwyżej %1.</numerusform>
            <numerusform>Konfiguracja przycisków ma %n wiersze; można wysłać najwyżej %1.</numerusform>
            <numerusform>Konfiguracja przycisków ma %n wierszy; można wysłać najwyżej %1.</numerusform>
        </translation>
    </message>
    <message numerus="yes">
        <source>The group configuration has %n lines (group names and members); at most %1 can be sent.</source>
        <translation>
            <numerusform>Konfiguracja grup ma %n wiersz (nazwy i członkowie); można wysłać najwyżej %1.</numerusform>
            <numerusform>Konfiguracja grup ma %n wiersze (nazwy i członkowie); można wysłać najwyżej %1.</numerusform>
            <numerusform>Konfiguracja grup ma %n wierszy (nazwy i członkowie); można wysłać najwyżej %1.</numerusform>
        </translation>
    </message>
    <message numerus="yes">
        <source>The name and button configuration take %n bytes; at most %1 fit into one datagram.</source>
        <translation>
            <numerusform>Nazwa i przyciski zajmują %n bajt; w jednym datagramie mieści się najwyżej %1.</numerusform>
            <numerusform>Nazwa i przyciski zajmują %n bajty; w jednym datagramie mieści się najwyżej %1.</numerusform>
            <numerusform>Nazwa i przyciski zajmują %n bajtów; w jednym datagramie mieści się najwyżej %1.</numerusform>
        </translation>
    </message>
    <message numerus="yes">
        <source>The settings and group configuration take %n bytes; at most %1 fit into one datagram.</source>
        <translation>
            <numerusform>Ustawienia i grupy zajmują %n bajt; w jednym datagramie mieści się najwyżej %1.</numerusform>
            <numerusform>Ustawienia i grupy zajmują %n bajty; w jednym datagramie mieści się najwyżej %1.</numerusform>
            <numerusform>Ustawienia i grupy zajmują %n bajtów; w jednym datagramie mieści się najwyżej %1.</numerusform>
        </translation>
    </message>
    <message>
        <source>The configuration is too large to be received whole. Nothing was sent.</source>
        <translation>Konfiguracja jest za duża, by odebrać ją w całości. Nic nie wysłano.</translation>
    </message>
    <message>
        <source>Not a valid QM version 1.5 file</source>
        <translation>To nie jest poprawny plik QM w wersji 1.5</translation>
    </message>
    <message>
        <source>Data reception error.</source>
        <translation>Błąd odbioru danych.</translation>
    </message>
    <message>
        <source>Data reception error. Please try again.</source>
        <translation>Błąd odbioru danych. Należy spróbować ponownie.</translation>
    </message>
    <message>
        <source>This utility is for QM version 1.5 +</source>
        <translation>To narzędzie jest przeznaczone dla QM w wersji 1.5 i nowszych</translation>
    </message>
    <message>
        <source>  Please upgrade.</source>
        <translation>  Należy zaktualizować program.</translation>
    </message>
</context>
<context>
    <name>TrayIcon</name>
    <message>
        <source>Vantrell Messenger is still starting: </source>
        <translation>Vantrell Messenger wciąż się uruchamia: </translation>
    </message>
</context>
<context>
    <name>TrayMenus</name>
    <message>
        <source>Tools</source>
        <translation>Narzędzia</translation>
    </message>
    <message>
        <source>Change Settings</source>
        <translation>Zmień ustawienia</translation>
    </message>
    <message>
        <source>Find Other Users</source>
        <translation>Znajdź innych użytkowników</translation>
    </message>
    <message>
        <source>Configure Groups</source>
        <translation>Konfiguruj grupy</translation>
    </message>
    <message>
        <source>Check for Updates</source>
        <translation>Sprawdź aktualizacje</translation>
    </message>
    <message>
        <source>View Logs</source>
        <translation>Pokaż dzienniki</translation>
    </message>
    <message>
        <source>Open saved msgs folder</source>
        <translation>Otwórz folder zapisanych wiadomości</translation>
    </message>
    <message>
        <source>Help</source>
        <translation>Pomoc</translation>
    </message>
    <message>
        <source>On-line Help</source>
        <translation>Pomoc online</translation>
    </message>
    <message>
        <source>Recall last POP up</source>
        <translation>Przywołaj ostatnią wiadomość</translation>
    </message>
    <message>
        <source>Close All POPups</source>
        <translation>Zamknij wszystkie okna wiadomości</translation>
    </message>
    <message>
        <source>Enable Auto Respond</source>
        <translation>Włącz autoodpowiedź</translation>
    </message>
    <message>
        <source>Autorespond</source>
        <translation>Autoodpowiedź</translation>
    </message>
    <message>
        <source>Auto Respond Off</source>
        <translation>Autoodpowiedź wyłączona</translation>
    </message>
    <message>
        <source>Cannot find folder</source>
        <translation>Nie znaleziono folderu</translation>
    </message>
    <message>
        <source>Check Network...</source>
        <translation>Sprawdź sieć...</translation>
    </message>
</context>
<context>
    <name>UpdateCheck</name>
    <message>
        <source>Vantrell Messenger Updater</source>
        <translation>Aktualizacja programu Vantrell Messenger</translation>
    </message>
    <message>
        <source>Vantrell Messenger v%1</source>
        <translation>Vantrell Messenger v%1</translation>
    </message>
    <message>
        <source>This is the latest Version.</source>
        <translation>To jest najnowsza wersja.</translation>
    </message>
    <message>
        <source>Unable to connect to Server at this Time.</source>
        <translation>Obecnie nie można połączyć się z serwerem.</translation>
    </message>
    <message>
        <source>Try again later.</source>
        <translation>Należy spróbować później.</translation>
    </message>
    <message>
        <source>This is version %1</source>
        <translation>To jest wersja %1</translation>
    </message>
    <message>
        <source>An UPDATED version (%1) is available!</source>
        <translation>Dostępna jest NOWSZA wersja (%1)!</translation>
    </message>
    <message>
        <source>What&apos;s NEW in version %1?</source>
        <translation>Co NOWEGO w wersji %1?</translation>
    </message>
    <message>
        <source>(Note: This version will close before installing a newer version)</source>
        <translation>(Uwaga: ta wersja zostanie zamknięta przed instalacją nowszej)</translation>
    </message>
    <message>
        <source>(Note: Install the new version with your software installer)</source>
        <translation>(Uwaga: nową wersję należy zainstalować menedżerem oprogramowania)</translation>
    </message>
    <message>
        <source>Would you like to download now?</source>
        <translation>Czy pobrać teraz?</translation>
    </message>
    <message>
        <source>This program will close now.</source>
        <translation>Program zostanie teraz zamknięty.</translation>
    </message>
</context>
<context>
    <name>WindowHost</name>
    <message>
        <source>Message from %1</source>
        <translation>Wiadomość od %1</translation>
    </message>
</context>
</TS>
