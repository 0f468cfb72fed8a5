// SPDX-License-Identifier: GPL-3.0-or-later
#include "world/PostTemplates.h"

namespace {

// The spelling of the posts is the posters', mistakes included.
constexpr NewsTemplateTable EnglishNews{{
    {1, 1, {"ADVERTISEMENT from ", " - Are you feeling not quite right? Our employees will make you feel right."}},
    {1, 1, {"News Server Challenge...%%You find - you keep! 1 Server available!%%", ""}},
    {1, 1, {"ADVERTISEMENT from ", " - Bored? Why not have a game at our casino. REAL Money, REAL Prizes, no more rubbish."}},
    {1, 1, {"ADVERTISEMENT from ", " - Error... Transmission cut off.."}},
    {1, 1, {"ADVERTISEMENT from ", " - Need help with your computer? Maybe we can help."}},
    {1, 1, {"ADVERTISEMENT from ", " - We specialize in binary file editing. If you have a file you want modified just contact one of our agents."}},
    {1, 1, {"Post from ", " - Closed Source software is dying and fast. Support our open source database by signing our petition!"}},
    {1, 1, {"Post from ", " - SERVER ERROR - IGNORE THIS MESSAGE..."}},
    {1, 1, {"Hackers have penetrated our system at ", " We are worried we could loose our money, any help would be appreciated."}},
    {1, 2, {"Random Server Announcement - If you are bored check out our two random servers this time around. They are...%", "%", ""}},
    {1, 1, {"Message from ", " - Anyone reading this news?%%I am bored so I decided to post something."}},
    {1, 1, {"", " have been found guilty of stealing sensitive materials off major organisations.%%Feel to steal from them."}},
    {1, 1, {"Vadorid Uvaderi Agents check out this server:%%", ""}},
    // The "0.0.0" names no server: this post makes no target.
    {1, 0, {"Crack into our server and steal our money. Ok now that we have your attention we will give you the IP address of our competitor.%%0.0.0"}},
    {5, 1, {"<HTML><TITLE></TITLE>Error 404</Title><B>Error 404</B><BR><BR>The Requested Page could not be found on this server. Contact your administrator at ", " if you need any help.</html>"}},
    {1, 1, {"We (", ") are working on a major project and are excited at the massive market possibilities. Keep a watch for any future news from us."}},
    {1, 1, {"InterNIC Report: New IP Address Listed%%", ""}},
    {1, 2, {"InterNIC Report: 2 New IP Address's available%%", "%", ""}},
    {1, 1, {"Vadorid Uvaderi Bonus - We have a server for you if you need one check out ", ""}},
    {1, 1, {"Sub6 Keylogger report from ", "%%username: sucns%password: ******%%oksowhatuous%4:15PM%thanks%%4:18PM"}},
    {1, 2, {"URGENT NOTE TO ", "%%I need your help at ", "%%You should know what to do. Everyone else please ignore this message."}},
    {1, 1, {"", " ADVERTISEMENT: Watch out for products from our company to be released soon. They will change the world."}},
    {1, 1, {"Wargames challenge - win big! We are at ", ""}},
    {1, 1, {"Attention all hackers! We have knowledge that this bank - ", " contains large amounts of money. Be quick - as this message was sent to other hackers as well. First come first served."}},
    {1, 1, {"This is a test - If you can hack into us you can keep what money you find! Find us at ", ""}},
    {1, 1, {"Tired of low interest rates? come to ", " and find ridiculously high interest rates."}},
    {1, 1, {"Dont eat beef - eat deer. Brought to you by ", ""}},
    {1, 1, {"If you know who hacked us - let us know at ", ""}},
    {1, 1, {"Don 't eat crap - eat real pies. Brought to you by ", ""}},
    {1, 1, {"Please do not ingnore this plea - help us find who hacked us at ", ""}},
    {1, 1, {"Don 't do drugs! Brought to you by ", ""}},
    {2, 1, {"<HTML><TITLE></TITLE>Error 304</Title><B>Error 304</B><BR><BR>304 Not Modified: Contact admin at ", "</html>"}},
}};

// All 22 entries have one slot, so MakeHackerPost's plain draw from 1..22 gives each of them the
// same chance. Entries 3 and 9 name two addresses, and every other entry names one. Entries with
// only two texts leave texts[2] as an empty view, which Body never reads because it stops at the
// entry's address count.
constexpr HackerTemplateTable EnglishHacker{{
    {1, 1, {"Hacker Challenge%%Show them we can defeat their *LAME* security%%They are at ", ""}},
    {1, 1, {"", " have been found guilty of stealing sensitive materials off major organisations.%%Feel to steal from them."}},
    {1, 2, {"Wargames Challenge...%%You find - you keep! 2 Servers available!%%", "%", ""}},
    {1, 1, {"Can some check if my computer is secure so hackers can't get in?%%", ""}},
    {1, 1, {"Is my PC secure? I think it is - see if you can take my files and crack my password before I trace you at ", ""}},
    // A captured mail session; the address runs straight into the next command, as captured.
    {1, 1, {"telnet mail.harrowgate.net 25%net mailserver @ ", "helo harrowgate.com%rcpt to:mbeckett%mail from:john%data%hi%bye%.%+OK MAIL SENT"}},
    {1, 1, {"Try and crack this beast.%%", ""}},
    {1, 1, {"If you can crack this - you may just be |337%%", ""}},
    {1, 2, {"Hackers Unite%%Take down these servers - they deserve it...%", "%", ""}},
    {1, 1, {"Server Security Check - See how secure we really are.%%You can find us at ", ""}},
    {1, 1, {"STOP TARGETING US!%%Why are we under attack be hackers. We have not done anything, please stop scanning and probing ", ""}},
    {1, 1, {"Anyone know what's up with the server ", "?"}},
    {1, 1, {"Can anyone h4x0r ", " for me?%%I need the password."}},
    {1, 1, {"Who is good enough to get into ", "%%Not me that's for sure ;)"}},
    {1, 1, {"Hacker Random Server Posting%%Try this one...%", ""}},
    {1, 1, {"Some Lame Server for you hackers to try if you are bored: ", ""}},
    {1, 1, {"...[?]..%%Fatal System Error in x&H0080FFFF&%", ""}},
    {1, 1, {"Why do you constantly steal money? Don't you care about the people you are stealing from?%%Posted from: ", ""}},
    {1, 1, {"Does anyone even visit this server anymore. Seems like its been online forever. Who is the administrator anyway?%%Posted from: ", ""}},
    {1, 1, {"Server testing...%%Cool posting really works. I feel so lame... ;(%%Posted from: ", ""}},
    {1, 1, {"<HTML><TITLE></TITLE>Error 404</Title><B>Error 404</B><BR><BR>The Requested Page could not be found on this server. Contact your administrator at ", " if you need any help.</html>"}},
    {1, 1, {"<HTML><TITLE></TITLE>Error 304</Title><B>Error 304</B><BR><BR>304 Not Modified: Contact admin at ", "</html>"}},
}};

// The German posts keep every address a word of its own (or glued as the English glues it), so a
// double click picks it as it does in English; the captured sessions and the keylogger's lines
// stay as the machines wrote them, only the people's words are German. The posters write as
// people on a board do, a slip here and there included.
constexpr NewsTemplateTable GermanNews{{
    {1, 1, {"WERBUNG von ", " - Fühlst du dich nicht ganz auf der Höhe? Unsere Mitarbeiter bringen dich wieder in Form."}},
    {1, 1, {"News-Server-Challenge...%%Wer findet, darf behalten! 1 Server verfügbar!%%", ""}},
    {1, 1, {"WERBUNG von ", " - Langeweile? Spiel eine Runde in unserem Casino. ECHTES Geld, ECHTE Preise, kein Schrott mehr."}},
    {1, 1, {"WERBUNG von ", " - Fehler... Übertragung abgebrochen.."}},
    {1, 1, {"WERBUNG von ", " - Ärger mit deinem Computer? Vielleicht können wir helfen."}},
    {1, 1, {"WERBUNG von ", " - Wir sind Spezialisten für das Bearbeiten von Binärdateien. Soll eine Datei geändert werden, melde dich einfach bei einem unserer Agenten."}},
    {1, 1, {"Post von ", " - Closed-Source-Software stirbt, und zwar schnell. Unterstütze unsere Open-Source-Datenbank und unterschreib unsere Petition!"}},
    {1, 1, {"Post von ", " - SERVERFEHLER - DIESE NACHRICHT IGNORIEREN..."}},
    {1, 1, {"Hacker sind bei ", " in unser System eingedrungen. Wir haben Angst, unser Geld zu verliehren, jede Hilfe ist willkommen."}},
    {1, 2, {"Zufalls-Server-Ankündigung - Falls dir langweilig ist, sieh dir diesmal unsere zwei Zufalls-Server an. Hier sind sie...%", "%", ""}},
    {1, 1, {"Nachricht von ", " - Liest überhaupt jemand diese News?%%Mir ist langweilig, also hab ich einfach mal was gepostet."}},
    {1, 1, {"", " wurden für schuldig befunden, sensible Daten großer Organisationen gestohlen zu haben.%%Klaut ruhig bei denen."}},
    {1, 1, {"Vadorid Uvaderi Agenten, seht euch diesen Server an:%%", ""}},
    // The "0.0.0" names no server: this post makes no target.
    {1, 0, {"Knack unseren Server und klau unser Geld. Ok, jetzt wo wir deine Aufmerksamkeit haben, verraten wir dir die IP-Adresse unserer Konkurrenz.%%0.0.0"}},
    {5, 1, {"<HTML><TITLE></TITLE>Fehler 404</Title><B>Fehler 404</B><BR><BR>Die angeforderte Seite wurde auf diesem Server nicht gefunden. Wende dich an deinen Administrator unter ", " falls du Hilfe brauchst.</html>"}},
    {1, 1, {"Wir (", ") arbeiten an einem Großprojekt und freuen uns auf die riesigen Marktchancen. Achtet auf weitere Neuigkeiten von uns."}},
    {1, 1, {"InterNIC-Bericht: Neue IP-Adresse gelistet%%", ""}},
    {1, 2, {"InterNIC-Bericht: 2 neue IP-Adresse's verfügbar%%", "%", ""}},
    {1, 1, {"Vadorid Uvaderi Bonus - Wir haben einen Server für dich, falls du einen brauchst, schau mal bei ", " vorbei"}},
    {1, 1, {"Sub6-Keylogger-Bericht von ", "%%username: sucns%password: ******%%oksowhatuous%4:15PM%danke%%4:18PM"}},
    {1, 2, {"DRINGENDE NACHRICHT AN ", "%%Ich brauche deine Hilfe bei ", "%%Du weißt, was zu tun ist. Alle anderen ignorieren diese Nachricht bitte."}},
    {1, 1, {"", " WERBUNG: Achtet auf die Produkte unserer Firma, die bald erscheinen. Sie werden die Welt verändern."}},
    {1, 1, {"Wargames-Challenge - räum groß ab! Wir sind unter ", ""}},
    {1, 1, {"Achtung, alle Hacker! Wir wissen, dass diese Bank - ", " jede Menge Geld hat. Beeilt euch - diese Nachricht ging auch an andere Hacker. Wer zuerst kommt, mahlt zuerst."}},
    {1, 1, {"Das ist ein Test - Wenn du bei uns reinkommst, darfst du alles Geld behalten, das du findest! Du findest uns unter ", ""}},
    {1, 1, {"Genug von mickrigen Zinsen? Komm zu ", " und hol dir lächerlich hohe Zinsen."}},
    {1, 1, {"Kein Rind essen - iss Hirsch. Präsentiert von ", ""}},
    {1, 1, {"Wenn du weißt, wer uns gehackt hat - sag es uns unter ", ""}},
    {1, 1, {"Iss keinen Mist - iss echte Pasteten. Präsentiert von ", ""}},
    {1, 1, {"Bitte ingnoriert diesen Hilferuf nicht - helft uns rausfinden, wer uns bei ", " gehackt hat"}},
    {1, 1, {"Finger weg von Drogen! Präsentiert von ", ""}},
    {2, 1, {"<HTML><TITLE></TITLE>Fehler 304</Title><B>Fehler 304</B><BR><BR>304 Not Modified: Wende dich an den Admin unter ", "</html>"}},
}};

// Entry for entry, this carries the English entry's slots and addresses, and SameShape checks that
// below. Only the words and where the address sits in the sentence may differ. In the scanning
// complaint and the server-status question, for example, the German puts the address mid-sentence
// and adds closing text where the English closing text is empty or a single mark.
constexpr HackerTemplateTable GermanHacker{{
    {1, 1, {"Hacker-Challenge%%Zeigen wir ihnen, dass ihre *LAHME* Sicherheit nichts taugt%%Sie sind unter ", ""}},
    {1, 1, {"", " wurden für schuldig befunden, sensible Daten großer Organisationen gestohlen zu haben.%%Klaut ruhig bei denen."}},
    {1, 2, {"Wargames-Challenge...%%Wer findet, darf behalten! 2 Server verfügbar!%%", "%", ""}},
    {1, 1, {"Kann mal wer checken, ob mein Computer sicher ist, damit keine Hacker reinkommen?%%", ""}},
    {1, 1, {"Ist mein PC sicher? Ich glaub schon - versuch doch, meine Dateien zu holen und mein Passwort zu knacken, bevor ich dich zurückverfolge: ", ""}},
    // A captured mail session; the address runs straight into the next command, as captured.
    {1, 1, {"telnet mail.harrowgate.net 25%net mailserver @ ", "helo harrowgate.com%rcpt to:mbeckett%mail from:john%data%hallo%tschüss%.%+OK MAIL SENT"}},
    {1, 1, {"Versucht mal, dieses Biest zu knacken.%%", ""}},
    {1, 1, {"Wenn du das knackst - bist du vielleicht |337%%", ""}},
    {1, 2, {"Hacker, vereinigt euch%%Legt diese Server lahm - die haben es verdient...%", "%", ""}},
    {1, 1, {"Server-Sicherheitscheck - Mal sehen, wie sicher wir wirklich sind.%%Du findest uns unter ", ""}},
    {1, 1, {"HÖRT AUF, UNS ANZUGREIFEN!%%Warum werden wir von Hackern angegrifen? Wir haben nichts getan, bitte hört auf, ", " zu scannen und abzuklopfen"}},
    {1, 1, {"Weiß jemand, was mit dem Server ", " los ist?"}},
    {1, 1, {"Kann jemand ", " für mich h4x0rn?%%Ich brauche das Passwort."}},
    {1, 1, {"Wer ist gut genug, um in ", " reinzukommen?%%Ich jedenfalls nicht ;)"}},
    {1, 1, {"Zufalls-Server für Hacker%%Versucht den hier...%", ""}},
    {1, 1, {"Ein lahmer Server für euch Hacker, falls euch langweilig ist: ", ""}},
    {1, 1, {"...[?]..%%Fataler Systemfehler in x&H0080FFFF&%", ""}},
    {1, 1, {"Warum klaut ihr ständig Geld? Sind euch die Leute egal, die ihr bestehlt?%%Gepostet von: ", ""}},
    {1, 1, {"Besucht überhaupt noch jemand diesen Server? Scheint, als wär der schon ewig online. Wer ist hier eigentlich der Admin?%%Gepostet von: ", ""}},
    {1, 1, {"Server-Test...%%Cool, Posten klappt wirklich. Ich komm mir so lahm vor... ;(%%Gepostet von: ", ""}},
    {1, 1, {"<HTML><TITLE></TITLE>Fehler 404</Title><B>Fehler 404</B><BR><BR>Die angeforderte Seite wurde auf diesem Server nicht gefunden. Wende dich an deinen Administrator unter ", " falls du Hilfe brauchst.</html>"}},
    {1, 1, {"<HTML><TITLE></TITLE>Fehler 304</Title><B>Fehler 304</B><BR><BR>304 Not Modified: Wende dich an den Admin unter ", "</html>"}},
}};

// Adds the slots field over a whole table. It is constexpr and takes any table through auto, so it
// runs inside the static_asserts below. A wrong slot count therefore stops the build instead of
// skewing the draw at run time.
constexpr int CountSlots(const auto& templates)
{
    int slots = 0;
    // An entry missing from a table's braced list is value-initialized, with slots 0, addresses 0
    // and empty texts. It adds nothing here, so the sum comes up short of the constant and the
    // assert fires.
    for (const PostTemplate& entry : templates)
        slots += entry.slots;
    return slots;
}
// MakeNewsPost draws a slot from 1..NewsSlots and NewsTemplateForSlot walks the slots to find its
// template, so the sum must match exactly. Here 30 one-slot templates, plus 5 for template 15 and
// 2 for template 32, give 37. A smaller sum would send the highest draws to the walk's fallback,
// and a larger one would leave the last slots undrawn.
static_assert(CountSlots(EnglishNews) == NewsSlots);
// MakeHackerPost skips the slot walk and draws the template number itself from 1..HackerTemplates.
// That treats every hacker entry as one slot, which these 22 one-slot entries bear out with a sum
// of 22.
static_assert(CountSlots(EnglishHacker) == HackerTemplates);

// The same shape in both languages: the draws and the targets must not depend on the language.
template <std::size_t Count>
constexpr bool SameShape(const std::array<PostTemplate, Count>& a, const std::array<PostTemplate, Count>& b)
{
    // Compares slots and addresses index by index and ignores the texts. NewsTemplateForSlot reads
    // only the English slots, and the number of MakeTarget calls follows the addresses. A mismatch
    // would therefore give a German game another template or another number of targets for the
    // same random draws.
    for (std::size_t i = 0; i < Count; ++i)
        if (a[i].slots != b[i].slots || a[i].addresses != b[i].addresses)
            return false;
    // Count is fixed by both parameters, so tables of different lengths do not even match this
    // template.
    return true;
}
// The shapes match index by index, so the German slot sums equal the English ones, and the
// CountSlots checks above cover the German tables too.
static_assert(SameShape(EnglishNews, GermanNews));
// Holds the two-address hacker templates, numbers 3 and 9, at two addresses in German as well, and
// every other one at one.
static_assert(SameShape(EnglishHacker, GermanHacker));

} // namespace

// Returns a reference to a namespace-scope table with static storage, so a caller may keep it for
// the whole run. Any language other than German gets the English table.
const NewsTemplateTable& NewsTemplatesIn(TextLanguage language)
{
    return language == TextLanguage::German ? GermanNews : EnglishNews;
}

// Works as NewsTemplatesIn does. A hacker number drawn before the language is looked at picks an
// entry of the same shape whichever table comes back.
const HackerTemplateTable& HackerTemplatesIn(TextLanguage language)
{
    return language == TextLanguage::German ? GermanHacker : EnglishHacker;
}
