<?xml version="1.0" encoding="utf-8"?>
<!DOCTYPE TS>
<TS version="2.1" language="ja_JP" sourcelanguage="en">
<context>
    <name>AppStream</name>
    <message>
        <source>Answer one-time-password challenges of the S/Key kind</source>
        <translation>S/Key 方式のワンタイムパスワードのチャレンジに応答します</translation>
    </message>
</context>
<context>
    <name>Askpass</name>
    <message>
        <source>Cancel</source>
        <translation>キャンセル</translation>
    </message>
    <message>
        <source>Quillet: text for the server, sent as typed</source>
        <translation>Quillet: サーバーへのテキスト (入力したとおりに送信)</translation>
    </message>
    <message>
        <source>Quillet: text for %1, sent as typed</source>
        <translation>Quillet: %1 へのテキスト (入力したとおりに送信)</translation>
    </message>
    <message>
        <source>For:</source>
        <translation>宛先:</translation>
    </message>
    <message>
        <source>Unknown host (only OpenSSH 8.5 or later names it)</source>
        <translation>不明なホスト (OpenSSH 8.5 以降だけがホストを示します)</translation>
    </message>
    <message>
        <source>(ssh named no user@host)</source>
        <translation>(ssh は user@host を示していません)</translation>
    </message>
    <message>
        <source>For</source>
        <translation>宛先</translation>
    </message>
    <message>
        <source>Answers:</source>
        <translation>応答先:</translation>
    </message>
    <message>
        <source>Answers</source>
        <translation>応答先</translation>
    </message>
    <message>
        <source>Server&apos;s prompt:</source>
        <translation>サーバーのプロンプト:</translation>
    </message>
    <message>
        <source>Server&apos;s prompt</source>
        <translation>サーバーのプロンプト</translation>
    </message>
    <message>
        <source>The prompt holds no challenge. The server may have shown it in the terminal: type it here.</source>
        <translation>プロンプトにチャレンジがありません。サーバーが端末に表示した可能性があります。ここに入力してください。</translation>
    </message>
    <message>
        <source>&amp;Method:</source>
        <translation>方式(&amp;M):</translation>
    </message>
    <message>
        <source>&amp;Challenge:</source>
        <translation>チャレンジ(&amp;C):</translation>
    </message>
    <message>
        <source>&amp;Text:</source>
        <translation>テキスト(&amp;T):</translation>
    </message>
    <message>
        <source>What you type goes to the host as it stands. It is never used as a pass phrase.</source>
        <translation>入力した内容はそのままホストに送られます。パスフレーズとしては使われません。</translation>
    </message>
    <message>
        <source>&amp;Show</source>
        <translation>表示(&amp;S)</translation>
    </message>
    <message>
        <source>Show the text</source>
        <translation>テキストを表示</translation>
    </message>
    <message>
        <source>&amp;Pass phrase:</source>
        <translation>パスフレーズ(&amp;P):</translation>
    </message>
    <message>
        <source>&amp;Answer</source>
        <translation>応答(&amp;A)</translation>
    </message>
    <message>
        <source>Answer</source>
        <translation>応答</translation>
    </message>
    <message>
        <source>This looks like your one-time-password pass phrase. It was not sent.</source>
        <translation>ワンタイムパスワードのパスフレーズのようです。送信しませんでした。</translation>
    </message>
    <message>
        <source>Nothing was answered.</source>
        <translation>何も応答しませんでした。</translation>
    </message>
    <message>
        <source>The server&apos;s prompt is longer than 2 KiB.</source>
        <translation>サーバーのプロンプトが 2 KiB を超えています。</translation>
    </message>
    <message>
        <source>The server&apos;s prompt has more than 20 lines.</source>
        <translation>サーバーのプロンプトが 20 行を超えています。</translation>
    </message>
    <message>
        <source>The server&apos;s prompt holds more than one challenge.</source>
        <translation>サーバーのプロンプトに複数のチャレンジがあります。</translation>
    </message>
    <message>
        <source>The challenge&apos;s count is larger than 2147483647.</source>
        <translation>チャレンジのカウントが 2147483647 を超えています。</translation>
    </message>
    <message>
        <source>This seed was last answered for %1, not for %2. A compromised host can show you another host&apos;s live challenge.</source>
        <extracomment>%1 the user@host the seed was last answered for, %2 the one this answer would go to.</extracomment>
        <translation>このシードに最後に応答したのは %1 に対してで、%2 ではありません。侵害されたホストは、別のホストの現在のチャレンジを見せることがあります。</translation>
    </message>
    <message>
        <source>This seed was answered before, and Quillet cannot tell whether it was for the same user@host. A compromised host can show you another host&apos;s live challenge.</source>
        <translation>このシードには以前に応答していますが、同じ user@host に対してだったかどうか Quillet には判断できません。侵害されたホストは、別のホストの現在のチャレンジを見せることがあります。</translation>
    </message>
    <message>
        <source>Quillet has not answered this seed before, and the server asks for count %1. A fake server asks for a low count to collect many logins at once.</source>
        <extracomment>%1 the count the server asks for (10 or less).</extracomment>
        <translation>Quillet はこのシードにまだ応答したことがなく、サーバーはカウント %1 を求めています。偽のサーバーは、多くのログインを一度に集めるために低いカウントを求めます。</translation>
    </message>
</context>
<context>
    <name>CPendraView</name>
    <message>
        <source>The lowest count answered for this seed, %1, came from an imported seed book, not from an answer on this device. Import only seed books you exported yourself.</source>
        <extracomment>%1 the lowest count, which an import brought.</extracomment>
        <translation>このシードで応答した最小のカウント %1 は、この端末での応答ではなく、インポートしたシード帳から来たものです。自分でエクスポートしたシード帳だけをインポートしてください。</translation>
    </message>
    <message>
        <source>Challenge must be in the format of [iter] &lt;space&gt; [seed]!</source>
        <extracomment>Keep &quot;[iter] &lt;space&gt; [seed]&quot; as it is: it shows what to type.</extracomment>
        <translation>チャレンジは [iter] &lt;space&gt; [seed] の形式で入力してください！</translation>
    </message>
    <message>
        <source>Unknown OTP generation method!</source>
        <translation>不明な OTP 生成方式です！</translation>
    </message>
    <message>
        <source>Calculating the response...</source>
        <translation>応答を計算しています...</translation>
    </message>
    <message>
        <source>Cancel</source>
        <translation>キャンセル</translation>
    </message>
    <message>
        <source>This is not the pass phrase you used for this seed before.</source>
        <translation>これは、このシードで以前に使ったパスフレーズではありません。</translation>
    </message>
    <message>
        <source>The server asks for count %1, but count %2 was already answered for this seed. This answer would give away %3 logins: whoever sees it can compute the answers for every count above it. A fake server asks for a low count to collect many logins at once.</source>
        <extracomment>%1 the count the server asks for, %2 the lowest count answered before, %3 the logins given away (more than 10).</extracomment>
        <translation>サーバーはカウント %1 を求めていますが、このシードではカウント %2 に既に応答しています。この応答はログイン %3 回分を明け渡します。これを見た人は、それより上のすべてのカウントの応答を計算できます。偽のサーバーは、多くのログインを一度に集めるために低いカウントを求めます。</translation>
    </message>
    <message>
        <source>Logins left on this seed after this one: %1. &quot;quillet-cli --init&quot; re-initialises it.</source>
        <extracomment>%1 the logins left (0 to 10). Keep &quot;quillet-cli --init&quot; as it is: it is a command.</extracomment>
        <translation>このシードでこの後に残るログイン: %1 回。&quot;quillet-cli --init&quot; で再初期化できます。</translation>
    </message>
    <message>
        <source>Count %1 is above the lowest count answered for this seed (%2). If the server was reset with the same seed and pass phrase, answers already sent are valid again.</source>
        <extracomment>%1 the count the server asks for, %2 the lowest count answered before.</extracomment>
        <translation>カウント %1 は、このシードで応答した最小のカウント (%2) より上です。同じシードとパスフレーズでサーバーがリセットされた場合、送信済みの応答が再び有効になります。</translation>
    </message>
    <message>
        <source>An answer on this seed was given past the skipped-counts warning, so the answers above it were given away. &quot;quillet-cli --init&quot; re-initialises the seed.</source>
        <extracomment>Keep &quot;quillet-cli --init&quot; as it is: it is a command.</extracomment>
        <translation>このシードではカウント飛ばしの警告を越えて応答したため、それより上の応答は明け渡されています。&quot;quillet-cli --init&quot; でシードを再初期化できます。</translation>
    </message>
    <message>
        <source>This seed is longer than 16 characters, so the seed book does not keep it.</source>
        <translation>このシードは 16 文字より長いため、シード帳には記録されません。</translation>
    </message>
    <message>
        <source>The seed book %1 cannot be read (%2); this answer is not checked.</source>
        <extracomment>%1 the seed book&apos;s file, %2 the system&apos;s reason.</extracomment>
        <translation>シード帳 %1 を読み込めません (%2)。この応答は確認されません。</translation>
    </message>
    <message>
        <source>The seed book %1 cannot be written (%2); this answer is not recorded.</source>
        <extracomment>%1 the seed book&apos;s file, %2 the system&apos;s reason.</extracomment>
        <translation>シード帳 %1 に書き込めません (%2)。この応答は記録されません。</translation>
    </message>
    <message>
        <source>The seed book %1 is not used: it or its folder is not owned by you or is writable by others.</source>
        <extracomment>%1 the seed book&apos;s file.</extracomment>
        <translation>シード帳 %1 は使用しません。このファイルかそのフォルダーがあなたの所有でないか、他のユーザーが書き込めます。</translation>
    </message>
    <message>
        <source>The seed book %1 was damaged; %2 lines of it were dropped.</source>
        <extracomment>%1 the seed book&apos;s file, %2 the number of lines dropped.</extracomment>
        <translation>シード帳 %1 が破損していました。%2 行を破棄しました。</translation>
    </message>
    <message>
        <source>The seed book %1 was written by a newer Quillet; it is neither used nor changed.</source>
        <extracomment>%1 the seed book&apos;s file.</extracomment>
        <translation>シード帳 %1 は新しい Quillet で書かれています。使用も変更もしません。</translation>
    </message>
    <message>
        <source>The seed book %1 was started by another Quillet at the same time; this answer is not recorded.</source>
        <extracomment>%1 the seed book&apos;s file.</extracomment>
        <translation>シード帳 %1 は別の Quillet が同時に作成しました。この応答は記録されません。</translation>
    </message>
    <message>
        <source>&amp;Answer anyway</source>
        <translation>それでも応答する(&amp;A)</translation>
    </message>
    <message>
        <source>&amp;Don&apos;t answer</source>
        <translation>応答しない(&amp;D)</translation>
    </message>
    <message>
        <source>Forget every seed Quillet remembers? The next answer on each seed is not checked.</source>
        <translation>Quillet が記憶しているすべてのシードを忘れますか? 各シードの次の応答は確認されません。</translation>
    </message>
    <message>
        <source>&amp;Forget</source>
        <translation>忘れる(&amp;F)</translation>
    </message>
    <message>
        <source>&amp;Keep them</source>
        <translation>残す(&amp;K)</translation>
    </message>
</context>
<context>
    <name>CSeedExportDlg</name>
    <message>
        <source>Export Seeds</source>
        <translation>シードのエクスポート</translation>
    </message>
    <message>
        <source>Seeds in the &amp;book:</source>
        <translation>シード帳のシード(&amp;B):</translation>
    </message>
    <message>
        <source>Include &amp;hosts</source>
        <extracomment>Where each seed was answered (user@host) goes into the lines too.</extracomment>
        <translation>ホストを含める(&amp;H)</translation>
    </message>
    <message>
        <source>Include chec&amp;ks (for setting up a new device)</source>
        <translation>確認値を含める (新しい機器の設定用)(&amp;K)</translation>
    </message>
    <message>
        <source>The checks narrow a guess at your pass phrase 65,536-fold for anyone who photographs these codes or reads these lines. Include them only to set up a new device: only a seed book that has no checks yet takes them.</source>
        <translation>確認値があると、これらのコードを撮影したりこれらの行を読んだりした人にとって、パスフレーズの推測が 65,536 分の 1 に絞り込まれます。新しい機器を設定するときだけ含めてください。確認値をまだ持たないシード帳だけがそれを取り込みます。</translation>
    </message>
    <message>
        <source>The seed book has no seeds to export.</source>
        <translation>シード帳にはエクスポートするシードがありません。</translation>
    </message>
    <message>
        <source>&amp;Previous</source>
        <translation>前へ(&amp;P)</translation>
    </message>
    <message>
        <source>&amp;Next</source>
        <translation>次へ(&amp;N)</translation>
    </message>
    <message>
        <source>%1/%2</source>
        <extracomment>The QR code shown and how many there are: &quot;1/3&quot;.</extracomment>
        <translation>%1/%2</translation>
    </message>
    <message>
        <source>QR code %1 of %2</source>
        <extracomment>The name a screen reader gives the picture: %1 the code shown, %2 how many there are.</extracomment>
        <translation>QR コード %1/%2</translation>
    </message>
    <message>
        <source>&amp;Lines to import on the other device:</source>
        <translation>もう一方の機器でインポートする行(&amp;L):</translation>
    </message>
    <message>
        <source>&amp;Copy</source>
        <translation>コピー(&amp;C)</translation>
    </message>
    <message>
        <source>&amp;Save...</source>
        <translation>保存(&amp;S)...</translation>
    </message>
    <message>
        <source>The file %1 cannot be written (%2).</source>
        <extracomment>%1 the file&apos;s name, %2 the system&apos;s reason.</extracomment>
        <translation>ファイル %1 に書き込めません (%2)。</translation>
    </message>
</context>
<context>
    <name>CSeedImportDlg</name>
    <message>
        <source>Import Seeds</source>
        <translation>シードのインポート</translation>
    </message>
    <message>
        <source>&amp;Paste the lines exported on the other device, or open the file they were saved in:</source>
        <translation>もう一方の機器でエクスポートした行を貼り付けるか、保存したファイルを開いてください(&amp;P):</translation>
    </message>
    <message>
        <source>&amp;Open File...</source>
        <translation>ファイルを開く(&amp;O)...</translation>
    </message>
    <message>
        <source>&amp;Import</source>
        <translation>インポート(&amp;I)</translation>
    </message>
    <message>
        <source>Close</source>
        <translation>閉じる</translation>
    </message>
    <message>
        <source>The file %1 is too large to hold an exported seed book.</source>
        <extracomment>%1 the file&apos;s name.</extracomment>
        <translation>ファイル %1 は、エクスポートしたシード帳にしては大きすぎます。</translation>
    </message>
    <message>
        <source>The file %1 cannot be read (%2).</source>
        <extracomment>%1 the file&apos;s name, %2 the system&apos;s reason.</extracomment>
        <translation>ファイル %1 を読み込めません (%2)。</translation>
    </message>
    <message>
        <source>There are no lines of an exported seed book here: they begin with QUILLET-SEEDS.</source>
        <extracomment>Keep &quot;QUILLET-SEEDS&quot; as it is: the lines begin with it.</extracomment>
        <translation>ここにはエクスポートしたシード帳の行がありません。行は QUILLET-SEEDS で始まります。</translation>
    </message>
    <message>
        <source>Lines read: %1. Refused as damaged or dated ahead: %2. Skipped as written by a newer Quillet: %3.</source>
        <extracomment>%1 the lines read, %2 those refused, %3 those of a later version of Quillet.</extracomment>
        <translation>読み込んだ行: %1。破損または未来の日付のため拒否: %2。新しい Quillet が書いたため無視: %3。</translation>
    </message>
    <message>
        <source>Nothing to import: the seed book already has all of it.</source>
        <translation>インポートするものはありません。シード帳には既にすべてがあります。</translation>
    </message>
    <message>
        <source>Nothing to import: no line could be used.</source>
        <translation>インポートするものはありません。使える行がありませんでした。</translation>
    </message>
    <message>
        <source>Make these changes to the seed book?</source>
        <translation>シード帳にこれらの変更を加えますか?</translation>
    </message>
    <message>
        <source>...and %1 more (see the details).</source>
        <extracomment>%1 how many more changes are listed under the details.</extracomment>
        <translation>...ほかに %1 件 (詳細を参照)。</translation>
    </message>
    <message>
        <source>New seeds left out because the seed book is full: %1.</source>
        <extracomment>%1 how many new seeds do not fit.</extracomment>
        <translation>シード帳がいっぱいのため取り込まない新しいシード: %1。</translation>
    </message>
    <message>
        <source>The seed book has no checks of pass phrases yet, and takes the ones in these lines.</source>
        <translation>シード帳にはまだパスフレーズの確認値がないため、これらの行の確認値を取り込みます。</translation>
    </message>
    <message>
        <source>%1 %2: new seed, lowest count %3</source>
        <extracomment>%3 the lowest count answered.</extracomment>
        <translation>%1 %2: 新しいシード、最小のカウント %3</translation>
    </message>
    <message>
        <source>%1 %2: %3 → %4</source>
        <extracomment>%3 the lowest count before, %4 after.</extracomment>
        <translation>%1 %2: %3 → %4</translation>
    </message>
    <message>
        <source>%1 %2: started anew, %3 → %4</source>
        <extracomment>%3 the lowest count before, %4 after.</extracomment>
        <translation>%1 %2: 新たに開始、%3 → %4</translation>
    </message>
    <message>
        <source>%1 %2: forgotten</source>
        <translation>%1 %2: 忘れた</translation>
    </message>
    <message>
        <source>%1 %2: given away</source>
        <extracomment>Answers above the lowest count were given away on the other device.</extracomment>
        <translation>%1 %2: 明け渡し済み</translation>
    </message>
</context>
<context>
    <name>CommandBar</name>
    <message>
        <source>Command bar</source>
        <translation>コマンドバー</translation>
    </message>
</context>
<context>
    <name>DesktopEntry</name>
    <message>
        <source>One-time password calculator</source>
        <translation>ワンタイムパスワード計算機</translation>
    </message>
    <message>
        <source>Answer one-time-password challenges (otp-md4, otp-md5, otp-sha1, otp-rmd160)</source>
        <translation>ワンタイムパスワードのチャレンジに応答します (otp-md4, otp-md5, otp-sha1, otp-rmd160)</translation>
    </message>
    <message>
        <source>OTP;S/Key;one-time;password;RFC 2289;login;</source>
        <extracomment>Search words, each ending with a semicolon.</extracomment>
        <translation>OTP;S/Key;ワンタイム;パスワード;RFC 2289;ログイン;</translation>
    </message>
</context>
<context>
    <name>Resources</name>
    <message>
        <source>&amp;Calculate</source>
        <translation>計算(&amp;C)</translation>
    </message>
    <message>
        <source>Method:</source>
        <translation>方式:</translation>
    </message>
    <message>
        <source>Challenge:</source>
        <translation>チャレンジ:</translation>
    </message>
    <message>
        <source>Password:</source>
        <translation>パスワード:</translation>
    </message>
    <message>
        <source>Result:</source>
        <translation>結果:</translation>
    </message>
    <message>
        <source>About Quillet</source>
        <translation>Quillet について</translation>
    </message>
    <message>
        <source>Quillet Version 0.1</source>
        <translation>Quillet バージョン 0.1</translation>
    </message>
    <message>
        <source>S/Key compatible</source>
        <translation>S/Key 互換</translation>
    </message>
    <message>
        <source>OTP generator.</source>
        <translation>OTP ジェネレーター。</translation>
    </message>
    <message>
        <source>Build %1</source>
        <extracomment>%1 is the version number, 1.0.0.1 for instance.</extracomment>
        <translation>ビルド %1</translation>
    </message>
    <message>
        <source>&amp;File</source>
        <translation>ファイル(&amp;F)</translation>
    </message>
    <message>
        <source>&amp;About Quillet...</source>
        <translation>Quillet について(&amp;A)...</translation>
    </message>
    <message>
        <source>E&amp;xit</source>
        <translation>終了(&amp;X)</translation>
    </message>
    <message>
        <source>&amp;Options</source>
        <translation>オプション(&amp;O)</translation>
    </message>
    <message>
        <source>&amp;SHA-1 as RFC 2289</source>
        <translation>RFC 2289 の SHA-1(&amp;S)</translation>
    </message>
    <message>
        <source>Answers otp-sha1 as RFC 2289&apos;s examples do; turn this on when a server refuses the otp-sha1 answers.</source>
        <translation>otp-sha1 を RFC 2289 の例と同じ方法で計算します。サーバーが otp-sha1 の応答を受け付けないときにオンにしてください。</translation>
    </message>
    <message>
        <source>Co&amp;py</source>
        <translation>コピー(&amp;P)</translation>
    </message>
    <message>
        <source>&amp;Remember seeds</source>
        <translation>シードを記憶する(&amp;R)</translation>
    </message>
    <message>
        <source>&amp;Forget all seeds...</source>
        <translation>すべてのシードを忘れる(&amp;F)...</translation>
    </message>
    <message>
        <source>Remembers each seed&apos;s lowest count answered and a check of its pass phrase, and asks before a login is wasted or given away.</source>
        <translation>シードごとに応答した最小のカウントとパスフレーズの確認値を記憶し、ログインが無駄になる前や明け渡される前に確認します。</translation>
    </message>
    <message>
        <source>Empties the seed book.</source>
        <translation>シード帳を空にします。</translation>
    </message>
    <message>
        <source>E&amp;xport seeds...</source>
        <translation>シードをエクスポート(&amp;X)...</translation>
    </message>
    <message>
        <source>&amp;Import seeds...</source>
        <translation>シードをインポート(&amp;I)...</translation>
    </message>
    <message>
        <source>Shows the seed book as QR codes and lines of text, for another device to import.</source>
        <translation>別の機器でインポートできるように、シード帳を QR コードとテキスト行で表示します。</translation>
    </message>
    <message>
        <source>Takes the lowest counts another device exported into the seed book, after showing every change.</source>
        <translation>別の機器がエクスポートした最小のカウントを、すべての変更を示してからシード帳に取り込みます。</translation>
    </message>
</context>
<context>
    <name>SeedList</name>
    <message>
        <source>Method</source>
        <translation>方式</translation>
    </message>
    <message>
        <source>Seed</source>
        <translation>シード</translation>
    </message>
    <message>
        <source>Lowest count</source>
        <translation>最小のカウント</translation>
    </message>
    <message>
        <source>Logins left</source>
        <translation>残りのログイン</translation>
    </message>
    <message>
        <source>When</source>
        <extracomment>When the seed was last answered.</extracomment>
        <translation>日時</translation>
    </message>
    <message>
        <source>Host</source>
        <extracomment>Where the seed was last answered: user@host.</extracomment>
        <translation>ホスト</translation>
    </message>
    <message>
        <source>Given away</source>
        <extracomment>Answers above the lowest count were given away.</extracomment>
        <translation>明け渡し</translation>
    </message>
    <message>
        <source>Check confirmed</source>
        <extracomment>The check of the pass phrase was confirmed by a lower count.</extracomment>
        <translation>確認値の確定</translation>
    </message>
    <message>
        <source>Imported count</source>
        <extracomment>The lowest count came from an imported seed book.</extracomment>
        <translation>インポートしたカウント</translation>
    </message>
    <message>
        <source>Yes</source>
        <translation>はい</translation>
    </message>
    <message>
        <source>No</source>
        <translation>いいえ</translation>
    </message>
    <message>
        <source>No check</source>
        <extracomment>In the column &quot;Check confirmed&quot;: the seed book has no check of this seed&apos;s pass phrase yet.</extracomment>
        <translation>確認値なし</translation>
    </message>
</context>
<context>
    <name>WebApp</name>
    <message>
        <source>The lowest count answered for this seed, %1, came from an imported seed book, not from an answer on this device. Import only seed books you exported yourself.</source>
        <translation>このシードで応答した最小のカウント %1 は、この端末での応答ではなく、インポートしたシード帳から来たものです。自分でエクスポートしたシード帳だけをインポートしてください。</translation>
    </message>
    <message>
        <source>Copy</source>
        <translation>コピー</translation>
    </message>
    <message>
        <source>OK</source>
        <translation>OK</translation>
    </message>
    <message>
        <source>The password must not be longer than 65536 characters!</source>
        <translation>パスワードは 65536 文字以内にしてください！</translation>
    </message>
    <message>
        <source>An answer on this seed was given past the skipped-counts warning, so the answers above it were given away. &quot;quillet-cli --init&quot; re-initialises the seed.</source>
        <translation>このシードではカウント飛ばしの警告を越えて応答したため、それより上の応答は明け渡されています。&quot;quillet-cli --init&quot; でシードを再初期化できます。</translation>
    </message>
    <message>
        <source>Answer anyway</source>
        <translation>それでも応答する</translation>
    </message>
    <message>
        <source>Count %1 is above the lowest count answered for this seed (%2). If the server was reset with the same seed and pass phrase, answers already sent are valid again.</source>
        <translation>カウント %1 は、このシードで応答した最小のカウント (%2) より上です。同じシードとパスフレーズでサーバーがリセットされた場合、送信済みの応答が再び有効になります。</translation>
    </message>
    <message>
        <source>Forget all seeds</source>
        <translation>すべてのシードを忘れる</translation>
    </message>
    <message>
        <source>Logins left on this seed after this one: %1. &quot;quillet-cli --init&quot; re-initialises it.</source>
        <translation>このシードでこの後に残るログイン: %1 回。&quot;quillet-cli --init&quot; で再初期化できます。</translation>
    </message>
    <message>
        <source>Remember seeds</source>
        <translation>シードを記憶する</translation>
    </message>
    <message>
        <source>The seed book %1 cannot be read (%2); this answer is not checked.</source>
        <translation>シード帳 %1 を読み込めません (%2)。この応答は確認されません。</translation>
    </message>
    <message>
        <source>The seed book %1 cannot be written (%2); this answer is not recorded.</source>
        <translation>シード帳 %1 に書き込めません (%2)。この応答は記録されません。</translation>
    </message>
    <message>
        <source>The seed book %1 is too large to read; it is neither used nor changed.</source>
        <translation>シード帳 %1 は大きすぎて読み込めません。使用も変更もしません。</translation>
    </message>
    <message>
        <source>The seed book %1 was damaged; %2 lines of it were dropped.</source>
        <translation>シード帳 %1 が破損していました。%2 行を破棄しました。</translation>
    </message>
    <message>
        <source>The seed book %1 was written by a newer Quillet; it is neither used nor changed.</source>
        <translation>シード帳 %1 は新しい Quillet で書かれています。使用も変更もしません。</translation>
    </message>
    <message>
        <source>The server asks for count %1, but count %2 was already answered for this seed. This answer would give away %3 logins: whoever sees it can compute the answers for every count above it. A fake server asks for a low count to collect many logins at once.</source>
        <translation>サーバーはカウント %1 を求めていますが、このシードではカウント %2 に既に応答しています。この応答はログイン %3 回分を明け渡します。これを見た人は、それより上のすべてのカウントの応答を計算できます。偽のサーバーは、多くのログインを一度に集めるために低いカウントを求めます。</translation>
    </message>
    <message>
        <source>This is not the pass phrase you used for this seed before.</source>
        <translation>これは、このシードで以前に使ったパスフレーズではありません。</translation>
    </message>
    <message>
        <source>This seed is longer than 16 characters, so the seed book does not keep it.</source>
        <translation>このシードは 16 文字より長いため、シード帳には記録されません。</translation>
    </message>
</context>
<context>
    <name>WebSeedBook</name>
    <message>
        <source>Seed book...</source>
        <translation>シード帳...</translation>
    </message>
    <message>
        <source>This browser may clear the seed book when it runs short of space. To keep a copy, export it: Seed book..., Save as a file.</source>
        <translation>このブラウザーは容量が不足するとシード帳を消去することがあります。コピーを残すにはエクスポートしてください: シード帳...、ファイルとして保存。</translation>
    </message>
    <message>
        <source>Seed book</source>
        <translation>シード帳</translation>
    </message>
    <message>
        <source>Method</source>
        <translation>方式</translation>
    </message>
    <message>
        <source>Seed</source>
        <translation>シード</translation>
    </message>
    <message>
        <source>Lowest count</source>
        <translation>最小カウント</translation>
    </message>
    <message>
        <source>Logins left</source>
        <translation>残りのログイン</translation>
    </message>
    <message>
        <source>When</source>
        <translation>日時</translation>
    </message>
    <message>
        <source>Host</source>
        <translation>ホスト</translation>
    </message>
    <message>
        <source>Marks</source>
        <translation>マーク</translation>
    </message>
    <message>
        <source>The seed book is empty.</source>
        <translation>シード帳は空です。</translation>
    </message>
    <message>
        <source>Export</source>
        <translation>エクスポート</translation>
    </message>
    <message>
        <source>With hosts (where each seed was answered)</source>
        <translation>ホストを含める (各シードの応答先)</translation>
    </message>
    <message>
        <source>With checks (only to set up a new device)</source>
        <translation>チェックを含める (新しい端末の設定時のみ)</translation>
    </message>
    <message>
        <source>A check narrows a guess at your pass phrase 65,536-fold for anyone who photographs the screen. Add the checks only to set up a new device: only a seed book that has no checks yet takes them.</source>
        <translation>チェックがあると、画面を撮影した人はパスフレーズの推測を65,536分の1に絞り込めます。チェックは新しい端末の設定時にのみ含めてください。チェックをまだ持たないシード帳だけがそれを取り込みます。</translation>
    </message>
    <message>
        <source>Lines to export</source>
        <translation>エクスポートする行</translation>
    </message>
    <message>
        <source>Save as a file</source>
        <translation>ファイルとして保存</translation>
    </message>
    <message>
        <source>Show QR codes</source>
        <translation>QRコードを表示</translation>
    </message>
    <message>
        <source>Import</source>
        <translation>インポート</translation>
    </message>
    <message>
        <source>Lines to import:</source>
        <translation>インポートする行:</translation>
    </message>
    <message>
        <source>Import a file...</source>
        <translation>ファイルをインポート...</translation>
    </message>
    <message>
        <source>Scan QR codes</source>
        <translation>QRコードを読み取る</translation>
    </message>
    <message>
        <source>Import what was read</source>
        <translation>読み取った内容をインポート</translation>
    </message>
    <message>
        <source>Close</source>
        <translation>閉じる</translation>
    </message>
    <message>
        <source>%1 codes read</source>
        <translation>%1 個のコードを読み取りました</translation>
    </message>
    <message>
        <source>Lines read: %1.</source>
        <translation>読み取った行: %1。</translation>
    </message>
    <message>
        <source>Refused, damaged or dated ahead of this device&apos;s clock: %1.</source>
        <translation>拒否 (破損、またはこの端末の時計より先の日時): %1。</translation>
    </message>
    <message>
        <source>Of a newer Quillet, skipped: %1.</source>
        <translation>新しい Quillet のもの (スキップ): %1。</translation>
    </message>
    <message>
        <source>No lines of a seed book were found.</source>
        <translation>シード帳の行が見つかりませんでした。</translation>
    </message>
    <message>
        <source>Nothing to import: the seed book already has all of it.</source>
        <translation>インポートするものはありません: シード帳にすべて含まれています。</translation>
    </message>
    <message>
        <source>Import these changes into the seed book?</source>
        <translation>これらの変更をシード帳にインポートしますか?</translation>
    </message>
    <message>
        <source>%1 %2: new seed, count %3</source>
        <translation>%1 %2: 新しいシード、カウント %3</translation>
    </message>
    <message>
        <source>%1 %2: %3 → %4</source>
        <translation>%1 %2: %3 → %4</translation>
    </message>
    <message>
        <source>%1 %2: started anew, %3 → %4</source>
        <translation>%1 %2: 再初期化、%3 → %4</translation>
    </message>
    <message>
        <source>%1 %2: forgotten</source>
        <translation>%1 %2: 削除済み</translation>
    </message>
    <message>
        <source>%1 %2: given away</source>
        <translation>%1 %2: 漏えい済み</translation>
    </message>
    <message>
        <source>The seed book is full: %1 new seeds were left out.</source>
        <translation>シード帳がいっぱいです: 新しいシード %1 個を取り込みませんでした。</translation>
    </message>
    <message>
        <source>The checks of these lines are taken: this seed book had none.</source>
        <translation>これらの行のチェックを取り込みます: このシード帳にはチェックがありませんでした。</translation>
    </message>
    <message>
        <source>given away</source>
        <translation>漏えい済み</translation>
    </message>
    <message>
        <source>check confirmed</source>
        <translation>チェック確認済み</translation>
    </message>
    <message>
        <source>count imported</source>
        <translation>カウントはインポート</translation>
    </message>
    <message>
        <source>The camera cannot be used (%1).</source>
        <translation>カメラを使用できません (%1)。</translation>
    </message>
</context>
</TS>
