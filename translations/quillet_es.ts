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
    <message>
        <source>The copy %1 of the seed book is not merged: it is not owned by you, is writable by others or is a link.</source>
        <extracomment>%1 the copy&apos;s path.</extracomment>
        <translation>La copia %1 del libro de semillas no se combina: no es suya, otros pueden escribir en ella o es un enlace.</translation>
    </message>
    <message>
        <source>The copy %1 of the seed book is not merged: it belongs to another seed book (another salt).</source>
        <extracomment>%1 the copy&apos;s path.</extracomment>
        <translation>La copia %1 del libro de semillas no se combina: pertenece a otro libro de semillas (otra sal).</translation>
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
    <name>Terminal</name>
    <message>
        <source>for an unknown host (only OpenSSH 8.5 or later names it)</source>
        <translation>para un host desconocido (solo OpenSSH 8.5 o posterior lo indica)</translation>
    </message>
    <message>
        <source>for %1</source>
        <extracomment>%1 the user@host the answer goes to.</extracomment>
        <translation>para %1</translation>
    </message>
    <message>
        <source>The server&apos;s prompt:</source>
        <translation>La solicitud del servidor:</translation>
    </message>
    <message>
        <source>no: nothing was sent</source>
        <extracomment>Said back when a question is answered with anything but yes.</extracomment>
        <translation>no: no se ha enviado nada</translation>
    </message>
    <message>
        <source>Answer anyway?</source>
        <translation>¿Responder de todos modos?</translation>
    </message>
    <message>
        <source>Pass phrase for %1: </source>
        <extracomment>%1 the challenge and where the answer goes.</extracomment>
        <translation>Frase de contraseña para %1: </translation>
    </message>
    <message>
        <source>the challenge cannot be answered</source>
        <translation>no se puede responder al desafío</translation>
    </message>
    <message>
        <source>Allow?</source>
        <translation>¿Permitir?</translation>
    </message>
    <message>
        <source>no</source>
        <extracomment>Said back when the question is answered with anything but yes.</extracomment>
        <translation>no</translation>
    </message>
    <message>
        <source>No challenge in this prompt; it may be shown above on the terminal.
Challenge, as the server shows it (such as otp-md5 498 lo1052): </source>
        <extracomment>Keep &quot;otp-md5 498 lo1052&quot;: it is what a server shows.</extracomment>
        <translation>No hay ningún desafío en esta solicitud; puede que se muestre más arriba en el terminal.
Desafío, tal como lo muestra el servidor (por ejemplo otp-md5 498 lo1052): </translation>
    </message>
    <message>
        <source>that is not one challenge such as otp-md5 498 lo1052</source>
        <translation>eso no es un único desafío como otp-md5 498 lo1052</translation>
    </message>
    <message>
        <source>Text for the server, sent as typed: </source>
        <translation>Texto para el servidor, se envía tal como se escribe: </translation>
    </message>
    <message>
        <source>Text for %1, sent as typed: </source>
        <extracomment>%1 the user@host the text goes to.</extracomment>
        <translation>Texto para %1, se envía tal como se escribe: </translation>
    </message>
    <message>
        <source>this looks like the one-time-password pass phrase; it was not sent</source>
        <translation>esto parece la frase de contraseña de las contraseñas de un solo uso; no se ha enviado</translation>
    </message>
    <message>
        <source>the same as METHOD</source>
        <extracomment>An option&apos;s help in --help: keep the option names, METHOD and the like; no line wider than 55 columns.</extracomment>
        <translation>lo mismo que METHOD</translation>
    </message>
    <message>
        <source>print the 64-bit value as hex instead of six words</source>
        <translation>mostrar el valor de 64 bits en hexadecimal en lugar
de las seis palabras</translation>
    </message>
    <message>
        <source>print the RFC 2243 form, &quot;word:...&quot; or &quot;hex:...&quot;</source>
        <translation>mostrar la forma de la RFC 2243, &quot;word:...&quot; o
&quot;hex:...&quot;</translation>
    </message>
    <message>
        <source>print N responses, COUNT downwards, as &quot;COUNT: RESPONSE&quot;</source>
        <translation>mostrar N respuestas, de COUNT hacia abajo, como
&quot;COUNT: RESPUESTA&quot;</translation>
    </message>
    <message>
        <source>show no progress line during long work on a terminal</source>
        <translation>no mostrar la línea de progreso durante un trabajo
largo en un terminal</translation>
    </message>
    <message>
        <source>with otp-sha1, fold as RFC 2289&apos;s SHA-1 test vectors do</source>
        <translation>con otp-sha1, plegar como los vectores de prueba
SHA-1 de la RFC 2289</translation>
    </message>
    <message>
        <source>answer even though the seed book refuses: the pass
phrase is not the one used for the seed before, or
more than 10 counts were skipped</source>
        <translation>responder aunque el libro de semillas se niegue: la
frase de contraseña no es la usada antes para la
semilla, o se saltaron más de 10 contadores</translation>
    </message>
    <message>
        <source>neither read nor write the seed book</source>
        <translation>no leer ni escribir el libro de semillas</translation>
    </message>
    <message>
        <source>print RFC 2243&apos;s re-initialisation, &quot;init-word:...&quot; or
&quot;init-hex:...&quot;: the answer, the new parameters and
the one-time password at the new count</source>
        <translation>mostrar la reinicialización de la RFC 2243,
&quot;init-word:...&quot; o &quot;init-hex:...&quot;: la respuesta, los
nuevos parámetros y la contraseña de un solo uso en
el nuevo contador</translation>
    </message>
    <message>
        <source>with --init: the new method (default: METHOD)</source>
        <translation>con --init: el nuevo método (predeterminado:
METHOD)</translation>
    </message>
    <message>
        <source>with --init: the new count, 1 to 9999 (default: 499)</source>
        <translation>con --init: el nuevo contador, de 1 a 9999
(predeterminado: 499)</translation>
    </message>
    <message>
        <source>with --init: the new seed, 1 to 16 letters and digits
(default: a fresh random one)</source>
        <translation>con --init: la nueva semilla, de 1 a 16 letras y
dígitos (predeterminado: una nueva al azar)</translation>
    </message>
    <message>
        <source>print this help and exit</source>
        <translation>mostrar esta ayuda y salir</translation>
    </message>
    <message>
        <source>print the version and exit</source>
        <translation>mostrar la versión y salir</translation>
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
        <translation>Uso: quillet-cli [opciones] [METHOD] COUNT SEED [ext]
Calcula la contraseña de un solo uso para el desafío METHOD COUNT SEED. La
frase de contraseña se lee del terminal sin eco o, cuando la entrada estándar
no es un terminal, como primera línea de la entrada estándar. Con --init sigue
la nueva frase de contraseña: se pide dos veces en el terminal, o es la segunda
línea de la entrada; vacía, se conserva la actual.

  METHOD                otp-md4, otp-md5 (el predeterminado), otp-sha1 u
                        otp-rmd160; s/key, como lo muestran servidores
                        antiguos, es otp-md4
  COUNT                 el contador de la secuencia, de 0 a 2147483647
  SEED                  la semilla, tal como la muestra el servidor
  ext                   se acepta y se ignora, para poder pegar un desafío
                        completo

</translation>
    </message>
    <message>
        <source>unknown option &apos;%1&apos;</source>
        <translation>opción desconocida &apos;%1&apos;</translation>
    </message>
    <message>
        <source>option &apos;%1&apos; takes no value</source>
        <translation>la opción &apos;%1&apos; no admite ningún valor</translation>
    </message>
    <message>
        <source>option &apos;%1&apos; needs a value</source>
        <translation>la opción &apos;%1&apos; necesita un valor</translation>
    </message>
    <message>
        <source>the new count must be a decimal integer from 1 to 9999, not &apos;%1&apos;</source>
        <translation>el nuevo contador debe ser un entero decimal de 1 a 9999, no &apos;%1&apos;</translation>
    </message>
    <message>
        <source>the new seed must be 1 to 16 letters and digits, not &apos;%1&apos;</source>
        <translation>la nueva semilla debe tener de 1 a 16 letras y dígitos, no &apos;%1&apos;</translation>
    </message>
    <message>
        <source>N must be a decimal integer from 1 to 2147483647, not &apos;%1&apos;</source>
        <translation>N debe ser un entero decimal de 1 a 2147483647, no &apos;%1&apos;</translation>
    </message>
    <message>
        <source>option &apos;%1&apos; cannot be used with --init</source>
        <translation>la opción &apos;%1&apos; no se puede usar con --init</translation>
    </message>
    <message>
        <source>option &apos;%1&apos; needs --init</source>
        <translation>la opción &apos;%1&apos; necesita --init</translation>
    </message>
    <message>
        <source>two methods given: &apos;%1&apos; and &apos;%2&apos;</source>
        <translation>se dieron dos métodos: &apos;%1&apos; y &apos;%2&apos;</translation>
    </message>
    <message>
        <source>COUNT is missing</source>
        <translation>falta COUNT</translation>
    </message>
    <message>
        <source>COUNT must be a decimal integer from 0 to 2147483647, not &apos;%1&apos;</source>
        <translation>COUNT debe ser un entero decimal de 0 a 2147483647, no &apos;%1&apos;</translation>
    </message>
    <message>
        <source>SEED is missing</source>
        <translation>falta SEED</translation>
    </message>
    <message>
        <source>SEED is empty</source>
        <translation>SEED está vacío</translation>
    </message>
    <message>
        <source>SEED is empty once its white space is trimmed</source>
        <translation>SEED queda vacío al quitarle los espacios en blanco</translation>
    </message>
    <message>
        <source>unexpected argument &apos;%1&apos;</source>
        <translation>argumento inesperado &apos;%1&apos;</translation>
    </message>
    <message>
        <source>otp-rmd160 cannot be re-initialised: RFC 2243 has no name for it</source>
        <translation>otp-rmd160 no se puede reinicializar: la RFC 2243 no tiene nombre para él</translation>
    </message>
    <message>
        <source>the new seed must differ from the current seed (case does not count)</source>
        <translation>la nueva semilla debe ser distinta de la actual (las mayúsculas no cuentan)</translation>
    </message>
    <message>
        <source>unknown method &apos;%1&apos;; use otp-md4, otp-md5, otp-sha1 or otp-rmd160</source>
        <translation>método desconocido &apos;%1&apos;; use otp-md4, otp-md5, otp-sha1 u otp-rmd160</translation>
    </message>
    <message>
        <source>Use --force to answer anyway.</source>
        <translation>Use --force para responder de todos modos.</translation>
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
        <translation>frase de contraseña</translation>
    </message>
    <message>
        <source>the first line</source>
        <extracomment>The line the input ended before, as &quot;the input ended before %2&quot; names it.</extracomment>
        <translation>la primera línea</translation>
    </message>
    <message>
        <source>not enough memory</source>
        <translation>no hay memoria suficiente</translation>
    </message>
    <message>
        <source>cannot write the result</source>
        <translation>no se puede escribir el resultado</translation>
    </message>
    <message>
        <source>the calculation failed</source>
        <translation>el cálculo ha fallado</translation>
    </message>
    <message>
        <source>warning: the seed should be 1 to 16 letters and digits (RFC 2289)</source>
        <translation>aviso: la semilla debería tener de 1 a 16 letras y dígitos (RFC 2289)</translation>
    </message>
    <message>
        <source>warning: the pass phrase is shorter than 10 characters (RFC 2289)</source>
        <translation>aviso: la frase de contraseña tiene menos de 10 caracteres (RFC 2289)</translation>
    </message>
    <message>
        <source>no %1: the input ended before %2</source>
        <extracomment>%1 what was asked (&quot;pass phrase&quot;), %2 the line the input ended before (&quot;the first line&quot;).</extracomment>
        <translation>no hay %1: la entrada terminó antes de %2</translation>
    </message>
    <message>
        <source>the %1 is longer than %2 bytes</source>
        <extracomment>%1 what was asked (&quot;pass phrase&quot;), %2 the most bytes it may have.</extracomment>
        <translation>la %1 supera los %2 bytes</translation>
    </message>
    <message>
        <source>cannot read the %1</source>
        <extracomment>%1 what was asked (&quot;pass phrase&quot;).</extracomment>
        <translation>no se puede leer la %1</translation>
    </message>
    <message>
        <source>%1% %2/%3 passes, %4, %5 left</source>
        <extracomment>The progress line of a long calculation: %1 the per cent done, %2 the passes done, %3 all passes, %4 the passes per second (&quot;1.5M/s&quot;), %5 the time left (&quot;2 min 05 s&quot;). One short line.</extracomment>
        <translation>%1 % %2/%3 pasadas, %4, quedan %5</translation>
    </message>
    <message>
        <source>its line</source>
        <extracomment>The line the input ended before, as &quot;the input ended before %2&quot; names it.</extracomment>
        <translation>su línea</translation>
    </message>
    <message>
        <source>New pass phrase: </source>
        <translation>Nueva frase de contraseña: </translation>
    </message>
    <message>
        <source>new pass phrase</source>
        <extracomment>What was asked, as &quot;no %1&quot;, &quot;the %1 is longer&quot; and &quot;cannot read the %1&quot; name it.</extracomment>
        <translation>nueva frase de contraseña</translation>
    </message>
    <message>
        <source>the new pass phrase is shorter than 10 characters (RFC 2289)</source>
        <translation>la nueva frase de contraseña tiene menos de 10 caracteres (RFC 2289)</translation>
    </message>
    <message>
        <source>New pass phrase again: </source>
        <translation>Nueva frase de contraseña otra vez: </translation>
    </message>
    <message>
        <source>new pass phrase typed again</source>
        <extracomment>What was asked, as &quot;no %1&quot;, &quot;the %1 is longer&quot; and &quot;cannot read the %1&quot; name it.</extracomment>
        <translation>nueva frase de contraseña repetida</translation>
    </message>
    <message>
        <source>the two new pass phrases differ</source>
        <translation>las dos nuevas frases de contraseña son distintas</translation>
    </message>
    <message>
        <source>cannot draw a new seed from the system&apos;s random source</source>
        <translation>no se puede obtener una nueva semilla de la fuente aleatoria del sistema</translation>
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
        <translation>Uso: quillet-cli run [opciones] [--] COMMAND [ARG...]
Ejecuta COMMAND en un pseudoterminal propio y retransmite todo en ambos
sentidos. Cuando COMMAND pide una contraseña de un solo uso, con un desafío
como &quot;otp-md5 99 ke1234&quot; al final de su salida y el eco de su terminal
desactivado, Quillet hace sonar la campana. Pulse entonces Ctrl-\, y solo
después escriba su frase de contraseña: Quillet la pide y escribe la respuesta
en COMMAND seguida de Intro. Ctrl-\ dos veces envía un Ctrl-\ a COMMAND. Con
una pantalla gráfica, el desafío abre en su lugar el diálogo de
quillet-askpass.

  --key KEY             la tecla que pregunta: ^X o ctrl-X para una tecla de
                        control (predeterminada: ^\)
  --host NAME           adónde van las respuestas, para el libro de semillas
                        (predeterminado: el nombre de la orden y su primer
                        argumento, como telnet:router1)
  --no-dialog           preguntar en el terminal incluso con pantalla gráfica
  --sha1-rfc-order      con otp-sha1, plegar como los vectores de prueba SHA-1
                        de la RFC 2289
  --no-book             no leer ni escribir el libro de semillas
  -h, --help            mostrar esta ayuda y salir

Estado de salida: el de COMMAND, o 128 más la señal que lo terminó; 2 con una
entrada incorrecta, o sin terminal en la entrada estándar.
</translation>
    </message>
    <message>
        <source>no: nothing was typed</source>
        <extracomment>Said back when a question is answered with anything but yes.</extracomment>
        <translation>no: no se ha escrito nada</translation>
    </message>
    <message>
        <source>--key takes a control key other than Enter, Tab, Backspace and Escape, as ^] or ctrl-]</source>
        <translation>--key admite una tecla de control que no sea Intro, Tab, Retroceso ni Escape, como ^] o ctrl-]</translation>
    </message>
    <message>
        <source>--host takes a name</source>
        <translation>--host admite un nombre</translation>
    </message>
    <message>
        <source>unknown option %1</source>
        <extracomment>%1 the option as typed.</extracomment>
        <translation>opción desconocida %1</translation>
    </message>
    <message>
        <source>no command to run (quillet-cli run --help)</source>
        <translation>no hay ninguna orden que ejecutar (quillet-cli run --help)</translation>
    </message>
    <message>
        <source>%1 answers %2</source>
        <extracomment>The terminal&apos;s title: %1 the key to press (&quot;^\&quot;), %2 the challenge.</extracomment>
        <translation>%1 responde a %2</translation>
    </message>
    <message>
        <source>no live challenge in view</source>
        <translation>no hay ningún desafío activo a la vista</translation>
    </message>
    <message>
        <source>this challenge was answered already; nothing was typed</source>
        <translation>este desafío ya se respondió; no se ha escrito nada</translation>
    </message>
    <message>
        <source>keys were typed to the program since the challenge appeared</source>
        <translation>se han pulsado teclas en el programa desde que apareció el desafío</translation>
    </message>
    <message>
        <source>the program printed more since the challenge appeared</source>
        <translation>el programa ha mostrado más desde que apareció el desafío</translation>
    </message>
    <message>
        <source>another program is in the foreground now</source>
        <translation>ahora hay otro programa en primer plano</translation>
    </message>
    <message>
        <source>the program no longer asks for a password (echo is on)</source>
        <translation>el programa ya no pide una contraseña (el eco está activado)</translation>
    </message>
    <message>
        <source>%1; nothing was typed</source>
        <extracomment>%1 what changed since the challenge appeared.</extracomment>
        <translation>%1; no se ha escrito nada</translation>
    </message>
    <message>
        <source>%1 for %2</source>
        <extracomment>%1 the challenge, %2 where the answer goes (a host&apos;s name).</extracomment>
        <translation>%1 para %2</translation>
    </message>
    <message>
        <source>Pass phrase for %1 (Enter alone: nothing): </source>
        <extracomment>%1 the challenge.</extracomment>
        <translation>Frase de contraseña para %1 (solo Intro: nada): </translation>
    </message>
    <message>
        <source>nothing was typed</source>
        <translation>no se ha escrito nada</translation>
    </message>
    <message>
        <source>the line held an escape character, so it is no pass phrase; nothing was typed</source>
        <translation>la línea contenía un carácter de escape, así que no es una frase de contraseña; no se ha escrito nada</translation>
    </message>
    <message>
        <source>the calculation failed; nothing was typed</source>
        <translation>el cálculo ha fallado; no se ha escrito nada</translation>
    </message>
    <message>
        <source>the answer could not be typed</source>
        <translation>no se ha podido escribir la respuesta</translation>
    </message>
    <message>
        <source>answered</source>
        <translation>respondido</translation>
    </message>
    <message>
        <source>already inside quillet-cli run, which answers there</source>
        <translation>ya dentro de quillet-cli run, que responde ahí</translation>
    </message>
    <message>
        <source>standard input is not a terminal; run is for a person at one</source>
        <translation>la entrada estándar no es un terminal; run es para una persona ante uno</translation>
    </message>
    <message>
        <source>Pass phrase: </source>
        <translation>Frase de contraseña: </translation>
    </message>
    <message>
        <source>nothing to run</source>
        <translation>nada que ejecutar</translation>
    </message>
    <message>
        <source>cannot run %1: %2</source>
        <extracomment>%1 the command, %2 why not.</extracomment>
        <translation>no se puede ejecutar %1: %2</translation>
    </message>
    <message>
        <source>another program is relayed already</source>
        <translation>ya se está retransmitiendo otro programa</translation>
    </message>
    <message>
        <source>standard input is not a terminal</source>
        <translation>la entrada estándar no es un terminal</translation>
    </message>
    <message>
        <source>no pseudo-terminal: %1</source>
        <extracomment>%1 the system&apos;s reason.</extracomment>
        <translation>no hay pseudoterminal: %1</translation>
    </message>
    <message>
        <source>y</source>
        <extracomment>The short yes word, as in &quot;(y/N, typing hidden)&quot;: typed alone, it answers yes. Lower case, one word.</extracomment>
        <translation>s</translation>
    </message>
    <message>
        <source>yes</source>
        <extracomment>The yes word: typed alone, it answers yes, and it is said back when the answer is yes. Lower case, one word.</extracomment>
        <translation>sí</translation>
    </message>
    <message>
        <source>%1 (y/N, typing hidden)</source>
        <extracomment>%1 the question. &quot;y&quot; is the short yes word, &quot;N&quot; says that anything else is no.</extracomment>
        <translation>%1 (s/N, escritura oculta)</translation>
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
quillet-cli run [opciones] [--] COMMAND [ARG...] ejecuta COMMAND y responde a
la contraseña de un solo uso que pide en cuanto pulse Ctrl-\
(quillet-cli run --help).

quillet-cli book list|export|import|forget muestra el libro de semillas, lo
lleva a otro dispositivo como líneas de texto o códigos QR, y olvida una
semilla (quillet-cli book --help).

El libro de semillas ($XDG_STATE_HOME/quillet/seed-book, de forma
predeterminada en ~/.local/state) guarda, para cada método y semilla, el
contador más bajo respondido y una comprobación de 16 bits de la frase de
contraseña. Una respuesta se rechaza cuando la frase de contraseña no pasa la
comprobación o cuando saltaría más de 10 contadores por debajo del más bajo
respondido, salvo con --force; un contador de 10 o menos, o por encima del más
bajo respondido, viene con una nota.

Estado de salida: 0 si tiene éxito, 2 con una entrada incorrecta o una
respuesta que el libro de semillas rechaza, 1 con cualquier otro fallo. Una
interrupción (Ctrl-C) lo termina como lo hace la señal, estado 130 en el shell.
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
Lleva el libro de semillas de un dispositivo a otro, para que los contadores
respondidos en uno se conozcan en los demás. El libro no guarda ningún secreto;
sus líneas se pueden importar en cualquier orden, repetidas o solo algunas.

  list                  las semillas: contador más bajo respondido, inicios de
                        sesión que quedan, cuándo, dónde, y si se entregó, se
                        confirmó o se importó
  export                el libro como líneas de texto en la salida estándar
      --qr              cada línea como código QR, para que la lea un teléfono
      --with-hosts      con el user@host para el que se respondió por última
                        vez cada semilla
      --with-checks     con las comprobaciones de las frases de contraseña,
                        solo para configurar un dispositivo nuevo: reducen
                        65.536 veces la adivinación de una frase de contraseña
                        para quien las vea
  import                lee líneas exportadas de FILE, o de la entrada estándar
                        sin FILE o con &quot;-&quot; (el resto del texto se ignora),
                        muestra lo que cambian y pregunta en el terminal
      --yes             escribir sin preguntar
  forget                olvida la semilla SEED de METHOD (otp-md4, otp-md5,
                        otp-sha1, otp-rmd160 o s/key); una exportación lo lleva
  -h, --help            mostrar esta ayuda y salir

Estado de salida: 0 si tiene éxito; 2 con una entrada incorrecta, o una
importación sin --yes ni terminal donde preguntar; 1 con cualquier otro fallo,
una importación rechazada o una semilla que el libro no tiene.
</translation>
    </message>
    <message>
        <source>1 line</source>
        <extracomment>One line of an export or an import.</extracomment>
        <translation>1 línea</translation>
    </message>
    <message>
        <source>%1 lines</source>
        <extracomment>%1 the lines of an export or an import, more than one.</extracomment>
        <translation>%1 líneas</translation>
    </message>
    <message>
        <source>new, lowest count %1</source>
        <extracomment>A change an import makes: %1 the lowest count it brings.</extracomment>
        <translation>nueva, contador más bajo %1</translation>
    </message>
    <message>
        <source>started anew, %1 → %2</source>
        <extracomment>A change an import makes: %1 the lowest count before, %2 after.</extracomment>
        <translation>empezada de nuevo, %1 → %2</translation>
    </message>
    <message>
        <source>forgotten</source>
        <translation>olvidada</translation>
    </message>
    <message>
        <source>answers given away</source>
        <translation>respuestas entregadas</translation>
    </message>
    <message>
        <source>the seed book has no folder: neither HOME nor XDG_STATE_HOME is set</source>
        <translation>el libro de semillas no tiene carpeta: no están definidas ni HOME ni XDG_STATE_HOME</translation>
    </message>
    <message>
        <source>unknown option &apos;%1&apos; (quillet-cli book --help)</source>
        <translation>opción desconocida &apos;%1&apos; (quillet-cli book --help)</translation>
    </message>
    <message>
        <source>METHOD</source>
        <extracomment>The headings of book list&apos;s columns, in upper case where the language has it.</extracomment>
        <translation>MÉTODO</translation>
    </message>
    <message>
        <source>SEED</source>
        <translation>SEMILLA</translation>
    </message>
    <message>
        <source>LOWEST</source>
        <translation>MÁS BAJO</translation>
    </message>
    <message>
        <source>LEFT</source>
        <translation>QUEDAN</translation>
    </message>
    <message>
        <source>WHEN</source>
        <translation>CUÁNDO</translation>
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
        <translation>entregada</translation>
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
        <translation>el libro de semillas %1 no tiene semillas</translation>
    </message>
    <message>
        <source>cannot write the list</source>
        <translation>no se puede escribir la lista</translation>
    </message>
    <message>
        <source>the seed book %1 has no seeds: nothing to export</source>
        <translation>el libro de semillas %1 no tiene semillas: nada que exportar</translation>
    </message>
    <message>
        <source>warning: these lines hold the checks of your pass phrases. Anyone who photographs or copies them narrows a guess at a pass phrase 65,536-fold. Use --with-checks only to set up a new device: only a seed book that has no checks yet takes them.</source>
        <translation>aviso: estas líneas contienen las comprobaciones de sus frases de contraseña. Quien las fotografíe o las copie reduce 65.536 veces la adivinación de una frase de contraseña. Use --with-checks solo para configurar un dispositivo nuevo: solo un libro de semillas que aún no tiene comprobaciones las toma.</translation>
    </message>
    <message>
        <source>cannot make a QR code of line %1</source>
        <translation>no se puede hacer un código QR de la línea %1</translation>
    </message>
    <message>
        <source>cannot write the export</source>
        <translation>no se puede escribir la exportación</translation>
    </message>
    <message>
        <source>%1 as QR codes: scan each one on the other device, in any order</source>
        <extracomment>%1 the lines (&quot;3 lines&quot;).</extracomment>
        <translation>%1 como códigos QR: escanee cada uno en el otro dispositivo, en cualquier orden</translation>
    </message>
    <message>
        <source>%1: import them on the other device (quillet-cli book import), in any order</source>
        <translation>%1: impórtelas en el otro dispositivo (quillet-cli book import), en cualquier orden</translation>
    </message>
    <message>
        <source>warning: the codes are %1 columns wide and the terminal %2: widen it or make its font smaller, or a code breaks</source>
        <extracomment>%1 the codes&apos; columns, %2 the terminal&apos;s.</extracomment>
        <translation>aviso: los códigos tienen %1 columnas de ancho y el terminal %2: ensánchelo o reduzca su letra, o un código se rompe</translation>
    </message>
    <message>
        <source>cannot read %1 (%2)</source>
        <extracomment>%1 what was read, %2 the system&apos;s reason.</extracomment>
        <translation>no se puede leer %1 (%2)</translation>
    </message>
    <message>
        <source>%1 is larger than 16 MiB, which no export is</source>
        <translation>%1 supera los 16 MiB, lo que ninguna exportación hace</translation>
    </message>
    <message>
        <source>the book takes the checks of the pass phrases from these lines</source>
        <translation>el libro toma las comprobaciones de las frases de contraseña de estas líneas</translation>
    </message>
    <message>
        <source>warning: the seed book is full (%1 seeds): %2 left out</source>
        <extracomment>%1 the most seeds a book keeps, %2 the seeds left out (&quot;3 new seeds are&quot;).</extracomment>
        <translation>aviso: el libro de semillas está lleno (%1 semillas): %2 fuera</translation>
    </message>
    <message>
        <source>1 new seed is</source>
        <translation>1 semilla nueva se queda</translation>
    </message>
    <message>
        <source>%1 new seeds are</source>
        <translation>%1 semillas nuevas se quedan</translation>
    </message>
    <message>
        <source>paste the lines of the export, then press Ctrl-D</source>
        <translation>pegue las líneas de la exportación y pulse luego Ctrl-D</translation>
    </message>
    <message>
        <source>standard input</source>
        <translation>la entrada estándar</translation>
    </message>
    <message>
        <source>cannot open %1 (%2)</source>
        <extracomment>%1 the file, %2 the system&apos;s reason.</extracomment>
        <translation>no se puede abrir %1 (%2)</translation>
    </message>
    <message>
        <source>no seed book lines in the input (they start with QUILLET-SEEDS:)</source>
        <translation>no hay líneas de libro de semillas en la entrada (empiezan por QUILLET-SEEDS:)</translation>
    </message>
    <message>
        <source>read %1 of a seed book</source>
        <extracomment>%1 the lines read (&quot;3 lines&quot;).</extracomment>
        <translation>lectura: %1 de un libro de semillas</translation>
    </message>
    <message>
        <source>: %1 taken</source>
        <extracomment>Goes on &quot;read 3 lines of a seed book&quot;: %1 the lines taken.</extracomment>
        <translation>: %1 tomadas</translation>
    </message>
    <message>
        <source>, %1 refused (damaged, or dated ahead of this clock)</source>
        <extracomment>Goes on &quot;...: 2 taken&quot;: %1 the lines refused.</extracomment>
        <translation>, %1 rechazadas (dañadas, o fechadas por delante de este reloj)</translation>
    </message>
    <message>
        <source>, %1 of a newer Quillet and skipped</source>
        <extracomment>Goes on &quot;...: 2 taken&quot;: %1 the lines skipped.</extracomment>
        <translation>, %1 de un Quillet más reciente y omitidas</translation>
    </message>
    <message>
        <source>nothing to import: no line could be taken</source>
        <translation>nada que importar: no se pudo tomar ninguna línea</translation>
    </message>
    <message>
        <source>nothing to import: the seed book already has all of it</source>
        <translation>nada que importar: el libro de semillas ya lo tiene todo</translation>
    </message>
    <message>
        <source>the import changes the seed book %1:</source>
        <translation>la importación cambia el libro de semillas %1:</translation>
    </message>
    <message>
        <source>no terminal to ask on: nothing was written; use --yes to import all the same</source>
        <translation>no hay terminal donde preguntar: no se ha escrito nada; use --yes para importar de todos modos</translation>
    </message>
    <message>
        <source>Import these changes?</source>
        <translation>¿Importar estos cambios?</translation>
    </message>
    <message>
        <source>no: nothing was written</source>
        <translation>no: no se ha escrito nada</translation>
    </message>
    <message>
        <source>imported: %1 written</source>
        <extracomment>%1 the changes (&quot;3 changes&quot;).</extracomment>
        <translation>importado: %1 en el libro</translation>
    </message>
    <message>
        <source>1 change</source>
        <translation>1 cambio</translation>
    </message>
    <message>
        <source>%1 changes</source>
        <translation>%1 cambios</translation>
    </message>
    <message>
        <source>METHOD and SEED are needed</source>
        <translation>se necesitan METHOD y SEED</translation>
    </message>
    <message>
        <source>the seed book has no %1</source>
        <extracomment>%1 the method and seed.</extracomment>
        <translation>el libro de semillas no tiene %1</translation>
    </message>
    <message>
        <source>forgot %1; an export carries that to other devices</source>
        <extracomment>%1 the method and seed.</extracomment>
        <translation>%1 olvidada; una exportación lo lleva a otros dispositivos</translation>
    </message>
    <message>
        <source>a command is needed: list, export, import or forget (quillet-cli book --help)</source>
        <translation>se necesita una orden: list, export, import o forget (quillet-cli book --help)</translation>
    </message>
    <message>
        <source>unknown command &apos;%1&apos;; use list, export, import or forget</source>
        <translation>orden desconocida &apos;%1&apos;; use list, export, import o forget</translation>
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
    <message>
        <source>Seed book...</source>
        <translation>Libro de semillas...</translation>
    </message>
    <message>
        <source>This browser may clear the seed book when it runs short of space. To keep a copy, export it: Seed book..., Save as a file.</source>
        <translation>Este navegador puede borrar el libro de semillas cuando le falte espacio. Para conservar una copia, expórtelo: Libro de semillas..., Guardar como archivo.</translation>
    </message>
</context>
<context>
    <name>WebSeedBook</name>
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
    <message>
        <source>Copy</source>
        <translation>Copiar</translation>
    </message>
    <message>
        <source>OK</source>
        <translation>Aceptar</translation>
    </message>
</context>
</TS>
