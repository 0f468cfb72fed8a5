<?xml version="1.0" encoding="utf-8"?>
<!DOCTYPE TS>
<TS version="2.1" language="de">
<context>
    <name>CaughtScreen</name>
    <message>
        <source>Continue</source>
        <translation>Weiter</translation>
    </message>
</context>
<context>
    <name>ControlCenter</name>
    <message>
        <source>Your agent could not be saved:
%1

What you did since the last save is not kept. Free some disk space or make the saved folder writable, then press SAVE GAME.</source>
        <translation>Dein Agent wurde nicht gespeichert:
%1

Alles seit dem letzten Speichern ist weg. Schaff Platz auf der Platte oder mach den Ordner saved beschreibbar, dann SPIEL SPEICHERN.</translation>
    </message>
    <message>
        <source>Agent Not Saved</source>
        <translation>Nicht gespeichert</translation>
    </message>
    <message>
        <source>Corvexis - Control</source>
        <translation>Corvexis - Zentrale</translation>
    </message>
    <message>
        <source>Welcome to your Corvexis Control Center</source>
        <translation>Willkommen in deiner Corvexis-Zentrale</translation>
    </message>
    <message>
        <source>Contract complete</source>
        <translation>Auftrag erledigt</translation>
    </message>
    <message>
        <source>Program is Paused</source>
        <translation>Spiel pausiert</translation>
    </message>
    <message>
        <source>Click &quot;close&quot; to close this window and continue.</source>
        <translation>Schließ dieses Fenster, um weiterzuspielen.</translation>
    </message>
    <message>
        <source>Warning: Trace in progress...</source>
        <translation>Warnung: Trace läuft...</translation>
    </message>
    <message>
        <source>Trace Lost...</source>
        <translation>Trace abgeschüttelt...</translation>
    </message>
    <message>
        <source>Trace Warning</source>
        <translation>Trace-Warnung</translation>
    </message>
    <message>
        <source>Already Connected</source>
        <translation>Schon verbunden</translation>
    </message>
    <message>
        <source>You are already connected to a computer. Please disconnect from that system first..</source>
        <translation>Du bist schon mit einem Rechner verbunden. Trenn zuerst die Verbindung zu diesem System.</translation>
    </message>
    <message>
        <source>Trace Tracker</source>
        <translation>Trace-Tracker</translation>
    </message>
    <message>
        <source>Use the trace tracker to check if you are being traced by servers you are cracking.

You should disconnect it the trace time gets too low, or you could be caught.

REMEMBER: Always watch this when you are connected to a target, don&apos;t let them catch you.</source>
        <translation>Mit dem Trace-Tracker siehst du, ob dich die Server, die du knackst, zurückverfolgen.

Trenn die Verbindung, wenn die Trace-Zeit zu knapp wird, sonst wirst du geschnappt.

DENK DRAN: Behalt ihn immer im Auge, wenn du mit einem Ziel verbunden bist. Lass dich nicht erwischen.</translation>
    </message>
    <message>
        <source>Elite Agent</source>
        <translation>Elite-Agent</translation>
    </message>
    <message>
        <source>What is this...?</source>
        <translation>Was ist das...?</translation>
    </message>
    <message>
        <source>This will not be shown again.

Username: %1
Password: %2</source>
        <translation>Das wird dir nur einmal gezeigt.

Benutzer: %1
Passwort: %2</translation>
    </message>
</context>
<context>
    <name>DebriefWindow</name>
    <message>
        <source>Job Debrief</source>
        <translation>Einsatzbericht</translation>
    </message>
    <message>
        <source>Corvexis Hacker</source>
        <translation>Corvexis Hacker</translation>
    </message>
</context>
<context>
    <name>DossierWindow</name>
    <message>
        <source>Day</source>
        <translation>Tag</translation>
    </message>
    <message>
        <source>Cash</source>
        <translation>Geld</translation>
    </message>
    <message>
        <source>Owned</source>
        <translation>Besitz</translation>
    </message>
    <message>
        <source>Robbed</source>
        <translation>Beraubt</translation>
    </message>
    <message>
        <source>Taken</source>
        <translation>Beute</translation>
    </message>
    <message>
        <source>Sold</source>
        <translation>Verk.</translation>
    </message>
    <message>
        <source>Takings</source>
        <translation>Erlös</translation>
    </message>
    <message>
        <source>Charge</source>
        <translation>Gebühr</translation>
    </message>
    <message>
        <source>Traces</source>
        <translation>Traces</translation>
    </message>
    <message>
        <source>Escaped</source>
        <translation>Entk.</translation>
    </message>
    <message>
        <source>Closest</source>
        <translation>Knapp</translation>
    </message>
    <message>
        <source>Proxy</source>
        <translation>Proxy</translation>
    </message>
    <message>
        <source>Dossier: %1</source>
        <translation>Dossier: %1</translation>
    </message>
    <message>
        <source>Corvexis Hacker</source>
        <translation>Corvexis Hacker</translation>
    </message>
    <message>
        <source>No day on record yet: the ledger gains a row at each daily charge.</source>
        <translation>Noch kein Tag erfasst: Jede Tagesgebühr bringt eine Zeile.</translation>
    </message>
    <message>
        <source>EXPORT CSV</source>
        <translation>CSV-EXPORT</translation>
    </message>
    <message>
        <source>Save the ledger&apos;s rows as a CSV file for a spreadsheet</source>
        <translation>Die Zeilen des Kassenbuchs als CSV-Datei für eine Tabellenkalkulation speichern</translation>
    </message>
    <message>
        <source>%1 s to spare</source>
        <translation>%1 s Luft</translation>
    </message>
    <message>
        <source>none yet</source>
        <translation>noch keine</translation>
    </message>
    <message>
        <source>%L1 days: %L2 servers robbed for %3, %L4 files sold for %5, charges %6.
Traces: %L7 started, %L8 escaped, %L9 under the proxy; closest escape %10.</source>
        <translation>%L1 Tage: %L2 Server beraubt (%3), %L4 Dateien verkauft (%5), Gebühren %6.
Traces: %L7 gestartet, %L8 entkommen, %L9 mit Proxy; knappste Flucht %10.</translation>
    </message>
    <message>
        <source>Exported %L1 days to %2</source>
        <translation>%L1 Tage exportiert nach %2</translation>
    </message>
    <message>
        <source>Export Ledger</source>
        <translation>Kassenbuch exportieren</translation>
    </message>
    <message>
        <source>CSV files (*.csv)</source>
        <translation>CSV-Dateien (*.csv)</translation>
    </message>
    <message>
        <source>Not exported: %1</source>
        <translation>Nicht exportiert: %1</translation>
    </message>
</context>
<context>
    <name>Duration</name>
    <message>
        <source>1 second</source>
        <translation>1 Sekunde</translation>
    </message>
    <message numerus="yes">
        <source>%n seconds</source>
        <translation>
            <numerusform>%n Sekunde</numerusform>
            <numerusform>%n Sekunden</numerusform>
        </translation>
    </message>
</context>
<context>
    <name>EdgeControls</name>
    <message>
        <source>Status</source>
        <translation>Status</translation>
    </message>
    <message>
        <source>Exit to Menu</source>
        <translation>Zum Menü</translation>
    </message>
    <message>
        <source>&lt;&lt; Exit to Menu</source>
        <translation>&lt;&lt; Zum Menü</translation>
    </message>
    <message>
        <source>Console</source>
        <translation>Konsole</translation>
    </message>
</context>
<context>
    <name>FigurePanels</name>
    <message>
        <source>Normal time</source>
        <translation>Normale Zeit</translation>
    </message>
    <message>
        <source>Pause</source>
        <translation>Pause</translation>
    </message>
    <message>
        <source>Fast time</source>
        <translation>Zeitraffer</translation>
    </message>
    <message>
        <source>Player Information</source>
        <translation>Spielerinfo</translation>
    </message>
    <message>
        <source>Agent</source>
        <translation>Agent</translation>
    </message>
    <message>
        <source>Bank Code</source>
        <translation>BLZ</translation>
    </message>
    <message>
        <source>Your System Specs</source>
        <translation>Dein System</translation>
    </message>
    <message>
        <source>CPU Speed</source>
        <translation>CPU-Takt</translation>
    </message>
    <message>
        <source>Memory</source>
        <translation>RAM</translation>
    </message>
    <message>
        <source>512 MB</source>
        <translation>512 MB</translation>
    </message>
    <message>
        <source>Owned</source>
        <translation>Besitz</translation>
    </message>
    <message>
        <source>Fast Time</source>
        <translation>Zeitraffer</translation>
    </message>
    <message>
        <source>OFF</source>
        <translation>AUS</translation>
    </message>
    <message>
        <source>ON</source>
        <translation>AN</translation>
    </message>
    <message>
        <source>Game Status</source>
        <translation>Spielstand</translation>
    </message>
    <message>
        <source>Cash...</source>
        <translation>Geld...</translation>
    </message>
    <message>
        <source>Time</source>
        <translation>Uhrzeit</translation>
    </message>
    <message>
        <source>Day</source>
        <translation>Tag</translation>
    </message>
    <message>
        <source>Rank</source>
        <translation>Rang</translation>
    </message>
    <message>
        <source>Cash</source>
        <translation>Geld</translation>
    </message>
    <message>
        <source>Location</source>
        <translation>Standort</translation>
    </message>
    <message>
        <source>E-mail</source>
        <translation>E-Mail</translation>
    </message>
    <message>
        <source>Agent %1</source>
        <translation>Agent %1</translation>
    </message>
    <message>
        <source>%1 Mhz</source>
        <translation>%1 MHz</translation>
    </message>
    <message>
        <source>Seed %1</source>
        <translation>Seed %1</translation>
    </message>
    <message>
        <source>Normal time, running</source>
        <translation>Normale Zeit, läuft</translation>
    </message>
    <message>
        <source>Fast time, running</source>
        <translation>Zeitraffer, läuft</translation>
    </message>
</context>
<context>
    <name>GameStart</name>
    <message>
        <source>Welcome to Corvexis</source>
        <translation>Willkommen bei Corvexis</translation>
    </message>
</context>
<context>
    <name>JobDebrief</name>
    <message>
        <source>Trace started: %1, proxy on</source>
        <translation>Trace gestartet: %1, Proxy an</translation>
    </message>
    <message>
        <source>Trace started: %1, proxy off</source>
        <translation>Trace gestartet: %1, Proxy aus</translation>
    </message>
    <message>
        <source>Password cracked in %1</source>
        <translation>Passwort geknackt in %1</translation>
    </message>
    <message>
        <source>Crack stopped after %1</source>
        <translation>Knacken abgebrochen nach %1</translation>
    </message>
    <message>
        <source>Logged in</source>
        <translation>Eingeloggt</translation>
    </message>
    <message>
        <source>Transferred $%1</source>
        <translation>$%1 überwiesen</translation>
    </message>
    <message>
        <source>Ripped %1</source>
        <translation>%1 gerippt</translation>
    </message>
    <message>
        <source>Disconnected with %1 to spare</source>
        <translation>Getrennt, %1 übrig</translation>
    </message>
    <message>
        <source>Caught by the trace</source>
        <translation>Vom Trace erwischt</translation>
    </message>
    <message>
        <source>an unknown server</source>
        <translation>einem unbekannten Server</translation>
    </message>
    <message>
        <source>Job on %1: nothing happened</source>
        <translation>Einsatz auf %1: nichts passiert</translation>
    </message>
    <message>
        <source>Job on %1: caught after %2</source>
        <translation>Einsatz auf %1: erwischt nach %2</translation>
    </message>
    <message>
        <source>Job on %1: disconnected with %2 to spare</source>
        <translation>Einsatz auf %1: getrennt, %2 übrig</translation>
    </message>
    <message>
        <source>Job on %1: under way</source>
        <translation>Einsatz auf %1: läuft noch</translation>
    </message>
</context>
<context>
    <name>LedgerChart</name>
    <message>
        <source>Cash ($)</source>
        <translation>Geld ($)</translation>
    </message>
    <message>
        <source>Servers owned</source>
        <translation>Server im Besitz</translation>
    </message>
    <message>
        <source>Day</source>
        <translation>Tag</translation>
    </message>
</context>
<context>
    <name>MessageBox</name>
    <message>
        <source>OK</source>
        <translation>OK</translation>
    </message>
</context>
<context>
    <name>QuickListBox</name>
    <message>
        <source>Quick list</source>
        <translation>Schnellliste</translation>
    </message>
    <message>
        <source>Address to add</source>
        <translation>Neue Adresse</translation>
    </message>
    <message>
        <source>ADD</source>
        <translation>NEU</translation>
    </message>
    <message>
        <source>Add</source>
        <translation>Hinzufügen</translation>
    </message>
    <message>
        <source>DELETE</source>
        <translation>LÖSCHEN</translation>
    </message>
    <message>
        <source>Delete</source>
        <translation>Löschen</translation>
    </message>
    <message>
        <source>Servers with a * have not been cracked.</source>
        <translation>Server mit * sind noch nicht geknackt.</translation>
    </message>
    <message>
        <source>Last cracked password</source>
        <translation>Zuletzt geknacktes Passwort</translation>
    </message>
</context>
<context>
    <name>RankTitle</name>
    <message>
        <source>Lamer</source>
        <translation>Lamer</translation>
    </message>
    <message>
        <source>Novice</source>
        <translation>Neuling</translation>
    </message>
    <message>
        <source>Cyberpunk</source>
        <translation>Cyberpunk</translation>
    </message>
    <message>
        <source>Apprentice</source>
        <translation>Lehrling</translation>
    </message>
    <message>
        <source>Intermediate</source>
        <translation>Fortgeschritten</translation>
    </message>
    <message>
        <source>Hacker</source>
        <translation>Hacker</translation>
    </message>
    <message>
        <source>Skilled</source>
        <translation>Könner</translation>
    </message>
    <message>
        <source>Experienced</source>
        <translation>Erfahren</translation>
    </message>
    <message>
        <source>Agent</source>
        <translation>Agent</translation>
    </message>
    <message>
        <source>Dark Agent</source>
        <translation>Dunkler Agent</translation>
    </message>
    <message>
        <source>Elite</source>
        <translation>Elite</translation>
    </message>
    <message>
        <source>Elite Hacker</source>
        <translation>Elite-Hacker</translation>
    </message>
    <message>
        <source>Experienced Hacker</source>
        <translation>Alter Hase</translation>
    </message>
    <message>
        <source>Unmatched</source>
        <translation>Unerreicht</translation>
    </message>
    <message>
        <source>Elite Agent</source>
        <translation>Elite-Agent</translation>
    </message>
    <message>
        <source>Godlike</source>
        <translation>Gottgleich</translation>
    </message>
</context>
<context>
    <name>SaveNotice</name>
    <message>
        <source>Game Saved [%1]</source>
        <translation>Spiel gespeichert [%1]</translation>
    </message>
    <message>
        <source>Game NOT Saved [%1]</source>
        <translation>Spiel NICHT gespeichert [%1]</translation>
    </message>
</context>
<context>
    <name>ScoreCardBox</name>
    <message>
        <source>Contract Complete</source>
        <translation>Auftrag erledigt</translation>
    </message>
    <message>
        <source>Daily contract %1  ·  seed %2</source>
        <translation>Tagesauftrag %1  ·  Seed %2</translation>
    </message>
    <message>
        <source>Cash</source>
        <translation>Geld</translation>
    </message>
    <message>
        <source>Servers owned</source>
        <translation>Server im Besitz</translation>
    </message>
    <message>
        <source>Files sold</source>
        <translation>Dateien verkauft</translation>
    </message>
    <message>
        <source>Days</source>
        <translation>Tage</translation>
    </message>
    <message>
        <source>Score card line</source>
        <translation>Ergebniszeile</translation>
    </message>
    <message>
        <source>COPY</source>
        <translation>KOPIE</translation>
    </message>
    <message>
        <source>Copy the score card line</source>
        <translation>Ergebniszeile kopieren</translation>
    </message>
    <message>
        <source>OK</source>
        <translation>OK</translation>
    </message>
    <message>
        <source>Copied to the clipboard</source>
        <translation>Zeile kopiert</translation>
    </message>
</context>
<context>
    <name>ToolEntry</name>
    <message>
        <source>News Server</source>
        <translation>News-Server</translation>
    </message>
    <message>
        <source>Auto Proxy</source>
        <translation>Auto-Proxy</translation>
    </message>
    <message>
        <source>Chat Server</source>
        <translation>Chat-Server</translation>
    </message>
    <message>
        <source>IP Lookup</source>
        <translation>IP-Suche</translation>
    </message>
    <message>
        <source>Hacker Server</source>
        <translation>Hacker-Server</translation>
    </message>
    <message>
        <source>Basic Lookup</source>
        <translation>Basis-Suche</translation>
    </message>
    <message>
        <source>Dark Market</source>
        <translation>Schwarzmarkt</translation>
    </message>
    <message>
        <source>File Ripper</source>
        <translation>Datei-Ripper</translation>
    </message>
    <message>
        <source>Hardware</source>
        <translation>Hardware</translation>
    </message>
    <message>
        <source>Pass Cracker</source>
        <translation>Passwort-Knacker</translation>
    </message>
    <message>
        <source>Software</source>
        <translation>Software</translation>
    </message>
    <message>
        <source>Dossier</source>
        <translation>Dossier</translation>
    </message>
    <message>
        <source>Cancel</source>
        <translation>Abbrechen</translation>
    </message>
    <message>
        <source>Exit...</source>
        <translation>Beenden...</translation>
    </message>
    <message>
        <source>Connect</source>
        <translation>Verbinden</translation>
    </message>
    <message>
        <source>Mask Viewer</source>
        <translation>Maskenansicht</translation>
    </message>
</context>
<context>
    <name>ToolMenuBox</name>
    <message>
        <source>Advanced Tools</source>
        <translation>Profi-Tools</translation>
    </message>
    <message>
        <source>Basic Tools</source>
        <translation>Basis-Tools</translation>
    </message>
    <message>
        <source>Connect</source>
        <translation>Verbinden</translation>
    </message>
    <message>
        <source>Mask File</source>
        <translation>Maskendatei</translation>
    </message>
    <message>
        <source>Save Game</source>
        <translation>Spiel speichern</translation>
    </message>
</context>
<context>
    <name>ToolWindow</name>
    <message>
        <source>Close</source>
        <translation>Schließen</translation>
    </message>
    <message>
        <source>Close this window</source>
        <translation>Dieses Fenster schließen</translation>
    </message>
    <message>
        <source>CLOSE</source>
        <translation>ENDE</translation>
    </message>
    <message>
        <source>Cascade</source>
        <translation>Stapeln</translation>
    </message>
    <message>
        <source>Cascade: move this window to the next place in the pile</source>
        <translation>Stapeln: dieses Fenster auf den nächsten Platz im Stapel legen</translation>
    </message>
    <message>
        <source>Move to the top right</source>
        <translation>Nach oben rechts</translation>
    </message>
    <message>
        <source>Move this window to the top right of the work area</source>
        <translation>Dieses Fenster nach oben rechts in den Arbeitsbereich schieben</translation>
    </message>
    <message>
        <source>Move to the bottom left</source>
        <translation>Nach unten links</translation>
    </message>
    <message>
        <source>Move this window to the bottom left of the work area</source>
        <translation>Dieses Fenster nach unten links in den Arbeitsbereich schieben</translation>
    </message>
    <message>
        <source>Move to the bottom right</source>
        <translation>Nach unten rechts</translation>
    </message>
    <message>
        <source>Move this window to the bottom right of the work area</source>
        <translation>Dieses Fenster nach unten rechts in den Arbeitsbereich schieben</translation>
    </message>
</context>
<context>
    <name>TraceAnnouncement</name>
    <message>
        <source>Trace started: %1 left</source>
        <translation>Trace gestartet: noch %1</translation>
    </message>
    <message>
        <source>Trace: %1 left</source>
        <translation>Trace: noch %1</translation>
    </message>
    <message>
        <source>Trace lost</source>
        <translation>Trace abgeschüttelt</translation>
    </message>
    <message>
        <source>Caught by the trace</source>
        <translation>Vom Trace erwischt</translation>
    </message>
</context>
<context>
    <name>TraceBarBox</name>
    <message>
        <source>Trace seconds: %1</source>
        <translation>Trace-Sekunden: %1</translation>
    </message>
    <message>
        <source>Trace Tracker help</source>
        <translation>Hilfe zum Trace-Tracker</translation>
    </message>
    <message>
        <source>Trace light</source>
        <translation>Trace-Lampe</translation>
    </message>
    <message>
        <source>No trace</source>
        <translation>Kein Trace</translation>
    </message>
    <message>
        <source>Trace running</source>
        <translation>Trace läuft</translation>
    </message>
    <message>
        <source>Trace warning</source>
        <translation>Trace-Warnung</translation>
    </message>
    <message>
        <source>Trace seconds: none</source>
        <translation>Trace-Sekunden: keine</translation>
    </message>
</context>
<context>
    <name>TraceMeter</name>
    <message>
        <source>Trace</source>
        <translation>Trace</translation>
    </message>
    <message>
        <source>No trace</source>
        <translation>Kein Trace</translation>
    </message>
    <message>
        <source>%1 left</source>
        <translation>noch %1</translation>
    </message>
</context>
<context>
    <name>Tutorial</name>
    <message>
        <source>This green window will show you how to crack your first password, and how to access your first server.

Click the arrow button to continue.</source>
        <translation>Dieses grüne Fenster zeigt dir, wie du dein erstes Passwort knackst und auf deinen ersten Server kommst.

Klick auf den Pfeil, um weiterzumachen.</translation>
    </message>
    <message>
        <source>The first step is to find a target. This is usually done on the news or hacker servers. Click on the &apos;Advanced&apos; menu to the left, and select &apos;News Server&apos;.</source>
        <translation>Zuerst brauchst du ein Ziel. Das findest du meist auf den News- oder Hacker-Servern. Klick links auf das Menü &apos;Profi&apos; und wähl &apos;News-Server&apos;.</translation>
    </message>
    <message>
        <source>Double click on one of the news server messages to open it in a new window.</source>
        <translation>Doppelklick auf eine der Nachrichten des News-Servers öffnet sie in einem neuen Fenster.</translation>
    </message>
    <message>
        <source>Now you need to look for an IP address. This will be a number that looks something like this: 134.23.12. Once you see an IP address, double click on it.</source>
        <translation>Jetzt suchst du eine IP-Adresse. Das ist eine Zahl, die etwa so aussieht: 134.23.12. Siehst du eine IP-Adresse, doppelklick darauf.</translation>
    </message>
    <message>
        <source>The IP address should have been automatically added to the &apos;quick list&apos; on the left hand side of the screen. Now you can close the news server windows to clear up space.</source>
        <translation>Die IP-Adresse steht jetzt von selbst in der &apos;Schnellliste&apos; links auf dem Bildschirm. Die Fenster des News-Servers kannst du schließen, um Platz zu schaffen.</translation>
    </message>
    <message>
        <source>Open &apos;Password Cracker&apos; from the &apos;Basic&apos; menu. Click the &apos;&gt;&apos; arrow until the IP address appears in the text box. Now crack it. Always make sure the tracer doesn&apos;t get too low.</source>
        <translation>Öffne den &apos;Passwort-Knacker&apos; im Menü &apos;Basis&apos;. Klick auf den Pfeil &apos;&gt;&apos;, bis die IP-Adresse im Textfeld steht. Dann knack sie. Pass auf, dass der Trace nie zu knapp wird.</translation>
    </message>
    <message>
        <source>If the trace gets low, you are at risk of being caught by the authorities for participating in illegal activities. Get ready to hit &apos;disconnect&apos; before it gets to 0.</source>
        <translation>Wird der Trace knapp, schnappen dich die Behörden womöglich wegen illegaler Aktivitäten. Sei bereit, &apos;Trennen&apos; zu klicken, bevor er 0 erreicht.</translation>
    </message>
    <message>
        <source>Once you have a server password, click on the large &apos;connect&apos; button on the left hand side. Connect to your target IP address, and enter the password you cracked.</source>
        <translation>Hast du ein Server-Passwort, klick links auf den großen Knopf &apos;Verbinden&apos;. Verbinde dich mit der IP-Adresse deines Ziels und gib das geknackte Passwort ein.</translation>
    </message>
    <message>
        <source>For convenience, the most recent password you have cracked will be displayed just above the connect button, in dark letters.</source>
        <translation>Praktisch: Das zuletzt geknackte Passwort steht in dunkler Schrift direkt über dem Knopf &apos;Verbinden&apos;.</translation>
    </message>
    <message>
        <source>When connected, you can steal money, transfer files to your own machine, and more. Your account number is transfer money to is 482690</source>
        <translation>Bist du verbunden, kannst du Geld stehlen, Dateien auf deinen Rechner holen und mehr. Deine Kontonummer für Überweisungen ist 482690</translation>
    </message>
    <message>
        <source>Software and hardware upgrades are available from the &apos;basic&apos; menu.

Good Luck, Agent.</source>
        <translation>Software- und Hardware-Upgrades gibt es im Menü &apos;Basis&apos;.

Viel Glück, Agent.</translation>
    </message>
    <message>
        <source>Step %1 of %2</source>
        <translation>Schritt %1 von %2</translation>
    </message>
</context>
<context>
    <name>TutorialBox</name>
    <message>
        <source>Tutorial</source>
        <translation>Tutorial</translation>
    </message>
    <message>
        <source>Previous tip</source>
        <translation>Voriger Tipp</translation>
    </message>
    <message>
        <source>Next tip</source>
        <translation>Nächster Tipp</translation>
    </message>
    <message>
        <source>Press F2 to hide or show this window.</source>
        <translation>F2 blendet dieses Fenster aus und ein.</translation>
    </message>
</context>
<context>
    <name>WinScreen</name>
    <message>
        <source>ELITE AGENT</source>
        <translation>ELITE-AGENT</translation>
    </message>
    <message>
        <source>Congratulations...</source>
        <translation>Glückwunsch...</translation>
    </message>
    <message>
        <source>You have reached the top ranks of the Corvexis Digital Agency.</source>
        <translation>Du hast die höchsten Ränge der Corvexis Digital Agency erreicht.</translation>
    </message>
    <message>
        <source>As a result, you now have access to the corvexis elite agents agreement.</source>
        <translation>Damit hast du jetzt Zugang zum Abkommen der Corvexis-Elite-Agenten.</translation>
    </message>
    <message>
        <source>Username:</source>
        <translation>Benutzer:</translation>
    </message>
    <message>
        <source>Password:</source>
        <translation>Passwort:</translation>
    </message>
    <message>
        <source>CLOSE</source>
        <translation>OK</translation>
    </message>
</context>
</TS>
