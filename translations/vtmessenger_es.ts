<?xml version="1.0" encoding="utf-8"?>
<!DOCTYPE TS>
<TS version="2.1" language="es">
<context>
    <name>AutoResponder</name>
    <message>
        <source>Auto Respond On: </source>
        <translation>Respuesta automática activada: </translation>
    </message>
    <message>
        <source>Disable Auto Respond</source>
        <translation>Desactivar respuesta automática</translation>
    </message>
    <message>
        <source>Enable Auto Respond</source>
        <translation>Activar respuesta automática</translation>
    </message>
</context>
<context>
    <name>CommandLine</name>
    <message>
        <source>Displays version information and ends.</source>
        <translation>Muestra la información de versión y termina.</translation>
    </message>
    <message>
        <source>Starts minimised to the tray, without boxes about a taken port or a missing network (the same as /m).</source>
        <translation>Se inicia minimizado en la bandeja, sin avisos de puerto ocupado o de red ausente (igual que /m).</translation>
    </message>
    <message>
        <source>The same as --minimized (any letter case).</source>
        <translation>Igual que --minimized (mayúsculas o minúsculas).</translation>
    </message>
    <message>
        <source>Try &apos;%1 --help&apos; for more information.</source>
        <translation>Pruebe «%1 --help» para más información.</translation>
    </message>
    <message>
        <source>A recipient: display name or COMPUTER\USER; repeatable. Example: --to Anna --to PC7\BOB</source>
        <translation>Un destinatario: nombre visible o EQUIPO\USUARIO; repetible. Ejemplo: --to Anna --to PC7\BOB</translation>
    </message>
    <message>
        <source>Sends to a group. Example: --group KITCHEN</source>
        <translation>Envía a un grupo. Ejemplo: --group COCINA</translation>
    </message>
    <message>
        <source>Sends to everybody. Example: --send - --all &lt; note.txt</source>
        <translation>Envía a todos. Ejemplo: --send - --all &lt; nota.txt</translation>
    </message>
    <message>
        <source>Prints the users: name TAB identity. Example: vtmessenger --list</source>
        <translation>Muestra los usuarios: nombre TAB identidad. Ejemplo: vtmessenger --list</translation>
    </message>
    <message>
        <source>With --list: the groups and their members. Example: vtmessenger --list --groups</source>
        <translation>Con --list: los grupos y sus miembros. Ejemplo: vtmessenger --list --groups</translation>
    </message>
    <message>
        <source>Vantrell Messenger: messages between the desktops of one office network.</source>
        <translation>Vantrell Messenger: mensajes entre los equipos de una misma red de oficina.</translation>
    </message>
    <message>
        <source>Copies the quick-send buttons, shared settings and groups of one workstation to the others on the local network.</source>
        <translation>Copia los botones de envío rápido, los ajustes comunes y los grupos de un equipo a los demás de la red local.</translation>
    </message>
    <message>
        <source>Lists, shows, searches, exports and deletes the messenger&apos;s activity logs.</source>
        <translation>Lista, muestra, busca, exporta y elimina los registros de actividad del mensajero.</translation>
    </message>
    <message>
        <source>Sends TEXT (&quot;-&quot;: standard input) as if typed into the compose box. Exit status: 0 sent (with the desk channel: delivered), 2 wrong usage, 3 unknown or ambiguous recipient, 4 no network, 5 the running copy stayed busy, 6 sent unconfirmed as a datagram, 7 queued for a desk that is away, 8 not delivered. Example: vtmessenger --send &quot;Lunch&quot; --to Anna</source>
        <translation>Envía TEXT («-»: entrada estándar) como si se escribiera en el cuadro de redacción. Código de salida: 0 enviado (con el canal entre equipos: entregado), 2 uso incorrecto, 3 destinatario desconocido o ambiguo, 4 sin red, 5 el programa en ejecución siguió ocupado, 6 enviado sin confirmar como datagrama, 7 en cola para un equipo ausente, 8 no entregado. Ejemplo: vtmessenger --send &quot;Almuerzo&quot; --to Anna</translation>
    </message>
    <message>
        <source>Offers files to a colleague&apos;s Linux desk over the private desk channel (through the running copy) and waits for the answer; more paths may follow. A folder is refused. Exit status 0 every file saved, 10 declined, 11 not answered in time, 12 refused before sending (no running copy, a desk without the channel, a folder), 13 failed. Example: vtmessenger --send-file scan.pdf --to Anna</source>
        <translation>Ofrece archivos al equipo Linux de un compañero por el canal privado entre equipos (a través de la copia en ejecución) y espera la respuesta; pueden seguir más rutas. Una carpeta se rechaza. Estado de salida 0 todos los archivos guardados, 10 rechazado, 11 sin respuesta a tiempo, 12 rechazado antes del envío (ninguna copia en ejecución, un equipo sin el canal, una carpeta), 13 fallido. Ejemplo: vtmessenger --send-file scan.pdf --to Anna</translation>
    </message>
</context>
<context>
    <name>Compose</name>
    <message>
        <source>Message length exceeded</source>
        <translation>Mensaje demasiado largo</translation>
    </message>
</context>
<context>
    <name>Directory</name>
    <message>
        <source>%1 has signed off</source>
        <translation>%1 se ha desconectado</translation>
    </message>
</context>
<context>
    <name>FileWindow</name>
    <message>
        <source>Accepted: sending</source>
        <translation>Aceptado: enviando</translation>
    </message>
    <message>
        <source>Files from %1</source>
        <translation>Archivos de %1</translation>
    </message>
    <message>
        <source>Files to %1</source>
        <translation>Archivos para %1</translation>
    </message>
    <message>
        <source>%1 sends you:</source>
        <translation>%1 le envía:</translation>
    </message>
    <message>
        <source>Offered to %1:</source>
        <translation>Ofrecido a %1:</translation>
    </message>
    <message>
        <source>%1 (%2)</source>
        <translation>%1 (%2)</translation>
    </message>
    <message>
        <source>Save these files into %1?</source>
        <translation>¿Guardar estos archivos en %1?</translation>
    </message>
    <message>
        <source>Waiting for %1&apos;s answer</source>
        <translation>Esperando la respuesta de %1</translation>
    </message>
    <message>
        <source>Save</source>
        <translation>Guardar</translation>
    </message>
    <message>
        <source>Decline</source>
        <translation>Rechazar</translation>
    </message>
    <message>
        <source>Cancel</source>
        <translation>Cancelar</translation>
    </message>
    <message>
        <source>Open folder</source>
        <translation>Abrir carpeta</translation>
    </message>
    <message>
        <source>Saving</source>
        <translation>Guardando</translation>
    </message>
    <message>
        <source>Saved into %1</source>
        <translation>Guardado en %1</translation>
    </message>
    <message>
        <source>Saved by the colleague</source>
        <translation>Guardado por el destinatario</translation>
    </message>
    <message>
        <source>Declined</source>
        <translation>Rechazado</translation>
    </message>
    <message>
        <source>No answer in time</source>
        <translation>Sin respuesta a tiempo</translation>
    </message>
    <message>
        <source>Cancelled</source>
        <translation>Cancelado</translation>
    </message>
    <message>
        <source>Failed: %1</source>
        <translation>Error: %1</translation>
    </message>
</context>
<context>
    <name>FileWindows</name>
    <message>
        <source>the private desk channel is off on this desk</source>
        <translation>el canal privado entre equipos está desactivado en este equipo</translation>
    </message>
    <message>
        <source>%1 is not in the user list</source>
        <translation>%1 no está en la lista de usuarios</translation>
    </message>
    <message>
        <source>Files not sent to %1: %2</source>
        <translation>Archivos no enviados a %1: %2</translation>
    </message>
    <message>
        <source>Files cannot go to %1: %2</source>
        <translation>No se pueden enviar archivos a %1: %2</translation>
    </message>
    <message>
        <source>Send files to %1</source>
        <translation>Enviar archivos a %1</translation>
    </message>
</context>
<context>
    <name>ForwardDialog</name>
    <message>
        <source>Save</source>
        <translation>Guardar</translation>
    </message>
    <message>
        <source>Forward to</source>
        <translation>Reenviar a</translation>
    </message>
    <message>
        <source>Cancel</source>
        <translation>Cancelar</translation>
    </message>
</context>
<context>
    <name>GroupEditor</name>
    <message>
        <source>Vantrell Messenger - Configure Groups</source>
        <translation>Vantrell Messenger - Configurar grupos</translation>
    </message>
    <message>
        <source>Groups</source>
        <translation>Grupos</translation>
    </message>
    <message>
        <source>Members</source>
        <translation>Miembros</translation>
    </message>
    <message>
        <source>Available Users</source>
        <translation>Usuarios disponibles</translation>
    </message>
    <message>
        <source>New Group</source>
        <translation>Nuevo grupo</translation>
    </message>
    <message>
        <source>Change Name</source>
        <translation>Renombrar</translation>
    </message>
    <message>
        <source>Delete Group</source>
        <translation>Eliminar grupo</translation>
    </message>
    <message>
        <source>Add to group</source>
        <translation>Añadir al grupo</translation>
    </message>
    <message>
        <source>Remove from group</source>
        <translation>Quitar del grupo</translation>
    </message>
    <message>
        <source>Save</source>
        <translation>Guardar</translation>
    </message>
    <message>
        <source>Cancel</source>
        <translation>Cancelar</translation>
    </message>
    <message>
        <source>10 groups max!</source>
        <translation>¡Máximo 10 grupos!</translation>
    </message>
    <message>
        <source>Please new Group Name:</source>
        <translation>Escriba el nombre del nuevo grupo:</translation>
    </message>
    <message>
        <source>Add Group</source>
        <translation>Añadir grupo</translation>
    </message>
    <message>
        <source>Please new enter Group Name:</source>
        <translation>Escriba el nuevo nombre del grupo:</translation>
    </message>
    <message>
        <source>Change Group Name</source>
        <translation>Renombrar grupo</translation>
    </message>
    <message>
        <source>The group file could not be written:</source>
        <translation>No se pudo escribir el archivo de grupos:</translation>
    </message>
</context>
<context>
    <name>HelpBrowser</name>
    <message>
        <source>Vantrell Messenger Help</source>
        <translation>Ayuda de Vantrell Messenger</translation>
    </message>
</context>
<context>
    <name>HistoryWindow</name>
    <message>
        <source>Vantrell Messenger History</source>
        <translation>Historial de Vantrell Messenger</translation>
    </message>
    <message>
        <source>Dbl click to Recall</source>
        <translation>Doble clic para recuperar</translation>
    </message>
    <message>
        <source>History</source>
        <translation>Historial</translation>
    </message>
    <message>
        <source>Date</source>
        <translation>Fecha</translation>
    </message>
    <message>
        <source>To/From</source>
        <translation>A/De</translation>
    </message>
    <message>
        <source>User</source>
        <translation>Usuario</translation>
    </message>
    <message>
        <source>MessageMain</source>
        <translation>Mensaje</translation>
    </message>
    <message>
        <source>Conversation</source>
        <translation>Conversación</translation>
    </message>
    <message>
        <source>Auto Respond On</source>
        <translation>Respuesta automática activa</translation>
    </message>
    <message>
        <source>Keep on Top</source>
        <translation>Siempre visible</translation>
    </message>
    <message>
        <source>Minimize with main Window</source>
        <translation>Minimizar con la ventana principal</translation>
    </message>
    <message>
        <source>Anchor to Main Window</source>
        <translation>Anclar a la ventana principal</translation>
    </message>
    <message>
        <source>Clear</source>
        <comment>empties the reply being written</comment>
        <translation>Borrar</translation>
    </message>
    <message>
        <source>Save now</source>
        <translation>Guardar ahora</translation>
    </message>
    <message>
        <source>Options</source>
        <translation>Opciones</translation>
    </message>
    <message>
        <source>Hide Main</source>
        <translation>Ocultar princ.</translation>
    </message>
    <message>
        <source>Close</source>
        <translation>Cerrar</translation>
    </message>
    <message>
        <source>Search logs</source>
        <translation>Buscar registros</translation>
    </message>
    <message>
        <source>Show Main</source>
        <translation>Mostrar princ.</translation>
    </message>
    <message>
        <source>Are you sure?</source>
        <translation>¿Está seguro?</translation>
    </message>
    <message>
        <source>Clear History</source>
        <translation>Borrar historial</translation>
    </message>
    <message>
        <source>The history could not be saved:</source>
        <translation>No se pudo guardar el historial:</translation>
    </message>
</context>
<context>
    <name>LoadingWindow</name>
    <message>
        <source>Vantrell Messenger loading ...</source>
        <translation>Cargando Vantrell Messenger ...</translation>
    </message>
    <message>
        <source>Loading</source>
        <translation>Cargando</translation>
    </message>
</context>
<context>
    <name>LocalConfiguration</name>
    <message>
        <source>No valid QM version 1.5 files found</source>
        <translation>No se encontraron archivos válidos de QM versión 1.5</translation>
    </message>
    <message>
        <source>This utility is for QM version 1.5 +</source>
        <translation>Esta utilidad es para QM versión 1.5 o superior</translation>
    </message>
    <message>
        <source>  Please upgrade.</source>
        <translation>  Actualice, por favor.</translation>
    </message>
    <message>
        <source>Error opening config files</source>
        <translation>Error al abrir los archivos de configuración</translation>
    </message>
</context>
<context>
    <name>LogViewer</name>
    <message>
        <source>No file selected</source>
        <translation>Ningún archivo seleccionado</translation>
    </message>
    <message>
        <source>Not Found</source>
        <comment>search result in the file shown</comment>
        <translation>No encontrado</translation>
    </message>
    <message>
        <source>Not Found </source>
        <comment>search result across all files</comment>
        <translation>No encontrado </translation>
    </message>
    <message>
        <source> Messages in log file: </source>
        <translation> Mensajes del registro: </translation>
    </message>
    <message>
        <source>Log Viewer v%1</source>
        <translation>Visor de registros v%1</translation>
    </message>
    <message>
        <source>QM Log Viewer v%1</source>
        <translation>Visor de registros QM v%1</translation>
    </message>
    <message>
        <source>is already running.</source>
        <translation>ya se está ejecutando.</translation>
    </message>
    <message>
        <source>Log files not found.</source>
        <translation>No se encontraron archivos de registro.</translation>
    </message>
    <message>
        <source>QM Log file viewer must be run from the Vantrell Directory</source>
        <translation>El visor de registros QM debe ejecutarse desde la carpeta de Vantrell</translation>
    </message>
    <message>
        <source> (part %1 of %2)</source>
        <translation> (parte %1 de %2)</translation>
    </message>
    <message>
        <source> Cannot read log file: </source>
        <translation> No se puede leer el registro: </translation>
    </message>
    <message>
        <source>Are you sure?</source>
        <translation>¿Está seguro?</translation>
    </message>
    <message>
        <source>Delete log file</source>
        <translation>Eliminar registro</translation>
    </message>
    <message>
        <source>could not be deleted.</source>
        <translation>no se pudo eliminar.</translation>
    </message>
    <message>
        <source>has been Deleted.</source>
        <translation>se ha eliminado.</translation>
    </message>
    <message>
        <source>Cannot create file</source>
        <translation>No se puede crear el archivo</translation>
    </message>
    <message>
        <source>was saved, but no text editor could be started.</source>
        <translation>se ha guardado, pero no se pudo abrir ningún editor de texto.</translation>
    </message>
    <message>
        <source>Cannot find folder</source>
        <translation>No se encuentra la carpeta</translation>
    </message>
</context>
<context>
    <name>LogViewerWindow</name>
    <message>
        <source>Select Log File</source>
        <translation>Elegir registro</translation>
    </message>
    <message>
        <source>Date Saved</source>
        <translation>Guardado el</translation>
    </message>
    <message>
        <source>Time</source>
        <translation>Hora</translation>
    </message>
    <message>
        <source>Log file shown</source>
        <translation>Registro mostrado</translation>
    </message>
    <message>
        <source>&lt; Part</source>
        <translation>&lt; Parte</translation>
    </message>
    <message>
        <source>Show the part of the log before this one</source>
        <translation>Mostrar la parte anterior del registro</translation>
    </message>
    <message>
        <source>Part &gt;</source>
        <translation>Parte &gt;</translation>
    </message>
    <message>
        <source>Show the part of the log after this one</source>
        <translation>Mostrar la parte siguiente del registro</translation>
    </message>
    <message>
        <source>Log file text</source>
        <translation>Texto del registro</translation>
    </message>
    <message>
        <source>Found text is selected; F3 selects the next, Shift+F3 the one before</source>
        <translation>El texto encontrado está seleccionado; F3 selecciona el siguiente, Mayús+F3 el anterior</translation>
    </message>
    <message>
        <source>Search for:</source>
        <translation>Buscar:</translation>
    </message>
    <message>
        <source>Enter text to search for here</source>
        <translation>Escriba aquí el texto que desea buscar</translation>
    </message>
    <message>
        <source>Search All files</source>
        <translation>Buscar en todos</translation>
    </message>
    <message>
        <source>Search result</source>
        <translation>Resultado de la búsqueda</translation>
    </message>
    <message>
        <source>Delete Log File</source>
        <translation>Eliminar registro</translation>
    </message>
    <message>
        <source>Refresh</source>
        <translation>Actualizar</translation>
    </message>
    <message>
        <source>Save / Print</source>
        <translation>Guardar / Imprimir</translation>
    </message>
    <message>
        <source>Open Saved msgs folder</source>
        <translation>Carpeta de mensajes</translation>
    </message>
    <message>
        <source>Close</source>
        <translation>Cerrar</translation>
    </message>
</context>
<context>
    <name>LogWindow</name>
    <message>
        <source>Vantrell Messenger Log</source>
        <translation>Registro de Vantrell Messenger</translation>
    </message>
    <message>
        <source>Click to view conversation</source>
        <translation>Haga clic para ver la conversación</translation>
    </message>
    <message>
        <source>Log entries</source>
        <translation>Entradas del registro</translation>
    </message>
    <message>
        <source>Conversation</source>
        <translation>Conversación</translation>
    </message>
    <message>
        <source>Copy / Print</source>
        <translation>Copiar / Imprimir</translation>
    </message>
    <message>
        <source>Save Log Now</source>
        <translation>Guardar ahora</translation>
    </message>
    <message>
        <source>Open Log Dir</source>
        <translation>Carpeta registros</translation>
    </message>
    <message>
        <source>Search Old Logs</source>
        <translation>Registros antiguos</translation>
    </message>
    <message>
        <source>Close</source>
        <translation>Cerrar</translation>
    </message>
    <message>
        <source>The log viewer could not be started:</source>
        <translation>No se pudo iniciar el visor de registros:</translation>
    </message>
    <message>
        <source>The log could not be saved in:</source>
        <translation>No se pudo guardar el registro en:</translation>
    </message>
</context>
<context>
    <name>MainWindow</name>
    <message>
        <source>Quick POP button %1 (empty)</source>
        <extracomment>Accessible name of a quick-send button the office left without a caption.</extracomment>
        <translation>Botón rápido %1 (vacío)</translation>
    </message>
    <message>
        <source>Select Recipient</source>
        <translation>Elegir destinatario</translation>
    </message>
    <message>
        <source>Users</source>
        <translation>Usuarios</translation>
    </message>
    <message>
        <source>Groups</source>
        <translation>Grupos</translation>
    </message>
    <message>
        <source>Config Grps</source>
        <translation>Grupos</translation>
    </message>
    <message>
        <source> Users   </source>
        <translation> Usuarios   </translation>
    </message>
    <message>
        <source> Groups  </source>
        <translation> Grupos  </translation>
    </message>
    <message>
        <source>Send to All Users</source>
        <translation>Enviar a todos</translation>
    </message>
    <message>
        <source>Select All users</source>
        <translation>Elegir a todos los usuarios</translation>
    </message>
    <message>
        <source>Enter Message</source>
        <translation>Escribir mensaje</translation>
    </message>
    <message>
        <source>Message</source>
        <translation>Mensaje</translation>
    </message>
    <message>
        <source>Clear</source>
        <comment>empties the message being written</comment>
        <translation>Borrar</translation>
    </message>
    <message>
        <source>Clear message</source>
        <translation>Borrar el mensaje</translation>
    </message>
    <message>
        <source>Send</source>
        <translation>Enviar</translation>
    </message>
    <message>
        <source>Send message</source>
        <translation>Enviar el mensaje</translation>
    </message>
    <message>
        <source>Quick POP button</source>
        <translation>Botón rápido</translation>
    </message>
    <message>
        <source>History</source>
        <translation>Historial</translation>
    </message>
    <message>
        <source>Show the message history</source>
        <translation>Mostrar el historial de mensajes</translation>
    </message>
    <message>
        <source>Last Rec</source>
        <translation>Último</translation>
    </message>
    <message>
        <source>Show the last message received</source>
        <translation>Mostrar el último mensaje recibido</translation>
    </message>
    <message>
        <source>Close P.ups</source>
        <extracomment>Short caption: closes every open message window (&quot;POP ups&quot;).</extracomment>
        <translation>Cerrar todo</translation>
    </message>
    <message>
        <source>Close All open POPups</source>
        <translation>Cerrar todas las ventanas de mensaje abiertas</translation>
    </message>
    <message>
        <source>Sound On</source>
        <translation>Sonido</translation>
    </message>
    <message>
        <source>Status</source>
        <translation>Estado</translation>
    </message>
    <message>
        <source>Network traffic</source>
        <translation>Tráfico de red</translation>
    </message>
    <message>
        <source>Click to visit web site</source>
        <translation>Haga clic para visitar el sitio web</translation>
    </message>
    <message>
        <source>Settings</source>
        <translation>Ajustes</translation>
    </message>
    <message>
        <source>Change Options, Settings, View Logs</source>
        <translation>Cambiar opciones y ajustes, ver registros</translation>
    </message>
    <message>
        <source>Auto</source>
        <comment>title bar button: switches the automatic response on</comment>
        <translation>Auto</translation>
    </message>
    <message>
        <source>Auto Respond</source>
        <translation>Respuesta automática</translation>
    </message>
    <message>
        <source>Minimize</source>
        <translation>Minimizar</translation>
    </message>
    <message>
        <source>Close</source>
        <comment>tooltip of the title bar&apos;s X button</comment>
        <translation>Cerrar</translation>
    </message>
    <message>
        <source>Click to switch Auto Respond off</source>
        <translation>Haga clic para desactivar la respuesta automática</translation>
    </message>
    <message>
        <source>Do you want Vantrell Messenger to continue running in the background?</source>
        <translation>¿Desea que Vantrell Messenger siga funcionando en segundo plano?</translation>
    </message>
    <message>
        <source>  Yes - Minimize to Tray (run in background)</source>
        <translation>  Sí - minimizar en la bandeja (en segundo plano)</translation>
    </message>
    <message>
        <source>   No - Terminate</source>
        <translation>   No - salir</translation>
    </message>
    <message>
        <source>Exit Vantrell Messenger</source>
        <translation>Salir de Vantrell Messenger</translation>
    </message>
    <message>
        <source>Send File...</source>
        <translation>Enviar archivo...</translation>
    </message>
    <message>
        <source>Send File... (%1)</source>
        <translation>Enviar archivo... (%1)</translation>
    </message>
    <message>
        <source>  Yes - Minimize (run in background)</source>
        <translation>  Sí - minimizar (en segundo plano)</translation>
    </message>
    <message>
        <source>Files not sent: choose a user or a group</source>
        <translation>Archivos no enviados: elija un usuario o un grupo</translation>
    </message>
</context>
<context>
    <name>MessageWindow</name>
    <message>
        <source>Message from</source>
        <translation>Mensaje de</translation>
    </message>
    <message>
        <source>Message</source>
        <translation>Mensaje</translation>
    </message>
    <message>
        <source>Response</source>
        <translation>Respuesta</translation>
    </message>
    <message>
        <source>Reply to All</source>
        <translation>Responder a todos</translation>
    </message>
    <message>
        <source>Forward</source>
        <translation>Reenviar</translation>
    </message>
    <message>
        <source>Send</source>
        <translation>Enviar</translation>
    </message>
    <message>
        <source>Save / Print</source>
        <translation>Guardar / Imprimir</translation>
    </message>
    <message>
        <source>Close</source>
        <translation>Cerrar</translation>
    </message>
    <message>
        <source>This Msg has been sent</source>
        <translation>Mensaje enviado</translation>
    </message>
    <message>
        <source>Quick response %1 (empty)</source>
        <comment>a quick-response button without a caption</comment>
        <translation>Respuesta rápida %1 (vacía)</translation>
    </message>
    <message>
        <source>Message from %1: %2</source>
        <translation>Mensaje de %1: %2</translation>
    </message>
    <message>
        <source>Your response has not been sent. Close the message and discard it?</source>
        <translation>Su respuesta no se ha enviado. ¿Cerrar el mensaje y descartarla?</translation>
    </message>
    <message>
        <source>Send File...</source>
        <translation>Enviar archivo...</translation>
    </message>
    <message>
        <source>no sender</source>
        <translation>no hay remitente</translation>
    </message>
    <message>
        <source>Send files to %1</source>
        <translation>Enviar archivos a %1</translation>
    </message>
    <message>
        <source>Files cannot be sent: %1</source>
        <translation>No se pueden enviar archivos: %1</translation>
    </message>
</context>
<context>
    <name>Messenger</name>
    <message>
        <source>Please enter your name:</source>
        <translation>Escriba su nombre:</translation>
    </message>
    <message>
        <source>Vantrell Messenger Setup</source>
        <translation>Configuración de Vantrell Messenger</translation>
    </message>
    <message>
        <source>No Network Connection.</source>
        <translation>Sin conexión de red.</translation>
    </message>
    <message>
        <source>Change your Vantrell Messenger Name</source>
        <translation>Cambiar su nombre en Vantrell Messenger</translation>
    </message>
    <message>
        <source>The quick-send button file could not be read:</source>
        <translation>No se pudo leer el archivo de botones de envío rápido:</translation>
    </message>
    <message>
        <source>The quick-send button file is incomplete: %1 of %2 buttons could be read; the others are empty.</source>
        <translation>El archivo de botones de envío rápido está incompleto: se pudieron leer %1 de %2 botones; los demás están vacíos.</translation>
    </message>
    <message>
        <source>The quick-send button file could not be created:</source>
        <translation>No se pudo crear el archivo de botones de envío rápido:</translation>
    </message>
    <message>
        <source>The group file could not be read or created:</source>
        <translation>No se pudo leer ni crear el archivo de grupos:</translation>
    </message>
    <message>
        <source>Starts with the desktop from now on: Settings, &quot;Start with the desktop&quot; turns it off.</source>
        <translation>Se inicia con el escritorio a partir de ahora: Ajustes, «Iniciar con el escritorio» lo desactiva.</translation>
    </message>
    <message>
        <source>No other desk has answered: Tools, Check Network... tells why</source>
        <translation>Ningún otro equipo ha respondido: Herramientas, Comprobar red... indica el motivo</translation>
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
        <translation>Cortafuegos: firewalld está en ejecución y ninguna de sus zonas guardadas abre el puerto UDP %1. Abra los puertos del mensajero: sudo firewall-cmd --permanent --add-service=vtmessenger &amp;&amp; sudo firewall-cmd --reload</translation>
    </message>
    <message>
        <source>Firewall: firewalld is running; the messenger&apos;s ports are open in zone %1.</source>
        <translation>Cortafuegos: firewalld está en ejecución; los puertos del mensajero están abiertos en la zona %1.</translation>
    </message>
    <message>
        <source>Firewall: ufw is active and allows UDP port %1.</source>
        <translation>Cortafuegos: ufw está activo y permite el puerto UDP %1.</translation>
    </message>
    <message>
        <source>Firewall: ufw is active; its rules cannot be read without root. If it blocks UDP ports %1 and %2: sudo ufw allow vtmessenger</source>
        <translation>Cortafuegos: ufw está activo; sus reglas no se pueden leer sin root. Si bloquea los puertos UDP %1 y %2: sudo ufw allow vtmessenger</translation>
    </message>
    <message>
        <source>No network: no network interface with an IPv4 address is up. Connect the cable or the Wi-Fi (or start the VPN), then check again.</source>
        <translation>Sin red: no hay ninguna interfaz de red activa con una dirección IPv4. Conecte el cable o la Wi-Fi (o inicie la VPN) y vuelva a comprobar.</translation>
    </message>
    <message>
        <source>Network: %1.</source>
        <translation>Red: %1.</translation>
    </message>
    <message>
        <source>vtmessenger.conf: %1. Correct it in Settings, Linux tab.</source>
        <translation>vtmessenger.conf: %1. Corríjalo en Ajustes, pestaña Linux.</translation>
    </message>
    <message>
        <source>Extra targets: every datagram also goes to %1.</source>
        <translation>Destinos adicionales: cada datagrama también va a %1.</translation>
    </message>
    <message>
        <source>Ports: the messenger runs on this desk and holds UDP port %1. Use &quot;Check Network...&quot; in its menu, or close it and check again.</source>
        <translation>Puertos: el mensajero se ejecuta en este equipo y ocupa el puerto UDP %1. Use «Comprobar red...» en su menú, o ciérrelo y vuelva a comprobar.</translation>
    </message>
    <message>
        <source>Ports: UDP port %1 is held by another program (%2), so the messenger cannot use it. Close that program, or choose other ports in Settings (the same on every desk of the office).</source>
        <translation>Puertos: el puerto UDP %1 lo ocupa otro programa (%2), por lo que el mensajero no puede usarlo. Cierre ese programa o elija otros puertos en Ajustes (los mismos en todos los equipos de la oficina).</translation>
    </message>
    <message>
        <source>Ports: the messenger could not take UDP port %1; it hears nobody. Close the program that holds it, or choose other ports in Settings.</source>
        <translation>Puertos: el mensajero no pudo ocupar el puerto UDP %1; no oye a nadie. Cierre el programa que lo ocupa o elija otros puertos en Ajustes.</translation>
    </message>
    <message>
        <source>Ports: listening on UDP %1, sending from UDP %2.</source>
        <translation>Puertos: escuchando en UDP %1, enviando desde UDP %2.</translation>
    </message>
    <message>
        <source>No route for broadcasts: sending failed (%1). Check the network connection and its default route, then check again.</source>
        <translation>Sin ruta para difusiones: el envío falló (%1). Compruebe la conexión de red y su ruta predeterminada y vuelva a comprobar.</translation>
    </message>
    <message>
        <source>%1 at %2</source>
        <translation>%1 en %2</translation>
    </message>
    <message>
        <source>Own announcement: this desk hears its own broadcast on UDP port %1.</source>
        <translation>Anuncio propio: este equipo oye su propia difusión en el puerto UDP %1.</translation>
    </message>
    <message>
        <source>Firewall: this desk did not hear its own broadcast on UDP port %1: a firewall on this desk drops the messenger&apos;s incoming datagrams. Open UDP ports %1 and %2 (%3).</source>
        <translation>Cortafuegos: este equipo no oyó su propia difusión en el puerto UDP %1: un cortafuegos en este equipo descarta los datagramas entrantes del mensajero. Abra los puertos UDP %1 y %2 (%3).</translation>
    </message>
    <message>
        <source>Desks: none answered within %1 seconds. If colleagues run the messenger, check their firewalls too; if they sit on another subnet (a Wi-Fi, a VLAN, a VPN), add their addresses to extra-targets in vtmessenger.conf (Settings, Linux tab).</source>
        <translation>Equipos: ninguno respondió en %1 segundos. Si sus compañeros usan el mensajero, compruebe también sus cortafuegos; si están en otra subred (una Wi-Fi, una VLAN, una VPN), añada sus direcciones a extra-targets en vtmessenger.conf (Ajustes, pestaña Linux).</translation>
    </message>
    <message>
        <source>Extra targets: a desk there answers only when it sends back here: a Linux desk needs this desk&apos;s address among its own extra targets; a Windows desk there hears this desk but its answers do not cross the router.</source>
        <translation>Destinos adicionales: un equipo de allí solo responde si envía de vuelta aquí: un equipo Linux necesita la dirección de este equipo entre sus propios destinos adicionales; un equipo Windows de allí oye a este equipo, pero sus respuestas no atraviesan el router.</translation>
    </message>
    <message numerus="yes">
        <source>Desks: %n answered: %1.</source>
        <translation>
            <numerusform>Equipos: %n ha respondido: %1.</numerusform>
            <numerusform>Equipos: %n han respondido: %1.</numerusform>
        </translation>
    </message>
</context>
<context>
    <name>NetworkCheckWindow</name>
    <message>
        <source>Check Network</source>
        <translation>Comprobar red</translation>
    </message>
    <message>
        <source>Findings</source>
        <translation>Resultados</translation>
    </message>
    <message>
        <source>Check Again</source>
        <translation>Repetir</translation>
    </message>
    <message>
        <source>Copy</source>
        <translation>Copiar</translation>
    </message>
    <message>
        <source>Close</source>
        <translation>Cerrar</translation>
    </message>
    <message>
        <source>Checking the network: an announcement goes out and the answers are counted for a few seconds...</source>
        <translation>Comprobando la red: se envía un anuncio y se cuentan las respuestas durante unos segundos...</translation>
    </message>
</context>
<context>
    <name>NetworkMonitor</name>
    <message>
        <source>Closed</source>
        <translation>Cerrado</translation>
    </message>
    <message>
        <source>Listening</source>
        <translation>Escuchando</translation>
    </message>
    <message>
        <source>Connection pending</source>
        <translation>Conexión pendiente</translation>
    </message>
    <message>
        <source>Resolving host</source>
        <translation>Resolviendo el host</translation>
    </message>
    <message>
        <source>Host resolved</source>
        <translation>Host resuelto</translation>
    </message>
    <message>
        <source>Connecting</source>
        <translation>Conectando</translation>
    </message>
    <message>
        <source>Connected</source>
        <translation>Conectado</translation>
    </message>
    <message>
        <source>Server is disconnecting</source>
        <translation>El servidor se está desconectando</translation>
    </message>
    <message>
        <source>Error</source>
        <translation>Error</translation>
    </message>
    <message>
        <source>Network restored</source>
        <translation>Red restablecida</translation>
    </message>
    <message>
        <source>Please enter the new Listening Port #:</source>
        <translation>Escriba el nuevo puerto de escucha:</translation>
    </message>
    <message>
        <source>Please enter the new Sending Port #:</source>
        <translation>Escriba el nuevo puerto de envío:</translation>
    </message>
    <message>
        <source>Change your Ports</source>
        <translation>Cambiar los puertos</translation>
    </message>
    <message>
        <source>   Listening and Sending</source>
        <translation>   Los puertos de escucha y envío</translation>
    </message>
    <message>
        <source>Ports cannot be the same.</source>
        <translation>no pueden ser iguales.</translation>
    </message>
    <message>
        <source>Please enter a port number from 1 to 65535.</source>
        <translation>Escriba un número de puerto entre 1 y 65535.</translation>
    </message>
    <message>
        <source>Reset Port</source>
        <translation>Puerto restablecido</translation>
    </message>
    <message>
        <source>Port %1 is in use.</source>
        <translation>El puerto %1 está en uso.</translation>
    </message>
    <message>
        <source>Port %1: %2</source>
        <translation>Puerto %1: %2</translation>
    </message>
</context>
<context>
    <name>Relay</name>
    <message>
        <source>Vantrell Messenger Button Utility </source>
        <translation>Utilidad de botones de Vantrell Messenger </translation>
    </message>
    <message>
        <source>QM Settings, Button and Group configuration data sent.</source>
        <translation>Se enviaron los ajustes, botones y grupos de QM.</translation>
    </message>
    <message>
        <source>Waiting for configuration data</source>
        <translation>Esperando los datos de configuración</translation>
    </message>
    <message>
        <source>Time Out waiting.</source>
        <translation>Tiempo de espera agotado.</translation>
    </message>
    <message>
        <source>Settings Transfer Utility</source>
        <translation>Transferencia de ajustes</translation>
    </message>
    <message>
        <source>     is already running.</source>
        <translation>     ya se está ejecutando.</translation>
    </message>
    <message>
        <source>The configuration data could not be sent:</source>
        <translation>No se pudo enviar la configuración:</translation>
    </message>
</context>
<context>
    <name>RelaySockets</name>
    <message>
        <source>Port %1 is in use. (%2)</source>
        <translation>El puerto %1 está en uso. (%2)</translation>
    </message>
    <message>
        <source>Error :</source>
        <translation>Error: </translation>
    </message>
    <message>
        <source>Error #</source>
        <translation>Error n.º</translation>
    </message>
</context>
<context>
    <name>RelayWindow</name>
    <message>
        <source>Exchange Configurations with other users</source>
        <translation>Intercambiar la configuración con otros usuarios</translation>
    </message>
    <message>
        <source>For QM v1.5+</source>
        <translation>Para QM v1.5+</translation>
    </message>
    <message>
        <source>Receive Configuration Data</source>
        <translation>Recibir la configuración</translation>
    </message>
    <message>
        <source>Send Configuration Data</source>
        <translation>Enviar la configuración</translation>
    </message>
    <message>
        <source>Send</source>
        <translation>Enviar</translation>
    </message>
    <message>
        <source>Cancel</source>
        <translation>Cancelar</translation>
    </message>
    <message>
        <source>Status</source>
        <translation>Estado</translation>
    </message>
    <message>
        <source>Progress</source>
        <translation>Progreso</translation>
    </message>
    <message>
        <source>Time left</source>
        <translation>Tiempo restante</translation>
    </message>
</context>
<context>
    <name>ReplyLogic</name>
    <message>
        <source>Message length exceeded</source>
        <translation>Mensaje demasiado largo</translation>
    </message>
    <message>
        <source>Response</source>
        <translation>Respuesta</translation>
    </message>
</context>
<context>
    <name>SavedMessage</name>
    <message>
        <source>Cannot create file</source>
        <translation>No se puede crear el archivo</translation>
    </message>
</context>
<context>
    <name>Sender</name>
    <message>
        <source>Not sent: choose a user or a group</source>
        <translation>No enviado: elija un usuario o un grupo</translation>
    </message>
    <message>
        <source>No Network Connection.</source>
        <translation>Sin conexión de red.</translation>
    </message>
    <message>
        <source>Error :</source>
        <translation>Error: </translation>
    </message>
    <message>
        <source>Error #</source>
        <translation>Error n.º</translation>
    </message>
    <message>
        <source>Message sent to %1</source>
        <translation>Mensaje enviado a %1</translation>
    </message>
    <message>
        <source>User: %1 could not be found</source>
        <translation>No se encontró al usuario %1</translation>
    </message>
</context>
<context>
    <name>SettingsDialog</name>
    <message>
        <source>Button Text</source>
        <translation>Texto del botón</translation>
    </message>
    <message>
        <source>Message Text</source>
        <translation>Texto del mensaje</translation>
    </message>
    <message>
        <source>Send Immediate</source>
        <translation>Envío inmediato</translation>
    </message>
    <message>
        <source>General </source>
        <translation>General </translation>
    </message>
    <message>
        <source>Send Buttons</source>
        <translation>Botones de envío</translation>
    </message>
    <message>
        <source>Response Buttons </source>
        <translation>Botones de respuesta </translation>
    </message>
    <message>
        <source>Auto Resp </source>
        <translation>Resp. auto </translation>
    </message>
    <message>
        <source>Admin</source>
        <translation>Admin</translation>
    </message>
    <message>
        <source>Save</source>
        <translation>Guardar</translation>
    </message>
    <message>
        <source>Cancel</source>
        <translation>Cancelar</translation>
    </message>
    <message>
        <source>Change</source>
        <translation>Cambiar</translation>
    </message>
    <message>
        <source>My Name</source>
        <translation>Mi nombre</translation>
    </message>
    <message>
        <source>IM Listening Port</source>
        <translation>Puerto de escucha</translation>
    </message>
    <message>
        <source>IM Sending Port</source>
        <translation>Puerto de envío</translation>
    </message>
    <message>
        <source>Play Sound when Message Arrives.</source>
        <translation>Sonido al llegar un mensaje.</translation>
    </message>
    <message>
        <source>Select ...</source>
        <translation>Elegir ...</translation>
    </message>
    <message>
        <source>Test</source>
        <comment>plays the chosen sound</comment>
        <translation>Probar</translation>
    </message>
    <message>
        <source>Default font size</source>
        <translation>Tamaño de letra</translation>
    </message>
    <message>
        <source>When Msg is Sent to All users, Respond to All users.</source>
        <translation>Si el mensaje se envía a todos, responder a todos.</translation>
    </message>
    <message>
        <source>When sending to All users, include me.</source>
        <translation>Al enviar a todos, incluirme.</translation>
    </message>
    <message>
        <source>Show My Name in user list</source>
        <translation>Mostrar mi nombre en la lista</translation>
    </message>
    <message>
        <source>Small Font in User List</source>
        <translation>Letra pequeña en la lista</translation>
    </message>
    <message>
        <source>Press ENTER to Send (Ctrl+Enter for New Line)</source>
        <translation>INTRO envía (Ctrl+Intro para nueva línea)</translation>
    </message>
    <message>
        <source>Hide Tip</source>
        <translation>Ocultar consejo</translation>
    </message>
    <message>
        <source>Start With Windows</source>
        <translation>Iniciar con Windows</translation>
    </message>
    <message>
        <source>Minimize on Startup</source>
        <translation>Iniciar minimizado</translation>
    </message>
    <message>
        <source>Show Pop Ups in front of all other Windows (Requires a restart)</source>
        <translation>Mensajes delante de todas las ventanas (requiere reiniciar)</translation>
    </message>
    <message>
        <source>Clear user cache at startup</source>
        <translation>Vaciar la lista de usuarios al iniciar</translation>
    </message>
    <message>
        <source>Reset port after each transmission</source>
        <translation>Restablecer el puerto tras cada envío</translation>
    </message>
    <message>
        <source>(Use only if you have trouble sending or receiving messages)</source>
        <translation>(Úselo solo si tiene problemas al enviar o recibir)</translation>
    </message>
    <message>
        <source>Caption %1</source>
        <translation>Rótulo %1</translation>
    </message>
    <message>
        <source>Message %1</source>
        <translation>Mensaje %1</translation>
    </message>
    <message>
        <source>Send at once %1</source>
        <translation>Envío inmediato %1</translation>
    </message>
    <message>
        <source>= Send Immediately (you do not have to click SEND)</source>
        <translation>= Envío inmediato (sin pulsar ENVIAR)</translation>
    </message>
    <message>
        <source>IF Button Text contains the word &quot;EMERGENCY&quot; then button will appear RED and message will be sent to all users.</source>
        <translation>Si el texto del botón contiene la palabra &quot;EMERGENCY&quot;, el botón aparece en ROJO y el mensaje se envía a todos los usuarios.</translation>
    </message>
    <message>
        <source>Function keys F1 though F12 are assigned to Buttons 1 though 12</source>
        <translation>Las teclas de función F1 a F12 corresponden a los botones 1 a 12</translation>
    </message>
    <message>
        <source>Auto Respond Messages</source>
        <translation>Mensajes de respuesta automática</translation>
    </message>
    <message>
        <source>Auto Respond Message %1</source>
        <translation>Respuesta automática %1</translation>
    </message>
    <message>
        <source>Auto forward messages to:</source>
        <translation>Reenviar automáticamente los mensajes a:</translation>
    </message>
    <message>
        <source>When forwarding, send Auto Response to orig. sender as well.</source>
        <translation>Al reenviar, enviar también la respuesta automática al remitente.</translation>
    </message>
    <message>
        <source>Enable Auto Respond</source>
        <translation>Activar respuesta automática</translation>
    </message>
    <message>
        <source>Auto Clean</source>
        <comment>removes users not seen lately</comment>
        <translation>Limpiar</translation>
    </message>
    <message>
        <source>Reset All Data</source>
        <translation>Restablecer todo</translation>
    </message>
    <message>
        <source>Transfer</source>
        <translation>Transferir</translation>
    </message>
    <message>
        <source>Auto clean User List</source>
        <translation>Limpiar la lista de usuarios</translation>
    </message>
    <message>
        <source>Reset All Data Files and Settings</source>
        <translation>Restablecer todos los archivos y ajustes</translation>
    </message>
    <message>
        <source>Wave Files (*.wav)</source>
        <translation>Archivos Wave (*.wav)</translation>
    </message>
    <message>
        <source>Select Sound file</source>
        <translation>Elegir archivo de sonido</translation>
    </message>
    <message>
        <source>All Files (*.*)</source>
        <translation>Todos los archivos (*.*)</translation>
    </message>
    <message>
        <source>Linux</source>
        <translation>Linux</translation>
    </message>
    <message>
        <source>Start with the desktop</source>
        <translation>Iniciar con el escritorio</translation>
    </message>
    <message>
        <source>Network (vtmessenger.conf, read by Linux copies only)</source>
        <translation>Red (vtmessenger.conf, solo la leen las instalaciones Linux)</translation>
    </message>
    <message>
        <source>Extra targets: host or directed-broadcast addresses that every datagram also goes to (desks on another subnet), one a line:</source>
        <translation>Destinos adicionales: direcciones de host o de difusión dirigida a las que también va cada datagrama (equipos de otra subred), una por línea:</translation>
    </message>
    <message>
        <source>Desk-to-desk port (TCP, 0 = off):</source>
        <translation>Puerto entre equipos (TCP, 0 = desactivado):</translation>
    </message>
</context>
<context>
    <name>SettingsEditor</name>
    <message>
        <source>Vantrell Messenger - Settings</source>
        <translation>Vantrell Messenger - Ajustes</translation>
    </message>
    <message>
        <source>Settings and Buttons Transfer Utility</source>
        <translation>Transferencia de ajustes y botones</translation>
    </message>
    <message>
        <source>  (Utility not Installed)</source>
        <translation>  (utilidad no instalada)</translation>
    </message>
    <message>
        <source>Exchange Settings, Buttons configuration and Group Configuration with other users.</source>
        <translation>Intercambiar ajustes, botones y grupos con otros usuarios.</translation>
    </message>
    <message>
        <source>Network Error:</source>
        <translation>Error de red:</translation>
    </message>
    <message>
        <source>No network connection</source>
        <translation>Sin conexión de red</translation>
    </message>
    <message>
        <source>Winsock 1 State: </source>
        <translation>Estado socket 1: </translation>
    </message>
    <message>
        <source>Winsock 2 State: </source>
        <translation>Estado socket 2: </translation>
    </message>
    <message>
        <source>Version: </source>
        <translation>Versión: </translation>
    </message>
    <message>
        <source>Local IP Address: </source>
        <translation>Dirección IP local: </translation>
    </message>
    <message>
        <source>Local Host Name: </source>
        <translation>Nombre de equipo local: </translation>
    </message>
    <message>
        <source>Local User Name: </source>
        <translation>Nombre de usuario local: </translation>
    </message>
    <message>
        <source>The user list could not be cleaned: </source>
        <translation>No se pudo limpiar la lista de usuarios: </translation>
    </message>
    <message>
        <source>Are you Sure?</source>
        <translation>¿Está seguro?</translation>
    </message>
    <message>
        <source>Reset All</source>
        <translation>Restablecer todo</translation>
    </message>
    <message>
        <source>These files could not be deleted:</source>
        <translation>No se pudieron eliminar estos archivos:</translation>
    </message>
    <message>
        <source>Please Restart Vantrell Messenger</source>
        <translation>Reinicie Vantrell Messenger</translation>
    </message>
    <message>
        <source>The settings could not be saved:</source>
        <translation>No se pudieron guardar los ajustes:</translation>
    </message>
    <message>
        <source>The buttons could not be saved:</source>
        <translation>No se pudieron guardar los botones:</translation>
    </message>
    <message>
        <source>Socket 1 state: </source>
        <translation>Estado socket 1: </translation>
    </message>
    <message>
        <source>Socket 2 state: </source>
        <translation>Estado socket 2: </translation>
    </message>
    <message>
        <source>&quot;%1&quot; is not a numeric IPv4 address (a host or a directed broadcast such as 192.168.2.255)</source>
        <translation>«%1» no es una dirección IPv4 numérica (un host o una difusión dirigida como 192.168.2.255)</translation>
    </message>
    <message>
        <source>%1 extra targets: at most %2</source>
        <translation>%1 destinos adicionales: como máximo %2</translation>
    </message>
    <message>
        <source>the desk-to-desk port must be a number from 0 (off) to 65535</source>
        <translation>el puerto entre equipos debe ser un número de 0 (desactivado) a 65535</translation>
    </message>
    <message>
        <source>The Linux settings could not be saved:</source>
        <translation>No se pudieron guardar los ajustes de Linux:</translation>
    </message>
</context>
<context>
    <name>SettingsFile</name>
    <message>
        <source>Press Enter to Send</source>
        <translation>Intro para enviar</translation>
    </message>
    <message>
        <source>Ctrl+Enter for new line</source>
        <translation>Ctrl+Intro: nueva línea</translation>
    </message>
    <message>
        <source>Press Ctrl+Enter to Send</source>
        <translation>Ctrl+Intro para enviar</translation>
    </message>
    <message>
        <source>Cannot write %1</source>
        <translation>No se puede escribir %1</translation>
    </message>
    <message>
        <source>Cannot read %1</source>
        <translation>No se puede leer %1</translation>
    </message>
</context>
<context>
    <name>Status</name>
    <message>
        <source>Network Error</source>
        <translation>Error de red</translation>
    </message>
</context>
<context>
    <name>TransferProcessor</name>
    <message>
        <source>Vantrell Messengeris running. please close it before continuing ...</source>
        <translation>Vantrell Messenger se está ejecutando. Ciérrelo antes de continuar ...</translation>
    </message>
    <message>
        <source>Vantrell Messenger is running. please close it before continuing ...</source>
        <translation>Vantrell Messenger está abierto. Ciérrelo antes de continuar ...</translation>
    </message>
    <message>
        <source>Button configuration, Settings and Group configuration</source>
        <translation>Botones, ajustes y grupos</translation>
    </message>
    <message>
        <source>Settings and Group configuration</source>
        <translation>Ajustes y grupos</translation>
    </message>
    <message>
        <source>Button and Group configuration</source>
        <translation>Botones y grupos</translation>
    </message>
    <message>
        <source>Button configuration and Settings</source>
        <translation>Botones y ajustes</translation>
    </message>
    <message>
        <source>Button configuration</source>
        <translation>Botones</translation>
    </message>
    <message>
        <source>Settings</source>
        <translation>Ajustes</translation>
    </message>
    <message>
        <source>Group configuration</source>
        <translation>Grupos</translation>
    </message>
    <message>
        <source>The backup copy %1 could not be written.</source>
        <translation>No se pudo escribir la copia de seguridad %1.</translation>
    </message>
    <message>
        <source>%1 was left as it was.</source>
        <translation>%1 se ha dejado como estaba.</translation>
    </message>
    <message>
        <source>Configuration data received from </source>
        <translation>Datos de configuración recibidos de </translation>
    </message>
    <message>
        <source>Do you want to overwrite your Button Configuration?</source>
        <translation>¿Desea sobrescribir sus botones?</translation>
    </message>
    <message>
        <source>Do you want to overwrite your Settings Configuration?</source>
        <translation>¿Desea sobrescribir sus ajustes?</translation>
    </message>
    <message>
        <source>Do you want to overwrite your Groups Configuration?</source>
        <translation>¿Desea sobrescribir sus grupos?</translation>
    </message>
    <message>
        <source> saved.</source>
        <translation> guardados.</translation>
    </message>
    <message>
        <source>Vantrell Messenger will now be restarted.</source>
        <translation>Vantrell Messenger se reiniciará ahora.</translation>
    </message>
    <message>
        <source>Vantrell Messenger could not be started.</source>
        <translation>No se pudo iniciar Vantrell Messenger.</translation>
    </message>
    <message>
        <source>saved.</source>
        <translation>guardados.</translation>
    </message>
    <message>
        <source>New Settings will take effect when</source>
        <translation>Los nuevos ajustes se aplicarán</translation>
    </message>
    <message>
        <source>Vantrell Messenger is started.</source>
        <translation>al iniciar Vantrell Messenger.</translation>
    </message>
</context>
<context>
    <name>TransferProtocol</name>
    <message numerus="yes">
        <source>The button configuration has %n lines; at most %1 can be sent.</source>
        <translation>
            <numerusform>La configuración de botones tiene %n línea; se pueden enviar como máximo %1.</numerusform>
            <numerusform>La configuración de botones tiene %n líneas; se pueden enviar como máximo %1.</numerusform>
        </translation>
    </message>
    <message numerus="yes">
        <source>The group configuration has %n lines (group names and members); at most %1 can be sent.</source>
        <translation>
            <numerusform>La configuración de grupos tiene %n línea (nombres y miembros); se pueden enviar como máximo %1.</numerusform>
            <numerusform>La configuración de grupos tiene %n líneas (nombres y miembros); se pueden enviar como máximo %1.</numerusform>
        </translation>
    </message>
    <message numerus="yes">
        <source>The name and button configuration take %n bytes; at most %1 fit into one datagram.</source>
        <translation>
            <numerusform>El nombre y los botones ocupan %n byte; caben como máximo %1 en un datagrama.</numerusform>
            <numerusform>El nombre y los botones ocupan %n bytes; caben como máximo %1 en un datagrama.</numerusform>
        </translation>
    </message>
    <message numerus="yes">
        <source>The settings and group configuration take %n bytes; at most %1 fit into one datagram.</source>
        <translation>
            <numerusform>Los ajustes y los grupos ocupan %n byte; caben como máximo %1 en un datagrama.</numerusform>
            <numerusform>Los ajustes y los grupos ocupan %n bytes; caben como máximo %1 en un datagrama.</numerusform>
        </translation>
    </message>
    <message>
        <source>The configuration is too large to be received whole. Nothing was sent.</source>
        <translation>La configuración es demasiado grande para recibirse completa. No se ha enviado nada.</translation>
    </message>
    <message>
        <source>Not a valid QM version 1.5 file</source>
        <translation>No es un archivo válido de QM versión 1.5</translation>
    </message>
    <message>
        <source>Data reception error.</source>
        <translation>Error en la recepción de datos.</translation>
    </message>
    <message>
        <source>Data reception error. Please try again.</source>
        <translation>Error en la recepción de datos. Inténtelo de nuevo.</translation>
    </message>
    <message>
        <source>This utility is for QM version 1.5 +</source>
        <translation>Esta utilidad es para QM versión 1.5 o superior</translation>
    </message>
    <message>
        <source>  Please upgrade.</source>
        <translation>  Actualice, por favor.</translation>
    </message>
</context>
<context>
    <name>TrayIcon</name>
    <message>
        <source>Vantrell Messenger is still starting: </source>
        <translation>Vantrell Messenger aún se está iniciando: </translation>
    </message>
</context>
<context>
    <name>TrayMenus</name>
    <message>
        <source>Tools</source>
        <translation>Herramientas</translation>
    </message>
    <message>
        <source>Change Settings</source>
        <translation>Cambiar ajustes</translation>
    </message>
    <message>
        <source>Find Other Users</source>
        <translation>Buscar otros usuarios</translation>
    </message>
    <message>
        <source>Configure Groups</source>
        <translation>Configurar grupos</translation>
    </message>
    <message>
        <source>Check for Updates</source>
        <translation>Buscar actualizaciones</translation>
    </message>
    <message>
        <source>View Logs</source>
        <translation>Ver registros</translation>
    </message>
    <message>
        <source>Open saved msgs folder</source>
        <translation>Abrir la carpeta de mensajes guardados</translation>
    </message>
    <message>
        <source>Help</source>
        <translation>Ayuda</translation>
    </message>
    <message>
        <source>On-line Help</source>
        <translation>Ayuda en línea</translation>
    </message>
    <message>
        <source>Recall last POP up</source>
        <translation>Recuperar el último mensaje</translation>
    </message>
    <message>
        <source>Close All POPups</source>
        <translation>Cerrar todas las ventanas de mensaje</translation>
    </message>
    <message>
        <source>Enable Auto Respond</source>
        <translation>Activar respuesta automática</translation>
    </message>
    <message>
        <source>Autorespond</source>
        <translation>Respuesta automática</translation>
    </message>
    <message>
        <source>Auto Respond Off</source>
        <translation>Respuesta automática desactivada</translation>
    </message>
    <message>
        <source>Cannot find folder</source>
        <translation>No se encuentra la carpeta</translation>
    </message>
    <message>
        <source>Check Network...</source>
        <translation>Comprobar red...</translation>
    </message>
</context>
<context>
    <name>UpdateCheck</name>
    <message>
        <source>Vantrell Messenger Updater</source>
        <translation>Actualización de Vantrell Messenger</translation>
    </message>
    <message>
        <source>Vantrell Messenger v%1</source>
        <translation>Vantrell Messenger v%1</translation>
    </message>
    <message>
        <source>This is the latest Version.</source>
        <translation>Esta es la versión más reciente.</translation>
    </message>
    <message>
        <source>Unable to connect to Server at this Time.</source>
        <translation>No es posible conectar con el servidor en este momento.</translation>
    </message>
    <message>
        <source>Try again later.</source>
        <translation>Inténtelo más tarde.</translation>
    </message>
    <message>
        <source>This is version %1</source>
        <translation>Esta es la versión %1</translation>
    </message>
    <message>
        <source>An UPDATED version (%1) is available!</source>
        <translation>¡Hay una versión ACTUALIZADA (%1) disponible!</translation>
    </message>
    <message>
        <source>What&apos;s NEW in version %1?</source>
        <translation>¿Qué hay de NUEVO en la versión %1?</translation>
    </message>
    <message>
        <source>(Note: This version will close before installing a newer version)</source>
        <translation>(Nota: esta versión se cerrará antes de instalar la nueva)</translation>
    </message>
    <message>
        <source>(Note: Install the new version with your software installer)</source>
        <translation>(Nota: instale la nueva versión con su gestor de software)</translation>
    </message>
    <message>
        <source>Would you like to download now?</source>
        <translation>¿Desea descargarla ahora?</translation>
    </message>
    <message>
        <source>This program will close now.</source>
        <translation>Este programa se cerrará ahora.</translation>
    </message>
</context>
<context>
    <name>WindowHost</name>
    <message>
        <source>Message from %1</source>
        <translation>Mensaje de %1</translation>
    </message>
</context>
</TS>
