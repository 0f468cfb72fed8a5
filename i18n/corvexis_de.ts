<?xml version="1.0" encoding="utf-8"?>
<!DOCTYPE TS>
<TS version="2.1" language="de">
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
</TS>
