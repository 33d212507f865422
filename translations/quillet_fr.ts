<?xml version="1.0" encoding="utf-8"?>
<!DOCTYPE TS>
<TS version="2.1" language="fr_FR" sourcelanguage="en">
<context>
    <name>AppStream</name>
    <message>
        <source>Answer one-time-password challenges of the S/Key kind</source>
        <translation>Répondre aux défis de mots de passe à usage unique de type S/Key</translation>
    </message>
</context>
<context>
    <name>Askpass</name>
    <message>
        <source>Cancel</source>
        <translation>Annuler</translation>
    </message>
    <message>
        <source>Quillet: text for the server, sent as typed</source>
        <translation>Quillet&#xa0;: texte pour le serveur, envoyé tel que saisi</translation>
    </message>
    <message>
        <source>Quillet: text for %1, sent as typed</source>
        <translation>Quillet&#xa0;: texte pour %1, envoyé tel que saisi</translation>
    </message>
    <message>
        <source>For:</source>
        <translation>Pour&#xa0;:</translation>
    </message>
    <message>
        <source>Unknown host (only OpenSSH 8.5 or later names it)</source>
        <translation>Hôte inconnu (seul OpenSSH 8.5 ou plus récent l’indique)</translation>
    </message>
    <message>
        <source>(ssh named no user@host)</source>
        <translation>(ssh n’a indiqué aucun user@host)</translation>
    </message>
    <message>
        <source>For</source>
        <translation>Pour</translation>
    </message>
    <message>
        <source>Answers:</source>
        <translation>Répond à&#xa0;:</translation>
    </message>
    <message>
        <source>Answers</source>
        <translation>Répond à</translation>
    </message>
    <message>
        <source>Server&apos;s prompt:</source>
        <translation>Invite du serveur&#xa0;:</translation>
    </message>
    <message>
        <source>Server&apos;s prompt</source>
        <translation>Invite du serveur</translation>
    </message>
    <message>
        <source>The prompt holds no challenge. The server may have shown it in the terminal: type it here.</source>
        <translation>L’invite ne contient aucun défi. Le serveur l’a peut-être affiché dans le terminal&#xa0;: saisissez-le ici.</translation>
    </message>
    <message>
        <source>&amp;Method:</source>
        <translation>&amp;Méthode&#xa0;:</translation>
    </message>
    <message>
        <source>&amp;Challenge:</source>
        <translation>&amp;Défi&#xa0;:</translation>
    </message>
    <message>
        <source>&amp;Text:</source>
        <translation>&amp;Texte&#xa0;:</translation>
    </message>
    <message>
        <source>What you type goes to the host as it stands. It is never used as a pass phrase.</source>
        <translation>Ce que vous saisissez est envoyé tel quel à l’hôte. Ce n’est jamais utilisé comme phrase secrète.</translation>
    </message>
    <message>
        <source>&amp;Show</source>
        <translation>A&amp;fficher</translation>
    </message>
    <message>
        <source>Show the text</source>
        <translation>Afficher le texte</translation>
    </message>
    <message>
        <source>&amp;Pass phrase:</source>
        <translation>&amp;Phrase secrète&#xa0;:</translation>
    </message>
    <message>
        <source>&amp;Answer</source>
        <translation>&amp;Répondre</translation>
    </message>
    <message>
        <source>Answer</source>
        <translation>Répondre</translation>
    </message>
    <message>
        <source>This looks like your one-time-password pass phrase. It was not sent.</source>
        <translation>Cela ressemble à votre phrase secrète de mots de passe à usage unique. Rien n’a été envoyé.</translation>
    </message>
    <message>
        <source>Nothing was answered.</source>
        <translation>Aucune réponse n’a été envoyée.</translation>
    </message>
    <message>
        <source>The server&apos;s prompt is longer than 2 KiB.</source>
        <translation>L’invite du serveur dépasse 2&#xa0;Kio.</translation>
    </message>
    <message>
        <source>The server&apos;s prompt has more than 20 lines.</source>
        <translation>L’invite du serveur a plus de 20&#xa0;lignes.</translation>
    </message>
    <message>
        <source>The server&apos;s prompt holds more than one challenge.</source>
        <translation>L’invite du serveur contient plus d’un défi.</translation>
    </message>
    <message>
        <source>The challenge&apos;s count is larger than 2147483647.</source>
        <translation>Le compteur du défi dépasse 2147483647.</translation>
    </message>
    <message>
        <source>This seed was last answered for %1, not for %2. A compromised host can show you another host&apos;s live challenge.</source>
        <extracomment>%1 the user@host the seed was last answered for, %2 the one this answer would go to.</extracomment>
        <translation>Cette graine a reçu sa dernière réponse pour %1, pas pour %2. Un hôte compromis peut vous montrer le défi en cours d&apos;un autre hôte.</translation>
    </message>
    <message>
        <source>This seed was answered before, and Quillet cannot tell whether it was for the same user@host. A compromised host can show you another host&apos;s live challenge.</source>
        <translation>Cette graine a déjà reçu une réponse, et Quillet ne peut pas dire si c&apos;était pour le même user@host. Un hôte compromis peut vous montrer le défi en cours d&apos;un autre hôte.</translation>
    </message>
    <message>
        <source>Quillet has not answered this seed before, and the server asks for count %1. A fake server asks for a low count to collect many logins at once.</source>
        <extracomment>%1 the count the server asks for (10 or less).</extracomment>
        <translation>Quillet n&apos;a jamais répondu pour cette graine, et le serveur demande le compteur %1. Un faux serveur demande un compteur bas pour récolter de nombreuses connexions d&apos;un coup.</translation>
    </message>
</context>
<context>
    <name>CPendraView</name>
    <message>
        <source>The lowest count answered for this seed, %1, came from an imported seed book, not from an answer on this device. Import only seed books you exported yourself.</source>
        <extracomment>%1 the lowest count, which an import brought.</extracomment>
        <translation>Le plus bas compteur ayant reçu une réponse pour cette graine, %1, vient d’un carnet des graines importé, pas d’une réponse sur cet appareil. N’importez que des carnets des graines que vous avez exportés vous-même.</translation>
    </message>
    <message>
        <source>Challenge must be in the format of [iter] &lt;space&gt; [seed]!</source>
        <extracomment>Keep &quot;[iter] &lt;space&gt; [seed]&quot; as it is: it shows what to type.</extracomment>
        <translation>Le défi doit être au format [iter] &lt;space&gt; [seed]&#xa0;!</translation>
    </message>
    <message>
        <source>Unknown OTP generation method!</source>
        <translation>Méthode de génération OTP inconnue&#xa0;!</translation>
    </message>
    <message>
        <source>Calculating the response...</source>
        <translation>Calcul de la réponse...</translation>
    </message>
    <message>
        <source>Cancel</source>
        <translation>Annuler</translation>
    </message>
    <message>
        <source>This is not the pass phrase you used for this seed before.</source>
        <translation>Ce n&apos;est pas la phrase secrète que vous avez utilisée auparavant pour cette graine.</translation>
    </message>
    <message>
        <source>The server asks for count %1, but count %2 was already answered for this seed. This answer would give away %3 logins: whoever sees it can compute the answers for every count above it. A fake server asks for a low count to collect many logins at once.</source>
        <extracomment>%1 the count the server asks for, %2 the lowest count answered before, %3 the logins given away (more than 10).</extracomment>
        <translation>Le serveur demande le compteur %1, mais le compteur %2 a déjà reçu une réponse pour cette graine. Cette réponse livrerait %3&#xa0;connexions&#xa0;: quiconque la voit peut calculer les réponses de chaque compteur au-dessus. Un faux serveur demande un compteur bas pour récolter de nombreuses connexions d&apos;un coup.</translation>
    </message>
    <message>
        <source>Logins left on this seed after this one: %1. &quot;quillet-cli --init&quot; re-initialises it.</source>
        <extracomment>%1 the logins left (0 to 10). Keep &quot;quillet-cli --init&quot; as it is: it is a command.</extracomment>
        <translation>Connexions restantes sur cette graine après celle-ci&#xa0;: %1. «&#xa0;quillet-cli --init&#xa0;» la réinitialise.</translation>
    </message>
    <message>
        <source>Count %1 is above the lowest count answered for this seed (%2). If the server was reset with the same seed and pass phrase, answers already sent are valid again.</source>
        <extracomment>%1 the count the server asks for, %2 the lowest count answered before.</extracomment>
        <translation>Le compteur %1 est au-dessus du plus bas compteur ayant reçu une réponse pour cette graine (%2). Si le serveur a été réinitialisé avec la même graine et la même phrase secrète, les réponses déjà envoyées sont de nouveau valables.</translation>
    </message>
    <message>
        <source>An answer on this seed was given past the skipped-counts warning, so the answers above it were given away. &quot;quillet-cli --init&quot; re-initialises the seed.</source>
        <extracomment>Keep &quot;quillet-cli --init&quot; as it is: it is a command.</extracomment>
        <translation>Une réponse sur cette graine a été donnée malgré l&apos;avertissement de compteurs sautés, les réponses au-dessus ont donc été livrées. «&#xa0;quillet-cli --init&#xa0;» réinitialise la graine.</translation>
    </message>
    <message>
        <source>This seed is longer than 16 characters, so the seed book does not keep it.</source>
        <translation>Cette graine dépasse 16 caractères, le carnet des graines ne la garde donc pas.</translation>
    </message>
    <message>
        <source>The seed book %1 cannot be read (%2); this answer is not checked.</source>
        <extracomment>%1 the seed book&apos;s file, %2 the system&apos;s reason.</extracomment>
        <translation>Le carnet des graines %1 ne peut pas être lu (%2)&#xa0;; cette réponse n&apos;est pas vérifiée.</translation>
    </message>
    <message>
        <source>The seed book %1 cannot be written (%2); this answer is not recorded.</source>
        <extracomment>%1 the seed book&apos;s file, %2 the system&apos;s reason.</extracomment>
        <translation>Le carnet des graines %1 ne peut pas être écrit (%2)&#xa0;; cette réponse n&apos;est pas enregistrée.</translation>
    </message>
    <message>
        <source>The seed book %1 is not used: it or its folder is not owned by you or is writable by others.</source>
        <extracomment>%1 the seed book&apos;s file.</extracomment>
        <translation>Le carnet des graines %1 n&apos;est pas utilisé&#xa0;: lui ou son dossier ne vous appartient pas ou est modifiable par d&apos;autres.</translation>
    </message>
    <message>
        <source>The seed book %1 was damaged; %2 lines of it were dropped.</source>
        <extracomment>%1 the seed book&apos;s file, %2 the number of lines dropped.</extracomment>
        <translation>Le carnet des graines %1 était endommagé&#xa0;; %2&#xa0;lignes ont été écartées.</translation>
    </message>
    <message>
        <source>The seed book %1 was written by a newer Quillet; it is neither used nor changed.</source>
        <extracomment>%1 the seed book&apos;s file.</extracomment>
        <translation>Le carnet des graines %1 a été écrit par un Quillet plus récent&#xa0;; il n&apos;est ni utilisé ni modifié.</translation>
    </message>
    <message>
        <source>The seed book %1 was started by another Quillet at the same time; this answer is not recorded.</source>
        <extracomment>%1 the seed book&apos;s file.</extracomment>
        <translation>Le carnet des graines %1 a été créé au même moment par un autre Quillet&#xa0;; cette réponse n&apos;est pas enregistrée.</translation>
    </message>
    <message>
        <source>&amp;Answer anyway</source>
        <translation>&amp;Répondre quand même</translation>
    </message>
    <message>
        <source>&amp;Don&apos;t answer</source>
        <translation>&amp;Ne pas répondre</translation>
    </message>
    <message>
        <source>Forget every seed Quillet remembers? The next answer on each seed is not checked.</source>
        <translation>Oublier toutes les graines que Quillet a retenues&#xa0;? La prochaine réponse de chaque graine ne sera pas vérifiée.</translation>
    </message>
    <message>
        <source>&amp;Forget</source>
        <translation>&amp;Oublier</translation>
    </message>
    <message>
        <source>&amp;Keep them</source>
        <translation>&amp;Conserver</translation>
    </message>
    <message>
        <source>The copy %1 of the seed book is not merged: it is not owned by you, is writable by others or is a link.</source>
        <extracomment>%1 the copy&apos;s path.</extracomment>
        <translation>La copie %1 du carnet des graines n’est pas fusionnée : elle ne vous appartient pas, est modifiable par d’autres ou est un lien.</translation>
    </message>
    <message>
        <source>The copy %1 of the seed book is not merged: it belongs to another seed book (another salt).</source>
        <extracomment>%1 the copy&apos;s path.</extracomment>
        <translation>La copie %1 du carnet des graines n’est pas fusionnée : elle appartient à un autre carnet des graines (autre sel).</translation>
    </message>
</context>
<context>
    <name>CSeedExportDlg</name>
    <message>
        <source>Export Seeds</source>
        <translation>Exporter les graines</translation>
    </message>
    <message>
        <source>Seeds in the &amp;book:</source>
        <translation>Graines du &amp;carnet&#xa0;:</translation>
    </message>
    <message>
        <source>Include &amp;hosts</source>
        <extracomment>Where each seed was answered (user@host) goes into the lines too.</extracomment>
        <translation>Inclure les &amp;hôtes</translation>
    </message>
    <message>
        <source>Include chec&amp;ks (for setting up a new device)</source>
        <translation>Inclure les &amp;vérifications (pour configurer un nouvel appareil)</translation>
    </message>
    <message>
        <source>The checks narrow a guess at your pass phrase 65,536-fold for anyone who photographs these codes or reads these lines. Include them only to set up a new device: only a seed book that has no checks yet takes them.</source>
        <translation>Les vérifications réduisent 65&#xa0;536&#xa0;fois la recherche de votre phrase secrète pour quiconque photographie ces codes ou lit ces lignes. Ne les incluez que pour configurer un nouvel appareil&#xa0;: seul un carnet des graines qui n&apos;a encore aucune vérification les prend.</translation>
    </message>
    <message>
        <source>The seed book has no seeds to export.</source>
        <translation>Le carnet des graines n&apos;a aucune graine à exporter.</translation>
    </message>
    <message>
        <source>&amp;Previous</source>
        <translation>&amp;Précédent</translation>
    </message>
    <message>
        <source>&amp;Next</source>
        <translation>&amp;Suivant</translation>
    </message>
    <message>
        <source>%1/%2</source>
        <extracomment>The QR code shown and how many there are: &quot;1/3&quot;.</extracomment>
        <translation>%1/%2</translation>
    </message>
    <message>
        <source>QR code %1 of %2</source>
        <extracomment>The name a screen reader gives the picture: %1 the code shown, %2 how many there are.</extracomment>
        <translation>Code QR %1 sur %2</translation>
    </message>
    <message>
        <source>&amp;Lines to import on the other device:</source>
        <translation>&amp;Lignes à importer sur l&apos;autre appareil&#xa0;:</translation>
    </message>
    <message>
        <source>&amp;Copy</source>
        <translation>C&amp;opier</translation>
    </message>
    <message>
        <source>&amp;Save...</source>
        <translation>&amp;Enregistrer...</translation>
    </message>
    <message>
        <source>The file %1 cannot be written (%2).</source>
        <extracomment>%1 the file&apos;s name, %2 the system&apos;s reason.</extracomment>
        <translation>Le fichier %1 ne peut pas être écrit (%2).</translation>
    </message>
</context>
<context>
    <name>CSeedImportDlg</name>
    <message>
        <source>Import Seeds</source>
        <translation>Importer des graines</translation>
    </message>
    <message>
        <source>&amp;Paste the lines exported on the other device, or open the file they were saved in:</source>
        <translation>&amp;Collez les lignes exportées sur l&apos;autre appareil, ou ouvrez le fichier où elles ont été enregistrées&#xa0;:</translation>
    </message>
    <message>
        <source>&amp;Open File...</source>
        <translation>&amp;Ouvrir un fichier...</translation>
    </message>
    <message>
        <source>&amp;Import</source>
        <translation>&amp;Importer</translation>
    </message>
    <message>
        <source>Close</source>
        <translation>Fermer</translation>
    </message>
    <message>
        <source>The file %1 is too large to hold an exported seed book.</source>
        <extracomment>%1 the file&apos;s name.</extracomment>
        <translation>Le fichier %1 est trop grand pour contenir un carnet des graines exporté.</translation>
    </message>
    <message>
        <source>The file %1 cannot be read (%2).</source>
        <extracomment>%1 the file&apos;s name, %2 the system&apos;s reason.</extracomment>
        <translation>Le fichier %1 ne peut pas être lu (%2).</translation>
    </message>
    <message>
        <source>There are no lines of an exported seed book here: they begin with QUILLET-SEEDS.</source>
        <extracomment>Keep &quot;QUILLET-SEEDS&quot; as it is: the lines begin with it.</extracomment>
        <translation>Il n&apos;y a ici aucune ligne d&apos;un carnet des graines exporté&#xa0;: elles commencent par QUILLET-SEEDS.</translation>
    </message>
    <message>
        <source>Lines read: %1. Refused as damaged or dated ahead: %2. Skipped as written by a newer Quillet: %3.</source>
        <extracomment>%1 the lines read, %2 those refused, %3 those of a later version of Quillet.</extracomment>
        <translation>Lignes lues&#xa0;: %1. Refusées car abîmées ou datées en avance&#xa0;: %2. Ignorées car écrites par un Quillet plus récent&#xa0;: %3.</translation>
    </message>
    <message>
        <source>Nothing to import: the seed book already has all of it.</source>
        <translation>Rien à importer&#xa0;: le carnet des graines a déjà tout.</translation>
    </message>
    <message>
        <source>Nothing to import: no line could be used.</source>
        <translation>Rien à importer&#xa0;: aucune ligne n&apos;a pu servir.</translation>
    </message>
    <message>
        <source>Make these changes to the seed book?</source>
        <translation>Apporter ces modifications au carnet des graines&#xa0;?</translation>
    </message>
    <message>
        <source>...and %1 more (see the details).</source>
        <extracomment>%1 how many more changes are listed under the details.</extracomment>
        <translation>...et %1 de plus (voir les détails).</translation>
    </message>
    <message>
        <source>New seeds left out because the seed book is full: %1.</source>
        <extracomment>%1 how many new seeds do not fit.</extracomment>
        <translation>Nouvelles graines laissées de côté car le carnet des graines est plein&#xa0;: %1.</translation>
    </message>
    <message>
        <source>The seed book has no checks of pass phrases yet, and takes the ones in these lines.</source>
        <translation>Le carnet des graines n&apos;a encore aucune vérification de phrase secrète et prend celles de ces lignes.</translation>
    </message>
    <message>
        <source>%1 %2: new seed, lowest count %3</source>
        <extracomment>%3 the lowest count answered.</extracomment>
        <translation>%1 %2&#xa0;: nouvelle graine, plus bas compteur %3</translation>
    </message>
    <message>
        <source>%1 %2: %3 → %4</source>
        <extracomment>%3 the lowest count before, %4 after.</extracomment>
        <translation>%1 %2&#xa0;: %3 → %4</translation>
    </message>
    <message>
        <source>%1 %2: started anew, %3 → %4</source>
        <extracomment>%3 the lowest count before, %4 after.</extracomment>
        <translation>%1 %2&#xa0;: recommencée, %3 → %4</translation>
    </message>
    <message>
        <source>%1 %2: forgotten</source>
        <translation>%1 %2&#xa0;: oubliée</translation>
    </message>
    <message>
        <source>%1 %2: given away</source>
        <extracomment>Answers above the lowest count were given away on the other device.</extracomment>
        <translation>%1 %2&#xa0;: livrée</translation>
    </message>
</context>
<context>
    <name>CommandBar</name>
    <message>
        <source>Command bar</source>
        <translation>Barre de commandes</translation>
    </message>
</context>
<context>
    <name>DesktopEntry</name>
    <message>
        <source>One-time password calculator</source>
        <translation>Calculateur de mots de passe à usage unique</translation>
    </message>
    <message>
        <source>Answer one-time-password challenges (otp-md4, otp-md5, otp-sha1, otp-rmd160)</source>
        <translation>Répondre aux défis de mots de passe à usage unique (otp-md4, otp-md5, otp-sha1, otp-rmd160)</translation>
    </message>
    <message>
        <source>OTP;S/Key;one-time;password;RFC 2289;login;</source>
        <extracomment>Search words, each ending with a semicolon.</extracomment>
        <translation>OTP;S/Key;usage unique;mot de passe;RFC 2289;connexion;</translation>
    </message>
</context>
<context>
    <name>Resources</name>
    <message>
        <source>&amp;Calculate</source>
        <translation>&amp;Calculer</translation>
    </message>
    <message>
        <source>Method:</source>
        <translation>Méthode&#xa0;:</translation>
    </message>
    <message>
        <source>Challenge:</source>
        <translation>Défi&#xa0;:</translation>
    </message>
    <message>
        <source>Password:</source>
        <translation>Mot de passe&#xa0;:</translation>
    </message>
    <message>
        <source>Result:</source>
        <translation>Résultat&#xa0;:</translation>
    </message>
    <message>
        <source>About Quillet</source>
        <translation>À propos de Quillet</translation>
    </message>
    <message>
        <source>Quillet Version 0.1</source>
        <translation>Quillet version 0.1</translation>
    </message>
    <message>
        <source>S/Key compatible</source>
        <translation>Compatible S/Key</translation>
    </message>
    <message>
        <source>OTP generator.</source>
        <translation>Générateur OTP.</translation>
    </message>
    <message>
        <source>Build %1</source>
        <extracomment>%1 is the version number, 1.0.0.1 for instance.</extracomment>
        <translation>Build %1</translation>
    </message>
    <message>
        <source>&amp;File</source>
        <translation>&amp;Fichier</translation>
    </message>
    <message>
        <source>&amp;About Quillet...</source>
        <translation>À &amp;propos de Quillet...</translation>
    </message>
    <message>
        <source>E&amp;xit</source>
        <translation>&amp;Quitter</translation>
    </message>
    <message>
        <source>&amp;Options</source>
        <translation>&amp;Options</translation>
    </message>
    <message>
        <source>&amp;SHA-1 as RFC 2289</source>
        <translation>&amp;SHA-1 comme la RFC 2289</translation>
    </message>
    <message>
        <source>Answers otp-sha1 as RFC 2289&apos;s examples do; turn this on when a server refuses the otp-sha1 answers.</source>
        <translation>Répond à otp-sha1 comme les exemples de la RFC 2289 ; à activer quand un serveur refuse les réponses otp-sha1.</translation>
    </message>
    <message>
        <source>Co&amp;py</source>
        <translation>Co&amp;pier</translation>
    </message>
    <message>
        <source>&amp;Remember seeds</source>
        <translation>&amp;Mémoriser les graines</translation>
    </message>
    <message>
        <source>&amp;Forget all seeds...</source>
        <translation>&amp;Oublier toutes les graines...</translation>
    </message>
    <message>
        <source>Remembers each seed&apos;s lowest count answered and a check of its pass phrase, and asks before a login is wasted or given away.</source>
        <translation>Retient pour chaque graine le plus bas compteur ayant reçu une réponse et une vérification de sa phrase secrète, et demande avant qu&apos;une connexion soit gâchée ou livrée.</translation>
    </message>
    <message>
        <source>Empties the seed book.</source>
        <translation>Vide le carnet des graines.</translation>
    </message>
    <message>
        <source>E&amp;xport seeds...</source>
        <translation>E&amp;xporter les graines...</translation>
    </message>
    <message>
        <source>&amp;Import seeds...</source>
        <translation>&amp;Importer des graines...</translation>
    </message>
    <message>
        <source>Shows the seed book as QR codes and lines of text, for another device to import.</source>
        <translation>Affiche le carnet des graines en codes QR et en lignes de texte, pour qu&apos;un autre appareil l&apos;importe.</translation>
    </message>
    <message>
        <source>Takes the lowest counts another device exported into the seed book, after showing every change.</source>
        <translation>Reprend dans le carnet des graines les plus bas compteurs qu&apos;un autre appareil a exportés, après avoir montré chaque modification.</translation>
    </message>
</context>
<context>
    <name>SeedList</name>
    <message>
        <source>Method</source>
        <translation>Méthode</translation>
    </message>
    <message>
        <source>Seed</source>
        <translation>Graine</translation>
    </message>
    <message>
        <source>Lowest count</source>
        <translation>Plus bas compteur</translation>
    </message>
    <message>
        <source>Logins left</source>
        <translation>Connexions restantes</translation>
    </message>
    <message>
        <source>When</source>
        <extracomment>When the seed was last answered.</extracomment>
        <translation>Quand</translation>
    </message>
    <message>
        <source>Host</source>
        <extracomment>Where the seed was last answered: user@host.</extracomment>
        <translation>Hôte</translation>
    </message>
    <message>
        <source>Given away</source>
        <extracomment>Answers above the lowest count were given away.</extracomment>
        <translation>Livrée</translation>
    </message>
    <message>
        <source>Check confirmed</source>
        <extracomment>The check of the pass phrase was confirmed by a lower count.</extracomment>
        <translation>Vérification confirmée</translation>
    </message>
    <message>
        <source>Imported count</source>
        <extracomment>The lowest count came from an imported seed book.</extracomment>
        <translation>Compteur importé</translation>
    </message>
    <message>
        <source>Yes</source>
        <translation>Oui</translation>
    </message>
    <message>
        <source>No</source>
        <translation>Non</translation>
    </message>
    <message>
        <source>No check</source>
        <extracomment>In the column &quot;Check confirmed&quot;: the seed book has no check of this seed&apos;s pass phrase yet.</extracomment>
        <translation>Aucune vérification</translation>
    </message>
</context>
<context>
    <name>Terminal</name>
    <message>
        <source>for an unknown host (only OpenSSH 8.5 or later names it)</source>
        <translation>pour un hôte inconnu (seul OpenSSH 8.5 ou plus récent l’indique)</translation>
    </message>
    <message>
        <source>for %1</source>
        <extracomment>%1 the user@host the answer goes to.</extracomment>
        <translation>pour %1</translation>
    </message>
    <message>
        <source>The server&apos;s prompt:</source>
        <translation>L’invite du serveur :</translation>
    </message>
    <message>
        <source>no: nothing was sent</source>
        <extracomment>Said back when a question is answered with anything but yes.</extracomment>
        <translation>non : rien n’a été envoyé</translation>
    </message>
    <message>
        <source>Answer anyway?</source>
        <translation>Répondre quand même ?</translation>
    </message>
    <message>
        <source>Pass phrase for %1: </source>
        <extracomment>%1 the challenge and where the answer goes.</extracomment>
        <translation>Phrase secrète pour %1 : </translation>
    </message>
    <message>
        <source>the challenge cannot be answered</source>
        <translation>il est impossible de répondre au défi</translation>
    </message>
    <message>
        <source>Allow?</source>
        <translation>Autoriser ?</translation>
    </message>
    <message>
        <source>no</source>
        <extracomment>Said back when the question is answered with anything but yes.</extracomment>
        <translation>non</translation>
    </message>
    <message>
        <source>No challenge in this prompt; it may be shown above on the terminal.
Challenge, as the server shows it (such as otp-md5 498 lo1052): </source>
        <extracomment>Keep &quot;otp-md5 498 lo1052&quot;: it is what a server shows.</extracomment>
        <translation>Aucun défi dans cette invite ; il est peut-être affiché plus haut dans le terminal.
Défi, tel que le serveur l’affiche (par exemple otp-md5 498 lo1052) : </translation>
    </message>
    <message>
        <source>that is not one challenge such as otp-md5 498 lo1052</source>
        <translation>ce n’est pas un défi unique comme otp-md5 498 lo1052</translation>
    </message>
    <message>
        <source>Text for the server, sent as typed: </source>
        <translation>Texte pour le serveur, envoyé tel que saisi : </translation>
    </message>
    <message>
        <source>Text for %1, sent as typed: </source>
        <extracomment>%1 the user@host the text goes to.</extracomment>
        <translation>Texte pour %1, envoyé tel que saisi : </translation>
    </message>
    <message>
        <source>this looks like the one-time-password pass phrase; it was not sent</source>
        <translation>cela ressemble à la phrase secrète des mots de passe à usage unique ; rien n’a été envoyé</translation>
    </message>
    <message>
        <source>the same as METHOD</source>
        <extracomment>An option&apos;s help in --help: keep the option names, METHOD and the like; no line wider than 55 columns.</extracomment>
        <translation>identique à METHOD</translation>
    </message>
    <message>
        <source>print the 64-bit value as hex instead of six words</source>
        <translation>afficher la valeur de 64 bits en hexadécimal au lieu
des six mots</translation>
    </message>
    <message>
        <source>print the RFC 2243 form, &quot;word:...&quot; or &quot;hex:...&quot;</source>
        <translation>afficher la forme de la RFC 2243, « word:... » ou
« hex:... »</translation>
    </message>
    <message>
        <source>print N responses, COUNT downwards, as &quot;COUNT: RESPONSE&quot;</source>
        <translation>afficher N réponses, de COUNT en descendant, sous la
forme « COUNT: RÉPONSE »</translation>
    </message>
    <message>
        <source>show no progress line during long work on a terminal</source>
        <translation>ne pas afficher de ligne de progression pendant un
long calcul sur un terminal</translation>
    </message>
    <message>
        <source>with otp-sha1, fold as RFC 2289&apos;s SHA-1 test vectors do</source>
        <translation>avec otp-sha1, replier comme les vecteurs de test
SHA-1 de la RFC 2289</translation>
    </message>
    <message>
        <source>answer even though the seed book refuses: the pass
phrase is not the one used for the seed before, or
more than 10 counts were skipped</source>
        <translation>répondre même si le carnet des graines refuse : la
phrase secrète n’est pas celle utilisée auparavant
pour la graine, ou plus de 10 compteurs ont été
sautés</translation>
    </message>
    <message>
        <source>neither read nor write the seed book</source>
        <translation>ni lire ni écrire le carnet des graines</translation>
    </message>
    <message>
        <source>print RFC 2243&apos;s re-initialisation, &quot;init-word:...&quot; or
&quot;init-hex:...&quot;: the answer, the new parameters and
the one-time password at the new count</source>
        <translation>afficher la réinitialisation de la RFC 2243,
« init-word:... » ou « init-hex:... » : la réponse,
les nouveaux paramètres et le mot de passe à usage
unique au nouveau compteur</translation>
    </message>
    <message>
        <source>with --init: the new method (default: METHOD)</source>
        <translation>avec --init : la nouvelle méthode (par défaut :
METHOD)</translation>
    </message>
    <message>
        <source>with --init: the new count, 1 to 9999 (default: 499)</source>
        <translation>avec --init : le nouveau compteur, de 1 à 9999 (par
défaut : 499)</translation>
    </message>
    <message>
        <source>with --init: the new seed, 1 to 16 letters and digits
(default: a fresh random one)</source>
        <translation>avec --init : la nouvelle graine, de 1 à 16 lettres
et chiffres (par défaut : une nouvelle, au hasard)</translation>
    </message>
    <message>
        <source>print this help and exit</source>
        <translation>afficher cette aide et quitter</translation>
    </message>
    <message>
        <source>print the version and exit</source>
        <translation>afficher la version et quitter</translation>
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
        <translation>Usage : quillet-cli [options] [METHOD] COUNT SEED [ext]
Calcule le mot de passe à usage unique pour le défi METHOD COUNT SEED. La
phrase secrète est lue sur le terminal sans écho ou, quand l’entrée standard
n’est pas un terminal, comme première ligne de l’entrée standard. Avec --init,
la nouvelle phrase secrète suit : demandée deux fois sur le terminal, ou en
deuxième ligne de l’entrée ; vide, elle garde l’actuelle.

  METHOD                otp-md4, otp-md5 (par défaut), otp-sha1 ou otp-rmd160 ;
                        s/key, tel que l’affichent d’anciens serveurs, est
                        otp-md4
  COUNT                 le compteur de la séquence, de 0 à 2147483647
  SEED                  la graine, telle que le serveur l’affiche
  ext                   accepté et ignoré, pour qu’un défi puisse être collé
                        en entier

</translation>
    </message>
    <message>
        <source>unknown option &apos;%1&apos;</source>
        <translation>option inconnue &apos;%1&apos;</translation>
    </message>
    <message>
        <source>option &apos;%1&apos; takes no value</source>
        <translation>l’option &apos;%1&apos; ne prend pas de valeur</translation>
    </message>
    <message>
        <source>option &apos;%1&apos; needs a value</source>
        <translation>l’option &apos;%1&apos; demande une valeur</translation>
    </message>
    <message>
        <source>the new count must be a decimal integer from 1 to 9999, not &apos;%1&apos;</source>
        <translation>le nouveau compteur doit être un entier décimal de 1 à 9999, pas &apos;%1&apos;</translation>
    </message>
    <message>
        <source>the new seed must be 1 to 16 letters and digits, not &apos;%1&apos;</source>
        <translation>la nouvelle graine doit avoir de 1 à 16 lettres et chiffres, pas &apos;%1&apos;</translation>
    </message>
    <message>
        <source>N must be a decimal integer from 1 to 2147483647, not &apos;%1&apos;</source>
        <translation>N doit être un entier décimal de 1 à 2147483647, pas &apos;%1&apos;</translation>
    </message>
    <message>
        <source>option &apos;%1&apos; cannot be used with --init</source>
        <translation>l’option &apos;%1&apos; ne peut pas être utilisée avec --init</translation>
    </message>
    <message>
        <source>option &apos;%1&apos; needs --init</source>
        <translation>l’option &apos;%1&apos; demande --init</translation>
    </message>
    <message>
        <source>two methods given: &apos;%1&apos; and &apos;%2&apos;</source>
        <translation>deux méthodes données : &apos;%1&apos; et &apos;%2&apos;</translation>
    </message>
    <message>
        <source>COUNT is missing</source>
        <translation>COUNT manque</translation>
    </message>
    <message>
        <source>COUNT must be a decimal integer from 0 to 2147483647, not &apos;%1&apos;</source>
        <translation>COUNT doit être un entier décimal de 0 à 2147483647, pas &apos;%1&apos;</translation>
    </message>
    <message>
        <source>SEED is missing</source>
        <translation>SEED manque</translation>
    </message>
    <message>
        <source>SEED is empty</source>
        <translation>SEED est vide</translation>
    </message>
    <message>
        <source>SEED is empty once its white space is trimmed</source>
        <translation>SEED est vide une fois ses espaces retirés</translation>
    </message>
    <message>
        <source>unexpected argument &apos;%1&apos;</source>
        <translation>argument inattendu &apos;%1&apos;</translation>
    </message>
    <message>
        <source>otp-rmd160 cannot be re-initialised: RFC 2243 has no name for it</source>
        <translation>otp-rmd160 ne peut pas être réinitialisé : la RFC 2243 ne le nomme pas</translation>
    </message>
    <message>
        <source>the new seed must differ from the current seed (case does not count)</source>
        <translation>la nouvelle graine doit différer de la graine actuelle (la casse ne compte pas)</translation>
    </message>
    <message>
        <source>unknown method &apos;%1&apos;; use otp-md4, otp-md5, otp-sha1 or otp-rmd160</source>
        <translation>méthode inconnue &apos;%1&apos; ; utilisez otp-md4, otp-md5, otp-sha1 ou otp-rmd160</translation>
    </message>
    <message>
        <source>Use --force to answer anyway.</source>
        <translation>Utilisez --force pour répondre quand même.</translation>
    </message>
    <message>
        <source>note: %1</source>
        <extracomment>%1 a note of the seed book&apos;s.</extracomment>
        <translation>remarque : %1</translation>
    </message>
    <message>
        <source>warning: %1</source>
        <extracomment>%1 what went wrong.</extracomment>
        <translation>avertissement : %1</translation>
    </message>
    <message>
        <source>pass phrase</source>
        <extracomment>What was asked, as &quot;no %1&quot;, &quot;the %1 is longer&quot; and &quot;cannot read the %1&quot; name it.</extracomment>
        <translation>phrase secrète</translation>
    </message>
    <message>
        <source>the first line</source>
        <extracomment>The line the input ended before, as &quot;the input ended before %2&quot; names it.</extracomment>
        <translation>la première ligne</translation>
    </message>
    <message>
        <source>not enough memory</source>
        <translation>mémoire insuffisante</translation>
    </message>
    <message>
        <source>cannot write the result</source>
        <translation>impossible d’écrire le résultat</translation>
    </message>
    <message>
        <source>the calculation failed</source>
        <translation>le calcul a échoué</translation>
    </message>
    <message>
        <source>warning: the seed should be 1 to 16 letters and digits (RFC 2289)</source>
        <translation>avertissement : la graine devrait avoir de 1 à 16 lettres et chiffres (RFC 2289)</translation>
    </message>
    <message>
        <source>warning: the pass phrase is shorter than 10 characters (RFC 2289)</source>
        <translation>avertissement : la phrase secrète fait moins de 10 caractères (RFC 2289)</translation>
    </message>
    <message>
        <source>no %1: the input ended before %2</source>
        <extracomment>%1 what was asked (&quot;pass phrase&quot;), %2 the line the input ended before (&quot;the first line&quot;).</extracomment>
        <translation>pas de %1 : l’entrée s’est terminée avant %2</translation>
    </message>
    <message>
        <source>the %1 is longer than %2 bytes</source>
        <extracomment>%1 what was asked (&quot;pass phrase&quot;), %2 the most bytes it may have.</extracomment>
        <translation>la %1 dépasse %2 octets</translation>
    </message>
    <message>
        <source>cannot read the %1</source>
        <extracomment>%1 what was asked (&quot;pass phrase&quot;).</extracomment>
        <translation>impossible de lire la %1</translation>
    </message>
    <message>
        <source>%1% %2/%3 passes, %4, %5 left</source>
        <extracomment>The progress line of a long calculation: %1 the per cent done, %2 the passes done, %3 all passes, %4 the passes per second (&quot;1.5M/s&quot;), %5 the time left (&quot;2 min 05 s&quot;). One short line.</extracomment>
        <translation>%1 % %2/%3 passes, %4, reste %5</translation>
    </message>
    <message>
        <source>its line</source>
        <extracomment>The line the input ended before, as &quot;the input ended before %2&quot; names it.</extracomment>
        <translation>sa ligne</translation>
    </message>
    <message>
        <source>New pass phrase: </source>
        <translation>Nouvelle phrase secrète : </translation>
    </message>
    <message>
        <source>new pass phrase</source>
        <extracomment>What was asked, as &quot;no %1&quot;, &quot;the %1 is longer&quot; and &quot;cannot read the %1&quot; name it.</extracomment>
        <translation>nouvelle phrase secrète</translation>
    </message>
    <message>
        <source>the new pass phrase is shorter than 10 characters (RFC 2289)</source>
        <translation>la nouvelle phrase secrète fait moins de 10 caractères (RFC 2289)</translation>
    </message>
    <message>
        <source>New pass phrase again: </source>
        <translation>Nouvelle phrase secrète, à nouveau : </translation>
    </message>
    <message>
        <source>new pass phrase typed again</source>
        <extracomment>What was asked, as &quot;no %1&quot;, &quot;the %1 is longer&quot; and &quot;cannot read the %1&quot; name it.</extracomment>
        <translation>nouvelle phrase secrète saisie à nouveau</translation>
    </message>
    <message>
        <source>the two new pass phrases differ</source>
        <translation>les deux nouvelles phrases secrètes diffèrent</translation>
    </message>
    <message>
        <source>cannot draw a new seed from the system&apos;s random source</source>
        <translation>impossible de tirer une nouvelle graine de la source aléatoire du système</translation>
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
        <translation>Usage : quillet-cli run [options] [--] COMMAND [ARG...]
Lance COMMAND dans un pseudo-terminal à lui et relaie tout dans les deux sens.
Quand COMMAND demande un mot de passe à usage unique, avec un défi comme
« otp-md5 99 ke1234 » à la fin de sa sortie et l’écho de son terminal coupé,
Quillet fait sonner la cloche. Appuyez alors sur Ctrl-\, et seulement ensuite
saisissez votre phrase secrète : Quillet la demande et saisit la réponse dans
COMMAND, suivie d’Entrée. Ctrl-\ deux fois envoie un Ctrl-\ à COMMAND. Avec un
affichage graphique, le défi ouvre plutôt la boîte de dialogue de
quillet-askpass.

  --key KEY             la touche qui demande : ^X ou ctrl-X pour une touche de
                        contrôle (par défaut : ^\)
  --host NAME           où vont les réponses, pour le carnet des graines (par
                        défaut : le nom de la commande et son premier argument,
                        comme telnet:router1)
  --no-dialog           demander sur le terminal même avec un affichage
  --sha1-rfc-order      avec otp-sha1, replier comme les vecteurs de test SHA-1
                        de la RFC 2289
  --no-book             ni lire ni écrire le carnet des graines
  -h, --help            afficher cette aide et quitter

Code de sortie : celui de COMMAND, ou 128 plus le signal qui l’a terminé ; 2
pour une entrée incorrecte, ou sans terminal sur l’entrée standard.
</translation>
    </message>
    <message>
        <source>no: nothing was typed</source>
        <extracomment>Said back when a question is answered with anything but yes.</extracomment>
        <translation>non : rien n’a été saisi</translation>
    </message>
    <message>
        <source>--key takes a control key other than Enter, Tab, Backspace and Escape, as ^] or ctrl-]</source>
        <translation>--key prend une touche de contrôle autre qu’Entrée, Tab, Retour arrière et Échap, comme ^] ou ctrl-]</translation>
    </message>
    <message>
        <source>--host takes a name</source>
        <translation>--host prend un nom</translation>
    </message>
    <message>
        <source>unknown option %1</source>
        <extracomment>%1 the option as typed.</extracomment>
        <translation>option inconnue %1</translation>
    </message>
    <message>
        <source>no command to run (quillet-cli run --help)</source>
        <translation>aucune commande à lancer (quillet-cli run --help)</translation>
    </message>
    <message>
        <source>%1 answers %2</source>
        <extracomment>The terminal&apos;s title: %1 the key to press (&quot;^\&quot;), %2 the challenge.</extracomment>
        <translation>%1 répond à %2</translation>
    </message>
    <message>
        <source>no live challenge in view</source>
        <translation>aucun défi en cours à l’écran</translation>
    </message>
    <message>
        <source>this challenge was answered already; nothing was typed</source>
        <translation>ce défi a déjà reçu une réponse ; rien n’a été saisi</translation>
    </message>
    <message>
        <source>keys were typed to the program since the challenge appeared</source>
        <translation>des touches ont été saisies dans le programme depuis l’apparition du défi</translation>
    </message>
    <message>
        <source>the program printed more since the challenge appeared</source>
        <translation>le programme a affiché davantage depuis l’apparition du défi</translation>
    </message>
    <message>
        <source>another program is in the foreground now</source>
        <translation>un autre programme est maintenant au premier plan</translation>
    </message>
    <message>
        <source>the program no longer asks for a password (echo is on)</source>
        <translation>le programme ne demande plus de mot de passe (l’écho est activé)</translation>
    </message>
    <message>
        <source>%1; nothing was typed</source>
        <extracomment>%1 what changed since the challenge appeared.</extracomment>
        <translation>%1 ; rien n’a été saisi</translation>
    </message>
    <message>
        <source>%1 for %2</source>
        <extracomment>%1 the challenge, %2 where the answer goes (a host&apos;s name).</extracomment>
        <translation>%1 pour %2</translation>
    </message>
    <message>
        <source>Pass phrase for %1 (Enter alone: nothing): </source>
        <extracomment>%1 the challenge.</extracomment>
        <translation>Phrase secrète pour %1 (Entrée seule : rien) : </translation>
    </message>
    <message>
        <source>nothing was typed</source>
        <translation>rien n’a été saisi</translation>
    </message>
    <message>
        <source>the line held an escape character, so it is no pass phrase; nothing was typed</source>
        <translation>la ligne contenait un caractère d’échappement, ce n’est donc pas une phrase secrète ; rien n’a été saisi</translation>
    </message>
    <message>
        <source>the calculation failed; nothing was typed</source>
        <translation>le calcul a échoué ; rien n’a été saisi</translation>
    </message>
    <message>
        <source>the answer could not be typed</source>
        <translation>la réponse n’a pas pu être saisie</translation>
    </message>
    <message>
        <source>answered</source>
        <translation>répondu</translation>
    </message>
    <message>
        <source>already inside quillet-cli run, which answers there</source>
        <translation>déjà dans quillet-cli run, qui y répond</translation>
    </message>
    <message>
        <source>standard input is not a terminal; run is for a person at one</source>
        <translation>l’entrée standard n’est pas un terminal ; run est fait pour une personne devant un terminal</translation>
    </message>
    <message>
        <source>Pass phrase: </source>
        <translation>Phrase secrète : </translation>
    </message>
    <message>
        <source>nothing to run</source>
        <translation>rien à lancer</translation>
    </message>
    <message>
        <source>cannot run %1: %2</source>
        <extracomment>%1 the command, %2 why not.</extracomment>
        <translation>impossible de lancer %1 : %2</translation>
    </message>
    <message>
        <source>another program is relayed already</source>
        <translation>un autre programme est déjà relayé</translation>
    </message>
    <message>
        <source>standard input is not a terminal</source>
        <translation>l’entrée standard n’est pas un terminal</translation>
    </message>
    <message>
        <source>no pseudo-terminal: %1</source>
        <extracomment>%1 the system&apos;s reason.</extracomment>
        <translation>pas de pseudo-terminal : %1</translation>
    </message>
    <message>
        <source>y</source>
        <extracomment>The short yes word, as in &quot;(y/N, typing hidden)&quot;: typed alone, it answers yes. Lower case, one word.</extracomment>
        <translation>o</translation>
    </message>
    <message>
        <source>yes</source>
        <extracomment>The yes word: typed alone, it answers yes, and it is said back when the answer is yes. Lower case, one word.</extracomment>
        <translation>oui</translation>
    </message>
    <message>
        <source>%1 (y/N, typing hidden)</source>
        <extracomment>%1 the question. &quot;y&quot; is the short yes word, &quot;N&quot; says that anything else is no.</extracomment>
        <translation>%1 (o/N, saisie masquée)</translation>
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
quillet-cli run [options] [--] COMMAND [ARG...] lance COMMAND et répond au
mot de passe à usage unique qu’il demande dès que vous appuyez sur Ctrl-\
(quillet-cli run --help).

quillet-cli book list|export|import|forget liste le carnet des graines, le
transfère sur un autre appareil en lignes de texte ou en codes QR, et oublie
une graine (quillet-cli book --help).

Le carnet des graines ($XDG_STATE_HOME/quillet/seed-book, par défaut sous
~/.local/state) garde, pour chaque méthode et graine, le plus bas compteur
répondu et un contrôle sur 16 bits de la phrase secrète. Une réponse est
refusée quand la phrase secrète échoue au contrôle ou quand elle sauterait plus
de 10 compteurs sous le plus bas répondu, sauf avec --force ; un compteur de 10
ou moins, ou au-dessus du plus bas répondu, s’accompagne d’une remarque.

Code de sortie : 0 en cas de succès, 2 pour une entrée incorrecte ou une
réponse que le carnet des graines refuse, 1 pour tout autre échec. Une
interruption (Ctrl-C) le termine comme le fait le signal, code 130 dans le
shell.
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
        <translation>Usage : quillet-cli book list
        quillet-cli book export [--qr] [--with-hosts] [--with-checks]
        quillet-cli book import [--yes] [FILE]
        quillet-cli book forget METHOD SEED
Transfère le carnet des graines entre appareils, pour que les compteurs
répondus sur l’un soient connus des autres. Le carnet ne contient aucun
secret ; ses lignes peuvent être importées dans n’importe quel ordre,
répétées, ou seulement certaines.

  list                  les graines : plus bas compteur répondu, connexions
                        restantes, quand, où, et si livrée, confirmée ou
                        importée
  export                le carnet en lignes de texte sur la sortie standard
      --qr              chaque ligne en code QR à la place, pour un téléphone
      --with-hosts      avec le user@host pour lequel chaque graine a reçu sa
                        dernière réponse
      --with-checks     avec les contrôles des phrases secrètes, seulement pour
                        configurer un nouvel appareil : ils réduisent 65 536
                        fois les essais pour deviner une phrase secrète pour
                        quiconque les voit
  import                lit les lignes exportées depuis FILE, ou l’entrée
                        standard sans FILE ou avec &quot;-&quot; (tout autre texte est
                        ignoré), montre ce qu’elles changent et demande sur le
                        terminal
      --yes             écrire sans demander
  forget                oublie la graine SEED de METHOD (otp-md4, otp-md5,
                        otp-sha1, otp-rmd160 ou s/key) ; un export le transmet
  -h, --help            afficher cette aide et quitter

Code de sortie : 0 en cas de succès ; 2 pour une entrée incorrecte, ou un
import sans --yes ni terminal où demander ; 1 pour tout autre échec, un import
refusé ou une graine que le carnet n’a pas.
</translation>
    </message>
    <message>
        <source>1 line</source>
        <extracomment>One line of an export or an import.</extracomment>
        <translation>1 ligne</translation>
    </message>
    <message>
        <source>%1 lines</source>
        <extracomment>%1 the lines of an export or an import, more than one.</extracomment>
        <translation>%1 lignes</translation>
    </message>
    <message>
        <source>new, lowest count %1</source>
        <extracomment>A change an import makes: %1 the lowest count it brings.</extracomment>
        <translation>nouvelle, plus bas compteur %1</translation>
    </message>
    <message>
        <source>started anew, %1 → %2</source>
        <extracomment>A change an import makes: %1 the lowest count before, %2 after.</extracomment>
        <translation>recommencée, %1 → %2</translation>
    </message>
    <message>
        <source>forgotten</source>
        <translation>oubliée</translation>
    </message>
    <message>
        <source>answers given away</source>
        <translation>réponses livrées</translation>
    </message>
    <message>
        <source>the seed book has no folder: neither HOME nor XDG_STATE_HOME is set</source>
        <translation>le carnet des graines n’a pas de dossier : ni HOME ni XDG_STATE_HOME n’est défini</translation>
    </message>
    <message>
        <source>unknown option &apos;%1&apos; (quillet-cli book --help)</source>
        <translation>option inconnue &apos;%1&apos; (quillet-cli book --help)</translation>
    </message>
    <message>
        <source>METHOD</source>
        <extracomment>The headings of book list&apos;s columns, in upper case where the language has it.</extracomment>
        <translation>MÉTHODE</translation>
    </message>
    <message>
        <source>SEED</source>
        <translation>GRAINE</translation>
    </message>
    <message>
        <source>LOWEST</source>
        <translation>PLUS BAS</translation>
    </message>
    <message>
        <source>LEFT</source>
        <translation>RESTANT</translation>
    </message>
    <message>
        <source>WHEN</source>
        <translation>QUAND</translation>
    </message>
    <message>
        <source>HOST</source>
        <translation>HÔTE</translation>
    </message>
    <message>
        <source>FLAGS</source>
        <translation>MARQUES</translation>
    </message>
    <message>
        <source>given away</source>
        <translation>livrée</translation>
    </message>
    <message>
        <source>confirmed</source>
        <translation>confirmée</translation>
    </message>
    <message>
        <source>imported count</source>
        <translation>compteur importé</translation>
    </message>
    <message>
        <source>the seed book %1 has no seeds</source>
        <translation>le carnet des graines %1 n’a aucune graine</translation>
    </message>
    <message>
        <source>cannot write the list</source>
        <translation>impossible d’écrire la liste</translation>
    </message>
    <message>
        <source>the seed book %1 has no seeds: nothing to export</source>
        <translation>le carnet des graines %1 n’a aucune graine : rien à exporter</translation>
    </message>
    <message>
        <source>warning: these lines hold the checks of your pass phrases. Anyone who photographs or copies them narrows a guess at a pass phrase 65,536-fold. Use --with-checks only to set up a new device: only a seed book that has no checks yet takes them.</source>
        <translation>avertissement : ces lignes contiennent les contrôles de vos phrases secrètes. Quiconque les photographie ou les copie réduit 65 536 fois les essais pour deviner une phrase secrète. N’utilisez --with-checks que pour configurer un nouvel appareil : seul un carnet des graines qui n’a pas encore de contrôles les prend.</translation>
    </message>
    <message>
        <source>cannot make a QR code of line %1</source>
        <translation>impossible de faire un code QR de la ligne %1</translation>
    </message>
    <message>
        <source>cannot write the export</source>
        <translation>impossible d’écrire l’export</translation>
    </message>
    <message>
        <source>%1 as QR codes: scan each one on the other device, in any order</source>
        <extracomment>%1 the lines (&quot;3 lines&quot;).</extracomment>
        <translation>%1 en codes QR : scannez chacun sur l’autre appareil, dans n’importe quel ordre</translation>
    </message>
    <message>
        <source>%1: import them on the other device (quillet-cli book import), in any order</source>
        <translation>%1 : importez-les sur l’autre appareil (quillet-cli book import), dans n’importe quel ordre</translation>
    </message>
    <message>
        <source>warning: the codes are %1 columns wide and the terminal %2: widen it or make its font smaller, or a code breaks</source>
        <extracomment>%1 the codes&apos; columns, %2 the terminal&apos;s.</extracomment>
        <translation>avertissement : les codes font %1 colonnes de large et le terminal %2 : élargissez-le ou réduisez sa police, sinon un code se casse</translation>
    </message>
    <message>
        <source>cannot read %1 (%2)</source>
        <extracomment>%1 what was read, %2 the system&apos;s reason.</extracomment>
        <translation>impossible de lire %1 (%2)</translation>
    </message>
    <message>
        <source>%1 is larger than 16 MiB, which no export is</source>
        <translation>%1 dépasse 16 Mio, ce qu’aucun export ne fait</translation>
    </message>
    <message>
        <source>the book takes the checks of the pass phrases from these lines</source>
        <translation>le carnet prend les contrôles des phrases secrètes de ces lignes</translation>
    </message>
    <message>
        <source>warning: the seed book is full (%1 seeds): %2 left out</source>
        <extracomment>%1 the most seeds a book keeps, %2 the seeds left out (&quot;3 new seeds are&quot;).</extracomment>
        <translation>avertissement : le carnet des graines est plein (%1 graines) : %2 de côté</translation>
    </message>
    <message>
        <source>1 new seed is</source>
        <translation>1 nouvelle graine reste</translation>
    </message>
    <message>
        <source>%1 new seeds are</source>
        <translation>%1 nouvelles graines restent</translation>
    </message>
    <message>
        <source>paste the lines of the export, then press Ctrl-D</source>
        <translation>collez les lignes de l’export, puis appuyez sur Ctrl-D</translation>
    </message>
    <message>
        <source>standard input</source>
        <translation>l’entrée standard</translation>
    </message>
    <message>
        <source>cannot open %1 (%2)</source>
        <extracomment>%1 the file, %2 the system&apos;s reason.</extracomment>
        <translation>impossible d’ouvrir %1 (%2)</translation>
    </message>
    <message>
        <source>no seed book lines in the input (they start with QUILLET-SEEDS:)</source>
        <translation>aucune ligne de carnet des graines dans l’entrée (elles commencent par QUILLET-SEEDS:)</translation>
    </message>
    <message>
        <source>read %1 of a seed book</source>
        <extracomment>%1 the lines read (&quot;3 lines&quot;).</extracomment>
        <translation>lu : %1 de carnet des graines</translation>
    </message>
    <message>
        <source>: %1 taken</source>
        <extracomment>Goes on &quot;read 3 lines of a seed book&quot;: %1 the lines taken.</extracomment>
        <translation>&#xa0;: %1 prises</translation>
    </message>
    <message>
        <source>, %1 refused (damaged, or dated ahead of this clock)</source>
        <extracomment>Goes on &quot;...: 2 taken&quot;: %1 the lines refused.</extracomment>
        <translation>, %1 refusées (abîmées, ou datées au-delà de cette horloge)</translation>
    </message>
    <message>
        <source>, %1 of a newer Quillet and skipped</source>
        <extracomment>Goes on &quot;...: 2 taken&quot;: %1 the lines skipped.</extracomment>
        <translation>, %1 d’un Quillet plus récent et ignorées</translation>
    </message>
    <message>
        <source>nothing to import: no line could be taken</source>
        <translation>rien à importer : aucune ligne n’a pu être prise</translation>
    </message>
    <message>
        <source>nothing to import: the seed book already has all of it</source>
        <translation>rien à importer : le carnet des graines a déjà tout</translation>
    </message>
    <message>
        <source>the import changes the seed book %1:</source>
        <translation>l’import modifie le carnet des graines %1 :</translation>
    </message>
    <message>
        <source>no terminal to ask on: nothing was written; use --yes to import all the same</source>
        <translation>aucun terminal où demander : rien n’a été écrit ; utilisez --yes pour importer quand même</translation>
    </message>
    <message>
        <source>Import these changes?</source>
        <translation>Importer ces modifications ?</translation>
    </message>
    <message>
        <source>no: nothing was written</source>
        <translation>non : rien n’a été écrit</translation>
    </message>
    <message>
        <source>imported: %1 written</source>
        <extracomment>%1 the changes (&quot;3 changes&quot;).</extracomment>
        <translation>importé : %1 dans le carnet</translation>
    </message>
    <message>
        <source>1 change</source>
        <translation>1 modification</translation>
    </message>
    <message>
        <source>%1 changes</source>
        <translation>%1 modifications</translation>
    </message>
    <message>
        <source>METHOD and SEED are needed</source>
        <translation>METHOD et SEED sont nécessaires</translation>
    </message>
    <message>
        <source>the seed book has no %1</source>
        <extracomment>%1 the method and seed.</extracomment>
        <translation>le carnet des graines n’a pas %1</translation>
    </message>
    <message>
        <source>forgot %1; an export carries that to other devices</source>
        <extracomment>%1 the method and seed.</extracomment>
        <translation>%1 oubliée ; un export le transmet aux autres appareils</translation>
    </message>
    <message>
        <source>a command is needed: list, export, import or forget (quillet-cli book --help)</source>
        <translation>une commande est nécessaire : list, export, import ou forget (quillet-cli book --help)</translation>
    </message>
    <message>
        <source>unknown command &apos;%1&apos;; use list, export, import or forget</source>
        <translation>commande inconnue &apos;%1&apos; ; utilisez list, export, import ou forget</translation>
    </message>
</context>
<context>
    <name>WebApp</name>
    <message>
        <source>The lowest count answered for this seed, %1, came from an imported seed book, not from an answer on this device. Import only seed books you exported yourself.</source>
        <translation>Le plus bas compteur ayant reçu une réponse pour cette graine, %1, vient d’un carnet des graines importé, pas d’une réponse sur cet appareil. N’importez que des carnets des graines que vous avez exportés vous-même.</translation>
    </message>
    <message>
        <source>Copy</source>
        <translation>Copier</translation>
    </message>
    <message>
        <source>OK</source>
        <translation>OK</translation>
    </message>
    <message>
        <source>The password must not be longer than 65536 characters!</source>
        <translation>Le mot de passe ne doit pas dépasser 65536 caractères&#xa0;!</translation>
    </message>
    <message>
        <source>An answer on this seed was given past the skipped-counts warning, so the answers above it were given away. &quot;quillet-cli --init&quot; re-initialises the seed.</source>
        <translation>Une réponse sur cette graine a été donnée malgré l&apos;avertissement de compteurs sautés, les réponses au-dessus ont donc été livrées. «&#xa0;quillet-cli --init&#xa0;» réinitialise la graine.</translation>
    </message>
    <message>
        <source>Answer anyway</source>
        <translation>Répondre quand même</translation>
    </message>
    <message>
        <source>Count %1 is above the lowest count answered for this seed (%2). If the server was reset with the same seed and pass phrase, answers already sent are valid again.</source>
        <translation>Le compteur %1 est au-dessus du plus bas compteur ayant reçu une réponse pour cette graine (%2). Si le serveur a été réinitialisé avec la même graine et la même phrase secrète, les réponses déjà envoyées sont de nouveau valables.</translation>
    </message>
    <message>
        <source>Forget all seeds</source>
        <translation>Oublier toutes les graines</translation>
    </message>
    <message>
        <source>Logins left on this seed after this one: %1. &quot;quillet-cli --init&quot; re-initialises it.</source>
        <translation>Connexions restantes sur cette graine après celle-ci&#xa0;: %1. «&#xa0;quillet-cli --init&#xa0;» la réinitialise.</translation>
    </message>
    <message>
        <source>Remember seeds</source>
        <translation>Mémoriser les graines</translation>
    </message>
    <message>
        <source>The seed book %1 cannot be read (%2); this answer is not checked.</source>
        <translation>Le carnet des graines %1 ne peut pas être lu (%2)&#xa0;; cette réponse n&apos;est pas vérifiée.</translation>
    </message>
    <message>
        <source>The seed book %1 cannot be written (%2); this answer is not recorded.</source>
        <translation>Le carnet des graines %1 ne peut pas être écrit (%2)&#xa0;; cette réponse n&apos;est pas enregistrée.</translation>
    </message>
    <message>
        <source>The seed book %1 is too large to read; it is neither used nor changed.</source>
        <translation>Le carnet des graines %1 est trop volumineux pour être lu&#xa0;; il n&apos;est ni utilisé ni modifié.</translation>
    </message>
    <message>
        <source>The seed book %1 was damaged; %2 lines of it were dropped.</source>
        <translation>Le carnet des graines %1 était endommagé&#xa0;; %2&#xa0;lignes ont été écartées.</translation>
    </message>
    <message>
        <source>The seed book %1 was written by a newer Quillet; it is neither used nor changed.</source>
        <translation>Le carnet des graines %1 a été écrit par un Quillet plus récent&#xa0;; il n&apos;est ni utilisé ni modifié.</translation>
    </message>
    <message>
        <source>The server asks for count %1, but count %2 was already answered for this seed. This answer would give away %3 logins: whoever sees it can compute the answers for every count above it. A fake server asks for a low count to collect many logins at once.</source>
        <translation>Le serveur demande le compteur %1, mais le compteur %2 a déjà reçu une réponse pour cette graine. Cette réponse livrerait %3&#xa0;connexions&#xa0;: quiconque la voit peut calculer les réponses de chaque compteur au-dessus. Un faux serveur demande un compteur bas pour récolter de nombreuses connexions d&apos;un coup.</translation>
    </message>
    <message>
        <source>This is not the pass phrase you used for this seed before.</source>
        <translation>Ce n&apos;est pas la phrase secrète que vous avez utilisée auparavant pour cette graine.</translation>
    </message>
    <message>
        <source>This seed is longer than 16 characters, so the seed book does not keep it.</source>
        <translation>Cette graine dépasse 16 caractères, le carnet des graines ne la garde donc pas.</translation>
    </message>
    <message>
        <source>Seed book...</source>
        <translation>Carnet des graines...</translation>
    </message>
    <message>
        <source>This browser may clear the seed book when it runs short of space. To keep a copy, export it: Seed book..., Save as a file.</source>
        <translation>Ce navigateur peut effacer le carnet des graines s&apos;il manque de place. Pour en garder une copie, exportez-le : Carnet des graines..., Enregistrer dans un fichier.</translation>
    </message>
</context>
<context>
    <name>WebSeedBook</name>
    <message>
        <source>Seed book</source>
        <translation>Carnet des graines</translation>
    </message>
    <message>
        <source>Method</source>
        <translation>Méthode</translation>
    </message>
    <message>
        <source>Seed</source>
        <translation>Graine</translation>
    </message>
    <message>
        <source>Lowest count</source>
        <translation>Compteur le plus bas</translation>
    </message>
    <message>
        <source>Logins left</source>
        <translation>Connexions restantes</translation>
    </message>
    <message>
        <source>When</source>
        <translation>Quand</translation>
    </message>
    <message>
        <source>Host</source>
        <translation>Hôte</translation>
    </message>
    <message>
        <source>Marks</source>
        <translation>Marques</translation>
    </message>
    <message>
        <source>The seed book is empty.</source>
        <translation>Le carnet des graines est vide.</translation>
    </message>
    <message>
        <source>Export</source>
        <translation>Exporter</translation>
    </message>
    <message>
        <source>With hosts (where each seed was answered)</source>
        <translation>Avec les hôtes (où chaque graine a été répondue)</translation>
    </message>
    <message>
        <source>With checks (only to set up a new device)</source>
        <translation>Avec les contrôles (seulement pour configurer un nouvel appareil)</translation>
    </message>
    <message>
        <source>A check narrows a guess at your pass phrase 65,536-fold for anyone who photographs the screen. Add the checks only to set up a new device: only a seed book that has no checks yet takes them.</source>
        <translation>Un contrôle réduit de 65 536 fois les essais nécessaires pour deviner votre phrase secrète, pour quiconque photographie l&apos;écran. N&apos;ajoutez les contrôles que pour configurer un nouvel appareil : seul un carnet des graines qui n&apos;a encore aucun contrôle les prend.</translation>
    </message>
    <message>
        <source>Lines to export</source>
        <translation>Lignes à exporter</translation>
    </message>
    <message>
        <source>Save as a file</source>
        <translation>Enregistrer dans un fichier</translation>
    </message>
    <message>
        <source>Show QR codes</source>
        <translation>Afficher les codes QR</translation>
    </message>
    <message>
        <source>Import</source>
        <translation>Importer</translation>
    </message>
    <message>
        <source>Lines to import:</source>
        <translation>Lignes à importer :</translation>
    </message>
    <message>
        <source>Import a file...</source>
        <translation>Importer un fichier...</translation>
    </message>
    <message>
        <source>Scan QR codes</source>
        <translation>Scanner des codes QR</translation>
    </message>
    <message>
        <source>Import what was read</source>
        <translation>Importer ce qui a été lu</translation>
    </message>
    <message>
        <source>Close</source>
        <translation>Fermer</translation>
    </message>
    <message>
        <source>%1 codes read</source>
        <translation>%1 codes lus</translation>
    </message>
    <message>
        <source>Lines read: %1.</source>
        <translation>Lignes lues : %1.</translation>
    </message>
    <message>
        <source>Refused, damaged or dated ahead of this device&apos;s clock: %1.</source>
        <translation>Refusées, endommagées ou datées après l&apos;horloge de cet appareil : %1.</translation>
    </message>
    <message>
        <source>Of a newer Quillet, skipped: %1.</source>
        <translation>D&apos;un Quillet plus récent, ignorées : %1.</translation>
    </message>
    <message>
        <source>No lines of a seed book were found.</source>
        <translation>Aucune ligne de carnet des graines n&apos;a été trouvée.</translation>
    </message>
    <message>
        <source>Nothing to import: the seed book already has all of it.</source>
        <translation>Rien à importer : le carnet des graines contient déjà tout.</translation>
    </message>
    <message>
        <source>Import these changes into the seed book?</source>
        <translation>Importer ces modifications dans le carnet des graines ?</translation>
    </message>
    <message>
        <source>%1 %2: new seed, count %3</source>
        <translation>%1 %2 : nouvelle graine, compteur %3</translation>
    </message>
    <message>
        <source>%1 %2: %3 → %4</source>
        <translation>%1 %2 : %3 → %4</translation>
    </message>
    <message>
        <source>%1 %2: started anew, %3 → %4</source>
        <translation>%1 %2 : recommencée, %3 → %4</translation>
    </message>
    <message>
        <source>%1 %2: forgotten</source>
        <translation>%1 %2 : oubliée</translation>
    </message>
    <message>
        <source>%1 %2: given away</source>
        <translation>%1 %2 : divulguée</translation>
    </message>
    <message>
        <source>The seed book is full: %1 new seeds were left out.</source>
        <translation>Le carnet des graines est plein : %1 nouvelles graines ont été laissées de côté.</translation>
    </message>
    <message>
        <source>The checks of these lines are taken: this seed book had none.</source>
        <translation>Les contrôles de ces lignes sont repris : ce carnet des graines n&apos;en avait aucun.</translation>
    </message>
    <message>
        <source>given away</source>
        <translation>divulguée</translation>
    </message>
    <message>
        <source>check confirmed</source>
        <translation>contrôle confirmé</translation>
    </message>
    <message>
        <source>count imported</source>
        <translation>compteur importé</translation>
    </message>
    <message>
        <source>The camera cannot be used (%1).</source>
        <translation>La caméra ne peut pas être utilisée (%1).</translation>
    </message>
    <message>
        <source>Copy</source>
        <translation>Copier</translation>
    </message>
    <message>
        <source>OK</source>
        <translation>OK</translation>
    </message>
</context>
</TS>
