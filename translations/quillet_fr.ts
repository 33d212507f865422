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
</context>
<context>
    <name>WebSeedBook</name>
    <message>
        <source>Seed book...</source>
        <translation>Carnet des graines...</translation>
    </message>
    <message>
        <source>This browser may clear the seed book when it runs short of space. To keep a copy, export it: Seed book..., Save as a file.</source>
        <translation>Ce navigateur peut effacer le carnet des graines s&apos;il manque de place. Pour en garder une copie, exportez-le : Carnet des graines..., Enregistrer dans un fichier.</translation>
    </message>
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
</context>
</TS>
