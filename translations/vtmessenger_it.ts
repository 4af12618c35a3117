<?xml version="1.0" encoding="utf-8"?>
<!DOCTYPE TS>
<TS version="2.1" language="it">
<context>
    <name>AutoResponder</name>
    <message>
        <source>Auto Respond On: </source>
        <translation>Risposta automatica attiva: </translation>
    </message>
    <message>
        <source>Disable Auto Respond</source>
        <translation>Disattiva risposta automatica</translation>
    </message>
    <message>
        <source>Enable Auto Respond</source>
        <translation>Attiva risposta automatica</translation>
    </message>
</context>
<context>
    <name>CommandLine</name>
    <message>
        <source>Displays version information and ends.</source>
        <translation>Mostra le informazioni sulla versione e termina.</translation>
    </message>
    <message>
        <source>Starts minimised to the tray, without boxes about a taken port or a missing network (the same as /m).</source>
        <translation>Si avvia ridotto nell&apos;area di notifica, senza avvisi su porta occupata o rete assente (come /m).</translation>
    </message>
    <message>
        <source>The same as --minimized (any letter case).</source>
        <translation>Come --minimized (maiuscole o minuscole).</translation>
    </message>
    <message>
        <source>Try &apos;%1 --help&apos; for more information.</source>
        <translation>Provi «%1 --help» per ulteriori informazioni.</translation>
    </message>
    <message>
        <source>A recipient: display name or COMPUTER\USER; repeatable. Example: --to Anna --to PC7\BOB</source>
        <translation>Un destinatario: nome visualizzato o COMPUTER\UTENTE; ripetibile. Esempio: --to Anna --to PC7\BOB</translation>
    </message>
    <message>
        <source>Sends to a group. Example: --group KITCHEN</source>
        <translation>Invia a un gruppo. Esempio: --group CUCINA</translation>
    </message>
    <message>
        <source>Sends to everybody. Example: --send - --all &lt; note.txt</source>
        <translation>Invia a tutti. Esempio: --send - --all &lt; nota.txt</translation>
    </message>
    <message>
        <source>Prints the users: name TAB identity. Example: vtmessenger --list</source>
        <translation>Elenca gli utenti: nome TAB identità. Esempio: vtmessenger --list</translation>
    </message>
    <message>
        <source>With --list: the groups and their members. Example: vtmessenger --list --groups</source>
        <translation>Con --list: i gruppi e i loro membri. Esempio: vtmessenger --list --groups</translation>
    </message>
    <message>
        <source>Vantrell Messenger: messages between the desktops of one office network.</source>
        <translation>Vantrell Messenger: messaggi tra le postazioni di una rete d&apos;ufficio.</translation>
    </message>
    <message>
        <source>Copies the quick-send buttons, shared settings and groups of one workstation to the others on the local network.</source>
        <translation>Copia i pulsanti di invio rapido, le impostazioni comuni e i gruppi di una postazione sulle altre della rete locale.</translation>
    </message>
    <message>
        <source>Lists, shows, searches, exports and deletes the messenger&apos;s activity logs.</source>
        <translation>Elenca, mostra, cerca, esporta ed elimina i registri attività del messenger.</translation>
    </message>
    <message>
        <source>Sends TEXT (&quot;-&quot;: standard input) as if typed into the compose box. Exit status: 0 sent (with the desk channel: delivered), 2 wrong usage, 3 unknown or ambiguous recipient, 4 no network, 5 the running copy stayed busy, 6 sent unconfirmed as a datagram, 7 queued for a desk that is away, 8 not delivered. Example: vtmessenger --send &quot;Lunch&quot; --to Anna</source>
        <translation>Invia TEXT («-»: input standard) come se fosse digitato nella casella di composizione. Codice di uscita: 0 inviato (con il canale tra postazioni: consegnato), 2 uso errato, 3 destinatario sconosciuto o ambiguo, 4 nessuna rete, 5 il programma in esecuzione è rimasto occupato, 6 inviato senza conferma come datagramma, 7 in coda per una postazione assente, 8 non consegnato. Esempio: vtmessenger --send &quot;Pranzo&quot; --to Anna</translation>
    </message>
    <message>
        <source>Offers files to a colleague&apos;s Linux desk over the private desk channel (through the running copy) and waits for the answer; more paths may follow. A folder is refused. Exit status 0 every file saved, 10 declined, 11 not answered in time, 12 refused before sending (no running copy, a desk without the channel, a folder), 13 failed. Example: vtmessenger --send-file scan.pdf --to Anna</source>
        <translation>Offre file alla postazione Linux di un collega tramite il canale privato tra postazioni (attraverso la copia in esecuzione) e attende la risposta; possono seguire altri percorsi. Una cartella viene rifiutata. Stato di uscita 0 ogni file salvato, 10 rifiutato, 11 nessuna risposta in tempo, 12 respinto prima dell&apos;invio (nessuna copia in esecuzione, una postazione senza il canale, una cartella), 13 non riuscito. Esempio: vtmessenger --send-file scan.pdf --to Anna</translation>
    </message>
</context>
<context>
    <name>Compose</name>
    <message>
        <source>Message length exceeded</source>
        <translation>Messaggio troppo lungo</translation>
    </message>
</context>
<context>
    <name>Directory</name>
    <message>
        <source>%1 has signed off</source>
        <translation>%1 si è disconnesso</translation>
    </message>
</context>
<context>
    <name>FileWindow</name>
    <message>
        <source>Accepted: sending</source>
        <translation>Accettato: invio in corso</translation>
    </message>
    <message>
        <source>Files from %1</source>
        <translation>File da %1</translation>
    </message>
    <message>
        <source>Files to %1</source>
        <translation>File per %1</translation>
    </message>
    <message>
        <source>%1 sends you:</source>
        <translation>%1 Le invia:</translation>
    </message>
    <message>
        <source>Offered to %1:</source>
        <translation>Offerti a %1:</translation>
    </message>
    <message>
        <source>%1 (%2)</source>
        <translation>%1 (%2)</translation>
    </message>
    <message>
        <source>Save these files into %1?</source>
        <translation>Salvare questi file in %1?</translation>
    </message>
    <message>
        <source>Waiting for %1&apos;s answer</source>
        <translation>In attesa della risposta di %1</translation>
    </message>
    <message>
        <source>Save</source>
        <translation>Salva</translation>
    </message>
    <message>
        <source>Decline</source>
        <translation>Rifiuta</translation>
    </message>
    <message>
        <source>Cancel</source>
        <translation>Annulla</translation>
    </message>
    <message>
        <source>Open folder</source>
        <translation>Apri cartella</translation>
    </message>
    <message>
        <source>Saving</source>
        <translation>Salvataggio</translation>
    </message>
    <message>
        <source>Saved into %1</source>
        <translation>Salvati in %1</translation>
    </message>
    <message>
        <source>Saved by the colleague</source>
        <translation>Salvati dal destinatario</translation>
    </message>
    <message>
        <source>Declined</source>
        <translation>Rifiutati</translation>
    </message>
    <message>
        <source>No answer in time</source>
        <translation>Nessuna risposta in tempo</translation>
    </message>
    <message>
        <source>Cancelled</source>
        <translation>Annullato</translation>
    </message>
    <message>
        <source>Failed: %1</source>
        <translation>Non riuscito: %1</translation>
    </message>
</context>
<context>
    <name>FileWindows</name>
    <message>
        <source>the private desk channel is off on this desk</source>
        <translation>il canale privato tra postazioni è disattivato su questa postazione</translation>
    </message>
    <message>
        <source>%1 is not in the user list</source>
        <translation>%1 non è nell&apos;elenco utenti</translation>
    </message>
    <message>
        <source>Files not sent to %1: %2</source>
        <translation>File non inviati a %1: %2</translation>
    </message>
    <message>
        <source>Files cannot go to %1: %2</source>
        <translation>Impossibile inviare file a %1: %2</translation>
    </message>
    <message>
        <source>Send files to %1</source>
        <translation>Invia file a %1</translation>
    </message>
</context>
<context>
    <name>ForwardDialog</name>
    <message>
        <source>Save</source>
        <translation>Salva</translation>
    </message>
    <message>
        <source>Forward to</source>
        <translation>Inoltra a</translation>
    </message>
    <message>
        <source>Cancel</source>
        <translation>Annulla</translation>
    </message>
</context>
<context>
    <name>GroupEditor</name>
    <message>
        <source>Vantrell Messenger - Configure Groups</source>
        <translation>Vantrell Messenger - Configura gruppi</translation>
    </message>
    <message>
        <source>Groups</source>
        <translation>Gruppi</translation>
    </message>
    <message>
        <source>Members</source>
        <translation>Membri</translation>
    </message>
    <message>
        <source>Available Users</source>
        <translation>Utenti disponibili</translation>
    </message>
    <message>
        <source>New Group</source>
        <translation>Nuovo gruppo</translation>
    </message>
    <message>
        <source>Change Name</source>
        <translation>Rinomina</translation>
    </message>
    <message>
        <source>Delete Group</source>
        <translation>Elimina gruppo</translation>
    </message>
    <message>
        <source>Add to group</source>
        <translation>Aggiungi al gruppo</translation>
    </message>
    <message>
        <source>Remove from group</source>
        <translation>Rimuovi dal gruppo</translation>
    </message>
    <message>
        <source>Save</source>
        <translation>Salva</translation>
    </message>
    <message>
        <source>Cancel</source>
        <translation>Annulla</translation>
    </message>
    <message>
        <source>10 groups max!</source>
        <translation>Massimo 10 gruppi!</translation>
    </message>
    <message>
        <source>Please new Group Name:</source>
        <translation>Inserisca il nome del nuovo gruppo:</translation>
    </message>
    <message>
        <source>Add Group</source>
        <translation>Aggiungi gruppo</translation>
    </message>
    <message>
        <source>Please new enter Group Name:</source>
        <translation>Inserisca il nuovo nome del gruppo:</translation>
    </message>
    <message>
        <source>Change Group Name</source>
        <translation>Rinomina gruppo</translation>
    </message>
    <message>
        <source>The group file could not be written:</source>
        <translation>Impossibile scrivere il file dei gruppi:</translation>
    </message>
</context>
<context>
    <name>HelpBrowser</name>
    <message>
        <source>Vantrell Messenger Help</source>
        <translation>Guida di Vantrell Messenger</translation>
    </message>
</context>
<context>
    <name>HistoryWindow</name>
    <message>
        <source>Vantrell Messenger History</source>
        <translation>Cronologia di Vantrell Messenger</translation>
    </message>
    <message>
        <source>Dbl click to Recall</source>
        <translation>Doppio clic per richiamare</translation>
    </message>
    <message>
        <source>History</source>
        <translation>Cronologia</translation>
    </message>
    <message>
        <source>Date</source>
        <translation>Data</translation>
    </message>
    <message>
        <source>To/From</source>
        <translation>A/Da</translation>
    </message>
    <message>
        <source>User</source>
        <translation>Utente</translation>
    </message>
    <message>
        <source>MessageMain</source>
        <translation>Messaggio</translation>
    </message>
    <message>
        <source>Conversation</source>
        <translation>Conversazione</translation>
    </message>
    <message>
        <source>Auto Respond On</source>
        <translation>Risposta automatica attiva</translation>
    </message>
    <message>
        <source>Keep on Top</source>
        <translation>Sempre in primo piano</translation>
    </message>
    <message>
        <source>Minimize with main Window</source>
        <translation>Riduci con la finestra principale</translation>
    </message>
    <message>
        <source>Anchor to Main Window</source>
        <translation>Ancora alla finestra principale</translation>
    </message>
    <message>
        <source>Clear</source>
        <comment>empties the reply being written</comment>
        <translation>Cancella</translation>
    </message>
    <message>
        <source>Save now</source>
        <translation>Salva ora</translation>
    </message>
    <message>
        <source>Options</source>
        <translation>Opzioni</translation>
    </message>
    <message>
        <source>Hide Main</source>
        <translation>Nascondi princ.</translation>
    </message>
    <message>
        <source>Close</source>
        <translation>Chiudi</translation>
    </message>
    <message>
        <source>Search logs</source>
        <translation>Cerca nei registri</translation>
    </message>
    <message>
        <source>Show Main</source>
        <translation>Mostra princ.</translation>
    </message>
    <message>
        <source>Are you sure?</source>
        <translation>È sicuro?</translation>
    </message>
    <message>
        <source>Clear History</source>
        <translation>Cancella cronologia</translation>
    </message>
    <message>
        <source>The history could not be saved:</source>
        <translation>Impossibile salvare la cronologia:</translation>
    </message>
</context>
<context>
    <name>LoadingWindow</name>
    <message>
        <source>Vantrell Messenger loading ...</source>
        <translation>Vantrell Messenger si avvia ...</translation>
    </message>
    <message>
        <source>Loading</source>
        <translation>Caricamento</translation>
    </message>
</context>
<context>
    <name>LocalConfiguration</name>
    <message>
        <source>No valid QM version 1.5 files found</source>
        <translation>Nessun file valido di QM versione 1.5 trovato</translation>
    </message>
    <message>
        <source>This utility is for QM version 1.5 +</source>
        <translation>Questa utilità è per QM versione 1.5 o successive</translation>
    </message>
    <message>
        <source>  Please upgrade.</source>
        <translation>  La preghiamo di aggiornare.</translation>
    </message>
    <message>
        <source>Error opening config files</source>
        <translation>Errore nell&apos;apertura dei file di configurazione</translation>
    </message>
</context>
<context>
    <name>LogViewer</name>
    <message>
        <source>No file selected</source>
        <translation>Nessun file selezionato</translation>
    </message>
    <message>
        <source>Not Found</source>
        <comment>search result in the file shown</comment>
        <translation>Non trovato</translation>
    </message>
    <message>
        <source>Not Found </source>
        <comment>search result across all files</comment>
        <translation>Non trovato </translation>
    </message>
    <message>
        <source> Messages in log file: </source>
        <translation> Messaggi nel registro: </translation>
    </message>
    <message>
        <source>Log Viewer v%1</source>
        <translation>Visualizzatore registri v%1</translation>
    </message>
    <message>
        <source>QM Log Viewer v%1</source>
        <translation>Visualizzatore registri QM v%1</translation>
    </message>
    <message>
        <source>is already running.</source>
        <translation>è già in esecuzione.</translation>
    </message>
    <message>
        <source>Log files not found.</source>
        <translation>File di registro non trovati.</translation>
    </message>
    <message>
        <source>QM Log file viewer must be run from the Vantrell Directory</source>
        <translation>Il visualizzatore registri QM va avviato dalla cartella Vantrell</translation>
    </message>
    <message>
        <source> (part %1 of %2)</source>
        <translation> (parte %1 di %2)</translation>
    </message>
    <message>
        <source> Cannot read log file: </source>
        <translation> Impossibile leggere il registro: </translation>
    </message>
    <message>
        <source>Are you sure?</source>
        <translation>È sicuro?</translation>
    </message>
    <message>
        <source>Delete log file</source>
        <translation>Elimina registro</translation>
    </message>
    <message>
        <source>could not be deleted.</source>
        <translation>non è stato possibile eliminarlo.</translation>
    </message>
    <message>
        <source>has been Deleted.</source>
        <translation>è stato eliminato.</translation>
    </message>
    <message>
        <source>Cannot create file</source>
        <translation>Impossibile creare il file</translation>
    </message>
    <message>
        <source>was saved, but no text editor could be started.</source>
        <translation>è stato salvato, ma non è stato possibile avviare un editor di testo.</translation>
    </message>
    <message>
        <source>Cannot find folder</source>
        <translation>Cartella non trovata</translation>
    </message>
</context>
<context>
    <name>LogViewerWindow</name>
    <message>
        <source>Select Log File</source>
        <translation>Scegli registro</translation>
    </message>
    <message>
        <source>Date Saved</source>
        <translation>Salvato il</translation>
    </message>
    <message>
        <source>Time</source>
        <translation>Ora</translation>
    </message>
    <message>
        <source>Log file shown</source>
        <translation>Registro visualizzato</translation>
    </message>
    <message>
        <source>&lt; Part</source>
        <translation>&lt; Parte</translation>
    </message>
    <message>
        <source>Show the part of the log before this one</source>
        <translation>Mostra la parte precedente del registro</translation>
    </message>
    <message>
        <source>Part &gt;</source>
        <translation>Parte &gt;</translation>
    </message>
    <message>
        <source>Show the part of the log after this one</source>
        <translation>Mostra la parte successiva del registro</translation>
    </message>
    <message>
        <source>Log file text</source>
        <translation>Testo del registro</translation>
    </message>
    <message>
        <source>Found text is selected; F3 selects the next, Shift+F3 the one before</source>
        <translation>Il testo trovato è selezionato; F3 seleziona il successivo, Maiusc+F3 il precedente</translation>
    </message>
    <message>
        <source>Search for:</source>
        <translation>Cerca:</translation>
    </message>
    <message>
        <source>Enter text to search for here</source>
        <translation>Inserisca qui il testo da cercare</translation>
    </message>
    <message>
        <source>Search All files</source>
        <translation>Cerca in tutti</translation>
    </message>
    <message>
        <source>Search result</source>
        <translation>Risultato della ricerca</translation>
    </message>
    <message>
        <source>Delete Log File</source>
        <translation>Elimina registro</translation>
    </message>
    <message>
        <source>Refresh</source>
        <translation>Aggiorna</translation>
    </message>
    <message>
        <source>Save / Print</source>
        <translation>Salva / Stampa</translation>
    </message>
    <message>
        <source>Open Saved msgs folder</source>
        <translation>Cartella messaggi</translation>
    </message>
    <message>
        <source>Close</source>
        <translation>Chiudi</translation>
    </message>
</context>
<context>
    <name>LogWindow</name>
    <message>
        <source>Vantrell Messenger Log</source>
        <translation>Registro di Vantrell Messenger</translation>
    </message>
    <message>
        <source>Click to view conversation</source>
        <translation>Faccia clic per vedere la conversazione</translation>
    </message>
    <message>
        <source>Log entries</source>
        <translation>Voci del registro</translation>
    </message>
    <message>
        <source>Conversation</source>
        <translation>Conversazione</translation>
    </message>
    <message>
        <source>Copy / Print</source>
        <translation>Copia / Stampa</translation>
    </message>
    <message>
        <source>Save Log Now</source>
        <translation>Salva ora</translation>
    </message>
    <message>
        <source>Open Log Dir</source>
        <translation>Cartella registri</translation>
    </message>
    <message>
        <source>Search Old Logs</source>
        <translation>Registri vecchi</translation>
    </message>
    <message>
        <source>Close</source>
        <translation>Chiudi</translation>
    </message>
    <message>
        <source>The log viewer could not be started:</source>
        <translation>Impossibile avviare il visualizzatore registri:</translation>
    </message>
    <message>
        <source>The log could not be saved in:</source>
        <translation>Impossibile salvare il registro in:</translation>
    </message>
</context>
<context>
    <name>MainWindow</name>
    <message>
        <source>Quick POP button %1 (empty)</source>
        <extracomment>Accessible name of a quick-send button the office left without a caption.</extracomment>
        <translation>Pulsante rapido %1 (vuoto)</translation>
    </message>
    <message>
        <source>Select Recipient</source>
        <translation>Scegli destinatario</translation>
    </message>
    <message>
        <source>Users</source>
        <translation>Utenti</translation>
    </message>
    <message>
        <source>Groups</source>
        <translation>Gruppi</translation>
    </message>
    <message>
        <source>Config Grps</source>
        <translation>Gruppi</translation>
    </message>
    <message>
        <source> Users   </source>
        <translation> Utenti   </translation>
    </message>
    <message>
        <source> Groups  </source>
        <translation> Gruppi  </translation>
    </message>
    <message>
        <source>Send to All Users</source>
        <translation>Invia a tutti</translation>
    </message>
    <message>
        <source>Select All users</source>
        <translation>Scegli tutti gli utenti</translation>
    </message>
    <message>
        <source>Enter Message</source>
        <translation>Scrivere il messaggio</translation>
    </message>
    <message>
        <source>Message</source>
        <translation>Messaggio</translation>
    </message>
    <message>
        <source>Clear</source>
        <comment>empties the message being written</comment>
        <translation>Cancella</translation>
    </message>
    <message>
        <source>Clear message</source>
        <translation>Cancella il messaggio</translation>
    </message>
    <message>
        <source>Send</source>
        <translation>Invia</translation>
    </message>
    <message>
        <source>Send message</source>
        <translation>Invia il messaggio</translation>
    </message>
    <message>
        <source>Quick POP button</source>
        <translation>Pulsante rapido</translation>
    </message>
    <message>
        <source>History</source>
        <translation>Cronologia</translation>
    </message>
    <message>
        <source>Show the message history</source>
        <translation>Mostra la cronologia dei messaggi</translation>
    </message>
    <message>
        <source>Last Rec</source>
        <translation>Ultimo</translation>
    </message>
    <message>
        <source>Show the last message received</source>
        <translation>Mostra l&apos;ultimo messaggio ricevuto</translation>
    </message>
    <message>
        <source>Close P.ups</source>
        <extracomment>Short caption: closes every open message window (&quot;POP ups&quot;).</extracomment>
        <translation>Chiudi tutti</translation>
    </message>
    <message>
        <source>Close All open POPups</source>
        <translation>Chiudi tutte le finestre di messaggio aperte</translation>
    </message>
    <message>
        <source>Sound On</source>
        <translation>Suono attivo</translation>
    </message>
    <message>
        <source>Status</source>
        <translation>Stato</translation>
    </message>
    <message>
        <source>Network traffic</source>
        <translation>Traffico di rete</translation>
    </message>
    <message>
        <source>Click to visit web site</source>
        <translation>Faccia clic per visitare il sito web</translation>
    </message>
    <message>
        <source>Settings</source>
        <translation>Impostazioni</translation>
    </message>
    <message>
        <source>Change Options, Settings, View Logs</source>
        <translation>Modifica opzioni e impostazioni, vedi i registri</translation>
    </message>
    <message>
        <source>Auto</source>
        <comment>title bar button: switches the automatic response on</comment>
        <translation>Auto</translation>
    </message>
    <message>
        <source>Auto Respond</source>
        <translation>Risposta automatica</translation>
    </message>
    <message>
        <source>Minimize</source>
        <translation>Riduci a icona</translation>
    </message>
    <message>
        <source>Close</source>
        <comment>tooltip of the title bar&apos;s X button</comment>
        <translation>Chiudi</translation>
    </message>
    <message>
        <source>Click to switch Auto Respond off</source>
        <translation>Faccia clic per disattivare la risposta automatica</translation>
    </message>
    <message>
        <source>Do you want Vantrell Messenger to continue running in the background?</source>
        <translation>Desidera che Vantrell Messenger continui a funzionare in background?</translation>
    </message>
    <message>
        <source>  Yes - Minimize to Tray (run in background)</source>
        <translation>  Sì - riduci nell&apos;area di notifica (in background)</translation>
    </message>
    <message>
        <source>   No - Terminate</source>
        <translation>   No - esci</translation>
    </message>
    <message>
        <source>Exit Vantrell Messenger</source>
        <translation>Esci da Vantrell Messenger</translation>
    </message>
    <message>
        <source>Send File...</source>
        <translation>Invia file...</translation>
    </message>
    <message>
        <source>Send File... (%1)</source>
        <translation>Invia file... (%1)</translation>
    </message>
    <message>
        <source>  Yes - Minimize (run in background)</source>
        <translation>  Sì - riduci a icona (in background)</translation>
    </message>
    <message>
        <source>Files not sent: choose a user or a group</source>
        <translation>File non inviati: scelga un utente o un gruppo</translation>
    </message>
</context>
<context>
    <name>MessageWindow</name>
    <message>
        <source>Message from</source>
        <translation>Messaggio da</translation>
    </message>
    <message>
        <source>Message</source>
        <translation>Messaggio</translation>
    </message>
    <message>
        <source>Response</source>
        <translation>Risposta</translation>
    </message>
    <message>
        <source>Reply to All</source>
        <translation>Rispondi a tutti</translation>
    </message>
    <message>
        <source>Forward</source>
        <translation>Inoltra</translation>
    </message>
    <message>
        <source>Send</source>
        <translation>Invia</translation>
    </message>
    <message>
        <source>Save / Print</source>
        <translation>Salva / Stampa</translation>
    </message>
    <message>
        <source>Close</source>
        <translation>Chiudi</translation>
    </message>
    <message>
        <source>This Msg has been sent</source>
        <translation>Messaggio inviato</translation>
    </message>
    <message>
        <source>Quick response %1 (empty)</source>
        <comment>a quick-response button without a caption</comment>
        <translation>Risposta rapida %1 (vuota)</translation>
    </message>
    <message>
        <source>Message from %1: %2</source>
        <translation>Messaggio da %1: %2</translation>
    </message>
    <message>
        <source>Your response has not been sent. Close the message and discard it?</source>
        <translation>La Sua risposta non è stata inviata. Chiudere il messaggio e scartarla?</translation>
    </message>
    <message>
        <source>Send File...</source>
        <translation>Invia file...</translation>
    </message>
    <message>
        <source>no sender</source>
        <translation>nessun mittente</translation>
    </message>
    <message>
        <source>Send files to %1</source>
        <translation>Invia file a %1</translation>
    </message>
    <message>
        <source>Files cannot be sent: %1</source>
        <translation>Impossibile inviare file: %1</translation>
    </message>
</context>
<context>
    <name>Messenger</name>
    <message>
        <source>Please enter your name:</source>
        <translation>Inserisca il Suo nome:</translation>
    </message>
    <message>
        <source>Vantrell Messenger Setup</source>
        <translation>Configurazione di Vantrell Messenger</translation>
    </message>
    <message>
        <source>No Network Connection.</source>
        <translation>Nessuna connessione di rete.</translation>
    </message>
    <message>
        <source>Change your Vantrell Messenger Name</source>
        <translation>Modifichi il Suo nome in Vantrell Messenger</translation>
    </message>
    <message>
        <source>The quick-send button file could not be read:</source>
        <translation>Impossibile leggere il file dei pulsanti di invio rapido:</translation>
    </message>
    <message>
        <source>The quick-send button file is incomplete: %1 of %2 buttons could be read; the others are empty.</source>
        <translation>Il file dei pulsanti di invio rapido è incompleto: letti %1 pulsanti su %2; gli altri sono vuoti.</translation>
    </message>
    <message>
        <source>The quick-send button file could not be created:</source>
        <translation>Impossibile creare il file dei pulsanti di invio rapido:</translation>
    </message>
    <message>
        <source>The group file could not be read or created:</source>
        <translation>Impossibile leggere o creare il file dei gruppi:</translation>
    </message>
    <message>
        <source>Starts with the desktop from now on: Settings, &quot;Start with the desktop&quot; turns it off.</source>
        <translation>D&apos;ora in poi si avvia con il desktop: Impostazioni, «Avvia con il desktop» lo disattiva.</translation>
    </message>
    <message>
        <source>No other desk has answered: Tools, Check Network... tells why</source>
        <translation>Nessun&apos;altra postazione ha risposto: Strumenti, Verifica rete... ne indica il motivo</translation>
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
        <translation>Firewall: firewalld è in esecuzione e nessuna delle sue zone salvate apre la porta UDP %1. Apra le porte del messenger: sudo firewall-cmd --permanent --add-service=vtmessenger &amp;&amp; sudo firewall-cmd --reload</translation>
    </message>
    <message>
        <source>Firewall: firewalld is running; the messenger&apos;s ports are open in zone %1.</source>
        <translation>Firewall: firewalld è in esecuzione; le porte del messenger sono aperte nella zona %1.</translation>
    </message>
    <message>
        <source>Firewall: ufw is active and allows UDP port %1.</source>
        <translation>Firewall: ufw è attivo e consente la porta UDP %1.</translation>
    </message>
    <message>
        <source>Firewall: ufw is active; its rules cannot be read without root. If it blocks UDP ports %1 and %2: sudo ufw allow vtmessenger</source>
        <translation>Firewall: ufw è attivo; le sue regole non sono leggibili senza root. Se blocca le porte UDP %1 e %2: sudo ufw allow vtmessenger</translation>
    </message>
    <message>
        <source>No network: no network interface with an IPv4 address is up. Connect the cable or the Wi-Fi (or start the VPN), then check again.</source>
        <translation>Nessuna rete: nessuna interfaccia di rete con un indirizzo IPv4 è attiva. Colleghi il cavo o il Wi-Fi (o avvii la VPN), poi verifichi di nuovo.</translation>
    </message>
    <message>
        <source>Network: %1.</source>
        <translation>Rete: %1.</translation>
    </message>
    <message>
        <source>vtmessenger.conf: %1. Correct it in Settings, Linux tab.</source>
        <translation>vtmessenger.conf: %1. Lo corregga in Impostazioni, scheda Linux.</translation>
    </message>
    <message>
        <source>Extra targets: every datagram also goes to %1.</source>
        <translation>Destinazioni aggiuntive: ogni datagramma va anche a %1.</translation>
    </message>
    <message>
        <source>Ports: the messenger runs on this desk and holds UDP port %1. Use &quot;Check Network...&quot; in its menu, or close it and check again.</source>
        <translation>Porte: il messenger è in esecuzione su questa postazione e occupa la porta UDP %1. Usi «Verifica rete...» nel suo menu, oppure lo chiuda e verifichi di nuovo.</translation>
    </message>
    <message>
        <source>Ports: UDP port %1 is held by another program (%2), so the messenger cannot use it. Close that program, or choose other ports in Settings (the same on every desk of the office).</source>
        <translation>Porte: la porta UDP %1 è occupata da un altro programma (%2), quindi il messenger non può usarla. Chiuda quel programma o scelga altre porte in Impostazioni (le stesse su ogni postazione dell&apos;ufficio).</translation>
    </message>
    <message>
        <source>Ports: the messenger could not take UDP port %1; it hears nobody. Close the program that holds it, or choose other ports in Settings.</source>
        <translation>Porte: il messenger non ha potuto occupare la porta UDP %1; non sente nessuno. Chiuda il programma che la occupa o scelga altre porte in Impostazioni.</translation>
    </message>
    <message>
        <source>Ports: listening on UDP %1, sending from UDP %2.</source>
        <translation>Porte: in ascolto su UDP %1, invio da UDP %2.</translation>
    </message>
    <message>
        <source>No route for broadcasts: sending failed (%1). Check the network connection and its default route, then check again.</source>
        <translation>Nessuna route per i broadcast: invio non riuscito (%1). Controlli la connessione di rete e la sua route predefinita, poi verifichi di nuovo.</translation>
    </message>
    <message>
        <source>%1 at %2</source>
        <translation>%1 su %2</translation>
    </message>
    <message>
        <source>Own announcement: this desk hears its own broadcast on UDP port %1.</source>
        <translation>Annuncio proprio: questa postazione sente il proprio broadcast sulla porta UDP %1.</translation>
    </message>
    <message>
        <source>Firewall: this desk did not hear its own broadcast on UDP port %1: a firewall on this desk drops the messenger&apos;s incoming datagrams. Open UDP ports %1 and %2 (%3).</source>
        <translation>Firewall: questa postazione non ha sentito il proprio broadcast sulla porta UDP %1: un firewall su questa postazione scarta i datagrammi in arrivo del messenger. Apra le porte UDP %1 e %2 (%3).</translation>
    </message>
    <message>
        <source>Desks: none answered within %1 seconds. If colleagues run the messenger, check their firewalls too; if they sit on another subnet (a Wi-Fi, a VLAN, a VPN), add their addresses to extra-targets in vtmessenger.conf (Settings, Linux tab).</source>
        <translation>Postazioni: nessuna ha risposto entro %1 secondi. Se i colleghi usano il messenger, controlli anche i loro firewall; se si trovano su un&apos;altra sottorete (un Wi-Fi, una VLAN, una VPN), aggiunga i loro indirizzi a extra-targets in vtmessenger.conf (Impostazioni, scheda Linux).</translation>
    </message>
    <message>
        <source>Extra targets: a desk there answers only when it sends back here: a Linux desk needs this desk&apos;s address among its own extra targets; a Windows desk there hears this desk but its answers do not cross the router.</source>
        <translation>Destinazioni aggiuntive: una postazione laggiù risponde solo se invia di ritorno qui: una postazione Linux deve avere l&apos;indirizzo di questa postazione tra le proprie destinazioni aggiuntive; una postazione Windows laggiù sente questa postazione, ma le sue risposte non attraversano il router.</translation>
    </message>
    <message numerus="yes">
        <source>Desks: %n answered: %1.</source>
        <translation>
            <numerusform>Postazioni: %n ha risposto: %1.</numerusform>
            <numerusform>Postazioni: %n hanno risposto: %1.</numerusform>
        </translation>
    </message>
</context>
<context>
    <name>NetworkCheckWindow</name>
    <message>
        <source>Check Network</source>
        <translation>Verifica rete</translation>
    </message>
    <message>
        <source>Findings</source>
        <translation>Risultati</translation>
    </message>
    <message>
        <source>Check Again</source>
        <translation>Ricontrolla</translation>
    </message>
    <message>
        <source>Copy</source>
        <translation>Copia</translation>
    </message>
    <message>
        <source>Close</source>
        <translation>Chiudi</translation>
    </message>
    <message>
        <source>Checking the network: an announcement goes out and the answers are counted for a few seconds...</source>
        <translation>Verifica della rete: viene inviato un annuncio e le risposte vengono contate per alcuni secondi...</translation>
    </message>
</context>
<context>
    <name>NetworkMonitor</name>
    <message>
        <source>Closed</source>
        <translation>Chiuso</translation>
    </message>
    <message>
        <source>Listening</source>
        <translation>In ascolto</translation>
    </message>
    <message>
        <source>Connection pending</source>
        <translation>Connessione in attesa</translation>
    </message>
    <message>
        <source>Resolving host</source>
        <translation>Risoluzione dell&apos;host</translation>
    </message>
    <message>
        <source>Host resolved</source>
        <translation>Host risolto</translation>
    </message>
    <message>
        <source>Connecting</source>
        <translation>Connessione</translation>
    </message>
    <message>
        <source>Connected</source>
        <translation>Connesso</translation>
    </message>
    <message>
        <source>Server is disconnecting</source>
        <translation>Il server si sta disconnettendo</translation>
    </message>
    <message>
        <source>Error</source>
        <translation>Errore</translation>
    </message>
    <message>
        <source>Network restored</source>
        <translation>Rete ripristinata</translation>
    </message>
    <message>
        <source>Please enter the new Listening Port #:</source>
        <translation>Inserisca la nuova porta di ascolto:</translation>
    </message>
    <message>
        <source>Please enter the new Sending Port #:</source>
        <translation>Inserisca la nuova porta di invio:</translation>
    </message>
    <message>
        <source>Change your Ports</source>
        <translation>Modifica le porte</translation>
    </message>
    <message>
        <source>   Listening and Sending</source>
        <translation>   Le porte di ascolto e di invio</translation>
    </message>
    <message>
        <source>Ports cannot be the same.</source>
        <translation>non possono essere uguali.</translation>
    </message>
    <message>
        <source>Please enter a port number from 1 to 65535.</source>
        <translation>Inserisca un numero di porta da 1 a 65535.</translation>
    </message>
    <message>
        <source>Reset Port</source>
        <translation>Porta reimpostata</translation>
    </message>
    <message>
        <source>Port %1 is in use.</source>
        <translation>La porta %1 è in uso.</translation>
    </message>
    <message>
        <source>Port %1: %2</source>
        <translation>Porta %1: %2</translation>
    </message>
</context>
<context>
    <name>Relay</name>
    <message>
        <source>Vantrell Messenger Button Utility </source>
        <translation>Utilità pulsanti di Vantrell Messenger </translation>
    </message>
    <message>
        <source>QM Settings, Button and Group configuration data sent.</source>
        <translation>Impostazioni, pulsanti e gruppi QM inviati.</translation>
    </message>
    <message>
        <source>Waiting for configuration data</source>
        <translation>In attesa dei dati di configurazione</translation>
    </message>
    <message>
        <source>Time Out waiting.</source>
        <translation>Tempo di attesa scaduto.</translation>
    </message>
    <message>
        <source>Settings Transfer Utility</source>
        <translation>Trasferimento impostazioni</translation>
    </message>
    <message>
        <source>     is already running.</source>
        <translation>     è già in esecuzione.</translation>
    </message>
    <message>
        <source>The configuration data could not be sent:</source>
        <translation>Impossibile inviare la configurazione:</translation>
    </message>
</context>
<context>
    <name>RelaySockets</name>
    <message>
        <source>Port %1 is in use. (%2)</source>
        <translation>La porta %1 è in uso. (%2)</translation>
    </message>
    <message>
        <source>Error :</source>
        <translation>Errore: </translation>
    </message>
    <message>
        <source>Error #</source>
        <translation>Errore n.</translation>
    </message>
</context>
<context>
    <name>RelayWindow</name>
    <message>
        <source>Exchange Configurations with other users</source>
        <translation>Scambia la configurazione con altri utenti</translation>
    </message>
    <message>
        <source>For QM v1.5+</source>
        <translation>Per QM v1.5+</translation>
    </message>
    <message>
        <source>Receive Configuration Data</source>
        <translation>Ricevi la configurazione</translation>
    </message>
    <message>
        <source>Send Configuration Data</source>
        <translation>Invia la configurazione</translation>
    </message>
    <message>
        <source>Send</source>
        <translation>Invia</translation>
    </message>
    <message>
        <source>Cancel</source>
        <translation>Annulla</translation>
    </message>
    <message>
        <source>Status</source>
        <translation>Stato</translation>
    </message>
    <message>
        <source>Progress</source>
        <translation>Avanzamento</translation>
    </message>
    <message>
        <source>Time left</source>
        <translation>Tempo rimanente</translation>
    </message>
</context>
<context>
    <name>ReplyLogic</name>
    <message>
        <source>Message length exceeded</source>
        <translation>Messaggio troppo lungo</translation>
    </message>
    <message>
        <source>Response</source>
        <translation>Risposta</translation>
    </message>
</context>
<context>
    <name>SavedMessage</name>
    <message>
        <source>Cannot create file</source>
        <translation>Impossibile creare il file</translation>
    </message>
</context>
<context>
    <name>Sender</name>
    <message>
        <source>Not sent: choose a user or a group</source>
        <translation>Non inviato: scelga un utente o un gruppo</translation>
    </message>
    <message>
        <source>No Network Connection.</source>
        <translation>Nessuna connessione di rete.</translation>
    </message>
    <message>
        <source>Error :</source>
        <translation>Errore: </translation>
    </message>
    <message>
        <source>Error #</source>
        <translation>Errore n.</translation>
    </message>
    <message>
        <source>Message sent to %1</source>
        <translation>Messaggio inviato a %1</translation>
    </message>
    <message>
        <source>User: %1 could not be found</source>
        <translation>Utente %1 non trovato</translation>
    </message>
</context>
<context>
    <name>SettingsDialog</name>
    <message>
        <source>Button Text</source>
        <translation>Testo pulsante</translation>
    </message>
    <message>
        <source>Message Text</source>
        <translation>Testo messaggio</translation>
    </message>
    <message>
        <source>Send Immediate</source>
        <translation>Invio immediato</translation>
    </message>
    <message>
        <source>General </source>
        <translation>Generale </translation>
    </message>
    <message>
        <source>Send Buttons</source>
        <translation>Pulsanti invio</translation>
    </message>
    <message>
        <source>Response Buttons </source>
        <translation>Pulsanti risposta </translation>
    </message>
    <message>
        <source>Auto Resp </source>
        <translation>Risp. auto </translation>
    </message>
    <message>
        <source>Admin</source>
        <translation>Amministrazione</translation>
    </message>
    <message>
        <source>Save</source>
        <translation>Salva</translation>
    </message>
    <message>
        <source>Cancel</source>
        <translation>Annulla</translation>
    </message>
    <message>
        <source>Change</source>
        <translation>Modifica</translation>
    </message>
    <message>
        <source>My Name</source>
        <translation>Il mio nome</translation>
    </message>
    <message>
        <source>IM Listening Port</source>
        <translation>Porta di ascolto</translation>
    </message>
    <message>
        <source>IM Sending Port</source>
        <translation>Porta di invio</translation>
    </message>
    <message>
        <source>Play Sound when Message Arrives.</source>
        <translation>Suono all&apos;arrivo di un messaggio.</translation>
    </message>
    <message>
        <source>Select ...</source>
        <translation>Scegli ...</translation>
    </message>
    <message>
        <source>Test</source>
        <comment>plays the chosen sound</comment>
        <translation>Prova</translation>
    </message>
    <message>
        <source>Default font size</source>
        <translation>Dimensione carattere</translation>
    </message>
    <message>
        <source>When Msg is Sent to All users, Respond to All users.</source>
        <translation>Se il messaggio è inviato a tutti, rispondi a tutti.</translation>
    </message>
    <message>
        <source>When sending to All users, include me.</source>
        <translation>Inviando a tutti, includimi.</translation>
    </message>
    <message>
        <source>Show My Name in user list</source>
        <translation>Mostra il mio nome nell&apos;elenco</translation>
    </message>
    <message>
        <source>Small Font in User List</source>
        <translation>Carattere piccolo nell&apos;elenco</translation>
    </message>
    <message>
        <source>Press ENTER to Send (Ctrl+Enter for New Line)</source>
        <translation>INVIO spedisce (Ctrl+Invio per andare a capo)</translation>
    </message>
    <message>
        <source>Hide Tip</source>
        <translation>Nascondi suggerimento</translation>
    </message>
    <message>
        <source>Start With Windows</source>
        <translation>Avvia con Windows</translation>
    </message>
    <message>
        <source>Minimize on Startup</source>
        <translation>Avvia ridotto a icona</translation>
    </message>
    <message>
        <source>Show Pop Ups in front of all other Windows (Requires a restart)</source>
        <translation>Messaggi davanti a tutte le finestre (serve riavviare)</translation>
    </message>
    <message>
        <source>Clear user cache at startup</source>
        <translation>Svuota l&apos;elenco utenti all&apos;avvio</translation>
    </message>
    <message>
        <source>Reset port after each transmission</source>
        <translation>Reimposta la porta dopo ogni invio</translation>
    </message>
    <message>
        <source>(Use only if you have trouble sending or receiving messages)</source>
        <translation>(Da usare solo in caso di problemi di invio o ricezione)</translation>
    </message>
    <message>
        <source>Caption %1</source>
        <translation>Etichetta %1</translation>
    </message>
    <message>
        <source>Message %1</source>
        <translation>Messaggio %1</translation>
    </message>
    <message>
        <source>Send at once %1</source>
        <translation>Invio immediato %1</translation>
    </message>
    <message>
        <source>= Send Immediately (you do not have to click SEND)</source>
        <translation>= Invio immediato (senza fare clic su INVIA)</translation>
    </message>
    <message>
        <source>IF Button Text contains the word &quot;EMERGENCY&quot; then button will appear RED and message will be sent to all users.</source>
        <translation>Se il testo del pulsante contiene la parola &quot;EMERGENCY&quot;, il pulsante appare ROSSO e il messaggio viene inviato a tutti gli utenti.</translation>
    </message>
    <message>
        <source>Function keys F1 though F12 are assigned to Buttons 1 though 12</source>
        <translation>I tasti funzione da F1 a F12 corrispondono ai pulsanti da 1 a 12</translation>
    </message>
    <message>
        <source>Auto Respond Messages</source>
        <translation>Messaggi di risposta automatica</translation>
    </message>
    <message>
        <source>Auto Respond Message %1</source>
        <translation>Risposta automatica %1</translation>
    </message>
    <message>
        <source>Auto forward messages to:</source>
        <translation>Inoltra automaticamente i messaggi a:</translation>
    </message>
    <message>
        <source>When forwarding, send Auto Response to orig. sender as well.</source>
        <translation>Inoltrando, invia la risposta automatica anche al mittente.</translation>
    </message>
    <message>
        <source>Enable Auto Respond</source>
        <translation>Attiva risposta automatica</translation>
    </message>
    <message>
        <source>Auto Clean</source>
        <comment>removes users not seen lately</comment>
        <translation>Pulisci</translation>
    </message>
    <message>
        <source>Reset All Data</source>
        <translation>Reimposta tutto</translation>
    </message>
    <message>
        <source>Transfer</source>
        <translation>Trasferisci</translation>
    </message>
    <message>
        <source>Auto clean User List</source>
        <translation>Pulisci l&apos;elenco utenti</translation>
    </message>
    <message>
        <source>Reset All Data Files and Settings</source>
        <translation>Reimposta tutti i file e le impostazioni</translation>
    </message>
    <message>
        <source>Wave Files (*.wav)</source>
        <translation>File Wave (*.wav)</translation>
    </message>
    <message>
        <source>Select Sound file</source>
        <translation>Scegli file audio</translation>
    </message>
    <message>
        <source>All Files (*.*)</source>
        <translation>Tutti i file (*.*)</translation>
    </message>
    <message>
        <source>Linux</source>
        <translation>Linux</translation>
    </message>
    <message>
        <source>Start with the desktop</source>
        <translation>Avvia con il desktop</translation>
    </message>
    <message>
        <source>Network (vtmessenger.conf, read by Linux copies only)</source>
        <translation>Rete (vtmessenger.conf, letto solo dalle installazioni Linux)</translation>
    </message>
    <message>
        <source>Extra targets: host or directed-broadcast addresses that every datagram also goes to (desks on another subnet), one a line:</source>
        <translation>Destinazioni aggiuntive: indirizzi di host o di broadcast diretto a cui va anche ogni datagramma (postazioni su un&apos;altra sottorete), uno per riga:</translation>
    </message>
    <message>
        <source>Desk-to-desk port (TCP, 0 = off):</source>
        <translation>Porta tra postazioni (TCP, 0 = disattivata):</translation>
    </message>
</context>
<context>
    <name>SettingsEditor</name>
    <message>
        <source>Vantrell Messenger - Settings</source>
        <translation>Vantrell Messenger - Impostazioni</translation>
    </message>
    <message>
        <source>Settings and Buttons Transfer Utility</source>
        <translation>Trasferimento impostazioni e pulsanti</translation>
    </message>
    <message>
        <source>  (Utility not Installed)</source>
        <translation>  (utilità non installata)</translation>
    </message>
    <message>
        <source>Exchange Settings, Buttons configuration and Group Configuration with other users.</source>
        <translation>Scambia impostazioni, pulsanti e gruppi con altri utenti.</translation>
    </message>
    <message>
        <source>Network Error:</source>
        <translation>Errore di rete:</translation>
    </message>
    <message>
        <source>No network connection</source>
        <translation>Nessuna connessione di rete</translation>
    </message>
    <message>
        <source>Winsock 1 State: </source>
        <translation>Stato socket 1: </translation>
    </message>
    <message>
        <source>Winsock 2 State: </source>
        <translation>Stato socket 2: </translation>
    </message>
    <message>
        <source>Version: </source>
        <translation>Versione: </translation>
    </message>
    <message>
        <source>Local IP Address: </source>
        <translation>Indirizzo IP locale: </translation>
    </message>
    <message>
        <source>Local Host Name: </source>
        <translation>Nome host locale: </translation>
    </message>
    <message>
        <source>Local User Name: </source>
        <translation>Nome utente locale: </translation>
    </message>
    <message>
        <source>The user list could not be cleaned: </source>
        <translation>Impossibile pulire l&apos;elenco utenti: </translation>
    </message>
    <message>
        <source>Are you Sure?</source>
        <translation>È sicuro?</translation>
    </message>
    <message>
        <source>Reset All</source>
        <translation>Reimposta tutto</translation>
    </message>
    <message>
        <source>These files could not be deleted:</source>
        <translation>Impossibile eliminare questi file:</translation>
    </message>
    <message>
        <source>Please Restart Vantrell Messenger</source>
        <translation>Riavvii Vantrell Messenger</translation>
    </message>
    <message>
        <source>The settings could not be saved:</source>
        <translation>Impossibile salvare le impostazioni:</translation>
    </message>
    <message>
        <source>The buttons could not be saved:</source>
        <translation>Impossibile salvare i pulsanti:</translation>
    </message>
    <message>
        <source>Socket 1 state: </source>
        <translation>Stato socket 1: </translation>
    </message>
    <message>
        <source>Socket 2 state: </source>
        <translation>Stato socket 2: </translation>
    </message>
    <message>
        <source>&quot;%1&quot; is not a numeric IPv4 address (a host or a directed broadcast such as 192.168.2.255)</source>
        <translation>«%1» non è un indirizzo IPv4 numerico (un host o un broadcast diretto come 192.168.2.255)</translation>
    </message>
    <message>
        <source>%1 extra targets: at most %2</source>
        <translation>%1 destinazioni aggiuntive: al massimo %2</translation>
    </message>
    <message>
        <source>the desk-to-desk port must be a number from 0 (off) to 65535</source>
        <translation>la porta tra postazioni deve essere un numero da 0 (disattivata) a 65535</translation>
    </message>
    <message>
        <source>The Linux settings could not be saved:</source>
        <translation>Impossibile salvare le impostazioni Linux:</translation>
    </message>
</context>
<context>
    <name>SettingsFile</name>
    <message>
        <source>Press Enter to Send</source>
        <translation>Invio per spedire</translation>
    </message>
    <message>
        <source>Ctrl+Enter for new line</source>
        <translation>Ctrl+Invio: a capo</translation>
    </message>
    <message>
        <source>Press Ctrl+Enter to Send</source>
        <translation>Ctrl+Invio per spedire</translation>
    </message>
    <message>
        <source>Cannot write %1</source>
        <translation>Impossibile scrivere %1</translation>
    </message>
    <message>
        <source>Cannot read %1</source>
        <translation>Impossibile leggere %1</translation>
    </message>
</context>
<context>
    <name>Status</name>
    <message>
        <source>Network Error</source>
        <translation>Errore di rete</translation>
    </message>
</context>
<context>
    <name>TransferProcessor</name>
    <message>
        <source>Vantrell Messengeris running. please close it before continuing ...</source>
        <translation>Vantrell Messenger è in esecuzione. Lo chiuda prima di continuare ...</translation>
    </message>
    <message>
        <source>Vantrell Messenger is running. please close it before continuing ...</source>
        <translation>Vantrell Messenger è aperto. Lo chiuda prima di continuare ...</translation>
    </message>
    <message>
        <source>Button configuration, Settings and Group configuration</source>
        <translation>Pulsanti, impostazioni e gruppi</translation>
    </message>
    <message>
        <source>Settings and Group configuration</source>
        <translation>Impostazioni e gruppi</translation>
    </message>
    <message>
        <source>Button and Group configuration</source>
        <translation>Pulsanti e gruppi</translation>
    </message>
    <message>
        <source>Button configuration and Settings</source>
        <translation>Pulsanti e impostazioni</translation>
    </message>
    <message>
        <source>Button configuration</source>
        <translation>Pulsanti</translation>
    </message>
    <message>
        <source>Settings</source>
        <translation>Impostazioni</translation>
    </message>
    <message>
        <source>Group configuration</source>
        <translation>Gruppi</translation>
    </message>
    <message>
        <source>The backup copy %1 could not be written.</source>
        <translation>Impossibile scrivere la copia di sicurezza %1.</translation>
    </message>
    <message>
        <source>%1 was left as it was.</source>
        <translation>%1 è rimasto invariato.</translation>
    </message>
    <message>
        <source>Configuration data received from </source>
        <translation>Dati di configurazione ricevuti da </translation>
    </message>
    <message>
        <source>Do you want to overwrite your Button Configuration?</source>
        <translation>Desidera sovrascrivere i Suoi pulsanti?</translation>
    </message>
    <message>
        <source>Do you want to overwrite your Settings Configuration?</source>
        <translation>Desidera sovrascrivere le Sue impostazioni?</translation>
    </message>
    <message>
        <source>Do you want to overwrite your Groups Configuration?</source>
        <translation>Desidera sovrascrivere i Suoi gruppi?</translation>
    </message>
    <message>
        <source> saved.</source>
        <translation> salvati.</translation>
    </message>
    <message>
        <source>Vantrell Messenger will now be restarted.</source>
        <translation>Vantrell Messenger verrà ora riavviato.</translation>
    </message>
    <message>
        <source>Vantrell Messenger could not be started.</source>
        <translation>Impossibile avviare Vantrell Messenger.</translation>
    </message>
    <message>
        <source>saved.</source>
        <translation>salvati.</translation>
    </message>
    <message>
        <source>New Settings will take effect when</source>
        <translation>Le nuove impostazioni avranno effetto</translation>
    </message>
    <message>
        <source>Vantrell Messenger is started.</source>
        <translation>all&apos;avvio di Vantrell Messenger.</translation>
    </message>
</context>
<context>
    <name>TransferProtocol</name>
    <message numerus="yes">
        <source>The button configuration has %n lines; at most %1 can be sent.</source>
        <translation>
            <numerusform>La configurazione dei pulsanti ha %n riga; se ne possono inviare al massimo %1.</numerusform>
            <numerusform>La configurazione dei pulsanti ha %n righe; se ne possono inviare al massimo %1.</numerusform>
        </translation>
    </message>
    <message numerus="yes">
        <source>The group configuration has %n lines (group names and members); at most %1 can be sent.</source>
        <translation>
            <numerusform>La configurazione dei gruppi ha %n riga (nomi e membri); se ne possono inviare al massimo %1.</numerusform>
            <numerusform>La configurazione dei gruppi ha %n righe (nomi e membri); se ne possono inviare al massimo %1.</numerusform>
        </translation>
    </message>
    <message numerus="yes">
        <source>The name and button configuration take %n bytes; at most %1 fit into one datagram.</source>
        <translation>
            <numerusform>Nome e pulsanti occupano %n byte; al massimo %1 entrano in un datagramma.</numerusform>
            <numerusform>Nome e pulsanti occupano %n byte; al massimo %1 entrano in un datagramma.</numerusform>
        </translation>
    </message>
    <message numerus="yes">
        <source>The settings and group configuration take %n bytes; at most %1 fit into one datagram.</source>
        <translation>
            <numerusform>Impostazioni e gruppi occupano %n byte; al massimo %1 entrano in un datagramma.</numerusform>
            <numerusform>Impostazioni e gruppi occupano %n byte; al massimo %1 entrano in un datagramma.</numerusform>
        </translation>
    </message>
    <message>
        <source>The configuration is too large to be received whole. Nothing was sent.</source>
        <translation>La configurazione è troppo grande per essere ricevuta intera. Non è stato inviato nulla.</translation>
    </message>
    <message>
        <source>Not a valid QM version 1.5 file</source>
        <translation>Non è un file valido di QM versione 1.5</translation>
    </message>
    <message>
        <source>Data reception error.</source>
        <translation>Errore nella ricezione dei dati.</translation>
    </message>
    <message>
        <source>Data reception error. Please try again.</source>
        <translation>Errore nella ricezione dei dati. Riprovi.</translation>
    </message>
    <message>
        <source>This utility is for QM version 1.5 +</source>
        <translation>Questa utilità è per QM versione 1.5 o successive</translation>
    </message>
    <message>
        <source>  Please upgrade.</source>
        <translation>  La preghiamo di aggiornare.</translation>
    </message>
</context>
<context>
    <name>TrayIcon</name>
    <message>
        <source>Vantrell Messenger is still starting: </source>
        <translation>Vantrell Messenger si sta ancora avviando: </translation>
    </message>
</context>
<context>
    <name>TrayMenus</name>
    <message>
        <source>Tools</source>
        <translation>Strumenti</translation>
    </message>
    <message>
        <source>Change Settings</source>
        <translation>Modifica impostazioni</translation>
    </message>
    <message>
        <source>Find Other Users</source>
        <translation>Cerca altri utenti</translation>
    </message>
    <message>
        <source>Configure Groups</source>
        <translation>Configura gruppi</translation>
    </message>
    <message>
        <source>Check for Updates</source>
        <translation>Verifica aggiornamenti</translation>
    </message>
    <message>
        <source>View Logs</source>
        <translation>Visualizza registri</translation>
    </message>
    <message>
        <source>Open saved msgs folder</source>
        <translation>Apri la cartella dei messaggi salvati</translation>
    </message>
    <message>
        <source>Help</source>
        <translation>Guida</translation>
    </message>
    <message>
        <source>On-line Help</source>
        <translation>Guida online</translation>
    </message>
    <message>
        <source>Recall last POP up</source>
        <translation>Richiama l&apos;ultimo messaggio</translation>
    </message>
    <message>
        <source>Close All POPups</source>
        <translation>Chiudi tutte le finestre di messaggio</translation>
    </message>
    <message>
        <source>Enable Auto Respond</source>
        <translation>Attiva risposta automatica</translation>
    </message>
    <message>
        <source>Autorespond</source>
        <translation>Risposta automatica</translation>
    </message>
    <message>
        <source>Auto Respond Off</source>
        <translation>Risposta automatica disattivata</translation>
    </message>
    <message>
        <source>Cannot find folder</source>
        <translation>Cartella non trovata</translation>
    </message>
    <message>
        <source>Check Network...</source>
        <translation>Verifica rete...</translation>
    </message>
</context>
<context>
    <name>UpdateCheck</name>
    <message>
        <source>Vantrell Messenger Updater</source>
        <translation>Aggiornamento di Vantrell Messenger</translation>
    </message>
    <message>
        <source>Vantrell Messenger v%1</source>
        <translation>Vantrell Messenger v%1</translation>
    </message>
    <message>
        <source>This is the latest Version.</source>
        <translation>Questa è la versione più recente.</translation>
    </message>
    <message>
        <source>Unable to connect to Server at this Time.</source>
        <translation>Al momento non è possibile collegarsi al server.</translation>
    </message>
    <message>
        <source>Try again later.</source>
        <translation>Riprovi più tardi.</translation>
    </message>
    <message>
        <source>This is version %1</source>
        <translation>Questa è la versione %1</translation>
    </message>
    <message>
        <source>An UPDATED version (%1) is available!</source>
        <translation>È disponibile una versione AGGIORNATA (%1)!</translation>
    </message>
    <message>
        <source>What&apos;s NEW in version %1?</source>
        <translation>Che cosa c&apos;è di NUOVO nella versione %1?</translation>
    </message>
    <message>
        <source>(Note: This version will close before installing a newer version)</source>
        <translation>(Nota: questa versione si chiuderà prima di installare la nuova)</translation>
    </message>
    <message>
        <source>(Note: Install the new version with your software installer)</source>
        <translation>(Nota: installi la nuova versione con il Suo gestore software)</translation>
    </message>
    <message>
        <source>Would you like to download now?</source>
        <translation>Desidera scaricarla ora?</translation>
    </message>
    <message>
        <source>This program will close now.</source>
        <translation>Questo programma verrà chiuso ora.</translation>
    </message>
</context>
<context>
    <name>WindowHost</name>
    <message>
        <source>Message from %1</source>
        <translation>Messaggio da %1</translation>
    </message>
</context>
</TS>
