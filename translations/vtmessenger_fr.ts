<?xml version="1.0" encoding="utf-8"?>
<!DOCTYPE TS>
<TS version="2.1" language="fr">
<context>
    <name>CommandLine</name>
    <message>
        <source>Displays version information and ends.</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Starts minimised to the tray, without boxes about a taken port or a missing network (the same as /m).</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>The same as --minimized (any letter case).</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Try &apos;%1 --help&apos; for more information.</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Sends TEXT (&quot;-&quot;: standard input) as if typed into the compose box. Example: vtmessenger --send &quot;Lunch&quot; --to Anna</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>A recipient: display name or COMPUTER\USER; repeatable. Example: --to Anna --to PC7\BOB</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Sends to a group. Example: --group KITCHEN</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Sends to everybody. Example: --send - --all &lt; note.txt</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Prints the users: name TAB identity. Example: vtmessenger --list</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>With --list: the groups and their members. Example: vtmessenger --list --groups</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Vantrell Messenger: messages between the desktops of one office network.</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Copies the quick-send buttons, shared settings and groups of one workstation to the others on the local network.</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Lists, shows, searches, exports and deletes the messenger&apos;s activity logs.</source>
        <translation type="unfinished"></translation>
    </message>
</context>
<context>
    <name>QCommandLineParser</name>
    <message>
        <source>Usage: %1</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>[options]</source>
        <translation type="unfinished"></translation>
    </message>
</context>
</TS>
