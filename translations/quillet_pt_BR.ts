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
        <source>This seed was answered for %1 before.</source>
        <translation>Esta semente já foi respondida para %1.</translation>
    </message>
    <message>
        <source>This seed was answered before, with no user@host to compare.</source>
        <translation>Esta semente já foi respondida, sem user@host para comparar.</translation>
    </message>
    <message>
        <source>Quillet has not answered this seed before, and its count is 10 or less.</source>
        <translation>O Quillet nunca respondeu a esta semente, e o contador dela é 10 ou menos.</translation>
    </message>
    <message>
        <source>A host can show another host&apos;s challenge to take its login. Answer anyway?</source>
        <translation>Um host pode mostrar o desafio de outro host para tomar o login dele. Responder mesmo assim?</translation>
    </message>
    <message>
        <source>Answer &amp;anyway</source>
        <translation>Responder &amp;mesmo assim</translation>
    </message>
    <message>
        <source>&amp;Do not answer</source>
        <translation>&amp;Não responder</translation>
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
</context>
<context>
    <name>CPendraView</name>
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
</context>
<context>
    <name>WebApp</name>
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
