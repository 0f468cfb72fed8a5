<?xml version="1.0" encoding="utf-8"?>
<!DOCTYPE TS>
<TS version="2.1" language="de">
<context>
    <name>AutoProxy</name>
    <message>
        <source>When &apos;Automatic Proxy&apos; is running, all your internet connections will be routed through a remote server.%%This increases the time it takes to be traced down by at least several seconds, which is usually all the time you need.</source>
        <translation>Solange der &apos;Automatische Proxy&apos; läuft, gehen all deine Internetverbindungen über einen entfernten Server.%%So dauert es mindestens einige Sekunden länger, bis man dich aufspürt - meist genau die Zeit, die du brauchst.</translation>
    </message>
    <message>
        <source>Autoproxy is Active...</source>
        <translation>Autoproxy ist aktiv...</translation>
    </message>
    <message>
        <source>ABOUT AUTOPROXY</source>
        <translation>ÜBER AUTOPROXY</translation>
    </message>
    <message>
        <source>Automatic Proxy</source>
        <translation>Automatischer Proxy</translation>
    </message>
</context>
<context>
    <name>Captions</name>
    <message>
        <source>CORVEXIS DIGITAL AGENCY  //  FIELD AGENT TERMINAL</source>
        <translation>CORVEXIS DIGITAL AGENCY  //  AGENTEN-TERMINAL</translation>
    </message>
    <message>
        <source>// AGENCY FEED</source>
        <translation>// AGENTUR-TICKER</translation>
    </message>
    <message>
        <source>// MAIN MENU</source>
        <translation>// HAUPTMENÜ</translation>
    </message>
    <message>
        <source>UP / DOWN  ·  ENTER</source>
        <translation>AUF / AB  ·  ENTER</translation>
    </message>
    <message>
        <source>SYSTEM READY  ·  SIGN UP A NEW AGENT OR LOAD AN AGENT FILE TO BEGIN</source>
        <translation>SYSTEM BEREIT  ·  NEUEN AGENTEN ANMELDEN ODER AGENTENDATEI LADEN</translation>
    </message>
    <message>
        <source>ACTIVITY</source>
        <translation>AKTIVITÄT</translation>
    </message>
    <message>
        <source>NEW AGENT</source>
        <translation>NEUER AGENT</translation>
    </message>
    <message>
        <source>LOAD AGENT</source>
        <translation>AGENT LADEN</translation>
    </message>
    <message>
        <source>OPTIONS</source>
        <translation>OPTIONEN</translation>
    </message>
    <message>
        <source>TOP AGENTS</source>
        <translation>TOP-AGENTEN</translation>
    </message>
    <message>
        <source>ABOUT</source>
        <translation>INFO</translation>
    </message>
    <message>
        <source>EXIT</source>
        <translation>BEENDEN</translation>
    </message>
    <message>
        <source>SIGN-UP REQUEST // CDA RECRUITMENT</source>
        <translation>ANMELDUNG // CDA-REKRUTIERUNG</translation>
    </message>
    <message>
        <source>YOUR REQUEST IS SENT TO THE AGENCY ENCRYPTED</source>
        <translation>DEINE ANFRAGE GEHT VERSCHLÜSSELT AN DIE AGENTUR</translation>
    </message>
    <message>
        <source>AGENT FILES</source>
        <translation>AGENTENDATEIEN</translation>
    </message>
    <message>
        <source>LOAD OR DELETE A SAVED AGENT</source>
        <translation>GESPEICHERTEN AGENTEN LADEN ODER LÖSCHEN</translation>
    </message>
    <message>
        <source>DELETE ASKS FOR CONFIRMATION WITHIN 5 SECONDS</source>
        <translation>LÖSCHEN MUSS BINNEN 5 SEKUNDEN BESTÄTIGT WERDEN</translation>
    </message>
    <message>
        <source>SOUND, SAVING AND DISPLAY</source>
        <translation>TON, SPEICHERN UND ANZEIGE</translation>
    </message>
    <message>
        <source>SETTINGS APPLY TO EVERY AGENT ON THIS COMPUTER</source>
        <translation>GILT FÜR JEDEN AGENTEN AUF DIESEM COMPUTER</translation>
    </message>
    <message>
        <source>Changes take effect at once and are kept for the next session; a new display size brings the game back to this menu. Your agent is also saved every minute of play.</source>
        <translation>Änderungen gelten sofort und bleiben für die nächste Sitzung; eine neue Anzeigegröße bringt das Spiel zurück in dieses Menü. Dein Agent wird außerdem jede Spielminute gespeichert.</translation>
    </message>
    <message>
        <source>THE AGENCY&apos;S BEST, BY CASH</source>
        <translation>DIE BESTEN DER AGENTUR, NACH GELD</translation>
    </message>
    <message>
        <source>RANKED FROM THE FIRST NINE AGENT FILES</source>
        <translation>AUS DEN ERSTEN NEUN AGENTENDATEIEN</translation>
    </message>
    <message>
        <source>CORVEXIS HACKER // FIELD TERMINAL 1.0</source>
        <translation>CORVEXIS HACKER // AGENTEN-TERMINAL 1.0</translation>
    </message>
    <message>
        <source>CORVEXIS DIGITAL AGENCY  ·  ALL ACTIVITY DENIED</source>
        <translation>CORVEXIS DIGITAL AGENCY  ·  ALLES WIRD DEMENTIERT</translation>
    </message>
    <message>
        <source>A hacking simulation. Everything in it, the servers, their passwords, money and files, the posts and the chat users, is made up by the game itself; nothing ever leaves this computer.</source>
        <translation>Eine Hacking-Simulation: Server, Passwörter, Geld, Dateien, Beiträge und Chat-Nutzer erfindet das Spiel selbst; nichts davon verlässt je diesen Computer.</translation>
    </message>
    <message>
        <source>THE TOOLS</source>
        <translation>DIE TOOLS</translation>
    </message>
    <message>
        <source>News and Hacker Servers name the targets. The Pass Cracker finds a password while the trace runs. Connect to log in, move the money to bank code 482690 and take the files; sell them on the Dark Market. Buy tools and faster CPUs in the shops.</source>
        <translation>News- und Hacker-Server nennen die Ziele. Der Passwort-Knacker findet ein Passwort, während der Trace läuft. Verbinde dich, überweise das Geld auf Bankcode 482690 und nimm die Dateien mit; verkauf sie auf dem Schwarzmarkt. Tools und schnellere CPUs gibt es in den Shops.</translation>
    </message>
    <message>
        <source>THE RANKS</source>
        <translation>DIE RÄNGE</translation>
    </message>
    <message>
        <source>Every server you rob raises your rank, from Lamer to Godlike. The hundredth makes you an Elite Agent. A trace that runs out ends your career.</source>
        <translation>Jeder ausgeraubte Server hebt deinen Rang, von Lamer bis Gottgleich. Der hundertste macht dich zum Elite-Agenten. Läuft ein Trace ab, ist deine Karriere vorbei.</translation>
    </message>
    <message>
        <source>In the game: show or hide the tutorial</source>
        <translation>Im Spiel: Tutorial zeigen oder verbergen</translation>
    </message>
    <message>
        <source>In the game: back to this menu</source>
        <translation>Im Spiel: zurück zu diesem Menü</translation>
    </message>
    <message>
        <source>On this menu: quit Corvexis Hacker</source>
        <translation>In diesem Menü: Corvexis Hacker beenden</translation>
    </message>
    <message>
        <source>WELCOME, AGENT</source>
        <translation>WILLKOMMEN, AGENT</translation>
    </message>
    <message>
        <source>CDA FIELD AGENT TERMINAL // READY</source>
        <translation>CDA AGENTEN-TERMINAL // BEREIT</translation>
    </message>
    <message>
        <source>OWN 100 SERVERS TO JOIN THE ELITE RANKS</source>
        <translation>MIT 100 SERVERN GEHÖRST DU ZUR ELITE</translation>
    </message>
    <message>
        <source>The Corvexis Digital Agency pays its agents for what they take from the servers named on its news and hacker boards. Crack a target&apos;s password before the trace reaches you, move its money to your bank code, sell its files, and get out in time.</source>
        <translation>Die Corvexis Digital Agency bezahlt ihre Agenten für alles, was sie von den Servern ihrer News- und Hacker-Boards holen. Knack das Passwort eines Ziels, bevor dich der Trace erreicht, überweise sein Geld auf deinen Bankcode, verkauf seine Dateien und verschwinde rechtzeitig.</translation>
    </message>
    <message>
        <source>TO BEGIN</source>
        <translation>ZUM START</translation>
    </message>
    <message>
        <source>NEW</source>
        <translation>NEU</translation>
    </message>
    <message>
        <source>Sign up as a new agent</source>
        <translation>Als neuer Agent anmelden</translation>
    </message>
    <message>
        <source>LOAD</source>
        <translation>LADEN</translation>
    </message>
    <message>
        <source>Continue with a saved agent file</source>
        <translation>Mit gespeicherter Agentendatei weiterspielen</translation>
    </message>
    <message>
        <source>UP/DN</source>
        <translation>AUF/AB</translation>
    </message>
    <message>
        <source>Choose a menu item</source>
        <translation>Menüpunkt wählen</translation>
    </message>
    <message>
        <source>ENTER</source>
        <translation>ENTER</translation>
    </message>
    <message>
        <source>Open the chosen item</source>
        <translation>Gewählten Punkt öffnen</translation>
    </message>
    <message>
        <source>Quit Corvexis Hacker</source>
        <translation>Corvexis Hacker beenden</translation>
    </message>
    <message>
        <source>&quot;The agency does not know you.
Keep it that way.&quot;</source>
        <translation>„Die Agentur kennt dich nicht.
Sorg dafür, dass es so bleibt.“</translation>
    </message>
    <message>
        <source>SUBMIT</source>
        <translation>ABSENDEN</translation>
    </message>
    <message>
        <source>DELETE</source>
        <translation>LÖSCHEN</translation>
    </message>
    <message>
        <source>CONFIRM DELETE</source>
        <translation>JA, LÖSCHEN</translation>
    </message>
    <message>
        <source>CONTROL CENTER</source>
        <translation>KONTROLLZENTRUM</translation>
    </message>
    <message>
        <source>STATUS</source>
        <translation>STATUS</translation>
    </message>
    <message>
        <source>WORKSPACE // TOOL WINDOWS OPEN HERE</source>
        <translation>ARBEITSFLÄCHE // HIER ÖFFNEN DIE TOOLS</translation>
    </message>
    <message>
        <source>NETWORK</source>
        <translation>NETZWERK</translation>
    </message>
    <message>
        <source>LINK</source>
        <translation>LINK</translation>
    </message>
    <message>
        <source>ADVANCED TOOLS</source>
        <translation>PROFI-TOOLS</translation>
    </message>
    <message>
        <source>BASIC TOOLS</source>
        <translation>BASIS-TOOLS</translation>
    </message>
    <message>
        <source>CONNECT</source>
        <translation>VERBINDEN</translation>
    </message>
    <message>
        <source>MASK FILE</source>
        <translation>MASKE</translation>
    </message>
    <message>
        <source>SAVE GAME</source>
        <translation>SPEICHERN</translation>
    </message>
    <message>
        <source>CDA // SECURE MESSAGE</source>
        <translation>CDA // VERTRAULICH</translation>
    </message>
    <message>
        <source>CDA // AGENT DOSSIER</source>
        <translation>CDA // AGENTENDOSSIER</translation>
    </message>
    <message>
        <source>JOB DEBRIEF</source>
        <translation>EINSATZBERICHT</translation>
    </message>
    <message>
        <source>!! TRACE ALERT</source>
        <translation>!! TRACE-ALARM</translation>
    </message>
    <message>
        <source>NODE LOCKED</source>
        <translation>KNOTEN GESPERRT</translation>
    </message>
    <message>
        <source>TRACE COMPLETE</source>
        <translation>TRACE BEENDET</translation>
    </message>
    <message>
        <source>YOU HAVE BEEN CAUGHT</source>
        <translation>DU WURDEST ERWISCHT</translation>
    </message>
    <message>
        <source>Your connection was traced back to your location.
The Corvexis Digital Agency denies all knowledge
of your activities. Play since your last save is lost.</source>
        <translation>Deine Verbindung wurde bis zu dir zurückverfolgt.
Die Corvexis Digital Agency leugnet jede Kenntnis
deiner Aktivitäten. Was du seit dem letzten
Speichern gespielt hast, ist verloren.</translation>
    </message>
    <message>
        <source>CLICK TO RETURN TO THE MENU</source>
        <translation>KLICK FÜHRT ZURÜCK ZUM MENÜ</translation>
    </message>
</context>
<context>
    <name>CaughtScreen</name>
    <message>
        <source>Continue</source>
        <translation>Weiter</translation>
    </message>
</context>
<context>
    <name>ChatWindow</name>
    <message>
        <source>Chat - %1</source>
        <translation>Chat - %1</translation>
    </message>
    <message>
        <source>Conversation</source>
        <translation>Unterhaltung</translation>
    </message>
    <message>
        <source>tallk here</source>
        <translation>hier tippen</translation>
    </message>
    <message>
        <source>Message</source>
        <translation>Nachricht</translation>
    </message>
    <message>
        <source>SEND</source>
        <translation>LOS</translation>
    </message>
    <message>
        <source>Send what you typed (or press Enter)</source>
        <translation>Getipptes senden (oder Enter drücken)</translation>
    </message>
    <message>
        <source>Press enter to send chat text</source>
        <translation>Enter schickt den Text ab</translation>
    </message>
</context>
<context>
    <name>ConnectionWindow</name>
    <message>
        <source>Connect...</source>
        <translation>Verbinden...</translation>
    </message>
    <message>
        <source>CONNECT</source>
        <translation>VERBINDEN</translation>
    </message>
    <message>
        <source>DISCONNECT</source>
        <translation>TRENNEN</translation>
    </message>
    <message>
        <source>Not Connected</source>
        <translation>Nicht verbunden</translation>
    </message>
    <message>
        <source>Enter Password</source>
        <translation>Passwort eingeben</translation>
    </message>
    <message>
        <source>LOGIN</source>
        <translation>LOGIN</translation>
    </message>
    <message>
        <source>PASSWORD ERROR</source>
        <translation>FALSCHES PASSWORT</translation>
    </message>
    <message>
        <source>CONNECTED</source>
        <translation>VERBUNDEN</translation>
    </message>
    <message>
        <source>Bank Balance</source>
        <translation>Kontostand</translation>
    </message>
    <message>
        <source>Files</source>
        <translation>Dateien</translation>
    </message>
    <message>
        <source>Shut Down</source>
        <translation>Abschalten</translation>
    </message>
    <message>
        <source>Admin Logs</source>
        <translation>Admin-Logs</translation>
    </message>
    <message>
        <source>Account Balance: %1</source>
        <translation>Kontostand: %1</translation>
    </message>
    <message>
        <source>TRANSFER</source>
        <translation>ABBUCHEN</translation>
    </message>
    <message>
        <source>to</source>
        <translation>an</translation>
    </message>
    <message>
        <source>Bank code</source>
        <translation>Bankcode</translation>
    </message>
    <message>
        <source>SEND</source>
        <translation>SENDEN</translation>
    </message>
    <message>
        <source>BACK</source>
        <translation>ZURÜCK</translation>
    </message>
    <message>
        <source>Already Connected</source>
        <translation>Schon verbunden</translation>
    </message>
    <message>
        <source>You are already connected to a computer on the password cracker. Please wait until that operation is complete.</source>
        <translation>Du bist schon über den Passwort-Knacker mit einem Rechner verbunden. Warte, bis der Vorgang abgeschlossen ist.</translation>
    </message>
    <message>
        <source>Unable to Connect</source>
        <translation>Keine Verbindung</translation>
    </message>
    <message>
        <source>Check you are using the correct IP Address or hostname</source>
        <translation>Prüfe, ob IP-Adresse oder Hostname stimmen</translation>
    </message>
    <message>
        <source>Server Not Responding (Offline or Shut Down)</source>
        <translation>Server antwortet nicht (offline oder abgeschaltet)</translation>
    </message>
    <message>
        <source>Unable to Connect - Unknown Target</source>
        <translation>Keine Verbindung - unbekanntes Ziel</translation>
    </message>
    <message>
        <source>Connected to %1</source>
        <translation>Verbunden mit %1</translation>
    </message>
    <message>
        <source>Invalid Account</source>
        <translation>Ungültiges Konto</translation>
    </message>
    <message>
        <source>The Bank Code you entered (%1) is not recognized by our system. You can check your Bank Code at the bottom of the screen.</source>
        <translation>Den eingegebenen Bankcode (%1) kennt unser System nicht. Deinen Bankcode findest du unten am Bildschirm.</translation>
    </message>
    <message>
        <source>Account Empty</source>
        <translation>Konto leer</translation>
    </message>
    <message>
        <source>There is no money here to transfer.</source>
        <translation>Hier gibt es kein Geld abzubuchen.</translation>
    </message>
    <message>
        <source>Transferring...</source>
        <translation>Buche ab...</translation>
    </message>
    <message>
        <source>Transfer Complete</source>
        <translation>Abbuchung fertig</translation>
    </message>
    <message>
        <source>Server has been shut down and is no longer accessible.</source>
        <translation>Der Server ist abgeschaltet und nicht mehr erreichbar.</translation>
    </message>
    <message>
        <source>You are being traced... (%1)</source>
        <translation>Du wirst getraced... (%1)</translation>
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
    <name>DamagedSaveBox</name>
    <message>
        <source>Damaged Save</source>
        <translation>Beschädigter Spielstand</translation>
    </message>
    <message>
        <source>Loading skipped or changed parts of this agent&apos;s files:

%1

Load what could be read, or restore the previous save?</source>
        <translation>Beim Laden wurden Teile der Dateien dieses Agenten übersprungen oder geändert:

%1

Lesbares laden oder den vorigen Spielstand wiederherstellen?</translation>
    </message>
    <message>
        <source>Loading skipped or changed parts of this agent&apos;s files:

%1

There is no previous save to restore. Load what could be read?</source>
        <translation>Beim Laden wurden Teile der Dateien dieses Agenten übersprungen oder geändert:

%1

Es gibt keinen vorigen Spielstand. Lesbares laden?</translation>
    </message>
    <message>
        <source>Load anyway</source>
        <translation>Trotzdem laden</translation>
    </message>
    <message>
        <source>Restore the previous save</source>
        <translation>Vorigen Stand holen</translation>
    </message>
    <message>
        <source>Cancel</source>
        <translation>Abbrechen</translation>
    </message>
</context>
<context>
    <name>DarkMarket</name>
    <message>
        <source>Dark Market</source>
        <translation>Schwarzmarkt</translation>
    </message>
    <message>
        <source>Sell Files</source>
        <translation>Verkaufen</translation>
    </message>
    <message>
        <source>Public</source>
        <translation>Öffentlich</translation>
    </message>
    <message>
        <source>No File Selected</source>
        <translation>Keine Datei gewählt</translation>
    </message>
    <message>
        <source>Sell Price: $%1</source>
        <translation>Verkaufspreis: $%1</translation>
    </message>
    <message>
        <source>SELL FILE</source>
        <translation>VERKAUFEN</translation>
    </message>
    <message>
        <source>VIEW FILE</source>
        <translation>ANSEHEN</translation>
    </message>
    <message>
        <source>View Public Files</source>
        <translation>Öffentliche Dateien</translation>
    </message>
    <message>
        <source>View this file</source>
        <translation>Diese Datei ansehen</translation>
    </message>
    <message>
        <source>View public file %1</source>
        <translation>Öffentliche Datei %1 ansehen</translation>
    </message>
    <message>
        <source>Sale Rejected</source>
        <translation>Verkauf abgelehnt</translation>
    </message>
    <message>
        <source>Your account can not hold any more money.</source>
        <translation>Auf dein Konto passt kein weiteres Geld.</translation>
    </message>
    <message>
        <source>Sale Failed</source>
        <translation>Verkauf gescheitert</translation>
    </message>
    <message>
        <source>The sale of %1 could not be written down:<byte value="xd"/>
%2<byte value="xd"/>
<byte value="xd"/>
The file was not sold and you still hold it. Free some disk space or make the saved folder writable, then sell it again.</source>
        <translation>Verkauf von %1 nicht gespeichert:<byte value="xd"/>
%2<byte value="xd"/>
<byte value="xd"/>
Du behältst die Datei. Mach Platz auf der Platte oder den Ordner saved beschreibbar und verkaufe sie noch mal.</translation>
    </message>
</context>
<context>
    <name>DebriefWindow</name>
    <message>
        <source>Job Debrief</source>
        <translation>Einsatzbericht</translation>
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
        <source>No graph: its module could not be loaded.</source>
        <translation>Keine Grafik: ihr Modul ließ sich nicht laden.</translation>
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
        <source>Export Ledger</source>
        <translation>Kassenbuch exportieren</translation>
    </message>
    <message>
        <source>CSV files (*.csv)</source>
        <translation>CSV-Dateien (*.csv)</translation>
    </message>
    <message>
        <source>Exported %L1 days to %2</source>
        <translation>%L1 Tage exportiert nach %2</translation>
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
    <name>FileBrowser</name>
    <message>
        <source>Files (%1)</source>
        <translation>Dateien (%1)</translation>
    </message>
    <message>
        <source>File #1</source>
        <translation>Datei #1</translation>
    </message>
    <message>
        <source>File #2</source>
        <translation>Datei #2</translation>
    </message>
    <message>
        <source>Click on the File you want</source>
        <translation>Klick auf die gewünschte Datei</translation>
    </message>
    <message>
        <source>Open &apos;File Ripper&apos; and Copy</source>
        <translation>&apos;Datei-Ripper&apos; öffnen, kopieren</translation>
    </message>
    <message>
        <source>(Upgrades Required)</source>
        <translation>(Upgrades nötig)</translation>
    </message>
    <message>
        <source>No Files</source>
        <translation>Keine Dateien</translation>
    </message>
    <message>
        <source>1 File</source>
        <translation>1 Datei</translation>
    </message>
    <message>
        <source>1 File (File Already Ripped)</source>
        <translation>1 Datei (schon gerippt)</translation>
    </message>
    <message>
        <source>2 Files</source>
        <translation>2 Dateien</translation>
    </message>
    <message>
        <source>2 Files (One Already Ripped)</source>
        <translation>2 Dateien (1 gerippt)</translation>
    </message>
    <message>
        <source>2 Files (Both Files Ripped)</source>
        <translation>2 Dateien (beide gerippt)</translation>
    </message>
    <message>
        <source>File #1 Selected</source>
        <translation>Datei #1 gewählt</translation>
    </message>
    <message>
        <source>File #2 Selected</source>
        <translation>Datei #2 gewählt</translation>
    </message>
</context>
<context>
    <name>FileRipper</name>
    <message>
        <source>File Ripper</source>
        <translation>Datei-Ripper</translation>
    </message>
    <message>
        <source>No File Selected</source>
        <translation>Keine Datei gewählt</translation>
    </message>
    <message>
        <source>COPY FILE</source>
        <translation>KOPIEREN</translation>
    </message>
    <message>
        <source>This file is now temporarily stored in the memory of File Ripper. You can now sell this file at the Black Market.</source>
        <translation>Die Datei liegt jetzt vorübergehend im Speicher des Datei-Rippers. Du kannst sie nun auf dem Schwarzmarkt verkaufen.</translation>
    </message>
    <message>
        <source>Now that file is stored by File Ripper, it is safe to Disconnect from the server where this file is stored, without losing the file.</source>
        <translation>Der Datei-Ripper hält die Datei jetzt: Du kannst dich gefahrlos vom Server trennen, auf dem sie liegt, ohne sie zu verlieren.</translation>
    </message>
</context>
<context>
    <name>FileTexts</name>
    <message>
        <source>Could not create the folder %1: %2</source>
        <translation>Ordner %1 ließ sich nicht anlegen: %2</translation>
    </message>
    <message>
        <source>Could not write %1: %2</source>
        <translation>%1 ließ sich nicht schreiben: %2</translation>
    </message>
    <message>
        <source>Could not read %1: %2</source>
        <translation>%1 ließ sich nicht lesen: %2</translation>
    </message>
    <message>
        <source>Could not link %1: %2</source>
        <translation>%1 ließ sich nicht verlinken: %2</translation>
    </message>
    <message>
        <source>Could not replace %1: %2</source>
        <translation>%1 ließ sich nicht ersetzen: %2</translation>
    </message>
    <message>
        <source>Could not flush the folder %1: %2</source>
        <translation>Ordner %1 ließ sich nicht auf die Platte schreiben: %2</translation>
    </message>
    <message>
        <source>The agent file %1 could not be opened.</source>
        <translation>Die Agentendatei %1 ließ sich nicht öffnen.</translation>
    </message>
    <message>
        <source>The agent file %1 names a codename longer than %2 bytes, which cannot name its files.</source>
        <translation>Die Agentendatei %1 nennt einen Codenamen über %2 Bytes, der keine Dateien benennen kann.</translation>
    </message>
    <message>
        <source>The agent file %1 is damaged: its codename holds a control character.</source>
        <translation>Die Agentendatei %1 ist beschädigt: ihr Codename enthält ein Steuerzeichen.</translation>
    </message>
    <message>
        <source>The agent file %1 is damaged: its codename is missing or holds a character that cannot be used in a file name.</source>
        <translation>Die Agentendatei %1 ist beschädigt: ihr Codename fehlt oder enthält ein Zeichen, das in keinem Dateinamen stehen darf.</translation>
    </message>
    <message>
        <source>The codename &quot;%1&quot; cannot name a file.</source>
        <translation>Der Codename „%1“ taugt nicht als Dateiname.</translation>
    </message>
    <message>
        <source>There is no complete previous save to restore.</source>
        <translation>Es gibt keinen vollständigen vorigen Spielstand.</translation>
    </message>
</context>
<context>
    <name>GameClock</name>
    <message>
        <source>Day %1</source>
        <translation>Tag %1</translation>
    </message>
    <message>
        <source>Daily Payment Charged</source>
        <translation>Tagesgebühr abgebucht</translation>
    </message>
    <message>
        <source>$200 has just been TAKEN OUT of your Corvexis Account.<byte value="xd"/>
<byte value="xd"/>
This cost covers hire of our equipment and operation services.</source>
        <translation>Soeben wurden $200 von deinem Corvexis-Konto ABGEBUCHT.

Damit zahlst du die Miete unserer Ausrüstung und unsere Dienste.</translation>
    </message>
</context>
<context>
    <name>GameStart</name>
    <message>
        <source>Welcome to Corvexis</source>
        <translation>Willkommen an Bord</translation>
    </message>
</context>
<context>
    <name>HardwareShop</name>
    <message>
        <source>%1 Mhz - $%2</source>
        <translation>%1 MHz - $%2</translation>
    </message>
    <message>
        <source>Upgrade: Hardware</source>
        <translation>Upgrade: Hardware</translation>
    </message>
    <message>
        <source>CPU</source>
        <translation>CPU</translation>
    </message>
    <message>
        <source>Upgrade CPU</source>
        <translation>CPU aufrüsten</translation>
    </message>
    <message>
        <source>CPUs</source>
        <translation>CPUs</translation>
    </message>
    <message>
        <source>UPGRADE</source>
        <translation>KAUFEN</translation>
    </message>
    <message>
        <source>Purchase Rejected</source>
        <translation>Kauf abgelehnt</translation>
    </message>
    <message>
        <source>There is nothing good about downgrading your system.</source>
        <translation>Dein System abzurüsten bringt dir nichts.</translation>
    </message>
    <message>
        <source>You can not afford this upgrade.</source>
        <translation>Dieses Upgrade kannst du dir nicht leisten.</translation>
    </message>
    <message>
        <source>Faster CPU Installed</source>
        <translation>Neue CPU eingebaut</translation>
    </message>
    <message>
        <source>The new hardware has been installed in your system.</source>
        <translation>Die neue Hardware steckt jetzt in deinem System.</translation>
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
    <name>LoadAgentBox</name>
    <message>
        <source>Saved agents</source>
        <translation>Gespeicherte Agenten</translation>
    </message>
    <message>
        <source>AGENT</source>
        <translation>AGENT</translation>
    </message>
    <message>
        <source>None Specified</source>
        <translation>Keiner gewählt</translation>
    </message>
    <message>
        <source>CASH</source>
        <translation>KONTO</translation>
    </message>
    <message>
        <source>WORLD SEED</source>
        <translation>WELT-SEED</translation>
    </message>
    <message>
        <source>Load Agent</source>
        <translation>Agent laden</translation>
    </message>
    <message>
        <source>Delete</source>
        <translation>Löschen</translation>
    </message>
    <message>
        <source>Confirm Delete</source>
        <translation>Löschen bestätigen</translation>
    </message>
    <message>
        <source>DOSSIER</source>
        <translation>DOSSIER</translation>
    </message>
    <message>
        <source>The agent&apos;s career: the ledger&apos;s days as a graph and a table</source>
        <translation>Die Laufbahn des Agenten: die Tage des Kontobuchs als Grafik und Tabelle</translation>
    </message>
    <message>
        <source>No File Selected</source>
        <translation>Keine Datei gewählt</translation>
    </message>
    <message>
        <source>Please select a file to delete.</source>
        <translation>Wähle eine Datei zum Löschen.</translation>
    </message>
    <message>
        <source>Unable to Delete</source>
        <translation>Löschen nicht möglich</translation>
    </message>
</context>
<context>
    <name>LookupWindow</name>
    <message>
        <source>Basic Lookup</source>
        <translation>Basis-Suche</translation>
    </message>
    <message>
        <source>Advanced IP Lookup</source>
        <translation>Erweiterte IP-Suche</translation>
    </message>
    <message>
        <source>LOOKUP</source>
        <translation>SUCHEN</translation>
    </message>
    <message>
        <source>IP Address:</source>
        <translation>IP-Adresse:</translation>
    </message>
    <message>
        <source>Hostname:</source>
        <translation>Hostname:</translation>
    </message>
    <message>
        <source>hostname</source>
        <translation>Hostname</translation>
    </message>
    <message>
        <source>Money:</source>
        <translation>Geld:</translation>
    </message>
    <message>
        <source>Unknown</source>
        <translation>Unbekannt</translation>
    </message>
    <message>
        <source>Tracetime:</source>
        <translation>Trace-Zeit:</translation>
    </message>
    <message>
        <source>Files:</source>
        <translation>Dateien:</translation>
    </message>
    <message>
        <source>Unable to Connect</source>
        <translation>Keine Verbindung</translation>
    </message>
    <message>
        <source>Check you are using the correct IP Address or hostname</source>
        <translation>Prüfe, ob IP-Adresse oder Hostname stimmen</translation>
    </message>
</context>
<context>
    <name>MainMenu</name>
    <message>
        <source>Corvexis Hacker is best run in 1024 x 768 resolution.</source>
        <translation>Corvexis Hacker läuft am besten in 1024 x 768 Pixeln.</translation>
    </message>
    <message>
        <source>Loading Agent File...</source>
        <translation>Lade Agentendatei...</translation>
    </message>
    <message>
        <source>Exit</source>
        <translation>Beenden</translation>
    </message>
    <message>
        <source>Minimise</source>
        <translation>Minimieren</translation>
    </message>
    <message>
        <source>Welcome to Corvexis</source>
        <translation>Willkommen an Bord</translation>
    </message>
    <message>
        <source>Congratulations %1<byte value="xd"/>
<byte value="xd"/>
You have been accepted as a new agent to work for the Corvexis Digital Agency. [CDA]</source>
        <translation>Glückwunsch, %1!<byte value="xd"/>
<byte value="xd"/>
Du bist als neuer Agent der Corvexis Digital Agency aufgenommen. [CDA]</translation>
    </message>
    <message>
        <source>%1, you will now to taken to your control center.<byte value="xd"/>
<byte value="xd"/>
We hope you enjoy your time while working with us.</source>
        <translation>%1, du wirst jetzt in deine Kommandozentrale gebracht.<byte value="xd"/>
<byte value="xd"/>
Viel Spaß bei der Arbeit für uns.</translation>
    </message>
    <message>
        <source>No File Selected</source>
        <translation>Keine Datei gewählt</translation>
    </message>
    <message>
        <source>Please select a file to load.</source>
        <translation>Wähle eine Datei zum Laden.</translation>
    </message>
    <message>
        <source>Unable to Load</source>
        <translation>Laden nicht möglich</translation>
    </message>
    <message>
        <source>Unable to Restore</source>
        <translation>Wiederherstellen nicht möglich</translation>
    </message>
</context>
<context>
    <name>MaskViewer</name>
    <message>
        <source>Your mask file holds your agent information, as well as data on all the servers you have stolen from and passwords.%%As you progress, this file will grow larger.</source>
        <translation>Deine Maskendatei hält deine Agentendaten, dazu Angaben zu allen Servern, die du bestohlen hast, und ihre Passwörter.%%Je weiter du kommst, desto größer wird sie.</translation>
    </message>
    <message>
        <source>Mask File</source>
        <translation>Maskendatei</translation>
    </message>
    <message>
        <source>Robbed servers</source>
        <translation>Ausgeraubte Server</translation>
    </message>
    <message>
        <source>Scroll up</source>
        <translation>Nach oben blättern</translation>
    </message>
    <message>
        <source>Scroll down</source>
        <translation>Nach unten blättern</translation>
    </message>
    <message>
        <source>ABOUT</source>
        <translation>INFO</translation>
    </message>
</context>
<context>
    <name>MenuTexts</name>
    <message>
        <source>Location field invalid or empty.</source>
        <translation>Feld Standort ungültig oder leer.</translation>
    </message>
    <message>
        <source>Codename field invalid or empty.</source>
        <translation>Feld Codename ungültig oder leer.</translation>
    </message>
    <message>
        <source>Email contact field invalid or empty.</source>
        <translation>Feld E-Mail-Kontakt ungültig oder leer.</translation>
    </message>
    <message>
        <source>Your codename contains an invalid character.</source>
        <translation>Dein Codename enthält ein ungültiges Zeichen.</translation>
    </message>
    <message>
        <source>Your codename is too long: at most %1 bytes.</source>
        <translation>Dein Codename ist zu lang: höchstens %1 Bytes.</translation>
    </message>
    <message>
        <source>Your location contains an invalid character.</source>
        <translation>Dein Standort enthält ein ungültiges Zeichen.</translation>
    </message>
    <message>
        <source>Your email contact contains an invalid character.</source>
        <translation>Dein E-Mail-Kontakt enthält ein ungültiges Zeichen.</translation>
    </message>
    <message>
        <source>World seed invalid: digits only, or blank for a random world.</source>
        <translation>Welt-Seed ungültig: nur Ziffern, oder leer für eine Zufallswelt.</translation>
    </message>
    <message>
        <source>World seed too large: at most %1.</source>
        <translation>Welt-Seed zu groß: höchstens %1.</translation>
    </message>
    <message>
        <source>Corvexis response...</source>
        <translation>Antwort von Corvexis...</translation>
    </message>
    <message>
        <source>An agent with the codename %1 already exists.<byte value="xd"/>
<byte value="xd"/>
Choose Load Agent to carry on as %1, or choose another codename.</source>
        <translation>Ein Agent mit dem Codenamen %1 existiert schon.<byte value="xd"/>
<byte value="xd"/>
Wähle Agent laden, um als %1 weiterzuspielen, oder wähle einen anderen Codenamen.</translation>
    </message>
    <message>
        <source>%1<byte value="xd"/>
<byte value="xd"/>
Please make the necessary changes, and resubmit your signup request.</source>
        <translation>%1<byte value="xd"/>
<byte value="xd"/>
Bitte korrigiere deine Angaben und sende die Anmeldung erneut.</translation>
    </message>
    <message>
        <source>%1 is being played in another window</source>
        <translation>%1 wird schon in einem anderen Fenster gespielt</translation>
    </message>
    <message>
        <source>none yet</source>
        <translation>noch keiner</translation>
    </message>
    <message>
        <source>%1 (daily contract %2)</source>
        <translation>%1 (Tagesauftrag %2)</translation>
    </message>
    <message>
        <source>ends before its save number: the end of the file is missing</source>
        <translation>endet vor ihrer Speichernummer: das Dateiende fehlt</translation>
    </message>
    <message>
        <source>the mask file is missing</source>
        <translation>die Maskendatei fehlt</translation>
    </message>
    <message>
        <source>its lines do not match its checksum: the file was changed after the game wrote it</source>
        <translation>Zeilen und Prüfsumme passen nicht: die Datei wurde nach dem Speichern geändert</translation>
    </message>
    <message>
        <source>is from save %1, the agent file from save %2</source>
        <translation>stammt aus Spielstand %1, die Agentendatei aus Spielstand %2</translation>
    </message>
    <message>
        <source>is from save %1, the mask file from save %2</source>
        <translation>stammt aus Spielstand %1, die Maskendatei aus Spielstand %2</translation>
    </message>
    <message numerus="yes">
        <source>%1: %n line(s) skipped or changed</source>
        <translation>
            <numerusform>%1: %n Zeile übersprungen oder geändert</numerusform>
            <numerusform>%1: %n Zeilen übersprungen oder geändert</numerusform>
        </translation>
    </message>
    <message>
        <source>%1 and %2 more</source>
        <translation>%1 und %2 weitere</translation>
    </message>
    <message>
        <source>Fields: %1</source>
        <translation>Felder: %1</translation>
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
    <name>OptionsBox</name>
    <message>
        <source>Enable Background Music</source>
        <translation>Hintergrundmusik an</translation>
    </message>
    <message>
        <source>Enable Background Sounds</source>
        <translation>Hintergrundgeräusche an</translation>
    </message>
    <message>
        <source>Save Game on Exit</source>
        <translation>Beim Beenden speichern</translation>
    </message>
    <message>
        <source>Debrief after each Job</source>
        <translation>Bericht nach jedem Job</translation>
    </message>
    <message>
        <source>Fit screen</source>
        <translation>Bildschirm füllen</translation>
    </message>
    <message>
        <source>Actual size</source>
        <translation>Originalgröße</translation>
    </message>
    <message>
        <source>LANGUAGE</source>
        <translation>SPRACHE</translation>
    </message>
    <message>
        <source>System</source>
        <translation>System</translation>
    </message>
</context>
<context>
    <name>PasswordCracker</name>
    <message>
        <source>Password Cracker</source>
        <translation>Passwort-Knacker</translation>
    </message>
    <message>
        <source>CRACK</source>
        <translation>KNACKEN</translation>
    </message>
    <message>
        <source>CANCEL</source>
        <translation>ABBRECHEN</translation>
    </message>
    <message>
        <source>Idle</source>
        <translation>Bereit</translation>
    </message>
    <message>
        <source>Already Connected</source>
        <translation>Schon verbunden</translation>
    </message>
    <message>
        <source>You are already connected to a computer. Please wait until that operation is complete.</source>
        <translation>Du bist schon mit einem Rechner verbunden. Warte, bis der Vorgang abgeschlossen ist.</translation>
    </message>
    <message>
        <source>Unable to Connect</source>
        <translation>Keine Verbindung</translation>
    </message>
    <message>
        <source>Check you are using the correct IP Address or hostname</source>
        <translation>Prüfe, ob IP-Adresse oder Hostname stimmen</translation>
    </message>
    <message>
        <source>No Password</source>
        <translation>Kein Passwort</translation>
    </message>
    <message>
        <source>This server (%1) is not password protected.</source>
        <translation>Dieser Server (%1) hat keinen Passwortschutz.</translation>
    </message>
    <message>
        <source>Password Cracked</source>
        <translation>Passwort geknackt</translation>
    </message>
    <message>
        <source>Crack Failed</source>
        <translation>Knacken gescheitert</translation>
    </message>
    <message>
        <source>You are being traced... (%1)</source>
        <translation>Du wirst getraced... (%1)</translation>
    </message>
    <message>
        <source>Crack Cancelled</source>
        <translation>Knacken abgebrochen</translation>
    </message>
</context>
<context>
    <name>PostViewer</name>
    <message>
        <source>News</source>
        <translation>News</translation>
    </message>
    <message>
        <source>Scroll up</source>
        <translation>Nach oben blättern</translation>
    </message>
    <message>
        <source>Scroll down</source>
        <translation>Nach unten blättern</translation>
    </message>
    <message>
        <source>HELP</source>
        <translation>HILFE</translation>
    </message>
    <message>
        <source>Add IP</source>
        <translation>IP aufnehmen</translation>
    </message>
    <message>
        <source>Double Click on an IP Address to add it to your data list.</source>
        <translation>Doppelklicke auf eine IP-Adresse, um sie in deine Datenliste aufzunehmen.</translation>
    </message>
    <message>
        <source>Double click on an IP address to add it to your data list.</source>
        <translation>Doppelklicke auf eine IP-Adresse, um sie in deine Datenliste aufzunehmen.</translation>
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
    <name>ScoreCard</name>
    <message>
        <source>Corvexis daily contract %1 (seed %2): agent %3, cash $%4, servers owned %5, files sold %6, days %7</source>
        <translation>Corvexis-Tagesauftrag %1 (Seed %2): Agent %3, Geld $%4, Server im Besitz %5, Dateien verkauft %6, Tage %7</translation>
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
    <name>ServerBrowser</name>
    <message>
        <source>Server</source>
        <translation>Server</translation>
    </message>
    <message>
        <source>Servers</source>
        <translation>Server</translation>
    </message>
    <message>
        <source>News will appear every few hours.</source>
        <translation>Alle paar Stunden gibt es News.</translation>
    </message>
    <message>
        <source>Time can be sped up by clicking on the &gt;&gt; near the time display.</source>
        <translation>Ein Klick auf &gt;&gt; neben der Uhrzeit lässt die Zeit schneller laufen.</translation>
    </message>
    <message>
        <source>REFRESH</source>
        <translation>LADEN</translation>
    </message>
    <message>
        <source>INFO</source>
        <translation>INFO</translation>
    </message>
    <message>
        <source>OPEN</source>
        <translation>LESEN</translation>
    </message>
    <message>
        <source>CLOSE</source>
        <translation>ZU</translation>
    </message>
    <message>
        <source>Hackers Server</source>
        <translation>Hacker-Server</translation>
    </message>
    <message>
        <source>News Server</source>
        <translation>News-Server</translation>
    </message>
    <message>
        <source>Chat Server</source>
        <translation>Chat-Server</translation>
    </message>
    <message>
        <source>th|s s3rv3r w6s h4x0r3d by fl4me! w00t!...<byte value="xd"/>
<byte value="xd"/>
This server will be updated every few hours.</source>
        <translation>th|s s3rv3r w6s h4x0r3d by fl4me! w00t!...<byte value="xd"/>
<byte value="xd"/>
Dieser Server wird alle paar Stunden aktualisiert.</translation>
    </message>
    <message>
        <source>News updates will be posted as it breaks... or whenever our staff can get around to updating it ;)</source>
        <translation>Neues kommt, sobald es passiert... oder wann immer unsere Leute dazu kommen ;)</translation>
    </message>
    <message>
        <source>There are %1 users who are available for chatting.</source>
        <translation>Zum Chatten bereit: %1 Benutzer.</translation>
    </message>
</context>
<context>
    <name>SignUpBox</name>
    <message>
        <source>new agent</source>
        <translation>neuer agent</translation>
    </message>
    <message>
        <source>CODENAME</source>
        <translation>CODENAME</translation>
    </message>
    <message>
        <source>unknown</source>
        <translation>unbekannt</translation>
    </message>
    <message>
        <source>LOCATION</source>
        <translation>STANDORT</translation>
    </message>
    <message>
        <source>E-MAIL CONTACT</source>
        <translation>E-MAIL-KONTAKT</translation>
    </message>
    <message>
        <source>digits only, blank for random</source>
        <translation>nur Ziffern, leer für Zufall</translation>
    </message>
    <message>
        <source>WORLD SEED  ·  %1</source>
        <translation>WELT-SEED  ·  %1</translation>
    </message>
    <message>
        <source>random</source>
        <translation>zufällig</translation>
    </message>
    <message>
        <source>World seed</source>
        <translation>Welt-Seed</translation>
    </message>
    <message>
        <source>Type a seed to play a world another player shares; leave blank for a random world.</source>
        <translation>Gib einen Seed ein, um die Welt eines anderen Spielers zu spielen; leer lassen für eine Zufallswelt.</translation>
    </message>
    <message>
        <source>Daily contract</source>
        <translation>Tagesauftrag</translation>
    </message>
    <message>
        <source>Today&apos;s world, the same for every agent (UTC date): three game days, then a score card.</source>
        <translation>Die Welt des Tages, für alle Agenten gleich (UTC-Datum): drei Spieltage, dann eine Wertung.</translation>
    </message>
    <message>
        <source>Submit</source>
        <translation>Absenden</translation>
    </message>
    <message>
        <source>Connecting to Server...</source>
        <translation>Verbinde mit Server...</translation>
    </message>
    <message>
        <source>Sending Request...</source>
        <translation>Sende Anfrage...</translation>
    </message>
    <message>
        <source>Receiving data from the Corvexis Agency..</source>
        <translation>Empfange Daten der Corvexis Agency..</translation>
    </message>
</context>
<context>
    <name>SoftwareShop</name>
    <message>
        <source>Automatic Proxy</source>
        <translation>Automatischer Proxy</translation>
    </message>
    <message>
        <source>When &apos;Automatic Proxy&apos; is running, all your internet connections will be routed through a remote server.%%This increases the time it takes to be traced down by 50%, which is usually all the time you need.</source>
        <translation>Solange der &apos;Automatische Proxy&apos; läuft, gehen all deine Internetverbindungen über einen entfernten Server.%%Bis man dich aufspürt, dauert es so 50% länger - meist genau die Zeit, die du brauchst.</translation>
    </message>
    <message>
        <source>Chat Server</source>
        <translation>Chat-Server</translation>
    </message>
    <message>
        <source>Bored? Try the chat server for a change.%%Talk for free to whoever is online.</source>
        <translation>Langeweile? Probier zur Abwechslung den Chat-Server.%%Plaudere kostenlos mit allen, die gerade online sind.</translation>
    </message>
    <message>
        <source>Dark Market</source>
        <translation>Schwarzmarkt</translation>
    </message>
    <message>
        <source>Sell the files you steal with &apos;File Ripper&apos;.%%Or look at other people&apos;s files which are going around in the community.</source>
        <translation>Verkaufe die Dateien, die du mit dem &apos;Datei-Ripper&apos; stiehlst.%%Oder sieh dir Dateien anderer Leute an, die in der Szene kursieren.</translation>
    </message>
    <message>
        <source>File Ripper</source>
        <translation>Datei-Ripper</translation>
    </message>
    <message>
        <source>Use &apos;File Ripper&apos; to steal files.%%Select your target file on a server, and open &apos;File Ripper&apos;. Then you can temporarily hold the file in &apos;File Ripper&apos;, and even sell it on the &apos;Dark Market&apos;</source>
        <translation>Mit dem &apos;Datei-Ripper&apos; stiehlst du Dateien.%%Wähle deine Zieldatei auf einem Server und öffne den &apos;Datei-Ripper&apos;. Dann hältst du die Datei vorübergehend im &apos;Datei-Ripper&apos; und kannst sie sogar auf dem &apos;Schwarzmarkt&apos; verkaufen</translation>
    </message>
    <message>
        <source>IP Lookup</source>
        <translation>IP-Suche</translation>
    </message>
    <message>
        <source>Advanced add-on to the &apos;Basic Lookup&apos;. Gather information about money, tracetime, and files.</source>
        <translation>Erweiterung der &apos;Basis-Suche&apos;. Sammle Infos über Geld, Trace-Zeit und Dateien.</translation>
    </message>
    <message>
        <source>Upgrade: Software</source>
        <translation>Upgrade: Software</translation>
    </message>
    <message>
        <source>Software</source>
        <translation>Software</translation>
    </message>
    <message>
        <source>Tool:</source>
        <translation>Tool:</translation>
    </message>
    <message>
        <source>Toolname</source>
        <translation>Toolname</translation>
    </message>
    <message>
        <source>Cost:</source>
        <translation>Preis:</translation>
    </message>
    <message>
        <source>$cost</source>
        <translation>$Preis</translation>
    </message>
    <message>
        <source>Select item and click for description...</source>
        <translation>Wählen, dann Beschreibung klicken...</translation>
    </message>
    <message>
        <source>UPGRADE</source>
        <translation>KAUFEN</translation>
    </message>
    <message>
        <source>DESCRIPTION</source>
        <translation>BESCHREIBUNG</translation>
    </message>
    <message>
        <source>Purchase Rejected</source>
        <translation>Kauf abgelehnt</translation>
    </message>
    <message>
        <source>You can not afford this upgrade.</source>
        <translation>Dieses Upgrade kannst du dir nicht leisten.</translation>
    </message>
    <message>
        <source>You already have this upgrade.</source>
        <translation>Dieses Upgrade hast du schon.</translation>
    </message>
    <message>
        <source>Software Installed</source>
        <translation>Software installiert</translation>
    </message>
    <message>
        <source>It is now on the tools menu.</source>
        <translation>Sie steht jetzt im Tool-Menü.</translation>
    </message>
</context>
<context>
    <name>StartScreen</name>
    <message>
        <source>START GAME</source>
        <translation>SPIEL STARTEN</translation>
    </message>
    <message>
        <source>HOW TO PLAY</source>
        <translation>ANLEITUNG</translation>
    </message>
    <message>
        <source>EXIT</source>
        <translation>BEENDEN</translation>
    </message>
    <message>
        <source>// Start the game</source>
        <translation>// Spiel starten</translation>
    </message>
    <message>
        <source>// Learn how to play</source>
        <translation>// Lerne das Spiel</translation>
    </message>
    <message>
        <source>// Exit</source>
        <translation>// Beenden</translation>
    </message>
    <message>
        <source>LOADING...</source>
        <translation>LADE...</translation>
    </message>
    <message>
        <source>Close</source>
        <translation>Schließen</translation>
    </message>
    <message>
        <source>The handbook is missing. It belongs here:</source>
        <translation>Das Handbuch fehlt. Es gehört hierhin:</translation>
    </message>
    <message>
        <source>No web browser could be opened. Open the handbook yourself:</source>
        <translation>Kein Webbrowser ließ sich öffnen. Öffne das Handbuch selbst:</translation>
    </message>
    <message>
        <source>How to Play</source>
        <translation>Anleitung</translation>
    </message>
</context>
<context>
    <name>ToolControls</name>
    <message>
        <source>Enter Target</source>
        <translation>Ziel eingeben</translation>
    </message>
    <message>
        <source>Target</source>
        <translation>Ziel</translation>
    </message>
    <message>
        <source>Previous address</source>
        <translation>Vorige Adresse</translation>
    </message>
    <message>
        <source>Next address</source>
        <translation>Nächste Adresse</translation>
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
    <name>TopAgentsBox</name>
    <message>
        <source>FREE PLAY</source>
        <translation>FREIES SPIEL</translation>
    </message>
    <message>
        <source>DAILY CONTRACTS</source>
        <translation>TAGESAUFTRÄGE</translation>
    </message>
    <message>
        <source>AGENT</source>
        <translation>AGENT</translation>
    </message>
    <message>
        <source>CASH</source>
        <translation>KONTO</translation>
    </message>
    <message>
        <source>Top agents</source>
        <translation>Top-Agenten</translation>
    </message>
    <message>
        <source>Top agents&apos; cash</source>
        <translation>Konto der Top-Agenten</translation>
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
