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
    <message>
        <source>The copy %1 of the seed book is not merged: it is not owned by you, is writable by others or is a link.</source>
        <extracomment>%1 the copy&apos;s path.</extracomment>
        <translation>Die Kopie %1 des Seed-Buchs wird nicht zusammengeführt: Sie gehört nicht Ihnen, ist für andere beschreibbar oder ist ein Link.</translation>
    </message>
    <message>
        <source>The copy %1 of the seed book is not merged: it belongs to another seed book (another salt).</source>
        <extracomment>%1 the copy&apos;s path.</extracomment>
        <translation>Die Kopie %1 des Seed-Buchs wird nicht zusammengeführt: Sie gehört zu einem anderen Seed-Buch (anderes Salt).</translation>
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
    <name>Terminal</name>
    <message>
        <source>for an unknown host (only OpenSSH 8.5 or later names it)</source>
        <translation>für einen unbekannten Host (nur OpenSSH 8.5 oder neuer nennt ihn)</translation>
    </message>
    <message>
        <source>for %1</source>
        <extracomment>%1 the user@host the answer goes to.</extracomment>
        <translation>für %1</translation>
    </message>
    <message>
        <source>The server&apos;s prompt:</source>
        <translation>Die Aufforderung des Servers:</translation>
    </message>
    <message>
        <source>no: nothing was sent</source>
        <extracomment>Said back when a question is answered with anything but yes.</extracomment>
        <translation>nein: es wurde nichts gesendet</translation>
    </message>
    <message>
        <source>Answer anyway?</source>
        <translation>Trotzdem antworten?</translation>
    </message>
    <message>
        <source>Pass phrase for %1: </source>
        <extracomment>%1 the challenge and where the answer goes.</extracomment>
        <translation>Passphrase für %1: </translation>
    </message>
    <message>
        <source>the challenge cannot be answered</source>
        <translation>die Challenge kann nicht beantwortet werden</translation>
    </message>
    <message>
        <source>Allow?</source>
        <translation>Erlauben?</translation>
    </message>
    <message>
        <source>no</source>
        <extracomment>Said back when the question is answered with anything but yes.</extracomment>
        <translation>nein</translation>
    </message>
    <message>
        <source>No challenge in this prompt; it may be shown above on the terminal.
Challenge, as the server shows it (such as otp-md5 498 lo1052): </source>
        <extracomment>Keep &quot;otp-md5 498 lo1052&quot;: it is what a server shows.</extracomment>
        <translation>Keine Challenge in dieser Aufforderung; vielleicht steht sie weiter oben im Terminal.
Challenge, wie der Server sie zeigt (etwa otp-md5 498 lo1052): </translation>
    </message>
    <message>
        <source>that is not one challenge such as otp-md5 498 lo1052</source>
        <translation>das ist nicht genau eine Challenge wie otp-md5 498 lo1052</translation>
    </message>
    <message>
        <source>Text for the server, sent as typed: </source>
        <translation>Text für den Server, wird wie eingegeben gesendet: </translation>
    </message>
    <message>
        <source>Text for %1, sent as typed: </source>
        <extracomment>%1 the user@host the text goes to.</extracomment>
        <translation>Text für %1, wird wie eingegeben gesendet: </translation>
    </message>
    <message>
        <source>this looks like the one-time-password pass phrase; it was not sent</source>
        <translation>das sieht nach der Passphrase der Einmalpasswörter aus; es wurde nicht gesendet</translation>
    </message>
    <message>
        <source>the same as METHOD</source>
        <extracomment>An option&apos;s help in --help: keep the option names, METHOD and the like; no line wider than 55 columns.</extracomment>
        <translation>dasselbe wie METHOD</translation>
    </message>
    <message>
        <source>print the 64-bit value as hex instead of six words</source>
        <translation>den 64-Bit-Wert hexadezimal statt als sechs Wörter
ausgeben</translation>
    </message>
    <message>
        <source>print the RFC 2243 form, &quot;word:...&quot; or &quot;hex:...&quot;</source>
        <translation>die Form nach RFC 2243 ausgeben, „word:...“ oder
„hex:...“</translation>
    </message>
    <message>
        <source>print N responses, COUNT downwards, as &quot;COUNT: RESPONSE&quot;</source>
        <translation>N Antworten ausgeben, von COUNT abwärts, als
„COUNT: ANTWORT“</translation>
    </message>
    <message>
        <source>show no progress line during long work on a terminal</source>
        <translation>bei langer Arbeit keine Fortschrittszeile im Terminal
zeigen</translation>
    </message>
    <message>
        <source>with otp-sha1, fold as RFC 2289&apos;s SHA-1 test vectors do</source>
        <translation>bei otp-sha1 so falten wie die SHA-1-Testvektoren von
RFC 2289</translation>
    </message>
    <message>
        <source>answer even though the seed book refuses: the pass
phrase is not the one used for the seed before, or
more than 10 counts were skipped</source>
        <translation>antworten, obwohl das Seed-Buch ablehnt: die
Passphrase ist nicht die zuvor für den Seed
verwendete, oder mehr als 10 Zähler wurden
übersprungen</translation>
    </message>
    <message>
        <source>neither read nor write the seed book</source>
        <translation>das Seed-Buch weder lesen noch schreiben</translation>
    </message>
    <message>
        <source>print RFC 2243&apos;s re-initialisation, &quot;init-word:...&quot; or
&quot;init-hex:...&quot;: the answer, the new parameters and
the one-time password at the new count</source>
        <translation>die Neuinitialisierung nach RFC 2243 ausgeben,
„init-word:...“ oder „init-hex:...“: die Antwort,
die neuen Parameter und das Einmalpasswort beim
neuen Zähler</translation>
    </message>
    <message>
        <source>with --init: the new method (default: METHOD)</source>
        <translation>mit --init: das neue Verfahren (Standard: METHOD)</translation>
    </message>
    <message>
        <source>with --init: the new count, 1 to 9999 (default: 499)</source>
        <translation>mit --init: der neue Zähler, 1 bis 9999 (Standard:
499)</translation>
    </message>
    <message>
        <source>with --init: the new seed, 1 to 16 letters and digits
(default: a fresh random one)</source>
        <translation>mit --init: der neue Seed, 1 bis 16 Buchstaben und
Ziffern (Standard: ein frischer zufälliger)</translation>
    </message>
    <message>
        <source>print this help and exit</source>
        <translation>diese Hilfe ausgeben und beenden</translation>
    </message>
    <message>
        <source>print the version and exit</source>
        <translation>die Version ausgeben und beenden</translation>
    </message>
    <message>
        <source>Usage: quillet-cli [options] [METHOD] COUNT SEED [ext]
Computes the one-time password for the challenge METHOD COUNT SEED. The pass
phrase is read from the terminal with echo off, or, when standard input is not
a terminal, as the first line of standard input. With --init, the new pass
phrase follows: asked twice on the terminal, or the second line of the input;
empty, it keeps the current one.

  METHOD                otp-md4, otp-md5 (the default), otp-sha1 or otp-rmd160;
                        s/key, as older servers print it, is otp-md4
  COUNT                 the sequence count, 0 to 2147483647
  SEED                  the seed, as the server shows it
  ext                   accepted and ignored, so a challenge can be pasted whole

</source>
        <extracomment>Keep the options, METHOD, COUNT, SEED and ext, the method names and the layout: the words of the second part start in column 25, no line is wider than 79 columns.</extracomment>
        <translation>Aufruf: quillet-cli [Optionen] [METHOD] COUNT SEED [ext]
Berechnet das Einmalpasswort für die Challenge METHOD COUNT SEED. Die
Passphrase wird bei ausgeschaltetem Echo vom Terminal gelesen oder, wenn die
Standardeingabe kein Terminal ist, als erste Zeile der Standardeingabe. Mit
--init folgt die neue Passphrase: zweimal am Terminal abgefragt oder als zweite
Zeile der Eingabe; ist sie leer, bleibt die aktuelle.

  METHOD                otp-md4, otp-md5 (Standard), otp-sha1 oder otp-rmd160;
                        s/key, wie ältere Server es ausgeben, ist otp-md4
  COUNT                 der Zähler der Folge, 0 bis 2147483647
  SEED                  der Seed, wie der Server ihn zeigt
  ext                   angenommen und übergangen, damit sich eine Challenge
                        ganz einfügen lässt

</translation>
    </message>
    <message>
        <source>unknown option &apos;%1&apos;</source>
        <translation>unbekannte Option &apos;%1&apos;</translation>
    </message>
    <message>
        <source>option &apos;%1&apos; takes no value</source>
        <translation>Option &apos;%1&apos; nimmt keinen Wert</translation>
    </message>
    <message>
        <source>option &apos;%1&apos; needs a value</source>
        <translation>Option &apos;%1&apos; braucht einen Wert</translation>
    </message>
    <message>
        <source>the new count must be a decimal integer from 1 to 9999, not &apos;%1&apos;</source>
        <translation>der neue Zähler muss eine Dezimalzahl von 1 bis 9999 sein, nicht &apos;%1&apos;</translation>
    </message>
    <message>
        <source>the new seed must be 1 to 16 letters and digits, not &apos;%1&apos;</source>
        <translation>der neue Seed muss aus 1 bis 16 Buchstaben und Ziffern bestehen, nicht &apos;%1&apos;</translation>
    </message>
    <message>
        <source>N must be a decimal integer from 1 to 2147483647, not &apos;%1&apos;</source>
        <translation>N muss eine Dezimalzahl von 1 bis 2147483647 sein, nicht &apos;%1&apos;</translation>
    </message>
    <message>
        <source>option &apos;%1&apos; cannot be used with --init</source>
        <translation>Option &apos;%1&apos; kann nicht mit --init verwendet werden</translation>
    </message>
    <message>
        <source>option &apos;%1&apos; needs --init</source>
        <translation>Option &apos;%1&apos; braucht --init</translation>
    </message>
    <message>
        <source>two methods given: &apos;%1&apos; and &apos;%2&apos;</source>
        <translation>zwei Verfahren angegeben: &apos;%1&apos; und &apos;%2&apos;</translation>
    </message>
    <message>
        <source>COUNT is missing</source>
        <translation>COUNT fehlt</translation>
    </message>
    <message>
        <source>COUNT must be a decimal integer from 0 to 2147483647, not &apos;%1&apos;</source>
        <translation>COUNT muss eine Dezimalzahl von 0 bis 2147483647 sein, nicht &apos;%1&apos;</translation>
    </message>
    <message>
        <source>SEED is missing</source>
        <translation>SEED fehlt</translation>
    </message>
    <message>
        <source>SEED is empty</source>
        <translation>SEED ist leer</translation>
    </message>
    <message>
        <source>SEED is empty once its white space is trimmed</source>
        <translation>SEED ist leer, sobald der Leerraum entfernt ist</translation>
    </message>
    <message>
        <source>unexpected argument &apos;%1&apos;</source>
        <translation>unerwartetes Argument &apos;%1&apos;</translation>
    </message>
    <message>
        <source>otp-rmd160 cannot be re-initialised: RFC 2243 has no name for it</source>
        <translation>otp-rmd160 kann nicht neu initialisiert werden: RFC 2243 hat keinen Namen dafür</translation>
    </message>
    <message>
        <source>the new seed must differ from the current seed (case does not count)</source>
        <translation>der neue Seed muss sich vom aktuellen Seed unterscheiden (Groß- und Kleinschreibung zählt nicht)</translation>
    </message>
    <message>
        <source>unknown method &apos;%1&apos;; use otp-md4, otp-md5, otp-sha1 or otp-rmd160</source>
        <translation>unbekanntes Verfahren &apos;%1&apos;; verwenden Sie otp-md4, otp-md5, otp-sha1 oder otp-rmd160</translation>
    </message>
    <message>
        <source>Use --force to answer anyway.</source>
        <translation>Mit --force wird trotzdem geantwortet.</translation>
    </message>
    <message>
        <source>note: %1</source>
        <extracomment>%1 a note of the seed book&apos;s.</extracomment>
        <translation>Hinweis: %1</translation>
    </message>
    <message>
        <source>warning: %1</source>
        <extracomment>%1 what went wrong.</extracomment>
        <translation>Warnung: %1</translation>
    </message>
    <message>
        <source>pass phrase</source>
        <extracomment>What was asked, as &quot;no %1&quot;, &quot;the %1 is longer&quot; and &quot;cannot read the %1&quot; name it.</extracomment>
        <translation>Passphrase</translation>
    </message>
    <message>
        <source>the first line</source>
        <extracomment>The line the input ended before, as &quot;the input ended before %2&quot; names it.</extracomment>
        <translation>der ersten Zeile</translation>
    </message>
    <message>
        <source>not enough memory</source>
        <translation>nicht genug Speicher</translation>
    </message>
    <message>
        <source>cannot write the result</source>
        <translation>das Ergebnis kann nicht geschrieben werden</translation>
    </message>
    <message>
        <source>the calculation failed</source>
        <translation>die Berechnung ist fehlgeschlagen</translation>
    </message>
    <message>
        <source>warning: the seed should be 1 to 16 letters and digits (RFC 2289)</source>
        <translation>Warnung: der Seed sollte aus 1 bis 16 Buchstaben und Ziffern bestehen (RFC 2289)</translation>
    </message>
    <message>
        <source>warning: the pass phrase is shorter than 10 characters (RFC 2289)</source>
        <translation>Warnung: die Passphrase ist kürzer als 10 Zeichen (RFC 2289)</translation>
    </message>
    <message>
        <source>no %1: the input ended before %2</source>
        <extracomment>%1 what was asked (&quot;pass phrase&quot;), %2 the line the input ended before (&quot;the first line&quot;).</extracomment>
        <translation>keine %1: die Eingabe endete vor %2</translation>
    </message>
    <message>
        <source>the %1 is longer than %2 bytes</source>
        <extracomment>%1 what was asked (&quot;pass phrase&quot;), %2 the most bytes it may have.</extracomment>
        <translation>die %1 ist länger als %2 Bytes</translation>
    </message>
    <message>
        <source>cannot read the %1</source>
        <extracomment>%1 what was asked (&quot;pass phrase&quot;).</extracomment>
        <translation>die %1 kann nicht gelesen werden</translation>
    </message>
    <message>
        <source>%1% %2/%3 passes, %4, %5 left</source>
        <extracomment>The progress line of a long calculation: %1 the per cent done, %2 the passes done, %3 all passes, %4 the passes per second (&quot;1.5M/s&quot;), %5 the time left (&quot;2 min 05 s&quot;). One short line.</extracomment>
        <translation>%1 % %2/%3 Durchläufe, %4, noch %5</translation>
    </message>
    <message>
        <source>its line</source>
        <extracomment>The line the input ended before, as &quot;the input ended before %2&quot; names it.</extracomment>
        <translation>ihrer Zeile</translation>
    </message>
    <message>
        <source>New pass phrase: </source>
        <translation>Neue Passphrase: </translation>
    </message>
    <message>
        <source>new pass phrase</source>
        <extracomment>What was asked, as &quot;no %1&quot;, &quot;the %1 is longer&quot; and &quot;cannot read the %1&quot; name it.</extracomment>
        <translation>neue Passphrase</translation>
    </message>
    <message>
        <source>the new pass phrase is shorter than 10 characters (RFC 2289)</source>
        <translation>die neue Passphrase ist kürzer als 10 Zeichen (RFC 2289)</translation>
    </message>
    <message>
        <source>New pass phrase again: </source>
        <translation>Neue Passphrase noch einmal: </translation>
    </message>
    <message>
        <source>new pass phrase typed again</source>
        <extracomment>What was asked, as &quot;no %1&quot;, &quot;the %1 is longer&quot; and &quot;cannot read the %1&quot; name it.</extracomment>
        <translation>erneut eingegebene neue Passphrase</translation>
    </message>
    <message>
        <source>the two new pass phrases differ</source>
        <translation>die beiden neuen Passphrasen unterscheiden sich</translation>
    </message>
    <message>
        <source>cannot draw a new seed from the system&apos;s random source</source>
        <translation>aus der Zufallsquelle des Systems kann kein neuer Seed gezogen werden</translation>
    </message>
    <message>
        <source>Usage: quillet-cli run [options] [--] COMMAND [ARG...]
Runs COMMAND in a pseudo-terminal of its own and relays everything both ways.
When COMMAND asks for a one-time password, with a challenge such as
&quot;otp-md5 99 ke1234&quot; at the end of its output and its terminal&apos;s echo off,
Quillet rings the bell. Press Ctrl-\ then, and only then type your pass phrase:
Quillet asks for it, and types the answer into COMMAND followed by Enter.
Ctrl-\ twice sends one Ctrl-\ to COMMAND. With a display, the challenge opens
quillet-askpass&apos;s dialog instead.

  --key KEY             the key that asks: ^X or ctrl-X for a control key
                        (default: ^\)
  --host NAME           where the answers go, for the seed book (default: the
                        command&apos;s name and its first argument, as telnet:router1)
  --no-dialog           ask on the terminal even with a display
  --sha1-rfc-order      with otp-sha1, fold as RFC 2289&apos;s SHA-1 test vectors do
  --no-book             neither read nor write the seed book
  -h, --help            print this help and exit

Exit status: COMMAND&apos;s, or 128 plus the signal that ended it; 2 on bad
input, or without a terminal on standard input.
</source>
        <extracomment>Keep the commands, options, keys and the layout: the words of the second part start in column 25, no line is wider than 79 columns.</extracomment>
        <translation>Aufruf: quillet-cli run [Optionen] [--] COMMAND [ARG...]
Führt COMMAND in einem eigenen Pseudoterminal aus und leitet alles in beide
Richtungen weiter. Fragt COMMAND nach einem Einmalpasswort, mit einer Challenge
wie &quot;otp-md5 99 ke1234&quot; am Ende seiner Ausgabe und ausgeschaltetem Echo seines
Terminals, läutet Quillet die Glocke. Drücken Sie dann Ctrl-\, und erst dann
geben Sie Ihre Passphrase ein: Quillet fragt danach und gibt die Antwort in
COMMAND ein, gefolgt von Enter. Zweimal Ctrl-\ schickt ein Ctrl-\ an COMMAND.
Mit einer grafischen Anzeige öffnet die Challenge stattdessen den Dialog von
quillet-askpass.

  --key KEY             die Taste, die fragt: ^X oder ctrl-X für eine
                        Steuertaste (Standard: ^\)
  --host NAME           wohin die Antworten gehen, für das Seed-Buch (Standard:
                        der Name des Befehls und sein erstes Argument, etwa
                        telnet:router1)
  --no-dialog           auch mit einer grafischen Anzeige im Terminal fragen
  --sha1-rfc-order      bei otp-sha1 so falten wie die SHA-1-Testvektoren von
                        RFC 2289
  --no-book             das Seed-Buch weder lesen noch schreiben
  -h, --help            diese Hilfe ausgeben und beenden

Exit-Status: der von COMMAND oder 128 plus das Signal, das es beendet hat;
2 bei fehlerhafter Eingabe oder ohne Terminal an der Standardeingabe.
</translation>
    </message>
    <message>
        <source>no: nothing was typed</source>
        <extracomment>Said back when a question is answered with anything but yes.</extracomment>
        <translation>nein: es wurde nichts eingegeben</translation>
    </message>
    <message>
        <source>--key takes a control key other than Enter, Tab, Backspace and Escape, as ^] or ctrl-]</source>
        <translation>--key nimmt eine Steuertaste außer Enter, Tab, Backspace und Escape, etwa ^] oder ctrl-]</translation>
    </message>
    <message>
        <source>--host takes a name</source>
        <translation>--host nimmt einen Namen</translation>
    </message>
    <message>
        <source>unknown option %1</source>
        <extracomment>%1 the option as typed.</extracomment>
        <translation>unbekannte Option %1</translation>
    </message>
    <message>
        <source>no command to run (quillet-cli run --help)</source>
        <translation>kein Befehl zum Ausführen (quillet-cli run --help)</translation>
    </message>
    <message>
        <source>%1 answers %2</source>
        <extracomment>The terminal&apos;s title: %1 the key to press (&quot;^\&quot;), %2 the challenge.</extracomment>
        <translation>%1 beantwortet %2</translation>
    </message>
    <message>
        <source>no live challenge in view</source>
        <translation>keine aktuelle Challenge zu sehen</translation>
    </message>
    <message>
        <source>this challenge was answered already; nothing was typed</source>
        <translation>diese Challenge wurde schon beantwortet; es wurde nichts eingegeben</translation>
    </message>
    <message>
        <source>keys were typed to the program since the challenge appeared</source>
        <translation>seit die Challenge erschien, wurden dem Programm Tasten eingegeben</translation>
    </message>
    <message>
        <source>the program printed more since the challenge appeared</source>
        <translation>das Programm hat seit der Challenge weiter ausgegeben</translation>
    </message>
    <message>
        <source>another program is in the foreground now</source>
        <translation>jetzt ist ein anderes Programm im Vordergrund</translation>
    </message>
    <message>
        <source>the program no longer asks for a password (echo is on)</source>
        <translation>das Programm fragt nicht mehr nach einem Passwort (das Echo ist an)</translation>
    </message>
    <message>
        <source>%1; nothing was typed</source>
        <extracomment>%1 what changed since the challenge appeared.</extracomment>
        <translation>%1; es wurde nichts eingegeben</translation>
    </message>
    <message>
        <source>%1 for %2</source>
        <extracomment>%1 the challenge, %2 where the answer goes (a host&apos;s name).</extracomment>
        <translation>%1 für %2</translation>
    </message>
    <message>
        <source>Pass phrase for %1 (Enter alone: nothing): </source>
        <extracomment>%1 the challenge.</extracomment>
        <translation>Passphrase für %1 (nur Enter: nichts): </translation>
    </message>
    <message>
        <source>nothing was typed</source>
        <translation>es wurde nichts eingegeben</translation>
    </message>
    <message>
        <source>the line held an escape character, so it is no pass phrase; nothing was typed</source>
        <translation>die Zeile enthielt ein Escape-Zeichen, ist also keine Passphrase; es wurde nichts eingegeben</translation>
    </message>
    <message>
        <source>the calculation failed; nothing was typed</source>
        <translation>die Berechnung ist fehlgeschlagen; es wurde nichts eingegeben</translation>
    </message>
    <message>
        <source>the answer could not be typed</source>
        <translation>die Antwort konnte nicht eingegeben werden</translation>
    </message>
    <message>
        <source>answered</source>
        <translation>beantwortet</translation>
    </message>
    <message>
        <source>already inside quillet-cli run, which answers there</source>
        <translation>schon innerhalb von quillet-cli run, das dort antwortet</translation>
    </message>
    <message>
        <source>standard input is not a terminal; run is for a person at one</source>
        <translation>die Standardeingabe ist kein Terminal; run ist für einen Menschen an einem</translation>
    </message>
    <message>
        <source>Pass phrase: </source>
        <translation>Passphrase: </translation>
    </message>
    <message>
        <source>nothing to run</source>
        <translation>nichts auszuführen</translation>
    </message>
    <message>
        <source>cannot run %1: %2</source>
        <extracomment>%1 the command, %2 why not.</extracomment>
        <translation>%1 kann nicht ausgeführt werden: %2</translation>
    </message>
    <message>
        <source>another program is relayed already</source>
        <translation>es wird schon ein anderes Programm weitergeleitet</translation>
    </message>
    <message>
        <source>standard input is not a terminal</source>
        <translation>die Standardeingabe ist kein Terminal</translation>
    </message>
    <message>
        <source>no pseudo-terminal: %1</source>
        <extracomment>%1 the system&apos;s reason.</extracomment>
        <translation>kein Pseudoterminal: %1</translation>
    </message>
    <message>
        <source>y</source>
        <extracomment>The short yes word, as in &quot;(y/N, typing hidden)&quot;: typed alone, it answers yes. Lower case, one word.</extracomment>
        <translation>j</translation>
    </message>
    <message>
        <source>yes</source>
        <extracomment>The yes word: typed alone, it answers yes, and it is said back when the answer is yes. Lower case, one word.</extracomment>
        <translation>ja</translation>
    </message>
    <message>
        <source>%1 (y/N, typing hidden)</source>
        <extracomment>%1 the question. &quot;y&quot; is the short yes word, &quot;N&quot; says that anything else is no.</extracomment>
        <translation>%1 (j/N, Eingabe verborgen)</translation>
    </message>
    <message>
        <source>
quillet-cli run [options] [--] COMMAND [ARG...] runs COMMAND and answers the
one-time password it asks for once you press Ctrl-\ (quillet-cli run --help).

quillet-cli book list|export|import|forget lists the seed book, moves it to
another device as lines of text or QR codes, and forgets a seed
(quillet-cli book --help).

The seed book ($XDG_STATE_HOME/quillet/seed-book, by default under
~/.local/state) keeps, for each method and seed, the lowest count answered and
a 16-bit check of the pass phrase. An answer is refused when the pass phrase
fails the check or when it would skip more than 10 counts below the lowest one
answered, unless --force is given; a count of 10 or less, or above the lowest
one answered, comes with a note.

Exit status: 0 on success, 2 on bad input or an answer the seed book refuses,
1 on any other failure. An interrupt (Ctrl-C) ends it as the signal does,
status 130 in the shell.
</source>
        <extracomment>Keep the commands, options, $XDG_STATE_HOME and the paths; no line wider than 79 columns.</extracomment>
        <translation>
quillet-cli run [Optionen] [--] COMMAND [ARG...] führt COMMAND aus und gibt das
Einmalpasswort ein, nach dem es fragt, sobald Sie Ctrl-\ drücken
(quillet-cli run --help).

quillet-cli book list|export|import|forget listet das Seed-Buch, bringt es als
Textzeilen oder QR-Codes auf ein anderes Gerät und vergisst einen Seed
(quillet-cli book --help).

Das Seed-Buch ($XDG_STATE_HOME/quillet/seed-book, standardmäßig unter
~/.local/state) hält für jedes Verfahren und jeden Seed den niedrigsten
beantworteten Zähler und eine 16-Bit-Prüfung der Passphrase. Eine Antwort wird
abgelehnt, wenn die Passphrase die Prüfung nicht besteht oder wenn sie mehr als
10 Zähler unter dem niedrigsten beantworteten überspringen würde, außer mit
--force; ein Zähler von 10 oder weniger oder über dem niedrigsten beantworteten
bringt einen Hinweis.

Exit-Status: 0 bei Erfolg, 2 bei fehlerhafter Eingabe oder einer Antwort, die
das Seed-Buch ablehnt, 1 bei jedem anderen Fehler. Eine Unterbrechung (Ctrl-C)
beendet es, wie das Signal es tut, Status 130 in der Shell.
</translation>
    </message>
    <message>
        <source>Usage: quillet-cli book list
       quillet-cli book export [--qr] [--with-hosts] [--with-checks]
       quillet-cli book import [--yes] [FILE]
       quillet-cli book forget METHOD SEED
Moves the seed book between devices, so that counts answered on one are known
on the others. The book holds no secret; its lines can be imported in any
order, repeated, or only some of them.

  list                  the seeds: lowest count answered, logins left, when,
                        where, and whether given away, confirmed or imported
  export                the book as lines of text on standard output
      --qr              each line as a QR code instead, for a phone to scan
      --with-hosts      with the user@host each seed was last answered for
      --with-checks     with the checks of the pass phrases, only to set up a
                        new device: they narrow a guess at a pass phrase
                        65,536-fold for anyone who sees them
  import                reads exported lines from FILE, or standard input
                        without FILE or with &quot;-&quot; (other text is ignored), shows
                        what they change and asks on the terminal
      --yes             write without asking
  forget                forgets the seed SEED of METHOD (otp-md4, otp-md5,
                        otp-sha1, otp-rmd160 or s/key); an export carries that
  -h, --help            print this help and exit

Exit status: 0 on success; 2 on bad input, or an import with neither --yes
nor a terminal to ask on; 1 on any other failure, an import declined or a
seed the book does not have.
</source>
        <extracomment>Keep the commands, options, METHOD, SEED, FILE and the layout: the words of the second part start in column 25, no line is wider than 79 columns.</extracomment>
        <translation>Aufruf: quillet-cli book list
        quillet-cli book export [--qr] [--with-hosts] [--with-checks]
        quillet-cli book import [--yes] [FILE]
        quillet-cli book forget METHOD SEED
Bringt das Seed-Buch von Gerät zu Gerät, damit auf einem beantwortete Zähler
auf den anderen bekannt sind. Das Buch enthält kein Geheimnis; seine Zeilen
lassen sich in beliebiger Reihenfolge, wiederholt oder nur zum Teil
importieren.

  list                  die Seeds: niedrigster beantworteter Zähler, übrige
                        Logins, wann, wo, und ob preisgegeben, bestätigt oder
                        importiert
  export                das Buch als Textzeilen auf der Standardausgabe
      --qr              stattdessen jede Zeile als QR-Code, für ein Telefon
      --with-hosts      mit dem user@host, für den jeder Seed zuletzt
                        beantwortet wurde
      --with-checks     mit den Prüfwerten der Passphrasen, nur zum Einrichten
                        eines neuen Geräts: sie grenzen das Raten einer
                        Passphrase für jeden, der sie sieht, 65.536-fach ein
  import                liest exportierte Zeilen aus FILE, oder ohne FILE oder
                        mit &quot;-&quot; von der Standardeingabe (anderer Text wird
                        übergangen), zeigt, was sie ändern, und fragt im
                        Terminal
      --yes             ohne zu fragen schreiben
  forget                vergisst den Seed SEED von METHOD (otp-md4, otp-md5,
                        otp-sha1, otp-rmd160 oder s/key); ein Export trägt das
                        weiter
  -h, --help            diese Hilfe ausgeben und beenden

Exit-Status: 0 bei Erfolg; 2 bei fehlerhafter Eingabe oder einem Import ohne
--yes und ohne Terminal zum Fragen; 1 bei jedem anderen Fehler, einem
abgelehnten Import oder einem Seed, den das Buch nicht hat.
</translation>
    </message>
    <message>
        <source>1 line</source>
        <extracomment>One line of an export or an import.</extracomment>
        <translation>1 Zeile</translation>
    </message>
    <message>
        <source>%1 lines</source>
        <extracomment>%1 the lines of an export or an import, more than one.</extracomment>
        <translation>%1 Zeilen</translation>
    </message>
    <message>
        <source>new, lowest count %1</source>
        <extracomment>A change an import makes: %1 the lowest count it brings.</extracomment>
        <translation>neu, niedrigster Zähler %1</translation>
    </message>
    <message>
        <source>started anew, %1 → %2</source>
        <extracomment>A change an import makes: %1 the lowest count before, %2 after.</extracomment>
        <translation>neu begonnen, %1 → %2</translation>
    </message>
    <message>
        <source>forgotten</source>
        <translation>vergessen</translation>
    </message>
    <message>
        <source>answers given away</source>
        <translation>Antworten preisgegeben</translation>
    </message>
    <message>
        <source>the seed book has no folder: neither HOME nor XDG_STATE_HOME is set</source>
        <translation>das Seed-Buch hat keinen Ordner: weder HOME noch XDG_STATE_HOME ist gesetzt</translation>
    </message>
    <message>
        <source>unknown option &apos;%1&apos; (quillet-cli book --help)</source>
        <translation>unbekannte Option &apos;%1&apos; (quillet-cli book --help)</translation>
    </message>
    <message>
        <source>METHOD</source>
        <extracomment>The headings of book list&apos;s columns, in upper case where the language has it.</extracomment>
        <translation>VERFAHREN</translation>
    </message>
    <message>
        <source>SEED</source>
        <translation>SEED</translation>
    </message>
    <message>
        <source>LOWEST</source>
        <translation>NIEDRIGSTER</translation>
    </message>
    <message>
        <source>LEFT</source>
        <translation>ÜBRIG</translation>
    </message>
    <message>
        <source>WHEN</source>
        <translation>WANN</translation>
    </message>
    <message>
        <source>HOST</source>
        <translation>HOST</translation>
    </message>
    <message>
        <source>FLAGS</source>
        <translation>VERMERKE</translation>
    </message>
    <message>
        <source>given away</source>
        <translation>preisgegeben</translation>
    </message>
    <message>
        <source>confirmed</source>
        <translation>bestätigt</translation>
    </message>
    <message>
        <source>imported count</source>
        <translation>Zähler importiert</translation>
    </message>
    <message>
        <source>the seed book %1 has no seeds</source>
        <translation>das Seed-Buch %1 hat keine Seeds</translation>
    </message>
    <message>
        <source>cannot write the list</source>
        <translation>die Liste kann nicht geschrieben werden</translation>
    </message>
    <message>
        <source>the seed book %1 has no seeds: nothing to export</source>
        <translation>das Seed-Buch %1 hat keine Seeds: nichts zu exportieren</translation>
    </message>
    <message>
        <source>warning: these lines hold the checks of your pass phrases. Anyone who photographs or copies them narrows a guess at a pass phrase 65,536-fold. Use --with-checks only to set up a new device: only a seed book that has no checks yet takes them.</source>
        <translation>Warnung: Diese Zeilen enthalten die Prüfwerte Ihrer Passphrasen. Wer sie fotografiert oder kopiert, grenzt das Raten einer Passphrase 65.536-fach ein. Verwenden Sie --with-checks nur, um ein neues Gerät einzurichten: Nur ein Seed-Buch, das noch keine Prüfwerte hat, übernimmt sie.</translation>
    </message>
    <message>
        <source>cannot make a QR code of line %1</source>
        <translation>aus Zeile %1 kann kein QR-Code gemacht werden</translation>
    </message>
    <message>
        <source>cannot write the export</source>
        <translation>der Export kann nicht geschrieben werden</translation>
    </message>
    <message>
        <source>%1 as QR codes: scan each one on the other device, in any order</source>
        <extracomment>%1 the lines (&quot;3 lines&quot;).</extracomment>
        <translation>%1 als QR-Codes: scannen Sie jeden auf dem anderen Gerät, in beliebiger Reihenfolge</translation>
    </message>
    <message>
        <source>%1: import them on the other device (quillet-cli book import), in any order</source>
        <translation>%1: importieren Sie sie auf dem anderen Gerät (quillet-cli book import), in beliebiger Reihenfolge</translation>
    </message>
    <message>
        <source>warning: the codes are %1 columns wide and the terminal %2: widen it or make its font smaller, or a code breaks</source>
        <extracomment>%1 the codes&apos; columns, %2 the terminal&apos;s.</extracomment>
        <translation>Warnung: die Codes sind %1 Spalten breit und das Terminal %2: verbreitern Sie es oder verkleinern Sie die Schrift, sonst zerbricht ein Code</translation>
    </message>
    <message>
        <source>cannot read %1 (%2)</source>
        <extracomment>%1 what was read, %2 the system&apos;s reason.</extracomment>
        <translation>%1 kann nicht gelesen werden (%2)</translation>
    </message>
    <message>
        <source>%1 is larger than 16 MiB, which no export is</source>
        <translation>%1 ist größer als 16 MiB, was kein Export ist</translation>
    </message>
    <message>
        <source>the book takes the checks of the pass phrases from these lines</source>
        <translation>das Buch übernimmt die Prüfwerte der Passphrasen aus diesen Zeilen</translation>
    </message>
    <message>
        <source>warning: the seed book is full (%1 seeds): %2 left out</source>
        <extracomment>%1 the most seeds a book keeps, %2 the seeds left out (&quot;3 new seeds are&quot;).</extracomment>
        <translation>Warnung: das Seed-Buch ist voll (%1 Seeds): %2 ausgelassen</translation>
    </message>
    <message>
        <source>1 new seed is</source>
        <translation>1 neuer Seed wird</translation>
    </message>
    <message>
        <source>%1 new seeds are</source>
        <translation>%1 neue Seeds werden</translation>
    </message>
    <message>
        <source>paste the lines of the export, then press Ctrl-D</source>
        <translation>fügen Sie die Zeilen des Exports ein und drücken Sie dann Ctrl-D</translation>
    </message>
    <message>
        <source>standard input</source>
        <translation>die Standardeingabe</translation>
    </message>
    <message>
        <source>cannot open %1 (%2)</source>
        <extracomment>%1 the file, %2 the system&apos;s reason.</extracomment>
        <translation>%1 kann nicht geöffnet werden (%2)</translation>
    </message>
    <message>
        <source>no seed book lines in the input (they start with QUILLET-SEEDS:)</source>
        <translation>keine Zeilen eines Seed-Buchs in der Eingabe (sie beginnen mit QUILLET-SEEDS:)</translation>
    </message>
    <message>
        <source>read %1 of a seed book</source>
        <extracomment>%1 the lines read (&quot;3 lines&quot;).</extracomment>
        <translation>%1 eines Seed-Buchs gelesen</translation>
    </message>
    <message>
        <source>: %1 taken</source>
        <extracomment>Goes on &quot;read 3 lines of a seed book&quot;: %1 the lines taken.</extracomment>
        <translation>: %1 übernommen</translation>
    </message>
    <message>
        <source>, %1 refused (damaged, or dated ahead of this clock)</source>
        <extracomment>Goes on &quot;...: 2 taken&quot;: %1 the lines refused.</extracomment>
        <translation>, %1 abgelehnt (beschädigt oder später datiert als diese Uhr)</translation>
    </message>
    <message>
        <source>, %1 of a newer Quillet and skipped</source>
        <extracomment>Goes on &quot;...: 2 taken&quot;: %1 the lines skipped.</extracomment>
        <translation>, %1 von einem neueren Quillet und übersprungen</translation>
    </message>
    <message>
        <source>nothing to import: no line could be taken</source>
        <translation>nichts zu importieren: keine Zeile konnte übernommen werden</translation>
    </message>
    <message>
        <source>nothing to import: the seed book already has all of it</source>
        <translation>nichts zu importieren: das Seed-Buch enthält bereits alles</translation>
    </message>
    <message>
        <source>the import changes the seed book %1:</source>
        <translation>der Import ändert das Seed-Buch %1:</translation>
    </message>
    <message>
        <source>no terminal to ask on: nothing was written; use --yes to import all the same</source>
        <translation>kein Terminal zum Fragen: es wurde nichts geschrieben; mit --yes wird trotzdem importiert</translation>
    </message>
    <message>
        <source>Import these changes?</source>
        <translation>Diese Änderungen importieren?</translation>
    </message>
    <message>
        <source>no: nothing was written</source>
        <translation>nein: es wurde nichts geschrieben</translation>
    </message>
    <message>
        <source>imported: %1 written</source>
        <extracomment>%1 the changes (&quot;3 changes&quot;).</extracomment>
        <translation>importiert: %1 geschrieben</translation>
    </message>
    <message>
        <source>1 change</source>
        <translation>1 Änderung</translation>
    </message>
    <message>
        <source>%1 changes</source>
        <translation>%1 Änderungen</translation>
    </message>
    <message>
        <source>METHOD and SEED are needed</source>
        <translation>METHOD und SEED werden gebraucht</translation>
    </message>
    <message>
        <source>the seed book has no %1</source>
        <extracomment>%1 the method and seed.</extracomment>
        <translation>das Seed-Buch hat kein %1</translation>
    </message>
    <message>
        <source>forgot %1; an export carries that to other devices</source>
        <extracomment>%1 the method and seed.</extracomment>
        <translation>%1 vergessen; ein Export trägt das auf andere Geräte</translation>
    </message>
    <message>
        <source>a command is needed: list, export, import or forget (quillet-cli book --help)</source>
        <translation>ein Befehl wird gebraucht: list, export, import oder forget (quillet-cli book --help)</translation>
    </message>
    <message>
        <source>unknown command &apos;%1&apos;; use list, export, import or forget</source>
        <translation>unbekannter Befehl &apos;%1&apos;; verwenden Sie list, export, import oder forget</translation>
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
    <message>
        <source>Seed book...</source>
        <translation>Seed-Buch...</translation>
    </message>
    <message>
        <source>This browser may clear the seed book when it runs short of space. To keep a copy, export it: Seed book..., Save as a file.</source>
        <translation>Dieser Browser kann das Seed-Buch löschen, wenn ihm der Speicher knapp wird. Um eine Kopie zu behalten, exportieren Sie es: Seed-Buch..., Als Datei speichern.</translation>
    </message>
</context>
<context>
    <name>WebSeedBook</name>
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
    <message>
        <source>Copy</source>
        <translation>Kopieren</translation>
    </message>
    <message>
        <source>OK</source>
        <translation>OK</translation>
    </message>
</context>
</TS>
