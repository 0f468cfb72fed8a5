<?xml version='1.0' encoding='utf-8'?>
<TS version="2.1" language="de">
<context>
    <name>CaughtScreen</name>
    <message>
        <location filename="../i18n-control/src/ui/control/CaughtScreen.cpp" line="48" />
        <source>Continue</source>
        <translation>Weiter</translation>
    </message>
</context>
<context>
    <name>ControlCenter</name>
    <message>
        <location filename="../i18n-control/src/ui/control/AgentSaving.cpp" line="38" />
        <source>Your agent could not be saved:
%1

What you did since the last save is not kept. Free some disk space or make the saved folder writable, then press SAVE GAME.</source>
        <translation>Dein Agent wurde nicht gespeichert:
%1

Alles seit dem letzten Speichern ist weg. Schaff Platz auf der Platte oder mach den Ordner saved beschreibbar, dann SPIEL SPEICHERN.</translation>
    </message>
    <message>
        <location filename="../i18n-control/src/ui/control/AgentSaving.cpp" line="41" />
        <source>Agent Not Saved</source>
        <translation>Nicht gespeichert</translation>
    </message>
    <message>
        <location filename="../i18n-control/src/ui/control/ControlCenter.cpp" line="78" />
        <source>Corvexis - Control</source>
        <translation>Corvexis - Zentrale</translation>
    </message>
    <message>
        <location filename="../i18n-control/src/ui/control/ControlCenter.cpp" line="141" />
        <source>Welcome to your Corvexis Control Center</source>
        <translation>Willkommen in deiner Corvexis-Zentrale</translation>
    </message>
    <message>
        <location filename="../i18n-control/src/ui/control/ControlCenter.cpp" line="273" />
        <source>Contract complete</source>
        <translation>Auftrag erledigt</translation>
    </message>
    <message>
        <location filename="../i18n-control/src/ui/control/ControlCenter.cpp" line="345" />
        <source>Program is Paused</source>
        <translation>Spiel pausiert</translation>
    </message>
    <message>
        <location filename="../i18n-control/src/ui/control/ControlCenter.cpp" line="345" />
        <source>Click "close" to close this window and continue.</source>
        <translation>Schließ dieses Fenster, um weiterzuspielen.</translation>
    </message>
    <message>
        <location filename="../i18n-control/src/ui/control/ControlCenter.cpp" line="369" />
        <source>Warning: Trace in progress...</source>
        <translation>Warnung: Trace läuft...</translation>
    </message>
    <message>
        <location filename="../i18n-control/src/ui/control/ControlCenter.cpp" line="375" />
        <source>Trace Lost...</source>
        <translation>Trace abgeschüttelt...</translation>
    </message>
    <message>
        <location filename="../i18n-control/src/ui/control/ControlCenter.cpp" line="405" />
        <source>Trace Warning</source>
        <translation>Trace-Warnung</translation>
    </message>
    <message>
        <location filename="../i18n-control/src/ui/control/ControlCenter.cpp" line="506" />
        <source>Already Connected</source>
        <translation>Schon verbunden</translation>
    </message>
    <message>
        <location filename="../i18n-control/src/ui/control/ControlCenter.cpp" line="507" />
        <source>You are already connected to a computer. Please disconnect from that system first..</source>
        <translation>Du bist schon mit einem Rechner verbunden. Trenn zuerst die Verbindung zu diesem System.</translation>
    </message>
    <message>
        <location filename="../i18n-control/src/ui/control/ControlCenter.cpp" line="548" />
        <source>Trace Tracker</source>
        <translation>Trace-Tracker</translation>
    </message>
    <message>
        <location filename="../i18n-control/src/ui/control/ControlCenter.cpp" line="549" />
        <source>Use the trace tracker to check if you are being traced by servers you are cracking.

You should disconnect it the trace time gets too low, or you could be caught.

REMEMBER: Always watch this when you are connected to a target, don't let them catch you.</source>
        <translation>Mit dem Trace-Tracker siehst du, ob dich die Server, die du knackst, zurückverfolgen.

Trenn die Verbindung, wenn die Trace-Zeit zu knapp wird, sonst wirst du geschnappt.

DENK DRAN: Behalt ihn immer im Auge, wenn du mit einem Ziel verbunden bist. Lass dich nicht erwischen.</translation>
    </message>
    <message>
        <location filename="../i18n-control/src/ui/control/ControlCenter.cpp" line="650" />
        <location filename="../i18n-control/src/ui/control/ControlCenter.cpp" line="656" />
        <source>Elite Agent</source>
        <translation>Elite-Agent</translation>
    </message>
    <message>
        <location filename="../i18n-control/src/ui/control/ControlCenter.cpp" line="650" />
        <source>What is this...?</source>
        <translation>Was ist das...?</translation>
    </message>
    <message>
        <location filename="../i18n-control/src/ui/control/ControlCenter.cpp" line="656" />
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
        <location filename="../i18n-control/src/ui/career/DebriefWindow.cpp" line="19" />
        <source>Job Debrief</source>
        <translation>Einsatzbericht</translation>
    </message>
    <message>
        <location filename="../i18n-control/src/ui/career/DebriefWindow.cpp" line="35" />
        <source>Corvexis Hacker</source>
        <translation>Corvexis Hacker</translation>
    </message>
</context>
<context>
    <name>DossierWindow</name>
    <message>
        <location filename="../i18n-control/src/ui/career/DossierWindow.cpp" line="37" />
        <source>Day</source>
        <translation>Tag</translation>
    </message>
    <message>
        <location filename="../i18n-control/src/ui/career/DossierWindow.cpp" line="37" />
        <source>Cash</source>
        <translation>Geld</translation>
    </message>
    <message>
        <location filename="../i18n-control/src/ui/career/DossierWindow.cpp" line="38" />
        <source>Owned</source>
        <translation>Besitz</translation>
    </message>
    <message>
        <location filename="../i18n-control/src/ui/career/DossierWindow.cpp" line="38" />
        <source>Robbed</source>
        <translation>Beraubt</translation>
    </message>
    <message>
        <location filename="../i18n-control/src/ui/career/DossierWindow.cpp" line="39" />
        <source>Taken</source>
        <translation>Beute</translation>
    </message>
    <message>
        <location filename="../i18n-control/src/ui/career/DossierWindow.cpp" line="39" />
        <source>Sold</source>
        <translation>Verk.</translation>
    </message>
    <message>
        <location filename="../i18n-control/src/ui/career/DossierWindow.cpp" line="40" />
        <source>Takings</source>
        <translation>Erlös</translation>
    </message>
    <message>
        <location filename="../i18n-control/src/ui/career/DossierWindow.cpp" line="40" />
        <source>Charge</source>
        <translation>Gebühr</translation>
    </message>
    <message>
        <location filename="../i18n-control/src/ui/career/DossierWindow.cpp" line="41" />
        <source>Traces</source>
        <translation>Traces</translation>
    </message>
    <message>
        <location filename="../i18n-control/src/ui/career/DossierWindow.cpp" line="41" />
        <source>Escaped</source>
        <translation>Entk.</translation>
    </message>
    <message>
        <location filename="../i18n-control/src/ui/career/DossierWindow.cpp" line="42" />
        <source>Closest</source>
        <translation>Knapp</translation>
    </message>
    <message>
        <location filename="../i18n-control/src/ui/career/DossierWindow.cpp" line="42" />
        <source>Proxy</source>
        <translation>Proxy</translation>
    </message>
    <message>
        <location filename="../i18n-control/src/ui/career/DossierWindow.cpp" line="48" />
        <source>Dossier: %1</source>
        <translation>Dossier: %1</translation>
    </message>
    <message>
        <location filename="../i18n-control/src/ui/career/DossierWindow.cpp" line="68" />
        <source>Corvexis Hacker</source>
        <translation>Corvexis Hacker</translation>
    </message>
    <message>
        <location filename="../i18n-control/src/ui/career/DossierWindow.cpp" line="76" />
        <source>No day on record yet: the ledger gains a row at each daily charge.</source>
        <translation>Noch kein Tag erfasst: Jede Tagesgebühr bringt eine Zeile.</translation>
    </message>
    <message>
        <location filename="../i18n-control/src/ui/career/DossierWindow.cpp" line="113" />
        <source>EXPORT CSV</source>
        <translation>CSV-EXPORT</translation>
    </message>
    <message>
        <location filename="../i18n-control/src/ui/career/DossierWindow.cpp" line="117" />
        <source>Save the ledger's rows as a CSV file for a spreadsheet</source>
        <translation>Die Zeilen des Kassenbuchs als CSV-Datei für eine Tabellenkalkulation speichern</translation>
    </message>
    <message>
        <location filename="../i18n-control/src/ui/career/DossierWindow.cpp" line="125" />
        <source>%1 s to spare</source>
        <translation>%1 s Luft</translation>
    </message>
    <message>
        <location filename="../i18n-control/src/ui/career/DossierWindow.cpp" line="126" />
        <source>none yet</source>
        <translation>noch keine</translation>
    </message>
    <message>
        <location filename="../i18n-control/src/ui/career/DossierWindow.cpp" line="128" />
        <source>%L1 days: %L2 servers robbed for %3, %L4 files sold for %5, charges %6.
Traces: %L7 started, %L8 escaped, %L9 under the proxy; closest escape %10.</source>
        <translation>%L1 Tage: %L2 Server beraubt (%3), %L4 Dateien verkauft (%5), Gebühren %6.
Traces: %L7 gestartet, %L8 entkommen, %L9 mit Proxy; knappste Flucht %10.</translation>
    </message>
    <message>
        <location filename="../i18n-control/src/ui/career/DossierWindow.cpp" line="195" />
        <source>Exported %L1 days to %2</source>
        <translation>%L1 Tage exportiert nach %2</translation>
    </message>
    <message>
        <location filename="../i18n-control/src/ui/career/DossierWindow.cpp" line="178" />
        <source>Export Ledger</source>
        <translation>Kassenbuch exportieren</translation>
    </message>
    <message>
        <location filename="../i18n-control/src/ui/career/DossierWindow.cpp" line="178" />
        <source>CSV files (*.csv)</source>
        <translation>CSV-Dateien (*.csv)</translation>
    </message>
    <message>
        <location filename="../i18n-control/src/ui/career/DossierWindow.cpp" line="200" />
        <source>Not exported: %1</source>
        <translation>Nicht exportiert: %1</translation>
    </message>
</context>
<context>
    <name>Duration</name>
    <message>
        <location filename="../i18n-control/src/ui/control/ControlTexts.cpp" line="89" />
        <source>1 second</source>
        <translation>1 Sekunde</translation>
    </message>
    <message numerus="yes">
        <location filename="../i18n-control/src/ui/control/ControlTexts.cpp" line="90" />
        <source>%n seconds</source>
        <translation><numerusform>%n Sekunde</numerusform><numerusform>%n Sekunden</numerusform></translation>
    </message>
</context>
<context>
    <name>EdgeControls</name>
    <message>
        <location filename="../i18n-control/src/ui/control/EdgeControls.cpp" line="48" />
        <source>Status</source>
        <translation>Status</translation>
    </message>
    <message>
        <location filename="../i18n-control/src/ui/control/EdgeControls.cpp" line="56" />
        <location filename="../i18n-control/src/ui/control/EdgeControls.cpp" line="70" />
        <source>Exit to Menu</source>
        <translation>Zum Menü</translation>
    </message>
    <message>
        <location filename="../i18n-control/src/ui/control/EdgeControls.cpp" line="65" />
        <source>&lt;&lt; Exit to Menu</source>
        <translation>&lt;&lt; Zum Menü</translation>
    </message>
    <message>
        <location filename="../i18n-control/src/ui/control/EdgeControls.cpp" line="77" />
        <source>Console</source>
        <translation>Konsole</translation>
    </message>
</context>
<context>
    <name>FigurePanels</name>
    <message>
        <location filename="../i18n-control/src/ui/control/FigurePanels.cpp" line="48" />
        <location filename="../i18n-control/src/ui/control/FigurePanels.cpp" line="152" />
        <source>Normal time</source>
        <translation>Normale Zeit</translation>
    </message>
    <message>
        <location filename="../i18n-control/src/ui/control/FigurePanels.cpp" line="49" />
        <source>Pause</source>
        <translation>Pause</translation>
    </message>
    <message>
        <location filename="../i18n-control/src/ui/control/FigurePanels.cpp" line="50" />
        <location filename="../i18n-control/src/ui/control/FigurePanels.cpp" line="153" />
        <source>Fast time</source>
        <translation>Zeitraffer</translation>
    </message>
    <message>
        <location filename="../i18n-control/src/ui/control/FigurePanels.cpp" line="61" />
        <source>Player Information</source>
        <translation>Spielerinfo</translation>
    </message>
    <message>
        <location filename="../i18n-control/src/ui/control/FigurePanels.cpp" line="62" />
        <source>Agent</source>
        <translation>Agent</translation>
    </message>
    <message>
        <location filename="../i18n-control/src/ui/control/FigurePanels.cpp" line="70" />
        <source>Bank Code</source>
        <translation>BLZ</translation>
    </message>
    <message>
        <location filename="../i18n-control/src/ui/control/FigurePanels.cpp" line="73" />
        <source>Your System Specs</source>
        <translation>Dein System</translation>
    </message>
    <message>
        <location filename="../i18n-control/src/ui/control/FigurePanels.cpp" line="74" />
        <location filename="../i18n-control/src/ui/control/FigurePanels.cpp" line="116" />
        <source>CPU Speed</source>
        <translation>CPU-Takt</translation>
    </message>
    <message>
        <location filename="../i18n-control/src/ui/control/FigurePanels.cpp" line="76" />
        <source>Memory</source>
        <translation>RAM</translation>
    </message>
    <message>
        <location filename="../i18n-control/src/ui/control/FigurePanels.cpp" line="77" />
        <source>512 MB</source>
        <translation>512 MB</translation>
    </message>
    <message>
        <location filename="../i18n-control/src/ui/control/FigurePanels.cpp" line="78" />
        <location filename="../i18n-control/src/ui/control/FigurePanels.cpp" line="116" />
        <source>Owned</source>
        <translation>Besitz</translation>
    </message>
    <message>
        <location filename="../i18n-control/src/ui/control/FigurePanels.cpp" line="81" />
        <source>Fast Time</source>
        <translation>Zeitraffer</translation>
    </message>
    <message>
        <location filename="../i18n-control/src/ui/control/FigurePanels.cpp" line="92" />
        <source>OFF</source>
        <translation>AUS</translation>
    </message>
    <message>
        <location filename="../i18n-control/src/ui/control/FigurePanels.cpp" line="93" />
        <source>ON</source>
        <translation>AN</translation>
    </message>
    <message>
        <location filename="../i18n-control/src/ui/control/FigurePanels.cpp" line="101" />
        <source>Game Status</source>
        <translation>Spielstand</translation>
    </message>
    <message>
        <location filename="../i18n-control/src/ui/control/FigurePanels.cpp" line="106" />
        <source>Cash...</source>
        <translation>Geld...</translation>
    </message>
    <message>
        <location filename="../i18n-control/src/ui/control/FigurePanels.cpp" line="116" />
        <source>Time</source>
        <translation>Uhrzeit</translation>
    </message>
    <message>
        <location filename="../i18n-control/src/ui/control/FigurePanels.cpp" line="117" />
        <source>Day</source>
        <translation>Tag</translation>
    </message>
    <message>
        <location filename="../i18n-control/src/ui/control/FigurePanels.cpp" line="117" />
        <source>Rank</source>
        <translation>Rang</translation>
    </message>
    <message>
        <location filename="../i18n-control/src/ui/control/FigurePanels.cpp" line="117" />
        <source>Cash</source>
        <translation>Geld</translation>
    </message>
    <message>
        <location filename="../i18n-control/src/ui/control/FigurePanels.cpp" line="118" />
        <source>Location</source>
        <translation>Standort</translation>
    </message>
    <message>
        <location filename="../i18n-control/src/ui/control/FigurePanels.cpp" line="118" />
        <source>E-mail</source>
        <translation>E-Mail</translation>
    </message>
    <message>
        <location filename="../i18n-control/src/ui/control/FigurePanels.cpp" line="125" />
        <source>Agent %1</source>
        <translation>Agent %1</translation>
    </message>
    <message>
        <location filename="../i18n-control/src/ui/control/FigurePanels.cpp" line="126" />
        <source>%1 Mhz</source>
        <translation>%1 MHz</translation>
    </message>
    <message>
        <location filename="../i18n-control/src/ui/control/FigurePanels.cpp" line="129" />
        <source>Seed %1</source>
        <translation>Seed %1</translation>
    </message>
    <message>
        <location filename="../i18n-control/src/ui/control/FigurePanels.cpp" line="152" />
        <source>Normal time, running</source>
        <translation>Normale Zeit, läuft</translation>
    </message>
    <message>
        <location filename="../i18n-control/src/ui/control/FigurePanels.cpp" line="153" />
        <source>Fast time, running</source>
        <translation>Zeitraffer, läuft</translation>
    </message>
</context>
<context>
    <name>GameStart</name>
    <message>
        <location filename="../i18n-control/src/ui/control/GameStart.cpp" line="31" />
        <source>Welcome to Corvexis</source>
        <translation>Willkommen bei Corvexis</translation>
    </message>
</context>
<context>
    <name>JobDebrief</name>
    <message>
        <location filename="../i18n-control/src/ui/career/CareerTexts.cpp" line="28" />
        <source>Trace started: %1, proxy on</source>
        <translation>Trace gestartet: %1, Proxy an</translation>
    </message>
    <message>
        <location filename="../i18n-control/src/ui/career/CareerTexts.cpp" line="29" />
        <source>Trace started: %1, proxy off</source>
        <translation>Trace gestartet: %1, Proxy aus</translation>
    </message>
    <message>
        <location filename="../i18n-control/src/ui/career/CareerTexts.cpp" line="32" />
        <source>Password cracked in %1</source>
        <translation>Passwort geknackt in %1</translation>
    </message>
    <message>
        <location filename="../i18n-control/src/ui/career/CareerTexts.cpp" line="34" />
        <source>Crack stopped after %1</source>
        <translation>Knacken abgebrochen nach %1</translation>
    </message>
    <message>
        <location filename="../i18n-control/src/ui/career/CareerTexts.cpp" line="36" />
        <source>Logged in</source>
        <translation>Eingeloggt</translation>
    </message>
    <message>
        <location filename="../i18n-control/src/ui/career/CareerTexts.cpp" line="38" />
        <source>Transferred $%1</source>
        <translation>$%1 überwiesen</translation>
    </message>
    <message>
        <location filename="../i18n-control/src/ui/career/CareerTexts.cpp" line="40" />
        <source>Ripped %1</source>
        <translation>%1 gerippt</translation>
    </message>
    <message>
        <location filename="../i18n-control/src/ui/career/CareerTexts.cpp" line="42" />
        <source>Disconnected with %1 to spare</source>
        <translation>Getrennt, %1 übrig</translation>
    </message>
    <message>
        <location filename="../i18n-control/src/ui/career/CareerTexts.cpp" line="44" />
        <source>Caught by the trace</source>
        <translation>Vom Trace erwischt</translation>
    </message>
    <message>
        <location filename="../i18n-control/src/ui/career/CareerTexts.cpp" line="60" />
        <source>an unknown server</source>
        <translation>einem unbekannten Server</translation>
    </message>
    <message>
        <location filename="../i18n-control/src/ui/career/CareerTexts.cpp" line="62" />
        <source>Job on %1: nothing happened</source>
        <translation>Einsatz auf %1: nichts passiert</translation>
    </message>
    <message>
        <location filename="../i18n-control/src/ui/career/CareerTexts.cpp" line="65" />
        <source>Job on %1: caught after %2</source>
        <translation>Einsatz auf %1: erwischt nach %2</translation>
    </message>
    <message>
        <location filename="../i18n-control/src/ui/career/CareerTexts.cpp" line="67" />
        <source>Job on %1: disconnected with %2 to spare</source>
        <translation>Einsatz auf %1: getrennt, %2 übrig</translation>
    </message>
    <message>
        <location filename="../i18n-control/src/ui/career/CareerTexts.cpp" line="68" />
        <source>Job on %1: under way</source>
        <translation>Einsatz auf %1: läuft noch</translation>
    </message>
</context>
<context>
    <name>LedgerChart</name>
    <message>
        <location filename="../i18n-control/src/ui/career/LedgerChart.cpp" line="73" />
        <source>Cash ($)</source>
        <translation>Geld ($)</translation>
    </message>
    <message>
        <location filename="../i18n-control/src/ui/career/LedgerChart.cpp" line="77" />
        <source>Servers owned</source>
        <translation>Server im Besitz</translation>
    </message>
    <message>
        <location filename="../i18n-control/src/ui/career/LedgerChart.cpp" line="85" />
        <source>Day</source>
        <translation>Tag</translation>
    </message>
</context>
<context>
    <name>MessageBox</name>
    <message>
        <location filename="../i18n-control/src/ui/common/MessageBox.cpp" line="116" />
        <source>OK</source>
        <translation>OK</translation>
    </message>
</context>
<context>
    <name>QuickListBox</name>
    <message>
        <location filename="../i18n-control/src/ui/control/QuickListBox.cpp" line="28" />
        <source>Quick list</source>
        <translation>Schnellliste</translation>
    </message>
    <message>
        <location filename="../i18n-control/src/ui/control/QuickListBox.cpp" line="41" />
        <source>Address to add</source>
        <translation>Neue Adresse</translation>
    </message>
    <message>
        <location filename="../i18n-control/src/ui/control/QuickListBox.cpp" line="47" />
        <source>ADD</source>
        <translation>NEU</translation>
    </message>
    <message>
        <location filename="../i18n-control/src/ui/control/QuickListBox.cpp" line="48" />
        <source>Add</source>
        <translation>Hinzufügen</translation>
    </message>
    <message>
        <location filename="../i18n-control/src/ui/control/QuickListBox.cpp" line="57" />
        <source>DELETE</source>
        <translation>LÖSCHEN</translation>
    </message>
    <message>
        <location filename="../i18n-control/src/ui/control/QuickListBox.cpp" line="59" />
        <source>Delete</source>
        <translation>Löschen</translation>
    </message>
    <message>
        <location filename="../i18n-control/src/ui/control/QuickListBox.cpp" line="61" />
        <source>Servers with a * have not been cracked.</source>
        <translation>Server mit * sind noch nicht geknackt.</translation>
    </message>
    <message>
        <location filename="../i18n-control/src/ui/control/QuickListBox.cpp" line="73" />
        <source>Last cracked password</source>
        <translation>Zuletzt geknacktes Passwort</translation>
    </message>
</context>
<context>
    <name>RankTitle</name>
    <message>
        <location filename="../i18n-control/src/ui/control/ControlTexts.cpp" line="48" />
        <source>Lamer</source>
        <translation>Lamer</translation>
    </message>
    <message>
        <location filename="../i18n-control/src/ui/control/ControlTexts.cpp" line="48" />
        <source>Novice</source>
        <translation>Neuling</translation>
    </message>
    <message>
        <location filename="../i18n-control/src/ui/control/ControlTexts.cpp" line="49" />
        <source>Cyberpunk</source>
        <translation>Cyberpunk</translation>
    </message>
    <message>
        <location filename="../i18n-control/src/ui/control/ControlTexts.cpp" line="49" />
        <source>Apprentice</source>
        <translation>Lehrling</translation>
    </message>
    <message>
        <location filename="../i18n-control/src/ui/control/ControlTexts.cpp" line="50" />
        <source>Intermediate</source>
        <translation>Fortgeschritten</translation>
    </message>
    <message>
        <location filename="../i18n-control/src/ui/control/ControlTexts.cpp" line="50" />
        <source>Hacker</source>
        <translation>Hacker</translation>
    </message>
    <message>
        <location filename="../i18n-control/src/ui/control/ControlTexts.cpp" line="51" />
        <source>Skilled</source>
        <translation>Könner</translation>
    </message>
    <message>
        <location filename="../i18n-control/src/ui/control/ControlTexts.cpp" line="51" />
        <source>Experienced</source>
        <translation>Erfahren</translation>
    </message>
    <message>
        <location filename="../i18n-control/src/ui/control/ControlTexts.cpp" line="52" />
        <source>Agent</source>
        <translation>Agent</translation>
    </message>
    <message>
        <location filename="../i18n-control/src/ui/control/ControlTexts.cpp" line="52" />
        <source>Dark Agent</source>
        <translation>Dunkler Agent</translation>
    </message>
    <message>
        <location filename="../i18n-control/src/ui/control/ControlTexts.cpp" line="53" />
        <source>Elite</source>
        <translation>Elite</translation>
    </message>
    <message>
        <location filename="../i18n-control/src/ui/control/ControlTexts.cpp" line="53" />
        <source>Elite Hacker</source>
        <translation>Elite-Hacker</translation>
    </message>
    <message>
        <location filename="../i18n-control/src/ui/control/ControlTexts.cpp" line="54" />
        <source>Experienced Hacker</source>
        <translation>Alter Hase</translation>
    </message>
    <message>
        <location filename="../i18n-control/src/ui/control/ControlTexts.cpp" line="54" />
        <source>Unmatched</source>
        <translation>Unerreicht</translation>
    </message>
    <message>
        <location filename="../i18n-control/src/ui/control/ControlTexts.cpp" line="55" />
        <source>Elite Agent</source>
        <translation>Elite-Agent</translation>
    </message>
    <message>
        <location filename="../i18n-control/src/ui/control/ControlTexts.cpp" line="55" />
        <source>Godlike</source>
        <translation>Gottgleich</translation>
    </message>
</context>
<context>
    <name>SaveNotice</name>
    <message>
        <location filename="../i18n-control/src/ui/control/ControlTexts.cpp" line="116" />
        <source>Game Saved [%1]</source>
        <translation>Spiel gespeichert [%1]</translation>
    </message>
    <message>
        <location filename="../i18n-control/src/ui/control/ControlTexts.cpp" line="118" />
        <source>Game NOT Saved [%1]</source>
        <translation>Spiel NICHT gespeichert [%1]</translation>
    </message>
</context>
<context>
    <name>ScoreCardBox</name>
    <message>
        <location filename="../i18n-control/src/ui/control/ScoreCardBox.cpp" line="28" />
        <source>Contract Complete</source>
        <translation>Auftrag erledigt</translation>
    </message>
    <message>
        <location filename="../i18n-control/src/ui/control/ScoreCardBox.cpp" line="31" />
        <source>Daily contract %1  ·  seed %2</source>
        <translation>Tagesauftrag %1  ·  Seed %2</translation>
    </message>
    <message>
        <location filename="../i18n-control/src/ui/control/ScoreCardBox.cpp" line="43" />
        <source>Cash</source>
        <translation>Geld</translation>
    </message>
    <message>
        <location filename="../i18n-control/src/ui/control/ScoreCardBox.cpp" line="44" />
        <source>Servers owned</source>
        <translation>Server im Besitz</translation>
    </message>
    <message>
        <location filename="../i18n-control/src/ui/control/ScoreCardBox.cpp" line="45" />
        <source>Files sold</source>
        <translation>Dateien verkauft</translation>
    </message>
    <message>
        <location filename="../i18n-control/src/ui/control/ScoreCardBox.cpp" line="46" />
        <source>Days</source>
        <translation>Tage</translation>
    </message>
    <message>
        <location filename="../i18n-control/src/ui/control/ScoreCardBox.cpp" line="63" />
        <source>Score card line</source>
        <translation>Ergebniszeile</translation>
    </message>
    <message>
        <location filename="../i18n-control/src/ui/control/ScoreCardBox.cpp" line="69" />
        <source>COPY</source>
        <translation>KOPIE</translation>
    </message>
    <message>
        <location filename="../i18n-control/src/ui/control/ScoreCardBox.cpp" line="71" />
        <source>Copy the score card line</source>
        <translation>Ergebniszeile kopieren</translation>
    </message>
    <message>
        <location filename="../i18n-control/src/ui/control/ScoreCardBox.cpp" line="74" />
        <source>OK</source>
        <translation>OK</translation>
    </message>
    <message>
        <location filename="../i18n-control/src/ui/control/ScoreCardBox.cpp" line="86" />
        <source>Copied to the clipboard</source>
        <translation>Zeile kopiert</translation>
    </message>
</context>
<context>
    <name>ToolEntry</name>
    <message>
        <location filename="../i18n-control/src/ui/control/ControlTexts.cpp" line="60" />
        <source>News Server</source>
        <translation>News-Server</translation>
    </message>
    <message>
        <location filename="../i18n-control/src/ui/control/ControlTexts.cpp" line="60" />
        <source>Auto Proxy</source>
        <translation>Auto-Proxy</translation>
    </message>
    <message>
        <location filename="../i18n-control/src/ui/control/ControlTexts.cpp" line="61" />
        <source>Chat Server</source>
        <translation>Chat-Server</translation>
    </message>
    <message>
        <location filename="../i18n-control/src/ui/control/ControlTexts.cpp" line="61" />
        <source>IP Lookup</source>
        <translation>IP-Suche</translation>
    </message>
    <message>
        <location filename="../i18n-control/src/ui/control/ControlTexts.cpp" line="62" />
        <source>Hacker Server</source>
        <translation>Hacker-Server</translation>
    </message>
    <message>
        <location filename="../i18n-control/src/ui/control/ControlTexts.cpp" line="62" />
        <source>Basic Lookup</source>
        <translation>Basis-Suche</translation>
    </message>
    <message>
        <location filename="../i18n-control/src/ui/control/ControlTexts.cpp" line="63" />
        <source>Dark Market</source>
        <translation>Schwarzmarkt</translation>
    </message>
    <message>
        <location filename="../i18n-control/src/ui/control/ControlTexts.cpp" line="63" />
        <source>File Ripper</source>
        <translation>Datei-Ripper</translation>
    </message>
    <message>
        <location filename="../i18n-control/src/ui/control/ControlTexts.cpp" line="64" />
        <source>Hardware</source>
        <translation>Hardware</translation>
    </message>
    <message>
        <location filename="../i18n-control/src/ui/control/ControlTexts.cpp" line="64" />
        <source>Pass Cracker</source>
        <translation>Passwort-Knacker</translation>
    </message>
    <message>
        <location filename="../i18n-control/src/ui/control/ControlTexts.cpp" line="65" />
        <source>Software</source>
        <translation>Software</translation>
    </message>
    <message>
        <location filename="../i18n-control/src/ui/control/ControlTexts.cpp" line="65" />
        <source>Dossier</source>
        <translation>Dossier</translation>
    </message>
    <message>
        <location filename="../i18n-control/src/ui/control/ControlTexts.cpp" line="66" />
        <source>Cancel</source>
        <translation>Abbrechen</translation>
    </message>
    <message>
        <location filename="../i18n-control/src/ui/control/ControlTexts.cpp" line="66" />
        <source>Exit...</source>
        <translation>Beenden...</translation>
    </message>
    <message>
        <location filename="../i18n-control/src/ui/control/ControlTexts.cpp" line="67" />
        <source>Connect</source>
        <translation>Verbinden</translation>
    </message>
    <message>
        <location filename="../i18n-control/src/ui/control/ControlTexts.cpp" line="67" />
        <source>Mask Viewer</source>
        <translation>Maskenansicht</translation>
    </message>
</context>
<context>
    <name>ToolMenuBox</name>
    <message>
        <location filename="../i18n-control/src/ui/control/ToolMenuBox.cpp" line="31" />
        <source>Advanced Tools</source>
        <translation>Profi-Tools</translation>
    </message>
    <message>
        <location filename="../i18n-control/src/ui/control/ToolMenuBox.cpp" line="32" />
        <source>Basic Tools</source>
        <translation>Basis-Tools</translation>
    </message>
    <message>
        <location filename="../i18n-control/src/ui/control/ToolMenuBox.cpp" line="33" />
        <source>Connect</source>
        <translation>Verbinden</translation>
    </message>
    <message>
        <location filename="../i18n-control/src/ui/control/ToolMenuBox.cpp" line="34" />
        <source>Mask File</source>
        <translation>Maskendatei</translation>
    </message>
    <message>
        <location filename="../i18n-control/src/ui/control/ToolMenuBox.cpp" line="35" />
        <source>Save Game</source>
        <translation>Spiel speichern</translation>
    </message>
</context>
<context>
    <name>ToolWindow</name>
    <message>
        <location filename="../i18n-control/src/ui/common/ToolWindow.cpp" line="108" />
        <location filename="../i18n-control/src/ui/common/ToolWindow.cpp" line="120" />
        <source>Close</source>
        <translation>Schließen</translation>
    </message>
    <message>
        <location filename="../i18n-control/src/ui/common/ToolWindow.cpp" line="122" />
        <source>Close this window</source>
        <translation>Dieses Fenster schließen</translation>
    </message>
    <message>
        <location filename="../i18n-control/src/ui/common/ToolWindow.cpp" line="126" />
        <source>CLOSE</source>
        <translation>ENDE</translation>
    </message>
    <message>
        <location filename="../i18n-control/src/ui/common/ToolWindow.cpp" line="131" />
        <source>Cascade</source>
        <translation>Stapeln</translation>
    </message>
    <message>
        <location filename="../i18n-control/src/ui/common/ToolWindow.cpp" line="134" />
        <source>Cascade: move this window to the next place in the pile</source>
        <translation>Stapeln: dieses Fenster auf den nächsten Platz im Stapel legen</translation>
    </message>
    <message>
        <location filename="../i18n-control/src/ui/common/ToolWindow.cpp" line="137" />
        <source>Move to the top right</source>
        <translation>Nach oben rechts</translation>
    </message>
    <message>
        <location filename="../i18n-control/src/ui/common/ToolWindow.cpp" line="140" />
        <source>Move this window to the top right of the work area</source>
        <translation>Dieses Fenster nach oben rechts in den Arbeitsbereich schieben</translation>
    </message>
    <message>
        <location filename="../i18n-control/src/ui/common/ToolWindow.cpp" line="143" />
        <source>Move to the bottom left</source>
        <translation>Nach unten links</translation>
    </message>
    <message>
        <location filename="../i18n-control/src/ui/common/ToolWindow.cpp" line="146" />
        <source>Move this window to the bottom left of the work area</source>
        <translation>Dieses Fenster nach unten links in den Arbeitsbereich schieben</translation>
    </message>
    <message>
        <location filename="../i18n-control/src/ui/common/ToolWindow.cpp" line="149" />
        <source>Move to the bottom right</source>
        <translation>Nach unten rechts</translation>
    </message>
    <message>
        <location filename="../i18n-control/src/ui/common/ToolWindow.cpp" line="152" />
        <source>Move this window to the bottom right of the work area</source>
        <translation>Dieses Fenster nach unten rechts in den Arbeitsbereich schieben</translation>
    </message>
</context>
<context>
    <name>TraceAnnouncement</name>
    <message>
        <location filename="../i18n-control/src/ui/control/ControlTexts.cpp" line="97" />
        <source>Trace started: %1 left</source>
        <translation>Trace gestartet: noch %1</translation>
    </message>
    <message>
        <location filename="../i18n-control/src/ui/control/ControlTexts.cpp" line="100" />
        <source>Trace: %1 left</source>
        <translation>Trace: noch %1</translation>
    </message>
    <message>
        <location filename="../i18n-control/src/ui/control/ControlTexts.cpp" line="103" />
        <source>Trace lost</source>
        <translation>Trace abgeschüttelt</translation>
    </message>
    <message>
        <location filename="../i18n-control/src/ui/control/ControlTexts.cpp" line="105" />
        <source>Caught by the trace</source>
        <translation>Vom Trace erwischt</translation>
    </message>
</context>
<context>
    <name>TraceBarBox</name>
    <message>
        <location filename="../i18n-control/src/ui/control/TraceBarBox.cpp" line="27" />
        <location filename="../i18n-control/src/ui/control/TraceBarBox.cpp" line="66" />
        <source>Trace seconds: %1</source>
        <translation>Trace-Sekunden: %1</translation>
    </message>
    <message>
        <location filename="../i18n-control/src/ui/control/TraceBarBox.cpp" line="28" />
        <source>Trace Tracker help</source>
        <translation>Hilfe zum Trace-Tracker</translation>
    </message>
    <message>
        <location filename="../i18n-control/src/ui/control/TraceBarBox.cpp" line="35" />
        <source>Trace light</source>
        <translation>Trace-Lampe</translation>
    </message>
    <message>
        <location filename="../i18n-control/src/ui/control/TraceBarBox.cpp" line="58" />
        <source>No trace</source>
        <translation>Kein Trace</translation>
    </message>
    <message>
        <location filename="../i18n-control/src/ui/control/TraceBarBox.cpp" line="59" />
        <source>Trace running</source>
        <translation>Trace läuft</translation>
    </message>
    <message>
        <location filename="../i18n-control/src/ui/control/TraceBarBox.cpp" line="60" />
        <source>Trace warning</source>
        <translation>Trace-Warnung</translation>
    </message>
    <message>
        <location filename="../i18n-control/src/ui/control/TraceBarBox.cpp" line="66" />
        <source>Trace seconds: none</source>
        <translation>Trace-Sekunden: keine</translation>
    </message>
</context>
<context>
    <name>TraceMeter</name>
    <message>
        <location filename="../i18n-control/src/ui/control/TraceMeter.cpp" line="27" />
        <source>Trace</source>
        <translation>Trace</translation>
    </message>
    <message>
        <location filename="../i18n-control/src/ui/control/TraceMeter.cpp" line="83" />
        <source>No trace</source>
        <translation>Kein Trace</translation>
    </message>
    <message>
        <location filename="../i18n-control/src/ui/control/TraceMeter.cpp" line="84" />
        <source>%1 left</source>
        <translation>noch %1</translation>
    </message>
</context>
<context>
    <name>Tutorial</name>
    <message>
        <location filename="../i18n-control/src/ui/control/ControlTexts.cpp" line="14" />
        <source>This green window will show you how to crack your first password, and how to access your first server.

Click the arrow button to continue.</source>
        <translation>Dieses grüne Fenster zeigt dir, wie du dein erstes Passwort knackst und auf deinen ersten Server kommst.

Klick auf den Pfeil, um weiterzumachen.</translation>
    </message>
    <message>
        <location filename="../i18n-control/src/ui/control/ControlTexts.cpp" line="17" />
        <source>The first step is to find a target. This is usually done on the news or hacker servers. Click on the 'Advanced' menu to the left, and select 'News Server'.</source>
        <translation>Zuerst brauchst du ein Ziel. Das findest du meist auf den News- oder Hacker-Servern. Klick links auf das Menü 'Profi' und wähl 'News-Server'.</translation>
    </message>
    <message>
        <location filename="../i18n-control/src/ui/control/ControlTexts.cpp" line="20" />
        <source>Double click on one of the news server messages to open it in a new window.</source>
        <translation>Doppelklick auf eine der Nachrichten des News-Servers öffnet sie in einem neuen Fenster.</translation>
    </message>
    <message>
        <location filename="../i18n-control/src/ui/control/ControlTexts.cpp" line="21" />
        <source>Now you need to look for an IP address. This will be a number that looks something like this: 134.23.12. Once you see an IP address, double click on it.</source>
        <translation>Jetzt suchst du eine IP-Adresse. Das ist eine Zahl, die etwa so aussieht: 134.23.12. Siehst du eine IP-Adresse, doppelklick darauf.</translation>
    </message>
    <message>
        <location filename="../i18n-control/src/ui/control/ControlTexts.cpp" line="24" />
        <source>The IP address should have been automatically added to the 'quick list' on the left hand side of the screen. Now you can close the news server windows to clear up space.</source>
        <translation>Die IP-Adresse steht jetzt von selbst in der 'Schnellliste' links auf dem Bildschirm. Die Fenster des News-Servers kannst du schließen, um Platz zu schaffen.</translation>
    </message>
    <message>
        <location filename="../i18n-control/src/ui/control/ControlTexts.cpp" line="27" />
        <source>Open 'Password Cracker' from the 'Basic' menu. Click the '&gt;' arrow until the IP address appears in the text box. Now crack it. Always make sure the tracer doesn't get too low.</source>
        <translation>Öffne den 'Passwort-Knacker' im Menü 'Basis'. Klick auf den Pfeil '&gt;', bis die IP-Adresse im Textfeld steht. Dann knack sie. Pass auf, dass der Trace nie zu knapp wird.</translation>
    </message>
    <message>
        <location filename="../i18n-control/src/ui/control/ControlTexts.cpp" line="30" />
        <source>If the trace gets low, you are at risk of being caught by the authorities for participating in illegal activities. Get ready to hit 'disconnect' before it gets to 0.</source>
        <translation>Wird der Trace knapp, schnappen dich die Behörden womöglich wegen illegaler Aktivitäten. Sei bereit, 'Trennen' zu klicken, bevor er 0 erreicht.</translation>
    </message>
    <message>
        <location filename="../i18n-control/src/ui/control/ControlTexts.cpp" line="33" />
        <source>Once you have a server password, click on the large 'connect' button on the left hand side. Connect to your target IP address, and enter the password you cracked.</source>
        <translation>Hast du ein Server-Passwort, klick links auf den großen Knopf 'Verbinden'. Verbinde dich mit der IP-Adresse deines Ziels und gib das geknackte Passwort ein.</translation>
    </message>
    <message>
        <location filename="../i18n-control/src/ui/control/ControlTexts.cpp" line="36" />
        <source>For convenience, the most recent password you have cracked will be displayed just above the connect button, in dark letters.</source>
        <translation>Praktisch: Das zuletzt geknackte Passwort steht in dunkler Schrift direkt über dem Knopf 'Verbinden'.</translation>
    </message>
    <message>
        <location filename="../i18n-control/src/ui/control/ControlTexts.cpp" line="39" />
        <source>When connected, you can steal money, transfer files to your own machine, and more. Your account number is transfer money to is 482690</source>
        <translation>Bist du verbunden, kannst du Geld stehlen, Dateien auf deinen Rechner holen und mehr. Deine Kontonummer für Überweisungen ist 482690</translation>
    </message>
    <message>
        <location filename="../i18n-control/src/ui/control/ControlTexts.cpp" line="42" />
        <source>Software and hardware upgrades are available from the 'basic' menu.

Good Luck, Agent.</source>
        <translation>Software- und Hardware-Upgrades gibt es im Menü 'Basis'.

Viel Glück, Agent.</translation>
    </message>
    <message>
        <location filename="../i18n-control/src/ui/control/ControlTexts.cpp" line="81" />
        <source>Step %1 of %2</source>
        <translation>Schritt %1 von %2</translation>
    </message>
</context>
<context>
    <name>TutorialBox</name>
    <message>
        <location filename="../i18n-control/src/ui/control/TutorialBox.cpp" line="19" />
        <source>Tutorial</source>
        <translation>Tutorial</translation>
    </message>
    <message>
        <location filename="../i18n-control/src/ui/control/TutorialBox.cpp" line="42" />
        <source>Previous tip</source>
        <translation>Voriger Tipp</translation>
    </message>
    <message>
        <location filename="../i18n-control/src/ui/control/TutorialBox.cpp" line="50" />
        <source>Next tip</source>
        <translation>Nächster Tipp</translation>
    </message>
    <message>
        <location filename="../i18n-control/src/ui/control/TutorialBox.cpp" line="52" />
        <source>Press F2 to hide or show this window.</source>
        <translation>F2 blendet dieses Fenster aus und ein.</translation>
    </message>
</context>
<context>
    <name>WinScreen</name>
    <message>
        <location filename="../i18n-control/src/ui/control/WinScreen.cpp" line="43" />
        <source>ELITE AGENT</source>
        <translation>ELITE-AGENT</translation>
    </message>
    <message>
        <location filename="../i18n-control/src/ui/control/WinScreen.cpp" line="70" />
        <source>Congratulations...</source>
        <translation>Glückwunsch...</translation>
    </message>
    <message>
        <location filename="../i18n-control/src/ui/control/WinScreen.cpp" line="76" />
        <source>You have reached the top ranks of the Corvexis Digital Agency.</source>
        <translation>Du hast die höchsten Ränge der Corvexis Digital Agency erreicht.</translation>
    </message>
    <message>
        <location filename="../i18n-control/src/ui/control/WinScreen.cpp" line="78" />
        <source>As a result, you now have access to the corvexis elite agents agreement.</source>
        <translation>Damit hast du jetzt Zugang zum Abkommen der Corvexis-Elite-Agenten.</translation>
    </message>
    <message>
        <location filename="../i18n-control/src/ui/control/WinScreen.cpp" line="80" />
        <source>Username:</source>
        <translation>Benutzer:</translation>
    </message>
    <message>
        <location filename="../i18n-control/src/ui/control/WinScreen.cpp" line="83" />
        <source>Password:</source>
        <translation>Passwort:</translation>
    </message>
    <message>
        <location filename="../i18n-control/src/ui/control/WinScreen.cpp" line="88" />
        <location filename="../i18n-control/src/ui/control/WinScreen.cpp" line="92" />
        <source>CLOSE</source>
        <translation>OK</translation>
    </message>
</context>
</TS>