<?xml version="1.0" encoding="utf-8"?>
<!DOCTYPE TS>
<TS version="2.1" language="pt_BR" sourcelanguage="en">
<context>
    <name>AppStream</name>
    <message>
        <source>Answer one-time-password challenges of the S/Key kind</source>
        <translation>Responder a desafios de senha de uso único do tipo S/Key</translation>
    </message>
</context>
<context>
    <name>Askpass</name>
    <message>
        <source>Cancel</source>
        <translation>Cancelar</translation>
    </message>
    <message>
        <source>Quillet: text for the server, sent as typed</source>
        <translation>Quillet: texto para o servidor, enviado como digitado</translation>
    </message>
    <message>
        <source>Quillet: text for %1, sent as typed</source>
        <translation>Quillet: texto para %1, enviado como digitado</translation>
    </message>
    <message>
        <source>For:</source>
        <translation>Para:</translation>
    </message>
    <message>
        <source>Unknown host (only OpenSSH 8.5 or later names it)</source>
        <translation>Host desconhecido (só o OpenSSH 8.5 ou posterior o indica)</translation>
    </message>
    <message>
        <source>(ssh named no user@host)</source>
        <translation>(o ssh não indicou user@host)</translation>
    </message>
    <message>
        <source>For</source>
        <translation>Para</translation>
    </message>
    <message>
        <source>Answers:</source>
        <translation>Responde a:</translation>
    </message>
    <message>
        <source>Answers</source>
        <translation>Responde a</translation>
    </message>
    <message>
        <source>Server&apos;s prompt:</source>
        <translation>Solicitação do servidor:</translation>
    </message>
    <message>
        <source>Server&apos;s prompt</source>
        <translation>Solicitação do servidor</translation>
    </message>
    <message>
        <source>The prompt holds no challenge. The server may have shown it in the terminal: type it here.</source>
        <translation>A solicitação não contém desafio. O servidor talvez o tenha mostrado no terminal: digite-o aqui.</translation>
    </message>
    <message>
        <source>&amp;Method:</source>
        <translation>&amp;Método:</translation>
    </message>
    <message>
        <source>&amp;Challenge:</source>
        <translation>&amp;Desafio:</translation>
    </message>
    <message>
        <source>&amp;Text:</source>
        <translation>&amp;Texto:</translation>
    </message>
    <message>
        <source>What you type goes to the host as it stands. It is never used as a pass phrase.</source>
        <translation>O que você digitar vai para o host como está. Nunca é usado como frase secreta.</translation>
    </message>
    <message>
        <source>&amp;Show</source>
        <translation>M&amp;ostrar</translation>
    </message>
    <message>
        <source>Show the text</source>
        <translation>Mostrar o texto</translation>
    </message>
    <message>
        <source>&amp;Pass phrase:</source>
        <translation>&amp;Frase secreta:</translation>
    </message>
    <message>
        <source>&amp;Answer</source>
        <translation>&amp;Responder</translation>
    </message>
    <message>
        <source>Answer</source>
        <translation>Responder</translation>
    </message>
    <message>
        <source>This looks like your one-time-password pass phrase. It was not sent.</source>
        <translation>Isto parece ser a sua frase secreta de senhas de uso único. Não foi enviado.</translation>
    </message>
    <message>
        <source>Nothing was answered.</source>
        <translation>Nada foi respondido.</translation>
    </message>
    <message>
        <source>The server&apos;s prompt is longer than 2 KiB.</source>
        <translation>A solicitação do servidor tem mais de 2 KiB.</translation>
    </message>
    <message>
        <source>The server&apos;s prompt has more than 20 lines.</source>
        <translation>A solicitação do servidor tem mais de 20 linhas.</translation>
    </message>
    <message>
        <source>The server&apos;s prompt holds more than one challenge.</source>
        <translation>A solicitação do servidor contém mais de um desafio.</translation>
    </message>
    <message>
        <source>The challenge&apos;s count is larger than 2147483647.</source>
        <translation>O contador do desafio é maior que 2147483647.</translation>
    </message>
    <message>
        <source>This seed was last answered for %1, not for %2. A compromised host can show you another host&apos;s live challenge.</source>
        <extracomment>%1 the user@host the seed was last answered for, %2 the one this answer would go to.</extracomment>
        <translation>Esta semente foi respondida pela última vez para %1, não para %2. Um host comprometido pode mostrar a você o desafio atual de outro host.</translation>
    </message>
    <message>
        <source>This seed was answered before, and Quillet cannot tell whether it was for the same user@host. A compromised host can show you another host&apos;s live challenge.</source>
        <translation>Esta semente já foi respondida, e o Quillet não consegue saber se foi para o mesmo user@host. Um host comprometido pode mostrar a você o desafio atual de outro host.</translation>
    </message>
    <message>
        <source>Quillet has not answered this seed before, and the server asks for count %1. A fake server asks for a low count to collect many logins at once.</source>
        <extracomment>%1 the count the server asks for (10 or less).</extracomment>
        <translation>O Quillet nunca respondeu esta semente, e o servidor pede o contador %1. Um servidor falso pede um contador baixo para coletar muitos logins de uma vez.</translation>
    </message>
</context>
<context>
    <name>CPendraView</name>
    <message>
        <source>The lowest count answered for this seed, %1, came from an imported seed book, not from an answer on this device. Import only seed books you exported yourself.</source>
        <extracomment>%1 the lowest count, which an import brought.</extracomment>
        <translation>O menor contador respondido para esta semente, %1, veio de um livro de sementes importado, não de uma resposta neste dispositivo. Importe apenas livros de sementes que você mesmo exportou.</translation>
    </message>
    <message>
        <source>Challenge must be in the format of [iter] &lt;space&gt; [seed]!</source>
        <extracomment>Keep &quot;[iter] &lt;space&gt; [seed]&quot; as it is: it shows what to type.</extracomment>
        <translation>O desafio deve estar no formato [iter] &lt;space&gt; [seed]!</translation>
    </message>
    <message>
        <source>Unknown OTP generation method!</source>
        <translation>Método de geração de OTP desconhecido!</translation>
    </message>
    <message>
        <source>Calculating the response...</source>
        <translation>Calculando a resposta...</translation>
    </message>
    <message>
        <source>Cancel</source>
        <translation>Cancelar</translation>
    </message>
    <message>
        <source>This is not the pass phrase you used for this seed before.</source>
        <translation>Esta não é a frase secreta que você usou antes para esta semente.</translation>
    </message>
    <message>
        <source>The server asks for count %1, but count %2 was already answered for this seed. This answer would give away %3 logins: whoever sees it can compute the answers for every count above it. A fake server asks for a low count to collect many logins at once.</source>
        <extracomment>%1 the count the server asks for, %2 the lowest count answered before, %3 the logins given away (more than 10).</extracomment>
        <translation>O servidor pede o contador %1, mas o contador %2 já foi respondido para esta semente. Esta resposta entregaria %3 logins: quem a vir pode calcular as respostas de todos os contadores acima dele. Um servidor falso pede um contador baixo para coletar muitos logins de uma vez.</translation>
    </message>
    <message>
        <source>Logins left on this seed after this one: %1. &quot;quillet-cli --init&quot; re-initialises it.</source>
        <extracomment>%1 the logins left (0 to 10). Keep &quot;quillet-cli --init&quot; as it is: it is a command.</extracomment>
        <translation>Logins restantes nesta semente depois deste: %1. &quot;quillet-cli --init&quot; a reinicializa.</translation>
    </message>
    <message>
        <source>Count %1 is above the lowest count answered for this seed (%2). If the server was reset with the same seed and pass phrase, answers already sent are valid again.</source>
        <extracomment>%1 the count the server asks for, %2 the lowest count answered before.</extracomment>
        <translation>O contador %1 está acima do menor contador respondido para esta semente (%2). Se o servidor foi reiniciado com a mesma semente e frase secreta, as respostas já enviadas voltam a valer.</translation>
    </message>
    <message>
        <source>An answer on this seed was given past the skipped-counts warning, so the answers above it were given away. &quot;quillet-cli --init&quot; re-initialises the seed.</source>
        <extracomment>Keep &quot;quillet-cli --init&quot; as it is: it is a command.</extracomment>
        <translation>Uma resposta nesta semente foi dada apesar do aviso de contadores pulados, então as respostas acima dela foram entregues. &quot;quillet-cli --init&quot; reinicializa a semente.</translation>
    </message>
    <message>
        <source>This seed is longer than 16 characters, so the seed book does not keep it.</source>
        <translation>Esta semente tem mais de 16 caracteres, então o livro de sementes não a guarda.</translation>
    </message>
    <message>
        <source>The seed book %1 cannot be read (%2); this answer is not checked.</source>
        <extracomment>%1 the seed book&apos;s file, %2 the system&apos;s reason.</extracomment>
        <translation>O livro de sementes %1 não pode ser lido (%2); esta resposta não é verificada.</translation>
    </message>
    <message>
        <source>The seed book %1 cannot be written (%2); this answer is not recorded.</source>
        <extracomment>%1 the seed book&apos;s file, %2 the system&apos;s reason.</extracomment>
        <translation>O livro de sementes %1 não pode ser gravado (%2); esta resposta não é registrada.</translation>
    </message>
    <message>
        <source>The seed book %1 is not used: it or its folder is not owned by you or is writable by others.</source>
        <extracomment>%1 the seed book&apos;s file.</extracomment>
        <translation>O livro de sementes %1 não é usado: ele ou sua pasta não pertence a você ou pode ser gravado por outros.</translation>
    </message>
    <message>
        <source>The seed book %1 was damaged; %2 lines of it were dropped.</source>
        <extracomment>%1 the seed book&apos;s file, %2 the number of lines dropped.</extracomment>
        <translation>O livro de sementes %1 estava danificado; %2 linhas foram descartadas.</translation>
    </message>
    <message>
        <source>The seed book %1 was written by a newer Quillet; it is neither used nor changed.</source>
        <extracomment>%1 the seed book&apos;s file.</extracomment>
        <translation>O livro de sementes %1 foi gravado por um Quillet mais novo; ele não é usado nem alterado.</translation>
    </message>
    <message>
        <source>The seed book %1 was started by another Quillet at the same time; this answer is not recorded.</source>
        <extracomment>%1 the seed book&apos;s file.</extracomment>
        <translation>Outro Quillet criou o livro de sementes %1 ao mesmo tempo; esta resposta não é registrada.</translation>
    </message>
    <message>
        <source>&amp;Answer anyway</source>
        <translation>&amp;Responder mesmo assim</translation>
    </message>
    <message>
        <source>&amp;Don&apos;t answer</source>
        <translation>&amp;Não responder</translation>
    </message>
    <message>
        <source>Forget every seed Quillet remembers? The next answer on each seed is not checked.</source>
        <translation>Esquecer todas as sementes que o Quillet lembra? A próxima resposta de cada semente não será verificada.</translation>
    </message>
    <message>
        <source>&amp;Forget</source>
        <translation>&amp;Esquecer</translation>
    </message>
    <message>
        <source>&amp;Keep them</source>
        <translation>&amp;Manter</translation>
    </message>
    <message>
        <source>The copy %1 of the seed book is not merged: it is not owned by you, is writable by others or is a link.</source>
        <extracomment>%1 the copy&apos;s path.</extracomment>
        <translation>A cópia %1 do livro de sementes não é mesclada: ela não pertence a você, pode ser gravada por outros ou é um link.</translation>
    </message>
    <message>
        <source>The copy %1 of the seed book is not merged: it belongs to another seed book (another salt).</source>
        <extracomment>%1 the copy&apos;s path.</extracomment>
        <translation>A cópia %1 do livro de sementes não é mesclada: ela pertence a outro livro de sementes (outro salt).</translation>
    </message>
</context>
<context>
    <name>CSeedExportDlg</name>
    <message>
        <source>Export Seeds</source>
        <translation>Exportar sementes</translation>
    </message>
    <message>
        <source>Seeds in the &amp;book:</source>
        <translation>Sementes do &amp;livro:</translation>
    </message>
    <message>
        <source>Include &amp;hosts</source>
        <extracomment>Where each seed was answered (user@host) goes into the lines too.</extracomment>
        <translation>Incluir os &amp;hosts</translation>
    </message>
    <message>
        <source>Include chec&amp;ks (for setting up a new device)</source>
        <translation>Incluir as &amp;verificações (para configurar um novo dispositivo)</translation>
    </message>
    <message>
        <source>The checks narrow a guess at your pass phrase 65,536-fold for anyone who photographs these codes or reads these lines. Include them only to set up a new device: only a seed book that has no checks yet takes them.</source>
        <translation>As verificações reduzem em 65.536 vezes a adivinhação da sua frase secreta para quem fotografar estes códigos ou ler estas linhas. Inclua-as só para configurar um novo dispositivo: só um livro de sementes que ainda não tem verificações as aceita.</translation>
    </message>
    <message>
        <source>The seed book has no seeds to export.</source>
        <translation>O livro de sementes não tem sementes para exportar.</translation>
    </message>
    <message>
        <source>&amp;Previous</source>
        <translation>&amp;Anterior</translation>
    </message>
    <message>
        <source>&amp;Next</source>
        <translation>Pró&amp;ximo</translation>
    </message>
    <message>
        <source>%1/%2</source>
        <extracomment>The QR code shown and how many there are: &quot;1/3&quot;.</extracomment>
        <translation>%1/%2</translation>
    </message>
    <message>
        <source>QR code %1 of %2</source>
        <extracomment>The name a screen reader gives the picture: %1 the code shown, %2 how many there are.</extracomment>
        <translation>Código QR %1 de %2</translation>
    </message>
    <message>
        <source>&amp;Lines to import on the other device:</source>
        <translation>Li&amp;nhas para importar no outro dispositivo:</translation>
    </message>
    <message>
        <source>&amp;Copy</source>
        <translation>&amp;Copiar</translation>
    </message>
    <message>
        <source>&amp;Save...</source>
        <translation>&amp;Salvar...</translation>
    </message>
    <message>
        <source>The file %1 cannot be written (%2).</source>
        <extracomment>%1 the file&apos;s name, %2 the system&apos;s reason.</extracomment>
        <translation>O arquivo %1 não pode ser gravado (%2).</translation>
    </message>
</context>
<context>
    <name>CSeedImportDlg</name>
    <message>
        <source>Import Seeds</source>
        <translation>Importar sementes</translation>
    </message>
    <message>
        <source>&amp;Paste the lines exported on the other device, or open the file they were saved in:</source>
        <translation>&amp;Cole as linhas exportadas no outro dispositivo ou abra o arquivo em que foram salvas:</translation>
    </message>
    <message>
        <source>&amp;Open File...</source>
        <translation>&amp;Abrir arquivo...</translation>
    </message>
    <message>
        <source>&amp;Import</source>
        <translation>&amp;Importar</translation>
    </message>
    <message>
        <source>Close</source>
        <translation>Fechar</translation>
    </message>
    <message>
        <source>The file %1 is too large to hold an exported seed book.</source>
        <extracomment>%1 the file&apos;s name.</extracomment>
        <translation>O arquivo %1 é grande demais para conter um livro de sementes exportado.</translation>
    </message>
    <message>
        <source>The file %1 cannot be read (%2).</source>
        <extracomment>%1 the file&apos;s name, %2 the system&apos;s reason.</extracomment>
        <translation>O arquivo %1 não pode ser lido (%2).</translation>
    </message>
    <message>
        <source>There are no lines of an exported seed book here: they begin with QUILLET-SEEDS.</source>
        <extracomment>Keep &quot;QUILLET-SEEDS&quot; as it is: the lines begin with it.</extracomment>
        <translation>Não há aqui linhas de um livro de sementes exportado: elas começam com QUILLET-SEEDS.</translation>
    </message>
    <message>
        <source>Lines read: %1. Refused as damaged or dated ahead: %2. Skipped as written by a newer Quillet: %3.</source>
        <extracomment>%1 the lines read, %2 those refused, %3 those of a later version of Quillet.</extracomment>
        <translation>Linhas lidas: %1. Recusadas por danificadas ou com data adiantada: %2. Ignoradas por terem sido escritas por um Quillet mais novo: %3.</translation>
    </message>
    <message>
        <source>Nothing to import: the seed book already has all of it.</source>
        <translation>Nada a importar: o livro de sementes já tem tudo.</translation>
    </message>
    <message>
        <source>Nothing to import: no line could be used.</source>
        <translation>Nada a importar: nenhuma linha pôde ser usada.</translation>
    </message>
    <message>
        <source>Make these changes to the seed book?</source>
        <translation>Fazer estas alterações no livro de sementes?</translation>
    </message>
    <message>
        <source>...and %1 more (see the details).</source>
        <extracomment>%1 how many more changes are listed under the details.</extracomment>
        <translation>...e mais %1 (veja os detalhes).</translation>
    </message>
    <message>
        <source>New seeds left out because the seed book is full: %1.</source>
        <extracomment>%1 how many new seeds do not fit.</extracomment>
        <translation>Sementes novas deixadas de fora porque o livro de sementes está cheio: %1.</translation>
    </message>
    <message>
        <source>The seed book has no checks of pass phrases yet, and takes the ones in these lines.</source>
        <translation>O livro de sementes ainda não tem verificações de frases secretas e aceita as destas linhas.</translation>
    </message>
    <message>
        <source>%1 %2: new seed, lowest count %3</source>
        <extracomment>%3 the lowest count answered.</extracomment>
        <translation>%1 %2: semente nova, menor contador %3</translation>
    </message>
    <message>
        <source>%1 %2: %3 → %4</source>
        <extracomment>%3 the lowest count before, %4 after.</extracomment>
        <translation>%1 %2: %3 → %4</translation>
    </message>
    <message>
        <source>%1 %2: started anew, %3 → %4</source>
        <extracomment>%3 the lowest count before, %4 after.</extracomment>
        <translation>%1 %2: recomeçada, %3 → %4</translation>
    </message>
    <message>
        <source>%1 %2: forgotten</source>
        <translation>%1 %2: esquecida</translation>
    </message>
    <message>
        <source>%1 %2: given away</source>
        <extracomment>Answers above the lowest count were given away on the other device.</extracomment>
        <translation>%1 %2: entregue</translation>
    </message>
</context>
<context>
    <name>CommandBar</name>
    <message>
        <source>Command bar</source>
        <translation>Barra de comandos</translation>
    </message>
</context>
<context>
    <name>DesktopEntry</name>
    <message>
        <source>One-time password calculator</source>
        <translation>Calculadora de senhas de uso único</translation>
    </message>
    <message>
        <source>Answer one-time-password challenges (otp-md4, otp-md5, otp-sha1, otp-rmd160)</source>
        <translation>Responder a desafios de senha de uso único (otp-md4, otp-md5, otp-sha1, otp-rmd160)</translation>
    </message>
    <message>
        <source>OTP;S/Key;one-time;password;RFC 2289;login;</source>
        <extracomment>Search words, each ending with a semicolon.</extracomment>
        <translation>OTP;S/Key;uso único;senha;RFC 2289;login;</translation>
    </message>
</context>
<context>
    <name>Resources</name>
    <message>
        <source>&amp;Calculate</source>
        <translation>&amp;Calcular</translation>
    </message>
    <message>
        <source>Method:</source>
        <translation>Método:</translation>
    </message>
    <message>
        <source>Challenge:</source>
        <translation>Desafio:</translation>
    </message>
    <message>
        <source>Password:</source>
        <translation>Senha:</translation>
    </message>
    <message>
        <source>Result:</source>
        <translation>Resultado:</translation>
    </message>
    <message>
        <source>About Quillet</source>
        <translation>Sobre o Quillet</translation>
    </message>
    <message>
        <source>Quillet Version 0.1</source>
        <translation>Quillet versão 0.1</translation>
    </message>
    <message>
        <source>S/Key compatible</source>
        <translation>Compatível com S/Key</translation>
    </message>
    <message>
        <source>OTP generator.</source>
        <translation>Gerador de OTP.</translation>
    </message>
    <message>
        <source>Build %1</source>
        <extracomment>%1 is the version number, 1.0.0.1 for instance.</extracomment>
        <translation>Compilação %1</translation>
    </message>
    <message>
        <source>&amp;File</source>
        <translation>&amp;Arquivo</translation>
    </message>
    <message>
        <source>&amp;About Quillet...</source>
        <translation>&amp;Sobre o Quillet...</translation>
    </message>
    <message>
        <source>E&amp;xit</source>
        <translation>Sai&amp;r</translation>
    </message>
    <message>
        <source>&amp;Options</source>
        <translation>&amp;Opções</translation>
    </message>
    <message>
        <source>&amp;SHA-1 as RFC 2289</source>
        <translation>&amp;SHA-1 como na RFC 2289</translation>
    </message>
    <message>
        <source>Answers otp-sha1 as RFC 2289&apos;s examples do; turn this on when a server refuses the otp-sha1 answers.</source>
        <translation>Responde a otp-sha1 como os exemplos da RFC 2289; ative quando um servidor recusar as respostas otp-sha1.</translation>
    </message>
    <message>
        <source>Co&amp;py</source>
        <translation>Co&amp;piar</translation>
    </message>
    <message>
        <source>&amp;Remember seeds</source>
        <translation>&amp;Lembrar as sementes</translation>
    </message>
    <message>
        <source>&amp;Forget all seeds...</source>
        <translation>&amp;Esquecer todas as sementes...</translation>
    </message>
    <message>
        <source>Remembers each seed&apos;s lowest count answered and a check of its pass phrase, and asks before a login is wasted or given away.</source>
        <translation>Lembra de cada semente o menor contador respondido e uma verificação de sua frase secreta, e pergunta antes que um login seja desperdiçado ou entregue.</translation>
    </message>
    <message>
        <source>Empties the seed book.</source>
        <translation>Esvazia o livro de sementes.</translation>
    </message>
    <message>
        <source>E&amp;xport seeds...</source>
        <translation>E&amp;xportar as sementes...</translation>
    </message>
    <message>
        <source>&amp;Import seeds...</source>
        <translation>&amp;Importar sementes...</translation>
    </message>
    <message>
        <source>Shows the seed book as QR codes and lines of text, for another device to import.</source>
        <translation>Mostra o livro de sementes como códigos QR e linhas de texto, para outro dispositivo importar.</translation>
    </message>
    <message>
        <source>Takes the lowest counts another device exported into the seed book, after showing every change.</source>
        <translation>Traz para o livro de sementes os menores contadores que outro dispositivo exportou, depois de mostrar cada alteração.</translation>
    </message>
</context>
<context>
    <name>SeedList</name>
    <message>
        <source>Method</source>
        <translation>Método</translation>
    </message>
    <message>
        <source>Seed</source>
        <translation>Semente</translation>
    </message>
    <message>
        <source>Lowest count</source>
        <translation>Menor contador</translation>
    </message>
    <message>
        <source>Logins left</source>
        <translation>Logins restantes</translation>
    </message>
    <message>
        <source>When</source>
        <extracomment>When the seed was last answered.</extracomment>
        <translation>Quando</translation>
    </message>
    <message>
        <source>Host</source>
        <extracomment>Where the seed was last answered: user@host.</extracomment>
        <translation>Host</translation>
    </message>
    <message>
        <source>Given away</source>
        <extracomment>Answers above the lowest count were given away.</extracomment>
        <translation>Entregue</translation>
    </message>
    <message>
        <source>Check confirmed</source>
        <extracomment>The check of the pass phrase was confirmed by a lower count.</extracomment>
        <translation>Verificação confirmada</translation>
    </message>
    <message>
        <source>Imported count</source>
        <extracomment>The lowest count came from an imported seed book.</extracomment>
        <translation>Contador importado</translation>
    </message>
    <message>
        <source>Yes</source>
        <translation>Sim</translation>
    </message>
    <message>
        <source>No</source>
        <translation>Não</translation>
    </message>
    <message>
        <source>No check</source>
        <extracomment>In the column &quot;Check confirmed&quot;: the seed book has no check of this seed&apos;s pass phrase yet.</extracomment>
        <translation>Sem verificação</translation>
    </message>
</context>
<context>
    <name>Terminal</name>
    <message>
        <source>for an unknown host (only OpenSSH 8.5 or later names it)</source>
        <translation>para um host desconhecido (só o OpenSSH 8.5 ou posterior o indica)</translation>
    </message>
    <message>
        <source>for %1</source>
        <extracomment>%1 the user@host the answer goes to.</extracomment>
        <translation>para %1</translation>
    </message>
    <message>
        <source>The server&apos;s prompt:</source>
        <translation>A solicitação do servidor:</translation>
    </message>
    <message>
        <source>no: nothing was sent</source>
        <extracomment>Said back when a question is answered with anything but yes.</extracomment>
        <translation>não: nada foi enviado</translation>
    </message>
    <message>
        <source>Answer anyway?</source>
        <translation>Responder mesmo assim?</translation>
    </message>
    <message>
        <source>Pass phrase for %1: </source>
        <extracomment>%1 the challenge and where the answer goes.</extracomment>
        <translation>Frase secreta para %1: </translation>
    </message>
    <message>
        <source>the challenge cannot be answered</source>
        <translation>não é possível responder ao desafio</translation>
    </message>
    <message>
        <source>Allow?</source>
        <translation>Permitir?</translation>
    </message>
    <message>
        <source>no</source>
        <extracomment>Said back when the question is answered with anything but yes.</extracomment>
        <translation>não</translation>
    </message>
    <message>
        <source>No challenge in this prompt; it may be shown above on the terminal.
Challenge, as the server shows it (such as otp-md5 498 lo1052): </source>
        <extracomment>Keep &quot;otp-md5 498 lo1052&quot;: it is what a server shows.</extracomment>
        <translation>Nenhum desafio nesta solicitação; talvez ele apareça acima no terminal.
Desafio, como o servidor o mostra (por exemplo otp-md5 498 lo1052): </translation>
    </message>
    <message>
        <source>that is not one challenge such as otp-md5 498 lo1052</source>
        <translation>isso não é um único desafio como otp-md5 498 lo1052</translation>
    </message>
    <message>
        <source>Text for the server, sent as typed: </source>
        <translation>Texto para o servidor, enviado como digitado: </translation>
    </message>
    <message>
        <source>Text for %1, sent as typed: </source>
        <extracomment>%1 the user@host the text goes to.</extracomment>
        <translation>Texto para %1, enviado como digitado: </translation>
    </message>
    <message>
        <source>this looks like the one-time-password pass phrase; it was not sent</source>
        <translation>isto parece a frase secreta das senhas de uso único; não foi enviado</translation>
    </message>
    <message>
        <source>the same as METHOD</source>
        <extracomment>An option&apos;s help in --help: keep the option names, METHOD and the like; no line wider than 55 columns.</extracomment>
        <translation>o mesmo que METHOD</translation>
    </message>
    <message>
        <source>print the 64-bit value as hex instead of six words</source>
        <translation>mostrar o valor de 64 bits em hexadecimal em vez das
seis palavras</translation>
    </message>
    <message>
        <source>print the RFC 2243 form, &quot;word:...&quot; or &quot;hex:...&quot;</source>
        <translation>mostrar a forma da RFC 2243, &quot;word:...&quot; ou &quot;hex:...&quot;</translation>
    </message>
    <message>
        <source>print N responses, COUNT downwards, as &quot;COUNT: RESPONSE&quot;</source>
        <translation>mostrar N respostas, de COUNT para baixo, como
&quot;COUNT: RESPOSTA&quot;</translation>
    </message>
    <message>
        <source>show no progress line during long work on a terminal</source>
        <translation>não mostrar a linha de progresso durante um trabalho
longo em um terminal</translation>
    </message>
    <message>
        <source>with otp-sha1, fold as RFC 2289&apos;s SHA-1 test vectors do</source>
        <translation>com otp-sha1, dobrar como os vetores de teste SHA-1
da RFC 2289</translation>
    </message>
    <message>
        <source>answer even though the seed book refuses: the pass
phrase is not the one used for the seed before, or
more than 10 counts were skipped</source>
        <translation>responder mesmo que o livro de sementes recuse: a
frase secreta não é a usada antes para a semente,
ou mais de 10 contadores foram pulados</translation>
    </message>
    <message>
        <source>neither read nor write the seed book</source>
        <translation>não ler nem gravar o livro de sementes</translation>
    </message>
    <message>
        <source>print RFC 2243&apos;s re-initialisation, &quot;init-word:...&quot; or
&quot;init-hex:...&quot;: the answer, the new parameters and
the one-time password at the new count</source>
        <translation>mostrar a reinicialização da RFC 2243,
&quot;init-word:...&quot; ou &quot;init-hex:...&quot;: a resposta, os
novos parâmetros e a senha de uso único no novo
contador</translation>
    </message>
    <message>
        <source>with --init: the new method (default: METHOD)</source>
        <translation>com --init: o novo método (padrão: METHOD)</translation>
    </message>
    <message>
        <source>with --init: the new count, 1 to 9999 (default: 499)</source>
        <translation>com --init: o novo contador, de 1 a 9999 (padrão:
499)</translation>
    </message>
    <message>
        <source>with --init: the new seed, 1 to 16 letters and digits
(default: a fresh random one)</source>
        <translation>com --init: a nova semente, de 1 a 16 letras e
dígitos (padrão: uma nova, aleatória)</translation>
    </message>
    <message>
        <source>print this help and exit</source>
        <translation>mostrar esta ajuda e sair</translation>
    </message>
    <message>
        <source>print the version and exit</source>
        <translation>mostrar a versão e sair</translation>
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
        <translation>Uso: quillet-cli [opções] [METHOD] COUNT SEED [ext]
Calcula a senha de uso único para o desafio METHOD COUNT SEED. A frase secreta
é lida do terminal sem eco ou, quando a entrada padrão não é um terminal, como
a primeira linha da entrada padrão. Com --init, a nova frase secreta vem em
seguida: pedida duas vezes no terminal, ou a segunda linha da entrada; vazia,
mantém a atual.

  METHOD                otp-md4, otp-md5 (o padrão), otp-sha1 ou otp-rmd160;
                        s/key, como servidores antigos o mostram, é otp-md4
  COUNT                 o contador da sequência, de 0 a 2147483647
  SEED                  a semente, como o servidor a mostra
  ext                   aceito e ignorado, para que um desafio possa ser colado
                        inteiro

</translation>
    </message>
    <message>
        <source>unknown option &apos;%1&apos;</source>
        <translation>opção desconhecida &apos;%1&apos;</translation>
    </message>
    <message>
        <source>option &apos;%1&apos; takes no value</source>
        <translation>a opção &apos;%1&apos; não aceita valor</translation>
    </message>
    <message>
        <source>option &apos;%1&apos; needs a value</source>
        <translation>a opção &apos;%1&apos; precisa de um valor</translation>
    </message>
    <message>
        <source>the new count must be a decimal integer from 1 to 9999, not &apos;%1&apos;</source>
        <translation>o novo contador deve ser um inteiro decimal de 1 a 9999, não &apos;%1&apos;</translation>
    </message>
    <message>
        <source>the new seed must be 1 to 16 letters and digits, not &apos;%1&apos;</source>
        <translation>a nova semente deve ter de 1 a 16 letras e dígitos, não &apos;%1&apos;</translation>
    </message>
    <message>
        <source>N must be a decimal integer from 1 to 2147483647, not &apos;%1&apos;</source>
        <translation>N deve ser um inteiro decimal de 1 a 2147483647, não &apos;%1&apos;</translation>
    </message>
    <message>
        <source>option &apos;%1&apos; cannot be used with --init</source>
        <translation>a opção &apos;%1&apos; não pode ser usada com --init</translation>
    </message>
    <message>
        <source>option &apos;%1&apos; needs --init</source>
        <translation>a opção &apos;%1&apos; precisa de --init</translation>
    </message>
    <message>
        <source>two methods given: &apos;%1&apos; and &apos;%2&apos;</source>
        <translation>dois métodos informados: &apos;%1&apos; e &apos;%2&apos;</translation>
    </message>
    <message>
        <source>COUNT is missing</source>
        <translation>falta COUNT</translation>
    </message>
    <message>
        <source>COUNT must be a decimal integer from 0 to 2147483647, not &apos;%1&apos;</source>
        <translation>COUNT deve ser um inteiro decimal de 0 a 2147483647, não &apos;%1&apos;</translation>
    </message>
    <message>
        <source>SEED is missing</source>
        <translation>falta SEED</translation>
    </message>
    <message>
        <source>SEED is empty</source>
        <translation>SEED está vazio</translation>
    </message>
    <message>
        <source>SEED is empty once its white space is trimmed</source>
        <translation>SEED fica vazio depois de retirados os espaços em branco</translation>
    </message>
    <message>
        <source>unexpected argument &apos;%1&apos;</source>
        <translation>argumento inesperado &apos;%1&apos;</translation>
    </message>
    <message>
        <source>otp-rmd160 cannot be re-initialised: RFC 2243 has no name for it</source>
        <translation>otp-rmd160 não pode ser reinicializado: a RFC 2243 não tem nome para ele</translation>
    </message>
    <message>
        <source>the new seed must differ from the current seed (case does not count)</source>
        <translation>a nova semente deve ser diferente da atual (maiúsculas e minúsculas não contam)</translation>
    </message>
    <message>
        <source>unknown method &apos;%1&apos;; use otp-md4, otp-md5, otp-sha1 or otp-rmd160</source>
        <translation>método desconhecido &apos;%1&apos;; use otp-md4, otp-md5, otp-sha1 ou otp-rmd160</translation>
    </message>
    <message>
        <source>Use --force to answer anyway.</source>
        <translation>Use --force para responder mesmo assim.</translation>
    </message>
    <message>
        <source>note: %1</source>
        <extracomment>%1 a note of the seed book&apos;s.</extracomment>
        <translation>nota: %1</translation>
    </message>
    <message>
        <source>warning: %1</source>
        <extracomment>%1 what went wrong.</extracomment>
        <translation>aviso: %1</translation>
    </message>
    <message>
        <source>pass phrase</source>
        <extracomment>What was asked, as &quot;no %1&quot;, &quot;the %1 is longer&quot; and &quot;cannot read the %1&quot; name it.</extracomment>
        <translation>frase secreta</translation>
    </message>
    <message>
        <source>the first line</source>
        <extracomment>The line the input ended before, as &quot;the input ended before %2&quot; names it.</extracomment>
        <translation>da primeira linha</translation>
    </message>
    <message>
        <source>not enough memory</source>
        <translation>memória insuficiente</translation>
    </message>
    <message>
        <source>cannot write the result</source>
        <translation>não é possível gravar o resultado</translation>
    </message>
    <message>
        <source>the calculation failed</source>
        <translation>o cálculo falhou</translation>
    </message>
    <message>
        <source>warning: the seed should be 1 to 16 letters and digits (RFC 2289)</source>
        <translation>aviso: a semente deveria ter de 1 a 16 letras e dígitos (RFC 2289)</translation>
    </message>
    <message>
        <source>warning: the pass phrase is shorter than 10 characters (RFC 2289)</source>
        <translation>aviso: a frase secreta tem menos de 10 caracteres (RFC 2289)</translation>
    </message>
    <message>
        <source>no %1: the input ended before %2</source>
        <extracomment>%1 what was asked (&quot;pass phrase&quot;), %2 the line the input ended before (&quot;the first line&quot;).</extracomment>
        <translation>nenhuma %1: a entrada terminou antes %2</translation>
    </message>
    <message>
        <source>the %1 is longer than %2 bytes</source>
        <extracomment>%1 what was asked (&quot;pass phrase&quot;), %2 the most bytes it may have.</extracomment>
        <translation>a %1 tem mais de %2 bytes</translation>
    </message>
    <message>
        <source>cannot read the %1</source>
        <extracomment>%1 what was asked (&quot;pass phrase&quot;).</extracomment>
        <translation>não é possível ler a %1</translation>
    </message>
    <message>
        <source>%1% %2/%3 passes, %4, %5 left</source>
        <extracomment>The progress line of a long calculation: %1 the per cent done, %2 the passes done, %3 all passes, %4 the passes per second (&quot;1.5M/s&quot;), %5 the time left (&quot;2 min 05 s&quot;). One short line.</extracomment>
        <translation>%1% %2/%3 passagens, %4, faltam %5</translation>
    </message>
    <message>
        <source>its line</source>
        <extracomment>The line the input ended before, as &quot;the input ended before %2&quot; names it.</extracomment>
        <translation>da sua linha</translation>
    </message>
    <message>
        <source>New pass phrase: </source>
        <translation>Nova frase secreta: </translation>
    </message>
    <message>
        <source>new pass phrase</source>
        <extracomment>What was asked, as &quot;no %1&quot;, &quot;the %1 is longer&quot; and &quot;cannot read the %1&quot; name it.</extracomment>
        <translation>nova frase secreta</translation>
    </message>
    <message>
        <source>the new pass phrase is shorter than 10 characters (RFC 2289)</source>
        <translation>a nova frase secreta tem menos de 10 caracteres (RFC 2289)</translation>
    </message>
    <message>
        <source>New pass phrase again: </source>
        <translation>Nova frase secreta de novo: </translation>
    </message>
    <message>
        <source>new pass phrase typed again</source>
        <extracomment>What was asked, as &quot;no %1&quot;, &quot;the %1 is longer&quot; and &quot;cannot read the %1&quot; name it.</extracomment>
        <translation>nova frase secreta digitada de novo</translation>
    </message>
    <message>
        <source>the two new pass phrases differ</source>
        <translation>as duas novas frases secretas são diferentes</translation>
    </message>
    <message>
        <source>cannot draw a new seed from the system&apos;s random source</source>
        <translation>não é possível obter uma nova semente da fonte aleatória do sistema</translation>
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
        <translation>Uso: quillet-cli run [opções] [--] COMMAND [ARG...]
Executa COMMAND em um pseudoterminal próprio e retransmite tudo nos dois
sentidos. Quando COMMAND pede uma senha de uso único, com um desafio como
&quot;otp-md5 99 ke1234&quot; no fim da saída e o eco do terminal desligado, o Quillet
toca o sino. Pressione então Ctrl-\, e só depois digite sua frase secreta: o
Quillet a pede e digita a resposta em COMMAND, seguida de Enter. Ctrl-\ duas
vezes envia um Ctrl-\ para COMMAND. Com uma tela gráfica, o desafio abre em vez
disso o diálogo do quillet-askpass.

  --key KEY             a tecla que pergunta: ^X ou ctrl-X para uma tecla de
                        controle (padrão: ^\)
  --host NAME           para onde vão as respostas, para o livro de sementes
                        (padrão: o nome do comando e seu primeiro argumento,
                        como telnet:router1)
  --no-dialog           perguntar no terminal mesmo com uma tela gráfica
  --sha1-rfc-order      com otp-sha1, dobrar como os vetores de teste SHA-1 da
                        RFC 2289
  --no-book             não ler nem gravar o livro de sementes
  -h, --help            mostrar esta ajuda e sair

Status de saída: o de COMMAND, ou 128 mais o sinal que o encerrou; 2 com
entrada inválida, ou sem terminal na entrada padrão.
</translation>
    </message>
    <message>
        <source>no: nothing was typed</source>
        <extracomment>Said back when a question is answered with anything but yes.</extracomment>
        <translation>não: nada foi digitado</translation>
    </message>
    <message>
        <source>--key takes a control key other than Enter, Tab, Backspace and Escape, as ^] or ctrl-]</source>
        <translation>--key aceita uma tecla de controle que não seja Enter, Tab, Backspace ou Escape, como ^] ou ctrl-]</translation>
    </message>
    <message>
        <source>--host takes a name</source>
        <translation>--host aceita um nome</translation>
    </message>
    <message>
        <source>unknown option %1</source>
        <extracomment>%1 the option as typed.</extracomment>
        <translation>opção desconhecida %1</translation>
    </message>
    <message>
        <source>no command to run (quillet-cli run --help)</source>
        <translation>nenhum comando para executar (quillet-cli run --help)</translation>
    </message>
    <message>
        <source>%1 answers %2</source>
        <extracomment>The terminal&apos;s title: %1 the key to press (&quot;^\&quot;), %2 the challenge.</extracomment>
        <translation>%1 responde a %2</translation>
    </message>
    <message>
        <source>no live challenge in view</source>
        <translation>nenhum desafio ativo à vista</translation>
    </message>
    <message>
        <source>this challenge was answered already; nothing was typed</source>
        <translation>este desafio já foi respondido; nada foi digitado</translation>
    </message>
    <message>
        <source>keys were typed to the program since the challenge appeared</source>
        <translation>teclas foram digitadas no programa desde que o desafio apareceu</translation>
    </message>
    <message>
        <source>the program printed more since the challenge appeared</source>
        <translation>o programa mostrou mais desde que o desafio apareceu</translation>
    </message>
    <message>
        <source>another program is in the foreground now</source>
        <translation>outro programa está em primeiro plano agora</translation>
    </message>
    <message>
        <source>the program no longer asks for a password (echo is on)</source>
        <translation>o programa não pede mais uma senha (o eco está ativado)</translation>
    </message>
    <message>
        <source>%1; nothing was typed</source>
        <extracomment>%1 what changed since the challenge appeared.</extracomment>
        <translation>%1; nada foi digitado</translation>
    </message>
    <message>
        <source>%1 for %2</source>
        <extracomment>%1 the challenge, %2 where the answer goes (a host&apos;s name).</extracomment>
        <translation>%1 para %2</translation>
    </message>
    <message>
        <source>Pass phrase for %1 (Enter alone: nothing): </source>
        <extracomment>%1 the challenge.</extracomment>
        <translation>Frase secreta para %1 (só Enter: nada): </translation>
    </message>
    <message>
        <source>nothing was typed</source>
        <translation>nada foi digitado</translation>
    </message>
    <message>
        <source>the line held an escape character, so it is no pass phrase; nothing was typed</source>
        <translation>a linha continha um caractere de escape, então não é uma frase secreta; nada foi digitado</translation>
    </message>
    <message>
        <source>the calculation failed; nothing was typed</source>
        <translation>o cálculo falhou; nada foi digitado</translation>
    </message>
    <message>
        <source>the answer could not be typed</source>
        <translation>não foi possível digitar a resposta</translation>
    </message>
    <message>
        <source>answered</source>
        <translation>respondido</translation>
    </message>
    <message>
        <source>already inside quillet-cli run, which answers there</source>
        <translation>já dentro de quillet-cli run, que responde ali</translation>
    </message>
    <message>
        <source>standard input is not a terminal; run is for a person at one</source>
        <translation>a entrada padrão não é um terminal; run é para uma pessoa diante de um</translation>
    </message>
    <message>
        <source>Pass phrase: </source>
        <translation>Frase secreta: </translation>
    </message>
    <message>
        <source>nothing to run</source>
        <translation>nada para executar</translation>
    </message>
    <message>
        <source>cannot run %1: %2</source>
        <extracomment>%1 the command, %2 why not.</extracomment>
        <translation>não é possível executar %1: %2</translation>
    </message>
    <message>
        <source>another program is relayed already</source>
        <translation>outro programa já está sendo retransmitido</translation>
    </message>
    <message>
        <source>standard input is not a terminal</source>
        <translation>a entrada padrão não é um terminal</translation>
    </message>
    <message>
        <source>no pseudo-terminal: %1</source>
        <extracomment>%1 the system&apos;s reason.</extracomment>
        <translation>nenhum pseudoterminal: %1</translation>
    </message>
    <message>
        <source>y</source>
        <extracomment>The short yes word, as in &quot;(y/N, typing hidden)&quot;: typed alone, it answers yes. Lower case, one word.</extracomment>
        <translation>s</translation>
    </message>
    <message>
        <source>yes</source>
        <extracomment>The yes word: typed alone, it answers yes, and it is said back when the answer is yes. Lower case, one word.</extracomment>
        <translation>sim</translation>
    </message>
    <message>
        <source>%1 (y/N, typing hidden)</source>
        <extracomment>%1 the question. &quot;y&quot; is the short yes word, &quot;N&quot; says that anything else is no.</extracomment>
        <translation>%1 (s/N, digitação oculta)</translation>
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
quillet-cli run [opções] [--] COMMAND [ARG...] executa COMMAND e responde à
senha de uso único que ele pede assim que você pressiona Ctrl-\
(quillet-cli run --help).

quillet-cli book list|export|import|forget lista o livro de sementes, leva-o a
outro dispositivo como linhas de texto ou códigos QR, e esquece uma semente
(quillet-cli book --help).

O livro de sementes ($XDG_STATE_HOME/quillet/seed-book, por padrão em
~/.local/state) guarda, para cada método e semente, o menor contador respondido
e uma verificação de 16 bits da frase secreta. Uma resposta é recusada quando a
frase secreta falha na verificação ou quando pularia mais de 10 contadores
abaixo do menor respondido, a menos que --force seja dado; um contador de 10 ou
menos, ou acima do menor respondido, vem com uma nota.

Status de saída: 0 em caso de sucesso, 2 com entrada inválida ou uma resposta
que o livro de sementes recusa, 1 com qualquer outra falha. Uma interrupção
(Ctrl-C) o encerra como o sinal faz, status 130 no shell.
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
        <translation>Uso: quillet-cli book list
     quillet-cli book export [--qr] [--with-hosts] [--with-checks]
     quillet-cli book import [--yes] [FILE]
     quillet-cli book forget METHOD SEED
Leva o livro de sementes de um dispositivo a outro, para que os contadores
respondidos em um sejam conhecidos nos outros. O livro não guarda segredo; suas
linhas podem ser importadas em qualquer ordem, repetidas ou só algumas delas.

  list                  as sementes: menor contador respondido, logins
                        restantes, quando, onde, e se foi entregue, confirmada
                        ou importada
  export                o livro como linhas de texto na saída padrão
      --qr              cada linha como código QR, para um celular ler
      --with-hosts      com o user@host para o qual cada semente foi
                        respondida por último
      --with-checks     com as verificações das frases secretas, só para
                        configurar um novo dispositivo: elas reduzem em 65.536
                        vezes a adivinhação de uma frase secreta para quem as
                        vir
  import                lê linhas exportadas de FILE, ou da entrada padrão sem
                        FILE ou com &quot;-&quot; (outro texto é ignorado), mostra o que
                        elas mudam e pergunta no terminal
      --yes             gravar sem perguntar
  forget                esquece a semente SEED de METHOD (otp-md4, otp-md5,
                        otp-sha1, otp-rmd160 ou s/key); uma exportação leva
                        isso
  -h, --help            mostrar esta ajuda e sair

Status de saída: 0 em caso de sucesso; 2 com entrada inválida, ou uma
importação sem --yes nem terminal onde perguntar; 1 com qualquer outra falha,
uma importação recusada ou uma semente que o livro não tem.
</translation>
    </message>
    <message>
        <source>1 line</source>
        <extracomment>One line of an export or an import.</extracomment>
        <translation>1 linha</translation>
    </message>
    <message>
        <source>%1 lines</source>
        <extracomment>%1 the lines of an export or an import, more than one.</extracomment>
        <translation>%1 linhas</translation>
    </message>
    <message>
        <source>new, lowest count %1</source>
        <extracomment>A change an import makes: %1 the lowest count it brings.</extracomment>
        <translation>nova, menor contador %1</translation>
    </message>
    <message>
        <source>started anew, %1 → %2</source>
        <extracomment>A change an import makes: %1 the lowest count before, %2 after.</extracomment>
        <translation>recomeçada, %1 → %2</translation>
    </message>
    <message>
        <source>forgotten</source>
        <translation>esquecida</translation>
    </message>
    <message>
        <source>answers given away</source>
        <translation>respostas entregues</translation>
    </message>
    <message>
        <source>the seed book has no folder: neither HOME nor XDG_STATE_HOME is set</source>
        <translation>o livro de sementes não tem pasta: nem HOME nem XDG_STATE_HOME está definida</translation>
    </message>
    <message>
        <source>unknown option &apos;%1&apos; (quillet-cli book --help)</source>
        <translation>opção desconhecida &apos;%1&apos; (quillet-cli book --help)</translation>
    </message>
    <message>
        <source>METHOD</source>
        <extracomment>The headings of book list&apos;s columns, in upper case where the language has it.</extracomment>
        <translation>MÉTODO</translation>
    </message>
    <message>
        <source>SEED</source>
        <translation>SEMENTE</translation>
    </message>
    <message>
        <source>LOWEST</source>
        <translation>MENOR</translation>
    </message>
    <message>
        <source>LEFT</source>
        <translation>RESTAM</translation>
    </message>
    <message>
        <source>WHEN</source>
        <translation>QUANDO</translation>
    </message>
    <message>
        <source>HOST</source>
        <translation>HOST</translation>
    </message>
    <message>
        <source>FLAGS</source>
        <translation>MARCAS</translation>
    </message>
    <message>
        <source>given away</source>
        <translation>entregue</translation>
    </message>
    <message>
        <source>confirmed</source>
        <translation>confirmada</translation>
    </message>
    <message>
        <source>imported count</source>
        <translation>contador importado</translation>
    </message>
    <message>
        <source>the seed book %1 has no seeds</source>
        <translation>o livro de sementes %1 não tem sementes</translation>
    </message>
    <message>
        <source>cannot write the list</source>
        <translation>não é possível gravar a lista</translation>
    </message>
    <message>
        <source>the seed book %1 has no seeds: nothing to export</source>
        <translation>o livro de sementes %1 não tem sementes: nada para exportar</translation>
    </message>
    <message>
        <source>warning: these lines hold the checks of your pass phrases. Anyone who photographs or copies them narrows a guess at a pass phrase 65,536-fold. Use --with-checks only to set up a new device: only a seed book that has no checks yet takes them.</source>
        <translation>aviso: estas linhas contêm as verificações das suas frases secretas. Quem as fotografar ou copiar reduz em 65.536 vezes a adivinhação de uma frase secreta. Use --with-checks só para configurar um novo dispositivo: só um livro de sementes que ainda não tem verificações as aceita.</translation>
    </message>
    <message>
        <source>cannot make a QR code of line %1</source>
        <translation>não é possível fazer um código QR da linha %1</translation>
    </message>
    <message>
        <source>cannot write the export</source>
        <translation>não é possível gravar a exportação</translation>
    </message>
    <message>
        <source>%1 as QR codes: scan each one on the other device, in any order</source>
        <extracomment>%1 the lines (&quot;3 lines&quot;).</extracomment>
        <translation>%1 como códigos QR: escaneie cada um no outro dispositivo, em qualquer ordem</translation>
    </message>
    <message>
        <source>%1: import them on the other device (quillet-cli book import), in any order</source>
        <translation>%1: importe-as no outro dispositivo (quillet-cli book import), em qualquer ordem</translation>
    </message>
    <message>
        <source>warning: the codes are %1 columns wide and the terminal %2: widen it or make its font smaller, or a code breaks</source>
        <extracomment>%1 the codes&apos; columns, %2 the terminal&apos;s.</extracomment>
        <translation>aviso: os códigos têm %1 colunas de largura e o terminal %2: alargue-o ou diminua a fonte, ou um código se quebra</translation>
    </message>
    <message>
        <source>cannot read %1 (%2)</source>
        <extracomment>%1 what was read, %2 the system&apos;s reason.</extracomment>
        <translation>não é possível ler %1 (%2)</translation>
    </message>
    <message>
        <source>%1 is larger than 16 MiB, which no export is</source>
        <translation>%1 tem mais de 16 MiB, o que nenhuma exportação tem</translation>
    </message>
    <message>
        <source>the book takes the checks of the pass phrases from these lines</source>
        <translation>o livro aceita as verificações das frases secretas destas linhas</translation>
    </message>
    <message>
        <source>warning: the seed book is full (%1 seeds): %2 left out</source>
        <extracomment>%1 the most seeds a book keeps, %2 the seeds left out (&quot;3 new seeds are&quot;).</extracomment>
        <translation>aviso: o livro de sementes está cheio (%1 sementes): %2 de fora</translation>
    </message>
    <message>
        <source>1 new seed is</source>
        <translation>1 semente nova fica</translation>
    </message>
    <message>
        <source>%1 new seeds are</source>
        <translation>%1 sementes novas ficam</translation>
    </message>
    <message>
        <source>paste the lines of the export, then press Ctrl-D</source>
        <translation>cole as linhas da exportação e pressione Ctrl-D</translation>
    </message>
    <message>
        <source>standard input</source>
        <translation>a entrada padrão</translation>
    </message>
    <message>
        <source>cannot open %1 (%2)</source>
        <extracomment>%1 the file, %2 the system&apos;s reason.</extracomment>
        <translation>não é possível abrir %1 (%2)</translation>
    </message>
    <message>
        <source>no seed book lines in the input (they start with QUILLET-SEEDS:)</source>
        <translation>nenhuma linha de livro de sementes na entrada (elas começam com QUILLET-SEEDS:)</translation>
    </message>
    <message>
        <source>read %1 of a seed book</source>
        <extracomment>%1 the lines read (&quot;3 lines&quot;).</extracomment>
        <translation>leitura: %1 de um livro de sementes</translation>
    </message>
    <message>
        <source>: %1 taken</source>
        <extracomment>Goes on &quot;read 3 lines of a seed book&quot;: %1 the lines taken.</extracomment>
        <translation>: %1 aceitas</translation>
    </message>
    <message>
        <source>, %1 refused (damaged, or dated ahead of this clock)</source>
        <extracomment>Goes on &quot;...: 2 taken&quot;: %1 the lines refused.</extracomment>
        <translation>, %1 recusadas (danificadas, ou datadas à frente deste relógio)</translation>
    </message>
    <message>
        <source>, %1 of a newer Quillet and skipped</source>
        <extracomment>Goes on &quot;...: 2 taken&quot;: %1 the lines skipped.</extracomment>
        <translation>, %1 de um Quillet mais novo e ignoradas</translation>
    </message>
    <message>
        <source>nothing to import: no line could be taken</source>
        <translation>nada para importar: nenhuma linha pôde ser aceita</translation>
    </message>
    <message>
        <source>nothing to import: the seed book already has all of it</source>
        <translation>nada para importar: o livro de sementes já tem tudo</translation>
    </message>
    <message>
        <source>the import changes the seed book %1:</source>
        <translation>a importação muda o livro de sementes %1:</translation>
    </message>
    <message>
        <source>no terminal to ask on: nothing was written; use --yes to import all the same</source>
        <translation>nenhum terminal onde perguntar: nada foi gravado; use --yes para importar mesmo assim</translation>
    </message>
    <message>
        <source>Import these changes?</source>
        <translation>Importar estas mudanças?</translation>
    </message>
    <message>
        <source>no: nothing was written</source>
        <translation>não: nada foi gravado</translation>
    </message>
    <message>
        <source>imported: %1 written</source>
        <extracomment>%1 the changes (&quot;3 changes&quot;).</extracomment>
        <translation>importado: %1 no livro</translation>
    </message>
    <message>
        <source>1 change</source>
        <translation>1 mudança</translation>
    </message>
    <message>
        <source>%1 changes</source>
        <translation>%1 mudanças</translation>
    </message>
    <message>
        <source>METHOD and SEED are needed</source>
        <translation>METHOD e SEED são necessários</translation>
    </message>
    <message>
        <source>the seed book has no %1</source>
        <extracomment>%1 the method and seed.</extracomment>
        <translation>o livro de sementes não tem %1</translation>
    </message>
    <message>
        <source>forgot %1; an export carries that to other devices</source>
        <extracomment>%1 the method and seed.</extracomment>
        <translation>%1 esquecida; uma exportação leva isso a outros dispositivos</translation>
    </message>
    <message>
        <source>a command is needed: list, export, import or forget (quillet-cli book --help)</source>
        <translation>é preciso um comando: list, export, import ou forget (quillet-cli book --help)</translation>
    </message>
    <message>
        <source>unknown command &apos;%1&apos;; use list, export, import or forget</source>
        <translation>comando desconhecido &apos;%1&apos;; use list, export, import ou forget</translation>
    </message>
</context>
<context>
    <name>WebApp</name>
    <message>
        <source>The lowest count answered for this seed, %1, came from an imported seed book, not from an answer on this device. Import only seed books you exported yourself.</source>
        <translation>O menor contador respondido para esta semente, %1, veio de um livro de sementes importado, não de uma resposta neste dispositivo. Importe apenas livros de sementes que você mesmo exportou.</translation>
    </message>
    <message>
        <source>Copy</source>
        <translation>Copiar</translation>
    </message>
    <message>
        <source>OK</source>
        <translation>OK</translation>
    </message>
    <message>
        <source>The password must not be longer than 65536 characters!</source>
        <translation>A senha não deve ter mais de 65536 caracteres!</translation>
    </message>
    <message>
        <source>An answer on this seed was given past the skipped-counts warning, so the answers above it were given away. &quot;quillet-cli --init&quot; re-initialises the seed.</source>
        <translation>Uma resposta nesta semente foi dada apesar do aviso de contadores pulados, então as respostas acima dela foram entregues. &quot;quillet-cli --init&quot; reinicializa a semente.</translation>
    </message>
    <message>
        <source>Answer anyway</source>
        <translation>Responder mesmo assim</translation>
    </message>
    <message>
        <source>Count %1 is above the lowest count answered for this seed (%2). If the server was reset with the same seed and pass phrase, answers already sent are valid again.</source>
        <translation>O contador %1 está acima do menor contador respondido para esta semente (%2). Se o servidor foi reiniciado com a mesma semente e frase secreta, as respostas já enviadas voltam a valer.</translation>
    </message>
    <message>
        <source>Forget all seeds</source>
        <translation>Esquecer todas as sementes</translation>
    </message>
    <message>
        <source>Logins left on this seed after this one: %1. &quot;quillet-cli --init&quot; re-initialises it.</source>
        <translation>Logins restantes nesta semente depois deste: %1. &quot;quillet-cli --init&quot; a reinicializa.</translation>
    </message>
    <message>
        <source>Remember seeds</source>
        <translation>Lembrar sementes</translation>
    </message>
    <message>
        <source>The seed book %1 cannot be read (%2); this answer is not checked.</source>
        <translation>O livro de sementes %1 não pode ser lido (%2); esta resposta não é verificada.</translation>
    </message>
    <message>
        <source>The seed book %1 cannot be written (%2); this answer is not recorded.</source>
        <translation>O livro de sementes %1 não pode ser gravado (%2); esta resposta não é registrada.</translation>
    </message>
    <message>
        <source>The seed book %1 is too large to read; it is neither used nor changed.</source>
        <translation>O livro de sementes %1 é grande demais para ser lido; ele não é usado nem alterado.</translation>
    </message>
    <message>
        <source>The seed book %1 was damaged; %2 lines of it were dropped.</source>
        <translation>O livro de sementes %1 estava danificado; %2 linhas foram descartadas.</translation>
    </message>
    <message>
        <source>The seed book %1 was written by a newer Quillet; it is neither used nor changed.</source>
        <translation>O livro de sementes %1 foi gravado por um Quillet mais novo; ele não é usado nem alterado.</translation>
    </message>
    <message>
        <source>The server asks for count %1, but count %2 was already answered for this seed. This answer would give away %3 logins: whoever sees it can compute the answers for every count above it. A fake server asks for a low count to collect many logins at once.</source>
        <translation>O servidor pede o contador %1, mas o contador %2 já foi respondido para esta semente. Esta resposta entregaria %3 logins: quem a vir pode calcular as respostas de todos os contadores acima dele. Um servidor falso pede um contador baixo para coletar muitos logins de uma vez.</translation>
    </message>
    <message>
        <source>This is not the pass phrase you used for this seed before.</source>
        <translation>Esta não é a frase secreta que você usou antes para esta semente.</translation>
    </message>
    <message>
        <source>This seed is longer than 16 characters, so the seed book does not keep it.</source>
        <translation>Esta semente tem mais de 16 caracteres, então o livro de sementes não a guarda.</translation>
    </message>
    <message>
        <source>Seed book...</source>
        <translation>Livro de sementes...</translation>
    </message>
    <message>
        <source>This browser may clear the seed book when it runs short of space. To keep a copy, export it: Seed book..., Save as a file.</source>
        <translation>Este navegador pode apagar o livro de sementes quando faltar espaço. Para guardar uma cópia, exporte-o: Livro de sementes..., Salvar como arquivo.</translation>
    </message>
</context>
<context>
    <name>WebSeedBook</name>
    <message>
        <source>Seed book</source>
        <translation>Livro de sementes</translation>
    </message>
    <message>
        <source>Method</source>
        <translation>Método</translation>
    </message>
    <message>
        <source>Seed</source>
        <translation>Semente</translation>
    </message>
    <message>
        <source>Lowest count</source>
        <translation>Menor contador</translation>
    </message>
    <message>
        <source>Logins left</source>
        <translation>Logins restantes</translation>
    </message>
    <message>
        <source>When</source>
        <translation>Quando</translation>
    </message>
    <message>
        <source>Host</source>
        <translation>Host</translation>
    </message>
    <message>
        <source>Marks</source>
        <translation>Marcas</translation>
    </message>
    <message>
        <source>The seed book is empty.</source>
        <translation>O livro de sementes está vazio.</translation>
    </message>
    <message>
        <source>Export</source>
        <translation>Exportar</translation>
    </message>
    <message>
        <source>With hosts (where each seed was answered)</source>
        <translation>Com os hosts (onde cada semente foi respondida)</translation>
    </message>
    <message>
        <source>With checks (only to set up a new device)</source>
        <translation>Com as verificações (somente para configurar um novo dispositivo)</translation>
    </message>
    <message>
        <source>A check narrows a guess at your pass phrase 65,536-fold for anyone who photographs the screen. Add the checks only to set up a new device: only a seed book that has no checks yet takes them.</source>
        <translation>Uma verificação reduz em 65.536 vezes a busca pela sua frase secreta para quem fotografar a tela. Inclua as verificações somente para configurar um novo dispositivo: só um livro de sementes que ainda não tem verificações as aceita.</translation>
    </message>
    <message>
        <source>Lines to export</source>
        <translation>Linhas para exportar</translation>
    </message>
    <message>
        <source>Save as a file</source>
        <translation>Salvar como arquivo</translation>
    </message>
    <message>
        <source>Show QR codes</source>
        <translation>Mostrar códigos QR</translation>
    </message>
    <message>
        <source>Import</source>
        <translation>Importar</translation>
    </message>
    <message>
        <source>Lines to import:</source>
        <translation>Linhas para importar:</translation>
    </message>
    <message>
        <source>Import a file...</source>
        <translation>Importar um arquivo...</translation>
    </message>
    <message>
        <source>Scan QR codes</source>
        <translation>Escanear códigos QR</translation>
    </message>
    <message>
        <source>Import what was read</source>
        <translation>Importar o que foi lido</translation>
    </message>
    <message>
        <source>Close</source>
        <translation>Fechar</translation>
    </message>
    <message>
        <source>%1 codes read</source>
        <translation>%1 códigos lidos</translation>
    </message>
    <message>
        <source>Lines read: %1.</source>
        <translation>Linhas lidas: %1.</translation>
    </message>
    <message>
        <source>Refused, damaged or dated ahead of this device&apos;s clock: %1.</source>
        <translation>Recusadas, danificadas ou com data adiante do relógio deste dispositivo: %1.</translation>
    </message>
    <message>
        <source>Of a newer Quillet, skipped: %1.</source>
        <translation>De um Quillet mais novo, ignoradas: %1.</translation>
    </message>
    <message>
        <source>No lines of a seed book were found.</source>
        <translation>Nenhuma linha de livro de sementes foi encontrada.</translation>
    </message>
    <message>
        <source>Nothing to import: the seed book already has all of it.</source>
        <translation>Nada a importar: o livro de sementes já tem tudo.</translation>
    </message>
    <message>
        <source>Import these changes into the seed book?</source>
        <translation>Importar estas alterações para o livro de sementes?</translation>
    </message>
    <message>
        <source>%1 %2: new seed, count %3</source>
        <translation>%1 %2: nova semente, contador %3</translation>
    </message>
    <message>
        <source>%1 %2: %3 → %4</source>
        <translation>%1 %2: %3 → %4</translation>
    </message>
    <message>
        <source>%1 %2: started anew, %3 → %4</source>
        <translation>%1 %2: reiniciada, %3 → %4</translation>
    </message>
    <message>
        <source>%1 %2: forgotten</source>
        <translation>%1 %2: esquecida</translation>
    </message>
    <message>
        <source>%1 %2: given away</source>
        <translation>%1 %2: revelada</translation>
    </message>
    <message>
        <source>The seed book is full: %1 new seeds were left out.</source>
        <translation>O livro de sementes está cheio: %1 novas sementes ficaram de fora.</translation>
    </message>
    <message>
        <source>The checks of these lines are taken: this seed book had none.</source>
        <translation>As verificações destas linhas são aceitas: este livro de sementes não tinha nenhuma.</translation>
    </message>
    <message>
        <source>given away</source>
        <translation>revelada</translation>
    </message>
    <message>
        <source>check confirmed</source>
        <translation>verificação confirmada</translation>
    </message>
    <message>
        <source>count imported</source>
        <translation>contador importado</translation>
    </message>
    <message>
        <source>The camera cannot be used (%1).</source>
        <translation>A câmera não pode ser usada (%1).</translation>
    </message>
    <message>
        <source>Copy</source>
        <translation>Copiar</translation>
    </message>
    <message>
        <source>OK</source>
        <translation>OK</translation>
    </message>
</context>
</TS>
