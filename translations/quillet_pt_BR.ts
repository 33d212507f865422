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
</context>
<context>
    <name>WebSeedBook</name>
    <message>
        <source>Seed book...</source>
        <translation>Livro de sementes...</translation>
    </message>
    <message>
        <source>This browser may clear the seed book when it runs short of space. To keep a copy, export it: Seed book..., Save as a file.</source>
        <translation>Este navegador pode apagar o livro de sementes quando faltar espaço. Para guardar uma cópia, exporte-o: Livro de sementes..., Salvar como arquivo.</translation>
    </message>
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
</context>
</TS>
