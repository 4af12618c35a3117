<?xml version="1.0" encoding="utf-8"?>
<!DOCTYPE TS>
<TS version="2.1" language="fr">
<context>
    <name>AutoResponder</name>
    <message>
        <source>Auto Respond On: </source>
        <translation>Réponse automatique activée : </translation>
    </message>
    <message>
        <source>Disable Auto Respond</source>
        <translation>Désactiver la réponse auto</translation>
    </message>
    <message>
        <source>Enable Auto Respond</source>
        <translation>Activer la réponse auto</translation>
    </message>
</context>
<context>
    <name>CommandLine</name>
    <message>
        <source>Displays version information and ends.</source>
        <translation>Affiche les informations de version et termine.</translation>
    </message>
    <message>
        <source>Starts minimised to the tray, without boxes about a taken port or a missing network (the same as /m).</source>
        <translation>Démarre réduit dans la zone de notification, sans message sur un port occupé ou un réseau absent (comme /m).</translation>
    </message>
    <message>
        <source>The same as --minimized (any letter case).</source>
        <translation>Identique à --minimized (majuscules ou minuscules).</translation>
    </message>
    <message>
        <source>Try &apos;%1 --help&apos; for more information.</source>
        <translation>Essayez « %1 --help » pour plus d&apos;informations.</translation>
    </message>
    <message>
        <source>A recipient: display name or COMPUTER\USER; repeatable. Example: --to Anna --to PC7\BOB</source>
        <translation>Un destinataire : nom affiché ou ORDINATEUR\UTILISATEUR ; répétable. Exemple : --to Anna --to PC7\BOB</translation>
    </message>
    <message>
        <source>Sends to a group. Example: --group KITCHEN</source>
        <translation>Envoie à un groupe. Exemple : --group CUISINE</translation>
    </message>
    <message>
        <source>Sends to everybody. Example: --send - --all &lt; note.txt</source>
        <translation>Envoie à tout le monde. Exemple : --send - --all &lt; note.txt</translation>
    </message>
    <message>
        <source>Prints the users: name TAB identity. Example: vtmessenger --list</source>
        <translation>Affiche les utilisateurs : nom TAB identité. Exemple : vtmessenger --list</translation>
    </message>
    <message>
        <source>With --list: the groups and their members. Example: vtmessenger --list --groups</source>
        <translation>Avec --list : les groupes et leurs membres. Exemple : vtmessenger --list --groups</translation>
    </message>
    <message>
        <source>Vantrell Messenger: messages between the desktops of one office network.</source>
        <translation>Vantrell Messenger : messages entre les postes d&apos;un même réseau de bureau.</translation>
    </message>
    <message>
        <source>Copies the quick-send buttons, shared settings and groups of one workstation to the others on the local network.</source>
        <translation>Copie les boutons d&apos;envoi rapide, les réglages communs et les groupes d&apos;un poste vers les autres du réseau local.</translation>
    </message>
    <message>
        <source>Lists, shows, searches, exports and deletes the messenger&apos;s activity logs.</source>
        <translation>Liste, affiche, recherche, exporte et supprime les journaux d&apos;activité de la messagerie.</translation>
    </message>
    <message>
        <source>Sends TEXT (&quot;-&quot;: standard input) as if typed into the compose box. Exit status: 0 sent (with the desk channel: delivered), 2 wrong usage, 3 unknown or ambiguous recipient, 4 no network, 5 the running copy stayed busy, 6 sent unconfirmed as a datagram, 7 queued for a desk that is away, 8 not delivered. Example: vtmessenger --send &quot;Lunch&quot; --to Anna</source>
        <translation>Envoie TEXT (« - » : entrée standard) comme s&apos;il était saisi dans la zone de rédaction. Code de sortie : 0 envoyé (avec le canal entre postes : remis), 2 mauvaise utilisation, 3 destinataire inconnu ou ambigu, 4 pas de réseau, 5 le programme en cours est resté occupé, 6 envoyé sans confirmation comme datagramme, 7 en attente pour un poste absent, 8 non remis. Exemple : vtmessenger --send &quot;Déjeuner&quot; --to Anna</translation>
    </message>
    <message>
        <source>Offers files to a colleague&apos;s Linux desk over the private desk channel (through the running copy) and waits for the answer; more paths may follow. A folder is refused. Exit status 0 every file saved, 10 declined, 11 not answered in time, 12 refused before sending (no running copy, a desk without the channel, a folder), 13 failed. Example: vtmessenger --send-file scan.pdf --to Anna</source>
        <translation>Propose des fichiers au poste Linux d&apos;un collègue par le canal privé entre postes (via la copie en cours) et attend la réponse ; d&apos;autres chemins peuvent suivre. Un dossier est refusé. Code de sortie 0 chaque fichier enregistré, 10 refusé, 11 pas de réponse à temps, 12 rejeté avant l&apos;envoi (pas de copie en cours, un poste sans le canal, un dossier), 13 échec. Exemple : vtmessenger --send-file scan.pdf --to Anna</translation>
    </message>
</context>
<context>
    <name>Compose</name>
    <message>
        <source>Message length exceeded</source>
        <translation>Message trop long</translation>
    </message>
</context>
<context>
    <name>Directory</name>
    <message>
        <source>%1 has signed off</source>
        <translation>%1 s&apos;est déconnecté</translation>
    </message>
</context>
<context>
    <name>FileWindow</name>
    <message>
        <source>Accepted: sending</source>
        <translation>Accepté : envoi en cours</translation>
    </message>
    <message>
        <source>Files from %1</source>
        <translation>Fichiers de %1</translation>
    </message>
    <message>
        <source>Files to %1</source>
        <translation>Fichiers pour %1</translation>
    </message>
    <message>
        <source>%1 sends you:</source>
        <translation>%1 vous envoie :</translation>
    </message>
    <message>
        <source>Offered to %1:</source>
        <translation>Proposé à %1 :</translation>
    </message>
    <message>
        <source>%1 (%2)</source>
        <translation>%1 (%2)</translation>
    </message>
    <message>
        <source>Save these files into %1?</source>
        <translation>Enregistrer ces fichiers dans %1 ?</translation>
    </message>
    <message>
        <source>Waiting for %1&apos;s answer</source>
        <translation>En attente de la réponse de %1</translation>
    </message>
    <message>
        <source>Save</source>
        <translation>Enregistrer</translation>
    </message>
    <message>
        <source>Decline</source>
        <translation>Refuser</translation>
    </message>
    <message>
        <source>Cancel</source>
        <translation>Annuler</translation>
    </message>
    <message>
        <source>Open folder</source>
        <translation>Ouvrir le dossier</translation>
    </message>
    <message>
        <source>Saving</source>
        <translation>Enregistrement</translation>
    </message>
    <message>
        <source>Saved into %1</source>
        <translation>Enregistré dans %1</translation>
    </message>
    <message>
        <source>Saved by the colleague</source>
        <translation>Enregistré par le destinataire</translation>
    </message>
    <message>
        <source>Declined</source>
        <translation>Refusé</translation>
    </message>
    <message>
        <source>No answer in time</source>
        <translation>Pas de réponse à temps</translation>
    </message>
    <message>
        <source>Cancelled</source>
        <translation>Annulé</translation>
    </message>
    <message>
        <source>Failed: %1</source>
        <translation>Échec : %1</translation>
    </message>
</context>
<context>
    <name>FileWindows</name>
    <message>
        <source>the private desk channel is off on this desk</source>
        <translation>le canal privé entre postes est désactivé sur ce poste</translation>
    </message>
    <message>
        <source>%1 is not in the user list</source>
        <translation>%1 n&apos;est pas dans la liste des utilisateurs</translation>
    </message>
    <message>
        <source>Files not sent to %1: %2</source>
        <translation>Fichiers non envoyés à %1 : %2</translation>
    </message>
    <message>
        <source>Files cannot go to %1: %2</source>
        <translation>Impossible d&apos;envoyer des fichiers à %1 : %2</translation>
    </message>
    <message>
        <source>Send files to %1</source>
        <translation>Envoyer des fichiers à %1</translation>
    </message>
</context>
<context>
    <name>ForwardDialog</name>
    <message>
        <source>Save</source>
        <translation>Enregistrer</translation>
    </message>
    <message>
        <source>Forward to</source>
        <translation>Transférer à</translation>
    </message>
    <message>
        <source>Cancel</source>
        <translation>Annuler</translation>
    </message>
</context>
<context>
    <name>GroupEditor</name>
    <message>
        <source>Vantrell Messenger - Configure Groups</source>
        <translation>Vantrell Messenger - Configurer les groupes</translation>
    </message>
    <message>
        <source>Groups</source>
        <translation>Groupes</translation>
    </message>
    <message>
        <source>Members</source>
        <translation>Membres</translation>
    </message>
    <message>
        <source>Available Users</source>
        <translation>Utilisateurs disponibles</translation>
    </message>
    <message>
        <source>New Group</source>
        <translation>Nouveau groupe</translation>
    </message>
    <message>
        <source>Change Name</source>
        <translation>Renommer</translation>
    </message>
    <message>
        <source>Delete Group</source>
        <translation>Supprimer le groupe</translation>
    </message>
    <message>
        <source>Add to group</source>
        <translation>Ajouter au groupe</translation>
    </message>
    <message>
        <source>Remove from group</source>
        <translation>Retirer du groupe</translation>
    </message>
    <message>
        <source>Save</source>
        <translation>Enregistrer</translation>
    </message>
    <message>
        <source>Cancel</source>
        <translation>Annuler</translation>
    </message>
    <message>
        <source>10 groups max!</source>
        <translation>10 groupes au maximum !</translation>
    </message>
    <message>
        <source>Please new Group Name:</source>
        <translation>Veuillez saisir le nom du nouveau groupe :</translation>
    </message>
    <message>
        <source>Add Group</source>
        <translation>Ajouter un groupe</translation>
    </message>
    <message>
        <source>Please new enter Group Name:</source>
        <translation>Veuillez saisir le nouveau nom du groupe :</translation>
    </message>
    <message>
        <source>Change Group Name</source>
        <translation>Renommer le groupe</translation>
    </message>
    <message>
        <source>The group file could not be written:</source>
        <translation>Le fichier des groupes n&apos;a pas pu être écrit :</translation>
    </message>
</context>
<context>
    <name>HelpBrowser</name>
    <message>
        <source>Vantrell Messenger Help</source>
        <translation>Aide de Vantrell Messenger</translation>
    </message>
</context>
<context>
    <name>HistoryWindow</name>
    <message>
        <source>Vantrell Messenger History</source>
        <translation>Historique de Vantrell Messenger</translation>
    </message>
    <message>
        <source>Dbl click to Recall</source>
        <translation>Double-clic pour rappeler</translation>
    </message>
    <message>
        <source>History</source>
        <translation>Historique</translation>
    </message>
    <message>
        <source>Date</source>
        <translation>Date</translation>
    </message>
    <message>
        <source>To/From</source>
        <translation>À/De</translation>
    </message>
    <message>
        <source>User</source>
        <translation>Utilisateur</translation>
    </message>
    <message>
        <source>MessageMain</source>
        <translation>Message</translation>
    </message>
    <message>
        <source>Conversation</source>
        <translation>Conversation</translation>
    </message>
    <message>
        <source>Auto Respond On</source>
        <translation>Réponse auto activée</translation>
    </message>
    <message>
        <source>Keep on Top</source>
        <translation>Toujours au premier plan</translation>
    </message>
    <message>
        <source>Minimize with main Window</source>
        <translation>Réduire avec la fenêtre principale</translation>
    </message>
    <message>
        <source>Anchor to Main Window</source>
        <translation>Ancrer à la fenêtre principale</translation>
    </message>
    <message>
        <source>Clear</source>
        <comment>empties the reply being written</comment>
        <translation>Effacer</translation>
    </message>
    <message>
        <source>Save now</source>
        <translation>Enregistrer maintenant</translation>
    </message>
    <message>
        <source>Options</source>
        <translation>Options</translation>
    </message>
    <message>
        <source>Hide Main</source>
        <translation>Masquer princ.</translation>
    </message>
    <message>
        <source>Close</source>
        <translation>Fermer</translation>
    </message>
    <message>
        <source>Search logs</source>
        <translation>Chercher journaux</translation>
    </message>
    <message>
        <source>Show Main</source>
        <translation>Afficher princ.</translation>
    </message>
    <message>
        <source>Are you sure?</source>
        <translation>Êtes-vous sûr ?</translation>
    </message>
    <message>
        <source>Clear History</source>
        <translation>Effacer l&apos;historique</translation>
    </message>
    <message>
        <source>The history could not be saved:</source>
        <translation>L&apos;historique n&apos;a pas pu être enregistré :</translation>
    </message>
</context>
<context>
    <name>LoadingWindow</name>
    <message>
        <source>Vantrell Messenger loading ...</source>
        <translation>Vantrell Messenger démarre ...</translation>
    </message>
    <message>
        <source>Loading</source>
        <translation>Chargement</translation>
    </message>
</context>
<context>
    <name>LocalConfiguration</name>
    <message>
        <source>No valid QM version 1.5 files found</source>
        <translation>Aucun fichier valide de QM version 1.5 trouvé</translation>
    </message>
    <message>
        <source>This utility is for QM version 1.5 +</source>
        <translation>Cet utilitaire est destiné à QM version 1.5 et plus</translation>
    </message>
    <message>
        <source>  Please upgrade.</source>
        <translation>  Veuillez mettre à jour.</translation>
    </message>
    <message>
        <source>Error opening config files</source>
        <translation>Erreur à l&apos;ouverture des fichiers de configuration</translation>
    </message>
</context>
<context>
    <name>LogViewer</name>
    <message>
        <source>No file selected</source>
        <translation>Aucun fichier sélectionné</translation>
    </message>
    <message>
        <source>Not Found</source>
        <comment>search result in the file shown</comment>
        <translation>Introuvable</translation>
    </message>
    <message>
        <source>Not Found </source>
        <comment>search result across all files</comment>
        <translation>Introuvable </translation>
    </message>
    <message>
        <source> Messages in log file: </source>
        <translation> Messages du journal : </translation>
    </message>
    <message>
        <source>Log Viewer v%1</source>
        <translation>Visionneuse de journaux v%1</translation>
    </message>
    <message>
        <source>QM Log Viewer v%1</source>
        <translation>Visionneuse de journaux QM v%1</translation>
    </message>
    <message>
        <source>is already running.</source>
        <translation>est déjà en cours d&apos;exécution.</translation>
    </message>
    <message>
        <source>Log files not found.</source>
        <translation>Fichiers journaux introuvables.</translation>
    </message>
    <message>
        <source>QM Log file viewer must be run from the Vantrell Directory</source>
        <translation>La visionneuse de journaux QM doit être lancée depuis le dossier Vantrell</translation>
    </message>
    <message>
        <source> (part %1 of %2)</source>
        <translation> (partie %1 sur %2)</translation>
    </message>
    <message>
        <source> Cannot read log file: </source>
        <translation> Impossible de lire le journal : </translation>
    </message>
    <message>
        <source>Are you sure?</source>
        <translation>Êtes-vous sûr ?</translation>
    </message>
    <message>
        <source>Delete log file</source>
        <translation>Supprimer le journal</translation>
    </message>
    <message>
        <source>could not be deleted.</source>
        <translation>n&apos;a pas pu être supprimé.</translation>
    </message>
    <message>
        <source>has been Deleted.</source>
        <translation>a été supprimé.</translation>
    </message>
    <message>
        <source>Cannot create file</source>
        <translation>Impossible de créer le fichier</translation>
    </message>
    <message>
        <source>was saved, but no text editor could be started.</source>
        <translation>a été enregistré, mais aucun éditeur de texte n&apos;a pu être lancé.</translation>
    </message>
    <message>
        <source>Cannot find folder</source>
        <translation>Dossier introuvable</translation>
    </message>
</context>
<context>
    <name>LogViewerWindow</name>
    <message>
        <source>Select Log File</source>
        <translation>Choisir un journal</translation>
    </message>
    <message>
        <source>Date Saved</source>
        <translation>Enregistré le</translation>
    </message>
    <message>
        <source>Time</source>
        <translation>Heure</translation>
    </message>
    <message>
        <source>Log file shown</source>
        <translation>Journal affiché</translation>
    </message>
    <message>
        <source>&lt; Part</source>
        <translation>&lt; Partie</translation>
    </message>
    <message>
        <source>Show the part of the log before this one</source>
        <translation>Afficher la partie précédente du journal</translation>
    </message>
    <message>
        <source>Part &gt;</source>
        <translation>Partie &gt;</translation>
    </message>
    <message>
        <source>Show the part of the log after this one</source>
        <translation>Afficher la partie suivante du journal</translation>
    </message>
    <message>
        <source>Log file text</source>
        <translation>Texte du journal</translation>
    </message>
    <message>
        <source>Found text is selected; F3 selects the next, Shift+F3 the one before</source>
        <translation>Le texte trouvé est sélectionné ; F3 sélectionne le suivant, Maj+F3 le précédent</translation>
    </message>
    <message>
        <source>Search for:</source>
        <translation>Rechercher :</translation>
    </message>
    <message>
        <source>Enter text to search for here</source>
        <translation>Saisissez ici le texte à rechercher</translation>
    </message>
    <message>
        <source>Search All files</source>
        <translation>Chercher partout</translation>
    </message>
    <message>
        <source>Search result</source>
        <translation>Résultat de la recherche</translation>
    </message>
    <message>
        <source>Delete Log File</source>
        <translation>Supprimer le journal</translation>
    </message>
    <message>
        <source>Refresh</source>
        <translation>Actualiser</translation>
    </message>
    <message>
        <source>Save / Print</source>
        <translation>Enreg. / Imprimer</translation>
    </message>
    <message>
        <source>Open Saved msgs folder</source>
        <translation>Dossier des messages</translation>
    </message>
    <message>
        <source>Close</source>
        <translation>Fermer</translation>
    </message>
</context>
<context>
    <name>LogWindow</name>
    <message>
        <source>Vantrell Messenger Log</source>
        <translation>Journal de Vantrell Messenger</translation>
    </message>
    <message>
        <source>Click to view conversation</source>
        <translation>Cliquez pour voir la conversation</translation>
    </message>
    <message>
        <source>Log entries</source>
        <translation>Entrées du journal</translation>
    </message>
    <message>
        <source>Conversation</source>
        <translation>Conversation</translation>
    </message>
    <message>
        <source>Copy / Print</source>
        <translation>Copier / Imprimer</translation>
    </message>
    <message>
        <source>Save Log Now</source>
        <translation>Enregistrer</translation>
    </message>
    <message>
        <source>Open Log Dir</source>
        <translation>Dossier journaux</translation>
    </message>
    <message>
        <source>Search Old Logs</source>
        <translation>Anciens journaux</translation>
    </message>
    <message>
        <source>Close</source>
        <translation>Fermer</translation>
    </message>
    <message>
        <source>The log viewer could not be started:</source>
        <translation>La visionneuse de journaux n&apos;a pas pu être lancée :</translation>
    </message>
    <message>
        <source>The log could not be saved in:</source>
        <translation>Le journal n&apos;a pas pu être enregistré dans :</translation>
    </message>
</context>
<context>
    <name>MainWindow</name>
    <message>
        <source>Quick POP button %1 (empty)</source>
        <extracomment>Accessible name of a quick-send button the office left without a caption.</extracomment>
        <translation>Bouton rapide %1 (vide)</translation>
    </message>
    <message>
        <source>Select Recipient</source>
        <translation>Choisir le destinataire</translation>
    </message>
    <message>
        <source>Users</source>
        <translation>Utilisateurs</translation>
    </message>
    <message>
        <source>Groups</source>
        <translation>Groupes</translation>
    </message>
    <message>
        <source>Config Grps</source>
        <translation>Groupes</translation>
    </message>
    <message>
        <source> Users   </source>
        <translation> Utilisateurs   </translation>
    </message>
    <message>
        <source> Groups  </source>
        <translation> Groupes  </translation>
    </message>
    <message>
        <source>Send to All Users</source>
        <translation>Envoyer à tous</translation>
    </message>
    <message>
        <source>Select All users</source>
        <translation>Choisir tous les utilisateurs</translation>
    </message>
    <message>
        <source>Enter Message</source>
        <translation>Saisir le message</translation>
    </message>
    <message>
        <source>Message</source>
        <translation>Message</translation>
    </message>
    <message>
        <source>Clear</source>
        <comment>empties the message being written</comment>
        <translation>Effacer</translation>
    </message>
    <message>
        <source>Clear message</source>
        <translation>Effacer le message</translation>
    </message>
    <message>
        <source>Send</source>
        <translation>Envoyer</translation>
    </message>
    <message>
        <source>Send message</source>
        <translation>Envoyer le message</translation>
    </message>
    <message>
        <source>Quick POP button</source>
        <translation>Bouton rapide</translation>
    </message>
    <message>
        <source>History</source>
        <translation>Historique</translation>
    </message>
    <message>
        <source>Show the message history</source>
        <translation>Afficher l&apos;historique des messages</translation>
    </message>
    <message>
        <source>Last Rec</source>
        <translation>Dernier</translation>
    </message>
    <message>
        <source>Show the last message received</source>
        <translation>Afficher le dernier message reçu</translation>
    </message>
    <message>
        <source>Close P.ups</source>
        <extracomment>Short caption: closes every open message window (&quot;POP ups&quot;).</extracomment>
        <translation>Fermer tout</translation>
    </message>
    <message>
        <source>Close All open POPups</source>
        <translation>Fermer toutes les fenêtres de message ouvertes</translation>
    </message>
    <message>
        <source>Sound On</source>
        <translation>Son activé</translation>
    </message>
    <message>
        <source>Status</source>
        <translation>État</translation>
    </message>
    <message>
        <source>Network traffic</source>
        <translation>Trafic réseau</translation>
    </message>
    <message>
        <source>Click to visit web site</source>
        <translation>Cliquez pour visiter le site web</translation>
    </message>
    <message>
        <source>Settings</source>
        <translation>Réglages</translation>
    </message>
    <message>
        <source>Change Options, Settings, View Logs</source>
        <translation>Modifier les options et réglages, voir les journaux</translation>
    </message>
    <message>
        <source>Auto</source>
        <comment>title bar button: switches the automatic response on</comment>
        <translation>Auto</translation>
    </message>
    <message>
        <source>Auto Respond</source>
        <translation>Réponse automatique</translation>
    </message>
    <message>
        <source>Minimize</source>
        <translation>Réduire</translation>
    </message>
    <message>
        <source>Close</source>
        <comment>tooltip of the title bar&apos;s X button</comment>
        <translation>Fermer</translation>
    </message>
    <message>
        <source>Click to switch Auto Respond off</source>
        <translation>Cliquez pour désactiver la réponse automatique</translation>
    </message>
    <message>
        <source>Do you want Vantrell Messenger to continue running in the background?</source>
        <translation>Voulez-vous que Vantrell Messenger continue à fonctionner en arrière-plan ?</translation>
    </message>
    <message>
        <source>  Yes - Minimize to Tray (run in background)</source>
        <translation>  Oui - réduire dans la zone de notification (en arrière-plan)</translation>
    </message>
    <message>
        <source>   No - Terminate</source>
        <translation>   Non - quitter</translation>
    </message>
    <message>
        <source>Exit Vantrell Messenger</source>
        <translation>Quitter Vantrell Messenger</translation>
    </message>
    <message>
        <source>Send File...</source>
        <translation>Envoyer un fichier...</translation>
    </message>
    <message>
        <source>Send File... (%1)</source>
        <translation>Envoyer un fichier... (%1)</translation>
    </message>
    <message>
        <source>  Yes - Minimize (run in background)</source>
        <translation>  Oui - réduire (en arrière-plan)</translation>
    </message>
    <message>
        <source>Files not sent: choose a user or a group</source>
        <translation>Fichiers non envoyés : choisissez un utilisateur ou un groupe</translation>
    </message>
</context>
<context>
    <name>MessageWindow</name>
    <message>
        <source>Message from</source>
        <translation>Message de</translation>
    </message>
    <message>
        <source>Message</source>
        <translation>Message</translation>
    </message>
    <message>
        <source>Response</source>
        <translation>Réponse</translation>
    </message>
    <message>
        <source>Reply to All</source>
        <translation>Répondre à tous</translation>
    </message>
    <message>
        <source>Forward</source>
        <translation>Transférer</translation>
    </message>
    <message>
        <source>Send</source>
        <translation>Envoyer</translation>
    </message>
    <message>
        <source>Save / Print</source>
        <translation>Enreg. / Imprimer</translation>
    </message>
    <message>
        <source>Close</source>
        <translation>Fermer</translation>
    </message>
    <message>
        <source>This Msg has been sent</source>
        <translation>Message envoyé</translation>
    </message>
    <message>
        <source>Quick response %1 (empty)</source>
        <comment>a quick-response button without a caption</comment>
        <translation>Réponse rapide %1 (vide)</translation>
    </message>
    <message>
        <source>Message from %1: %2</source>
        <translation>Message de %1 : %2</translation>
    </message>
    <message>
        <source>Your response has not been sent. Close the message and discard it?</source>
        <translation>Votre réponse n&apos;a pas été envoyée. Fermer le message et l&apos;abandonner ?</translation>
    </message>
    <message>
        <source>Send File...</source>
        <translation>Envoyer un fichier...</translation>
    </message>
    <message>
        <source>no sender</source>
        <translation>aucun expéditeur</translation>
    </message>
    <message>
        <source>Send files to %1</source>
        <translation>Envoyer des fichiers à %1</translation>
    </message>
    <message>
        <source>Files cannot be sent: %1</source>
        <translation>Impossible d&apos;envoyer des fichiers : %1</translation>
    </message>
</context>
<context>
    <name>Messenger</name>
    <message>
        <source>Please enter your name:</source>
        <translation>Veuillez saisir votre nom :</translation>
    </message>
    <message>
        <source>Vantrell Messenger Setup</source>
        <translation>Configuration de Vantrell Messenger</translation>
    </message>
    <message>
        <source>No Network Connection.</source>
        <translation>Pas de connexion réseau.</translation>
    </message>
    <message>
        <source>Change your Vantrell Messenger Name</source>
        <translation>Modifier votre nom dans Vantrell Messenger</translation>
    </message>
    <message>
        <source>The quick-send button file could not be read:</source>
        <translation>Le fichier des boutons d&apos;envoi rapide n&apos;a pas pu être lu :</translation>
    </message>
    <message>
        <source>The quick-send button file is incomplete: %1 of %2 buttons could be read; the others are empty.</source>
        <translation>Le fichier des boutons d&apos;envoi rapide est incomplet : %1 boutons sur %2 ont pu être lus ; les autres sont vides.</translation>
    </message>
    <message>
        <source>The quick-send button file could not be created:</source>
        <translation>Le fichier des boutons d&apos;envoi rapide n&apos;a pas pu être créé :</translation>
    </message>
    <message>
        <source>The group file could not be read or created:</source>
        <translation>Le fichier des groupes n&apos;a pu être ni lu ni créé :</translation>
    </message>
    <message>
        <source>Starts with the desktop from now on: Settings, &quot;Start with the desktop&quot; turns it off.</source>
        <translation>Démarre désormais avec le bureau : Réglages, « Démarrer avec le bureau » le désactive.</translation>
    </message>
    <message>
        <source>No other desk has answered: Tools, Check Network... tells why</source>
        <translation>Aucun autre poste n&apos;a répondu : Outils, Vérifier le réseau... indique pourquoi</translation>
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
        <translation>Pare-feu : firewalld est actif et aucune de ses zones enregistrées n&apos;ouvre le port UDP %1. Ouvrez les ports de la messagerie : sudo firewall-cmd --permanent --add-service=vtmessenger &amp;&amp; sudo firewall-cmd --reload</translation>
    </message>
    <message>
        <source>Firewall: firewalld is running; the messenger&apos;s ports are open in zone %1.</source>
        <translation>Pare-feu : firewalld est actif ; les ports de la messagerie sont ouverts dans la zone %1.</translation>
    </message>
    <message>
        <source>Firewall: ufw is active and allows UDP port %1.</source>
        <translation>Pare-feu : ufw est actif et autorise le port UDP %1.</translation>
    </message>
    <message>
        <source>Firewall: ufw is active; its rules cannot be read without root. If it blocks UDP ports %1 and %2: sudo ufw allow vtmessenger</source>
        <translation>Pare-feu : ufw est actif ; ses règles ne peuvent pas être lues sans root. S&apos;il bloque les ports UDP %1 et %2 : sudo ufw allow vtmessenger</translation>
    </message>
    <message>
        <source>No network: no network interface with an IPv4 address is up. Connect the cable or the Wi-Fi (or start the VPN), then check again.</source>
        <translation>Pas de réseau : aucune interface réseau avec une adresse IPv4 n&apos;est active. Branchez le câble ou connectez le Wi-Fi (ou démarrez le VPN), puis vérifiez à nouveau.</translation>
    </message>
    <message>
        <source>Network: %1.</source>
        <translation>Réseau : %1.</translation>
    </message>
    <message>
        <source>vtmessenger.conf: %1. Correct it in Settings, Linux tab.</source>
        <translation>vtmessenger.conf : %1. Corrigez-le dans Réglages, onglet Linux.</translation>
    </message>
    <message>
        <source>Extra targets: every datagram also goes to %1.</source>
        <translation>Cibles supplémentaires : chaque datagramme part aussi vers %1.</translation>
    </message>
    <message>
        <source>Ports: the messenger runs on this desk and holds UDP port %1. Use &quot;Check Network...&quot; in its menu, or close it and check again.</source>
        <translation>Ports : la messagerie tourne sur ce poste et occupe le port UDP %1. Utilisez « Vérifier le réseau... » dans son menu, ou fermez-la et vérifiez à nouveau.</translation>
    </message>
    <message>
        <source>Ports: UDP port %1 is held by another program (%2), so the messenger cannot use it. Close that program, or choose other ports in Settings (the same on every desk of the office).</source>
        <translation>Ports : le port UDP %1 est occupé par un autre programme (%2), la messagerie ne peut donc pas l&apos;utiliser. Fermez ce programme ou choisissez d&apos;autres ports dans Réglages (les mêmes sur tous les postes du bureau).</translation>
    </message>
    <message>
        <source>Ports: the messenger could not take UDP port %1; it hears nobody. Close the program that holds it, or choose other ports in Settings.</source>
        <translation>Ports : la messagerie n&apos;a pas pu prendre le port UDP %1 ; elle n&apos;entend personne. Fermez le programme qui l&apos;occupe ou choisissez d&apos;autres ports dans Réglages.</translation>
    </message>
    <message>
        <source>Ports: listening on UDP %1, sending from UDP %2.</source>
        <translation>Ports : écoute sur UDP %1, envoi depuis UDP %2.</translation>
    </message>
    <message>
        <source>No route for broadcasts: sending failed (%1). Check the network connection and its default route, then check again.</source>
        <translation>Pas de route pour les diffusions : l&apos;envoi a échoué (%1). Vérifiez la connexion réseau et sa route par défaut, puis vérifiez à nouveau.</translation>
    </message>
    <message>
        <source>%1 at %2</source>
        <translation>%1 à %2</translation>
    </message>
    <message>
        <source>Own announcement: this desk hears its own broadcast on UDP port %1.</source>
        <translation>Annonce propre : ce poste entend sa propre diffusion sur le port UDP %1.</translation>
    </message>
    <message>
        <source>Firewall: this desk did not hear its own broadcast on UDP port %1: a firewall on this desk drops the messenger&apos;s incoming datagrams. Open UDP ports %1 and %2 (%3).</source>
        <translation>Pare-feu : ce poste n&apos;a pas entendu sa propre diffusion sur le port UDP %1 : un pare-feu sur ce poste rejette les datagrammes entrants de la messagerie. Ouvrez les ports UDP %1 et %2 (%3).</translation>
    </message>
    <message>
        <source>Desks: none answered within %1 seconds. If colleagues run the messenger, check their firewalls too; if they sit on another subnet (a Wi-Fi, a VLAN, a VPN), add their addresses to extra-targets in vtmessenger.conf (Settings, Linux tab).</source>
        <translation>Postes : aucun n&apos;a répondu en %1 secondes. Si des collègues utilisent la messagerie, vérifiez aussi leurs pare-feu ; s&apos;ils se trouvent sur un autre sous-réseau (un Wi-Fi, un VLAN, un VPN), ajoutez leurs adresses à extra-targets dans vtmessenger.conf (Réglages, onglet Linux).</translation>
    </message>
    <message>
        <source>Extra targets: a desk there answers only when it sends back here: a Linux desk needs this desk&apos;s address among its own extra targets; a Windows desk there hears this desk but its answers do not cross the router.</source>
        <translation>Cibles supplémentaires : un poste là-bas ne répond que s&apos;il renvoie ici : un poste Linux doit avoir l&apos;adresse de ce poste parmi ses propres cibles supplémentaires ; un poste Windows là-bas entend ce poste, mais ses réponses ne traversent pas le routeur.</translation>
    </message>
    <message numerus="yes">
        <source>Desks: %n answered: %1.</source>
        <translation>
            <numerusform>Postes : %n a répondu : %1.</numerusform>
            <numerusform>Postes : %n ont répondu : %1.</numerusform>
        </translation>
    </message>
</context>
<context>
    <name>NetworkCheckWindow</name>
    <message>
        <source>Check Network</source>
        <translation>Vérifier le réseau</translation>
    </message>
    <message>
        <source>Findings</source>
        <translation>Résultats</translation>
    </message>
    <message>
        <source>Check Again</source>
        <translation>Revérifier</translation>
    </message>
    <message>
        <source>Copy</source>
        <translation>Copier</translation>
    </message>
    <message>
        <source>Close</source>
        <translation>Fermer</translation>
    </message>
    <message>
        <source>Checking the network: an announcement goes out and the answers are counted for a few seconds...</source>
        <translation>Vérification du réseau : une annonce est envoyée et les réponses sont comptées pendant quelques secondes...</translation>
    </message>
</context>
<context>
    <name>NetworkMonitor</name>
    <message>
        <source>Closed</source>
        <translation>Fermé</translation>
    </message>
    <message>
        <source>Listening</source>
        <translation>En écoute</translation>
    </message>
    <message>
        <source>Connection pending</source>
        <translation>Connexion en attente</translation>
    </message>
    <message>
        <source>Resolving host</source>
        <translation>Résolution de l&apos;hôte</translation>
    </message>
    <message>
        <source>Host resolved</source>
        <translation>Hôte résolu</translation>
    </message>
    <message>
        <source>Connecting</source>
        <translation>Connexion</translation>
    </message>
    <message>
        <source>Connected</source>
        <translation>Connecté</translation>
    </message>
    <message>
        <source>Server is disconnecting</source>
        <translation>Le serveur se déconnecte</translation>
    </message>
    <message>
        <source>Error</source>
        <translation>Erreur</translation>
    </message>
    <message>
        <source>Network restored</source>
        <translation>Réseau rétabli</translation>
    </message>
    <message>
        <source>Please enter the new Listening Port #:</source>
        <translation>Veuillez saisir le nouveau port d&apos;écoute :</translation>
    </message>
    <message>
        <source>Please enter the new Sending Port #:</source>
        <translation>Veuillez saisir le nouveau port d&apos;envoi :</translation>
    </message>
    <message>
        <source>Change your Ports</source>
        <translation>Modifier les ports</translation>
    </message>
    <message>
        <source>   Listening and Sending</source>
        <translation>   Les ports d&apos;écoute et d&apos;envoi</translation>
    </message>
    <message>
        <source>Ports cannot be the same.</source>
        <translation>ne peuvent pas être identiques.</translation>
    </message>
    <message>
        <source>Please enter a port number from 1 to 65535.</source>
        <translation>Veuillez saisir un numéro de port de 1 à 65535.</translation>
    </message>
    <message>
        <source>Reset Port</source>
        <translation>Port réinitialisé</translation>
    </message>
    <message>
        <source>Port %1 is in use.</source>
        <translation>Le port %1 est occupé.</translation>
    </message>
    <message>
        <source>Port %1: %2</source>
        <translation>Port %1 : %2</translation>
    </message>
</context>
<context>
    <name>Relay</name>
    <message>
        <source>Vantrell Messenger Button Utility </source>
        <translation>Utilitaire de boutons Vantrell Messenger </translation>
    </message>
    <message>
        <source>QM Settings, Button and Group configuration data sent.</source>
        <translation>Réglages, boutons et groupes QM envoyés.</translation>
    </message>
    <message>
        <source>Waiting for configuration data</source>
        <translation>En attente des données de configuration</translation>
    </message>
    <message>
        <source>Time Out waiting.</source>
        <translation>Délai d&apos;attente dépassé.</translation>
    </message>
    <message>
        <source>Settings Transfer Utility</source>
        <translation>Transfert des réglages</translation>
    </message>
    <message>
        <source>     is already running.</source>
        <translation>     est déjà en cours d&apos;exécution.</translation>
    </message>
    <message>
        <source>The configuration data could not be sent:</source>
        <translation>La configuration n&apos;a pas pu être envoyée :</translation>
    </message>
</context>
<context>
    <name>RelaySockets</name>
    <message>
        <source>Port %1 is in use. (%2)</source>
        <translation>Le port %1 est occupé. (%2)</translation>
    </message>
    <message>
        <source>Error :</source>
        <translation>Erreur : </translation>
    </message>
    <message>
        <source>Error #</source>
        <translation>Erreur n°</translation>
    </message>
</context>
<context>
    <name>RelayWindow</name>
    <message>
        <source>Exchange Configurations with other users</source>
        <translation>Échanger la configuration avec d&apos;autres utilisateurs</translation>
    </message>
    <message>
        <source>For QM v1.5+</source>
        <translation>Pour QM v1.5+</translation>
    </message>
    <message>
        <source>Receive Configuration Data</source>
        <translation>Recevoir la configuration</translation>
    </message>
    <message>
        <source>Send Configuration Data</source>
        <translation>Envoyer la configuration</translation>
    </message>
    <message>
        <source>Send</source>
        <translation>Envoyer</translation>
    </message>
    <message>
        <source>Cancel</source>
        <translation>Annuler</translation>
    </message>
    <message>
        <source>Status</source>
        <translation>État</translation>
    </message>
    <message>
        <source>Progress</source>
        <translation>Progression</translation>
    </message>
    <message>
        <source>Time left</source>
        <translation>Temps restant</translation>
    </message>
</context>
<context>
    <name>ReplyLogic</name>
    <message>
        <source>Message length exceeded</source>
        <translation>Message trop long</translation>
    </message>
    <message>
        <source>Response</source>
        <translation>Réponse</translation>
    </message>
</context>
<context>
    <name>SavedMessage</name>
    <message>
        <source>Cannot create file</source>
        <translation>Impossible de créer le fichier</translation>
    </message>
</context>
<context>
    <name>Sender</name>
    <message>
        <source>Not sent: choose a user or a group</source>
        <translation>Non envoyé : choisissez un utilisateur ou un groupe</translation>
    </message>
    <message>
        <source>No Network Connection.</source>
        <translation>Pas de connexion réseau.</translation>
    </message>
    <message>
        <source>Error :</source>
        <translation>Erreur : </translation>
    </message>
    <message>
        <source>Error #</source>
        <translation>Erreur n°</translation>
    </message>
    <message>
        <source>Message sent to %1</source>
        <translation>Message envoyé à %1</translation>
    </message>
    <message>
        <source>User: %1 could not be found</source>
        <translation>Utilisateur %1 introuvable</translation>
    </message>
</context>
<context>
    <name>SettingsDialog</name>
    <message>
        <source>Button Text</source>
        <translation>Texte du bouton</translation>
    </message>
    <message>
        <source>Message Text</source>
        <translation>Texte du message</translation>
    </message>
    <message>
        <source>Send Immediate</source>
        <translation>Envoi immédiat</translation>
    </message>
    <message>
        <source>General </source>
        <translation>Général </translation>
    </message>
    <message>
        <source>Send Buttons</source>
        <translation>Boutons d&apos;envoi</translation>
    </message>
    <message>
        <source>Response Buttons </source>
        <translation>Boutons de réponse </translation>
    </message>
    <message>
        <source>Auto Resp </source>
        <translation>Réponse auto </translation>
    </message>
    <message>
        <source>Admin</source>
        <translation>Admin</translation>
    </message>
    <message>
        <source>Save</source>
        <translation>Enregistrer</translation>
    </message>
    <message>
        <source>Cancel</source>
        <translation>Annuler</translation>
    </message>
    <message>
        <source>Change</source>
        <translation>Modifier</translation>
    </message>
    <message>
        <source>My Name</source>
        <translation>Mon nom</translation>
    </message>
    <message>
        <source>IM Listening Port</source>
        <translation>Port d&apos;écoute</translation>
    </message>
    <message>
        <source>IM Sending Port</source>
        <translation>Port d&apos;envoi</translation>
    </message>
    <message>
        <source>Play Sound when Message Arrives.</source>
        <translation>Jouer un son à l&apos;arrivée d&apos;un message.</translation>
    </message>
    <message>
        <source>Select ...</source>
        <translation>Choisir ...</translation>
    </message>
    <message>
        <source>Test</source>
        <comment>plays the chosen sound</comment>
        <translation>Tester</translation>
    </message>
    <message>
        <source>Default font size</source>
        <translation>Taille de police par défaut</translation>
    </message>
    <message>
        <source>When Msg is Sent to All users, Respond to All users.</source>
        <translation>Si le message est envoyé à tous, répondre à tous.</translation>
    </message>
    <message>
        <source>When sending to All users, include me.</source>
        <translation>En envoyant à tous, m&apos;inclure.</translation>
    </message>
    <message>
        <source>Show My Name in user list</source>
        <translation>Afficher mon nom dans la liste</translation>
    </message>
    <message>
        <source>Small Font in User List</source>
        <translation>Petite police dans la liste</translation>
    </message>
    <message>
        <source>Press ENTER to Send (Ctrl+Enter for New Line)</source>
        <translation>ENTRÉE envoie (Ctrl+Entrée pour une nouvelle ligne)</translation>
    </message>
    <message>
        <source>Hide Tip</source>
        <translation>Masquer l&apos;astuce</translation>
    </message>
    <message>
        <source>Start With Windows</source>
        <translation>Démarrer avec Windows</translation>
    </message>
    <message>
        <source>Minimize on Startup</source>
        <translation>Démarrer réduit</translation>
    </message>
    <message>
        <source>Show Pop Ups in front of all other Windows (Requires a restart)</source>
        <translation>Afficher les messages devant toutes les fenêtres (redémarrage requis)</translation>
    </message>
    <message>
        <source>Clear user cache at startup</source>
        <translation>Vider la liste des utilisateurs au démarrage</translation>
    </message>
    <message>
        <source>Reset port after each transmission</source>
        <translation>Réinitialiser le port après chaque envoi</translation>
    </message>
    <message>
        <source>(Use only if you have trouble sending or receiving messages)</source>
        <translation>(Seulement en cas de problème d&apos;envoi ou de réception)</translation>
    </message>
    <message>
        <source>Caption %1</source>
        <translation>Libellé %1</translation>
    </message>
    <message>
        <source>Message %1</source>
        <translation>Message %1</translation>
    </message>
    <message>
        <source>Send at once %1</source>
        <translation>Envoi immédiat %1</translation>
    </message>
    <message>
        <source>= Send Immediately (you do not have to click SEND)</source>
        <translation>= Envoi immédiat (sans cliquer sur ENVOYER)</translation>
    </message>
    <message>
        <source>IF Button Text contains the word &quot;EMERGENCY&quot; then button will appear RED and message will be sent to all users.</source>
        <translation>Si le texte du bouton contient le mot &quot;EMERGENCY&quot;, le bouton apparaît en ROUGE et le message est envoyé à tous les utilisateurs.</translation>
    </message>
    <message>
        <source>Function keys F1 though F12 are assigned to Buttons 1 though 12</source>
        <translation>Les touches de fonction F1 à F12 correspondent aux boutons 1 à 12</translation>
    </message>
    <message>
        <source>Auto Respond Messages</source>
        <translation>Messages de réponse automatique</translation>
    </message>
    <message>
        <source>Auto Respond Message %1</source>
        <translation>Réponse automatique %1</translation>
    </message>
    <message>
        <source>Auto forward messages to:</source>
        <translation>Transférer automatiquement les messages à :</translation>
    </message>
    <message>
        <source>When forwarding, send Auto Response to orig. sender as well.</source>
        <translation>En transférant, envoyer aussi la réponse auto à l&apos;expéditeur.</translation>
    </message>
    <message>
        <source>Enable Auto Respond</source>
        <translation>Activer la réponse auto</translation>
    </message>
    <message>
        <source>Auto Clean</source>
        <comment>removes users not seen lately</comment>
        <translation>Nettoyer</translation>
    </message>
    <message>
        <source>Reset All Data</source>
        <translation>Tout réinitialiser</translation>
    </message>
    <message>
        <source>Transfer</source>
        <translation>Transférer</translation>
    </message>
    <message>
        <source>Auto clean User List</source>
        <translation>Nettoyer la liste des utilisateurs</translation>
    </message>
    <message>
        <source>Reset All Data Files and Settings</source>
        <translation>Réinitialiser tous les fichiers et réglages</translation>
    </message>
    <message>
        <source>Wave Files (*.wav)</source>
        <translation>Fichiers Wave (*.wav)</translation>
    </message>
    <message>
        <source>Select Sound file</source>
        <translation>Choisir un fichier son</translation>
    </message>
    <message>
        <source>All Files (*.*)</source>
        <translation>Tous les fichiers (*.*)</translation>
    </message>
    <message>
        <source>Linux</source>
        <translation>Linux</translation>
    </message>
    <message>
        <source>Start with the desktop</source>
        <translation>Démarrer avec le bureau</translation>
    </message>
    <message>
        <source>Network (vtmessenger.conf, read by Linux copies only)</source>
        <translation>Réseau (vtmessenger.conf, lu uniquement par les installations Linux)</translation>
    </message>
    <message>
        <source>Extra targets: host or directed-broadcast addresses that every datagram also goes to (desks on another subnet), one a line:</source>
        <translation>Cibles supplémentaires : adresses d&apos;hôte ou de diffusion dirigée vers lesquelles chaque datagramme part aussi (postes sur un autre sous-réseau), une par ligne :</translation>
    </message>
    <message>
        <source>Desk-to-desk port (TCP, 0 = off):</source>
        <translation>Port entre postes (TCP, 0 = désactivé) :</translation>
    </message>
</context>
<context>
    <name>SettingsEditor</name>
    <message>
        <source>Vantrell Messenger - Settings</source>
        <translation>Vantrell Messenger - Réglages</translation>
    </message>
    <message>
        <source>Settings and Buttons Transfer Utility</source>
        <translation>Transfert des réglages et boutons</translation>
    </message>
    <message>
        <source>  (Utility not Installed)</source>
        <translation>  (utilitaire non installé)</translation>
    </message>
    <message>
        <source>Exchange Settings, Buttons configuration and Group Configuration with other users.</source>
        <translation>Échanger réglages, boutons et groupes avec d&apos;autres utilisateurs.</translation>
    </message>
    <message>
        <source>Network Error:</source>
        <translation>Erreur réseau :</translation>
    </message>
    <message>
        <source>No network connection</source>
        <translation>Pas de connexion réseau</translation>
    </message>
    <message>
        <source>Winsock 1 State: </source>
        <translation>État socket 1 : </translation>
    </message>
    <message>
        <source>Winsock 2 State: </source>
        <translation>État socket 2 : </translation>
    </message>
    <message>
        <source>Version: </source>
        <translation>Version : </translation>
    </message>
    <message>
        <source>Local IP Address: </source>
        <translation>Adresse IP locale : </translation>
    </message>
    <message>
        <source>Local Host Name: </source>
        <translation>Nom d&apos;hôte local : </translation>
    </message>
    <message>
        <source>Local User Name: </source>
        <translation>Nom d&apos;utilisateur local : </translation>
    </message>
    <message>
        <source>The user list could not be cleaned: </source>
        <translation>La liste des utilisateurs n&apos;a pas pu être nettoyée : </translation>
    </message>
    <message>
        <source>Are you Sure?</source>
        <translation>Êtes-vous sûr ?</translation>
    </message>
    <message>
        <source>Reset All</source>
        <translation>Tout réinitialiser</translation>
    </message>
    <message>
        <source>These files could not be deleted:</source>
        <translation>Ces fichiers n&apos;ont pas pu être supprimés :</translation>
    </message>
    <message>
        <source>Please Restart Vantrell Messenger</source>
        <translation>Veuillez redémarrer Vantrell Messenger</translation>
    </message>
    <message>
        <source>The settings could not be saved:</source>
        <translation>Les réglages n&apos;ont pas pu être enregistrés :</translation>
    </message>
    <message>
        <source>The buttons could not be saved:</source>
        <translation>Les boutons n&apos;ont pas pu être enregistrés :</translation>
    </message>
    <message>
        <source>Socket 1 state: </source>
        <translation>État socket 1 : </translation>
    </message>
    <message>
        <source>Socket 2 state: </source>
        <translation>État socket 2 : </translation>
    </message>
    <message>
        <source>&quot;%1&quot; is not a numeric IPv4 address (a host or a directed broadcast such as 192.168.2.255)</source>
        <translation>« %1 » n&apos;est pas une adresse IPv4 numérique (un hôte ou une diffusion dirigée comme 192.168.2.255)</translation>
    </message>
    <message>
        <source>%1 extra targets: at most %2</source>
        <translation>%1 cibles supplémentaires : au plus %2</translation>
    </message>
    <message>
        <source>the desk-to-desk port must be a number from 0 (off) to 65535</source>
        <translation>le port entre postes doit être un nombre de 0 (désactivé) à 65535</translation>
    </message>
    <message>
        <source>The Linux settings could not be saved:</source>
        <translation>Les réglages Linux n&apos;ont pas pu être enregistrés :</translation>
    </message>
</context>
<context>
    <name>SettingsFile</name>
    <message>
        <source>Press Enter to Send</source>
        <translation>Entrée pour envoyer</translation>
    </message>
    <message>
        <source>Ctrl+Enter for new line</source>
        <translation>Ctrl+Entrée : nouvelle ligne</translation>
    </message>
    <message>
        <source>Press Ctrl+Enter to Send</source>
        <translation>Ctrl+Entrée pour envoyer</translation>
    </message>
    <message>
        <source>Cannot write %1</source>
        <translation>Impossible d&apos;écrire %1</translation>
    </message>
    <message>
        <source>Cannot read %1</source>
        <translation>Impossible de lire %1</translation>
    </message>
</context>
<context>
    <name>Status</name>
    <message>
        <source>Network Error</source>
        <translation>Erreur réseau</translation>
    </message>
</context>
<context>
    <name>TransferProcessor</name>
    <message>
        <source>Vantrell Messengeris running. please close it before continuing ...</source>
        <translation>Vantrell Messenger est en cours d&apos;exécution. Veuillez le fermer avant de continuer ...</translation>
    </message>
    <message>
        <source>Vantrell Messenger is running. please close it before continuing ...</source>
        <translation>Vantrell Messenger est ouvert. Veuillez le fermer avant de continuer ...</translation>
    </message>
    <message>
        <source>Button configuration, Settings and Group configuration</source>
        <translation>Boutons, réglages et groupes</translation>
    </message>
    <message>
        <source>Settings and Group configuration</source>
        <translation>Réglages et groupes</translation>
    </message>
    <message>
        <source>Button and Group configuration</source>
        <translation>Boutons et groupes</translation>
    </message>
    <message>
        <source>Button configuration and Settings</source>
        <translation>Boutons et réglages</translation>
    </message>
    <message>
        <source>Button configuration</source>
        <translation>Boutons</translation>
    </message>
    <message>
        <source>Settings</source>
        <translation>Réglages</translation>
    </message>
    <message>
        <source>Group configuration</source>
        <translation>Groupes</translation>
    </message>
    <message>
        <source>The backup copy %1 could not be written.</source>
        <translation>La copie de sauvegarde %1 n&apos;a pas pu être écrite.</translation>
    </message>
    <message>
        <source>%1 was left as it was.</source>
        <translation>%1 est resté inchangé.</translation>
    </message>
    <message>
        <source>Configuration data received from </source>
        <translation>Données de configuration reçues de </translation>
    </message>
    <message>
        <source>Do you want to overwrite your Button Configuration?</source>
        <translation>Voulez-vous remplacer vos boutons ?</translation>
    </message>
    <message>
        <source>Do you want to overwrite your Settings Configuration?</source>
        <translation>Voulez-vous remplacer vos réglages ?</translation>
    </message>
    <message>
        <source>Do you want to overwrite your Groups Configuration?</source>
        <translation>Voulez-vous remplacer vos groupes ?</translation>
    </message>
    <message>
        <source> saved.</source>
        <translation> enregistrés.</translation>
    </message>
    <message>
        <source>Vantrell Messenger will now be restarted.</source>
        <translation>Vantrell Messenger va maintenant redémarrer.</translation>
    </message>
    <message>
        <source>Vantrell Messenger could not be started.</source>
        <translation>Vantrell Messenger n&apos;a pas pu être lancé.</translation>
    </message>
    <message>
        <source>saved.</source>
        <translation>enregistrés.</translation>
    </message>
    <message>
        <source>New Settings will take effect when</source>
        <translation>Les nouveaux réglages prendront effet</translation>
    </message>
    <message>
        <source>Vantrell Messenger is started.</source>
        <translation>au démarrage de Vantrell Messenger.</translation>
    </message>
</context>
<context>
    <name>TransferProtocol</name>
    <message numerus="yes">
        <source>The button configuration has %n lines; at most %1 can be sent.</source>
        <translation>
            <numerusform>La configuration des boutons compte %n ligne ; %1 au plus peuvent être envoyées.</numerusform>
            <numerusform>La configuration des boutons compte %n lignes ; %1 au plus peuvent être envoyées.</numerusform>
        </translation>
    </message>
    <message numerus="yes">
        <source>The group configuration has %n lines (group names and members); at most %1 can be sent.</source>
        <translation>
            <numerusform>La configuration des groupes compte %n ligne (noms et membres) ; %1 au plus peuvent être envoyées.</numerusform>
            <numerusform>La configuration des groupes compte %n lignes (noms et membres) ; %1 au plus peuvent être envoyées.</numerusform>
        </translation>
    </message>
    <message numerus="yes">
        <source>The name and button configuration take %n bytes; at most %1 fit into one datagram.</source>
        <translation>
            <numerusform>Le nom et les boutons occupent %n octet ; %1 au plus tiennent dans un datagramme.</numerusform>
            <numerusform>Le nom et les boutons occupent %n octets ; %1 au plus tiennent dans un datagramme.</numerusform>
        </translation>
    </message>
    <message numerus="yes">
        <source>The settings and group configuration take %n bytes; at most %1 fit into one datagram.</source>
        <translation>
            <numerusform>Les réglages et les groupes occupent %n octet ; %1 au plus tiennent dans un datagramme.</numerusform>
            <numerusform>Les réglages et les groupes occupent %n octets ; %1 au plus tiennent dans un datagramme.</numerusform>
        </translation>
    </message>
    <message>
        <source>The configuration is too large to be received whole. Nothing was sent.</source>
        <translation>La configuration est trop grande pour être reçue en entier. Rien n&apos;a été envoyé.</translation>
    </message>
    <message>
        <source>Not a valid QM version 1.5 file</source>
        <translation>Fichier QM version 1.5 non valide</translation>
    </message>
    <message>
        <source>Data reception error.</source>
        <translation>Erreur de réception des données.</translation>
    </message>
    <message>
        <source>Data reception error. Please try again.</source>
        <translation>Erreur de réception des données. Veuillez réessayer.</translation>
    </message>
    <message>
        <source>This utility is for QM version 1.5 +</source>
        <translation>Cet utilitaire est destiné à QM version 1.5 et plus</translation>
    </message>
    <message>
        <source>  Please upgrade.</source>
        <translation>  Veuillez mettre à jour.</translation>
    </message>
</context>
<context>
    <name>TrayIcon</name>
    <message>
        <source>Vantrell Messenger is still starting: </source>
        <translation>Vantrell Messenger démarre encore : </translation>
    </message>
</context>
<context>
    <name>TrayMenus</name>
    <message>
        <source>Tools</source>
        <translation>Outils</translation>
    </message>
    <message>
        <source>Change Settings</source>
        <translation>Modifier les réglages</translation>
    </message>
    <message>
        <source>Find Other Users</source>
        <translation>Rechercher d&apos;autres utilisateurs</translation>
    </message>
    <message>
        <source>Configure Groups</source>
        <translation>Configurer les groupes</translation>
    </message>
    <message>
        <source>Check for Updates</source>
        <translation>Rechercher des mises à jour</translation>
    </message>
    <message>
        <source>View Logs</source>
        <translation>Voir les journaux</translation>
    </message>
    <message>
        <source>Open saved msgs folder</source>
        <translation>Ouvrir le dossier des messages enregistrés</translation>
    </message>
    <message>
        <source>Help</source>
        <translation>Aide</translation>
    </message>
    <message>
        <source>On-line Help</source>
        <translation>Aide en ligne</translation>
    </message>
    <message>
        <source>Recall last POP up</source>
        <translation>Rappeler le dernier message</translation>
    </message>
    <message>
        <source>Close All POPups</source>
        <translation>Fermer toutes les fenêtres de message</translation>
    </message>
    <message>
        <source>Enable Auto Respond</source>
        <translation>Activer la réponse auto</translation>
    </message>
    <message>
        <source>Autorespond</source>
        <translation>Réponse automatique</translation>
    </message>
    <message>
        <source>Auto Respond Off</source>
        <translation>Réponse automatique désactivée</translation>
    </message>
    <message>
        <source>Cannot find folder</source>
        <translation>Dossier introuvable</translation>
    </message>
    <message>
        <source>Check Network...</source>
        <translation>Vérifier le réseau...</translation>
    </message>
</context>
<context>
    <name>UpdateCheck</name>
    <message>
        <source>Vantrell Messenger Updater</source>
        <translation>Mise à jour de Vantrell Messenger</translation>
    </message>
    <message>
        <source>Vantrell Messenger v%1</source>
        <translation>Vantrell Messenger v%1</translation>
    </message>
    <message>
        <source>This is the latest Version.</source>
        <translation>C&apos;est la version la plus récente.</translation>
    </message>
    <message>
        <source>Unable to connect to Server at this Time.</source>
        <translation>Connexion au serveur impossible pour le moment.</translation>
    </message>
    <message>
        <source>Try again later.</source>
        <translation>Veuillez réessayer plus tard.</translation>
    </message>
    <message>
        <source>This is version %1</source>
        <translation>Version actuelle : %1</translation>
    </message>
    <message>
        <source>An UPDATED version (%1) is available!</source>
        <translation>Une version PLUS RÉCENTE (%1) est disponible !</translation>
    </message>
    <message>
        <source>What&apos;s NEW in version %1?</source>
        <translation>Quoi de NEUF dans la version %1 ?</translation>
    </message>
    <message>
        <source>(Note: This version will close before installing a newer version)</source>
        <translation>(Remarque : cette version se fermera avant l&apos;installation de la nouvelle)</translation>
    </message>
    <message>
        <source>(Note: Install the new version with your software installer)</source>
        <translation>(Remarque : installez la nouvelle version avec votre gestionnaire de logiciels)</translation>
    </message>
    <message>
        <source>Would you like to download now?</source>
        <translation>Voulez-vous la télécharger maintenant ?</translation>
    </message>
    <message>
        <source>This program will close now.</source>
        <translation>Ce programme va maintenant se fermer.</translation>
    </message>
</context>
<context>
    <name>WindowHost</name>
    <message>
        <source>Message from %1</source>
        <translation>Message de %1</translation>
    </message>
</context>
</TS>
