<?xml version="1.0" encoding="utf-8"?>
<!DOCTYPE TS>
<TS version="2.1" language="de">
<context>
    <name>AutoProxy</name>
    <message>
        <location filename="../../work/wt/i18n-tools/src/ui/tools/AutoProxy.cpp" line="13"/>
        <source>When &apos;Automatic Proxy&apos; is running, all your internet connections will be routed through a remote server.%%This increases the time it takes to be traced down by at least several seconds, which is usually all the time you need.</source>
        <translation>Solange der &apos;Automatische Proxy&apos; läuft, gehen all deine Internetverbindungen über einen entfernten Server.%%So dauert es mindestens einige Sekunden länger, bis man dich aufspürt - meist genau die Zeit, die du brauchst.</translation>
    </message>
    <message>
        <location filename="../../work/wt/i18n-tools/src/ui/tools/AutoProxy.cpp" line="22"/>
        <source>Autoproxy is Active...</source>
        <translation>Autoproxy ist aktiv...</translation>
    </message>
    <message>
        <location filename="../../work/wt/i18n-tools/src/ui/tools/AutoProxy.cpp" line="39"/>
        <source>ABOUT AUTOPROXY</source>
        <translation>ÜBER AUTOPROXY</translation>
    </message>
    <message>
        <location filename="../../work/wt/i18n-tools/src/ui/tools/AutoProxy.cpp" line="62"/>
        <source>Automatic Proxy</source>
        <translation>Automatischer Proxy</translation>
    </message>
</context>
<context>
    <name>ChatWindow</name>
    <message>
        <location filename="../../work/wt/i18n-tools/src/ui/servers/ChatWindow.cpp" line="24"/>
        <location filename="../../work/wt/i18n-tools/src/ui/servers/ChatWindow.cpp" line="86"/>
        <source>Chat - %1</source>
        <translation>Chat - %1</translation>
    </message>
    <message>
        <location filename="../../work/wt/i18n-tools/src/ui/servers/ChatWindow.cpp" line="46"/>
        <source>Conversation</source>
        <translation>Unterhaltung</translation>
    </message>
    <message>
        <location filename="../../work/wt/i18n-tools/src/ui/servers/ChatWindow.cpp" line="51"/>
        <source>tallk here</source>
        <translation>hier tippen</translation>
    </message>
    <message>
        <location filename="../../work/wt/i18n-tools/src/ui/servers/ChatWindow.cpp" line="53"/>
        <source>Message</source>
        <translation>Nachricht</translation>
    </message>
    <message>
        <location filename="../../work/wt/i18n-tools/src/ui/servers/ChatWindow.cpp" line="63"/>
        <source>SEND</source>
        <translation>LOS</translation>
    </message>
    <message>
        <location filename="../../work/wt/i18n-tools/src/ui/servers/ChatWindow.cpp" line="66"/>
        <source>Send what you typed (or press Enter)</source>
        <translation>Getipptes senden (oder Enter drücken)</translation>
    </message>
    <message>
        <location filename="../../work/wt/i18n-tools/src/ui/servers/ChatWindow.cpp" line="69"/>
        <source>Press enter to send chat text</source>
        <translation>Enter schickt den Text ab</translation>
    </message>
</context>
<context>
    <name>ConnectionWindow</name>
    <message>
        <location filename="../../work/wt/i18n-tools/src/ui/tools/ConnectionWindow.cpp" line="36"/>
        <source>Connect...</source>
        <translation>Verbinden...</translation>
    </message>
    <message>
        <location filename="../../work/wt/i18n-tools/src/ui/tools/ConnectionWindow.cpp" line="123"/>
        <source>CONNECT</source>
        <translation>VERBINDEN</translation>
    </message>
    <message>
        <location filename="../../work/wt/i18n-tools/src/ui/tools/ConnectionWindow.cpp" line="128"/>
        <source>DISCONNECT</source>
        <translation>TRENNEN</translation>
    </message>
    <message>
        <location filename="../../work/wt/i18n-tools/src/ui/tools/ConnectionWindow.cpp" line="134"/>
        <location filename="../../work/wt/i18n-tools/src/ui/tools/ConnectionWindow.cpp" line="432"/>
        <location filename="../../work/wt/i18n-tools/src/ui/tools/ConnectionWindow.cpp" line="461"/>
        <source>Not Connected</source>
        <translation>Nicht verbunden</translation>
    </message>
    <message>
        <location filename="../../work/wt/i18n-tools/src/ui/tools/ConnectionWindow.cpp" line="153"/>
        <source>Enter Password</source>
        <translation>Passwort eingeben</translation>
    </message>
    <message>
        <location filename="../../work/wt/i18n-tools/src/ui/tools/ConnectionWindow.cpp" line="166"/>
        <source>LOGIN</source>
        <translation>LOGIN</translation>
    </message>
    <message>
        <location filename="../../work/wt/i18n-tools/src/ui/tools/ConnectionWindow.cpp" line="174"/>
        <source>PASSWORD ERROR</source>
        <translation>FALSCHES PASSWORT</translation>
    </message>
    <message>
        <location filename="../../work/wt/i18n-tools/src/ui/tools/ConnectionWindow.cpp" line="182"/>
        <source>CONNECTED</source>
        <translation>VERBUNDEN</translation>
    </message>
    <message>
        <location filename="../../work/wt/i18n-tools/src/ui/tools/ConnectionWindow.cpp" line="200"/>
        <source>Bank Balance</source>
        <translation>Kontostand</translation>
    </message>
    <message>
        <location filename="../../work/wt/i18n-tools/src/ui/tools/ConnectionWindow.cpp" line="201"/>
        <source>Files</source>
        <translation>Dateien</translation>
    </message>
    <message>
        <location filename="../../work/wt/i18n-tools/src/ui/tools/ConnectionWindow.cpp" line="202"/>
        <source>Shut Down</source>
        <translation>Abschalten</translation>
    </message>
    <message>
        <location filename="../../work/wt/i18n-tools/src/ui/tools/ConnectionWindow.cpp" line="217"/>
        <source>Admin Logs</source>
        <translation>Admin-Logs</translation>
    </message>
    <message>
        <location filename="../../work/wt/i18n-tools/src/ui/tools/ConnectionWindow.cpp" line="223"/>
        <location filename="../../work/wt/i18n-tools/src/ui/tools/ConnectionWindow.cpp" line="307"/>
        <source>Account Balance: %1</source>
        <translation>Kontostand: %1</translation>
    </message>
    <message>
        <location filename="../../work/wt/i18n-tools/src/ui/tools/ConnectionWindow.cpp" line="229"/>
        <source>TRANSFER</source>
        <translation>ABBUCHEN</translation>
    </message>
    <message>
        <location filename="../../work/wt/i18n-tools/src/ui/tools/ConnectionWindow.cpp" line="234"/>
        <source>to</source>
        <translation>an</translation>
    </message>
    <message>
        <location filename="../../work/wt/i18n-tools/src/ui/tools/ConnectionWindow.cpp" line="239"/>
        <source>Bank code</source>
        <translation>Bankcode</translation>
    </message>
    <message>
        <location filename="../../work/wt/i18n-tools/src/ui/tools/ConnectionWindow.cpp" line="246"/>
        <source>SEND</source>
        <translation>SENDEN</translation>
    </message>
    <message>
        <location filename="../../work/wt/i18n-tools/src/ui/tools/ConnectionWindow.cpp" line="251"/>
        <source>BACK</source>
        <translation>ZURÜCK</translation>
    </message>
    <message>
        <location filename="../../work/wt/i18n-tools/src/ui/tools/ConnectionWindow.cpp" line="278"/>
        <source>Already Connected</source>
        <translation>Schon verbunden</translation>
    </message>
    <message>
        <location filename="../../work/wt/i18n-tools/src/ui/tools/ConnectionWindow.cpp" line="279"/>
        <source>You are already connected to a computer on the password cracker. Please wait until that operation is complete.</source>
        <translation>Du bist schon über den Passwort-Knacker mit einem Rechner verbunden. Warte, bis der Vorgang abgeschlossen ist.</translation>
    </message>
    <message>
        <location filename="../../work/wt/i18n-tools/src/ui/tools/ConnectionWindow.cpp" line="284"/>
        <source>Unable to Connect</source>
        <translation>Keine Verbindung</translation>
    </message>
    <message>
        <location filename="../../work/wt/i18n-tools/src/ui/tools/ConnectionWindow.cpp" line="284"/>
        <source>Check you are using the correct IP Address or hostname</source>
        <translation>Prüfe, ob IP-Adresse oder Hostname stimmen</translation>
    </message>
    <message>
        <location filename="../../work/wt/i18n-tools/src/ui/tools/ConnectionWindow.cpp" line="293"/>
        <source>Server Not Responding (Offline or Shut Down)</source>
        <translation>Server antwortet nicht (offline oder abgeschaltet)</translation>
    </message>
    <message>
        <location filename="../../work/wt/i18n-tools/src/ui/tools/ConnectionWindow.cpp" line="296"/>
        <source>Unable to Connect - Unknown Target</source>
        <translation>Keine Verbindung - unbekanntes Ziel</translation>
    </message>
    <message>
        <location filename="../../work/wt/i18n-tools/src/ui/tools/ConnectionWindow.cpp" line="313"/>
        <source>Connected to %1</source>
        <translation>Verbunden mit %1</translation>
    </message>
    <message>
        <location filename="../../work/wt/i18n-tools/src/ui/tools/ConnectionWindow.cpp" line="377"/>
        <source>Invalid Account</source>
        <translation>Ungültiges Konto</translation>
    </message>
    <message>
        <location filename="../../work/wt/i18n-tools/src/ui/tools/ConnectionWindow.cpp" line="378"/>
        <source>The Bank Code you entered (%1) is not recognized by our system. You can check your Bank Code at the bottom of the screen.</source>
        <translation>Den eingegebenen Bankcode (%1) kennt unser System nicht. Deinen Bankcode findest du unten am Bildschirm.</translation>
    </message>
    <message>
        <location filename="../../work/wt/i18n-tools/src/ui/tools/ConnectionWindow.cpp" line="384"/>
        <source>Account Empty</source>
        <translation>Konto leer</translation>
    </message>
    <message>
        <location filename="../../work/wt/i18n-tools/src/ui/tools/ConnectionWindow.cpp" line="384"/>
        <source>There is no money here to transfer.</source>
        <translation>Hier gibt es kein Geld abzubuchen.</translation>
    </message>
    <message>
        <location filename="../../work/wt/i18n-tools/src/ui/tools/ConnectionWindow.cpp" line="389"/>
        <source>Transferring...</source>
        <translation>Buche ab...</translation>
    </message>
    <message>
        <location filename="../../work/wt/i18n-tools/src/ui/tools/ConnectionWindow.cpp" line="398"/>
        <source>Transfer Complete</source>
        <translation>Abbuchung fertig</translation>
    </message>
    <message>
        <location filename="../../work/wt/i18n-tools/src/ui/tools/ConnectionWindow.cpp" line="419"/>
        <source>Server has been shut down and is no longer accessible.</source>
        <translation>Der Server ist abgeschaltet und nicht mehr erreichbar.</translation>
    </message>
    <message>
        <location filename="../../work/wt/i18n-tools/src/ui/tools/ConnectionWindow.cpp" line="455"/>
        <source>You are being traced... (%1)</source>
        <translation>Du wirst getraced... (%1)</translation>
    </message>
</context>
<context>
    <name>DarkMarket</name>
    <message>
        <location filename="../../work/wt/i18n-tools/src/ui/economy/DarkMarket.cpp" line="20"/>
        <source>Dark Market</source>
        <translation>Schwarzmarkt</translation>
    </message>
    <message>
        <location filename="../../work/wt/i18n-tools/src/ui/economy/DarkMarket.cpp" line="47"/>
        <location filename="../../work/wt/i18n-tools/src/ui/economy/DarkMarket.cpp" line="61"/>
        <source>Sell Files</source>
        <translation>Verkaufen</translation>
    </message>
    <message>
        <location filename="../../work/wt/i18n-tools/src/ui/economy/DarkMarket.cpp" line="48"/>
        <source>Public</source>
        <translation>Öffentlich</translation>
    </message>
    <message>
        <location filename="../../work/wt/i18n-tools/src/ui/economy/DarkMarket.cpp" line="63"/>
        <location filename="../../work/wt/i18n-tools/src/ui/economy/DarkMarket.cpp" line="139"/>
        <source>No File Selected</source>
        <translation>Keine Datei gewählt</translation>
    </message>
    <message>
        <location filename="../../work/wt/i18n-tools/src/ui/economy/DarkMarket.cpp" line="70"/>
        <location filename="../../work/wt/i18n-tools/src/ui/economy/DarkMarket.cpp" line="140"/>
        <source>Sell Price: $%1</source>
        <translation>Verkaufspreis: $%1</translation>
    </message>
    <message>
        <location filename="../../work/wt/i18n-tools/src/ui/economy/DarkMarket.cpp" line="78"/>
        <source>SELL FILE</source>
        <translation>VERKAUFEN</translation>
    </message>
    <message>
        <location filename="../../work/wt/i18n-tools/src/ui/economy/DarkMarket.cpp" line="79"/>
        <source>VIEW FILE</source>
        <translation>ANSEHEN</translation>
    </message>
    <message>
        <location filename="../../work/wt/i18n-tools/src/ui/economy/DarkMarket.cpp" line="89"/>
        <source>View Public Files</source>
        <translation>Öffentliche Dateien</translation>
    </message>
    <message>
        <location filename="../../work/wt/i18n-tools/src/ui/economy/DarkMarket.cpp" line="97"/>
        <source>View this file</source>
        <translation>Diese Datei ansehen</translation>
    </message>
    <message>
        <location filename="../../work/wt/i18n-tools/src/ui/economy/DarkMarket.cpp" line="98"/>
        <source>View public file %1</source>
        <translation>Öffentliche Datei %1 ansehen</translation>
    </message>
    <message>
        <location filename="../../work/wt/i18n-tools/src/ui/economy/DarkMarket.cpp" line="150"/>
        <source>Sale Rejected</source>
        <translation>Verkauf abgelehnt</translation>
    </message>
    <message>
        <location filename="../../work/wt/i18n-tools/src/ui/economy/DarkMarket.cpp" line="150"/>
        <source>Your account can not hold any more money.</source>
        <translation>Auf dein Konto passt kein weiteres Geld.</translation>
    </message>
    <message>
        <location filename="../../work/wt/i18n-tools/src/ui/economy/DarkMarket.cpp" line="154"/>
        <source>Sale Failed</source>
        <translation>Verkauf gescheitert</translation>
    </message>
    <message>
        <location filename="../../work/wt/i18n-tools/src/ui/economy/DarkMarket.cpp" line="155"/>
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
    <name>FileBrowser</name>
    <message>
        <location filename="../../work/wt/i18n-tools/src/ui/tools/FileBrowser.cpp" line="17"/>
        <source>Files (%1)</source>
        <translation>Dateien (%1)</translation>
    </message>
    <message>
        <location filename="../../work/wt/i18n-tools/src/ui/tools/FileBrowser.cpp" line="63"/>
        <source>File #1</source>
        <translation>Datei #1</translation>
    </message>
    <message>
        <location filename="../../work/wt/i18n-tools/src/ui/tools/FileBrowser.cpp" line="64"/>
        <source>File #2</source>
        <translation>Datei #2</translation>
    </message>
    <message>
        <location filename="../../work/wt/i18n-tools/src/ui/tools/FileBrowser.cpp" line="73"/>
        <source>Click on the File you want</source>
        <translation>Klick auf die gewünschte Datei</translation>
    </message>
    <message>
        <location filename="../../work/wt/i18n-tools/src/ui/tools/FileBrowser.cpp" line="73"/>
        <source>Open &apos;File Ripper&apos; and Copy</source>
        <translation>&apos;Datei-Ripper&apos; öffnen, kopieren</translation>
    </message>
    <message>
        <location filename="../../work/wt/i18n-tools/src/ui/tools/FileBrowser.cpp" line="74"/>
        <source>(Upgrades Required)</source>
        <translation>(Upgrades nötig)</translation>
    </message>
    <message>
        <location filename="../../work/wt/i18n-tools/src/ui/tools/ToolTexts.cpp" line="11"/>
        <source>No Files</source>
        <translation>Keine Dateien</translation>
    </message>
    <message>
        <location filename="../../work/wt/i18n-tools/src/ui/tools/ToolTexts.cpp" line="12"/>
        <source>1 File</source>
        <translation>1 Datei</translation>
    </message>
    <message>
        <location filename="../../work/wt/i18n-tools/src/ui/tools/ToolTexts.cpp" line="14"/>
        <source>1 File (File Already Ripped)</source>
        <translation>1 Datei (schon gerippt)</translation>
    </message>
    <message>
        <location filename="../../work/wt/i18n-tools/src/ui/tools/ToolTexts.cpp" line="16"/>
        <source>2 Files</source>
        <translation>2 Dateien</translation>
    </message>
    <message>
        <location filename="../../work/wt/i18n-tools/src/ui/tools/ToolTexts.cpp" line="18"/>
        <source>2 Files (One Already Ripped)</source>
        <translation>2 Dateien (1 gerippt)</translation>
    </message>
    <message>
        <location filename="../../work/wt/i18n-tools/src/ui/tools/ToolTexts.cpp" line="20"/>
        <source>2 Files (Both Files Ripped)</source>
        <translation>2 Dateien (beide gerippt)</translation>
    </message>
    <message>
        <location filename="../../work/wt/i18n-tools/src/ui/tools/ToolTexts.cpp" line="21"/>
        <source>File #1 Selected</source>
        <translation>Datei #1 gewählt</translation>
    </message>
    <message>
        <location filename="../../work/wt/i18n-tools/src/ui/tools/ToolTexts.cpp" line="22"/>
        <source>File #2 Selected</source>
        <translation>Datei #2 gewählt</translation>
    </message>
</context>
<context>
    <name>FileRipper</name>
    <message>
        <location filename="../../work/wt/i18n-tools/src/ui/tools/FileRipper.cpp" line="16"/>
        <source>File Ripper</source>
        <translation>Datei-Ripper</translation>
    </message>
    <message>
        <location filename="../../work/wt/i18n-tools/src/ui/tools/FileRipper.cpp" line="48"/>
        <location filename="../../work/wt/i18n-tools/src/ui/tools/FileRipper.cpp" line="78"/>
        <source>No File Selected</source>
        <translation>Keine Datei gewählt</translation>
    </message>
    <message>
        <location filename="../../work/wt/i18n-tools/src/ui/tools/FileRipper.cpp" line="55"/>
        <source>COPY FILE</source>
        <translation>KOPIEREN</translation>
    </message>
    <message>
        <location filename="../../work/wt/i18n-tools/src/ui/tools/FileRipper.cpp" line="62"/>
        <source>This file is now temporarily stored in the memory of File Ripper. You can now sell this file at the Black Market.</source>
        <translation>Die Datei liegt jetzt vorübergehend im Speicher des Datei-Rippers. Du kannst sie nun auf dem Schwarzmarkt verkaufen.</translation>
    </message>
    <message>
        <location filename="../../work/wt/i18n-tools/src/ui/tools/FileRipper.cpp" line="66"/>
        <source>Now that file is stored by File Ripper, it is safe to Disconnect from the server where this file is stored, without losing the file.</source>
        <translation>Der Datei-Ripper hält die Datei jetzt: Du kannst dich gefahrlos vom Server trennen, auf dem sie liegt, ohne sie zu verlieren.</translation>
    </message>
</context>
<context>
    <name>HardwareShop</name>
    <message>
        <location filename="../../work/wt/i18n-tools/src/ui/economy/EconomyTexts.cpp" line="64"/>
        <source>%1 Mhz - $%2</source>
        <translation>%1 MHz - $%2</translation>
    </message>
    <message>
        <location filename="../../work/wt/i18n-tools/src/ui/economy/HardwareShop.cpp" line="19"/>
        <source>Upgrade: Hardware</source>
        <translation>Upgrade: Hardware</translation>
    </message>
    <message>
        <location filename="../../work/wt/i18n-tools/src/ui/economy/HardwareShop.cpp" line="38"/>
        <source>CPU</source>
        <translation>CPU</translation>
    </message>
    <message>
        <location filename="../../work/wt/i18n-tools/src/ui/economy/HardwareShop.cpp" line="46"/>
        <source>Upgrade CPU</source>
        <translation>CPU aufrüsten</translation>
    </message>
    <message>
        <location filename="../../work/wt/i18n-tools/src/ui/economy/HardwareShop.cpp" line="48"/>
        <source>CPUs</source>
        <translation>CPUs</translation>
    </message>
    <message>
        <location filename="../../work/wt/i18n-tools/src/ui/economy/HardwareShop.cpp" line="51"/>
        <source>UPGRADE</source>
        <translation>KAUFEN</translation>
    </message>
    <message>
        <location filename="../../work/wt/i18n-tools/src/ui/economy/HardwareShop.cpp" line="93"/>
        <location filename="../../work/wt/i18n-tools/src/ui/economy/HardwareShop.cpp" line="97"/>
        <source>Purchase Rejected</source>
        <translation>Kauf abgelehnt</translation>
    </message>
    <message>
        <location filename="../../work/wt/i18n-tools/src/ui/economy/HardwareShop.cpp" line="93"/>
        <source>There is nothing good about downgrading your system.</source>
        <translation>Dein System abzurüsten bringt dir nichts.</translation>
    </message>
    <message>
        <location filename="../../work/wt/i18n-tools/src/ui/economy/HardwareShop.cpp" line="97"/>
        <source>You can not afford this upgrade.</source>
        <translation>Dieses Upgrade kannst du dir nicht leisten.</translation>
    </message>
    <message>
        <location filename="../../work/wt/i18n-tools/src/ui/economy/HardwareShop.cpp" line="102"/>
        <source>Faster CPU Installed</source>
        <translation>Neue CPU eingebaut</translation>
    </message>
    <message>
        <location filename="../../work/wt/i18n-tools/src/ui/economy/HardwareShop.cpp" line="102"/>
        <source>The new hardware has been installed in your system.</source>
        <translation>Die neue Hardware steckt jetzt in deinem System.</translation>
    </message>
</context>
<context>
    <name>LookupWindow</name>
    <message>
        <location filename="../../work/wt/i18n-tools/src/ui/tools/LookupWindow.cpp" line="23"/>
        <source>Basic Lookup</source>
        <translation>Basis-Suche</translation>
    </message>
    <message>
        <location filename="../../work/wt/i18n-tools/src/ui/tools/LookupWindow.cpp" line="24"/>
        <source>Advanced IP Lookup</source>
        <translation>Erweiterte IP-Suche</translation>
    </message>
    <message>
        <location filename="../../work/wt/i18n-tools/src/ui/tools/LookupWindow.cpp" line="58"/>
        <source>LOOKUP</source>
        <translation>SUCHEN</translation>
    </message>
    <message>
        <location filename="../../work/wt/i18n-tools/src/ui/tools/LookupWindow.cpp" line="78"/>
        <source>IP Address:</source>
        <translation>IP-Adresse:</translation>
    </message>
    <message>
        <location filename="../../work/wt/i18n-tools/src/ui/tools/LookupWindow.cpp" line="79"/>
        <source>Hostname:</source>
        <translation>Hostname:</translation>
    </message>
    <message>
        <location filename="../../work/wt/i18n-tools/src/ui/tools/LookupWindow.cpp" line="79"/>
        <source>hostname</source>
        <translation>Hostname</translation>
    </message>
    <message>
        <location filename="../../work/wt/i18n-tools/src/ui/tools/LookupWindow.cpp" line="80"/>
        <source>Money:</source>
        <translation>Geld:</translation>
    </message>
    <message>
        <location filename="../../work/wt/i18n-tools/src/ui/tools/LookupWindow.cpp" line="80"/>
        <location filename="../../work/wt/i18n-tools/src/ui/tools/LookupWindow.cpp" line="82"/>
        <source>Unknown</source>
        <translation>Unbekannt</translation>
    </message>
    <message>
        <location filename="../../work/wt/i18n-tools/src/ui/tools/LookupWindow.cpp" line="81"/>
        <source>Tracetime:</source>
        <translation>Trace-Zeit:</translation>
    </message>
    <message>
        <location filename="../../work/wt/i18n-tools/src/ui/tools/LookupWindow.cpp" line="82"/>
        <source>Files:</source>
        <translation>Dateien:</translation>
    </message>
    <message>
        <location filename="../../work/wt/i18n-tools/src/ui/tools/LookupWindow.cpp" line="107"/>
        <source>Unable to Connect</source>
        <translation>Keine Verbindung</translation>
    </message>
    <message>
        <location filename="../../work/wt/i18n-tools/src/ui/tools/LookupWindow.cpp" line="107"/>
        <source>Check you are using the correct IP Address or hostname</source>
        <translation>Prüfe, ob IP-Adresse oder Hostname stimmen</translation>
    </message>
</context>
<context>
    <name>MaskViewer</name>
    <message>
        <location filename="../../work/wt/i18n-tools/src/ui/tools/MaskViewer.cpp" line="23"/>
        <source>Your mask file holds your agent information, as well as data on all the servers you have stolen from and passwords.%%As you progress, this file will grow larger.</source>
        <translation>Deine Maskendatei hält deine Agentendaten, dazu Angaben zu allen Servern, die du bestohlen hast, und ihre Passwörter.%%Je weiter du kommst, desto größer wird sie.</translation>
    </message>
    <message>
        <location filename="../../work/wt/i18n-tools/src/ui/tools/MaskViewer.cpp" line="31"/>
        <location filename="../../work/wt/i18n-tools/src/ui/tools/MaskViewer.cpp" line="161"/>
        <source>Mask File</source>
        <translation>Maskendatei</translation>
    </message>
    <message>
        <location filename="../../work/wt/i18n-tools/src/ui/tools/MaskViewer.cpp" line="48"/>
        <source>Robbed servers</source>
        <translation>Ausgeraubte Server</translation>
    </message>
    <message>
        <location filename="../../work/wt/i18n-tools/src/ui/tools/MaskViewer.cpp" line="74"/>
        <source>Scroll up</source>
        <translation>Nach oben blättern</translation>
    </message>
    <message>
        <location filename="../../work/wt/i18n-tools/src/ui/tools/MaskViewer.cpp" line="74"/>
        <source>Scroll down</source>
        <translation>Nach unten blättern</translation>
    </message>
    <message>
        <location filename="../../work/wt/i18n-tools/src/ui/tools/MaskViewer.cpp" line="83"/>
        <source>ABOUT</source>
        <translation>INFO</translation>
    </message>
</context>
<context>
    <name>PasswordCracker</name>
    <message>
        <location filename="../../work/wt/i18n-tools/src/ui/tools/PasswordCracker.cpp" line="31"/>
        <source>Password Cracker</source>
        <translation>Passwort-Knacker</translation>
    </message>
    <message>
        <location filename="../../work/wt/i18n-tools/src/ui/tools/PasswordCracker.cpp" line="74"/>
        <location filename="../../work/wt/i18n-tools/src/ui/tools/PasswordCracker.cpp" line="79"/>
        <source>CRACK</source>
        <translation>KNACKEN</translation>
    </message>
    <message>
        <location filename="../../work/wt/i18n-tools/src/ui/tools/PasswordCracker.cpp" line="84"/>
        <source>CANCEL</source>
        <translation>ABBRECHEN</translation>
    </message>
    <message>
        <location filename="../../work/wt/i18n-tools/src/ui/tools/PasswordCracker.cpp" line="105"/>
        <source>Idle</source>
        <translation>Bereit</translation>
    </message>
    <message>
        <location filename="../../work/wt/i18n-tools/src/ui/tools/PasswordCracker.cpp" line="163"/>
        <source>Already Connected</source>
        <translation>Schon verbunden</translation>
    </message>
    <message>
        <location filename="../../work/wt/i18n-tools/src/ui/tools/PasswordCracker.cpp" line="164"/>
        <source>You are already connected to a computer. Please wait until that operation is complete.</source>
        <translation>Du bist schon mit einem Rechner verbunden. Warte, bis der Vorgang abgeschlossen ist.</translation>
    </message>
    <message>
        <location filename="../../work/wt/i18n-tools/src/ui/tools/PasswordCracker.cpp" line="171"/>
        <source>Unable to Connect</source>
        <translation>Keine Verbindung</translation>
    </message>
    <message>
        <location filename="../../work/wt/i18n-tools/src/ui/tools/PasswordCracker.cpp" line="171"/>
        <source>Check you are using the correct IP Address or hostname</source>
        <translation>Prüfe, ob IP-Adresse oder Hostname stimmen</translation>
    </message>
    <message>
        <location filename="../../work/wt/i18n-tools/src/ui/tools/PasswordCracker.cpp" line="176"/>
        <source>No Password</source>
        <translation>Kein Passwort</translation>
    </message>
    <message>
        <location filename="../../work/wt/i18n-tools/src/ui/tools/PasswordCracker.cpp" line="177"/>
        <source>This server (%1) is not password protected.</source>
        <translation>Dieser Server (%1) hat keinen Passwortschutz.</translation>
    </message>
    <message>
        <location filename="../../work/wt/i18n-tools/src/ui/tools/PasswordCracker.cpp" line="197"/>
        <source>Password Cracked</source>
        <translation>Passwort geknackt</translation>
    </message>
    <message>
        <location filename="../../work/wt/i18n-tools/src/ui/tools/PasswordCracker.cpp" line="199"/>
        <source>Crack Failed</source>
        <translation>Knacken gescheitert</translation>
    </message>
    <message>
        <location filename="../../work/wt/i18n-tools/src/ui/tools/PasswordCracker.cpp" line="201"/>
        <source>You are being traced... (%1)</source>
        <translation>Du wirst getraced... (%1)</translation>
    </message>
    <message>
        <location filename="../../work/wt/i18n-tools/src/ui/tools/PasswordCracker.cpp" line="208"/>
        <source>Crack Cancelled</source>
        <translation>Knacken abgebrochen</translation>
    </message>
</context>
<context>
    <name>PostViewer</name>
    <message>
        <location filename="../../work/wt/i18n-tools/src/ui/servers/PostViewer.cpp" line="52"/>
        <source>News</source>
        <translation>News</translation>
    </message>
    <message>
        <location filename="../../work/wt/i18n-tools/src/ui/servers/PostViewer.cpp" line="92"/>
        <source>Scroll up</source>
        <translation>Nach oben blättern</translation>
    </message>
    <message>
        <location filename="../../work/wt/i18n-tools/src/ui/servers/PostViewer.cpp" line="101"/>
        <source>Scroll down</source>
        <translation>Nach unten blättern</translation>
    </message>
    <message>
        <location filename="../../work/wt/i18n-tools/src/ui/servers/PostViewer.cpp" line="105"/>
        <source>HELP</source>
        <translation>HILFE</translation>
    </message>
    <message>
        <location filename="../../work/wt/i18n-tools/src/ui/servers/PostViewer.cpp" line="135"/>
        <location filename="../../work/wt/i18n-tools/src/ui/servers/PostViewer.cpp" line="148"/>
        <source>Add IP</source>
        <translation>IP aufnehmen</translation>
    </message>
    <message>
        <location filename="../../work/wt/i18n-tools/src/ui/servers/PostViewer.cpp" line="135"/>
        <source>Double Click on an IP Address to add it to your data list.</source>
        <translation>Doppelklicke auf eine IP-Adresse, um sie in deine Datenliste aufzunehmen.</translation>
    </message>
    <message>
        <location filename="../../work/wt/i18n-tools/src/ui/servers/PostViewer.cpp" line="148"/>
        <source>Double click on an IP address to add it to your data list.</source>
        <translation>Doppelklicke auf eine IP-Adresse, um sie in deine Datenliste aufzunehmen.</translation>
    </message>
</context>
<context>
    <name>ServerBrowser</name>
    <message>
        <location filename="../../work/wt/i18n-tools/src/ui/servers/ServerBrowser.cpp" line="27"/>
        <source>Server</source>
        <translation>Server</translation>
    </message>
    <message>
        <location filename="../../work/wt/i18n-tools/src/ui/servers/ServerBrowser.cpp" line="51"/>
        <source>Servers</source>
        <translation>Server</translation>
    </message>
    <message>
        <location filename="../../work/wt/i18n-tools/src/ui/servers/ServerBrowser.cpp" line="64"/>
        <source>News will appear every few hours.</source>
        <translation>Alle paar Stunden gibt es News.</translation>
    </message>
    <message>
        <location filename="../../work/wt/i18n-tools/src/ui/servers/ServerBrowser.cpp" line="65"/>
        <source>Time can be sped up by clicking on the &gt;&gt; near the time display.</source>
        <translation>Ein Klick auf &gt;&gt; neben der Uhrzeit lässt die Zeit schneller laufen.</translation>
    </message>
    <message>
        <location filename="../../work/wt/i18n-tools/src/ui/servers/ServerBrowser.cpp" line="68"/>
        <source>REFRESH</source>
        <translation>LADEN</translation>
    </message>
    <message>
        <location filename="../../work/wt/i18n-tools/src/ui/servers/ServerBrowser.cpp" line="73"/>
        <source>INFO</source>
        <translation>INFO</translation>
    </message>
    <message>
        <location filename="../../work/wt/i18n-tools/src/ui/servers/ServerBrowser.cpp" line="81"/>
        <source>OPEN</source>
        <translation>LESEN</translation>
    </message>
    <message>
        <location filename="../../work/wt/i18n-tools/src/ui/servers/ServerBrowser.cpp" line="85"/>
        <source>CLOSE</source>
        <translation>ZU</translation>
    </message>
    <message>
        <location filename="../../work/wt/i18n-tools/src/ui/servers/ServerTexts.cpp" line="9"/>
        <source>Hackers Server</source>
        <translation>Hacker-Server</translation>
    </message>
    <message>
        <location filename="../../work/wt/i18n-tools/src/ui/servers/ServerTexts.cpp" line="10"/>
        <source>News Server</source>
        <translation>News-Server</translation>
    </message>
    <message>
        <location filename="../../work/wt/i18n-tools/src/ui/servers/ServerTexts.cpp" line="11"/>
        <source>Chat Server</source>
        <translation>Chat-Server</translation>
    </message>
    <message>
        <location filename="../../work/wt/i18n-tools/src/ui/servers/ServerTexts.cpp" line="22"/>
        <source>th|s s3rv3r w6s h4x0r3d by fl4me! w00t!...<byte value="xd"/>
<byte value="xd"/>
This server will be updated every few hours.</source>
        <translation>th|s s3rv3r w6s h4x0r3d by fl4me! w00t!...<byte value="xd"/>
<byte value="xd"/>
Dieser Server wird alle paar Stunden aktualisiert.</translation>
    </message>
    <message>
        <location filename="../../work/wt/i18n-tools/src/ui/servers/ServerTexts.cpp" line="28"/>
        <source>News updates will be posted as it breaks... or whenever our staff can get around to updating it ;)</source>
        <translation>Neues kommt, sobald es passiert... oder wann immer unsere Leute dazu kommen ;)</translation>
    </message>
    <message>
        <location filename="../../work/wt/i18n-tools/src/ui/servers/ServerTexts.cpp" line="33"/>
        <source>There are %1 users who are available for chatting.</source>
        <translation>Zum Chatten bereit: %1 Benutzer.</translation>
    </message>
</context>
<context>
    <name>SoftwareShop</name>
    <message>
        <location filename="../../work/wt/i18n-tools/src/ui/economy/EconomyTexts.cpp" line="18"/>
        <source>Automatic Proxy</source>
        <translation>Automatischer Proxy</translation>
    </message>
    <message>
        <location filename="../../work/wt/i18n-tools/src/ui/economy/EconomyTexts.cpp" line="19"/>
        <source>When &apos;Automatic Proxy&apos; is running, all your internet connections will be routed through a remote server.%%This increases the time it takes to be traced down by 50%, which is usually all the time you need.</source>
        <translation>Solange der &apos;Automatische Proxy&apos; läuft, gehen all deine Internetverbindungen über einen entfernten Server.%%Bis man dich aufspürt, dauert es so 50% länger - meist genau die Zeit, die du brauchst.</translation>
    </message>
    <message>
        <location filename="../../work/wt/i18n-tools/src/ui/economy/EconomyTexts.cpp" line="23"/>
        <source>Chat Server</source>
        <translation>Chat-Server</translation>
    </message>
    <message>
        <location filename="../../work/wt/i18n-tools/src/ui/economy/EconomyTexts.cpp" line="24"/>
        <source>Bored? Try the chat server for a change.%%Talk for free to whoever is online.</source>
        <translation>Langeweile? Probier zur Abwechslung den Chat-Server.%%Plaudere kostenlos mit allen, die gerade online sind.</translation>
    </message>
    <message>
        <location filename="../../work/wt/i18n-tools/src/ui/economy/EconomyTexts.cpp" line="25"/>
        <source>Dark Market</source>
        <translation>Schwarzmarkt</translation>
    </message>
    <message>
        <location filename="../../work/wt/i18n-tools/src/ui/economy/EconomyTexts.cpp" line="26"/>
        <source>Sell the files you steal with &apos;File Ripper&apos;.%%Or look at other people&apos;s files which are going around in the community.</source>
        <translation>Verkaufe die Dateien, die du mit dem &apos;Datei-Ripper&apos; stiehlst.%%Oder sieh dir Dateien anderer Leute an, die in der Szene kursieren.</translation>
    </message>
    <message>
        <location filename="../../work/wt/i18n-tools/src/ui/economy/EconomyTexts.cpp" line="28"/>
        <source>File Ripper</source>
        <translation>Datei-Ripper</translation>
    </message>
    <message>
        <location filename="../../work/wt/i18n-tools/src/ui/economy/EconomyTexts.cpp" line="29"/>
        <source>Use &apos;File Ripper&apos; to steal files.%%Select your target file on a server, and open &apos;File Ripper&apos;. Then you can temporarily hold the file in &apos;File Ripper&apos;, and even sell it on the &apos;Dark Market&apos;</source>
        <translation>Mit dem &apos;Datei-Ripper&apos; stiehlst du Dateien.%%Wähle deine Zieldatei auf einem Server und öffne den &apos;Datei-Ripper&apos;. Dann hältst du die Datei vorübergehend im &apos;Datei-Ripper&apos; und kannst sie sogar auf dem &apos;Schwarzmarkt&apos; verkaufen</translation>
    </message>
    <message>
        <location filename="../../work/wt/i18n-tools/src/ui/economy/EconomyTexts.cpp" line="33"/>
        <source>IP Lookup</source>
        <translation>IP-Suche</translation>
    </message>
    <message>
        <location filename="../../work/wt/i18n-tools/src/ui/economy/EconomyTexts.cpp" line="34"/>
        <source>Advanced add-on to the &apos;Basic Lookup&apos;. Gather information about money, tracetime, and files.</source>
        <translation>Erweiterung der &apos;Basis-Suche&apos;. Sammle Infos über Geld, Trace-Zeit und Dateien.</translation>
    </message>
    <message>
        <location filename="../../work/wt/i18n-tools/src/ui/economy/SoftwareShop.cpp" line="22"/>
        <source>Upgrade: Software</source>
        <translation>Upgrade: Software</translation>
    </message>
    <message>
        <location filename="../../work/wt/i18n-tools/src/ui/economy/SoftwareShop.cpp" line="53"/>
        <source>Software</source>
        <translation>Software</translation>
    </message>
    <message>
        <location filename="../../work/wt/i18n-tools/src/ui/economy/SoftwareShop.cpp" line="64"/>
        <source>Tool:</source>
        <translation>Tool:</translation>
    </message>
    <message>
        <location filename="../../work/wt/i18n-tools/src/ui/economy/SoftwareShop.cpp" line="65"/>
        <source>Toolname</source>
        <translation>Toolname</translation>
    </message>
    <message>
        <location filename="../../work/wt/i18n-tools/src/ui/economy/SoftwareShop.cpp" line="66"/>
        <source>Cost:</source>
        <translation>Preis:</translation>
    </message>
    <message>
        <location filename="../../work/wt/i18n-tools/src/ui/economy/SoftwareShop.cpp" line="67"/>
        <source>$cost</source>
        <translation>$Preis</translation>
    </message>
    <message>
        <location filename="../../work/wt/i18n-tools/src/ui/economy/SoftwareShop.cpp" line="68"/>
        <source>Select item and click for description...</source>
        <translation>Wählen, dann Beschreibung klicken...</translation>
    </message>
    <message>
        <location filename="../../work/wt/i18n-tools/src/ui/economy/SoftwareShop.cpp" line="72"/>
        <source>UPGRADE</source>
        <translation>KAUFEN</translation>
    </message>
    <message>
        <location filename="../../work/wt/i18n-tools/src/ui/economy/SoftwareShop.cpp" line="77"/>
        <source>DESCRIPTION</source>
        <translation>BESCHREIBUNG</translation>
    </message>
    <message>
        <location filename="../../work/wt/i18n-tools/src/ui/economy/SoftwareShop.cpp" line="117"/>
        <location filename="../../work/wt/i18n-tools/src/ui/economy/SoftwareShop.cpp" line="120"/>
        <source>Purchase Rejected</source>
        <translation>Kauf abgelehnt</translation>
    </message>
    <message>
        <location filename="../../work/wt/i18n-tools/src/ui/economy/SoftwareShop.cpp" line="117"/>
        <source>You can not afford this upgrade.</source>
        <translation>Dieses Upgrade kannst du dir nicht leisten.</translation>
    </message>
    <message>
        <location filename="../../work/wt/i18n-tools/src/ui/economy/SoftwareShop.cpp" line="120"/>
        <source>You already have this upgrade.</source>
        <translation>Dieses Upgrade hast du schon.</translation>
    </message>
    <message>
        <location filename="../../work/wt/i18n-tools/src/ui/economy/SoftwareShop.cpp" line="123"/>
        <source>Software Installed</source>
        <translation>Software installiert</translation>
    </message>
    <message>
        <location filename="../../work/wt/i18n-tools/src/ui/economy/SoftwareShop.cpp" line="123"/>
        <source>It is now on the tools menu.</source>
        <translation>Sie steht jetzt im Tool-Menü.</translation>
    </message>
</context>
<context>
    <name>ToolControls</name>
    <message>
        <location filename="../../work/wt/i18n-tools/src/ui/tools/ToolControls.cpp" line="53"/>
        <source>Enter Target</source>
        <translation>Ziel eingeben</translation>
    </message>
    <message>
        <location filename="../../work/wt/i18n-tools/src/ui/tools/ToolControls.cpp" line="66"/>
        <source>Target</source>
        <translation>Ziel</translation>
    </message>
    <message>
        <location filename="../../work/wt/i18n-tools/src/ui/tools/ToolControls.cpp" line="84"/>
        <source>Previous address</source>
        <translation>Vorige Adresse</translation>
    </message>
    <message>
        <location filename="../../work/wt/i18n-tools/src/ui/tools/ToolControls.cpp" line="85"/>
        <source>Next address</source>
        <translation>Nächste Adresse</translation>
    </message>
</context>
</TS>
