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
    <name>CPendraView</name>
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
</context>
<context>
    <name>WebApp</name>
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
</context>
</TS>
