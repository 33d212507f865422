<?xml version="1.0" encoding="utf-8"?>
<!DOCTYPE TS>
<TS version="2.1" language="es_ES" sourcelanguage="en">
<context>
    <name>AppStream</name>
    <message>
        <source>Answer one-time-password challenges of the S/Key kind</source>
        <translation>Responder a desafíos de contraseñas de un solo uso del tipo S/Key</translation>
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
        <translation>Quillet: texto para el servidor, se envía tal como se escribe</translation>
    </message>
    <message>
        <source>Quillet: text for %1, sent as typed</source>
        <translation>Quillet: texto para %1, se envía tal como se escribe</translation>
    </message>
    <message>
        <source>For:</source>
        <translation>Para:</translation>
    </message>
    <message>
        <source>Unknown host (only OpenSSH 8.5 or later names it)</source>
        <translation>Host desconocido (solo OpenSSH 8.5 o posterior lo indica)</translation>
    </message>
    <message>
        <source>(ssh named no user@host)</source>
        <translation>(ssh no indicó ningún user@host)</translation>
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
        <translation>Solicitud del servidor:</translation>
    </message>
    <message>
        <source>Server&apos;s prompt</source>
        <translation>Solicitud del servidor</translation>
    </message>
    <message>
        <source>The prompt holds no challenge. The server may have shown it in the terminal: type it here.</source>
        <translation>La solicitud no contiene ningún desafío. Puede que el servidor lo haya mostrado en el terminal: escríbalo aquí.</translation>
    </message>
    <message>
        <source>&amp;Method:</source>
        <translation>&amp;Método:</translation>
    </message>
    <message>
        <source>&amp;Challenge:</source>
        <translation>&amp;Desafío:</translation>
    </message>
    <message>
        <source>&amp;Text:</source>
        <translation>&amp;Texto:</translation>
    </message>
    <message>
        <source>What you type goes to the host as it stands. It is never used as a pass phrase.</source>
        <translation>Lo que escriba se envía al host tal cual. Nunca se usa como frase de contraseña.</translation>
    </message>
    <message>
        <source>&amp;Show</source>
        <translation>M&amp;ostrar</translation>
    </message>
    <message>
        <source>Show the text</source>
        <translation>Mostrar el texto</translation>
    </message>
    <message>
        <source>&amp;Pass phrase:</source>
        <translation>&amp;Frase de contraseña:</translation>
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
        <translation>Esto parece su frase de contraseña de un solo uso. No se ha enviado.</translation>
    </message>
    <message>
        <source>Nothing was answered.</source>
        <translation>No se ha respondido nada.</translation>
    </message>
    <message>
        <source>The server&apos;s prompt is longer than 2 KiB.</source>
        <translation>La solicitud del servidor supera los 2 KiB.</translation>
    </message>
    <message>
        <source>The server&apos;s prompt has more than 20 lines.</source>
        <translation>La solicitud del servidor tiene más de 20 líneas.</translation>
    </message>
    <message>
        <source>The server&apos;s prompt holds more than one challenge.</source>
        <translation>La solicitud del servidor contiene más de un desafío.</translation>
    </message>
    <message>
        <source>The challenge&apos;s count is larger than 2147483647.</source>
        <translation>El contador del desafío es mayor que 2147483647.</translation>
    </message>
    <message>
        <source>This seed was last answered for %1, not for %2. A compromised host can show you another host&apos;s live challenge.</source>
        <extracomment>%1 the user@host the seed was last answered for, %2 the one this answer would go to.</extracomment>
        <translation>Esta semilla se respondió por última vez para %1, no para %2. Un host comprometido puede mostrarle el desafío vigente de otro host.</translation>
    </message>
    <message>
        <source>This seed was answered before, and Quillet cannot tell whether it was for the same user@host. A compromised host can show you another host&apos;s live challenge.</source>
        <translation>Esta semilla ya se respondió, y Quillet no puede saber si fue para el mismo user@host. Un host comprometido puede mostrarle el desafío vigente de otro host.</translation>
    </message>
    <message>
        <source>Quillet has not answered this seed before, and the server asks for count %1. A fake server asks for a low count to collect many logins at once.</source>
        <extracomment>%1 the count the server asks for (10 or less).</extracomment>
        <translation>Quillet no ha respondido nunca esta semilla, y el servidor pide el contador %1. Un servidor falso pide un contador bajo para reunir muchos inicios de sesión a la vez.</translation>
    </message>
</context>
<context>
    <name>CPendraView</name>
    <message>
        <source>The lowest count answered for this seed, %1, came from an imported seed book, not from an answer on this device. Import only seed books you exported yourself.</source>
        <extracomment>%1 the lowest count, which an import brought.</extracomment>
        <translation>El contador más bajo respondido para esta semilla, %1, viene de un libro de semillas importado, no de una respuesta en este dispositivo. Importe solo libros de semillas que haya exportado usted mismo.</translation>
    </message>
    <message>
        <source>Challenge must be in the format of [iter] &lt;space&gt; [seed]!</source>
        <extracomment>Keep &quot;[iter] &lt;space&gt; [seed]&quot; as it is: it shows what to type.</extracomment>
        <translation>¡El desafío debe tener el formato [iter] &lt;space&gt; [seed]!</translation>
    </message>
    <message>
        <source>Unknown OTP generation method!</source>
        <translation>¡Método de generación OTP desconocido!</translation>
    </message>
    <message>
        <source>Calculating the response...</source>
        <translation>Calculando la respuesta...</translation>
    </message>
    <message>
        <source>Cancel</source>
        <translation>Cancelar</translation>
    </message>
    <message>
        <source>This is not the pass phrase you used for this seed before.</source>
        <translation>Esta no es la frase de contraseña que usó antes para esta semilla.</translation>
    </message>
    <message>
        <source>The server asks for count %1, but count %2 was already answered for this seed. This answer would give away %3 logins: whoever sees it can compute the answers for every count above it. A fake server asks for a low count to collect many logins at once.</source>
        <extracomment>%1 the count the server asks for, %2 the lowest count answered before, %3 the logins given away (more than 10).</extracomment>
        <translation>El servidor pide el contador %1, pero el contador %2 ya se respondió para esta semilla. Esta respuesta entregaría %3 inicios de sesión: quien la vea puede calcular las respuestas de todos los contadores por encima. Un servidor falso pide un contador bajo para reunir muchos inicios de sesión a la vez.</translation>
    </message>
    <message>
        <source>Logins left on this seed after this one: %1. &quot;quillet-cli --init&quot; re-initialises it.</source>
        <extracomment>%1 the logins left (0 to 10). Keep &quot;quillet-cli --init&quot; as it is: it is a command.</extracomment>
        <translation>Inicios de sesión que quedan en esta semilla después de este: %1. &quot;quillet-cli --init&quot; la reinicializa.</translation>
    </message>
    <message>
        <source>Count %1 is above the lowest count answered for this seed (%2). If the server was reset with the same seed and pass phrase, answers already sent are valid again.</source>
        <extracomment>%1 the count the server asks for, %2 the lowest count answered before.</extracomment>
        <translation>El contador %1 está por encima del contador más bajo respondido para esta semilla (%2). Si el servidor se reinició con la misma semilla y frase de contraseña, las respuestas ya enviadas vuelven a ser válidas.</translation>
    </message>
    <message>
        <source>An answer on this seed was given past the skipped-counts warning, so the answers above it were given away. &quot;quillet-cli --init&quot; re-initialises the seed.</source>
        <extracomment>Keep &quot;quillet-cli --init&quot; as it is: it is a command.</extracomment>
        <translation>Se dio una respuesta en esta semilla pese al aviso de contadores saltados, así que las respuestas por encima quedaron entregadas. &quot;quillet-cli --init&quot; reinicializa la semilla.</translation>
    </message>
    <message>
        <source>This seed is longer than 16 characters, so the seed book does not keep it.</source>
        <translation>Esta semilla tiene más de 16 caracteres, así que el libro de semillas no la guarda.</translation>
    </message>
    <message>
        <source>The seed book %1 cannot be read (%2); this answer is not checked.</source>
        <extracomment>%1 the seed book&apos;s file, %2 the system&apos;s reason.</extracomment>
        <translation>El libro de semillas %1 no se puede leer (%2); esta respuesta no se comprueba.</translation>
    </message>
    <message>
        <source>The seed book %1 cannot be written (%2); this answer is not recorded.</source>
        <extracomment>%1 the seed book&apos;s file, %2 the system&apos;s reason.</extracomment>
        <translation>El libro de semillas %1 no se puede escribir (%2); esta respuesta no se registra.</translation>
    </message>
    <message>
        <source>The seed book %1 is not used: it or its folder is not owned by you or is writable by others.</source>
        <extracomment>%1 the seed book&apos;s file.</extracomment>
        <translation>El libro de semillas %1 no se usa: él o su carpeta no le pertenecen o otros pueden escribir en ellos.</translation>
    </message>
    <message>
        <source>The seed book %1 was damaged; %2 lines of it were dropped.</source>
        <extracomment>%1 the seed book&apos;s file, %2 the number of lines dropped.</extracomment>
        <translation>El libro de semillas %1 estaba dañado; se descartaron %2 líneas.</translation>
    </message>
    <message>
        <source>The seed book %1 was written by a newer Quillet; it is neither used nor changed.</source>
        <extracomment>%1 the seed book&apos;s file.</extracomment>
        <translation>El libro de semillas %1 lo escribió un Quillet más reciente; no se usa ni se modifica.</translation>
    </message>
    <message>
        <source>The seed book %1 was started by another Quillet at the same time; this answer is not recorded.</source>
        <extracomment>%1 the seed book&apos;s file.</extracomment>
        <translation>Otro Quillet creó el libro de semillas %1 al mismo tiempo; esta respuesta no se registra.</translation>
    </message>
    <message>
        <source>&amp;Answer anyway</source>
        <translation>&amp;Responder de todos modos</translation>
    </message>
    <message>
        <source>&amp;Don&apos;t answer</source>
        <translation>&amp;No responder</translation>
    </message>
    <message>
        <source>Forget every seed Quillet remembers? The next answer on each seed is not checked.</source>
        <translation>¿Olvidar todas las semillas que Quillet recuerda? La próxima respuesta de cada semilla no se comprobará.</translation>
    </message>
    <message>
        <source>&amp;Forget</source>
        <translation>&amp;Olvidar</translation>
    </message>
    <message>
        <source>&amp;Keep them</source>
        <translation>&amp;Conservar</translation>
    </message>
</context>
<context>
    <name>CSeedExportDlg</name>
    <message>
        <source>Export Seeds</source>
        <translation>Exportar semillas</translation>
    </message>
    <message>
        <source>Seeds in the &amp;book:</source>
        <translation>Semillas del &amp;libro:</translation>
    </message>
    <message>
        <source>Include &amp;hosts</source>
        <extracomment>Where each seed was answered (user@host) goes into the lines too.</extracomment>
        <translation>Incluir los &amp;hosts</translation>
    </message>
    <message>
        <source>Include chec&amp;ks (for setting up a new device)</source>
        <translation>Incluir las &amp;comprobaciones (para configurar un dispositivo nuevo)</translation>
    </message>
    <message>
        <source>The checks narrow a guess at your pass phrase 65,536-fold for anyone who photographs these codes or reads these lines. Include them only to set up a new device: only a seed book that has no checks yet takes them.</source>
        <translation>Las comprobaciones reducen 65.536 veces la adivinación de su frase de contraseña para cualquiera que fotografíe estos códigos o lea estas líneas. Inclúyalas solo para configurar un dispositivo nuevo: solo un libro de semillas que aún no tiene comprobaciones las toma.</translation>
    </message>
    <message>
        <source>The seed book has no seeds to export.</source>
        <translation>El libro de semillas no tiene semillas que exportar.</translation>
    </message>
    <message>
        <source>&amp;Previous</source>
        <translation>&amp;Anterior</translation>
    </message>
    <message>
        <source>&amp;Next</source>
        <translation>&amp;Siguiente</translation>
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
        <translation>Lí&amp;neas para importar en el otro dispositivo:</translation>
    </message>
    <message>
        <source>&amp;Copy</source>
        <translation>Co&amp;piar</translation>
    </message>
    <message>
        <source>&amp;Save...</source>
        <translation>&amp;Guardar...</translation>
    </message>
    <message>
        <source>The file %1 cannot be written (%2).</source>
        <extracomment>%1 the file&apos;s name, %2 the system&apos;s reason.</extracomment>
        <translation>El archivo %1 no se puede escribir (%2).</translation>
    </message>
</context>
<context>
    <name>CSeedImportDlg</name>
    <message>
        <source>Import Seeds</source>
        <translation>Importar semillas</translation>
    </message>
    <message>
        <source>&amp;Paste the lines exported on the other device, or open the file they were saved in:</source>
        <translation>&amp;Pegue las líneas exportadas en el otro dispositivo o abra el archivo en que se guardaron:</translation>
    </message>
    <message>
        <source>&amp;Open File...</source>
        <translation>&amp;Abrir archivo...</translation>
    </message>
    <message>
        <source>&amp;Import</source>
        <translation>&amp;Importar</translation>
    </message>
    <message>
        <source>Close</source>
        <translation>Cerrar</translation>
    </message>
    <message>
        <source>The file %1 is too large to hold an exported seed book.</source>
        <extracomment>%1 the file&apos;s name.</extracomment>
        <translation>El archivo %1 es demasiado grande para contener un libro de semillas exportado.</translation>
    </message>
    <message>
        <source>The file %1 cannot be read (%2).</source>
        <extracomment>%1 the file&apos;s name, %2 the system&apos;s reason.</extracomment>
        <translation>El archivo %1 no se puede leer (%2).</translation>
    </message>
    <message>
        <source>There are no lines of an exported seed book here: they begin with QUILLET-SEEDS.</source>
        <extracomment>Keep &quot;QUILLET-SEEDS&quot; as it is: the lines begin with it.</extracomment>
        <translation>Aquí no hay líneas de un libro de semillas exportado: empiezan por QUILLET-SEEDS.</translation>
    </message>
    <message>
        <source>Lines read: %1. Refused as damaged or dated ahead: %2. Skipped as written by a newer Quillet: %3.</source>
        <extracomment>%1 the lines read, %2 those refused, %3 those of a later version of Quillet.</extracomment>
        <translation>Líneas leídas: %1. Rechazadas por dañadas o con fecha adelantada: %2. Omitidas por estar escritas por un Quillet más reciente: %3.</translation>
    </message>
    <message>
        <source>Nothing to import: the seed book already has all of it.</source>
        <translation>Nada que importar: el libro de semillas ya lo tiene todo.</translation>
    </message>
    <message>
        <source>Nothing to import: no line could be used.</source>
        <translation>Nada que importar: no se pudo usar ninguna línea.</translation>
    </message>
    <message>
        <source>Make these changes to the seed book?</source>
        <translation>¿Hacer estos cambios en el libro de semillas?</translation>
    </message>
    <message>
        <source>...and %1 more (see the details).</source>
        <extracomment>%1 how many more changes are listed under the details.</extracomment>
        <translation>...y %1 más (vea los detalles).</translation>
    </message>
    <message>
        <source>New seeds left out because the seed book is full: %1.</source>
        <extracomment>%1 how many new seeds do not fit.</extracomment>
        <translation>Semillas nuevas omitidas porque el libro de semillas está lleno: %1.</translation>
    </message>
    <message>
        <source>The seed book has no checks of pass phrases yet, and takes the ones in these lines.</source>
        <translation>El libro de semillas aún no tiene comprobaciones de frases de contraseña y toma las de estas líneas.</translation>
    </message>
    <message>
        <source>%1 %2: new seed, lowest count %3</source>
        <extracomment>%3 the lowest count answered.</extracomment>
        <translation>%1 %2: semilla nueva, contador más bajo %3</translation>
    </message>
    <message>
        <source>%1 %2: %3 → %4</source>
        <extracomment>%3 the lowest count before, %4 after.</extracomment>
        <translation>%1 %2: %3 → %4</translation>
    </message>
    <message>
        <source>%1 %2: started anew, %3 → %4</source>
        <extracomment>%3 the lowest count before, %4 after.</extracomment>
        <translation>%1 %2: empezada de nuevo, %3 → %4</translation>
    </message>
    <message>
        <source>%1 %2: forgotten</source>
        <translation>%1 %2: olvidada</translation>
    </message>
    <message>
        <source>%1 %2: given away</source>
        <extracomment>Answers above the lowest count were given away on the other device.</extracomment>
        <translation>%1 %2: entregada</translation>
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
        <translation>Calculadora de contraseñas de un solo uso</translation>
    </message>
    <message>
        <source>Answer one-time-password challenges (otp-md4, otp-md5, otp-sha1, otp-rmd160)</source>
        <translation>Responder a desafíos de contraseñas de un solo uso (otp-md4, otp-md5, otp-sha1, otp-rmd160)</translation>
    </message>
    <message>
        <source>OTP;S/Key;one-time;password;RFC 2289;login;</source>
        <extracomment>Search words, each ending with a semicolon.</extracomment>
        <translation>OTP;S/Key;un solo uso;contraseña;RFC 2289;inicio de sesión;</translation>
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
        <translation>Desafío:</translation>
    </message>
    <message>
        <source>Password:</source>
        <translation>Contraseña:</translation>
    </message>
    <message>
        <source>Result:</source>
        <translation>Resultado:</translation>
    </message>
    <message>
        <source>About Quillet</source>
        <translation>Acerca de Quillet</translation>
    </message>
    <message>
        <source>Quillet Version 0.1</source>
        <translation>Quillet versión 0.1</translation>
    </message>
    <message>
        <source>S/Key compatible</source>
        <translation>Compatible con S/Key</translation>
    </message>
    <message>
        <source>OTP generator.</source>
        <translation>Generador OTP.</translation>
    </message>
    <message>
        <source>Build %1</source>
        <extracomment>%1 is the version number, 1.0.0.1 for instance.</extracomment>
        <translation>Compilación %1</translation>
    </message>
    <message>
        <source>&amp;File</source>
        <translation>&amp;Archivo</translation>
    </message>
    <message>
        <source>&amp;About Quillet...</source>
        <translation>&amp;Acerca de Quillet...</translation>
    </message>
    <message>
        <source>E&amp;xit</source>
        <translation>&amp;Salir</translation>
    </message>
    <message>
        <source>&amp;Options</source>
        <translation>&amp;Opciones</translation>
    </message>
    <message>
        <source>&amp;SHA-1 as RFC 2289</source>
        <translation>&amp;SHA-1 como la RFC 2289</translation>
    </message>
    <message>
        <source>Answers otp-sha1 as RFC 2289&apos;s examples do; turn this on when a server refuses the otp-sha1 answers.</source>
        <translation>Responde a otp-sha1 como los ejemplos de la RFC 2289; actívelo cuando un servidor rechace las respuestas otp-sha1.</translation>
    </message>
    <message>
        <source>Co&amp;py</source>
        <translation>Co&amp;piar</translation>
    </message>
    <message>
        <source>&amp;Remember seeds</source>
        <translation>&amp;Recordar las semillas</translation>
    </message>
    <message>
        <source>&amp;Forget all seeds...</source>
        <translation>&amp;Olvidar todas las semillas...</translation>
    </message>
    <message>
        <source>Remembers each seed&apos;s lowest count answered and a check of its pass phrase, and asks before a login is wasted or given away.</source>
        <translation>Recuerda de cada semilla el contador más bajo respondido y una comprobación de su frase de contraseña, y pregunta antes de que un inicio de sesión se desperdicie o se entregue.</translation>
    </message>
    <message>
        <source>Empties the seed book.</source>
        <translation>Vacía el libro de semillas.</translation>
    </message>
    <message>
        <source>E&amp;xport seeds...</source>
        <translation>E&amp;xportar las semillas...</translation>
    </message>
    <message>
        <source>&amp;Import seeds...</source>
        <translation>&amp;Importar semillas...</translation>
    </message>
    <message>
        <source>Shows the seed book as QR codes and lines of text, for another device to import.</source>
        <translation>Muestra el libro de semillas como códigos QR y líneas de texto, para que otro dispositivo lo importe.</translation>
    </message>
    <message>
        <source>Takes the lowest counts another device exported into the seed book, after showing every change.</source>
        <translation>Toma en el libro de semillas los contadores más bajos que exportó otro dispositivo, tras mostrar cada cambio.</translation>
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
        <translation>Semilla</translation>
    </message>
    <message>
        <source>Lowest count</source>
        <translation>Contador más bajo</translation>
    </message>
    <message>
        <source>Logins left</source>
        <translation>Inicios de sesión restantes</translation>
    </message>
    <message>
        <source>When</source>
        <extracomment>When the seed was last answered.</extracomment>
        <translation>Cuándo</translation>
    </message>
    <message>
        <source>Host</source>
        <extracomment>Where the seed was last answered: user@host.</extracomment>
        <translation>Host</translation>
    </message>
    <message>
        <source>Given away</source>
        <extracomment>Answers above the lowest count were given away.</extracomment>
        <translation>Entregada</translation>
    </message>
    <message>
        <source>Check confirmed</source>
        <extracomment>The check of the pass phrase was confirmed by a lower count.</extracomment>
        <translation>Comprobación confirmada</translation>
    </message>
    <message>
        <source>Imported count</source>
        <extracomment>The lowest count came from an imported seed book.</extracomment>
        <translation>Contador importado</translation>
    </message>
    <message>
        <source>Yes</source>
        <translation>Sí</translation>
    </message>
    <message>
        <source>No</source>
        <translation>No</translation>
    </message>
    <message>
        <source>No check</source>
        <extracomment>In the column &quot;Check confirmed&quot;: the seed book has no check of this seed&apos;s pass phrase yet.</extracomment>
        <translation>Sin comprobación</translation>
    </message>
</context>
<context>
    <name>WebApp</name>
    <message>
        <source>The lowest count answered for this seed, %1, came from an imported seed book, not from an answer on this device. Import only seed books you exported yourself.</source>
        <translation>El contador más bajo respondido para esta semilla, %1, viene de un libro de semillas importado, no de una respuesta en este dispositivo. Importe solo libros de semillas que haya exportado usted mismo.</translation>
    </message>
    <message>
        <source>Copy</source>
        <translation>Copiar</translation>
    </message>
    <message>
        <source>OK</source>
        <translation>Aceptar</translation>
    </message>
    <message>
        <source>The password must not be longer than 65536 characters!</source>
        <translation>¡La contraseña no debe tener más de 65536 caracteres!</translation>
    </message>
    <message>
        <source>An answer on this seed was given past the skipped-counts warning, so the answers above it were given away. &quot;quillet-cli --init&quot; re-initialises the seed.</source>
        <translation>Se dio una respuesta en esta semilla pese al aviso de contadores saltados, así que las respuestas por encima quedaron entregadas. &quot;quillet-cli --init&quot; reinicializa la semilla.</translation>
    </message>
    <message>
        <source>Answer anyway</source>
        <translation>Responder de todos modos</translation>
    </message>
    <message>
        <source>Count %1 is above the lowest count answered for this seed (%2). If the server was reset with the same seed and pass phrase, answers already sent are valid again.</source>
        <translation>El contador %1 está por encima del contador más bajo respondido para esta semilla (%2). Si el servidor se reinició con la misma semilla y frase de contraseña, las respuestas ya enviadas vuelven a ser válidas.</translation>
    </message>
    <message>
        <source>Forget all seeds</source>
        <translation>Olvidar todas las semillas</translation>
    </message>
    <message>
        <source>Logins left on this seed after this one: %1. &quot;quillet-cli --init&quot; re-initialises it.</source>
        <translation>Inicios de sesión que quedan en esta semilla después de este: %1. &quot;quillet-cli --init&quot; la reinicializa.</translation>
    </message>
    <message>
        <source>Remember seeds</source>
        <translation>Recordar semillas</translation>
    </message>
    <message>
        <source>The seed book %1 cannot be read (%2); this answer is not checked.</source>
        <translation>El libro de semillas %1 no se puede leer (%2); esta respuesta no se comprueba.</translation>
    </message>
    <message>
        <source>The seed book %1 cannot be written (%2); this answer is not recorded.</source>
        <translation>El libro de semillas %1 no se puede escribir (%2); esta respuesta no se registra.</translation>
    </message>
    <message>
        <source>The seed book %1 is too large to read; it is neither used nor changed.</source>
        <translation>El libro de semillas %1 es demasiado grande para leerlo; no se usa ni se modifica.</translation>
    </message>
    <message>
        <source>The seed book %1 was damaged; %2 lines of it were dropped.</source>
        <translation>El libro de semillas %1 estaba dañado; se descartaron %2 líneas.</translation>
    </message>
    <message>
        <source>The seed book %1 was written by a newer Quillet; it is neither used nor changed.</source>
        <translation>El libro de semillas %1 lo escribió un Quillet más reciente; no se usa ni se modifica.</translation>
    </message>
    <message>
        <source>The server asks for count %1, but count %2 was already answered for this seed. This answer would give away %3 logins: whoever sees it can compute the answers for every count above it. A fake server asks for a low count to collect many logins at once.</source>
        <translation>El servidor pide el contador %1, pero el contador %2 ya se respondió para esta semilla. Esta respuesta entregaría %3 inicios de sesión: quien la vea puede calcular las respuestas de todos los contadores por encima. Un servidor falso pide un contador bajo para reunir muchos inicios de sesión a la vez.</translation>
    </message>
    <message>
        <source>This is not the pass phrase you used for this seed before.</source>
        <translation>Esta no es la frase de contraseña que usó antes para esta semilla.</translation>
    </message>
    <message>
        <source>This seed is longer than 16 characters, so the seed book does not keep it.</source>
        <translation>Esta semilla tiene más de 16 caracteres, así que el libro de semillas no la guarda.</translation>
    </message>
</context>
<context>
    <name>WebSeedBook</name>
    <message>
        <source>Seed book...</source>
        <translation>Libro de semillas...</translation>
    </message>
    <message>
        <source>This browser may clear the seed book when it runs short of space. To keep a copy, export it: Seed book..., Save as a file.</source>
        <translation>Este navegador puede borrar el libro de semillas cuando le falte espacio. Para conservar una copia, expórtelo: Libro de semillas..., Guardar como archivo.</translation>
    </message>
    <message>
        <source>Seed book</source>
        <translation>Libro de semillas</translation>
    </message>
    <message>
        <source>Method</source>
        <translation>Método</translation>
    </message>
    <message>
        <source>Seed</source>
        <translation>Semilla</translation>
    </message>
    <message>
        <source>Lowest count</source>
        <translation>Contador más bajo</translation>
    </message>
    <message>
        <source>Logins left</source>
        <translation>Inicios de sesión restantes</translation>
    </message>
    <message>
        <source>When</source>
        <translation>Cuándo</translation>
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
        <translation>El libro de semillas está vacío.</translation>
    </message>
    <message>
        <source>Export</source>
        <translation>Exportar</translation>
    </message>
    <message>
        <source>With hosts (where each seed was answered)</source>
        <translation>Con los hosts (dónde se respondió cada semilla)</translation>
    </message>
    <message>
        <source>With checks (only to set up a new device)</source>
        <translation>Con las comprobaciones (solo para configurar un dispositivo nuevo)</translation>
    </message>
    <message>
        <source>A check narrows a guess at your pass phrase 65,536-fold for anyone who photographs the screen. Add the checks only to set up a new device: only a seed book that has no checks yet takes them.</source>
        <translation>Una comprobación reduce 65.536 veces la búsqueda de su frase de contraseña para cualquiera que fotografíe la pantalla. Añada las comprobaciones solo para configurar un dispositivo nuevo: solo un libro de semillas que aún no tiene comprobaciones las toma.</translation>
    </message>
    <message>
        <source>Lines to export</source>
        <translation>Líneas para exportar</translation>
    </message>
    <message>
        <source>Save as a file</source>
        <translation>Guardar como archivo</translation>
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
        <translation>Líneas para importar:</translation>
    </message>
    <message>
        <source>Import a file...</source>
        <translation>Importar un archivo...</translation>
    </message>
    <message>
        <source>Scan QR codes</source>
        <translation>Escanear códigos QR</translation>
    </message>
    <message>
        <source>Import what was read</source>
        <translation>Importar lo leído</translation>
    </message>
    <message>
        <source>Close</source>
        <translation>Cerrar</translation>
    </message>
    <message>
        <source>%1 codes read</source>
        <translation>%1 códigos leídos</translation>
    </message>
    <message>
        <source>Lines read: %1.</source>
        <translation>Líneas leídas: %1.</translation>
    </message>
    <message>
        <source>Refused, damaged or dated ahead of this device&apos;s clock: %1.</source>
        <translation>Rechazadas, dañadas o con fecha posterior al reloj de este dispositivo: %1.</translation>
    </message>
    <message>
        <source>Of a newer Quillet, skipped: %1.</source>
        <translation>De un Quillet más reciente, omitidas: %1.</translation>
    </message>
    <message>
        <source>No lines of a seed book were found.</source>
        <translation>No se encontraron líneas de un libro de semillas.</translation>
    </message>
    <message>
        <source>Nothing to import: the seed book already has all of it.</source>
        <translation>Nada que importar: el libro de semillas ya lo tiene todo.</translation>
    </message>
    <message>
        <source>Import these changes into the seed book?</source>
        <translation>¿Importar estos cambios al libro de semillas?</translation>
    </message>
    <message>
        <source>%1 %2: new seed, count %3</source>
        <translation>%1 %2: semilla nueva, contador %3</translation>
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
        <translation>%1 %2: olvidada</translation>
    </message>
    <message>
        <source>%1 %2: given away</source>
        <translation>%1 %2: revelada</translation>
    </message>
    <message>
        <source>The seed book is full: %1 new seeds were left out.</source>
        <translation>El libro de semillas está lleno: se omitieron %1 semillas nuevas.</translation>
    </message>
    <message>
        <source>The checks of these lines are taken: this seed book had none.</source>
        <translation>Se toman las comprobaciones de estas líneas: este libro de semillas no tenía ninguna.</translation>
    </message>
    <message>
        <source>given away</source>
        <translation>revelada</translation>
    </message>
    <message>
        <source>check confirmed</source>
        <translation>comprobación confirmada</translation>
    </message>
    <message>
        <source>count imported</source>
        <translation>contador importado</translation>
    </message>
    <message>
        <source>The camera cannot be used (%1).</source>
        <translation>No se puede usar la cámara (%1).</translation>
    </message>
</context>
</TS>
