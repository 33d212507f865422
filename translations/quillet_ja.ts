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
    <message>
        <source>The copy %1 of the seed book is not merged: it is not owned by you, is writable by others or is a link.</source>
        <extracomment>%1 the copy&apos;s path.</extracomment>
        <translation>シード帳のコピー %1 はマージしません: あなたの所有でないか、他人が書き込めるか、リンクです。</translation>
    </message>
    <message>
        <source>The copy %1 of the seed book is not merged: it belongs to another seed book (another salt).</source>
        <extracomment>%1 the copy&apos;s path.</extracomment>
        <translation>シード帳のコピー %1 はマージしません: 別のシード帳 (別のソルト) のものです。</translation>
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
    <name>Terminal</name>
    <message>
        <source>for an unknown host (only OpenSSH 8.5 or later names it)</source>
        <translation>不明なホスト向け (OpenSSH 8.5 以降だけがホストを示します)</translation>
    </message>
    <message>
        <source>for %1</source>
        <extracomment>%1 the user@host the answer goes to.</extracomment>
        <translation>%1 向け</translation>
    </message>
    <message>
        <source>The server&apos;s prompt:</source>
        <translation>サーバーのプロンプト:</translation>
    </message>
    <message>
        <source>no: nothing was sent</source>
        <extracomment>Said back when a question is answered with anything but yes.</extracomment>
        <translation>いいえ: 何も送信しませんでした</translation>
    </message>
    <message>
        <source>Answer anyway?</source>
        <translation>それでも応答しますか?</translation>
    </message>
    <message>
        <source>Pass phrase for %1: </source>
        <extracomment>%1 the challenge and where the answer goes.</extracomment>
        <translation>%1 のパスフレーズ: </translation>
    </message>
    <message>
        <source>the challenge cannot be answered</source>
        <translation>チャレンジに応答できません</translation>
    </message>
    <message>
        <source>Allow?</source>
        <translation>許可しますか?</translation>
    </message>
    <message>
        <source>no</source>
        <extracomment>Said back when the question is answered with anything but yes.</extracomment>
        <translation>いいえ</translation>
    </message>
    <message>
        <source>No challenge in this prompt; it may be shown above on the terminal.
Challenge, as the server shows it (such as otp-md5 498 lo1052): </source>
        <extracomment>Keep &quot;otp-md5 498 lo1052&quot;: it is what a server shows.</extracomment>
        <translation>このプロンプトにはチャレンジがありません。端末の上の方に表示されているかもしれません。
サーバーが示すとおりのチャレンジ (例: otp-md5 498 lo1052): </translation>
    </message>
    <message>
        <source>that is not one challenge such as otp-md5 498 lo1052</source>
        <translation>otp-md5 498 lo1052 のような 1 つのチャレンジではありません</translation>
    </message>
    <message>
        <source>Text for the server, sent as typed: </source>
        <translation>サーバーへのテキスト (入力したとおりに送信): </translation>
    </message>
    <message>
        <source>Text for %1, sent as typed: </source>
        <extracomment>%1 the user@host the text goes to.</extracomment>
        <translation>%1 へのテキスト (入力したとおりに送信): </translation>
    </message>
    <message>
        <source>this looks like the one-time-password pass phrase; it was not sent</source>
        <translation>これはワンタイムパスワードのパスフレーズのようです。送信しませんでした</translation>
    </message>
    <message>
        <source>the same as METHOD</source>
        <extracomment>An option&apos;s help in --help: keep the option names, METHOD and the like; no line wider than 55 columns.</extracomment>
        <translation>METHOD と同じ</translation>
    </message>
    <message>
        <source>print the 64-bit value as hex instead of six words</source>
        <translation>6 語の代わりに 64 ビット値を 16 進数で出力</translation>
    </message>
    <message>
        <source>print the RFC 2243 form, &quot;word:...&quot; or &quot;hex:...&quot;</source>
        <translation>RFC 2243 の形式 &quot;word:...&quot; または &quot;hex:...&quot; で出力</translation>
    </message>
    <message>
        <source>print N responses, COUNT downwards, as &quot;COUNT: RESPONSE&quot;</source>
        <translation>COUNT から下へ N 個の応答を &quot;COUNT: 応答&quot; の形で
出力</translation>
    </message>
    <message>
        <source>show no progress line during long work on a terminal</source>
        <translation>端末で長い処理の間に進捗行を表示しない</translation>
    </message>
    <message>
        <source>with otp-sha1, fold as RFC 2289&apos;s SHA-1 test vectors do</source>
        <translation>otp-sha1 で、RFC 2289 の SHA-1 テストベクトルと
同じように畳み込む</translation>
    </message>
    <message>
        <source>answer even though the seed book refuses: the pass
phrase is not the one used for the seed before, or
more than 10 counts were skipped</source>
        <translation>シード帳が拒んでも応答する: パスフレーズがこの
シードで以前に使ったものと違う場合、または
10 を超えるカウントが飛ばされた場合</translation>
    </message>
    <message>
        <source>neither read nor write the seed book</source>
        <translation>シード帳を読みも書きもしない</translation>
    </message>
    <message>
        <source>print RFC 2243&apos;s re-initialisation, &quot;init-word:...&quot; or
&quot;init-hex:...&quot;: the answer, the new parameters and
the one-time password at the new count</source>
        <translation>RFC 2243 の再初期化 &quot;init-word:...&quot; または
&quot;init-hex:...&quot; を出力: 応答、新しいパラメーター、
新しいカウントでのワンタイムパスワード</translation>
    </message>
    <message>
        <source>with --init: the new method (default: METHOD)</source>
        <translation>--init と共に: 新しい方式 (既定: METHOD)</translation>
    </message>
    <message>
        <source>with --init: the new count, 1 to 9999 (default: 499)</source>
        <translation>--init と共に: 新しいカウント、1 から 9999
(既定: 499)</translation>
    </message>
    <message>
        <source>with --init: the new seed, 1 to 16 letters and digits
(default: a fresh random one)</source>
        <translation>--init と共に: 新しいシード、1 から 16 文字の
英数字 (既定: 新しく無作為に選んだもの)</translation>
    </message>
    <message>
        <source>print this help and exit</source>
        <translation>このヘルプを出力して終了</translation>
    </message>
    <message>
        <source>print the version and exit</source>
        <translation>バージョンを出力して終了</translation>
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
        <translation>使い方: quillet-cli [オプション] [METHOD] COUNT SEED [ext]
チャレンジ METHOD COUNT SEED に対するワンタイムパスワードを計算します。
パスフレーズは、エコーを切った端末から読み込むか、標準入力が端末でない
場合は標準入力の最初の行として読み込みます。--init では新しいパスフレーズ
が続きます: 端末では 2 回尋ね、それ以外では入力の 2 行目です。空の場合は
現在のパスフレーズのままです。

  METHOD                otp-md4、otp-md5 (既定)、otp-sha1、otp-rmd160 の
                        いずれか。古いサーバーが示す s/key は otp-md4
  COUNT                 シーケンスのカウント、0 から 2147483647
  SEED                  サーバーが示すとおりのシード
  ext                   受け付けて無視します (チャレンジをそのまま貼り
                        付けられるように)

</translation>
    </message>
    <message>
        <source>unknown option &apos;%1&apos;</source>
        <translation>不明なオプション &apos;%1&apos;</translation>
    </message>
    <message>
        <source>option &apos;%1&apos; takes no value</source>
        <translation>オプション &apos;%1&apos; は値を取りません</translation>
    </message>
    <message>
        <source>option &apos;%1&apos; needs a value</source>
        <translation>オプション &apos;%1&apos; には値が必要です</translation>
    </message>
    <message>
        <source>the new count must be a decimal integer from 1 to 9999, not &apos;%1&apos;</source>
        <translation>新しいカウントは 1 から 9999 までの 10 進整数でなければなりません (&apos;%1&apos; ではなく)</translation>
    </message>
    <message>
        <source>the new seed must be 1 to 16 letters and digits, not &apos;%1&apos;</source>
        <translation>新しいシードは 1 から 16 文字の英数字でなければなりません (&apos;%1&apos; ではなく)</translation>
    </message>
    <message>
        <source>N must be a decimal integer from 1 to 2147483647, not &apos;%1&apos;</source>
        <translation>N は 1 から 2147483647 までの 10 進整数でなければなりません (&apos;%1&apos; ではなく)</translation>
    </message>
    <message>
        <source>option &apos;%1&apos; cannot be used with --init</source>
        <translation>オプション &apos;%1&apos; は --init と共には使えません</translation>
    </message>
    <message>
        <source>option &apos;%1&apos; needs --init</source>
        <translation>オプション &apos;%1&apos; には --init が必要です</translation>
    </message>
    <message>
        <source>two methods given: &apos;%1&apos; and &apos;%2&apos;</source>
        <translation>方式が 2 つ指定されています: &apos;%1&apos; と &apos;%2&apos;</translation>
    </message>
    <message>
        <source>COUNT is missing</source>
        <translation>COUNT がありません</translation>
    </message>
    <message>
        <source>COUNT must be a decimal integer from 0 to 2147483647, not &apos;%1&apos;</source>
        <translation>COUNT は 0 から 2147483647 までの 10 進整数でなければなりません (&apos;%1&apos; ではなく)</translation>
    </message>
    <message>
        <source>SEED is missing</source>
        <translation>SEED がありません</translation>
    </message>
    <message>
        <source>SEED is empty</source>
        <translation>SEED が空です</translation>
    </message>
    <message>
        <source>SEED is empty once its white space is trimmed</source>
        <translation>空白を取り除くと SEED は空です</translation>
    </message>
    <message>
        <source>unexpected argument &apos;%1&apos;</source>
        <translation>予期しない引数 &apos;%1&apos;</translation>
    </message>
    <message>
        <source>otp-rmd160 cannot be re-initialised: RFC 2243 has no name for it</source>
        <translation>otp-rmd160 は再初期化できません: RFC 2243 にはその名前がありません</translation>
    </message>
    <message>
        <source>the new seed must differ from the current seed (case does not count)</source>
        <translation>新しいシードは現在のシードと違っていなければなりません (大文字と小文字は区別しません)</translation>
    </message>
    <message>
        <source>unknown method &apos;%1&apos;; use otp-md4, otp-md5, otp-sha1 or otp-rmd160</source>
        <translation>不明な方式 &apos;%1&apos;。otp-md4、otp-md5、otp-sha1、otp-rmd160 のいずれかを使ってください</translation>
    </message>
    <message>
        <source>Use --force to answer anyway.</source>
        <translation>それでも応答するには --force を使ってください。</translation>
    </message>
    <message>
        <source>note: %1</source>
        <extracomment>%1 a note of the seed book&apos;s.</extracomment>
        <translation>注意: %1</translation>
    </message>
    <message>
        <source>warning: %1</source>
        <extracomment>%1 what went wrong.</extracomment>
        <translation>警告: %1</translation>
    </message>
    <message>
        <source>pass phrase</source>
        <extracomment>What was asked, as &quot;no %1&quot;, &quot;the %1 is longer&quot; and &quot;cannot read the %1&quot; name it.</extracomment>
        <translation>パスフレーズ</translation>
    </message>
    <message>
        <source>the first line</source>
        <extracomment>The line the input ended before, as &quot;the input ended before %2&quot; names it.</extracomment>
        <translation>最初の行</translation>
    </message>
    <message>
        <source>not enough memory</source>
        <translation>メモリが足りません</translation>
    </message>
    <message>
        <source>cannot write the result</source>
        <translation>結果を書き込めません</translation>
    </message>
    <message>
        <source>the calculation failed</source>
        <translation>計算に失敗しました</translation>
    </message>
    <message>
        <source>warning: the seed should be 1 to 16 letters and digits (RFC 2289)</source>
        <translation>警告: シードは 1 から 16 文字の英数字にすべきです (RFC 2289)</translation>
    </message>
    <message>
        <source>warning: the pass phrase is shorter than 10 characters (RFC 2289)</source>
        <translation>警告: パスフレーズが 10 文字より短いです (RFC 2289)</translation>
    </message>
    <message>
        <source>no %1: the input ended before %2</source>
        <extracomment>%1 what was asked (&quot;pass phrase&quot;), %2 the line the input ended before (&quot;the first line&quot;).</extracomment>
        <translation>%1 がありません: %2より前に入力が終わりました</translation>
    </message>
    <message>
        <source>the %1 is longer than %2 bytes</source>
        <extracomment>%1 what was asked (&quot;pass phrase&quot;), %2 the most bytes it may have.</extracomment>
        <translation>%1 が %2 バイトを超えています</translation>
    </message>
    <message>
        <source>cannot read the %1</source>
        <extracomment>%1 what was asked (&quot;pass phrase&quot;).</extracomment>
        <translation>%1 を読み込めません</translation>
    </message>
    <message>
        <source>%1% %2/%3 passes, %4, %5 left</source>
        <extracomment>The progress line of a long calculation: %1 the per cent done, %2 the passes done, %3 all passes, %4 the passes per second (&quot;1.5M/s&quot;), %5 the time left (&quot;2 min 05 s&quot;). One short line.</extracomment>
        <translation>%1% %2/%3 回, %4, 残り %5</translation>
    </message>
    <message>
        <source>its line</source>
        <extracomment>The line the input ended before, as &quot;the input ended before %2&quot; names it.</extracomment>
        <translation>その行</translation>
    </message>
    <message>
        <source>New pass phrase: </source>
        <translation>新しいパスフレーズ: </translation>
    </message>
    <message>
        <source>new pass phrase</source>
        <extracomment>What was asked, as &quot;no %1&quot;, &quot;the %1 is longer&quot; and &quot;cannot read the %1&quot; name it.</extracomment>
        <translation>新しいパスフレーズ</translation>
    </message>
    <message>
        <source>the new pass phrase is shorter than 10 characters (RFC 2289)</source>
        <translation>新しいパスフレーズが 10 文字より短いです (RFC 2289)</translation>
    </message>
    <message>
        <source>New pass phrase again: </source>
        <translation>新しいパスフレーズ (もう一度): </translation>
    </message>
    <message>
        <source>new pass phrase typed again</source>
        <extracomment>What was asked, as &quot;no %1&quot;, &quot;the %1 is longer&quot; and &quot;cannot read the %1&quot; name it.</extracomment>
        <translation>再入力した新しいパスフレーズ</translation>
    </message>
    <message>
        <source>the two new pass phrases differ</source>
        <translation>2 つの新しいパスフレーズが一致しません</translation>
    </message>
    <message>
        <source>cannot draw a new seed from the system&apos;s random source</source>
        <translation>システムの乱数源から新しいシードを得られません</translation>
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
        <translation>使い方: quillet-cli run [オプション] [--] COMMAND [ARG...]
COMMAND を専用の疑似端末で実行し、すべてを双方向に中継します。COMMAND
がワンタイムパスワードを求めると (出力の最後に &quot;otp-md5 99 ke1234&quot; の
ようなチャレンジがあり、端末のエコーがオフのとき)、Quillet がベルを
鳴らします。そこで Ctrl-\ を押し、その後でパスフレーズを入力してください:
Quillet がパスフレーズを尋ね、応答を COMMAND に入力して Enter を送ります。
Ctrl-\ を 2 回押すと COMMAND に Ctrl-\ を 1 つ送ります。ディスプレイが
ある場合は、代わりに quillet-askpass のダイアログが開きます。

  --key KEY             尋ねるキー: 制御キーを ^X または ctrl-X で指定
                        (既定: ^\)
  --host NAME           シード帳のための応答の送り先 (既定: コマンド名と
                        最初の引数、例 telnet:router1)
  --no-dialog           ディスプレイがあっても端末で尋ねる
  --sha1-rfc-order      otp-sha1 で、RFC 2289 の SHA-1 テストベクトルと
                        同じように畳み込む
  --no-book             シード帳を読みも書きもしない
  -h, --help            このヘルプを出力して終了

終了ステータス: COMMAND のもの、またはそれを終了させたシグナルに 128 を
足した値。不正な入力の場合や、標準入力が端末でない場合は 2。
</translation>
    </message>
    <message>
        <source>no: nothing was typed</source>
        <extracomment>Said back when a question is answered with anything but yes.</extracomment>
        <translation>いいえ: 何も入力しませんでした</translation>
    </message>
    <message>
        <source>--key takes a control key other than Enter, Tab, Backspace and Escape, as ^] or ctrl-]</source>
        <translation>--key には Enter、Tab、Backspace、Escape 以外の制御キーを ^] や ctrl-] のように指定します</translation>
    </message>
    <message>
        <source>--host takes a name</source>
        <translation>--host には名前を指定します</translation>
    </message>
    <message>
        <source>unknown option %1</source>
        <extracomment>%1 the option as typed.</extracomment>
        <translation>不明なオプション %1</translation>
    </message>
    <message>
        <source>no command to run (quillet-cli run --help)</source>
        <translation>実行するコマンドがありません (quillet-cli run --help)</translation>
    </message>
    <message>
        <source>%1 answers %2</source>
        <extracomment>The terminal&apos;s title: %1 the key to press (&quot;^\&quot;), %2 the challenge.</extracomment>
        <translation>%1 で %2 に応答</translation>
    </message>
    <message>
        <source>no live challenge in view</source>
        <translation>表示中の有効なチャレンジはありません</translation>
    </message>
    <message>
        <source>this challenge was answered already; nothing was typed</source>
        <translation>このチャレンジには既に応答しました。何も入力しませんでした</translation>
    </message>
    <message>
        <source>keys were typed to the program since the challenge appeared</source>
        <translation>チャレンジが表示されてからプログラムにキーが入力されました</translation>
    </message>
    <message>
        <source>the program printed more since the challenge appeared</source>
        <translation>チャレンジが表示されてからプログラムがさらに出力しました</translation>
    </message>
    <message>
        <source>another program is in the foreground now</source>
        <translation>別のプログラムが前面にあります</translation>
    </message>
    <message>
        <source>the program no longer asks for a password (echo is on)</source>
        <translation>プログラムはもうパスワードを求めていません (エコーがオンです)</translation>
    </message>
    <message>
        <source>%1; nothing was typed</source>
        <extracomment>%1 what changed since the challenge appeared.</extracomment>
        <translation>%1。何も入力しませんでした</translation>
    </message>
    <message>
        <source>%1 for %2</source>
        <extracomment>%1 the challenge, %2 where the answer goes (a host&apos;s name).</extracomment>
        <translation>%2 向けの %1</translation>
    </message>
    <message>
        <source>Pass phrase for %1 (Enter alone: nothing): </source>
        <extracomment>%1 the challenge.</extracomment>
        <translation>%1 のパスフレーズ (Enter だけ: 何もしない): </translation>
    </message>
    <message>
        <source>nothing was typed</source>
        <translation>何も入力しませんでした</translation>
    </message>
    <message>
        <source>the line held an escape character, so it is no pass phrase; nothing was typed</source>
        <translation>行にエスケープ文字が含まれていたため、パスフレーズではありません。何も入力しませんでした</translation>
    </message>
    <message>
        <source>the calculation failed; nothing was typed</source>
        <translation>計算に失敗しました。何も入力しませんでした</translation>
    </message>
    <message>
        <source>the answer could not be typed</source>
        <translation>応答を入力できませんでした</translation>
    </message>
    <message>
        <source>answered</source>
        <translation>応答しました</translation>
    </message>
    <message>
        <source>already inside quillet-cli run, which answers there</source>
        <translation>既に quillet-cli run の中です。そちらが応答します</translation>
    </message>
    <message>
        <source>standard input is not a terminal; run is for a person at one</source>
        <translation>標準入力が端末ではありません。run は端末の前にいる人のためのものです</translation>
    </message>
    <message>
        <source>Pass phrase: </source>
        <translation>パスフレーズ: </translation>
    </message>
    <message>
        <source>nothing to run</source>
        <translation>実行するものがありません</translation>
    </message>
    <message>
        <source>cannot run %1: %2</source>
        <extracomment>%1 the command, %2 why not.</extracomment>
        <translation>%1 を実行できません: %2</translation>
    </message>
    <message>
        <source>another program is relayed already</source>
        <translation>既に別のプログラムを中継しています</translation>
    </message>
    <message>
        <source>standard input is not a terminal</source>
        <translation>標準入力が端末ではありません</translation>
    </message>
    <message>
        <source>no pseudo-terminal: %1</source>
        <extracomment>%1 the system&apos;s reason.</extracomment>
        <translation>疑似端末がありません: %1</translation>
    </message>
    <message>
        <source>y</source>
        <extracomment>The short yes word, as in &quot;(y/N, typing hidden)&quot;: typed alone, it answers yes. Lower case, one word.</extracomment>
        <translation>y</translation>
    </message>
    <message>
        <source>yes</source>
        <extracomment>The yes word: typed alone, it answers yes, and it is said back when the answer is yes. Lower case, one word.</extracomment>
        <translation>はい</translation>
    </message>
    <message>
        <source>%1 (y/N, typing hidden)</source>
        <extracomment>%1 the question. &quot;y&quot; is the short yes word, &quot;N&quot; says that anything else is no.</extracomment>
        <translation>%1 (y/N、入力は非表示)</translation>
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
quillet-cli run [オプション] [--] COMMAND [ARG...] は COMMAND を実行し、
Ctrl-\ を押すと、COMMAND が求めるワンタイムパスワードに応答します
(quillet-cli run --help)。

quillet-cli book list|export|import|forget はシード帳を一覧表示し、テキスト
の行や QR コードとして別の機器へ移し、シードを忘れます
(quillet-cli book --help)。

シード帳 ($XDG_STATE_HOME/quillet/seed-book、既定では ~/.local/state の
下) は、方式とシードごとに、応答した最も低いカウントとパスフレーズの
16 ビットのチェック値を保持します。パスフレーズがチェックに合わない場合、
または応答した最も低いカウントより 10 を超えてカウントを飛ばす場合は、
--force を指定しない限り応答を拒否します。カウントが 10 以下の場合や、
応答した最も低いカウントより上の場合は注意を表示します。

終了ステータス: 成功時は 0、不正な入力やシード帳が拒否した応答では 2、
その他の失敗では 1。割り込み (Ctrl-C) ではシグナルと同様に終了し、
シェルではステータス 130 です。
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
        <translation>使い方: quillet-cli book list
        quillet-cli book export [--qr] [--with-hosts] [--with-checks]
        quillet-cli book import [--yes] [FILE]
        quillet-cli book forget METHOD SEED
シード帳を機器の間で移し、ある機器で応答したカウントを他の機器にも伝えます。
シード帳に秘密は含まれません。その行は順不同で、重複していても、一部だけでも
取り込めます。

  list                  シード: 応答した最も低いカウント、残りのログイン、
                        日時、場所、明け渡し・確認・取り込みの別
  export                シード帳をテキストの行として標準出力に書き出す
      --qr              代わりに各行を QR コードで (電話で読み取る用)
      --with-hosts      各シードに最後に応答した user@host も含める
      --with-checks     パスフレーズのチェック値も含める (新しい機器の設定
                        専用): 見た人はパスフレーズの推測を 65,536 分の 1
                        に絞り込めます
  import                FILE から、FILE がないか &quot;-&quot; なら標準入力から書き出し
                        た行を読み (他のテキストは無視)、変更内容を示して
                        端末で尋ねる
      --yes             尋ねずに書き込む
  forget                METHOD (otp-md4、otp-md5、otp-sha1、otp-rmd160、
                        s/key) のシード SEED を忘れる。書き出すと伝わります
  -h, --help            このヘルプを出力して終了

終了ステータス: 成功時は 0。不正な入力、または --yes も尋ねる端末もない取り
込みでは 2。その他の失敗、断られた取り込み、シード帳にないシードでは 1。
</translation>
    </message>
    <message>
        <source>1 line</source>
        <extracomment>One line of an export or an import.</extracomment>
        <translation>1 行</translation>
    </message>
    <message>
        <source>%1 lines</source>
        <extracomment>%1 the lines of an export or an import, more than one.</extracomment>
        <translation>%1 行</translation>
    </message>
    <message>
        <source>new, lowest count %1</source>
        <extracomment>A change an import makes: %1 the lowest count it brings.</extracomment>
        <translation>新規、最も低いカウント %1</translation>
    </message>
    <message>
        <source>started anew, %1 → %2</source>
        <extracomment>A change an import makes: %1 the lowest count before, %2 after.</extracomment>
        <translation>新たに開始、%1 → %2</translation>
    </message>
    <message>
        <source>forgotten</source>
        <translation>忘れた</translation>
    </message>
    <message>
        <source>answers given away</source>
        <translation>応答を明け渡した</translation>
    </message>
    <message>
        <source>the seed book has no folder: neither HOME nor XDG_STATE_HOME is set</source>
        <translation>シード帳のフォルダーがありません: HOME も XDG_STATE_HOME も設定されていません</translation>
    </message>
    <message>
        <source>unknown option &apos;%1&apos; (quillet-cli book --help)</source>
        <translation>不明なオプション &apos;%1&apos; (quillet-cli book --help)</translation>
    </message>
    <message>
        <source>METHOD</source>
        <extracomment>The headings of book list&apos;s columns, in upper case where the language has it.</extracomment>
        <translation>方式</translation>
    </message>
    <message>
        <source>SEED</source>
        <translation>シード</translation>
    </message>
    <message>
        <source>LOWEST</source>
        <translation>最低</translation>
    </message>
    <message>
        <source>LEFT</source>
        <translation>残り</translation>
    </message>
    <message>
        <source>WHEN</source>
        <translation>日時</translation>
    </message>
    <message>
        <source>HOST</source>
        <translation>ホスト</translation>
    </message>
    <message>
        <source>FLAGS</source>
        <translation>印</translation>
    </message>
    <message>
        <source>given away</source>
        <translation>明け渡し済み</translation>
    </message>
    <message>
        <source>confirmed</source>
        <translation>確認済み</translation>
    </message>
    <message>
        <source>imported count</source>
        <translation>カウントを取り込み</translation>
    </message>
    <message>
        <source>the seed book %1 has no seeds</source>
        <translation>シード帳 %1 にはシードがありません</translation>
    </message>
    <message>
        <source>cannot write the list</source>
        <translation>一覧を書き込めません</translation>
    </message>
    <message>
        <source>the seed book %1 has no seeds: nothing to export</source>
        <translation>シード帳 %1 にはシードがありません: 書き出すものはありません</translation>
    </message>
    <message>
        <source>warning: these lines hold the checks of your pass phrases. Anyone who photographs or copies them narrows a guess at a pass phrase 65,536-fold. Use --with-checks only to set up a new device: only a seed book that has no checks yet takes them.</source>
        <translation>警告: これらの行にはパスフレーズのチェック値が含まれます。撮影またはコピーした人は、パスフレーズの推測を 65,536 分の 1 に絞り込めます。--with-checks は新しい機器を設定するときだけ使ってください: チェック値をまだ持たないシード帳だけがそれを取り込みます。</translation>
    </message>
    <message>
        <source>cannot make a QR code of line %1</source>
        <translation>%1 行目の QR コードを作れません</translation>
    </message>
    <message>
        <source>cannot write the export</source>
        <translation>書き出しを書き込めません</translation>
    </message>
    <message>
        <source>%1 as QR codes: scan each one on the other device, in any order</source>
        <extracomment>%1 the lines (&quot;3 lines&quot;).</extracomment>
        <translation>%1 を QR コードで: もう一方の機器で順不同にそれぞれ読み取ってください</translation>
    </message>
    <message>
        <source>%1: import them on the other device (quillet-cli book import), in any order</source>
        <translation>%1: もう一方の機器で順不同に取り込んでください (quillet-cli book import)</translation>
    </message>
    <message>
        <source>warning: the codes are %1 columns wide and the terminal %2: widen it or make its font smaller, or a code breaks</source>
        <extracomment>%1 the codes&apos; columns, %2 the terminal&apos;s.</extracomment>
        <translation>警告: コードの幅は %1 桁、端末は %2 桁です: 端末を広げるかフォントを小さくしないと、コードが崩れます</translation>
    </message>
    <message>
        <source>cannot read %1 (%2)</source>
        <extracomment>%1 what was read, %2 the system&apos;s reason.</extracomment>
        <translation>%1 を読み込めません (%2)</translation>
    </message>
    <message>
        <source>%1 is larger than 16 MiB, which no export is</source>
        <translation>%1 は 16 MiB を超えています (書き出しでこの大きさのものはありません)</translation>
    </message>
    <message>
        <source>the book takes the checks of the pass phrases from these lines</source>
        <translation>シード帳はこれらの行からパスフレーズのチェック値を取り込みます</translation>
    </message>
    <message>
        <source>warning: the seed book is full (%1 seeds): %2 left out</source>
        <extracomment>%1 the most seeds a book keeps, %2 the seeds left out (&quot;3 new seeds are&quot;).</extracomment>
        <translation>警告: シード帳がいっぱいです (%1 シード): %2 入りません</translation>
    </message>
    <message>
        <source>1 new seed is</source>
        <translation>新しいシード 1 個は</translation>
    </message>
    <message>
        <source>%1 new seeds are</source>
        <translation>新しいシード %1 個は</translation>
    </message>
    <message>
        <source>paste the lines of the export, then press Ctrl-D</source>
        <translation>書き出しの行を貼り付けてから Ctrl-D を押してください</translation>
    </message>
    <message>
        <source>standard input</source>
        <translation>標準入力</translation>
    </message>
    <message>
        <source>cannot open %1 (%2)</source>
        <extracomment>%1 the file, %2 the system&apos;s reason.</extracomment>
        <translation>%1 を開けません (%2)</translation>
    </message>
    <message>
        <source>no seed book lines in the input (they start with QUILLET-SEEDS:)</source>
        <translation>入力にシード帳の行がありません (行は QUILLET-SEEDS: で始まります)</translation>
    </message>
    <message>
        <source>read %1 of a seed book</source>
        <extracomment>%1 the lines read (&quot;3 lines&quot;).</extracomment>
        <translation>シード帳の %1 を読み込みました</translation>
    </message>
    <message>
        <source>: %1 taken</source>
        <extracomment>Goes on &quot;read 3 lines of a seed book&quot;: %1 the lines taken.</extracomment>
        <translation>: %1 行を採用</translation>
    </message>
    <message>
        <source>, %1 refused (damaged, or dated ahead of this clock)</source>
        <extracomment>Goes on &quot;...: 2 taken&quot;: %1 the lines refused.</extracomment>
        <translation>、%1 行を拒否 (破損、またはこの時計より先の日付)</translation>
    </message>
    <message>
        <source>, %1 of a newer Quillet and skipped</source>
        <extracomment>Goes on &quot;...: 2 taken&quot;: %1 the lines skipped.</extracomment>
        <translation>、%1 行は新しい Quillet のもので飛ばしました</translation>
    </message>
    <message>
        <source>nothing to import: no line could be taken</source>
        <translation>取り込むものはありません: 採用できる行がありませんでした</translation>
    </message>
    <message>
        <source>nothing to import: the seed book already has all of it</source>
        <translation>取り込むものはありません: シード帳にすべて入っています</translation>
    </message>
    <message>
        <source>the import changes the seed book %1:</source>
        <translation>取り込みでシード帳 %1 は次のように変わります:</translation>
    </message>
    <message>
        <source>no terminal to ask on: nothing was written; use --yes to import all the same</source>
        <translation>尋ねる端末がありません: 何も書き込みませんでした。それでも取り込むには --yes を使ってください</translation>
    </message>
    <message>
        <source>Import these changes?</source>
        <translation>これらの変更を取り込みますか?</translation>
    </message>
    <message>
        <source>no: nothing was written</source>
        <translation>いいえ: 何も書き込みませんでした</translation>
    </message>
    <message>
        <source>imported: %1 written</source>
        <extracomment>%1 the changes (&quot;3 changes&quot;).</extracomment>
        <translation>取り込みました: %1 を書き込みました</translation>
    </message>
    <message>
        <source>1 change</source>
        <translation>1 件の変更</translation>
    </message>
    <message>
        <source>%1 changes</source>
        <translation>%1 件の変更</translation>
    </message>
    <message>
        <source>METHOD and SEED are needed</source>
        <translation>METHOD と SEED が必要です</translation>
    </message>
    <message>
        <source>the seed book has no %1</source>
        <extracomment>%1 the method and seed.</extracomment>
        <translation>シード帳に %1 はありません</translation>
    </message>
    <message>
        <source>forgot %1; an export carries that to other devices</source>
        <extracomment>%1 the method and seed.</extracomment>
        <translation>%1 を忘れました。書き出すと他の機器にも伝わります</translation>
    </message>
    <message>
        <source>a command is needed: list, export, import or forget (quillet-cli book --help)</source>
        <translation>コマンドが必要です: list、export、import、forget のいずれか (quillet-cli book --help)</translation>
    </message>
    <message>
        <source>unknown command &apos;%1&apos;; use list, export, import or forget</source>
        <translation>不明なコマンド &apos;%1&apos;。list、export、import、forget のいずれかを使ってください</translation>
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
    <message>
        <source>Seed book...</source>
        <translation>シード帳...</translation>
    </message>
    <message>
        <source>This browser may clear the seed book when it runs short of space. To keep a copy, export it: Seed book..., Save as a file.</source>
        <translation>このブラウザーは容量が不足するとシード帳を消去することがあります。コピーを残すにはエクスポートしてください: シード帳...、ファイルとして保存。</translation>
    </message>
</context>
<context>
    <name>WebSeedBook</name>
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
    <message>
        <source>Copy</source>
        <translation>コピー</translation>
    </message>
    <message>
        <source>OK</source>
        <translation>OK</translation>
    </message>
</context>
</TS>
