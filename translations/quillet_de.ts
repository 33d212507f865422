<?xml version="1.0" encoding="utf-8"?>
<!DOCTYPE TS>
<TS version="2.1" language="de_DE" sourcelanguage="en">
<context>
    <name>AppStream</name>
    <message>
        <source>Answer one-time-password challenges of the S/Key kind</source>
        <translation>Einmalpasswort-Challenges nach Art von S/Key beantworten</translation>
    </message>
</context>
<context>
    <name>Askpass</name>
    <message>
        <source>Cancel</source>
        <translation>Abbrechen</translation>
    </message>
    <message>
        <source>Quillet: text for the server, sent as typed</source>
        <translation>Quillet: Text für den Server, wird wie eingegeben gesendet</translation>
    </message>
    <message>
        <source>Quillet: text for %1, sent as typed</source>
        <translation>Quillet: Text für %1, wird wie eingegeben gesendet</translation>
    </message>
    <message>
        <source>For:</source>
        <translation>Für:</translation>
    </message>
    <message>
        <source>Unknown host (only OpenSSH 8.5 or later names it)</source>
        <translation>Unbekannter Host (nur OpenSSH 8.5 oder neuer nennt ihn)</translation>
    </message>
    <message>
        <source>(ssh named no user@host)</source>
        <translation>(ssh hat kein user@host genannt)</translation>
    </message>
    <message>
        <source>For</source>
        <translation>Für</translation>
    </message>
    <message>
        <source>Answers:</source>
        <translation>Beantwortet:</translation>
    </message>
    <message>
        <source>Answers</source>
        <translation>Beantwortet</translation>
    </message>
    <message>
        <source>Server&apos;s prompt:</source>
        <translation>Aufforderung des Servers:</translation>
    </message>
    <message>
        <source>Server&apos;s prompt</source>
        <translation>Aufforderung des Servers</translation>
    </message>
    <message>
        <source>The prompt holds no challenge. The server may have shown it in the terminal: type it here.</source>
        <translation>Die Aufforderung enthält keine Challenge. Der Server hat sie vielleicht im Terminal angezeigt: Geben Sie sie hier ein.</translation>
    </message>
    <message>
        <source>&amp;Method:</source>
        <translation>&amp;Verfahren:</translation>
    </message>
    <message>
        <source>&amp;Challenge:</source>
        <translation>&amp;Challenge:</translation>
    </message>
    <message>
        <source>&amp;Text:</source>
        <translation>&amp;Text:</translation>
    </message>
    <message>
        <source>What you type goes to the host as it stands. It is never used as a pass phrase.</source>
        <translation>Was Sie eingeben, geht unverändert an den Host. Es wird nie als Passphrase verwendet.</translation>
    </message>
    <message>
        <source>&amp;Show</source>
        <translation>An&amp;zeigen</translation>
    </message>
    <message>
        <source>Show the text</source>
        <translation>Text anzeigen</translation>
    </message>
    <message>
        <source>&amp;Pass phrase:</source>
        <translation>&amp;Passphrase:</translation>
    </message>
    <message>
        <source>&amp;Answer</source>
        <translation>&amp;Antworten</translation>
    </message>
    <message>
        <source>Answer</source>
        <translation>Antworten</translation>
    </message>
    <message>
        <source>This looks like your one-time-password pass phrase. It was not sent.</source>
        <translation>Das sieht wie Ihre Passphrase für Einmalpasswörter aus. Es wurde nicht gesendet.</translation>
    </message>
    <message>
        <source>Nothing was answered.</source>
        <translation>Es wurde nichts beantwortet.</translation>
    </message>
    <message>
        <source>The server&apos;s prompt is longer than 2 KiB.</source>
        <translation>Die Aufforderung des Servers ist länger als 2 KiB.</translation>
    </message>
    <message>
        <source>The server&apos;s prompt has more than 20 lines.</source>
        <translation>Die Aufforderung des Servers hat mehr als 20 Zeilen.</translation>
    </message>
    <message>
        <source>The server&apos;s prompt holds more than one challenge.</source>
        <translation>Die Aufforderung des Servers enthält mehr als eine Challenge.</translation>
    </message>
    <message>
        <source>The challenge&apos;s count is larger than 2147483647.</source>
        <translation>Der Zähler der Challenge ist größer als 2147483647.</translation>
    </message>
    <message>
        <source>This seed was last answered for %1, not for %2. A compromised host can show you another host&apos;s live challenge.</source>
        <extracomment>%1 the user@host the seed was last answered for, %2 the one this answer would go to.</extracomment>
        <translation>Dieser Seed wurde zuletzt für %1 beantwortet, nicht für %2. Ein kompromittierter Host kann Ihnen die aktuelle Challenge eines anderen Hosts zeigen.</translation>
    </message>
    <message>
        <source>This seed was answered before, and Quillet cannot tell whether it was for the same user@host. A compromised host can show you another host&apos;s live challenge.</source>
        <translation>Dieser Seed wurde schon beantwortet, und Quillet kann nicht erkennen, ob es für denselben user@host war. Ein kompromittierter Host kann Ihnen die aktuelle Challenge eines anderen Hosts zeigen.</translation>
    </message>
    <message>
        <source>Quillet has not answered this seed before, and the server asks for count %1. A fake server asks for a low count to collect many logins at once.</source>
        <extracomment>%1 the count the server asks for (10 or less).</extracomment>
        <translation>Quillet hat diesen Seed noch nie beantwortet, und der Server fragt nach Zähler %1. Ein gefälschter Server fragt nach einem niedrigen Zähler, um viele Logins auf einmal zu sammeln.</translation>
    </message>
</context>
<context>
    <name>CPendraView</name>
    <message>
        <source>The lowest count answered for this seed, %1, came from an imported seed book, not from an answer on this device. Import only seed books you exported yourself.</source>
        <extracomment>%1 the lowest count, which an import brought.</extracomment>
        <translation>Der niedrigste beantwortete Zähler dieses Seeds, %1, stammt aus einem importierten Seed-Buch, nicht aus einer Antwort auf diesem Gerät. Importieren Sie nur Seed-Bücher, die Sie selbst exportiert haben.</translation>
    </message>
    <message>
        <source>Challenge must be in the format of [iter] &lt;space&gt; [seed]!</source>
        <extracomment>Keep &quot;[iter] &lt;space&gt; [seed]&quot; as it is: it shows what to type.</extracomment>
        <translation>Die Challenge muss das Format [iter] &lt;space&gt; [seed] haben!</translation>
    </message>
    <message>
        <source>Unknown OTP generation method!</source>
        <translation>Unbekanntes OTP-Verfahren!</translation>
    </message>
    <message>
        <source>Calculating the response...</source>
        <translation>Die Antwort wird berechnet...</translation>
    </message>
    <message>
        <source>Cancel</source>
        <translation>Abbrechen</translation>
    </message>
    <message>
        <source>This is not the pass phrase you used for this seed before.</source>
        <translation>Das ist nicht die Passphrase, die Sie für diesen Seed zuvor verwendet haben.</translation>
    </message>
    <message>
        <source>The server asks for count %1, but count %2 was already answered for this seed. This answer would give away %3 logins: whoever sees it can compute the answers for every count above it. A fake server asks for a low count to collect many logins at once.</source>
        <extracomment>%1 the count the server asks for, %2 the lowest count answered before, %3 the logins given away (more than 10).</extracomment>
        <translation>Der Server fragt nach Zähler %1, aber für diesen Seed wurde Zähler %2 bereits beantwortet. Diese Antwort würde %3 Logins preisgeben: Wer sie sieht, kann die Antworten für jeden höheren Zähler berechnen. Ein gefälschter Server fragt nach einem niedrigen Zähler, um viele Logins auf einmal zu sammeln.</translation>
    </message>
    <message>
        <source>Logins left on this seed after this one: %1. &quot;quillet-cli --init&quot; re-initialises it.</source>
        <extracomment>%1 the logins left (0 to 10). Keep &quot;quillet-cli --init&quot; as it is: it is a command.</extracomment>
        <translation>Verbleibende Logins mit diesem Seed nach diesem: %1. „quillet-cli --init“ initialisiert ihn neu.</translation>
    </message>
    <message>
        <source>Count %1 is above the lowest count answered for this seed (%2). If the server was reset with the same seed and pass phrase, answers already sent are valid again.</source>
        <extracomment>%1 the count the server asks for, %2 the lowest count answered before.</extracomment>
        <translation>Zähler %1 liegt über dem niedrigsten beantworteten Zähler dieses Seeds (%2). Wurde der Server mit demselben Seed und derselben Passphrase zurückgesetzt, gelten bereits gesendete Antworten wieder.</translation>
    </message>
    <message>
        <source>An answer on this seed was given past the skipped-counts warning, so the answers above it were given away. &quot;quillet-cli --init&quot; re-initialises the seed.</source>
        <extracomment>Keep &quot;quillet-cli --init&quot; as it is: it is a command.</extracomment>
        <translation>Eine Antwort auf diesen Seed wurde trotz der Warnung vor übersprungenen Zählern gegeben, daher sind die Antworten darüber preisgegeben. „quillet-cli --init“ initialisiert den Seed neu.</translation>
    </message>
    <message>
        <source>This seed is longer than 16 characters, so the seed book does not keep it.</source>
        <translation>Dieser Seed ist länger als 16 Zeichen, daher behält das Seed-Buch ihn nicht.</translation>
    </message>
    <message>
        <source>The seed book %1 cannot be read (%2); this answer is not checked.</source>
        <extracomment>%1 the seed book&apos;s file, %2 the system&apos;s reason.</extracomment>
        <translation>Das Seed-Buch %1 kann nicht gelesen werden (%2); diese Antwort wird nicht geprüft.</translation>
    </message>
    <message>
        <source>The seed book %1 cannot be written (%2); this answer is not recorded.</source>
        <extracomment>%1 the seed book&apos;s file, %2 the system&apos;s reason.</extracomment>
        <translation>Das Seed-Buch %1 kann nicht geschrieben werden (%2); diese Antwort wird nicht festgehalten.</translation>
    </message>
    <message>
        <source>The seed book %1 is not used: it or its folder is not owned by you or is writable by others.</source>
        <extracomment>%1 the seed book&apos;s file.</extracomment>
        <translation>Das Seed-Buch %1 wird nicht verwendet: Es oder sein Ordner gehört nicht Ihnen oder ist für andere beschreibbar.</translation>
    </message>
    <message>
        <source>The seed book %1 was damaged; %2 lines of it were dropped.</source>
        <extracomment>%1 the seed book&apos;s file, %2 the number of lines dropped.</extracomment>
        <translation>Das Seed-Buch %1 war beschädigt; %2 Zeilen davon wurden verworfen.</translation>
    </message>
    <message>
        <source>The seed book %1 was written by a newer Quillet; it is neither used nor changed.</source>
        <extracomment>%1 the seed book&apos;s file.</extracomment>
        <translation>Das Seed-Buch %1 wurde von einem neueren Quillet geschrieben; es wird weder verwendet noch geändert.</translation>
    </message>
    <message>
        <source>The seed book %1 was started by another Quillet at the same time; this answer is not recorded.</source>
        <extracomment>%1 the seed book&apos;s file.</extracomment>
        <translation>Das Seed-Buch %1 wurde gleichzeitig von einem anderen Quillet angelegt; diese Antwort wird nicht festgehalten.</translation>
    </message>
    <message>
        <source>&amp;Answer anyway</source>
        <translation>&amp;Trotzdem antworten</translation>
    </message>
    <message>
        <source>&amp;Don&apos;t answer</source>
        <translation>&amp;Nicht antworten</translation>
    </message>
    <message>
        <source>Forget every seed Quillet remembers? The next answer on each seed is not checked.</source>
        <translation>Alle Seeds vergessen, die Quillet sich gemerkt hat? Die nächste Antwort auf jeden Seed wird nicht geprüft.</translation>
    </message>
    <message>
        <source>&amp;Forget</source>
        <translation>&amp;Vergessen</translation>
    </message>
    <message>
        <source>&amp;Keep them</source>
        <translation>&amp;Behalten</translation>
    </message>
</context>
<context>
    <name>CSeedExportDlg</name>
    <message>
        <source>Export Seeds</source>
        <translation>Seeds exportieren</translation>
    </message>
    <message>
        <source>Seeds in the &amp;book:</source>
        <translation>Seeds im &amp;Buch:</translation>
    </message>
    <message>
        <source>Include &amp;hosts</source>
        <extracomment>Where each seed was answered (user@host) goes into the lines too.</extracomment>
        <translation>&amp;Hosts einschließen</translation>
    </message>
    <message>
        <source>Include chec&amp;ks (for setting up a new device)</source>
        <translation>&amp;Prüfungen einschließen (zum Einrichten eines neuen Geräts)</translation>
    </message>
    <message>
        <source>The checks narrow a guess at your pass phrase 65,536-fold for anyone who photographs these codes or reads these lines. Include them only to set up a new device: only a seed book that has no checks yet takes them.</source>
        <translation>Die Prüfungen engen das Erraten Ihrer Passphrase um das 65.536-Fache ein, für jeden, der diese Codes fotografiert oder diese Zeilen liest. Schließen Sie sie nur ein, um ein neues Gerät einzurichten: Nur ein Seed-Buch, das noch keine Prüfungen hat, übernimmt sie.</translation>
    </message>
    <message>
        <source>The seed book has no seeds to export.</source>
        <translation>Das Seed-Buch enthält keine Seeds zum Exportieren.</translation>
    </message>
    <message>
        <source>&amp;Previous</source>
        <translation>&amp;Zurück</translation>
    </message>
    <message>
        <source>&amp;Next</source>
        <translation>&amp;Weiter</translation>
    </message>
    <message>
        <source>%1/%2</source>
        <extracomment>The QR code shown and how many there are: &quot;1/3&quot;.</extracomment>
        <translation>%1/%2</translation>
    </message>
    <message>
        <source>QR code %1 of %2</source>
        <extracomment>The name a screen reader gives the picture: %1 the code shown, %2 how many there are.</extracomment>
        <translation>QR-Code %1 von %2</translation>
    </message>
    <message>
        <source>&amp;Lines to import on the other device:</source>
        <translation>Zei&amp;len zum Importieren auf dem anderen Gerät:</translation>
    </message>
    <message>
        <source>&amp;Copy</source>
        <translation>&amp;Kopieren</translation>
    </message>
    <message>
        <source>&amp;Save...</source>
        <translation>&amp;Speichern...</translation>
    </message>
    <message>
        <source>The file %1 cannot be written (%2).</source>
        <extracomment>%1 the file&apos;s name, %2 the system&apos;s reason.</extracomment>
        <translation>Die Datei %1 kann nicht geschrieben werden (%2).</translation>
    </message>
</context>
<context>
    <name>CSeedImportDlg</name>
    <message>
        <source>Import Seeds</source>
        <translation>Seeds importieren</translation>
    </message>
    <message>
        <source>&amp;Paste the lines exported on the other device, or open the file they were saved in:</source>
        <translation>Zeilen vom anderen Gerät hier &amp;einfügen oder die Datei öffnen, in der sie gespeichert wurden:</translation>
    </message>
    <message>
        <source>&amp;Open File...</source>
        <translation>Datei ö&amp;ffnen...</translation>
    </message>
    <message>
        <source>&amp;Import</source>
        <translation>&amp;Importieren</translation>
    </message>
    <message>
        <source>Close</source>
        <translation>Schließen</translation>
    </message>
    <message>
        <source>The file %1 is too large to hold an exported seed book.</source>
        <extracomment>%1 the file&apos;s name.</extracomment>
        <translation>Die Datei %1 ist zu groß für ein exportiertes Seed-Buch.</translation>
    </message>
    <message>
        <source>The file %1 cannot be read (%2).</source>
        <extracomment>%1 the file&apos;s name, %2 the system&apos;s reason.</extracomment>
        <translation>Die Datei %1 kann nicht gelesen werden (%2).</translation>
    </message>
    <message>
        <source>There are no lines of an exported seed book here: they begin with QUILLET-SEEDS.</source>
        <extracomment>Keep &quot;QUILLET-SEEDS&quot; as it is: the lines begin with it.</extracomment>
        <translation>Hier sind keine Zeilen eines exportierten Seed-Buchs: Sie beginnen mit QUILLET-SEEDS.</translation>
    </message>
    <message>
        <source>Lines read: %1. Refused as damaged or dated ahead: %2. Skipped as written by a newer Quillet: %3.</source>
        <extracomment>%1 the lines read, %2 those refused, %3 those of a later version of Quillet.</extracomment>
        <translation>Gelesene Zeilen: %1. Als beschädigt oder vordatiert abgelehnt: %2. Als von einem neueren Quillet geschrieben übersprungen: %3.</translation>
    </message>
    <message>
        <source>Nothing to import: the seed book already has all of it.</source>
        <translation>Nichts zu importieren: Das Seed-Buch enthält schon alles.</translation>
    </message>
    <message>
        <source>Nothing to import: no line could be used.</source>
        <translation>Nichts zu importieren: Keine Zeile war verwendbar.</translation>
    </message>
    <message>
        <source>Make these changes to the seed book?</source>
        <translation>Diese Änderungen am Seed-Buch vornehmen?</translation>
    </message>
    <message>
        <source>...and %1 more (see the details).</source>
        <extracomment>%1 how many more changes are listed under the details.</extracomment>
        <translation>...und %1 weitere (siehe Details).</translation>
    </message>
    <message>
        <source>New seeds left out because the seed book is full: %1.</source>
        <extracomment>%1 how many new seeds do not fit.</extracomment>
        <translation>Neue Seeds, die ausgelassen werden, weil das Seed-Buch voll ist: %1.</translation>
    </message>
    <message>
        <source>The seed book has no checks of pass phrases yet, and takes the ones in these lines.</source>
        <translation>Das Seed-Buch hat noch keine Prüfungen von Passphrasen und übernimmt die aus diesen Zeilen.</translation>
    </message>
    <message>
        <source>%1 %2: new seed, lowest count %3</source>
        <extracomment>%3 the lowest count answered.</extracomment>
        <translation>%1 %2: neuer Seed, niedrigster Zähler %3</translation>
    </message>
    <message>
        <source>%1 %2: %3 → %4</source>
        <extracomment>%3 the lowest count before, %4 after.</extracomment>
        <translation>%1 %2: %3 → %4</translation>
    </message>
    <message>
        <source>%1 %2: started anew, %3 → %4</source>
        <extracomment>%3 the lowest count before, %4 after.</extracomment>
        <translation>%1 %2: neu begonnen, %3 → %4</translation>
    </message>
    <message>
        <source>%1 %2: forgotten</source>
        <translation>%1 %2: vergessen</translation>
    </message>
    <message>
        <source>%1 %2: given away</source>
        <extracomment>Answers above the lowest count were given away on the other device.</extracomment>
        <translation>%1 %2: preisgegeben</translation>
    </message>
</context>
<context>
    <name>CommandBar</name>
    <message>
        <source>Command bar</source>
        <translation>Befehlsleiste</translation>
    </message>
</context>
<context>
    <name>DesktopEntry</name>
    <message>
        <source>One-time password calculator</source>
        <translation>Einmalpasswort-Rechner</translation>
    </message>
    <message>
        <source>Answer one-time-password challenges (otp-md4, otp-md5, otp-sha1, otp-rmd160)</source>
        <translation>Einmalpasswort-Challenges beantworten (otp-md4, otp-md5, otp-sha1, otp-rmd160)</translation>
    </message>
    <message>
        <source>OTP;S/Key;one-time;password;RFC 2289;login;</source>
        <extracomment>Search words, each ending with a semicolon.</extracomment>
        <translation>OTP;S/Key;Einmalpasswort;Passwort;RFC 2289;Anmeldung;Login;</translation>
    </message>
</context>
<context>
    <name>Resources</name>
    <message>
        <source>&amp;Calculate</source>
        <translation>&amp;Berechnen</translation>
    </message>
    <message>
        <source>Method:</source>
        <translation>Verfahren:</translation>
    </message>
    <message>
        <source>Challenge:</source>
        <translation>Challenge:</translation>
    </message>
    <message>
        <source>Password:</source>
        <translation>Passwort:</translation>
    </message>
    <message>
        <source>Result:</source>
        <translation>Ergebnis:</translation>
    </message>
    <message>
        <source>About Quillet</source>
        <translation>Über Quillet</translation>
    </message>
    <message>
        <source>Quillet Version 0.1</source>
        <translation>Quillet Version 0.1</translation>
    </message>
    <message>
        <source>S/Key compatible</source>
        <translation>S/Key-kompatibler</translation>
    </message>
    <message>
        <source>OTP generator.</source>
        <translation>OTP-Generator.</translation>
    </message>
    <message>
        <source>Build %1</source>
        <extracomment>%1 is the version number, 1.0.0.1 for instance.</extracomment>
        <translation>Build %1</translation>
    </message>
    <message>
        <source>&amp;File</source>
        <translation>&amp;Datei</translation>
    </message>
    <message>
        <source>&amp;About Quillet...</source>
        <translation>&amp;Über Quillet...</translation>
    </message>
    <message>
        <source>E&amp;xit</source>
        <translation>&amp;Beenden</translation>
    </message>
    <message>
        <source>&amp;Options</source>
        <translation>&amp;Optionen</translation>
    </message>
    <message>
        <source>&amp;SHA-1 as RFC 2289</source>
        <translation>&amp;SHA-1 wie RFC 2289</translation>
    </message>
    <message>
        <source>Answers otp-sha1 as RFC 2289&apos;s examples do; turn this on when a server refuses the otp-sha1 answers.</source>
        <translation>Beantwortet otp-sha1 wie die Beispiele von RFC 2289; einschalten, wenn ein Server die otp-sha1-Antworten ablehnt.</translation>
    </message>
    <message>
        <source>Co&amp;py</source>
        <translation>&amp;Kopieren</translation>
    </message>
    <message>
        <source>&amp;Remember seeds</source>
        <translation>Seeds &amp;merken</translation>
    </message>
    <message>
        <source>&amp;Forget all seeds...</source>
        <translation>Alle Seeds &amp;vergessen...</translation>
    </message>
    <message>
        <source>Remembers each seed&apos;s lowest count answered and a check of its pass phrase, and asks before a login is wasted or given away.</source>
        <translation>Merkt sich für jeden Seed den niedrigsten beantworteten Zähler und eine Prüfung der Passphrase und fragt, bevor ein Login verschwendet oder preisgegeben wird.</translation>
    </message>
    <message>
        <source>Empties the seed book.</source>
        <translation>Leert das Seed-Buch.</translation>
    </message>
    <message>
        <source>E&amp;xport seeds...</source>
        <translation>Seeds e&amp;xportieren...</translation>
    </message>
    <message>
        <source>&amp;Import seeds...</source>
        <translation>Seeds &amp;importieren...</translation>
    </message>
    <message>
        <source>Shows the seed book as QR codes and lines of text, for another device to import.</source>
        <translation>Zeigt das Seed-Buch als QR-Codes und Textzeilen, damit ein anderes Gerät es importieren kann.</translation>
    </message>
    <message>
        <source>Takes the lowest counts another device exported into the seed book, after showing every change.</source>
        <translation>Übernimmt die niedrigsten Zähler, die ein anderes Gerät exportiert hat, in das Seed-Buch, nachdem jede Änderung gezeigt wurde.</translation>
    </message>
</context>
<context>
    <name>SeedList</name>
    <message>
        <source>Method</source>
        <translation>Methode</translation>
    </message>
    <message>
        <source>Seed</source>
        <translation>Seed</translation>
    </message>
    <message>
        <source>Lowest count</source>
        <translation>Niedrigster Zähler</translation>
    </message>
    <message>
        <source>Logins left</source>
        <translation>Verbleibende Logins</translation>
    </message>
    <message>
        <source>When</source>
        <extracomment>When the seed was last answered.</extracomment>
        <translation>Wann</translation>
    </message>
    <message>
        <source>Host</source>
        <extracomment>Where the seed was last answered: user@host.</extracomment>
        <translation>Host</translation>
    </message>
    <message>
        <source>Given away</source>
        <extracomment>Answers above the lowest count were given away.</extracomment>
        <translation>Preisgegeben</translation>
    </message>
    <message>
        <source>Check confirmed</source>
        <extracomment>The check of the pass phrase was confirmed by a lower count.</extracomment>
        <translation>Prüfung bestätigt</translation>
    </message>
    <message>
        <source>Imported count</source>
        <extracomment>The lowest count came from an imported seed book.</extracomment>
        <translation>Importierter Zähler</translation>
    </message>
    <message>
        <source>Yes</source>
        <translation>Ja</translation>
    </message>
    <message>
        <source>No</source>
        <translation>Nein</translation>
    </message>
    <message>
        <source>No check</source>
        <extracomment>In the column &quot;Check confirmed&quot;: the seed book has no check of this seed&apos;s pass phrase yet.</extracomment>
        <translation>Keine Prüfung</translation>
    </message>
</context>
<context>
    <name>WebApp</name>
    <message>
        <source>The lowest count answered for this seed, %1, came from an imported seed book, not from an answer on this device. Import only seed books you exported yourself.</source>
        <translation>Der niedrigste beantwortete Zähler dieses Seeds, %1, stammt aus einem importierten Seed-Buch, nicht aus einer Antwort auf diesem Gerät. Importieren Sie nur Seed-Bücher, die Sie selbst exportiert haben.</translation>
    </message>
    <message>
        <source>Copy</source>
        <translation>Kopieren</translation>
    </message>
    <message>
        <source>OK</source>
        <translation>OK</translation>
    </message>
    <message>
        <source>The password must not be longer than 65536 characters!</source>
        <translation>Das Passwort darf nicht länger als 65536 Zeichen sein!</translation>
    </message>
    <message>
        <source>An answer on this seed was given past the skipped-counts warning, so the answers above it were given away. &quot;quillet-cli --init&quot; re-initialises the seed.</source>
        <translation>Eine Antwort auf diesen Seed wurde trotz der Warnung vor übersprungenen Zählern gegeben, daher sind die Antworten darüber preisgegeben. „quillet-cli --init“ initialisiert den Seed neu.</translation>
    </message>
    <message>
        <source>Answer anyway</source>
        <translation>Trotzdem antworten</translation>
    </message>
    <message>
        <source>Count %1 is above the lowest count answered for this seed (%2). If the server was reset with the same seed and pass phrase, answers already sent are valid again.</source>
        <translation>Zähler %1 liegt über dem niedrigsten beantworteten Zähler dieses Seeds (%2). Wurde der Server mit demselben Seed und derselben Passphrase zurückgesetzt, gelten bereits gesendete Antworten wieder.</translation>
    </message>
    <message>
        <source>Forget all seeds</source>
        <translation>Alle Seeds vergessen</translation>
    </message>
    <message>
        <source>Logins left on this seed after this one: %1. &quot;quillet-cli --init&quot; re-initialises it.</source>
        <translation>Verbleibende Logins mit diesem Seed nach diesem: %1. „quillet-cli --init“ initialisiert ihn neu.</translation>
    </message>
    <message>
        <source>Remember seeds</source>
        <translation>Seeds merken</translation>
    </message>
    <message>
        <source>The seed book %1 cannot be read (%2); this answer is not checked.</source>
        <translation>Das Seed-Buch %1 kann nicht gelesen werden (%2); diese Antwort wird nicht geprüft.</translation>
    </message>
    <message>
        <source>The seed book %1 cannot be written (%2); this answer is not recorded.</source>
        <translation>Das Seed-Buch %1 kann nicht geschrieben werden (%2); diese Antwort wird nicht festgehalten.</translation>
    </message>
    <message>
        <source>The seed book %1 is too large to read; it is neither used nor changed.</source>
        <translation>Das Seed-Buch %1 ist zu groß zum Lesen; es wird weder verwendet noch geändert.</translation>
    </message>
    <message>
        <source>The seed book %1 was damaged; %2 lines of it were dropped.</source>
        <translation>Das Seed-Buch %1 war beschädigt; %2 Zeilen davon wurden verworfen.</translation>
    </message>
    <message>
        <source>The seed book %1 was written by a newer Quillet; it is neither used nor changed.</source>
        <translation>Das Seed-Buch %1 wurde von einem neueren Quillet geschrieben; es wird weder verwendet noch geändert.</translation>
    </message>
    <message>
        <source>The server asks for count %1, but count %2 was already answered for this seed. This answer would give away %3 logins: whoever sees it can compute the answers for every count above it. A fake server asks for a low count to collect many logins at once.</source>
        <translation>Der Server fragt nach Zähler %1, aber für diesen Seed wurde Zähler %2 bereits beantwortet. Diese Antwort würde %3 Logins preisgeben: Wer sie sieht, kann die Antworten für jeden höheren Zähler berechnen. Ein gefälschter Server fragt nach einem niedrigen Zähler, um viele Logins auf einmal zu sammeln.</translation>
    </message>
    <message>
        <source>This is not the pass phrase you used for this seed before.</source>
        <translation>Das ist nicht die Passphrase, die Sie für diesen Seed zuvor verwendet haben.</translation>
    </message>
    <message>
        <source>This seed is longer than 16 characters, so the seed book does not keep it.</source>
        <translation>Dieser Seed ist länger als 16 Zeichen, daher behält das Seed-Buch ihn nicht.</translation>
    </message>
</context>
<context>
    <name>WebSeedBook</name>
    <message>
        <source>Seed book...</source>
        <translation>Seed-Buch...</translation>
    </message>
    <message>
        <source>This browser may clear the seed book when it runs short of space. To keep a copy, export it: Seed book..., Save as a file.</source>
        <translation>Dieser Browser kann das Seed-Buch löschen, wenn ihm der Speicher knapp wird. Um eine Kopie zu behalten, exportieren Sie es: Seed-Buch..., Als Datei speichern.</translation>
    </message>
    <message>
        <source>Seed book</source>
        <translation>Seed-Buch</translation>
    </message>
    <message>
        <source>Method</source>
        <translation>Verfahren</translation>
    </message>
    <message>
        <source>Seed</source>
        <translation>Seed</translation>
    </message>
    <message>
        <source>Lowest count</source>
        <translation>Niedrigster Zähler</translation>
    </message>
    <message>
        <source>Logins left</source>
        <translation>Verbleibende Logins</translation>
    </message>
    <message>
        <source>When</source>
        <translation>Wann</translation>
    </message>
    <message>
        <source>Host</source>
        <translation>Host</translation>
    </message>
    <message>
        <source>Marks</source>
        <translation>Vermerke</translation>
    </message>
    <message>
        <source>The seed book is empty.</source>
        <translation>Das Seed-Buch ist leer.</translation>
    </message>
    <message>
        <source>Export</source>
        <translation>Exportieren</translation>
    </message>
    <message>
        <source>With hosts (where each seed was answered)</source>
        <translation>Mit Hosts (wo jeder Seed beantwortet wurde)</translation>
    </message>
    <message>
        <source>With checks (only to set up a new device)</source>
        <translation>Mit Prüfwerten (nur zum Einrichten eines neuen Geräts)</translation>
    </message>
    <message>
        <source>A check narrows a guess at your pass phrase 65,536-fold for anyone who photographs the screen. Add the checks only to set up a new device: only a seed book that has no checks yet takes them.</source>
        <translation>Ein Prüfwert grenzt für jeden, der den Bildschirm fotografiert, das Raten Ihrer Passphrase um das 65.536-Fache ein. Fügen Sie die Prüfwerte nur zum Einrichten eines neuen Geräts hinzu: Nur ein Seed-Buch, das noch keine Prüfwerte hat, übernimmt sie.</translation>
    </message>
    <message>
        <source>Lines to export</source>
        <translation>Zu exportierende Zeilen</translation>
    </message>
    <message>
        <source>Save as a file</source>
        <translation>Als Datei speichern</translation>
    </message>
    <message>
        <source>Show QR codes</source>
        <translation>QR-Codes zeigen</translation>
    </message>
    <message>
        <source>Import</source>
        <translation>Importieren</translation>
    </message>
    <message>
        <source>Lines to import:</source>
        <translation>Zu importierende Zeilen:</translation>
    </message>
    <message>
        <source>Import a file...</source>
        <translation>Datei importieren...</translation>
    </message>
    <message>
        <source>Scan QR codes</source>
        <translation>QR-Codes scannen</translation>
    </message>
    <message>
        <source>Import what was read</source>
        <translation>Gelesenes importieren</translation>
    </message>
    <message>
        <source>Close</source>
        <translation>Schließen</translation>
    </message>
    <message>
        <source>%1 codes read</source>
        <translation>%1 Codes gelesen</translation>
    </message>
    <message>
        <source>Lines read: %1.</source>
        <translation>Gelesene Zeilen: %1.</translation>
    </message>
    <message>
        <source>Refused, damaged or dated ahead of this device&apos;s clock: %1.</source>
        <translation>Abgelehnt, beschädigt oder später datiert als die Uhr dieses Geräts: %1.</translation>
    </message>
    <message>
        <source>Of a newer Quillet, skipped: %1.</source>
        <translation>Von einem neueren Quillet, übersprungen: %1.</translation>
    </message>
    <message>
        <source>No lines of a seed book were found.</source>
        <translation>Es wurden keine Zeilen eines Seed-Buchs gefunden.</translation>
    </message>
    <message>
        <source>Nothing to import: the seed book already has all of it.</source>
        <translation>Nichts zu importieren: Das Seed-Buch enthält bereits alles.</translation>
    </message>
    <message>
        <source>Import these changes into the seed book?</source>
        <translation>Diese Änderungen in das Seed-Buch importieren?</translation>
    </message>
    <message>
        <source>%1 %2: new seed, count %3</source>
        <translation>%1 %2: neuer Seed, Zähler %3</translation>
    </message>
    <message>
        <source>%1 %2: %3 → %4</source>
        <translation>%1 %2: %3 → %4</translation>
    </message>
    <message>
        <source>%1 %2: started anew, %3 → %4</source>
        <translation>%1 %2: neu begonnen, %3 → %4</translation>
    </message>
    <message>
        <source>%1 %2: forgotten</source>
        <translation>%1 %2: vergessen</translation>
    </message>
    <message>
        <source>%1 %2: given away</source>
        <translation>%1 %2: preisgegeben</translation>
    </message>
    <message>
        <source>The seed book is full: %1 new seeds were left out.</source>
        <translation>Das Seed-Buch ist voll: %1 neue Seeds wurden ausgelassen.</translation>
    </message>
    <message>
        <source>The checks of these lines are taken: this seed book had none.</source>
        <translation>Die Prüfwerte dieser Zeilen werden übernommen: Dieses Seed-Buch hatte keine.</translation>
    </message>
    <message>
        <source>given away</source>
        <translation>preisgegeben</translation>
    </message>
    <message>
        <source>check confirmed</source>
        <translation>Prüfwert bestätigt</translation>
    </message>
    <message>
        <source>count imported</source>
        <translation>Zähler importiert</translation>
    </message>
    <message>
        <source>The camera cannot be used (%1).</source>
        <translation>Die Kamera kann nicht verwendet werden (%1).</translation>
    </message>
</context>
</TS>
